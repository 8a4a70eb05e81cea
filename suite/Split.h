// ASPLIT of the function library: a text cut into the pieces between separators.
#pragma once

#include <QString>
#include <QStringList>

namespace suite {

// Pieces in order, without the separators. An empty text gives no piece, and a separator at
// the very end gives no empty last piece; empty pieces between two separators stay. An empty
// separator leaves the text whole.
QStringList ASPLIT(const QString& text, const QString& separator);

} // namespace suite
