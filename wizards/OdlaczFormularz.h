// Detaching the shown form from the open set: a refusal for a person's last main return, for
// PIT-28 and ORD-ZU, else a question that names the annexes going with the form; on yes the
// form leaves the set and another form of the set is shown.
#pragma once

#include <QStringList>

namespace document {
class Serializator;
}
namespace engine {
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace wizards {

// Tab titles of the forms that leave the set together with `fd` (not `fd` itself).
QStringList odlaczaneZalaczniki(const engine::FormularzZestawienie& z, const engine::FormularzDane& fd);

// The dialog on the shown form.
void odlaczAktywnyFormularz(document::Serializator& serializator);

} // namespace wizards
