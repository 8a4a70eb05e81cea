// The children for the child relief: how many, who they are, their months and limits. At the
// end the rows go into the set, and the PIT/O of each person's chosen return gets as many copies
// as the children need (six a copy), its child blocks emptied and recomputed from the rows.
#pragma once

#include "suite/Value.h"
#include "wizards/KreatorOdliczeniePitO.h"

#include <QList>
#include <QStringList>

namespace wizards {

class KreatorDzieci : public KreatorOdliczeniePitO {
  public:
    KreatorDzieci();
    void Start();
    void MoznaOdliczyc() override { LiczbaDzieci(); }
    void LiczbaDzieci();
    void DaneDzieci();
    void Koniec();
    bool CzyUwzgledniacPit28() const override { return false; }
    // The relief is taken from the scale's tax only.
    bool LiczySieW(const QString& kod) const override;

    // Empties the child blocks of a PIT/O after block `blok` (0: all six).
    static void WyczyscPitO(engine::FormularzDane& pito, int blok = 1);

  private:
    // The set's children, as the wizard edits them.
    void Przeczytaj();
    // Writes the children into the set and prepares the persons' PIT/O copies; warnings go to
    // `komunikaty`.
    void Zapisz(QStringList& komunikaty);
    // The count chosen on the count step.
    int liczba() const;

    // The rows as edited so far in this run.
    QList<suite::Value> aDzieci_;
};

// Runs the wizard modally on the open set; nothing without one. The ribbon's command and the
// child fields of PIT/O start it.
void KREATORDZIECI();

} // namespace wizards
