// What both years' PIT-28/B annexes inside a PIT-28 e-declaration share.
#pragma once

#include <QString>

namespace edeclaration {

// The note of a partnership of part C.`czesc` on copy `nr` that has a name or NIP but no share
// or revenue, and so is not sent; both years' annexes give it.
QString uwagaPominietejSpolki(int nr, int czesc);

} // namespace edeclaration
