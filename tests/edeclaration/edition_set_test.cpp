// The set's e-declarations in either edition: which returns of which person are built, what
// the comparison with the forms reports, and the persons' data read from a saved set.
#include "EDeclarationFixture.h"

#include "editions/2018/Edition2018.h"

#include <algorithm>

using engine::FormularzZestawienie;

namespace {

// Both editions are built once in function statics; any year other than 2018 maps to the 2019
// edition.
const suite::Edition& editionOfYear(int year) {
    static const suite::Edition e18 = editions::edition2018(), e19 = editions::edition2019();
    return year == 2018 ? e18 : e19;
}

// An edition's forms, the main returns besides PIT-37 writing their positions 1 to 3.
struct Returns {
    edecltest::Env env;
    // Replaces the e-declaration factory of each listed form with a TestZalacznik named after its
    // code. Codes the edition's registry lacks are skipped.
    explicit Returns(const suite::Edition& e) : env(e) {
        for (const char* kod : {"PIT28", "PIT36", "PIT36L", "PIT38", "PIT39", "DSF1"})
            if (engine::FormDef* d = env.registry.find(QString::fromLatin1(kod)))
                d->eDeclaration = [k = QString::fromLatin1(kod)](engine::FormularzDane& fd) {
                    return std::make_unique<edecltest::TestZalacznik>(&fd, QStringLiteral("Deklaracja"), k, false);
                };
    }
    // A set in `mode` with every main return flagged for both persons.
    std::unique_ptr<FormularzZestawienie> everything(int mode) const {
        auto z = env.set();
        z->nSklada = mode;
        // Loops over pointers to members to set index 1 and index 2 of each form flag array.
        for (auto f : {&FormularzZestawienie::lPit28, &FormularzZestawienie::lPit36, &FormularzZestawienie::lPit36L,
                       &FormularzZestawienie::lPit37, &FormularzZestawienie::lPit38, &FormularzZestawienie::lPit39,
                       &FormularzZestawienie::lDsf1})
            ((*z).*f)[1] = ((*z).*f)[2] = true;
        z->StworzFormularze();
        return z;
    }
};

// Sorted, so the order of aEDeklaracje does not affect comparisons.
QStringList ids(const FormularzZestawienie& z) {
    QStringList out;
    for (const auto& e : z.aEDeklaracje)
        out << e->cNazwaID;
    out.sort();
    return out;
}

// Mode 1 builds only person 1's returns. Mode 2 builds PIT36 and PIT37 once, for person 1, and the
// rest per person. Mode 3 builds every return per person. DSF1 appears only in 2019.
TEST(EditionSet, ReturnsByModeAndPerson) {
    struct Case {
        int year;
        int mode;
        QStringList expected;
    };
    const QStringList joint{"PIT28 1", "PIT28 2", "PIT36 1", "PIT36L 1", "PIT36L 2", "PIT37 1",
                            "PIT38 1", "PIT38 2", "PIT39 1", "PIT39 2"};
    const QStringList separate{"PIT28 1", "PIT28 2", "PIT36 1", "PIT36 2", "PIT36L 1", "PIT36L 2", "PIT37 1",
                               "PIT37 2", "PIT38 1", "PIT38 2", "PIT39 1", "PIT39 2"};
    const QStringList alone{"PIT28 1", "PIT36 1", "PIT36L 1", "PIT37 1", "PIT38 1", "PIT39 1"};
    const Case cases[] = {
        {2018, 1, alone},
        {2018, 2, joint},
        {2018, 3, separate},
        {2019, 1, alone + QStringList{"DSF1 1"}},
        {2019, 2, joint + QStringList{"DSF1 1", "DSF1 2"}},
        {2019, 3, separate + QStringList{"DSF1 1", "DSF1 2"}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh Returns and therefore its own env and registry.
        Returns r(editionOfYear(c.year));
        auto z = r.everything(c.mode);
        z->StworzEDeklaracjeWszystkie();
        QStringList expected = c.expected;
        expected.sort();
        EXPECT_EQ(ids(*z), expected) << c.year << " mode " << c.mode;
    }
}

// The returned code adds 1 when an existing e-declaration changed and 2 when one was added, so
// both give 3. A form leaving the set yields 0, and its e-declaration is kept.
TEST(EditionSet, ComparisonCodesAndMarks) {
    struct Case {
        const char* what;
        bool change;   // position 1 of the taxpayer's PIT-28 changes
        bool add;      // the spouse's PIT-38 joins the set
        bool drop;     // the taxpayer's PIT-39 leaves the set
        int code;
        QStringList marked;
    };
    const Case cases[] = {
        {"nothing", false, false, false, 0, {}},
        {"changed", true, false, false, 1, {"PIT28 1"}},
        {"added", false, true, false, 2, {}},
        {"both", true, true, false, 3, {"PIT28 1"}},
        {"form left", false, false, true, 0, {}},
    };
    for (int year : {2018, 2019}) {
        for (const Case& c : cases) {
            Returns r(editionOfYear(year));
            auto z = r.env.set();
            z->nSklada = 3;
            z->lPit28[1] = z->lPit39[1] = z->lPit38[1] = true;
            z->StworzFormularze();
            z->StworzEDeklaracjeWszystkie();
            const QStringList before = ids(*z);
            // Changing position 1 of person 1's PIT-28 must mark only that e-declaration.
            if (c.change) z->ZnajdzFormularz(1, QStringLiteral("PIT28"))->T(1, QStringLiteral("125.00"));
            if (c.add) {
                // The new return needs both its flag and its form before the check can add its
                // e-declaration.
                z->lPit38[2] = true;
                z->StworzFormularz(2, QStringLiteral("PIT38"));
            }
            if (c.drop) z->lPit39[1] = false;
            EXPECT_EQ(z->SprawdzZmianyWEDeklaracjachIDodajBrakujace(), c.code) << year << ' ' << c.what;
            QStringList marked;
            for (const auto& e : z->aEDeklaracje)
                if (e->lWykrytoZmiane) marked << e->cNazwaID;
            EXPECT_EQ(marked, c.marked) << year << ' ' << c.what;
            QStringList after = before;
            if (c.add) after << QStringLiteral("PIT38 2");
            after.sort();
            // Compared after sorting, because the check appends new e-declarations after the
            // existing ones.
            EXPECT_EQ(ids(*z), after) << year << ' ' << c.what << ": the set's own stay, new ones are appended";
        }
    }
}

// Exports a set with both persons filled, reads the persons back from it, and checks a surname and
// an identifier at fixed indexes.
TEST(EditionSet, PersonsDataFromASetOfEitherEdition) {
    QList<engine::DaneOsobowe> read[2];
    for (int year : {2018, 2019}) {
        edecltest::Env env(editionOfYear(year));
        auto z = env.set();
        z->nSklada = 3;
        edecltest::fillTaxpayer(*z);
        edecltest::fillPerson(z->aDaneOsobowe[2], QStringLiteral("Kowalska"), QStringLiteral("Anna"),
                              QStringLiteral("82010154321"));
        z->StworzFormularze();
        // year - 2018 maps 2018 to slot 0 and 2019 to slot 1.
        read[year - 2018] = FormularzZestawienie::ImportujDaneOsobowe(z->Eksportuj());
        ASSERT_EQ(read[year - 2018].size(), 2) << year;
        EXPECT_EQ(read[year - 2018][1][3], QStringLiteral("Kowalska")) << year;
        EXPECT_EQ(read[year - 2018][0][13], QStringLiteral("80031512345")) << year;
    }
    // Read in one program, whichever edition saved them.
    EXPECT_EQ(read[0], read[1]);
}

} // namespace
