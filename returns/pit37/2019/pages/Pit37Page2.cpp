#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pit37/pages/Pit37Czesci.h"
#include "returns/pit37/pages/Pit37Pages.h"
#include "returns/pit37/totals/Pit37Totals.h"

namespace pit37 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Column grid of the income table: left edges of columns b to f.
constexpr double kKolumnaD[] = {680, 930, 1180, 1430, 1680};
constexpr double kSzerokoscD = 250;

using enum Kolumna;
using WierszD = WierszDochodow;

const QList<WierszD>& wierszeD() {
    static const QList<WierszD> wiersze{
        {215,
         {QStringLiteral("Stosunek służbowy, stosunek pracy,"), QStringLiteral("praca nakładcza, spółdzielczy"),
          QStringLiteral("stosunek pracy")},
         22,
         {{B, 0, 120, 115, true, 0},
          {C, 0, 120, 115, true, 0},
          {D, 0, 215, 205, false, -1},
          {E, 0, 215, 205, false, -1},
          {F, 0, 215, 205, true, 0},
          {B, 120, 95, 89, true, 1},
          {C, 120, 95, 89, true, 1}},
         {QStringLiteral("W poz.%1 należy wykazać przychody, do"), QStringLiteral("których w poz.%2 %3 stosuje 50%"),
          QStringLiteral("koszty uzyskania przychodów na"), QStringLiteral("podstawie art. 22 ust. 9 pkt 3 ustawy.")}},
        {80,
         {QStringLiteral("Emerytury - renty oraz inne krajowe"), QStringLiteral("świadczenia, o których mowa"),
          QStringLiteral("w art. 34 ust. 7 ustawy.")},
         25,
         {{B, 0, 80, 75, true, 2}, {D, 0, 80, 75, false, -1}, {F, 0, 80, 75, true, 2}},
         {}},
        {185,
         {QStringLiteral("Działalność wykonywana osobiście,"), QStringLiteral("o której mowa w art. 13 ustawy")},
         25,
         {{B, 0, 80, 75, true, 3},
          {C, 0, 80, 75, true, 3},
          {D, 0, 185, 170, false, -1},
          {E, 0, 185, 170, false, -1},
          {F, 0, 185, 170, true, 3},
          // The record gives the lower boxes of this row no totals window.
          {B, 80, 105, 89, true, -1},
          {C, 80, 105, 89, true, -1}},
         {QStringLiteral("W poz.%1 należy wykazać przychody, z"), QStringLiteral("umów zlecenia, o których mowa"),
          QStringLiteral("w art. 13 pkt 8 ustawy, w poz. %2 koszty"),
          QStringLiteral("uzyskania dotyczące tych przychodów.")}},
        {185,
         {QStringLiteral("Prawa autorskie i inne prawa,"), QStringLiteral("o których mowa w art. 18 ustawy")},
         25,
         {{B, 0, 80, 75, true, 4},
          {C, 0, 80, 75, true, 4},
          {D, 0, 185, 170, false, -1},
          {E, 0, 185, 170, false, -1},
          {F, 0, 185, 170, true, 4},
          {B, 80, 105, 89, true, 5},
          {C, 80, 105, 89, true, 5}},
         {QStringLiteral("W poz.%1 należy wykazać przychody, do"), QStringLiteral("których w poz.%2 %3 stosuje 50%"),
          QStringLiteral("koszty uzyskania przychodów na"),
          QStringLiteral("podstawie art. 22 ust. 9 pkt 1-3 ustawy.")}},
        {80,
         {QStringLiteral("Inne źródła, niewymienione"), QStringLiteral("w wierszach od 1 do 4")},
         25,
         {{B, 0, 80, 75, true, 6},
          {C, 0, 80, 75, true, 6},
          {D, 0, 80, 75, false, -1},
          {E, 0, 80, 75, false, -1},
          {F, 0, 80, 75, true, 6}},
         {}},
        {80,
         {},
         0,
         {{B, 0, 80, 75, false, -1}, {C, 0, 80, 75, false, -1}, {D, 0, 80, 75, false, -1}, {F, 0, 80, 75, false, -1}},
         {}},
    };
    return wiersze;
}

