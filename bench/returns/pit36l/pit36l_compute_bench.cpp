// Recomputing a PIT-36L after one typed amount, as a keystroke does: the whole return with the
// program's own neighbours (two PIT/B copies, PIT/BR, two PIT/ZG copies, PIT/DS, and a PIT/O
// whose own recompute recomputes the return inside).
#include "bench/returns/ReturnBench.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Pit36LWithAnnexesAfterOneChange(benchmark::State& state) {
    returnbench::Zestaw zestaw;
    auto& z = zestaw.z;
    z = std::make_unique<engine::FormularzZestawienie>(zestaw.edition, zestaw.registry);
    z->nSklada = 1;
    z->lPit36L[1] = true;
    z->nPit36LPitB[1] = 2;
    z->nPit36LPitBR[1] = 1;
    z->nPit36LPitDS[1] = 1;
    z->nPit36LPitO[1] = 1;
    z->nPitZG[1] = 2;
    z->StworzFormularze();
    zestaw.odliczeniaPitO(QStringLiteral("PIT36L"));
    for (int j = 1; j <= 2; ++j) {
        if (engine::FormularzDane* b = z->ZnajdzFormularz(1, QStringLiteral("PITB"), j)) {
            b->P(7, 40000 * j); // revenue
            b->P(8, 15000 * j); // costs
        }
        if (engine::FormularzDane* zg = z->ZnajdzFormularz(1, QStringLiteral("PITZG"), j)) {
            zg->PSub(30, 2, 10000 * j); // business revenue abroad
            zg->PSub(30, 3, 2000 * j);  // its costs
            zg->P(31, 1500 * j);        // tax paid abroad
        }
    }
    engine::FormularzDane& fd = *z->ZnajdzFormularz(1, QStringLiteral("PIT36L"));
    fd.P(33, 4000);
    fd.P(52, 3000);
    fd.T(146, QStringLiteral("0000012345"));
    z->ObliczWszystko();
    z->ObliczWszystko(); // the PIT/ZG copies now go with PIT-36L

    returnbench::przeliczPoZmianie(state, fd, 30, 56);
}
BENCHMARK(BM_Pit36LWithAnnexesAfterOneChange)->Unit(benchmark::kMicrosecond);

// The 2018 return on its own table with the 2018 forms: a deduction from income retyped, so the
// deductions are limited one by one, read through to the tax due.
void BM_Pit36L_2018AfterOneDeduction(benchmark::State& state) {
    returnbench::Zestaw zestaw(editions::edition2018(), editions::registerForms2018);
    auto& z = zestaw.z;
    z = std::make_unique<engine::FormularzZestawienie>(zestaw.edition, zestaw.registry);
    z->nSklada = 1;
    z->lPit36L[1] = true;
    z->StworzFormularze();
    engine::FormularzDane& fd = *z->ZnajdzFormularz(1, QStringLiteral("PIT36L"));
    fd.P(13, 120000);
    fd.P(14, 40000);
    for (int n : {23, 25, 26, 29, 30})
        fd.P(n, 1000 + n);
    fd.P(47, 3000);
    fd.T(141, QStringLiteral("0000012345"));
    z->ObliczWszystko();

    returnbench::przeliczPoZmianie(state, fd, 27, 52);
}
BENCHMARK(BM_Pit36L_2018AfterOneDeduction)->Unit(benchmark::kMicrosecond);

} // namespace
