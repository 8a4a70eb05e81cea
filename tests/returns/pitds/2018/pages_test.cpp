// The 2018 PIT/DS pages built alone on the 2018 page style: fields against the 2018 record and
// inside their boxes, part E's two choices on page 3, the texts and title sizes of each year's
// form, the list of special sections under part E with its units and dotted leaders, and the
// footnote and page numbers of the 2018 form.
#include "tests/returns/pitds/PitDSListCheck.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include "editions/2018/Edition2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/pitds/2018/PitDSRok.h"
#include "returns/pitds/2019/PitDSRok.h"
#include "returns/pitds/pages/PitDSPages.h"

#include <gtest/gtest.h>

namespace pitds2018_pages_test {

using testsupport::Built;

Built build(int strona, const pitds::TabelaPitDS& t = pitds::kPitDS2018,
            const suite::Edition& e = editions::edition2018()) {
    return testsupport::build([&](engine::PageLayout* l) {
        return pitds::zrobStronePitDS(strona, t, nullptr, nullptr, {.edycja = &e}, l);
    });
}

TEST(PitDS2018Pages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const int pol[] = {27, 37, 2, 0};
    for (int strona = 1; strona <= 4; ++strona) {
        SCOPED_TRACE(strona);
        Built b = build(strona);
        EXPECT_EQ(b.page->ilPole, pol[strona - 1]);
        const auto record = testsupport::recordBindings(pitds::registerPitDS_2018, QStringLiteral("PITDS"), strona, 1,
                                                        1, QStringLiteral("PIT36"), editions::edition2018());
        EXPECT_EQ(engine::checkLayout(b.layout, *b.page), QStringList{});
        EXPECT_EQ(testsupport::builtBindings(b), record);
        // A leader ends 5 units before its unit, so a last dot's advance may touch a unit's
        // first letter; its ink does not.
        QStringList problemy;
        for (const QString& p : testsupport::textsThatDoNotFit(b))
            if (!p.contains(QStringLiteral(" zachodzi na \".\" (")))
                problemy << p;
        EXPECT_EQ(problemy.join(QLatin1Char('\n')).toStdString(), "");
    }
}

// Part E: two choices of two options that start at "2", 125 below the part's title line.
TEST(PitDS2018Pages, PartEHoldsTwoChoicesStartingAtNo) {
    const Built b = build(3);
    const struct {
        int pole;
        QPointF pos;
        QSizeF size;
        QPointF zewn;
        QSizeF zewnRozmiar;
    } cases[] = {{1, {430, 2562}, {300, 20}, {245, 2550}, {830, 50}},
                 {2, {1280, 2562}, {300, 20}, {1095, 2550}, {825, 50}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pole);
        const engine::CPole* f = b.page->pole(c.pole);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->typ, 20);
        EXPECT_EQ(f->dl, 2);
        EXPECT_EQ(f->tresc, QStringLiteral("2"));
        EXPECT_TRUE(f->editable);
        EXPECT_EQ(f->pos, c.pos);
        EXPECT_EQ(f->size, c.size);
        EXPECT_EQ(f->_pos, c.zewn);
        EXPECT_EQ(f->_size, c.zewnRozmiar);
    }
}

