// Every position one module reads from another form, as each program registers its forms: the
// child relief's contributions, the side calculators' targets, the 1% request and the PIT-11
// sums name positions the form's record declares (with the spouse's column of a joint return),
// and each edition's position count is the size its records declare.
#include "tests/support/ScriptedEnv.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/PozycjePit11.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// One program under test: the name labels each parameterised instance, and the pointers give its
// edition and its form registration.
struct Program {
    const char* name;
    const suite::Edition& (*edition)();
    void (*registerForms)(engine::FormRegistry&);
};

const Program kProgramy[] = {
    {"Tx2019", editions::edition2019, editions::registerForms2019},
    {"Tx2018", editions::edition2018, editions::registerForms2018},
};

// Each test gets a fresh environment started with the program's forms, plus one set in the joint
// layout.
class CrossReferences : public ::testing::TestWithParam<Program> {
  protected:
    void SetUp() override {
        env_ = std::make_unique<testsupport::ScriptedEnv>(GetParam().edition());
        GetParam().registerForms(env_->registry);
        env_->start();
        set_ = env_->set();
        // Set before any record is made, so every record form() builds declares the spouse's
        // columns.
        set_->nSklada = 2; // the joint layout: the spouse's columns are declared too
    }

    // The record of `kod` as its module declares it (the taxpayer's, of a PIT-36 where a
    // return is asked).
    const engine::FormularzDane& form(const QString& kod) {
        // Records are cached per code, so all lookups in one test share one record. It is built
        // for person 1 with PIT36 passed as its return.
        auto& f = forms_[kod];
        if (!f) f = std::make_unique<engine::FormularzDane>(set_.get(), 1, kod, 1, QStringLiteral("PIT36"));
        return *f;
    }

    // `pozycja` of `kod` is a declared position with at least `sub` sub-fields.
    void expectPosition(const QString& kod, int pozycja, const char* what, int sub = 1) {
        // A zero position means an unset reference and fails here. LiczbaSubPol must then reach
        // sub; with sub 2, a position declaring one sub-field fails.
        EXPECT_GT(pozycja, 0) << kod.toStdString() << ' ' << what;
        EXPECT_GE(form(kod).LiczbaSubPol(pozycja), sub)
            << kod.toStdString() << " position " << pozycja << ' ' << what;
    }

    std::unique_ptr<testsupport::ScriptedEnv> env_;
    std::unique_ptr<engine::FormularzZestawienie> set_;
    std::map<QString, std::unique_ptr<engine::FormularzDane>> forms_;
};

TEST_P(CrossReferences, EachFormsPositionCountIsTheSizeItsRecordDeclares) {
    int declared = 0;
    // Only forms registered with declare are compared. Requiring at least 18 stops a registration
    // that declares none from passing with no checks.
    for (const engine::FormDef& d : env_->registry.forms()) {
        if (!d.declare) continue;
        ++declared;
        EXPECT_EQ(form(d.code).LiczbaPol(), d.positions) << d.code.toStdString();
    }
    EXPECT_GE(declared, 18) << "the program registers its forms' records";
}

TEST_P(CrossReferences, TheChildReliefReadsDeclaredContributions) {
    const suite::ChildReliefRefs& r = GetParam().edition().crossRefs.childRelief;
    ASSERT_EQ(r.contributions.size(), 2u);
    ASSERT_EQ(r.setOff.size(), 2u);
    for (const auto& c : r.contributions) {
        // The spouse's column is the next position: with social at 40, both 40 and 41 must declare
        // two sub-fields.
        for (int malzonek : {0, 1}) { // a joint return's spouse column is one on
            expectPosition(c.code, c.social + malzonek, "social contributions", 2);
            expectPosition(c.code, c.health + malzonek, "health contributions", 2);
            expectPosition(c.code, c.entered + malzonek, "the relief's contributions", 2);
        }
    }
    // Set-off positions are checked once each, with no spouse column.
    for (const auto& s : r.setOff) {
        expectPosition(s.code, s.social, "social contributions set off");
        expectPosition(s.code, s.health, "health contributions set off");
    }
}

