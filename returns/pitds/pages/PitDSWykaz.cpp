// The list of special sections of PIT/DS with their numbers and units, over pages 3 and 4, as
// one table that one loop draws (part E; part F under the year's part E questions), and those
// questions.
#include "returns/pitds/pages/PitDSPages.h"

#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"

namespace pitds {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Row kinds, each drawn in its own way by wykaz: Tytul gets the part's letter in front and a rule
// across the page, Grupa starts at x 190, Podgrupa is indented to 380, and only Dzial draws a
// number at 280, its name, a dotted leader and a unit.
enum class Wiersz { Tytul, Grupa, Podgrupa, Dzial };
// Brak draws no unit, so jednostka answers 1600 for it. M2 and Dm3 are drawn as a base with a
// raised digit. Sztuki and Rodziny are plain texts.
enum class Jednostka { Brak, M2, Dm3, Sztuki, Rodziny };

// One row of the list: the page it belongs to (3 or 4), its baseline before page 3's lowering, its
// kind, its number (empty except on Dzial rows), its UTF-8 text and its unit.
struct PozycjaWykazu {
    int strona;
    double y;
    Wiersz rodzaj;
    const char* numer;
    const char* tekst;
    Jednostka jednostka;
};

// Rows are placed only by their y and filtered by page, so their order here only sets drawing
// order. Adjacent rows mostly step down by 37, or by 74 where a blank line is left. Only page 3
// rows are lowered by the table's obnizenieWykazu.
constexpr PozycjaWykazu kWykaz[] = {
    // The title follows the part's letter.
    {3, 2675, Wiersz::Tytul, "", ". WYKAZ DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ Z NUMERAMI I JEDNOSTKAMI MIAR", Jednostka::Brak},
    {3, 2610, Wiersz::Grupa, "",
     "01-12 Uprawy w szklarniach, tunelach foliowych ogrzewanych, uprawy grzybów, roślin in vitro, hodowla entomofagów",
     Jednostka::Brak},
    {3, 2536, Wiersz::Podgrupa, "", "Szklarnie ogrzewane", Jednostka::Brak},
    {3, 2499, Wiersz::Dzial, "01", "Rośliny ozdobne", Jednostka::M2},
    {3, 2462, Wiersz::Dzial, "02", "Rośliny pozostałe", Jednostka::M2},
    {3, 2388, Wiersz::Dzial, "03", "Szklarnie nieogrzewane", Jednostka::M2},
    {3, 2314, Wiersz::Podgrupa, "", "Tunele foliowe ogrzewane", Jednostka::Brak},
    {3, 2277, Wiersz::Dzial, "04", "Rośliny ozdobne", Jednostka::M2},
    {3, 2240, Wiersz::Dzial, "05", "Rośliny pozostałe", Jednostka::M2},
    {3, 2166, Wiersz::Dzial, "06", "Uprawa grzybów i ich grzybni (powierzchnia uprawowa)", Jednostka::M2},
    {3, 2092, Wiersz::Dzial, "07", "Uprawy roślin in vitro (powierzchnia półek)", Jednostka::M2},
    {3, 2018, Wiersz::Dzial, "08", "Hodowla entomofagów (powierzchnia upraw roślin żywicielskich)", Jednostka::M2},
    {3, 1944, Wiersz::Grupa, "", "01-21 Chów i hodowla bydła rzeźnego i mlecznego poza gospodarstwem rolnym",
     Jednostka::Brak},
    {3, 1870, Wiersz::Dzial, "21", "Krowy", Jednostka::Sztuki},
    {3, 1833, Wiersz::Dzial, "22", "Cielęta", Jednostka::Sztuki},
    {3, 1796, Wiersz::Dzial, "23", "Pozostałe bydło rzeźne, z wyjątkiem opasów", Jednostka::Sztuki},
    {3, 1722, Wiersz::Grupa, "", "01-22 Chów i hodowla owiec i koni poza gospodarstwem rolnym", Jednostka::Brak},
    {3, 1648, Wiersz::Dzial, "31", "Owce - chów i hodowla", Jednostka::Sztuki},
    {3, 1611, Wiersz::Dzial, "32", "Owce - tucz", Jednostka::Sztuki},
    {3, 1574, Wiersz::Dzial, "33", "Konie rzeźne", Jednostka::Sztuki},
    {3, 1537, Wiersz::Dzial, "34", "Konie hodowlane", Jednostka::Sztuki},
    {3, 1463, Wiersz::Grupa, "", "01-23 Chów i hodowla trzody chlewnej poza gospodarstwem rolnym", Jednostka::Brak},
    {3, 1389, Wiersz::Dzial, "41", "Tuczniki", Jednostka::Sztuki},
    {3, 1352, Wiersz::Dzial, "42", "Prosięta i warchlaki", Jednostka::Sztuki},
    {3, 1278, Wiersz::Grupa, "", "01-24 Chów i hodowla drobiu", Jednostka::Brak},
    {3, 1204, Wiersz::Podgrupa, "", "Drób rzeźny", Jednostka::Brak},
    {3, 1167, Wiersz::Dzial, "51", "Kurczęta", Jednostka::Sztuki},
    {3, 1130, Wiersz::Dzial, "52", "Gęsi", Jednostka::Sztuki},
    {3, 1093, Wiersz::Dzial, "53", "Kaczki", Jednostka::Sztuki},
    {3, 1056, Wiersz::Dzial, "54", "Indyki", Jednostka::Sztuki},
    {3, 982, Wiersz::Podgrupa, "", "Drób nieśny (stado reprodukcyjne)", Jednostka::Brak},
    {3, 945, Wiersz::Dzial, "55", "Kury nieśne", Jednostka::Sztuki},
    {3, 908, Wiersz::Dzial, "56", "Kury mięsne", Jednostka::Sztuki},
    {3, 871, Wiersz::Dzial, "57", "Gęsi", Jednostka::Sztuki},
    {3, 834, Wiersz::Dzial, "58", "Kaczki", Jednostka::Sztuki},
    {3, 797, Wiersz::Dzial, "59", "Indyki", Jednostka::Sztuki},
    {3, 723, Wiersz::Dzial, "60", "Drób nieśny - kury (produkcja jaj konsumpcyjnych)", Jednostka::Sztuki},
    {4, 2633, Wiersz::Podgrupa, "", "Wylęgarnie drobiu", Jednostka::Brak},
    {4, 2596, Wiersz::Dzial, "61", "Kurczęta", Jednostka::Sztuki},
    {4, 2559, Wiersz::Dzial, "62", "Gęsi", Jednostka::Sztuki},
    {4, 2522, Wiersz::Dzial, "63", "Kaczki", Jednostka::Sztuki},
    {4, 2485, Wiersz::Dzial, "64", "Indyki", Jednostka::Sztuki},
    {4, 2411, Wiersz::Grupa, "", "01-25 Pozostały chów i hodowla zwierząt", Jednostka::Brak},
    {4, 2337, Wiersz::Podgrupa, "", "Zwierzęta futerkowe", Jednostka::Brak},
    {4, 2300, Wiersz::Dzial, "71", "Lisy", Jednostka::Sztuki},
    {4, 2263, Wiersz::Dzial, "72", "Jenoty", Jednostka::Sztuki},
    {4, 2226, Wiersz::Dzial, "73", "Norki", Jednostka::Sztuki},
    {4, 2189, Wiersz::Dzial, "74", "Tchórze", Jednostka::Sztuki},
    {4, 2152, Wiersz::Dzial, "75", "Szynszyle", Jednostka::Sztuki},
    {4, 2115, Wiersz::Dzial, "76", "Nutrie", Jednostka::Sztuki},
    {4, 2078, Wiersz::Dzial, "77", "Króliki", Jednostka::Sztuki},
    {4, 2004, Wiersz::Podgrupa, "", "Zwierzęta laboratoryjne", Jednostka::Brak},
    {4, 1967, Wiersz::Dzial, "78", "Szczury białe", Jednostka::Sztuki},
    {4, 1930, Wiersz::Dzial, "79", "Myszy białe", Jednostka::Sztuki},
    {4, 1856, Wiersz::Dzial, "80", "Jedwabniki (produkcja kokonów)", Jednostka::Dm3},
    {4, 1782, Wiersz::Dzial, "81", "Pasieki", Jednostka::Rodziny},
    {4, 1708, Wiersz::Dzial, "82", "Hodowla dżdżownic (powierzchnia łoża hodowlanego)", Jednostka::M2},
    {4, 1634, Wiersz::Podgrupa, "", "Pozostała hodowla poza gospodarstwem rolnym", Jednostka::Brak},
    {4, 1597, Wiersz::Dzial, "83", "Ryby akwariowe", Jednostka::Dm3},
    {4, 1560, Wiersz::Dzial, "84", "Psy rasowe", Jednostka::Sztuki},
    {4, 1523, Wiersz::Dzial, "85", "Koty rasowe", Jednostka::Sztuki},
};

// A text drawn as the writer draws it, answering where it ends (starts, when right-aligned);
// `poza` when nothing is drawn.
double tekstDo(PageWriter& w, QPointF p, double width, double size, const QString& t, Align align, double poza) {
    // The writer's page is handed `poza` by address, and its value is returned. While the writer
    // is not drawing, that value is the caller's fallback unchanged.
    if (w.drawing()) w.page().Tekst(p, width, size, t, align == Align::Right, false, &poza);
    return poza;
}

// The unit of an entry, right-aligned to end at x 1600; answers where it starts. A raised digit
// ends there and the base ends where the digit begins.
double jednostka(PageWriter& w, double y, Jednostka j) {
    // Each unit sits in a right-aligned box ending at 1600, and the function answers where the
    // unit's text starts, which is where the leader must stop. Rodziny gets a box from 1300
    // because its text is longer than the 100 units Sztuki needs.
    switch (j) {
    case Jednostka::Sztuki:
        return tekstDo(w, {1500, y}, 100, 40, QStringLiteral("szt."), Align::Right, 1600);
    case Jednostka::Rodziny:
        return tekstDo(w, {1300, y}, 300, 40, QStringLiteral("rodzina (-ny)"), Align::Right, 1600);
    case Jednostka::M2:
    case Jednostka::Dm3: {
        const bool m2 = j == Jednostka::M2;
        // The raised digit is placed first, 15 above the baseline at size 30, so its start `r` is
        // known. The base is then right-aligned in a box from 1500 to `r`. For example, if the
        // digit starts at 1585, the base box is 85 wide and ends at 1585.
        const double r = tekstDo(w, {1500, y + 15}, 100, 30, m2 ? QStringLiteral("2") : QStringLiteral("3"),
                               Align::Right, 1600);
        return tekstDo(w, {1500, y}, r - 1500, 40, m2 ? QStringLiteral("m") : QStringLiteral("dm"), Align::Right, r);
    }
    // Brak falls through to the shared return of 1600, so a leader would run to the unit column's
    // end.
    case Jednostka::Brak:
        break;
    }
    return 1600;
}

// Page 3 of a year with part E lowers its share of the list under the questions.
void wykaz(PageWriter& w, int strona, const TabelaPitDS& tab) {
    // On page 3 every row moves down by the same amount, keeping its spacing; page 4 rows keep
    // their y.
    const double obnizenie = strona == 3 ? tab.obnizenieWykazu : 0;
    for (const PozycjaWykazu& p : kWykaz) {
        if (p.strona != strona) continue;
        const QString t = QString::fromUtf8(p.tekst);
        const double y = p.y - obnizenie;
        switch (p.rodzaj) {
        case Wiersz::Tytul:
            // The part's letter is prefixed to a text that begins with ". ". The rule is drawn on
            // the title's own baseline across the full frame, 165 to 1930.
            w.text({190, y}, 1745, tab.rozmiarTytulow, QString::fromUtf8(tab.literaWykazu) + t);
            w.line({165, y}, {1930, y});
            break;
        case Wiersz::Grupa:
            w.text({190, y}, 1745, 40, t);
            break;
        case Wiersz::Podgrupa:
            w.text({380, y}, 1745, 40, t);
            break;
        case Wiersz::Dzial: {
            w.text({280, y}, 1745, 40, QString::fromUtf8(p.numer));
            // The name's end `e` falls back to 380, its left edge, when nothing is drawn. The unit
            // is drawn while the leader's arguments are evaluated, so the dots fill exactly the
            // gap between name and unit.
            const double e = tekstDo(w, {380, y}, 1745, 40, t, Align::Left, 380);
            RYSUJPITDSKROPKI(w, y, e, jednostka(w, y, p.jednostka));
            break;
        }
        }
    }
}

// Part E: two yes-or-no questions (29 and 30) side by side, each box with its continuation
// lines and the labels of its two options, then a double rule.
void czescE(PageWriter& w, const TabelaPitDS& t) {
    // The heading shares y 2675 with the list's unlowered title, which is why page 3 lowers the
    // list when part E is shown. The cursor starts at position 29, so the two captions are
    // numbered 29 and 30.
    w.text({175, 2675}, 1745, t.rozmiarTytulow, QStringLiteral("E. INFORMACJE DODATKOWE"));
    PageCursor k{2675, 29, 1};
    const struct {
        double x, szerokosc;
        const char* przepis;
    } pytania[] = {{235, 850, "art. 25a ust. 2d ustawy 4)"}, {1085, 845, "art. 25a ust. 2b pkt 2 ustawy"}};
    for (const auto& p : pytania) {
        const int poz = k.position;
        // `poz` is read before the caption and the field are made, so the field binds to the
        // record position the question's caption shows.
        w.positionBox({p.x, 2545}, {p.szerokosc, 130},
                      k.caption(QStringLiteral(". Podatnik był obowiązany do sporządzenia elementu dokumentacji")));
        // The caption's continuation ends inside the box, as the caption does.
        w.text({p.x, 2620}, p.szerokosc - 10, 35,
               QStringLiteral("     podatkowej, o którym mowa w %1 (zaznaczyć").arg(QString::fromUtf8(p.przepis)));
        w.text({p.x, 2595}, p.szerokosc, 35, QStringLiteral("     właściwy kwadrat"));
        // Width 0 leaves the option labels unclipped. The two labels sit 300 apart, the same span
        // as the field's first rectangle from p.x + 195.
        w.text({p.x + 225, 2550}, 0, 36, QStringLiteral("1. tak"));
        w.text({p.x + 525, 2550}, 0, 36, QStringLiteral("2. nie"));
        // The field's first rectangle is a 20-high strip across the option labels, and its second
        // covers the box's width less 10 on each side. The field starts with the text "2".
        w.field(k, {{p.x + 195, 2562}, {300, 20}, {p.x + 10, 2550}, {p.szerokosc - 20, 50}},
                {.tresc = QStringLiteral("2"), .typ = 20, .dl = 2, .recordPosition = poz});
    }
    // The double rule closes part E at the boxes' bottom edge and 10 below it.
    w.line({165, 2545}, {1930, 2545});
    w.line({165, 2535}, {1930, 2535});
}

} // namespace

