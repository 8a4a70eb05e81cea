/*
 * Shows a record set (Zbior) in a table view with type-to-search. widoczne_ maps 1-based rows to
 * record numbers, and each column reads its value through rekord. Keys typed on the view build
 * cScan, which narrows the list to records whose cFieldName field contains it regardless of case
 * and makes the first match current. A single-shot timer ends the search after the pause nPrzerwa.
 * Frames laid over the first header section show either the search text or a focus hint, and
 * cichy_ keeps itemMarked quiet during internal moves.
 */
#include "suite/gui/ProstaPrzegladarka.h"

#include "suite/gui/KeyCodes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QTimer>

namespace suite {

namespace {
const QColor kZielony(150, 250, 150);
const QColor kZolty(255, 248, 72);

// The characters that start or extend a search (compared in lower case).
bool znakWyszukiwania(int kod) {
    // Listed in lower case; the code is lowered before the test, so capitals count too.
    static const QString znaki = QString::fromUtf8(
        "1234567890qwertyuioplkjhgfdsazxcvbnm ęóąśńćżźł\"'/.,';][=-\\?><:}{|+_!@#$%^&*()_+");
    // Only codes below 0xD800 reach QChar, so a code that is no single character in that range is
    // refused.
    return kod > 0 && kod < 0xD800 && znaki.contains(QChar(kod).toLower());
}
} // namespace

OtwieranieZbioru& OTWORZZBIOR() {
    // The default opener gives a null set, and a browser built on it shows no rows.
    static OtwieranieZbioru f = [](const QString&) { return std::shared_ptr<Zbior>(); };
    return f;
}

QString TXProstaPrzegladarka::domyslnaInformacja() {
    return QString::fromUtf8("Zacznij wpisywać, aby wyszukać");
}

TXProstaPrzegladarka::TXProstaPrzegladarka(QWidget* rodzic, const QString& tabela)
    : TXProstaPrzegladarka(rodzic, OTWORZZBIOR() ? OTWORZZBIOR()(tabela) : nullptr) {}

TXProstaPrzegladarka::TXProstaPrzegladarka(QWidget* rodzic, std::shared_ptr<Zbior> zbior)
    : PrzegladarkaKreatorBaza(rodzic) {
    WorkSpace = std::move(zbior);
    QTableView* w = widok();
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w->setSelectionBehavior(QAbstractItemView::SelectRows);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setFocusPolicy(Qt::StrongFocus);
    w->setStyleSheet(
        QStringLiteral("QTableView { font-family: 'Times New Roman'; font-size: 10pt; selection-background-color: rgb(150, 250, 150); selection-color: black; }"));
    w->installEventFilter(this);
    // The cursor also moves when the list is rebuilt or set by code; cichy_ keeps those moves from
    // reaching itemMarked.
    QObject::connect(w->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!cichy_) oznaczony();
    });
    // An empty search lists every record.
    filtruj({});
}

TXProstaPrzegladarka::~TXProstaPrzegladarka() {
    // The table stays open for the owner; only the boxes and the timer go. Nothing reaches the
    // owner while the view is taken down.
    cichy_ = true;
    itemMarked = nullptr;
    widok()->removeEventFilter(this);
    QObject::disconnect(widok()->selectionModel(), nullptr, this, nullptr);
    delete oThread;
    oThread = nullptr;
}

TXProstaPrzegladarka& TXProstaPrzegladarka::InformacjaNaFocusie(const QString& naFocusie,
                                                                const QString& bezFocusu) {
    cInformacjiNaFocusie = naFocusie;
    cInformacjiNaBrakuFocusu = bezFocusu;
    return *this;
}

void TXProstaPrzegladarka::dodajKolumne(const QString& pole, int szerokosc, const QString& naglowek) {
    addColumn(
        [this, pole](int wiersz) { return WorkSpace ? WorkSpace->pole(rekord(wiersz), pole) : QVariant(); },
        szerokosc, naglowek);
}

