// Attaching and detaching forms: flags, counts, objects and copy numbers stay in step, and
// annexes leave together with what they belong to.
#include "TestSet.h"

#include <gtest/gtest.h>

using engine::FormKey;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

using testset::ids;

// Builds labels for removed-form keys in the same format that the set's ids give. Each optional
// part appears only when it is set: copy 2 of person 1's PIT/O to PIT-36 reads "PITO 1 zal.2 do
// PIT36", and PIT/D alone reads "PITD".
QStringList ids(const QList<FormKey>& keys) {
    QStringList out;
    for (const FormKey& k : keys) {
        QString id = k.cFormularz;
        if (k.nSklada) id += QStringLiteral(" %1").arg(*k.nSklada);
        if (k.nZalacznikNr) id += QStringLiteral(" zal.%1").arg(*k.nZalacznikNr);
        if (k.cZalacznikDo) id += QStringLiteral(" do ") + *k.cZalacznikDo;
        out << id;
    }
    return out;
}

// Every Attach test starts from mode 3 with person 1's PIT-37 already created, so the set's list
// begins as "PIT37 1".
struct Attach : ::testing::Test {
    testset::Env env;
    std::unique_ptr<FormularzZestawienie> z = env.set();
    Attach() {
        z->nSklada = 3;
        z->lPit37[1] = true;
        z->StworzFormularze();
    }
    // Returns the ids that one DodajFormularz call appends; an empty list means the form was
    // refused. It also checks that the earlier entries keep their order, that a non-null result
    // goes with something added, and that the new form is the last in the list.
    QStringList add(std::optional<int> p, const char* code, std::optional<QString> ret = {}) {
        const QStringList before = ids(*z);
        FormularzDane* fd = z->DodajFormularz(p, QString::fromLatin1(code), ret);
        const QStringList added = ids(*z).mid(before.size());
        EXPECT_EQ(ids(*z).mid(0, before.size()), before);
        EXPECT_EQ(fd != nullptr, !added.isEmpty());
        if (fd) {
            EXPECT_EQ(fd, z->aFormularzDane.back().get());
        }
        return added;
    }
};

