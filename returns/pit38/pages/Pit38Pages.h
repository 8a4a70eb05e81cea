// The pages of the PIT-38 return, each one writing function that walks down the page as the
// paper form (variant 14) has it: run once it builds the page's fields, run by the background
// block it draws the paper form. Field slots follow the PIT-38 record's page bindings.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "returns/common/UstawieniaStron.h"

namespace pit38 {

inline constexpr int kStron = 3;
inline constexpr int kWariant = 14;
inline constexpr int kPolStrony1 = 35;
inline constexpr int kPolStrony2 = 33;
inline constexpr int kPolStrony3 = 3;

using UstawieniaStron = zeznania::UstawieniaStron;

void RysujPit38(engine::PageWriter& w, UstawieniaStron u);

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
void RysujPit38_2(engine::PageWriter& w, UstawieniaStron u);
void RysujPit38_3(engine::PageWriter& w, UstawieniaStron u);

// Builder: the page with its fields, background block and change block; `uklad` receives the
// builder's notes when given. PIT-38 is one person's return: the settings change only the style.
std::unique_ptr<engine::Formularz> ZrobPit38(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit38_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);
std::unique_ptr<engine::Formularz> ZrobPit38_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// Page 1's change hook, also run forced by the totals windows and the side calculators: lets the
// identifier box react, hands the change to the form data and repaints page 1 (only marks it
// when `wymus`).
void ZmianaPit38(int strona, int pole, bool wymus = false);

// Page 2's change hook, also run forced by the side calculators after they write into the
// return: keeps a typed 1% as typed (63's sub-field 2), hands the change to the form data and
// repaints page 2 (only marks it when `wymus`).
void ZmianaPit38_2(int strona, int pole, bool wymus = false);

// Page 3's change hook: hands the change to the form data and repaints page 3.
void ZmianaPit38_3(int strona, int pole, bool wymus = false);

} // namespace pit38
