// libFuzzer target: a dBase table and its memo file from arbitrary bytes. The first byte picks
// the memo file's kind, the next two give the table's length; the rest after the table is the
// memo file. Every input must be refused or read field by field within its bounds.
#include "suite/dbf/Table.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    using suite::dbf::MemoFormat;
    const MemoFormat kinds[] = {MemoFormat::None, MemoFormat::Dbt3, MemoFormat::Dbt4, MemoFormat::Fpt};
    const MemoFormat kind = kinds[data[0] % 4];
    const std::size_t length = std::min<std::size_t>(data[1] | (data[2] << 8), size - 3);
    const char* bytes = reinterpret_cast<const char*>(data) + 3;
    std::optional<suite::dbf::Table> t =
        suite::dbf::Table::fromBytes(QByteArray(bytes, qsizetype(length)),
                                     QByteArray(bytes + length, qsizetype(size - 3 - length)), nullptr,
                                     suite::CodePage::Cp852, data[0] >= 4 ? std::nullopt : std::optional(kind));
    if (!t) return 0;
    for (int r = 1; r <= t->recordCount() + 1; ++r) {
        t->goTo(r);
        for (const suite::dbf::Field& f : t->fields()) (void)t->value(f.name);
    }
    for (bool ok = t->goTop(); ok; ok = t->skip()) (void)t->deleted();
    return 0;
}
