/*
 * Implements the form-engine state that the refresh works through, and both refresh entry points.
 * StanSilnika answers every question from engine::session() at the moment it is asked, so nothing
 * is cached between calls. One instance sits in a function-local static that setStanFormularzy can
 * swap, which lets a test install its own state. pokazZapisane and KreatorF::OdswiezFormularz both
 * go through stanFormularzy(), and they share the same recompute-then-redraw order.
 */
#include "wizards/KreatorF.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/PageStrip.h"
#include "forms/engine/window/FormExchange.h"

namespace wizards {

namespace {

class StanSilnika : public StanFormularzy {
  public:
    bool jestZestawienie() const override { return engine::session().oAktywneZestawienie != nullptr; }
    bool jestDaneFormularza() const override { return engine::session().oAktywnyFormularzDane != nullptr; }
    void uaktualnij() override { engine::UaktualnijFormularz(*engine::session().oAktywnyFormularzDane); }
    bool jestFormularz() const override { return engine::session().JestFormularz; }
    int ileStron() const override { return static_cast<int>(engine::session().F.size()); }
    // Pages are numbered from 1 and F from 0. A page with no Formularz or no change block is
    // skipped.
    void zmiana(int strona) override {
        const engine::FormSession& s = engine::session();
        if (engine::Formularz* f = s.F.value(strona - 1))
            if (const auto blok = f->Zmiana) blok(strona, 0, s.ZFormularz, nullptr);
    }
    bool wybrana(int strona) const override {
        const engine::TXGrupaZakladek* z = engine::session().ZFormularz;
        // With no tab selected, Wybrana() is null, so no page counts as selected. Without this
        // check a null Zakladka could match it.
        return z && z->Wybrana() && z->Wybrana() == z->Zakladka(strona);
    }
    void pokaz(int strona) override {
        const engine::FormSession& s = engine::session();
        engine::Formularz* f = s.F.value(strona - 1);
        if (f && s.ZFormularz) engine::pageSession().obsluga->pokaz(*f, s.ZFormularz, s.ZFormularz->Wybrana(), true);
    }
};

std::unique_ptr<StanFormularzy>& zainstalowanyStan() {
    // Created on first use, so the engine state is the default until something replaces it.
    static std::unique_ptr<StanFormularzy> s = std::make_unique<StanSilnika>();
    return s;
}

} // namespace

StanFormularzy& stanFormularzy() { return *zainstalowanyStan(); }

std::unique_ptr<StanFormularzy> setStanFormularzy(std::unique_ptr<StanFormularzy> stan) {
    // The previous state is handed back to the caller, who can reinstall it later.
    std::unique_ptr<StanFormularzy> stary = std::move(zainstalowanyStan());
    zainstalowanyStan() = std::move(stan);
    return stary;
}

void pokazZapisane(const engine::FormularzDane& fd) {
    // Only the shown form's data needs its pages redrawn; a wizard writing into any other
    // FormularzDane returns here untouched.
    if (engine::session().oAktywnyFormularzDane != &fd) return;
    StanFormularzy& s = stanFormularzy();
    s.uaktualnij();
    if (!s.jestFormularz()) return;
    for (int i = 1; i <= s.ileStron(); ++i)
        if (s.wybrana(i)) s.pokaz(i);
}

KreatorF& KreatorF::OdswiezFormularz() {
    StanFormularzy& s = stanFormularzy();
    // Both checks come before uaktualnij, because the engine version dereferences the active form
    // data.
    if (!s.jestZestawienie() || !s.jestDaneFormularza()) return *this;
    s.uaktualnij();
    if (!s.jestFormularz()) return *this;
    for (int i = 1; i <= s.ileStron(); ++i)
        s.zmiana(i);
    // Every page is tested: the loop does not stop at the selected one.
    for (int i = 1; i <= s.ileStron(); ++i)
        if (s.wybrana(i)) s.pokaz(i);
    return *this;
}

} // namespace wizards
