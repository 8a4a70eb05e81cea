// The 2018 PIT-28/B (15) annex inside a 2018 PIT-28 e-declaration: one annex per copy, each
// partnership in its own fixed positions (C.1 from P_7, C.2 from P_36), then C.3; no subject.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace pit28b {

class EDeklaracjaPit28B2018 : public edeclaration::EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPit28B2018(engine::FormularzDane* fd = nullptr) : EDeklaracjaWspolne(fd) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPit28B2018"); }

    edeclaration::EDeklaracja& Stworz() override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    void WypelnijWierszeIntefejsu(edeclaration::EDeklaracjaInterfejs&) override {}
};

} // namespace pit28b
