// A set with the real PIT-28 record and computation, every other form holding plain positions,
// and fixture neighbours (PIT/O unless the real one is asked for, PIT/D, ORD-ZU, PIT-28/B)
// that answer what a test sets.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/pit28/2019/Pit28Rok.h"
#include "returns/pit28/Pit28Services.h"
#include "returns/pito/2019/PitORok.h"
#include "returns/pito/PitORecord.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/MainReturnTests.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <functional>
#include <map>
#include <memory>

namespace pit28test {

using suite::Decimal;

struct PitO : pit28::UslugiPitO {
    std::map<std::pair<int, int>, Decimal> odliczenia; // (person, kind)
    Decimal ODLICZENIAPITO(engine::FormularzZestawienie&, int osoba, int rodzaj, const QString&) override {
        return odliczenia[{osoba, rodzaj == 0 ? 0 : 1}];
    }
};

using PitD = testsupport::PitDStandIn;
using OrdZu = testsupport::OrdZuStandIn;

// The PIT-28/B annex: sums its copies' six partnership columns from `spolki` and six art. 17
// columns from `art17` (the 2019 form's 36 and 42).
struct Pit28B : pit28::UslugiPit28B {
    int spolki = 36, art17 = 42;
    std::optional<pit28::PrzychodyPit28B> SUMYPIT28B(const engine::FormularzZestawienie& z, int osoba) override {
        pit28::PrzychodyPit28B s;
        bool kopia = false;
        for (int j = 1; j <= z.nPit28Pit28B[osoba]; ++j) {
            const engine::FormularzDane* b = z.ZnajdzFormularz(osoba, QStringLiteral("PIT28B"), j);
            if (!b) continue;
            kopia = true;
            for (int i = 0; i < 6; ++i) {
                s.spolki[std::size_t(i)] += b->W(spolki + i);
                s.art17[std::size_t(i)] += b->W(art17 + i);
            }
        }
        return kopia ? std::optional(s) : std::nullopt;
    }
};

struct Env : testsupport::ScriptedEnv {
    std::shared_ptr<PitO> pito = std::make_shared<PitO>();
    std::shared_ptr<PitD> pitd = std::make_shared<PitD>();
    std::shared_ptr<OrdZu> ordzu = std::make_shared<OrdZu>();

    // With `prawdziwyPitO` the PIT/O module itself in place of the fixture.
    explicit Env(bool prawdziwyPitO = false) {
        testsupport::declarePositions(registry);
        pit28::registerPit28(registry);
        if (prawdziwyPitO)
            pito::registerPitO(registry);
        else
            registry.provide<pit28::UslugiPitO>(pito);
        registry.provide<pit28::UslugiPitD>(pitd);
        registry.provide<pit28::UslugiOrdZu>(ordzu);
        registry.provide<pit28::UslugiPit28B>(std::make_shared<Pit28B>());
        start();
    }
    // The forms the 2018 registration installs (`forms`: registerForms2018), the others
    // holding plain positions; the fixture neighbours stand in only for the services that
    // registration does not provide.
    Env(const suite::Edition& e, void (*forms)(engine::FormRegistry&)) : ScriptedEnv(e) {
        forms(registry);
        std::map<QString, std::function<void(engine::FormularzDane&)>> wlasne;
        for (const engine::FormDef& d : registry.forms())
            if (d.declare) wlasne[d.code] = d.declare;
        testsupport::declarePositions(registry);
        for (const auto& [kod, declare] : wlasne)
            registry.find(kod)->declare = declare;
        const auto zastap = [&]<class I>(std::shared_ptr<I> usluga) {
            if (!registry.service<I>()) registry.provide<I>(std::move(usluga));
        };
        zastap(std::static_pointer_cast<pit28::UslugiPitO>(pito));
        zastap(std::static_pointer_cast<pit28::UslugiPitD>(pitd));
        zastap(std::static_pointer_cast<pit28::UslugiOrdZu>(ordzu));
        start();
    }
    // A set in the mode with the taxpayer's PIT-28 and, unless settling alone, the spouse's;
    // `przygotuj` sets the set's annex counts before the forms are made.
    std::unique_ptr<engine::FormularzZestawienie>
    set(int mode, const std::function<void(engine::FormularzZestawienie&)>& przygotuj = {}) const {
        auto z = ScriptedEnv::set();
        z->nSklada = mode;
        z->lPit28[1] = true;
        z->lPit28[2] = mode != 1;
        if (przygotuj) przygotuj(*z);
        z->StworzFormularze();
        return z;
    }
};

inline engine::FormularzDane& pit28Of(engine::FormularzZestawienie& z, int person = 1) {
    return *z.ZnajdzFormularz(person, QStringLiteral("PIT28"));
}

using testsupport::type;

} // namespace pit28test
