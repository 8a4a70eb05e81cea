// The side calculators and the totals windows' notes under each edition: the positions they
// fill and the texts they show come from the shown set's edition, over stand-in returns that
// declare both years' positions, so a calculator reading the other year's table writes the
// wrong one.
#include "CalculatorFixture.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/calculators/Calculators.h"
#include "forms/calculators/KalkulatorWspolne.h"
#include "forms/engine/page/RecordingTarget.h"

namespace kalkulatory {
namespace {

inline constexpr int kTypPit36L = 12;

// How many times a stand-in return was recomputed.
int& obliczenia() {
    static int n = 0;
    return n;
}

// Positions 1 to `ile` are fields 1 to `ile` of page 1; the listed positions keep PIT/X1's two
// cells or PIT/X2's twelve.
void deklaruj(engine::FormularzDane& fd, int ile, std::initializer_list<int> x1, std::initializer_list<int> x2) {
    fd.UstalLiczbePol(ile);
    for (int p = 1; p <= ile; ++p)
        fd.DodajPole(p, 1, p);
    for (int p : x1)
        for (int k = 1; k <= 2; ++k)
            fd.DodajPole(p, 1, k, 2, 97);
    for (int p : x2)
        for (int k = 1; k <= 12; ++k)
            fd.DodajPole(p, 1, k, 2, 99);
    fd.KorzystajZ([](engine::FormularzDane&, int, int, bool) { ++obliczenia(); }, {});
}

struct Rok {
    const char* nazwa;
    const suite::Edition& (*edycja)();
    void (*formy)(engine::FormRegistry&);
    int polePit36Malzonka; // the PIT-36 field opening PIT/X1 on the spouse's position
    int x1Pit36, x1Pit36Malzonka;
    int x1Pit36L, x2Pit36L;
    const char* tekstPit36L; // PIT/X1's captions end on PIT-36L
    const char* notaX1;      // third line of PIT/X1's note
    const char* notaPit36;   // second line of PIT-36's first window note
};

const Rok kLata[] = {
    {"Tx2018", editions::edition2018, editions::registerForms2018, 28, 330, 331, 110, 111,
     "wykazanego w poz. 110-111 oraz w części L",
     " mowa w art.30a ust. 1pkt 1-3 ustawy, kwotę należy zaokrąglić  do pełnych groszy w górę.",
     "z objaśnieniami formularza PIT-36, sekcje D i H (dostępne poprzez menu Pomoc)"},
    {"Tx2019", editions::edition2019, editions::registerForms2019, 9, 353, 354, 114, 115, "wykazanego w części K",
     "mowa w art.30a ust. 1pkt 1-3 ustawy, kwotę należy zaokrąglić do pełnych groszy w górę.",
     "z objaśnieniami formularza PIT-36, sekcje E i I"},
};

// The stand-in PIT-36, PIT-36L and PIT/ZG of one person in a joint settlement (which keeps the
// spouse's entries) on the edition's registry.
class Zastepcze : public Kalkulatory {
  protected:
    void przygotuj(void (*formy)(engine::FormRegistry&)) {
        uruchomProgram(
            [formy](engine::FormRegistry& reg) {
                formy(reg);
                reg.find(QStringLiteral("PIT36"))->declare = [](engine::FormularzDane& fd) {
                    deklaruj(fd, 360, {330, 331, 353, 354}, {332, 333, 355, 356});
                };
                reg.find(QStringLiteral("PIT36L"))->declare = [](engine::FormularzDane& fd) {
                    deklaruj(fd, 120, {110, 114}, {111, 115});
                };
                reg.find(QStringLiteral("PITZG"))->declare = deklarujPitZG;
            },
            true);
        set = nowyZestaw(2);
        set->lPit36[1] = true;
        set->StworzFormularze();
        set->StworzFormularz(1, QStringLiteral("PIT36L"));
        set->StworzFormularz(1, QStringLiteral("PITZG"), 1);
        obliczenia() = 0;
    }
};

class WEdycji : public Zastepcze, public ::testing::WithParamInterface<Rok> {
  protected:
    WEdycji() { edition = GetParam().edycja(); }
    void SetUp() override { przygotuj(GetParam().formy); }

