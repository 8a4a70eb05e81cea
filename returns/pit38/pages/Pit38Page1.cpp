/*
 * Draws page 1 of the PIT-38 form at fixed heights: the title block, the intro lines, the legal
 * notes on a shaded band, part A with the tax office wizard, part B's identification, then the
 * part C table and the part D tax rows. RysujPit38 walks one PageCursor down the page, and each
 * amount box takes its position number from the cursor, so the order of the drawing calls fixes
 * the numbering of the positions. ZrobPit38 wraps that drawing in a page builder of kPolStrony1
 * fields, with ZmianaPit38 as its change block.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit38/pages/Pit38Pages.h"

namespace pit38 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Identification with the country box, one row, no post office.
constexpr sections::AddressOptions kAdresPit38{.kraj = true, .aktualizacjaAdresu = false, .dwaWiersze = false,
                                               .poczta = false};

// An amount box of the part C table: 300 x 80 caption box, the field 20 in and 5 up.
void kwotaC(PageWriter& w, PageCursor& k, double x, double dol, bool editable, int sumator = 0) {
    // The position is read before the cursor is handed to field, so the field is bound to the
    // number current when its box is drawn.
    const int poz = k.position;
    w.positionBox({x, dol}, {300, 80}, k.caption());
    // For x 730 and dol 1050 the field is 260 x 50 at (750, 1055), inside the 300 x 80 box. A
    // sumator of 0 is the default taken by the boxes with no totals window.
    w.field(k, {{x + 20, dol + 5}, {260, 50}, {x + 10, dol + 5}, {280, 50}},
            {.editable = editable, .sumator = sumator, .recordPosition = poz});
}

void czescC(PageWriter& w, PageCursor& k) {
    w.text({175, 1290}, 1745, 56, QStringLiteral("C. DOCHODY / STRATY - ART. 30B UST. 1 USTAWY"));
    // Six edges make five columns, a to e: the 495-wide source column at 235 to 730, then four
    // amount columns of 300 each.
    static constexpr double kKrawedzie[] = {235, 730, 1030, 1330, 1630, 1930};
    // Each column gets a 130-high head box (1160 to 1290) over a 30-high letter row (1130 to
    // 1160), and u'a' + c labels them a to e.
    for (int c = 0; c < 5; ++c) {
        w.box({kKrawedzie[c], 1160}, {kKrawedzie[c + 1], 1290});
        w.box({kKrawedzie[c], 1130}, {kKrawedzie[c + 1], 1160});
        w.text({kKrawedzie[c], 1130}, kKrawedzie[c + 1] - kKrawedzie[c], 36, QString(QChar(u'a' + c)), Align::Centre);
        // Only the amount columns b to e carry the unit, so c starts at 1.
        if (c >= 1) w.text({kKrawedzie[c], 1160}, 300, 36, QStringLiteral("zł,  gr"), Align::Right);
    }
    w.text({235, 1222}, 495, 36, QStringLiteral("Źródło przychodów"), Align::Centre);
    w.text({730, 1210}, 300, 36, QStringLiteral("Przychód"), Align::Centre);
    const struct {
        double x;
        QString l1, l2;
    } dwuwierszowe[] = {{1030, QStringLiteral("Koszty uzyskania"), QStringLiteral("przychodów")},
                        {1330, QStringLiteral("Dochód"), QStringLiteral("(b-c)")},
                        {1630, QStringLiteral("Strata"), QStringLiteral("(c-b)")}};
    // The two caption lines of columns c, d and e stand at 1222 and 1197, inside the head box.
    for (const auto& g : dwuwierszowe) {
        w.text({g.x, 1222}, 300, 36, g.l1, Align::Centre);
        w.text({g.x, 1197}, 300, 36, g.l2, Align::Centre);
    }
    // Row 1: PIT-8C amounts.
    w.box({235, 1050}, {730, 1130});
    w.text({240, 1100}, 485, 36, QStringLiteral("1."));
    w.text({265, 1100}, 460, 36, QStringLiteral("Przychody wykazane w części D"));
    w.text({265, 1075}, 460, 36, QStringLiteral("informacji PIT-8C"));
    kwotaC(w, k, 730, 1050, true);
    kwotaC(w, k, 1030, 1050, true);
    // The income and loss columns are one blank box over rows 1 and 2 (970 to 1130), so they take
    // fields only in row 3.
    w.box({1330, 970}, {1630, 1130});
    w.box({1630, 970}, {1930, 1130});
    // Row 2: other revenue and costs, typed or summed in totals window 2.
    w.box({235, 970}, {730, 1050});
    w.text({240, 1020}, 485, 36, QStringLiteral("2."));
    w.text({265, 1020}, 460, 36, QStringLiteral("Inne przychody 3)"));
    // Both fields of row 2 open totals window 2.
    kwotaC(w, k, 730, 970, true, 2);
    kwotaC(w, k, 1030, 970, true, 2);
    // Row 3: totals, computed.
    w.box({235, 890}, {730, 970});
    w.text({240, 940}, 485, 36, QStringLiteral("3."));
    w.text({265, 940}, 460, 36, QStringLiteral("Razem"));
    w.text({265, 890}, 460, 36, QStringLiteral("Suma kwot z wierszy od 1 do 2."));
    // Row 3 adds four computed fields in columns b, c, d and e. With the two fields of each of
    // rows 1 and 2, part C adds eight positions in all.
    for (double x : {730.0, 1030.0, 1330.0, 1630.0})
        kwotaC(w, k, x, 890, false);
    // The cursor is left at row 3's foot so that the following separator is drawn under the table.
    k.y = 890;
}

// A partial label cell of part D, its lines 10 in.
void opisD(PageWriter& w, double x0, double x1, double dol, double szer, const QStringList& linie,
           const QList<double>& wysokosci) {
    // Each label cell is 80 high, the height of a part D row.
    w.box({x0, dol}, {x1, dol + 80});
    // wysokosci gives each line's own height, so it needs at least as many entries as linie.
    for (int i = 0; i < linie.size(); ++i)
        w.text({x0 + 10, wysokosci[i]}, szer, 36, linie[i]);
}

void czescD(PageWriter& w, PageCursor& k) {
    // The row instructions quote position numbers as fixed text, so a field added or removed
    // earlier on the page shifts the cursor's numbers away from them.
    w.text({175, 820}, 1745, 56, QStringLiteral("D. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO - ART. 30B UST. 1 USTAWY"));
    zeznania::wierszKwoty(w, k, 740,
                          {{790, QStringLiteral("Straty z lat ubiegłych")},
                           {740, QStringLiteral("Kwota z poz. 28 nie może przekroczyć kwoty z poz. 26.")}},
                          {}, 1155);
    zeznania::wierszKwoty(
        w, k, 660,
        {{710, QStringLiteral("Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)")},
         {660, QStringLiteral("Od kwoty z poz. 26 należy odjąć kwotę z poz. 28.")}},
        {.editable = false});
    opisD(w, 235, 530, 580, 275,
          {QStringLiteral("Stawka podatku 4)"), QStringLiteral("(należy podać"), QStringLiteral("w procentach)")},
          {630, 605, 580});
    // The rate takes its position before the cursor moves on to the tax cell of the same row.
    const int stawka = k.position;
    w.positionBox({530, 580}, {250, 80}, k.caption());
    // The percent sign is right-aligned to 765, 15 short of the box's right edge at 780.
    w.text({530, 585}, 235, 50, QStringLiteral("%"), Align::Right);
    w.field(k, {{550, 587}, {180, 50}, {540, 587}, {230, 50}}, {.typ = 1, .recordPosition = stawka});
    opisD(w, 780, 1430, 580, 640,
          {QStringLiteral("Podatek od dochodów, o których mowa w art. 30b ust.1"),
           QStringLiteral("ustawy. Kwotę z poz. 29 należy pomnożyć przez"),
           QStringLiteral("stawkę podatku z poz. 30.")},
          {630, 605, 580});
    // The tax amount shares the row at 580 with the rate and is computed, so it is not editable.
    zeznania::kwotaWiersza(w, k, 580, {.editable = false});
    zeznania::wierszKwoty(
        w, k, 500,
        {{550, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30b ust. 5a i 5b "
                              "ustawy (przeliczony na złote)")}},
        {});
    zeznania::wierszKwoty(
        w, k, 420,
        {{470, QStringLiteral("Podatek należny (po zaokrągleniu do pełnych złotych)")},
         {445, QStringLiteral(
                   "Od kwoty z poz. 31 należy odjąć kwotę z poz. 32. Jeżeli wynik jest liczbą ujemną,")},
         {420, QStringLiteral("należy wpisać 0.")}},
        {.typ = 1, .editable = false, .zerowpis = true});
    // Part D ends at 420, the same height as the foot of the shaded band drawn in RysujPit38.
    k.y = 420;
}

} // namespace

// The parts are drawn top to bottom in one pass, because the position numbers follow the order of
// the calls.
void RysujPit38(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k;
    zeznania::glowaZeznaniaKapitalowego(w, k, QStringLiteral("PIT-38"), okno.FormKolor);
    const QString wstep[] = {
        QStringLiteral("Formularz jest przeznaczony dla podatników, którzy w roku podatkowym:"),
        QStringLiteral(" 1) uzyskali przychody"),
        QStringLiteral(" a) z odpłatnego zbycia papierów wartościowych, pożyczonych papierów wartościowych (sprzedaż "
                       "krótka), pochodnych instrumentów"),
        QStringLiteral("    finansowych oraz realizacji praw z nich wynikających, udziałów w spółkach albo udziałów "
                       "w spółdzielni,"),
        QStringLiteral(" b) z tytułu objęcia udziałów (akcji) w spółkach albo wkładów w spółdzielniach w zamian za "
                       "wkład niepieniężny w innej postaci niż"),
        QStringLiteral("    przedsiębiorstwo lub jego zorganizowaną część,"),
        QStringLiteral(" 2) uzyskali przychody lub ponieśli koszty uzyskania przychodów z odpłatnego zbycia walut "
                       "wirtualnych."),
    };
    // Seven intro lines fall 30 apart from 2390, so the last one stands at 2210, just above the
    // shaded band.
    double y = 2390;
    for (const QString& linia : wstep) {
        w.text({175, y}, 1745, 36, linia);
        y -= 30;
    }

    // The grey band covers the page from the legal notes (2190) down to part D's foot (420).
    w.shade({165, 420}, {1930, 2190}, okno.FormSzary);
    const struct {
        double y;
        QString etykieta, tekst;
    } podstawa[] = {
        {2160, QStringLiteral("Podstawa prawna:"),
         QStringLiteral("Art. 45 ust. 1a pkt 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych "
                        "(Dz. U. z 2019 r. poz. 1387,")},
        {2130, {}, QStringLiteral("z późn. zm.), zwanej dalej \"ustawą\".")},
        {2100, QStringLiteral("Termin składania:"),
         QStringLiteral("Od dnia 15 lutego do dnia 30 kwietnia roku następującego po roku podatkowym, z zastrzeżeniem "
                        "art. 45 ust. 7 ustawy.")},
        {2070, QStringLiteral("Miejsce składania:"),
         QStringLiteral("Urząd, o którym mowa w art. 45 ustawy, zwany dalej \"urzędem\".")},
    };
    for (const auto& l : podstawa) {
        // An empty label marks a continuation line, which takes only the text column at 400.
        if (!l.etykieta.isEmpty()) w.text({175, l.y}, 225, 36, l.etykieta);
        w.text({400, l.y}, 1530, 36, l.tekst);
    }

    // The cursor starts at the last legal note line so the first separator follows it.
    k.y = 2070;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZMIEJSCEICELZLOZENIA(w, k, QStringLiteral("A"), {},
                                           zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorUS(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // The part B heading goes to a fixed 1680, wherever part A left the cursor.
    k.y = 1680;
    w.text({175, k.y}, 1745, 56, QStringLiteral("B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"));
    sections::FORMULARZDANEIDENTYFIKACYJNE(w, k, true, kAdresPit38);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescC(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescD(w, k);
    // The page is numbered 1 of kStron in variant kWariant.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-38"), kWariant, 1, kStron);
}

void ZmianaPit38(int strona, int pole, bool wymus) {
    // The NIP/PESEL box is on the session's first page. QList::value gives null when there is
    // none, and then only the hand-over below runs.
    if (engine::Formularz* p1 = engine::session().F.value(0)) sections::ZMIANAFORMULARZNIPPESEL_1(*p1, pole);
    // This step always runs, including when no first page was found.
    engine::ZmianaStrony(1, strona, pole, wymus);
}

std::unique_ptr<engine::Formularz> ZrobPit38(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad) {
    // The change lambda leaves wymus at its default of false, so edits on this page take the
    // unforced path.
    return zeznania::zrobStrone(
        kPolStrony1, z, zz, [u](PageWriter& w) { RysujPit38(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit38(strona, pole); });
}

} // namespace pit38
