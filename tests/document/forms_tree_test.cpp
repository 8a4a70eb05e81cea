/*
 * Checks how a filled set of tax forms becomes a tree of nodes, and how that tree is shown in a
 * widget. The parameterised cases fill a set through doctest::Env in layout 1, 2 or 3, render
 * strukturaDrzewa as text lines and compare them with the expected lines. A further test fills
 * every form and checks that each form of the set is reached by some node's action. The view tests
 * drive MenuFormularzy through TreeView::sync, which switches the widget off before pruning and
 * filling it, and they compare item pointers to see which items survive a rebuild.
 */
#include "DocumentTestSupport.h"

#include "document/FormsTree.h"
#include "editions/2018/Edition2018.h"
#include "document/MenuFormularzy.h"
#include "forms/engine/data/FormularzDane.h"

#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

using document::Akcja;
using document::MenuFormularzy;
using document::MenuFormularzyFormularz;
using document::Wezel;
using engine::FormularzZestawienie;

// One parameterised case: the layout passed as nSklada to env.set, the function that sets the
// set's flags and counts, and the lines the tree must render to, in order, with two spaces of
// indentation per level.
struct TreeCase {
    const char* name;
    // In the expected lines, layout 3 puts Podatnik and Małżonek at the top, layout 2 puts them
    // under a form, and layout 1 names no person at all.
    int nSklada;
    std::function<void(FormularzZestawienie&)> sklad;
    QStringList expected;
    const suite::Edition* edition = nullptr; // none: 2019
};

class TreeContent : public ::testing::TestWithParam<TreeCase> {};

// Any change in a node's rendered line, its indentation or the order of siblings fails the case.
TEST_P(TreeContent, ShowsTheSetsForms) {
    const TreeCase& c = GetParam();
    doctest::Env env(c.edition ? *c.edition : editions::edition2019());
    const auto z = env.set(c.nSklada, c.sklad);
    EXPECT_EQ(doctest::linesOf(document::strukturaDrzewa(*z)), c.expected);
}

