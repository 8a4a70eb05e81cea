/*
 * Draws pages 3 and 4 of the PIT/BR annex through a PageWriter, placing fields with a PageCursor
 * whose position numbers the captions and the records. Page 3 lays out part D (the partnership and
 * its amount rows), part E with its yes/no choices and ticks, and part F for research unit 1. Page
 * 4 repeats part F for units 2 and 3 and then sets the notes. The helpers read the cursor's
 * position before drawing a caption, so each field keeps the number its caption started from.
 * Year-dependent texts, heading sizes and note lines come from WygladPitBR.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pitbr/pages/PitBRPages.h"

namespace pitbr {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// An amount row of part D.1.1 from `gora` down 80: the caption cell (indented for the research
// rows), its lines 25 apart, the number box and the amount.
void wierszSpolki(PageWriter& w, PageCursor& k, double gora, double x, std::initializer_list<const char*> linie) {
    // Taken before k.caption below, so the amount field records the position the row started at.
    const int poz = k.position;
    w.box({x, gora - 80}, {1330, gora});
    // Caption lines start 30 below the top and step down 25: the two-line caption at gora 1710
    // sits at 1680 and 1655, inside the 80-high box.
    double y = gora - 30;
    for (const char* l : linie) {
        // The width runs to the number box at 1330: 1075 for rows at x 235, 1025 for the indented
        // rows at 285.
        w.text({x + 10, y}, 1320 - (x + 10), 36, QString::fromUtf8(l));
        y -= 25;
    }
    w.positionBox({1330, gora - 80}, {600, 80}, k.caption());
    // The amount field fills the 600-wide column right of x 1330, 5 in from the row's bottom.
    w.field(k, {{1350, gora - 75}, {560, 50}, {1340, gora - 75}, {580, 50}},
            {.typ = 3, .dl = -1, .recordPosition = poz});
}

// A yes/no choice in a caption box `szer` wide at x, 80 high from `dol`: the answers' labels 30
// right of each mark.
void wyborSpolki(PageWriter& w, PageCursor& k, double x, double szer, double dol, double znak, const char* napis) {
    // Read before the caption is drawn, as in wierszSpolki.
    const int poz = k.position;
    w.positionBox({x, dol}, {szer, 80}, k.caption(QString::fromUtf8(napis)));
    // The marks sit at znak and znak + 200, and each label starts 30 to the right of its mark.
    w.text({znak + 30, dol + 7}, 0, 36, QStringLiteral("1. tak"));
    w.text({znak + 230, dol + 7}, 0, 36, QStringLiteral("2. nie"));
    // One field with dl 2 spans both marks (200 wide from znak), so the two answers share a single
    // record position.
    w.field(k, {{znak, dol + 17}, {200, 20}, {x + 10, dol + 5}, {szer - 20, 50}},
            {.typ = 20, .dl = 2, .recordPosition = poz});
}

// Notes 6) and 9) are the year's (their lines here are empty).
struct Objasnienie {
    const char* znak;
    std::initializer_list<const char*> linie;
};

// Nine notes in print order. RysujPitBR_4 prints each mark, and for an empty list it takes the
// lines from WygladPitBR by the mark's first character.
const Objasnienie kObjasnienia[] = {
    {"1)",
     {"W przypadku, gdy uzyskanie lub utrata statusu centrum badawczo-rozwojowego nastąpiła w ciągu roku podatkowego, którego dotyczy zeznanie, należy",
      "wskazać koszty kwalifikowane podlegające odliczeniu w podziale na koszty poniesione w okresie posiadania statusu centrum badawczo-rozwojowego oraz",
      "w pozostałym okresie."}},
    {"2)",
     {"W związku z art. 26e ust. 3g pkt 1 ustawy, w przypadku podatników, którzy zaznaczyli kwadrat nr 1 w poz. 9 i kwadrat nr 2 w poz. 12, w odniesieniu do",
      "kosztów wpisanych w pozycji 48 kwota odliczenia nie może przekroczyć 131% poniesionych kosztów, o których mowa w art. 26e ust. 3a pkt 1  ustawy."}},
    {"3)",
     {"Wysokość dodatkowych kosztów kwalifikowanych, o których mowa w art. 26e ust. 3a ustawy przysługujących podatnikowi posiadającemu status centrum",
      "badawczo-rozwojowego, nie może przekroczyć 10% przychodów (osiągniętych w roku podatkowym)."}},
    {"4)",
     {"W związku z art. 26e ust. 3g pkt 1 ustawy, w przypadku podatników, którzy zaznaczyli kwadrat nr 1 w poz. 9 i kwadrat nr 2 w poz. 12, w odniesieniu do",
      "kosztów wpisanych w pozycji 48 kwota odliczenia nie może przekroczyć 131% poniesionych kosztów, o których mowa w art. 26e ust. 3a pkt 2  ustawy."}},
    {"5)",
     {"Podatnik jest obowiązany do zwrotu wykazanej w zeznaniu kwoty przysługującej mu na podstawie art. 26ea ust. 1 lub 2 ustawy, jeżeli przed upływem trzech",
      "lat podatkowych, licząc od końca roku podatkowego, za który złożył to zeznanie, zlikwiduje działalność gospodarczą lub zostanie postawiony w stan",
      "upadłości albo spółka niebędąca osobą prawną, której jest wspólnikiem, z której działalnością związany był zwrot, zostanie postawiona w stan likwidacji lub",
      "upadłości. Podatnik jest obowiązany w zeznaniu, składanym za rok podatkowy, w którym wystąpiły te okoliczności, do zwiększenia podatku o kwotę zwrotu,",
      "a w razie wystąpienia nadpłaty - do jej zmniejszenia o tę kwotę."}},
    {"6)", {}},
    {"7)",
     {"Wypełnia podatnik, który jest wspólnikiem spółki niebędącej osobą prawną posiadającej status centrum badawczo-rozwojowego, o którym mowa w art. 26e",
      "ust. 3a ustawy, która w roku podatkowym poniosła koszty kwalifikowane odliczane w roku podatkowym  przez podatnika."}},
    {"8)",
     {"W przypadku wykazania kwot w poz. 48-51 oraz poz. 55-58, ogólna kwota odliczeń nie może przekroczyć sumy kwot z poz. 37 i 41 pomniejszonej o kwotę",
      "z poz. 47."}},
    {"9)", {}},
};

} // namespace

void RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ(PageWriter& w, PageCursor& k, int jednostka, const WygladPitBR& g) {
    // The unit block hangs from the cursor's y, and every offset below is measured down from it.
    const double y = k.y;
    const QString u = QString::number(jednostka);
    // Each unit starts its captions at 63. The units are told apart by recordSub and podpole, not
    // by position.
    k.position = 63;
    w.line({165, y}, {1930, y});
    // With jednostka 2 the heading reads "F.2. DANE JEDNOSTKI NAUKOWEJ (2)".
    w.text({175, y - 60}, 1745, g.naglowki, QStringLiteral("F.") + u + QStringLiteral(". DANE JEDNOSTKI NAUKOWEJ (") + u + u')');
    w.line({165, y - 60}, {1930, y - 60});
    w.text({175, y - 106}, 1745, 46, QStringLiteral("F.") + u + QStringLiteral(".1. DANE IDENTYFIKACYJNE"));
    w.positionBox({235, y - 190}, {1695, 80}, k.caption(QStringLiteral(". Nazwa pełna")));
    w.field(k, {{255, y - 185}, {1655, 50}, {245, y - 185}, {1675, 50}},
            {.typ = 0, .dl = 200, .recordPosition = 63, .recordSub = jednostka});
    w.line({165, y - 190}, {1930, y - 190});
    w.text({175, y - 236}, 1745, 46, QStringLiteral("F.") + u + QStringLiteral(".2. ADRES SIEDZIBY"));
    // The address section starts 240 below the block's top.
    k.y = y - 240;
    sections::FORMULARZDANEADRESOWE(w, k, true, {.kraj = true, .poczta = g.poczta, .podpole = jednostka});
    // Set from the block's top, not from where the address section left the cursor, so units stack
    // kWysokoscJednostki apart: page 4 draws unit 3 exactly that far below unit 2.
    k.y = y - kWysokoscJednostki;
}

void RysujPitBR_3(PageWriter& w, zeznania::UstawieniaStron u, const WygladPitBR& g) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    zeznania::banerZalacznika(w, u.styl(), g.banerPierwszaLinia);
    w.shade({165, 675}, {1930, 2735}, okno.FormSzary);
    // Part D's captions start at 52, and the name and NIP fields give their records 52 and 53
    // outright.
    PageCursor k{sections::kSectionsTop, 52, 1};
    const char* const czescD[] = {"D. DANE SPÓŁKI NIEBĘDĄCEJ OSOBĄ PRAWNĄ (POSIADAJĄCEJ STATUS CENTRUM",
                                  "    BADAWCZO-ROZWOJOWEGO), KTÓREJ PODATNIK JEST WSPÓLNIKIEM 7)ORAZ KWOTA",
                                  "    ODLICZEŃ WEDŁUG PROWADZONYCH BADAŃ NAUKOWYCH, PRAC ROZWOJOWYCH",
                                  "    LUB PONIESIONYCH WYDATKÓW, O KTÓRYCH MOWA W ART. 26E UST. 2 PKT 5"};
    // Heading lines step down 60 from 2675, the last at 2495, where the rule below closes the
    // heading.
    for (int i = 0; i < 4; ++i)
        w.text({175, 2675 - 60.0 * i}, 1745, g.naglowki, QString::fromUtf8(czescD[i]));
    w.line({165, 2495}, {1930, 2495});

    w.text({175, 2440}, 1745, g.naglowki, QStringLiteral("D.1. DANE SPÓŁKI"));
    w.positionBox({235, 2360}, {1695, 80}, k.caption(QStringLiteral(". Nazwa pełna")));
    w.field(k, {{255, 2365}, {1655, 50}, {245, 2365}, {1675, 50}}, {.typ = 0, .dl = 200, .recordPosition = 52});
    w.positionBox({235, 2280}, {1695, 80}, k.caption(QStringLiteral(". Identyfikator podatkowy NIP")));
    w.field(k, {{634, 2285}, {895, 50}, {245, 2285}, {1675, 50}},
            {.typ = 2, .dl = 13, .pola = true, .recordPosition = 53});
    // The choice fills the 80 above 2200, with its marks at 905 and 1105.
    wyborSpolki(w, k, 235, 1695, 2200, 905,
                ". Spółka jest mikroprzedsiębiorcą, małym lub średnim przedsiębiorcą w rozumieniu odrębnych przepisów (zaznaczyć właściwy kwadrat)");
    w.line({165, 2200}, {1930, 2200});

    const char* const d11[] = {"D.1.1. KWOTA ODLICZEŃ WEDŁUG PROWADZONYCH BADAŃ NAUKOWYCH, PRAC",
                               "    ROZWOJOWYCH LUB PONIESIONYCH WYDATKÓW, O KTÓRYCH MOWA",
                               "    W ART. 26E UST. 2 PKT 5"};
    for (int i = 0; i < 3; ++i)
        w.text({175, 2154 - 45.0 * i}, 1745, 46, QString::fromUtf8(d11[i]));
    w.text({235, 2030}, 1705, 36,
           QStringLiteral("(kwota odliczeń wykazanych w poz. 55-58 nie może przekroczyć sumy kwot z poz. 37 i 41 pomniejszonej o kwotę z poz. 47) 8)"));
    w.text({1330, 2030}, 590, 36, QStringLiteral(" zł, gr"), Align::Right);
    // The amount rows run down 80 each: 2030, then the unnumbered head at 1870–1950, then 1870,
    // 1790 and 1710. The last ends at 1630, where the separator goes.
    wierszSpolki(w, k, 2030, 235, {"Kwota odliczeń z tytułu prac rozwojowych"});
    // The head of the research rows: no number, no field.
    w.box({235, 1870}, {1930, 1950});
    w.text({245, 1920}, 1075, 36, QString::fromUtf8(g.badania));
    w.text({1330, 1870}, 590, 36, QStringLiteral(" zł, gr"), Align::Right);
    // Indented to 285, as the research rows under the head.
    wierszSpolki(w, k, 1870, 285, {"Badania podstawowe"});
    wierszSpolki(w, k, 1790, 285, {"Badania aplikacyjne 6)"});
    wierszSpolki(w, k, 1710, 235,
                 {"Kwota odliczeń z tytułu uzyskania i utrzymania patentu, prawa ochronnego",
                  "na wzór użytkowy, prawa z rejestracji wzoru przemysłowego"});
    k.y = 1630;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, 1560}, 1745, g.naglowki, QStringLiteral("E. RODZAJE DZIAŁALNOŚCI BADAWCZO-ROZWOJOWEJ, W RAMACH KTÓRYCH"));
    w.text({175, 1500}, 1745, g.naglowki, QStringLiteral("    SĄ PONOSZONE KOSZTY KWALIFIKOWANE"));
    // The two choices share the row at 1420: the left one starts at 235 and is 850 wide, the right
    // one starts at 1085 and is 845 wide, together reaching 1930.
    wyborSpolki(w, k, 235, 850, 1420, 505, g.poz59);
    wyborSpolki(w, k, 1085, 845, 1420, 1355, ". Prace rozwojowe (zaznaczyć właściwy kwadrat):");
    w.line({165, 1420}, {1930, 1420});

    w.text({175, 1365}, 1745, g.naglowki, QStringLiteral("E.1. RODZAJE PROWADZONYCH BADAŃ NAUKOWYCH"));
    w.text({235, 1335}, 1705, 36, QString::fromUtf8(g.notaE1));
    w.positionBox({235, 1255}, {1695, 80}, QString::fromUtf8(g.opisE1));
    // Two ticks on the E.1 row, each with its own caption and a one-character field. The field's
    // second rectangle starts 30 left of the mark.
    for (const auto& [x, napis] :
         {std::pair{505.0, ". badania podstawowe"}, std::pair{955.0, ". badania aplikacyjne 6)"}}) {
        const int poz = k.position;
        w.text({x + 30, 1262}, 0, 36, k.caption(QString::fromUtf8(napis)));
        w.field(k, {{x, 1272}, {20, 20}, {x - 30, 1260}, {400, 50}}, {.typ = 22, .dl = 1, .recordPosition = poz});
    }
    // The separator goes at the bottom of the E.1 box.
    k.y = 1255;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, 1185}, 1745, g.naglowki, QString::fromUtf8(g.naglowekF));
    w.text({235, 1155}, 1705, 36, QString::fromUtf8(g.notaF));
    k.y = 1155;
    // Unit 1 closes page 3, and units 2 and 3 follow on page 4.
    RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ(w, k, 1, g);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/BR"), g.wersja, 3, kStron);
}

void RysujPitBR_4(PageWriter& w, zeznania::UstawieniaStron u, const WygladPitBR& g) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    zeznania::banerZalacznika(w, u.styl(), g.banerPierwszaLinia);
    w.shade({165, 1775}, {1930, 2735}, okno.FormSzary);
    // Page 4 restarts the cursor at the top with position 63, which
    // RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ sets again on each call.
    PageCursor k{sections::kSectionsTop, 63, 1};
    RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ(w, k, 2, g);
    RYSUJPITBR_DANEJEDNOSTKINAUKOWEJ(w, k, 3, g);

    // The notes start 30 below the last unit's block.
    double y = k.y - 30;
    if (g.naglowekObjasnien) {
        y -= 10;
        w.text({165, y - 30}, 1765, 36, QStringLiteral("Objaśnienia"), Align::Centre);
        // The heading takes 10 above it and 65 more below before the first note.
        y -= 25 + 10 + 30;
    }
    for (const Objasnienie& o : kObjasnienia) {
        w.text({165, y - 30}, 1685, 36, QString::fromUtf8(o.znak));
        // A note with its own lines uses them. An empty one takes g.objasnienie6 when its mark
        // starts with '6' and g.objasnienie9 otherwise, so only the empty notes 6) and 9) reach
        // the year's lines.
        const std::vector<const char*> linie = o.linie.size() ? std::vector<const char*>(o.linie)
                                               : o.znak[0] == '6'   ? g.objasnienie6
                                                                    : g.objasnienie9;
        // The note's lines are set alike.
        QList<PageWriter::Line> wiersze;
        // Each line sits 30 below y and moves y down 25. A note with no lines still prints its
        // mark but leaves y unchanged here.
        for (const char* l : linie) {
            wiersze.append({{205, y - 30}, QString::fromUtf8(l)});
            y -= 25;
        }
        w.paragraph(wiersze, 1715, 36);
        // A further 10 separates one note from the next.
        y -= 10;
    }
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/BR"), g.wersja, 4, kStron);
}

} // namespace pitbr
