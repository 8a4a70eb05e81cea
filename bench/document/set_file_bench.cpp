// Saving and opening the largest set the reader accepts (two persons settling separately, every
// form, every annex up to its most copies, the most information forms and children), against
// plain writing and reading of the same bytes.
#include "document/SetFile.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"
#include "tests/support/DeclaredForms.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using engine::FormularzZestawienie;
using suite::Value;

// Fixture built once and shared by all four benchmarks: the edition, its registry, a temporary
// folder for the file, the filled set and that set encoded as file bytes.
struct LargestSet {
    suite::Edition edition = editions::edition2019();
    engine::FormRegistry registry;
    QTemporaryDir dir;
    std::unique_ptr<FormularzZestawienie> set;
    QByteArray bytes;

    LargestSet() {
        engine::registerFormTables(registry, edition);
        // Lays the positions out sixty to a page, so for n = 59 the lambda gives {1, 60} and for n
        // = 60 it gives {2, 1}.
        testsupport::declarePositions(registry, [](int n) { return testsupport::FieldPlace{1 + n / 60, n % 60 + 1}; });
        auto& z = *(set = std::make_unique<FormularzZestawienie>(edition, registry));
        // Looks up a form code's maxCopies in the registry, so each annex count below reaches the
        // most copies that form allows.
        const auto most = [this](const char* code) { return registry.find(QString::fromLatin1(code))->maxCopies; };
        z.nSklada = 3;
        z.lPitD = z.lPit2K = true;
        // Persons are indexed 1 and 2, and each gets the same forms, annexes, corrections and
        // information forms.
        for (int p = 1; p <= 2; ++p) {
            for (int i = 1; i <= 30; ++i)
                z.aDaneOsobowe[p][i] = QStringLiteral("Dane osobowe %1").arg(i);
            z.lPit28[p] = z.lPit36[p] = z.lPit36L[p] = z.lPit37[p] = z.lPit38[p] = z.lPit39[p] = true;
            z.lDsf1[p] = z.lPitM[p] = z.lPit36PitZ[p] = z.lPit36LPitZ[p] = true;
            z.nPit36PitB[p] = z.nPit36LPitB[p] = most("PITB");
            z.nPit36PitBR[p] = z.nPit36LPitBR[p] = most("PITBR");
            z.nPit36PitMIT[p] = z.nPit36LPitMIT[p] = most("PITMIT");
            z.nPit36PitDS[p] = z.nPit36LPitDS[p] = most("PITDS");
            z.nPit36PitO[p] = z.nPit36LPitO[p] = z.nPit37PitO[p] = z.nPit28PitO[p] = most("PITO");
            z.nPit28Pit28B[p] = most("PIT28B");
            z.nPitZG[p] = most("PITZG");
            for (engine::Osoby<bool>* f : {&z.lPit28OrdZU, &z.lPit36OrdZU, &z.lPit36LOrdZU, &z.lPit37OrdZU,
                                           &z.lPit38OrdZU, &z.lPit39OrdZU, &z.lDsf1OrdZU})
                (*f)[p] = true;
            // Fills up to the stream's limit of PIT-11s per person, with the payer type
            // alternating between 1 and 2.
            for (int i = 0; i < engine::StreamLimits::kMaxPit11NaOsobe; ++i)
                z.aPit11[p].append({QStringLiteral("Płatnik %1").arg(i), 1 + i % 2,
                                    Value::Array(12, Value(suite::Decimal(1234) + i)), Value::Array(6, Value(7))});
        }
        // Creates the form data from the flags and counts set above, so it must come after them
        // and before aFormularzDane is filled.
        z.StworzFormularze();
        for (auto& fd : z.aFormularzDane)
            for (int n = 1; n <= fd->LiczbaPol(); ++n)
                fd->P(n, suite::Decimal(n) * 1000 + 17);
        z.UstalLiczbeDzieci(engine::StreamLimits::kMaxDzieci);
        // Encoded once here, so BM_OpenSet and the plain-bytes baselines read and write exactly
        // the bytes that a save produces.
        bytes = document::zakodujPlikZestawu(document::ZestawFormularzy(), z.Eksportuj());
    }
    QString path() const { return dir.filePath(QStringLiteral("zestaw.pit")); }
};

// The function-local static is built on the first call, which each benchmark makes before its
// timed loop, so building the set is never timed.
LargestSet& largest() {
    static LargestSet s;
    return s;
}

// Each iteration exports and encodes the set again and writes it to the same path, so the time
// covers the whole save.
void BM_SaveSet(benchmark::State& state) {
    LargestSet& s = largest();
    for (auto _ : state) {
        const QByteArray b = document::zakodujPlikZestawu(document::ZestawFormularzy(), s.set->Eksportuj());
        if (!document::zapiszPlikZestawu(s.path(), b)) state.SkipWithError("write failed");
    }
    // The counters report the fixture's encoded size and form count, which match what each
    // iteration writes.
    state.counters["bytes"] = double(s.bytes.size());
    state.counters["forms"] = double(s.set->aFormularzDane.size());
}
BENCHMARK(BM_SaveSet)->Unit(benchmark::kMillisecond);

// The file is written once before the loop; each iteration reads it and imports its records into a
// fresh set.
void BM_OpenSet(benchmark::State& state) {
    LargestSet& s = largest();
    document::zapiszPlikZestawu(s.path(), s.bytes);
    for (auto _ : state) {
        const document::OdczytPliku r = document::czytajPlikZestawu(s.path());
        FormularzZestawienie z(s.edition, s.registry);
        if (!r.ok() || !z.Importuj(Value(r.zawartosc.rekordy))) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(z.aFormularzDane.size());
    }
}
BENCHMARK(BM_OpenSet)->Unit(benchmark::kMillisecond);

// Baseline with the same bytes written through QFile alone; the file closes when f is destroyed at
// the end of each iteration.
void BM_WritePlainBytes(benchmark::State& state) {
    LargestSet& s = largest();
    for (auto _ : state) {
        QFile f(s.path());
        if (!f.open(QIODevice::WriteOnly) || f.write(s.bytes) != s.bytes.size()) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WritePlainBytes)->Unit(benchmark::kMillisecond);

void BM_ReadPlainBytes(benchmark::State& state) {
    LargestSet& s = largest();
    // Writes the file first so that the read baseline opens the same bytes BM_OpenSet decodes.
    document::zapiszPlikZestawu(s.path(), s.bytes);
    for (auto _ : state) {
        QFile f(s.path());
        if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(f.readAll().size());
    }
}
BENCHMARK(BM_ReadPlainBytes)->Unit(benchmark::kMillisecond);

} // namespace
