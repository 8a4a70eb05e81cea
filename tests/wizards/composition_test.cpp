/*
 * Tests the composition wizard: the helper that turns a FormularzZestawienie set into a tree of
 * rows, and the widget that shows those rows. Parameterised cases give a set a filing mode and
 * flags, rebuild the rows with UaktualnijWiersze, and check rows by id path and caption. They also
 * check the members the rebuild corrects and, optionally, the effect of one wybierz action. Year
 * cases check each edition's rows and wording, and tidy cases call the static uporzadkuj. The Tree
 * fixture drives the widget with synthetic mouse and key events against a live set.
 */
#include "tests/document/DocumentTestSupport.h"

#include "editions/2018/Edition2018.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "wizards/PomocnikKreatoraZestawienia.h"
#include "wizards/WidokSkladu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using engine::FormularzZestawienie;
using wizards::PomocnikKreatoraZestawienia;
using wizards::WidokSkladu;
using wizards::WierszSkladu;

// Collects each row's cID in row order, so comparisons check the order of children as well as
// their presence.
QStringList ids(const std::vector<WierszSkladu>& wiersze) {
    QStringList out;
    for (const WierszSkladu& w : wiersze)
        out << w.cID;
    return out;
}

// One row case. mode goes into nSklada before set runs. afterClick is called only when click is
// non-empty, so it may stay empty exactly when click does.
struct RowsCase {
    const char* name;
    int mode;
    std::function<void(FormularzZestawienie&)> set;
    // Rows by id path with their caption as shown; paths that must have no row.
    std::vector<std::pair<QString, QString>> rows;
    QStringList absent;
    // The members the rebuild corrects.
    std::function<void(const FormularzZestawienie&)> corrected;
    QString click;
    std::function<void(const FormularzZestawienie&, const PomocnikKreatoraZestawienia&)> afterClick;
};

class CompositionRows : public ::testing::TestWithParam<RowsCase> {};

// The order matters: the set is filled before the helper is built, and rows are looked up only
// after UaktualnijWiersze has rebuilt them.
TEST_P(CompositionRows, FollowTheSetAndCorrectIt) {
    const RowsCase& c = GetParam();
    doctest::Env env;
    FormularzZestawienie z(env.edition, env.registry);
    z.nSklada = c.mode;
    c.set(z);
    PomocnikKreatoraZestawienia p(z);
    p.UaktualnijWiersze();
    for (const auto& [path, caption] : c.rows) {
        const WierszSkladu* w = p.wiersz(path);
        // ASSERT rather than EXPECT, so a missing row ends the test before podpis() is called
        // through a null pointer.
        ASSERT_NE(w, nullptr) << path.toStdString();
        EXPECT_EQ(w->podpis(), caption) << path.toStdString();
    }
    for (const QString& path : c.absent)
        EXPECT_EQ(p.wiersz(path), nullptr) << path.toStdString();
    // corrected reads the set itself, not the rows, because the rebuild writes its corrections
    // back into z's members.
    if (c.corrected) c.corrected(z);
    if (c.click.isEmpty()) return;
    // wybierz reports whether the path led to an action; asserting it keeps afterClick from
    // reading the results of a click that never ran.
    ASSERT_TRUE(p.wybierz(c.click));
    c.afterClick(z, p);
}

// Suffix on rows whose click changes a value in place. For example, the PIT/D placement caption
// reads "Dołączony do PIT-37" followed by this suffix.
const QString kZmien = QString::fromUtf8(" [zmień]");

