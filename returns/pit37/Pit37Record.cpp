#include "returns/pit37/Pit37Record.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/PrzedeklarowanieRekordu.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit37/Pit37Compute.h"
#include "returns/pit37/Pit37Pozycje.h"

namespace pit37 {

namespace {

constexpr int kUkryte = zeznania::kUkrytePole;

void ukryte(engine::FormularzDane& fd, int pozycja) {
    fd.DodajPole(pozycja, 1, 1, 2, kUkryte);
}

using zeznania::StronaRekordu;

// Windows 10 to 16 (taxpayer) and 20 to 26 (spouse, the income table's offset on): row by row,
// column by column.
void oknaTabeliDochodow(engine::FormularzDane& fd, const PozycjePit37& poz) {
    const struct {
        int przesuniecie, okno;
    } osoby[] = {{0, 10}, {poz.malzonekDochodow, 20}};
    for (const auto& o : osoby) {
        int okno = o.okno;
        for (const GrupaOkna& g : poz.rekord.oknaDochodow) {
            int pole = 1;
            for (int wiersz = 1; wiersz <= kWierszySumatora; ++wiersz)
                for (int p = g.od; p <= g.doPozycji; ++p)
                    fd.DodajPole(p + o.przesuniecie, 1, pole++, 2, okno);
            ++okno;
        }
    }
}

// Windows 1 and 3 (or 2 and 4): contributions and the PIT/O column beside them, declared
// together; the spouse's column only when the spouses settle jointly.
void oknaSkladek(engine::FormularzDane& fd, int pierwsza, int oknoSkladek, int oknoPitO, bool wspolnie) {
    const int ostatnia = wspolnie ? pierwsza + 1 : pierwsza;
    int pole = 1;
    for (int wiersz = 1; wiersz <= kWierszySumatora; ++wiersz) {
        for (int p = pierwsza; p <= ostatnia; ++p) {
            fd.DodajPole(p, 1, pole, 2, oknoSkladek);
            fd.DodajPole(p + 2, 1, pole, 2, oknoPitO);
            ++pole;
        }
    }
}

void ukrytePola(engine::FormularzDane& fd, const PozycjePit37& poz) {
    ukryte(fd, poz.zeznanie.kwota1Procent);
    for (int runda = 0; runda < 2; ++runda)
        for (int p : {poz.skladkiSpoleczne, poz.skladkiSpoleczne + 1, poz.skladkiZdrowotne, poz.skladkiZdrowotne + 1})
            ukryte(fd, p);
    ukryte(fd, poz.skladkiUlgi);
    ukryte(fd, poz.skladkiUlgi + 1);
}

bool wspolnieWZestawieniuPit37(const engine::FormularzDane& fd) {
    return fd.Zestawienie() && fd.Zestawienie()->nSklada == 2;
}

void deklarujPit37(const PozycjePit37& poz, engine::FormularzDane& fd, bool wspolnie) {
    const RekordPit37& r = poz.rekord;
    fd.UstalLiczbePol(r.pozycji);
    r.strona1(fd);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, poz.zeznanie.id.cel);
    StronaRekordu(fd, 2).pola(r.strona2.od, r.strona2.doPozycji);
    oknaTabeliDochodow(fd, poz);
    StronaRekordu(fd, 3).pola(r.strona3.od, r.strona3.doPozycji);
    r.strona4(fd);
    oknaSkladek(fd, poz.skladkiSpoleczne, 1, 3, wspolnie);
    oknaSkladek(fd, poz.skladkiZdrowotne, 2, 4, wspolnie);
    ukrytePola(fd, poz);
    // On a return of one person the spouse's window rows are kept aside, so that a mode
    // changed back finds them; declared last, so that a set saved without them reads as before.
    if (!wspolnie)
        for (const auto& [pozycja, okno] : {std::pair{poz.skladkiSpoleczne + 1, 1}, {poz.odliczeniaPitO + 1, 3},
                                            {poz.skladkiZdrowotne + 1, 2}, {poz.odliczeniaPitOOdPodatku + 1, 4}})
            zeznania::odlozWiersze(fd, pozycja, okno, kWierszySumatora);
    fd.KorzystajZ(
        [&poz](engine::FormularzDane& f, int zmieniona, int sub, bool oblicz) {
            ObliczFormularzDanePIT37(poz, f, zmieniona, sub, oblicz);
        },
        zeznania::otworzZeznanie, ZMIENIONODODATKOWESUMATORYPIT37);
}

} // namespace

void InicjalizujFormularzDanePIT37(const PozycjePit37& poz, engine::FormularzDane& fd) {
    deklarujPit37(poz, fd, wspolnieWZestawieniuPit37(fd));
}

bool DostosujRekordPIT37(const PozycjePit37& poz, engine::FormularzDane& fd) {
    const bool wspolnie = wspolnieWZestawieniuPit37(fd);
    // The spouse's contributions are a window of the joint layout only.
    const engine::FormularzDanePole* wiersz = fd.Sub(poz.skladkiSpoleczne + 1, 2);
    const bool byloWspolnie = wiersz && wiersz->nSumator == 1;
    if (fd.LiczbaPol() != poz.rekord.pozycji || byloWspolnie == wspolnie) return false;
    zeznania::przedeklarujZachowujac(fd, [&poz, &fd, wspolnie] { deklarujPit37(poz, fd, wspolnie); });
    return true;
}

void ZMIENIONODODATKOWESUMATORYPIT37(engine::FormularzDane& fd, bool wartosc) {
    engine::FormularzZestawienie* z = fd.Zestawienie();
    if (SumatoryPit37* sumatory = z ? z->registry().service<SumatoryPit37>() : nullptr)
        sumatory->ZmienionoDodatkoweSumatoryPit37(fd, wartosc);
}

} // namespace pit37
