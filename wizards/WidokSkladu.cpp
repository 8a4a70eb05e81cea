/*
 * Keeps a tree widget matching the composition rows a helper supplies, and passes row activations
 * back to that helper. Each item carries its row's id and icon number in its data. A refresh asks
 * the helper to rebuild its rows, deletes items whose id is gone, then inserts the missing items
 * in row order, changing text and icons only where they differ. An activation turns the item's
 * ancestry into a slash-joined id path for the helper and refreshes when the helper reports a
 * change; the icons are painted in code on 16-pixel pixmaps.
 */
#include "wizards/WidokSkladu.h"

#include "wizards/PomocnikKreatoraZestawienia.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTreeWidget>

namespace wizards {

namespace {

// The row id lives in column 0's data under UserRole, and the icon number is cached under the next
// role, so an icon is repainted only when its number changes.
constexpr int kRolaId = Qt::UserRole;
constexpr int kRolaIkony = Qt::UserRole + 1;

QString idElementu(const QTreeWidgetItem* item) { return item->data(0, kRolaId).toString(); }

// A linear search; with duplicate ids the first row wins.
const WierszSkladu* wierszOId(const std::vector<WierszSkladu>& wiersze, const QString& id) {
    for (const WierszSkladu& w : wiersze)
        if (w.cID == id) return &w;
    return nullptr;
}

// Items whose id no row of their level has go; the rest are compared level by level.
void odlaczZbedne(const std::vector<WierszSkladu>& wiersze, QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* dziecko = item->child(i);
        if (const WierszSkladu* w = wierszOId(wiersze, idElementu(dziecko))) {
            odlaczZbedne(w->aDzieci, dziecko);
        } else {
            // takeChild shifts the later children down, so the index steps back to visit the child
            // that took this place.
            delete item->takeChild(i);
            --i;
        }
    }
}

// With the surplus gone, the items left are in row order: walking the rows by place and
// inserting what is missing there puts every item in its row's place.
void uzupelnijBrakujace(const std::vector<WierszSkladu>& wiersze, QTreeWidgetItem* item) {
    for (int n = 0; n < int(wiersze.size()); ++n) {
        const WierszSkladu& w = wiersze[std::size_t(n)];
        // With rows A, B, C over items A, C: A matches at 0; at 1 item C is not B, so a new B goes
        // before it; C then matches at 2.
        QTreeWidgetItem* biezacy = n < item->childCount() ? item->child(n) : nullptr;
        if (!biezacy || idElementu(biezacy) != w.cID) {
            biezacy = new QTreeWidgetItem;
            biezacy->setData(0, kRolaId, w.cID);
            item->insertChild(n, biezacy);
        }
        if (biezacy->text(0) != w.podpis()) biezacy->setText(0, w.podpis());
        // A new item has no icon number, which reads as 0, so a row with icon 0 never has setIcon
        // called.
        if (biezacy->data(0, kRolaIkony).toInt() != w.nIkona) {
            biezacy->setData(0, kRolaIkony, w.nIkona);
            biezacy->setIcon(0, ikonaSkladu(w.nIkona));
        }
        const int przed = biezacy->childCount();
        uzupelnijBrakujace(w.aDzieci, biezacy);
        // Children shown for the first time are shown open; a row the user closed stays closed.
        if (przed == 0 && biezacy->childCount() != 0) biezacy->setExpanded(true);
    }
}

QString sciezkaElementu(const QTreeWidgetItem* item) {
    QStringList ids;
    // Top-level items have no parent, so the path starts at a top-level id and the hidden root
    // adds nothing.
    for (; item; item = item->parent())
        ids.prepend(idElementu(item));
    return ids.join('/');
}

} // namespace

// The tree view proper: a press on an item's caption runs its row's action (the marking the
// press makes comes first), a press left of it (the expand button, the lines) does not; a
// double click is two presses; Space runs the marked row's action.
class DrzewoSkladu : public QTreeWidget {
  public:
    explicit DrzewoSkladu(WidokSkladu& widok) : widok_(widok) {
        setHeaderHidden(true);
        setRootIsDecorated(true);
        // Double clicks do not toggle expansion; they run the action instead.
        setExpandsOnDoubleClick(false);
        setIconSize({16, 16});
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The base handler runs first, so the press has marked the item, and toggled its branch,
        // before the action may refresh the tree.
        QTreeWidget::mousePressEvent(e);
        if (e->button() != Qt::LeftButton) return;
        const QPoint p = e->position().toPoint();
        QTreeWidgetItem* item = itemAt(p);
        // visualItemRect starts after the indentation, so a press in the branch area fails this
        // test.
        if (item && p.x() > visualItemRect(item).left()) widok_.wykonaj(item);
    }
    // The second press of a double click arrives here rather than as a press event.
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Space) {
            if (QTreeWidgetItem* item = currentItem()) widok_.wykonaj(item);
            // Space is consumed here, so the base class does not also handle it.
            e->accept();
            return;
        }
        QTreeWidget::keyPressEvent(e);
    }

  private:
    WidokSkladu& widok_;
};

WidokSkladu::WidokSkladu(PomocnikKreatoraZestawienia& pomocnik, QWidget* rodzic)
    : PoleKreatora(rodzic), pomocnik_(pomocnik), drzewo_(new DrzewoSkladu(*this)) {
    // The tree is filled at construction, so the rows show before any value is set.
    osadz(drzewo_);
    Uaktualnij();
}

