// The chosen firm's own tables as both imports read them: the partner's record of the year
// (personal data, monthly shares, contributions) and the firm's record. Each reader reads its
// table whole and closes it; nothing is written anywhere. The lump-sum import reads a few more
// columns through `rekord` where the year's table asks for them: the firm's RODZAJ_DZ,
// MIEJSCE_DZ and address (MIEJSCOWOS, ULICA, NRDOMU, NRLOKALU), the partner's POCZTA.
#pragma once

#include "forms/engine/data/OneBased.h"
#include "import/Importowanie.h"
#include "suite/Decimal.h"
#include "suite/dbf/Table.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace engine {
class FormularzDane;
}

namespace importowanie {

class ZusWspolnika;

struct DaneWspolnika {
    // As read, trimmed.
    QString NIP, URZADSKARB, NAZWISKO, IMIE, PESEL, WOJEWODZTW, POWIAT, GMINA, ULICA, NRDOMU, NRLOKALU, MIEJSCOWOS,
        KOD, KRAJ;
    QDate DATAURODZE; // invalid when empty
    bool EP_MIES = false; // contributions are deducted in their own month only
    std::array<suite::Decimal, 12> aUdzialy{}; // the share in the firm, percent, month 1 to 12
    std::array<suite::Decimal, 12> aSkladkiSpoleczne{}, aSkladkiZdrowotne{};
    // The partner owns the whole firm: every share is 100, or the table holds one partner.
    bool lCalaFirma = false;
    // The record itself, for the fields one import alone reads.
    std::optional<suite::dbf::Table> rekord;
};

// Record k.nWspolnik of the year's partners table with its contributions read through `zus`;
// none, with the reason for the failure page, when the table or the memo cannot be read.
std::optional<DaneWspolnika> czytajWspolnika(const KontekstImportu& k, ZusWspolnika& zus, QString& przyczyna);

struct DaneFirmy {
    std::array<bool, 4> kwartalnie{}; // RYCZ_KW1 to RYCZ_KW4: the lump sum of the quarter is paid for the quarter
    bool RYCZ_SUMNZ = false;          // amounts keep their groszy
    QString NIP, NAZWAPELNA;          // trimmed
    std::optional<suite::dbf::Table> rekord;
};

// The first record of the year's firm table; none with the reason when it cannot be read.
std::optional<DaneFirmy> czytajFirme(const KontekstImportu& k, QString& przyczyna);

// The firm's place of activity (MIEJSCE_DZ); without one, its address.
QString miejsceDzialalnosci(const suite::dbf::Table& firma);

// Writes the partner's identification and address into a person's data: items 1 to 4, 8,
// 13 to 22 and 24; the rest stay. An empty birth date leaves item 8 empty.
void wpiszDaneOsobowe(const DaneWspolnika& w, engine::DaneOsobowe& d);

// Writes an amount the way the user chose (kDodaj, kNadpisz): added to what the field holds or
// in its place; any other way writes nothing.
void wpiszSposobem(engine::FormularzDane& f, const QString& sposob, int pozycja, int sub, const suite::Decimal& wartosc);

} // namespace importowanie
