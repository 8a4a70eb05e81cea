#include "returns/ordzu/OrdZuRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/ordzu/OrdZuCompute.h"

#include <array>

namespace ordzu {

namespace {

constexpr std::array<Zeznanie, 7> kZeznania{{
    {1, "PIT28", 6, 6, 4},
    {2, "PIT36", 10, 10, 2},
    {3, "PIT36L", 6, 6, 2},
    {4, "PIT37", 10, 10, 2},
    {5, "PIT38", 6, 6, 2},
    {6, "PIT39", 6, 6, 2},
    {7, "DSF1", 5, 6, 2},
}};

const QString kKodOrdZu = QStringLiteral("ORDZU");

// Attaches ORD-ZU when the main return became a correction, detaches it when it stopped being
// one; the tree is rebuilt only when the set changed.
class UslugiOrdZuZestawu : public zeznania::UslugiOrdZu {
  public:
    void OBSLUZSKLADANIEORDZU(engine::FormularzDane& fd, int pozycja) override {
        const Zeznanie* zeznanie = zeznanieFormularza(fd.cFormularz);
        engine::FormularzZestawienie* z = fd.Zestawienie();
        if (!zeznanie || !z || pozycja != zeznanie->pozycjaKorekty) return;
        const int osoba = fd.KtoSklada();
        const bool korekta = fd.W(pozycja) == suite::Decimal(2);
        engine::FormularzDane* ordzu = z->ZnajdzFormularz(osoba, kKodOrdZu, std::nullopt, fd.cFormularz);
        bool zmiana = false;
        if (korekta && !ordzu)
            zmiana = z->DodajFormularz(osoba, kKodOrdZu, fd.cFormularz) != nullptr;
        else if (!korekta && ordzu)
            zmiana = !z->OdlaczFormularzWskazany(ordzu).isEmpty();
        if (!zmiana) return;
        if (auto* drzewo = z->registry().service<zeznania::DrzewoFormularzy>()) drzewo->stworzMenu();
    }
};

} // namespace

const Zeznanie* zeznanieFormularza(const QString& formularz) {
    for (const Zeznanie& z : kZeznania)
        if (formularz == QLatin1String(z.formularz)) return &z;
    return nullptr;
}

const Zeznanie* zeznanieKodu(int kod) {
    for (const Zeznanie& z : kZeznania)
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
        const Zeznanie* zeznanie = zeznanieFormularza(f.cZalacznikDo.value_or(QString()));
        o->UruchomOrdZU(f.KtoSklada() - 1, zeznanie ? zeznanie->kod : 0);
    });
}

void registerOrdZu(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(kKodOrdZu)) d->declare = InicjalizujFormularzDaneOrdZU;
    registry.provide<zeznania::UslugiOrdZu>(std::make_shared<UslugiOrdZuZestawu>());
}

} // namespace ordzu