// Several cases set the same flags in another layout or edition. For example, a spouse's lone
// Pit/B in layout 2 gives a Pit/B heading holding a Małżonek node in both editions.
const TreeCase kTreeCases[] = {
    {"SinglePit36Alone", 1, [](FormularzZestawienie& z) { z.lPit36[1] = true; }, {"Pit-36 [4] PIT360 -> 1(0)"}},
    {"SinglePit36WithAnnexes", 1,
     [](FormularzZestawienie& z) {
         // Any annex turns the single Pit-36 line of SinglePit36Alone into a Pit-36 heading that
         // holds the return and its annexes.
         z.lPit36[1] = true;
         z.nPit36PitB[1] = 2;
         z.nPit36PitO[1] = 1;
     },
     {"Pit-36 [3]", "  Pit-36 [4] PIT360 -> 1(0)", "  Pit/B [5] PITB000 -> 6(0,0,0)", "  Pit/O [4] PITO01 -> 4(0,1)"}},
    {"SinglePit36HidesPit37", 1,
     [](FormularzZestawienie& z) { z.lPit36[1] = z.lPit37[1] = true; },
     {"Pit-36 [4] PIT360 -> 1(0)"}},
    {"SingleEveryKindInOrder", 1,
     [](FormularzZestawienie& z) {
         // Every kind is set for person 1, so the order of the expected top-level lines is the
         // order the tree gives to kinds, not the order used here.
         z.lPit37[1] = z.lPit38[1] = z.lPit39[1] = z.lDsf1[1] = z.lPit36L[1] = z.lPit28[1] = true;
         z.lDsf1OrdZU[1] = z.lPit28OrdZU[1] = true;
         z.nPit36LPitO[1] = z.nPit36LPitB[1] = 1;
         // lPitD and lPit2K are flags of the whole set and are not indexed by person.
         z.lPitD = z.lPit2K = true;
         // Three Pit/ZG copies still give one node, PITZG00.
         z.nPitZG[1] = 3;
         z.lPitM[1] = true;
     },
     {"Pit-37 [4] PIT370 -> 2(0)", "Pit-38 [4] PIT380 -> 13(0)", "Pit-39 [4] PIT390 -> 18(0)", "Dsf-1 [3]",
      "  Dsf-1 [4] DSF10 -> 23(0)", "  Ord-ZU [5] ORDZU0_DSF1 -> 19(0,7)", "Pit-36L [3]",
      "  Pit-36L [4] PIT36L0 -> 12(0)", "  Pit/B [5] PITB010 -> 6(0,1,0)", "  Pit/O [5] PITO010 -> 4(0,4,0)",
      "Pit-28 [3]", "  Pit-28 [4] PIT280 -> 8(0)", "  Ord-ZU [4] ORDZU0_28 -> 19(0,1)", "Pit/D [4] PITD0 -> 3(0)",
      "Pit-2K [4] PIT2K0 -> 7(0)", "Pit/ZG [4] PITZG00 -> 16(0,0)", "Pit/M [4] PITM0 -> 5(0)"}},
    {"Pit2KWithoutPitD", 1,
     [](FormularzZestawienie& z) {
         z.lPit37[1] = true;
         // Pit-2K without Pit/D produces no node: the expected tree holds only Pit-37.
         z.lPit2K = true;
     },
     {"Pit-37 [4] PIT370 -> 2(0)"}},
    {"JointPit36SpouseBusinessAnnex", 2,
     [](FormularzZestawienie& z) {
         z.lPit36[1] = true;
         // Index 2 here is the spouse, who shows as person 1 in the expected call 6(1,0,0),
         // because calls count persons from zero.
         z.nPit36PitB[2] = 1;
     },
     {"Pit-36 [3]", "  Pit-36 [4] PIT360 -> 1(0)", "  Pit/B [3]", "    Małżonek [7] PITB100 -> 6(1,0,0)"}},
    {"JointPit38WithSpouseOrdZu", 2,
     [](FormularzZestawienie& z) {
         z.lPit37[1] = true;
         z.lPit38[1] = z.lPit38[2] = true;
         // Both persons file Pit-38, so the heading splits into Podatnik and Małżonek. The
         // spouse's Ord-ZU follows under Małżonek with return argument 5, which is the place of
         // PIT38 in the Ord-ZU list of mainReturnArgument.
         z.lPit38OrdZU[2] = true;
     },
     {"Pit-37 [4] PIT370 -> 2(0)", "Pit-38 [3]", "  Podatnik [3]", "    Pit-38 [6] PIT380 -> 13(0)",
      "  Małżonek [3]", "    Pit-38 [7] PIT381 -> 13(1)", "    Ord-ZU [5] ORDZU1_38 -> 19(1,5)"}},
    {"JointPersonsSideBySide", 2,
     [](FormularzZestawienie& z) {
         z.lPit37[1] = true;
         z.lDsf1[1] = z.lDsf1[2] = true;
         // Where only one person has a form, the heading still names that person: Pit/ZG and Pit/M
         // each show a single person node.
         z.nPitZG[2] = 1;
         z.lPitM[1] = true;
     },
     {"Pit-37 [4] PIT370 -> 2(0)", "Dsf-1 [3]", "  Podatnik [6] DSF10 -> 23(0)", "  Małżonek [7] DSF11 -> 23(1)",
      "Pit/ZG [3]", "  Małżonek [7] PITZG10 -> 16(1,0)", "Pit/M [3]", "  Podatnik [6] PITM0 -> 5(0)"}},
    // Each spouse files PIT-36L and PIT-28 alone; the joint layout gives them nodes too.
    {"JointPit36LAndSpousesPit28", 2,
     [](FormularzZestawienie& z) {
         z.lPit37[1] = true;
         z.lPit36L[1] = true;
         // The spouse's Pit-28 with a Pit-28/B gets a Małżonek subheading, while the taxpayer's
         // Pit-36L with nothing attached stays a plain line.
         z.lPit28[2] = true;
         z.nPit28Pit28B[2] = 1;
     },
     {"Pit-37 [4] PIT370 -> 2(0)", "Pit-36L [4] PIT36L0 -> 12(0)", "Pit-28 [3]", "  Małżonek [3]",
      "    Pit-28 [7] PIT281 -> 8(1)", "    Pit-28/B [5] PIT28B10 -> 10(1,0)"}},
    {"SeparateWithoutForms", 3, {}, {"Podatnik [3]", "Małżonek [3]"}},
    {"SeparatePitDOfTheSpouse", 3,
     [](FormularzZestawienie& z) {
         z.lPit37[2] = true;
         z.lPitD = z.lPit2K = true;
         // nPitDKogo = 2 moves Pit/D and Pit-2K under Małżonek in layout 3, yet their calls keep
         // person 0: 3(0) and 7(0).
         z.nPitDKogo = 2;
     },
     {"Podatnik [3]", "Małżonek [3]", "  Pit-37 [4] PIT371 -> 2(1)", "  Pit/D [4] PITD -> 3(0)",
      "  Pit-2K [4] PIT2K -> 7(0)"}},
    // The PIT/O of a PIT-36L is a form of the set: it keeps its node here as well.
    {"SeparatePit36LWithPitO", 3,
     [](FormularzZestawienie& z) {
         // Layout 3 gives each person a top-level node and nests that person's forms one level
         // deeper than in layout 1.
         z.lPit36L[1] = true;
         z.nPit36LPitO[1] = 1;
         z.lPit36[2] = true;
         z.nPit36PitB[2] = 1;
     },
     {"Podatnik [3]", "  Pit-36L [3]", "    Pit-36L [4] PIT36L0 -> 12(0)", "    Pit/O [5] PITO010 -> 4(0,4,0)",
      "Małżonek [3]", "  Pit-36 [3]", "    Pit-36 [4] PIT361 -> 1(1)", "    Pit/B [5] PITB100 -> 6(1,0,0)"}},
    // A set of the year with PIT-28/A.
    {"Y2018AlonePit37", 1, [](FormularzZestawienie& z) { z.lPit37[1] = true; }, {"Pit-37 [4] PIT370 -> 2(0)"},
     &editions::edition2018()},
    {"Y2018AlonePit36WithPitBAndPitO", 1,
     [](FormularzZestawienie& z) {
         z.lPit36[1] = true;
         // The 2018 edition renders Pit-36 with Pit/B and Pit/O exactly as SinglePit36WithAnnexes
         // does for 2019.
         z.nPit36PitB[1] = z.nPit36PitO[1] = 1;
     },
     {"Pit-36 [3]", "  Pit-36 [4] PIT360 -> 1(0)", "  Pit/B [5] PITB000 -> 6(0,0,0)", "  Pit/O [4] PITO01 -> 4(0,1)"},
     &editions::edition2018()},
    // Three copies, one node opening the first; PIT-28/A alone makes PIT-28 a group.
    {"Y2018AlonePit28WithThreePit28A", 1,
     [](FormularzZestawienie& z) {
         z.lPit28[1] = true;
         z.nPit28Pit28A[1] = 3;
     },
     {"Pit-28 [3]", "  Pit-28 [4] PIT280 -> 8(0)", "  Pit-28/A [5] PIT28A00 -> 9(0,0)"}, &editions::edition2018()},
    {"Y2018Pit28AComesBeforePit28B", 1,
     [](FormularzZestawienie& z) {
         z.lPit28[1] = true;
         // With one of each annex, Pit-28/A comes before Pit-28/B and Pit/O comes last. Its return
         // argument 3 is the place of PIT28 in the Pit/O list of mainReturnArgument.
         z.nPit28Pit28A[1] = z.nPit28Pit28B[1] = z.nPit28PitO[1] = 1;
     },
     {"Pit-28 [3]", "  Pit-28 [4] PIT280 -> 8(0)", "  Pit-28/A [5] PIT28A00 -> 9(0,0)",
      "  Pit-28/B [5] PIT28B00 -> 10(0,0)", "  Pit/O [4] PITO03 -> 4(0,3)"},
     &editions::edition2018()},
    {"Y2018JointSpousesPitBOnly", 2,
     [](FormularzZestawienie& z) {
         z.lPit36[1] = true;
         z.nPit36PitB[2] = 1;
     },
     {"Pit-36 [3]", "  Pit-36 [4] PIT360 -> 1(0)", "  Pit/B [3]", "    Małżonek [7] PITB100 -> 6(1,0,0)"},
     &editions::edition2018()},
    {"Y2018SeparateSpousesPit28A", 3,
     [](FormularzZestawienie& z) {
         z.lPit37[1] = z.lPit28[2] = true;
         z.nPit28Pit28A[2] = 1;
     },
     {"Podatnik [3]", "  Pit-37 [4] PIT370 -> 2(0)", "Małżonek [3]", "  Pit-28 [3]", "    Pit-28 [4] PIT281 -> 8(1)",
      "    Pit-28/A [5] PIT28A10 -> 9(1,0)"},
     &editions::edition2018()},
    {"Y2018SeparateSpousesPit36Annexes", 3,
     [](FormularzZestawienie& z) {
         z.lPit37[1] = z.lPit36[2] = true;
         // The three annexes of the spouse's Pit-36 keep the order Pit/B, Pit/BR, Pit/MIT under
         // Małżonek.
         z.nPit36PitB[2] = z.nPit36PitBR[2] = z.nPit36PitMIT[2] = 1;
     },
     {"Podatnik [3]", "  Pit-37 [4] PIT370 -> 2(0)", "Małżonek [3]", "  Pit-36 [3]", "    Pit-36 [4] PIT361 -> 1(1)",
      "    Pit/B [5] PITB100 -> 6(1,0,0)", "    Pit/BR [5] PITBR100 -> 20(1,0,0)",
      "    Pit/MIT [5] PITMIT100 -> 22(1,0,0)"},
     &editions::edition2018()},
    {"Y2018SeparateSpousesPit37OrdZu", 3,
     [](FormularzZestawienie& z) {
         z.lPit37[1] = z.lPit37[2] = true;
         // Ord-ZU attached to Pit-37 gets return argument 4, the place of PIT37 in the Ord-ZU
         // list.
         z.lPit37OrdZU[2] = true;
     },
     {"Podatnik [3]", "  Pit-37 [4] PIT370 -> 2(0)", "Małżonek [3]", "  Pit-37 [3]", "    Pit-37 [4] PIT371 -> 2(1)",
      "    Ord-ZU [5] ORDZU1_37 -> 19(1,4)"},
     &editions::edition2018()},
    {"Y2018Pit2KWithoutPitD", 1,
     [](FormularzZestawienie& z) { z.lPit37[1] = z.lPit2K = true; }, {"Pit-37 [4] PIT370 -> 2(0)"},
     &editions::edition2018()},
};

