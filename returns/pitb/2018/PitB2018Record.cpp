/*
 * Wires the 2018 PIT/B record into the form registry. A fresh form data gets 57 positions split
 * over two pages, plus the 2018 compute hook and an open block. The PITB form definition takes
 * that declaration, the main returns reach the 2018 totals through a service object, and the
 * e-declaration class is registered under the PITB code.
 */
#include "returns/pitb/2018/PitB2018Record.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/pitb/2018/EDeklaracjaPitB2018.h"
#include "returns/pitb/2018/PitB2018Compute.h"
#include "returns/pitb/PitBRecord.h"

namespace pitb {

namespace {

// The 2018 PIT/B totals of the set asked about, for PIT-36, PIT-36L, PIT/Z and the PIT/BR cap.
class UslugiPitB2018 : public zeznania::UslugiPitB {
  public:
    // Forwards to the 2018 totals; the set passed here binds to the computation's const reference,
    // so asking for totals changes nothing in the set.
    QList<suite::Decimal> OBLICZSUMYPITB(engine::FormularzZestawienie& z, int osoba, const QString& zeznanie) override {
        return OBLICZSUMYPITB2018(z, osoba, zeznanie);
    }
};

} // namespace

void InicjalizujFormularzDanePITB2018(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji2018);
    // Page 1 takes positions 1 to 29 (kPierwszaPozycjaStrony2_2018 − 1 = 29) and page 2 takes 30
    // to 57, so each of the 57 positions belongs to exactly one page.
    zeznania::StronaRekordu(fd, 1).pola(1, kPierwszaPozycjaStrony2_2018 - 1);
    zeznania::StronaRekordu(fd, 2).pola(kPierwszaPozycjaStrony2_2018, kPozycji2018);
    // The open block is built from the PIT/B opener, so opening the record goes through the same
    // copy-launch path as the menus.
    fd.KorzystajZ(ObliczFormularzDanePITB2018, zeznania::blokOtwarcia(&OtwieraniePitB::UruchomPitB));
}

void registerPitB_2018(engine::FormRegistry& registry) {
    // Without a PITB definition in the registry, the declaration is not installed, but the totals
    // service and the e-declaration are still provided below.
    if (engine::FormDef* d = registry.find(QStringLiteral("PITB"))) d->declare = InicjalizujFormularzDanePITB2018;
    registry.provide<zeznania::UslugiPitB>(std::make_shared<UslugiPitB2018>());
    edeclaration::rejestrujEDeklaracje<EDeklaracjaPitB2018>(registry, QStringLiteral("PITB"),
                                                            QStringLiteral("EDeklaracjaPitB2018"));
}

} // namespace pitb
