/*
 * Tests the attach-form wizard: which rows it offers for a given set, what each row adds once
 * finished, and how Next, Back and Cancel change that. Each test builds an Attach, which opens a
 * set in the test environment, makes it the session's active set, installs a scripted wizard
 * window and records every opener the serializer is asked to run, running none of them. Row lists
 * come from a fresh DolaczFormularz on every call, so after a run they show the set as the run
 * left it. The 2018 cases pass that edition to the same helper and check the PIT-28/A rows and the
 * forms that edition lacks.
 */
#include "tests/document/DocumentTestSupport.h"

#include "document/MenuFormularzy.h"
#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "forms/engine/data/FormularzDane.h"
#include "wizards/DolaczFormularz.h"

#include <gtest/gtest.h>

namespace {

using document::Akcja;
using engine::FormularzZestawienie;
using Ruch = suite::SkryptKreatora::Ruch;
using wizards::DolaczFormularz;

// An open set and a controller recording the openers; the attach wizard is played by a script
// that chooses `caption` on step 1.
struct Attach {
    // Declared first, so it is built before the serializer that takes its edition and registry,
    // since members are built in declaration order.
    doctest::Env env;
    document::MenuFormularzy tree;
    document::Serializator s{env.edition, env.registry};
    // Every Akcja handed to the serializer's runner, in order; a finished run is expected to leave
    // exactly one and a cancelled run none.
    QList<Akcja> opened;
    // Borrowed from the unique_ptr handed to setOknoKreatora; it is usable only while that window
    // stays installed, that is until the destructor.
    suite::SkryptKreatora* script = nullptr;
    // The window installed before this fixture, put back by the destructor so later tests see it
    // again.
    std::unique_ptr<suite::OknoKreatora> previous;

