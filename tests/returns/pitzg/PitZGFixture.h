// A set with the real PIT/ZG and PIT-36 records and computations, made the session's open
// set; every other form holds plain positions.
#pragma once

#include "forms/calculators/Kalkulatory.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pit36/Pit36Services.h"
#include "returns/pitzg/PitZGKopie.h"
#include "returns/pitzg/2019/PitZGRecord.h"
#include "returns/pitzg/PitZGRecord.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <memory>
#include <vector>

namespace zgfixture {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using suite::Decimal;
using testsupport::type;

struct Env : testsupport::ScriptedEnv {
    Env() {
        testsupport::declarePositions(registry);
        pit36::registerPit36(registry);
        pitzg::registerPitZG(registry);
        start();
    }

    // A set of the mode with the taxpayer's PIT-36 (the spouse's too when separately), made
    // the open set.
    std::shared_ptr<FormularzZestawienie> open(int mode = 1) {
        std::shared_ptr<FormularzZestawienie> z = setWith(mode, &FormularzZestawienie::lPit36);
        engine::session().oAktywneZestawienie = z;
        return z;
    }

    pit36::UslugiPitZG& forPit36() const { return *registry.service<pit36::UslugiPitZG>(); }
    calculators::UslugiPitZGDlaKalkulatorow& forCalculators() const {
        return *registry.service<calculators::UslugiPitZGDlaKalkulatorow>();
    }
};

// A new copy of the person's annex, as the attach wizard makes it.
inline FormularzDane& newCopy(FormularzZestawienie& z, int person = 1) {
    FormularzDane* f = z.DodajFormularz(person, QStringLiteral("PITZG"));
    EXPECT_NE(f, nullptr);
    return *f;
}

inline std::vector<int> copyNumbers(const QList<FormularzDane*>& copies) {
    std::vector<int> out;
    for (const FormularzDane* f : copies)
        out.push_back(f->nZalacznikNr.value_or(0));
    return out;
}

} // namespace zgfixture
