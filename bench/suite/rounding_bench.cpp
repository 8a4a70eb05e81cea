// Number text and rounding as the forms use them on every edit: each recomputation reads and
// writes every position's text and rounds the computed amounts.
#include "suite/Rounding.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

using suite::Decimal;

// Zero, a plain integer, a negative amount, an empty text, a half, a long amount and one with a
// comma and a currency suffix; every benchmark below runs this same list, so their per-item rates
// compare.
QStringList positionTexts() {
    return {QStringLiteral("0.00"),        QStringLiteral("85528.00"), QStringLiteral("-1234.56"),
            QStringLiteral("2502.56"),     QStringLiteral("12"),       QStringLiteral(""),
            QStringLiteral("92233720.12"), QStringLiteral("0.5"),      QStringLiteral("12,50 zł")};
}

// Each text's value is multiplied by the Decimal built from 1.23456789, giving amounts with
// fractions for the text and rounding benchmarks to cut.
QList<Decimal> amounts() {
    QList<Decimal> list;
    for (const QString& t : positionTexts())
        list.append(suite::numberValue(t) * Decimal::leading(u"1.23456789"));
    return list;
}

// Items are counted one per text, so the reported rate is per position text, not per pass over the
// list of nine.
void BM_NumberValue(benchmark::State& state) {
    const QStringList texts = positionTexts();
    for (auto _ : state)
        for (const QString& t : texts)
            benchmark::DoNotOptimize(suite::numberValue(t));
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_NumberValue);

// The same texts through Decimal::parse, at the same per-item rate as numberValue for comparison.
void BM_Parse(benchmark::State& state) {
    const QStringList texts = positionTexts();
    for (auto _ : state)
        for (const QString& t : texts)
            benchmark::DoNotOptimize(Decimal::parse(t));
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_Parse);

void BM_NumberText(benchmark::State& state) {
    const QList<Decimal> values = amounts();
    // The place count comes from the benchmark argument: 0, 2 and 6 places are each measured.
    const int places = int(state.range(0));
    for (auto _ : state)
        for (Decimal v : values)
            benchmark::DoNotOptimize(suite::numberText(v, places));
    state.SetItemsProcessed(state.iterations() * values.size());
}
BENCHMARK(BM_NumberText)->Arg(0)->Arg(2)->Arg(6);

void BM_StrTrimShortest(benchmark::State& state) {
    const QList<Decimal> values = amounts();
    for (auto _ : state)
        for (Decimal v : values)
            benchmark::DoNotOptimize(suite::StrTrim(v));
    state.SetItemsProcessed(state.iterations() * values.size());
}
BENCHMARK(BM_StrTrimShortest);

void BM_Zaokraglij(benchmark::State& state) {
    const QList<Decimal> values = amounts();
    // Measured at 0 and 2 places, the counts the forms' amounts are rounded to.
    const int places = int(state.range(0));
    for (auto _ : state)
        for (Decimal v : values)
            benchmark::DoNotOptimize(suite::ZAOKRAGLIJ(v, places));
    state.SetItemsProcessed(state.iterations() * values.size());
}
BENCHMARK(BM_Zaokraglij)->Arg(0)->Arg(2);

// Always rounds down to one place, so only one variant is registered.
void BM_ZaokraglijWDol(benchmark::State& state) {
    const QList<Decimal> values = amounts();
    for (auto _ : state)
        for (Decimal v : values)
            benchmark::DoNotOptimize(suite::ZAOKRAGLIJWDOL(v, 1));
    state.SetItemsProcessed(state.iterations() * values.size());
}
BENCHMARK(BM_ZaokraglijWDol);

// A position update: read the text, compute, round, write back.
void BM_ReadComputeWrite(benchmark::State& state) {
    // Each text goes value, then times 0.18, then rounded to 2 places, then back to text with 2
    // places, all in one expression as a position edit does.
    const QStringList texts = positionTexts();
    const Decimal rate = Decimal::leading(u"0.18");
    for (auto _ : state)
        for (const QString& t : texts)
            benchmark::DoNotOptimize(
                suite::numberText(suite::ZAOKRAGLIJ(suite::numberValue(t) * rate, 2), 2));
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_ReadComputeWrite);

} // namespace