// Fields in order are name, mode, set, rows, absent, corrected, click and afterClick. As the cases
// bear out, index 1 of the per-person arrays goes with PODATNIK rows and index 2 with MALZONEK
// rows.
const RowsCase kRowsCases[] = {
    {"BothPit36AndPit37ShowOnlyPit36", 1, [](auto& z) { z.lPit36[1] = z.lPit37[1] = true; },
     {{"PIT36", "PIT-36"}, {"PIT36/PITO", "PIT/O"}}, {"PIT37"}, {}, {}, {}},
    {"NeitherGivesBothAddRows", 1, [](auto& z) { z.lPitM[1] = true; }, {{"PIT36", "PIT-36"}, {"PIT37", "PIT-37"}},
     {"PIT36/PITM"},
     [](const auto& z) { EXPECT_FALSE(z.lPitM[1]); }, "PIT37",
     [](const auto& z, const auto& p) {
         // Clicking the PIT-37 add row files it, drops the PIT-36 add row and gives PIT-37 its own
         // PIT/O child.
         EXPECT_TRUE(z.lPit37[1]);
         EXPECT_EQ(p.wiersz("PIT36"), nullptr);
         EXPECT_NE(p.wiersz("PIT37/PITO"), nullptr);
     }},
    {"TwoPitBCopiesShowPresentAndOneClickRemovesThemWithPitBR", 1,
     [](auto& z) {
         // Two PIT/B copies plus one PIT/BR. A single click on the PIT/B row zeroes both counters,
         // so the PIT/BR row disappears with them.
         z.lPit36[1] = true;
         z.nPit36PitB[1] = 2;
         z.nPit36PitBR[1] = 1;
     },
     {{"PIT36/PITB", "PIT/B"}, {"PIT36/PITBR", "PIT/BR"}}, {}, {}, "PIT36/PITB",
     [](const auto& z, const auto& p) {
         EXPECT_EQ(z.nPit36PitB[1], 0);
         EXPECT_EQ(z.nPit36PitBR[1], 0);
         // The PIT/B row itself stays in the tree after removal; only its icon number changes.
         EXPECT_EQ(p.wiersz("PIT36/PITB")->nIkona, 9);
         EXPECT_EQ(p.wiersz("PIT36/PITBR"), nullptr);
     }},
    {"JointPit36HoldsBothPersonsAnnexes", 2, [](auto& z) { z.lPit36[1] = true; },
     {{"PIT36/PITO", "PIT/O"}, {"PIT36/PODATNIK", "Podatnik"}, {"PIT36/MALZONEK", QString::fromUtf8("Małżonek")}},
     {"PIT36/PODATNIK/PITO", "PIT36/MALZONEK/PITO", "PIT37", "PIT36L", "PODATNIK/PIT36L", "MALZONEK/PIT36L"},
     [](const auto& z) { EXPECT_TRUE(z.lPit36[1]); }, "PIT36/MALZONEK/PITM",
     [](const auto& z, const auto& p) {
         // A click under the spouse's node sets only the spouse's entry (index 2) and leaves the
         // taxpayer's untouched.
         EXPECT_TRUE(z.lPitM[2]);
         EXPECT_FALSE(z.lPitM[1]);
         // In joint mode, PIT-36 holds one shared PIT/O followed by one node per person, each with
         // the same five annex rows in the same order.
         EXPECT_EQ(ids(p.wiersz("PIT36")->aDzieci), QStringList({"PITO", "PODATNIK", "MALZONEK"}));
         for (const char* osoba : {"PIT36/PODATNIK", "PIT36/MALZONEK"})
             EXPECT_EQ(ids(p.wiersz(osoba)->aDzieci), QStringList({"PITB", "PITMIT", "PITDS", "PITZ", "PITM"}))
                 << osoba;
     }},
    {"SeparateOnlyTheSpouseFilesPit37", 3,
     [](auto& z) {
         // Only the spouse files, so PIT/D shows no who or where option rows. The rebuild forces
         // nPitDKogo to 2 and nPitDGdzie to 3, which the placement case below captions as PIT-37.
         z.lPit37[2] = z.lPitD = true;
         z.nPitDKogo = 1;
         z.nPitDGdzie = 1;
     },
     {{"PITD", "PIT/D"}, {"MALZONEK/PIT37", "PIT-37"}}, {"PITD/PITDKOGO", "PITD/PITDGDZIE"},
     [](const auto& z) {
         EXPECT_EQ(z.nPitDKogo, 2);
         EXPECT_EQ(z.nPitDGdzie, 3);
     },
     {}, {}},
    {"BothSpousesFileSoPitDAsksWhose", 3,
     [](auto& z) {
         // 7 is outside the choices, so the rebuild resets it to 1. One click moves it to 2,
         // captioned as the spouse's return, and also moves nPitDGdzie to 2, with the spouse
         // filing only PIT-36.
         z.lPit37[1] = z.lPit36[2] = z.lPitD = true;
         z.nPitDKogo = 7;
     },
     {{"PITD/PITDKOGO", QString::fromUtf8("Dołącz do zeznania podatnika") + kZmien}}, {},
     [](const auto& z) { EXPECT_EQ(z.nPitDKogo, 1); }, "PITD/PITDKOGO",
     [](const auto& z, const auto& p) {
         EXPECT_EQ(z.nPitDKogo, 2);
         EXPECT_EQ(z.nPitDGdzie, 2);
         EXPECT_EQ(p.wiersz("PITD/PITDKOGO")->cTresc, QString::fromUtf8("Dołącz do zeznania małżonka"));
     }},
    {"PitDPlacementSkipsAReturnNotFiled", 1,
     [](auto& z) {
         // 2 names a return this set does not file, so the rebuild moves it to 3 (PIT-37). One
         // click then wraps it to 1 (PIT-28), skipping the unfiled one.
         z.lPit28[1] = z.lPit37[1] = z.lPitD = true;
         z.nPitDGdzie = 2;
     },
     {{"PITD/PITDGDZIE", QString::fromUtf8("Dołączony do PIT-37") + kZmien}, {"PITD/PIT2K", "PIT/2K"}}, {},
     [](const auto& z) { EXPECT_EQ(z.nPitDGdzie, 3); }, "PITD/PITDGDZIE",
     [](const auto& z, const auto& p) {
         EXPECT_EQ(z.nPitDGdzie, 1);
         EXPECT_EQ(p.wiersz("PITD/PITDGDZIE")->podpis(), QString::fromUtf8("Dołączony do PIT-28") + kZmien);
     }},
    {"NoReturnForPitD", 1, [](auto& z) { z.lPit38[1] = z.lPitD = z.lPit2K = true; }, {{"PIT38", "PIT-38"}},
     {"PITD"},
     [](const auto& z) {
         // PIT-38 alone offers PIT/D no return. The rebuild clears both PIT/D and PIT/2K, and no
         // PITD row is built.
         EXPECT_FALSE(z.lPitD);
         EXPECT_FALSE(z.lPit2K);
     },
     {}, {}},
    {"RemovingPitDKeepsPit2K", 1, [](auto& z) { z.lPit37[1] = z.lPitD = z.lPit2K = true; }, {{"PITD/PIT2K", "PIT/2K"}},
     {}, {}, "PITD",
     [](const auto& z, const auto& p) {
         // Taking PIT/D off leaves PIT/2K filed, and the PITD row stays with a changed icon.
         EXPECT_FALSE(z.lPitD);
         EXPECT_TRUE(z.lPit2K);
         EXPECT_EQ(p.wiersz("PITD")->nIkona, 9);
     }},
    {"Pit37AloneTakesNoPitZG", 1,
     [](auto& z) {
         // With only PIT-37 filed, the rebuild zeroes the PIT/ZG count and builds no PITZG row.
         z.lPit37[1] = true;
         z.nPitZG[1] = 1;
     },
     {}, {"PITZG"}, [](const auto& z) { EXPECT_EQ(z.nPitZG[1], 0); }, {}, {}},
    {"PitZGBetweenPit36LAndPit38", 1,
     [](auto& z) {
         // With both PIT-36L and PIT-38 filed, the placement option appears: value 0 reads
         // PIT-36L, and one click sets 1, which reads PIT-38.
         z.lPit36L[1] = z.lPit38[1] = true;
         z.nPitZG[1] = 1;
         z.nPitZGGdzie[1] = 0;
     },
     {{"PITZG/PITZGGDZIE", QString::fromUtf8("Preferuj dołączanie do PIT-36L") + kZmien}}, {}, {}, "PITZG/PITZGGDZIE",
     [](const auto& z, const auto& p) {
         EXPECT_EQ(z.nPitZGGdzie[1], 1);
         EXPECT_EQ(p.wiersz("PITZG/PITZGGDZIE")->cTresc, QString::fromUtf8("Preferuj dołączanie do PIT-38"));
     }},
    {"JointSpouseOffersPitZGWithTheJointPit36", 2, [](auto& z) { z.lPit36[1] = z.lPit36L[1] = z.lPit36L[2] = true; },
     {{"MALZONEK/PITZG", "PIT/ZG"}, {"PODATNIK/PITZG", "PIT/ZG"}}, {"PIT36L", "PODATNIK/PIT36L", "MALZONEK/PIT36L"},
     {}, {}, {}},
    {"OutsideTheModesNoRows", 0, [](auto& z) { z.lPit37[1] = true; }, {}, {"SKLADA", "PIT37", "PODATNIK"}, {}, {}, {}},
};

