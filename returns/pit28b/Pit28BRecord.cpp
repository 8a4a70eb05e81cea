/*
 * PIT-28/B logic shared by every year's layout. It works from a PozycjePit28B that gives each
 * partnership block's position offset and sub-field and the first C.3 position. ObliczPit28B fills
 * one copy: identification from the set, the annex count, each block's revenue total and share
 * amounts, then C.3 as the sum over blocks. SUMYPIT28B adds up C.3 over all of a person's copies
 * for PIT-28 and is reached through the service from uslugiSum. otworzKopie hands the copy to the
 * opener service.
 */
#include "returns/pit28b/Pit28BRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/sections/data/IdentifierChecks.h"
#include "returns/common/KopieZalacznika.h"

#include <algorithm>
#include <memory>

namespace pit28b {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::Decimal;

namespace {

const QString kKod = QStringLiteral("PIT28B");

class UslugiPit28BZestawu : public pit28::UslugiPit28B {
  public:
    explicit UslugiPit28BZestawu(const PozycjePit28B& t) : t_(t) {}
    std::optional<pit28::PrzychodyPit28B> SUMYPIT28B(const FormularzZestawienie& z, int osoba) override {
        return pit28b::SUMYPIT28B(t_, z, osoba);
    }

  private:
    PozycjePit28B t_;
};

} // namespace

void otworzKopie(FormularzDane& f) {
    const FormularzZestawienie* z = f.Zestawienie();
    const OtwieraniePit28B* o = z ? z->registry().service<OtwieraniePit28B>() : nullptr;
    // nSklada and nZalacznikNr count from 1 and the opener counts from 0; a missing value means
    // the first.
    if (o && o->UruchomPit28B) o->UruchomPit28B(f.nSklada.value_or(1) - 1, f.nZalacznikNr.value_or(1) - 1);
}

std::shared_ptr<pit28::UslugiPit28B> uslugiSum(const PozycjePit28B& t) {
    return std::make_shared<UslugiPit28BZestawu>(t);
}

void ObliczPit28B(const PozycjePit28B& t, FormularzDane& fd, int zmieniona, bool oblicz) {
    FormularzZestawienie* z = fd.Zestawienie();
    if (!z) return;
    const int osoba = fd.KtoSklada();
    if (!zeznania::osobaZestawu(osoba)) return;
    zeznania::wymienIdentyfikacje(fd, *z, osoba, zmieniona >= 1 && zmieniona <= 5,
                                  {{1, 1}, {2, zeznania::kRok}, {3, 3}, {4, 4}, {5, 8}});
    // Without oblicz only the identification is exchanged, and nothing below is recomputed.
    if (!oblicz) return;
    if (zmieniona == 1) sections::FORMULARZDANESPRAWDZNIP(fd, 1);
    fd.T(6, zeznania::dwaZnaki(z->nPit28Pit28B[osoba]));
    for (const BlokSpolki& b : t.bloki) {
        const auto w = [&](int p) { return fd.WSub(p + b.przesuniecie, b.sub); };
        Decimal przychod;
        // Revenue at position 10 is the sum of 11 to 22; for the 2018 second block, 40 to 51 go
        // into 39.
        for (int p = 11; p <= 22; ++p)
            przychod += w(p);
        fd.PSub(10 + b.przesuniecie, b.sub, przychod);
        // A share is 0 to 100 %, as the page and the e-declaration take it; a file or an import
        // may hold more.
        const Decimal udzial = std::clamp(w(9), Decimal(), Decimal(100));
        // Positions 23 to 35 are positions 10 to 22 times the share. With a share of 40 and
        // position 11 at 1000, position 24 gets 400.
        for (int p = 23; p <= 35; ++p)
            fd.PSub(p + b.przesuniecie, b.sub, w(p - 13) * udzial / Decimal(100));
    }
    // Each C.3 total adds position 24 + k across the blocks. With the 2018 offsets 0 and 29, total
    // 65 is 24 plus 53 and total 76 is 35 plus 64.
    for (int k = 0; k < 12; ++k) {
        Decimal suma;
        for (const BlokSpolki& b : t.bloki)
            suma += fd.WSub(24 + k + b.przesuniecie, b.sub);
        fd.P(t.sumy + k, suma);
    }
}

std::optional<pit28::PrzychodyPit28B> SUMYPIT28B(const PozycjePit28B& t, const FormularzZestawienie& z, int osoba) {
    if (!zeznania::osobaZestawu(osoba)) return std::nullopt;
    pit28::PrzychodyPit28B s;
    bool kopia = false;
    // Copies are numbered from 1 up to the set's count, and a missing copy is skipped.
    for (int nr = 1; nr <= z.nPit28Pit28B[osoba]; ++nr) {
        const FormularzDane* f = z.ZnajdzFormularz(osoba, kKod, nr);
        if (!f) continue;
        kopia = true;
        for (std::size_t i = 0; i < 6; ++i) {
            // spolki takes the first six totals and art17 the next six.
            s.spolki[i] += f->W(t.sumy + int(i));
            s.art17[i] += f->W(t.sumy + 6 + int(i));
        }
    }
    // With a count of 0, or when no copy is found, there are no totals at all rather than zeros.
    if (!kopia) return std::nullopt;
    return s;
}

} // namespace pit28b
