/*
 * Draws the PIT/DS pages. Page 1 holds the heading, the instructions, part A and part B's three
 * blocks, and page 2 holds part C's three blocks and part D. zrobStronePitDS picks each page's
 * drawing function and field count. A PageCursor carries the y going down, the next position and
 * the next field. Captions advance the position and fields advance the field number, so the order
 * of the drawing calls fixes which position and field each box gets.
 */
#include "returns/pitds/pages/PitDSPages.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"

namespace pitds {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

void regula(PageWriter& w, double y) {
    w.line({165, y}, {1930, y});
}

// Position box of height 80 under y, captioned with the next position and `label`.
void ramka(PageWriter& w, PageCursor& k, double x, double y, double szerokosc, const QString& label) {
    // The box spans from y-80 up to y. Callers that need the number this caption shows read
    // k.position before calling.
    w.positionBox({x, y - 80}, {szerokosc, 80}, k.caption(label));
}

// A field whose entry area starts at (x, y) and whose frame is 10 to the left and 20 wider.
void poleWRamce(PageWriter& w, PageCursor& k, double x, double y, double szerokosc, const engine::FieldSpec& s) {
    // For example, x 255 and width 1655 give an entry area from 255 to 1910 inside a frame from
    // 245 to 1920, both 50 high.
    w.field(k, {{x, y}, {szerokosc, 50}, {x - 10, y}, {szerokosc + 20, 50}}, s);
}

// The section-number or size field just made starts the wizard on the block's section-number
// field `dzial` of page `strona`; without the wizards the field is only typed.
void akcjaDzialu(PageWriter& w, const PageCursor& k, int strona, int dzial) {
    // Nothing is attached while the writer only draws.
    if (w.drawing()) return;
    // k.field has already moved past the field just made, hence field - 1. If no such field
    // exists, nothing is attached.
    if (engine::CPole* f = w.page().pole(k.field - 1))
        f->bWykonaj = zeznania::akcjaKreatora([strona, dzial](zeznania::KreatoryZeznan& z) { z.KreatorDS(strona, dzial); });
}

// The heading of a block and of its part 1, over the place and the kind of production.
void poczatekBloku(PageWriter& w, PageCursor& k, const QString& czesc, int blok, int pozycja, const TabelaPitDS& t) {
    // For example, "B." with block 2 gives "B.2", which is the block's title number and the prefix
    // of its part heading "B.2.1".
    const QString nr = czesc + QString::number(blok);
    double y = k.y;
    regula(w, y);
    w.text({175, y - 60}, 1745, t.rozmiarTytulow,
           nr + QStringLiteral(". DANE DOTYCZĄCE DZIAŁU SPECJALNEGO PRODUKCJI ROLNEJ (") + QString::number(blok) + u')');
    y -= 60;
    regula(w, y);
    w.text({175, y - 46}, 1745, 46, nr + QStringLiteral(".1. OKREŚLENIE DZIAŁU SPECJALNEGO PRODUKCJI ROLNEJ"));
    y -= 50;
    // Every block restarts at its first position (7 for B, 14 for C). The three blocks therefore
    // show the same numbers, and recordSub = blok picks the row in the record.
    k.position = pozycja;
    // Place, then kind of production: two full-width boxes 80 high that take the block's first two
    // positions.
    for (const QString& label : {QStringLiteral(". Miejsce prowadzenia działu (adres)"), QStringLiteral(". Rodzaj produkcji")}) {
        const int poz = k.position;
        ramka(w, k, 235, y, 1695, label);
        poleWRamce(w, k, 255, y - 75, 1655, {.typ = 0, .dl = 200, .recordPosition = poz, .recordSub = blok});
        y -= 80;
    }
    k.y = y;
}

// The heading of a block's part 2 under y; answers y below it.
double czescDruga(PageWriter& w, const QString& czesc, int blok, double y, const TabelaPitDS& t) {
    w.text({175, y - 46}, 1745, 46,
           czesc + QString::number(blok) +
               QStringLiteral(".2. DANE DOTYCZĄCE PRZYCHODÓW, KOSZTÓW, DOCHODÓW / STRAT (w zł i gr)"));
    y -= 50;
    w.text({235, y - 37}, 1695, 40,
           QStringLiteral("  Jeżeli wystąpiła strata, należy poprzedzić kwotę straty znakiem %1 (minus).")
               .arg(QString::fromUtf8(t.znakStraty)));
    // The heading takes 50 and the loss note 40, so the answer lies 90 below the given y.
    return y - 40;
}

// A frame from x1 to x2, h high under y, with lines centred in it from `tx` in width `tw`,
// the first 37 under y, the next 35 lower.
void naglowek(PageWriter& w, double y, double x1, double x2, double h, double tx, double tw,
              std::initializer_list<const char*> linie) {
    w.box({x1, y - h}, {x2, y});
    double d = 37;
    for (const char* l : linie) {
        // With two lines, the first sits at y-37 and the second at y-72, both centred in width tw
        // from tx.
        w.text({tx, y - d}, tw, 40, QString::fromUtf8(l), Align::Centre);
        d += 35;
    }
}

} // namespace

