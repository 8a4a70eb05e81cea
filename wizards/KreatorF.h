// Base of the wizards that write into the open set while one of its forms may be on screen:
// OdswiezFormularz brings that form up to date after they wrote.
#pragma once

#include "suite/gui/Kreator.h"

#include <memory>

namespace engine {
class FormularzDane;
}

namespace wizards {

// What the refresh reads and does of the form engine; the engine's own state by default, so
// that tests can stand in for it.
class StanFormularzy {
  public:
    virtual ~StanFormularzy() = default;
    virtual bool jestZestawienie() const = 0;
    // Data of the shown form (none when no form was ever opened).
    virtual bool jestDaneFormularza() const = 0;
    // UaktualnijFormularz on that data.
    virtual void uaktualnij() = 0;
    // A form window is open.
    virtual bool jestFormularz() const = 0;
    virtual int ileStron() const = 0;
    // The change block of page `strona` (1-based) with (strona, 0, strip, no tab).
    virtual void zmiana(int strona) = 0;
    // The page's tab is the selected one.
    virtual bool wybrana(int strona) const = 0;
    // Redraws the page in the form window.
    virtual void pokaz(int strona) = 0;
};

StanFormularzy& stanFormularzy();
// Installs another state and returns the one before.
std::unique_ptr<StanFormularzy> setStanFormularzy(std::unique_ptr<StanFormularzy> stan);

// After a wizard wrote into `fd` itself: when it is the shown form's data, the pages take it up
// and the selected page is redrawn.
void pokazZapisane(const engine::FormularzDane& fd);

class KreatorF : public suite::Kreator {
  public:
    using suite::Kreator::Kreator;
    // Recomputes the shown form's data and, with a form window open, runs every page's change
    // block in page order and then redraws the selected page only.
    KreatorF& OdswiezFormularz();
};

} // namespace wizards