// Part C: label, then the taxpayer's and the spouse's boxes.
void czescC(PageWriter& w, PageCursor& k, UstawieniaStron u) {
    double y = 2570;
    w.box({235, y}, {1430, y + 50});
    w.text({235, 2585}, 1195, 36, QStringLiteral("Rodzaj przychodów"), Align::Centre);
    sections::glowkaKolumnOsob(w, y, y + 50, 2592, 2570);
    k.y = y;
    sections::FORMULARZPRZYCHODYZWOLNIONE(
        w, k,
        {{QStringLiteral("Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego"),
          QStringLiteral("stosunku pracy")},
         {QStringLiteral("Przychody z umów zleceń, o których mowa w art. 13 pkt 8. ustawy")}},
        u.wspolnie);
}

const UkladDochodow kUklad2019{
    .xEtykiet = 165,
    .xNumeru = 180,
    .xLinii = 205,
    .szerokoscLinii = 465,
    .numerRazem = 30,
    .rozmiarRazem = 36,
    .podtytul = {QStringLiteral("D.1. DOCHODY I STRATY PODATNIKA"), QStringLiteral("D.2. DOCHODY I STRATY MAŁŻONKA")},
    .gora = {2340, 1380},
    .wiersze = &wierszeD(),
};

} // namespace

void blokDochodow(PageWriter& w, PageCursor& k, UstawieniaStron u, int osoba, const UkladDochodow& uklad) {
    const double t = uklad.gora[osoba - 1];
    const double xa = uklad.xEtykiet;
    const bool wpisywalna = osoba == 1 || u.wspolnie;
    const QString slowo = osoba == 1 ? QStringLiteral("podatnik") : QStringLiteral("małżonek");
    w.line({165, t}, {1930, t});
    w.text({175, t - 40}, 1700, 46, uklad.podtytul[osoba - 1]);
    double r = t - 40;
    if (osoba == 1) {
        w.box({xa, t - 110}, {680, t - 40});
        for (double x : kKolumnaD)
            w.box({x, t - 110}, {x + kSzerokoscD, t - 40});
        w.text({xa, t - 85}, 445, 36, QStringLiteral("Źródła przychodów"), Align::Centre);
        w.text({680, t - 85}, 250, 36, QStringLiteral("Przychód"), Align::Centre);
        const QStringList naglowki[] = {{QStringLiteral("Koszty uzyskania"), QStringLiteral("przychodów")},
                                        {QStringLiteral("Dochód"), QStringLiteral("(b-c)")},
                                        {QStringLiteral("Strata"), QStringLiteral("(c-b)")},
                                        {QStringLiteral("Zaliczka pobrana"), QStringLiteral("przez płatnika")}};
        // Three lines share the 70-unit row: the heads stand a line's cap height apart, so
        // that the second does not run into the units below it.
        for (int i = 0; i < 4; ++i) {
            w.text({kKolumnaD[i + 1], t - 68}, 250, 36, naglowki[i][0], Align::Centre);
            w.text({kKolumnaD[i + 1], t - 89}, 250, 36, naglowki[i][1], Align::Centre);
        }
        for (int i = 0; i < 5; ++i)
            w.text({kKolumnaD[i], t - 110}, 230, 36, i < 4 ? QStringLiteral("zł,  gr") : QStringLiteral("     zł"),
                   Align::Right);
        w.box({xa, t - 135}, {680, t - 110});
        w.text({xa, t - 137}, 680 - xa, 36, QStringLiteral("a"), Align::Centre);
        const char* litery = "bcdef";
        for (int i = 0; i < 5; ++i) {
            w.box({kKolumnaD[i], t - 135}, {kKolumnaD[i] + kSzerokoscD, t - 110});
            w.text({kKolumnaD[i], t - 137}, 250, 36, QString(QChar::fromLatin1(litery[i])), Align::Centre);
        }
        r = t - 135;
    }

    int numer = 1;
    const double xl = uklad.xLinii, sl = uklad.szerokoscLinii;
    for (const WierszD& wiersz : *uklad.wiersze) {
        const bool razem = numer == int(uklad.wiersze->size());
        w.box({xa, r - wiersz.wysokosc}, {680, r});
        // The total's number is narrowed to end where its larger "RAZEM" begins.
        w.text({uklad.xNumeru, r - (razem ? uklad.numerRazem : 30)}, razem ? xl - uklad.xNumeru - 2 : 415,
               razem ? uklad.rozmiarRazem : 36, QString::number(numer) + QStringLiteral("."));
        if (razem) {
            w.text({xl, r - 40}, sl, uklad.rozmiarRazem, QStringLiteral("RAZEM"));
            w.text({xl, r - 80}, sl, 36, QStringLiteral("Suma kwot z wierszy od 1 do 5."));
        }
        for (int i = 0; i < wiersz.etykieta.size(); ++i)
            w.text({xl, r - 30 - wiersz.odstep * i}, sl, 36, wiersz.etykieta[i]);
        int dolnePierwsza = 0;
        for (const KomorkaDochodu& c : wiersz.komorki) {
            const double x = kKolumnaD[static_cast<int>(c.kolumna)];
            const double gora = r - c.odGory;
            const int poz = k.position;
            if (c.odGory > 0 && dolnePierwsza == 0) dolnePierwsza = poz;
            w.positionBox({x, gora - c.wysokosc}, {kSzerokoscD, c.wysokosc}, k.caption());
            const bool edytowalne = c.wpisywana && wpisywalna;
            const int okno = edytowalne && u.dodatkoweSumatory && c.okno >= 0 ? 10 * osoba + c.okno : 0;
            w.field(k,
                    {{x + 20, gora - 75}, {210, 50}, {x + 10, gora - c.glebokosc}, {230, c.glebokosc - 25}},
                    {.typ = c.kolumna == F ? 1 : 3, .editable = edytowalne, .sumator = okno, .recordPosition = poz});
        }
        if (!wiersz.uwaga.isEmpty()) {
            const double l = r - wiersz.komorki.back().odGory;
            const double krok = numer == 1 ? 22 : 25;
            for (int i = 0; i < wiersz.uwaga.size(); ++i) {
                QString linia = wiersz.uwaga[i];
                if (linia.contains(QStringLiteral("%3")))
                    linia = linia.arg(dolnePierwsza + 1).arg(slowo);
                else if (linia.contains(QStringLiteral("%2")))
                    linia = linia.arg(dolnePierwsza + 1);
                else if (linia.contains(QStringLiteral("%1")))
                    linia = linia.arg(dolnePierwsza);
                w.text({xl, l - 30 - krok * i}, sl, 36, linia);
            }
        }
        r -= wiersz.wysokosc;
        ++numer;
    }
}

