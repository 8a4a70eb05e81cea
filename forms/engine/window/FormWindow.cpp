/*
 * Holds the single form window state, made on first use, and runs its life cycle:
 * inicjujOknoFormularza replaces the state after unhooking the session from it,
 * INICJALIZACJAFORMULARZA prepares zoom, drawing space and scroll bars, TWORZGRUPEZAKLADEK and
 * ustawStrony install the strip and pages, and ZakonczenieFormularza writes the pages back and
 * runs the end hook. The session and page session hold raw pointers into this state, so each step
 * that drops strips, pages or the drawing space first clears the pointers that reach them. Openers
 * live in a separate static table by form type, so a reinitialised window keeps them, and
 * UruchomFormularzAktualny calls one with arguments rebuilt from the remembered selectors.
 */
#include "forms/engine/window/FormWindow.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/FormBitmaps.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/page/SuwakFormularza.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/PageDisplay.h"
#include "forms/engine/window/TabStrip.h"
#include "forms/engine/window/TotalsWindows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTime>
#include <QWidget>
#include <algorithm>

namespace engine {

namespace {

// Kept apart from oknoFormularza so that inicjujOknoFormularza can drop and rebuild the state; it
// starts empty.
std::unique_ptr<OknoFormularza>& stan() {
    static std::unique_ptr<OknoFormularza> s;
    return s;
}

// Openers by form type number; they outlive the window state.
constexpr int kTypow = 24;
// Indexed by the type number itself; registration accepts only 1 to 23, so index 0 stays empty.
std::array<Otwieracz, kTypow>& otwieracze() {
    static std::array<Otwieracz, kTypow> o;
    return o;
}

// The desktop's size in device pixels.
QSize pulpit() {
    // Without a GUI application there is no screen; the empty size then makes FormSkalaDla choose
    // 1 for automatic zoom.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    // Logical geometry times the pixel ratio: a 1280x720 screen at ratio 2 gives 2560x1440.
    return screen->geometry().size() * screen->devicePixelRatio();
}

void usunSuwak(QPointer<SuwakFormularza>& s) {
    // Its scroll handler names a page that is about to go.
    if (s) {
        s->disconnect();
        s->deleteLater();
    }
    s = nullptr;
}

// Nothing may point at the strips or pages of a state that goes away.
void odepnijSesje(OknoFormularza& o) {
    FormSession& s = session();
    // Cleared only when it points at this state's strip; a strip from elsewhere is left in place.
    if (o.grupa && s.ZFormularz == o.grupa.get()) s.ZFormularz = nullptr;
    s.F.clear();
    // The pages go with the window: nothing may still reach them.
    s.JestFormularz = false;
    s.ObslugaKlawiatury = nullptr;
    s.FSum = nullptr;
    pageSession().GOknoNaFocus = nullptr;
    if (pageSession().oPSForm == o.oPSForm.get()) pageSession().oPSForm = nullptr;
}

} // namespace

// The default clock gives seconds since midnight with millisecond resolution: 12:00:00.250 reads
// 43200.25.
OknoFormularza::OknoFormularza()
    : zegar([] { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }) {}

OknoFormularza::~OknoFormularza() {
    // Strips first: their containers drop the blocks that point at the pages.
    grupa.reset();
    wycofane.clear();
    sumator.reset();
    strony.clear();
    // A bar that was never given a parent widget has no other owner and is deleted here; one
    // placed in a page container goes with that widget.
    for (QPointer<SuwakFormularza>* s : {&oScrH, &oScrV})
        if (*s && !(*s)->parent()) delete s->data();
}

OknoFormularza& oknoFormularza() {
    std::unique_ptr<OknoFormularza>& s = stan();
    // Callers that come before inicjujOknoFormularza still get a state with default values.
    if (!s) s = std::make_unique<OknoFormularza>();
    return *s;
}

void inicjujOknoFormularza(OknoGlowne okno) {
    std::unique_ptr<OknoFormularza>& s = stan();
    if (s) {
        // The session is unhooked before the old state is destroyed, so nothing in the session
        // points into it while its destructor runs.
        odepnijSesje(*s);
        s.reset();
    }
    s = std::make_unique<OknoFormularza>();
    s->GOkno = std::move(okno);
    // Page services and the print hook are installed anew on each call; the openers table is left
    // untouched.
    pageSession().obsluga = std::make_unique<ObslugaOkna>();
    session().DRUKUJFORMULARZ = [](bool lSeria) { DRUKUJFORMULARZ(lSeria); };
}

void ustawStrony(std::vector<std::unique_ptr<Formularz>> strony) {
    OknoFormularza& o = oknoFormularza();
    // The old pages stay alive in `stare` until the function returns, after the session list no
    // longer names them and the totals window is reset.
    std::vector<std::unique_ptr<Formularz>> stare = std::move(o.strony);
    o.strony = std::move(strony);
    FormSession& s = session();
    // Rebuilt in order, page 1 first, as raw pointers into strony.
    s.F.clear();
    for (const auto& p : o.strony)
        s.F.append(p.get());
    o.wycofane.clear();
    // A totals window belongs to a page that is gone.
    s.FSum = nullptr;
    o.sumator.reset();
}

double FormSkalaDla(int wybor, QSize pulpit) {
    double skala = 1;
    if (wybor == 0) {
        const int m = std::max(pulpit.width(), pulpit.height());
        // Automatic zoom by the longer desktop side: 2560x1440 gives m = 2560, above 2400, so 1.3;
        // 1920x1080 gives 1.2; 1500 or less gives 1.
        skala = m > 3600 ? 1.5 : m > 3000 ? 1.4 : m > 2400 ? 1.3 : m > 1900 ? 1.2 : m > 1500 ? 1.1 : 1;
    } else if (wybor > 0) {
        // A percentage: 125 gives 1.25. A negative choice keeps 1.
        skala = wybor / 100.0;
    }
    // Both paths are capped, so a large percentage never exceeds FormMaxSkala.
    return std::min(FormSession::FormMaxSkala, skala);
}

bool INICJALIZACJAFORMULARZA() {
    FormSession& s = session();
    OknoFormularza& o = oknoFormularza();
    s.FormSkala = FormSkalaDla(s.FormSkalaWybor, pulpit());
    pageSession().oDruk = nullptr;
    // An empty hook rather than a null one until the form sets its own.
    s.ObslugaKlawiatury = [](int) {};
    s.JestFormularz = true;
    o.oPSForm = std::make_unique<PowierzchniaOkna>();
    // Each copy into the drawing space refreshes the selected page container; the strip is looked
    // up through the current state when the hook runs.
    o.oPSForm->poZmianie = [] {
        if (auto* g = oknoFormularza().grupa.get())
            if (auto* k = dynamic_cast<KontenerStrony*>(g->Wybrana())) k->odswiez();
    };
    pageSession().oPSForm = o.oPSForm.get();
    // Bars of an earlier form are disconnected and deleted later; the new ones have no parent
    // until scrolle places them in a container.
    usunSuwak(o.oScrH);
    usunSuwak(o.oScrV);
    o.oScrH = new SuwakFormularza;
    o.oScrH->ustawTyp(1);
    o.oScrV = new SuwakFormularza;
    o.oScrV->ustawTyp(2);
    if (o.GOkno.UaktualnijTlo) o.GOkno.UaktualnijTlo();
    return true;
}

void TWORZGRUPEZAKLADEK() {
    OknoFormularza& o = oknoFormularza();
    // The replaced strip is retired, not destroyed, because pages built on it may still point at
    // its blocks; ustawStrony and the destructor free the retired strips.
    if (o.grupa) o.wycofane.push_back(std::move(o.grupa));
    o.grupa = std::make_unique<GrupaZakladek>(o.GOkno.drawingArea, QPoint(0, 0), QSize(0, 0));
    session().ZFormularz = o.grupa.get();
}

namespace {

// The shown form's pages, the first `Filosc` when that is set.
QList<Formularz*> stronyFormularza() {
    const FormSession& s = session();
    const int n = oknoFormularza().Filosc;
    // With Filosc 3 and five pages, pages 1 to 3 are used; 0, a negative value or a value not
    // below the list size uses all pages.
    return n > 0 && n < s.F.size() ? s.F.mid(0, n) : s.F;
}

} // namespace

void ZapiszStronyFormularza() {
    FormSession& s = session();
    if (!s.JestFormularz) return;
    // An open totals window ends as its own close does, so that its rows reach the form too.
    if (Sumator* okno = s.FSum)
        zamknijSumator(*okno, s.ZFormularz, s.ZFormularz ? s.ZFormularz->Zakladka(okno->nrglowny) : nullptr);
    // A copy: a change block may replace the pages.
    const QList<Formularz*> F = stronyFormularza();
    // Counted from 1 because the change hook and Zakladka take the page's tab number.
    for (int i = 1; i <= F.size(); ++i) {
        Formularz* page = F[i - 1];
        // A page that an earlier change block took out of the session list is skipped.
        if (!page || !session().F.contains(page)) continue;
        page->przywrocWyczyszczone();
        // Only a field whose Sprawdz(false) passes gets Sprawdz(true); a failing field is left as
        // it is.
        if (CPole* f = page->pole(page->aktPole); f && f->Sprawdz(false)) f->Sprawdz(true);
        if (auto zmiana = page->Zmiana)
            zmiana(page->nr, page->aktPole, s.ZFormularz, s.ZFormularz ? s.ZFormularz->Zakladka(i) : nullptr);
    }
}

// Checks the totals window's focused field first, then aktPole and aktPoleP of each page, and
// returns the first refusal message; nothing is changed.
QString odrzucenieStron() {
    if (!session().JestFormularz) return {};
    if (Sumator* okno = session().FSum)
        if (CPole* f = okno->pole(okno->aktPole); f && !f->Sprawdz(false)) return f->komunikatOdrzucenia();
    for (Formularz* page : stronyFormularza())
        if (page)
            for (int n : {page->aktPole, page->aktPoleP})
                if (CPole* f = page->pole(n); f && !f->Sprawdz(false)) return f->komunikatOdrzucenia();
    return {};
}

void ZakonczenieFormularza() {
    FormSession& s = session();
    OknoFormularza& o = oknoFormularza();
    if (s.JestFormularz) {
        ZapiszStronyFormularza();
        // The end hook runs after the pages are written back, so it sees their current values.
        if (auto koniec = o.ZakonczIZapiszForm) koniec();
        s.FSum = nullptr;
        // Once the form closes, no page keeps a link to a totals window.
        for (Formularz* page : s.F)
            if (page) {
                page->AktSum = false;
                page->FormSum = nullptr;
            }
        // The page session is unhooked before the drawing space is freed.
        if (pageSession().oPSForm == o.oPSForm.get()) pageSession().oPSForm = nullptr;
        o.oPSForm.reset();
        if (o.GOkno.UaktualnijTlo) o.GOkno.UaktualnijTlo();
    }
    // Cleared even when no form was shown.
    s.JestFormularz = false;
}

void ODRYSUJBIEAZACYFORMULARZ() {
    FormSession& s = session();
    if (!s.JestFormularz) return;
    // A copy: a change block may replace the pages.
    const QList<Formularz*> F = s.F;
    for (int i = 1; i <= F.size(); ++i)
        if (Formularz* page = F[i - 1])
            if (auto zmiana = page->Zmiana) zmiana(i, 0, s.ZFormularz, nullptr);
    TXGrupaZakladek* Z = session().ZFormularz;
    if (!Z) return;
    // Read again, since the hooks may have replaced the pages.
    const QList<Formularz*> teraz = session().F;
    for (int i = 1; i <= teraz.size(); ++i)
        if (teraz[i - 1] && Z->Wybrana() && Z->Wybrana() == Z->Zakladka(i))
            pageSession().obsluga->pokaz(*teraz[i - 1], Z, Z->Wybrana(), true);
}

void ZAKONCZENIEFORMULARZAALL() {
    ZakonczenieFormularza();
    formBitmaps().zwolnij();
}

void rejestrujOtwieracz(int typ, Otwieracz otwieracz) {
    // Types outside 1 to 23 are ignored.
    if (typ >= 1 && typ < kTypow) otwieracze()[std::size_t(typ)] = std::move(otwieracz);
}

bool jestOtwieracz(int typ) {
    return typ >= 1 && typ < kTypow && otwieracze()[std::size_t(typ)];
}

std::optional<ArgumentyOtwarcia> argumentyPonownegoOtwarcia(int typ) {
    const OknoFormularza& o = oknoFormularza();
    const int P = o.KtoSklada;
    // Turns person 0 and 1 into indexes 1 and 2 of the per-person selectors; other stored values
    // are clamped into that range.
    const int osoba = std::clamp(P + 1, 1, 2);
    auto kopia = [osoba](const Osoby<int>& k) { return std::optional<int>(k[osoba]); };
    switch (typ) {
    case 1:  // PIT-36
    case 2:  // PIT-37
    case 5:  // PIT/M
    case 7:  // PIT-2K
    case 8:  // PIT-28
    case 12: // PIT-36L
    case 13: // PIT-38
    case 18: // PIT-39
    case 23: // DSF-1
        // These types take only the person.
        return ArgumentyOtwarcia{P, {}, {}};
    case 3: // PIT/D
        // Type 3 is reopened with no arguments at all.
        return ArgumentyOtwarcia{};
    case 4:
        return ArgumentyOtwarcia{P, o.DoKtoregoSkladaO, kopia(o.KtorySkladaO)};
    case 6:
        return ArgumentyOtwarcia{P, o.DoKtoregoSkladaB, kopia(o.KtorySkladaB)};
    case 9:
        return ArgumentyOtwarcia{P, {}, kopia(o.KtorySklada28A)};
    case 10:
        return ArgumentyOtwarcia{P, {}, kopia(o.KtorySklada28B)};
    case 11:
        return ArgumentyOtwarcia{P, o.DoKtoregoSkladaZ, {}};
    case 16:
        return ArgumentyOtwarcia{P, {}, kopia(o.KtorySkladaZG)};
    case 19:
        return ArgumentyOtwarcia{P, o.DoKtoregoSkladaOrdZU, {}};
    case 20:
        return ArgumentyOtwarcia{P, o.DoKtoregoSkladaBR, kopia(o.KtorySkladaBR)};
    case 21:
        return ArgumentyOtwarcia{P, o.DoKtoregoSkladaDS, kopia(o.KtorySkladaDS)};
    case 22:
        return ArgumentyOtwarcia{P, o.DoKtoregoSkladaMIT, kopia(o.KtorySkladaMIT)};
    default:
        // Types 14, 15 and 17 and numbers outside the table get nothing, so
        // UruchomFormularzAktualny does nothing for them.
        return std::nullopt;
    }
}

void UruchomFormularzAktualny() {
    const std::optional<int> typ = oknoFormularza().TypFormularza;
    if (!typ) return;
    const std::optional<ArgumentyOtwarcia> argumenty = argumentyPonownegoOtwarcia(*typ);
    // Arguments exist only for switch cases, all below kTypow, so the index below is in range; an
    // unregistered type does nothing.
    if (!argumenty) return;
    // A copy: the opener may register openers of its own.
    if (Otwieracz otworz = otwieracze()[std::size_t(*typ)]) otworz(*argumenty);
}

} // namespace engine
