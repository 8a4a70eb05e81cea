/*
 * Computes the PIT/M annex from its typed amounts, answers PIT-36's request for B.3's figures and
 * installs both on the registry. Recalculation fills B.1, then B.2, then halves B.2's sums and
 * adds them to B.1's into B.3. The order matters because each step reads positions the previous
 * one wrote. The declaration block and the service hold the year's positions by reference, so
 * those positions must outlive the registry.
 */
#include "returns/pitm/PitMRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/WymianaDanychOsoby.h"
#include "returns/pit36/Pit36Services.h"
#include "suite/Rounding.h"

#include <array>

namespace pitm {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

// An advance never exceeds the row's revenue and goes in whole złoty.
void zaliczka(FormularzDane& fd, int pozycja, int przychod) {
    // The cap comes before the rounding. For example, revenue 100.40 with an advance of 150 is
    // first capped to 100.40 and then rounded to whole złoty.
    fd.Ogr(pozycja, fd.W(przychod));
    fd.P(pozycja, suite::ZAOKRAGLIJ(fd.W(pozycja), 0));
}

// One part's four rows and its sum row (revenue, costs, income, advance); losses stay out.
void czesc(FormularzDane& fd, const CzescPitM& c) {
    for (const WierszPitM& r : c.zrodla) {
        if (r.koszty) {
            // A negative balance reaches the loss position as its opposite. For example, revenue
            // 1000 with costs 1200 gives x = -200, so the income position is given -200 and the
            // loss position 200.
            const Decimal x = fd.W(r.przychod) - fd.W(r.koszty);
            fd.NZero(r.dochod, x);
            fd.NZero(r.strata, -x);
        } else {
            // The pensions row has no costs column (koszty 0), so its income is its revenue.
            fd.NZero(r.dochod, fd.W(r.przychod));
        }
        zaliczka(fd, r.zaliczka, r.przychod);
    }
    // The sums are read back from the positions after the row writes, so they add what the rows
    // were left with. Costs are summed only where the row has a costs column, so position 0 is
    // never read.
    Decimal przychod, koszty, dochod, zaliczki;
    for (const WierszPitM& r : c.zrodla) {
        przychod += fd.W(r.przychod);
        if (r.koszty) koszty += fd.W(r.koszty);
        dochod += fd.W(r.dochod);
        zaliczki += fd.W(r.zaliczka);
    }
    fd.P(c.razem.przychod, przychod);
    fd.P(c.razem.koszty, koszty);
    fd.P(c.razem.dochod, dochod);
    fd.P(c.razem.zaliczka, zaliczki);
}

class UslugiPitMZestawu : public pit36::UslugiPitM {
  public:
    explicit UslugiPitMZestawu(const PozycjePitM& p) : p_(p) {}
    Decimal WARTOSCIPITM(FormularzZestawienie& z, int osoba, int co) override {
        return pitm::WARTOSCIPITM(z, osoba, co, p_);
    }

  private:
    const PozycjePitM& p_;
};

} // namespace

void ObliczFormularzDanePITM(FormularzDane& fd, int zmieniona, int sub, bool oblicz, const PozycjePitM& p) {
    // Nothing is computed when the identification step returns false or in expert mode (`oblicz`
    // false).
    if (!zeznania::identyfikacjaJednejOsoby(fd, zmieniona, sub, oblicz) || !oblicz) return;

    czesc(fd, p.b1);
    czesc(fd, p.b2);
    // The halves are rounded to groszy before B.3 adds them. For example, B.1 income 2000 and B.2
    // income 1234.50 give a half of 617.25 and a B.3 income of 2617.25.
    fd.P(p.polowaDochodu, suite::ZAOKRAGLIJ(fd.W(p.b2.razem.dochod) / 2, 2));
    fd.P(p.polowaZaliczki, suite::ZAOKRAGLIJ(fd.W(p.b2.razem.zaliczka) / 2, 2));
    fd.P(p.dochod, fd.W(p.b1.razem.dochod) + fd.W(p.polowaDochodu));
    fd.P(p.zaliczka, fd.W(p.b1.razem.zaliczka) + fd.W(p.polowaZaliczki));
}

Decimal WARTOSCIPITM(FormularzZestawienie& z, int osoba, int co, const PozycjePitM& p) {
    // Only persons 1 and 2 are looked up, and only when the set's lPitM marks the annex. Otherwise
    // a default Decimal is returned.
    if (osoba < 1 || osoba > 2 || !z.lPitM[osoba]) return {};
    const FormularzDane* fd = z.ZnajdzFormularz(osoba, QStringLiteral("PITM"));
    if (!fd) return {};
    return fd->W(co == 0 ? p.dochod : p.zaliczka);
}

void InicjalizujFormularzDanePITM(FormularzDane& fd, const PozycjePitM& p) {
    fd.UstalLiczbePol(kPozycji);
    zeznania::StronaRekordu(fd, 1).pole(1, 3).pola(2, kPozycji);
    fd.KorzystajZ([&p](FormularzDane& f, int zmieniona, int sub, bool oblicz) {
        ObliczFormularzDanePITM(f, zmieniona, sub, oblicz, p);
    }, [](FormularzDane& f) {
        FormularzZestawienie* z = f.Zestawienie();
        const OtwieraniePitM* o = z ? z->registry().service<OtwieraniePitM>() : nullptr;
        if (o && o->UruchomPitM) o->UruchomPitM(f.KtoSklada() - 1);
    });
}

void registerPitM(engine::FormRegistry& registry, const RokPitM& rok) {
    // Without a "PITM" definition in the registry, no declaration is installed. The lambda keeps
    // `rok.pozycje` by reference.
    if (engine::FormDef* d = registry.find(QStringLiteral("PITM")))
        d->declare = [&p = rok.pozycje](FormularzDane& fd) { InicjalizujFormularzDanePITM(fd, p); };
    registry.provide<pit36::UslugiPitM>(std::make_shared<UslugiPitMZestawu>(rok.pozycje));
}

} // namespace pitm
