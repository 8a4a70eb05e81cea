// What the returns' pages and the wizards share: the wizards a page field starts (the tax
// office, the 1% organisation, a special agricultural branch), put in the registry by the
// wizards module at start-up, and the 1% positions of each return, put there from the return's
// year table by the program's list of form modules.
// Without the wizards the fields are only typed.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"

#include <QString>
#include <functional>
#include <map>
#include <optional>

namespace zeznania {

class KreatoryZeznan {
  public:
    virtual ~KreatoryZeznan() = default;
    virtual void KreatorUS() = 0;
    virtual void KreatorOPP() = 0;
    // The branch-code field `pole` of PIT/DS page `strona`.
    virtual void KreatorDS(int strona, int pole) = 0;
};

// A field action that runs a wizard through the open set's registry; nothing without one.
inline std::function<void()> akcjaKreatora(std::function<void(KreatoryZeznan&)> uruchom) {
    return [uruchom = std::move(uruchom)] {
        engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
        if (KreatoryZeznan* k = z ? z->registry().service<KreatoryZeznan>() : nullptr) uruchom(*k);
    };
}

// The positions of the 1% request: the organisation's KRS number, the amount, the purpose.
struct PozycjeJednegoProcentu {
    int krs, kwota, cel;
};

// The edition's 1% positions by form code; a code not listed has none.
struct PozycjeOpp {
    std::map<QString, PozycjeJednegoProcentu> formularze;
    std::optional<PozycjeJednegoProcentu> dla(const QString& kod) const {
        const auto it = formularze.find(kod);
        return it == formularze.end() ? std::nullopt : std::optional(it->second);
    }
};

} // namespace zeznania
