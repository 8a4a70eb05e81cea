/*
 * Draws pages 1 and 2 of PIT/O and builds the Formularz objects for all four pages. Parts B and C
 * are tables of WierszCzesci. wiersze walks such a table, drawing each row's box, number and
 * description lines and the fields its kind needs, then lowers k.y by the row's height. zrob
 * creates a page and builds it with its drawing function, optionally copies out the layout, and
 * routes field changes to the page's change hook with calaStrona false. Each Zrob function then
 * attaches wizard actions to chosen fields. Those actions find KreatoryPitO through the registry
 * when they are run.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pito/pages/PitOPages.h"

namespace pito {

using engine::Align;
using engine::FieldSpec;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// One row of parts B and C: its height, the rectangle's right edge, its number, the
// description (x, width, lines 25 apart) and what stands in the columns.
struct WierszCzesci {
    // The row's height, which is also how far the cursor drops after the row.
    double h;
    // The left and right edges of the row's box.
    double x1, x2;
    const char* numer;
    // The width of the text box for the row number.
    double numerW;
    double opisX, opisW;
    QStringList opis;
    // Selects which fields wiersze draws; every kind ends with the two amount columns.
    enum Kolumny { Kwoty, Rodzaj, LiczbaDzieci, Suma } kolumny = Kwoty;
    // Rows that use the defaults place the outer box 75 below the row top and 50 high, the same as
    // the text area.
    double polaDol = 75, polaWys = 50; // the amount fields' outer box: bottom below T, height
};

// The amount field spec: type 3 with length -1.
const FieldSpec kKwota{.typ = 3, .dl = -1};

QStringList pod(std::initializer_list<const char*> linie) {
    QStringList out;
    for (const char* l : linie)
        out << QString::fromUtf8(l);
    return out;
}

// The two amount boxes of a row at {1430, 1680}, fields `wys` high from T - `dol`.
void kwotyWiersza(PageWriter& w, PageCursor& k, double T, double h, double dol, double wys, bool malzonek,
                  bool edytowalne) {
    // The two columns stand at x 1430 and 1680. The spouse column can be edited only with
    // malzonek, and neither column can be edited when edytowalne is false, which is the case for
    // the sum rows. `poz` is read afresh for each column, so each field binds to the cursor
    // position at that moment.
    for (int kol = 0; kol < 2; ++kol) {
        const int poz = k.position;
        const double x = 1430 + 250 * kol;
        w.positionBox({x, T - h}, {250, h}, k.caption());
        FieldSpec s = kKwota;
        s.editable = edytowalne && (kol == 0 || malzonek);
        s.recordPosition = poz;
        // The text area is always 75 below the row top and 50 high. Only the outer box follows dol
        // and wys: part C's sum row uses 150 and 125, giving a box from T - 150 that is 125 high.
        w.field(k, {{x + 20, T - 75}, {210, 50}, {x + 10, T - dol}, {230, wys}}, s);
    }
}

// Rows of a part, the running cursor at the first row's top.
void wiersze(PageWriter& w, PageCursor& k, const std::vector<WierszCzesci>& rows, bool malzonek) {
    for (const WierszCzesci& r : rows) {
        const double T = k.y;
        w.box({r.x1, T - r.h}, {r.x2, T});
        // An empty number draws nothing, as in the donation sub-rows and the sum rows.
        if (*r.numer) w.text({245, T - 30}, r.numerW, 36, QString::fromUtf8(r.numer));
        for (int i = 0; i < r.opis.size(); ++i)
            w.text({r.opisX, T - 30 - 25.0 * i}, r.opisW, 36, r.opis[i]);
        switch (r.kolumny) {
        case WierszCzesci::Kwoty:
            kwotyWiersza(w, k, T, r.h, r.polaDol, r.polaWys, malzonek, true);
            break;
        // The child count box stands left of the amounts at x 1180. Its read-only field of type 1
        // and length 2 uses the position ahead of the amount columns.
        case WierszCzesci::LiczbaDzieci: {
            const int poz = k.position;
            w.positionBox({1180, T - r.h}, {250, r.h}, k.caption(QStringLiteral(". Liczba dzieci")));
            w.field(k, {{1200, T - 100}, {210, 50}, {1190, T - 100}, {230, 75}},
                    {.typ = 1, .dl = 2, .pola = true, .editable = false, .recordPosition = poz});
            kwotyWiersza(w, k, T, r.h, r.polaDol, r.polaWys, malzonek, true);
            break;
        }
        case WierszCzesci::Rodzaj: {
            const int poz = k.position;
            w.positionBox({580, T - r.h}, {850, r.h}, k.caption(QStringLiteral(". Podać rodzaj : ")));
            // The two text lines share one position as sub-fields 1 and 2. With s = 1 the line
            // sits at T - 75, and with s = 2 at T - 125.
            for (int s = 1; s <= 2; ++s)
                w.field(k, {{600, T - 25 - 50.0 * s}, {810, 50}, {590, T - 25 - 50.0 * s}, {830, 50}},
                        {.typ = 0, .dl = 100, .editable = true, .recordPosition = poz, .recordSub = s});
            kwotyWiersza(w, k, T, r.h, r.polaDol, r.polaWys, malzonek, true);
            break;
        }
        case WierszCzesci::Suma:
            kwotyWiersza(w, k, T, r.h, r.polaDol, r.polaWys, malzonek, false);
            break;
        }
        k.y -= r.h;
    }
}

// The footnote mark is drawn at x 165 and its lines at x 200, 25 apart.
void stopka(PageWriter& w, double y, const char* znak, const QStringList& linie) {
    w.text({165, y - 30}, 1720, 36, QString::fromUtf8(znak));
    for (int i = 0; i < linie.size(); ++i)
        w.text({200, y - 30 - 25.0 * i}, 1720, 36, linie[i]);
}

const QString kKwotaWPodatnik = QStringLiteral("\"podatnik\"");
const QString kKwotaWMalzonek = QStringLiteral("\"małżonek\"");

template <class Zmiana>
std::unique_ptr<engine::Formularz> zrob(int strona, engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                        engine::PageFunction pisz, engine::PageLayout* uklad, Zmiana zmiana) {
    // The page's field count comes from kPolStrony, using a zero-based index for the page.
    auto p = std::make_unique<engine::Formularz>(kPolStrony[strona - 1], 2100, 2950, 800, 1123, z, zz);
    const engine::PageLayout l = engine::buildPage(*p, pisz);
    // The layout is copied out only when the caller asks for it.
    if (uklad) *uklad = l;
    // Typing on the page always reports a single-field change; a whole-page change comes only
    // through UZUPELNIJPITO.
    p->Zmiana = [zmiana](int s, int pole, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) { zmiana(s, pole, false); };
    p->NaZmianePola = [](int, int, int, engine::TXGrupaZakladek*) {};
    return p;
}

// A wizard started from a field: through the registry's wizards, when there are any.
std::function<void()> akcjaKreatora(bool dzieci) {
    // The service is looked up each time the action runs, not when the page is built. When there
    // is no active set or no KreatoryPitO, the action does nothing.
    return [dzieci] {
        engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
        KreatoryPitO* k = z ? z->registry().service<KreatoryPitO>() : nullptr;
        if (!k) return;
        if (dzieci)
            k->KreatorDzieci();
        else
            k->KreatorInternet();
    };
}

} // namespace

void RysujPitO(PageWriter& w, UstawieniaStron u) {
    const bool malzonek = u.malzonek;
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    PageCursor k{sections::kSectionsTop, 1, 1};
    sections::naglowekZalacznika(w, k, u.styl(), malzonek, QStringLiteral("PIT/O"));
    double y = 2575 - 60;
    w.text({270, y - 20}, 1600, 60, QStringLiteral("INFORMACJA O ODLICZENIACH OD DOCHODU (PRZYCHODU) I OD PODATKU"),
           Align::Centre);
    y -= 60;
    w.text({320, y - 60}, 580, 50, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    // The year is read-only and bound to record position 3; the annex number is bound to position
    // 4.
    w.positionBox({920, y - 80}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    w.field(k, {{1040, 2380}, {260, 50}, {930, 2380}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = 3});
    w.positionBox({1680, y - 80}, {250, 80}, k.caption(QStringLiteral(". Nr załącznika 1)")));
    w.field(k, {{1700, 2380}, {210, 50}, {1690, 2380}, {230, 50}},
            {.typ = 1, .dl = 2, .pola = true, .editable = false, .recordPosition = 4});
    y -= 100;
    w.shade({165, 570}, {1930, y}, okno.FormSzary);
    const char* noty[] = {
        "Załącznik do zeznań: PIT-28, PIT-28S, PIT-36, PIT-36S, PIT-36L, PIT-36LS i PIT-37.",
        "W przypadku łącznego opodatkowania dochodów małżonków, składa się wspólny załącznik PIT/O.",
        ("Jeżeli małżonkowie rozliczają się indywidualnie i każdy z nich korzysta z odliczeń, załącznik PIT/O "
         "wypełnia i dołącza do swojego zeznania każdy"),
        "z małżonków, podając w nim dane identyfikacyjne obojga małżonków.",
    };
    // The four notes are drawn 25 units apart under the title band.
    for (int i = 0; i < 4; ++i)
        w.text({175, y - 30 - 25.0 * i}, 1745, 36, QString::fromUtf8(noty[i]));
    k.y = y - 105;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("A. DANE IDENTYFIKACYJNE"));
    k.y -= 70;
    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 40}, 0, 46, QStringLiteral("A.1. DANE PODATNIKA"));
    k.y -= 50;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k, true);
    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 40}, 0, 46, QStringLiteral("A.2. DANE MAŁŻONKA"));
    k.y -= 50;
    // The spouse identification block is drawn for editing only when malzonek is set.
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k, malzonek);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("B. ODLICZENIA OD DOCHODU (PRZYCHODU)"));
    k.y -= 60;
    w.text({235, k.y - 40}, 1685, 46,
           QStringLiteral("INNE NIŻ WYKAZANE W ZAŁĄCZNIKACH PIT/D LUB PIT/BR LUB BEZPOŚREDNIO WYMIENIONE"));
    k.y -= 35;
    w.text({235, k.y - 40}, 1685, 46, QStringLiteral("W ZEZNANIACH PODATKOWYCH "));
    k.y -= 40;
    w.text({235, k.y - 30}, 1685, 36,
           QStringLiteral("Suma kwot z wierszy od 1 do 8 w kolumnie ") + kKwotaWPodatnik +
               QStringLiteral(", odpowiednio w kolumnie ") + kKwotaWMalzonek +
               QStringLiteral(" nie może przekroczyć kwoty dochodu (przychodu), od"));
    w.text({235, k.y - 55}, 1685, 36, QStringLiteral("którego jest odliczana."));
    k.y -= 80;
    sections::glowkaKolumnOsob(w, k.y - 30, k.y + 30, k.y, k.y - 30);
    k.y -= 30;

    // Row 1 frames the four donation sub-rows.
    w.box({235, k.y - 320}, {1430, k.y});
    // Row 1's box is 320 high, enough to frame the four donation sub-rows of 80 each that follow.
    w.text({245, k.y - 30}, 165, 36, QStringLiteral("1."));
    w.text({275, k.y - 30}, 175, 36, QStringLiteral("Darowizny"));
    w.text({275, k.y - 55}, 175, 36, QStringLiteral("przekazane: 2)"));
    // This table holds the four donation sub-rows, whose boxes start at x 440, rows 2 to 7, and
    // row 8 as a kind row whose box ends at x 580 and is 130 high. A sum row 155 high comes last
    // with read-only amounts. Each row adds two amount fields, and the kind row first adds its two
    // text lines.
    const std::vector<WierszCzesci> czescB{
        {80, 440, 1430, "", 0, 450, 970,
         pod({"- organizacjom na prowadzoną przez nie działalność pożytku",
              "  publicznego w sferze zadań publicznych, o których mowa w art. 26", "  ust. 1 pkt 9 lit. a ustawy 3)"})},
        {80, 440, 1430, "", 0, 450, 970,
         pod({"- na cele kultu religijnego, o których mowa w art. 26 ust. 1 pkt 9 lit. b ustawy"})},
        {80, 440, 1430, "", 0, 450, 970, pod({"- na cele krwiodawstwa, o których mowa w art. 26 ust. 1 pkt 9 lit. c ustawy"})},
        {80, 440, 1430, "", 0, 450, 970,
         pod({"- na cele kształcenia zawodowego, o których mowa", "  w art. 26 ust. 1 pkt 9 lit. d ustawy"})},
        {80, 235, 1430, "2.", 1175, 275, 1145, pod({"Darowizny wynikające z odrębnych ustaw 2)"})},
        {80, 235, 1430, "3.", 1175, 275, 1145,
         pod({"Wydatki na cele rehabilitacyjne oraz wydatki związane z ułatwieniem wykonywania",
              "czynności życiowych"})},
        {80, 235, 1430, "4.", 1175, 275, 1145,
         pod({"Zwrot nienależnie pobranych świadczeń, które uprzednio zwiększały dochód podlegający",
              "opodatkowaniu (w kwotach uwzględniających podatek), jeżeli nie zostały one potrącone",
              "przez płatnika"})},
        {80, 235, 1430, "5.", 1175, 275, 1145,
         pod({"Wydatki z tytułu użytkowania sieci Internet", "",
              "Odliczenie przysługuje wyłącznie w kolejno po sobie następujących dwóch latach podatkowych."})},
        {80, 235, 1430, "6.", 1175, 275, 1145, pod({"Wydatki na realizację przedsięwzięcia termomodernizacyjnego"})},
        {80, 235, 1430, "7.", 1175, 275, 1145, pod({"Wpłaty na indywidualne konto zabezpieczenia emerytalnego (IKZE)"})},
        {130, 235, 580, "8.", 325, 275, 295, pod({"Inne ulgi,", "niewymienione", "w wierszach od 1 do 7 4)"}),
         WierszCzesci::Rodzaj, 125, 100},
        {155, 235, 1430, "", 0, 245, 1175,
         pod({"Razem odliczenia od dochodu (przychodu)", "Suma kwot z wierszy od 1 do 8.",
              "Kwotę z poz. 34 należy przenieść do poz. 75 zeznania PIT-28 lub do poz. 52 zeznania PIT-28S",
              "lub poz. 194 zeznania  PIT-36 lub do poz. 35 zeznania PIT-36L lub do poz. 27 zeznania PIT-36S",
              "lub poz. 26 zeznania PIT-36LS lub do poz. 108 zeznania PIT-37.",
              "Kwotę z poz. 35 należy przenieść do poz. 195 zeznania PIT-36 lub do poz. 109 zeznania PIT-37."}),
         WierszCzesci::Suma, 125, 100},
    };
    // After this call k.y sits below the part B sum row, and the footnotes start 50 lower.
    wiersze(w, k, czescB, malzonek);

    double s = k.y - 50;
    stopka(w, s, "1)",
           {QStringLiteral("Należy podać kolejny numer załącznika, oznaczając jako pierwszy załącznik z wypełnioną "
                           "częścią B lub C.")});
    s -= 40;
    stopka(w, s, "2)", {QStringLiteral("W przypadku wypełnienia tego wiersza, należy wypełnić część D.")});
    s -= 40;
    stopka(w, s, "3)",
           {QStringLiteral("Ilekroć mowa jest o ustawie oznacza to ustawę z dnia 26 lipca 1991 r. o podatku "
                           "dochodowym od osób fizycznych (Dz.U. z 2019 r. poz. 1387,"),
            QStringLiteral("z późn. zm.).")});
    s -= 60;
    stopka(w, s, "4)",
           {QStringLiteral("Wiersz ósmy w część B wypełnia się, jeżeli obowiązujące przepisy przewidują dokonanie "
                           "odliczeń od dochodu (przychodu) z tytułów innych niż"),
            QStringLiteral("wymienione w wierszu od 1 do 7 części B, odpowiednio wiersz piaty w część C wypełnia się, "
                           "jeżeli obowiązujące przepisy przewidują dokonanie"),
            QStringLiteral("odliczeń od podatku z tytułów innych niż wymienione w wierszu od 1 do 4 części C")});
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/O"), 24, 1, kStron);
}

// Page 2 holds part C and part D. Its cursor starts at 36 rather than 1 for the position or field
// counter.
void RysujPitO_2(PageWriter& w, UstawieniaStron u) {
    const bool malzonek = u.malzonek;
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    w.shade({165, 885}, {1930, 2735}, okno.FormSzary);
    // The cursor starts at kSectionsTop.
    PageCursor k{sections::kSectionsTop, 36, 1};
    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("C. ODLICZENIA OD PODATKU"));
    k.y -= 60;
    w.text({235, k.y - 40}, 1685, 46,
           QStringLiteral("INNE NIŻ WYKAZANE W ZAŁĄCZNIKU PIT/D LUB BEZPOŚREDNIO WYMIENIONE W ZEZNANIACH "
                          "PODATKOWYCH"));
    k.y -= 40;
    w.text({235, k.y - 30}, 1685, 36,
           QStringLiteral("Suma kwot z wierszy od 1 do 5 w kolumnie ") + kKwotaWPodatnik +
               QStringLiteral(", oraz w kolumnie ") + kKwotaWMalzonek +
               QStringLiteral(" nie może przekroczyć kwoty podatku od którego jest odliczana."));
    k.y -= 30;
    sections::glowkaKolumnOsob(w, k.y - 30, k.y, k.y - 30);
    k.y -= 30;
    // Part C's row 3 carries the child count, row 5 is a kind row, and the last row is the sum
    // with read-only amounts.
    const std::vector<WierszCzesci> czescC{
        {80, 235, 1430, "1.", 1175, 275, 1145,
         pod({"Ulga za wyszkolenie uczniów lub z tytułu zatrudnienia pracowników w celu przygotowania",
              "zawodowego, przyznana na podstawie decyzji"})},
        {80, 235, 1430, "2.", 1175, 275, 1145,
         pod({"Składki na ubezpieczenia społeczne opłacone przez osobę prowadzącą gospodarstwo",
              "domowe z tytułu zawarcia umowy aktywizacyjnej z osobą bezrobotną"})},
        {105, 235, 1430, "3.", 1175, 275, 1145, pod({"Ulga na dzieci 5)"}), WierszCzesci::LiczbaDzieci, 100, 75},
        {80, 235, 1430, "4.", 1175, 275, 1145, pod({"Ulga, o której mowa w art. 27g ustawy"})},
        {130, 235, 580, "5.", 325, 275, 295, pod({"Inne ulgi,", "niewymienione", "w wierszach od 1 do 4 4)"}),
         WierszCzesci::Rodzaj, 125, 100},
        {155, 235, 1430, "", 0, 245, 1175,
         pod({"Razem odliczenia od podatku", "Suma kwot z wierszy od 1 do 5.",
              "Kwotę z poz. 48 należy przenieść do poz. 115 zeznania PIT-28 lub poz. 81 zeznania PIT-28S",
              "lub poz. 234 zeznania PIT-36 lub do poz. 43 zeznania PIT-36S lub do poz. 54 zeznania PIT-36L",
              "lub do poz. 41 zeznania PIT-36LS lub do poz. 118 zeznania PIT-37",
              " Kwotę z poz. 49 należy przenieść do poz. 235 zeznania PIT-36 lub do poz. 119 zeznania PIT-37."}),
         WierszCzesci::Suma, 150, 125},
    };
    wiersze(w, k, czescC, malzonek);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, 56,
           QStringLiteral("D. INFORMACJA O PRZEKAZANYCH DAROWIZNACH ORAZ O OBDAROWANYCH 6)"));
    k.y -= 60;
    w.line({165, k.y}, {1930, k.y});
    // Three donee blocks follow, each lowering the cursor by 330.
    for (int n = 1; n <= 3; ++n)
        RYSUJPITO_OBDAROWANY(w, k, n, malzonek);
    double s = k.y - 50;
    stopka(w, s, "5)", {QStringLiteral("W przypadku wypełnienia tego wiersza, należy wypełnić część E.")});
    s -= 40;
    stopka(w, s, "6)",
           {QStringLiteral("W przypadku gdy część D załącznika PIT/O jest niewystarczająca do podania informacji o "
                           "wszystkich przekazanych kwotach i o obdarowanych podmiotach,"),
            QStringLiteral("należy wypełnić kolejny(e) załącznik(i) PIT/O, wykazując w nim(nich) jedynie "
                           "identyfikator podatkowy (poz. 1 lub 2 ), numer załącznika (poz. 4)"),
            QStringLiteral("oraz brakujące dane.")});
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/O"), 24, 2, kStron);
}

std::unique_ptr<engine::Formularz> ZrobPitO(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                            UstawieniaStron u, engine::PageLayout* uklad) {
    auto p = zrob(
        1, z, zz, [u](PageWriter& w) { RysujPitO(w, u); }, uklad, ZmianaPitO);
    // Field 29 always opens the internet wizard, and field 30 opens it only when the spouse
    // columns are editable.
    p->pole(29)->bWykonaj = akcjaKreatora(false);
    if (u.malzonek) p->pole(30)->bWykonaj = akcjaKreatora(false);
    return p;
}

std::unique_ptr<engine::Formularz> ZrobPitO_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              UstawieniaStron u, engine::PageLayout* uklad) {
    auto p = zrob(
        2, z, zz, [u](PageWriter& w) { RysujPitO_2(w, u); }, uklad, ZmianaPitO_2);
    // Fields 5 and 6 always open the children wizard, and field 7 opens it only with malzonek.
    p->pole(5)->bWykonaj = akcjaKreatora(true);
    p->pole(6)->bWykonaj = akcjaKreatora(true);
    if (u.malzonek) p->pole(7)->bWykonaj = akcjaKreatora(true);
    return p;
}

static std::unique_ptr<engine::Formularz> zrobStrone(int strona, engine::TXGrupaZakladek* z,
                                                     engine::ZakladkaStrony* zz, UstawieniaStron u,
                                                     engine::PageLayout* uklad) {
    // Page 3 is built for 3, and page 4 for any other number.
    if (strona == 3) {
        auto p = zrob(
            3, z, zz, [u](PageWriter& w) { RysujPitO_3(w, u); }, uklad, ZmianaPitO_3);
        // On page 3 the wizard is attached from field 11 to the page's last field; on page 4 every
        // field gets it.
        for (int n = 11; n <= kPolStrony[2]; ++n)
            p->pole(n)->bWykonaj = akcjaKreatora(true);
        return p;
    }
    auto p = zrob(
        4, z, zz, [u](PageWriter& w) { RysujPitO_4(w, u); }, uklad, ZmianaPitO_4);
    for (int n = 1; n <= kPolStrony[3]; ++n)
        p->pole(n)->bWykonaj = akcjaKreatora(true);
    return p;
}

std::unique_ptr<engine::Formularz> ZrobPitO_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStrone(3, z, zz, u, uklad);
}

std::unique_ptr<engine::Formularz> ZrobPitO_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              UstawieniaStron u, engine::PageLayout* uklad) {
    return zrobStrone(4, z, zz, u, uklad);
}

} // namespace pito
