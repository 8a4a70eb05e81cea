#include "returns/pit36l/Pit36LRecord.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit36l/Pit36LCompute.h"

namespace pit36l {

using zeznania::StronaRekordu;

void okno(engine::FormularzDane& fd, int pozycja, int numer, int wierszy) {
    for (int k = 1; k <= wierszy; ++k)
        fd.DodajPole(pozycja, 1, k, 2, numer);
}

void InicjalizujFormularzDanePIT36L(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(kPozycji);
    // Page 1: 3 has no data; 7 has two boxes; 12's second field is the year 12a, after 19.
    StronaRekordu(fd, 1).pole(1).pole(2).pole(4).pole(5).pole(6).pole(7, 2).pola(8, 19).pole(12).pola(20, 34);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 6);
    StronaRekordu(fd, 2).pola(35, 59);
    StronaRekordu(fd, 3).miejsc(0).pola(60, 113).miejsc(2).pola(114, 117).miejsc(0).pole(118).miejsc(2).pola(119, 120)
        .miejsc(0).pola(121, 144);
    StronaRekordu(fd, 4).pola(145, 163).pole(164, 2).pola(165, 167);
    okno(fd, kPodatekZagranica, 1, 5);
    okno(fd, 114, 97, 2);
    okno(fd, 115, 99, 12);
    // The 1% amount as typed, which the computation takes up to the limit.
    fd.DodajPole(147, 1, 1, 2, zeznania::kUkrytePole);
    fd.KorzystajZ(ObliczFormularzDanePIT36L, zeznania::otworzZeznanie);
}

void registerPit36L(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT36L"))) d->declare = InicjalizujFormularzDanePIT36L;
}

} // namespace pit36l