// Each year's texts: its part A title, loss note, part D note and sums, the questions of part E
// and the list's letter, the footnote "2)", and its page numbers at the right on odd pages.
TEST(PitDS2018Pages, TextsOfEachYear) {
    struct Case {
        const char* name;
        const pitds::TabelaPitDS* t;
        const suite::Edition* e;
        int strona;
        std::vector<std::pair<const char*, int>> teksty; // text, times drawn
        double lewaNumeru;
    };
    const auto* e18 = &editions::edition2018();
    const auto* e19 = &editions::edition2019();
    const char* strata18 = "  Jeżeli wystąpiła strata, należy poprzedzić kwotę straty znakiem ''-'' (minus).";
    const char* strata19 = "  Jeżeli wystąpiła strata, należy poprzedzić kwotę straty znakiem \"-\" (minus).";
    const Case cases[] = {
        {"2018, 1", &pitds::kPitDS2018, e18, 1,
         {{"A. DANE IDENTYFIKACYJNE", 1}, {strata18, 3}, {strata19, 0}, {"(3)", 1}, {"1/4", 1},
          {"7. Miejsce prowadzenia działu (adres)", 3}, {"13. Dochód / strata", 3},
          {"POLA JASNE WYPEŁNIA PODATNIK, POLA CIEMNE WYPEŁNIA URZĄD. WYPEŁNIĆ NA MASZYNIE, KOMPUTEROWO LUB "
           "RĘCZNIE, DUŻYMI",
           1}},
         1580},
        {"2018, 2", &pitds::kPitDS2018, e18, 2,
         {{strata18, 3},
          {"Kwoty wynikające z poz. od 25 do 28 należy wpisać odpowiednio do poz. 59-62 lub poz. 114-117 zeznania "
           "PIT-36 albo do poz. 18-21 zeznania PIT-36L.",
           1},
          {"(suma kowt ze wszystkich poz. 11 i 20)", 1}, {"(suma kowt ze wszystkich poz. 12 i 22)", 1},
          {"14. Miejsce prowadzenia działu (adres)", 3}, {"24.", 3}, {"25. Przychody", 1}, {"(3)", 1}, {"2/4", 1}},
         165},
        {"2018, 3", &pitds::kPitDS2018, e18, 3,
         {{"E. INFORMACJE DODATKOWE", 1},
          {"29. Podatnik był obowiązany do sporządzenia elementu dokumentacji", 1},
          {"30. Podatnik był obowiązany do sporządzenia elementu dokumentacji", 1},
          {"     podatkowej, o którym mowa w art. 25a ust. 2d ustawy 4) (zaznaczyć", 1},
          {"     podatkowej, o którym mowa w art. 25a ust. 2b pkt 2 ustawy (zaznaczyć", 1},
          {"     właściwy kwadrat", 2}, {"1. tak", 2}, {"2. nie", 2},
          {"F. WYKAZ DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ Z NUMERAMI I JEDNOSTKAMI MIAR", 1},
          {"E. WYKAZ DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ Z NUMERAMI I JEDNOSTKAMI MIAR", 0}, {"3/4", 1}},
         1580},
        {"2018, 4", &pitds::kPitDS2018, e18, 4,
         {{"2)", 1},
          {"Obowiązek sporządzenia informacji o grupie podmiotów powiązanych - tzw. masterfile, jako elementu "
           "dokumentacji podatkowej.",
           1},
          {"(3)", 1}, {"4/4", 1}},
         165},
        {"2019, 1", &pitds::kPitDS2019, e19, 1,
         {{"A. DANE IDENTYFIKACYJNE PODATNIKA", 1}, {strata19, 3}, {strata18, 0}, {"(4)", 1}}, 1530},
        {"2019, 2", &pitds::kPitDS2019, e19, 2, {{"(suma kwot ze wszystkich poz. 11 i 20)", 1}}, 165},
        {"2019, 3", &pitds::kPitDS2019, e19, 3,
         {{"E. INFORMACJE DODATKOWE", 0}, {"1. tak", 0},
          {"E. WYKAZ DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ Z NUMERAMI I JEDNOSTKAMI MIAR", 1}},
         1530},
        {"2019, 4", &pitds::kPitDS2019, e19, 4, {{"2)", 0}, {"4/4", 1}}, 165},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Built b = build(c.strona, *c.t, *c.e);
        const QStringList teksty = testsupport::drawnTexts(b);
        for (const auto& [t, razy] : c.teksty)
            EXPECT_EQ(teksty.count(QString::fromUtf8(t)), razy) << t;
        EXPECT_TRUE(testsupport::drawsBoxAt(b, c.lewaNumeru, 200));
    }
}

