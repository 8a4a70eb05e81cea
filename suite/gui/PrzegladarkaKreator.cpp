/*
 * Implements the base browser as a Qt table view over a model that reads its rows and columns from
 * the browser itself, plus a delegate that opens the subclass's cell editors. The model asks each
 * column's value block for a cell by 1-based row number and takes its row count from wierszy_,
 * which only odswiez sets, so every change to the rows must be followed by odswiez. The delegate
 * records the edited cell in nPos, colPos and oXbp, and on commit hands the value to the editor's
 * write-back block and then calls upDate. The event filter turns Enter and clicks on picture cells
 * into wybierz, which passes the row to itemSelected.
 */
#include "suite/gui/PrzegladarkaKreator.h"

#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace suite {

class PrzegladarkaKreatorBaza::Model : public QAbstractTableModel {
  public:
    explicit Model(PrzegladarkaKreatorBaza& p) : p_(p) {}
    // The table is flat: any valid parent index has no children.
    int rowCount(const QModelIndex& r) const override { return r.isValid() ? 0 : p_.wierszy_; }
    int columnCount(const QModelIndex& r) const override {
        return r.isValid() ? 0 : static_cast<int>(p_.kolumny_.size());
    }
    QVariant data(const QModelIndex& i, int rola) const override {
        if (!i.isValid()) return {};
        const Kolumna& k = p_.kolumny_[static_cast<size_t>(i.column())];
        // A picture column answers under DecorationRole, any other column under DisplayRole and
        // EditRole; view row i is row i+1 for the value block, so view row 2 asks wartosc(3).
        if (rola == (k.obrazek ? Qt::DecorationRole : Qt::DisplayRole) || (!k.obrazek && rola == Qt::EditRole))
            return k.wartosc ? k.wartosc(i.row() + 1) : QVariant();
        if ((rola == Qt::ForegroundRole || rola == Qt::BackgroundRole) && k.kolory) {
            const auto [pierwszy, tlo] = k.kolory(i.row() + 1);
            const QColor& c = rola == Qt::ForegroundRole ? pierwszy : tlo;
            // Only a valid colour is returned; an invalid one falls through to an empty variant,
            // leaving the view's default.
            if (c.isValid()) return c;
        }
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int rola) const override {
        if (o == Qt::Horizontal && rola == Qt::DisplayRole && s >= 0 && s < columnCount({}))
            return p_.kolumny_[static_cast<size_t>(s)].naglowek;
        return QAbstractTableModel::headerData(s, o, rola);
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        // Every cell is marked editable so the view always tries to open an editor; a null editor
        // from createEditor (StworzKomorke's default) leaves the cell read only.
        return QAbstractTableModel::flags(i) | Qt::ItemIsEditable;
    }
    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::endResetModel;

  private:
    PrzegladarkaKreatorBaza& p_;
};

class PrzegladarkaKreatorBaza::Delegat : public QStyledItemDelegate {
  public:
    Delegat(PrzegladarkaKreatorBaza& p) : QStyledItemDelegate(&p), p_(p) {}
    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem&, const QModelIndex& i) const override {
        // The edited cell becomes current before StworzKomorke runs, so the subclass sees the row
        // and column it is building an editor for.
        p_.nPos = i.row() + 1;
        p_.colPos = i.column() + 1;
        KomorkaKreatora* k = p_.StworzKomorke(p_.colPos, rodzic);
        if (!k) return nullptr;
        QWidget* w = &k->pole();
        w->setParent(rodzic);
        // The view owns and deletes the editor; oXbp is a QPointer, so it goes null then, and the
        // Enter handling below relies on that.
        p_.oXbp = w;
        return w;
    }
    void setEditorData(QWidget* e, const QModelIndex& i) const override {
        // For a KomorkaZPola the field widget and the KomorkaKreatora are one object, so the cast
        // from the editor widget reaches the write-back block; any other widget gets no data.
        if (auto* k = dynamic_cast<KomorkaKreatora*>(e)) k->pole().ustawDana(i.data(Qt::EditRole));
    }
    void setModelData(QWidget* e, QAbstractItemModel*, const QModelIndex& i) const override {
        auto* k = dynamic_cast<KomorkaKreatora*>(e);
        if (!k) return;
        k->zwroc(i.row() + 1);
        if (p_.upDate) p_.upDate();
    }

  private:
    PrzegladarkaKreatorBaza& p_;
};

