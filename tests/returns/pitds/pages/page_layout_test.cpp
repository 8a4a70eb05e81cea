// The four PIT/DS pages against the PIT/DS record: the slots a page fills are exactly the page
// fields the record binds, to the same positions and sub-fields; every field lies in its box;
// each block restarts its captions; who may type; which fields start the wizard; the grey
// ground's lower edge; the list of special sections on pages 3 and 4.
#include "tests/returns/pitds/PitDSListCheck.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitds/PitDSRecord.h"
#include "returns/pitds/pages/PitDSPages.h"
#include "returns/pitds/2019/PitDSRok.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <cmath>
#include <set>

namespace {

using testsupport::Binding;
using testsupport::Built;
using Op = engine::RecordingTarget::Op;

Built build(int strona) {
    return testsupport::build([&](engine::PageLayout* l) {
        return pitds::ZrobPitDS(strona, nullptr, nullptr, {.edycja = &editions::edition2019()}, l);
    });
}

TEST(PitDSPages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const int pol[] = {27, 37, 0, 0};
    for (int strona = 1; strona <= 4; ++strona) {
        SCOPED_TRACE(strona);
        Built b = build(strona);
        EXPECT_EQ(b.page->ilPole, pol[strona - 1]);
        const auto record = testsupport::recordBindings(pitds::registerPitDS, QStringLiteral("PITDS"), strona, 1, 1,
                                                        QStringLiteral("PIT36"));
        if (strona <= 2) {
            testsupport::expectMatchesRecord(b, record);
            continue;
        }
        EXPECT_TRUE(record.empty());
        EXPECT_EQ(engine::checkLayout(b.layout, *b.page), QStringList{});
        // A leader ends 5 units before its unit, so a last dot's advance may touch a unit's
        // first letter; its ink does not.
        QStringList problemy;
        for (const QString& p : testsupport::textsThatDoNotFit(b))
            if (!p.contains(QStringLiteral(" zachodzi na \".\" (")))
                problemy << p;
        EXPECT_EQ(problemy.join(QLatin1Char('\n')).toStdString(), "");
    }
}

// Block k binds sub-field k: B.k slots 7 + 7(k - 1) on show positions 7 to 13, C.k slots
// 1 + 11(k - 1) on positions 14 to 24; part D slots 34 to 37 positions 25 to 28.
TEST(PitDSPages, EachBlockShowsItsOwnSubField) {
    std::map<int, Binding> strona1, strona2;
    for (int p = 1; p <= 6; ++p)
        strona1[p] = {p, 1};
    for (int blok = 1; blok <= 3; ++blok) {
        for (int p = 7; p <= 13; ++p)
            strona1[p + 7 * (blok - 1)] = {p, blok};
        for (int p = 14; p <= 24; ++p)
            strona2[p - 13 + 11 * (blok - 1)] = {p, blok};
    }
    for (int p = 25; p <= 28; ++p)
        strona2[p + 9] = {p, 1};
    EXPECT_EQ(testsupport::builtBindings(build(1)), strona1);
    EXPECT_EQ(testsupport::builtBindings(build(2)), strona2);
}

TEST(PitDSPages, EveryBlockRestartsItsCaptions) {
    const struct {
        int strona;
        QStringList trzyRazy, raz, wcale;
    } cases[] = {
        {1,
         {QStringLiteral("7. Miejsce prowadzenia działu (adres)"), QStringLiteral("8. Rodzaj produkcji"),
          QStringLiteral("9. Numer działu"), QStringLiteral("10. Rozmiar"), QStringLiteral("11. Przychód"),
          QStringLiteral("12. Koszty uzyskania przychodu"), QStringLiteral("13. Dochód / strata")},
         {QStringLiteral("B.2. DANE DOTYCZĄCE DZIAŁU SPECJALNEGO PRODUKCJI ROLNEJ (2)"),
          QStringLiteral("B.3.1. OKREŚLENIE DZIAŁU SPECJALNEGO PRODUKCJI ROLNEJ"), QStringLiteral("4. Nazwisko"),
          QStringLiteral("1/4")},
         {QStringLiteral("14. Miejsce prowadzenia działu (adres)")}},
        {2,
         {QStringLiteral("14. Miejsce prowadzenia działu (adres)"), QStringLiteral("16. Numer działu"),
          QStringLiteral("18. Udział podatnika"), QStringLiteral("19."), QStringLiteral("24."), QStringLiteral("%"),
          QStringLiteral("przypadający (-ca)")},
         {QStringLiteral("C.3.2. DANE DOTYCZĄCE PRZYCHODÓW, KOSZTÓW, DOCHODÓW / STRAT (w zł i gr)"),
          QStringLiteral("25. Przychody"), QStringLiteral("26. Koszty uzyskania przychodu"),
          QStringLiteral("27. Dochód"), QStringLiteral("28. Strata"), QStringLiteral("2/4")},
         {QStringLiteral("25."), QStringLiteral("7. Miejsce prowadzenia działu (adres)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strona);
        Built b = build(c.strona);
        const QStringList texts = testsupport::drawnTexts(b);
        for (const QString& t : c.trzyRazy)
            EXPECT_EQ(texts.count(t), 3) << t.toStdString();
        for (const QString& t : c.raz)
            EXPECT_EQ(texts.count(t), 1) << t.toStdString();
        for (const QString& t : c.wcale)
            EXPECT_EQ(texts.count(t), 0) << t.toStdString();
    }
}

// The grey ground of pages 1 and 2 ends at the lower edge of block B.3 and of part D.
TEST(PitDSPages, TheGreyEndsUnderTheLastBoxes) {
    const struct {
        int strona;
        double dol, gora;
    } cases[] = {{1, 295, 2305}, {2, 370, 2735}, {3, 570, 2735}, {4, 1447, 2735}};
    for (const auto& c : cases) {
        const Built b = build(c.strona);
        bool szary = false;
        for (const QRectF& r : b.layout.boxes)
            szary |= r.left() == 165 && r.right() == 1930 && r.top() == c.dol && r.bottom() == c.gora;
        EXPECT_TRUE(szary) << "strona " << c.strona;
    }
}

// Typed: the identification, the section data, revenue and costs, and part C's attributable
// amounts. Computed, so never typed outside expert mode: the year, the number of copies, every
// income or loss and part D. Only the section number and the size start the wizard.
TEST(PitDSPages, WhoMayTypeAndWhichFieldsStartTheWizard) {
    const std::set<int> wyliczane[] = {{2, 3, 13, 20, 27}, {10, 11, 21, 22, 32, 33, 34, 35, 36, 37}};
    const std::set<int> kreator[] = {{9, 10, 16, 17, 23, 24}, {3, 4, 14, 15, 25, 26}};
    for (int strona = 1; strona <= 2; ++strona) {
        const Built b = build(strona);
        for (int n = 1; n <= b.page->ilPole; ++n) {
            const engine::CPole* f = b.page->pole(n);
            ASSERT_NE(f, nullptr) << strona << "/" << n;
            EXPECT_EQ(f->editable, !wyliczane[strona - 1].count(n)) << strona << "/" << n;
            EXPECT_EQ(bool(f->bWykonaj), bool(kreator[strona - 1].count(n))) << strona << "/" << n;
        }
    }
    // The share: an amount up to 100; income or loss may be negative, revenue may not.
    const Built b = build(2);
    for (int udzial : {5, 16, 27}) {
        EXPECT_EQ(b.page->pole(udzial)->typ, 3);
        EXPECT_EQ(b.page->pole(udzial)->zakres, 100);
    }
    EXPECT_EQ(b.page->pole(6)->typ, 3);
    EXPECT_EQ(b.page->pole(10)->typ, 7);
    EXPECT_EQ(build(1).page->pole(13)->typ, 7);
}

// --- the list of special sections -----------------------------------------------------------

using pitdstest::numer;
using pitdstest::Wykaz;

Wykaz wykaz(int strona) {
    Built b = build(strona);
    return pitdstest::wykaz(b);
}

TEST(PitDSList, TwentySevenEntriesOnPageThreeAndNineteenOnPageFour) {
    const struct {
        int strona;
        int wpisow;
        QString pierwszy, ostatni;
    } cases[] = {{3, 27, QStringLiteral("01"), QStringLiteral("60")}, {4, 19, QStringLiteral("61"), QStringLiteral("85")}};
    for (const auto& c : cases) {
        const Wykaz w = wykaz(c.strona);
        QStringList numery;
        for (const Op& op : w.ops)
            if (numer(w, op)) numery << op.text;
        EXPECT_EQ(numery.size(), c.wpisow) << c.strona;
        EXPECT_EQ(numery.value(0), c.pierwszy);
        EXPECT_EQ(numery.value(numery.size() - 1), c.ostatni);
    }
}

TEST(PitDSList, PageFourGoesOnWithTheHatcheriesWithoutTitleOrRule) {
    const Wykaz w3 = wykaz(3), w4 = wykaz(4);
    const QString tytul =
        QStringLiteral("E. WYKAZ DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ Z NUMERAMI I JEDNOSTKAMI MIAR");
    ASSERT_NE(w3.znajdz(tytul), nullptr);
    EXPECT_EQ(w4.znajdz(tytul), nullptr);
    const auto regula = [](const Wykaz& w) {
        for (const Op& op : w.ops)
            if (op.kind == Op::Line && std::abs(op.a.y() / w.sy - 2675) < 0.5) return true;
        return false;
    };
    EXPECT_TRUE(regula(w3));
    EXPECT_FALSE(regula(w4));
    const Op* wylegarnie = w4.znajdz(QStringLiteral("Wylęgarnie drobiu"));
    ASSERT_NE(wylegarnie, nullptr);
    EXPECT_EQ(w4.linia(*wylegarnie), 2633);
    EXPECT_NEAR(w4.x(*wylegarnie), 380, 0.5);
    EXPECT_EQ(w4.znajdz(QStringLiteral("01-24 Chów i hodowla drobiu")), nullptr) << "the group is not repeated";
    const Op* grupa = w3.znajdz(QStringLiteral("01-12 Uprawy w szklarniach, tunelach foliowych ogrzewanych, uprawy "
                                                "grzybów, roślin in vitro, hodowla entomofagów"));
    ASSERT_NE(grupa, nullptr);
    EXPECT_EQ(w3.linia(*grupa), 2610);
    // The page numbers: "3/4" at the right, "4/4" at the left.
    ASSERT_TRUE(w3.znajdz(QStringLiteral("3/4")) && w4.znajdz(QStringLiteral("4/4")));
    EXPECT_GT(w3.x(*w3.znajdz(QStringLiteral("3/4"))), 1500);
    EXPECT_LT(w4.x(*w4.znajdz(QStringLiteral("4/4"))), 600);
}

// On every entry line: the unit ends at x 1600 (a raised digit too, the base ending where the
// digit begins); the dots stand at every multiple of 20 from the first at or after the name's
// end + 5 to the last at or before the unit's start - 5, never right of 1920.
TEST(PitDSList, DotsFillTheLeaderInTwentyUnitColumnsAndUnitsEndAt1600) {
    int podniesionych = 0;
    for (int strona : {3, 4}) {
        const pitdstest::Wpisy w = pitdstest::sprawdzJednostkiIKropki(wykaz(strona));
        podniesionych += w.podniesionych;
        EXPECT_EQ(w.linii, strona == 3 ? 27 : 19);
    }
    EXPECT_EQ(podniesionych, 11) << "m2 in 01 to 08 and 82, dm3 in 80 and 83";
}

} // namespace
