/*
 * Runs the modal window that lists the open set's e-declarations and drives their building,
 * preview, notes, schema check, saving, signing and sending. init recomputes the set, then either
 * builds its e-declarations or reconciles them with changed forms, and opens the window. Every
 * action first resolves the selected row through WybierzBiezacaEDeklaracje into
 * oWybranaEDeklaracja, and acts only while the listed set is still the session's active one. One
 * button changes its text and action with the chosen document's send status. Sending, the menu and
 * the data-signing dialog's run go through replaceable hooks.
 */
#include "edeclaration/sending/PlanEDeklaracji.h"

#include "edeclaration/EDeklaracja.h"
#include "edeclaration/sending/PlikiPodpisane.h"
#include "edeclaration/sending/PodpisDanymi.h"
#include "edeclaration/sending/PodpisKwalifikowany.h"
#include "forms/engine/data/EDeklaracja.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Decimal.h"
#include "suite/Dialogs.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"
#include "suite/gui/Guarded.h"
#include "suite/gui/PolaKreatora.h"
#include "suite/gui/Scale.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace sending {

namespace {

using engine::EDeklaracjaWysylka;

edeclaration::EDeklaracja* model(engine::EDeklaracja* e) {
    return edeclaration::modelEDeklaracji(e);
}

// Uses the model's own list text when there is a model. Otherwise the full name is shown, prefixed
// by "(status) " only when the status text is not empty.
QString tekstWiersza(const engine::EDeklaracja& e) {
    if (const auto* m = edeclaration::modelEDeklaracji(&e)) return m->PobierzNazweDoListy();
    const QString status = e.oWysylka.PobierzStatusDoListy();
    return status.isEmpty() ? e.cNazwaPelna : QStringLiteral("(%1) %2").arg(status, e.cNazwaPelna);
}

void niedostepne() {
    suite::NIEPOWODZENIE(
        QStringLiteral("Wysyłka e-deklaracji do bramki nie jest dostępna w tej wersji programu."));
}

// A modal window of the given logical size that deletes itself when closed.
QDialog* oknoModalne(QWidget* rodzic, const QString& nazwa, QSize rozmiar, const QString& tytul) {
    // The dialog deletes itself when closed, so callers keep only a QPointer to it.
    auto* o = new QDialog(rodzic);
    o->setObjectName(nazwa);
    o->setAttribute(Qt::WA_DeleteOnClose);
    o->setWindowTitle(tytul);
    o->setModal(true);
    o->resize(suite::scaledSize(rozmiar));
    return o;
}

// A button of a row; its action runs guarded, so an exception ends only that action.
QPushButton* przycisk(QWidget* okno, QBoxLayout* rzad, const QString& tekst, int klawisz,
                      std::function<void()> akcja) {
    // A zero key means no shortcut. Auto-default is off so Enter does not press an arbitrary
    // button. An empty action leaves the button unconnected for the caller to wire, as Stwórz
    // does.
    auto* b = new QPushButton(tekst, okno);
    if (klawisz) b->setShortcut(QKeySequence(klawisz));
    b->setAutoDefault(false);
    if (akcja)
        QObject::connect(b, &QPushButton::clicked, okno,
                         [akcja = std::move(akcja)] { suite::chronione(akcja); });
    rzad->addWidget(b);
    return b;
}

// Each entry stores its index as data. Returns that index, or -1 when the menu is dismissed; the
// menu opens just below the anchor's lower-left corner.
int menuZKotwica(QWidget* kotwica, const QStringList& pozycje) {
    QMenu m(kotwica);
    for (qsizetype i = 0; i < pozycje.size(); ++i)
        m.addAction(pozycje[i])->setData(int(i));
    const QAction* a = m.exec(kotwica->mapToGlobal(QPoint(0, kotwica->height())));
    return a ? a->data().toInt() : -1;
}

// An empty hook means the real menu is shown.
PlanEDeklaracji::WyborZMenu& wyborZMenu() {
    static PlanEDeklaracji::WyborZMenu w;
    return w;
}

// An empty hook means the data-signing dialog runs through exec.
PlanEDeklaracji::Uruchamianie& uruchamianie() {
    static PlanEDeklaracji::Uruchamianie u;
    return u;
}

// A NIP of ten digits shown in its usual groups, 3-3-2-2.
QString nipZKreskami(const QString& nip) {
    // Any other length is returned unchanged; 1234567890 becomes 123-456-78-90.
    if (nip.size() != 10) return nip;
    return QStringList{nip.mid(0, 3), nip.mid(3, 3), nip.mid(6, 2), nip.mid(8, 2)}.join(u'-');
}

// The set computed before a build, as part of the build: no form's note stops it.
void przeliczDoBudowy(engine::FormularzZestawienie& z) {
    // Held across ObliczWszystko and not otherwise used, so its lifetime is what matters.
    const engine::ZadanieNaFormularzach zadanie;
    z.ObliczWszystko();
}

} // namespace

