// What the return benchmarks share: the forms as the program ships them (registerForms2019 or
// registerForms2018: the real PIT/O, the other forms with their plain positions), a joint set with the return's
// annexes and four children, both spouses' income columns filled, and the loop that retypes one
// amount and recomputes the whole return as a keystroke does.
#pragma once

#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"

#include <QString>
#include <array>
#include <benchmark/benchmark.h>
#include <memory>

namespace returnbench {

struct Zestaw {
    const suite::Edition edition;
    engine::FormRegistry registry;
    std::unique_ptr<engine::FormularzZestawienie> z;

    // The program's own forms of an edition (2019's unless given); sets are of `e`.
    explicit Zestaw(const suite::Edition& e = editions::edition2019(),
                    void (*formularze)(engine::FormRegistry&) = editions::registerForms2019)
        : edition(e) {
        formularze(registry);
    }

    // The joint set with the taxpayer's return, a PIT/D with amounts and four children;
    // `zalaczniki` ticks the annexes on it.
    template <class Flagi, class F>
    engine::FormularzDane& wspolne(Flagi engine::FormularzZestawienie::*zeznanie, const QString& kod,
                                   F zalaczniki) {
        z = std::make_unique<engine::FormularzZestawienie>(edition, registry);
        z->nSklada = 2;
        ((*z).*zeznanie)[1] = true;
        zalaczniki(*z);
        z->lPitD = true;
        z->nPitDKogo = 1;
        z->StworzFormularze();
        z->UstalLiczbeDzieci(4);
        // The housing deductions the return takes from the PIT/D on every computation.
        if (engine::FormularzDane* d = z->ZnajdzFormularz(std::nullopt, QStringLiteral("PITD"))) {
            d->P(10, 1200); // interest
            d->P(18, 2000); // housing expenses
            d->P(27, 900);  // housing savings
            d->Oblicz();
        }
        return *z->ZnajdzFormularz(1, kod);
    }

    // Copy 1 of the taxpayer's PIT/O on return `kod`, with deductions from income and tax: a
    // donation, the spouse's, rehabilitation, internet, IKZE and one from tax (2019's positions
    // unless given).
    void odliczeniaPitO(const QString& kod, const std::array<int, 6>& pozycje = {11, 12, 19, 25, 29, 43}) {
        engine::FormularzDane* o = z->ZnajdzFormularz(1, QStringLiteral("PITO"), 1, kod);
        if (!o) return;
        const int kwoty[] = {300, 200, 700, 760, 1000, 150};
        for (std::size_t i = 0; i < pozycje.size(); ++i)
            o->P(pozycje[i], kwoty[i]);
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
