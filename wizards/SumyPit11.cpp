/*
 * Builds and reads the nested numeric tables that hold each information form's amounts, and turns
 * a person's forms into entries of their return. ZapiszPit11 sums every form's cells by row and
 * column and moves rows by the edition's merges. It then folds or redirects amounts that have no
 * position, writes what has one through the position table registered for the return's code, and
 * recomputes the return. The sums read blocks only through KomorkaBloku, so a block of any shape
 * is tolerated.
 */
#include "wizards/SumyPit11.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "returns/common/PozycjePit11.h"

#include <algorithm>
#include <array>
#include <vector>
#include <optional>

namespace wizards {

using suite::Decimal;
using suite::Value;

namespace {

// Each of the `wiersze` rows is its own array of `kolumny` copies of `komorka`; zero rows give an
// empty array.
Value tabelaPit11(int wiersze, int kolumny, const Value& komorka) {
    Value::Array t;
    for (int w = 0; w < wiersze; ++w)
        t.append(Value(Value::Array(kolumny, komorka)));
    return Value(t);
}

// Amounts by row (the income sources, then the two PIT-40A/11A rows) and column; empty is not 0.
using Kwoty = std::vector<std::array<std::optional<Decimal>, 7>>;
using Pozycje = std::vector<std::array<int, 7>>;

// An empty target counts as zero, so the first amount added makes it present: empty plus 5 gives
// 5.
void dodaj(std::optional<Decimal>& cel, Decimal kwota) { cel = cel.value_or(Decimal()) + kwota; }

// Moves row `z` into row `do_` where both cells hold numbers and `z` has no position.
void zsumuj(Kwoty& k, const Pozycje& poz, int z, int do_) {
    // Rows are 1-based; a merge naming row 0 or a row past the sums is ignored whole.
    const int n = int(k.size());
    if (z < 1 || z > n || do_ < 1 || do_ > n) return;
    for (int i = 0; i < 7; ++i)
        if (k[z - 1][i] && k[do_ - 1][i] && poz[z - 1][i] == 0) {
            *k[do_ - 1][i] += *k[z - 1][i];
            // The source cell becomes zero rather than empty, so it stays present for the later
            // steps.
            k[z - 1][i] = Decimal();
        }
}

// Only a present amount with a nonzero position is written; position 0 means the return has no
// place for it, and no offset is applied to it.
void wpisz(engine::FormularzDane& fd, int pozycja, int przesuniecie, int sub, const std::optional<Decimal>& kwota) {
    if (!kwota || pozycja == 0) return;
    fd.PSub(pozycja + przesuniecie, sub, *kwota);
}

} // namespace

Value NowyBlokPit11(const suite::WizardStyle::Pit11& ksztalt) {
    // Table 1 starts at zeros, tables 2 and 3 empty; table 3 exists only when the edition has
    // exempt revenue rows, which is why the sums check exemptRevenueRows before reading it.
    Value::Array blok{tabelaPit11(int(ksztalt.sources.size()), 7, Value(0)),
                      tabelaPit11(ksztalt.contributionRows, 2, Value())};
    if (ksztalt.exemptRevenueRows > 0) blok.append(tabelaPit11(ksztalt.exemptRevenueRows, 2, Value()));
    return Value(blok);
}

Value NowyBlokPit40A() { return Value(Value::Array{tabelaPit11(2, 2, Value(0)), tabelaPit11(2, 2, Value())}); }

std::optional<Decimal> KomorkaBloku(const Value& blok, int tabela, int wiersz, int kolumna) {
    const Value* v = &blok;
    for (int i : {tabela, wiersz, kolumna}) {
        // A step fails on a non-array, on index 0 or on an index past the end; row 3 of a two-row
        // table gives none.
        if (!v->isArray() || i < 1 || i > v->toArray().size()) return std::nullopt;
        v = &v->toArray()[i - 1];
    }
    // A zero cell gives 0, but an empty, non-number cell gives none.
    return v->isNumber() ? std::optional(v->toNumber()) : std::nullopt;
}

void UstawKomorkeBloku(Value& blok, int tabela, int wiersz, int kolumna, const Value& wartosc) {
    // Each level takes its array, lets the next level change one element, and assigns the whole
    // array back, so the change reaches `blok` through all three levels; an index out of range
    // stops at its level and leaves the block as it was.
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

bool ZapiszPit11(engine::FormularzZestawienie& z, int nKto, const QList<engine::InformacjaPit11>& formy,
                 QStringList* komunikaty) {
    // With nSklada 3 each person's sums go into their own return; otherwise into person 1's, with
    // the spouse's sums shifted further down.
    const int osoba = z.nSklada == 3 ? nKto : 1;
    QString kod;
    // A PIT-36 takes precedence when the person has both.
    if (z.lPit36[osoba]) kod = QStringLiteral("PIT36");
    else if (z.lPit37[osoba]) kod = QStringLiteral("PIT37");
    engine::FormularzDane* zeznanie = kod.isEmpty() ? nullptr : z.ZnajdzFormularz(osoba, kod);
    const auto* tabela = z.registry().service<zeznania::PozycjePit11>();
    const zeznania::PozycjePit11Zeznania* p = tabela && zeznanie ? tabela->dla(kod) : nullptr;
    // The forms are stored only after this check, so a missing return or position table leaves
    // everything unchanged.
    if (!p) return false;

    z.aPit11[nKto] = formy;

    // A stored form is read within its own tables: a set of the other edition, or a damaged
    // one, has other sizes, and a cell it lacks counts as empty.
    const suite::WizardStyle::Pit11& ksztalt = z.edition().wizardStyle.pit11;
    const int zrodel = int(ksztalt.sources.size());
    Kwoty k(size_t(zrodel + 2));
    // Contributions and exempt revenues are plain sums starting at zero, so they are written even
    // when no form had any.
    std::array<std::array<Decimal, 2>, 2> skladki{};
    std::array<Decimal, 2> zwolnione{};
    for (const engine::InformacjaPit11& f : formy) {
        if (f.typ == 2) {
            for (int j = 1; j <= 2; ++j)
                for (int c = 1; c <= 2; ++c) {
                    // Benefit column 1 goes to sum column 0 and column 2 to column 4 (1 + 4 - 1),
                    // on rows zrodel and zrodel + 1.
                    if (auto v = KomorkaBloku(f.kwoty40A, 1, j, c)) dodaj(k[zrodel + j - 1][1 + (c - 1) * 4 - 1], *v);
                    if (auto v = KomorkaBloku(f.kwoty40A, 2, j, c)) skladki[j - 1][c - 1] += *v;
                }
            continue;
        }
        for (int j = 1; j <= zrodel; ++j)
            for (int c = 1; c <= 7; ++c)
                if (auto v = KomorkaBloku(f.kwoty, 1, j, c)) dodaj(k[j - 1][c - 1], *v);
        for (int j = 1; j <= 2; ++j) {
            for (int c = 1; c <= 2; ++c)
                if (auto v = KomorkaBloku(f.kwoty, 2, j, c)) skladki[j - 1][c - 1] += *v;
            if (ksztalt.exemptRevenueRows > 0)
                if (auto v = KomorkaBloku(f.kwoty, 3, j, 1)) zwolnione[j - 1] += *v;
        }
    }

    // Rows past the position table's length keep every position at 0 and so count as having no
    // place.
    Pozycje poz(k.size(), std::array<int, 7>{});
    for (size_t w = 0; w < poz.size() && w < p->zrodla.size(); ++w) poz[w] = p->zrodla[w];
    // Merges run in the edition's order and before the second-line fold, so a merged row's amounts
    // are folded within its target row.
    for (const auto& [z_, do_] : ksztalt.merges) zsumuj(k, poz, z_, do_);
    // Second-line amounts the return has no place for count with the first line.
    for (size_t w = 0; w < k.size(); ++w)
        for (int c = 5; c < 7; ++c)
            if (k[w][c] && k[w][c - 5] && poz[w][c] == 0) *k[w][c - 5] += *k[w][c];
    // The rest goes to other sources; other sources' own leftovers are not written.
    const size_t inne = size_t(std::clamp(ksztalt.otherRow, 1, zrodel) - 1);
    // With otherRow 3, a 100 in row 1 whose column has no position is added to the same column of
    // row 3 (index 2); an otherRow of 0 or past the sources is clamped to the first or last
    // source.
    for (size_t w = 0; w < k.size(); ++w)
        for (int c = 0; c < 7; ++c)
            if (w != inne && k[w][c] && poz[w][c] == 0) dodaj(k[inne][c], *k[w][c]);

    // Only the spouse in a joint return (nSklada 2) is shifted, by the table's source and
    // contribution offsets; a person's own return is written unshifted.
    const bool malzonekWspolnie = nKto == 2 && z.nSklada == 2;
    const int przesuniecie = malzonekWspolnie ? p->przesuniecieZrodel : 0;
    const int przesuniecieSkladek = malzonekWspolnie ? p->przesuniecieSkladek : 0;
    for (size_t w = 0; w < k.size(); ++w)
        for (int c = 0; c < 7; ++c) wpisz(*zeznanie, poz[w][c], przesuniecie, 1, k[w][c]);
    for (int w = 0; w < 2; ++w)
        for (int c = 0; c < 2; ++c) wpisz(*zeznanie, p->skladki[w][c], przesuniecieSkladek, 3, skladki[w][c]);
    for (int w = 0; w < 2; ++w) wpisz(*zeznanie, p->zwolnione[w], przesuniecieSkladek, 1, zwolnione[w]);
    // Employment costs above the highest lump sum of several jobs are likely mistyped.
    const std::optional<Decimal>& koszty = k[0][1];
    // k[0][1] is the first source's second column after the merges and folds; the notice needs the
    // edition's flag, a list to receive it and an amount above the edition's limit.
    if (ksztalt.costNotice && komunikaty && koszty && *koszty > z.edition().tax.costs.employmentMostSeveralAway)
        komunikaty->append(QString::fromUtf8("Sprawdź czy kwota kosztów uzyskania przychodów powinna wynosić ") +
                           koszty->toText(2) + QString::fromUtf8("zł."));
    zeznanie->Oblicz();
    return true;
}

} // namespace wizards