// The banner, in the form's own wording where the year's table gives one.
void banerPitDS(PageWriter& w, zeznania::UstawieniaStron u, const TabelaPitDS& t) {
    zeznania::banerZalacznika(w, u.styl(), t.banerPierwszaLinia);
}

int polStrony(int strona, const TabelaPitDS& t) {
    constexpr int kPol[kStron] = {27, 37, 0, 0};
    // Page 1 has 27 fields (six plus three rows of 7) and page 2 has 37 (three rows of 11 plus
    // four totals). Page 3 has part E's 2 fields only when czescE is set, and page 4 has none.
    // strona must be 1 to kStron.
    return strona == 3 && t.czescE ? 2 : kPol[strona - 1];
}

void RYSUJPITDS_BLOKB(PageWriter& w, PageCursor& k, int blok, const TabelaPitDS& t) {
    const double gora = k.y;
    // A block's fields begin with place and kind, so field + 2 is its section-number field, where
    // the wizard is pointed. For block 1 on page 1 that is field 9.
    const int dzial = k.field + 2;
    poczatekBloku(w, k, QStringLiteral("B."), blok, 7, t);
    double y = k.y;
    ramka(w, k, 235, y, 850, QStringLiteral(". Numer działu"));
    poleWRamce(w, k, 255, y - 75, 810, {.typ = 0, .dl = 2, .recordPosition = 9, .recordSub = blok});
    akcjaDzialu(w, k, 1, dzial);
    ramka(w, k, 1085, y, 845, QStringLiteral(". Rozmiar"));
    poleWRamce(w, k, 1105, y - 75, 805, {.typ = 1, .dl = -1, .recordPosition = 10, .recordSub = blok});
    // The size field starts the same wizard on the number field as the number field does.
    akcjaDzialu(w, k, 1, dzial);
    y -= 80;
    regula(w, y);
    y = czescDruga(w, QStringLiteral("B."), blok, y, t);
    // Revenue and costs are typed; the income or loss is the computation's.
    const struct {
        double x;
        const char* label;
        int typ;
    } kwoty[] = {{235, ". Przychód", 3}, {800, ". Koszty uzyskania przychodu", 3}, {1365, ". Dochód / strata", 7}};
    // Three boxes 565 wide, from x 235, 800 and 1365, take positions 11, 12 and 13.
    for (const auto& c : kwoty) {
        const int poz = k.position;
        ramka(w, k, c.x, y, 565, QString::fromUtf8(c.label));
        poleWRamce(w, k, c.x + 20, y - 75, 525,
             {.typ = c.typ, .dl = -1, .editable = c.typ == 3, .recordPosition = poz, .recordSub = blok});
    }
    // The block's height is fixed rather than measured from the drawing, so each block starts
    // kWysokoscBlokuB below the previous one.
    k.y = gora - kWysokoscBlokuB;
}

