// The record list through which a set is written and read: an append-only list of values
// with a forward-only read cursor. It adds nothing of its own to the records; what they mean
// is the writer's and the readers' business. No operation fails: reads past the end and reads
// of a record of another type give the neutral value ("", 0, false) and still move on.
#pragma once

#include "suite/Value.h"

namespace engine {

class FormularzZestawienieEksport {
  public:
    FormularzZestawienieEksport() = default;

    // Appends a record; the cursor does not move.
    void Zapisz(suite::Value v) { aDane.append(std::move(v)); }
    // The next record, NIL past the end; the cursor moves on in both cases.
    suite::Value Czytaj();
    QString CzytajC() { return nastepnyRekord().toText(); }
    suite::Decimal CzytajN() { return nastepnyRekord().toNumber(); }
    bool CzytajL() { return nastepnyRekord().toLogical(); }

    // The records themselves.
    suite::Value::Array& Dane() { return aDane; }
    const suite::Value::Array& Dane() const { return aDane; }
    // Takes a list as the records and starts reading from the first; anything but a list
    // changes nothing.
    void Dane(const suite::Value& v);
    void Dane(suite::Value::Array a);

    // Records read so far (may pass the number of records).
    qsizetype kursor() const { return nKursor; }
    // Records not yet read.
    qsizetype pozostalo() const { return nKursor < aDane.size() ? aDane.size() - nKursor : 0; }

  private:
    const suite::Value& nastepnyRekord();

    suite::Value::Array aDane;
    qsizetype nKursor = 0;
};

} // namespace engine
