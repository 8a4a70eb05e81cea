// The header of a saved set: its name, the file it lives in and three dates (eight digits,
// year, month, day; empty while unset). The controller keeps one and writes it in front of
// the set's record stream.
#pragma once

#include <QString>

namespace document {

struct ZestawFormularzy {
    QString Nazwa = QStringLiteral("Zestaw formularzy podatkowych");
    QString Plik;
    QString dataModyfikacji;
    QString dataUtworzenia;
    QString dataDrukowania;

    // What the change check compares; the file name takes no part, so a set read from
    // another place is not changed by that alone.
    QString Ciag() const { return Nazwa + dataModyfikacji + dataUtworzenia + dataDrukowania; }

    friend bool operator==(const ZestawFormularzy&, const ZestawFormularzy&) = default;
};

} // namespace document
