/*
 * Runs the user's set commands on the engine session's active set. Opening reads a whole file into
 * a fresh set through deserializuj, and only then drops the old set and installs the new one.
 * Saving writes the header and exported records through serializuj, and updates the header and
 * file only on success. Every close, open or new first goes through pozwolZamknac, which writes
 * the shown pages and may ask to save. stworzMenu rebuilds the forms tree with actions that go
 * through wykonaj, so the set's enabled flag is checked when an item is clicked.
 */
#include "document/Serializator.h"
#include "document/DrzewoFormularzy.h"

#include "document/MenuFormularzy.h"
#include "document/SetFile.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "suite/Dialogs.h"
#include "suite/Edition.h"
#include "suite/Trace.h"

#include <exception>
#include <optional>

namespace document {

using engine::FormularzZestawienie;

namespace {

const QStringList& filtryPlikuZestawu() {
    static const QStringList f{QStringLiteral("Zestaw Deklaracji Podatkowych (*.pit)"),
                               QStringLiteral("Wszystkie pliki (*.*)")};
    return f;
}

QString bladOtwierania(const QString& plik) {
    // The plain open failure; deserializuj adds the decoder's reason after it.
    return QString::fromUtf8("Wystąpił problem w trakcie otwierania zestawienia deklaracji podatkowych z pliku ") + plik;
}

QString bladWczytywania(const QString& plik) {
    QString t = QString::fromUtf8("Wystąpił problem w trakcie wczytywania zestawienia ") + plik;
    // Checks the extension case-insensitively: "a.PIT" gets no hint, "a.txt" does.
    if (!plik.right(4).toLower().endsWith(QStringLiteral(".pit")))
        t += QStringLiteral("\r\r") + QString::fromUtf8("Czy jesteś pewien, że jest to plik zestawienia z formularzami?") +
             QStringLiteral("\r\r") + QStringLiteral("Plik zestawienia powinien mieć rozszerzenie .pit");
    return t;
}

// The session's slot itself: assigning through it replaces the active set for the whole engine.
std::shared_ptr<FormularzZestawienie>& aktywne() { return engine::session().oAktywneZestawienie; }

bool zestawOtwarty() {
    const auto& z = aktywne();
    // A set that exists but is not initialised counts as not open.
    return z && z->Zainicjalizowany();
}

// The edition's wait notice for a scope; none for a controller without an edition.
class Oczekiwanie {
  public:
    // The notice is shown for as long as the object lives; a controller without an edition shows
    // none.
    Oczekiwanie(const suite::Edition* edition, const QString& text) {
        if (edition) scope_.emplace(*edition, text);
    }

