// Recomputing a joint PIT-36 after one typed amount, as a keystroke does: the whole return with
// the program's own neighbours (two PIT/O copies computed by their module, PIT/Z, PIT/B,
// PIT/BR, PIT/DS, PIT/M, PIT/ZG and PIT/D as the set holds them, four children for the relief).
#include "bench/returns/ReturnBench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_JointPit36WithAnnexesAfterOneChange(benchmark::State& state) {
    returnbench::Zestaw zestaw;
    engine::FormularzDane& fd =
        zestaw.wspolne(&engine::FormularzZestawienie::lPit36, QStringLiteral("PIT36"), [](auto& z) {
            z.lPit36PitZ[1] = true;
            z.nPit36PitB[2] = 2;
            z.nPit36PitBR[1] = 1;
            z.nPit36PitDS[1] = z.nPit36PitDS[2] = 1;
            z.nPit36PitO[1] = 2;
            z.lPitM[1] = true;
            z.nPitZG[1] = 2;
            z.nPitDGdzie = 2;
        });
    zestaw.odliczeniaPitO(QStringLiteral("PIT36"));
    returnbench::wypelnijKolumny(fd, 63, 115, 120, 172);
    for (int s = 2; s <= 11; ++s) {
        for (int n : {188, 189, 230, 231})
            fd.PSub(n, s, 20 * s);
        fd.PSub(63, s, 100);
    }
    for (int n = 242; n <= 345; ++n)
        fd.P(n, 50);
    fd.T(40, QStringLiteral("1"));
    fd.T(440, QStringLiteral("0000012345"));
    zestaw.z->ObliczWszystko();

    returnbench::przeliczPoZmianie(state, fd, 63, 363);
}
BENCHMARK(BM_JointPit36WithAnnexesAfterOneChange)->Unit(benchmark::kMicrosecond);

} // namespace
