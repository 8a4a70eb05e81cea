// The send window, the gateway choice and the reference-number entry window.
#include "edeclaration/gateway/Wysylka.h"

#include "forms/engine/data/EDeklaracja.h"
#include "suite/Dialogs.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace gateway {

namespace {

// Status texts are built with CRLF breaks, which odswiez turns into "\n" for the plain-text box.
const QString kWiersz = QStringLiteral("\r\n");
const QString kOdstep = QStringLiteral("\r\n\r\n");
const QString kStronaFormularzy = QStringLiteral("http://www.e-deklaracje.gov.pl/index.php?page=formularze");

// Refreshes its fields whenever it gains the focus, e.g. after a message shown over it closes.
// Keeps its own copy of the services, so it may outlive the object that opened it.
class OknoWysylkiDialog : public QDialog {
  public:
    // Absolute layout on a fixed 750x360 window. Widths such as 750 - 20 - 425 = 305 make the
    // reference field end 20 px from the right edge.
    OknoWysylkiDialog(const Wysylka& wysylka, QWidget* rodzic) : QDialog(rodzic), wysylka_(wysylka) {
        setWindowTitle(QStringLiteral("Wysyłka e-deklaracji"));
        setFixedSize(750, 360);
        // Read-only fields 20 px high. They are parented to the dialog, so Qt deletes them with
        // it.
        auto pole = [this](int x, int y, int w) {
            auto* p = new QLineEdit(this);
            p->setReadOnly(true);
            p->setGeometry(x, y, w, 20);
            return p;
        };
        // Labels sit 2 px lower than their field so their text lines up with the field's text.
        auto napis = [this](const char* t, int x, int y) { (new QLabel(QString::fromUtf8(t), this))->move(x, y + 2); };
        napis("Status", 20, 20);
        status_ = pole(65, 20, 150);
        napis("Kod rezultatu", 245, 20);
        kod_ = pole(325, 20, 30);
        napis("Nr ref.", 385, 20);
        refId_ = pole(425, 20, 750 - 20 - 425);
        napis("Wysłano do", 20, 50);
        url_ = pole(90, 50, 750 - 20 - 90);
        opis_ = new QPlainTextEdit(this);
        opis_->setReadOnly(true);
        opis_->setGeometry(20, 80, 710, 100);

        auto* przyciski = new QWidget(this);
        // The button strip fills the bottom 50 px: y = 360 - 50 = 310, 40 px high.
        przyciski->setGeometry(10, 360 - 50, 730, 40);
        auto* uklad = new QHBoxLayout(przyciski);
        // autoDefault is off, so Enter triggers no button. Key_unknown means no shortcut. After
        // each action the list and the fields are refreshed, unless the action hid the window, as
        // Zamknij does.
        auto dodaj = [&](const char* t, Qt::Key skrot, std::function<void()> akcja) {
            auto* b = new QPushButton(QString::fromUtf8(t), przyciski);
            b->setFixedWidth(125);
            b->setAutoDefault(false);
            if (skrot != Qt::Key_unknown) b->setShortcut(QKeySequence(skrot));
            uklad->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, akcja] {
                akcja();
                if (!isVisible()) return;
                // The list shows the state and offers the next step by it.
                if (wysylka_.kontekst().odswiezListe) wysylka_.kontekst().odswiezListe();
                odswiez();
            });
        };
        dodaj("Wyślij", Qt::Key_F3, [this] { wysylka_.wyslij(this); });
        dodaj("Potwierdź", Qt::Key_F4, [this] { wysylka_.sprawdz(this); });
        dodaj("Zmień stan", Qt::Key_unknown, [this] { wysylka_.zmienStanWyslania(); });
        dodaj("Zmień nr ref", Qt::Key_unknown, [this] { wysylka_.zmienNumerReferencyjny(this); });
        dodaj("Drukuj UPO", Qt::Key_F5, [this] { wysylka_.wydrukujPotwierdzenie(); });
        dodaj("Zamknij", Qt::Key_F10, [this] { close(); });
        odswiez();
    }

    // With no selected e-declaration the fields keep their previous text.
    void odswiez() {
        engine::EDeklaracja* e = wysylka_.kontekst().wybrana ? wysylka_.kontekst().wybrana() : nullptr;
        if (!e) return;
        const PolaOknaWysylki p = OknoWysylkiUstawWynik(e->oWysylka);
        status_->setText(p.status);
        kod_->setText(p.kod);
        refId_->setText(p.refId);
        url_->setText(p.url);
        // The copy is needed because QString::replace changes the string in place.
        opis_->setPlainText(QString(p.opis).replace(kWiersz, QStringLiteral("\n")));
    }

  protected:
    // Refreshes when the window becomes active, then passes the event on to QDialog.
    void changeEvent(QEvent* ev) override {
        if (ev->type() == QEvent::ActivationChange && isActiveWindow()) odswiez();
        QDialog::changeEvent(ev);
    }

  private:
    Wysylka wysylka_;
    QLineEdit *status_, *kod_, *refId_, *url_;
    QPlainTextEdit* opis_;
};