// Dots fall only on multiples of 20, so they line up in the same columns on every row whatever the
// name's length. For example, od 905 and doX 1560 give dots at 920, 940, up to 1540, which is 32
// dots. When the gap is under 10 units, none are drawn. The function returns at once while fields
// are being built, since it only draws.
void RYSUJPITDSKROPKI(PageWriter& w, double y, double od, double doX) {
    if (!w.drawing()) return;
    for (int x = 0; x <= 1920; x += 20)
        if (x >= od + 5 && x <= doX - 5) w.text({double(x), y}, 1745, 40, QStringLiteral("."));
}

// The shade is laid first so every text of the page is drawn over it. Its bottom edge comes from
// the table, as part E and the lowered list change how far the page's grey reaches.
void RysujPitDS_3(PageWriter& w, zeznania::UstawieniaStron u, const TabelaPitDS& t) {
    banerPitDS(w, u, t);
    w.shade({165, t.dolTlaStrony3}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    if (t.czescE) czescE(w, t);
    wykaz(w, 3, t);
    // The page number carries the table's variant and reads 3 of kStron.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/DS"), t.wariant, 3, kStron);
}

// The grey ends at 1447, below the page's last list row at 1523.
void RysujPitDS_4(PageWriter& w, zeznania::UstawieniaStron u, const TabelaPitDS& t) {
    banerPitDS(w, u, t);
    w.shade({165, 1447}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    wykaz(w, 4, t);
    // The footnote "2)" and its text are printed only when the year's table sets
    // przypisMasterfile.
    if (t.przypisMasterfile) {
        w.text({165, 1307}, 1765, 36, QStringLiteral("2)"));
        w.text({200, 1307}, 1765, 36,
               QStringLiteral("Obowiązek sporządzenia informacji o grupie podmiotów powiązanych - tzw. masterfile, jako elementu dokumentacji podatkowej."));
    }
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/DS"), t.wariant, 4, kStron);
}

} // namespace pitds