int TXProstaPrzegladarka::rekord(int wiersz) const {
    // A row outside the list gives 0, meaning no record: with widoczne_ {3,7}, row 2 gives 7 and
    // row 3 gives 0.
    return wiersz >= 1 && wiersz <= iloscWierszy() ? widoczne_[size_t(wiersz - 1)] : 0;
}

void TXProstaPrzegladarka::filtruj(const QString& tekst) {
    widoczne_.clear();
    const int n = WorkSpace ? WorkSpace->iloscRekordow() : 0;
    const QString szukany = tekst.toUpper();
    for (int r = 1; r <= n; ++r)
        if (szukany.isEmpty() || WorkSpace->pole(r, cFieldName).toString().toUpper().contains(szukany))
            widoczne_.push_back(r);
    // Rebuilding the view moves the cursor, and cichy_ hides that move.
    cichy_ = true;
    odswiez();
    cichy_ = false;
}

void TXProstaPrzegladarka::ustawBiezacy(int rek) {
    const auto it = std::find(widoczne_.begin(), widoczne_.end(), rek);
    // With widoczne_ {3,7}: record 7 is row 2, record 5 falls back to row 1, and an empty list
    // gives 0 and no selection.
    const int wiersz = it == widoczne_.end() ? (widoczne_.empty() ? 0 : 1) : int(it - widoczne_.begin()) + 1;
    cichy_ = true;
    QTableView* w = widok();
    if (wiersz > 0) {
        w->setCurrentIndex(w->model()->index(wiersz - 1, 0));
        w->selectRow(wiersz - 1);
    }
    nPos = wiersz;
    cichy_ = false;
    // Told once, after the move, even when no row is current.
    oznaczony();
}

void TXProstaPrzegladarka::oznaczony() {
    if (itemMarked) itemMarked(biezacyRekord());
}

void TXProstaPrzegladarka::RefreshAll() {
    if (isVisible()) widok()->viewport()->update();
}

bool TXProstaPrzegladarka::keyboard(int kod) {
    const bool esc = kod == key::Esc, bs = kod == key::Backspace;
    if (!esc && !bs && !znakWyszukiwania(kod)) return false;
    // Taken before the key changes anything, because it decides what Escape returns.
    const bool szukal = oThread && oThread->isActive();
    // The timer is made on demand; a closed search drops it, so the next key makes a new one and
    // starts from empty text.
    if (!oThread) {
        oThread = new QTimer(this);
        oThread->setSingleShot(true);
        QObject::connect(oThread, &QTimer::timeout, this, [this] { zniszczOknoWyszukiwania(); });
        cScan.clear();
    }
    if (oThread->isActive()) {
        // A key during the search: the pause starts again.
        if (oknoWyszukiwania) oThread->start(nPrzerwa);
        if (esc)
            zniszczOknoWyszukiwania();
        else if (bs) {
            if (!cScan.isEmpty()) cScan.chop(1);
        } else
            cScan += QChar(kod);
    } else if (!esc) {
        cScan.clear();
        oThread->start(nPrzerwa);
        pokazOknoWyszukiwania();
        if (!bs) cScan = QChar(kod);
    }
    if (!cScan.isEmpty() && cFieldName.isEmpty()) cFieldName = QStringLiteral("NAZWA");
    // Each key filters the whole set again with the full cScan and makes the first match current.
    filtruj(cScan);
    ustawBiezacy(widoczne_.empty() ? 0 : widoczne_.front());
    RefreshAll();
    if (wyszukaj) wyszukaj->setText(cScan);
    // Escape outside a search also belongs to the window around the browser.
    return !esc || szukal;
}

