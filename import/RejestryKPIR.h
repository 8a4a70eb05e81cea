// What the ledger import reads from the firm's books besides the partner and firm tables: the
// revenue-and-expense ledger, the rental register, the stock inventories, the saved advance
// calculations and the partner's labour-fund contributions. Every reader reads into memory
// and writes nothing.
//
// The firm's files (ours, beside the partner and firm tables of each year folder):
//
//   <year>/Firma.dbf  KPIRDATDOK (L): the ledger is booked by document date, so the ledger
//                     read for a year spans the year before and the year after as well
//   <year>/KPiR.dbf   the ledger, one record per amount:
//                     DATADOK (D) document date, DATAKSIEG (D) booking date (empty: not yet
//                     booked), KSIEGA (N) the ledger column, WARTOSC (N) the amount
//   <year>/Najem.dbf  the rental register, the same fields with NAJEM_TYP (N) in place of
//                     KSIEGA: 1 revenue, 2 cost
//   <year>/inwent.dbf stock inventories by record number: record 1 MIESIAC (N) the first
//                     month counted, PODLEGA (L) inventories apply, PIERWSZA (L) an opening
//                     inventory exists, WARTOSC (N) its value; record m + 1 PODLEGA and
//                     WARTOSC of the inventory taken at the end of month m
//   <year>/Pit5*.dat  the advance calculations: one value of the value codec (suite::Value in
//                     CBOR), a flat list of number texts, partner after partner in the order
//                     of the partners table, twelve month blocks each
//
// A register is selected by document date; its entries come with their booking year and
// month. A missing table means no entries (no inventories); a table that is there but cannot
// be read fails the reading.
#pragma once

#include "import/ZusWspolnika.h"
#include "suite/Decimal.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace importowanie {

using Miesiace = std::array<suite::Decimal, 12>; // month 1 to 12

struct ZapisKsiegowy {
    int rok = 0, miesiac = 0; // of the booking
    suite::Decimal wartosc;
    int KSIEGA = 0;    // the ledger column; 0 in the rental register
    int NAJEM_TYP = 0; // the rental register's kind; 0 in the ledger
};

// A register of the firm read for one period.
class RejestrKsiegowy {
  public:
    virtual ~RejestrKsiegowy() = default;
    bool uwzgledniajNiezaksiegowaneDokumenty = false;
    QDate dataOd, dataDo;
    int numerEwidencji = 0;
    QString KatalogDanych; // the firm's folder
    // The entries whose document date lies in the period; none, with the reason, when a table
    // cannot be read.
    virtual std::optional<std::vector<ZapisKsiegowy>> przygotuj(QString& blad) const = 0;
};

// The ledger and the rental register in the firm's files above: the tables of every year
// folder the period touches.
class PodatkowaKsiegaPrzychodowIRozchodow : public RejestrKsiegowy {
  public:
    std::optional<std::vector<ZapisKsiegowy>> przygotuj(QString& blad) const override;
};
class EwidencjaNajmu : public RejestrKsiegowy {
  public:
    std::optional<std::vector<ZapisKsiegowy>> przygotuj(QString& blad) const override;
};

// By month, what the inventories change the costs by: the inventory at the end of the month
// less the one before it (or the opening one). None, with the reason, when the table is
// there but cannot be read.
std::optional<Miesiace> zmianyRemanentow(const QString& katalogRoku, QString& blad);

// Which element of a partner's month block holds the advance, and how long the block is.
struct UkladZaliczek {
    int dlugoscBloku = 0;
    // 1-based elements: the advance is the sum of `plus` less the sum of `minus`.
    std::vector<int> plus, minus;
};
UkladZaliczek ukladZaliczek(int nPit, int nPitZaliczek);

// The partner's advances of the months of the advance period (0 monthly, 1 quarterly, 2 the
// months 6 and 12) from the advance file; a missing file gives none. Reading stops at the
// first month the file cannot give; `nieczytelny` says it stopped.
Miesiace czytajZaliczki(const QString& plik, const UkladZaliczek& uklad, int nWspolnik, int POD_OKRES,
                        bool& nieczytelny);

// The partner's contributions with the labour fund that counts as a cost, from the same memo:
// <Miesiac ... funduszPracy="12.34"/> (missing: 0).
class ZusWspolnikaZFunduszem : public ZusWspolnikaXml {
  public:
    bool fromXML(const QString& xml, QString* blad = nullptr) override;
    suite::Decimal funduszPracyDoOdliczenia(int miesiac) const;

  protected:
    bool czytajMiesiac(const suite::xml::Element& miesiac, int nr) override;

  private:
    Miesiace fundusz_{};
};

} // namespace importowanie
