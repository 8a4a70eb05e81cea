// PIT/M as filed for 2019: the year's table and the registration the 2019 program makes.
#pragma once

#include "returns/pitm/RokPitM.h"
#include "suite/Decimal.h"

#include <memory>

namespace engine {
class FormRegistry;
class Formularz;
class FormularzZestawienie;
class TXGrupaZakladek;
class ZakladkaStrony;
struct PageLayout;
} // namespace engine

namespace zeznania {
struct UstawieniaStron;
}

namespace pitm {

inline constexpr RokPitM kPitM2019{
    .pozycje = kPozycjePitM7,
    .strona = {.rozmiarTytuluSekcji = 56,
               .instrukcjaPoz52 = "W poz. 52 należy wpisać sumę kwot z poz. 26 i 50.",
               .instrukcjaPoz53 = "W poz. 53 należy wpisać sumę kwot z poz. 27 i 51.",
               .objasnienie3 = "Z wyjątkiem poz. 51"},
};

// The page as printed for 2019.
std::unique_ptr<engine::Formularz> ZrobPitM(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                            zeznania::UstawieniaStron u, engine::PageLayout* uklad = nullptr);

// B.3 of person `osoba`'s annex on 2019's positions (see the record's WARTOSCIPITM).
suite::Decimal WARTOSCIPITM(engine::FormularzZestawienie& z, int osoba, int co);

// Opens person `osoba`'s PIT/M on the 2019 page (see the opener's UruchomPitM).
bool UruchomPitM(int osoba);

// The record and the figures PIT-36 takes, and the opener under form type 5, on 2019's table
// (after registerFormTables).
void registerPitM(engine::FormRegistry& registry);
void registerPitMOpener(engine::FormRegistry& registry);

} // namespace pitm