PrzegladarkaKreatorBaza::PrzegladarkaKreatorBaza(QWidget* rodzic)
    : QWidget(rodzic), model_(new Model(*this)), widok_(new QTableView) {
    model_->setParent(this);
    auto* u = new QVBoxLayout(this);
    u->setContentsMargins(0, 0, 0, 0);
    u->addWidget(widok_);
    widok_->setModel(model_);
    widok_->setItemDelegate(new Delegat(*this));
    widok_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    widok_->verticalHeader()->hide();
    // The last column takes the rest of the list's width: a one-column list shows whole names.
    widok_->horizontalHeader()->setStretchLastSection(true);
    // Keeps nPos and colPos in step with the cursor; an invalid index sets both to 0.
    QObject::connect(widok_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this](const QModelIndex& i) {
                         nPos = i.isValid() ? i.row() + 1 : 0;
                         colPos = i.isValid() ? i.column() + 1 : 0;
                     });
    // A double click, or the style's single click.
    QObject::connect(widok_, &QTableView::activated, this, [this](const QModelIndex& i) { wybierz(i); });
    // Key presses come to the view itself, mouse presses to its viewport, so both are filtered.
    widok_->installEventFilter(this);
    widok_->viewport()->installEventFilter(this);
}

bool PrzegladarkaKreatorBaza::obrazek(const QModelIndex& i) const {
    return i.isValid() && i.column() < static_cast<int>(kolumny_.size()) &&
           kolumny_[static_cast<size_t>(i.column())].obrazek;
}

bool PrzegladarkaKreatorBaza::wybierz(const QModelIndex& i) {
    if (!i.isValid()) return false;
    nPos = i.row() + 1;
    colPos = i.column() + 1;
    // False when the owner installed no itemSelected hook.
    return itemSelected && itemSelected(nPos);
}

bool PrzegladarkaKreatorBaza::eventFilter(QObject* o, QEvent* e) {
    // Enter on a row (not one a cell editor passes on).
    if (o == widok_ && e->type() == QEvent::KeyPress && !oXbp) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Only Enter alone counts; the keypad's Enter carries KeypadModifier, which is masked off.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Taken, the key ends here; otherwise it goes on to the window (its default button).
            e->setAccepted(wybierz(widok_->currentIndex()));
            // Returning true keeps the view's own handling of Enter out whether or not the row was
            // taken.
            return true;
        }
    }
    if (o == widok_->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            const auto* m = static_cast<QMouseEvent*>(e);
            // Persistent, so the pressed cell still matches after a model reset between press and
            // release; any other button clears it.
            wcisniety_ = m->button() == Qt::LeftButton
                             ? QPersistentModelIndex(widok_->indexAt(m->position().toPoint()))
                             : QPersistentModelIndex();
            break;
        }
        case QEvent::MouseButtonRelease: {
            // A click on a picture opens what it stands for (unless the style makes every click
            // choose a row); the press made its cell current.
            const auto* m = static_cast<QMouseEvent*>(e);
            const QPersistentModelIndex i = wcisniety_;
            // Cleared at once so a release without a fresh press never reuses an old cell.
            wcisniety_ = QPersistentModelIndex();
            if (m->button() == Qt::LeftButton && obrazek(i) &&
                widok_->indexAt(m->position().toPoint()) == i &&
                !widok_->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, widok_))
                wybierz(i);
            break;
        }
        case QEvent::MouseButtonDblClick:
            // Its first click opened it already.
            if (obrazek(widok_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint()))) return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}

PrzegladarkaKreatorBaza::~PrzegladarkaKreatorBaza() {
    // The view goes first: taking down a shown view asks the model for its headings, which
    // read the columns.
    delete widok_;
}

void PrzegladarkaKreatorBaza::addColumn(std::function<QVariant(int)> wartosc, int szerokosc, const QString& naglowek,
                                        bool obrazek) {
    kolumny_.push_back({std::move(wartosc), szerokosc, naglowek, obrazek});
    // The model is reset before the width is set so the view already has the new column.
    odswiez();
    const int kol = static_cast<int>(kolumny_.size()) - 1;
    // Width in pixels is the font's average character width times the count, so 30 characters at 8
    // pixels gives 240.
    widok_->setColumnWidth(kol, widok_->fontMetrics().averageCharWidth() * szerokosc);
}

void PrzegladarkaKreatorBaza::ustawKolory(int kolumna, Kolory kolory) {
    // kolumna is 1-based; a number outside the columns is ignored.
    if (kolumna < 1 || kolumna > static_cast<int>(kolumny_.size())) return;
    kolumny_[static_cast<size_t>(kolumna - 1)].kolory = std::move(kolory);
    odswiez();
}

// By default no column has an editor, so the whole browser is read only.
KomorkaKreatora* PrzegladarkaKreatorBaza::StworzKomorke(int, QWidget*) { return nullptr; }

void PrzegladarkaKreatorBaza::odswiez() {
    model_->beginResetModel();
    // Read between begin and end of the reset so the view re-reads rows and cells together.
    wierszy_ = iloscWierszy();
    model_->endResetModel();
}

} // namespace suite
