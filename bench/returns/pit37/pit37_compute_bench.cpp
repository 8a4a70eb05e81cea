// Recomputing a joint PIT-37 after one typed amount, as a keystroke does: the whole return with
// the program's own neighbours (two PIT/O copies computed by their module, a PIT/D, four
// children for the relief).
#include "bench/returns/ReturnBench.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"

#include <array>
#include <benchmark/benchmark.h>

namespace {

// Where a year's PIT-37 and PIT/O keep what the benchmark fills.
struct Pozycje {
    int podatnikOd, podatnikDo, malzonekOd, malzonekDo; // both spouses' income columns
    int spoleczne, zdrowotne, krs;                      // contributions windows, the 1% organisation
    int zmieniana, wynik;                               // the amount retyped, the tax due read
    std::array<int, 6> pitO; // PIT/O: donation, the spouse's, rehabilitation, internet, IKZE, from tax
};

void jointPit37AfterOneChange(benchmark::State& state, returnbench::Zestaw& zestaw, const Pozycje& p) {
    engine::FormularzDane& fd =
        zestaw.wspolne(&engine::FormularzZestawienie::lPit37, QStringLiteral("PIT37"), [](auto& z) {
            z.nPit37PitO[1] = 2;
            z.nPitDGdzie = 3;
        });
    zestaw.odliczeniaPitO(QStringLiteral("PIT37"), p.pitO);
    returnbench::wypelnijKolumny(fd, p.podatnikOd, p.podatnikDo, p.malzonekOd, p.malzonekDo);
    for (int s = 2; s <= 11; ++s) {
        fd.PSub(p.spoleczne, s, 100);
        fd.PSub(p.zdrowotne, s, 20);
    }
    fd.T(p.krs, QStringLiteral("0000012345"));
    zestaw.z->ObliczWszystko();

    returnbench::przeliczPoZmianie(state, fd, p.zmieniana, p.wynik);
}

void BM_JointPit37AfterOneChange(benchmark::State& state) {
    returnbench::Zestaw zestaw;
    jointPit37AfterOneChange(state, zestaw, {40, 68, 73, 101, 106, 116, 132, 40, 122, {11, 12, 19, 25, 29, 43}});
}
BENCHMARK(BM_JointPit37AfterOneChange)->Unit(benchmark::kMicrosecond);

// The same on the 2018 return and its PIT/O, over their own positions.
void BM_JointPit37_2018AfterOneChange(benchmark::State& state) {
    returnbench::Zestaw zestaw(editions::edition2018(), editions::registerForms2018);
    jointPit37AfterOneChange(state, zestaw, {35, 61, 66, 92, 97, 107, 123, 35, 113, {11, 12, 17, 23, 27, 41}});
}
BENCHMARK(BM_JointPit37_2018AfterOneChange)->Unit(benchmark::kMicrosecond);

} // namespace
