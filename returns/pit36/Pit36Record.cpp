#include "returns/pit36/Pit36Record.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/PrzedeklarowanieRekordu.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "forms/engine/data/FormSession.h"
#include "returns/pit36/Pit36Services.h"
namespace pit36 {

namespace {

using zeznania::kUkrytePole;

using zeznania::StronaRekordu;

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
void oknaZaleznychOdSposobu(engine::FormularzDane& fd, const OknaRekordu& o, bool wspolnie) {
    komorki(fd, o.dochodZagraniczny, 2, {1});
    if (wspolnie) {
        komorki(fd, o.dochodZagraniczny + 1, 2, {2});
        komorki(fd, o.podatekZagraniczny, 1, {1, 5, 9});
        komorki(fd, o.podatekZagraniczny + 1, 1, {2, 6, 10});
        komorkiOd1(fd, o.ryczaltNiepobrany, 97, 2);
        komorkiOd1(fd, o.ryczaltNiepobrany + 1, 97, 2);
        komorkiOd1(fd, o.ryczaltZagraniczny, 99, 12);
        komorkiOd1(fd, o.ryczaltZagraniczny + 1, 99, 12);
    } else {
        komorki(fd, o.podatekZagraniczny, 1, {1, 3, 5});
        komorkiOd1(fd, o.ryczaltNiepobrany, 97, 2);
        komorkiOd1(fd, o.ryczaltZagraniczny, 99, 12);
    }
}

// The spouse's contributions are a window of the joint layout only.
bool ukladWspolny(const engine::FormularzDane& fd, const OknaRekordu& o) {
    const engine::FormularzDanePole* wiersz = fd.Sub(o.skladkiSpoleczne + 1, 2);
    return wiersz && wiersz->nSumator == 3;
}

// The cells the joint layout gives the spouse and the one-person layout does not.
void odlozWierszeMalzonka(engine::FormularzDane& fd, const OknaRekordu& o) {
    using zeznania::odlozWiersze;
    odlozWiersze(fd, o.skladkiSpoleczne + 1, 3, kWierszySumatora);
    odlozWiersze(fd, o.skladkiSpoleczne + 3, 5, kWierszySumatora);
    odlozWiersze(fd, o.skladkiZdrowotne + 1, 4, kWierszySumatora);
    odlozWiersze(fd, o.skladkiZdrowotne + 3, 6, kWierszySumatora);
    odlozWiersze(fd, o.dochodZagraniczny + 1, 2, 1);
    odlozWiersze(fd, o.podatekZagraniczny + 1, 1, 3);
    odlozWiersze(fd, o.ryczaltNiepobrany + 1, 97, 2);
    odlozWiersze(fd, o.ryczaltZagraniczny + 1, 99, 12);
}

} // namespace

void oknaTabeliDochodow(engine::FormularzDane& fd, const OknaRekordu& o) {
    for (int k = 0; k < 2; ++k) {
        int okno = 10 + 40 * k;
        for (const WierszTabeli& t : o.tabela) {
            int komorka = 1;
            for (int wiersz = 1; wiersz <= kWierszySumatora; ++wiersz)
                for (int p = t.od; p <= t.doPozycji; ++p)
                    fd.DodajPole(p + o.malzonek * k, 1, komorka++, 2, okno);
            ++okno;
        }
    }
}

void oknaIUkryte(engine::FormularzDane& fd, const OknaRekordu& o, bool wspolnie) {
    oknaSkladek(fd, o.skladkiSpoleczne, 3, 5, wspolnie);
    oknaSkladek(fd, o.skladkiZdrowotne, 4, 6, wspolnie);
    oknaZaleznychOdSposobu(fd, o, wspolnie);
    fd.DodajPole(o.jedenProcent, 1, 1, 2, kUkrytePole);
    for (int runda = 0; runda < 3; ++runda)
        for (int pierwsza : {o.skladkiSpoleczne, o.skladkiZdrowotne})
            for (int p = pierwsza; p < pierwsza + 4; ++p)
                fd.DodajPole(p, 1, 1, 2, kUkrytePole);
    // The contributions typed for the child relief's refund, kept beside the computed ones;
    // declared last, so that a set saved without them reads as before.
    fd.DodajPole(o.ulgaSkladki, 1, 1, 2, kUkrytePole);
    fd.DodajPole(o.ulgaSkladki + 1, 1, 1, 2, kUkrytePole);
    // On a return of one person the spouse's window rows are kept aside, so that a mode
    // changed back finds them; declared last, so that a set saved without them reads as before.
    if (!wspolnie) odlozWierszeMalzonka(fd, o);
}

bool wspolnieWZestawieniu(const engine::FormularzDane& fd) {
    return fd.Zestawienie() && fd.Zestawienie()->nSklada == 2;
}

bool rekordWspolny(const engine::FormularzDane& fd, const OknaRekordu& o) { return ukladWspolny(fd, o); }

bool dostosujRekord(engine::FormularzDane& fd, const OknaRekordu& o,
                    void (*deklaruj)(engine::FormularzDane&, bool)) {
    const bool wspolnie = wspolnieWZestawieniu(fd);
    if (fd.LiczbaPol() != o.pozycji || ukladWspolny(fd, o) == wspolnie) return false;
    zeznania::przedeklarujZachowujac(fd, [&fd, deklaruj, wspolnie] { deklaruj(fd, wspolnie); });
    return true;
}

void przeliczSumatory(engine::FormularzDane& fd, const OknaRekordu& o, bool wartosc) {
    if (!fd.Zestawienie()) return;
    auto* sumatory = fd.Zestawienie()->registry().service<SumatoryPit36>();
    if (!sumatory) return;
    for (int okno = 3; okno <= 6; ++okno)
        sumatory->PODSUMUJSUMATORPIT36(fd, okno, wartosc, true);
    for (int k = 0; k < 2; ++k)
        for (int t = 0; t < int(o.tabela.size()); ++t)
            sumatory->PODSUMUJSUMATORPIT36(fd, 10 + 40 * k + t, wartosc, true);
}

} // namespace pit36
