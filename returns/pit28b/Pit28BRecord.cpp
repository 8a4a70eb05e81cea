#include "returns/pit28b/Pit28BRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/StronaRekordu.h"

#include <memory>

namespace pit28b {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

const QString kKod = QStringLiteral("PIT28B");

class UslugiPit28BZestawu : public pit28::UslugiPit28B {
  public:
    std::optional<pit28::PrzychodyPit28B> SUMYPIT28B(const FormularzZestawienie& z, int osoba) override {
        return pit28b::SUMYPIT28B(z, osoba);
    }
};

void otworzKopie(FormularzDane& f) {
    const FormularzZestawienie* z = f.Zestawienie();
    const OtwieraniePit28B* o = z ? z->registry().service<OtwieraniePit28B>() : nullptr;
    if (o && o->UruchomPit28B) o->UruchomPit28B(f.nSklada.value_or(1) - 1, f.nZalacznikNr.value_or(1) - 1);
}

} // namespace

void InicjalizujFormularzDanePIT28B(FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: identification, the first partnership whole, the start of the second.
    zeznania::StronaRekordu(fd, 1).pola(1, 6).pola(7, 35).pola(7, 16);
    // Page 2: the rest of the second partnership, C.3 and part D.
    zeznania::StronaRekordu(fd, 2).pola(17, 35).pola(36, 48);
    fd.KorzystajZ(ObliczFormularzDanePIT28B, otworzKopie);
}

void ObliczFormularzDanePIT28B(FormularzDane& fd, int zmieniona, int, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    const int osoba = fd.KtoSklada();
    if (!zeznania::osobaZestawu(osoba)) return;
    zeznania::wymienIdentyfikacje(fd, *z, osoba, zmieniona >= 1 && zmieniona <= 5,
                                  {{1, 1}, {2, zeznania::kRok}, {3, 3}, {4, 4}, {5, 8}});
    if (!oblicz) return;
    if (zmieniona == 1) sections::FORMULARZDANESPRAWDZNIP(fd, 1);
    fd.T(6, zeznania::dwaZnaki(z->nPit28Pit28B[osoba]));
    for (int r = 1; r <= 2; ++r) {
        Decimal przychod;
        for (int p = 11; p <= 22; ++p)
            przychod += fd.WSub(p, r);
        fd.PSub(10, r, przychod);
        const Decimal udzial = fd.WSub(9, r);
        for (int p = 23; p <= 35; ++p)
            fd.PSub(p, r, fd.WSub(p - 13, r) * udzial / Decimal(100));
    }
    for (int k = 0; k < 12; ++k)
        fd.P(36 + k, fd.WSub(24 + k, 1) + fd.WSub(24 + k, 2));
}

std::optional<pit28::PrzychodyPit28B> SUMYPIT28B(const FormularzZestawienie& z, int osoba) {
    if (!zeznania::osobaZestawu(osoba)) return std::nullopt;
    pit28::PrzychodyPit28B s;
    bool kopia = false;
    for (int nr = 1; nr <= z.nPit28Pit28B[osoba]; ++nr) {
        const FormularzDane* f = z.ZnajdzFormularz(osoba, kKod, nr);
        if (!f) continue;
        kopia = true;
        for (std::size_t i = 0; i < 6; ++i) {
            s.spolki[i] += f->W(36 + int(i));
            s.art17[i] += f->W(42 + int(i));
        }
    }
    if (!kopia) return std::nullopt;
    return s;
}

void registerPit28B(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(kKod)) d->declare = InicjalizujFormularzDanePIT28B;
    registry.provide<pit28::UslugiPit28B>(std::make_shared<UslugiPit28BZestawu>());
}

} // namespace pit28b
