/*
 * Draws and wires the PIT/O page parts that both years share. `wiersze` walks a list of
 * `WierszCzesci` rows down one running `PageCursor`. For each row it draws the frame, number and
 * description, then the fields that the row's `kolumny` kind calls for, ending with the two amount
 * boxes. `wierszCzesciB` and `wierszCzesciC` supply the rows worded alike in both years, and
 * `stopka` with its two page wrappers lays footnotes through `zeznania::przypis`.
 * `zbudujStronePitO` takes a page's draw function, slot count and change hook from a
 * `RokStronPitO` table, has `zrobStronePitO` build the `Formularz`, then attaches wizard actions
 * that find `KreatoryPitO` only when clicked.
 */
#include "returns/pito/pages/PitOWiersze.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/WierszeStron.h"

namespace pito {

using engine::FieldSpec;
using engine::PageCursor;
using engine::PageWriter;

// Converts each UTF-8 literal, in order, to a `QString`. An empty literal stays as an empty line,
// so in row B.5 the third line is drawn 50 below the first.
QStringList pod(std::initializer_list<const char*> linie) {
    QStringList out;
    for (const char* l : linie)
        out << QString::fromUtf8(l);
    return out;
}

namespace {

// Template for every amount field: type 3 with `dl` -1. Each field copies it and sets only its
// editability and record position.
const FieldSpec kKwota{.typ = 3, .dl = -1};

// The two amount boxes of a row at {1430, 1680}, fields `wys` high from T - `dol`.
void kwotyWiersza(PageWriter& w, PageCursor& k, double T, double h, double dol, double wys, bool malzonek,
                  bool edytowalne, double tekst = 75) {
    // Column 0 stands at x 1430 and column 1 at 1680 (1430 + 250 × 1). Column 1 is editable only
    // with `malzonek` set, and neither column is editable when `edytowalne` is false.
    for (int kol = 0; kol < 2; ++kol) {
        // Read before the cursor is handed to `w.field`, so the box caption and the field's
        // `recordPosition` name the same position.
        const int poz = k.position;
        const double x = 1430 + 250 * kol;
        w.positionBox({x, T - h}, {250, h}, k.caption());
        FieldSpec s = kKwota;
        s.editable = edytowalne && (kol == 0 || malzonek);
        s.recordPosition = poz;
        // The text area is 20 in from the box and `tekst` below T (75 by default). The outer field
        // is 10 in, `dol` below T and `wys` high. With the defaults, column 1's text area starts
        // at (1700, T − 75).
        w.field(k, {{x + 20, T - tekst}, {210, 50}, {x + 10, T - dol}, {230, wys}}, s);
    }
}

} // namespace

// Every part of a row is placed from the same T, the cursor's y on entry. The cursor drops by the
// row's height only after the switch.
void wiersze(PageWriter& w, PageCursor& k, const std::vector<WierszCzesci>& rows, bool malzonek) {
    for (const WierszCzesci& r : rows) {
        const double T = k.y;
        w.box({r.x1, T - r.h}, {r.x2, T});
        // `*r.numer` tests the first character, so an empty number string draws no number text.
        if (*r.numer) w.text({245, T - 30}, r.numerW, 36, QString::fromUtf8(r.numer));
        // Lines step down 25 from T − 30. Row B.8's three lines land at T − 30, T − 55 and T − 80.
        for (int i = 0; i < r.opis.size(); ++i)
            w.text({r.opisX, T - 30 - 25.0 * i}, r.opisW, 36, r.opis[i]);
        switch (r.kolumny) {
        case WierszCzesci::Kwoty:
            kwotyWiersza(w, k, T, r.h, r.polaDol, r.polaWys, malzonek, true);
            break;
        // The children-count box sits left of the amounts, at x 1180 and 250 wide, and its
        // 2-character field is never editable. The amount text areas here use the row's `tekstDol`
        // instead of 75.
        case WierszCzesci::LiczbaDzieci: {
            const int poz = k.position;
            w.positionBox({1180, T - r.h}, {250, r.h}, k.caption(QStringLiteral(". Liczba dzieci")));
            w.field(k, {{1200, T - 100}, {210, 50}, {1190, T - 100}, {230, 75}},
                    {.typ = 1, .dl = 2, .pola = true, .editable = false, .recordPosition = poz});
            kwotyWiersza(w, k, T, r.h, r.polaDol, r.polaWys, malzonek, true, r.tekstDol);
            break;
        }
        // The kind box runs from x 580 for 850, ending where the amounts begin at 1430. It holds
        // two editable 100-character fields under one position, told apart by `recordSub` 1 and 2,
        // at T − 75 and T − 125.
        case WierszCzesci::Rodzaj: {
            const int poz = k.position;
            w.positionBox({580, T - r.h}, {850, r.h}, k.caption(QString::fromUtf8(r.podpisRodzaju)));
            for (int s = 1; s <= 2; ++s)
                w.field(k, {{600, T - 25 - 50.0 * s}, {810, 50}, {590, T - 25 - 50.0 * s}, {830, 50}},
                        {.typ = 0, .dl = 100, .editable = true, .recordPosition = poz, .recordSub = s});
            kwotyWiersza(w, k, T, r.h, r.polaDol, r.polaWys, malzonek, true);
            break;
        }
        // The same two boxes as a `Kwoty` row, but with `edytowalne` false, so neither column is
        // editable even when `malzonek` is set.
        case WierszCzesci::Suma:
            kwotyWiersza(w, k, T, r.h, r.polaDol, r.polaWys, malzonek, false);
            break;
        }
        // The cursor is left at this row's foot, which is the next row's top.
        k.y -= r.h;
    }
}

// Any number without a case, 1 and 6 included, yields row 8. The ordinary rows are 80 high and
// framed from 235 to 1430. Row 8 is 130 high and framed only to 580, where its `Rodzaj` box
// starts; its amount fields sit 125 below T and are 100 high.
WierszCzesci wierszCzesciB(int nr) {
    switch (nr) {
    case 2:
        return {80, 235, 1430, "2.", 1175, 275, 1145, pod({"Darowizny wynikające z odrębnych ustaw 2)"})};
    case 3:
        return {80, 235, 1430, "3.", 1175, 275, 1145,
                pod({"Wydatki na cele rehabilitacyjne oraz wydatki związane z ułatwieniem wykonywania",
                     "czynności życiowych"})};
    case 4:
        return {80, 235, 1430, "4.", 1175, 275, 1145,
                pod({"Zwrot nienależnie pobranych świadczeń, które uprzednio zwiększały dochód podlegający",
                     "opodatkowaniu (w kwotach uwzględniających podatek), jeżeli nie zostały one potrącone",
                     "przez płatnika"})};
    case 5:
        return {80, 235, 1430, "5.", 1175, 275, 1145,
                pod({"Wydatki z tytułu użytkowania sieci Internet", "",
                     "Odliczenie przysługuje wyłącznie w kolejno po sobie następujących dwóch latach podatkowych."})};
    case 7:
        return {80, 235, 1430, "7.", 1175, 275, 1145,
                pod({"Wpłaty na indywidualne konto zabezpieczenia emerytalnego (IKZE)"})};
    default:
        return {130, 235, 580, "8.", 325, 275, 295, pod({"Inne ulgi,", "niewymienione", "w wierszach od 1 do 7 4)"}),
                WierszCzesci::Rodzaj, 125, 100};
    }
}

// As in part B, any number without a case, 3 included, yields the last row: here row 5, with the
// same 130-high `Rodzaj` geometry.
WierszCzesci wierszCzesciC(int nr) {
    switch (nr) {
    case 1:
        return {80, 235, 1430, "1.", 1175, 275, 1145,
                pod({"Ulga za wyszkolenie uczniów lub z tytułu zatrudnienia pracowników w celu przygotowania",
                     "zawodowego, przyznana na podstawie decyzji"})};
    case 2:
        return {80, 235, 1430, "2.", 1175, 275, 1145,
                pod({"Składki na ubezpieczenia społeczne opłacone przez osobę prowadzącą gospodarstwo",
                     "domowe z tytułu zawarcia umowy aktywizacyjnej z osobą bezrobotną"})};
    case 4:
        return {80, 235, 1430, "4.", 1175, 275, 1145, pod({"Ulga, o której mowa w art. 27g ustawy"})};
    default:
        return {130, 235, 580, "5.", 325, 275, 295, pod({"Inne ulgi,", "niewymienione", "w wierszach od 1 do 4 4)"}),
                WierszCzesci::Rodzaj, 125, 100};
    }
}

// `s` drops 40 after each one-line note and 60 after note 3), whose act reference makes it two
// lines. From s = 700, the markers' first lines land at 670, 630, 590 and 530.
void stopkiStrony1(PageWriter& w, double s, const char* dziennik) {
    stopka(w, s, "1)",
           {QStringLiteral("Należy podać kolejny numer załącznika, oznaczając jako pierwszy załącznik z wypełnioną częścią B lub C.")});
    s -= 40;
    stopka(w, s, "2)", {QStringLiteral("W przypadku wypełnienia tego wiersza, należy wypełnić część D.")});
    s -= 40;
    stopka(w, s, "3)",
           {QStringLiteral("Ilekroć mowa jest o ustawie oznacza to ustawę z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (") +
                QString::fromUtf8(dziennik),
            QStringLiteral("z późn. zm.).")});
    s -= 60;
    stopka(w, s, "4)",
           {QStringLiteral("Wiersz ósmy w część B wypełnia się, jeżeli obowiązujące przepisy przewidują dokonanie odliczeń od dochodu (przychodu) z tytułów innych niż"),
            QStringLiteral("wymienione w wierszu od 1 do 7 części B, odpowiednio wiersz piaty w część C wypełnia się, jeżeli obowiązujące przepisy przewidują dokonanie"),
            QStringLiteral("odliczeń od podatku z tytułów innych niż wymienione w wierszu od 1 do 4 części C")});
}

// Footnote 5)'s single line is the caller's `piata`, and 6) follows 40 lower.
void stopkiStrony2(PageWriter& w, double s, const char* piata) {
    stopka(w, s, "5)", {QString::fromUtf8(piata)});
    s -= 40;
    stopka(w, s, "6)",
           {QStringLiteral("W przypadku gdy część D załącznika PIT/O jest niewystarczająca do podania informacji o wszystkich przekazanych kwotach i o obdarowanych podmiotach,"),
            QStringLiteral("należy wypełnić kolejny(e) załącznik(i) PIT/O, wykazując w nim(nich) jedynie identyfikator podatkowy (poz. 1 lub 2 ), numer załącznika (poz. 4)"),
            QStringLiteral("oraz brakujące dane.")});
}

// Every PIT/O footnote starts 30 below the `y` given and shares the fixed width 1720.
void stopka(PageWriter& w, double y, const char* znak, const QStringList& linie) {
    zeznania::przypis(w, y - 30, QString::fromUtf8(znak), 1720, linie);
}

// `buildPage` runs the writer once. Its layout is copied out only when `uklad` is non-null.
std::unique_ptr<engine::Formularz> zrobStronePitO(int pol, engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                  engine::PageFunction pisz, engine::PageLayout* uklad,
                                                  ZmianaStronyPitO zmiana) {
    auto p = std::make_unique<engine::Formularz>(pol, 2100, 2950, 800, 1123, z, zz);
    const engine::PageLayout l = engine::buildPage(*p, pisz);
    if (uklad) *uklad = l;
    // The engine's hook also passes the tab pointers, which the year's hook does not take. It is
    // always called with `calaStrona` false.
    p->Zmiana = [zmiana](int s, int pole, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) { zmiana(s, pole, false); };
    // An empty block that ignores every call.
    p->NaZmianePola = [](int, int, int, engine::TXGrupaZakladek*) {};
    return p;
}

// The lambda captures only the flag and looks up the active set and its `KreatoryPitO` service at
// click time, not at build time. With no active set or no registered service, the click does
// nothing.
std::function<void()> akcjaKreatora(bool dzieci) {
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


// The children are drawn from the sections' top at position 1. Footnote 7) starts 50 below where
// the last child left the cursor, and 8) starts 50 under that.
void rysujStrone4PitO(PageWriter& w, UstawieniaStron u, int wariant) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 1505}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    PageCursor k{sections::kSectionsTop, 1, 1};
    for (int n = 4; n <= 6; ++n)
        RYSUJPITO_DZIECKO(w, k, n);
    double y = k.y - 50;
    stopka(w, y, "7)",
           {QStringLiteral("W przypadku gdy część E załącznika PIT/O jest niewystarczająca do podania informacji o wszystkich dzieciach, należy wypełnić kolejny(e) załącznik(i)"),
            QStringLiteral("PIT/O, wykazując w nim(nich) w szczególności identyfikator podatkowy (poz. 1 lub 2), numer załącznika (poz. 4) oraz brakujące dane.")});
    y -= 50;
    stopka(w, y, "8)",
           {QStringLiteral("Należy wpisać kwotę obliczoną na podstawie art. 27f ust. 2, 3 i 4 ustawy, tj. w przysługującej wysokości uwzględniającej w szczególności podział"),
            QStringLiteral("ulgi w ramach wspólnego limitu określonego łącznie dla obojga rodziców, opiekunów prawnych dziecka albo rodziców zastępczych pozostających"),
            QStringLiteral("w związku małżeńskim.")});
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/O"), wariant, 4, kStron);
}

