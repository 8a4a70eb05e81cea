// The set of forms under each edition's form set: which forms and which returns of an annex the
// year knows, PIT-28/A kept in copies like PIT-28/B, and the records, names and identity keys the
// year's registry gives.
#include "TestSet.h"

#include "editions/2018/Edition2018.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

using testset::ids;

const suite::Edition& y2018() {
    return editions::edition2018();
}
const suite::Edition& y2019() {
    return editions::edition2019();
}

// The two environments hold separate registries. PIT28A exists only in 2018, with its type number,
// kind, names and PIT28 as its return. DSF1 exists only in 2019. In 2019, PIT36L is added to
// PITO's returns and DSF1 to ORDZU's.
TEST(EditionRegistry, EachYearRegistersItsOwnForms) {
    testset::Env a(false, false, y2018());
    testset::Env b(false, false, y2019());
    const engine::FormDef* pit28a = a.registry.find(QStringLiteral("PIT28A"));
    ASSERT_NE(pit28a, nullptr);
    EXPECT_EQ(pit28a->typeNumber, 9);
    EXPECT_EQ(pit28a->kind, engine::FormKind::CountedAnnexNoReturn);
    EXPECT_EQ(pit28a->friendlyName, "Pit-28/A");
    EXPECT_EQ(pit28a->tabTitle, "PIT-28/A");
    EXPECT_EQ(pit28a->returns, QStringList{"PIT28"});
    // Only more than one copy is required, so the exact cap can change without failing the test.
    EXPECT_GT(pit28a->maxCopies, 1);
    EXPECT_EQ(b.registry.find(QStringLiteral("PIT28A")), nullptr);

    EXPECT_EQ(a.registry.find(QStringLiteral("DSF1")), nullptr);
    EXPECT_NE(b.registry.find(QStringLiteral("DSF1")), nullptr);
    EXPECT_EQ(a.registry.find(QStringLiteral("PITO"))->returns, (QStringList{"PIT36", "PIT37", "PIT28"}));
    EXPECT_EQ(b.registry.find(QStringLiteral("PITO"))->returns,
              (QStringList{"PIT36", "PIT36L", "PIT37", "PIT28"}));
    EXPECT_FALSE(a.registry.find(QStringLiteral("ORDZU"))->returns.contains(QStringLiteral("DSF1")));
    EXPECT_TRUE(b.registry.find(QStringLiteral("ORDZU"))->returns.contains(QStringLiteral("DSF1")));
}

// Each case builds a fresh environment and one record, then reads LiczbaPol from the record at the
// back of aFormularzDane. For example, PIT28B has 102 positions in 2018 but 48 in 2019, so the
// count depends on the year and not only on the code.
TEST(EditionRegistry, RecordsHaveTheYearsPositionCount) {
    struct Case {
        const suite::Edition& edition;
        const char* code;
        int positions;
    };
    const Case cases[] = {
        {y2018(), "PIT28A", 24}, {y2018(), "PIT36", 444}, {y2018(), "PIT37", 142}, {y2018(), "PIT28B", 102},
        {y2019(), "PIT36", 475}, {y2019(), "PIT37", 151}, {y2019(), "PIT28B", 48}, {y2019(), "DSF1", 25},
    };
    for (const Case& c : cases) {
        testset::Env env(false, false, c.edition);
        auto z = env.set();
        // PIT28 is passed as the return for every code, even codes that are not annexes; only the
        // position count is checked.
        z->StworzFormularz(1, QString::fromLatin1(c.code), 1, QStringLiteral("PIT28"));
        EXPECT_EQ(z->aFormularzDane.back()->LiczbaPol(), c.positions) << c.edition.year << " " << c.code;
    }
}

// One attach request. The person is empty for forms without a person, such as PITD, and ret names
// the return an annex goes to. Each year's list holds the identifiers that the request should
// append.
struct AttachCase {
    std::optional<int> person;
    const char* code;
    std::optional<QString> ret;
    QStringList added2018;
    QStringList added2019;
};