void RYSUJPITDS_BLOKC(PageWriter& w, PageCursor& k, int blok, const TabelaPitDS& t) {
    const double gora = k.y;
    // As in part B, field + 2 is the block's section-number field, counted from page 2's own field
    // 1.
    const int dzial = k.field + 2;
    poczatekBloku(w, k, QStringLiteral("C."), blok, 14, t);
    double y = k.y;
    ramka(w, k, 235, y, 565, QStringLiteral(". Numer działu"));
    poleWRamce(w, k, 255, y - 75, 525, {.typ = 0, .dl = 2, .recordPosition = 16, .recordSub = blok});
    akcjaDzialu(w, k, 2, dzial);
    ramka(w, k, 800, y, 565, QStringLiteral(". Rozmiar"));
    poleWRamce(w, k, 820, y - 75, 525, {.typ = 1, .dl = -1, .recordPosition = 17, .recordSub = blok});
    akcjaDzialu(w, k, 2, dzial);
    ramka(w, k, 1365, y, 565, QStringLiteral(". Udział podatnika"));
    // The sign stands beside the share, not in its text; the share is at most 100.
    w.text({1355, y - 75}, 555, 50, QStringLiteral("%"), Align::Right);
    // This field is drawn without poleWRamce so that its entry area, from 1385 to 1870, stops 40
    // short of poleWRamce's width. That leaves room for the sign inside the frame from 1375 to
    // 1920.
    w.field(k, {{1385, y - 75}, {485, 50}, {1375, y - 75}, {545, 50}},
            {.typ = 3, .dl = 100, .recordPosition = 18, .recordSub = blok});
    y -= 80;
    regula(w, y);
    y = czescDruga(w, QStringLiteral("C."), blok, y, t);

    // Three 40-high headings go over the column pairs, and six 75-high sub-headings go under them.
    naglowek(w, y, 235, 800, 40, 245, 545, {"Przychód"});
    naglowek(w, y, 800, 1365, 40, 810, 545, {"Koszty uzyskania przychodu"});
    naglowek(w, y, 1365, 1930, 40, 1375, 545, {"Dochód / strata"});
    y -= 40;
    const struct {
        double x1, x2, tekst, szerokosc;
        std::initializer_list<const char*> linie;
    } kolumny[] = {
        {235, 520, 245, 265, {"łączny"}},
        {520, 800, 530, 260, {"przypadający na", "podatnika"}},
        {800, 1085, 810, 265, {"łączne"}},
        {1085, 1365, 1095, 260, {"przypadające na", "podatnika"}},
        {1365, 1650, 1375, 265, {"łączny (-na)"}},
        {1650, 1930, 1660, 260, {"przypadający (-ca)", "na podatnika"}},
    };
    for (const auto& c : kolumny)
        naglowek(w, y, c.x1, c.x2, 75, c.tekst, c.szerokosc, c.linie);
    y -= 75;
    // The two income-or-loss columns are always the computation's, so a figure typed there
    // would never stay.
    for (const auto& c : kolumny) {
        // Positions continue from 19: 19 and 20 are revenue, 21 and 22 costs, 23 and 24 income or
        // loss, each pair total then attributable.
        const int poz = k.position;
        ramka(w, k, c.x1, y, c.x2 - c.x1, QStringLiteral("."));
        // The entry area starts 10 inside the column's text start and is 20 narrower. For the
        // first column the frame spans 245 to 510 and the entry 255 to 500.
        w.field(k, {{c.tekst + 10, y - 75}, {c.szerokosc - 20, 50}, {c.tekst, y - 75}, {c.szerokosc, 50}},
                {.typ = poz >= 23 ? 7 : 3, .dl = -1, .editable = poz < 23, .recordPosition = poz, .recordSub = blok});
    }
    k.y = gora - kWysokoscBlokuC;
}

