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

// Part A: identifier kind, NIP, PESEL, surname, first name, birth date.
constexpr std::array<zeznania::PoleDanychOsoby, 6> kOsobaPitM{
    {{1, 1, 14}, {1, 2, 1}, {1, 3, 13}, {3, 1, 3}, {4, 1, 4}, {5, 1, 8}}};

// First positions of the four rows of B.1 and B.2: pensions (revenue, income, advance), then
// three rows of revenue, costs, income, loss, advance.
constexpr int kB1 = 6, kB2 = 28;

// An advance never exceeds the row's revenue and goes in whole złoty.
void zaliczka(FormularzDane& fd, int pozycja, int przychod) {
    fd.Ogr(pozycja, fd.W(przychod));
    fd.P(pozycja, suite::ZAOKRAGLIJ(fd.W(pozycja), 0));
}

// One part's four rows and its sum row (revenue, costs, income, advance); losses stay out.
void czesc(FormularzDane& fd, int N) {
    fd.NZero(N + 1, fd.W(N));
    zaliczka(fd, N + 2, N);
    for (int r = N + 3; r <= N + 13; r += 5) {
        const Decimal x = fd.W(r) - fd.W(r + 1);
        fd.NZero(r + 2, x);
        fd.NZero(r + 3, -x);
        zaliczka(fd, r + 4, r);
    }
    fd.P(N + 18, fd.W(N) + fd.W(N + 3) + fd.W(N + 8) + fd.W(N + 13));
    fd.P(N + 19, fd.W(N + 4) + fd.W(N + 9) + fd.W(N + 14));
    fd.P(N + 20, fd.W(N + 1) + fd.W(N + 5) + fd.W(N + 10) + fd.W(N + 15));
    fd.P(N + 21, fd.W(N + 2) + fd.W(N + 7) + fd.W(N + 12) + fd.W(N + 17));
}

class UslugiPitMZestawu : public pit36::UslugiPitM {
  public:
    Decimal WARTOSCIPITM(FormularzZestawienie& z, int osoba, int co) override { return pitm::WARTOSCIPITM(z, osoba, co); }
};

} // namespace

void ObliczFormularzDanePITM(FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    const int osoba = fd.KtoSklada();
    if (!z || osoba < 1 || osoba > 2) return;
    if (zmieniona == 1 && sub == 3) sections::PRZEPISZDATEZPESELU(fd, 1, 3, 5);
    const bool zFormularza = zmieniona >= 1 && zmieniona <= 5;
    if (zFormularza) {
        if (zmieniona == 1) zeznania::dataUrodzeniaZPeselu(fd, 1, 5);
        z->cRok = fd.Pole(2);
    } else {
        fd.T(2, z->cRok);
    }
    zeznania::wymienDaneOsoby(fd, z->aDaneOsobowe[osoba], kOsobaPitM, zFormularza);
    if (!oblicz) return;

    if (zmieniona == 1 && fd.WSub(1, 1) == 0) sections::FORMULARZDANESPRAWDZNIP(fd, 1, 2);
    if ((zmieniona == 1 || zmieniona == 5) && fd.WSub(1, 1) == 1) sections::FORMULARZDANESPRAWDZPESEL(fd, 5, 1, 1, 3);

    czesc(fd, kB1);
    czesc(fd, kB2);
    fd.P(50, suite::ZAOKRAGLIJ(fd.W(48) / 2, 2));
    fd.P(51, suite::ZAOKRAGLIJ(fd.W(49) / 2, 2));
    fd.P(52, fd.W(26) + fd.W(50));
    fd.P(53, fd.W(27) + fd.W(51));
}

Decimal WARTOSCIPITM(FormularzZestawienie& z, int osoba, int co) {
    if (osoba < 1 || osoba > 2 || !z.lPitM[osoba]) return {};
    const FormularzDane* fd = z.ZnajdzFormularz(osoba, QStringLiteral("PITM"));
    if (!fd) return {};
    return fd->W(co == 0 ? 52 : 53);
}

void InicjalizujFormularzDanePITM(FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    zeznania::StronaRekordu(fd, 1).pole(1, 3).pola(2, kPozycji);
    fd.KorzystajZ(ObliczFormularzDanePITM, [](FormularzDane& f) {
        FormularzZestawienie* z = f.Zestawienie();
        const OtwieraniePitM* o = z ? z->registry().service<OtwieraniePitM>() : nullptr;
        if (o && o->UruchomPitM) o->UruchomPitM(f.KtoSklada() - 1);
    });
}

void registerPitM(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PITM"))) d->declare = InicjalizujFormularzDanePITM;
    registry.provide<pit36::UslugiPitM>(std::make_shared<UslugiPitMZestawu>());
}

} // namespace pitm
