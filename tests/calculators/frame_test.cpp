// The frame every totals window goes through: its background by the form type and window
// number, and the dispatch of the calculator numbers before the form's own windows.
#include "CalculatorFixture.h"

#include "forms/calculators/Calculators.h"
#include "forms/engine/page/RecordingTarget.h"

namespace kalkulatory {
namespace {

// One background case. The form type and window number choose the background. kolumn and wierszy
// say how many column captions (K1, K2, …) and row captions (W1, W2, …) are filled. teksty is the
// exact list of texts the recording must hold, in drawing order.
struct UkladCase {
    const char* nazwa;
    int typ, numer, kolumn, wierszy;
    QStringList teksty; // drawn, in order
    double kolumna2;    // where the second column starts (page units); 0 for no grid
    double szerokosc;   // and how wide it is
};

class Background : public ::testing::TestWithParam<UkladCase> {
  protected:
    // Runs after every case, because each case writes the form type and both caption lists into
    // engine state reached through accessor functions, not into the fixture.
    void TearDown() override { engine::FORMULARZEINIT(); }
};

TEST_P(Background, DrawsTheGridOfTheFormTypeAndNumber) {
    const UkladCase& c = GetParam();
    engine::oknoFormularza().TypFormularza = c.typ;
    engine::NazwySumatora& nazwy = engine::nazwySumatora();
    // Captions are sized to 8 columns and 14 rows, and only the first kolumn and wierszy entries
    // are filled. The expected lists show only those filled captions among the drawn texts.
    nazwy.sumatornazwy = QStringList(8);
    nazwy.sumatornazwywierszy = QStringList(14);
    for (int k = 0; k < c.kolumn; ++k)
        nazwy.sumatornazwy[k] = QStringLiteral("K%1").arg(k + 1);
    for (int r = 0; r < c.wierszy; ++r)
        nazwy.sumatornazwywierszy[r] = QStringLiteral("W%1").arg(r + 1);
    engine::Sumator w(c.kolumn, 2100, 2950, 800, 1123, 100, 100, c.wierszy);
    w.TypSum = c.numer;
    engine::RecordingTarget rec;
    // The window draws into a RecordingTarget so the test can read back every text and where it
    // was placed.
    w.oPSForm = &rec;
    calculators::RysujSumator(w);
    // The comparison is exact, so an extra, missing or reordered text fails the case, not just a
    // wrong caption.
    EXPECT_EQ(rec.texts(), c.teksty);
    if (c.kolumna2 > 0) {
        for (const auto& op : rec.of(engine::RecordingTarget::Op::Text)) {
            if (op.text != QStringLiteral("K2")) continue;
            // op.a is in the window's device units, and scaling by pX/wX turns it into page units.
            // For the small grid, K2 must then fall strictly between 650 and 650 + 250 = 900.
            const double x = op.a.x() * w.pX / w.wX;
            EXPECT_GT(x, c.kolumna2);
            EXPECT_LT(x, c.kolumna2 + c.szerokosc);
        }
    }
}

// With two columns and three rows the columns come first, then the rows from the last one up: K1,
// K2, W3, W2, W1.
const QStringList kKolumnyIWiersze{"K1", "K2", "W3", "W2", "W1"};

// Each case is named after its nazwa field. Cases with kolumna2 0 check only the texts, not where
// K2 lies.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Background,
    ::testing::Values(
        UkladCase{"Pit37SmallGrid", 2, 10, 2, 3, kKolumnyIWiersze, 650, 250},
        UkladCase{"Pit36WindowsTenToFortyNineSmallGrid", 1, 12, 2, 3, kKolumnyIWiersze, 650, 250},
        UkladCase{"Pit36WindowEightCaptionBand", 1, 8, 2, 3, kKolumnyIWiersze, 1300, 350},
        UkladCase{"Pit36SpouseWindowsSmallGrid", 1, 50, 2, 3, kKolumnyIWiersze, 650, 250},
        UkladCase{"Pit38WideColumns", 13, 1, 2, 3, kKolumnyIWiersze, 1450, 500},
        UkladCase{"Pit36LWideColumns", 12, 1, 2, 3, kKolumnyIWiersze, 1450, 500},
        UkladCase{"Pit39WideColumns", 18, 1, 2, 3, kKolumnyIWiersze, 1450, 500},
        UkladCase{"PitDColumnsFrom950", 3, 2, 2, 3, kKolumnyIWiersze, 1300, 350},
        UkladCase{"Pit36WindowsThreeToSixSmallGrid", 1, 3, 2, 3, kKolumnyIWiersze, 650, 250},
        UkladCase{"Pit36WindowSixSmallGrid", 1, 6, 2, 3, kKolumnyIWiersze, 650, 250},
        UkladCase{"Pit36WindowFortyNineSmallGrid", 1, 49, 2, 3, kKolumnyIWiersze, 650, 250},
        UkladCase{"Pit36WindowSevenTwoPersons", 1, 7, 1, 2, {"Podatnik", "Małżonek"}, 0, 0},
        UkladCase{"Pit36WindowSevenOnePerson", 1, 7, 1, 1, {"Podatnik"}, 0, 0},
        UkladCase{"PitDNotes", 3, 1, 1, 1,
                  {"K1", "W1", "Należy pamiętać, że odliczenie obejmuje wyłącznie odsetki naliczone za okres",
                   "począwszy od dnia 1 stycznia 2002 r. i zapłacone od tego dnia. Więcej informacji",
                   "dotyczących odliczenia można znaleźć w objaśnieniach (dostępne w menu Pomoc)."},
                  0, 0},
        UkladCase{"Pit36ForeignIncomeNotes", 1, 2, 1, 1,
                  {"K1", "W1", "Dochody osiągnięte za granicą, o które zwiększona jest podstawa obliczenia",
                   "podatku do ustalenia stopy procentowej.",
                   "Jeśli nie jesteś pewien w jaki sposób powinieneś uwzględnić dochody uzyskane za granicą, "
                   "skontaktuj się z doradcą podatkowym.",
                   "W przypadku otrzymywania dochodów z zagranicy, podatnik powinien wypełnić PIT/ZG."},
                  0, 0},
        UkladCase{"FormWithoutWindowsOnlyFills", 8, 5, 1, 1, {}, 0, 0},
        // A calculator names itself in its title band first; no form shown, no position.
        UkladCase{"CalculatorOnAnyForm", 2, 96, 2, 1, {"Kalkulator dochodu z zagranicy", "Przychód", "Koszt"}, 0, 0}),
    [](const ::testing::TestParamInfo<UkladCase>& i) { return std::string(i.param.nazwa); });

// Uses the fixture from CalculatorFixture.h as it stands, which provides zestaw, otworz,
// otworzOkno and strona.
class Dispatch : public Kalkulatory {};

// The form maps window (6, 8) to calculator 97. Opening that window must give a calculator of type
// 97 with ilSum 2, keep the page and input numbers it was opened from, flag page 6, and reset the
// captions to eight empty entries.
TEST_F(Dispatch, CalculatorNumbersComeBeforeTheFormsWindowsAndStartWithEmptyCaptions) {
    zestaw(1);
    otworz(QStringLiteral("PIT36"), kTypPit36, 8, {{{6, 8}, 97}});
    // Leaves a caption behind, as a previous window would, so the reset to eight empty captions
    // can be seen.
    engine::nazwySumatora().sumatornazwy = QStringList{QStringLiteral("z poprzedniego okna")};
    engine::Sumator* w = otworzOkno(6, 8);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TypSum, 97);
    EXPECT_EQ(w->ilSum, 2);
    EXPECT_TRUE(strona(6).AktSum);
    EXPECT_EQ(engine::nazwySumatora().sumatornazwy, QStringList(8));
    EXPECT_EQ(w->nrglowny, 6);
    EXPECT_EQ(w->wejsciowe, 8);
}

// Window (1, 5) of PIT/ZG maps to number 5, which no calculator serves: opening returns null and
// page 1 is left unflagged.
TEST_F(Dispatch, ANumberNoModuleServesOpensNothing) {
    zestaw(1);
    otworz(QStringLiteral("PITZG"), kTypPitZG, 2, {{{1, 5}, 5}}, 1);
    EXPECT_EQ(otworzOkno(1, 5), nullptr);
    EXPECT_FALSE(strona(1).AktSum);
}

} // namespace
} // namespace kalkulatory
