#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit39/pages/Pit39Pages.h"

namespace pit39 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Identification with the country box, one row, no post office.
constexpr sections::AddressOptions kAdresPit39{
    .kraj = true, .aktualizacjaAdresu = false, .dwaWiersze = false, .poczta = false};

// Part C: one row of six columns under the heading at `gora`, the revenue and costs opening
// totals window 2.
void czescDochodu(PageWriter& w, PageCursor& k, double gora, double rozmiar) {
    w.text({175, gora}, 1745, rozmiar, QStringLiteral("C. DOCHÓD / STRATA"));
    const double naglowki = gora - 130, litery = gora - 160, wiersz = gora - 265;
    static constexpr double kKrawedzie[] = {235, 680, 930, 1180, 1430, 1680, 1930};
    for (int c = 0; c < 6; ++c) {
        const double x0 = kKrawedzie[c], x1 = kKrawedzie[c + 1];
        w.box({x0, naglowki}, {x1, gora});
        // The unit ends 20 inside its column, as the units of the returns' amount boxes do.
        if (c >= 1) w.text({x0, naglowki}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
        w.box({x0, litery}, {x1, naglowki});
        w.text({x0, litery}, x1 - x0, 36, QString(QChar(u'a' + c)), Align::Centre);
    }
    w.text({235, naglowki + 50}, 445, 36, QStringLiteral("Źródła przychodów"), Align::Centre);
    w.text({680, naglowki + 50}, 250, 36, QStringLiteral("Przychód"), Align::Centre);
    const struct {
        double x;
        QString l1, l2;
    } dwuwierszowe[] = {{930, QStringLiteral("Koszty uzyskania"), QStringLiteral("przychodów")},
                        {1180, QStringLiteral("Suma odpisów"), QStringLiteral("amortyzacyjnych")},
                        {1430, QStringLiteral("Dochód"), QStringLiteral("(b - c) + d")},
                        {1680, QStringLiteral("Strata"), QStringLiteral("c - b")}};
    for (const auto& g : dwuwierszowe) {
        w.text({g.x, naglowki + 62}, 250, 36, g.l1, Align::Centre);
        w.text({g.x, naglowki + 37}, 250, 36, g.l2, Align::Centre);
    }
    w.box({235, wiersz}, {680, litery});
    const QString zrodlo[] = {QStringLiteral("Odpłatne zbycie nieruchomości i praw"),
                              QStringLiteral("majątkowych, o których mowa"),
                              QStringLiteral("w art. 10 ust. 1"), QStringLiteral("pkt. 8 lit. a-c ustawy")};
    for (int i = 0; i < 4; ++i)
        w.text({240, litery - 30 - 25.0 * i}, 435, 36, zrodlo[i]);
    // Revenue and costs are typed or split in window 2; depreciation typed; income and loss computed.
    for (int c = 1; c <= 5; ++c) {
        const double x = kKrawedzie[c];
        const int poz = k.position;
        w.positionBox({x, wiersz}, {250, 105}, k.caption());
        w.field(k, {{x + 20, wiersz + 30}, {210, 50}, {x + 10, wiersz + 5}, {230, 75}},
                {.editable = c <= 3, .sumator = c <= 2 ? 2 : 0, .recordPosition = poz});
    }
    k.y = wiersz;
}

// Part D: five rows of 80 under the heading at `gora`; the tax paid abroad opens totals window
// `oknoZagranicy` (0: none).
void czescObliczenia(PageWriter& w, PageCursor& k, double gora, double rozmiar, int oknoZagranicy) {
    w.text({175, gora}, 1745, rozmiar, QStringLiteral("D. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"));
    w.text({1680, gora}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
    const struct {
        QStringList linie;
        engine::FieldSpec cechy;
    } wiersze[] = {
        {{QStringLiteral("Kwota dochodu zwolnionego na podstawie art. 21 ust. 1 pkt. 131 ustawy")}, {}},
        {{QStringLiteral("Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)"),
          QStringLiteral("Od kwoty z poz. 23 należy odjąć kwotę z poz. 25.")},
         {.typ = 1, .editable = false}},
        {{QStringLiteral("Podatek od dochodów, o których mowa w art.30e ustawy")}, {.editable = false}},
        {{QStringLiteral(
             "Podatek zapłacony za granicą, o którym mowa w art. 30e ust. 8 i 9 ustawy (przeliczony na złote)")},
         {.sumator = oknoZagranicy}},
        {{QStringLiteral("Podatek należny (po zaokrągleniu do pełnych złotych)"),
          QStringLiteral(
              "Od kwoty z poz.27 należy odjąć kwotę z poz.28. Jeżeli wynik jest liczbą ujemną, należy wpisać 0.")},
         {.typ = 1, .editable = false, .zerowpis = true}},
    };
    for (const auto& r : wiersze) {
        QList<std::pair<double, QString>> linie;
        for (int i = 0; i < r.linie.size(); ++i)
            linie.append({gora - 30 - 25.0 * i, r.linie[i]});
        zeznania::wierszKwoty(w, k, gora - 80, linie, r.cechy, 1155);
        gora -= 80;
    }
    k.y = gora;
}

} // namespace

void RysujPit39(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k;
    zeznania::glowaZeznaniaKapitalowego(w, k, QStringLiteral("PIT-39"), okno.FormCiemny);
    const QString wstep[] = {
        QStringLiteral(
            "Formularz jest przeznaczony dla podatników, którzy w roku podatkowym uzyskali przychody z odpłatnego zbycia nieruchomości i praw majątkowych"),
        QStringLiteral(
            "opodatkowanych na zasadach określonych w art. 30e ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz.U. z 2019 r."),
        QStringLiteral("poz. 1387, z późn. zm.), zwanej dalej \"ustawą\"."),
    };
    double y = 2390;
    for (const QString& linia : wstep) {
        w.text({175, y}, 1745, 36, linia);
        y -= 30;
    }

    w.shade({165, 695}, {1930, 2300}, okno.FormSzary);
    const struct {
        double y;
        QString etykieta, tekst;
    } podstawa[] = {
        {2270, QStringLiteral("Podstawa prawna:"), QStringLiteral("Art. 45 ust. 1a pkt 3 ustawy.")},
        {2240, QStringLiteral("Termin składania:"),
         QStringLiteral(
             "Od dnia 15 lutego do dnia 30 kwietnia roku następującego po roku podatkowym, z zastrzeżeniem art. 45 ust. 7 ustawy.")},
        {2210, QStringLiteral("Miejsce składania:"),
         QStringLiteral("Urząd, o którym mowa w art. 45 ustawy, zwany dalej \"urzędem\".")},
    };
    for (const auto& l : podstawa) {
        w.text({175, l.y}, 225, 36, l.etykieta);
        w.text({400, l.y}, 1530, 36, l.tekst);
    }

    k.y = 2210;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZMIEJSCEICELZLOZENIA(
        w, k, QStringLiteral("A"), {},
        zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorUS(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    k.y -= 60;
    w.text({175, k.y}, 1745, 56, QStringLiteral("B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"));
    sections::FORMULARZDANEIDENTYFIKACYJNE(w, k, true, kAdresPit39);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czesciCiD(w, k, 1430, 1095, 56, 0);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-39"), kWariant, 1, kStron);
}

void czesciCiD(PageWriter& w, PageCursor& k, double goraC, double goraD, double rozmiar, int oknoZagranicy) {
    czescDochodu(w, k, goraC, rozmiar);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescObliczenia(w, k, goraD, rozmiar, oknoZagranicy);
}

void ZmianaPit39(int strona, int pole, bool wymus) {
    if (engine::Formularz* p1 = engine::session().F.value(0)) sections::ZMIANAFORMULARZNIPPESEL_1(*p1, pole);
    engine::ZmianaStrony(1, strona, pole, wymus);
}

std::unique_ptr<engine::Formularz> ZrobPit39(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony1, z, zz, [u](PageWriter& w) { RysujPit39(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit39(strona, pole); });
}

} // namespace pit39