// Buttons for the small modal windows in this file. autoDefault is off, so only an explicitly
// default button reacts to Enter.
QPushButton* przycisk(QWidget* rodzic, const QString& tekst, int x, int y, int w, int h) {
    auto* b = new QPushButton(tekst, rodzic);
    b->setGeometry(x, y, w, h);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Maps the local state nStatus and the gateway code s to what the window shows. kod decides
// whether the code is shown and adres whether the reference and URL are. Example: nStatus 2 with s
// 305 gives "Wysłana", code "305", the reference and URL, and the "no confirmation yet" text.
// nStatus 1 with s 101 gives the resend text and code "101". Values of nStatus below 1 count as
// unsigned. Values above 5 leave the status empty and the description as cGS_Opis.
PolaOknaWysylki OknoWysylkiUstawWynik(const engine::EDeklaracjaWysylka& w) {
    PolaOknaWysylki p;
    bool kod = false, adres = false;
    p.opis = w.cGS_Opis;
    const int s = w.nGS_Status;
    if (w.nStatus < 1) {
        p.status = QStringLiteral("Nie wysłana");
        p.opis = QStringLiteral("E-deklaracja nie została jeszcze podpisana.") + kOdstep +
                 QStringLiteral("Jeśli chcesz podpisać i wysłać e-deklarację przy pomocy innej aplikacji, możesz "
                                "zapisać ją i wybrać opcję zmiany stanu wysyłki.");
    } else if (w.nStatus == 1) {
        p.status = QStringLiteral("Nie wysłana");
        kod = s == 101;
        p.opis = kod ? QStringLiteral("Należy ponownie przesłać e-deklaracje.")
                     : QStringLiteral("E-deklaracja została podpisana i jest gotowa do wysyłki.") + kOdstep +
                           QStringLiteral("Jeśli chcesz wysłać e-deklarację przy pomocy innej aplikacji, możesz zapisać "
                                          "ją podpisaną i wybrać opcję zmiany stanu wysyłki.");
    } else if (w.nStatus == 2) {
        p.status = QStringLiteral("Wysłana");
        kod = s == 102 || (s >= 300 && s < 400);
        adres = true;
        p.opis = QStringLiteral("E-deklaracja została wysłana.") + kOdstep +
                 (s == 102 ? QStringLiteral("Należy jednak ponownie przesłać żądanie potwierdzenia.")
                           : QStringLiteral("Nie otrzymano jeszcze informacji potwierdzającej jej przetworzenie"));
    } else if (w.nStatus == 3) {
        p.status = QStringLiteral("Błąd w przetwarzaniu");
        kod = adres = true;
        p.opis = QStringLiteral("Pojawiły się błędy w czasie przetwarzania e-deklaracji.") + kOdstep + w.cGS_Opis;
        // For code 403 the signature text goes first, and the general error text built just above
        // follows it.
        if (s == 403)
            p.opis = QStringLiteral("Pojawiły się błędy w czasie przetwarzania e-deklaracji związane z podpisem "
                                    "e-deklaracji.") +
                     kOdstep +
                     QStringLiteral("Spróbuj zapisać e-deklarację na dysku i wysłać przy pomocy innej aplikacji, np. "
                                    "korzystając z formularzy w formacie PDF opublikowanych na stronach dot. "
                                    "E-Deklaracji:") +
                     kWiersz + QStringLiteral("    ") + kStronaFormularzy + kOdstep + p.opis;
    } else if (w.nStatus == 4) {
        p.status = QStringLiteral("Potwierdzona");
        kod = adres = true;
    } else if (w.nStatus == 5) {
        p.status = QStringLiteral("Wysłana zewnętrznie");
        p.opis = QStringLiteral("E-deklaracja została oznaczona jako wysłana przy pomocy innej aplikacji.");
    }
    if (kod) p.kod = QString::number(s);
    if (adres) {
        // Reference and URL are shown trimmed; the stored values are not changed.
        p.refId = w.cGS_RefID.trimmed();
        p.url = w.cGS_URL.trimmed();
    }
    return p;
}

// open() shows the window modal to its parent and returns at once. The dialog deletes itself when
// closed, so the returned pointer is valid only while it is open.
QDialog* Wysylka::OknoWysylki(QWidget* rodzic) {
    auto* okno = new OknoWysylkiDialog(*this, rodzic);
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->open();
    return okno;
}

// Without diagnostics the production address is returned with no window. With diagnostics the user
// picks production or test, and cancelling returns an empty string.
QString Wysylka::UstalAdresWysylki(QWidget* rodzic) {
    const UstawieniaBramki u = UstawieniaBramki::wczytaj();
    if (!k_.diagnostyka) return u.adresProdukcyjny;
    QDialog okno(rodzic);
    okno.setWindowTitle(QStringLiteral("Wysyłanie E-Deklaracji"));
    okno.setFixedSize(430, 80);
    (new QLabel(QStringLiteral("Wybierz środowisko do którego chcesz wysłać E-Deklarację"), &okno))->move(20, 10);
    // Anulowano is 0, the same value as QDialog::Rejected, so the default branch covers the Cancel
    // button, Escape and the close box alike.
    enum { Anulowano = 0, Produkcja = 1, Test = 2 };
    QPushButton* produkcja = przycisk(&okno, QStringLiteral("System E-Deklaracji"), 10, 45, 130, 25);
    produkcja->setShortcut(QKeySequence(Qt::Key_F2));
    produkcja->setDefault(true);
    QPushButton* test = przycisk(&okno, QStringLiteral("Środowisko testowe"), 150, 45, 130, 25);
    test->setShortcut(QKeySequence(Qt::Key_F5));
    QPushButton* anuluj = przycisk(&okno, QStringLiteral("Anuluj"), 290, 45, 130, 25);
    QObject::connect(produkcja, &QPushButton::clicked, &okno, [&okno] { okno.done(Produkcja); });
    QObject::connect(test, &QPushButton::clicked, &okno, [&okno] { okno.done(Test); });
    QObject::connect(anuluj, &QPushButton::clicked, &okno, [&okno] { okno.done(Anulowano); });
    produkcja->setFocus();
    // The close box and Escape end the window as rejected: a cancellation, never a send.
    switch (okno.exec()) {
    case Produkcja: return u.adresProdukcyjny;
    case Test: return u.adresTestowy;
    default: return {};
    }
}

// Asks for confirmation, then lets the user type a reference of at most 32 characters, prefilled
// with the current one.
void Wysylka::zmienNumerReferencyjny(QWidget* rodzic) {
    engine::EDeklaracja* e = k_.wybrana ? k_.wybrana() : nullptr;
    if (!e) return;
    if (!suite::PYTANIE(QStringLiteral("Czy jesteś pewien, że chcesz wpisać numer referencyjny dla e-deklaracji ") +
                        e->cNazwa.trimmed() + u'?' + QStringLiteral("\r\r") +
                        QStringLiteral("Bez wykonania kopii zestawienia, zmiana ta jest nieodwracalna.")))
        return;
    // The selection is fetched again after the question, and the method stops if nothing is
    // selected by then.
    e = k_.wybrana();
    if (!e) return;
    QDialog okno(rodzic);
    okno.setWindowTitle(QStringLiteral("Zmiana numeru referencyjnego"));
    okno.setFixedSize(400, 122);
    auto* pole = new QLineEdit(&okno);
    pole->setMaxLength(32);
    pole->setText(e->oWysylka.cGS_RefID);
    pole->setGeometry(20, 122 - 65 - 20, 360, 20);
    QPushButton* zmien = przycisk(&okno, QStringLiteral("Zmień"), 40, 85, 150, 25);
    QPushButton* anuluj = przycisk(&okno, QStringLiteral("Anuluj"), 210, 85, 150, 25);
    // The window closes only when zmienNumerReferencyjnyNa accepts the text; otherwise it stays
    // open for another try.
    QObject::connect(zmien, &QPushButton::clicked, &okno, [this, &okno, pole] {
        if (zmienNumerReferencyjnyNa(pole->text())) okno.accept();
    });
    QObject::connect(anuluj, &QPushButton::clicked, &okno, &QDialog::reject);
    okno.exec();
}

} // namespace gateway
