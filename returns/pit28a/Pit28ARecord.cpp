/*
 * Declares the PIT-28/A record, sums its copies for PIT-28, and registers both with the form
 * registry. The open block asks the set's registry for OtwieraniePit28A and passes it the person
 * and the copy as 0-based indexes. With no such service, it opens nothing. PIT-28 reaches
 * SUMYPIT28A through the UslugiPit28A object registered here.
 */
#include "returns/pit28a/Pit28ARecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/KopieZalacznika.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/WymianaDanychOsoby.h"

#include <memory>

namespace pit28a {

using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

const QString kKod = QStringLiteral("PIT28A");

class UslugiPit28AZestawu : public pit28::UslugiPit28A {
  public:
    // This forwards to the free function below, so that code holding only the registry service
    // gets the same sums.
    std::optional<pit28::PrzychodyPit28A> SUMYPIT28A(const FormularzZestawienie& z, int osoba) override {
        return pit28a::SUMYPIT28A(z, osoba);
    }
};

void otworzKopie(FormularzDane& f) {
    const FormularzZestawienie* z = f.Zestawienie();
    const OtwieraniePit28A* o = z ? z->registry().service<OtwieraniePit28A>() : nullptr;
    // nSklada and nZalacznikNr count from 1, and a missing value counts as 1. For example, copy
    // number 3 opens index 2.
    if (o && o->UruchomPit28A) o->UruchomPit28A(f.nSklada.value_or(1) - 1, f.nZalacznikNr.value_or(1) - 1);
}

} // namespace

void InicjalizujFormularzDanePIT28A(FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // The bindings total 32 fields: 3 for position 1, one each for positions 2 to 5, 4 each for
    // positions 6 and 7, and one each for the 17 positions from 8 to 24.
    zeznania::StronaRekordu(fd, 1).pole(1, 3).pola(2, 5).pole(6, 4).pole(7, 4).pola(8, kPozycji);
    fd.KorzystajZ(ObliczFormularzDanePIT28A, otworzKopie);
}

void ObliczFormularzDanePIT28A(FormularzDane& fd, int zmieniona, int sub, bool oblicz) {
    zeznania::identyfikacjaJednejOsoby(fd, zmieniona, sub, oblicz);
}

std::optional<pit28::PrzychodyPit28A> SUMYPIT28A(const FormularzZestawienie& z, int osoba) {
    if (!zeznania::osobaZestawu(osoba)) return std::nullopt;
    pit28::PrzychodyPit28A s;
    bool kopia = false;
    // It walks copy numbers 1 up to the person's copy count and skips numbers that have no record.
    // A count with no records found still gives nullopt.
    for (int nr = 1; nr <= z.nPit28Pit28A[osoba]; ++nr) {
        const FormularzDane* f = z.ZnajdzFormularz(osoba, kKod, nr);
        if (!f) continue;
        kopia = true;
        for (std::size_t i = 0; i < s.wlasna.size(); ++i)
            s.wlasna[i] += f->W(8 + int(i));
        for (std::size_t i = 0; i < s.najem.size(); ++i)
            s.najem[i] += f->W(14 + int(i));
        s.przetworzone += f->W(16);
        for (std::size_t i = 0; i < s.art17.size(); ++i)
            s.art17[i] += f->W(17 + int(i));
    }
    if (!kopia) return std::nullopt;
    return s;
}

void registerPit28A(engine::FormRegistry& registry) {
    // The declaration is installed only when the registry already knows PIT28A; the sums service
    // is provided either way.
    if (engine::FormDef* d = registry.find(kKod)) d->declare = InicjalizujFormularzDanePIT28A;
    registry.provide<pit28::UslugiPit28A>(std::make_shared<UslugiPit28AZestawu>());
}

} // namespace pit28a
