// Recomputing a joint PIT-36 with every annex after one typed amount, as a keystroke does:
// PIT/Z, PIT/B, PIT/BR, PIT/DS, PIT/ZG, PIT/M, PIT/O and PIT/D for both spouses, the
// neighbours' answers from small fixture services (their own modules do not compute here).
#include "bench/returns/ReturnBench.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pit36/Pit36Services.h"

#include <benchmark/benchmark.h>

namespace {

using suite::Decimal;

struct Annexes : returnbench::Sasiedzi,
                 pit36::UslugiPitZ,
                 pit36::UslugiPitB,
                 pit36::UslugiPitBR,
                 pit36::UslugiPitDS,
                 pit36::UslugiPitZG,
                 pit36::UslugiPitM {
    QList<Decimal> OBLICZSUMYPITZ(int o, const QString&) override {
        return {80000 * o, 30000, 50000, 0, 4000};
    }
    QList<Decimal> OBLICZSUMYPITB(int o, const QString&) override { return {60000 * o, 20000, 40000, 0}; }
    void przeliczPitBR(int, const QString&) override {}
    Decimal ODLICZENIAPITBR(int, const QString&) override { return 700; }
    QList<Decimal> OBLICZSUMYPITDS(int, const QString&) override { return {9000, 4000, 5000, 0}; }
    int ILEPITZG(int, int) override { return 2; }
    Decimal KWOTA26PITZG(int o) override { return 5000 * o; }
    Decimal WARTOSCIPITM(int, int co) override { return co == 0 ? 3000 : 100; }
};

void BM_JointPit36WithAnnexesAfterOneChange(benchmark::State& state) {
    returnbench::Zestaw zestaw(pit36::registerPit36);
    zestaw.udostepnij<pit36::UslugiPitZ, pit36::UslugiPitB, pit36::UslugiPitBR, pit36::UslugiPitDS,
                      pit36::UslugiPitZG, pit36::UslugiPitM, pit36::UslugiPitO, pit36::UslugiPitD,
                      engine::UslugiPitODlaUlgiNaDzieci>(std::make_shared<Annexes>());
    engine::FormularzDane& fd =
        zestaw.wspolne(&engine::FormularzZestawienie::lPit36, QStringLiteral("PIT36"), [](auto& z) {
            z.lPit36PitZ[1] = true;
            z.nPit36PitB[2] = 2;
            z.nPit36PitBR[1] = 1;
            z.nPit36PitDS[1] = z.nPit36PitDS[2] = 1;
            z.nPit36PitO[1] = 2;
            z.lPitM[1] = true;
            z.nPitDGdzie = 2;
        });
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
    fd.Oblicz();

    returnbench::przeliczPoZmianie(state, fd, 63, 363);
}
BENCHMARK(BM_JointPit36WithAnnexesAfterOneChange)->Unit(benchmark::kMicrosecond);

} // namespace
