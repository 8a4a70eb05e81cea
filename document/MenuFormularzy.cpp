/*
 * Draws the icons of the forms tree and keeps a QTreeWidget in line with a Wezel node tree.
 * Synchronisation takes two passes over the same parent: odlaczZbedne first deletes items that no
 * longer match their node, leaving a matching run at the front of each level. uzupelnijBrakujace
 * then inserts the missing items at their 1-based places. Each item's action is an onClick
 * function that zaznaczono runs when the item becomes current, but only while the tree is enabled.
 * Items are disarmed with a do-nothing action before they are removed.
 */
#include "document/MenuFormularzy.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace document {

namespace {

// The five pictures of the tree, drawn: a folder, a sheet, a sheet with a clip, and sheets
// with a red or blue figure.
QIcon ikonaDrzewa(int obrazek) {
    // QPixmap needs a QGuiApplication, so without one (for example, in a console test) the item
    // gets an empty icon.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setPen(QColor(90, 90, 90));
    if (obrazek == kObrazekGrupa) {
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(1, 4, 14, 10);
        p.setBrush(Qt::white);
        p.drawRect(3, 2, 9, 8);
    } else {
        p.setBrush(Qt::white);
        p.drawRect(3, 1, 10, 14);
        p.drawLine(5, 5, 11, 5);
        p.drawLine(5, 8, 11, 8);
        if (obrazek == kObrazekZalacznik) {
            p.setPen(QColor(60, 60, 160));
            p.drawLine(11, 0, 11, 6);
            p.drawLine(13, 0, 13, 6);
        } else if (obrazek == kObrazekPodatnik || obrazek == kObrazekMalzonek) {
            const QColor c = obrazek == kObrazekPodatnik ? QColor(200, 30, 30) : QColor(30, 60, 200);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(8, 8, 4, 4);
            p.drawRect(7, 12, 6, 3);
        }
    }
    p.end();
    return QIcon(px);
}

// Gives the item as a form item only when its type is kTyp; plain items and the invisible root
// give nullptr.
auto* jakoPozycja(QTreeWidgetItem* item) {
    return item && item->type() == MenuFormularzyFormularz::kTyp ? static_cast<MenuFormularzyFormularz*>(item)
                                                                  : nullptr;
}

// The action put on items that are going, so nothing they trigger while being removed does any
// work.
void nicNieRob() {}

bool pasuje(const QTreeWidgetItem* item, const Wezel& w) {
    const auto* f = item && item->type() == MenuFormularzyFormularz::kTyp
                        ? static_cast<const MenuFormularzyFormularz*>(item)
                        : nullptr;
    // Items without a caption never match, and neither do items of another type; a match needs
    // equal text and equal info.
    return f && w.caption && f->caption() == *w.caption && f->info == w.info;
}

// The caller must pass a node with a caption. An item gets an action only when the node has one
// and tworz is set; otherwise onClick stays empty, as for a heading.
MenuFormularzyFormularz* zrobPozycje(const Wezel& w, const TworzAkcje& tworz) {
    auto* item = new MenuFormularzyFormularz;
    item->setText(0, *w.caption);
    if (w.akcja && tworz) item->onClick = tworz(*w.akcja);
    item->ustawObrazek(w.obrazek);
    item->info = w.info;
    return item;
}

void usunPozycje(QTreeWidgetItem* rodzic, QTreeWidgetItem* item) {
    // The action is disarmed before removal, so nothing that reaches the item during removal does
    // any work.
    if (auto* f = jakoPozycja(item)) f->onClick = nicNieRob;
    rodzic->removeChild(item);
    delete item;
}

} // namespace

void MenuFormularzyFormularz::ustawObrazek(int obrazek) {
    obrazek_ = obrazek;
    setIcon(0, ikonaDrzewa(obrazek));
}

MenuFormularzy::MenuFormularzy(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    // The previous item is ignored; only the item that has just become current can run its action.
    QObject::connect(this, &QTreeWidget::currentItemChanged, this,
                     [this](QTreeWidgetItem* current, QTreeWidgetItem*) { zaznaczono(current); });
}

void MenuFormularzy::zaznaczono(QTreeWidgetItem* item) {
    if (!wlaczone_) return;
    if (auto* f = jakoPozycja(item))
        // A copy: the action may rebuild the tree and delete this item.
        if (std::function<void()> akcja = f->onClick) akcja();
}

void MenuFormularzy::usun() {
    QTreeWidgetItem* root = rootItem();
    // Goes from the last child backwards, so removing a child never shifts the indices still to be
    // visited.
    for (int i = root->childCount() - 1; i >= 0; --i)
        usunPozycje(root, root->child(i));
    if (odswiezOkno) odswiezOkno();
}

void MenuFormularzy::rozwin(QTreeWidgetItem* item) {
    if (!item) item = rootItem();
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i)
        rozwin(item->child(i));
}

void wylaczWszystkie(QTreeWidgetItem* item) {
    if (auto* f = jakoPozycja(item)) f->onClick = nicNieRob;
    for (int i = 0; i < item->childCount(); ++i)
        wylaczWszystkie(item->child(i));
}

// Example: nodes [A,B] and items [A,X,B,C]. At i=0, A matches and its children are checked. At
// i=1, X is removed and B moves into place 1, where it matches. At i=2, C is surplus and goes. The
// result is [A,B].
void odlaczZbedne(const std::vector<Wezel>& wezly, QTreeWidgetItem* rodzic) {
    int i = 0;
    while (i < rodzic->childCount()) {
        QTreeWidgetItem* item = rodzic->child(i);
        if (i >= int(wezly.size())) {
            // Surplus items: every one from here on goes.
            usunPozycje(rodzic, item);
            continue;
        }
        if (!pasuje(item, wezly[std::size_t(i)])) {
            // The next sibling moves into this place and is examined there.
            wylaczWszystkie(item);
            usunPozycje(rodzic, item);
            continue;
        }
        odlaczZbedne(wezly[std::size_t(i)].dzieci, item);
        ++i;
    }
}

// A node without a caption (the root) makes no item, so its children go straight under rodzic.
// Example after the deletion pass: items [A,B] and nodes [A,N,B]. p=1 keeps A. At p=2, child 1 is
// B, which does not match N, so N is inserted there. At p=3, B matches.
void uzupelnijBrakujace(const Wezel& wezel, QTreeWidgetItem* rodzic, const TworzAkcje& tworz, int p) {
    QTreeWidgetItem* tu = rodzic;
    if (wezel.caption) {
        if (p <= rodzic->childCount()) {
            QTreeWidgetItem* jest = rodzic->child(p - 1);
            if (pasuje(jest, wezel)) {
                tu = jest;
            } else {
                tu = zrobPozycje(wezel, tworz);
                rodzic->insertChild(p - 1, tu);
            }
        } else {
            tu = zrobPozycje(wezel, tworz);
            rodzic->addChild(tu);
        }
    }
    for (std::size_t i = 0; i < wezel.dzieci.size(); ++i)
        uzupelnijBrakujace(wezel.dzieci[i], tu, tworz, int(i) + 1);
}

} // namespace document
