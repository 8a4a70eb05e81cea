// The wizard base: a wizard shows one step at a time. A step is built on demand by a method of
// the wizard (nowyKrok, then its lines, choice pair, widgets and next block, then utworz);
// Next runs the step's next block with the step's answer, which builds the following step;
// Back shows the step before again by running its re-entry block; answers are kept by step id
// (dozor) and come back when a step is built again. The window is behind OknoKreatora, so
// tests drive a wizard without one, as they do suite::Dialogs.
#pragma once

#include <QString>
#include <QStringList>
#include <QPointer>
#include <QSize>
#include <QVariant>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace suite {

class Kreator;
class PoleKreatora;

// A field's answer as recorded when its step was left with Next: the value (a drop-down's is
// the chosen item's text) and, for a drop-down, the 1-based index of that item (0 otherwise).
struct OdpowiedzPola {
    QVariant wartosc;
    int indeks = 0;
};

class KrokKreatora {
  public:
    KrokKreatora& ustawID(const QString& id);
    // The block that builds this step again (Back).
    KrokKreatora& ustawObecny(std::function<void()> ponownie);
    KrokKreatora& dodajLinie(const QString& tekst);
    // A choice of two; empty texts give "&Tak" and "&Nie".
    KrokKreatora& dodajTakNie(const QString& pierwszy = {}, const QString& drugi = {});
    // The same with key letters (Qt key codes) that pick the first and the second answer.
    KrokKreatora& dodajTakNie(const QString& pierwszy, const QString& drugi, int klawiszPierwszy, int klawiszDrugi);
    // Registers the step's answer field (read back by the step id alone) ...
    KrokKreatora& dodajPole(PoleKreatora* pole);
    // ... or a field under its own key.
    KrokKreatora& dodajDoPol(const QString& idPola, PoleKreatora* pole);
    // Run at the end of utworz, when the step opens.
    KrokKreatora& ustawGdyOtwarty(std::function<void()> gdyOtwarty);
    // Acts as the Next button.
    void dalej();
    int IleLinii() const { return static_cast<int>(linie_.size()); }
    // Run when the step is left (Next or Back).
    std::function<void()> bZniszcz;
    int klawiszPierwszy() const { return klawiszPierwszy_; }
    int klawiszDrugi() const { return klawiszDrugi_; }
    // Presets the second choice.
    KrokKreatora& ustawNie();
    // A widget of the step's own (taken over by the window while the step is shown).
    KrokKreatora& dodajElement(QWidget* element);
    // Next runs the block with the step's answer (true for the first choice, none without one).
    KrokKreatora& ustawDalej(std::function<void(std::optional<bool>)> dalej);
    // The last step: its button finishes the wizard after its block, unless the block built
    // another step, which is then shown.
    KrokKreatora& ustawKoniec();
    // Back is not offered on this step: a final page after its data were written, where going
    // back and on again would write them twice. May follow utworz.
    KrokKreatora& zablokujWstecz();
    bool wsteczZablokowane() const { return bezWstecz_; }
    // Ends the building: an answer given before wins over the preset.
    KrokKreatora& utworz();

    const QString& id() const { return id_; }
    const QStringList& linie() const { return linie_; }
    bool maWybor() const { return maWybor_; }
    const QString& pierwszy() const { return pierwszy_; }
    const QString& drugi() const { return drugi_; }
    std::optional<bool> odpowiedz() const { return odpowiedz_; }
    bool ostatni() const { return ostatni_; }
    QWidget* element() const;

  private:
    friend class Kreator;
    explicit KrokKreatora(Kreator& k) : kreator_(k) {}
    Kreator& kreator_;
    QString id_;
    std::function<void()> ponownie_;
    QStringList linie_;
    bool maWybor_ = false;
    QString pierwszy_, drugi_;
    std::optional<bool> odpowiedz_;
    std::function<void(std::optional<bool>)> dalej_;
    bool ostatni_ = false;
    bool bezWstecz_ = false;
    bool utworzony_ = false;
    QPointer<QWidget> element_;
    int klawiszPierwszy_ = 0, klawiszDrugi_ = 0;
    std::vector<std::pair<QString, QPointer<PoleKreatora>>> pola_;
    std::function<void()> gdyOtwarty_;
};