void RysujPitDS(PageWriter& w, zeznania::UstawieniaStron u, const TabelaPitDS& t) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    banerPitDS(w, u, t);
    // Page 1 starts at position 1 and field 1.
    PageCursor k{sections::kSectionsTop, 1, 1};
    zeznania::nipPodatnikaZalacznika(w, k);
    w.text({175, 2580}, 0, 70, QStringLiteral("PIT/DS"));
    w.text({320, 2455}, 1290, 60, QStringLiteral("INFORMACJA O WYSOKOŚCI DOCHODU (STRATY)"), Align::Centre);
    w.text({320, 2395}, 1290, 60, QStringLiteral("Z DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ "), Align::Centre);
    w.text({320, 2335}, 580, 60, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    zeznania::rokILiczbaZalacznikow(w, k, 2315, 2315, QStringLiteral("PIT/DS"));

    w.shade({165, 295}, {1930, 2305}, okno.FormSzary);
    const char* const instrukcje[] = {
        "Załącznik do zeznań: PIT-36 i PIT-36L.",
        "Wypełniają podatnicy uzyskujący przychody z działów specjalnych produkcji rolnej, którzy ustalają dochód na podstawie ksiąg rachunkowych lub",
        "podatkowej księgi przychodów i rozchodów.",
        "Małżonkowie, bez względu na sposób rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem), składają odrębny załącznik PIT/DS.",
        "W przypadku gdy części B i C są niewystarczające do podania wszystkich danych dotyczących działów specjalnych produkcji rolnej, należy",
        "wypełnić kolejny(e) załącznik(i) PIT/DS.",
        "UWAGA: Wykaz działów specjalnych produkcji rolnej z numerami i jednostkami miar znajduje się w części E.",
    };
    double y = 2275;
    // Seven lines, 25 apart, run from 2275 down to 2125.
    for (const char* l : instrukcje) {
        w.text({175, y}, 1745, 36, QString::fromUtf8(l));
        y -= 25;
    }
    // Part A starts at a fixed height, whatever the instructions took.
    k.y = 2125;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, t.rozmiarTytulow, QString::fromUtf8(t.tytulA));
    k.y -= 70;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, t.rozmiarTytulow,
           QStringLiteral("B. DANE DOTYCZĄCE DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ"));
    k.y -= 60;
    w.text({235, k.y - 35}, 1695, 40,
           QStringLiteral("   Część B wypełniają podatnicy prowadzący działy specjalne produkcji rolnej indywidualnie."));
    k.y -= 40;
    regula(w, k.y);
    // Three blocks of fixed height hold rows 1 to 3 of positions 7 to 13.
    for (int blok = 1; blok <= 3; ++blok)
        RYSUJPITDS_BLOKB(w, k, blok, t);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/DS"), t.wariant, 1, kStron);
}

