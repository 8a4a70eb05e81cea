/*
 * Implements the modal record window: a field area above OK and Cancel buttons. Fields join
 * through dodajPole, which returns an entry whose neighbour pointers the caller fills in
 * afterwards; the event filter reads them to move the focus with the arrow keys. Accepting checks
 * all fields at once through polaPoprawne and only then runs each entry's write-back block in the
 * order the fields were added.
 */
#include "suite/gui/PrzegladarkaKreatorOkno.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace suite {

PrzegladarkaKreatorOkno::PrzegladarkaKreatorOkno(QWidget* rodzic)
    : QDialog(rodzic), obszar_(new QWidget), uklad_(new QVBoxLayout(obszar_)) {
    auto* u = new QVBoxLayout(this);
    // Stretch 1 gives the area all spare height; the buttons stay at the bottom.
    u->addWidget(obszar_, 1);
    auto* przyciski = new QDialogButtonBox;
    przyciski->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    przyciski->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    u->addWidget(przyciski);
    // Both go through the virtual accept and reject, so the override's check always runs.
    QObject::connect(przyciski, &QDialogButtonBox::accepted, this, [this] { accept(); });
    QObject::connect(przyciski, &QDialogButtonBox::rejected, this, [this] { reject(); });
}

void PrzegladarkaKreatorOkno::init(QSize rozmiar, const QString& tytul) {
    resize(rozmiar);
    setWindowTitle(tytul);
}

QSize PrzegladarkaKreatorOkno::drawingAreaCurrentSize() const { return obszar_->size(); }

void PrzegladarkaKreatorOkno::dodajElement(QWidget* element) { uklad_->addWidget(element); }

PrzegladarkaKreatorOkno::WpisPola& PrzegladarkaKreatorOkno::dodajPole(PoleKreatora* pole, const QString& nazwa,
                                                                     std::function<void(PrzegladarkaKreatorOkno&)> zwrot) {
    // A field already inside the area, such as one in a dodajElement container, keeps its place.
    if (!obszar_->isAncestorOf(pole)) uklad_->addWidget(pole);
    pole->installEventFilter(this);
    // Keys reach the focus proxy when the field has one, so it is filtered too.
    if (QWidget* e = pole->focusProxy()) e->installEventFilter(this);
    pola_.push_back({pole, nazwa, std::move(zwrot), {}, {}, {}, {}});
    return pola_.back();
}

PrzegladarkaKreatorOkno::WpisPola* PrzegladarkaKreatorOkno::znajdzPole(const QString& nazwa) {
    // The first entry with that name wins; null when none has it.
    for (WpisPola& w : pola_)
        if (w.nazwa == nazwa) return &w;
    return nullptr;
}

bool PrzegladarkaKreatorOkno::Activate() { return exec() == QDialog::Accepted; }

void PrzegladarkaKreatorOkno::accept() {
    // A field whose text reads as no value keeps the window open.
    std::vector<PoleKreatora*> wpisane;
    for (const WpisPola& w : pola_)
        wpisane.push_back(w.oPole.data());
    // A failed check returns before any write-back, leaving the record untouched and the window
    // open.
    if (!polaPoprawne(wpisane)) return;
    for (const WpisPola& w : pola_)
        if (w.zwrot) w.zwrot(*this);
    QDialog::accept();
}

bool PrzegladarkaKreatorOkno::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(e)->key();
        for (const WpisPola& w : pola_) {
            if (!w.oPole || (o != w.oPole && o != w.oPole->focusProxy())) continue;
            QPointer<PoleKreatora> cel;
            switch (klawisz) {
            case Qt::Key_Right: cel = w.oPrawo; break;
            case Qt::Key_Left: cel = w.oLewo; break;
            case Qt::Key_Up: cel = w.oGora; break;
            case Qt::Key_Down: cel = w.oDol; break;
            // Non-arrow keys pass on unchanged.
            default: return QDialog::eventFilter(o, e);
            }
            // No neighbour in that direction: the arrow keeps its normal effect in the field.
            if (!cel) return QDialog::eventFilter(o, e);
            cel->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace suite