// All cases run in order against one set per year, so earlier cases shape later ones. The second
// PIT36 adds nothing because the first exists. PIT2K is refused until PITD is present. The
// spouse's ORDZU to PIT37 is refused before the spouse's PIT37 and accepted after it.
TEST(EditionAttach, WhatTheYearLacksIsRefused) {
    const AttachCase cases[] = {
        {1, "PIT36", {}, {"PIT36 1"}, {"PIT36 1"}},
        {1, "PIT36", {}, {}, {}},
        {1, "PIT28A", {}, {"PIT28A 1 zal.1"}, {}},
        {1, "PIT28A", "PIT36", {"PIT28A 1 zal.2"}, {}}, // no return recorded
        {1, "PIT2K", {}, {}, {}},                       // needs PIT/D first
        {{}, "PITD", {}, {"PITD"}, {"PITD"}},
        {2, "PIT2K", {}, {"PIT2K"}, {"PIT2K"}},
        {2, "ORDZU", "PIT37", {}, {}}, // the spouse files no PIT-37
        {2, "PIT37", {}, {"PIT37 2"}, {"PIT37 2"}},
        {2, "ORDZU", "PIT37", {"ORDZU 2 do PIT37"}, {"ORDZU 2 do PIT37"}},
        {1, "PITO", "PIT36L", {}, {"PITO 1 zal.1 do PIT36L"}},
        {1, "DSF1", {}, {}, {"DSF1 1"}},
        {1, "ORDZU", "DSF1", {}, {"ORDZU 1 do DSF1"}},
        {1, "PITO", "PIT28", {"PITO 1 zal.1 do PIT28"}, {"PITO 1 zal.1 do PIT28"}},
    };
    for (const suite::Edition* e : {&y2018(), &y2019()}) {
        const bool is2018 = e == &y2018();
        testset::Env env(true, true, *e);
        auto z = env.set();
        // nSklada 3 is the separate filing used by the creation test's "separately" case, so the
        // spouse can hold returns of their own.
        z->nSklada = 3;
        // Forms already requested by the flags are created before any case runs, so the cases
        // start from that set.
        z->StworzFormularze();
        for (const AttachCase& c : cases) {
            const qsizetype before = z->aFormularzDane.size();
            FormularzDane* fd = z->DodajFormularz(c.person, QString::fromLatin1(c.code), c.ret);
            // ids follows the set's order, so mid(before) holds only what this DodajFormularz call
            // appended. A non-null result must come with at least one new identifier, and null
            // with none.
            const QStringList added = ids(*z).mid(before);
            EXPECT_EQ(added, is2018 ? c.added2018 : c.added2019) << e->year << " " << c.code;
            EXPECT_EQ(fd != nullptr, !added.isEmpty()) << e->year << " " << c.code;
        }
        // PIT2K was requested with person 2 but is found with no person and reports KtoSklada 1.
        EXPECT_EQ(z->ZnajdzFormularz(std::nullopt, QStringLiteral("PIT2K"))->KtoSklada(), 1);
        // Counts are indexed by person 1 and 2. In 2018 person 1 ends with two PIT28A copies, the
        // second from the request naming PIT36; 2019 gives none.
        EXPECT_EQ(z->nPit28Pit28A[1], is2018 ? 2 : 0);
        EXPECT_EQ(z->nPit28Pit28A[2], 0);
        EXPECT_EQ(z->nPit36LPitO[1], is2018 ? 0 : 1);
        EXPECT_EQ(z->lDsf1[1], !is2018);
        EXPECT_EQ(z->lDsf1OrdZU[1], !is2018);
    }
}

struct EditionDetach : ::testing::Test {
    // Each detach test starts from a fresh 2018 set.
    testset::Env env{true, true, y2018()};
    std::unique_ptr<FormularzZestawienie> z = env.set();
};

