// PIT/M as filed for 2018: the year's table and the registration the 2018 program makes.
#pragma once

#include "returns/pitm/RokPitM.h"

#include <memory>

namespace engine {
class FormRegistry;
class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;
struct PageLayout;
} // namespace engine

namespace zeznania {
struct UstawieniaStron;
}

namespace pitm {

// The same form (7) as for 2019; its 2018 printing has larger section headings and its own
// spelling in B.3 and footnote 3.
inline constexpr RokPitM kPitM2018{
    .pozycje = kPozycjePitM7,
    .strona = {.rozmiarTytuluSekcji = 60,
               .instrukcjaPoz52 = "W poz. 52 należy wpisać sume kwot z poz. 26 i 50.",
               .instrukcjaPoz53 = "W poz. 53 należy wpisać sume kwot z poz. 27 i 51.",
               .objasnienie3 = "Z wyjatkiem poz. 51"},
};

// The page as printed for 2018.
std::unique_ptr<engine::Formularz> ZrobPitM2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                zeznania::UstawieniaStron u, engine::PageLayout* uklad);

// The record, the figures PIT-36 takes, the opener under form type 5 and the annex's
// e-declaration, on 2018's table.
void registerPitM_2018(engine::FormRegistry& registry);

} // namespace pitm
