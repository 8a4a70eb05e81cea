// The ".pit" set file: a magic, then one CBOR array {file format version, header, record
// stream}. The header is the five texts of ZestawFormularzy in their order; the record stream
// is the set's Eksportuj list (forms/engine/data/RecordStream.h). Reading checks the magic,
// the version, every count and length, and that nothing follows; writing is atomic.
#pragma once

#include "document/ZestawFormularzy.h"
#include "suite/Value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace document {

// The file format this program writes; a file of a higher one is refused as newer.
inline constexpr int kWersjaPlikuZestawu = 1;

struct ZawartoscPliku {
    ZestawFormularzy naglowek;
    suite::Value::Array rekordy;
};

struct OdczytPliku {
    enum class Blad { Brak, Odczyt, Pusty, Uszkodzony, Nowszy };
    Blad blad = Blad::Brak;
    QString opis; // for the user; empty on success
    ZawartoscPliku zawartosc;
    bool ok() const { return blad == Blad::Brak; }
};

// The same header and records always give the same bytes.
QByteArray zakodujPlikZestawu(const ZestawFormularzy& naglowek, const suite::Value::Array& rekordy);
// Never throws; a refused input gives the reason in `opis`.
OdczytPliku odkodujPlikZestawu(QByteArrayView bajty);
// Reads and decodes a file; a file too large to be a set is not read at all.
OdczytPliku czytajPlikZestawu(const QString& plik);
// Writes through a temporary file renamed over the old one only when complete, so the file
// on disk is always the old or the new set. False with a reason when anything failed.
bool zapiszPlikZestawu(const QString& plik, const QByteArray& bajty, QString* blad = nullptr);

} // namespace document