void WidokSkladu::Uaktualnij() {
    // Set for the whole refresh, so that no activation reaches the helper while items are being
    // replaced.
    odswiezanie_ = true;
    drzewo_->setUpdatesEnabled(false);
    // The previous blocking state is kept and restored, so inserting, removing and renaming items
    // emits nothing, and a caller that had already blocked signals keeps them blocked.
    const bool sygnaly = drzewo_->blockSignals(true);
    // The rows are rebuilt before they are read, and surplus items are removed before missing ones
    // are inserted, because the insertion walk relies on the remaining items being in row order.
    pomocnik_.UaktualnijWiersze();
    QTreeWidgetItem* korzen = drzewo_->invisibleRootItem();
    odlaczZbedne(pomocnik_.wiersze(), korzen);
    uzupelnijBrakujace(pomocnik_.wiersze(), korzen);
    drzewo_->blockSignals(sygnaly);
    drzewo_->setUpdatesEnabled(true);
    odswiezanie_ = false;
    drzewo_->viewport()->update();
}

QTreeWidgetItem* WidokSkladu::element(const QString& sciezka) const {
    QTreeWidgetItem* item = drzewo_->invisibleRootItem();
    // Each id is matched only among the current item's children, the first equal one taken; any
    // unmatched segment gives null.
    for (const QString& id : sciezka.split('/')) {
        QTreeWidgetItem* znaleziony = nullptr;
        for (int i = 0; i < item->childCount() && !znaleziony; ++i)
            if (idElementu(item->child(i)) == id) znaleziony = item->child(i);
        if (!znaleziony) return nullptr;
        item = znaleziony;
    }
    return item;
}

void WidokSkladu::wykonaj(QTreeWidgetItem* item) {
    if (odswiezanie_ || !item) return;
    // Refreshes only when the helper reports that selecting the path changed something.
    if (pomocnik_.wybierz(sciezkaElementu(item))) Uaktualnij();
}

namespace {

void kartka(QPainter& p, bool szara) {
    const QColor papier = szara ? QColor(0xe4, 0xe4, 0xe4) : Qt::white;
    const QColor brzeg = szara ? QColor(0xa0, 0xa0, 0xa0) : QColor(0x40, 0x50, 0x70);
    QPainterPath obrys;
    // Half-pixel coordinates put the 1-pixel outlines on pixel centres; the outline cuts off the
    // top right corner, and the polyline below draws its fold.
    obrys.moveTo(2.5, 0.5);
    obrys.lineTo(9.5, 0.5);
    obrys.lineTo(12.5, 3.5);
    obrys.lineTo(12.5, 15.5);
    obrys.lineTo(2.5, 15.5);
    obrys.closeSubpath();
    p.setPen(brzeg);
    p.setBrush(papier);
    p.drawPath(obrys);
    p.drawPolyline(QPolygonF({{9.5, 0.5}, {9.5, 3.5}, {12.5, 3.5}}));
    p.setPen(szara ? QColor(0xc0, 0xc0, 0xc0) : QColor(0x80, 0x90, 0xb0));
    // Four text lines, at y 6, 8, 10 and 12.
    for (int y = 6; y <= 13; y += 2)
        p.drawLine(QPointF(4.5, y + 0.5), QPointF(10.5, y + 0.5));
}

void spinacz(QPainter& p, bool szary) {
    p.setPen(QPen(szary ? QColor(0x90, 0x90, 0x90) : QColor(0x30, 0x30, 0x30), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(11.0, 0.5, 3.5, 9.0), 1.7, 1.7);
    p.drawLine(QPointF(12.7, 2.5), QPointF(12.7, 7.5));
}

void osoba(QPainter& p, const QColor& kolor) {
    p.setPen(kolor.darker(150));
    p.setBrush(kolor);
    p.drawEllipse(QRectF(9.5, 6.5, 4.0, 4.0));
    // Qt takes chord angles in sixteenths of a degree, so 180 * 16 gives the upper half.
    p.drawChord(QRectF(7.5, 10.5, 8.0, 9.0), 0, 180 * 16);
}

void ptaszek(QPainter& p) {
    p.setPen(QPen(QColor(0x10, 0x90, 0x20), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{7.0, 10.5}, {9.5, 13.5}, {14.5, 6.5}}));
}

void koperta(QPainter& p) {
    // Papers standing out of an open envelope.
    p.setPen(QColor(0x40, 0x50, 0x70));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 1.5, 8.0, 9.0));
    p.drawRect(QRectF(5.5, 0.5, 8.0, 8.0));
    p.setBrush(QColor(0xe8, 0xc8, 0x78));
    p.setPen(QColor(0x90, 0x70, 0x30));
    p.drawRect(QRectF(0.5, 7.5, 15.0, 8.0));
    p.drawPolyline(QPolygonF({{0.5, 7.5}, {8.0, 12.5}, {15.5, 7.5}}));
}

} // namespace

QIcon ikonaSkladu(int numer) {
    // Numbers outside 3 to 10 give an empty icon, so the default case draws only 10.
    if (numer < 3 || numer > 10) return {};
    QPixmap obraz(16, 16);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    switch (numer) {
    case 3: koperta(p); break;
    case 4: kartka(p, false); break;
    // The comma operator draws the sheet before the overlay.
    case 5: kartka(p, false), spinacz(p, false); break;
    case 6: kartka(p, false), osoba(p, QColor(0xd0, 0x20, 0x20)); break;
    case 7: kartka(p, false), osoba(p, QColor(0x20, 0x50, 0xd0)); break;
    case 8: kartka(p, true); break;
    case 9: kartka(p, true), spinacz(p, true); break;
    default: kartka(p, false), ptaszek(p); break;
    }
    // Painting is ended before the pixmap is handed to the icon.
    p.end();
    return QIcon(obraz);
}

} // namespace wizards
