// The forms tree of the main window and its items, and the synchronisation that brings the
// tree in line with a node structure in place: items that still match their node (caption and
// info) stay with their state, the others go, missing ones are made.
#pragma once

#include "document/FormsTree.h"

#include <QTreeWidget>
#include <functional>

namespace document {

class MenuFormularzyFormularz : public QTreeWidgetItem {
  public:
    static constexpr int kTyp = QTreeWidgetItem::UserType + 1;
    MenuFormularzyFormularz() : QTreeWidgetItem(kTyp) {}

    QString caption() const { return text(0); }
    int image() const { return obrazek_; }
    void ustawObrazek(int obrazek);

    std::function<void()> onClick; // run when the item is marked; empty for headings
    QString info;

  private:
    int obrazek_ = 0;
};

class MenuFormularzy : public QTreeWidget {
  public:
    explicit MenuFormularzy(QWidget* parent = nullptr);

    QTreeWidgetItem* rootItem() const { return invisibleRootItem(); }
    // With true marking an item runs its action, with false nothing.
    void wlacz(bool on = true) { wlaczone_ = on; }
    bool wlaczone() const { return wlaczone_; }
    // Removes every item, the last first, each with its action made harmless before.
    void usun();
    // Expands the item (the root when null) and every item below it.
    void rozwin(QTreeWidgetItem* item = nullptr);
    // Repaints the main window's drawing area after the tree was emptied.
    std::function<void()> odswiezOkno;

  private:
    void zaznaczono(QTreeWidgetItem* item);
    bool wlaczone_ = true;
};

// Makes an item's action from a node's action.
using TworzAkcje = std::function<std::function<void()>(const Akcja&)>;

// The deletion pass for one level and all below: keeps the run of items that match the nodes
// from the first on, deletes the rest.
void odlaczZbedne(const std::vector<Wezel>& wezly, QTreeWidgetItem* rodzic);
// The creation pass: makes the items the nodes lack, at their places (p 1-based).
void uzupelnijBrakujace(const Wezel& wezel, QTreeWidgetItem* rodzic, const TworzAkcje& tworz, int p = 1);
// Gives the item and all below it a do-nothing action.
void wylaczWszystkie(QTreeWidgetItem* item);

} // namespace document