void RysujPitDS_2(PageWriter& w, zeznania::UstawieniaStron u, const TabelaPitDS& t) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    banerPitDS(w, u, t);
    w.shade({165, 370}, {1930, 2735}, okno.FormSzary);
    // Page 2 starts at position 14, the first of part C, and at its own field 1.
    PageCursor k{sections::kSectionsTop, 14, 1};
    w.text({175, k.y - 60}, 1745, t.rozmiarTytulow,
           QStringLiteral("C. DANE DOTYCZĄCE DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ"));
    k.y -= 60;
    w.text({235, k.y - 35}, 1695, 40,
           QStringLiteral("   Część C wypełniają podatnicy prowadzący działy specjalne produkcji rolnej wspólnie z innym podatnikiem/podatnikami lub"));
    k.y -= 35;
    w.text({235, k.y - 35}, 1695, 40, QStringLiteral("   w formie spółki niebędącej osobą prawną."));
    k.y -= 40;
    regula(w, k.y);
    // After block 3 the cursor stands at position 25, the first of part D.
    for (int blok = 1; blok <= 3; ++blok)
        RYSUJPITDS_BLOKC(w, k, blok, t);

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, t.rozmiarTytulow,
           QStringLiteral("D. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁÓW"));
    k.y -= 55;
    w.text({175, k.y - 60}, 1745, t.rozmiarTytulow, QStringLiteral("   SPECJALNYCH PRODUKCJI ROLNEJ (w zł i gr) 1)"));
    k.y -= 60;
    w.text({235, k.y - 37}, 1695, 40, QString::fromUtf8(t.notaD));
    k.y -= 40;
    // Part D: the person's totals over every copy, the computation's.
    const struct {
        double x, szerokosc;
        const char* label;
        std::initializer_list<const char*> linie;
    } sumy[] = {
        {235, 425, ". Przychody", {t.sumaPrzychodow}},
        {660, 425, ". Koszty uzyskania przychodu", {t.sumaKosztow}},
        {1085, 425, ". Dochód",
         {"(jeżeli kwota z poz. 25 jest większa od", "kwoty z poz. 26, od kwoty z poz. 25",
          "należy odjąć kwotę z poz. 26)"}},
        {1510, 420, ". Strata",
         {"(jeżeli kwota z poz. 26 jest większa od", "kwoty z poz. 25, od kwoty z poz. 26",
          "należy odjąć kwotę z poz. 25)"}},
    };
    // Part D continues the cursor from part C's last block, so its four boxes take positions 25 to
    // 28. They are not editable and carry no recordSub.
    const double y = k.y;
    for (const auto& s : sumy) {
        const int poz = k.position;
        w.positionBox({s.x, y - 160}, {s.szerokosc, 160}, k.caption(QString::fromUtf8(s.label)));
        // Inside the loop this `t` is the y of the next note line and hides the table. The table's
        // notes were already read into `sumy`.
        double t = y - 55;
        for (const char* l : s.linie) {
            w.text({s.x + 10, t}, s.szerokosc - 20, 36, QString::fromUtf8(l));
            t -= 25;
        }
        poleWRamce(w, k, s.x + 20, y - 155, s.szerokosc - 40,
             {.typ = 3, .dl = -1, .editable = false, .recordPosition = poz});
    }
    // The boxes are 160 high, so the footnote starts 20 under them.
    k.y = y - 180;
    w.text({165, k.y - 30}, 1685, 36, QStringLiteral("1)"));
    w.text({205, k.y - 30}, 1715, 36,
           QStringLiteral("Jeżeli podatnik składa więcej niż jeden załącznik PIT/DS, część D wypełnia na jednym załączniku, z tym że w części D w poz. 25 i 26 sumuje"));
    w.text({205, k.y - 55}, 1715, 36, QStringLiteral("odpowiednie kwoty ze wszystkich załączników"));
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/DS"), t.wariant, 2, kStron);
}

void ZmianaPitDS(int strona, int nStrona, int pole, bool wymus) {
    // Page changes go unchanged to the engine.
    engine::ZmianaStrony(strona, nStrona, pole, wymus);
}

std::unique_ptr<engine::Formularz> zrobStronePitDS(int strona, const TabelaPitDS& t, engine::TXGrupaZakladek* z,
                                                   engine::ZakladkaStrony* zz, zeznania::UstawieniaStron u,
                                                   engine::PageLayout* uklad) {
    using Rysuj = void (*)(PageWriter&, zeznania::UstawieniaStron, const TabelaPitDS&);
    // The table is indexed by strona - 1, so strona must be 1 to kStron.
    static constexpr Rysuj kRysuj[kStron] = {RysujPitDS, RysujPitDS_2, RysujPitDS_3, RysujPitDS_4};
    // u is copied into the drawing closure, while t is held by reference and must outlive the
    // page. Each change reports this page's number along with the engine's page and field.
    return zeznania::zrobStrone(
        polStrony(strona, t), z, zz, [u, &t, r = kRysuj[strona - 1]](PageWriter& w) { r(w, u, t); }, uklad,
        [strona](int s, int pole) { ZmianaPitDS(strona, s, pole); });
}

} // namespace pitds
