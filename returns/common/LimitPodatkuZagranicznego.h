// The credit for tax paid abroad on the flat-rate and capital returns: the tax paid abroad on
// the person's PIT/ZG income, up to the return's tax times the foreign share of its income.
// The worksheet's five rows are hidden sub-fields 2 to 6 of the credit position; sub-field 1
// is the credit itself.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "suite/Decimal.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace zeznania {

struct PozycjeLimituZagranicznego {
    const char16_t* zeznanie;    // the return's code on its PIT/ZG copies
    int odliczenie;              // the credit, with the worksheet rows as sub-fields 2 to 6
    std::array<int, 2> dochody;  // the return's income positions (row 2 is their sum; 0 for none)
    int podatek;                 // the tax the limit is a share of
};

enum WierszLimitu { kDochodZagranica = 2, kDochodLacznie, kPodatekZagranica, kLimit, kPrzysluguje };

// The person's PIT/ZG revenue, costs and tax paid abroad on the return, in set `z` (not
// necessarily the open one); zeros without the annex.
inline std::array<suite::Decimal, 3> sumyPitZG(const engine::FormularzZestawienie& z, int osoba, const char16_t* kod) {
    if (auto* zg = z.registry().service<UslugiPitZG>())
        return zg->POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(z, osoba, QString::fromUtf16(kod));
    return {};
}

// Fills the worksheet and the credit. The foreign share is at most the whole income, and with
// no positive total income there is no limit, so the credit never exceeds the tax.
inline void obliczLimitPodatkuZagranicznego(engine::FormularzDane& fd, const PozycjeLimituZagranicznego& p) {
    const engine::FormularzZestawienie* z = fd.Zestawienie();
    const auto [przychod, koszty, podatek] =
        z ? sumyPitZG(*z, fd.KtoSklada(), p.zeznanie) : std::array<suite::Decimal, 3>{};
    const int n = p.odliczenie;
    fd.PSub(n, kDochodZagranica, std::max(suite::Decimal(), przychod - koszty));
    fd.PSub(n, kDochodLacznie, fd.W(p.dochody[0]) + (p.dochody[1] ? fd.W(p.dochody[1]) : suite::Decimal()));
    fd.PSub(n, kPodatekZagranica, podatek);
    const suite::Decimal zagranica = fd.WSub(n, kDochodZagranica), lacznie = fd.WSub(n, kDochodLacznie);
    suite::Decimal limit;
    if (!zagranica.isZero() && lacznie > 0)
        limit = zagranica < lacznie ? fd.W(p.podatek) * zagranica / lacznie : fd.W(p.podatek);
    fd.PSub(n, kLimit, limit);
    fd.PSub(n, kPrzysluguje, std::min(limit, fd.WSub(n, kPodatekZagranica)));
    fd.P(n, fd.WSub(n, kPrzysluguje));
}

} // namespace zeznania
