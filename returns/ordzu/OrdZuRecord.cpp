/*
 * Handles the registry side of the ORD-ZU record. It looks up a main return in the year's table
 * and declares the record with its compute and open blocks. Its service attaches or detaches
 * ORD-ZU when a main return's correction position changes. registerOrdZu must run before any
 * lookup, because both lookups read the ZeznaniaOrdZu it provides and return null without it.
 */
#include "returns/ordzu/OrdZuRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/ordzu/OrdZuCompute.h"


namespace ordzu {

namespace {

const QString kKodOrdZu = QStringLiteral("ORDZU");

// Attaches ORD-ZU when the main return became a correction, detaches it when it stopped being
// one; the tree is rebuilt only when the set changed.
class UslugiOrdZuZestawu : public zeznania::UslugiOrdZu {
  public:
    void OBSLUZSKLADANIEORDZU(engine::FormularzDane& fd, int pozycja) override {
        engine::FormularzZestawienie* z = fd.Zestawienie();
        const Zeznanie* zeznanie = z ? zeznanieFormularza(z->registry(), fd.cFormularz) : nullptr;
        // Only a change to the return's own correction position matters. Changes to other
        // positions, or to forms missing from the year's table, leave the set alone.
        if (!zeznanie || pozycja != zeznanie->pozycjaKorekty) return;
        const int osoba = fd.KtoSklada();
        // Only the value 2 counts as a correction. Any other value, empty included, counts as
        // none, so an attached annex is detached.
        const bool korekta = fd.W(pozycja) == suite::Decimal(2);
        engine::FormularzDane* ordzu = z->ZnajdzFormularz(osoba, kKodOrdZu, std::nullopt, fd.cFormularz);
        bool zmiana = false;
        if (korekta && !ordzu)
            zmiana = z->DodajFormularz(osoba, kKodOrdZu, fd.cFormularz) != nullptr;
        else if (!korekta && ordzu)
            zmiana = !z->OdlaczFormularzWskazany(ordzu).isEmpty();
        // A null from the add or an empty detach result means the set did not change, so the forms
        // tree is not rebuilt.
        if (!zmiana) return;
        if (auto* drzewo = z->registry().service<zeznania::DrzewoFormularzy>()) drzewo->stworzMenu();
    }
};

} // namespace

const Zeznanie* zeznanieFormularza(const engine::FormRegistry& registry, const QString& formularz) {
    if (const ZeznaniaOrdZu* t = registry.service<ZeznaniaOrdZu>())
        for (const Zeznanie& z : t->lista)
            if (formularz == QLatin1String(z.formularz)) return &z;
    return nullptr;
}

const Zeznanie* zeznanieKodu(const engine::FormRegistry& registry, int kod) {
    if (const ZeznaniaOrdZu* t = registry.service<ZeznaniaOrdZu>())
        for (const Zeznanie& z : t->lista)
            if (z.kod == kod) return &z;
    return nullptr;
}

void InicjalizujFormularzDaneOrdZU(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    zeznania::StronaRekordu(fd, 1).pole(1, 3).pole(2, 3).pola(5, 12).pole(kUzasadnienie, kLinii);
    fd.KorzystajZ(ObliczFormularzDaneOrdZU, [](engine::FormularzDane& f) {
        engine::FormularzZestawienie* z = f.Zestawienie();
        const OtwieranieOrdZu* o = z ? z->registry().service<OtwieranieOrdZu>() : nullptr;
        if (!o || !o->UruchomOrdZU) return;
        const Zeznanie* zeznanie = zeznanieFormularza(z->registry(), f.cZalacznikDo.value_or(QString()));
        // The person passed is counted from 0, so KtoSklada is reduced by one. Code 0 is passed
        // when the attached-to return is missing from the table, and the opener then falls back to
        // the code opened last.
        o->UruchomOrdZU(f.KtoSklada() - 1, zeznanie ? zeznanie->kod : 0);
    });
}

void registerOrdZu(engine::FormRegistry& registry, std::span<const Zeznanie> lista) {
    registry.provide<ZeznaniaOrdZu>(std::make_shared<ZeznaniaOrdZu>(ZeznaniaOrdZu{lista}));
    // The declaration is set only if the registry already holds the "ORDZU" form; the table and
    // the service are provided either way.
    if (engine::FormDef* d = registry.find(kKodOrdZu)) d->declare = InicjalizujFormularzDaneOrdZU;
    registry.provide<zeznania::UslugiOrdZu>(std::make_shared<UslugiOrdZuZestawu>());
}

} // namespace ordzu
