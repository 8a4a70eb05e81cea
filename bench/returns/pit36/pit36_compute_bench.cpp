// Recomputing a joint PIT-36 after one typed amount, as a keystroke does: the whole return with
// the program's own neighbours (two PIT/O copies computed by their module, PIT/Z, PIT/B,
// PIT/BR, PIT/DS, PIT/M, PIT/ZG and PIT/D as the set holds them, four children for the relief),
// on the 2019 return and on the 2018 one, each over its own table.
#include "bench/returns/ReturnBench.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"

#include <array>
#include <benchmark/benchmark.h>

namespace {

// Where a year's PIT-36 keeps what the benchmark fills.
struct Pozycje {
    int podatnikOd, podatnikDo, malzonekOd, malzonekDo; // both spouses' income tables
    std::array<int, 4> skladki;                         // both persons' contribution windows
    int miesieczneOd, miesieczneDo;                     // part K
    int zwolnienie, krs;                                // the exemption box, the 1% organisation
    int zmieniana, wynik;                               // the amount retyped, the amount to pay read
    std::array<int, 6> pitO; // PIT/O: donation, the spouse's, rehabilitation, internet, IKZE, from tax
};

void jointPit36AfterOneChange(benchmark::State& state, returnbench::Zestaw& zestaw, const Pozycje& p) {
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
    zestaw.odliczeniaPitO(QStringLiteral("PIT36"), p.pitO);
    returnbench::wypelnijKolumny(fd, p.podatnikOd, p.podatnikDo, p.malzonekOd, p.malzonekDo);
    for (int s = 2; s <= 11; ++s) {
        for (int n : p.skladki)
            fd.PSub(n, s, 20 * s);
        fd.PSub(p.podatnikOd, s, 100);
    }
    for (int n = p.miesieczneOd; n <= p.miesieczneDo; ++n)
        fd.P(n, 50);
    fd.T(p.zwolnienie, QStringLiteral("1"));
    fd.T(p.krs, QStringLiteral("0000012345"));
    zestaw.z->ObliczWszystko();

    returnbench::przeliczPoZmianie(state, fd, p.zmieniana, p.wynik);
}

void BM_JointPit36WithAnnexesAfterOneChange(benchmark::State& state) {
    returnbench::Zestaw zestaw;
    jointPit36AfterOneChange(
        state, zestaw,
        {63, 115, 120, 172, {188, 189, 230, 231}, 242, 345, 40, 440, 63, 363, {11, 12, 19, 25, 29, 43}});
}
BENCHMARK(BM_JointPit36WithAnnexesAfterOneChange)->Unit(benchmark::kMicrosecond);

// The same on the 2018 return, its boxes of part C sub-values of 39 and 40.
void BM_JointPit36_2018WithAnnexesAfterOneChange(benchmark::State& state) {
    returnbench::Zestaw zestaw(editions::edition2018(), editions::registerForms2018);
    jointPit36AfterOneChange(
        state, zestaw,
        {43, 93, 98, 148, {165, 166, 207, 208}, 219, 322, 39, 415, 43, 338, {11, 12, 17, 23, 27, 41}});
}
BENCHMARK(BM_JointPit36_2018WithAnnexesAfterOneChange)->Unit(benchmark::kMicrosecond);

} // namespace
