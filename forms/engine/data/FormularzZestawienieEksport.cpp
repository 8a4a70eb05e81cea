/*
 * Reads records through a one-based cursor: each read advances the cursor first and then yields
 * the record it points at, or one shared nil value once past the end.
 */
#include "forms/engine/data/FormularzZestawienieEksport.h"

namespace engine {

const suite::Value& FormularzZestawienieEksport::nastepnyRekord() {
    static const suite::Value nil;
    ++nKursor;
    return nKursor <= aDane.size() ? aDane.at(nKursor - 1) : nil;
}

suite::Value FormularzZestawienieEksport::Czytaj() {
    return nastepnyRekord();
}

void FormularzZestawienieEksport::Dane(const suite::Value& v) {
    if (v.isArray()) Dane(v.toArray());
}

void FormularzZestawienieEksport::Dane(suite::Value::Array a) {
    aDane = std::move(a);
    nKursor = 0;
}

} // namespace engine
