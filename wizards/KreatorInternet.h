// The internet-use deduction: asks for the amount spent in the tax year and stores it in the
// PIT/O of the chosen return (attaching one when the return has none), where the annex's
// computation divides it under the yearly limit; the person's other PIT/O copies give the
// deduction up, so that only one return claims it.
#pragma once

#include "wizards/KreatorOdliczeniePitO.h"

namespace wizards {

class KreatorInternet : public KreatorOdliczeniePitO {
  public:
    KreatorInternet();
    void Start();
    void MoznaOdliczyc() override { OdliczenieInternetu(); }
    void OdliczenieInternetu();
    void Koniec();
    QString NazwaOdliczeniaPrzyWyborzeFormularza() const override;
    // Where the year's PIT/O counts its internet row.
    bool LiczySieW(const QString& kod) const override;

  private:
    // Writes the amount of the amount step into `pito`; false when nothing was written.
    bool WpiszDaneDoPitO(engine::FormularzDane* pito);
};

// Runs the wizard modally on the open set; nothing without one. The ribbon's command and the
// internet fields of PIT/O start it.
void KREATORINTERNET();

} // namespace wizards
