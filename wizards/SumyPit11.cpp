#include "wizards/SumyPit11.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/PozycjePit11.h"

#include <array>
#include <optional>

namespace wizards {

using suite::Decimal;
using suite::Value;

namespace {

Value tabelaPit11(int wiersze, int kolumny, const Value& komorka) {
    Value::Array t;
    for (int w = 0; w < wiersze; ++w)
        t.append(Value(Value::Array(kolumny, komorka)));
    return Value(t);
}

// Amounts by row (8 income sources, then the two PIT-40A/11A rows) and column; empty is not 0.
using Kwoty = std::array<std::array<std::optional<Decimal>, 7>, 10>;
using Pozycje = std::array<std::array<int, 7>, 10>;

void dodaj(std::optional<Decimal>& cel, Decimal kwota) { cel = cel.value_or(Decimal()) + kwota; }

// Moves row `z` into row `do_` where both cells hold numbers.
void zsumuj(Kwoty& k, int z, int do_) {
    for (int i = 0; i < 7; ++i)
        if (k[z - 1][i] && k[do_ - 1][i]) {
            *k[do_ - 1][i] += *k[z - 1][i];
            k[z - 1][i] = Decimal();
        }
}

void wpisz(engine::FormularzDane& fd, int pozycja, int przesuniecie, int sub, const std::optional<Decimal>& kwota) {
    if (!kwota || pozycja == 0) return;
    fd.PSub(pozycja + przesuniecie, sub, *kwota);
}

} // namespace

Value NowyBlokPit11() {
    return Value(Value::Array{tabelaPit11(8, 7, Value(0)), tabelaPit11(3, 2, Value()), tabelaPit11(3, 2, Value())});
}

Value NowyBlokPit40A() { return Value(Value::Array{tabelaPit11(2, 2, Value(0)), tabelaPit11(2, 2, Value())}); }

std::optional<Decimal> KomorkaBloku(const Value& blok, int tabela, int wiersz, int kolumna) {
    const Value* v = &blok;
    for (int i : {tabela, wiersz, kolumna}) {
        if (!v->isArray() || i < 1 || i > v->toArray().size()) return std::nullopt;
        v = &v->toArray()[i - 1];
    }
    return v->isNumber() ? std::optional(v->toNumber()) : std::nullopt;
}

void UstawKomorkeBloku(Value& blok, int tabela, int wiersz, int kolumna, const Value& wartosc) {
    const auto ustaw = [](Value& v, int i, auto&& dalej) {
        if (!v.isArray() || i < 1 || i > v.toArray().size()) return;
        Value::Array a = v.toArray();
        dalej(a[i - 1]);
        v = Value(std::move(a));
    };
    ustaw(blok, tabela, [&](Value& t) {
        ustaw(t, wiersz, [&](Value& w) { ustaw(w, kolumna, [&](Value& c) { c = wartosc; }); });
    });
}

bool ZapiszPit11(engine::FormularzZestawienie& z, int nKto, const QList<engine::InformacjaPit11>& formy) {
    const int osoba = z.nSklada == 3 ? nKto : 1;
    QString kod;
    if (z.lPit36[osoba]) kod = QStringLiteral("PIT36");
    else if (z.lPit37[osoba]) kod = QStringLiteral("PIT37");
    engine::FormularzDane* zeznanie = kod.isEmpty() ? nullptr : z.ZnajdzFormularz(osoba, kod);
    const auto* tabela = z.registry().service<zeznania::PozycjePit11>();
    const zeznania::PozycjePit11Zeznania* p = tabela && zeznanie ? tabela->dla(kod) : nullptr;
    if (!p) return false;

    z.aPit11[nKto] = formy;

    Kwoty k{};
    std::array<std::array<Decimal, 2>, 2> skladki{};
    std::array<Decimal, 2> zwolnione{};
    for (const engine::InformacjaPit11& f : formy) {
        if (f.typ == 2) {
            for (int j = 1; j <= 2; ++j)
                for (int c = 1; c <= 2; ++c) {
                    if (auto v = KomorkaBloku(f.kwoty40A, 1, j, c)) dodaj(k[8 + j - 1][c == 1 ? 0 : 4], *v);
                    if (auto v = KomorkaBloku(f.kwoty40A, 2, j, c)) skladki[j - 1][c - 1] += *v;
                }
            continue;
        }
        for (int j = 1; j <= 8; ++j)
            for (int c = 1; c <= 7; ++c)
                if (auto v = KomorkaBloku(f.kwoty, 1, j, c)) dodaj(k[j - 1][c - 1], *v);
        for (int j = 1; j <= 2; ++j) {
            for (int c = 1; c <= 2; ++c)
                if (auto v = KomorkaBloku(f.kwoty, 2, j, c)) skladki[j - 1][c - 1] += *v;
            if (auto v = KomorkaBloku(f.kwoty, 3, j, 1)) zwolnione[j - 1] += *v;
        }
    }

    Pozycje poz{};
    for (int w = 0; w < 8; ++w) poz[w] = p->zrodla[w];
    zsumuj(k, 2, 1);
    zsumuj(k, 6, 5);
    zsumuj(k, 5, 4);
    // Second-line amounts the return has no place for count with the first line.
    for (int w = 0; w < 10; ++w)
        for (int c = 5; c < 7; ++c)
            if (k[w][c] && k[w][c - 5] && poz[w][c] == 0) *k[w][c - 5] += *k[w][c];
    // The rest goes to other sources; other sources' own leftovers are not written.
    for (int w = 0; w < 10; ++w)
        for (int c = 0; c < 7; ++c)
            if (w != 7 && k[w][c] && poz[w][c] == 0) dodaj(k[7][c], *k[w][c]);

    const bool malzonekWspolnie = nKto == 2 && z.nSklada == 2;
    const int przesuniecie = malzonekWspolnie ? p->przesuniecieZrodel : 0;
    const int przesuniecieSkladek = malzonekWspolnie ? p->przesuniecieSkladek : 0;
    for (int w = 0; w < 10; ++w)
        for (int c = 0; c < 7; ++c) wpisz(*zeznanie, poz[w][c], przesuniecie, 1, k[w][c]);
    for (int w = 0; w < 2; ++w)
        for (int c = 0; c < 2; ++c) wpisz(*zeznanie, p->skladki[w][c], przesuniecieSkladek, 3, skladki[w][c]);
    for (int w = 0; w < 2; ++w) wpisz(*zeznanie, p->zwolnione[w], przesuniecieSkladek, 1, zwolnione[w]);
    zeznanie->Oblicz();
    return true;
}

} // namespace wizards
