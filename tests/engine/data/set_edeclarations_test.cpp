// The set's e-declarations: found, created, replaced and removed by identifier, built for all
// filed returns in their order, and checked against the current forms.
#include "TestSet.h"

#include <gtest/gtest.h>

using engine::EDeklaracja;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

// Returns the identifiers of the set's e-declarations in list order, for comparing whole lists at
// once.
QStringList edeclarationIds(const FormularzZestawienie& z) {
    QStringList out;
    for (const auto& e : z.aEDeklaracje)
        out << e->cNazwaID;
    return out;
}

struct EDeclarations : ::testing::Test {
    testset::Env env;
    std::unique_ptr<FormularzZestawienie> z = env.set();
    // Looks up a form by person and code only.
    FormularzDane* form(int p, const char* code) { return z->ZnajdzFormularz(p, QString::fromLatin1(code)); }
};

TEST_F(EDeclarations, FindByFormOrIdentifierExactly) {
    z->lPit37[1] = true;
    z->nPit36PitO[1] = z->nPit36LPitO[1] = 1;
    z->StworzFormularze();
    z->StworzEDeklaracje(form(1, "PIT37"));
    for (const char* id : {"PITO 1 zal.1 do PIT36", "PITO 1 zal.1 do PIT36L"}) {
        // These entries are appended by hand with only an identifier, so lookups can be checked
        // against entries that no form built.
        z->aEDeklaracje.push_back(std::make_unique<testset::TestEDeklaracja>());
        z->aEDeklaracje.back()->cNazwaID = QString::fromLatin1(id);
    }
    EXPECT_EQ(edeclarationIds(*z), (QStringList{"PIT37 1", "PITO 1 zal.1 do PIT36", "PITO 1 zal.1 do PIT36L"}));

    // The identifier must match in full: "PIT37" finds nothing. Looking up by form uses that
    // form's identifier, and a null form gives null.
    EDeklaracja* e = z->ZnajdzEDeklaracje(QStringLiteral("PIT37 1"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(z->ZnajdzEDeklaracje(form(1, "PIT37")), e);
    EXPECT_EQ(z->ZnajdzEDeklaracje(static_cast<const FormularzDane*>(nullptr)), nullptr);
    EXPECT_EQ(z->ZnajdzEDeklaracje(QStringLiteral("PITO 1 zal.1 do PIT36"))->cNazwaID,
              "PITO 1 zal.1 do PIT36");
    EXPECT_EQ(z->ZnajdzEDeklaracje(QStringLiteral("PIT37")), nullptr);
    // ZnajdzFormularzEDeklaracji maps an identifier back to its form. Person 2 has no PIT37, so
    // that lookup is null.
    EXPECT_EQ(z->ZnajdzFormularzEDeklaracji(QStringLiteral("PITO 1 zal.1 do PIT36L"))->cZalacznikDo,
              "PIT36L");
    EXPECT_EQ(z->ZnajdzFormularzEDeklaracji(QStringLiteral("PIT37 2")), nullptr);
}

TEST_F(EDeclarations, CreatingReplacesInPlaceAndRemovingTakesEveryEqualEntry) {
    z->lPit37[1] = z->lPit38[1] = true;
    z->StworzFormularze();
    z->StworzEDeklaracje(form(1, "PIT37")).StworzEDeklaracje(form(1, "PIT38"));
    z->aEDeklaracje[0]->oWysylka.cGS_RefID = QStringLiteral("WYSLANA");
    EDeklaracja* before = z->aEDeklaracje[0].get();
    form(1, "PIT37")->T(1, QStringLiteral("nowe"));
    // Re-creating puts a new object at the same index. The sending reference set above is lost,
    // and the document follows the new text.
    z->StworzEDeklaracje(form(1, "PIT37"));
    EXPECT_EQ(edeclarationIds(*z), (QStringList{"PIT37 1", "PIT38 1"}));
    EXPECT_NE(z->aEDeklaracje[0].get(), before);
    EXPECT_EQ(z->aEDeklaracje[0]->oWysylka.cGS_RefID, "") << "the new one is unsent";
    EXPECT_EQ(z->aEDeklaracje[0]->cDokument, "<Deklaracja>nowe</Deklaracja>");
    // A null form changes nothing and still returns the set, for chaining.
    EXPECT_EQ(&z->StworzEDeklaracje(nullptr), z.get());
    EXPECT_EQ(z->aEDeklaracje.size(), 2u);

    z->StworzEDeklaracje(form(1, "PIT37"));
    z->aEDeklaracje.push_back(std::make_unique<testset::TestEDeklaracja>());
    z->aEDeklaracje.back()->cNazwaID = QStringLiteral("PIT37 1");
    // An identifier that nothing matches removes nothing. Removing by form then takes both entries
    // that hold "PIT37 1".
    z->UsunEDeklaracje(QStringLiteral("PIT37 9"));
    EXPECT_EQ(z->aEDeklaracje.size(), 3u);
    z->UsunEDeklaracje(form(1, "PIT37"));
    EXPECT_EQ(edeclarationIds(*z), QStringList{"PIT38 1"});
}

TEST_F(EDeclarations, FormWithoutOneLeavesTheListAlone) {
    // This environment has no e-declaration for PIT37, so the list stays empty and one dialog is
    // shown.
    testset::Env bare(true, false);
    auto s = bare.set();
    s->lPit37[1] = true;
    s->StworzFormularze();
    s->StworzEDeklaracje(s->ZnajdzFormularz(1, QStringLiteral("PIT37")));
    EXPECT_TRUE(s->aEDeklaracje.empty());
    EXPECT_EQ(bare.dialogs->shown.size(), 1u);
}

TEST_F(EDeclarations, AllFiledReturnsInTheirOrder) {
    struct Case {
        int mode;
        std::function<void(FormularzZestawienie&)> flags;
        QStringList expected;
    };
    // Mode 2 files no PIT37 for person 2. Mode 3 lists both PIT36s first, then person 2's PIT37,
    // person 1's PIT39 and DSF1, and person 2's PIT28. Mode 1 makes no spouse forms, so the list
    // is empty.
    const Case cases[] = {
        {2,
         [](FormularzZestawienie& s) {
             s.lPit37[1] = s.lPit38[1] = s.lPit38[2] = true;
             s.lPit37[2] = true; // the joint mode has no spouse's PIT-37
         },
         {"PIT37 1", "PIT38 1", "PIT38 2"}},
        {3,
         [](FormularzZestawienie& s) {
             s.lPit36 = {true, true};
             s.lPit37[2] = s.lDsf1[1] = s.lPit28[2] = s.lPit39[1] = true;
         },
         {"PIT36 1", "PIT36 2", "PIT37 2", "PIT39 1", "DSF1 1", "PIT28 2"}},
        {1, [](FormularzZestawienie& s) { s.lPit36L[2] = true; }, {}},
    };
    for (const Case& c : cases) {
        testset::Env e;
        auto s = e.set();
        s->nSklada = c.mode;
        c.flags(*s);
        s->StworzFormularze();
        // The blank entry pushed here is gone afterwards, so the full build replaces the list
        // rather than adding to it.
        s->aEDeklaracje.push_back(std::make_unique<testset::TestEDeklaracja>());
        s->StworzEDeklaracjeWszystkie();
        EXPECT_EQ(edeclarationIds(*s), c.expected) << c.mode;
    }
}

TEST_F(EDeclarations, ChangeCheckFlagsChangedAndAppendsMissing) {
    z->nSklada = 3;
    z->lPit37 = {true, true};
    z->lPit36L[1] = true;
    z->StworzFormularze();
    z->StworzEDeklaracjeWszystkie();
    ASSERT_EQ(edeclarationIds(*z), (QStringList{"PIT37 1", "PIT37 2", "PIT36L 1"}));
    // Right after a full build, nothing counts as changed or missing.
    EXPECT_EQ(z->SprawdzZmianyWEDeklaracjachIDodajBrakujace(), 0);

    z->aEDeklaracje[1]->oWysylka.cGS_RefID = QStringLiteral("WYSLANA");
    form(2, "PIT37")->T(1, QStringLiteral("zmiana"));
    // Only the entry whose form text changed is flagged, and it keeps its sending reference.
    EXPECT_EQ(z->SprawdzZmianyWEDeklaracjachIDodajBrakujace(), 1);
    EXPECT_FALSE(z->aEDeklaracje[0]->lWykrytoZmiane);
    EXPECT_TRUE(z->aEDeklaracje[1]->lWykrytoZmiane);
    EXPECT_EQ(z->aEDeklaracje[1]->oWysylka.cGS_RefID, "WYSLANA") << "kept with its sending state";

    // After removal, the missing PIT37 1 is appended at the end rather than put back in its old
    // place.
    z->UsunEDeklaracje(QStringLiteral("PIT37 1"));
    EXPECT_EQ(z->SprawdzZmianyWEDeklaracjachIDodajBrakujace(), 3);
    EXPECT_EQ(edeclarationIds(*z), (QStringList{"PIT37 2", "PIT36L 1", "PIT37 1"}));

    // After the form is detached, its entry stays in the list and is no longer flagged.
    z->OdlaczFormularz(1, QStringLiteral("PIT36L"));
    EXPECT_EQ(z->SprawdzZmianyWEDeklaracjachIDodajBrakujace(), 1);
    EXPECT_EQ(edeclarationIds(*z), (QStringList{"PIT37 2", "PIT36L 1", "PIT37 1"})) << "an entry whose form left stays";
    EXPECT_FALSE(z->aEDeklaracje[1]->lWykrytoZmiane);
}

TEST(EDeclarationText, RestoresEveryMemberAndItsClass) {
    testset::Env env;
    testset::TestEDeklaracja e;
    e.cNazwaID = QStringLiteral("PITO 2 zal.2 do PIT36");
    e.cNazwa = QStringLiteral("Pit/O");
    e.cNazwaPelna = QStringLiteral("Pit/O \"małżonka\" <&>");
    e.lWykrytoZmiane = true;
    // The text mixes quotes, markup characters, CR LF, a tab and a non-ASCII letter, so it tests
    // escaping in both directions.
    e.cDokument = QStringLiteral("<?xml version=\"1.0\"?>\r\n<a b='&amp;'>\tł\r\n</a>\n");
    e.oWysylka.cGS_RefID = QStringLiteral("ab12");
    const QString xml = e.Serializuj();
    // Serializing twice must give identical text.
    EXPECT_EQ(xml, e.Serializuj());
    // The class is restored through the registry by its name, and every member comes back except
    // oFD, which stays null.
    auto back = EDeklaracja::DeserializujMemo(xml, env.registry);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->className(), "TestEDeklaracja");
    EXPECT_EQ(back->cNazwaID, e.cNazwaID);
    EXPECT_EQ(back->cNazwa, e.cNazwa);
    EXPECT_EQ(back->cNazwaPelna, e.cNazwaPelna);
    EXPECT_TRUE(back->lWykrytoZmiane);
    EXPECT_EQ(back->cDokument, e.cDokument);
    EXPECT_EQ(back->oWysylka, e.oWysylka);
    EXPECT_EQ(back->oFD, nullptr);
}

TEST(EDeclarationText, ForeignTextsGiveNothing) {
    testset::Env env;
    // Each text must give nullptr: an empty text, non-XML, another root, an unknown class, an
    // unclosed element, a second top-level element, and an entity declared in a DTD.
    const char* const texts[] = {
        "",
        "nie xml",
        "<Inny/>",
        "<EDeklaracja klasa=\"Nieznana\"/>",
        "<EDeklaracja klasa=\"EDeklaracja\"><cNazwaID v=\"x\"/>",
        "<EDeklaracja klasa=\"EDeklaracja\"/><drugi/>",
        ("<!DOCTYPE x [<!ENTITY e \"aaaa\">]><EDeklaracja klasa=\"EDeklaracja\"><cNazwa "
         "v=\"&e;\"/></EDeklaracja>"),
    };
    for (const char* t : texts)
        EXPECT_EQ(EDeklaracja::DeserializujMemo(QString::fromUtf8(t), env.registry), nullptr) << t;
    // Elements with unknown names are skipped, nested content included.
    EXPECT_NE(
        EDeklaracja::DeserializujMemo(
            QStringLiteral("<EDeklaracja klasa=\"EDeklaracja\"><x><y/></x></EDeklaracja>"), env.registry),
        nullptr)
        << "unknown members are passed over";
}

} // namespace
