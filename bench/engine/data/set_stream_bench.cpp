// Writing and reading the record stream of a large set: two persons settling separately, every
// form with its annexes, every position filled, ten information forms and ten children.
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/RecordStream.h"
#include "suite/Edition.h"
#include "tests/support/DeclaredForms.h"

#include <benchmark/benchmark.h>

namespace {

using engine::FormularzZestawienie;
using suite::Value;

// Holds the 2019 edition and a registry with positions declared, built once; largeSet() makes a
// new filled set on every call.
struct Fixture {
    suite::Edition edition = editions::edition2019();
    engine::FormRegistry registry;

    Fixture() {
        engine::registerFormTables(registry, edition);
        // Sixty fields a page, so that the fields span several pages.
        testsupport::declarePositions(registry, [](int n) {
            return testsupport::FieldPlace{1 + n / 60, n % 60 + 1};
        });
    }

    // Each call returns a fresh set, so the export benchmarks and the import inputs start from
    // identical data.
    std::unique_ptr<FormularzZestawienie> largeSet() const {
        auto z = std::make_unique<FormularzZestawienie>(edition, registry);
        z->nSklada = 3;
        z->lPitD = z->lPit2K = true;
        for (int p = 1; p <= 2; ++p) {
            for (int i = 1; i <= 30; ++i)
                z->aDaneOsobowe[p][i] = QStringLiteral("Dane osobowe %1").arg(i);
            z->lPit28[p] = z->lPit36[p] = z->lPit36L[p] = z->lPit37[p] = z->lPit38[p] = z->lPit39[p] = true;
            z->lDsf1[p] = z->lPitM[p] = z->lPit36PitZ[p] = z->lPit36LPitZ[p] = true;
            // Every annex count is set to two copies per person.
            for (engine::Osoby<int>* n :
                 {&z->nPit36PitB, &z->nPit36LPitB, &z->nPit36PitBR, &z->nPit36LPitBR, &z->nPit36PitMIT,
                  &z->nPit36LPitMIT, &z->nPit36PitDS, &z->nPit36LPitDS, &z->nPit36PitO, &z->nPit36LPitO,
                  &z->nPit37PitO, &z->nPit28PitO, &z->nPit28Pit28B, &z->nPitZG})
                (*n)[p] = 2;
            for (engine::Osoby<bool>* f : {&z->lPit28OrdZU, &z->lPit36OrdZU, &z->lPit36LOrdZU,
                                           &z->lPit37OrdZU, &z->lPit38OrdZU, &z->lPit39OrdZU, &z->lDsf1OrdZU})
                (*f)[p] = true;
            // Ten PIT-11s per person, with the payer type alternating between 1 and 2.
            for (int i = 0; i < 10; ++i)
                z->aPit11[p].append({QStringLiteral("Płatnik %1").arg(i), 1 + i % 2,
                                     Value::Array(12, Value(suite::Decimal(1234) + i)),
                                     Value::Array(6, Value(7))});
        }
        // Forms exist only after StworzFormularze, so the positions can be filled only after this
        // call.
        z->StworzFormularze();
        for (auto& fd : z->aFormularzDane)
            for (int n = 1; n <= fd->LiczbaPol(); ++n)
                fd->P(n, suite::Decimal(n) * 1000 + 17);
        z->UstalLiczbeDzieci(10);
        return z;
    }
};

// A function-local static const, built on first use outside any timed loop and shared read-only by
// the four benchmarks.
const Fixture& fixture() {
    static const Fixture f;
    return f;
}

// Times only Eksportuj; the set is built before the loop.
void BM_Export(benchmark::State& state) {
    const auto z = fixture().largeSet();
    qsizetype records = 0;
    for (auto _ : state) {
        const Value::Array s = z->Eksportuj();
        records = s.size();
        benchmark::DoNotOptimize(s.data());
    }
    // The record count is taken from the last iteration, and every iteration exports the same set.
    state.counters["records"] = double(records);
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

// The stream is exported once outside the loop; each iteration imports it into a new empty set, so
// the set's construction is timed as well.
void BM_Import(benchmark::State& state) {
    const Value stream(fixture().largeSet()->Eksportuj());
    for (auto _ : state) {
        FormularzZestawienie z(fixture().edition, fixture().registry);
        benchmark::DoNotOptimize(z.Importuj(stream));
    }
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);

// Times exporting plus encoding to bytes; the counter gives the size of the encoded stream.
void BM_ExportAndEncode(benchmark::State& state) {
    const auto z = fixture().largeSet();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray b = engine::encodeRecordStream(z->Eksportuj());
        bytes = b.size();
        benchmark::DoNotOptimize(b.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ExportAndEncode)->Unit(benchmark::kMillisecond);

// Encodes once, then each iteration decodes the bytes and imports the decoded value into a new
// set.
void BM_DecodeAndImport(benchmark::State& state) {
    const QByteArray bytes = engine::encodeRecordStream(fixture().largeSet()->Eksportuj());
    for (auto _ : state) {
        const suite::DecodeResult r = engine::decodeRecordStream(bytes);
        FormularzZestawienie z(fixture().edition, fixture().registry);
        benchmark::DoNotOptimize(z.Importuj(r.value));
    }
}
BENCHMARK(BM_DecodeAndImport)->Unit(benchmark::kMillisecond);

} // namespace