// Each case's name becomes its test name, so names must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, TreeContent, ::testing::ValuesIn(kTreeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TreeNodes, UninitialisedSetHasAnEmptyRoot) {
    doctest::Env env;
    // A FormularzZestawienie built directly, not through env.set, yields a root with no children
    // even with lPit37 set.
    engine::FormularzZestawienie z(env.edition, env.registry);
    z.lPit37[1] = true;
    EXPECT_TRUE(document::strukturaDrzewa(z).dzieci.empty());
}

// The opener call that shows a form, as the tree's actions make it.
using Call = std::tuple<int, int, int>; // type, person, main return (-1 none)

// Turns the main return a form is attached to into the index the opener expects. Empty gives -1.
// Pit/O and Ord-ZU use the place in their list, whose first entry is empty so real returns count
// from 1; other annexes give 0 for PIT36 and 1 for PIT36L. For example, Pit/O of PIT28 gives 3 and
// Ord-ZU of PIT38 gives 5, while an unlisted return gives -1 from indexOf.
int mainReturnArgument(const QString& annex, const QString& ret) {
    if (ret.isEmpty()) return -1;
    if (annex == "PITO") return QStringList{"", "PIT36", "PIT37", "PIT28", "PIT36L"}.indexOf(ret);
    if (annex == "ORDZU") return QStringList{"", "PIT28", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "DSF1"}.indexOf(ret);
    return QStringList{"PIT36", "PIT36L"}.indexOf(ret);
}