TEST_P(CrossReferences, TheCalculatorsWriteDeclaredPositions) {
    const suite::CalculatorRefs& c = GetParam().edition().crossRefs.calculators;
    ASSERT_FALSE(c.forms.isEmpty());
    // The table is keyed by form type number. The code comes from scanning the registry, the last
    // match winning, and no match fails the test.
    for (auto it = c.forms.cbegin(); it != c.forms.cend(); ++it) {
        QString kod;
        for (const engine::FormDef& d : env_->registry.forms())
            if (d.typeNumber == it.key()) kod = d.code;
        ASSERT_FALSE(kod.isEmpty()) << "form type " << it.key();
        const suite::CalculatorRefs::Form& f = it.value();
        expectPosition(kod, f.x1Position, "PIT/X1");
        expectPosition(kod, f.x2Position, "PIT/X2");
        // These positions are checked only when the form uses them, that is when the spouse field
        // or the X2_98 position is nonzero.
        if (f.x1SpouseField != 0) expectPosition(kod, f.x1SpousePosition, "the spouse's PIT/X1");
        if (f.x2_98Position != 0) expectPosition(kod, f.x2_98Position, "PIT/X2_98");
    }
}

TEST_P(CrossReferences, TheOnePercentRequestOfEveryReturnIsDeclared) {
    const auto* opp = env_->registry.service<zeznania::PozycjeOpp>();
    ASSERT_NE(opp, nullptr);
    EXPECT_EQ(opp->formularze.size(), 6u) << "PIT-28, PIT-36, PIT-36L, PIT-37, PIT-38, PIT-39";
    for (const auto& [kod, p] : opp->formularze) {
        expectPosition(kod, p.krs, "the organisation's KRS number");
        expectPosition(kod, p.kwota, "the 1% amount");
        expectPosition(kod, p.cel, "the 1% purpose");
    }
}

TEST_P(CrossReferences, ThePit11SumsGoToDeclaredPositions) {
    const auto* pit11 = env_->registry.service<zeznania::PozycjePit11>();
    ASSERT_NE(pit11, nullptr);
    ASSERT_EQ(pit11->formularze.size(), 2u);
    for (const auto& [kod, p] : pit11->formularze) {
        int wierszy = 0;
        // A row counts when its first entry is nonzero, and at least five rows must. Each nonzero
        // entry is checked as is and shifted by przesuniecieZrodel for the spouse.
        for (const auto& wiersz : p.zrodla) {
            wierszy += wiersz[0] != 0;
            for (int pozycja : wiersz)
                if (pozycja != 0)
                    for (int malzonek : {0, p.przesuniecieZrodel})
                        expectPosition(kod, pozycja + malzonek, "a PIT-11 row");
        }
        EXPECT_GE(wierszy, 5) << kod.toStdString();
        // Contribution positions need three sub-fields and use their own spouse shift,
        // przesuniecieSkladek.
        for (const auto& skladka : p.skladki)
            for (int pozycja : skladka)
                if (pozycja != 0)
                    for (int malzonek : {0, p.przesuniecieSkladek})
                        expectPosition(kod, pozycja + malzonek, "PIT-11 contributions", 3);
        // Exempt-revenue positions are checked only for the taxpayer, with no spouse shift.
        for (int pozycja : p.zwolnione)
            if (pozycja != 0) expectPosition(kod, pozycja, "PIT-11 exempt revenue");
    }
}

// Runs every test for both programs, naming each instance by Program::name, for example
// BothPrograms/CrossReferences.X/Tx2018.
INSTANTIATE_TEST_SUITE_P(BothPrograms, CrossReferences, ::testing::ValuesIn(kProgramy),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