// Each instance is named after its case, so names must be unique and hold only letters, digits and
// underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Sets, CompositionRows, ::testing::ValuesIn(kRowsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What each year's rows offer and how they name their actions.
struct YearRows {
    // Chooses the Env's edition, and its year also names the instance.
    const suite::Edition* edition;
    QStringList fresh;  // a fresh set's top-level rows, as shown
    QStringList pit28;  // under a filed PIT-28
    QStringList pit36L; // ids under a filed PIT-36L
    // jointOnRequest is the joint option's caption right after switching to joint mode;
    // jointSecond is its caption after one click on that option.
    QString jointOnRequest, jointSecond;
};

// Collects captions as shown, including the " [dodaj]" or " [zmień]" suffix.
QStringList captions(const std::vector<WierszSkladu>& wiersze) {
    QStringList out;
    for (const WierszSkladu& w : wiersze)
        out << w.podpis();
    return out;
}

class CompositionYears : public ::testing::TestWithParam<YearRows> {};

// One set goes through several rebuilds, and its flags accumulate, so each step depends on the
// state the steps before it left.
TEST_P(CompositionYears, OfferTheYearsFormsAndWords) {
    const YearRows& c = GetParam();
    doctest::Env env(*c.edition);
    FormularzZestawienie z(env.edition, env.registry);
    PomocnikKreatoraZestawienia p(z);
    p.UaktualnijWiersze();
    // In 2018 the add rows carry " [dodaj]"; in 2019 they carry no suffix, and a DSF-1 row
    // follows.
    EXPECT_EQ(captions(p.wiersze()), c.fresh);
    EXPECT_EQ(p.wiersz("SKLADA/SAMOTNIEDZIECI")->podpis(),
              QString::fromUtf8("Osoba nie wychowująca samotnie dzieci [zmień]"));

    z.lPit28[1] = z.lPit36L[1] = true;
    p.UaktualnijWiersze();
    EXPECT_EQ(captions(p.wiersz("PIT28")->aDzieci), c.pit28);
    EXPECT_EQ(ids(p.wiersz("PIT36L")->aDzieci), c.pit36L);
    // An annex the year knows is counted by its row.
    const QString first = p.wiersz("PIT28")->aDzieci.front().cID;
    ASSERT_TRUE(p.wybierz("PIT28/" + first));
    EXPECT_EQ(z.nPit28Pit28A[1], c.edition->formSet.pit28A ? 1 : 0);
    EXPECT_EQ(z.nPit28Pit28B[1], c.edition->formSet.pit28A ? 0 : 1);

    // PIT/ZG between PIT-36L and PIT-38: the option row and its one click.
    z.lPit38[1] = true;
    z.nPitZG[1] = 1;
    p.UaktualnijWiersze();
    EXPECT_EQ(p.wiersz("PITZG/PITZGGDZIE")->podpis(), QString::fromUtf8("Preferuj dołączanie do PIT-36L [zmień]"));
    ASSERT_TRUE(p.wybierz("PITZG/PITZGGDZIE"));
    EXPECT_EQ(p.wiersz("PITZG/PITZGGDZIE")->podpis(), QString::fromUtf8("Preferuj dołączanie do PIT-38 [zmień]"));

    // The joint options; three clicks on the mode row come back to one person.
    ASSERT_TRUE(p.wybierz("SKLADA"));
    EXPECT_EQ(p.wiersz("SKLADA/WSPOLNIEJAK")->podpis(), c.jointOnRequest);
    ASSERT_TRUE(p.wybierz("SKLADA/WSPOLNIEJAK"));
    EXPECT_EQ(z.nOpcjaWspolnegoRozliczania, 2);
    EXPECT_EQ(p.wiersz("SKLADA/WSPOLNIEJAK")->podpis(), c.jointSecond);
    // Two more clicks go 2→3→1, back to one person, and the mode row stays first.
    ASSERT_TRUE(p.wybierz("SKLADA"));
    ASSERT_TRUE(p.wybierz("SKLADA"));
    EXPECT_EQ(z.nSklada, 1);
    EXPECT_EQ(p.wiersze().front().podpis(), QString::fromUtf8("Zestawienie składane przez jedną osobę [zmień]"));
}