    // The texts a window of number `numer` over the shown form draws as its background.
    QStringList tlo(int numer) {
        engine::Sumator w(1, 2100, 2950, 800, 1123, 100, 100, 1);
        w.TypSum = numer;
        engine::RecordingTarget rec;
        w.oPSForm = &rec;
        calculators::RysujSumator(w);
        return rec.texts();
    }
};

TEST_P(WEdycji, PitX1OnPit36FillsTheSpousesPositionOnlyFromTheSpousesField) {
    const Rok& r = GetParam();
    const int inne = r.polePit36Malzonka + 1;
    otworz(QStringLiteral("PIT36"), kTypPit36, 1, {{{1, r.polePit36Malzonka}, 97}, {{1, inne}, 97}});
    ASSERT_NE(otworzOkno(1, r.polePit36Malzonka), nullptr);
    wpisz(1, QStringLiteral("7"));
    EXPECT_EQ(dane().W(r.x1Pit36Malzonka), suite::Decimal(7));
    EXPECT_EQ(dane().W(r.x1Pit36), suite::Decimal(0));
    zamknij();
    ASSERT_NE(otworzOkno(1, inne), nullptr);
    wpisz(1, QStringLiteral("5"));
    EXPECT_EQ(dane().W(r.x1Pit36), suite::Decimal(5));
    EXPECT_EQ(dane().W(r.x1Pit36Malzonka), suite::Decimal(7));
    // The other year's positions stay untouched.
    for (int p : {330, 331, 353, 354})
        if (p != r.x1Pit36 && p != r.x1Pit36Malzonka) {
            EXPECT_EQ(dane().Pole(p, 2), QString()) << p;
        }
}

TEST_P(WEdycji, PitX2OnPit36LStartsOnTheClickedRowBelowItsPosition) {
    const Rok& r = GetParam();
    const int n = r.x2Pit36L; // position n is field n
    otworz(QStringLiteral("PIT36L"), kTypPit36L, 2, {{{1, n}, 99}, {{1, n + 1}, 99}, {{1, n + 2}, 99}});
    const struct {
        int pole, startowe;
    } wiersze[] = {{n, 1}, {n + 1, 5}, {n + 2, 10}};
    for (const auto& c : wiersze) {
        engine::Sumator* w = otworzOkno(1, c.pole);
        ASSERT_NE(w, nullptr) << c.pole;
        EXPECT_EQ(w->aktPole, c.startowe) << c.pole;
        SCOPED_TRACE(c.pole);
        expectPodWierszem(*w, 1, c.pole);
        zamknij();
    }
    otworzOkno(1, n);
    wpisz(1, QStringLiteral("100"));
    EXPECT_EQ(dane().W(n), suite::Decimal(19));
}

TEST_P(WEdycji, PitX1ClosedOnPit36LWritesTheYearsPositionAndRecomputesOnce) {
    const Rok& r = GetParam();
    otworz(QStringLiteral("PIT36L"), kTypPit36L, 2, {{{1, r.x1Pit36L}, 97}});
    ASSERT_NE(otworzOkno(1, r.x1Pit36L), nullptr);
    wpisz(1, QStringLiteral("10.10"));
    obliczenia() = 0;
    zamknij();
    EXPECT_EQ(obliczenia(), 1);
    EXPECT_EQ(dane().W(r.x1Pit36L), kwota("10.10"));
    EXPECT_EQ(dane().Pole(r.x1Pit36L, 2), QStringLiteral("10.10"));
    for (int p : {110, 114})
        if (p != r.x1Pit36L) {
            EXPECT_EQ(dane().Pole(p, 2), QString()) << p;
        }
}

TEST_P(WEdycji, PitX1PageNamesTheShownFormsPositions) {
    const Rok& r = GetParam();
    const QString zPlatnika = QStringLiteral("przez płatnika, z wyjątkiem podatku ");
    otworz(QStringLiteral("PIT36L"), kTypPit36L, 1, {});
    QStringList t = tlo(calculators::kPitX1);
    EXPECT_TRUE(t.contains(QString::fromUtf8(r.tekstPit36L))) << t.join('\n').toStdString();
    EXPECT_TRUE(t.contains(zPlatnika + QString::fromUtf8(r.tekstPit36L)));
    EXPECT_TRUE(t.contains(QString::fromUtf8(r.notaX1)));
    otworz(QStringLiteral("PITZG"), kTypPitZG, 1, {}, 1);
    t = tlo(calculators::kPitX1);
    EXPECT_TRUE(t.contains(zPlatnika + QStringLiteral("wykazanego w poz. 201-206 oraz w części L")))
        << t.join('\n').toStdString();
}

TEST_P(WEdycji, Pit36FirstWindowNoteInTheYearsWording) {
    const Rok& r = GetParam();
    otworz(QStringLiteral("PIT36"), kTypPit36, 1, {});
    const QStringList t = tlo(1);
    const qsizetype i = t.indexOf(QStringLiteral("W przypadku uzyskania dochodów zza granicy, proszę zapoznać się"));
    ASSERT_GE(i, 0) << t.join('\n').toStdString();
    EXPECT_EQ(t.value(i + 1), QString::fromUtf8(r.notaPit36));
}

INSTANTIATE_TEST_SUITE_P(Years, WEdycji, ::testing::ValuesIn(kLata),
                         [](const ::testing::TestParamInfo<Rok>& i) { return std::string(i.param.nazwa); });

// A form window whose module gives no change routine: the frame totals the changed field's
// column in the row below the grid.
struct KolumnaCase {
    const char* nazwa;
    QList<int> typy; // the columns' kinds
    QList<std::pair<int, const char*>> wpisy; // typed before the change
    int pole;                                 // the changed field
    bool zmieniony;                           // its text differs from the one handled before
    bool przerysujPo;                         // the repaint flag after the change (set before it)
    QStringList sumy;                         // the two totals
};

class KolumnaSumatora : public Zastepcze, public ::testing::WithParamInterface<KolumnaCase> {
  protected:
    KolumnaSumatora() { edition = editions::edition2018(); }
    void SetUp() override {
        przygotuj(editions::registerForms2018);
        // Two columns, two rows and the totals row, as a 2018 form module builds it.
        engine::rejestrujSumatory(kTypPit36L, {[](int, int, int) {
                                                   engine::nazwySumatora().sumatortypy = GetParam().typy;
                                                   auto w = std::make_unique<engine::Sumator>(
                                                       2, 2100, 2950, 800, 1123, 100, 100, 3, 0, 1000, 300);
                                                   w->ilM = 2;
                                                   for (int n = 1; n <= 6; ++n)
                                                       calculators::wspolne::poleKwoty(*w, n, 400 + 250.0 * ((n - 1) % 2),
                                                                                       200 - 60.0 * ((n - 1) / 2), 200,
                                                                                       QString());
                                                   return w;
                                               },
                                               [](engine::Sumator&) {}});
    }
    void TearDown() override {
        engine::rejestrujSumatory(kTypPit36L, {});
        Zastepcze::TearDown();
    }
};

TEST_P(KolumnaSumatora, SumsTheChangedFieldsColumnByItsKind) {
    const KolumnaCase& c = GetParam();
    otworz(QStringLiteral("PIT36L"), kTypPit36L, 1, {{{1, 1}, 1}});
    engine::Sumator* w = otworzOkno(1, 1);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Zmiana);
    for (const auto& [n, tekst] : c.wpisy)
        w->pole(n)->tresc = w->pole(n)->poptresc = QString::fromUtf8(tekst);
    if (c.pole > 0 && c.zmieniony) w->pole(c.pole)->poptresc = QStringLiteral("?");
    w->przerysuj = true;
    w->Zmiana(w->nr, c.pole, nullptr, nullptr);
    EXPECT_EQ(w->przerysuj, c.przerysujPo);
    EXPECT_EQ((QStringList{w->pole(5)->tresc, w->pole(6)->tresc}), c.sumy);
    zamknij();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KolumnaSumatora,
    ::testing::Values(
        KolumnaCase{"FieldZeroChangesNothing", {1, 1}, {{1, "5"}}, 0, true, true, {"", ""}},
        KolumnaCase{"UnchangedFieldWritesNoTotal", {1, 1}, {{1, "5"}}, 1, false, false, {"", ""}},
        KolumnaCase{"LastColumnByItsOwnDecimals", {1, 1}, {{2, "1.5"}, {4, "2.25"}}, 4, true, true, {"", "3.75"}},
        KolumnaCase{"KindZeroColumnGetsNoTotal", {0, 1}, {{1, "5"}, {3, "2"}}, 3, true, false, {"", ""}},
        KolumnaCase{"KindThreeTwoDecimals", {3, 1}, {{1, "5"}, {3, "2.5"}}, 3, true, true, {"7.50", ""}},
        KolumnaCase{"OtherKindsKeepTheSumsDecimals", {2, 1}, {{1, "5"}, {3, "2.5"}}, 1, true, true, {"7.5", ""}}),
    [](const ::testing::TestParamInfo<KolumnaCase>& i) { return std::string(i.param.nazwa); });

} // namespace
} // namespace kalkulatory
