// The form window: the form area of the main window that shows one form at a time, with its
// page strip, the shown page and two scroll bars. This holds the form engine's window state
// beside engine::session() (the form type last opened, its person and annex selectors, its
// colours and hooks, the window's drawing space and scroll bars) and its life cycle:
// preparing the window for a form, making the page strip, closing the form with its pages
// written back, and reopening the last form by its type.
#pragma once

#include "forms/engine/data/OneBased.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace engine {

class Formularz;
class GrupaZakladek;
class PowierzchniaOkna;
class Sumator;
class SuwakFormularza;

// What the form window needs of the main window: the area the strip and pages go in, the
// background refresh hook, and whether the edition shows a wait notice while a page is
// activated.
struct OknoGlowne {
    QWidget* drawingArea = nullptr;
    std::function<void()> UaktualnijTlo;
    bool czekanieNaStrone = false;
};

// Arguments with which a form's opener is called again; what a form type does not use stays
// empty.
struct ArgumentyOtwarcia {
    std::optional<int> osoba;     // 0 the taxpayer, 1 the spouse
    std::optional<int> doKtorego; // main return of an annex, in the opener's numbering
    std::optional<int> kopia;     // 0-based copy index of a multi-copy annex

    friend bool operator==(const ArgumentyOtwarcia&, const ArgumentyOtwarcia&) = default;
};

// Opens a form in the window; true when it is shown.
using Otwieracz = std::function<bool(const ArgumentyOtwarcia&)>;

struct OknoFormularza {
    OknoGlowne GOkno;

    // Form type number of the form last opened; kept when the form closes.
    std::optional<int> TypFormularza;
    // Pages of the shown form; F is made with this many elements.
    int Filosc = 0;
    // Person of the shown form: 0 the taxpayer, 1 the spouse.
    int KtoSklada = 0;
    // Time of day in seconds of the last click on a focused field, for double clicks, and the
    // clock it is read from (the time of day unless a test sets another).
    double OstatniMyszkaKlik = 0;
    std::function<double()> zegar;

    // The totals window opened last; kept until the next one opens or the form closes, as
    // the window may close itself from one of its own handlers.
    std::unique_ptr<Sumator> sumator;

    // Per person, the copy index of the annex last opened.
    Osoby<int> KtorySklada28A{1, 1}, KtorySklada28B{1, 1}, KtorySkladaB{1, 1}, KtorySkladaBR{1, 1},
        KtorySkladaDS{1, 1}, KtorySkladaMIT{1, 1}, KtorySkladaO{1, 1}, KtorySkladaZG{1, 1};
    // Main return of the annex last opened: 0 PIT-36, 1 PIT-36L.
    std::optional<int> DoKtoregoSkladaB, DoKtoregoSkladaBR, DoKtoregoSkladaDS, DoKtoregoSkladaMIT,
        DoKtoregoSkladaZ;
    // Main return of the PIT/O last opened: 1 PIT-36, 2 PIT-37, 3 PIT-28, 4 PIT-36L.
    std::optional<int> DoKtoregoSkladaO;
    // Main return of the ORD-ZU last opened, in the ORD-ZU opener's numbering.
    std::optional<int> DoKtoregoSkladaOrdZU;

    // The shown form's own colours (light, dark, accent) and those pages draw with now.
    long FormSzaryK = 0, FormCiemnyK = 0, FormKolorK = 0;
    long FormSzary = 0, FormCiemny = 0, FormKolor = 0;

    // Form hooks set by the opener: end hook (run when the form closes), read hook (never
    // run by the engine) and the form's check.
    std::function<void()> ZakonczIZapiszForm;
    std::function<void()> PrzeczytajForm;
    std::function<bool()> SprawdzFormularz;

    // The form area's drawing space (pageSession().oPSForm while a form is shown).
    std::unique_ptr<PowierzchniaOkna> oPSForm;
    // Scroll bars of the form area; made anew at every opening.
    QPointer<SuwakFormularza> oScrH;
    QPointer<SuwakFormularza> oScrV;

    // The strip in ZFormularz, and those it replaced, kept until the pages built on them are gone.
    std::unique_ptr<GrupaZakladek> grupa;
    std::vector<std::unique_ptr<GrupaZakladek>> wycofane;
    // The pages in F.
    std::vector<std::unique_ptr<Formularz>> strony;

    OknoFormularza();
    ~OknoFormularza();
};

OknoFormularza& oknoFormularza();

// Makes these pages the shown form's F (page 1 first), dropping the pages before and the
// strips they were built on.
void ustawStrony(std::vector<std::unique_ptr<Formularz>> strony);

// Puts the window state back to its start values, remembers the main window and installs the
// window's page services. Called once the main window exists; the openers stay registered.
void inicjujOknoFormularza(OknoGlowne okno);

// The zoom factor for a zoom choice (0 automatic, negative off, positive a percentage) on a
// desktop of the given size in pixels, capped at FormMaxSkala.
double FormSkalaDla(int wybor, QSize pulpit);

// Prepares the window for a new form: zoom, keyboard hook, drawing space, scroll bars. Always
// true.
bool INICJALIZACJAFORMULARZA();
// Makes a new, empty page strip in ZFormularz.
void TWORZGRUPEZAKLADEK();
// Writes the shown form's pages back into its data as leaving their fields would: an open totals
// window closes as Esc closes it, a zero cleared for typing comes back, a valid focused field is
// normalised, then every page's change hook runs.
void ZapiszStronyFormularza();
// The message leaving a focused field of the shown form or of its open totals window would
// give (`CPole::komunikatOdrzucenia`) when its text would be refused; empty when none would.
QString odrzucenieStron();
// Closes the shown form: its pages written back, then the end hook. Nothing when none is shown.
void ZakonczenieFormularza();
// Closes the shown form and drops the pages' drawing bitmaps.
void ZAKONCZENIEFORMULARZAALL();
// Opens again the form last opened, by its type, with the person and annex last used.
void UruchomFormularzAktualny();
// Runs the change block of every page of the shown form, then redraws the page on display.
void ODRYSUJBIEAZACYFORMULARZ();

// The opener of form type `typ` (1 to 23); an opener given again replaces the one before.
void rejestrujOtwieracz(int typ, Otwieracz otwieracz);
// Whether the forms registered an opener for form type `typ`.
bool jestOtwieracz(int typ);
// The reopen arguments of form type `typ` from the current selectors; none for a number
// that names no form.
std::optional<ArgumentyOtwarcia> argumentyPonownegoOtwarcia(int typ);

} // namespace engine
