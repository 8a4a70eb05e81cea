// Recomputing a joint PIT-37 after one typed amount, as a keystroke does: the whole return,
// with two PIT/O copies, a PIT/D, four children for the relief, and the neighbours' answers
// from small fixture services (their own modules do not compute here).
#include "bench/returns/ReturnBench.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "returns/pit37/Pit37Record.h"
#include "returns/pit37/Pit37Services.h"

#include <benchmark/benchmark.h>

namespace {

void BM_JointPit37AfterOneChange(benchmark::State& state) {
    returnbench::Zestaw zestaw(pit37::registerPit37);
    zestaw.udostepnij<pit37::UslugiPitO, pit37::UslugiPitD, engine::UslugiPitODlaUlgiNaDzieci>(
        std::make_shared<returnbench::Sasiedzi>());
    engine::FormularzDane& fd =
        zestaw.wspolne(&engine::FormularzZestawienie::lPit37, QStringLiteral("PIT37"), [](auto& z) {
            z.nPit37PitO[1] = 2;
            z.nPitDGdzie = 3;
        });
    returnbench::wypelnijKolumny(fd, 40, 68, 73, 101);
    for (int s = 2; s <= 11; ++s) {
        fd.PSub(106, s, 100);
        fd.PSub(116, s, 20);
    }
    fd.T(132, QStringLiteral("0000012345"));
    fd.Oblicz();

    returnbench::przeliczPoZmianie(state, fd, 40, 122);
}
BENCHMARK(BM_JointPit37AfterOneChange)->Unit(benchmark::kMicrosecond);

} // namespace
