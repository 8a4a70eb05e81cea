// The page parts both years' PIT-38 forms draw: parts C and D of page 1 and page 1's change hook.
// Each year's pages (returns/pit38/<year>/pages/) walk down their paper form with them.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

namespace pit38 {

using UstawieniaStron = zeznania::UstawieniaStron;

// Parts C (the table of revenue, costs, income and loss) and D (the tax) of page 1, as the
// forms of the years draw them at their own heights and in their own words, separated by a
// double rule. The position numbers come from the cursor.
struct CzesciCiD {
    double gora;              // part C's heading, the top of its table
    QString naglowekC;
    QStringList zrodlo;       // the head of the table's first column
    double goraD;             // part D's heading, the top of its rows
    QString naglowekD;
    double rozmiarNaglowkow;
    QString limitStrat, podstawaStrat; // the instructions of the losses and the base rows
    QStringList stawka, podatek;       // the split row's two cells
    QString nalezny;                   // the tax due's instruction before "należy wpisać 0."
    int oknoZagranicy;                 // the totals window of the tax paid abroad; 0: none
};
void czesciCiD(engine::PageWriter& w, engine::PageCursor& k, const CzesciCiD& o);

// Page 1's change hook, also run forced by the totals windows and the side calculators: lets the
// identifier box react, hands the change to the form data and repaints page 1 (only marks it
// when `wymus`).
void ZmianaPit38(int strona, int pole, bool wymus = false);

} // namespace pit38
