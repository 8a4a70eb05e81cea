// libFuzzer target: bytes of a set record stream, as a set file carries it, go through the
// stream decoder, the set reader of each edition and the persons'-data reader. Every input must
// end in a result or a clean StreamError; the sanitizers catch the rest.
#include "editions/2018/Edition2018.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/RecordStream.h"
#include "suite/Edition.h"
#include "tests/support/DeclaredForms.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Fixture {
    suite::Edition edition;
    engine::FormRegistry registry;

    explicit Fixture(const suite::Edition& e) : edition(e) {
        engine::registerFormTables(registry, edition);
        // One sub-field per position, so that field records land somewhere.
        testsupport::declarePositions(registry);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fixture fixtures[] = {Fixture(editions::edition2018()), Fixture(editions::edition2019())};
    const suite::DecodeResult r =
        engine::decodeRecordStream(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!r.ok()) return 0;
    for (const Fixture& f : fixtures) {
        try {
            engine::FormularzZestawienie z(f.edition, f.registry);
            if (z.Importuj(r.value)) {
                // What was read must write back and read again the same way.
                const suite::Value::Array once = z.Eksportuj();
                engine::FormularzZestawienie again(f.edition, f.registry);
                if (!again.Importuj(once) || again.Eksportuj() != once) __builtin_trap();
            }
        } catch (const engine::StreamError&) {
        }
    }
    try {
        (void)engine::FormularzZestawienie::ImportujDaneOsobowe(r.value);
    } catch (const engine::StreamError&) {
    }
    return 0;
}
