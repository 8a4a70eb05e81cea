// What the PIT-36 computation asks of the annex only it takes in (PIT/M), besides the services
// every main return shares and those of the business annexes (PIT/Z, PIT/B, PIT/BR, PIT/DS,
// PIT/ZG). Each comes through the registry; a missing one answers zeros and no copies.
#pragma once

#include "returns/common/UslugiDzialalnosci.h"
#include "returns/common/UslugiZeznan.h"
#include "suite/Decimal.h"

#include <QList>
#include <QString>

namespace pit36 {

using zeznania::DrzewoFormularzy;
using zeznania::EdycjaPolOtwartegoFormularza;
using zeznania::PolaOtwartegoFormularza;
using zeznania::UslugiOrdZu;
using zeznania::UslugiPitB;
using zeznania::UslugiPitBR;
using zeznania::UslugiPitD;
using zeznania::UslugiPitDS;
using zeznania::UslugiPitO;
using zeznania::UslugiPitZ;
using zeznania::UslugiPitZG;

// PIT/M: income of minor children.
class UslugiPitM {
  public:
    virtual ~UslugiPitM() = default;
    // What 0 the income, any other the advance; 0 for person 0 or without the annex.
    virtual suite::Decimal WARTOSCIPITM(engine::FormularzZestawienie& z, int osoba, int co) = 0;
};

// The totals windows of PIT-36.
class SumatoryPit36 {
  public:
    virtual ~SumatoryPit36() = default;
    // Re-totals one window of `fd` for the additional-totals option `dodatkowe` and writes it
    // into that form, whichever form is shown.
    virtual void PODSUMUJSUMATORPIT36(engine::FormularzDane& fd, int okno, bool dodatkowe, bool wpisz) = 0;
};

} // namespace pit36
