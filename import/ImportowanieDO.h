// The import of personal data from a set saved earlier (typically last year's settlement):
// the user picks the ".pit" file, sees whose data it holds and chooses how its persons map onto
// the open set's persons; all 30 items of each chosen person are copied. Nothing is written
// before that choice, and only the file's personal data are read, not its forms.
#pragma once

#include "forms/engine/data/OneBased.h"
#include "suite/gui/Kreator.h"

#include <QList>
#include <QString>
#include <functional>

namespace importowanie {

class ImportowanieDO : public suite::Kreator {
  public:
    // `pokazAktualny` shows the current form again once the data changed behind it.
    explicit ImportowanieDO(std::function<void()> pokazAktualny = {});

    // Shows the wizard until it closes.
    void wykonaj();

    void wskazPlik();
    void sprawdzCoSieZnajduje();
    void wybierzSposob();
    void importuj();
    void importowanieZakonczone();
    void bladImportowania();

    const QString& cPlik() const { return cPlik_; }

  private:
    std::function<void()> pokazAktualny_;
    QString cPlik_;
    QList<engine::DaneOsobowe> aDaneOsobowe_;
    QString cPrzyczyna_, cPrzyczyna2_;
};

} // namespace importowanie