// Walks the tree depth first and records each node's action as a Call, with -1 for a missing
// person or main return; nodes without an action add nothing. The set drops duplicates, so the
// test checks presence only.
void collectCalls(const Wezel& w, std::set<Call>& out) {
    if (w.akcja)
        out.insert({w.akcja->typ, w.akcja->argumenty.osoba.value_or(-1), w.akcja->argumenty.doKtorego.value_or(-1)});
    for (const auto& c : w.dzieci)
        collectCalls(c, out);
}

// For both editions and all three layouts, fills every form for both persons and requires every
// form of the resulting set to be reached by some node's action.
TEST(TreeNodes, EveryFormOfAFullSetHasANodeInEveryLayout) {
    for (const suite::Edition* e : {&editions::edition2019(), &editions::edition2018()})
    for (int mode : {1, 2, 3}) {
        doctest::Env env(*e);
        // Only what the year's set counts: a year lacking a form never has it set.
        const suite::FormSet& rok = e->formSet;
        const auto z = env.set(mode, [&rok](FormularzZestawienie& s) {
            s.lPitD = s.lPit2K = true;
            for (int p = 1; p <= 2; ++p) {
                s.lPit28[p] = s.lPit36[p] = s.lPit36L[p] = s.lPit38[p] = s.lPit39[p] = true;
                s.lPitM[p] = s.lPit36PitZ[p] = s.lPit36LPitZ[p] = true;
                for (engine::Osoby<int>* n : {&s.nPit36PitB, &s.nPit36LPitB, &s.nPit36PitBR, &s.nPit36LPitBR,
                                              &s.nPit36PitMIT, &s.nPit36LPitMIT, &s.nPit36PitDS, &s.nPit36LPitDS,
                                              &s.nPit36PitO, &s.nPit28PitO, &s.nPit28Pit28B, &s.nPitZG})
                    (*n)[p] = 2;
                for (engine::Osoby<bool>* f : {&s.lPit28OrdZU, &s.lPit36OrdZU, &s.lPit36LOrdZU, &s.lPit38OrdZU,
                                               &s.lPit39OrdZU})
                    (*f)[p] = true;
                // For example, with rok.dsf1 false neither Dsf-1 nor its Ord-ZU is requested for
                // either person.
                s.lDsf1[p] = s.lDsf1OrdZU[p] = rok.dsf1;
                s.nPit36LPitO[p] = rok.pitOReturns.contains("PIT36L") ? 2 : 0;
                s.nPit28Pit28A[p] = rok.pit28A ? 2 : 0;
            }
        });
        std::set<Call> calls;
        collectCalls(document::strukturaDrzewa(*z), calls);
        // Guards against a set left nearly empty, for which the loop below would pass with little
        // to check.
        ASSERT_GT(z->aFormularzDane.size(), 40u);
        for (const auto& fd : z->aFormularzDane) {
            // Pit/D and Pit-2K belong to the whole set and are opened with person 0. Every other
            // form uses its one-based nSklada minus one, with 1 assumed when nSklada is absent.
            const bool perSet = fd->cFormularz == "PITD" || fd->cFormularz == "PIT2K";
            const int person = fd->nSklada.value_or(1);
            const QString ret = fd->cZalacznikDo.value_or(QString());
            // The wanted type is looked up in the registry by the form's name.
            const Call want{env.registry.find(fd->cFormularz)->typeNumber, perSet ? 0 : person - 1,
                            mainReturnArgument(fd->cFormularz, ret)};
            EXPECT_TRUE(calls.count(want)) << e->year << " mode " << mode << ": " << fd->cFormularz.toStdString() << " of person "
                                           << person << " for " << ret.toStdString();
        }
    }
}

