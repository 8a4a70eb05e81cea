#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/TaxScale.h"
#include "returns/pit36/Pit36Compute.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"

namespace pit36 {

suite::Decimal POLICZPIT36PODATEK(const PozycjePit36& poz, const engine::FormularzDane& fd) {
    const engine::FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return {};
    const auto& skala = z->edition().tax.scale;
    const bool indywidualnie = fd.Pole(poz.sposob) == QLatin1String("1");
    // The spouse's foreign income counts only on the spouses' joint return.
    const int zagr = poz.dochodZagraniczny;
    const suite::Decimal zagraniczny = fd.W(zagr) + (z->nSklada == 2 ? fd.W(zagr + 1) : suite::Decimal());
    suite::Decimal podstawa = fd.W(poz.podstawa);
    suite::Decimal lacznie;
    if (zagraniczny > 0) {
        lacznie = fd.W(poz.doOpodatkowania) + zagraniczny;
        if (!indywidualnie) lacznie = lacznie / 2;
        podstawa = suite::ZAOKRAGLIJ(lacznie, 0);
    }
    suite::Decimal podatek = sections::OBLICZPODATEKWGSKALI(skala, podstawa);
    // The rate found on the income with the foreign part applies to the domestic base only
    // (a typed negative income can leave no total to find it on).
    if (zagraniczny > 0 && lacznie > 0) {
        const suite::Decimal stopa = suite::ZAOKRAGLIJ(podatek / lacznie * 100, 2);
        podatek = fd.W(poz.podstawa) * stopa / 100;
    }
    if (podatek < 0) podatek = 0;
    if (poz.zaokraglijPrzedPodwojeniem) podatek = suite::ZAOKRAGLIJ(podatek, 2);
    return indywidualnie ? podatek : podatek * 2;
}

} // namespace pit36
