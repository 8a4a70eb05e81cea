/*
 * Encodes and decodes the set file and reads and writes it on disk. Encoding writes the CBOR array
 * with the version, the five header texts in poleNaglowka's order and the records, then prepends
 * the magic. Decoding refuses in a fixed order: empty, too large, wrong magic, bad structure,
 * newer version, then a bad header, bad records or trailing bytes. Reading checks the file size
 * before loading it. Writing goes through QSaveFile.
 */
#include "document/SetFile.h"

#include "forms/engine/data/RecordStream.h"
#include "suite/ValueCodec.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <QFile>
#include <QSaveFile>

namespace document {

namespace {

constexpr char kMagiaPliku[] = "TXZESTAW";
// The length without the terminating zero of the literal.
constexpr qsizetype kDlugoscMagii = sizeof(kMagiaPliku) - 1;
constexpr int kPolaNaglowka = 5;

// The record stream's limit plus 1 MiB of room for the magic and header.
qsizetype najwiekszyPlik() { return engine::recordStreamLimits().maxTotalBytes + (1 << 20); }

OdczytPliku odmowa(OdczytPliku::Blad b, const QString& opis) {
    OdczytPliku r;
    r.blad = b;
    r.opis = opis;
    return r;
}

OdczytPliku uszkodzony() {
    return odmowa(OdczytPliku::Blad::Uszkodzony,
                  QStringLiteral("Plik jest uszkodzony lub nie jest plikiem zestawienia."));
}

QString* poleNaglowka(ZestawFormularzy& n, int i) {
    // Index 0 to 4 in the order fixed by the file format; the caller keeps i in range.
    QString* pola[kPolaNaglowka] = {&n.Nazwa, &n.Plik, &n.dataModyfikacji, &n.dataUtworzenia, &n.dataDrukowania};
    return pola[i];
}

} // namespace

QByteArray zakodujPlikZestawu(const ZestawFormularzy& naglowek, const suite::Value::Array& rekordy) {
    // The writer writes from the start of its array, so the magic goes in front afterwards.
    QByteArray out;
    QCborStreamWriter w(&out);
    w.startArray(3);
    w.append(quint64(kWersjaPlikuZestawu));
    w.startArray(kPolaNaglowka);
    // A copy, because poleNaglowka hands out non-const pointers.
    ZestawFormularzy n = naglowek;
    for (int i = 0; i < kPolaNaglowka; ++i)
        w.append(*poleNaglowka(n, i));
    w.endArray();
    suite::writeValue(w, suite::Value(rekordy));
    w.endArray();
    return QByteArray(kMagiaPliku, kDlugoscMagii) + out;
}

OdczytPliku odkodujPlikZestawu(QByteArrayView bajty) {
    if (bajty.isEmpty()) return odmowa(OdczytPliku::Blad::Pusty, QStringLiteral("Plik jest pusty."));
    // The size check comes before any parsing, so an oversized input is never walked.
    if (bajty.size() > najwiekszyPlik()) return uszkodzony();
    if (bajty.size() < kDlugoscMagii || bajty.first(kDlugoscMagii) != QByteArrayView(kMagiaPliku, kDlugoscMagii))
        return uszkodzony();
    const QByteArrayView cbor = bajty.sliced(kDlugoscMagii);
    QCborStreamReader r(cbor.data(), cbor.size());
    if (!r.isArray() || !r.isLengthKnown() || r.length() != 3 || !r.enterContainer()) return uszkodzony();

    if (!r.isUnsignedInteger()) return uszkodzony();
    const quint64 wersja = r.toUnsignedInteger();
    // A newer version is told apart from damage, so the user gets its own message; version 0
    // counts as damaged.
    if (wersja > quint64(kWersjaPlikuZestawu))
        return odmowa(OdczytPliku::Blad::Nowszy,
                      QStringLiteral("Próba wczytania zestawienia z nowszej wersji programu."));
    if (wersja < 1 || !r.next()) return uszkodzony();

    OdczytPliku wynik;
    QString blad;
    suite::CodecLimits granice;
    // The header is a flat array of at most six items with texts up to 64 KiB, so a bad header
    // fails before it can grow large.
    granice.maxDepth = 1;
    granice.maxItems = kPolaNaglowka + 1;
    granice.maxTextBytes = 64 << 10;
    suite::Value naglowek;
    if (!suite::readValue(r, naglowek, blad, granice)) return uszkodzony();
    const suite::Value::Array& pola = naglowek.toArray();
    if (!naglowek.isArray() || pola.size() != kPolaNaglowka) return uszkodzony();
    for (int i = 0; i < kPolaNaglowka; ++i) {
        if (!pola[i].isText()) return uszkodzony();
        *poleNaglowka(wynik.zawartosc.naglowek, i) = pola[i].toText();
    }

    suite::Value rekordy;
    // The records are read under the record stream's own limits.
    if (!suite::readValue(r, rekordy, blad, engine::recordStreamLimits()) || !rekordy.isArray())
        return uszkodzony();
    // Past the last item the reader reports the end of the data; only the offset tells.
    if (r.hasNext() || !r.leaveContainer() || r.currentOffset() != cbor.size())
        return uszkodzony();
    wynik.zawartosc.rekordy = rekordy.toArray();
    return wynik;
}

OdczytPliku czytajPlikZestawu(const QString& plik) {
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return odmowa(OdczytPliku::Blad::Odczyt, QStringLiteral("Nie można odczytać pliku."));
    // An oversized file is refused before readAll loads it.
    if (f.size() > najwiekszyPlik()) return uszkodzony();
    const QByteArray bajty = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return odmowa(OdczytPliku::Blad::Odczyt, QStringLiteral("Nie można odczytać pliku."));
    return odkodujPlikZestawu(bajty);
}

bool zapiszPlikZestawu(const QString& plik, const QByteArray& bajty, QString* blad) {
    QSaveFile f(plik);
    // Each step runs only if the one before succeeded. Without commit the temporary file is thrown
    // away and the old file stays.
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(bajty) == bajty.size() && f.commit();
    if (!ok && blad) *blad = f.errorString();
    return ok;
}

} // namespace document