// --- The tree view and its synchronisation ---

Wezel node(const QString& caption, int typ = 0, const QString& info = {}) {
    // A nonzero typ makes a form node: an action of that type with person 0, 4 as the second
    // MAKECHILD argument, and info defaulting to the caption. Zero makes a heading with 3, no
    // action and the given info.
    std::optional<Akcja> a;
    if (typ) a = Akcja{typ, {0, {}, {}}};
    return document::MAKECHILD(caption, typ ? 4 : 3, a, info.isEmpty() && typ ? caption : info);
}

Wezel rootOf(std::initializer_list<Wezel> children) {
    Wezel r;
    for (const Wezel& c : children)
        r.dzieci.push_back(c);
    return r;
}

// Wraps the widget and appends to opened the action type of each form it opens, so tests see which
// actions ran.
struct TreeView {
    MenuFormularzy tree;
    QList<int> opened;

    void sync(const Wezel& root) {
        // Switching off first keeps the selection changes caused by pruning and insertion from
        // opening forms. The widget is switched back on only after expanding.
        tree.wlacz(false);
        // Pruning comes before filling so that items that still match stay in place, keeping their
        // pointers and selection.
        document::odlaczZbedne(root.dzieci, tree.rootItem());
        document::uzupelnijBrakujace(root, tree.rootItem(),
                                     [this](const Akcja& a) { return [this, a] { opened << a.typ; }; });
        tree.rozwin();
        tree.wlacz(true);
    }
    QTreeWidgetItem* top(int i) const { return tree.topLevelItem(i); }
    QStringList captions() const {
        QStringList out;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            out << top(i)->text(0);
        return out;
    }
};