// Shared table of send actions; an empty member makes the matching action report that sending is
// unavailable.
AkcjeWysylki& akcjeWysylki() {
    static AkcjeWysylki a;
    return a;
}

// Rebuilds every e-declaration but keeps the sent ones. Returns the names of the kept ones for the
// notice.
QStringList przebudujZachowujacWyslane(engine::FormularzZestawienie& z) {
    // The old list stays whole until the new one is built: a build that throws puts it back,
    // sent ones and their receipts included.
    std::vector<std::unique_ptr<engine::EDeklaracja>> dawne = std::move(z.aEDeklaracje);
    z.aEDeklaracje.clear();
    try {
        z.StworzEDeklaracjeWszystkie();
    } catch (...) {
        z.aEDeklaracje = std::move(dawne);
        throw;
    }
    // Only sent documents carry over; the unsent old ones are destroyed with dawne when the
    // function returns.
    std::vector<std::unique_ptr<engine::EDeklaracja>> wyslane;
    for (auto& e : dawne)
        if (e && e->oWysylka.czyWyslana()) wyslane.push_back(std::move(e));
    QStringList nazwy;
    // Each sent one replaces the new build that has the same ID, or is appended when the new build
    // has none.
    for (auto& w : wyslane) {
        nazwy << nazwaWKomunikatach(*w);
        auto it = std::find_if(
            z.aEDeklaracje.begin(), z.aEDeklaracje.end(),
            [&w](const std::unique_ptr<engine::EDeklaracja>& e) { return e->cNazwaID == w->cNazwaID; });
        if (it == z.aEDeklaracje.end()) {
            z.aEDeklaracje.push_back(std::move(w));
            continue;
        }
        // The kept one is marked when its form no longer gives the document that was sent.
        w->lWykrytoZmiane = w->tekstDokumentu() != (*it)->tekstDokumentu();
        *it = std::move(w);
    }
    return nazwy;
}

// Returns the previous hook so a caller can restore it.
PlanEDeklaracji::WyborZMenu PlanEDeklaracji::ustawWyborZMenu(WyborZMenu w) {
    return std::exchange(wyborZMenu(), std::move(w));
}

PlanEDeklaracji::Uruchamianie PlanEDeklaracji::ustawUruchamianieOkna(Uruchamianie u) {
    return std::exchange(uruchamianie(), std::move(u));
}

