#include "document/Serializator.h"

namespace document {

// The set's commands arrive with the set document; until then the controller has nothing
// open, so every command finds nothing to do.
void Serializator::Nowy() {}
void Serializator::Otworz(const QString&) {}
void Serializator::Zapisz(const QString&) {}
void Serializator::Drukuj() {}
bool Serializator::Zamknij() { return true; }
bool Serializator::saZmiany() const { return false; }

void Serializator::wlacz(bool on) {
    enabled_ = on;
    if (onEnable) onEnable(on);
}

} // namespace document
