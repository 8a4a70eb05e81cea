// What the PIT-28 computation asks of its neighbours: the services every main return shares,
// and the PIT-28/B annex's revenue totals, which that module provides through the registry.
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

class UslugiPit28B {
  public:
    virtual ~UslugiPit28B() = default;
    // The totals of person `osoba`'s copies in set `z`; nothing when the set holds none.
    virtual std::optional<PrzychodyPit28B> SUMYPIT28B(const engine::FormularzZestawienie& z, int osoba) = 0;
};

} // namespace pit28
