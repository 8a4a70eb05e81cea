// Sending e-declarations to the tax authority's gateway and what goes with it: the send window,
// the gateway choice, sending, the receipt (UPO) request, the manual state corrections, and the
// sending-confirmation and receipt printouts.
//
// The list window keeps one `Wysylka` with its context and wires its buttons to the methods;
// each method acts on the e-declaration the context's `wybrana` gives and does nothing when it
// gives none. Every outcome reaches the user through suite::Dialogs and the e-declaration's
// sending state, which belongs to the set and is saved with it.
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace engine {
class EDeklaracja;
class FormularzZestawienie;
struct EDeklaracjaWysylka;
} // namespace engine

namespace gateway {

struct KontekstWysylki {
    // The e-declaration chosen in the list, or null.
    std::function<engine::EDeklaracja*()> wybrana;
    // The open set: the form whose e-declaration it is gets the reference number.
    engine::FormularzZestawienie* zestawienie = nullptr;
    // Saves the open set (asking for a name when it has none); true when saved.
    std::function<bool()> zapiszZestawienie;
    // The program folder; the send log is "<it>/Raporty/sendkitRef.log".
    QString katalogProgramu;
    // Diagnostics mode ("-d"): the gateway's test environment is offered.
    bool diagnostyka = false;
    // Refills the list the send window was opened from; the window calls it after its actions.
    std::function<void()> odswiezListe;
};

// The gateway's addresses and the connection limits, from the settings store "Bramka"
// (section "Bramka": AdresProdukcyjny, AdresTestowy, LimitPolaczeniaMs, LimitCalkowityMs,
// PlikCA); missing values take the published addresses and limits of 30 s and 5 min.
struct UstawieniaBramki {
    QString adresProdukcyjny;
    QString adresTestowy;
    int limitPolaczeniaMs = 30000;
    int limitCalkowityMs = 300000;
    QString plikCA;
    static UstawieniaBramki wczytaj();
};

class Wysylka {
  public:
    explicit Wysylka(KontekstWysylki kontekst) : k_(std::move(kontekst)) {}

    // Opens the send window over the parent and returns at once; the window refreshes its
    // fields whenever it gains the focus, deletes itself when closed ("Zamknij", F10 or the
    // close box) and keeps a copy of this object's context.
    QDialog* OknoWysylki(QWidget* rodzic);
    // The gateway address for a send or a request: production, or in diagnostics mode the
    // user's choice; empty when the user cancelled (the close box cancels too).
    QString UstalAdresWysylki(QWidget* rodzic = nullptr);

    // "Wyślij": sends the chosen e-declaration's signed document.
    void wyslij(QWidget* rodzic = nullptr);
    // "Potwierdź": requests the receipt of the chosen, sent e-declaration.
    void sprawdz(QWidget* rodzic = nullptr);
    // "Zmień stan": marks an unsent e-declaration as sent elsewhere, or resets a sent one.
    void zmienStanWyslania();
    // "Zmień nr ref": asks for a reference number in a small window and marks it as sent.
    void zmienNumerReferencyjny(QWidget* rodzic = nullptr);
    // Stores a reference number typed by the user after confirming; false (window stays open)
    // when refused or not confirmed.
    bool zmienNumerReferencyjnyNa(const QString& numer);
    // "Drukuj UPO": the receipt when one is stored, else the sending confirmation.
    void wydrukujPotwierdzenie();

    const KontekstWysylki& kontekst() const { return k_; }

  private:
    void uzupelnijNumer(engine::EDeklaracja& e);

    KontekstWysylki k_;
};

// The texts of a sending state: the state with the signature kind, and the signature alone.
QString StatusNaTekst(int nStatus, int nTypPodpisu);
QString StatusPodpisuNaTekst(int nStatus, int nTypPodpisu);

// The five fields of the send window for a sending state.
struct PolaOknaWysylki {
    QString status, kod, refId, url, opis;
};
PolaOknaWysylki OknoWysylkiUstawWynik(const engine::EDeklaracjaWysylka& w);

} // namespace gateway
