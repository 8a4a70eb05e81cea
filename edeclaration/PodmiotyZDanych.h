// Filling a subject's identifier and address from the set's personal data, for the person who
// files the form or for that person's spouse, with notes for the required items missing.
#pragma once

#include <QString>

namespace engine {
class FormularzDane;
}

namespace edeclaration {

class EDeklaracjaWspolne;
class EDeklaracjaIdentyfikatorOsobyFizycznej;
class EDeklaracjaAdres;

// The identifier kind "NIP" or "PESEL" forces that identifier; any other text leaves the
// choice to the person's data.
void EDEKUTILS_WYPELNIJPODMIOTOSOBA(EDeklaracjaWspolne& e, EDeklaracjaIdentyfikatorOsobyFizycznej& id,
                                    const engine::FormularzDane& fd, const QString& wybor = {},
                                    bool malzonek = false);
void EDEKUTILS_WYPELNIJPODMIOTOSOBA_MALZONEK(EDeklaracjaWspolne& e, EDeklaracjaIdentyfikatorOsobyFizycznej& id,
                                             const engine::FormularzDane& fd, const QString& wybor = {});
void EDEKUTILS_WYPELNIJPODMIOTADRES(EDeklaracjaWspolne& e, EDeklaracjaAdres& adres, const engine::FormularzDane& fd,
                                    bool malzonek = false);
void EDEKUTILS_WYPELNIJPODMIOTADRES_MALZONEK(EDeklaracjaWspolne& e, EDeklaracjaAdres& adres,
                                             const engine::FormularzDane& fd);

// Nothing of the person's address is typed: no item from the voivodeship to the post office,
// and no country but Poland.
bool adresNieWpisany(const engine::FormularzDane& fd, bool malzonek = false);

} // namespace edeclaration
