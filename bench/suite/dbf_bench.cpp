// Opening a dBase table whose records all point into one large memo file without a memo
// terminator: the time grows with the file sizes, not with records times memo size.
#include "suite/dbf/Table.h"

#include <QtEndian>
#include <benchmark/benchmark.h>

namespace {

// A table of `records` records with one memo field, each pointing at its own block of a
// dBase III memo file of `megabytes` MB that holds no terminator.
std::pair<QByteArray, QByteArray> unterminated(int records, int megabytes) {
    constexpr int kHeader = 32 + 32 + 1, kRecord = 11;
    QByteArray dbf(kHeader, '\0');
    dbf[0] = char(0x83);
    qToLittleEndian<quint32>(quint32(records), dbf.data() + 4);
    qToLittleEndian<quint16>(kHeader, dbf.data() + 8);
    qToLittleEndian<quint16>(kRecord, dbf.data() + 10);
    dbf.replace(32, 4, "OPIS");
    dbf[32 + 11] = 'M';
    dbf[32 + 16] = 10;
    dbf[kHeader - 1] = '\r';
    const qsizetype size = qsizetype(megabytes) << 20;
    const qsizetype blocks = size / 512;
    for (int r = 0; r < records; ++r)
        dbf += ' ' + QByteArray::number(1 + r % (blocks - 1)).rightJustified(10, ' ');
    return {dbf, QByteArray(size, 'x')};
}

void BM_DbfOpenUnterminatedMemo(benchmark::State& state) {
    const auto [dbf, memo] = unterminated(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        QString error;
        auto t = suite::dbf::Table::fromBytes(dbf, memo, &error);
        if (!t) state.SkipWithError("table not opened");
        benchmark::DoNotOptimize(t);
    }
    state.SetBytesProcessed(state.iterations() * (dbf.size() + memo.size()));
}
// Records and memo megabytes grow together: linear opening keeps the rate per byte flat.
BENCHMARK(BM_DbfOpenUnterminatedMemo)
    ->Args({5000, 4})
    ->Args({10000, 8})
    ->Args({20000, 16})
    ->Unit(benchmark::kMillisecond);

} // namespace