const YearRows kYearRows[] = {
    {&editions::edition2018(),
     {QString::fromUtf8("Zestawienie składane przez jedną osobę [zmień]"),
      "PIT-28 [dodaj]", "PIT-36 [dodaj]",
      "PIT-37 [dodaj]", "PIT-36L [dodaj]", "PIT-38 [dodaj]", "PIT-39 [dodaj]"},
     {"PIT-28/A [dodaj]", "PIT-28/B [dodaj]", "PIT/O [dodaj]"},
     {"PITB", "PITMIT", "PITDS", "PITZ"},
     QString::fromUtf8("Zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy. [zmień]"),
     QString::fromUtf8("Zgodnie z wnioskiem, o którym mowa w art. 6a ust. 1 ustawy. [zmień]")},
    {&editions::edition2019(),
     {QString::fromUtf8("Zestawienie składane przez jedną osobę [zmień]"),
      "PIT-28", "PIT-36", "PIT-37", "PIT-36L",
      "PIT-38", "PIT-39", "DSF-1"},
     {"PIT-28/B", "PIT/O"},
     {"PITB", "PITMIT", "PITO", "PITDS", "PITZ"},
     QString::fromUtf8("Zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy. [zmień]"),
     QString::fromUtf8("W sposób przewidziany dla wdów i wdowców. [zmień]")},
};

