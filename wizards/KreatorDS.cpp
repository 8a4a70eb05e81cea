/*
 * Binds the wizard to one branch-code field of the shown PIT/DS and lets the user replace that
 * row's branch and size from the "DS\DS" dictionary. The constructor reads the row's current code
 * and size, and leaves nPoleDzialu_ at zero when no PIT/DS or no such field is shown; KREATORDS
 * checks that before init. init builds either the choice step or a final step saying the
 * dictionary was not found. The choice step collects the marked branch in shared state, and its
 * Next passes the branch and the typed size to Koniec, which writes them and reports.
 */
#include "wizards/KreatorDS.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"
#include "suite/gui/PolaKreatora.h"
#include "suite/gui/ProstaPrzegladarka.h"
#include "wizards/KreatorF.h"
#include "wizards/StronaKreatora.h"

#include <QPointer>
#include <QTableView>
#include <QTimer>

namespace wizards {

namespace {

const QString kTabelaDs = QStringLiteral("DS\\DS");

// A heading row (a separator "-" too) has no branch number.
int numerDzialu(const QVariant& dzial) { return dzial.toString().trimmed().toInt(); }

// What the choice step has gathered.
struct WyborDzialu {
    // Zero means no branch: a heading row is marked or nothing is, and Next then does nothing.
    int dzial = 0;
    // The label belongs to the page, so the QPointer turns null if the page goes first and the
    // marking callback then leaves it alone.
    QPointer<suite::NAPIS> jednostka;
};

} // namespace

// Without an active set the heading comes from a default WizardStyle.
KreatorDS::KreatorDS(int strona, int pole)
    : suite::Kreator(QString::fromUtf8("Kreator Działów Specjalnych Produkcji Rolnej"),
                     engine::session().oAktywneZestawienie
                         ? engine::session().oAktywneZestawienie->edition().wizardStyle.specialBranchesHeading
                         : suite::WizardStyle().specialBranchesHeading) {
    ustawRozmiar({545, 450});
    const engine::FormSession& s = engine::session();
    // Any mismatch returns with nPoleDzialu_ still zero, which makes dlaFormularza false.
    if (!s.oAktywneZestawienie || !s.oAktywnyFormularzDane ||
        s.oAktywnyFormularzDane->cFormularz != QLatin1String("PITDS"))
        return;
    fd_ = s.oAktywnyFormularzDane;
    nPoleDzialu_ = fd_->ZnajdzNrPola(strona, pole);
    nSubPoleDzialu_ = fd_->ZnajdzNrSubPola(strona, pole);
    if (nPoleDzialu_ == 0) return;
    // The code is stored as text and read as a number, so "07" gives 7 and an empty field gives 0.
    nDzial_ = int(fd_->WSub(nPoleDzialu_, nSubPoleDzialu_).toDouble());
    // The size is kept in the next field of the same sub-row.
    nIle_ = qint64(fd_->WSub(nPoleDzialu_ + 1, nSubPoleDzialu_).toDouble());
}

void KreatorDS::init() {
    // The opener must exist and must also succeed in opening the table.
    if (suite::OTWORZZBIOR() && suite::OTWORZZBIOR()(kTabelaDs))
        WyborDS();
    else
        BrakDS();
}

void KreatorDS::WyborDS() {
    // Shared so that the marking callback and the Next callback, which outlive this method, read
    // and write the same choice.
    auto stan = std::make_shared<WyborDzialu>();
    // A Next before any marking keeps the row's own branch.
    stan->dzial = nDzial_;
    auto* strona = new StronaKreatora;
    auto* lista = strona->umiesc(new suite::TXProstaPrzegladarka(nullptr, kTabelaDs), 10, 110, 520, 250);
    lista->InformacjaNaFocusie();
    lista->addColumn(
        [lista](int w) -> QVariant {
            const QString d = lista->WorkSpace ? lista->WorkSpace->pole(lista->rekord(w), QStringLiteral("DZIAL")).toString().trimmed()
                                               : QString();
            // The separator row shows an empty code cell.
            return d == QLatin1String("-") ? QString() : d;
        },
        2, QString());
    lista->dodajKolumne(QStringLiteral("NAZWA"), 46, QString());
    // Headings in grey, the separator on a light grey band.
    const auto kolory = [lista](int w) -> std::pair<QColor, QColor> {
        const QVariant d = lista->WorkSpace ? lista->WorkSpace->pole(lista->rekord(w), QStringLiteral("DZIAL")) : QVariant();
        // Rows with a branch number keep the default colours, given by the empty pair.
        if (numerDzialu(d) != 0) return {};
        return {QColor(Qt::darkGray), d.toString().trimmed() == QLatin1String("-") ? QColor(Qt::lightGray) : QColor()};
    };
    lista->ustawKolory(1, kolory);
    lista->ustawKolory(2, kolory);
    stan->jednostka = strona->umiesc(new suite::NAPIS(nullptr, QStringLiteral("jednostka miary")), 470, 75, 60, 20);
    stan->jednostka->setObjectName(QStringLiteral("JednostkaMiary"));
    lista->itemMarked = [stan, lista](int rekord) {
        const auto& t = lista->WorkSpace;
        // A record number of zero or less means no row and clears the choice; the unit label
        // changes only for a real row.
        stan->dzial = t && rekord > 0 ? numerDzialu(t->pole(rekord, QStringLiteral("DZIAL"))) : 0;
        if (stan->jednostka && t && rekord > 0)
            stan->jednostka->ustawDana(t->pole(rekord, QStringLiteral("JM")).toString().trimmed());
    };
    strona->umiesc(new suite::NAPIS(nullptr, QStringLiteral("W rozmiarze")), 10, 75, 90, 20);
    auto* ile = strona->umiesc(new suite::POLELICZBY, 110, 75, 350, 20);
    ile->setObjectName(QStringLiteral("Rozmiar"));
    ile->ustawDana(nIle_);
    lista->itemSelected = [this, stan, lista](int) {
        if (stan->dzial == 0) return false;
        // Only a branch row proceeds; the zero-delay timer runs dalej after the browser's
        // selection handler has returned.
        QTimer::singleShot(0, lista, [this] { dalej(); });
        return true;
    };
    // The row's branch is marked; a branch the table lacks marks the first record.
    int rekord = 1;
    const auto& t = lista->WorkSpace;
    // Scans from record 1 and stops at the first match, so a row holding 7 marks the first record
    // whose DZIAL reads as 7. An empty field skips the scan.
    for (int r = 1; t && nDzial_ != 0 && r <= t->iloscRekordow(); ++r)
        if (numerDzialu(t->pole(r, QStringLiteral("DZIAL"))) == nDzial_) {
            rekord = r;
            break;
        }
    lista->ustawBiezacy(rekord);
    nowyKrok()
        .ustawID(QStringLiteral("WyborDS"))
        .ustawObecny([this] { WyborDS(); })
        .dodajLinie(QString::fromUtf8("Proszę wskazać Dział Specjalny Produkcji Rolnej."))
        .dodajElement(strona)
        .dodajPole(ile)
        .ustawDalej([this, stan, ile = QPointer<suite::POLELICZBY>(ile)](std::optional<bool>) {
            // A heading is no branch: the choice stays.
            if (stan->dzial != 0) Koniec(stan->dzial, ile ? ile->pobierzDana().toLongLong() : 0);
        })
        .utworz();
    // Focus on the table lets the keyboard choose at once.
    lista->widok()->setFocus();
}

bool KreatorDS::WpiszDaneDoFormularza(int dzial, qint64 ile) {
    // The form may have been closed meanwhile.
    if (!fd_ || engine::session().oAktywnyFormularzDane != fd_) return false;
    engine::FormularzDanePole* kod = fd_->Sub(nPoleDzialu_, nSubPoleDzialu_);
    engine::FormularzDanePole* rozmiar = fd_->Sub(nPoleDzialu_ + 1, nSubPoleDzialu_);
    if (!kod || !rozmiar) return false;
    // The code is written as two digits with a leading zero: 7 becomes "07".
    kod->cZawartosc = QStringLiteral("%1").arg(dzial, 2, 10, QLatin1Char('0'));
    rozmiar->cZawartosc = QString::number(ile);
    fd_->Oblicz();
    pokazZapisane(*fd_);
    return true;
}

void KreatorDS::Koniec(int dzial, qint64 ile) {
    const bool wpisano = WpiszDaneDoFormularza(dzial, ile);
    nowyKrok()
        .ustawID(QStringLiteral("Koniec"))
        .ustawKoniec()
        .dodajLinie(wpisano
                        ? QString::fromUtf8("Pomyślnie wpisano dane o Dziale Specjalnym Produkcji Rolnej do formularza podatkowego.")
                        : QString::fromUtf8("Nie udało się wprowadzić danych o Dziale Specjalnym Produkcji Rolnej do formularza podatkowego."))
        .dodajLinie(QString())
        .ustawDalej([](std::optional<bool>) {})
        .utworz();
    // Back is locked only after a successful write, so that a failed run can be retried.
    if (wpisano) oKrok()->zablokujWstecz();
}

void KreatorDS::BrakDS() {
    nowyKrok()
        .ustawID(QStringLiteral("BrakDS"))
        .ustawKoniec()
        .dodajLinie(QString::fromUtf8("Niestety, ale nie odnaleziono informacji o Działach Specjalnych Produkcji Rolnej."))
        .ustawDalej([](std::optional<bool>) {})
        .utworz();
}

void KREATORDS(int strona, int pole) {
    KreatorDS k(strona, pole);
    // No window when the constructor found no PIT/DS branch field.
    if (!k.dlaFormularza()) return;
    k.init();
    k.uruchom();
}

} // namespace wizards