TEST(FormsTreeView, SynchronisingKeepsMatchingItemsAndTheirState) {
    TreeView v;
    Wezel a = node("Pit-36");
    document::ADDCHILD(a, node("Pit-36", 1, "PIT360"));
    document::ADDCHILD(a, node("Pit/B", 6, "PITB000"));
    v.sync(rootOf({a, node("Pit-38", 13), node("Pit-39", 18)}));
    QTreeWidgetItem* group = v.top(0);
    QTreeWidgetItem* pit39 = v.top(2);
    // The selection is moved while switched off so it opens nothing; opened stays empty through
    // the whole test.
    v.tree.wlacz(false);
    v.tree.setCurrentItem(pit39);
    v.tree.wlacz(true);

    // The same structure again changes nothing.
    v.sync(rootOf({a, node("Pit-38", 13), node("Pit-39", 18)}));
    EXPECT_EQ(v.top(0), group);
    EXPECT_EQ(v.top(2), pit39);

    // A form in the middle goes: only its item; the later sibling stays with its selection.
    a.dzieci.pop_back();
    // Pit/B is gone from the group and Pit-38 from the top level, yet the group item and the
    // Pit-39 item remain the same objects.
    v.sync(rootOf({a, node("Pit-39", 18)}));
    EXPECT_EQ(v.captions(), (QStringList{"Pit-36", "Pit-39"}));
    EXPECT_EQ(v.top(0), group);
    EXPECT_EQ(group->childCount(), 1);
    EXPECT_EQ(v.top(1), pit39);
    EXPECT_EQ(v.tree.currentItem(), pit39);
    EXPECT_TRUE(v.opened.isEmpty());
}

TEST(FormsTreeView, NodeBeforeExistingSiblingsRemakesThemExpanded) {
    TreeView v;
    Wezel g = node("Pit-38");
    document::ADDCHILD(g, node("Podatnik", 13, "PIT380"));
    v.sync(rootOf({node("Pit-37", 2), g}));
    QTreeWidgetItem* oldGroup = v.top(1);
    // Inserting Pit-36L before the Pit-38 group replaces that group with a fresh item rather than
    // moving it, and the new item is still expanded and holds its child.
    v.sync(rootOf({node("Pit-37", 2), node("Pit-36L", 12), g}));
    EXPECT_EQ(v.captions(), (QStringList{"Pit-37", "Pit-36L", "Pit-38"}));
    EXPECT_NE(v.top(2), oldGroup);
    EXPECT_TRUE(v.top(2)->isExpanded());
    EXPECT_EQ(v.top(2)->child(0)->text(0), "Podatnik");
}