TEST_F(EditionDetach, RemovedCopyOfPit28AIsRenumberedLikePit28B) {
    z->lPit28[1] = true;
    // A two-value list fills person 1 and then person 2, so person 1 has three PIT28A copies and
    // the spouse has one.
    z->nPit28Pit28A = {3, 1};
    z->nPit28Pit28B = {1, 0};
    z->nSklada = 3;
    z->StworzFormularze();
    // Field 2 tags each copy so the survivors can be traced after renumbering.
    for (int nr = 1; nr <= 3; ++nr)
        z->ZnajdzFormularz(1, QStringLiteral("PIT28A"), nr)->T(2, QStringLiteral("kopia %1").arg(nr));

    // Copy 1 is detached. Then "kopia 2" becomes copy 1 and "kopia 3" becomes copy 2, and person
    // 1's count drops from 3 to 2. The spouse's copy and the PIT28B count stay.
    const QList<engine::FormKey> removed = z->OdlaczFormularz(1, QStringLiteral("PIT28A"), 1);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0].nZalacznikNr, 1);
    EXPECT_EQ(z->nPit28Pit28A[1], 2);
    EXPECT_EQ(z->nPit28Pit28A[2], 1) << "the spouse's copy stays";
    EXPECT_EQ(z->nPit28Pit28B[1], 1);
    const auto left = z->WybierzWszystkie(1, QStringLiteral("PIT28A"));
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0]->nZalacznikNr, 1);
    EXPECT_EQ(left[0]->Pole(2), "kopia 2");
    EXPECT_EQ(left[1]->nZalacznikNr, 2);
    EXPECT_EQ(left[1]->Pole(2), "kopia 3");
    // The remaining copies sit between PIT28 and PIT28B, and the spouse's copy comes last.
    EXPECT_EQ(ids(*z), (QStringList{"PIT28 1", "PIT28A 1 zal.1", "PIT28A 1 zal.2", "PIT28B 1 zal.1",
                                    "PIT28A 2 zal.1"}));
}

TEST_F(EditionDetach, PitDTakesPit2KAndTheLastPitBTakesPitBR) {
    z->nSklada = 3;
    // PIT2K is requested together with PITD, so detaching PITD must clear both flags and remove
    // PIT2K.
    z->lPitD = z->lPit2K = true;
    z->lPit36 = {true, true};
    z->nPit36PitB = {0, 1};
    z->nPit36PitBR = {0, 2};
    z->StworzFormularze();

    // PITD is detached with no person and no copy number, matching its identity key, which has
    // neither.
    z->OdlaczFormularz(std::nullopt, QStringLiteral("PITD"));
    EXPECT_FALSE(z->lPitD || z->lPit2K);
    EXPECT_EQ(z->ZnajdzFormularz(std::nullopt, QStringLiteral("PIT2K")), nullptr);

    // This is the spouse's only PITB to PIT36. Removing it also zeroes the spouse's PITBR count,
    // which was 2, leaving just the two PIT36 returns.
    z->OdlaczFormularz(2, QStringLiteral("PITB"), 1, QStringLiteral("PIT36"));
    EXPECT_EQ(z->nPit36PitB[2], 0);
    EXPECT_EQ(z->nPit36PitBR[2], 0);
    EXPECT_EQ(ids(*z), (QStringList{"PIT36 1", "PIT36 2"}));
}

// No annex is left without its return: flags and counts go with the objects.
TEST_F(EditionDetach, ReturnTakesItsAnnexes) {
    z->nSklada = 3;
    z->lPit37 = {true, true};
    z->nPit37PitO = {2, 1};
    z->lPit37OrdZU[1] = true;
    z->StworzFormularze();

    // The four removed keys are person 1's PIT37, its two PITO annexes and its ORDZU. Person 2's
    // PIT37, its PITO and their counts stay.
    const QList<engine::FormKey> removed = z->OdlaczFormularz(1, QStringLiteral("PIT37"));
    EXPECT_EQ(removed.size(), 4);
    EXPECT_FALSE(z->lPit37[1] || z->lPit37OrdZU[1]);
    EXPECT_EQ(z->nPit37PitO[1], 0);
    EXPECT_EQ(z->nPit37PitO[2], 1);
    EXPECT_EQ(ids(*z), (QStringList{"PIT37 2", "PITO 2 zal.1 do PIT37"}));
}

