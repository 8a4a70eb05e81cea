// The list of the open set's e-declarations: a modal window with one row per e-declaration and
// its sending status, from which the user builds them again, compares them with the forms,
// previews them, checks them against their schemas, saves them, and signs them through the
// multi-function button. The send window and the gateway's operations are registered from
// outside (akcjeWysylki) and reached through the same button.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QListWidget;
class QPushButton;

namespace engine {
class EDeklaracja;
class FormularzZestawienie;
} // namespace engine

namespace suite {
class Decimal;
}

namespace sending {

// What the list window hands the send window: its widget, its current choice read anew at each
// call (null when nothing is chosen or the window is gone), the set, and the refresh of its list.
struct KontekstListy {
    std::function<QWidget*()> okno;
    std::function<engine::EDeklaracja*()> wybrana;
    std::function<engine::FormularzZestawienie*()> zestawienie;
    std::function<void()> odswiez;
};

// The send window and the gateway's operations on the chosen e-declaration. The gateway module
// sets them; while one is empty its action tells the user it is not available.
struct AkcjeWysylki {
    // Builds and shows the send window, then returns at once.
    std::function<void(const KontekstListy&)> OknoWysylki;
    std::function<void(const KontekstListy&)> wyslij;
    std::function<void(const KontekstListy&)> sprawdz;
};
AkcjeWysylki& akcjeWysylki();

// Rebuilds every e-declaration of the set from its forms but keeps, with their state and receipt,
// those already sent (status 2 to 5); returns the names of the kept ones.
QStringList przebudujZachowujacWyslane(engine::FormularzZestawienie& z);

class PlanEDeklaracji : public QDialog {
  public:
    // Opens the window for the program's open set and returns once it is shown; null when no set
    // is open. The window deletes itself when closed.
    static PlanEDeklaracji* init(QWidget* rodzic = nullptr);

    // --- the list and the current choice ---
    void UaktualnijListe();
    bool WybierzBiezacaEDeklaracje();
    void uaktualnijPrzyciski();
    engine::EDeklaracja* oWybranaEDeklaracja = nullptr;

    // --- building, preview, notes, schema, file ---
    void stworzWybor(QWidget* oPrzycisk);
    void StworzEDeklaracjeWszystkie();
    void stworzEDeklaracje();
    void pokazUwagiJezeliSa();
    void podglad();
    void uwagi();
    void zapiszPlik();
    void sprawdzSchemat();

    // --- signing and saving choices ---
    void OknoPodpisu();
    void OknoPodpisuZaproponujWysylke(QWidget* oOkno);
    void zapiszWybor();

    // --- signing and signed files ---
    void podpiszPodpisem();
    void OknoPodpisywaniaDanymi(std::function<void()> bZrobGdyUdaloSiePodpisac);
    bool PodpiszDanymi(const std::function<void()>& bZrobGdyUdaloSiePodpisac, const QString& cNIP,
                       const QString& cPESEL, const QString& cDataUrodzenia, const QString& cImiePierwsze,
                       const QString& cNazwisko, std::optional<suite::Decimal> nKwota);
    void zapiszPodpisana();
    void importujPodpisana();

    // --- the send window (registered from outside) ---
    // False, after telling the user, when no send window is registered.
    bool OknoWysylki();
    void wyslij();
    void sprawdz();

    QListWidget* oLista = nullptr;
    QPushButton* oPrzyciskWielofunkcyjny = nullptr;

    // How the "Stwórz" menu is shown: the anchor and the items; gives the index chosen or -1.
    // Tests choose instead of a user; an empty function restores the pop-up menu.
    using WyborZMenu = std::function<int(QWidget*, const QStringList&)>;
    static WyborZMenu ustawWyborZMenu(WyborZMenu w);
    // How the authorisation-data window runs its event loop (tests fill it in instead).
    using Uruchamianie = std::function<void(QDialog&)>;
    static Uruchamianie ustawUruchamianieOkna(Uruchamianie u);

  private:
    explicit PlanEDeklaracji(std::shared_ptr<engine::FormularzZestawienie> z, QWidget* rodzic);
    KontekstListy kontekst();
    QString nazwa() const;
    engine::FormularzZestawienie* zestaw() const;

    std::shared_ptr<engine::FormularzZestawienie> z_;
    std::function<void()> akcjaWielofunkcyjna_;
};

// For the main window's ribbon: true while a set is open and initialised, so the window can open.
bool moznaOtworzycPlanEDeklaracji();
// Opens the e-declarations list of the open set (the ribbon's "E-Deklaracje" button).
PlanEDeklaracji* otworzPlanEDeklaracji(QWidget* rodzic = nullptr);

} // namespace sending
