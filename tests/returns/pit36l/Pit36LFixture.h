// A set with the real PIT-36L record and computation, every other form holding plain positions,
// and fixture annexes (PIT/Z, PIT/B, PIT/BR, PIT/DS, PIT/ZG, PIT/O, ORD-ZU) that answer what a
// test sets, with a forms tree that counts its rebuilds.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit36l/2019/Pit36LRok.h"
#include "returns/pit36l/Pit36LRecord.h"
#include "returns/pito/2019/PitORok.h"
#include "returns/pito/PitORecord.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/MainReturnTests.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <array>
#include <map>
#include <memory>

namespace pit36ltest {

using suite::Decimal;

struct Annexes : zeznania::UslugiPitZ,
                 zeznania::UslugiPitB,
                 zeznania::UslugiPitBR,
                 zeznania::UslugiPitDS,
                 zeznania::UslugiPitZG,
                 zeznania::UslugiPitO,
                 zeznania::DrzewoFormularzy {
    std::map<int, QList<Decimal>> pitZ, pitB, pitDS; // totals by person
    std::map<std::pair<int, int>, int> zgCopies;     // (person, kind)
    std::map<int, std::array<Decimal, 3>> zg;        // PIT-36L's PIT/ZG revenue, costs, tax by person
    std::map<int, Decimal> brCosts;
    std::map<std::pair<int, int>, Decimal> pitO; // (person, kind)
    int pitZCalls = 0, brRecomputed = 0, treeRebuilt = 0;

    QList<Decimal> OBLICZSUMYPITZ(engine::FormularzZestawienie&, int o, const QString&) override {
        ++pitZCalls;
        return pitZ[o];
    }
    QList<Decimal> OBLICZSUMYPITB(engine::FormularzZestawienie&, int o, const QString&) override { return pitB[o]; }
    void przeliczPitBR(engine::FormularzZestawienie&, int, const QString&) override { ++brRecomputed; }
    Decimal ODLICZENIAPITBR(engine::FormularzZestawienie&, int o, const QString&) override { return brCosts[o]; }
    QList<Decimal> OBLICZSUMYPITDS(engine::FormularzZestawienie&, int o, const QString&) override { return pitDS[o]; }
    int ILEPITZG(const engine::FormularzZestawienie&, int o, int rodzaj) override { return zgCopies[{o, rodzaj}]; }
    Decimal KWOTA26PITZG(const engine::FormularzZestawienie&, int) override { return 0; }
    std::array<Decimal, 3> POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(const engine::FormularzZestawienie&, int o,
                                                              const QString& kod) override {
        return kod == QLatin1String("PIT36L") ? zg[o] : std::array<Decimal, 3>{};
    }
    Decimal ODLICZENIAPITO(engine::FormularzZestawienie&, int o, int rodzaj, const QString&) override {
        return pitO[{o, rodzaj == 0 ? 0 : 1}];
    }
    void stworzMenu() override { ++treeRebuilt; }
};

struct Env : testsupport::ScriptedEnv {
    std::shared_ptr<Annexes> annexes = std::make_shared<Annexes>();
    std::shared_ptr<testsupport::OrdZuStandIn> ordzu = std::make_shared<testsupport::OrdZuStandIn>();

    // With `prawdziwyPitO` the PIT/O module itself in place of the fixture.
    explicit Env(bool prawdziwyPitO = false) : Env(editions::edition2019(), pit36l::registerPit36L, prawdziwyPitO) {}
    // The edition's set with its PIT-36L registered by `registration`.
    Env(const suite::Edition& e, void (*registration)(engine::FormRegistry&), bool prawdziwyPitO = false)
        : ScriptedEnv(e) {
        testsupport::declarePositions(registry);
        registration(registry);
        registry.provide<zeznania::UslugiPitZ>(annexes);
        registry.provide<zeznania::UslugiPitB>(annexes);
        registry.provide<zeznania::UslugiPitBR>(annexes);
        registry.provide<zeznania::UslugiPitDS>(annexes);
        registry.provide<zeznania::UslugiPitZG>(annexes);
        registry.provide<zeznania::DrzewoFormularzy>(annexes);
        registry.provide<zeznania::UslugiOrdZu>(ordzu);
        if (prawdziwyPitO)
            pito::registerPitO(registry);
        else
            registry.provide<zeznania::UslugiPitO>(annexes);
        start();
    }
    // A set in the mode with the taxpayer's PIT-36L (and the spouse's unless settling alone).
    std::unique_ptr<engine::FormularzZestawienie> set(int mode = 1) const {
        auto z = ScriptedEnv::set();
        z->nSklada = mode;
        z->lPit36L[1] = true;
        z->lPit36L[2] = mode != 1;
        z->StworzFormularze();
        return z;
    }
};

inline engine::FormularzDane& pit36lOf(engine::FormularzZestawienie& z, int person = 1) {
    return *z.ZnajdzFormularz(person, QStringLiteral("PIT36L"));
}

using testsupport::type;

} // namespace pit36ltest
