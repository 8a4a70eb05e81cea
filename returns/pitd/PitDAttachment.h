// Which main return carries the set's PIT/D: the return's who, code and spouse positions show
// it when it goes elsewhere, and editing who or code moves it.
#pragma once

namespace engine {
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pitd {

// Follows an edit of the who position (separately settling spouses only: "2" gives the PIT/D
// to the spouse, onto that person's PIT-28, else PIT-36, else PIT-37) or of the code position
// (a return its person files; empty for this return). True when it moved the PIT/D.
bool OBSLUZZMIANEPOLDOLACZENIAPITD(engine::FormularzDane& fd, int osoba, int zmieniona, int pozycjaCzyje,
                                   int pozycjaKod);
// Makes `osoba` the PIT/D's person; the spouses' application columns, counted from that
// person, change places.
void PITDBEDZIETERAZDOLACZONYDO(engine::FormularzZestawienie& z, int osoba);
// Writes the three positions from the set; `otwarty` when the return is the form on screen.
void OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(engine::FormularzDane& fd, int osoba, int pozycjaCzyje, int pozycjaKod,
                                         int pozycjaMalzonka, bool otwarty);

} // namespace pitd
