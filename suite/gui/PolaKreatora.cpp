/*
 * Implements the field widgets: each wraps one Qt editor in a zero-margin row through osadz, which
 * also makes the editor the field's focus proxy and watches its events so a lost focus reaches the
 * killInputFocus hook. Editor signals are routed to zmieniono (the bZmiana hook) for a changed
 * value and to wybrano (the selected hook) for a choice. Text fields limit typing with validators,
 * while the date, number and amount fields parse their text when read and give an invalid QVariant
 * when it is empty or unreadable. poprawna separates "empty" from "unreadable", and polaPoprawne
 * checks a whole page before it is left.
 */
#include "suite/gui/PolaKreatora.h"

#include "suite/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QValidator>

namespace suite {

// The layout made here is the one osadz and POLEWYBORUPLIKU add to, so layout() is never null in a
// subclass.
PoleKreatora::PoleKreatora(QWidget* rodzic) : QWidget(rodzic) {
    auto* u = new QHBoxLayout(this);
    u->setContentsMargins(0, 0, 0, 0);
}

void PoleKreatora::osadz(QWidget* edytor) {
    layout()->addWidget(edytor);
    setFocusProxy(edytor);
    // The filter sits on the editor rather than the field because the focus goes to the proxy, so
    // only the editor sees FocusOut.
    edytor->installEventFilter(this);
}

void PoleKreatora::zmieniono() {
    if (bZmiana) bZmiana(*this);
}

void PoleKreatora::wybrano() {
    if (selected) selected(*this);
}

bool PoleKreatora::eventFilter(QObject* o, QEvent* e) {
    // The event is never consumed: the hook only observes it and the base filter still runs.
    if (e->type() == QEvent::FocusOut && killInputFocus) killInputFocus(*this);
    return QWidget::eventFilter(o, e);
}

NAPIS::NAPIS(QWidget* rodzic, const QString& tekst) : PoleKreatora(rodzic), napis_(new QLabel(tekst)) {
    osadz(napis_);
}
QVariant NAPIS::pobierzDana() const { return napis_->text(); }
void NAPIS::ustawDana(const QVariant& v) { napis_->setText(v.toString()); }

POLETEKSTOWE::POLETEKSTOWE(QWidget* rodzic, int maksDlugosc) : PoleKreatora(rodzic), edytor_(new QLineEdit) {
    // A length of 0 or below leaves QLineEdit's own limit.
    if (maksDlugosc > 0) edytor_->setMaxLength(maksDlugosc);
    osadz(edytor_);
    QObject::connect(edytor_, &QLineEdit::textEdited, this, [this] { zmieniono(); });
    QObject::connect(edytor_, &QLineEdit::returnPressed, this, [this] { wybrano(); });
}
QVariant POLETEKSTOWE::pobierzDana() const { return edytor_->text(); }
void POLETEKSTOWE::ustawDana(const QVariant& v) { edytor_->setText(v.toString()); }

POLEWYBIORCZE::POLEWYBIORCZE(QWidget* rodzic, int dlugosc, const QString& znaki) : POLETEKSTOWE(rodzic, dlugosc) {
    // Escaping makes characters such as ']' or '-' in znaki literal; for znaki "TN" the pattern is
    // "[TN]*". The length limit comes from POLETEKSTOWE, and the validator is owned by the editor.
    const QString wzor = QStringLiteral("[%1]*").arg(QRegularExpression::escape(znaki));
    edytor_->setValidator(new QRegularExpressionValidator(QRegularExpression(wzor), edytor_));
}

namespace {
const QString kFormatDaty = QStringLiteral("dd.MM.yyyy");

// The date a text names, typed with or without leading zeros; invalid when there is none.
QDate dataZTekstu(const QString& tekst) {
    // The d and M formats accept one or two digits, so both padded and unpadded input parse;
    // surrounding spaces are trimmed first.
    return QDate::fromString(tekst.trimmed(), QStringLiteral("d.M.yyyy"));
}

// An amount as it is typed: a sign, digits, one separator and two decimals, never beyond what
// the amount type holds.
class WalidatorKwoty : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& tekst, int&) const override {
        // A sign, digits and at most two decimals after '.' or ','; "12,5" matches, while "12,345"
        // is Invalid and the keystroke is refused.
        static const QRegularExpression wzor(QStringLiteral("^-?[0-9]*([.,][0-9]{0,2})?$"));
        if (!wzor.match(tekst).hasMatch()) return Invalid;
        QString liczba = tekst;
        liczba.replace(u',', u'.');
        // A trailing separator is dropped so "12." is checked as "12". Empty text and a lone "-"
        // are Intermediate so typing can start; a number the amount type cannot hold is Invalid.
        if (liczba.endsWith(u'.')) liczba.chop(1);
        if (liczba.isEmpty() || liczba == u"-") return Intermediate;
        return Decimal::parse(liczba) ? Acceptable : Invalid;
    }
};
} // namespace

