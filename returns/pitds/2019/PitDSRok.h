// The 2019 PIT/DS (4): its table, its e-declaration's description, its pages and its
// registration. Everything else is the module's one code for both years.
#pragma once

#include "returns/pitds/edeclaration/EDeklaracjaPitDS.h"
#include "returns/common/UstawieniaStron.h"
#include "returns/pitds/PitDSTable.h"

#include <memory>

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine
namespace zeznania {
struct OpisKopii;
}

namespace pitds {

inline constexpr TabelaPitDS kPitDS2019{
    .pozycji = 28,
    .czescE = false,
    .wariant = 4,
    .banerPierwszaLinia = nullptr,
    .rozmiarTytulow = 56,
    .tytulA = "A. DANE IDENTYFIKACYJNE PODATNIKA",
    .znakStraty = "\"-\"",
    .notaD = "Kwoty wynikające z poz. od 25 do 28 należy wpisać odpowiednio do poz. 79-82 lub poz. 136-139 zeznania PIT-36 albo do poz. 25-28 zeznania PIT-36L.",
    .sumaPrzychodow = "(suma kwot ze wszystkich poz. 11 i 20)",
    .sumaKosztow = "(suma kwot ze wszystkich poz. 12 i 22)",
    .literaWykazu = "E",
    .obnizenieWykazu = 0,
    .dolTlaStrony3 = 570,
    .przypisMasterfile = false,
};

inline constexpr edeclaration::OpisPitDS kOpisPitDS2019{"PIT/DS (4)", "4", "EDeklaracjaPitDS", false};

// The 2019 record's declaration and computation.
void InicjalizujFormularzDanePITDS(engine::FormularzDane& fd);
void ObliczFormularzDanePITDS(engine::FormularzDane& fd, int zmieniona, int sub, bool oblicz);

// Page `strona` (1 to 4) of the 2019 annex.
std::unique_ptr<engine::Formularz> ZrobPitDS(int strona, engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// The 2019 annex as the copy opener shows it, and its opening (see the opener's overloads over a
// year's table).
std::shared_ptr<const zeznania::OpisKopii> opisPitDS();
bool UruchomPitDS(int osoba, int gdzie, int kopia = 0, bool dodaj = false);

// Record, totals for the main returns and opener of the 2019 annex (after registerFormTables).
void registerPitDS(engine::FormRegistry& registry);
void registerPitDSOpener(engine::FormRegistry& registry);

} // namespace pitds

namespace edeclaration {

// Installs the 2019 annex's e-declaration ("PITDS") and its class for reading.
void registerPitDSEDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
