// The figures PIT/O and its main return exchange: the annex's totals for the return, the tax
// the return leaves for deductions from tax, the child relief entered, the return's
// recomputation after the annex changed, and the copies of one series.
//
// The annex and its return recompute each other; two guards bound the chain: the open form is
// never recomputed from here, and a form whose own full recomputation is running
// (lUaktualniany) is read with its stored values.
#pragma once

#include "suite/Decimal.h"

#include <QList>
#include <QString>

namespace engine {
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace pito {

// What PIT-28 does before PIT/O recomputes it: its revenue from the attached PIT-28/B annexes,
// for person `osoba` of set `z`.
class UslugiPit28DlaPitO {
  public:
    virtual ~UslugiPit28DlaPitO() = default;
    virtual void UZUPELNIJPIT28ZZALACZNIKOW(engine::FormularzZestawienie& z, int osoba) = 0;
};

struct PozycjePitO;

// Each function reads the positions of the year's table `poz`.

// The person's PIT/O total of deductions from income (kind 0) or from tax (any other kind) on
// the return `zeznanie`; 0 for person 0 or without the annex. Recomputes copy 1 first unless
// it is open or already being recomputed.
suite::Decimal ODLICZENIAPITO(const PozycjePitO& poz, engine::FormularzZestawienie& z, int osoba, int rodzaj,
                              const QString& zeznanie);
// The tax of the person's return left for deductions from tax; may be negative; 0 for a return
// the year's annex does not join.
suite::Decimal LIMITZPODATKUPITO(const PozycjePitO& poz, const engine::FormularzZestawienie& z, int osoba,
                                 const QString& zeznanie);
// Caps part C rows 1 and 2 of the person's copy 1 in a chain with that tax and returns what
// the four positions leave for the child relief.
suite::Decimal LIMITNADZIECIPOLICZPITO(const PozycjePitO& poz, engine::FormularzZestawienie& z, int osoba,
                                       const QString& zeznanie);
// The child relief of the person entered in the annex.
suite::Decimal WPISANEODLICZENIEZTYTULUDZIECIPITO(const PozycjePitO& poz, const engine::FormularzZestawienie& z,
                                                   int osoba, const QString& zeznanie);
// Recomputes the main return after the annex changed (not when it is the open form).
void PODLICZGLOWNYDLAPITO(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie);
// Appends every copy of the series `kopia` belongs to (same person and return), copy 1 first;
// copies the count promises but the set lacks are skipped.
void ZBIERZZALICZNIKIPITO(const engine::FormularzDane& kopia, QList<engine::FormularzDane*>& lista);

} // namespace pito
