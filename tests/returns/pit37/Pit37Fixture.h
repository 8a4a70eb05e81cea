// A set with the real PIT-37 record and computation of an edition (2019 unless given), every
// other form holding plain positions, and fixture neighbours (PIT/O, PIT/D, ORD-ZU) that answer
// what a test sets.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "returns/pit37/2019/Pit37Rok.h"
#include "returns/pit37/Pit37Record.h"
#include "returns/pit37/Pit37Services.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/MainReturnTests.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <map>
#include <memory>

namespace pit37test {

using suite::Decimal;

struct PitO : pit37::UslugiPitO, engine::UslugiPitODlaUlgiNaDzieci {
    std::map<std::pair<int, int>, Decimal> odliczenia; // (person, kind)
    std::map<int, Decimal> limitUlgi;                  // tax room for the child relief, by person
    std::map<int, Decimal> wpisanaUlga;                // child relief deducted in the annex, by person
    Decimal ODLICZENIAPITO(engine::FormularzZestawienie&, int osoba, int rodzaj, const QString&) override {
        return odliczenia[{osoba, rodzaj == 0 ? 0 : 1}];
    }
    Decimal LIMITNADZIECIPOLICZPITO(engine::FormularzZestawienie&, int osoba, const QString&) override { return limitUlgi[osoba]; }
    Decimal WPISANEODLICZENIEZTYTULUDZIECIPITO(engine::FormularzZestawienie&, int osoba, const QString&) override { return wpisanaUlga[osoba]; }
};

using PitD = testsupport::PitDStandIn;
using OrdZu = testsupport::OrdZuStandIn;

struct Env : testsupport::ScriptedEnv {
    std::shared_ptr<PitO> pito = std::make_shared<PitO>();
    std::shared_ptr<PitD> pitd = std::make_shared<PitD>();
    std::shared_ptr<OrdZu> ordzu = std::make_shared<OrdZu>();

    // The edition's set with its PIT-37 registered by `registration` (2019's unless given).
    explicit Env(const suite::Edition& e = editions::edition2019(),
                 void (*registration)(engine::FormRegistry&) = pit37::registerPit37)
        : ScriptedEnv(e) {
        testsupport::declarePositions(registry);
        registration(registry);
        registry.provide<pit37::UslugiPitO>(pito);
        registry.provide<engine::UslugiPitODlaUlgiNaDzieci>(pito);
        registry.provide<pit37::UslugiPitD>(pitd);
        registry.provide<pit37::UslugiOrdZu>(ordzu);
        start();
    }
    // A set in the mode with the taxpayer's PIT-37 (and the spouse's when separately).
    std::unique_ptr<engine::FormularzZestawienie> set(int mode = 1) const {
        return setWith(mode, &engine::FormularzZestawienie::lPit37);
    }
};

inline engine::FormularzDane& pit37Of(engine::FormularzZestawienie& z, int person = 1) {
    return *z.ZnajdzFormularz(person, QStringLiteral("PIT37"));
}

using testsupport::type;

} // namespace pit37test