// Each case calls StworzFormularze twice. The first call returns true and builds the list; the
// second returns false and changes nothing. The cases also fix the order: PIT28, its PIT28A
// copies, PIT28B, then PIT36L.
TEST(EditionCreate, Pit28ACopiesFollowPit28InTheOwnFormsStep) {
    struct Case {
        const char* name;
        std::function<void(FormularzZestawienie&)> setUp;
        QStringList expected;
    };
    const Case cases[] = {
        {"jointly: PIT-36 of the taxpayer only",
         [](FormularzZestawienie& z) {
             // nSklada 2 is joint filing: only the taxpayer's PIT36 is created, although both
             // flags are set.
             z.nSklada = 2;
             z.lPit36 = {true, true};
         },
         {"PIT36 1"}},
        {"separately: each person's PIT-36",
         [](FormularzZestawienie& z) {
             z.nSklada = 3;
             z.lPit36 = {true, true};
         },
         {"PIT36 1", "PIT36 2"}},
        {"jointly: PIT/O under PIT-28 for the taxpayer, PIT-28/A for both",
         [](FormularzZestawienie& z) {
             z.nSklada = 2;
             // The spouse's PITO count is set too, yet only the taxpayer's PITO appears, while
             // both persons get their PIT28A copy.
             z.nPit28PitO = {1, 1};
             z.nPit28Pit28A = {1, 1};
         },
         {"PITO 1 zal.1 do PIT28", "PIT28A 1 zal.1", "PIT28A 2 zal.1"}},
        {"PIT-28/A after PIT-28, before PIT-28/B",
         [](FormularzZestawienie& z) {
             z.lPit28[1] = true;
             z.nPit28Pit28A[1] = 2;
             z.nPit28Pit28B[1] = 1;
             z.lPit36L[1] = true;
         },
         {"PIT28 1", "PIT28A 1 zal.1", "PIT28A 1 zal.2", "PIT28B 1 zal.1", "PIT36L 1"}},
    };
    for (const Case& c : cases) {
        testset::Env env(true, true, y2018());
        auto z = env.set();
        c.setUp(*z);
        EXPECT_TRUE(z->StworzFormularze()) << c.name;
        EXPECT_EQ(ids(*z), c.expected) << c.name;
        EXPECT_FALSE(z->StworzFormularze()) << c.name;
        EXPECT_EQ(ids(*z), c.expected) << c.name << ": a second call creates nothing";
    }
}

TEST(EditionCreate, ClearingZeroesPit28ACounts) {
    testset::Env env(true, true, y2018());
    auto z = env.set();
    // Both persons' counts are nonzero before Wyczysc. Afterwards their sum must be 0, and cRok
    // still holds the edition's year.
    z->nPit28Pit28A = {2, 3};
    z->Wyczysc();
    EXPECT_EQ(z->nPit28Pit28A[1] + z->nPit28Pit28A[2], 0);
    EXPECT_EQ(z->cRok, "2018");
}

struct KeyCase {
    const char* code;
    std::optional<int> person;
    std::optional<int> copy;
    std::optional<QString> ret;
};

