// State of the form page view shared by all pages for the whole run: where pages draw, the
// print object of a running print job, the window services of the form area, and the
// fields found missing while painting, reported once painting is over.
#pragma once

#include "forms/engine/page/DrawTarget.h"

#include <QImage>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Formularz;
class TXGrupaZakladek;
class ZakladkaStrony;

// Window services of the form area that pages call: showing, scrolling, focus, mouse and
// keyboard. The form window installs its own; the defaults show the page without scroll bars
// and leave focus, mouse and keys alone.
class ObslugaStron {
  public:
    virtual ~ObslugaStron() = default;
    virtual void pokazczekanie(TXGrupaZakladek*, ZakladkaStrony*) {}
    virtual void scrolle(Formularz&, TXGrupaZakladek*, ZakladkaStrony*) {}
    virtual void scrolleustaw(Formularz&) {}
    virtual void Zaznacz(Formularz&, int n, TXGrupaZakladek*, ZakladkaStrony*, bool klik,
                         std::optional<QPointF> pozycja, bool pokazuj);
    // Renders (full) and shows the page on its tab when the tab is the selected one.
    virtual void pokaz(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab, bool full);
    // Refreshes field n on the window; nothing when the tab is not selected or n is out of range.
    virtual void pokazpole(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab, int n, bool focused);
    virtual void Klawiatura(Formularz&, int, TXGrupaZakladek*, ZakladkaStrony*) {}
    // The mouse wheel turned by `zabki` notches, positive down the page.
    virtual void Kolko(Formularz&, int /*zabki*/, TXGrupaZakladek*, ZakladkaStrony*) {}
    virtual void Myszka(Formularz&, int, QPointF, TXGrupaZakladek*, ZakladkaStrony*) {}
    virtual void ZakonczSumatorJakJest(Formularz&, TXGrupaZakladek*, ZakladkaStrony*) {}
};

struct PageSession {
    // Drawing space of the window area that shows the page (program-wide oPSForm).
    DrawTarget* oPSForm = nullptr;
    // Print object of a running print job; null otherwise.
    DrawTarget* oDruk = nullptr;
    // Fills the form area around the page; null until the form window makes it.
    QImage oBitmapBackground;
    // True while a form is printed: window paints then only copy the bitmap.
    bool WTrakcieDrukowania = false;
    // Focus-gained block of the main window; every page built replaces it.
    std::function<void()> GOknoNaFocus;
    std::unique_ptr<ObslugaStron> obsluga = std::make_unique<ObslugaStron>();

    // Field numbers drawn while their slot was empty, not yet reported.
    QList<int> brakujacePola;
    bool zgloszenieZaplanowane = false;
};

PageSession& pageSession();

// Expert mode of the open set: read-only fields may be edited.
bool trybEksperta();

// Notes a field slot found empty while drawing: a trace line now, one message later, outside
// painting (queued to the event loop when there is one).
void zanotujBrakPola(int n);
// Shows the pending message about missing fields, if any, and clears the list.
void ZglosBrakujacePola();

} // namespace engine
