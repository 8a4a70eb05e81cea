// The set of forms: a new set, creation of the forms from the flags in their order, lookup by
// identity keys, joint filing, names and identifiers, e-declaration objects, and the set-wide
// operations.
#include "TestSet.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

using testset::ids;

// Per-person arrays are indexed 1 and 2. aDaneOsobowe rows run from 1 to 30, and only item 14
// starts as "1".
TEST(NewSet, HasTheResetValues) {
    testset::Env env;
    auto z = env.set();
    EXPECT_EQ(z->cRok, "2019");
    EXPECT_EQ(z->nSklada, 1);
    EXPECT_EQ(z->nOpcjaWspolnegoRozliczania, 1);
    EXPECT_EQ(z->nPitDKogo, 1);
    EXPECT_EQ(z->nPitDGdzie, 1);
    EXPECT_FALSE(z->lPit36[1] || z->lPit36[2] || z->lPitD || z->lPit2K || z->lTrybEksperta);
    EXPECT_EQ(z->nPit36PitO[1] + z->nPit36PitO[2] + z->nPitZG[1], 0);
    for (int p = 1; p <= 2; ++p)
        for (int i = 1; i <= 30; ++i)
            EXPECT_EQ(z->aDaneOsobowe[p][i], i == 14 ? "1" : "") << p << "/" << i;
    EXPECT_TRUE(z->aPit11[1].isEmpty() && z->aPit11[2].isEmpty());
    EXPECT_TRUE(z->aFormularzDane.empty());
    EXPECT_TRUE(z->lInicjalizacja);
    // lInicjalizacja is set, yet Zainicjalizowany stays false until StworzFormularze has run.
    EXPECT_FALSE(z->Zainicjalizowany());
    // aDzieciUZ holds seven items: a pair of zeros, a pair of NILs, and so on, ending with NIL.
    const suite::Value::Array uz = z->aDzieciUZ.toArray();
    ASSERT_EQ(uz.size(), 7);
    EXPECT_EQ(uz[0], suite::Value(suite::Value::Array{0, 0}));
    EXPECT_EQ(uz[1], suite::Value(suite::Value::Array{{}, {}}));
    EXPECT_TRUE(uz[6].isNil());
}

struct CreationCase {
    const char* name;
    std::function<void(FormularzZestawienie&)> setUp;
    QStringList expected;
};