void RysujPit37_2(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 515}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    w.text({175, 2675}, 1700, 56,
           QStringLiteral("C. PRZYCHODY ZWOLNIONE OD PODATKU NA PODSTAWIE ART. 21 UST. 1 PKT 148"));
    w.text({175, 2630}, 1700, 56, QStringLiteral("     USTAWY"));
    // A blank of the title's size after its last word.
    w.text({430, 2630}, 1185, 36, QStringLiteral("Należy podać kwotę przychodów objętych tym zwolnieniem."));
    PageCursor k{2410, 36, 1};
    czescC(w, k, u);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2340}, 1700, 56, QStringLiteral("D. DOCHODY / STRATY ZE ŹRÓDEŁ PRZYCHODÓW"));
    blokDochodow(w, k, u, 1, kUklad2019);
    blokDochodow(w, k, u, 2, kUklad2019);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-37"), 26, 2, kStron);
}

std::unique_ptr<engine::Formularz> ZROBPIT37_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    auto p = std::make_unique<engine::Formularz>(kPolStrony2, 2100, 2950, 800, 1123, z, zz);
    const engine::PageLayout l = engine::buildPage(*p, [u](PageWriter& w) { RysujPit37_2(w, u); });
    if (uklad) *uklad = l;
    p->Zmiana = engine::blokZmiany(2);
    p->NaZmianePola = [](int strona, int pole, int, engine::TXGrupaZakladek*) { NaZmianePolaPit37(strona, pole); };
    return p;
}

} // namespace pit37