PlanEDeklaracji* PlanEDeklaracji::init(QWidget* rodzic) {
    // Works on the session's active set; with no set, no window opens.
    std::shared_ptr<engine::FormularzZestawienie> z = engine::session().oAktywneZestawienie;
    if (!z) return nullptr;
    const suite::EditionTexts& teksty = z->edition().texts;
    const suite::EDeclPolicy& polityka = z->edition().eDeclPolicy;
    bool utworzone = false;
    bool komunikat = false;
    // With no e-declarations, they are all built for the first time. Otherwise the existing ones
    // are checked against the forms, and missing ones are added.
    if (z->aEDeklaracje.empty()) {
        // Forms never opened since they were added or their data changed hold no computed
        // positions yet; built as they stand, their e-declarations would miss them.
        przeliczDoBudowy(*z);
        z->StworzEDeklaracjeWszystkie();
        // Builds that all failed have said so each; nothing was created to announce or check.
        utworzone = !z->aEDeklaracje.empty();
        if (utworzone) suite::POWIADOMIENIE(teksty.eDeclFirstCreated);
    } else {
        przeliczDoBudowy(*z);
        // Result 2 gets the "new forms added" message, 3 gets the added-and-changed message, and
        // any other non-zero result gets the "changed only" message.
        const int wynik = z->SprawdzZmianyWEDeklaracjachIDodajBrakujace();
        if (wynik != 0) {
            QString t =
                wynik == 2 ? QStringLiteral("Wykryto nowy formularz/e, którego nie ma w zestawieniu "
                                            "e-deklaracji (został dodany).")
                : wynik == 3
                    ? QStringLiteral("Wykryto nowy formularz/e, którego nie ma w zestawieniu "
                                     "e-deklaracji (został dodany) oraz wykryto zmianę w formularzach, "
                                     "której nie ma w istniejących e-deklaracjach.")
                    : QStringLiteral("Wykryto zmianę w formularzu/ach, której nie ma w istniejących "
                                     "e-deklaracjach.");
            t += QStringLiteral("\r\n\r\n");
            // The single-document advice is used only when exactly one e-declaration exists and
            // the edition gives that text.
            t += z->aEDeklaracje.size() == 1 && !teksty.eDeclChangeAdviceOne.isEmpty() ? teksty.eDeclChangeAdviceOne
                                                                                      : teksty.eDeclChangeAdvice;
            suite::POWIADOMIENIE(t);
            komunikat = true;
        }
    }
    // The window holds its own reference to the set and deletes itself when closed.
    auto* okno = new PlanEDeklaracji(std::move(z), rodzic);
    okno->UaktualnijListe();
    okno->uaktualnijPrzyciski();
    okno->show();
    // Notes are shown unless a change notice was already shown; the edition's policy can ask for
    // them after a notice too.
    if (!komunikat || polityka.notesAfterNotice) okno->pokazUwagiJezeliSa();
    if (utworzone) {
        // Pending events, such as the window being shown, run before the schema check of a fresh
        // build.
        QCoreApplication::processEvents();
        okno->sprawdzSchemat();
    }
    return okno;
}

