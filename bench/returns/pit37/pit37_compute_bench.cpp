// Recomputing a joint PIT-37 after one typed amount, as a keystroke does: the whole return,
// with two PIT/O copies, a PIT/D, four children for the relief, and the neighbours' answers
// from small fixture services (their own modules do not compute here).
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "returns/pit37/Pit37Record.h"
#include "returns/pit37/Pit37Services.h"
#include "suite/Edition.h"
#include "tests/support/DeclaredForms.h"

#include <benchmark/benchmark.h>

namespace {

using suite::Decimal;

struct Neighbours : pit37::UslugiPitO, pit37::UslugiPitD, engine::UslugiPitODlaUlgiNaDzieci {
    Decimal ODLICZENIAPITO(int osoba, int rodzaj, const QString&) override { return rodzaj == 0 ? 500 * osoba : 30; }
    Decimal ODLICZENIAPITD(int, int rodzaj, int) override { return 100 * rodzaj; }
    bool OBSLUZZMIANEPOLDOLACZENIAPITD(engine::FormularzDane&, int, int, int, int) override { return false; }
    void OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(engine::FormularzDane&, int, int, int, int, bool) override {}
    Decimal LIMITNADZIECIPOLICZPITO(int osoba, const QString&) override { return osoba == 1 ? 3000 : 0; }
    Decimal WPISANEODLICZENIEZTYTULUDZIECIPITO(int, const QString&) override { return 0; }
};

void BM_JointPit37AfterOneChange(benchmark::State& state) {
    const suite::Edition edition = editions::edition2019();
    engine::FormRegistry registry;
    engine::registerFormTables(registry);
    testsupport::declarePositions(registry);
    pit37::registerPit37(registry);
    auto sasiedzi = std::make_shared<Neighbours>();
    registry.provide<pit37::UslugiPitO>(sasiedzi);
    registry.provide<pit37::UslugiPitD>(sasiedzi);
    registry.provide<engine::UslugiPitODlaUlgiNaDzieci>(sasiedzi);

    engine::FormularzZestawienie z(edition, registry);
    z.nSklada = 2;
    z.lPit37[1] = true;
    z.nPit37PitO[1] = 2;
    z.lPitD = true;
    z.nPitDGdzie = 3;
    z.StworzFormularze();
    z.UstalLiczbeDzieci(4);
    engine::FormularzDane& fd = *z.ZnajdzFormularz(1, QStringLiteral("PIT37"));
    for (int n = 40; n <= 68; ++n)
        fd.P(n, 1000 + n);
    for (int n = 73; n <= 101; ++n)
        fd.P(n, 800 + n);
    for (int s = 2; s <= 11; ++s) {
        fd.PSub(106, s, 100);
        fd.PSub(116, s, 20);
    }
    fd.T(132, QStringLiteral("0000012345"));
    fd.Oblicz();

    int i = 0;
    for (auto _ : state) {
        fd.P(40, 50000 + (i++ % 100));
        fd.Oblicz(40);
        benchmark::DoNotOptimize(fd.Pole(122));
    }
}
BENCHMARK(BM_JointPit37AfterOneChange)->Unit(benchmark::kMicrosecond);

} // namespace