// The spouse's field is taken as slot `pole + 1`.
void akcjeInternetu(engine::Formularz& p, int pole, bool malzonek) {
    p.pole(pole)->bWykonaj = akcjaKreatora(false);
    if (malzonek) p.pole(pole + 1)->bWykonaj = akcjaKreatora(false);
}

// Slots 5 and 6 always get the children wizard. Slot 7 gets it only when the spouse column is
// open.
void akcjeDzieciStrony2(engine::Formularz& p, bool malzonek) {
    p.pole(5)->bWykonaj = akcjaKreatora(true);
    p.pole(6)->bWykonaj = akcjaKreatora(true);
    if (malzonek) p.pole(7)->bWykonaj = akcjaKreatora(true);
}

// Inclusive of `ilPole`. When `od` exceeds `ilPole`, no slot is touched.
void akcjeDzieci(engine::Formularz& p, int od) {
    for (int n = od; n <= p.ilPole; ++n)
        p.pole(n)->bWykonaj = akcjaKreatora(true);
}

// `strona` is 1-based and indexes the year's tables at `strona − 1`, so it must be between 1 and
// `kStron`. Page 3 wires every slot from 11, and any later page every slot from 1.
std::unique_ptr<engine::Formularz> zbudujStronePitO(const RokStronPitO& rok, int strona, engine::TXGrupaZakladek* z,
                                                    engine::ZakladkaStrony* zz, UstawieniaStron u,
                                                    engine::PageLayout* uklad) {
    // Copied into the lambda together with `u`, so the draw function still holds after this call
    // returns.
    const RysujStronePitO rysuj = rok.rysuj[strona - 1];
    auto p = zrobStronePitO(
        rok.pol[strona - 1], z, zz, [rysuj, u](PageWriter& w) { rysuj(w, u); }, uklad, rok.zmiana[strona - 1]);
    if (strona == 1)
        akcjeInternetu(*p, rok.poleInternetu, u.malzonek);
    else if (strona == 2)
        akcjeDzieciStrony2(*p, u.malzonek);
    else
        akcjeDzieci(*p, strona == 3 ? 11 : 1);
    return p;
}

} // namespace pito