class Kreator {
  public:
    // The window's title and the heading shown above the steps (none when empty).
    explicit Kreator(QString tytul = {}, QString naglowek = {});
    virtual ~Kreator();
    Kreator(const Kreator&) = delete;
    Kreator& operator=(const Kreator&) = delete;

    // Starts building the step on display; the step shown so far goes.
    KrokKreatora& nowyKrok();
    KrokKreatora* oKrok() const { return krok_.get(); }
    // The answer of a step shown before (or now); none for a step never answered.
    std::optional<bool> dozor(const QString& id) const;
    // A field's answer from the last time its step was left with Next (an empty field id: the
    // step's dodajPole field); none before that, or when that step held no such field or it
    // was empty.
    std::optional<OdpowiedzPola> dozor(const QString& id, const QString& idPola) const;

    // The user's moves.
    void wybierz(bool pierwszy);
    void dalej();
    bool mozeWstecz() const { return !historia_.empty() && !(krok_ && krok_->bezWstecz_); }
    // Next waits for an answer on a step with a choice and none made.
    bool mozeDalej() const;
    void wstecz();
    void anuluj();
    // Closes the wizard (finished by its own blocks).
    void zamknij();

    bool otwarty() const { return otwarty_; }
    bool anulowany() const { return anulowany_; }
    const QString& tytul() const { return tytul_; }
    const QString& naglowek() const { return naglowek_; }
    // The window's size in logical units; none leaves it to the steps' contents.
    void ustawRozmiar(QSize rozmiar) { rozmiar_ = rozmiar; }
    QSize rozmiar() const { return rozmiar_; }
    // Told whenever another step is on display or the wizard closed.
    std::function<void()> poZmianie;
    // Told when Back starts or stops being offered on the step on display.
    std::function<void()> poZmianieWstecz;

    // Shows the wizard modally until it closes; the first step must be built before.
    void uruchom();

  private:
    friend class KrokKreatora;
    void zmieniono();
    // After a block that threw: the step it ran from, `k`, is the one on display again unless
    // the block finished building another.
    void wycofaj(KrokKreatora* k);
    struct Byly {
        QString id;
        std::function<void()> ponownie;
    };
    QString tytul_;
    QString naglowek_;
    QSize rozmiar_;
    std::unique_ptr<KrokKreatora> krok_;
    std::vector<std::unique_ptr<KrokKreatora>> stare_; // kept while their blocks run
    std::vector<Byly> historia_;
    std::map<QString, bool> odpowiedzi_;
    std::map<QString, std::map<QString, OdpowiedzPola>> odpowiedziPol_;
    bool otwarty_ = true;
    bool anulowany_ = false;
};

// The wizard's window.
class OknoKreatora {
  public:
    virtual ~OknoKreatora() = default;
    // Shows the wizard and returns when it is closed.
    virtual void pokaz(Kreator& k) = 0;
};

OknoKreatora& oknoKreatora();
// Installs the wizard window and returns the previous one.
std::unique_ptr<OknoKreatora> setOknoKreatora(std::unique_ptr<OknoKreatora> okno);

// Plays moves from a queue and records the steps shown; with the queue empty it cancels.
class SkryptKreatora : public OknoKreatora {
  public:
    enum class Ruch { Pierwszy, Drugi, Dalej, Wstecz, Anuluj };
    void pokaz(Kreator& k) override;
    std::deque<Ruch> ruchy;
    QStringList kroki; // ids of the steps as they were shown
};

// The Qt dialog.
class QtOknoKreatora : public OknoKreatora {
  public:
    void pokaz(Kreator& k) override;
};

} // namespace suite
