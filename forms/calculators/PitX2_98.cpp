// PIT/X2_98: foreign revenue under art. 30b on PIT-38, split into the part whose foreign tax
// counts only up to 19% of it and the part without that limit. Six cells kept as sub-fields 2
// to 7 of position P; it writes P (deductible tax on the limited part), P + K (tax on the
// unlimited part), P + 2K (the tax left) and P + 3K (the deductions' excess), reading P - K.
#include "forms/calculators/Kalkulatory.h"

#include "forms/calculators/KalkulatorWspolne.h"
#include "forms/calculators/Zaokraglenia.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormWindow.h"

#include <optional>

namespace calculators {

namespace {

using namespace wspolne;

struct UstawieniaX2_98 {
    int P = 0;
    int K = 1;
    int start = 4; // the tax paid abroad on the limited revenue, or (6) on the unlimited
};

// Known for PIT-38 alone; no other form places or feeds it.
std::optional<UstawieniaX2_98> ustawieniaX2_98(int f) {
    const suite::CalculatorRefs::Form* forma = odnosniki();
    if (typFormularza() != kPit38 || !forma || forma->x2_98Position <= 0) return std::nullopt;
    UstawieniaX2_98 u;
    u.P = forma->x2_98Position;
    u.start = f <= 32 ? 4 : 6;
    return u;
}

// The tax paid abroad that the person's PIT/ZG annexes of PIT-38 show.
suite::Decimal podatekZPitZG() {
    const engine::FormularzDane* fd = daneFormularza();
    const engine::FormularzZestawienie* set = fd ? fd->Zestawienie() : nullptr;
    auto* uslugi = set ? set->registry().service<UslugiPitZGDlaKalkulatorow>() : nullptr;
    if (!uslugi) return suite::Decimal();
    return uslugi->POBIERZPRZYCHODIKOSZTYIPODATEKZPITZG(engine::oknoFormularza().KtoSklada + 1,
                                                         QStringLiteral("PIT38"))[2];
}

void zapamietajX2_98(engine::Sumator& w, const UstawieniaX2_98& u) {
    engine::FormularzDane* fd = daneFormularza();
    if (!fd) return;
    zapiszKomorki(*fd, w, u.P);
    const suite::Decimal L = PITX2ZAOKRAGLIJ(PITX2LIMITUJ(w.W(4), w.W(3)));
    wpiszPodpole(*fd, u.P, 1, L);
    const suite::Decimal U = PITX2ZAOKRAGLIJ(w.W(6));
    wpiszPodpole(*fd, u.P + u.K, 1, U);
    const suite::Decimal T = PITX2ZAOKRAGLIJ(fd->W(u.P - u.K));
    const suite::Decimal D = PITX2ZAOKRAGLIJDOZLOTOWKI(T - L - U);
    const suite::Decimal zero;
    wpiszPodpole(*fd, u.P + 2 * u.K, 1, D >= zero ? D : zero);
    wpiszPodpole(*fd, u.P + 3 * u.K, 1, D <= zero ? -D : zero);
}

} // namespace

void PITX2_98PRZELICZ(engine::Sumator& w, int c) {
    w.Ogr(2, w.W(1));
    w.Ogr(5, w.W(1));
    if (c == 1 || c == 2) w.P(5, w.W(1) - w.W(2));
    if (c == 5) w.P(2, w.W(1) - w.W(5));
    w.P(3, w.W(2) * kStawka19);
    if (typFormularza() == kPit38) w.P(4, podatekZPitZG());
    w.Ogr(4, w.W(2));
    w.Ogr(6, w.W(5));
}

std::unique_ptr<engine::Sumator> ZROBSUMATORPITX2_98(int, int strona, int pole) {
    engine::FormularzDane* fd = daneFormularza();
    const std::optional<UstawieniaX2_98> u = ustawieniaX2_98(pole);
    if (!fd || !u) return nullptr;
    auto w = okno(6, 50, strona, pole, 1880, 330);
    const struct {
        int wiersz, kolumna;
        bool edytowalne;
    } pola[] = {{1, 1, true}, {2, 1, true}, {2, 2, false}, {2, 3, false}, {3, 1, true}, {3, 3, true}};
    for (int n = 1; n <= 6; ++n)
        poleKwoty(*w, n, 1100 + 260.0 * (pola[n - 1].kolumna - 1) + 20, 80.0 * (3 - pola[n - 1].wiersz) + 5, 220,
                  fd->Pole(u->P, n + 1), pola[n - 1].edytowalne);
    PITX2_98PRZELICZ(*w, 1);
    zapamietajX2_98(*w, *u);
    w->aktPole = u->start;
    return w;
}

void ZMIANASUMATORPITX2_98(engine::Sumator& w, int pole) {
    if (const std::optional<UstawieniaX2_98> u = ustawieniaX2_98(w.wejsciowe))
        poZmianie(w, pole, [&] {
            PITX2_98PRZELICZ(w, pole);
            zapamietajX2_98(w, *u);
        });
}

void ZAKONCZSUMATORPITX2_98(engine::Sumator& w) {
    if (const std::optional<UstawieniaX2_98> u = ustawieniaX2_98(w.wejsciowe)) {
        zapamietajX2_98(w, *u);
        // PIT-38's first page hook recomputes the return whatever changed.
        przeliczZeznanie(w, 1, 29);
    }
}

void SUMATORPITX2_98RYSUJ(engine::Sumator& w) {
    const auto lewo = [&w](double y, const QString& t) { w.Tekst({10, y}, 1080, 36, t); };
    const auto srodek = [&w](double x, double y, const QString& t) { w.Tekst({x, y}, 240, 36, t, false, true); };
    w.Prost({1100, 240}, {1360, 330});
    w.Prost({1360, 240}, {1620, 330});
    w.Prost({1620, 240}, {1880, 330});
    w.Prost({0, 160}, {1100, 240});
    w.ProstR({1100, 160}, {1360, 240}, 0);
    w.Prost({1620, 160}, {1880, 240});
    w.Prost({0, 80}, {1100, 160});
    for (double x : {1100.0, 1360.0, 1620.0})
        w.ProstR({x, 80}, {x + 260, 160}, 0);
    w.Prost({0, 0}, {1100, 80});
    w.ProstR({1100, 0}, {1360, 80}, 0);
    w.ProstR({1620, 0}, {1880, 80}, 0);

    srodek(1110, 285, QStringLiteral("Dochód do"));
    srodek(1110, 256, QStringLiteral("opodatkowania"));
    srodek(1370, 272, QStringLiteral("Limit"));
    srodek(1630, 300, QStringLiteral("Kwota podatku"));
    srodek(1630, 272, QStringLiteral("zapłaconego"));
    srodek(1630, 245, QStringLiteral("za granicą"));
    lewo(210, QStringLiteral("Przychody, o których mowa w art. 30b ustawy, uzyskane poza granicami Rzeczypospolitej"));
    lewo(185, QStringLiteral("Polskiej"));
    lewo(130, QStringLiteral("Przychody, o których mowa w art. 30b ust. 5a i 5b ustawy / Podatek limitowany"));
    lewo(105, QStringLiteral(
                  "Kwota podatku, od którego przysługują odliczenia nie może przekroczyć 19% kwoty przychodów."));
    lewo(80, QStringLiteral("Jest ona automatycznie ograniczana przy wpisywaniu do formularza."));
    lewo(50, QStringLiteral("Przychody, o których mowa w art. 30b ust. 5c ustawy / Podatek nielimitowany"));
}

} // namespace calculators
