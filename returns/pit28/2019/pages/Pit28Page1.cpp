/*
 * Draws page 1 of the 2019 PIT-28 (the title, the legal header, sections A and B through shared
 * section helpers, and the rate grid of part C) and supplies the page's change hook and builder.
 * Part C is laid out from the wierszeC table: czescC turns its row tops and heights into the gaps
 * and heights of a SiatkaStawek, and lets siatkaStawek call back for each cell, each row label and
 * each row end. One PageCursor runs through all the drawing, and each field written through it
 * takes the cursor's current position. The fields must therefore be drawn in the order kPit28_2019
 * numbers them. ZMIANAPIT28 opens or locks groups of fields depending on whether the filer has
 * PIT-28/B copies.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit28/Pit28Rates.h"
#include "returns/pit28/2019/pages/Pit28Pages.h"
#include "returns/pit28/pages/SiatkaStawek.h"

namespace pit28 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Identification with the country box, one row, no post office.
constexpr sections::AddressOptions kAdresPit28{.kraj = true, .aktualizacjaAdresu = false, .dwaWiersze = false,
                                               .poczta = false};

// A row of part C: its top and height, label lines, which rate columns (0-based) hold a cell,
// and whether it has a total.
struct WierszC {
    // Top edge of the row, with y growing upward. Rows are listed top to bottom, and each top must
    // be no higher than the previous row's bottom, or its gap turns negative.
    double gora;
    double wysokosc;
    QStringList etykieta;
    // 0-based rate columns that get an input cell; every other column gets an empty box and takes
    // no record position.
    QList<int> kolumny;
    // False marks a share row: it has no total field, a narrower cell with a % sign, and
    // zero-writing fields.
    bool suma;
};

// Lists columns 0 to 7, so with more than eight rates any further column would get only empty
// boxes in every row.
const QList<int> kWszystkieKolumny{0, 1, 2, 3, 4, 5, 6, 7};

// Built once on the first call and kept for the program's lifetime. The tops run from 1320 down to
// 465, and the last row ends at 315, the bottom of the page's shaded area.
const QList<WierszC>& wierszeC() {
    static const QList<WierszC> w{
        {1320, 100, {QStringLiteral("Z działalności prowadzonej"), QStringLiteral("na własne nazwisko")},
         {1, 2, 3, 4, 6, 7}, true},
        {1220, 100, {QStringLiteral("Z działalności prowadzonej"), QStringLiteral("w formie spółki(ek)")},
         {1, 2, 3, 4, 6, 7}, true},
        {1120, 150,
         {QStringLiteral("Z najmu, podnajmu,"), QStringLiteral("dzierżawy, poddzierżawy"),
          QStringLiteral("lub innych umów"), QStringLiteral("o podobnym charakterze")},
         {3, 5}, true},
        {970, 150,
         {QStringLiteral("Ze sprzedaży"), QStringLiteral("przetworzonych"), QStringLiteral("produktów roślinnych i"),
          QStringLiteral("zwierzęcych")},
         {0}, true},
        {820, 100, {QStringLiteral("RAZEM")}, kWszystkieKolumny, true},
        {720, 100,
         {QStringLiteral("Określone przez organ"), QStringLiteral("podatkowy na podstawie"),
          QStringLiteral("art. 17 ustawy")},
         kWszystkieKolumny, true},
        // The shares lie below the double rule under row 6: their cells and fields both start 5 lower.
        {615, 150,
         {QStringLiteral("Udział procentowy"), QStringLiteral("kwot z poz. od 38 do 45"),
          QStringLiteral("w sumie kwot z poz. 46 i 55"), QStringLiteral("(do dwóch miejsc"),
          QStringLiteral("po przecinku)")},
         kWszystkieKolumny, false},
        {465, 150,
         {QStringLiteral("Udział procentowy"), QStringLiteral("kwot z poz. od 47 do 55"),
          QStringLiteral("w sumie kwot z poz. 46 i 55"), QStringLiteral("(do dwóch miejsc"),
          QStringLiteral("po przecinku)")},
         kWszystkieKolumny, false},
    };
    return w;
}

// Left edge of the rate columns; the row labels occupy 165 to 500.
constexpr double kLewaC = 500;
// Width shared equally by the rate columns: with eight rates each column is 148.75 wide, so column
// 3 spans 946.25 to 1095.
constexpr double kSzerokoscStawek = 1190;
// Left edge of the total column, equal to kLewaC plus kSzerokoscStawek; the column runs to 1930.
constexpr double kSuma = 1690;

// Draws part C's column headings, then the grid of rows, writing one field per existing cell and
// one per row total through the cursor k.
void czescC(PageWriter& w, PageCursor& k) {
    const QStringList stawki = RYCZALTSTAWKI();
    const double kol = kSzerokoscStawek / stawki.size();
    const QString zl = QStringLiteral("zł,  gr");

    w.box({165, 1320}, {kLewaC, 1410});
    w.text({165, 1350}, 335, 36, QStringLiteral("Przychody:"), Align::Centre);
    w.box({kLewaC, 1380}, {kSuma, 1410});
    w.text({kLewaC, 1380}, kSzerokoscStawek, 36, QStringLiteral("według stawki:"), Align::Centre);
    for (int c = 0; c < stawki.size(); ++c) {
        const double x0 = kLewaC + c * kol;
        w.box({x0, 1320}, {x0 + kol, 1380});
        w.text({x0, 1344}, kol, 36, stawki[c] + QStringLiteral(" 4)"), Align::Centre);
        w.text({x0, 1320}, kol - 10, 36, zl, Align::Right);
    }
    w.box({kSuma, 1320}, {1930, 1410});
    w.text({kSuma, 1380}, 240, 36, QStringLiteral("Ogółem"), Align::Centre);
    w.text({kSuma, 1350}, 240, 36, QStringLiteral("przychody"), Align::Centre);
    w.text({kSuma, 1320}, 200, 36, zl, Align::Right);

    const QList<WierszC>& wiersze = wierszeC();
    SiatkaStawek siatka{.x = kLewaC, .y = wiersze[0].gora, .kolumna = kol, .kolumn = int(stawki.size())};
    // Turns absolute tops into gaps: siatka.y holds the previous row's bottom, so each gap is that
    // bottom minus this top. Traced over the table, every gap is 0 except the one before row 7,
    // where row 6 ends at 620 and row 7 starts at 615, giving 5 for the double rule.
    for (const WierszC& r : wiersze) {
        siatka.przerwy << (siatka.wysokosci.isEmpty() ? 0 : siatka.y - r.gora);
        siatka.y = r.gora - r.wysokosc;
        siatka.wysokosci << r.wysokosc;
    }
    // The loop left y at the last bottom, 315; the grid must start again from the first top.
    siatka.y = wiersze[0].gora;
    // Both lambdas hold a reference to the static table, so they stay valid whenever siatkaStawek
    // calls them.
    siatka.jest = [&wiersze](int r, int c) { return wiersze[r].kolumny.contains(c); };
    const auto udzialy = [&wiersze](int r) { return !wiersze[r].suma; };
    siatkaStawek(
        siatka,
        [&](const KomorkaStawki& c) {
            // QRectF::bottom() is the larger y, which on this upward-growing page is the cell's
            // top edge; T is used as the top throughout.
            const double x0 = c.pudlo.left(), T = c.pudlo.bottom(), H = c.pudlo.height();
            // An absent cell writes no field and so takes no record position. Row 1 has six cells
            // and a total, seven positions from 19, so row 2 begins at 26. Row 3, with two cells
            // and a total, fills 33 to 35.
            if (!c.jest) {
                w.box({x0, T - H}, {x0 + kol, T});
                return;
            }
            // Share cells are 30 narrower than amount cells, leaving room for the % sign drawn at
            // their right.
            const double szer = udzialy(c.wiersz) ? kol - 50 : kol - 20;
            // Rows the user may type are opened by the change hook; the builder leaves them locked.
            const engine::FieldSpec s{.editable = false, .zerowpis = udzialy(c.wiersz), .recordPosition = k.position};
            // The caption is read from k before w.field is called, so it names this cell's own
            // position.
            w.positionBox({x0, T - H}, {kol, H}, k.caption());
            if (udzialy(c.wiersz)) w.text({x0, T - 75}, kol - 5, 50, QStringLiteral("%"), Align::Right);
            w.field(k, {{x0 + 10, T - 75}, {szer, 50}, {x0 + 5, T - H + 5}, {szer + 10, H - 30}}, s);
        },
        [&](int n, const QRectF& pas) {
            const WierszC& r = wiersze[n];
            const double T = pas.bottom(), H = pas.height();
            const int nr = n + 1;
            w.box({165, T - H}, {kLewaC, T});
            // The row number keeps to the margin left of the labels.
            w.text({168, T - 30}, 30, 36, QStringLiteral("%1.").arg(nr));
            // Row 5, the total row, has a one-line label plus a fixed two-line explanation instead
            // of lines from the table.
            if (nr == 5) {
                w.text({198, T - 30}, 297, 36, r.etykieta[0]);
                w.text({170, T - 80}, 320, 36, QStringLiteral("Suma kwot z wierszy"));
                w.text({170, T - 100}, 320, 36, QStringLiteral("od 1 do 4."));
            } else {
                // Five depths cover the longest labels, the share rows' five lines; any label line
                // beyond the fifth is not drawn.
                static constexpr double kLinie[] = {30, 55, 80, 105, 128};
                for (int i = 0; i < r.etykieta.size() && i < 5; ++i)
                    w.text({198, T - kLinie[i]}, 297, 36, r.etykieta[i]);
            }
        },
        [&](int n, const QRectF& pas) {
            const WierszC& r = wiersze[n];
            const double T = pas.bottom(), H = pas.height();
            const int nr = n + 1;
            // Only rows with suma get a total field, so the two share rows add no position after
            // their eight cells (56 to 63 and 64 to 71).
            if (r.suma) {
                const engine::FieldSpec s{.editable = false, .recordPosition = k.position};
                w.positionBox({kSuma, T - H}, {240, H}, k.caption());
                w.field(k, {{1700, T - 75}, {220, 50}, {1695, T - H + 5}, {230, H - 30}}, s);
            }
            // After row 6 the double rule lies at its bottom, 620, and at row 7's top, 615,
            // filling the 5-unit gap left in the grid.
            if (nr == 6) {
                w.line({165, 620}, {1930, 620});
                w.line({165, 615}, {1930, 615});
            }
            // The fixed 100% goes in the total column at y 435, inside the span of the second
            // share row (465 to 315).
            if (nr == 7) w.text({kSuma, 435}, 240, 50, QStringLiteral("100%"), Align::Centre);
            // Leaves the cursor at this row's bottom, so after the last row k.y is 315.
            k.y = T - H;
        });
}

} // namespace

// Draws page 1 in fixed coordinates. The cursor's y is set outright to 2190 and to 1800 before
// sections A and B, so those sections start at the same heights whatever the earlier helpers leave
// in it.
void RysujPit28(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k;
    zeznania::identyfikatorINumerDokumentu(w, k);

    w.shade({165, 315}, {1930, 2655}, okno.FormSzary);
    w.text({175, 2590}, 0, 70, QStringLiteral("PIT-28"));
    w.text({1050, 2520}, 0, 50, QStringLiteral("ZEZNANIE O WYSOKOŚCI UZYSKANEGO PRZYCHODU, WYSOKOŚCI DOKONANYCH"),
           Align::Centre);
    w.text({1050, 2475}, 0, 50, QStringLiteral("ODLICZEŃ I NALEŻNEGO RYCZAŁTU OD PRZYCHODÓW EWIDENCJONOWANYCH"),
           Align::Centre);
    w.text({0, 2430}, 940, 50, QStringLiteral("ZA ROK"), Align::Right);
    // The year's position is saved before w.field so the field's recordPosition still names it
    // after the cursor moves on.
    const int rok = k.position;
    w.positionBox({950, 2390}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    w.field(k, {{1070, 2395}, {260, 50}, {960, 2395}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok});

    w.text({175, 2350}, 1755, 36,
           QStringLiteral("Formularz przeznaczony jest dla osób fizycznych, osiągających przychody objęte ryczałtem od przychodów ewidencjonowanych,m zwanych dalej \"ryczałtem\"."));
    w.line({165, 2350}, {1930, 2350});
    w.text({175, 2310}, 225, 36, QStringLiteral("Podstawa prawna:"));
    w.text({400, 2310}, 1530, 36,
           QStringLiteral("Art. 21 ust. 2 pkt 2 ustawy z dnia 20 listopada 1998 r. o zryczałtowanym podatku dochodowym od niektórych przychodów"));
    w.text({400, 2280}, 1530, 36,
           QStringLiteral("osiąganych przez osoby fizyczne (Dz. U. z 2019 r. poz. 43 z późn. zm.), zwanej dalej \"ustawą\"."));
    w.text({175, 2250}, 225, 36, QStringLiteral("Termin składania:"));
    w.text({400, 2250}, 1530, 36,
           QStringLiteral("Od dnia 15 lutego do końca lutego roku następującego po roku podatkowym.,"));
    w.text({175, 2220}, 225, 36, QStringLiteral("Miejsce składania:"));
    w.text({400, 2220}, 1530, 36,
           QStringLiteral("Urząd, o którym mowa w art. 21 ust. 2 ustawy, według miejsca zamieszkania podatnika, będącego osobą fizyczną, zwany"));
    w.text({400, 2195}, 1530, 36, QStringLiteral("dalej \"urzędem\"."));

    k.y = 2190;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZMIEJSCEICELZLOZENIA(w, k, QStringLiteral("A"), QStringLiteral("PIT-28"),
                                           zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorUS(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    k.y = 1800;
    w.text({175, k.y}, 1745, 56, QStringLiteral("B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA PODATNIKA"));
    sections::FORMULARZDANEIDENTYFIKACYJNE(w, k, true, kAdresPit28);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1410}, 1745, 56, QStringLiteral("C. PRZYCHODY PODATNIKA OBJĘTE RYCZAŁTEM"));
    czescC(w, k);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-28"), kWariant, 1, kStron);
}

// Page-1 change hook. The NIP/PESEL handling runs on every call, including pole 0 or below, which
// then returns without reaching ZmianaStrony; a positive field also resets which fields are
// editable.
void ZMIANAPIT28(int strona, int pole, bool wymus) {
    engine::FormSession& s = engine::session();
    engine::Formularz* p1 = s.F.value(0);
    if (p1) sections::ZMIANAFORMULARZNIPPESEL_1(*p1, pole);
    if (pole <= 0) return;
    // Rows 2 and 6 come from the PIT-28/B copies while the person has any.
    const engine::FormularzZestawienie* z = s.oAktywneZestawienie.get();
    // KtoSklada is shifted by one to index nPit28Pit28B. The range check keeps the index to 1 or
    // 2, and any other value counts as having no copies.
    const int osoba = engine::oknoFormularza().KtoSklada + 1;
    const bool zZalacznikow = z && osoba >= 1 && osoba <= 2 && z->nPit28Pit28B[osoba] > 0;
    if (p1) {
        // Inclusive page-field index ranges, each with whether it is made editable; indices the
        // page lacks are skipped by the null check.
        const struct {
            int od, doPola;
            bool otwarte;
        } grupy[] = {{22, 27, true}, {29, 34, !zZalacznikow}, {36, 37, true}, {39, 39, true}, {50, 57, !zZalacznikow}};
        for (const auto& g : grupy)
            for (int n = g.od; n <= g.doPola; ++n)
                if (engine::CPole* f = p1->pole(n)) f->editable = g.otwarte;
    }
    // Runs even when page 1 is not open, with page 1 as the source and wymus passed on.
    engine::ZmianaStrony(1, strona, pole, wymus);
}

// Builds page 1 over kPolStrony1 fields. The draw lambda holds its own copy of u, so later redraws
// use the same settings, and the change lambda calls ZMIANAPIT28 without wymus.
std::unique_ptr<engine::Formularz> ZROBPIT28(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony1, z, zz, [u](PageWriter& w) { RysujPit28(w, u); }, uklad,
        [](int strona, int pole) { ZMIANAPIT28(strona, pole); });
}

} // namespace pit28
