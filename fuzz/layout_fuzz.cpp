// Layout files from outside: loaded and printed (both passes) onto the recorder.
#include "layout/Dokument.h"
#include "layout/Druk.h"
#include "layout/Kontekst.h"

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes are the whole layout file; printing runs even when loading rejects them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    layout::WygladWydruku w;
    w.WczytajZDanych(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    layout::KontekstWydruku k;
    // A text with '#' and braces and a number give fields naming "a" or "n" something to format.
    k.UstawWartosc(QStringLiteral("a"), QStringLiteral("tekst#z{nawiasem}"));
    k.UstawWartosc(QStringLiteral("n"), 1234.5);
    layout::Rejestrator r;
    layout::OpcjeWydruku o;
    o.przestrzen = &r;
    // Two contexts, the second null, printed onto the recorder set as the output space.
    w.Drukuj(std::vector<const layout::KontekstWydruku*>{&k, nullptr}, &o);
    return 0;
}
