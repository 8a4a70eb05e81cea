#include "returns/pit36/Pit36Record.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/PrzedeklarowanieRekordu.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "forms/engine/data/FormSession.h"
#include "returns/pit36/Pit36Compute.h"
#include "returns/pit36/Pit36Pozycje.h"
#include "returns/pit36/Pit36Services.h"


namespace pit36 {

namespace {

using zeznania::kUkrytePole;

using zeznania::StronaRekordu;

// Pages whose fields are numbered from the position.
void polaOdPozycji(engine::FormularzDane& fd, int strona, int od, int doPozycji, int przesuniecie) {
    for (int p = od; p <= doPozycji; ++p)
        fd.DodajPole(p, strona, p - przesuniecie);
}

// One income-table row with a totals window per person: its tied positions, in column order.
struct WierszTabeli {
    int od, doPozycji;
};
constexpr WierszTabeli kWierszeTabeli[] = {{63, 67}, {68, 69}, {70, 72},   {77, 77},   {83, 83},
                                           {84, 88}, {89, 90}, {91, 95},   {96, 100},  {101, 102},
                                           {103, 106}, {107, 110}, {111, 115}};

// Windows 10 to 22 (taxpayer) and 50 to 62 (spouse): row by row, column by column.
void oknaTabeliDochodow(engine::FormularzDane& fd) {
    for (int k = 0; k < 2; ++k) {
        int okno = 10 + 40 * k;
        for (const WierszTabeli& t : kWierszeTabeli) {
            int komorka = 1;
            for (int wiersz = 1; wiersz <= kWierszySumatora; ++wiersz)
                for (int p = t.od; p <= t.doPozycji; ++p)
                    fd.DodajPole(p + kPrzesuniecieMalzonka * k, 1, komorka++, 2, okno);
            ++okno;
        }
    }
}

// Windows of the contributions and their foreign part: the taxpayer's cell first and the
// spouse's next in each row when the spouses settle jointly.
void oknaSkladek(engine::FormularzDane& fd, int pierwsza, int okno, int oknoZagraniczne, bool wspolnie) {
    const int ostatnia = wspolnie ? pierwsza + 1 : pierwsza;
    int komorka = 1;
    for (int wiersz = 1; wiersz <= kWierszySumatora; ++wiersz)
        for (int p = pierwsza; p <= ostatnia; ++p) {
            fd.DodajPole(p, 1, komorka, 2, okno);
            fd.DodajPole(p + 2, 1, komorka, 2, oknoZagraniczne);
            ++komorka;
        }
}

void komorki(engine::FormularzDane& fd, int pozycja, int okno, std::initializer_list<int> numery) {
    for (int k : numery)
        fd.DodajPole(pozycja, 1, k, 2, okno);
}

void komorkiOd1(engine::FormularzDane& fd, int pozycja, int okno, int ile) {
    for (int k = 1; k <= ile; ++k)
        fd.DodajPole(pozycja, 1, k, 2, okno);
}

// Foreign tax (1), foreign income raising the rate (2) and the two calculators (97, 99).
void oknaZaleznychOdSposobu(engine::FormularzDane& fd, bool wspolnie) {
    if (wspolnie) {
        komorki(fd, 222, 2, {1});
        komorki(fd, 223, 2, {2});
        komorki(fd, 227, 1, {1, 5, 9});
        komorki(fd, 228, 1, {2, 6, 10});
        komorkiOd1(fd, 353, 97, 2);
        komorkiOd1(fd, 354, 97, 2);
        komorkiOd1(fd, 355, 99, 12);
        komorkiOd1(fd, 356, 99, 12);
    } else {
        komorki(fd, 222, 2, {1});
        komorki(fd, 227, 1, {1, 3, 5});
        komorkiOd1(fd, 353, 97, 2);
        komorkiOd1(fd, 355, 99, 12);
    }
}

// The cells the joint layout gives the spouse and the one-person layout does not.
void odlozWierszeMalzonka(engine::FormularzDane& fd) {
    using zeznania::odlozWiersze;
    odlozWiersze(fd, 189, 3, kWierszySumatora);
    odlozWiersze(fd, 191, 5, kWierszySumatora);
    odlozWiersze(fd, 231, 4, kWierszySumatora);
    odlozWiersze(fd, 233, 6, kWierszySumatora);
    odlozWiersze(fd, 223, 2, 1);
    odlozWiersze(fd, 228, 1, 3);
    odlozWiersze(fd, 354, 97, 2);
    odlozWiersze(fd, 356, 99, 12);
}

void deklaruj(engine::FormularzDane& fd, bool wspolnie) {
    fd.UstalLiczbePol(kPozycji);
    StronaRekordu(fd, 1).pole(1, 3).pole(2, 3).pole(3).pola(5, 10).pole(11, 2).pola(12, 35);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 10);
    StronaRekordu(fd, 2).pola(36, 57).pole(58, 2).pola(59, 62).pola(63, 110);
    StronaRekordu(fd, 3).pola(111, 184).wspolnePole(185, {0, 7, 7, 0}).pola(186, 193);
    polaOdPozycji(fd, 4, 194, 208, 193);
    oknaTabeliDochodow(fd);
    polaOdPozycji(fd, 4, 209, 233, 193);
    polaOdPozycji(fd, 5, 234, 345, 233);
    StronaRekordu(fd, 6).pola(346, 402);
    StronaRekordu(fd, 7).pola(403, 462).pole(463, 2);
    StronaRekordu(fd, 8).pole(464, 2).pola(465, 466).pole(467, 2).pole(468, 2).pole(471);
    oknaSkladek(fd, 188, 3, 5, wspolnie);
    oknaSkladek(fd, 230, 4, 6, wspolnie);
    oknaZaleznychOdSposobu(fd, wspolnie);
    fd.DodajPole(441, 1, 1, 2, kUkrytePole);
    for (int runda = 0; runda < 3; ++runda) {
        for (int p = 188; p <= 191; ++p)
            fd.DodajPole(p, 1, 1, 2, kUkrytePole);
        for (int p = 230; p <= 233; ++p)
            fd.DodajPole(p, 1, 1, 2, kUkrytePole);
    }
    // The contributions typed for the child relief's refund, kept beside the computed ones;
    // declared last, so that a set saved without them reads as before.
    fd.DodajPole(346, 1, 1, 2, kUkrytePole);
    fd.DodajPole(347, 1, 1, 2, kUkrytePole);
    // On a return of one person the spouse's window rows are kept aside, so that a mode
    // changed back finds them; declared last, so that a set saved without them reads as before.
    if (!wspolnie) odlozWierszeMalzonka(fd);
    fd.KorzystajZ(
        [](engine::FormularzDane& f, int zmieniona, int sub, bool oblicz) {
            ObliczFormularzDanePIT36(kPit36_2019, f, zmieniona, sub, oblicz);
        },
        zeznania::otworzZeznanie, ZMIENIONODODATKOWESUMATORYPIT36);
}

bool wspolnieWZestawieniu(const engine::FormularzDane& fd) {
    return fd.Zestawienie() && fd.Zestawienie()->nSklada == 2;
}

} // namespace

