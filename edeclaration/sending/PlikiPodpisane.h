// Signed e-declarations as files: ".xades" and ".xml" hold the signed XML document itself,
// ".b64" its Base64 text.
#pragma once

#include <QByteArray>
#include <QString>

namespace engine {
class EDeklaracja;
}

namespace sending {

// Writes the chosen e-declaration's signed document to a file the user names; atomic, a failed
// write is reported and leaves no partial file. True when written.
bool zapiszPodpisana(engine::EDeklaracja& e);

// Reads a document signed elsewhere into the e-declaration (status 1, type 3 or 4). True when
// imported.
bool importujPodpisana(engine::EDeklaracja& e);

// The import's check of a file's content: the signed document decoded and parsed, its root
// "Deklaracja" of the same form as `dokument`, with the same identifiers. Empty when accepted,
// else the reason; `zDanymi` tells whether it carries the authorisation-data element.
QString sprawdzPodpisana(const QByteArray& podpisany, const QString& dokument, bool* zDanymi);

} // namespace sending
