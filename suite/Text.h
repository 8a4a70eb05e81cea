// Trimming as the stored texts need it: only blanks count, so tabs and line breaks that a
// user typed stay part of the value.
#pragma once

#include <QString>

namespace suite {

QString trimBlanks(const QString& s);
QString trimTrailingBlanks(const QString& s);

} // namespace suite
