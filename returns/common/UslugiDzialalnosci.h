// What the main returns with business income (PIT-36, PIT-36L) and PIT/Z ask of the business
// annexes (PIT/Z, PIT/B, PIT/BR, PIT/DS, PIT/ZG): each annex module provides its own interface through the registry (the registry
// keeps one provider per interface); a missing one answers zeros. Each answers for the set it
// is asked about.
#pragma once

#include "suite/Decimal.h"

namespace engine {
class FormularzZestawienie;
}

#include <QList>
#include <QString>
#include <array>

namespace zeznania {

// PIT/Z: the business row of a person's return.
class UslugiPitZ {
  public:
    virtual ~UslugiPitZ() = default;
    // Recomputes the person's PIT/Z and gives revenue, costs, income, loss and the amount of
    // the exempt-income cell (five numbers).
    virtual QList<suite::Decimal> OBLICZSUMYPITZ(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) = 0;
};

// PIT/B: the business income of a person's copies attached to a return.
class UslugiPitB {
  public:
    virtual ~UslugiPitB() = default;
    // Revenue, costs, income and loss over the person's copies (four numbers); zeros without one.
    virtual QList<suite::Decimal> OBLICZSUMYPITB(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) = 0;
};

// PIT/BR: the research-and-development relief.
class UslugiPitBR {
  public:
    virtual ~UslugiPitBR() = default;
    // Runs the full computation of the person's first copy on the return, whatever the mode.
    virtual void przeliczPitBR(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) = 0;
    // The deduction of the person's first copy, through its cap; 0 without one and for person 0.
    virtual suite::Decimal ODLICZENIAPITBR(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) = 0;
};

// PIT/DS: the special branches of agricultural production.
class UslugiPitDS {
  public:
    virtual ~UslugiPitDS() = default;
    // Revenue, costs, income and loss over the person's copies (four numbers).
    virtual QList<suite::Decimal> OBLICZSUMYPITDS(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) = 0;
};

// PIT/ZG: foreign income, one copy per country.
class UslugiPitZG {
  public:
    virtual ~UslugiPitZG() = default;
    // Copies of the person's PIT/ZG; kind 1 counts those that go with PIT-36 or PIT-37, kind 2
    // those that go with PIT-36L.
    virtual int ILEPITZG(const engine::FormularzZestawienie& z, int osoba, int rodzaj) = 0;
    // The foreign income that raises the rate, summed over the person's copies.
    virtual suite::Decimal KWOTA26PITZG(const engine::FormularzZestawienie& z, int osoba) = 0;
    // Revenue, costs and tax paid abroad over the person's copies that go with the return
    // `zeznanie` ("PIT36L", "PIT38", "PIT39"); zeros for a return that takes none.
    virtual std::array<suite::Decimal, 3> POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(const engine::FormularzZestawienie&,
                                                                              int, const QString&) {
        return {};
    }
};

} // namespace zeznania
