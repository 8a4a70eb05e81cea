// The children wizard's table of child rows (as the wizard edits them: the birth date a date)
// and the window in which one child's months and relief limits are set.
#pragma once

#include "suite/Value.h"
#include "suite/gui/PrzegladarkaKreator.h"
#include "suite/gui/PrzegladarkaKreatorOkno.h"

#include <array>
#include <functional>

namespace wizards {

class PrzegladarkaDzieciOdliczenia;

class PrzegladarkaDzieci : public suite::PrzegladarkaKreator<suite::Value> {
  public:
    explicit PrzegladarkaDzieci(QWidget* rodzic = nullptr);
    suite::KomorkaKreatora* StworzKomorke(int kolumna, QWidget* rodzic) override;
    // The birth date as the table shows it: year-month-day, "RRRR-MM-DD" for a row without a
    // date, "" for an empty date.
    static QString DtoRRRRDDMM(const suite::Value& data);
    // Shows the relief window of a row; modal by default (tests look at it instead).
    std::function<void(PrzegladarkaDzieciOdliczenia&)> pokazOdliczenia;

  protected:
    suite::Value pustyWiersz() override;
};

// The months and limits of child `nDziecko` (1-based) of the browser. Every change is
// recomputed on a copy of the browser's rows; the browser's row changes only when the window
// is accepted.
class PrzegladarkaDzieciOdliczenia : public suite::PrzegladarkaKreatorOkno {
  public:
    PrzegladarkaDzieciOdliczenia(PrzegladarkaDzieci& przegladarka, int nDziecko, QWidget* rodzic = nullptr);

    int nIleOsob = 1;
    QString cPodatnik, cMalzonek;
    // Fields by person (1, 2) and month; amounts by row (1 taxpayer, 2 spouse, 3 the child's
    // combined limit) and column (1 proposed, 2 actual). Null where not shown.
    std::array<std::array<suite::POLEZAZNACZENIA*, 12>, 2> aOdliczenia{};
    std::array<std::array<suite::POLEZLOTOWKI*, 2>, 3> aOdliczeniaKwoty{};

    // The child as recomputed in the window.
    const suite::Value& dziecko() const { return aDzieciKopia_[nDziecko_ - 1]; }
    void PobierzObliczIUaktualnij();
    void ObliczIUaktualnij();

  private:
    PrzegladarkaDzieci& przegladarka_;
    int nDziecko_;
    QList<suite::Value> aDzieciKopia_;
    bool uaktualniane_ = false;
};

} // namespace wizards
