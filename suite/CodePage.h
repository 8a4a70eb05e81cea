// Byte code pages met at the program's edges: CP852 (OEM: DBF tables, printers), CP1250 (Windows
// ANSI: files and texts from Windows programs) and UTF-8. Text inside the program is QString;
// these conversions run only where bytes come in or go out.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace suite {

enum class CodePage { Cp852, Cp1250, Utf8 };

// Characters the code page cannot hold become '?'.
QByteArray encode(const QString& text, CodePage cp);

// Bytes the code page leaves undefined (and broken UTF-8) become U+FFFD.
QString decode(QByteArrayView bytes, CodePage cp);

} // namespace suite
