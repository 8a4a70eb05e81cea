// libFuzzer target: the XML an e-declaration reads when a set is loaded. The bytes are taken
// as the stored document of a saved PIT-37 e-declaration: the object is restored from its
// saved text, reads the document back (no DTD, no entities, no network), recovers its header
// and checks the document against the PIT-37 schema. The same bytes also go through the
// layer's reader directly and, when they parse, are walked and written out again.
#include "returns/pit37/2019/edeclaration/EDeklaracjaPit37Rok.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "suite/Dialogs.h"
#include "suite/xml/Xml.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace {

struct Fixture {
    engine::FormRegistry registry;
    Fixture() {
        suite::setDialogs(std::make_unique<suite::ScriptedDialogs>());
        engine::registerFormTables(registry, editions::edition2019());
        edeclaration::registerPit37EDeclaration(registry);
    }
};

void walk(const suite::xml::Element& e, int depth) {
    if (depth > 64) return;
    (void)e.name();
    (void)e.namespaceUri();
    (void)e.attributes();
    for (const suite::xml::Element& c : e.children())
        walk(c, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fixture f;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    if (auto d = suite::xml::Document::parse(bytes)) {
        walk(d->documentElement(), 0);
        (void)d->save();
    }

    edeclaration::EDeklaracjaPit37 stored;
    stored.cDokument = QString::fromUtf8(bytes);
    std::unique_ptr<engine::EDeklaracja> back = engine::EDeklaracja::DeserializujMemo(stored.Serializuj(), f.registry);
    if (auto* e = dynamic_cast<edeclaration::EDeklaracja*>(back.get())) {
        (void)e->PobierzTyp();
        (void)e->PobierzKodNazwe();
        (void)e->SprawdzSchemat(true);
    }
    return 0;
}
