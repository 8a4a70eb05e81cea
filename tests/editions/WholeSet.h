// A user's full set: every return and annex the edition offers, switched on for each person the
// settlement mode lets file them.
#pragma once

#include "tests/edeclaration/EDeclarationForms.h"

#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"

namespace editionstest {

// The returns a couple files once jointly only for the taxpayer then. PIT/D goes with a
// different return in each mode (1 PIT-28, 2 PIT-36, 3 PIT-37).
inline void switchEverythingOn(engine::FormularzZestawienie& z, int mode) {
    const suite::FormSet& forms = z.edition().formSet;
    z.nSklada = mode;
    edecltest::fillPeople(z, mode != 1);
    z.lPitD = z.lPit2K = true;
    z.nPitDKogo = 1;
    z.nPitDGdzie = mode;
    for (int p = 1; p <= (mode == 1 ? 1 : 2); ++p) {
        if (mode != 2 || p == 1) {
            z.lPit36[p] = z.lPit37[p] = z.lPit36OrdZU[p] = z.lPit37OrdZU[p] = true;
            z.nPit36PitO[p] = z.nPit37PitO[p] = 1;
        }
        z.lPit28[p] = z.lPit36L[p] = z.lPit38[p] = z.lPit39[p] = true;
        z.lPit28OrdZU[p] = z.lPit36LOrdZU[p] = z.lPit38OrdZU[p] = z.lPit39OrdZU[p] = true;
        z.lDsf1[p] = z.lDsf1OrdZU[p] = forms.dsf1;
        z.nPit28PitO[p] = 1;
        // The 2018 PIT/O joins no PIT-36L: the program offers it only on PIT-28, PIT-36 and PIT-37.
        z.nPit36LPitO[p] = forms.pitOReturns.contains(QStringLiteral("PIT36L"));
        z.nPit28Pit28A[p] = forms.pit28A ? 2 : 0;
        z.nPit28Pit28B[p] = 2;
        z.nPit36PitB[p] = 2;
        z.nPit36PitBR[p] = z.nPit36PitDS[p] = z.nPit36PitMIT[p] = 1;
        z.nPit36LPitB[p] = z.nPit36LPitBR[p] = z.nPit36LPitDS[p] = z.nPit36LPitMIT[p] = 1;
        z.lPit36PitZ[p] = z.lPit36LPitZ[p] = z.lPitM[p] = true;
        z.nPitZG[p] = 2; // unmarked copies go with PIT-36
    }
}

} // namespace editionstest
