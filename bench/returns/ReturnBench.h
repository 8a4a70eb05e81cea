// What the return benchmarks share: the forms as the program ships them (registerForms2019:
// the real PIT/O, the other forms with their plain positions), a joint set with the return's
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
#include <benchmark/benchmark.h>
#include <memory>

namespace returnbench {

struct Zestaw {
    const suite::Edition edition;
    engine::FormRegistry registry;
    std::unique_ptr<engine::FormularzZestawienie> z;

    // The program's own forms of the 2019 edition; sets are of `e`.
    explicit Zestaw(const suite::Edition& e = editions::edition2019()) : edition(e) {
        editions::registerForms2019(registry);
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

    // Copy 1 of the taxpayer's PIT/O on return `kod`, with deductions from income and tax.
    void odliczeniaPitO(const QString& kod) {
        engine::FormularzDane* o = z->ZnajdzFormularz(1, QStringLiteral("PITO"), 1, kod);
        if (!o) return;
        o->P(11, 300);  // donation
        o->P(12, 200);  // the spouse's
        o->P(19, 700);  // rehabilitation
        o->P(25, 760);  // internet
        o->P(29, 1000); // IKZE
        o->P(43, 150);  // from tax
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
