// The child relief of a set: each child's relief divided between the spouses across their
// returns and limited by the tax each has left for it, and the refund of the unused part up
// to the social and health contributions (FormularzZestawienie::ObliczOdliczeniaDzieci).
//
// Child rows and the working structure aDzieciUZ stay record-stream values, because they are
// saved as such; the computation reads them into typed values and writes its results back.
#pragma once

#include "suite/Decimal.h"

#include <QString>

namespace suite {
struct ChildRelief;
class Value;
} // namespace suite

namespace engine {

class FormularzZestawienie;

// What the child relief reads of the PIT/O annex. The PIT/O module provides it through the
// registry (FormRegistry::provide); without it every person has no tax room and no relief
// entered in an annex.
class UslugiPitODlaUlgiNaDzieci {
  public:
    virtual ~UslugiPitODlaUlgiNaDzieci() = default;
    // The tax of the person's return of that code in set `z` left for the child relief, after
    // the PIT/O deductions that come before it (person 1 the taxpayer, 2 the spouse).
    virtual suite::Decimal LIMITNADZIECIPOLICZPITO(FormularzZestawienie& z, int osoba, const QString& zeznanie) = 0;
    // The child relief the person entered in the PIT/O annex of that return.
    virtual suite::Decimal WPISANEODLICZENIEZTYTULUDZIECIPITO(FormularzZestawienie& z, int osoba,
                                                              const QString& zeznanie) = 0;
};

// Items of a child row (1-based, as the row is kept in the set).
namespace wiersz_dziecka {
inline constexpr int kImie = 1, kNazwisko = 2, kPesel = 3, kDataUrodzenia = 4;
inline constexpr int kMiesiacePodatnika = 5, kMiesiaceMalzonka = 6;
inline constexpr int kLimitDziecka = 7, kLimitPodatnika = 8, kLimitMalzonka = 9; // {proposed, actual}
inline constexpr int kPrzyznanaPodatnikowi = 10, kPrzyznanaMalzonkowi = 11;
inline constexpr int kOdliczonaPodatnikowi = 12, kOdliczonaMalzonkowi = 13;
inline constexpr int kElementow = 13;
} // namespace wiersz_dziecka

// A child row as the children wizard edits it, from a row of the set: a copy of its own whose
// birth date is a date when the stored text names a real day (DDMMYYYY), none when it is
// empty, and the stored text itself otherwise; its months and limits kept and its relief
// amounts (items 10 to 13) at 0.
suite::Value SkopiujDziecko(const suite::Value& wiersz);
// The birth date of an edited row as the set keeps it: a date as eight digits DDMMYYYY, a text
// the user left as it was stored unchanged, else "".
QString DataUrodzeniaDoZapisu(const suite::Value& data);
// A child can have the relief only when its row (as the set keeps it) has a PESEL, or else a
// first name, a surname and a birth date that names a real day.
bool DzieckoKompletne(const suite::Value& wiersz);

// Elements of aDzieciUZ (1-based; each a pair {taxpayer, spouse}).
namespace dzieci_uz {
inline constexpr int kSkladki = 1;        // contributions the refund is limited to
inline constexpr int kSkladkiUzytkownika = 2; // the user's amount replacing element 1
inline constexpr int kNiewykorzystana = 3; // relief allotted less relief deducted, not below 0
inline constexpr int kZwrot = 4;          // the refund of the unused relief
inline constexpr int kZwrotUzytkownika = 5; // the user's amount replacing element 4
inline constexpr int kPrzyznana = 6;      // relief allotted
inline constexpr int kElementow = 7;
} // namespace dzieci_uz

// The family situations that set the income limit of the relief for one child.
enum class SytuacjaRodzinna {
    WZwiazkuMalzenskim, // married all year: the spouses' joint income
    SamotnieWychowujacy,
    NiepozostajacyWZwiazku, // not married, also for part of the year
};

// The returns whose tax the relief is taken from: the scale's tax of PIT-36 and PIT-37 (art. 27f
// ust. 1); a deduction entered with any other return counts nowhere.
bool ZeznanieZUlgaNaDzieci(const QString& kod);

// True when a yearly income (less the social contributions) does not exceed the limit for
// one child in that situation. The relief computation itself makes no income test: the
// children wizard only reminds the user of these limits.
bool DochodWLimicieDlaJednegoDziecka(const suite::ChildRelief& stale, SytuacjaRodzinna sytuacja,
                                      suite::Decimal dochod);

} // namespace engine