// Yields names such as "Y2018" and "Y2019".
INSTANTIATE_TEST_SUITE_P(Sets, CompositionYears, ::testing::ValuesIn(kYearRows),
                         [](const auto& info) { return "Y" + std::to_string(info.param.edition->year); });

// A return taken off takes its PIT-28/A copies with it before the forms are made.
TEST(CompositionTidy, Pit28AGoesWithItsReturn) {
    // Only PIT-37 is filed, so the PIT-28/A copies belong to no filed return and uporzadkuj clears
    // them.
    doctest::Env env(editions::edition2018());
    FormularzZestawienie z(env.edition, env.registry);
    z.lPit37[1] = true;
    z.nPit28Pit28A[1] = 1;
    PomocnikKreatoraZestawienia::uporzadkuj(z);
    EXPECT_EQ(z.nPit28Pit28A[1], 0);
}

// Joint spouses file no PIT-36L and PIT-28 only in the taxpayer's element: what the set was
// given before is cleared before the forms are made, with the annexes of returns not filed.
TEST(CompositionTidy, TheSetKeepsOnlyWhatItsModeFiles) {
    doctest::Env env;
    FormularzZestawienie z(env.edition, env.registry);
    z.nSklada = 2;
    // In joint mode the spouse keeps PIT-38, but PIT-36L is cleared for both persons and PIT-28
    // and PIT-37 for the spouse.
    z.lPit36L[1] = z.lPit36L[2] = z.lPit28[2] = z.lPit37[2] = z.lPit38[2] = true;
    z.nPit36LPitO[1] = 1;
    z.nPit28PitO[2] = 1;
    z.lPit37[1] = true;
    PomocnikKreatoraZestawienia::uporzadkuj(z);
    EXPECT_FALSE(z.lPit36L[1] || z.lPit36L[2] || z.lPit28[2] || z.lPit37[2]);
    EXPECT_TRUE(z.lPit37[1] && z.lPit38[2]);
    // The annex counts of cleared returns are zeroed as well.
    EXPECT_EQ(z.nPit36LPitO[1], 0);
    EXPECT_EQ(z.nPit28PitO[2], 0);
}