// The cases run in order against one set, so each case sees the forms the earlier ones added.
// PIT/2K is refused before PIT/D exists and accepted after it. A second PIT/D or a second ORD-ZU
// to the same PIT-37 is refused. The three PIT/B copies are numbered 1, 2 and 3.
TEST_F(Attach, EachKindByItsRule) {
    struct Case {
        std::optional<int> person;
        const char* code;
        std::optional<QString> ret;
        QStringList added;
    };
    const Case cases[] = {
        {1, "PIT37", {}, {}}, // already filed
        {2, "PIT37", {}, {"PIT37 2"}},
        {1, "PITB", "PIT37", {}},                        // PIT/B joins PIT-36 or PIT-36L only
        {1, "PITB", "PIT36", {"PITB 1 zal.1 do PIT36"}}, // its return need not be filed
        {1, "PITB", "PIT36", {"PITB 1 zal.2 do PIT36"}},
        {1, "PITB", "PIT36", {"PITB 1 zal.3 do PIT36"}},
        {1, "PIT2K", {}, {}}, // needs PIT/D first
        {{}, "PITD", {}, {"PITD"}},
        {{}, "PITD", {}, {}},
        {{}, "PIT2K", {}, {"PIT2K"}},
        {{}, "PIT2K", {}, {}},
        {2, "ORDZU", "PIT28", {}}, // ORD-ZU needs its return filed
        {1, "ORDZU", "PIT37", {"ORDZU 1 do PIT37"}},
        {1, "ORDZU", "PIT37", {}},
        {1, "ORDZU", "DSF1", {}},
        {1, "DSF1", {}, {"DSF1 1"}},
        {1, "ORDZU", "DSF1", {"ORDZU 1 do DSF1"}},
        {1, "PITZ", "PIT36L", {"PITZ 1 do PIT36L"}},
        {1, "PITZ", "PIT36L", {}},
        {1, "PITZ", "PIT37", {}},
        {2, "PITM", {}, {"PITM 2"}},
        {2, "PITM", {}, {}},
        {2, "PIT28B", "PIT36", {"PIT28B 2 zal.1"}}, // no return recorded
        {1, "PITZG", {}, {"PITZG 1 zal.1"}},
        {1, "PITO", "PIT36L", {"PITO 1 zal.1 do PIT36L"}},
        {1, "PITO", "PIT38", {}},
        {3, "PIT36", {}, {}}, // no third person
        {std::nullopt, "PIT36", {}, {}},
        {1, "PIT99", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(add(c.person, c.code, c.ret), c.added) << c.code;
    // These are the flags and counts that the accepted cases should have set. The ORD-ZU refused
    // for person 2's unfiled PIT-28 must leave lPit28OrdZU[2] false.
    EXPECT_TRUE(z->lPit37[2] && z->lPitD && z->lPit2K && z->lPit37OrdZU[1] && z->lDsf1OrdZU[1]);
    EXPECT_TRUE(z->lPit36LPitZ[1] && z->lPitM[2] && z->lDsf1[1]);
    EXPECT_EQ(z->nPit36PitB[1], 3);
    EXPECT_EQ(z->nPit28Pit28B[2], 1);
    EXPECT_EQ(z->nPitZG[1], 1);
    EXPECT_EQ(z->nPit36LPitO[1], 1);
    EXPECT_FALSE(z->lPit28OrdZU[2]);
}

// Adds PIT/O copies up to the registry's maxCopies; one more add then returns null and leaves the
// count at the maximum.
TEST_F(Attach, CopiesStopAtTheRegistrysMaximum) {
    const int most = env.registry.find(QStringLiteral("PITO"))->maxCopies;
    for (int i = 0; i < most; ++i)
        z->DodajFormularz(1, QStringLiteral("PITO"), QStringLiteral("PIT37"));
    EXPECT_EQ(z->nPit37PitO[1], most);
    EXPECT_EQ(z->DodajFormularz(1, QStringLiteral("PITO"), QStringLiteral("PIT37")), nullptr);
    EXPECT_EQ(z->nPit37PitO[1], most);
}

struct Detach : ::testing::Test {
    testset::Env env;
    std::unique_ptr<FormularzZestawienie> z = env.set();
    // Flags and counts are set before StworzFormularze, which creates the forms they describe.
    void build(std::function<void(FormularzZestawienie&)> flags) {
        flags(*z);
        z->StworzFormularze();
    }
    // Every counted annex numbered 1..n in list order and every flag matching an object.
    void expectInStep() {
        // Only persons 1 and 2 are checked.
        for (int p = 1; p <= 2; ++p) {
            const std::pair<const char*, const engine::Osoby<int>*> counts[] = {{"PIT36", &z->nPit36PitO},
                                                                                {"PIT36L", &z->nPit36LPitO},
                                                                                {"PIT37", &z->nPit37PitO},
                                                                                {"PIT28", &z->nPit28PitO}};
            for (const auto& [ret, count] : counts) {
                const auto copies =
                    z->WybierzWszystkie(p, QStringLiteral("PITO"), std::nullopt, QString::fromLatin1(ret));
                // On a mismatch the assertion leaves the helper before the numbering loop runs.
                ASSERT_EQ(copies.size(), (*count)[p]) << ret;
                for (int i = 0; i < copies.size(); ++i)
                    EXPECT_EQ(copies[i]->nZalacznikNr, i + 1);
            }
            EXPECT_EQ(z->nPit36PitB[p],
                      z->WybierzWszystkie(p, QStringLiteral("PITB"), {}, QStringLiteral("PIT36")).size());
            EXPECT_EQ(z->nPit36PitBR[p],
                      z->WybierzWszystkie(p, QStringLiteral("PITBR"), {}, QStringLiteral("PIT36")).size());
            // Each flag must be true exactly when the form it stands for can be found.
            EXPECT_EQ(z->lPit36[p], z->ZnajdzFormularz(p, QStringLiteral("PIT36")) != nullptr);
            EXPECT_EQ(z->lPit36PitZ[p],
                      z->ZnajdzFormularz(p, QStringLiteral("PITZ"), {}, QStringLiteral("PIT36")) != nullptr);
            EXPECT_EQ(z->lPit36OrdZU[p],
                      z->ZnajdzFormularz(p, QStringLiteral("ORDZU"), {}, QStringLiteral("PIT36")) != nullptr);
        }
        for (int p = 1; p <= 2; ++p) {
            const auto zg = z->WybierzWszystkie(p, QStringLiteral("PITZG"));
            ASSERT_EQ(zg.size(), z->nPitZG[p]);
            for (int i = 0; i < zg.size(); ++i)
                EXPECT_EQ(zg[i]->nZalacznikNr, i + 1);
        }
        // PIT/D and PIT/2K are looked up with no person.
        EXPECT_EQ(z->lPitD, z->ZnajdzFormularz({}, QStringLiteral("PITD")) != nullptr);
        EXPECT_EQ(z->lPit2K, z->ZnajdzFormularz({}, QStringLiteral("PIT2K")) != nullptr);
    }
};

// Removing copy 2 of three PIT/O copies renumbers the former copy 3 as 2. The same object keeps
// its written contents, so the pointer taken beforehand stays usable for the checks.
TEST_F(Detach, MiddleCopyRenumbersTheRest) {
    build([](FormularzZestawienie& s) {
        s.lPit36[1] = true;
        s.nPit36PitO[1] = 3;
    });
    FormularzDane* third = z->ZnajdzFormularz(1, QStringLiteral("PITO"), 3, QStringLiteral("PIT36"));
    third->T(2, QStringLiteral("trzecia"));
    // OdlaczFormularz returns the keys of every form it removed, in removal order.
    const auto removed = z->OdlaczFormularz(1, QStringLiteral("PITO"), 2, QStringLiteral("PIT36"));
    EXPECT_EQ(ids(removed), QStringList{"PITO 1 zal.2 do PIT36"});
    EXPECT_EQ(ids(*z), (QStringList{"PIT36 1", "PITO 1 zal.1 do PIT36", "PITO 1 zal.2 do PIT36"}));
    EXPECT_EQ(z->nPit36PitO[1], 2);
    EXPECT_EQ(third->nZalacznikNr, 2) << "the former third copy, with its contents";
    EXPECT_EQ(third->Pole(2), "trzecia");
    expectInStep();
}

// Removing PIT/D also removes PIT/2K and clears both flags, which leaves only the PIT-37.
TEST_F(Detach, PitDTakesPit2KWithIt) {
    build([](FormularzZestawienie& s) {
        s.lPit37[1] = s.lPitD = s.lPit2K = true;
        s.nPitDKogo = 2;
    });
    EXPECT_EQ(ids(z->OdlaczFormularz({}, QStringLiteral("PITD"))), (QStringList{"PITD", "PIT2K"}));
    EXPECT_FALSE(z->lPitD || z->lPit2K);
    EXPECT_EQ(ids(*z), QStringList{"PIT37 1"});
}

// Three refused detaches must each return an empty list and leave the list, the flag and the count
// as they were: PIT-28 itself, a PIT-37 that person 2 does not file, and a PIT/O copy 2 that does
// not exist.
TEST_F(Detach, Pit28IsRefusedAndUnknownKeysChangeNothing) {
    build([](FormularzZestawienie& s) {
        s.lPit28[1] = true;
        s.nPit28PitO[1] = 1;
    });
    const QStringList before = ids(*z);
    EXPECT_TRUE(z->OdlaczFormularz(1, QStringLiteral("PIT28")).isEmpty());
    EXPECT_TRUE(z->OdlaczFormularz(2, QStringLiteral("PIT37")).isEmpty());
    EXPECT_TRUE(z->OdlaczFormularz(1, QStringLiteral("PITO"), 2).isEmpty());
    EXPECT_EQ(ids(*z), before);
    EXPECT_TRUE(z->lPit28[1]);
    EXPECT_EQ(z->nPit28PitO[1], 1);
}

// The last PIT/B of PIT-36L takes that return's two PIT/BR copies with it and zeroes both counts.
// The PIT/BR of PIT-36 stays.
TEST_F(Detach, LastPitBTakesThePitBRCopiesOfItsReturn) {
    build([](FormularzZestawienie& s) {
        s.lPit36L[1] = true;
        s.nPit36LPitB[1] = 1;
        s.nPit36LPitBR[1] = 2;
        s.nPit36PitBR[1] = 1; // the other return's PIT/BR stays
    });
    const auto removed = z->OdlaczFormularz(1, QStringLiteral("PITB"), 1, QStringLiteral("PIT36L"));
    EXPECT_EQ(ids(removed),
              (QStringList{"PITB 1 zal.1 do PIT36L", "PITBR 1 zal.1 do PIT36L", "PITBR 1 zal.2 do PIT36L"}));
    EXPECT_EQ(z->nPit36LPitB[1], 0);
    EXPECT_EQ(z->nPit36LPitBR[1], 0);
    EXPECT_TRUE(z->WybierzWszystkie(1, QStringLiteral("PITBR"), {}, QStringLiteral("PIT36L")).isEmpty());
    EXPECT_EQ(ids(*z), (QStringList{"PIT36L 1", "PITBR 1 zal.1 do PIT36"}));
}

// Removing person 1's PIT-36 removes its annexes in the listed order: PIT/B, PIT/BR, the PIT/O
// copies, PIT/Z and ORD-ZU. Person 2's PIT-36, and person 1's annexes to PIT-36L and PIT-37, stay.
TEST_F(Detach, MainReturnTakesItsAnnexesOnly) {
    build([](FormularzZestawienie& s) {
        s.nSklada = 3;
        s.lPit36 = {true, true};
        s.lPit37[1] = true;
        s.nPit36PitO = {2, 1};
        s.nPit37PitO[1] = 1;
        s.nPit36PitB[1] = 1;
        s.nPit36PitBR[1] = 1;
        s.lPit36PitZ[1] = true;
        s.lPit36OrdZU[1] = true;
        s.lPit36LPitZ[1] = true;
    });
    const auto removed = z->OdlaczFormularz(1, QStringLiteral("PIT36"));
    EXPECT_EQ(ids(removed), (QStringList{"PIT36 1", "PITB 1 zal.1 do PIT36", "PITBR 1 zal.1 do PIT36",
                                         "PITO 1 zal.1 do PIT36", "PITO 1 zal.2 do PIT36", "PITZ 1 do PIT36",
                                         "ORDZU 1 do PIT36"}));
    EXPECT_FALSE(z->lPit36[1] || z->lPit36PitZ[1] || z->lPit36OrdZU[1]);
    EXPECT_EQ(z->nPit36PitO[1] + z->nPit36PitB[1] + z->nPit36PitBR[1], 0);
    EXPECT_TRUE(z->lPit36[2]);
    EXPECT_EQ(z->nPit36PitO[2], 1);
    EXPECT_NE(z->ZnajdzFormularz(1, QStringLiteral("PITZ"), {}, QStringLiteral("PIT36L")), nullptr);
    EXPECT_NE(z->ZnajdzFormularz(1, QStringLiteral("PITO"), {}, QStringLiteral("PIT37")), nullptr);
    expectInStep();
}

// PIT/ZG copies leave with the return the one copy rule gives them to (cInfo naming PIT-36L,
// PIT-38 or PIT-39, else PIT-36, unmarked ones included), PIT/D with the return the set records
// in nPitDKogo and nPitDGdzie: each with that return of that person only.
TEST_F(Detach, MainReturnTakesThePitZGAndPitDThatNameIt) {
    // zg1 and zg2 give the cInfo of each PIT/ZG copy, and their sizes give the copy counts.
    // removed is the expected removal list in order, and zg1Left and zg2Left are the cInfo values
    // left afterwards.
    struct Case {
        int person;
        const char* code;
        QStringList zg1, zg2; // cInfo of each PIT/ZG copy per person
        int pitDKogo, pitDGdzie;
        QStringList removed;
        QStringList zg1Left, zg2Left;
    };
    const Case cases[] = {
        {1,
         "PIT36",
         {"PIT36", "PIT38", "", "PIT36"},
         {"PIT36"},
         1,
         2,
         {"PIT36 1", "PITZG 1 zal.1", "PITZG 1 zal.3", "PITZG 1 zal.4", "PITD", "PIT2K"},
         {"PIT38"},
         {"PIT36"}},
        {1, "PIT36", {"PIT39", "PIT37"}, {""}, 1, 1, {"PIT36 1", "PITZG 1 zal.2"}, {"PIT39"}, {""}},
        {1, "PIT36", {}, {}, 2, 2, {"PIT36 1"}, {}, {}}, // the other person's PIT/D
        {2,
         "PIT36",
         {"PIT36"},
         {"PIT36"},
         2,
         2,
         {"PIT36 2", "PITZG 2 zal.1", "PITD", "PIT2K"},
         {"PIT36"},
         {}},
        // PIT-37 takes no copy, not even one naming it.
        {1, "PIT37", {"PIT37", ""}, {}, 1, 3, {"PIT37 1", "PITD", "PIT2K"}, {"PIT37", ""}, {}},
        {1, "PIT36", {}, {}, 1, 3, {"PIT36 1"}, {}, {}}, // PIT/D goes with PIT-37
        {1,
         "PIT38",
         {"PIT39", "PIT38", "PIT38"},
         {"PIT38"},
         1,
         1,
         {"PIT38 1", "PITZG 1 zal.2", "PITZG 1 zal.3"},
         {"PIT39"},
         {"PIT38"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.person << ' ' << c.code << " PIT/D " << c.pitDKogo << '/' << c.pitDGdzie);
        // Each case builds a fresh set, so no case sees another's forms.
        z = env.set();
        build([&c](FormularzZestawienie& s) {
            s.nSklada = 3;
            s.lPit36 = s.lPit38 = {true, true};
            s.lPit37[1] = true;
            s.nPitZG = {int(c.zg1.size()), int(c.zg2.size())};
            s.lPitD = s.lPit2K = true;
            s.nPitDKogo = c.pitDKogo;
            s.nPitDGdzie = c.pitDGdzie;
        });
        // cInfo is written after the forms are created. Copy i + 1 gets entry i.
        for (int p = 1; p <= 2; ++p) {
            const QStringList& info = p == 1 ? c.zg1 : c.zg2;
            for (int i = 0; i < info.size(); ++i)
                z->ZnajdzFormularz(p, QStringLiteral("PITZG"), i + 1)->cInfo = info[i];
        }
        EXPECT_EQ(ids(z->OdlaczFormularz(c.person, QString::fromLatin1(c.code))), c.removed);
        for (int p = 1; p <= 2; ++p) {
            QStringList left;
            for (const FormularzDane* fd : z->WybierzWszystkie(p, QStringLiteral("PITZG")))
                left << fd->cInfo;
            EXPECT_EQ(left, p == 1 ? c.zg1Left : c.zg2Left) << "person " << p;
        }
        // lPitD must be cleared exactly when PIT/D is among the removed forms.
        EXPECT_EQ(z->lPitD, !c.removed.contains(QStringLiteral("PITD")));
        expectInStep();
    }
}

// Person 2's PIT/M leaves alone, while DSF-1 takes its ORD-ZU with it. After both detaches the
// list is empty.
TEST_F(Detach, SingleAnnexesAndDsf1ClearTheirFlag) {
    build([](FormularzZestawienie& s) {
        s.lDsf1[2] = s.lDsf1OrdZU[2] = s.lPitM[2] = true;
        s.nSklada = 2;
    });
    EXPECT_EQ(ids(z->OdlaczFormularz(2, QStringLiteral("PITM"))), QStringList{"PITM 2"});
    EXPECT_FALSE(z->lPitM[2]);
    EXPECT_EQ(ids(z->OdlaczFormularz(2, QStringLiteral("DSF1"))), (QStringList{"DSF1 2", "ORDZU 2 do DSF1"}));
    EXPECT_FALSE(z->lDsf1[2] || z->lDsf1OrdZU[2]);
    EXPECT_TRUE(z->aFormularzDane.empty());
}

// Starts with two PIT/ZG copies of person 1, the first shown as the session's active form.
TEST_F(Detach, IndicatedFormDetachesTheFirstWithItsKeysAndClearsTheShownForm) {
    build([](FormularzZestawienie& s) { s.nPitZG[1] = 2; });
    // Person omitted by the caller: the bookkeeping is the found form's person's.
    z->AktywizujFormularz(1, QStringLiteral("PITZG"), 1);
    FormularzDane* first = engine::session().oAktywnyFormularzDane;
    ASSERT_NE(first, nullptr);
    // With no person given, the first PIT/ZG is removed. The remaining copy is renumbered zal.1,
    // and the active form pointer is cleared because it pointed at the removed form.
    EXPECT_EQ(ids(z->OdlaczFormularz({}, QStringLiteral("PITZG"))), QStringList{"PITZG 1 zal.1"});
    EXPECT_EQ(engine::session().oAktywnyFormularzDane, nullptr) << "no pointer to a removed form";
    EXPECT_EQ(z->nPitZG[1], 1);
    EXPECT_EQ(ids(*z), QStringList{"PITZG 1 zal.1"});
    // OdlaczFormularzWskazany detaches by pointer and updates the same count. A null pointer gives
    // an empty list.
    EXPECT_EQ(ids(z->OdlaczFormularzWskazany(z->aFormularzDane[0].get())), QStringList{"PITZG 1 zal.1"});
    EXPECT_EQ(z->nPitZG[1], 0);
    EXPECT_TRUE(z->OdlaczFormularzWskazany(nullptr).isEmpty());
}

// Detaching the PIT-37 keeps its e-declaration in the list but sets that e-declaration's oFD to
// null.
TEST_F(Detach, EDeclarationOfADetachedFormForgetsItsForm) {
    build([](FormularzZestawienie& s) { s.lPit37[1] = true; });
    z->StworzEDeklaracjeWszystkie();
    ASSERT_EQ(z->aEDeklaracje.size(), 1u);
    z->OdlaczFormularz(1, QStringLiteral("PIT37"));
    ASSERT_EQ(z->aEDeklaracje.size(), 1u) << "the list is rebuilt by its own methods";
    EXPECT_EQ(z->aEDeklaracje[0]->oFD, nullptr);
}

} // namespace