bool polaPoprawne(const std::vector<PoleKreatora*>& pola) {
    for (PoleKreatora* p : pola) {
        // Null entries are skipped; checking stops at the first field that fails, so only one
        // message is shown.
        if (!p || p->poprawna()) continue;
        NIEPOWODZENIE(QStringLiteral("Wartość nieprawidłowa"));
        p->setFocus();
        // The focus proxy is the editor set by osadz; only line edits get their text selected.
        if (auto* e = qobject_cast<QLineEdit*>(p->focusProxy())) e->selectAll();
        return false;
    }
    return true;
}

POLEDATY::POLEDATY(QWidget* rodzic) : PoleKreatora(rodzic), edytor_(new QLineEdit) {
    edytor_->setMaxLength(10);
    edytor_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,2}(\\.([0-9]{0,2}(\\.[0-9]{0,4})?)?)?")), edytor_));
    osadz(edytor_);
    QObject::connect(edytor_, &QLineEdit::textEdited, this, [this] { zmieniono(); });
    // A date typed without leading zeros is shown as every date is.
    QObject::connect(edytor_, &QLineEdit::editingFinished, this, [this] {
        // Only text that names a date is rewritten; anything else stays as typed so poprawna can
        // refuse it.
        if (const QDate d = dataZTekstu(edytor_->text()); d.isValid()) edytor_->setText(d.toString(kFormatDaty));
    });
}
bool POLEDATY::poprawna() const {
    // Empty text is a valid "no date"; text that reads as no date is not.
    return edytor_->text().trimmed().isEmpty() || dataZTekstu(edytor_->text()).isValid();
}
QVariant POLEDATY::pobierzDana() const {
    const QDate d = dataZTekstu(edytor_->text());
    return d.isValid() ? QVariant(d) : QVariant();
}
void POLEDATY::ustawDana(const QVariant& v) {
    const QDate d = v.toDate();
    // A value that is no date empties the field.
    edytor_->setText(d.isValid() ? d.toString(kFormatDaty) : QString());
}

POLELICZBY::POLELICZBY(QWidget* rodzic) : PoleKreatora(rodzic), edytor_(new QLineEdit) {
    // At most 15 digits keeps the text within qlonglong. Empty text or a lone "-" fails toLongLong
    // and reads as an invalid QVariant.
    edytor_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,15}")), edytor_));
    osadz(edytor_);
    QObject::connect(edytor_, &QLineEdit::textEdited, this, [this] { zmieniono(); });
}
QVariant POLELICZBY::pobierzDana() const {
    bool ok = false;
    const qlonglong n = edytor_->text().trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}
void POLELICZBY::ustawDana(const QVariant& v) { edytor_->setText(v.isValid() ? QString::number(v.toLongLong()) : QString()); }

POLEOBROTOWE::POLEOBROTOWE(QWidget* rodzic) : PoleKreatora(rodzic), spin_(new QSpinBox) {
    osadz(spin_);
    // valueChanged also fires for ustawDana and for clamping by ustaw, so bZmiana sees those too.
    QObject::connect(spin_, &QSpinBox::valueChanged, this, [this] { zmieniono(); });
}
void POLEOBROTOWE::ustaw(int minimum, int maksimum) { spin_->setRange(minimum, maksimum); }
QVariant POLEOBROTOWE::pobierzDana() const { return spin_->value(); }
// An invalid value sets the minimum.
void POLEOBROTOWE::ustawDana(const QVariant& v) { spin_->setValue(v.isValid() ? v.toInt() : spin_->minimum()); }

