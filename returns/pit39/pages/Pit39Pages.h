// The page parts both years' PIT-39 forms draw: parts C and D of page 1, page 2 over a year's
// notes, and the two pages' change hooks. Each year's pages (returns/pit39/<year>/pages/) walk
// down their paper form with them.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

namespace pit39 {

inline constexpr int kStron = 2; // the forms of both years have two pages

using UstawieniaStron = zeznania::UstawieniaStron;

// Parts C (the table of revenue, costs, income and loss) and D (the tax) of page 1, as the forms
// of the years draw them from their headings at `goraC` and `goraD`, headings `rozmiar` high,
// separated by a double rule; the tax paid abroad opens totals window `oknoZagranicy` (0: none).
// The position numbers come from the cursor.
void czesciCiD(engine::PageWriter& w, engine::PageCursor& k, double goraC, double goraD, double rozmiar,
               int oknoZagranicy);

// Page 2 as the forms of the years draw it: parts E to K, then the year's notes.
struct StronaDruga {
    double rozmiarNaglowkow;
    QString przypisZaokraglenia; // the footnote on rounding the lump sums up, as E's rows cite it
    bool kalkulatory;            // 30 to 32 open the PIT/X1 and PIT/X2 calculators
    double przesuniecie32;       // 32's field above its row's foot
    void (*objasnienia)(engine::PageWriter& w); // the notes under part K
    int wariant;
};
void stronaDruga(engine::PageWriter& w, UstawieniaStron u, const StronaDruga& o);

// Page 1's change hook, also run forced by the totals windows: lets the identifier box react,
// hands the change to the form data and repaints page 1 (only marks it when `wymus`).
void ZmianaPit39(int strona, int pole, bool wymus = false);

// Page 2's change hook, also run forced by the side calculators after they write into the
// return: keeps a typed 1% as typed (49's sub-field 2), hands the change to the form data and
// repaints page 2 (only marks it when `wymus`).
void ZmianaPit39_2(int strona, int pole, bool wymus = false);

} // namespace pit39
