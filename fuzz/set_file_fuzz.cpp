// libFuzzer target: the bytes of a whole ".pit" set file go through the file reader (magic,
// version, header, record stream) and the set reader, as opening a set does. Every input must
// end in a result, a refusal or a clean StreamError; the sanitizers catch the rest.
#include "document/SetFile.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"
#include "tests/support/DeclaredForms.h"

#include <cstddef>
#include <cstdint>

namespace {

struct SetFileFixture {
    suite::Edition edition = editions::edition2019();
    engine::FormRegistry registry;

    SetFileFixture() {
        engine::registerFormTables(registry, edition);
        testsupport::declarePositions(registry);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const SetFileFixture f;
    const document::OdczytPliku r =
        document::odkodujPlikZestawu(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!r.ok()) return 0;
    // What was read must write back to a file that reads the same.
    const QByteArray again = document::zakodujPlikZestawu(r.zawartosc.naglowek, r.zawartosc.rekordy);
    const document::OdczytPliku r2 = document::odkodujPlikZestawu(again);
    if (!r2.ok() || r2.zawartosc.rekordy != r.zawartosc.rekordy || !(r2.zawartosc.naglowek == r.zawartosc.naglowek))
        __builtin_trap();
    try {
        engine::FormularzZestawienie z(f.edition, f.registry);
        if (z.Importuj(suite::Value(r.zawartosc.rekordy))) {
            const suite::Value::Array once = z.Eksportuj();
            engine::FormularzZestawienie back(f.edition, f.registry);
            if (!back.Importuj(suite::Value(once)) || back.Eksportuj() != once) __builtin_trap();
        }
    } catch (const engine::StreamError&) {
    }
    return 0;
}