// The tree as the user works it: clicks and keys on the widget.
struct Tree {
    // Members are built in declaration order, so env exists before z uses it. They are destroyed
    // in reverse, so the view goes before the helper and the helper before the set.
    doctest::Env env;
    FormularzZestawienie z{env.edition, env.registry};
    std::unique_ptr<PomocnikKreatoraZestawienia> p;
    std::unique_ptr<WidokSkladu> w;

    // The helper and view are made only after set has run, so the first tree reflects the filled
    // set.
    explicit Tree(const std::function<void(FormularzZestawienie&)>& set = {}) {
        if (set) set(z);
        p = std::make_unique<PomocnikKreatoraZestawienia>(z);
        w = std::make_unique<WidokSkladu>(*p);
        // Sizing and showing the widget lays out its items, so visualItemRect gives usable points
        // to click.
        w->resize(520, 600);
        w->show();
    }
    QTreeWidget& tree() const { return *w->drzewo(); }
    QTreeWidgetItem* item(const QString& path) const { return w->element(path); }
    QString caption(const QString& path) const {
        QTreeWidgetItem* i = item(path);
        return i ? i->text(0) : QString();
    }
    // Sends a press and then a release to the viewport, where the tree handles mouse input. The
    // release carries NoButton because no button is held once it is up.
    void press(QPoint at) {
        QMouseEvent down(QEvent::MouseButtonPress, at, tree().viewport()->mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree().viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, tree().viewport()->mapToGlobal(at), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree().viewport(), &up);
    }
    void click(const QString& path) {
        QTreeWidgetItem* i = item(path);
        ASSERT_NE(i, nullptr) << path.toStdString();
        // Aims at the centre of the item's rect, so the press lands on the row and not on the
        // expand control to its left.
        press(tree().visualItemRect(i).center());
    }
    void key(int k) {
        // Space carries the text " " that a real key press would carry; other keys are sent with
        // no text.
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_Space ? QStringLiteral(" ") : QString());
        QApplication::sendEvent(&tree(), &e);
    }
};

// Each click advances the mode. The mode item stays the same object, and it has one option child
// in modes 2 and 1 and none in 3.
TEST(CompositionTree, ModeRowCyclesWithItsOption) {
    Tree t;
    const struct {
        int mode;
        const char* caption;
        const char* option;
    } steps[] = {
        {2, "Zestawienie składane przez małżeństwo wspólnie", "WSPOLNIEJAK"},
        {3, "Zestawienie składane przez małżeństwo indywidualnie", nullptr},
        {1, "Zestawienie składane przez jedną osobę", "SAMOTNIEDZIECI"},
    };
    EXPECT_EQ(t.caption("SKLADA"), QString::fromUtf8("Zestawienie składane przez jedną osobę [zmień]"));
    EXPECT_NE(t.item("SKLADA/SAMOTNIEDZIECI"), nullptr);
    QTreeWidgetItem* mode = t.item("SKLADA");
    for (const auto& s : steps) {
        t.click("SKLADA");
        EXPECT_EQ(t.z.nSklada, s.mode);
        EXPECT_EQ(t.item("SKLADA"), mode) << s.mode;
        EXPECT_EQ(t.caption("SKLADA"), QString::fromUtf8(s.caption) + QString::fromUtf8(" [zmień]"));
        EXPECT_EQ(mode->childCount(), s.option ? 1 : 0);
        if (s.option) {
            EXPECT_NE(t.item(QStringLiteral("SKLADA/") + s.option), nullptr);
        }
    }
}