// In mode 1 only person 1's forms are made, even with both PIT37 flags set. In mode 2 the joint
// PIT36 goes to the taxpayer only, while PIT28 is made for both, with the taxpayer's PITO annex
// placed before the PIT28 it belongs to. The nPit36PitB count of 2 gives copies 1 and 2. PIT2K and
// PITD carry no person in their identifier.
TEST(CreateForms, FollowTheFlagsInTheirOrder) {
    const CreationCase cases[] = {
        {"mode 1 creates the taxpayer's forms only",
         [](FormularzZestawienie& z) {
             z.lPit37 = {true, true};
         },
         {"PIT37 1"}},
        {"mode 2: joint forms for the taxpayer, own forms for both",
         [](FormularzZestawienie& z) {
             z.nSklada = 2;
             z.lPit36 = {true, true};
             z.lPit28 = {true, true};
             z.nPit28PitO = {1, 1};
         },
         {"PIT36 1", "PITO 1 zal.1 do PIT28", "PIT28 1", "PIT28 2"}},
        {"mode 3: both persons' joint-step forms",
         [](FormularzZestawienie& z) {
             z.nSklada = 3;
             z.lPit36 = {true, true};
         },
         {"PIT36 1", "PIT36 2"}},
        {"PIT/B to PIT-36L before PIT/B to PIT-36",
         [](FormularzZestawienie& z) {
             z.nPit36PitB = {2, 0};
             z.nPit36LPitB = {1, 0};
         },
         {"PITB 1 zal.1 do PIT36L", "PITB 1 zal.1 do PIT36", "PITB 1 zal.2 do PIT36"}},
        {"PIT-2K and PIT/D once, without a person",
         [](FormularzZestawienie& z) {
             z.lPitD = z.lPit2K = true;
             z.nPitDKogo = 2;
             z.nSklada = 3;
         },
         {"PIT2K", "PITD"}},
        {"every kind in the own step's order",
         [](FormularzZestawienie& z) {
             // With one flag per kind, the last case fixes the whole order for person 1: ORDZU to
             // PIT37 first, the PITZ and ORDZU annexes after the annex counts, then PITZG, and
             // DSF1 last.
             z.lPit28[1] = z.lPit36L[1] = z.lPit38[1] = z.lPit39[1] = z.lDsf1[1] = true;
             z.nPit28Pit28B[1] = 1;
             z.nPit36PitBR[1] = z.nPit36LPitMIT[1] = z.nPit36PitDS[1] = 1;
             z.lPitM[1] = z.lPit36PitZ[1] = z.lPit36LPitZ[1] = true;
             z.lPit28OrdZU[1] = z.lDsf1OrdZU[1] = z.lPit37OrdZU[1] = true;
             z.nPitZG[1] = 2;
         },
         {"ORDZU 1 do PIT37", "PIT28 1", "PIT28B 1 zal.1", "PIT36L 1", "PIT38 1", "PIT39 1",
          "PITBR 1 zal.1 do PIT36", "PITMIT 1 zal.1 do PIT36L", "PITDS 1 zal.1 do PIT36", "PITM 1",
          "PITZ 1 do PIT36", "PITZ 1 do PIT36L", "ORDZU 1 do PIT28", "ORDZU 1 do DSF1", "PITZG 1 zal.1",
          "PITZG 1 zal.2", "DSF1 1"}},
    };
    for (const CreationCase& c : cases) {
        testset::Env env;
        auto z = env.set();
        c.setUp(*z);
        // A second call returns false and leaves the list as it was. The list is built once per
        // set.
        EXPECT_TRUE(z->StworzFormularze()) << c.name;
        EXPECT_EQ(ids(*z), c.expected) << c.name;
        EXPECT_TRUE(z->Zainicjalizowany());
        EXPECT_FALSE(z->StworzFormularze()) << "a second call does nothing";
        EXPECT_EQ(ids(*z), c.expected) << c.name;
    }
}

// The PITD form has no nSklada, yet a lookup for person 2 finds it. KtoSklada then answers with
// the set's nPitDKogo.
TEST(CreateForms, PitDBelongsToTheSetsPerson) {
    testset::Env env;
    auto z = env.set();
    z->lPitD = true;
    z->nPitDKogo = 2;
    z->StworzFormularze();
    FormularzDane* d = z->ZnajdzFormularz(2, QStringLiteral("PITD"));
    ASSERT_NE(d, nullptr) << "its empty person matches any person asked for";
    EXPECT_EQ(d->nSklada, std::nullopt);
    EXPECT_EQ(d->KtoSklada(), 2);
}

struct Lookup : ::testing::Test {
    testset::Env env;
    std::unique_ptr<FormularzZestawienie> z = env.set();
    // In mode 2, person 1 gets PIT36L, PIT36 and two PITO annexes to PIT37, copies 1 and 2. Person
    // 2 has no PITO.
    Lookup() {
        z->nSklada = 2;
        z->lPit36L[1] = z->lPit36[1] = z->lPit37[2] = true;
        z->nPit37PitO[1] = 2;
        z->StworzFormularze();
    }
};

