// One page of a form built by its single writing function: the fields, the background block
// and the change block, which hands the page and field numbers to the page's own hook; and the
// header boxes the annexes' first pages share.
#pragma once

#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageWriter.h"
#include "forms/sections/page/Sections.h"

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

// The banner in the edition's style, its instruction's first line in the form's own wording
// where a form words it apart (null: the style's).
inline void banerZalacznika(engine::PageWriter& w, const suite::PageStyle& s, const char* pierwszaLinia) {
    if (!pierwszaLinia || s.bannerInstruction.empty()) return sections::VIZORU(w, s);
    suite::PageStyle styl = s;
    styl.bannerInstruction.front().text = QString::fromUtf8(pierwszaLinia);
    sections::VIZORU(w, styl);
}

// The taxpayer's NIP box at the top left of an annex's page 1: one comb bound to the next
// position.
inline void nipPodatnikaZalacznika(engine::PageWriter& w, engine::PageCursor& k) {
    const int poz = k.position;
    w.positionBox({165, 2655}, {1100, 80}, k.caption(QStringLiteral(". Identyfikator podatkowy NIP podatnika")));
    w.field(k, {{185, 2660}, {1060, 50}, {175, 2660}, {1080, 50}},
            {.typ = 2, .dl = 13, .pola = true, .recordPosition = poz});
}

// The year and the number of the annex's copies (`kod`: "PIT/DS"), the boxes' lower edges at
// `yRoku` and `yLiczby`, bound to the next two positions. Both come from the set at every
// computation, so neither takes typing outside expert mode.
inline void rokILiczbaZalacznikow(engine::PageWriter& w, engine::PageCursor& k, double yRoku, double yLiczby,
                                  const QString& kod) {
    const int rok = k.position;
    w.positionBox({920, yRoku}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    w.field(k, {{1040, yRoku + 5}, {260, 50}, {930, yRoku + 5}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok});
    w.positionBox({1380, yLiczby}, {550, 80}, k.caption(QStringLiteral(". Łączna liczba składanych załączników ") + kod));
    w.field(k, {{1780, yLiczby + 5}, {130, 50}, {1390, yLiczby + 5}, {530, 50}},
            {.typ = 0, .dl = 2, .pola = true, .editable = false, .recordPosition = rok + 1});
}

} // namespace zeznania