TEST(CompositionTree, JointOptionReadsWidowsUnlessOnRequestAndAClickSetsRequest) {
    Tree t([](FormularzZestawienie& z) {
        z.nSklada = 2;
        z.nOpcjaWspolnegoRozliczania = 0;
    });
    // With option 0 the caption reads as the widows' rule; one click sets 1, the on-request
    // wording.
    EXPECT_EQ(t.caption("SKLADA/WSPOLNIEJAK"), QString::fromUtf8("W sposób przewidziany dla wdów i wdowców. [zmień]"));
    t.click("SKLADA/WSPOLNIEJAK");
    EXPECT_EQ(t.z.nOpcjaWspolnegoRozliczania, 1);
    EXPECT_EQ(t.caption("SKLADA/WSPOLNIEJAK"),
              QString::fromUtf8("Zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy. [zmień]"));
}

TEST(CompositionTree, SingleParentOptionFlips) {
    Tree t;
    EXPECT_EQ(t.caption("SKLADA/SAMOTNIEDZIECI"), QString::fromUtf8("Osoba nie wychowująca samotnie dzieci [zmień]"));
    t.click("SKLADA/SAMOTNIEDZIECI");
    EXPECT_TRUE(t.z.lWychowujeSamotnieDzieci);
    EXPECT_EQ(t.caption("SKLADA/SAMOTNIEDZIECI"), QString::fromUtf8("Osoba wychowująca samotnie dzieci [zmień]"));
}

// Joint to separate: the returns move under the person nodes, which stay the same items, as
// does the mode row; a node the user collapsed stays collapsed.
TEST(CompositionTree, ItemsKeepTheirPlaceAndStateAcrossAModeChange) {
    // Joint mode with PIT-37 and PIT-28 on the taxpayer's entries. In joint mode these returns sit
    // at the top level; after the switch to separate mode they sit under PODATNIK.
    Tree t([](FormularzZestawienie& z) {
        z.nSklada = 2;
        z.lPit37[1] = z.lPit28[1] = true;
    });
    QTreeWidgetItem* mode = t.item("SKLADA");
    QTreeWidgetItem* taxpayer = t.item("PODATNIK");
    QTreeWidgetItem* spouse = t.item("MALZONEK");
    ASSERT_TRUE(mode && taxpayer && spouse && t.item("PIT28") && t.item("PIT37"));
    EXPECT_TRUE(taxpayer->isExpanded());
    taxpayer->setExpanded(false);
    t.click("SKLADA");
    ASSERT_EQ(t.z.nSklada, 3);
    EXPECT_EQ(t.item("SKLADA"), mode);
    EXPECT_EQ(t.item("PODATNIK"), taxpayer);
    EXPECT_EQ(t.item("MALZONEK"), spouse);
    EXPECT_EQ(t.item("PIT28"), nullptr);
    EXPECT_EQ(t.item("PIT37"), nullptr);
    EXPECT_NE(t.item("PODATNIK/PIT28"), nullptr);
    EXPECT_NE(t.item("PODATNIK/PIT37"), nullptr);
    EXPECT_NE(t.item("MALZONEK/PIT36"), nullptr);
    EXPECT_FALSE(taxpayer->isExpanded());
    EXPECT_TRUE(spouse->isExpanded());
    // The items stand in row order.
    QStringList top;
    // Qt::UserRole holds each item's row id, so the widget's order is compared with the helper's
    // rows.
    for (int i = 0; i < t.tree().topLevelItemCount(); ++i)
        top << t.tree().topLevelItem(i)->data(0, Qt::UserRole).toString();
    EXPECT_EQ(top, ids(t.p->wiersze()));
    QStringList under;
    for (int i = 0; i < taxpayer->childCount(); ++i)
        under << taxpayer->child(i)->data(0, Qt::UserRole).toString();
    EXPECT_EQ(under, ids(t.p->wiersz("PODATNIK")->aDzieci));
}