TEST(FormsTreeView, UnchangedItemKeepsItsOldAction) {
    TreeView v;
    v.sync(rootOf({node("Pit-37", 2, "PIT370")}));
    // Same caption and info but another type: the item is kept, and its callback still opens type
    // 2, not 8.
    v.sync(rootOf({node("Pit-37", 8, "PIT370")}));
    v.tree.setCurrentItem(v.top(0));
    EXPECT_EQ(v.opened, QList<int>{2});
}

TEST(FormsTreeView, MarkingRunsOnlyFormItemsAndOnlyWhileOn) {
    TreeView v;
    Wezel g = node("Pit-38");
    document::ADDCHILD(g, node("Podatnik", 13, "PIT380"));
    v.sync(rootOf({g, node("Pit-37", 2)}));
    v.tree.setCurrentItem(v.top(0)); // a heading
    // A heading has no action, so selecting it opens nothing, and selecting a form while switched
    // off opens nothing either.
    v.tree.wlacz(false);
    v.tree.setCurrentItem(v.top(1));
    v.tree.wlacz(true);
    EXPECT_TRUE(v.opened.isEmpty());
    // Only a form item selected while switched on runs its action.
    v.tree.setCurrentItem(v.top(0)->child(0));
    EXPECT_EQ(v.opened, QList<int>{13});
}

// A rebuild of an unchanged set of the year with PIT-28/A leaves every item in place.
TEST(FormsTreeView, RebuildingAnUnchangedSetKeepsEveryItem) {
    // Pit-37 with one Pit/O and Pit-28 with two Pit-28/A give two groups of two items each, six in
    // all, because the Pit-28/A copies share one node.
    doctest::Env env(editions::edition2018());
    const auto z = env.set(1, [](FormularzZestawienie& s) {
        s.lPit28[1] = s.lPit37[1] = true;
        s.nPit28Pit28A[1] = 2;
        s.nPit37PitO[1] = 1;
    });
    TreeView v;
    v.sync(document::strukturaDrzewa(*z));
    std::vector<QTreeWidgetItem*> before;
    // QTreeWidgetItemIterator visits every item, children included, so equal pointer lists mean no
    // item was recreated.
    for (QTreeWidgetItemIterator it(&v.tree); *it; ++it)
        before.push_back(*it);
    ASSERT_EQ(before.size(), 6u);
    v.sync(document::strukturaDrzewa(*z));
    std::vector<QTreeWidgetItem*> after;
    for (QTreeWidgetItemIterator it(&v.tree); *it; ++it)
        after.push_back(*it);
    EXPECT_EQ(after, before);
    EXPECT_EQ(v.top(1)->child(1)->text(0), "Pit-28/A");
    // The kept Pit-28/A item still opens type 9.
    v.tree.setCurrentItem(v.top(1)->child(1));
    EXPECT_EQ(v.opened, QList<int>{9});
}

TEST(FormsTreeView, EmptyingRemovesEveryItemAndRepaints) {
    TreeView v;
    int repaints = 0;
    // usun must call odswiezOkno once per call, even on a tree that is already empty.
    v.tree.odswiezOkno = [&] { ++repaints; };
    v.tree.usun();
    EXPECT_EQ(repaints, 1);
    v.sync(rootOf({node("Pit-37", 2), node("Pit-38", 13)}));
    v.tree.setCurrentItem(v.top(1));
    v.opened.clear();
    // Removing the current item while switched off must open nothing, even though the current item
    // changes.
    v.tree.wlacz(false);
    v.tree.usun();
    v.tree.wlacz(true);
    EXPECT_EQ(v.tree.topLevelItemCount(), 0);
    EXPECT_EQ(repaints, 2);
    EXPECT_TRUE(v.opened.isEmpty());
}

} // namespace
