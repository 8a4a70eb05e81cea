// The set-composition rows in a tree view. A refresh brings the items in line with the rows by
// id, level by level, so items that stay keep their place, expansion and marking; a row whose
// children appear for the first time is expanded. One click on a row's caption, or Space on the
// marked row, runs the row's action once and refreshes; arrow keys only mark, and the expand
// button only expands. As a wizard step's field it holds no value: setting it refreshes it.
#pragma once

#include "suite/gui/PolaKreatora.h"

#include <QIcon>

class QTreeWidget;
class QTreeWidgetItem;

namespace wizards {

class PomocnikKreatoraZestawienia;

class WidokSkladu : public suite::PoleKreatora {
  public:
    // Builds the rows from the set and shows them.
    explicit WidokSkladu(PomocnikKreatoraZestawienia& pomocnik, QWidget* rodzic = nullptr);

    // The refresh: rows from the set, items in line with them, one repaint.
    void Uaktualnij();
    QVariant pobierzDana() const override { return {}; }
    void ustawDana(const QVariant&) override { Uaktualnij(); }

    QTreeWidget* drzewo() const { return drzewo_; }
    // The item at an id path ("PODATNIK/PIT37"); null when there is none.
    QTreeWidgetItem* element(const QString& sciezka) const;

  private:
    friend class DrzewoSkladu;
    // Runs the action of the row the item shows; nothing during a refresh or for a row without one.
    void wykonaj(QTreeWidgetItem* item);

    PomocnikKreatoraZestawienia& pomocnik_;
    QTreeWidget* drzewo_;
    bool odswiezanie_ = false;
};

// The tree's pictures, 16 by 16: 3 the settlement mode, 4 a filed return, 5 a present annex,
// 6 the taxpayer, 7 the spouse, 8 a return not filed, 9 an absent annex, 10 an option.
QIcon ikonaSkladu(int numer);

} // namespace wizards