TEST(CompositionTree, ArrowsOnlyMarkSpaceActsAndTheExpandButtonNever) {
    Tree t([](FormularzZestawienie& z) { z.lPit37[1] = true; });
    t.tree().setFocus();
    t.tree().setCurrentItem(t.item("SKLADA"));
    // Down marks the option row, then the PIT-28 row, then the PIT-37 row: nothing changes.
    for (int i = 0; i < 3; ++i)
        t.key(Qt::Key_Down);
    EXPECT_EQ(t.z.nSklada, 1);
    EXPECT_FALSE(t.z.lWychowujeSamotnieDzieci);
    EXPECT_FALSE(t.z.lPit28[1]);
    ASSERT_EQ(t.tree().currentItem(), t.item("PIT37"));
    // Space runs the current row's action, so the filed PIT-37 is taken off.
    t.key(Qt::Key_Space);
    EXPECT_FALSE(t.z.lPit37[1]);
    // A press on the expand button left of the row collapses it and runs nothing.
    t.click("PIT36");
    ASSERT_TRUE(t.z.lPit36[1]);
    QTreeWidgetItem* pit36 = t.item("PIT36");
    ASSERT_TRUE(pit36->isExpanded());
    const QRect r = t.tree().visualItemRect(pit36);
    // A point half an indentation left of the item rect falls in the branch area, so the press
    // only toggles expansion.
    t.press({r.left() - t.tree().indentation() / 2, r.center().y()});
    EXPECT_TRUE(t.z.lPit36[1]);
    EXPECT_FALSE(pit36->isExpanded());
    t.press({r.left() - t.tree().indentation() / 2, r.center().y()});
    EXPECT_TRUE(t.z.lPit36[1]);
    ASSERT_TRUE(pit36->isExpanded());
    // One click runs the action once: twice on the same row is back where it was.
    t.click("PIT36/PITO");
    EXPECT_EQ(t.z.nPit36PitO[1], 1);
    t.click("PIT36/PITO");
    EXPECT_EQ(t.z.nPit36PitO[1], 0);
}

TEST(CompositionTree, SpaceOnAPersonNodeDoesNothingAndSetDataRefreshes) {
    Tree t([](FormularzZestawienie& z) { z.nSklada = 3; });
    t.tree().setFocus();
    t.tree().setCurrentItem(t.item("PODATNIK"));
    // A person node has no action, so Space changes nothing and the view reports no data.
    t.key(Qt::Key_Space);
    EXPECT_EQ(t.z.nSklada, 3);
    EXPECT_FALSE(t.w->pobierzDana().isValid());
    // A change made outside shows after setData, whatever its value.
    t.z.lPit37[2] = true;
    EXPECT_EQ(t.item("MALZONEK/PIT37")->data(0, Qt::UserRole + 1).toInt(), 8);
    t.w->ustawDana(QStringLiteral("anything"));
    EXPECT_EQ(t.item("MALZONEK/PIT37")->data(0, Qt::UserRole + 1).toInt(), 4);
    EXPECT_NE(t.item("MALZONEK/PIT37/PITO"), nullptr);
}

TEST(CompositionTree, IconsAreDrawn) {
    // Every icon number from 3 to 10 must draw a non-null 16-pixel image that differs from each
    // lower number's image.
    for (int n = 3; n <= 10; ++n) {
        const QImage a = wizards::ikonaSkladu(n).pixmap(16, 16).toImage();
        EXPECT_FALSE(a.isNull()) << n;
        for (int m = 3; m < n; ++m)
            EXPECT_NE(a, wizards::ikonaSkladu(m).pixmap(16, 16).toImage()) << n << " " << m;
    }
}

} // namespace