TEST(EditionRecord, IdentityKeysByCode) {
    // Every record below is built with person 2, copy 3 and return PIT36L. Each case shows which
    // keys its code keeps: PIT28A keeps person and copy, PITZ keeps person and return, PIT2K and
    // PITD keep none, and PITO keeps all three.
    const KeyCase cases[] = {
        {"PIT28A", 2, 3, {}}, {"PITZ", 2, {}, "PIT36L"}, {"PIT2K", {}, {}, {}},
        {"PITD", {}, {}, {}}, {"PITO", 2, 3, "PIT36L"},
    };
    testset::Env env(false, false, y2018());
    auto z = env.set();
    for (const KeyCase& c : cases) {
        FormularzDane fd(z.get(), 2, QString::fromLatin1(c.code), 3, QStringLiteral("PIT36L"));
        EXPECT_EQ(fd.nSklada, c.person) << c.code;
        EXPECT_EQ(fd.nZalacznikNr, c.copy) << c.code;
        EXPECT_EQ(fd.cZalacznikDo, c.ret) << c.code;
    }
    // DSF1 is unknown in 2018. The record has zero positions, StworzEDeklaracje returns null, and
    // exactly one dialog with the message is recorded by the environment.
    FormularzDane dsf(z.get(), 1, QStringLiteral("DSF1"), 1, QString());
    EXPECT_EQ(dsf.LiczbaPol(), 0) << "no DSF-1 in this year";
    EXPECT_EQ(dsf.StworzEDeklaracje(), nullptr);
    ASSERT_EQ(env.dialogs->shown.size(), 1u);
    EXPECT_EQ(env.dialogs->shown[0].text, "Brak e-deklaracji dla DSF1");
}

TEST(EditionRecord, CapsAndDecimalsOnAPit28ACopy) {
    testset::Env env(true, true, y2018());
    auto z = env.set();
    FormularzDane* fd = z->DodajFormularz(1, QStringLiteral("PIT28A"));
    ASSERT_NE(fd, nullptr);
    using namespace suite::literals;
    // The same text goes into fields 8 and 9, but only sub-field 1 of field 8 gets the
    // cOgraniczenie of 1000. So W(8) reads 1000 while W(9) keeps 1234.56.
    fd->T(8, QStringLiteral("1234.56"));
    fd->T(9, QStringLiteral("1234.56"));
    fd->Sub(8, 1)->cOgraniczenie = QStringLiteral("1000");
    EXPECT_EQ(fd->W(8), 1000_dec);
    EXPECT_EQ(fd->W(9), 1234.56_dec);
    // The written text depends on the field: 1234.5 in field 10 reads back as "1234.50", while 7
    // in sub-field 2 of field 1 reads as "7".
    fd->PSub(10, 1, 1234.5_dec);
    fd->PSub(1, 2, 7_dec);
    EXPECT_EQ(fd->Pole(10), "1234.50");
    EXPECT_EQ(fd->Pole(1, 2), "7");
}

TEST(EditionNames, ExactCodesOfTheYear) {
    struct Case {
        const char* code;
        const char* name2018;
        const char* name2019;
    };
    const Case cases[] = {
        {"PIT28A", "Pit-28/A", "PIT28A"}, {"PIT36L", "Pit-36L", "Pit-36L"}, {"PIT36", "Pit-36", "Pit-36"},
        {"DSF1", "DSF1", "DSF-1"},        {"pit36", "pit36", "pit36"},      {"PIT36 ", "PIT36 ", "PIT36 "},
    };
    testset::Env a(false, false, y2018());
    testset::Env b(false, false, y2019());
    // Lookup uses the exact code in the given registry. Lowercase codes, codes with a trailing
    // space, and codes the year lacks come back unchanged, so PIT28A stays PIT28A in 2019 and DSF1
    // stays DSF1 in 2018.
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(FormularzZestawienie::TlumaczNazweNaPrzyjazna(a.registry, code), c.name2018) << c.code;
        EXPECT_EQ(FormularzZestawienie::TlumaczNazweNaPrzyjazna(b.registry, code), c.name2019) << c.code;
    }
    auto z = a.set();
    // Copy 2 of person 1's PIT28A carries its annex number in the friendly name and "zal.2" in its
    // e-declaration identifier.
    z->StworzFormularz(1, QStringLiteral("PIT28A"), 2);
    EXPECT_EQ(z->aFormularzDane.back()->PobierzNazweDeklaracjiPrzyjazna(),
              QString::fromUtf8("Pit-28/A załącznik nr 2"));
    EXPECT_EQ(z->aFormularzDane.back()->PobierzNazweIDEDeklaracji(), "PIT28A 1 zal.2");
}

} // namespace