PlanEDeklaracji::PlanEDeklaracji(std::shared_ptr<engine::FormularzZestawienie> z, QWidget* rodzic)
    : QDialog(rodzic), z_(std::move(z)) {
    setObjectName(QStringLiteral("PlanEDeklaracji"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Zestawienie e-deklaracji"));
    setModal(true);
    resize(suite::scaledSize({700, 360}));
    auto* uklad = new QVBoxLayout(this);
    oLista = new QListWidget(this);
    oLista->setSelectionMode(QAbstractItemView::SingleSelection);
    uklad->addWidget(oLista);
    auto* rzad = new QHBoxLayout;
    uklad->addLayout(rzad);
    // The menu anchors at the button itself.
    QPushButton* stworz = przycisk(this, rzad, QStringLiteral("Stwórz"), Qt::Key_F3, {});
    connect(stworz, &QPushButton::clicked, this,
            [this, stworz] { suite::chronione([&] { stworzWybor(stworz); }); });
    przycisk(this, rzad, QStringLiteral("Podgląd"), 0, [this] { podglad(); });
    if (z_->edition().eDeclPolicy.schemaCheck)
        przycisk(this, rzad, QStringLiteral("Sprawdź"), 0, [this] { sprawdzSchemat(); });
    przycisk(this, rzad, QStringLiteral("Uwagi"), 0, [this] { uwagi(); });
    przycisk(this, rzad, QStringLiteral("Zapisz"), Qt::Key_F4, [this] { zapiszWybor(); });
    // The button calls whatever akcjaWielofunkcyjna_ holds at click time. It starts as signing,
    // and uaktualnijPrzyciski swaps it.
    oPrzyciskWielofunkcyjny = przycisk(this, rzad, QStringLiteral("Podpisz i wyślij"), Qt::Key_F5, [this] {
        if (akcjaWielofunkcyjna_) akcjaWielofunkcyjna_();
    });
    akcjaWielofunkcyjna_ = [this] { OknoPodpisu(); };
    przycisk(this, rzad, QStringLiteral("Zamknij"), Qt::Key_F10, [this] { close(); });
    connect(oLista, &QListWidget::itemSelectionChanged, this,
            [this] { suite::chronione([this] { uaktualnijPrzyciski(); }); });
    // Activating the list with nothing selected selects the first row.
    connect(oLista, &QListWidget::itemActivated, this, [this] {
        if (oLista->selectedItems().isEmpty() && oLista->count() > 0) oLista->setCurrentRow(0);
    });
}

// The listed set while it is still the open one: once it is closed the window acts on nothing,
// so no signing or sending state lands in a set that will never be saved.
engine::FormularzZestawienie* PlanEDeklaracji::zestaw() const {
    return z_ && engine::session().oAktywneZestawienie == z_ ? z_.get() : nullptr;
}

QString PlanEDeklaracji::nazwa() const {
    return oWybranaEDeklaracja ? nazwaWKomunikatach(*oWybranaEDeklaracja) : QString();
}

// Each callback captures a QPointer, so after the window is deleted they return null or do
// nothing. wybrana reads the selection again on every call.
KontekstListy PlanEDeklaracji::kontekst() {
    QPointer<PlanEDeklaracji> ja(this);
    KontekstListy k;
    k.okno = [ja]() -> QWidget* { return ja.data(); };
    k.wybrana = [ja]() -> engine::EDeklaracja* {
        return ja && ja->WybierzBiezacaEDeklaracje() ? ja->oWybranaEDeklaracja : nullptr;
    };
    k.zestawienie = [ja]() -> engine::FormularzZestawienie* { return ja ? ja->zestaw() : nullptr; };
    k.odswiez = [ja] {
        if (ja) ja->UaktualnijListe();
    };
    return k;
}

// --- the list and the current choice ---

void PlanEDeklaracji::UaktualnijListe() {
    if (!oLista) return;
    const QModelIndexList zaznaczone = oLista->selectionModel()->selectedRows();
    // The selected row is remembered only when exactly one is selected. It is restored if still in
    // range, or else the first row is selected.
    const int zapamietany = zaznaczone.size() == 1 ? zaznaczone.first().row() : -1;
    engine::FormularzZestawienie* z = zestaw();
    const int ile = z ? int(z->aEDeklaracje.size()) : 0;
    {
        // Signals are off during the refill, so clearing and adding rows do not trigger
        // uaktualnijPrzyciski; it runs once afterwards.
        const QSignalBlocker cisza(oLista);
        oLista->clear();
        if (z)
            for (const auto& e : z->aEDeklaracje)
                oLista->addItem(tekstWiersza(*e));
        if (zapamietany >= 0 && zapamietany < ile)
            oLista->setCurrentRow(zapamietany);
        else if (ile > 0)
            oLista->setCurrentRow(0);
    }
    uaktualnijPrzyciski();
}

bool PlanEDeklaracji::WybierzBiezacaEDeklaracje() {
    // Cleared first, so every failed path leaves no chosen document.
    oWybranaEDeklaracja = nullptr;
    if (!zestaw() || !oLista || oLista->count() == 0) return false;
    const QModelIndexList zaznaczone = oLista->selectionModel()->selectedRows();
    if (zaznaczone.isEmpty()) return false;
    const int wiersz = zaznaczone.first().row();
    if (wiersz < 0 || wiersz >= int(z_->aEDeklaracje.size())) return false;
    // The row index is used directly as an index into aEDeklaracje, so the list must be filled in
    // that order, as UaktualnijListe does.
    oWybranaEDeklaracja = z_->aEDeklaracje[std::size_t(wiersz)].get();
    return oWybranaEDeklaracja != nullptr;
}

void PlanEDeklaracji::uaktualnijPrzyciski() {
    // With nothing selected, the button keeps its previous text and action.
    if (!WybierzBiezacaEDeklaracje()) return;
    const int status = oWybranaEDeklaracja->oWysylka.nStatus;
    QString napis;
    // Statuses up to Zbudowana sign; Podpisana sends; Wyslana confirms. Any later status only
    // opens the send window. Sending and confirming run only when that window's hook exists.
    if (status <= EDeklaracjaWysylka::Zbudowana) {
        napis = QStringLiteral("Podpisz i wyślij");
        akcjaWielofunkcyjna_ = [this] { OknoPodpisu(); };
    } else if (status == EDeklaracjaWysylka::Podpisana) {
        napis = QStringLiteral("Wyślij");
        akcjaWielofunkcyjna_ = [this] {
            if (OknoWysylki()) wyslij();
        };
    } else if (status == EDeklaracjaWysylka::Wyslana) {
        napis = QStringLiteral("Potwierdź");
        akcjaWielofunkcyjna_ = [this] {
            if (OknoWysylki()) sprawdz();
        };
    } else {
        napis = QStringLiteral("Stan wysyłki");
        akcjaWielofunkcyjna_ = [this] { OknoWysylki(); };
    }
    oPrzyciskWielofunkcyjny->setText(napis);
    // setText replaces the button's shortcut with the text's mnemonic, so F5 is set again.
    oPrzyciskWielofunkcyjny->setShortcut(QKeySequence(Qt::Key_F5));
}

// --- building, preview, notes, schema, file ---

void PlanEDeklaracji::stworzWybor(QWidget* oPrzycisk) {
    if (!zestaw()) return;
    // With one document, and unless the edition forces the menu, everything is rebuilt directly
    // and any notes are shown.
    if (z_->aEDeklaracje.size() == 1 && !z_->edition().eDeclPolicy.createMenuAlways) {
        StworzEDeklaracjeWszystkie();
        pokazUwagiJezeliSa();
        return;
    }
    const QStringList pozycje{QStringLiteral("&Wszystkie"), QStringLiteral("W&ybraną")};
    // A dismissed menu (-1) does nothing.
    const int wybor = wyborZMenu() ? wyborZMenu()(oPrzycisk, pozycje) : menuZKotwica(oPrzycisk, pozycje);
    if (wybor == 0)
        StworzEDeklaracjeWszystkie();
    else if (wybor == 1)
        stworzEDeklaracje();
}

void PlanEDeklaracji::StworzEDeklaracjeWszystkie() {
    if (!zestaw()) return;
    przeliczDoBudowy(*z_);
    // Asks for confirmation only when there is something to overwrite; declining just refreshes
    // the list.
    if (!z_->aEDeklaracje.empty() &&
        !suite::PYTANIE(
            QStringLiteral("Chcesz stworzyć wszystkie e-deklaracje ponownie. Może to spowodować utratę "
                           "zawartych w nich danych oraz informacji o tym czy został wysłane. Czy chcesz "
                           "kontynuować?"))) {
        UaktualnijListe();
        return;
    }
    const QStringList zachowane = przebudujZachowujacWyslane(*z_);
    UaktualnijListe();
    if (!zachowane.isEmpty())
        suite::POWIADOMIENIE(
            QStringLiteral("Nie utworzono ponownie e-deklaracji już wysłanych, aby nie utracić ich "
                           "stanu wysyłki ani poświadczeń odbioru (UPO):\r") +
            zachowane.join(u'\r') +
            QStringLiteral("\r\rJeśli mimo to chcesz je utworzyć ponownie, najpierw zmień ich stan "
                           "wysyłki w oknie wysyłki."));
    // Checks the schema of the document selected after the rebuild.
    sprawdzSchemat();
}

void PlanEDeklaracji::stworzEDeklaracje() {
    if (!WybierzBiezacaEDeklaracje()) return;
    przeliczDoBudowy(*z_);
    const QString id = oWybranaEDeklaracja->cNazwaID;
    // The form is found by the document's ID. If no form matches, the user is offered to delete
    // the orphaned e-declaration.
    engine::FormularzDane* fd = z_->ZnajdzFormularzEDeklaracji(id);
    if (!fd) {
        if (suite::PYTANIE(
                QStringLiteral("Nie znaleziono formularza w zestawieniu, którego dotyczy ta e-deklaracja ") +
                id + QStringLiteral(". Czy chcesz usunąć e-deklarację?")))
            z_->UsunEDeklaracje(id);
        UaktualnijListe();
        return;
    }
    if (engine::EDeklaracja* obecna = z_->ZnajdzEDeklaracje(id)) {
        // A sent one keeps its state and receipt: rebuilding it would lose them.
        if (obecna->oWysylka.czyWyslana()) {
            suite::POWIADOMIENIE(
                QStringLiteral("E-deklaracja %1 została już wysłana i nie zostanie utworzona "
                               "ponownie, aby nie utracić jej stanu wysyłki ani poświadczenia odbioru "
                               "(UPO).\r\rJeśli mimo to chcesz ją utworzyć ponownie, najpierw zmień "
                               "jej stan wysyłki w oknie wysyłki.")
                    .arg(nazwaWKomunikatach(*obecna)));
            UaktualnijListe();
            return;
        }
        if (!suite::PYTANIE(
                QStringLiteral("Chcesz stworzyć wybraną e-deklarację ponownie. Może to spowodować utratę "
                               "zawartych w niej danych oraz informacji o tym czy została wysłana. Czy "
                               "chcesz kontynuować?"))) {
            UaktualnijListe();
            return;
        }
    }
    // Builds only this form's e-declaration; the others stay as they are.
    z_->StworzEDeklaracje(fd);
    UaktualnijListe();
    sprawdzSchemat();
}

void PlanEDeklaracji::pokazUwagiJezeliSa() {
    if (!zestaw()) return;
    // Only the first document that has notes shows them.
    for (const auto& e : z_->aEDeklaracje) {
        edeclaration::EDeklaracja* m = model(e.get());
        if (m && !m->aUwagi.isEmpty()) {
            m->Uwagi();
            return;
        }
    }
}

void PlanEDeklaracji::podglad() {
    if (!WybierzBiezacaEDeklaracje()) return;
    if (edeclaration::EDeklaracja* m = model(oWybranaEDeklaracja)) m->Podglad();
}

void PlanEDeklaracji::uwagi() {
    if (!WybierzBiezacaEDeklaracje()) return;
    if (edeclaration::EDeklaracja* m = model(oWybranaEDeklaracja)) m->Uwagi();
}

void PlanEDeklaracji::zapiszPlik() {
    if (!WybierzBiezacaEDeklaracje()) return;
    if (edeclaration::EDeklaracja* m = model(oWybranaEDeklaracja)) m->ZapiszDoPliku();
}

void PlanEDeklaracji::sprawdzSchemat() {
    if (!zestaw() || !z_->edition().eDeclPolicy.schemaCheck || !WybierzBiezacaEDeklaracje()) return;
    if (edeclaration::EDeklaracja* m = model(oWybranaEDeklaracja)) m->SprawdzSchemat();
}

// --- signing and saving choices ---

void PlanEDeklaracji::OknoPodpisu() {
    if (!WybierzBiezacaEDeklaracje()) return;
    QDialog* okno = oknoModalne(this, QStringLiteral("OknoPodpisu"), {490, 80},
                                QStringLiteral("Podpisywanie E-Deklaracji"));
    auto* uklad = new QVBoxLayout(okno);
    uklad->addWidget(new QLabel(QStringLiteral("Wybierz sposób podpisania E-Deklaracji"), okno), 0,
                     Qt::AlignHCenter);
    auto* rzad = new QHBoxLayout;
    uklad->addLayout(rzad);
    // The dialog deletes itself when closed, so the buttons hold it through a QPointer and each
    // one then offers to go on to sending.
    const QPointer<QDialog> p(okno);
    QPushButton* kwalifikowany =
        przycisk(okno, rzad, QStringLiteral("Podpis kwalifikowany"), Qt::Key_F2, [this, p] {
            podpiszPodpisem();
            OknoPodpisuZaproponujWysylke(p);
        });
    QPushButton* danymi = przycisk(okno, rzad, QStringLiteral("Podpis danymi"), Qt::Key_F3, [this, p] {
        OknoPodpisywaniaDanymi([this, p] { OknoPodpisuZaproponujWysylke(p); });
    });
    const edeclaration::EDeklaracja* m = model(oWybranaEDeklaracja);
    // Signing with data is enabled only when the model allows it.
    danymi->setEnabled(m && m->lMoznaPodpisacDanymi);
    przycisk(okno, rzad, QStringLiteral("Podpis zewnętrzny"), Qt::Key_F4, [this, p] {
        importujPodpisana();
        OknoPodpisuZaproponujWysylke(p);
    });
    kwalifikowany->setDefault(true);
    okno->show();
    kwalifikowany->setFocus();
}

void PlanEDeklaracji::OknoPodpisuZaproponujWysylke(QWidget* oOkno) {
    if (!WybierzBiezacaEDeklaracje()) return;
    // Offers to go on only when the document has actually become Podpisana, and then closes the
    // signing dialog.
    if (oWybranaEDeklaracja->oWysylka.nStatus != EDeklaracjaWysylka::Podpisana ||
        !suite::PYTANIE(QStringLiteral("Czy chcesz przejść do okna wysyłania?")))
        return;
    if (oOkno) oOkno->close();
    OknoWysylki();
}

void PlanEDeklaracji::zapiszWybor() {
    if (!WybierzBiezacaEDeklaracje()) return;
    // Below Podpisana there is only the unsigned file to save, so no choice is offered.
    if (oWybranaEDeklaracja->oWysylka.nStatus < EDeklaracjaWysylka::Podpisana) {
        zapiszPlik();
        return;
    }
    QDialog* okno =
        oknoModalne(this, QStringLiteral("OknoZapisu"), {400, 92}, QStringLiteral("Zapis E-Deklaracji"));
    auto* rzad = new QHBoxLayout(okno);
    const QPointer<QDialog> p(okno);
    przycisk(okno, rzad, QStringLiteral("Zapisz niepodpisaną"), Qt::Key_F3, [this, p] {
        zapiszPlik();
        if (p) p->close();
    });
    przycisk(okno, rzad, QStringLiteral("Zapisz podpisaną"), Qt::Key_F4, [this, p] {
        zapiszPodpisana();
        if (p) p->close();
    });
    przycisk(okno, rzad, QStringLiteral("Anuluj"), Qt::Key_F10, [p] {
        if (p) p->close();
    });
    okno->show();
}

// --- signing and signed files ---

void PlanEDeklaracji::podpiszPodpisem() {
    if (!WybierzBiezacaEDeklaracje()) return;
    PodpiszKwalifikowanym(*oWybranaEDeklaracja);
    UaktualnijListe();
}

void PlanEDeklaracji::OknoPodpisywaniaDanymi(std::function<void()> bZrobGdyUdaloSiePodpisac) {
    if (!WybierzBiezacaEDeklaracje()) return;
    const int status = oWybranaEDeklaracja->oWysylka.nStatus;
    if (!moznaPodpisac(*oWybranaEDeklaracja)) {
        // Refused as sent: the list shows it again; declined signing again: nothing changed.
        if (status != EDeklaracjaWysylka::Zbudowana && status != EDeklaracjaWysylka::Podpisana)
            UaktualnijListe();
        return;
    }
    // Lives on the stack, and its lambdas capture locals by reference, so the uruchamianie hook
    // must finish with the dialog before it returns.
    QDialog okno(this);
    okno.setObjectName(QStringLiteral("OknoDanychAutoryzujacych"));
    okno.setWindowTitle(QStringLiteral("Dane uwierzytelniające"));
    okno.resize(suite::scaledSize({510, 190}));
    auto* uklad = new QVBoxLayout(&okno);
    auto* siatka = new QGridLayout;
    uklad->addLayout(siatka);
    // Each field takes two grid rows: the label on row 2*wiersz and the field below it. wiersz 2
    // puts the amount on rows 4 and 5.
    const auto pole = [&okno, siatka](suite::PoleKreatora* p, const char* nazwaPola, const QString& etykieta,
                                      int wiersz, int kolumna, int szerokosc = 1) {
        p->setObjectName(QLatin1String(nazwaPola));
        siatka->addWidget(new QLabel(etykieta, &okno), wiersz * 2, kolumna, 1, szerokosc);
        siatka->addWidget(p, wiersz * 2 + 1, kolumna, 1, szerokosc);
        return p;
    };
    // Thirteen characters fit a NIP of ten digits with its three dashes.
    auto* nip = new suite::POLEWYBIORCZE(&okno, 13, QStringLiteral("1234567890-"));
    auto* pesel = new suite::POLEWYBIORCZE(&okno, 11, QStringLiteral("1234567890"));
    auto* data = new suite::POLEDATY(&okno);
    auto* imie = new suite::POLETEKSTOWE(&okno, 100);
    auto* nazwisko = new suite::POLETEKSTOWE(&okno, 100);
    auto* kwota = new suite::POLEZLOTOWKI(&okno);
    const int rokKwoty = rokKwotyPrzychodu(QDate::currentDate().year());
    pole(nip, "oNIP", QStringLiteral("NIP"), 0, 0);
    pole(pesel, "oPESEL", QStringLiteral("PESEL"), 0, 1);
    pole(data, "oDataUrodzenia", QStringLiteral("Data urodzenia"), 0, 2);
    pole(imie, "oImiePierwsze", QStringLiteral("Imię"), 1, 0, 2);
    pole(nazwisko, "oNazwisko", QStringLiteral("Nazwisko"), 1, 2);
    pole(kwota, "oKwota", QStringLiteral("Kwota przychodu wykazana w zeznaniu za rok %1").arg(rokKwoty), 2, 0,
         3);
    // Prefilled from the form's person when one is found; the amount is always left to the user.
    if (const auto* osoba = osobaZFormularza(*oWybranaEDeklaracja)) {
        nip->ustawDana(nipZKreskami(osoba->cNIP));
        pesel->ustawDana(osoba->cPESEL);
        data->ustawDana(QDate::fromString(osoba->cDataUrodzenia.trimmed(), QStringLiteral("yyyy-MM-dd")));
        imie->ustawDana(osoba->cImiePierwsze);
        nazwisko->ustawDana(osoba->cNazwisko);
    }
    auto* rzad = new QHBoxLayout;
    uklad->addLayout(rzad);
    przycisk(&okno, rzad, QStringLiteral("Podpisz"), 0, [&] {
        const QDate d = data->pobierzDana().toDate();
        // The NIP goes out through PrzygotujNIP, and an invalid date goes out as empty. The dialog
        // closes only when signing succeeds; on failure it stays open for correction.
        if (PodpiszDanymi(bZrobGdyUdaloSiePodpisac,
                          edeclaration::EDeklaracja::PrzygotujNIP(nip->pobierzDana().toString()),
                          pesel->pobierzDana().toString(),
                          d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(),
                          imie->pobierzDana().toString(), nazwisko->pobierzDana().toString(), kwota->kwota()))
            okno.accept();
    });
    przycisk(&okno, rzad, QStringLiteral("Anuluj"), 0, [&okno] { okno.reject(); });
    nip->setFocus();
    if (uruchamianie())
        uruchamianie()(okno);
    else
        okno.exec();
    // Refreshes after either outcome, so a new status shows in the list.
    UaktualnijListe();
}

bool PlanEDeklaracji::PodpiszDanymi(const std::function<void()>& bZrobGdyUdaloSiePodpisac,
                                    const QString& cNIP, const QString& cPESEL, const QString& cDataUrodzenia,
                                    const QString& cImiePierwsze, const QString& cNazwisko,
                                    std::optional<suite::Decimal> nKwota) {
    if (!WybierzBiezacaEDeklaracje()) return false;
    const auto* osoba = osobaZFormularza(*oWybranaEDeklaracja);
    DaneAutoryzujace dane;
    dane.cNIP = cNIP;
    dane.cPESEL = cPESEL;
    dane.cDataUrodzenia = cDataUrodzenia;
    dane.cImiePierwsze = cImiePierwsze;
    dane.cNazwisko = cNazwisko;
    // Converts to grosze by rounding to 2 places and dividing the raw value by the raw scale of
    // one grosz: 1234.567 becomes 1234.57, and then 123457.
    if (nKwota) dane.nKwotaGrosze = suite::ZAOKRAGLIJ(*nKwota, 2).raw() / (suite::Decimal::kOne / 100);
    if (osoba) dane.nWyborNIPPESEL = osoba->nWyborNIPPESEL;
    // Data that do not match the form stop the signing before anything is saved.
    if (osoba && !zgodneZFormularzem(*osoba, dane)) return false;
    if (!zapiszPodpisDanymi(*oWybranaEDeklaracja, dane, rokKwotyPrzychodu(QDate::currentDate().year())))
        return false;
    // The follow-up runs only after the signature was saved.
    if (bZrobGdyUdaloSiePodpisac) bZrobGdyUdaloSiePodpisac();
    return true;
}

void PlanEDeklaracji::zapiszPodpisana() {
    if (!WybierzBiezacaEDeklaracje()) return;
    sending::zapiszPodpisana(*oWybranaEDeklaracja);
}

void PlanEDeklaracji::importujPodpisana() {
    if (!WybierzBiezacaEDeklaracje()) return;
    sending::importujPodpisana(*oWybranaEDeklaracja);
    UaktualnijListe();
}

// --- the send window ---

bool PlanEDeklaracji::OknoWysylki() {
    // Without the window's hook, the user is told sending is unavailable. Returning false keeps
    // the chained send or confirm from running.
    if (!akcjeWysylki().OknoWysylki) {
        niedostepne();
        return false;
    }
    akcjeWysylki().OknoWysylki(kontekst());
    return true;
}

void PlanEDeklaracji::wyslij() {
    if (akcjeWysylki().wyslij)
        akcjeWysylki().wyslij(kontekst());
    else
        niedostepne();
}

void PlanEDeklaracji::sprawdz() {
    if (akcjeWysylki().sprawdz)
        akcjeWysylki().sprawdz(kontekst());
    else
        niedostepne();
}

bool moznaOtworzycPlanEDeklaracji() {
    const auto& z = engine::session().oAktywneZestawienie;
    // Only an initialized active set can open the window.
    return z && z->Zainicjalizowany();
}

PlanEDeklaracji* otworzPlanEDeklaracji(QWidget* rodzic) {
    PlanEDeklaracji* okno = nullptr;
    // An exception from init is handled by chronione; the result is then null.
    suite::chronione([&] { okno = PlanEDeklaracji::init(rodzic); });
    return okno;
}

} // namespace sending