void InicjalizujFormularzDanePIT36(engine::FormularzDane& fd) {
    deklaruj(fd, wspolnieWZestawieniu(fd));
}

bool rekordWspolny(const engine::FormularzDane& fd) {
    // The spouse's contributions (189) are a window of the joint layout only.
    const engine::FormularzDanePole* wiersz = fd.Sub(189, 2);
    return wiersz && wiersz->nSumator == 3;
}

bool DostosujRekordPIT36(engine::FormularzDane& fd) {
    const bool wspolnie = wspolnieWZestawieniu(fd);
    if (fd.LiczbaPol() != kPozycji || rekordWspolny(fd) == wspolnie) return false;
    zeznania::przedeklarujZachowujac(fd, [&fd, wspolnie] { deklaruj(fd, wspolnie); });
    return true;
}

void ZMIENIONODODATKOWESUMATORYPIT36(engine::FormularzDane& fd, bool wartosc) {
    if (!fd.Zestawienie()) return;
    auto* sumatory = fd.Zestawienie()->registry().service<SumatoryPit36>();
    if (!sumatory) return;
    for (int okno = 3; okno <= 6; ++okno)
        sumatory->PODSUMUJSUMATORPIT36(fd, okno, wartosc, true);
    for (int k = 0; k < 2; ++k)
        for (int t = 0; t < int(std::size(kWierszeTabeli)); ++t)
            sumatory->PODSUMUJSUMATORPIT36(fd, 10 + 40 * k + t, wartosc, true);
}

void registerPit36(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT36"))) d->declare = InicjalizujFormularzDanePIT36;
}

} // namespace pit36