  private:
    std::optional<suite::WaitNoticeScope> scope_;
};

} // namespace

// The header and the set read from one file, kept apart from the session until Otworz installs
// them.
struct Serializator::Wczytany {
    ZestawFormularzy naglowek;
    std::shared_ptr<FormularzZestawienie> zestaw;
};

// Without edition and registry, nowyPustyZestaw and deserializuj return empty, so this controller
// cannot make or open sets.
Serializator::Serializator() = default;

Serializator::Serializator(const suite::Edition& edition, const engine::FormRegistry& registry)
    : edition_(&edition), registry_(&registry) {}

Serializator::~Serializator() = default;

// Eight digits, year then month then day, for the header's dates.
QString Serializator::dzisTekst() const { return dzis().toString(QStringLiteral("yyyyMMdd")); }

// --- New, open, close ---

void Serializator::Nowy() {
    // A refused close leaves the current set and skips the wizard.
    if (!Zamknij()) return;
    if (kreatorNowegoZestawu) {
        try {
            kreatorNowegoZestawu(*this);
        } catch (const std::exception&) {
            suite::NIEPOWODZENIE(QString::fromUtf8("Nie udało się utworzyć nowego zestawienia."));
        }
    }
    // Commands are enabled only when the wizard left an initialised set in place.
    if (zestawOtwarty()) wlacz(true);
}

std::shared_ptr<FormularzZestawienie> Serializator::nowyPustyZestaw() {
    if (!edition_ || !registry_) return {};
    auto z = std::make_shared<FormularzZestawienie>(*edition_, *registry_);
    // The empty set becomes the active one at once, before the wizard fills it.
    aktywne() = z;
    return z;
}

void Serializator::utworzonoZestaw() {
    stworzMenu();
    otworzFormularze();
    // Clears the name and updates the title before the creation date is stamped.
    zmienNazwe(QString());
    oDane_.dataUtworzenia = dzisTekst();
}

bool Serializator::zapiszStrony() {
    // The text in the focused field counts as typed: a close, a new set or an open asks about
    // it and a save keeps it. A text that leaving the field would refuse stops the command.
    if (const QString odrzucenie = engine::odrzucenieStron(); !odrzucenie.isEmpty()) {
        suite::NIEPOWODZENIE(odrzucenie);
        return false;
    }
    engine::ZapiszStronyFormularza();
    return true;
}

bool Serializator::pozwolZamknac() {
    if (!zapiszStrony()) return false;
    const bool pytaj = engine::session().JestFormularz || zestawOtwarty();
    // Nothing is asked when neither a form nor a set is open, or when the set equals its file.
    if (!pytaj || !saZmiany()) return true;
    const suite::Answer a = suite::dialogs().question(
        QString::fromUtf8("Czy przed zamknięciem zestawienia chcesz zapisać zmiany?"), true, QStringLiteral("Pytanie"));
    if (a == suite::Answer::Cancel) return false;
    // A save that was cancelled or failed keeps the set: nothing is lost unasked.
    if (a == suite::Answer::Yes) return Zapisz();
    // "No" lets the set go without saving.
    return true;
}

void Serializator::zamknijFormularze() {
    engine::ZakonczenieFormularza();
    if (auto& g = engine::oknoFormularza().grupa) g->usunWszystkie();
}

void Serializator::porzucZestaw() {
    // The shown form is closed before the set it edits is dropped.
    zamknijFormularze();
    cPlik_.reset();
    oDane_.Plik.clear();
    // Commands are disabled before the set and tree go, so no tree action can reach a set that is
    // half torn down.
    wlacz(false);
    engine::session().oAktywnyFormularzDane = nullptr;
    aktywne().reset();
    usunMenu();
    zmienNazwe(QString());
    if (okno_.UaktualnijTlo) okno_.UaktualnijTlo();
}

bool Serializator::Zamknij() {
    if (!pozwolZamknac()) return false;
    porzucZestaw();
    return true;
}

bool Serializator::Otworz(const QString& fileName) {
    // The question about unsaved changes comes before the file dialog.
    if (!pozwolZamknac()) return false;
    QString plik = fileName;
    if (plik.isEmpty()) plik = suite::dialogs().openFileName(QString::fromUtf8("Otwórz"), filtryPlikuZestawu());
    if (plik.isEmpty()) return false;

    std::unique_ptr<Wczytany> w = deserializuj(plik);
    // A read that failed has already been reported; the open set stays untouched.
    if (!w) return false;

    // The new set is whole: only now does the previous one go.
    porzucZestaw();
    // Read before the set is moved into the session.
    const bool starszy = w->zestaw->lWczytanyZStarszychLat;
    const QString info = w->zestaw->cInfoImportowania;
    oDane_ = w->naglowek;
    oDane_.Plik = starszy ? QString() : plik;
    if (!starszy) cPlik_ = plik;
    aktywne() = std::move(w->zestaw);
    try {
        ustawNazwe();
        // An older year's file keeps neither its name here nor cPlik: it is never overwritten.
        if (starszy) suite::POWIADOMIENIE(info);
        stworzMenu();
        otworzFormularze();
        ustawNazwe();
        wlacz(true);
    } catch (const std::exception&) {
        suite::trace(QStringLiteral("Zestaw: błąd po wczytaniu pliku"));
        suite::NIEPOWODZENIE(bladWczytywania(plik));
        return false;
    }
    if (okno_.UaktualnijTlo) okno_.UaktualnijTlo();
    return true;
}

std::unique_ptr<Serializator::Wczytany> Serializator::deserializuj(const QString& plik) {
    if (!edition_ || !registry_) return {};
    // The notice covers reading, decoding and importing, and ends when this function returns.
    const Oczekiwanie czekaj(edition_, QStringLiteral("Otwieranie zestawienia..."));
    const OdczytPliku odczyt = czytajPlikZestawu(plik);
    if (!odczyt.ok()) {
        // The trace names no file: file names often carry the taxpayer's name.
        suite::trace(QStringLiteral("Zestaw: plik odrzucony: ") + odczyt.opis);
        if (odczyt.blad == OdczytPliku::Blad::Nowszy)
            suite::NIEPOWODZENIE(odczyt.opis);
        else
            suite::NIEPOWODZENIE(bladOtwierania(plik) + QStringLiteral("\n\n") + odczyt.opis);
        return {};
    }
    auto w = std::make_unique<Wczytany>();
    w->naglowek = odczyt.zawartosc.naglowek;
    w->zestaw = std::make_shared<FormularzZestawienie>(*edition_, *registry_);
    try {
        // A refused import shows the set's own import message.
        if (!w->zestaw->Importuj(suite::Value(odczyt.zawartosc.rekordy))) {
            suite::NIEPOWODZENIE(w->zestaw->cInfoImportowania);
            return {};
        }
    } catch (const engine::StreamError& e) {
        suite::trace(QStringLiteral("Zestaw: zapis zestawienia odrzucony: ") + e.message());
        suite::NIEPOWODZENIE(bladOtwierania(plik) + QStringLiteral("\n\n") + e.message());
        return {};
    } catch (const std::exception&) {
        suite::trace(QStringLiteral("Zestaw: błąd odczytu zestawienia"));
        suite::NIEPOWODZENIE(bladOtwierania(plik));
        return {};
    }
    return w;
}

// --- Save ---

bool Serializator::Zapisz(const QString& fileName) {
    if (!zestawOtwarty()) return false;
    if (!zapiszStrony()) return false;
    // The order is the given name, then the set's file, then a dialog proposing the set's name.
    const QString plik = !fileName.isEmpty() ? fileName : cPlik_.value_or(QString());
    if (plik.isEmpty()) return ZapiszJako(oDane_.Nazwa);
    return serializuj(plik);
}

bool Serializator::ZapiszJako(std::optional<QString> propozycja) {
    if (!zestawOtwarty()) return false;
    if (!zapiszStrony()) return false;
    // Example: with no proposal, no file and an empty name, the set's suggested name is used, then
    // the edition's default.
    QString p = propozycja ? *propozycja : cPlik_ ? *cPlik_ : oDane_.Nazwa;
    if (p.trimmed().isEmpty()) p = aktywne()->SugerowanaNazwa();
    if (p.trimmed().isEmpty() && edition_) p = edition_->defaultSetName;
    // No wait notice over the dialog: it stays on top and would hide it.
    const QString plik =
        suite::dialogs().saveFileName(QStringLiteral("Zapisz jako"), p, QStringLiteral("pit"), filtryPlikuZestawu());
    if (plik.isEmpty()) return false;
    return serializuj(plik);
}

bool Serializator::serializuj(const QString& plik) {
    // A copy: the header and file name change only once the write succeeded, so a failed save
    // leaves them as they were.
    ZestawFormularzy naglowek = oDane_;
    naglowek.dataModyfikacji = dzisTekst();
    naglowek.Plik = plik;
    bool ok = false;
    {
        // While the file is written only: the notice stays on top and would hide the report.
        const Oczekiwanie czekaj(edition_, QStringLiteral("Zapis zestawienia..."));
        try {
            // An exception while exporting or encoding counts as a failed write.
            ok = zapiszPlikZestawu(plik, zakodujPlikZestawu(naglowek, aktywne()->Eksportuj()));
        } catch (const std::exception&) {
            ok = false;
        }
    }
    if (!ok) {
        suite::trace(QStringLiteral("Zestaw: zapis pliku nieudany"));
        suite::NIEPOWODZENIE(QString::fromUtf8("Wystąpił problem w trakcie zapisywania formularzy do pliku ") + plik);
        return false;
    }
    oDane_ = naglowek;
    cPlik_ = plik;
    ustawNazwe();
    suite::POWIADOMIENIE(QString::fromUtf8("Pomyślnie zapisano zestaw deklaracji podatkowych."));
    return true;
}

bool Serializator::saZmiany() const {
    // A set never saved always counts as changed; with no set there is nothing to lose.
    if (!cPlik_) return true;
    const auto& z = aktywne();
    if (!z) return false;
    const Oczekiwanie czekaj(edition_, QStringLiteral("Sprawdzanie zmian..."));
    const OdczytPliku odczyt = czytajPlikZestawu(*cPlik_);
    if (!odczyt.ok()) return true;
    // serializuj stores the header exactly as written, so right after a save the two headers and
    // records compare equal.
    if (odczyt.zawartosc.naglowek.Ciag() != oDane_.Ciag()) return true;
    try {
        return odczyt.zawartosc.rekordy != z->Eksportuj();
    } catch (const std::exception&) {
        return true;
    }
}

// --- Print, title, first return ---

void Serializator::Drukuj() {
    engine::FormSession& s = engine::session();
    if (!s.JestFormularz) return;
    // The form is shown again afresh, which closes it first: part of the print, not the user's close.
    const engine::ZadanieNaFormularzach zadanie;
    if (s.DRUKUJFORMULARZ) s.DRUKUJFORMULARZ(false);
    engine::UruchomFormularzAktualny();
}

void Serializator::zmienNazwe(const QString& nazwa) {
    oDane_.Nazwa = nazwa;
    ustawNazwe();
}

void Serializator::ustawNazwe() {
    QString t = oDane_.Nazwa;
    // Example: an empty name with the file "x.pit" gives " (x.pit)", trimmed to "(x.pit)".
    if (!oDane_.Plik.isEmpty()) t += QStringLiteral(" (") + oDane_.Plik.trimmed() + QStringLiteral(")");
    if (okno_.ustawNazwe) okno_.ustawNazwe(t.trimmed());
}

// The fallback order is the header's name, then the set's suggested name, then the edition's
// default.
QString Serializator::wezNazwe() const {
    QString n = oDane_.Nazwa;
    if (n.isEmpty() && aktywne()) n = aktywne()->SugerowanaNazwa();
    if (n.isEmpty() && edition_) n = edition_->defaultSetName;
    return n;
}

void Serializator::otworzFormularze() {
    engine::OknoFormularza& o = engine::oknoFormularza();
    // The three pairs are reset even when no set is open.
    o.KtorySklada28A = {1, 1};
    o.KtorySklada28B = {1, 1};
    o.KtorySkladaB = {1, 1};
    const auto& z = aktywne();
    if (!z || !z->Zainicjalizowany()) return;
    // Form type numbers: PIT-36, PIT-37, PIT-28, PIT-38, PIT-39, DSF-1, else PIT-36L.
    int typ = 12;
    // The first flag that is set chooses the form, in this order.
    if (z->lPit36[1]) typ = 1;
    else if (z->lPit37[1]) typ = 2;
    else if (z->lPit28[1]) typ = 8;
    else if (z->lPit38[1]) typ = 13;
    else if (z->lPit39[1]) typ = 18;
    else if (z->lDsf1[1]) typ = 23;
    if (uruchom) uruchom(Akcja{typ, engine::ArgumentyOtwarcia{0, {}, {}}});
}

// --- Forms tree and the set's commands ---

void Serializator::wlacz(bool on) {
    if (onEnable) onEnable(on);
    // onEnable hears the change before the flag is set.
    lAktywneMenu_ = on;
}

void Serializator::wykonaj(const Akcja& akcja) {
    // Clicks that arrive while commands are off, or without an opener, do nothing.
    if (!AktywneMenu() || !uruchom) return;
    try {
        uruchom(akcja);
    } catch (const std::exception&) {
        suite::NIEPOWODZENIE(QString::fromUtf8("Nie udało się otworzyć formularza."));
    }
}

void Serializator::stworzMenu() {
    MenuFormularzy* menu = okno_.menu;
    if (!menu) return;
    // Nothing may run an action while items come and go.
    const bool bylo = lAktywneMenu_;
    lAktywneMenu_ = false;
    struct Przywroc {
        Serializator* s;
        MenuFormularzy* m;
        bool bylo;
        // Runs on every exit, exceptions included. The tree is always enabled again; the flag
        // returns to its earlier value.
        ~Przywroc() {
            m->wlacz(true);
            s->lAktywneMenu_ = bylo;
        }
    } przywroc{this, menu, bylo};
    const auto& z = aktywne();
    // With no set the root is empty, so both passes leave an empty tree.
    const Wezel root = z ? strukturaDrzewa(*z) : Wezel{};
    menu->wlacz(false);
    odlaczZbedne(root.dzieci, menu->rootItem());
    // Each action captures its own Akcja and goes through wykonaj, so the enabled check is made at
    // click time.
    uzupelnijBrakujace(root, menu->rootItem(), [this](const Akcja& a) { return [this, a] { wykonaj(a); }; });
    menu->rozwin();
}

void Serializator::usunMenu() {
    MenuFormularzy* menu = okno_.menu;
    if (!menu) return;
    menu->wlacz(false);
    menu->usun();
    menu->wlacz(true);
}

namespace {

// Lets the engine rebuild the tree through the registry. It holds a reference, so the Serializator
// must outlive it.
class DrzewoSerializatora : public DrzewoFormularzy {
  public:
    explicit DrzewoSerializatora(Serializator& s) : s_(s) {}
    void stworzMenu() override { s_.stworzMenu(); }

  private:
    Serializator& s_;
};

} // namespace

void udostepnijDrzewoFormularzy(engine::FormRegistry& registry, Serializator* serializator) {
    // A null controller registers an empty pointer in place of the tree.
    registry.provide<DrzewoFormularzy>(serializator ? std::make_shared<DrzewoSerializatora>(*serializator)
                                                    : std::shared_ptr<DrzewoFormularzy>());
}

} // namespace document
