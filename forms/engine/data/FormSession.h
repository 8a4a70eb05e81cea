// State of the form engine for one run: the shown form, its pages, the open set and the
// user's zoom choice. One object per program, reached through session(); FORMULARZEINIT
// puts it back to its start values.
#pragma once

#include <QList>
#include <functional>
#include <memory>

namespace engine {

class FormularzDane;
class FormularzZestawienie;
class Formularz;
class Sumator;
class TXGrupaZakladek;

struct FormSession {
    static constexpr double FormMaxSkala = 3.0;

    // User's form zoom: 0 automatic, negative off, positive a percentage (options store).
    int FormSkalaWybor = 0;
    // Zoom factor worked out from FormSkalaWybor when a form window is set up.
    double FormSkala = 1.0;
    // Tells the page's focus callback to skip the full re-activation once.
    bool TylkoUstawFocus = false;
    // Keyboard hook of the shown form; empty when no form is shown.
    std::function<void(int)> ObslugaKlawiatury;
    // True while a form is shown in the main window's form area.
    bool JestFormularz = false;
    // Page strip of the shown form; null until the first form is opened.
    TXGrupaZakladek* ZFormularz = nullptr;
    // Pages of the shown form, first page first.
    QList<Formularz*> F;
    // Open totals window, if any.
    Sumator* FSum = nullptr;
    // Data of the shown form; null when no form is shown.
    FormularzDane* oAktywnyFormularzDane = nullptr;
    // The open set of forms; null when none is open.
    std::shared_ptr<FormularzZestawienie> oAktywneZestawienie;
    // The user's option: notes about limits are shown while forms are filled in.
    bool POKAZUJ_INFORMACJE = true;
    // Jobs walking the forms (a print, print-all, an e-declaration build) running now.
    int zadaniaNaFormularzach = 0;
    // Whether a form's note may be shown now: the user's option, and no job walking the forms,
    // which a note would stop halfway (its document unfinished until the note is answered).
    bool pokazujNotatki() const { return POKAZUJ_INFORMACJE && zadaniaNaFormularzach == 0; }
    // Prints the open form (true: keep the printer chosen before); installed by the page layer.
    std::function<void(bool)> DRUKUJFORMULARZ;
};

FormSession& session();

// A job walking the forms for the length of a scope: the forms' notes (on closing, on computing)
// are not shown meanwhile. Scopes nest.
class ZadanieNaFormularzach {
  public:
    ZadanieNaFormularzach();
    ~ZadanieNaFormularzach();
    ZadanieNaFormularzach(const ZadanieNaFormularzach&) = delete;
    ZadanieNaFormularzach& operator=(const ZadanieNaFormularzach&) = delete;
};

// Puts the form engine's state back to its start values.
void FORMULARZEINIT();

} // namespace engine
