#include "returns/pit37/Pit37Record.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/PrzedeklarowanieRekordu.h"
#include "returns/common/StronaRekordu.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit37/Pit37Compute.h"

namespace pit37 {

namespace {

constexpr int kUkryte = zeznania::kUkrytePole;

void ukryte(engine::FormularzDane& fd, int pozycja) {
    fd.DodajPole(pozycja, 1, 1, 2, kUkryte);
}

using zeznania::StronaRekordu;

void strona1(engine::FormularzDane& fd) {
    StronaRekordu(fd, 1).pole(1, 3).pole(2, 3).pole(3).pola(5, 10).pole(11, 2).pola(12, 35);
}

// One column group of an income-table window: its first and last position.
struct Grupa {
    int od, doPozycji;
};
constexpr Grupa kGrupyTabeli[] = {{40, 44}, {45, 46}, {47, 49}, {50, 54}, {57, 61}, {62, 63}, {64, 68}};

// Windows 10 to 16 (taxpayer) and 20 to 26 (spouse, 33 positions on): row by row, column by
// column.
void oknaTabeliDochodow(engine::FormularzDane& fd) {
    const struct {
        int przesuniecie, okno;
    } osoby[] = {{0, 10}, {33, 20}};
    for (const auto& o : osoby) {
        int okno = o.okno;
        for (const Grupa& g : kGrupyTabeli) {
            int pole = 1;
            for (int wiersz = 1; wiersz <= kWierszySumatora; ++wiersz)
                for (int p = g.od; p <= g.doPozycji; ++p)
                    fd.DodajPole(p + o.przesuniecie, 1, pole++, 2, okno);
            ++okno;
        }
    }
}

void strona4(engine::FormularzDane& fd) {
    StronaRekordu(fd, 4).pola(132, 142).pole(143, 2).pole(144, 2).pole(145).pole(146).pole(147, 2).pole(148, 2).pole(
        151);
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

void ukrytePola(engine::FormularzDane& fd) {
    ukryte(fd, 133);
    for (int runda = 0; runda < 2; ++runda)
        for (int p : {106, 107, 116, 117})
            ukryte(fd, p);
    ukryte(fd, 125);
    ukryte(fd, 126);
}

bool wspolnieWZestawieniuPit37(const engine::FormularzDane& fd) {
    return fd.Zestawienie() && fd.Zestawienie()->nSklada == 2;
}

void deklarujPit37(engine::FormularzDane& fd, bool wspolnie) {
    fd.UstalLiczbePol(kPozycji);
    strona1(fd);
    zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 10);
    StronaRekordu(fd, 2).pola(36, 105);
    oknaTabeliDochodow(fd);
    StronaRekordu(fd, 3).pola(106, 131);
    strona4(fd);
    oknaSkladek(fd, 106, 1, 3, wspolnie);
    oknaSkladek(fd, 116, 2, 4, wspolnie);
    ukrytePola(fd);
    // On a return of one person the spouse's window rows are kept aside, so that a mode
    // changed back finds them; declared last, so that a set saved without them reads as before.
    if (!wspolnie)
        for (const auto& [pozycja, okno] : {std::pair{107, 1}, {109, 3}, {117, 2}, {119, 4}})
            zeznania::odlozWiersze(fd, pozycja, okno, kWierszySumatora);
    fd.KorzystajZ(ObliczFormularzDanePIT37, zeznania::otworzZeznanie, ZMIENIONODODATKOWESUMATORYPIT37);
}

} // namespace

void InicjalizujFormularzDanePIT37(engine::FormularzDane& fd) { deklarujPit37(fd, wspolnieWZestawieniuPit37(fd)); }

bool DostosujRekordPIT37(engine::FormularzDane& fd) {
    const bool wspolnie = wspolnieWZestawieniuPit37(fd);
    // The spouse's contributions (107) are a window of the joint layout only.
    const engine::FormularzDanePole* wiersz = fd.Sub(107, 2);
    const bool byloWspolnie = wiersz && wiersz->nSumator == 1;
    if (fd.LiczbaPol() != kPozycji || byloWspolnie == wspolnie) return false;
    zeznania::przedeklarujZachowujac(fd, [&fd, wspolnie] { deklarujPit37(fd, wspolnie); });
    return true;
}

void ZMIENIONODODATKOWESUMATORYPIT37(engine::FormularzDane& fd, bool wartosc) {
    engine::FormularzZestawienie* z = fd.Zestawienie();
    if (SumatoryPit37* sumatory = z ? z->registry().service<SumatoryPit37>() : nullptr)
        sumatory->ZmienionoDodatkoweSumatoryPit37(fd, wartosc);
}

void registerPit37(engine::FormRegistry& registry) {
    if (engine::FormDef* d = registry.find(QStringLiteral("PIT37"))) d->declare = InicjalizujFormularzDanePIT37;
}

} // namespace pit37
