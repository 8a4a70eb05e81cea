// The PIT/B (16) annex inside a 2018 PIT-36 or PIT-36L e-declaration: one annex per copy, each
// with its own activities and partnerships in fixed positions; copy 1's carries part D. Under
// PIT-36 (creation parameter 1) the annex carries its subject, the person by NIP without a
// role; under PIT-36L (2) none. A block with a missing text raises a note of the main return.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace pitb {

class EDeklaracjaPitB2018 : public edeclaration::EDeklaracjaWspolne {
  public:
    explicit EDeklaracjaPitB2018(engine::FormularzDane* fd = nullptr) : EDeklaracjaWspolne(fd) {}
    QString className() const override { return QStringLiteral("EDeklaracjaPitB2018"); }

    edeclaration::EDeklaracja& Stworz() override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    // The annex adds no rows to the preview, not even its subject.
    void WypelnijWierszeIntefejsu(edeclaration::EDeklaracjaInterfejs&) override {}

    // Activity block B.1 (n 7) or B.2 (n 13), when any of its six positions holds something.
    EDeklaracjaPitB2018& DodajDzialalnoscGospodarcza(int n);
    // Partnership block C.1 (n 19), C.2 (30) or C.3 (41), when any of its eleven holds something.
    EDeklaracjaPitB2018& DodajZUdzialowWSpolce(int n);

  private:
    bool maTekst(int n) const;
};

} // namespace pitb
