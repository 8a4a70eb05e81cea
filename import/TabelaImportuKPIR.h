// The positions a year's forms give the ledger import (import/ImportKPIR.h). Plain data, so a
// form module can define its year's table without the import's headers.
#pragma once

#include "import/PoleDlaMiesiaca.h"
#include "suite/Decimal.h"

#include <QList>
#include <array>
#include <optional>
#include <vector>

namespace importowanie {

// Where the year's forms take the ledger import: the edition's PIT/B provides it in its
// registry (registerForms2019, registerForms2018).
struct TabelaImportuKPIR {
    // PIT/B. Without rows: the partnerships in sub-fields (rows) of the positions from
    // `pierwszaSpolki` (name, share, NIP, firm's revenue, revenue, firm's costs, costs) and the
    // sole owner's revenue and costs at `wlasnyPrzychod` and `wlasnyKoszt`. With rows: the sole
    // owner's rows from `wierszeWlasne` (kind, REGON, place, revenue, costs, income) and the
    // partnership rows from `wierszeSpolki` (name, share, NIP, REGON, place, firm's revenue,
    // revenue, firm's costs, costs, firm's income, income), each row found by its firm's keys.
    int pierwszaSpolki = 11;
    int wlasnyPrzychod = 7, wlasnyKoszt = 8;
    QList<int> wierszeWlasne, wierszeSpolki;

    // PIT-36L: the quarterly mark (0 none), contributions, advances and the monthly advances.
    int pit36lKwartalnie = 0, pit36lSpoleczne = 0, pit36lZdrowotne = 0, pit36lZaliczki = 0;
    std::vector<ZakresMiesiecy> pit36lNalezne, pit36lWplacone;

    // PIT-36, the column k of the person (1 the spouse in a joint return): the quarterly mark
    // and the contributions (sub-field `podpoleSkladek`) at position + k, advances and rental at
    // position + `krokKolumny` × k, the monthly advances by column.
    int pit36Kwartalnie = 0, pit36Spoleczne = 0, pit36Zdrowotne = 0, podpoleSkladek = 4;
    int pit36Zaliczki = 0, krokKolumny = 0;
    std::array<std::vector<ZakresMiesiecy>, 2> pit36Nalezne, pit36Wplacone;
    // Rental revenue and costs; income and loss (0 not written).
    int najemPrzychod = 0, najemKoszt = 0, najemDochod = 0, najemStrata = 0;

    // The salary step: ledger column 12 (salaries) counts in the month's costs only up to this
    // part of the firm's revenue so far; none: salaries are costs like the other columns.
    std::optional<suite::Decimal> czynnikWynagrodzen;
    // The partner's post office goes to personal-data item 23.
    bool poczta = false;
};

} // namespace importowanie
