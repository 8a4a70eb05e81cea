/*
 * Paints the background of calculator windows and registers four calculator types with the engine.
 * RysujSumator fills the window grey, adds a title band for numbered calculators and hands four
 * types to their own drawing routines. Otherwise it chooses a grid by form type: ukladA for PIT-36
 * window 7, RYSUJSUMATOROGOLNYMALY for some PIT-36 windows and PIT-37, and ukladB for the rest.
 * Both grids draw rows 60 high with names from nazwySumatora, columns from left to right and row
 * names in reverse order of position.
 */
#include "forms/calculators/Calculators.h"

#include "forms/calculators/KalkulatorWspolne.h"
#include "forms/calculators/Kalkulatory.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TotalsWindows.h"

namespace calculators {

namespace {

using namespace wspolne;

// Height as wYY times pY over wY, used by both grey fills and the title band.
double wysokoscOkna(const engine::Sumator& w) {
    return w.wYY * w.pY / w.wY;
}

// PIT-36's window 7: taxpayer's (and spouse's) row beside a label strip.
void ukladA(engine::Sumator& w) {
    // A vertical line at x 120 over the m rows of 60, a rectangle from 120 to 1195, and separators
    // between the rows. With two rows, "Podatnik" goes in the row at 60 to 120 and "Małżonek" in
    // the row at 0 to 60.
    const double m = w.ilM;
    w.Linia({120, 0}, {120, 60 * m});
    w.ProstR({120, 0}, {1195, 60 * m}, 0);
    for (int i = 1; i < w.ilM; ++i)
        w.Linia({0, 60.0 * i}, {1195, 60.0 * i});
    if (w.ilM == 2) {
        w.Tekst({10, 70}, 100, 36, QStringLiteral("Podatnik"));
        w.Tekst({10, 10}, 100, 36, QStringLiteral("Małżonek"));
    } else {
        w.Tekst({10, 10}, 100, 36, QStringLiteral("Podatnik"));
    }
}

// Notes in the caption band's label part, from the top.
QStringList uwagiUkladuB(int typ, int numer) {
    // The middle note is empty when edycja() gives nothing, yet it still takes its 25-unit step in
    // ukladB.
    if (typ == kPit36 && numer == 1)
        return {QStringLiteral("W przypadku uzyskania dochodów zza granicy, proszę zapoznać się"),
                edycja() ? edycja()->texts.pit36ForeignTaxNote : QString(),
                QStringLiteral("wyjaśniającymi sposób odliczania podatku zapłaconego za granicą.")};
    if (typ == kPit36 && numer == 2)
        return {QStringLiteral("Dochody osiągnięte za granicą, o które zwiększona jest podstawa obliczenia"),
                QStringLiteral("podatku do ustalenia stopy procentowej.")};
    if (typ == kPitD && numer == 1)
        return {QStringLiteral("Należy pamiętać, że odliczenie obejmuje wyłącznie odsetki naliczone za okres"),
                QStringLiteral("począwszy od dnia 1 stycznia 2002 r. i zapłacone od tego dnia. Więcej informacji"),
                QStringLiteral("dotyczących odliczenia można znaleźć w objaśnieniach (dostępne w menu Pomoc).")};
    return {};
}

// The general grid with a caption band: a 950-wide label column and columns `k` wide.
void ukladB(engine::Sumator& w, int typ, double k) {
    const engine::NazwySumatora& nazwy = engine::nazwySumatora();
    const double m = w.ilM;
    // The m rows, a 60-high caption row and 30 more for notes. Example: 3 rows and 2 columns of
    // 350 give H 270 and R 1650, with column lines at 950 and 1300.
    const double H = 60 * (m + 1) + 30;
    const double R = 950 + k * w.ilSum;
    w.Linia({0, H}, {R, H});
    w.ProstR({950, 0}, {R, 60 * m}, 0);
    for (int c = 1; c <= w.ilSum; ++c) {
        const double x = 950 + k * (c - 1);
        w.Linia({x, 0}, {x, H});
        w.Tekst({x, 60 * m + 5}, k, 36, nazwy.sumatornazwy.value(c - 1), false, true);
    }
    for (int j = 1; j <= w.ilM; ++j) {
        w.Linia({0, 60.0 * (j - 1)}, {R, 60.0 * (j - 1)});
        // j counts rows up from y 0 while names are read from the end, so row 1 takes the last
        // name; value() gives an empty label for a missing one.
        w.Tekst({10, 60.0 * (j - 1) + 5}, 930, 36, nazwy.sumatornazwywierszy.value(w.ilM - j), true);
    }
    const QStringList uwagi = uwagiUkladuB(typ, w.TypSum);
    // Notes run downward from H - 35 in steps of 25.
    for (int i = 0; i < uwagi.size(); ++i)
        w.Tekst({10, H - 35 - 25.0 * i}, 930, 36, uwagi[i]);
    if (typ == kPit36 && (w.TypSum == 1 || w.TypSum == 2)) {
        // These two lines are placed from H + addYY, in the window's added height.
        w.Tekst({10, H + w.addYY - 35}, 1470, 36,
                QStringLiteral("Jeśli nie jesteś pewien w jaki sposób powinieneś uwzględnić dochody uzyskane za granicą, skontaktuj się z doradcą podatkowym."));
        w.Tekst({10, H + w.addYY - 60}, 1470, 36,
                QStringLiteral("W przypadku otrzymywania dochodów z zagranicy, podatnik powinien wypełnić PIT/ZG."));
    }
    w.Prost({0, 0}, {950, 60 * m});
    w.Prost({950, 60 * m}, {R, H});
}

} // namespace

void RysujSumator(engine::Sumator& w) {
    const engine::OknoFormularza& o = engine::oknoFormularza();
    const double szerokosc = w.wXX * w.pX / w.wX;
    w.ProstR({0, 0}, {szerokosc, wysokoscOkna(w)}, o.FormSzary);
    if (engine::numerKalkulatora(w.TypSum)) {
        // The title band says which calculator this is and whose position it fills.
        const double H = wysokoscOkna(w);
        w.ProstR({0, H - kPasekTytulu}, {szerokosc, H}, o.FormCiemny);
        w.Tekst({10, H - kPasekTytulu + 7}, szerokosc - 20, 36, tytul(w));
    }
    switch (w.TypSum) {
    case kPitX2: SUMATORPITX2RYSUJ(w); return;
    case kPitX2_98: SUMATORPITX2_98RYSUJ(w); return;
    case kPitX1: SUMATORPITX1RYSUJ(w); return;
    case kDochodZagranica: SUMATORDOCHODZAGRANICARYSUJ(w); return;
    default: break;
    }
    // Without a form type, typ 0 matches no layout, so only the background and the title band are
    // drawn.
    const int typ = o.TypFormularza.value_or(0);
    // The column width for ukladB: 500 for PIT-39, PIT-38 and PIT-36L, and 350 otherwise.
    const double k = typ == kPit39 || typ == kPit38 || typ == kPit36L ? 500 : 350;
    if (typ == kPit36 && w.TypSum == 7) {
        ukladA(w);
    } else if (typ == kPit36 || typ == kPitD || typ == kPit39 || typ == kPit38 || typ == kPit36L) {
        // PIT-36's contributions and income windows, the spouse's (50 on) as well, place their
        // cells in the small grid's 250-wide columns.
        const bool maly = typ == kPit36 && ((w.TypSum >= 3 && w.TypSum <= 6) || (w.TypSum >= 10 && w.TypSum < 90));
        if (maly)
            RYSUJSUMATOROGOLNYMALY(w);
        else
            ukladB(w, typ, k);
    }
    // PIT-37 is outside the chain above, so this is its only grid.
    if (typ == kPit37) RYSUJSUMATOROGOLNYMALY(w);
}

void RYSUJSUMATOROGOLNYMALY(engine::Sumator& w) {
    const engine::NazwySumatora& nazwy = engine::nazwySumatora();
    const double m = w.ilM;
    // The lines reach one column further than the fields, as the paper-like grid always has.
    const double prawa = 400 + 250.0 * (w.ilSum + 1);
    w.ProstR({0, 0}, {w.wXX * w.pX / w.wX, wysokoscOkna(w)}, engine::oknoFormularza().FormSzary);
    // Example: two columns give fields from 400 to 900, while the row lines run to 1150.
    w.ProstR({400, 0}, {400 + 250.0 * w.ilSum, 60 * m}, 0);
    for (int c = 1; c <= w.ilSum; ++c) {
        const double x = 400 + 250.0 * (c - 1);
        // Column lines reach through the caption row, from 60 m up to 60 (m + 1).
        w.Linia({x, 0}, {x, 60 * (m + 1)});
        w.Tekst({x, 60 * m + 5}, 250, 36, nazwy.sumatornazwy.value(c - 1), false, true);
    }
    for (int j = 1; j <= w.ilM; ++j) {
        w.Linia({0, 60.0 * (j - 1)}, {prawa, 60.0 * (j - 1)});
        w.Tekst({10, 60.0 * (j - 1) + 5}, 230, 36, nazwy.sumatornazwywierszy.value(w.ilM - j), true);
    }
    w.Prost({0, 0}, {400, 60 * m});
    w.Prost({400, 60 * m}, {prawa, 60 * (m + 1)});
}

void registerCalculators() {
    // Only these four types are registered, the same four that RysujSumator hands to their own
    // drawing routines.
    engine::rejestrujKalkulator(kPitX2, {ZROBSUMATORPITX2, ZAKONCZSUMATORPITX2, ZMIANASUMATORPITX2});
    engine::rejestrujKalkulator(kPitX2_98, {ZROBSUMATORPITX2_98, ZAKONCZSUMATORPITX2_98, ZMIANASUMATORPITX2_98});
    engine::rejestrujKalkulator(kPitX1, {ZROBSUMATORPITX1, ZAKONCZSUMATORPITX1, ZMIANASUMATORPITX1});
    engine::rejestrujKalkulator(kDochodZagranica, {ZROBSUMATORDOCHODZAGRANICA, ZAKONCZSUMATORDOCHODZAGRANICA,
                                                   ZMIANASUMATORDOCHODZAGRANICA});
}

} // namespace calculators
