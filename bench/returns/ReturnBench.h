// What the return benchmarks share: a registry in which every other form holds plain
// positions, a joint set with the return's annexes, both spouses' income columns filled, and
// the loop that retypes one amount and recomputes the whole return as a keystroke does.
#pragma once

#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "returns/common/UslugiZeznan.h"
#include "suite/Edition.h"
#include "tests/support/DeclaredForms.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <memory>

namespace returnbench {

// The PIT/O, PIT/D and child-relief answers every return's benchmark gets.
struct Sasiedzi : zeznania::UslugiPitO, zeznania::UslugiPitD, engine::UslugiPitODlaUlgiNaDzieci {
    suite::Decimal ODLICZENIAPITO(int osoba, int rodzaj, const QString&) override {
        return rodzaj == 0 ? 500 * osoba : 30;
    }
    suite::Decimal ODLICZENIAPITD(int, int rodzaj, int) override { return 100 * rodzaj; }
    bool OBSLUZZMIANEPOLDOLACZENIAPITD(engine::FormularzDane&, int, int, int, int) override { return false; }
    void OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(engine::FormularzDane&, int, int, int, int, bool) override {}
    suite::Decimal LIMITNADZIECIPOLICZPITO(int osoba, const QString&) override {
        return osoba == 1 ? 3000 : 0;
    }
    suite::Decimal WPISANEODLICZENIEZTYTULUDZIECIPITO(int, const QString&) override { return 0; }
};

struct Zestaw {
    const suite::Edition edition;
    engine::FormRegistry registry;
    std::unique_ptr<engine::FormularzZestawienie> z;

    // `zarejestruj` adds the return's real record to the registry; sets are of `e`.
    explicit Zestaw(void (*zarejestruj)(engine::FormRegistry&), const suite::Edition& e = editions::edition2019())
        : edition(e) {
        engine::registerFormTables(registry);
        testsupport::declarePositions(registry);
        zarejestruj(registry);
    }

    // One object answering for every neighbour the return asks.
    template <class... Uslugi, class S> void udostepnij(const std::shared_ptr<S>& s) {
        (registry.provide<Uslugi>(s), ...);
    }

    // The joint set with the taxpayer's return; `zalaczniki` ticks the annexes on it.
    template <class Flagi, class F>
    engine::FormularzDane& wspolne(Flagi engine::FormularzZestawienie::*zeznanie, const QString& kod,
                                   F zalaczniki) {
        z = std::make_unique<engine::FormularzZestawienie>(edition, registry);
        z->nSklada = 2;
        ((*z).*zeznanie)[1] = true;
        zalaczniki(*z);
        z->lPitD = true;
        z->StworzFormularze();
        z->UstalLiczbeDzieci(4);
        return *z->ZnajdzFormularz(1, kod);
    }
};

// Both spouses' income columns, each position given an amount of its own.
inline void wypelnijKolumny(engine::FormularzDane& fd, int podatnikOd, int podatnikDo, int malzonekOd,
                            int malzonekDo) {
    for (int n = podatnikOd; n <= podatnikDo; ++n)
        fd.P(n, 1000 + n);
    for (int n = malzonekOd; n <= malzonekDo; ++n)
        fd.P(n, 800 + n);
}

// The measured loop: a new amount in `pozycja`, the recompute it triggers, and `wynik` read.
inline void przeliczPoZmianie(benchmark::State& state, engine::FormularzDane& fd, int pozycja, int wynik) {
    int i = 0;
    for (auto _ : state) {
        fd.P(pozycja, 50000 + (i++ % 100));
        fd.Oblicz(pozycja);
        benchmark::DoNotOptimize(fd.Pole(wynik));
    }
}

} // namespace returnbench
