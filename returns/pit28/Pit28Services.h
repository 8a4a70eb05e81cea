// What the PIT-28 computation asks of its neighbours: the services every main return shares,
// and the revenue totals of the PIT-28/A and PIT-28/B annexes, which those modules provide
// through the registry.
// A missing service answers nothing: no deductions, no annex attached, no totals.
#pragma once

#include "returns/common/UslugiZeznan.h"
#include "suite/Decimal.h"

#include <array>
#include <optional>

namespace engine {
class FormularzZestawienie;
}

namespace pit28 {

using zeznania::DrzewoFormularzy;
using zeznania::UslugiOrdZu;
using zeznania::UslugiPitD;
using zeznania::UslugiPitO;

// The partnership revenue of a person's PIT-28/B copies, summed by rate over the copies, in
// the annex's six rate columns: 3.0, 5.5, 8.5, 10, 17 and 20 per cent.
struct PrzychodyPit28B {
    std::array<suite::Decimal, 6> spolki{}; // revenue from partnerships
    std::array<suite::Decimal, 6> art17{};  // revenue at the rate the tax office set (art. 17)
};

// The revenue rows of a person's PIT-28/A copies, summed over the copies: own business at the
// six rates of row 1 of PIT-28 (3.0 to 20 per cent), rental at 8.5 and 12.5, processed
// products at 2.0, and revenue at the rate the tax office set at all eight rates.
struct PrzychodyPit28A {
    std::array<suite::Decimal, 6> wlasna{};
    std::array<suite::Decimal, 2> najem{};
    suite::Decimal przetworzone;
    std::array<suite::Decimal, 8> art17{};
};

class UslugiPit28A {
  public:
    virtual ~UslugiPit28A() = default;
    // The totals of person `osoba`'s copies in set `z`; nothing when the set holds none.
    virtual std::optional<PrzychodyPit28A> SUMYPIT28A(const engine::FormularzZestawienie& z, int osoba) = 0;
};

class UslugiPit28B {
  public:
    virtual ~UslugiPit28B() = default;
    // The totals of person `osoba`'s copies in set `z`; nothing when the set holds none.
    virtual std::optional<PrzychodyPit28B> SUMYPIT28B(const engine::FormularzZestawienie& z, int osoba) = 0;
};

} // namespace pit28
