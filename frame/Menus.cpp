// The pop-up menus of the ribbon's "Zapisz", "Drukuj" and "Opcje" buttons. Each menu is built
// anew on every click, so its ticks show the switches as they are now.
#include "frame/Menus.h"

#include "document/Serializator.h"
#include "forms/engine/data/EDeklaracja.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"
#include "frame/Polecenia.h"
#include "suite/Dialogs.h"
#include "suite/PrintSettings.h"
#include "suite/Trace.h"
#include "suite/gui/Guarded.h"

#include <QCursor>
#include <QMenu>
#include <algorithm>

namespace frame {

namespace {

// May be null before the controller exists; every caller checks.
document::Serializator* kontroler() {
    return context().Serializator;
}
// Null when no set is open; callers and switches treat that as off or unavailable.
engine::FormularzZestawienie* zestaw() {
    return engine::session().oAktywneZestawienie.get();
}

// A menu entry whose action runs guarded: a failure inside a command never reaches Qt.
QAction* pozycja(QMenu& m, const QString& tekst, std::function<void()> akcja) {
    QAction* a = m.addAction(tekst);
    // The menu is the connection's context, so the connection ends when the menu is deleted; the
    // lambda owns its own copy of the action.
    QObject::connect(a, &QAction::triggered, &m, [akcja = std::move(akcja)] { suite::chronione(akcja); });
    return a;
}

QAction* przelacznik(QMenu& m, const QString& tekst, bool zaznaczony, std::function<void()> akcja) {
    // The tick only shows the value at the moment the menu was built; the action does the actual
    // switching.
    QAction* a = pozycja(m, tekst, std::move(akcja));
    a->setCheckable(true);
    a->setChecked(zaznaczony);
    return a;
}

// The menu lives until it has been closed; the window keeps no reference to it.
void pokaz(QMenu* m, QWidget* przycisk) {
    // The menu is parented to the window, and this attribute deletes it once it closes, so a new
    // menu on every click does not pile up.
    m->setAttribute(Qt::WA_DeleteOnClose);
    // Opens at the button's lower-left corner in screen coordinates, so it drops down under the
    // button; without a button it opens at the mouse.
    m->popup(przycisk ? przycisk->mapToGlobal(QPoint(0, przycisk->height())) : QCursor::pos());
}

} // namespace

// A function-local static: false at each start and shared by every caller for the rest of the run.
bool& DrukarkaPDFKorzystajZXBPPDF() {
    static bool wlaczony = false;
    return wlaczony;
}

void WyczyscFormularze() {
    engine::FormularzZestawienie* z = zestaw();
    document::Serializator* s = kontroler();
    // Returns silently without an open and initialised set or a controller, so nothing is asked.
    if (!z || !z->Zainicjalizowany() || !s) return;
    // Null entries in aEDeklaracje are skipped; one sent e-declaration is enough to add the
    // warning.
    const bool wyslane = std::any_of(z->aEDeklaracje.begin(), z->aEDeklaracje.end(),
                                     [](const auto& e) { return e && e->oWysylka.czyWyslana(); });
    QString pytanie = QString::fromUtf8("Czy na pewno chcesz wyczyścić wszystkie formularze zestawienia?\r\nWszystkie wpisane dane zostaną usunięte.");
    // Clearing drops the sending state with the e-declarations; the user must know first.
    if (wyslane)
        pytanie +=
            QString::fromUtf8("\r\n\r\nUwaga! Zestawienie zawiera e-deklaracje już wysłane. Wyczyszczenie formularzy usunie również ich stan wysyłki i numery referencyjne.");
    // A refusal leaves the set untouched.
    if (!suite::PYTANIE(pytanie)) return;
    // The controller closes its forms before the set's data is cleared, and the current form is
    // started afterwards so that it shows the emptied data.
    s->zamknijFormularze();
    z->WyczyscFormularze();
    engine::UruchomFormularzAktualny();
}

void Okno::Zapisz(QWidget* przycisk) {
    auto* m = new QMenu(this);
    // Text after the tab appears in the menu's shortcut column only; no shortcut is bound here.
    pozycja(*m, QStringLiteral("&Zapisz\tCtrl+S"), [] {
        if (document::Serializator* s = kontroler()) s->Zapisz();
    });
    pozycja(*m, QStringLiteral("Z&apisz jako..."), [] {
        if (document::Serializator* s = kontroler()) s->ZapiszJako();
    });
    pokaz(m, przycisk);
}

void Okno::Drukuj(QWidget* przycisk) {
    auto* m = new QMenu(this);
    pozycja(*m, QStringLiteral("Wybrany formularz"), [] {
        if (document::Serializator* s = kontroler()) s->Drukuj();
    });
    pozycja(*m, QStringLiteral("Zestawienie formularzy"), [] {
        if (engine::FormularzZestawienie* z = zestaw()) engine::DrukujWszystkieFormularze(*z);
    });
    m->addSeparator();
    // Printing makes its printer anew for every job, so switching the driver leaves no
    // printer object behind to drop.
    bool& sterownik = suite::printSettings().DrukarkaKorzystajZPrinter;
    // The lambda keeps a reference to the print settings object, not a copy, so a click flips the
    // live setting.
    przelacznik(*m, QStringLiteral("Alternatywny sterownik drukarki"), sterownik,
                [&sterownik] { sterownik = !sterownik; });
    // Flips the run-long static directly; nothing stores it.
    bool& pdf = DrukarkaPDFKorzystajZXBPPDF();
    przelacznik(*m, QStringLiteral("Alternatywny wydruk PDF"), pdf, [&pdf] { pdf = !pdf; });
    pokaz(m, przycisk);
}

void Okno::Opcje(QWidget* przycisk) {
    auto* m = new QMenu(this);
    // With no set open, the three set switches below show as off.
    const engine::FormularzZestawienie* z = zestaw();
    przelacznik(*m, QStringLiteral("Pokazuj informacje o ograniczeniach"),
                engine::session().POKAZUJ_INFORMACJE, [] {
                    if (document::Serializator* s = kontroler()) s->przelaczPokazujInformacje();
                });
    m->addSeparator();
    przelacznik(*m, QStringLiteral("Tryb eksperta"), z && z->lTrybEksperta, [] {
        if (document::Serializator* s = kontroler()) s->przelaczTrybEksperta();
    });
    przelacznik(*m, QStringLiteral("Dodatkowe sumatory"), z && z->lDodatkoweSumatory, [] {
        if (document::Serializator* s = kontroler()) s->przelaczDodatkoweSumatory();
    });
    przelacznik(*m, QString::fromUtf8("Ręcznie wpisywane składki dot ulgi na dzieci"),
                z && z->lReczneSkladkiUbezpieczenDlaOdliczenDzieci, [] {
                    if (document::Serializator* s = kontroler())
                        s->przelaczReczneSkladkiUbezpieczenDlaOdliczenDzieci();
                });
    m->addSeparator();
    // Enabled only for an initialised set; WyczyscFormularze checks that again itself.
    pozycja(*m, QString::fromUtf8("Wyczyść formularze"), WyczyscFormularze)
        ->setEnabled(z && z->Zainicjalizowany());
    pozycja(*m, QString::fromUtf8("Kopiuj dane adresowe podatnika do małżonka"), [] {
        if (document::Serializator* s = kontroler()) s->kopiujDaneAdresowe();
    });
    m->addSeparator();
    QAction* malzonek = pozycja(*m, QString::fromUtf8("Zmiana typu rozliczenia (dodaj/usuń małżonka)"),
                                [] { polecenia().uruchom(Polecenie::ZmianaTypuRozliczenia); });
    // Without a registered target the entry stays disabled and shows the hint as its tooltip.
    if (!polecenia().dostepne(Polecenie::ZmianaTypuRozliczenia)) {
        malzonek->setEnabled(false);
        malzonek->setToolTip(niedostepnePolecenie());
    } else {
        // The mode belongs to a set whose forms exist.
        malzonek->setEnabled(z && z->Zainicjalizowany());
    }
    m->addSeparator();
    // Captures the window, which is the menu's parent and so outlives the click.
    pozycja(*m, QStringLiteral("Skalowanie"), [this] { OpcjeSkali(); });
    m->addSeparator();
    suite::Trace& t = suite::Trace::instance();
    // A reference to the trace singleton, flipped at the moment of the click.
    przelacznik(*m, QStringLiteral("Tryb diagnostyczny"), t.enabled(), [&t] { t.setEnabled(!t.enabled()); });
    // QMenu does not show action tooltips unless this is set, so without it the hint above would
    // never appear.
    m->setToolTipsVisible(true);
    pokaz(m, przycisk);
}

} // namespace frame