POLEZLOTOWKI::POLEZLOTOWKI(QWidget* rodzic) : PoleKreatora(rodzic), edytor_(new QLineEdit) {
    edytor_->setAlignment(Qt::AlignRight);
    edytor_->setValidator(new WalidatorKwoty(edytor_));
    osadz(edytor_);
    QObject::connect(edytor_, &QLineEdit::textEdited, this, [this] { zmieniono(); });
}
bool POLEZLOTOWKI::poprawna() const {
    // kwota is empty for blank text, so blank passes only through the first test.
    return edytor_->text().trimmed().isEmpty() || kwota();
}
std::optional<Decimal> POLEZLOTOWKI::kwota() const {
    QString t = edytor_->text().trimmed();
    if (t.isEmpty()) return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // The same normalising as the validator: "12," is parsed as "12".
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return Decimal::parse(t);
}
QVariant POLEZLOTOWKI::pobierzDana() const {
    const auto k = kwota();
    return k ? QVariant::fromValue(*k) : QVariant();
}
void POLEZLOTOWKI::ustawDana(const QVariant& v) {
    // A Decimal is taken as is; any other value is parsed from its text, and text that does not
    // parse empties the field. UstawDana shows two decimals.
    if (!v.isValid()) UstawDana(std::nullopt);
    else if (v.metaType() == QMetaType::fromType<Decimal>()) UstawDana(v.value<Decimal>());
    else UstawDana(Decimal::parse(v.toString()));
}
void POLEZLOTOWKI::UstawDana(std::optional<Decimal> k) {
    edytor_->setText(k ? k->toText(2) : QString());
}

POLEZAZNACZENIA::POLEZAZNACZENIA(QWidget* rodzic, const QString& tekst)
    : PoleKreatora(rodzic), pole_(new QCheckBox(tekst)) {
    osadz(pole_);
    // A toggle is both a change and a choice, because one click completes the answer.
    QObject::connect(pole_, &QCheckBox::toggled, this, [this] {
        zmieniono();
        wybrano();
    });
}
QVariant POLEZAZNACZENIA::pobierzDana() const { return pole_->isChecked(); }
void POLEZAZNACZENIA::ustawDana(const QVariant& v) { pole_->setChecked(v.toBool()); }

POLEZWIJANE::POLEZWIJANE(QWidget* rodzic, int typ) : PoleKreatora(rodzic), lista_(new QComboBox) {
    // Only type 2 is editable; any other value gives a fixed list.
    lista_->setEditable(typ == 2);
    osadz(lista_);
    // currentIndexChanged also fires for ustawDana, while activated comes only from the user's own
    // pick, so selected means a real choice.
    QObject::connect(lista_, &QComboBox::currentIndexChanged, this, [this] { zmieniono(); });
    QObject::connect(lista_, &QComboBox::activated, this, [this] { wybrano(); });
}
void POLEZWIJANE::addItem(const QString& tekst) { lista_->addItem(tekst); }
// currentIndex is -1 when nothing is chosen, which gives 0.
int POLEZWIJANE::indeks() const { return lista_->currentIndex() + 1; }
QString POLEZWIJANE::tekst() const { return lista_->currentText(); }
QVariant POLEZWIJANE::pobierzDana() const { return tekst(); }
void POLEZWIJANE::ustawDana(const QVariant& v) {
    // A string selects the matching item; an unmatched string is typed into an editable box and
    // changes nothing in a fixed one. Any other value is a 1-based index, so 0 or an invalid value
    // gives -1 and clears the choice.
    if (v.typeId() == QMetaType::QString) {
        const int i = lista_->findText(v.toString());
        if (i >= 0) lista_->setCurrentIndex(i);
        else if (lista_->isEditable()) lista_->setEditText(v.toString());
        return;
    }
    lista_->setCurrentIndex(v.toInt() - 1);
}

POLEOPISU::POLEOPISU(QWidget* rodzic) : PoleKreatora(rodzic), opis_(new QLabel) {
    opis_->setWordWrap(true);
    osadz(opis_);
}
void POLEOPISU::border(bool ramka) { opis_->setFrameStyle(ramka ? QFrame::Box | QFrame::Plain : QFrame::NoFrame); }
QVariant POLEOPISU::pobierzDana() const { return opis_->text(); }
void POLEOPISU::ustawDana(const QVariant& v) { opis_->setText(v.toString()); }

// POLETEKSTOWE's default length 0 leaves the path unlimited; the button is added after the editor
// and sits to its right.
POLEWYBORUPLIKU::POLEWYBORUPLIKU(QWidget* rodzic) : POLETEKSTOWE(rodzic) {
    auto* wybierz = new QPushButton(QStringLiteral("..."));
    layout()->addWidget(wybierz);
    QObject::connect(wybierz, &QPushButton::clicked, this, [this] {
        // The dialog starts at the current text; Cancel returns an empty path and leaves the field
        // alone. setText does not emit textEdited, so zmieniono is called by hand.
        const QString p = QFileDialog::getOpenFileName(this, {}, edytor_->text(), filtr);
        if (p.isEmpty()) return;
        edytor_->setText(p);
        zmieniono();
        wybrano();
    });
}

} // namespace suite
