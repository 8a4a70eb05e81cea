// A set with the real PIT-36 record and computation, every other form holding plain positions,
// and fixture annexes (PIT/Z, PIT/B, PIT/BR, PIT/DS, PIT/ZG, PIT/M, PIT/O, PIT/D) that answer
// what a test sets.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pit36/Pit36Services.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <functional>
#include <map>
#include <memory>

namespace pit36test {

using suite::Decimal;

struct Annexes : pit36::UslugiPitZ,
                 pit36::UslugiPitB,
                 pit36::UslugiPitBR,
                 pit36::UslugiPitDS,
                 pit36::UslugiPitZG,
                 pit36::UslugiPitM,
                 pit36::UslugiPitO,
                 pit36::UslugiPitD,
                 engine::UslugiPitODlaUlgiNaDzieci {
    std::map<int, QList<Decimal>> pitZ, pitB, pitDS; // totals by person
    std::map<int, int> zgCopies;
    std::map<int, Decimal> zgIncome, brCosts;
    std::map<std::pair<int, int>, Decimal> pitM, pitO; // (person, what)
    std::map<int, Decimal> pitD;                       // by kind
    int brRecomputed = 0;

    QList<Decimal> OBLICZSUMYPITZ(engine::FormularzZestawienie&, int o, const QString&) override { return pitZ[o]; }
    QList<Decimal> OBLICZSUMYPITB(engine::FormularzZestawienie&, int o, const QString&) override { return pitB[o]; }
    void przeliczPitBR(engine::FormularzZestawienie&, int, const QString&) override { ++brRecomputed; }
    Decimal ODLICZENIAPITBR(engine::FormularzZestawienie&, int o, const QString&) override { return brCosts[o]; }
    QList<Decimal> OBLICZSUMYPITDS(engine::FormularzZestawienie&, int o, const QString&) override { return pitDS[o]; }
    int ILEPITZG(const engine::FormularzZestawienie&, int o, int) override { return zgCopies[o]; }
    Decimal KWOTA26PITZG(const engine::FormularzZestawienie&, int o) override { return zgIncome[o]; }
    Decimal WARTOSCIPITM(engine::FormularzZestawienie&, int o, int co) override { return pitM[{o, co == 0 ? 0 : 1}]; }
    Decimal ODLICZENIAPITO(engine::FormularzZestawienie&, int o, int rodzaj, const QString&) override {
        return pitO[{o, rodzaj == 0 ? 0 : 1}];
    }
    Decimal ODLICZENIAPITD(engine::FormularzZestawienie&, int, int rodzaj, int) override { return pitD[rodzaj]; }
    bool OBSLUZZMIANEPOLDOLACZENIAPITD(engine::FormularzDane&, int, int, int, int) override { return false; }
    void OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(engine::FormularzDane&, int, int, int, int, bool) override {}
    Decimal LIMITNADZIECIPOLICZPITO(engine::FormularzZestawienie&, int, const QString&) override { return 0; }
    Decimal WPISANEODLICZENIEZTYTULUDZIECIPITO(engine::FormularzZestawienie&, int, const QString&) override { return 0; }
};

// The open form's page fields, as far as the computation touches them.
struct OpenPages : pit36::EdycjaPolOtwartegoFormularza, pit36::PolaOtwartegoFormularza {
    std::map<std::pair<int, int>, bool> editable, typedEntry; // by (page, field)
    std::map<std::pair<int, int>, QString> shown, typed;
    void ustawEdytowalne(int page, int field, bool v) override { editable[{page, field}] = v; }
    void ustawTresc(int page, int field, const QString& t) override { shown[{page, field}] = t; }
    // The text typed since the field was last drawn, once, for a field taking typed entry.
    std::optional<QString> wpisanoDoPierwszegoWiersza(int page, int field) override {
        auto it = typed.find({page, field});
        if (it == typed.end()) return std::nullopt;
        QString t = it->second;
        typed.erase(it);
        return t;
    }
    void ustawBlokujSumator(int page, int field, bool v) override { typedEntry[{page, field}] = v; }
};

struct Env : testsupport::ScriptedEnv {
    std::shared_ptr<Annexes> annexes = std::make_shared<Annexes>();
    std::shared_ptr<OpenPages> pages = std::make_shared<OpenPages>();

    Env() {
        testsupport::declarePositions(registry);
        pit36::registerPit36(registry);
        zastapUslugi(true);
        start();
    }
    // The forms the edition's registration installs (`forms`: registerForms2018), the others
    // holding plain positions; the fixture annexes stand in only for the services that
    // registration does not provide.
    Env(const suite::Edition& e, void (*forms)(engine::FormRegistry&)) : ScriptedEnv(e) {
        forms(registry);
        std::map<QString, std::function<void(engine::FormularzDane&)>> wlasne;
        for (const engine::FormDef& d : registry.forms())
            if (d.declare) wlasne[d.code] = d.declare;
        testsupport::declarePositions(registry);
        for (const auto& [kod, declare] : wlasne)
            registry.find(kod)->declare = declare;
        zastapUslugi(false);
        start();
    }

    // The fixture's annexes and page fields; with `wszystkie` also where a service is provided.
    void zastapUslugi(bool wszystkie) {
        const auto zastap = [&]<class I>(std::shared_ptr<I> usluga) {
            if (wszystkie || !registry.service<I>()) registry.provide<I>(std::move(usluga));
        };
        zastap(std::static_pointer_cast<pit36::UslugiPitZ>(annexes));
        zastap(std::static_pointer_cast<pit36::UslugiPitB>(annexes));
        zastap(std::static_pointer_cast<pit36::UslugiPitBR>(annexes));
        zastap(std::static_pointer_cast<pit36::UslugiPitDS>(annexes));
        zastap(std::static_pointer_cast<pit36::UslugiPitZG>(annexes));
        zastap(std::static_pointer_cast<pit36::UslugiPitM>(annexes));
        zastap(std::static_pointer_cast<pit36::UslugiPitO>(annexes));
        zastap(std::static_pointer_cast<pit36::UslugiPitD>(annexes));
        zastap(std::static_pointer_cast<engine::UslugiPitODlaUlgiNaDzieci>(annexes));
        zastap(std::static_pointer_cast<pit36::EdycjaPolOtwartegoFormularza>(pages));
        zastap(std::static_pointer_cast<pit36::PolaOtwartegoFormularza>(pages));
    }
    // A set in the mode with the taxpayer's PIT-36 (and the spouse's when separately).
    std::unique_ptr<engine::FormularzZestawienie> set(int mode) const {
        return setWith(mode, &engine::FormularzZestawienie::lPit36);
    }
};

inline engine::FormularzDane& pit36Of(engine::FormularzZestawienie& z, int person = 1) {
    return *z.ZnajdzFormularz(person, QStringLiteral("PIT36"));
}

using testsupport::type;

} // namespace pit36test