TEST_F(Lookup, KeysMatchExactlyOrWhenEitherSideIsEmpty) {
    // With no keys given, the first form in the list is returned. Codes must match in full and in
    // case, so "PIT3" and "pit36" find nothing.
    EXPECT_EQ(z->ZnajdzFormularz(), z->aFormularzDane.front().get());
    EXPECT_EQ(z->ZnajdzFormularz(1, QStringLiteral("PIT36"))->cFormularz, "PIT36");
    EXPECT_EQ(z->ZnajdzFormularz(1, QStringLiteral("PIT36L"))->cFormularz, "PIT36L");
    EXPECT_EQ(z->ZnajdzFormularz(1, QStringLiteral("PIT3")), nullptr);
    EXPECT_EQ(z->ZnajdzFormularz(1, QStringLiteral("pit36")), nullptr);
    // A main return's empty copy number and return code match anything.
    EXPECT_EQ(z->ZnajdzFormularz(1, QStringLiteral("PIT36"), 5, QStringLiteral("PIT28"))->cFormularz,
              "PIT36");
    // An empty copy number on the query side matches any copy, so the first PITO, copy 1, is
    // returned, and WybierzWszystkie returns both.
    FormularzDane* o = z->ZnajdzFormularz(1, QStringLiteral("PITO"), std::nullopt, QStringLiteral("PIT37"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->nZalacznikNr, 1);
    EXPECT_EQ(z->WybierzWszystkie(1, QStringLiteral("PITO"), std::nullopt, QStringLiteral("PIT37")).size(),
              2);
    EXPECT_TRUE(z->WybierzWszystkie(2, QStringLiteral("PITO")).isEmpty());
}

// AktywizujFormularz sets the session's active form to the match. When nothing matches, as with
// person 2's PIT36 in this set, it sets null instead of keeping the old form.
TEST_F(Lookup, ActivatingSetsTheSessionsFormOrNull) {
    z->AktywizujFormularz(1, QStringLiteral("PITO"), 2);
    ASSERT_NE(engine::session().oAktywnyFormularzDane, nullptr);
    EXPECT_EQ(engine::session().oAktywnyFormularzDane->nZalacznikNr, 2);
    z->AktywizujFormularz(2, QStringLiteral("PIT36"));
    EXPECT_EQ(engine::session().oAktywnyFormularzDane, nullptr);
}

TEST(SetRules, JointFilingAndFriendlyNames) {
    testset::Env env;
    auto z = env.set();
    for (int mode = 1; mode <= 3; ++mode) {
        z->nSklada = mode;
        // PITD and PIT2K count as joint in every mode, PITO and PIT37 only in mode 2, and PIT36L
        // never.
        EXPECT_TRUE(z->CzySkladanyWspolnie(QStringLiteral("PITD")));
        EXPECT_TRUE(z->CzySkladanyWspolnie(QStringLiteral("PIT2K")));
        EXPECT_EQ(z->CzySkladanyWspolnie(QStringLiteral("PITO")), mode == 2);
        EXPECT_EQ(z->CzySkladanyWspolnie(QStringLiteral("PIT37")), mode == 2);
        EXPECT_FALSE(z->CzySkladanyWspolnie(QStringLiteral("PIT36L")));
    }
    // The static overload takes the registry explicitly. A code with no entry, such as PIT99,
    // comes back unchanged.
    EXPECT_EQ(FormularzZestawienie::TlumaczNazweNaPrzyjazna(env.registry, QStringLiteral("PIT28B")),
              "Pit-28/B");
    EXPECT_EQ(z->TlumaczNazweNaPrzyjazna(QStringLiteral("ORDZU")), "Ord-ZU");
    EXPECT_EQ(z->TlumaczNazweNaPrzyjazna(QStringLiteral("DSF1")), "DSF-1");
    EXPECT_EQ(z->TlumaczNazweNaPrzyjazna(QStringLiteral("PIT99")), "PIT99");
}

struct NameCase {
    int mode;
    int person;
    const char* code;
    std::optional<int> copy;
    std::optional<QString> ret;
    const char* fullName;
    const char* id;
};

// Only mode 3 adds a person suffix for both persons, and mode 2 adds one for person 2 only. An
// annex adds its copy number and return code to both the full name and the identifier. The
// trailing blanks of "PIT36L  " are dropped in both.
TEST(FormNames, FullNamesAndIdentifiers) {
    const NameCase cases[] = {
        {1, 1, "PIT37", {}, {}, "Pit-37", "PIT37 1"},
        {3, 2, "PIT36", {}, {}, "Pit-36 małżonka", "PIT36 2"},
        {3, 1, "PIT36", {}, {}, "Pit-36 podatnika", "PIT36 1"},
        {2, 1, "PIT36", {}, {}, "Pit-36", "PIT36 1"},
        {2, 2, "PIT36L", {}, {}, "Pit-36L małżonka", "PIT36L 2"},
        {2, 1, "PITO", 2, "PIT36", "Pit/O załącznik nr 2 do PIT36", "PITO 1 zal.2 do PIT36"},
        {3, 1, "PITD", {}, {}, "Pit/D", "PITD"},
        {3, 2, "ORDZU", {}, "PIT37", "Ord-ZU małżonka do PIT37", "ORDZU 2 do PIT37"},
        {1, 1, "PITZG", 3, {}, "Pit/ZG załącznik nr 3", "PITZG 1 zal.3"},
        {1, 1, "PITB", 1, "PIT36L  ", "Pit/B załącznik nr 1 do PIT36L", "PITB 1 zal.1 do PIT36L"},
    };
    for (const NameCase& c : cases) {
        testset::Env env;
        auto z = env.set();
        z->nSklada = c.mode;
        z->StworzFormularz(c.person, QString::fromLatin1(c.code), c.copy, c.ret);
        const FormularzDane& fd = *z->aFormularzDane.back();
        EXPECT_EQ(fd.PobierzNazweDeklaracjiPrzyjazna(), QString::fromUtf8(c.fullName)) << c.code;
        EXPECT_EQ(fd.PobierzNazweIDEDeklaracji(), QString::fromUtf8(c.id)) << c.code;
        // The short name is the registry's friendlyName as it stands.
        EXPECT_EQ(fd.PobierzNazweDeklaracjiPrzyjaznaKrotka(), env.registry.find(fd.cFormularz)->friendlyName);
    }
}

// PIT2K was created for person 1, but KtoSklada returns nPitDKogo, 2, just as for PITD.
TEST(FormNames, WhoFilesIsTheSetsPersonForPitDAndPit2K) {
    testset::Env env;
    auto z = env.set();
    z->nPitDKogo = 2;
    z->StworzFormularz(1, QStringLiteral("PIT2K"));
    z->StworzFormularz(2, QStringLiteral("PIT37"));
    EXPECT_EQ(z->aFormularzDane[0]->KtoSklada(), 2);
    EXPECT_EQ(z->aFormularzDane[1]->KtoSklada(), 2);
    EXPECT_EQ(z->aFormularzDane[0]->Zestawienie(), z.get());
}

// A return gets its identifier, its full name, a document built from its contents (the text at
// position 1 wrapped in Deklaracja), and a pointer back to its form. An annex gets only its names
// and an empty document.
TEST(FormEDeclarations, ReturnsAreBuiltWholeAnnexesOnlyNamed) {
    testset::Env env;
    auto z = env.set();
    z->nSklada = 3;
    z->StworzFormularz(2, QStringLiteral("PIT37"));
    z->StworzFormularz(2, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"));
    z->aFormularzDane[0]->T(1, QStringLiteral("tresc"));

    auto ret = z->aFormularzDane[0]->StworzEDeklaracje();
    ASSERT_NE(ret, nullptr);
    EXPECT_EQ(ret->cNazwaID, "PIT37 2");
    EXPECT_EQ(ret->cNazwa, "Pit-37 małżonka");
    EXPECT_EQ(ret->cDokument, "<Deklaracja>tresc</Deklaracja>");
    EXPECT_EQ(ret->oFD, z->aFormularzDane[0].get());

    auto annex = z->aFormularzDane[1]->StworzEDeklaracje();
    ASSERT_NE(annex, nullptr);
    EXPECT_EQ(annex->cNazwa, "Pit/O");
    EXPECT_EQ(annex->cNazwaPelna, "Pit/O");
    EXPECT_EQ(annex->cDokument, "") << "an annex is built by its return";
    EXPECT_TRUE(env.dialogs->shown.empty());
}

// In this environment PITM has no e-declaration, so the call returns nullptr and shows one failure
// dialog.
TEST(FormEDeclarations, CodeWithoutOneReportsAFailure) {
    testset::Env env(true, false);
    auto z = env.set();
    z->StworzFormularz(1, QStringLiteral("PITM"));
    EXPECT_EQ(z->aFormularzDane[0]->StworzEDeklaracje(), nullptr);
    ASSERT_EQ(env.dialogs->shown.size(), 1u);
    EXPECT_EQ(env.dialogs->shown[0].kind, suite::ScriptedDialogs::Shown::Failure);
    EXPECT_EQ(env.dialogs->shown[0].text, "Brak e-deklaracji dla PITM");
}

// The set holds PIT37, a PITO annex and PITM, three forms in all. All of them get contents and a
// cap at position 2, so the clearing below can be checked on each form.
TEST(SetClearing, ClearingFormsKeepsStructureAndPersons) {
    testset::Env env;
    auto z = env.set();
    z->lPit37[1] = z->lPitM[1] = true;
    z->nPit37PitO[1] = 1;
    z->StworzFormularze();
    for (auto& fd : z->aFormularzDane) {
        fd->P(2, 5);
        fd->Ogr(2, 1);
    }
    z->aDaneOsobowe[1][3] = QStringLiteral("Kowalski");
    z->aPit11[1].append({QStringLiteral("Płatnik"), 1, suite::Value::Array{}, suite::Value::Array{}});
    z->UstalLiczbeDzieci(2);
    z->StworzEDeklaracje(z->ZnajdzFormularz(1, QStringLiteral("PIT37")));

    // WyczyscFormularze empties every form and drops the e-declarations, PIT-11 lists and
    // children. It keeps the forms, personal data and flags, and the set stays initialized.
    z->WyczyscFormularze();
    EXPECT_EQ(z->aFormularzDane.size(), 3u);
    for (auto& fd : z->aFormularzDane) {
        EXPECT_EQ(fd->Pole(2), "");
        EXPECT_EQ(fd->Sub(2)->cOgraniczenie, "");
    }
    EXPECT_EQ(z->aDaneOsobowe[1][3], "Kowalski");
    EXPECT_TRUE(z->lPit37[1]);
    EXPECT_TRUE(z->aEDeklaracje.empty() && z->aPit11[1].isEmpty() && z->aDzieci.isEmpty());
    EXPECT_TRUE(z->Zainicjalizowany());

    // Wyczysc goes further: the forms are removed, personal data is reset, and the set is no
    // longer initialized.
    z->Wyczysc();
    EXPECT_TRUE(z->aFormularzDane.empty());
    EXPECT_FALSE(z->Zainicjalizowany());
    EXPECT_EQ(z->aDaneOsobowe[1][3], "");
}

// --- Set-wide operations ---

TEST(SetWide, SuggestedName) {
    testset::Env env;
    auto z = env.set();
    // With items 3 and 4 of person 1 empty, the fixed prefix is used with the year. Once they are
    // filled, the name is item 3, item 4 and the year.
    EXPECT_EQ(z->SugerowanaNazwa(), "Zestawienie roczne 2019");
    z->aDaneOsobowe[1][3] = QStringLiteral("Nowak");
    z->aDaneOsobowe[1][4] = QStringLiteral("Jan");
    EXPECT_EQ(z->SugerowanaNazwa(), "Nowak Jan 2019");
    z->nSklada = 2;
    // In mode 2 two more spaces appear, which fits two empty pieces for person 2, each followed by
    // its own space.
    EXPECT_EQ(z->SugerowanaNazwa(), "Nowak Jan   2019");
    z->aDaneOsobowe[1][3] = z->aDaneOsobowe[1][4] = QString();
    EXPECT_EQ(z->SugerowanaNazwa(), "Zestawienie roczne 2019");
}

TEST(SetWide, RecomputeRunsEveryFormPerPass) {
    testset::Env env;
    auto z = env.set();
    // Four forms are made, matching the four identifiers that ids returns, and every pass runs
    // each of them once in list order.
    z->lPit36[1] = z->lPit37[1] = true;
    z->nPit36PitO[1] = 2;
    z->StworzFormularze();
    QStringList log;
    for (auto& fd : z->aFormularzDane)
        fd->KorzystajZ([&](FormularzDane& f, int, int, bool) { log << f.PobierzNazweIDEDeklaracji(); }, {});
    // Counts per call: no argument runs three passes (12 calls); 1, 0 and -2 each run one pass
    // (4); and 2 runs two passes (8).
    const std::pair<std::optional<int>, int> passes[] = {{std::nullopt, 12}, {1, 4}, {0, 4}, {-2, 4}, {2, 8}};
    for (const auto& [n, calls] : passes) {
        log.clear();
        if (n)
            z->ObliczWszystko(*n);
        else
            z->ObliczWszystko();
        EXPECT_EQ(log.size(), calls);
        EXPECT_EQ(log.mid(0, 4), ids(*z));
    }
}

TEST(SetWide, BasicReturnByModeAndTaxpayersFlags) {
    struct Case {
        int mode;
        std::function<void(FormularzZestawienie&)> flags;
        const char* opened; // "" for none
    };
    // UruchomPodstawowy opens at most one of the taxpayer's forms. Examples: in mode 1, PIT37 wins
    // over PIT36L; in mode 2, PIT28 with PIT36L opens PIT28, while PIT36L alone opens nothing; in
    // mode 3, PIT36L with PIT28 opens PIT36L. PIT38 with DSF1, or a spouse-only PIT37, opens
    // nothing.
    const Case cases[] = {
        {1, [](FormularzZestawienie& z) { z.lPit37[1] = z.lPit36L[1] = true; }, "PIT37 1"},
        {2, [](FormularzZestawienie& z) { z.lPit36L[1] = z.lPit28[1] = true; }, "PIT28 1"},
        {2, [](FormularzZestawienie& z) { z.lPit36L[1] = true; }, ""},
        {3, [](FormularzZestawienie& z) { z.lPit37[2] = true; }, ""},
        {1, [](FormularzZestawienie& z) { z.lPit38[1] = z.lDsf1[1] = true; }, ""},
        {3, [](FormularzZestawienie& z) { z.lPit36L[1] = z.lPit28[1] = true; }, "PIT36L 1"},
    };
    for (const Case& c : cases) {
        testset::Env env;
        auto z = env.set();
        z->nSklada = c.mode;
        c.flags(*z);
        z->StworzFormularze();
        QStringList opened;
        for (auto& fd : z->aFormularzDane)
            fd->KorzystajZ({}, [&](FormularzDane& f) { opened << f.PobierzNazweIDEDeklaracji(); });
        z->UruchomPodstawowy();
        EXPECT_EQ(opened.join(u','), QString::fromLatin1(c.opened)) << c.mode;
    }
}

TEST(SetWide, DistinctCodesInOrderOfFirstOccurrence) {
    testset::Env env;
    auto z = env.set();
    for (const char* code : {"PIT36", "PITO", "PITO", "PITB", "PIT36", "ORDZU"})
        z->StworzFormularz(1, QString::fromLatin1(code));
    // Repeated codes are listed once, at their first position.
    EXPECT_EQ(z->PobierzTabliceIdFormularzy(), (QStringList{"PIT36", "PITO", "PITB", "ORDZU"}));
}

TEST(SetWide, ChildRowsAndAddressCopy) {
    testset::Env env;
    auto z = env.set();
    // Each child row has 13 items. Item 4 is twelve trues, and item 6 is the pair 0 and NIL.
    z->UstalLiczbeDzieci(3);
    ASSERT_EQ(z->aDzieci.size(), 3);
    const suite::Value::Array row = z->aDzieci[0].toArray();
    ASSERT_EQ(row.size(), 13);
    EXPECT_EQ(row[4].toArray(), suite::Value::Array(12, true));
    EXPECT_EQ(row[6], suite::Value(suite::Value::Array{0, {}}));
    z->aDzieci[0] = suite::Value(QStringLiteral("pierwsze"));
    // Shrinking keeps the leading rows as they are, even a row that has been replaced with text.
    z->UstalLiczbeDzieci(1);
    EXPECT_EQ(z->aDzieci, QList<suite::Value>{suite::Value(QStringLiteral("pierwsze"))});

    for (int i = 13; i <= 26; ++i)
        z->aDaneOsobowe[1][i] = QStringLiteral("p%1").arg(i);
    // Only items 15 to 25 are copied to person 2. Items 13 and 26 stay empty, and item 14 keeps
    // its reset "1".
    z->KopiujDaneAdresowePodatnikaDoMalzonka();
    for (int i = 13; i <= 26; ++i)
        EXPECT_EQ(z->aDaneOsobowe[2][i],
                  i >= 15 && i <= 25 ? QStringLiteral("p%1").arg(i) : QString(i == 14 ? "1" : ""));
}

} // namespace