    explicit Attach(int nSklada, const std::function<void(FormularzZestawienie&)>& sklad,
                    const suite::Edition& edition = editions::edition2019())
        : env(edition) {
        // The scripted window is installed before the set is opened, so any wizard run from here
        // plays the script's moves.
        auto sk = std::make_unique<suite::SkryptKreatora>();
        script = sk.get();
        previous = suite::setOknoKreatora(std::move(sk));
        // Only the tree slot of the serializer's window is filled; the other two stay empty.
        s.polaczOkno({{}, &tree, {}});
        // Openers are recorded, not run, and true is returned for each, so a test can compare them
        // with what uruchomFormularz builds.
        s.uruchom = [this](const Akcja& a) {
            opened << a;
            return true;
        };
        // set() and ids() read the set back through the session, so it must be made the active one
        // here.
        engine::session().oAktywneZestawienie = env.set(nSklada, sklad);
    }
    // Only the window is restored; the session's active set is left as it is.
    ~Attach() { suite::setOknoKreatora(std::move(previous)); }
    FormularzZestawienie& set() const { return *engine::session().oAktywneZestawienie; }
    // The offered rows' ids, or their captions.
    QStringList ids(bool captions = false) const {
        // A new wizard on every call, so the rows reflect the set at that moment; const_cast is
        // needed because ids is const while the wizard takes the serializer by non-const
        // reference.
        DolaczFormularz k(const_cast<document::Serializator&>(s));
        QStringList out;
        // Each row is a (caption, id) pair.
        for (const auto& r : k.aFormularze())
            out << (captions ? r.first : r.second);
        return out;
    }
    QStringList captions() const { return ids(true); }
    // The moves are queued on the window first; the callback given to the wizard picks the row
    // whose caption matches.
    void run(const QString& caption, std::deque<Ruch> moves) {
        script->ruchy = std::move(moves);
        wizards::DOLACZFORMULARZ(s, [&caption](DolaczFormularz& k) { k.wybierzWiersz(caption); });
    }
};

// One row-list case: the set's mode, the returns switched on before its forms are created, and the
// ids expected in list order.
struct ListCase {
    const char* name;
    int nSklada;
    std::function<void(FormularzZestawienie&)> sklad;
    QStringList ids;
};

class AttachList : public ::testing::TestWithParam<ListCase> {};

// Whole lists are compared, so the order matters and any extra or missing row fails.
TEST_P(AttachList, OffersWhatTheSetAllows) {
    const ListCase& c = GetParam();
    Attach a(c.nSklada, c.sklad);
    EXPECT_EQ(a.ids(), c.ids);
}

// The modes follow the case names: 2 for a joint set, 3 for both persons separately, 1 for the
// taxpayer alone.
const ListCase kListCases[] = {
    {"JointTaxpayerPit37", 2, [](FormularzZestawienie& z) { z.lPit37[1] = true; },
     {"PIT36L1", "PIT381", "PIT382", "PIT391", "PIT392", "DSF11", "DSF12", "PITD137", "PITO137"}},
    {"SingleParentPit28TakesNoPit28B", 1,
     [](FormularzZestawienie& z) {
         // With the single-parent flag set, the expected list has no PIT-28/B row for the
         // taxpayer.
         z.lPit28[1] = true;
         z.lWychowujeSamotnieDzieci = true;
     },
     {"PIT361", "PIT36L1", "PIT371", "PIT381", "PIT391", "DSF11", "PITD128", "PITO128"}},
    {"SeparateBothPit36", 3,
     [](FormularzZestawienie& z) {
         z.lPit36[1] = z.lPit36[2] = true;
         z.nPit36PitO[1] = 1;
     },
     {"PIT281",  "PIT282", "PIT36L1", "PIT36L2", "PIT381", "PIT382", "PIT391", "PIT392",  "DSF11",  "DSF12",
      "PITD136", "PITD236", "PITO236", "PITM1",  "PITM2",  "PITB1",  "PITBR1", "PITMIT1", "PITDS1", "PITB2",
      "PITBR2",  "PITMIT2", "PITDS2",  "PITZ1",  "PITZ2",  "PITZG1", "PITZG2"}},
    {"JointPit36WithPit36LOffersItsAnnexesUnderPit36LOnly", 2,
     [](FormularzZestawienie& z) {
         // Both PIT-36 and PIT-36L for the taxpayer and a PIT/D already present; the case name
         // says its annexes are offered under the PIT-36L only.
         z.lPit36[1] = z.lPit36L[1] = z.lPitD = true;
     },
     {"PIT381", "PIT382", "PIT391", "PIT392", "DSF11", "DSF12", "PITO136", "PITO136L", "PITM1", "PITM2", "PIT2K",
      "PITZ1", "PITZ2", "PITZG1", "PITZG2", "PITBL1", "PITBRL1", "PITMITL1", "PITDSL1", "PITZL1"}},
    {"NothingLeft", 1,
     [](FormularzZestawienie& z) {
         // Every return, annex and count is marked present, so the expected list is a single row
         // with an empty id, the placeholder.
         z.lPit28[1] = z.lPit36[1] = z.lPit36L[1] = z.lPit38[1] = z.lPit39[1] = z.lDsf1[1] = true;
         z.lPitD = z.lPit2K = z.lPitM[1] = z.lPit36PitZ[1] = z.lPit36LPitZ[1] = true;
         z.nPit28Pit28B[1] = z.nPit28PitO[1] = z.nPit36PitO[1] = z.nPit36LPitO[1] = z.nPitZG[1] = 1;
         z.nPit36LPitB[1] = z.nPit36LPitBR[1] = z.nPit36LPitMIT[1] = z.nPit36LPitDS[1] = 1;
     },
     {""}},
};

// The case name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(Sets, AttachList, ::testing::ValuesIn(kListCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In mode 2 the first three captions are the PIT-36L and then the PIT-38 for taxpayer and spouse;
// in mode 3 with only the spouse's PIT-36 a PIT/D row names the spouse's return.
TEST(AttachCaptions, MarkTheTaxpayerByMode) {
    Attach a(2, [](FormularzZestawienie& z) { z.lPit37[1] = true; });
    DolaczFormularz k(a.s);
    QStringList captions;
    for (const auto& r : k.aFormularze())
        captions << r.first;
    // mid(0, 3) checks only the first three captions and their order; the rest are checked by
    // contains.
    EXPECT_EQ(captions.mid(0, 3), (QStringList{"Deklaracja PIT-36L", "Deklaracja PIT-38 (podatnik)",
                                              QString::fromUtf8("Deklaracja PIT-38 (małżonek)")}));
    EXPECT_TRUE(captions.contains(QString::fromUtf8("Deklaracja PIT/D (dołączana do PIT-37)")));
    EXPECT_TRUE(captions.contains(QString::fromUtf8("Deklaracja PIT/O (dołączana do PIT-37)")));
    // A second set, in mode 3 with the spouse's PIT-36 alone, for the caption naming the spouse's
    // return.
    Attach b(3, [](FormularzZestawienie& z) { z.lPit36[2] = true; });
    DolaczFormularz k3(b.s);
    bool spouse = false;
    for (const auto& r : k3.aFormularze())
        spouse |= r.first == QString::fromUtf8("Deklaracja PIT/D (dołączana do PIT-36 małżonka)");
    EXPECT_TRUE(spouse);
}

// Every row, chosen and finished, adds one form and opens it.
TEST(AttachEveryRow, AddsOneFormAndOpensIt) {
    // One set per mode, each with several returns so that many rows are offered.
    const std::pair<int, std::function<void(FormularzZestawienie&)>> sets[] = {
        {1, [](FormularzZestawienie& z) { z.lPit36[1] = z.lPit28[1] = z.lPit36L[1] = true; }},
        {2, [](FormularzZestawienie& z) { z.lPit36[1] = z.lPit36L[2] = true; }},
        {3, [](FormularzZestawienie& z) { z.lPit37[1] = z.lPit28[2] = z.lPit36[2] = true; }},
    };
    for (const auto& [mode, sklad] : sets) {
        std::vector<std::pair<QString, QString>> rows;
        {
            Attach a(mode, sklad);
            rows = DolaczFormularz(a.s).aFormularze();
        }
        for (const auto& [caption, id] : rows) {
            SCOPED_TRACE(id.toStdString());
            // A fresh Attach per row, so every row starts from the same untouched set.
            Attach a(mode, sklad);
            const size_t before = a.set().aFormularzDane.size();
            // Next on the choice step, then Next on the end step, which finishes.
            a.run(caption, {Ruch::Dalej, Ruch::Dalej});
            EXPECT_EQ(a.set().aFormularzDane.size(), before + 1);
            ASSERT_EQ(a.opened.size(), 1);
            // The recorded opener must equal what the wizard builds for this id on the set as it
            // now stands.
            EXPECT_EQ(a.opened.front(), *DolaczFormularz(a.s).uruchomFormularz(id));
            // Once attached, the row must no longer be offered.
            EXPECT_FALSE(a.ids().contains(id)) << "offered again";
        }
    }
}

// The PIT/D joined to the spouse's PIT-36 sets lPitD and records 2 in both nPitDKogo and
// nPitDGdzie; afterwards the taxpayer's PIT/D row is gone and PIT2K is offered.
TEST(AttachPitD, RecordsWhoseReturnItJoins) {
    Attach a(3, [](FormularzZestawienie& z) { z.lPit36[1] = z.lPit36[2] = true; });
    a.run(QString::fromUtf8("Deklaracja PIT/D (dołączana do PIT-36 małżonka)"), {Ruch::Dalej, Ruch::Dalej});
    EXPECT_TRUE(a.set().lPitD);
    EXPECT_EQ(a.set().nPitDKogo, 2);
    EXPECT_EQ(a.set().nPitDGdzie, 2);
    const QStringList ids = a.ids();
    EXPECT_FALSE(ids.contains("PITD136"));
    EXPECT_TRUE(ids.contains("PIT2K"));
}

// A move script with the number of PIT/O copies it should add and of openers it should record.
struct MovesCase {
    const char* name;
    std::deque<Ruch> moves;
    int added;
    int opened;
};

class AttachMoves : public ::testing::TestWithParam<MovesCase> {};

// nPit37PitO[1] is read before and after, so the difference counts only what this run added.
TEST_P(AttachMoves, AttachesOnceOnFinish) {
    const MovesCase& c = GetParam();
    Attach a(1, [](FormularzZestawienie& z) { z.lPit37[1] = true; });
    const int before = a.set().nPit37PitO[1];
    a.run(QString::fromUtf8("Deklaracja PIT/O (dołączana do PIT-37)"), c.moves);
    EXPECT_EQ(a.set().nPit37PitO[1] - before, c.added);
    EXPECT_EQ(a.opened.size(), c.opened);
}

// Back and Next repeated still add one copy; Cancel on either step adds none and opens nothing.
const MovesCase kMovesCases[] = {
    {"NextFinish", {Ruch::Dalej, Ruch::Dalej}, 1, 1},
    {"BackAndNextAgain", {Ruch::Dalej, Ruch::Wstecz, Ruch::Dalej, Ruch::Wstecz, Ruch::Dalej, Ruch::Dalej}, 1, 1},
    {"CancelOnTheSecondStep", {Ruch::Dalej, Ruch::Anuluj}, 0, 0},
    {"CancelOnTheFirstStep", {Ruch::Anuluj}, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Moves, AttachMoves, ::testing::ValuesIn(kMovesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every form is already present, so only the placeholder is offered; choosing it goes straight
// from the choice step to the end step and changes nothing.
TEST(AttachNothing, PlaceholderChangesNothing) {
    Attach a(1, [](FormularzZestawienie& z) {
        z.lPit28[1] = z.lPit36[1] = z.lPit36L[1] = z.lPit38[1] = z.lPit39[1] = z.lDsf1[1] = true;
        z.lPitD = z.lPit2K = z.lPitM[1] = z.lPit36PitZ[1] = z.lPit36LPitZ[1] = true;
        z.nPit28Pit28B[1] = z.nPit28PitO[1] = z.nPit36PitO[1] = z.nPit36LPitO[1] = z.nPitZG[1] = 1;
        z.nPit36LPitB[1] = z.nPit36LPitBR[1] = z.nPit36LPitMIT[1] = z.nPit36LPitDS[1] = 1;
    });
    const size_t before = a.set().aFormularzDane.size();
    a.run(QString::fromUtf8("Brak możliwości dodania formularza"), {Ruch::Dalej, Ruch::Dalej});
    // kroki lists the steps shown, in order.
    EXPECT_EQ(a.script->kroki, (QStringList{"WyborFormularza", "Koniec"}));
    EXPECT_EQ(a.set().aFormularzDane.size(), before);
    EXPECT_TRUE(a.opened.isEmpty());
}

// The last step's lines once `caption` is chosen; nothing is attached before Finish.
QStringList endLines(Attach& a, const QString& caption) {
    // Runs the wizard directly, outside the script: chooses the row, moves one step with dalej and
    // returns the end step's lines without finishing.
    DolaczFormularz k(a.s);
    k.wybierzWiersz(caption);
    k.oKrok()->dalej();
    return k.oKrok()->linie();
}

// PIT-28/A rows of a 2018 set, read from the captions offered.
TEST(Attach2018Pit28A, OfferedBesidePit28BPerPerson) {
    // Person captions are these bases plus " (podatnik)" or " (małżonek)"; mode 1 uses them bare.
    const QString a = "Deklaracja PIT-28/A", b = "Deklaracja PIT-28/B";
    const struct {
        const char* name;
        int mode;
        std::function<void(FormularzZestawienie&)> sklad;
        QStringList offered; // PIT-28/A and PIT-28/B captions in list order
    } cases[] = {
        {"SeparateSingleParentBoth", 3,
         [](FormularzZestawienie& z) {
             // With the single-parent flag, each person is offered a PIT-28/A and no PIT-28/B.
             z.lPit28[1] = z.lPit28[2] = true;
             z.lWychowujeSamotnieDzieci = true;
         },
         {a + " (podatnik)", a + QString::fromUtf8(" (małżonek)")}},
        {"SeparateBothFlagOff", 3, [](FormularzZestawienie& z) { z.lPit28[1] = z.lPit28[2] = true; },
         {a + " (podatnik)", b + " (podatnik)", a + QString::fromUtf8(" (małżonek)"),
          b + QString::fromUtf8(" (małżonek)")}},
        {"AloneSingleParent", 1,
         [](FormularzZestawienie& z) {
             // Alone with the flag set, neither PIT-28/A nor PIT-28/B is offered.
             z.lPit28[1] = true;
             z.lWychowujeSamotnieDzieci = true;
         },
         {}},
        {"AloneFlagOff", 1, [](FormularzZestawienie& z) { z.lPit28[1] = true; }, {a, b}},
        {"AlreadyAttached", 3,
         [](FormularzZestawienie& z) {
             z.lPit28[1] = z.lPit28[2] = true;
             // A PIT-28/A already attached for the taxpayer removes only the taxpayer's PIT-28/A
             // row.
             z.nPit28Pit28A[1] = 1;
         },
         {b + " (podatnik)", a + QString::fromUtf8(" (małżonek)"), b + QString::fromUtf8(" (małżonek)")}},
    };
    // Each case gets its own 2018 Attach; only captions starting with "Deklaracja PIT-28/" are
    // kept, in list order.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Attach at(c.mode, c.sklad, editions::edition2018());
        QStringList offered;
        for (const QString& caption : at.captions())
            if (caption.startsWith("Deklaracja PIT-28/")) offered << caption;
        EXPECT_EQ(offered, c.offered);
    }
}

// DSF-1 and PIT/O under PIT-36L are forms the 2018 set cannot take; 2019 still offers them.
TEST(Attach2018, OffersNoFormTheEditionLacks) {
    // The same returns in both editions, both in mode 3.
    const auto sklad = [](FormularzZestawienie& z) { z.lPit36L[1] = z.lPit28[1] = true; };
    Attach y18(3, sklad, editions::edition2018());
    const QStringList ids18 = y18.ids();
    for (const char* id : {"DSF11", "DSF12", "PITO136L", "PITO236L"})
        EXPECT_FALSE(ids18.contains(id)) << id;
    // The PIT/O under PIT-28 and the PIT-36L's PIT/B annex are still offered in 2018.
    EXPECT_TRUE(ids18.contains("PITO128"));
    EXPECT_TRUE(ids18.contains("PITBL1"));
    Attach y19(3, sklad);
    const QStringList ids19 = y19.ids();
    EXPECT_TRUE(ids19.contains("DSF11") && ids19.contains("PITO136L"));
    // And 2019 offers no PIT-28/A.
    EXPECT_FALSE(ids19.contains("PIT28A1"));
}

TEST(Attach2018, AddsPit28AOnFinishAndOpensIt) {
    // endLines uses its own wizard and attaches nothing, so the scripted run after it still adds
    // the PIT-28/A.
    Attach a(1, [](FormularzZestawienie& z) { z.lPit28[1] = true; }, editions::edition2018());
    EXPECT_EQ(endLines(a, "Deklaracja PIT-28/A"),
              QStringList{QString::fromUtf8("Deklaracja PIT-28/A zostanie dodana po naciśnięciu przycisku Zakończ.")});
    a.run("Deklaracja PIT-28/A", {Ruch::Dalej, Ruch::Dalej});
    // No message is shown during the run.
    EXPECT_EQ(a.env.shown(), QStringList{});
    EXPECT_EQ(a.set().nPit28Pit28A[1], 1);
    // The new form is found for person 1, copy 1, with no parent return given.
    ASSERT_NE(a.set().ZnajdzFormularz(1, "PIT28A", 1, std::nullopt), nullptr);
    // The expected opener, built field by field; it must be the only one recorded.
    Akcja open;
    open.typ = 9;
    open.argumenty.osoba = 0;
    open.argumenty.kopia = 0;
    EXPECT_EQ(a.opened, QList<Akcja>{open});
}

TEST(Attach2018, NothingToAddEndsWithoutChange) {
    // Like the 2019 placeholder case plus a PIT-28/A already attached, with no DSF-1 and no PIT/O
    // under PIT-36L.
    Attach a(1, [](FormularzZestawienie& z) {
        z.lPit28[1] = z.lPit36[1] = z.lPit36L[1] = z.lPit38[1] = z.lPit39[1] = true;
        z.lPitD = z.lPit2K = z.lPitM[1] = z.lPit36PitZ[1] = z.lPit36LPitZ[1] = true;
        z.nPit28Pit28A[1] = z.nPit28Pit28B[1] = z.nPit28PitO[1] = z.nPit36PitO[1] = z.nPitZG[1] = 1;
        z.nPit36LPitB[1] = z.nPit36LPitBR[1] = z.nPit36LPitMIT[1] = z.nPit36LPitDS[1] = 1;
    }, editions::edition2018());
    // The placeholder caption is the only row.
    EXPECT_EQ(a.captions(), QStringList{QString::fromUtf8("Brak możliwości dodania formularza")});
    // Its end step has two lines, and reaching it adds no form.
    EXPECT_EQ(endLines(a, QString::fromUtf8("Brak możliwości dodania formularza")),
              (QStringList{QString::fromUtf8("Kreator zakończył swoje działanie nie wnosząc żadnych zmian."),
                           QString::fromUtf8("Brak formularza podatkowego do dodania.")}));
    const size_t before = a.set().aFormularzDane.size();
    a.run(QString::fromUtf8("Brak możliwości dodania formularza"), {Ruch::Dalej, Ruch::Dalej});
    EXPECT_EQ(a.script->kroki, (QStringList{"WyborFormularza", "Koniec"}));
    EXPECT_EQ(a.set().aFormularzDane.size(), before);
}

} // namespace
