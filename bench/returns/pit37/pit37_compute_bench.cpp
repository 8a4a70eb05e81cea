// Recomputing a joint PIT-37 after one typed amount, as a keystroke does: the whole return with
// the program's own neighbours (two PIT/O copies computed by their module, a PIT/D, four
// children for the relief).
#include "bench/returns/ReturnBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_JointPit37AfterOneChange(benchmark::State& state) {
    returnbench::Zestaw zestaw;
    engine::FormularzDane& fd =
        zestaw.wspolne(&engine::FormularzZestawienie::lPit37, QStringLiteral("PIT37"), [](auto& z) {
            z.nPit37PitO[1] = 2;
            z.nPitDGdzie = 3;
        });
    zestaw.odliczeniaPitO(QStringLiteral("PIT37"));
    returnbench::wypelnijKolumny(fd, 40, 68, 73, 101);
    for (int s = 2; s <= 11; ++s) {
        fd.PSub(106, s, 100);
        fd.PSub(116, s, 20);
    }
    fd.T(132, QStringLiteral("0000012345"));
    zestaw.z->ObliczWszystko();

    returnbench::przeliczPoZmianie(state, fd, 40, 122);
}
BENCHMARK(BM_JointPit37AfterOneChange)->Unit(benchmark::kMicrosecond);

} // namespace
