// A set with the real PIT/D record, computation and attachment handling; every other form holds
// plain positions, so a test reads and writes the main returns' positions directly.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pitd/2019/PitDRok.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <functional>
#include <map>
#include <memory>

namespace pitdtest {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using suite::Decimal;

// Which returns each person files.
struct Sklada {
    bool t28 = false, t36 = false, t37 = false; // the taxpayer
    bool s28 = false, s36 = false, s37 = false; // the spouse
};

inline void ustawSklada(FormularzZestawienie& z, const Sklada& s) {
    z.lPit28[1] = s.t28;
    z.lPit36[1] = s.t36;
    z.lPit37[1] = s.t37;
    z.lPit28[2] = s.s28;
    z.lPit36[2] = s.s36;
    z.lPit37[2] = s.s37;
}

struct Env : testsupport::ScriptedEnv {
    // `wiecej` adds sub-fields to the plain forms after their positions.
    explicit Env(std::function<void(FormularzDane&)> wiecej = {}) {
        testsupport::declarePositions(registry, testsupport::onPageOne, std::move(wiecej));
        pitd::registerPitD(registry);
        start();
    }
    // The forms an edition's registration installs (`forms`: registerForms2018, say); the forms
    // it does not declare yet hold plain positions.
    Env(const suite::Edition& e, void (*forms)(engine::FormRegistry&)) : ScriptedEnv(e) {
        forms(registry);
        std::map<QString, std::function<void(FormularzDane&)>> wlasne;
        for (const engine::FormDef& d : registry.forms())
            if (d.declare) wlasne[d.code] = d.declare;
        testsupport::declarePositions(registry);
        for (const auto& [kod, declare] : wlasne)
            registry.find(kod)->declare = declare;
        start();
    }

    // A set of the mode with a PIT/D of person `kogo` on return `gdzie` (and a PIT-2K where
    // `pit2k`), made the open set.
    std::shared_ptr<FormularzZestawienie> open(int mode, const Sklada& s, int kogo = 1, int gdzie = 3,
                                               bool pit2k = false) {
        std::shared_ptr<FormularzZestawienie> z = set();
        z->nSklada = mode;
        ustawSklada(*z, s);
        z->lPitD = true;
        z->lPit2K = pit2k;
        z->nPitDKogo = kogo;
        z->nPitDGdzie = gdzie;
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
        return z;
    }
};

inline FormularzDane& pitD(FormularzZestawienie& z) {
    return *z.ZnajdzFormularz(std::nullopt, QStringLiteral("PITD"));
}

inline FormularzDane& pit2K(FormularzZestawienie& z) {
    return *z.ZnajdzFormularz(std::nullopt, QStringLiteral("PIT2K"));
}

} // namespace pitdtest
