// One page of a form built by its single writing function: the fields, the background block
// and the change block, which hands the page and field numbers to the page's own hook.
#pragma once

#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageWriter.h"

#include <functional>
#include <memory>

namespace zeznania {

// `pol` field slots; `uklad` receives the builder's notes when given.
inline std::unique_ptr<engine::Formularz> zrobStrone(int pol, engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                     const engine::PageFunction& pisz, engine::PageLayout* uklad,
                                                     std::function<void(int, int)> zmiana) {
    auto p = std::make_unique<engine::Formularz>(pol, 2100, 2950, 800, 1123, z, zz);
    const engine::PageLayout l = engine::buildPage(*p, pisz);
    if (uklad) *uklad = l;
    p->Zmiana = [zmiana = std::move(zmiana)](int s, int pole, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
        zmiana(s, pole);
    };
    return p;
}

} // namespace zeznania
