// Building an annex's page from its writing function: the page of the paper size, its fields
// and background from one walk, and its change block handing the page number and field on.
#pragma once

#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageWriter.h"

#include <functional>
#include <memory>

namespace zeznania {

// A page of `pol` fields written by `pisz`, whose change block calls `zmiana` (page number,
// field); `uklad` receives the builder's notes when given.
inline std::unique_ptr<engine::Formularz> zbudujStrone(int pol, engine::TXGrupaZakladek* z,
                                                       engine::ZakladkaStrony* zz,
                                                       const engine::PageFunction& pisz,
                                                       engine::PageLayout* uklad,
                                                       std::function<void(int, int)> zmiana) {
    auto p = std::make_unique<engine::Formularz>(pol, 2100, 2950, 800, 1123, z, zz);
    const engine::PageLayout l = engine::buildPage(*p, pisz);
    if (uklad) *uklad = l;
    p->Zmiana = [zmiana = std::move(zmiana)](int s, int pole, engine::TXGrupaZakladek*,
                                             engine::ZakladkaStrony*) { zmiana(s, pole); };
    return p;
}

} // namespace zeznania
