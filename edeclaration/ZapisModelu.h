// The e-declaration's model as the set stores it: header, subjects, positions, texts, flags and
// the creation moment as one JSON text, so that a set read back another day previews, signs
// and prints exactly as it did when built. The annexes are stored as records of their own.
#pragma once

#include <QString>

namespace edeclaration {

class EDeklaracja;

QString modelDoZapisu(const EDeklaracja& e);
// Fills the model from the stored text; false (and the model untouched) when it is not one.
bool modelZZapisu(EDeklaracja& e, const QString& tekst);

} // namespace edeclaration
