/*
 * Shows a table whose cells come from per-column blocks that read the record at nPos. The Qt model
 * asks komorka, which sets nPos to the painted row for the time of the block. Two views share the
 * model and the selection: the frozen view shows the first columns, the main view the rest, and
 * their vertical scroll bars follow each other. create must run after the columns are added,
 * because the model reports no rows before it. With paging, a block fetches one page and returns
 * the total; the page bar and header clicks refetch through pokazStrone.
 */
#include "marketplace/Przegladarka.h"

#include "marketplace/Okna.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace marketplace {

class PRZEGLADARKA::Model final : public QAbstractTableModel {
public:
    explicit Model(PRZEGLADARKA& owner) : QAbstractTableModel(&owner), owner_(owner) {}

    int rowCount(const QModelIndex& parent) const override {
        // A flat table: no children, and no rows until create calls przeladuj(true).
        return parent.isValid() || !pokazane_ ? 0 : owner_.iloscWierszy();
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(owner_.kolumny_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        // The model counts from 0 and komorka from 1: row 0, column 2 becomes komorka(1, 3).
        if (role == Qt::DisplayRole) return owner_.komorka(index.row() + 1, index.column() + 1);
        if (role == Qt::TextAlignmentRole)
            return int((owner_.kolumny_[size_t(index.column())].liczby ? Qt::AlignRight : Qt::AlignLeft) |
                       Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < int(owner_.kolumny_.size()))
            return owner_.kolumny_[size_t(section)].naglowek;
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    void przeladuj(bool pokazane) {
        // A full reset makes both views ask for every row, cell and heading again.
        beginResetModel();
        pokazane_ = pokazane;
        endResetModel();
    }

private:
    PRZEGLADARKA& owner_;
    bool pokazane_ = false; // no rows before create
};

namespace {

QTableView* nowyWidok(QWidget* parent) {
    auto* v = new QTableView(parent);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    v->horizontalHeader()->setHighlightSections(false);
    v->horizontalHeader()->setStretchLastSection(false);
    return v;
}

QToolButton* przyciskStrony(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    return b;
}

} // namespace

PRZEGLADARKA::PRZEGLADARKA(QWidget* parent) : QWidget(parent) {
    model_ = new Model(*this);
    widok_ = nowyWidok(this);
    zamrozony_ = nowyWidok(this);
    widok_->setObjectName(QStringLiteral("widok"));
    zamrozony_->setObjectName(QStringLiteral("zamrozony"));
    widok_->setModel(model_);
    zamrozony_->setModel(model_);
    // Sharing the selection model marks the same row in both views.
    zamrozony_->setSelectionModel(widok_->selectionModel());
    zamrozony_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zamrozony_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zamrozony_->setFocusPolicy(Qt::NoFocus);
    zamrozony_->hide();
    // Qt emits valueChanged only when the value changes, so the two connections do not loop.
    connect(widok_->verticalScrollBar(), &QScrollBar::valueChanged, zamrozony_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(zamrozony_->verticalScrollBar(), &QScrollBar::valueChanged, widok_->verticalScrollBar(),
            &QScrollBar::setValue);

    connect(widok_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // The reset in refreshAll is ignored here; its oznacz call then runs itemMarked
                // once for the restored row.
                if (odswiezanie_ || !current.isValid()) return;
                nPos = current.row() + 1;
                if (itemMarked) itemMarked();
            });
    // Activation in either view, by double-click or Enter, selects the row.
    auto wybrany = [this](const QModelIndex& index) {
        if (!index.isValid()) return;
        nPos = index.row() + 1;
        if (itemselected) itemselected();
    };
    connect(widok_, &QTableView::activated, this, wybrany);
    connect(zamrozony_, &QTableView::activated, this, wybrany);
    // Only clicks on the main view's header change the order.
    connect(widok_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) { zmienPorzadek(s); });

    pasek_ = new QWidget(this);
    auto* pasek = new QHBoxLayout(pasek_);
    pasek->setContentsMargins(0, 0, 0, 0);
    QToolButton* pierwsza = przyciskStrony(pasek_, "pierwsza", QStringLiteral("|<"));
    QToolButton* poprzednia = przyciskStrony(pasek_, "poprzednia", QStringLiteral("<"));
    strona_ = new QLabel(pasek_);
    QToolButton* nastepna = przyciskStrony(pasek_, "nastepna", QStringLiteral(">"));
    QToolButton* ostatnia = przyciskStrony(pasek_, "ostatnia", QStringLiteral(">|"));
    for (QWidget* w : {static_cast<QWidget*>(pierwsza), static_cast<QWidget*>(poprzednia),
                       static_cast<QWidget*>(strona_), static_cast<QWidget*>(nastepna),
                       static_cast<QWidget*>(ostatnia)})
        pasek->addWidget(w);
    pasek->addStretch();
    connect(pierwsza, &QToolButton::clicked, this, [this] { pokazStrone(1); });
    // The previous and next buttons clamp the page: from page 1, the previous button stays on page
    // 1.
    connect(poprzednia, &QToolButton::clicked, this, [this] { pokazStrone(qMax(1, page - 1)); });
    connect(nastepna, &QToolButton::clicked, this, [this] { pokazStrone(qMin(iloscStron(), page + 1)); });
    connect(ostatnia, &QToolButton::clicked, this, [this] { pokazStrone(iloscStron()); });
    pasek_->hide();

    auto* tabele = new QHBoxLayout;
    tabele->setSpacing(0);
    tabele->addWidget(zamrozony_);
    tabele->addWidget(widok_, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addLayout(tabele, 1);
    uklad->addWidget(pasek_);
    zarejestrujWidzet(this);
}

PRZEGLADARKA::~PRZEGLADARKA() = default;

void PRZEGLADARKA::addColumn(std::function<QString()> blok, int szerokosc, const QString& naglowek,
                             std::optional<int> porzadek, const QString& typ) {
    // Only the type "N" marks a column as numeric, which aligns it right.
    kolumny_.push_back({std::move(blok), szerokosc, naglowek, porzadek, typ == QLatin1String("N")});
}

QString PRZEGLADARKA::komorka(int wiersz, int kolumna) {
    // A column outside 1 to the column count gives an empty text.
    if (kolumna < 1 || kolumna > int(kolumny_.size())) return {};
    // nPos is restored, so painting a row never moves the current row: with nPos at 5, painting
    // row 2 lets the block see 2 and then puts back 5.
    const int biezacy = nPos;
    nPos = wiersz;
    QString tekst = kolumny_[size_t(kolumna - 1)].blok();
    nPos = biezacy;
    return tekst;
}

QStringList PRZEGLADARKA::naglowki() const {
    QStringList h;
    for (const Kolumna& k : kolumny_) h << k.naglowek;
    return h;
}

std::optional<int> PRZEGLADARKA::porzadek(int kolumna) const {
    if (kolumna < 1 || kolumna > int(kolumny_.size())) return std::nullopt;
    return kolumny_[size_t(kolumna - 1)].porzadek;
}

// In 64 bits: a total near the 32-bit maximum would wrap round to one page.
int PRZEGLADARKA::iloscStron() const {
    // A page size below 1 counts as 1.
    const qint64 rozmiar = qMax(1, pageSize);
    // Rounds up, with at least one page: 0 rows give 1 page, and 101 rows at 50 a page give (101 +
    // 49) / 50 = 3.
    return int(qMax<qint64>(1, (qint64(razem_) + rozmiar - 1) / rozmiar));
}

void PRZEGLADARKA::ustawSzerokosci() {
    const int znak = fontMetrics().averageCharWidth();
    int zamrozona = 0;
    for (int c = 0; c < int(kolumny_.size()); ++c) {
        // Characters times the average character width, plus 12: 10 characters at 7 pixels give
        // 82.
        const int szerokosc = kolumny_[size_t(c)].szerokosc * znak + 12;
        widok_->setColumnWidth(c, szerokosc);
        zamrozony_->setColumnWidth(c, szerokosc);
        // Each column is shown in exactly one of the two views.
        const bool zamrozona_kolumna = c < zamrozonych_;
        widok_->setColumnHidden(c, zamrozona_kolumna);
        zamrozony_->setColumnHidden(c, !zamrozona_kolumna);
        if (zamrozona_kolumna) zamrozona += szerokosc;
    }
    zamrozony_->setVisible(zamrozonych_ > 0);
    // The frozen view is exactly as wide as its columns plus its frame on both sides.
    zamrozony_->setFixedWidth(zamrozona + 2 * zamrozony_->frameWidth());
}

void PRZEGLADARKA::create() {
    model_->przeladuj(true);
    if (stronicowanie_) {
        widok_->horizontalHeader()->setSortIndicatorShown(true);
        // When no order is set yet, the first column with an ordering code supplies it, and the
        // loop stops there.
        if (!indeks)
            for (size_t c = 0; c < kolumny_.size() && !indeks; ++c)
                if (kolumny_[c].porzadek) {
                    indeks = kolumny_[c].porzadek;
                    widok_->horizontalHeader()->setSortIndicator(int(c), Qt::AscendingOrder);
                }
        pasek_->show();
    }
    ustawSzerokosci();
    // A paged browser fetches its current page, which also refreshes; otherwise the rows are only
    // refreshed.
    if (stronicowanie_)
        pokazStrone(page);
    else
        refreshAll();
}

void PRZEGLADARKA::oznacz(int wiersz) {
    // The current cell goes to the first unfrozen column, or to column 0 when every column is
    // frozen.
    const int kolumna = zamrozonych_ < int(kolumny_.size()) ? zamrozonych_ : 0;
    widok_->setCurrentIndex(model_->index(wiersz - 1, kolumna));
}

void PRZEGLADARKA::refreshAll() {
    odswiezanie_ = true;
    model_->przeladuj(true);
    odswiezanie_ = false;
    const int wierszy = iloscWierszy();
    // A position past the rows, for example after the array shrank, falls back to the first row.
    if (nPos < 1 || nPos > wierszy) nPos = 1;
    // With no rows, nothing is marked and itemMarked does not run.
    if (wierszy > 0) oznacz(nPos);
}

void PRZEGLADARKA::skoczNaPoczatek() {
    nPos = 1;
    refreshAll();
    widok_->scrollToTop();
}

void PRZEGLADARKA::setLeftFrozen(int kolumn) {
    // Can be called before create; the widths are set again in create.
    zamrozonych_ = kolumn;
    ustawSzerokosci();
}

// Setting a block turns paging on for the next create.
void PRZEGLADARKA::withPaging(std::function<int(int, int)> blok) { stronicowanie_ = std::move(blok); }

void PRZEGLADARKA::pokazStrone(int strona) {
    if (!stronicowanie_) return;
    // The page is not clamped here; the bar's buttons clamp before calling.
    page = strona;
    // The returned total sets the page count for the label and the buttons.
    razem_ = stronicowanie_(page, pageSize);
    strona_->setText(QStringLiteral("Strona %1 z %2").arg(page).arg(iloscStron()));
    const bool dalej = page < iloscStron();
    const bool wstecz = page > 1;
    // The buttons are found by the object names given in the constructor.
    pasek_->findChild<QToolButton*>(QStringLiteral("pierwsza"))->setEnabled(wstecz);
    pasek_->findChild<QToolButton*>(QStringLiteral("poprzednia"))->setEnabled(wstecz);
    pasek_->findChild<QToolButton*>(QStringLiteral("nastepna"))->setEnabled(dalej);
    pasek_->findChild<QToolButton*>(QStringLiteral("ostatnia"))->setEnabled(dalej);
    refreshAll();
}

void PRZEGLADARKA::zmienPorzadek(int sekcja) {
    if (!stronicowanie_ || sekcja < 0 || sekcja >= int(kolumny_.size())) return;
    // Only columns with an ordering code change the order.
    const std::optional<int> kod = kolumny_[size_t(sekcja)].porzadek;
    if (!kod) {
        // Keep the indicator on the column the list is ordered by.
        for (size_t c = 0; c < kolumny_.size(); ++c)
            if (kolumny_[c].porzadek == indeks)
                widok_->horizontalHeader()->setSortIndicator(int(c), Qt::AscendingOrder);
        return;
    }
    indeks = kod;
    // The order is always ascending, and a new order starts again from page 1.
    widok_->horizontalHeader()->setSortIndicator(sekcja, Qt::AscendingOrder);
    pokazStrone(1);
}

} // namespace marketplace