// The 2018 titles are drawn at 60, the 2019 ones at 56.
TEST(PitDS2018Pages, TitlesAreLargerThanIn2019) {
    const struct {
        int strona;
        const char* tytul;
    } cases[] = {{1, "B. DANE DOTYCZĄCE DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ"},
                 {1, "B.2. DANE DOTYCZĄCE DZIAŁU SPECJALNEGO PRODUKCJI ROLNEJ (2)"},
                 {2, "C. DANE DOTYCZĄCE DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ"},
                 {2, "D. ŁĄCZNY PRZYCHÓD, KOSZTY, DOCHÓD LUB STRATA PODATNIKA Z DZIAŁÓW"}};
    for (const auto& c : cases) {
        Built b18 = build(c.strona);
        Built b19 = build(c.strona, pitds::kPitDS2019, editions::edition2019());
        const QString t = QString::fromUtf8(c.tytul);
        EXPECT_GT(testsupport::drawnTextHeight(b18, t), testsupport::drawnTextHeight(b19, t)) << c.tytul;
    }
}

// --- the list under part E -------------------------------------------------------------------

using pitdstest::Op;
using pitdstest::Wykaz;

Wykaz wykaz(int strona) {
    Built b = build(strona);
    return pitdstest::wykaz(b);
}

// Entry numbers of a page, in drawing order.
QStringList numery(const Wykaz& w) {
    QStringList out;
    for (const Op& op : w.ops)
        if (pitdstest::numer(w, op)) out << op.text;
    return out;
}

QStringList zakres(int od, int doN) {
    QStringList out;
    for (int n = od; n <= doN; ++n)
        out << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return out;
}

// Page 3's share of the list lies 200 lower than in 2019, its last row "60" at 523; page 4's
// does not move, "85" at 1523, the footnote at 1307.
TEST(PitDS2018List, RowsAndWhereTheyStand) {
    const struct {
        int strona;
        QStringList wiersze;
        std::vector<std::pair<const char*, double>> linie;
    } cases[] = {
        {3, zakres(1, 8) + zakres(21, 23) + zakres(31, 34) + zakres(41, 42) + zakres(51, 60),
         {{"60", 523}, {"01", 2299}}},
        {4, zakres(61, 64) + zakres(71, 85), {{"85", 1523}, {"61", 2596}, {"2)", 1307}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strona);
        const Wykaz w = wykaz(c.strona);
        EXPECT_EQ(numery(w), c.wiersze);
        for (const auto& [t, y] : c.linie) {
            const Op* op = w.znajdz(QString::fromLatin1(t));
            ASSERT_NE(op, nullptr) << t;
            EXPECT_EQ(w.linia(*op, t[1] == ')' ? 36 : 40), y) << t;
        }
    }
    const Wykaz w3 = wykaz(3);
    const Op* tytul = w3.znajdz(QStringLiteral("F. WYKAZ DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ Z NUMERAMI I JEDNOSTKAMI MIAR"));
    ASSERT_NE(tytul, nullptr);
    EXPECT_EQ(w3.linia(*tytul, 60), 2475);
}

// Every unit ends at x 1600; the dots stand on the 20-unit grid between the name and the unit.
TEST(PitDS2018List, UnitsEndAt1600AndDotsOnTheTwentyGrid) {
    int podniesionych = 0;
    for (int strona : {3, 4}) {
        SCOPED_TRACE(strona);
        const pitdstest::Wpisy w = pitdstest::sprawdzJednostkiIKropki(wykaz(strona));
        podniesionych += w.podniesionych;
        EXPECT_EQ(w.linii, strona == 3 ? 27 : 19);
    }
    EXPECT_EQ(podniesionych, 11) << "m2 in 01 to 08 and 82, dm3 in 80 and 83";
}

} // namespace pitds2018_pages_test