QFrame* TXProstaPrzegladarka::ramkaNaglowka(const QColor* tlo, const QString& napis, QLabel** etykieta) {
    QHeaderView* h = widok()->horizontalHeader();
    auto* f = new QFrame(h);
    // The frame covers the first section, or the whole header when there are no columns, with a
    // 2-pixel inset.
    const int x = h->count() > 0 ? h->sectionViewportPosition(0) : 0;
    const int szer = h->count() > 0 ? h->sectionSize(0) : h->width();
    f->setGeometry(x + 2, 2, std::max(0, szer - 4), std::max(0, h->height() - 4));
    // Opaque: the box covers the heading's own caption.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, tlo ? *tlo : h->palette().color(QPalette::Button));
    f->setPalette(p);
    auto* u = new QHBoxLayout(f);
    u->setContentsMargins(2, 0, 2, 0);
    u->setSpacing(4);
    auto* obrazek = new QLabel(f);
    obrazek->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(16, 16));
    u->addWidget(obrazek);
    auto* l = new QLabel(napis, f);
    u->addWidget(l);
    if (etykieta) {
        *etykieta = new QLabel(f);
        u->addWidget(*etykieta);
    }
    u->addStretch(1);
    f->show();
    f->raise();
    return f;
}

void TXProstaPrzegladarka::pokazOknoWyszukiwania() {
    // The hint frame is removed because it occupies the same place as the search box.
    delete oknoWyszukiwania;
    oknoWyszukiwania = nullptr;
    wyszukaj = nullptr;
    zniszczOknoInformacjiNaFocusie();
    oknoWyszukiwania = ramkaNaglowka(&kZolty, QStringLiteral("Szukaj:"), &wyszukaj);
}

void TXProstaPrzegladarka::zniszczOknoWyszukiwania() {
    if (oknoWyszukiwania) {
        if (oThread) {
            oThread->stop();
            // deleteLater rather than delete, because this can run from the timer's own timeout.
            oThread->deleteLater();
            oThread = nullptr;
        }
        // The list stays as the search left it, each row where the user saw it: a click aimed
        // at a found row takes that row, whenever it lands. The next search brings the rest back.
        delete oknoWyszukiwania;
        oknoWyszukiwania = nullptr;
        wyszukaj = nullptr;
    }
    // Runs even with no search open, so the hint always matches maFocus_.
    stworzOknoInformacjiNaFocusie(maFocus_);
}

void TXProstaPrzegladarka::stworzOknoInformacjiNaFocusie(bool focus) {
    zniszczOknoInformacjiNaFocusie();
    oknoInformacjiNaFocusie =
        ramkaNaglowka(nullptr, focus ? cInformacjiNaFocusie : cInformacjiNaBrakuFocusu, nullptr);
    // The caption label is the one after the icon; value returns null if it is missing.
    informacja = oknoInformacjiNaFocusie->findChildren<QLabel*>().value(1);
}

void TXProstaPrzegladarka::zniszczOknoInformacjiNaFocusie() {
    delete oknoInformacjiNaFocusie;
    oknoInformacjiNaFocusie = nullptr;
    informacja = nullptr;
}

void TXProstaPrzegladarka::SetInputFocus() {
    maFocus_ = true;
    RefreshAll();
    stworzOknoInformacjiNaFocusie(true);
}

void TXProstaPrzegladarka::killInputFocus() {
    maFocus_ = false;
    zniszczOknoWyszukiwania();
}

bool TXProstaPrzegladarka::eventFilter(QObject* o, QEvent* e) {
    if (o == widok()) {
        switch (e->type()) {
        case QEvent::KeyPress:
            // Keys the search uses stay with it: the table's own type-ahead would move the
            // cursor away from the record found, and Escape would close the wizard.
            if (keyboard(key::fromEvent(*static_cast<QKeyEvent*>(e)))) return true;
            break;
        case QEvent::FocusIn:
            SetInputFocus();
            break;
        case QEvent::FocusOut:
            killInputFocus();
            break;
        default:
            break;
        }
    }
    return PrzegladarkaKreatorBaza::eventFilter(o, e);
}

} // namespace suite
