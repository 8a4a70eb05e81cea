// The page fields of the form on screen, as a return's or annex's computation sets them. One
// object serves every module: each computation calls it only for the form that is shown.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/common/UslugiZeznan.h"

#include <memory>

namespace zeznania {

class PolaFormularzaNaEkranie : public EdycjaPolOtwartegoFormularza, public PolaOtwartegoFormularza {
  public:
    void ustawEdytowalne(int strona, int pole, bool wartosc) override {
        if (engine::CPole* f = znajdz(strona, pole)) f->editable = wartosc;
    }
    void ustawTresc(int strona, int pole, const QString& tresc) override {
        if (engine::CPole* f = znajdz(strona, pole)) f->tresc = tresc;
    }
    std::optional<QString> wpisanoDoPierwszegoWiersza(int strona, int pole) override {
        const engine::CPole* f = znajdz(strona, pole);
        if (!f || !f->blokujSumator || f->trescwpisana() == f->poptrescwpisana) return std::nullopt;
        return f->trescwpisana();
    }
    void ustawBlokujSumator(int strona, int pole, bool wartosc) override {
        if (engine::CPole* f = znajdz(strona, pole)) f->blokujSumator = wartosc;
    }

  private:
    static engine::CPole* znajdz(int strona, int pole) {
        const engine::FormSession& s = engine::session();
        if (!s.JestFormularz || !s.oAktywnyFormularzDane) return nullptr;
        const engine::Formularz* f = s.F.value(strona - 1);
        return f ? f->pole(pole) : nullptr;
    }
};

// Every opener calls it; the first provides the one object for the set's modules.
inline void zapewnijPolaFormularzaNaEkranie(engine::FormRegistry& registry) {
    if (registry.service<EdycjaPolOtwartegoFormularza>() && registry.service<PolaOtwartegoFormularza>()) return;
    auto pola = std::make_shared<PolaFormularzaNaEkranie>();
    registry.provide<EdycjaPolOtwartegoFormularza>(pola);
    registry.provide<PolaOtwartegoFormularza>(pola);
}

} // namespace zeznania
