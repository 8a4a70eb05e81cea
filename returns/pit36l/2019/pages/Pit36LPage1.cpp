/*
 * Draws page 1 of the 2019 PIT-36L and builds it as a form page. A PageCursor k carries the
 * drawing height y and the next position number. The header and parts A and B come from shared
 * section helpers and part D from czescD, while parts C and E are drawn here; each part leaves k.y
 * at its lower edge for the next separator. ZrobPit36L sets RysujPit36L as the painter and
 * ZmianaPit36L as the change hook, which runs the shared page-1 logic with the 2019 locks.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit36l/2019/Pit36LRok.h"
#include "returns/pit36l/Pit36LCompute.h"
#include "returns/pit36l/Pit36LPozycje.h"
#include "returns/pit36l/2019/pages/Pit36LPages.h"

namespace pit36l {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Part C's declarations: the row's first text line and the lines under it.
const QList<QStringList>& informacjeC() {
    // Built once. There is one inner list per checkbox row, and a row's line count decides how far
    // czescC steps down after it; only the second row has three lines.
    static const QList<QStringList> w{
        {QStringLiteral("podatnik dokonał korekty cen transferowych, o której mowa w art. 23q ustawy")},
        {QStringLiteral("podatnik korzystał w jednym z pięciu lat poprzedzających rok wykazany w poz. 4 ze"),
         QStringLiteral("zwolnienia na podstawie art. 44 ust. 7a ustawy i w roku podatkowym wykazanym w poz. 4 dokonuje doliczenia"),
         QStringLiteral("na podstawie art. 44 ust. 7f ustawy.")},
        {QStringLiteral("podatnik występuje o zwrot niewykorzystanego odliczenia na podstawie art. 26ea ustawy")},
        {QStringLiteral("podatnik wybrał metodę ustalania daty powstawania przychodów na podstawie art. 14 ust. 1j ustawy")},
        {QStringLiteral("podatnik wybrał metodę ustalania różnić kursowych, o której mowa w art. 14b ust. 2 ustawy")},
        {QStringLiteral("podatnik rezygnuje ze stosowania metody ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy")},
        {QStringLiteral("podatnik wybrał prowadzenie ksiąg rachunkowych na podstawie art. 24a ust 5 ustawy")},
        {QStringLiteral("podatnik wybrał kwartalny sposób wpłacania zaliczek na podstawie art 44 ust. 3h ustawy")},
        {QStringLiteral("podatnik wybrał wpłacanie zaliczek w formie uproszczonej na podstawie art. 44 ust. 6b ustawy")},
    };
    return w;
}

// Handed to the page-1 locks in ZmianaPit36L, next to 21 and 24.
constexpr int kPole12a = 20;

// The checkbox rows are drawn with a local height y, not k.y, from 1700 downward. The 12a year box
// follows beside them, and k.y is set last.
void czescC(PageWriter& w, PageCursor& k) {
    w.text({175, 1740}, 1745, 56, QStringLiteral("C. INFORMACJE DODATKOWE"));
    w.text({835, 1740}, 1085, 36, QStringLiteral("(należy zaznaczyć właściwe kwadraty):"));
    // Grey band behind the rows, from 1320 up to the title at 1745.
    w.shade({235, 1320}, {1930, 1745}, 0);
    double y = 1700;
    // The first row's position, kept so the 12a field can be stored under the second row.
    const int pierwsza = k.position;
    for (const QStringList& linie : informacjeC()) {
        // Read when the row begins, so the checkbox records under the position the row started
        // with.
        const int poz = k.position;
        w.text({255, y}, 60, 36, k.caption());
        w.area({240, y + 5}, {360, y + 45});
        w.field(k, {{325, y + 15}, {20, 20}, {245, y + 10}, {110, 30}},
                {.tresc = QStringLiteral("0"), .typ = 22, .dl = 3, .recordPosition = poz});
        // Continuation lines of a declaration go 25 lower each, so the three-line row sits at y,
        // y-25 and y-50.
        for (int i = 0; i < linie.size(); ++i)
            w.text({365, y - 25 * i}, 1235, 36, linie[i]);
        // Single-line rows step 40 and multi-line rows 90. From 1700 the rows land at 1700, 1660,
        // 1570, 1530 and so on, with the ninth at 1330, just above the band's lower edge at 1320.
        y -= 40 + (linie.size() > 1 ? 50 : 0);
    }
    // 12a stands beside the rows but is typed after them.
    w.positionBox({1605, 1320}, {325, 425}, QStringLiteral("12a. Rok"));
    const QStringList uwagi{QStringLiteral("Poz. 12a wypełniają"),   QStringLiteral("podatnicy, którzy"),
                            QStringLiteral("zaznaczyli kwadrat"),    QStringLiteral("w poz. 12"),
                            QStringLiteral("(podać rok, w którym"),  QStringLiteral("podatnik korzystał ze"),
                            QStringLiteral("zwolnienia na podstawie"), QStringLiteral("art. 44 ust. 7a ustawy)")};
    // Eight note lines, 20 apart from 1685, so the last sits at 1545, inside the 12a box that runs
    // from 1320 to 1745.
    for (int i = 0; i < uwagi.size(); ++i)
        w.text({1625, 1685 - 20.0 * i}, 295, 36, uwagi[i]);
    // The 12a year is stored as sub-entry 2 of the second row's position (pierwsza + 1), the row
    // the note points to, and it cannot be edited on the page.
    w.field(k, {{1620, 1335}, {260, 50}, {1610, 1335}, {280, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = pierwsza + 1, .recordSub = 2});
    // The rows moved only the local y, so the cursor is put at the band's lower edge for the
    // separator that follows.
    k.y = 1320;
}

// Part E's first rows: exempt income, past losses, social-insurance contributions.
void czescE(PageWriter& w, PageCursor& k) {
    // Part E is drawn at fixed heights from 915 down. Each kwota call puts its amount box at x
    // 1430, on the same lower edge as the label box just drawn.
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 915}, 1700, 50, QStringLiteral("E. ODLICZENIE DOCHODU ZWOLNIONEGO,STRAT,SKŁADEK NA UBEZPIECZENIA"));
    w.text({175, 875}, 1700, 50, QStringLiteral("SPOŁECZNE I KOSZTÓW KWALIFIKOWANYCH ORAZ INNE ODLICZENIA"));
    w.text({235, 855}, 1400, 36,
           QStringLiteral("Suma kwot z poz. 30, 32, 33, i 35 nie może przekroczyć sumy kwot z poz. 22 i 27."));
    w.text({1680, 855}, 230, 36, QStringLiteral(" zł, gr"), Align::Right);
    // A 500x80 amount box with its bottom at dol. It draws through the cursor k.
    const auto kwota = [&](double dol) {
        w.framed(k, {1430, dol}, {500, 80}, QStringLiteral("."), {});
    };
    w.box({235, 775}, {1430, 855});
    w.text({245, 825}, 1175, 36,
           QStringLiteral("Dochód zwolniony od podatku - na podstawie art. 21 ust. 1 pkt 63b ustawy"));
    kwota(775);
    // The losses row's label is itself a 100-character text field for naming the sources. It is
    // drawn before its amount box at the same height.
    w.framed(k, {235, 695}, {1195, 80}, QStringLiteral(". Straty z lat ubiegłych (wymienić źródła):"),
             {.typ = 0, .dl = 100});
    kwota(695);
    w.box({235, 615}, {1430, 695});
    w.text({245, 665}, 1175, 36, QStringLiteral("Składki na ubezpieczenia społeczne"));
    kwota(615);
    w.box({265, 535}, {1430, 615});
    w.text({275, 585}, 1145, 36, QStringLiteral("w tym zagraniczne, o których mowa w art. 26 ust. 1 pkt 2a ustawy"));
    kwota(535);
    // Leaves the cursor at part E's last row, which is also where RysujPit36L's grey panel ends.
    k.y = 535;
}

} // namespace

void RysujPit36L(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k{sections::kSectionsTop, 1, 1};
    zeznania::nipPodatnikaZalacznika(w, k);
    sections::numerIStatusDokumentu(w, k, okno.FormCiemny, 80);

    w.shade({165, 2295}, {1930, 2655}, okno.FormKolor);
    w.text({175, 2585}, 0, 70, QStringLiteral("PIT-36L"));
    // Centred right of the form's name, which it would overprint across the full width.
    w.text({480, 2605}, 1450, 36,
           QStringLiteral("Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą informacyjną dostępną w urzędach."),
           Align::Centre);
    w.text({165, 2525}, 1765, 50, QStringLiteral("ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)"),
           Align::Centre);
    w.text({300, 2475}, 580, 50, QStringLiteral("W ROKU"), Align::Right);
    // The year's position is read before its caption is drawn, so the box and the field share one
    // number.
    const int rok = k.position;
    w.positionBox({900, 2445}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    w.field(k, {{1020, 2450}, {260, 50}, {910, 2450}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok});
    w.paragraph({{{175, 2415},
                  QStringLiteral("Formularz jest przeznaczony dla podatników prowadzących pozarolniczą działalność gospodarczą lub działy specjalne produkcji, do których ma")},
                 {{175, 2385},
                  QStringLiteral("zastosowanie art. 30c ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz.U. z 2019 r. poz. 1387, z późn. zm.), zwanej dalej")},
                 {{175, 2355}, QStringLiteral("\"ustawą\".")}},
                1745, 36);

    // Grey panel from part E's lower edge at 535 up to just under the title band.
    w.shade({165, 535}, {1930, 2355}, okno.FormSzary);
    w.text({175, 2320}, 225, 36, QStringLiteral("Podstawa prawna:"));
    w.text({400, 2320}, 1530, 36, QStringLiteral("Art. 45 ust. 1a pkt 2 ustawy."));
    w.text({175, 2290}, 225, 36, QStringLiteral("Termin składania:"));
    w.text({400, 2290}, 1520, 36,
           QStringLiteral("Od dnia 15 lutego do dnia 30 kwietnia roku następującego po roku podatkowym, z zastrzeżeniem art. 45 ust. 7 ustawy."));
    w.text({175, 2260}, 225, 36, QStringLiteral("Miejsce składania:"));
    w.text({400, 2260}, 1520, 36, QStringLiteral("Urząd, o którym mowa w art. 45 ustawy, zwany dalej \"urzędem\"."));

    // Puts the cursor just under the filing-place line so that part A follows it.
    k.y = 2255;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZMIEJSCEICELZLOZENIA(w, k, QStringLiteral("A"), {},
                                           zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorUS(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1875}, 1745, 56, QStringLiteral("B. DANE IDENTYFIKACYJNE"));
    // Part B's title is drawn at a fixed height, so the cursor is reset to 1880 for the short
    // identification block.
    k.y = 1880;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k, true);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescC(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Part D's layout is passed as options: top at 1265, centred, number width 25, and 7 for both
    // field settings.
    czescD(w, k, {.gora = 1265, .wyrownanie = Align::Centre, .szerokoscNumeru = 25, .pole1 = 7, .pole2 = 7});
    czescE(w, k);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-36L"), kWariant, 1, kStron);
}

// Runs the shared page-1 change logic with the 2019 locks, which are built once on the first call
// from 21, 24, kPit36L_2019.znacznikPitZ and the 12a field.
void ZmianaPit36L(int strona, int pole, bool wymus) {
    static const BlokadyStrony1 kBlokady2019{21, 24, kPit36L_2019.znacznikPitZ, kPole12a};
    zmianaStrony1(kBlokady2019, strona, pole, wymus);
}

// Builds page 1 from kPolStrony1. The change hook passes only page and field, so wymus takes its
// default.
std::unique_ptr<engine::Formularz> ZrobPit36L(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony1, z, zz, [u](PageWriter& w) { RysujPit36L(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit36L(strona, pole); });
}

} // namespace pit36l
