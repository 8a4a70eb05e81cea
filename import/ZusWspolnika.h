// A partner's social and health contributions of the year, month by month, as the accounting
// program keeps them in the memo ZUS_WSP of the partner's record.
//
// The memo's format (ours): XML read through suite/xml (no network, no DTD, no entities):
//
//   <SkladkiWspolnika>
//     <Rok nr="2019">
//       <Miesiac nr="1" spoleczne="1000.00" zdrowotne="300.00"/>
//       ...
//     </Rok>
//   </SkladkiWspolnika>
//
// Amounts are the deductible ones, with a point and up to eight decimals; a missing month,
// year or attribute counts 0, and so does an empty memo (a partner without contributions).
// Other years are ignored; a month outside 1 to 12 or an amount that is not a number makes
// the memo unreadable.
#pragma once

#include "suite/Decimal.h"

#include <QString>
#include <array>
#include <memory>

namespace suite::xml {
class Element;
}

namespace importowanie {

class ZusWspolnika {
  public:
    virtual ~ZusWspolnika() = default;
    // Whose contributions and of which year.
    QString cNazwisko, cPESEL;
    int nRok = 0;
    // Reads the memo; false with the reason for the user when it cannot be read.
    virtual bool fromXML(const QString& xml, QString* blad = nullptr) = 0;
    // The deductible amounts of month 1 to 12; 0 outside.
    virtual suite::Decimal ubezpieczenieSpoleczneDoOdliczenia(int miesiac) const = 0;
    virtual suite::Decimal ubezpieczenieZdrowotneDoOdliczenia(int miesiac) const = 0;
};

// The reader of the memo format above.
class ZusWspolnikaXml : public ZusWspolnika {
  public:
    bool fromXML(const QString& xml, QString* blad = nullptr) override;
    suite::Decimal ubezpieczenieSpoleczneDoOdliczenia(int miesiac) const override;
    suite::Decimal ubezpieczenieZdrowotneDoOdliczenia(int miesiac) const override;

  protected:
    // Each month of the year as it is read (nr 1 to 12), for what a reader of a richer memo
    // keeps besides the two amounts; false makes the memo unreadable.
    virtual bool czytajMiesiac(const suite::xml::Element& miesiac, int nr);

  private:
    std::array<suite::Decimal, 12> spoleczne_{}, zdrowotne_{};
};

} // namespace importowanie
