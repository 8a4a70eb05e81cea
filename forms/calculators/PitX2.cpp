// PIT/X2: foreign revenue under art. 30a in two kinds (pkt 1-3, pkt 4-5), each split into a
// part whose foreign tax counts only up to 19% of it and a part without that limit. Twelve
// cells kept as sub-fields 2 to 13 of the return's position P; P receives the flat-rate tax,
// P + K the deductible foreign tax of the limited parts.
#include "forms/calculators/Kalkulatory.h"

#include "forms/calculators/KalkulatorWspolne.h"
#include "forms/calculators/Zaokraglenia.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Sumator.h"

#include <optional>

namespace calculators {

namespace {

using namespace wspolne;

struct UstawieniaX2 {
    int P = 0;
    int K = 0;
    int wiersz = 1; // the row of the return's section that was clicked: 1 tax, 2 tax abroad, 3 difference
};

// P, K and the clicked row, by the shown form's type and the clicked field.
std::optional<UstawieniaX2> ustawieniaX2(int f) {
    const engine::FormularzDane* fd = daneFormularza();
    if (!fd) return std::nullopt;
    const auto pole = [fd](int pozycja) {
        const engine::FormularzDanePole* p = fd->Sub(pozycja, 1);
        return p ? p->nPole : 0;
    };
    const suite::CalculatorRefs::Form* forma = odnosniki();
    if (!forma || forma->x2Position <= 0) return std::nullopt;
    UstawieniaX2 u;
    if (typFormularza() == kPit36) {
        // The taxpayer's and the spouse's fields lie side by side in each row.
        const int n = pole(forma->x2Position);
        u.K = 2;
        u.P = f == n || f == n + 2 || f == n + 4 ? forma->x2Position : forma->x2Position + 1;
        u.wiersz = f <= n + 1 ? 1 : f <= n + 3 ? 2 : 3;
        return u;
    }
    u.P = forma->x2Position;
    const int n = pole(u.P);
    u.K = 1;
    u.wiersz = f <= n ? 1 : f <= n + 1 ? 2 : 3;
    return u;
}

// One kind of revenue: its revenue, limited part, limit, tax on the limited part, unlimited
// part and tax on the unlimited part.
struct GrupaX2 {
    int R, A, L, T, U, V;
};
constexpr GrupaX2 kGrupyX2[] = {{1, 3, 4, 5, 9, 10}, {2, 6, 7, 8, 11, 12}};

// Field n: its row (1 at the top), column (1 to 3) and whether it is typed into.
struct PoleX2 {
    int wiersz, kolumna;
    bool edytowalne;
};
constexpr PoleX2 kPolaX2[] = {{1, 1, true},  {2, 1, true}, {3, 1, true}, {3, 2, false}, {3, 3, true}, {4, 1, true},
                              {4, 2, false}, {4, 3, true}, {5, 1, true}, {5, 3, true},  {6, 1, true}, {6, 3, true}};

void zapamietajX2(engine::Sumator& w, const UstawieniaX2& u) {
    engine::FormularzDane* fd = daneFormularza();
    if (!fd) return;
    zapiszKomorki(*fd, w, u.P);
    // Each kind's tax is rounded before the two are added.
    wpiszPodpole(*fd, u.P, 1, PITX2ZAOKRAGLIJ(w.W(1) * kStawka19) + PITX2ZAOKRAGLIJ(w.W(2) * kStawka19));
    wpiszPodpole(*fd, u.P + u.K, 1,
         PITX2ZAOKRAGLIJ(PITX2LIMITUJ(w.W(5), PITX2ZAOKRAGLIJ(w.W(3) * kStawka19)) +
                         PITX2LIMITUJ(w.W(8), PITX2ZAOKRAGLIJ(w.W(6) * kStawka19))));
}

} // namespace

void PITX2PRZELICZ(engine::Sumator& w, int c) {
    for (const GrupaX2& g : kGrupyX2) {
        w.Ogr(g.A, w.W(g.R));
        w.Ogr(g.U, w.W(g.R));
        if (c == g.R || c == g.A) w.P(g.U, w.W(g.R) - w.W(g.A));
        if (c == g.U) w.P(g.A, w.W(g.R) - w.W(g.U));
        w.P(g.L, w.W(g.A) * kStawka19);
        w.Ogr(g.T, w.W(g.L));
        w.Ogr(g.V, w.W(g.U));
    }
}

std::unique_ptr<engine::Sumator> ZROBSUMATORPITX2(int, int strona, int pole) {
    engine::FormularzDane* fd = daneFormularza();
    const std::optional<UstawieniaX2> u = ustawieniaX2(pole);
    // Where the return keeps no entries (PIT-36's spouse outside a joint settlement) the window
    // would write a sum of nothing over the typed amounts.
    if (!fd || !u || fd->LiczbaSubPolWUzyciu(u->P) < 13) return nullptr;
    auto w = okno(12, 50, strona, pole, 1880, 570);
    for (int n = 1; n <= 12; ++n) {
        const PoleX2& p = kPolaX2[n - 1];
        poleKwoty(*w, n, 1100 + 260.0 * (p.kolumna - 1) + 20, 80.0 * (6 - p.wiersz) + 5, 220, fd->Pole(u->P, n + 1),
                  p.edytowalne);
    }
    PITX2PRZELICZ(*w, 1);
    zapamietajX2(*w, *u);
    w->aktPole = u->wiersz == 1 ? 1 : u->wiersz == 2 ? 5 : 10;
    return w;
}

void ZMIANASUMATORPITX2(engine::Sumator& w, int pole) {
    if (const std::optional<UstawieniaX2> u = ustawieniaX2(w.wejsciowe))
        poZmianie(w, pole, [&] {
            PITX2PRZELICZ(w, pole);
            zapamietajX2(w, *u);
        });
}

void ZAKONCZSUMATORPITX2(engine::Sumator& w) {
    if (const std::optional<UstawieniaX2> u = ustawieniaX2(w.wejsciowe)) {
        zapamietajX2(w, *u);
        przeliczZeznanie(w, stronaHakaZeznania());
    }
}

void SUMATORPITX2RYSUJ(engine::Sumator& w) {
    const auto lewo = [&w](double y, const QString& t) { w.Tekst({10, y}, 1080, 36, t); };
    const auto srodek = [&w](double x, double y, const QString& t) { w.Tekst({x, y}, 240, 36, t, false, true); };
    const auto pudelko = [&w](double x0, double y0, double x1, double y1) { w.ProstR({x0, y0}, {x1, y1}, 0); };
    const QString ust9 = QStringLiteral("Przychody, o których mowa w art. 30a ust. 9 ustawy / Podatek limitowany");
    const QString ust10 = QStringLiteral("Przychody, o których mowa w art. 30a ust. 10 ustawy / Podatek nielimitowany");
    const QString pkt13 = QStringLiteral("Z zakresu przychodów, o których mowa w art. 30a ust. 1 pkt 1-3 ustawy.");
    const QString pkt45 = QStringLiteral("Z zakresu przychodów, o których mowa w art. 30a ust. 1 pkt 4-5 ustawy.");
    const QString limit =
        QStringLiteral("Kwota podatku, od którego przysługują odliczenia nie może przekroczyć 19% kwoty przychodów.");
    const QString stawka = QStringLiteral("Zryczałtowany podatek wynosi 19% osiągniętych przychodów.");
    const QString rp = QStringLiteral("Rzeczypospolitej Polskiej");

    lewo(540, QStringLiteral("Uwaga! Zgodnie z art.63 par. 1a ustawy z dnia 29 sierpnia 1997 r. Ordynacja podatkowa (Dz.U."));
    lewo(512, QStringLiteral("z 2012 r., poz. 749 z późn. zm.) w przypadku zryczałtowanego podatku dochodowego, o którym"));
    lewo(485, QStringLiteral(" mowa w art.30a ust. 1pkt 1-3 ustawy, kwotę należy zaokrąglić  do pełnych groszy w górę."));
    w.Prost({1100, 480}, {1360, 570});
    srodek(1110, 525, QStringLiteral("Dochód do"));
    srodek(1110, 496, QStringLiteral("opodatkowania"));
    w.Prost({1360, 480}, {1620, 570});
    srodek(1370, 512, QStringLiteral("Limit"));
    w.Prost({1620, 480}, {1880, 570});
    srodek(1630, 540, QStringLiteral("Kwota podatku"));
    srodek(1630, 512, QStringLiteral("zapłaconego"));
    srodek(1630, 485, QStringLiteral("za granicą"));

    w.Prost({0, 400}, {1100, 480});
    w.Prost({0, 320}, {1100, 400});
    lewo(450, QStringLiteral("Przychody, o których mowa w art. 30a ust. 1 pkt 1-3 ustawy, uzyskane poza granicami"));
    lewo(425, rp);
    lewo(400, stawka);
    lewo(370, QStringLiteral("Przychody, o których mowa w art. 30a ust. 1 pkt 4-5 ustawy, uzyskane poza granicami"));
    lewo(345, rp);
    lewo(320, stawka);
    pudelko(1100, 400, 1360, 480);
    pudelko(1100, 320, 1360, 400);
    w.Prost({1620, 320}, {1880, 480});

    w.Prost({0, 240}, {1100, 320});
    w.Prost({0, 160}, {1100, 240});
    lewo(290, ust9);
    lewo(265, pkt13);
    lewo(240, limit);
    lewo(210, ust9);
    lewo(185, pkt45);
    lewo(160, limit);
    for (double x : {1100.0, 1360.0, 1620.0}) {
        pudelko(x, 240, x + 260, 320);
        pudelko(x, 160, x + 260, 240);
    }

    w.Prost({0, 80}, {1100, 160});
    w.Prost({0, 0}, {1100, 80});
    lewo(130, ust10);
    lewo(105, pkt13);
    lewo(50, ust10);
    lewo(25, pkt45);
    for (double x : {1100.0, 1620.0}) {
        pudelko(x, 80, x + 260, 160);
        pudelko(x, 0, x + 260, 80);
    }
}

} // namespace calculators
