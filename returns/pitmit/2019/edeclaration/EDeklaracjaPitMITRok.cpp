#include "returns/pitmit/2019/edeclaration/EDeklaracjaPitMITRok.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "suite/Text.h"

namespace edeclaration {

using engine::FormularzDane;

namespace {

// The creation parameter PIT-36 attaches its annexes with: only there the subject goes out.
constexpr int kParametrPit36 = 1;

} // namespace

std::unique_ptr<EDeklaracjaNaglowek> EDeklaracjaPitMIT::nowyNaglowek() const {
    return std::make_unique<EDeklaracjaNaglowekPitMIT>();
}

EDeklaracja& EDeklaracjaPitMIT::Stworz() {
    if (!oFD) return EDeklaracja::Stworz();
    StworzNaglowek();
    podmiotZalacznikaPoNIP(*this);
    const QList<FormularzDane*> kopie = kopieZalacznika(*oFD);
    for (const FormularzDane* k : kopie) {
        for (int r = 1; r <= 5; ++r) {
            if (bezTresci(k->Pole(9, r)) && bezTresci(k->Pole(10, r))) continue;
            DodajZbiornik(QStringLiteral("P_B")).DodajAtrybut(QStringLiteral("typ"), QStringLiteral("G"));
            DodajPozycje(QStringLiteral("P_B9"), k->Pole(9, r), true);
            DodajPozycjeKwote2Nieujemna(QStringLiteral("P_B10"), k->WSub(10, r));
            ZamknijZbiornik();
        }
    }
    miesiace(kopie);
    return EDeklaracja::Stworz();
}

// Part C goes on one copy only; the annex takes it from the first copy that holds any month
// and notes it when another copy holds months too, rather than dropping those silently.
void EDeklaracjaPitMIT::miesiace(const QList<FormularzDane*>& kopie) {
    const auto maMiesiace = [](const FormularzDane* k) {
        for (int n = 11; n <= 22; ++n)
            if (!k->W(n).isZero()) return true;
        return false;
    };
    const FormularzDane* zrodlo = kopie.isEmpty() ? oFD : kopie.first();
    qsizetype zMiesiacami = 0;
    for (const FormularzDane* k : kopie)
        if (maMiesiace(k) && zMiesiacami++ == 0) zrodlo = k;
    if (zMiesiacami > 1)
        DodajUwage(QStringLiteral("PIT/MIT: część C wypełniono na kilku załącznikach; wysłano ją tylko z załącznika nr %1")
                       .arg(zrodlo->nZalacznikNr.value_or(1)));
    for (int n = 11; n <= 22; ++n)
        DodajPozycjeKwoteCNieujemna(nazwaPozycji(n), zrodlo->W(n));
}

suite::xml::Element EDeklaracjaPitMIT::StworzXML(suite::xml::Element oRodzic) {
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT_MIT"), QStringLiteral("nie jest potrzebne"),
                               xParametryTworzenia == kParametrPit36, true);
}

void registerPitMITEDeclaration(engine::FormRegistry& registry) {
    rejestrujEDeklaracje<EDeklaracjaPitMIT>(registry, QStringLiteral("PITMIT"), QStringLiteral("EDeklaracjaPitMIT"));
}

} // namespace edeclaration
