#include "import/ImportRyczaltu.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "import/EwidencjaRyczaltu.h"
#include "import/PoleDlaMiesiaca.h"
#include "import/TabeleFirmy.h"
#include "import/ZusWspolnika.h"
#include "suite/Trace.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace importowanie {
namespace {

using suite::Decimal;
using namespace suite::literals;

// Revenue columns by rate: PIT-28 positions and PIT-28/B positions (0: none).
struct Kolumna {
    Decimal stawka;
    int pit28, pit28Najem, pit28b;
};
const std::array<Kolumna, 8> kKolumny = {{{2_dec, 36, 36, 0},
                                          {3_dec, 19, 19, 11},
                                          {5.5_dec, 20, 20, 12},
                                          {8.5_dec, 21, 33, 13},
                                          {10_dec, 22, 22, 14},
                                          {12.5_dec, 34, 34, 0},
                                          {17_dec, 23, 23, 15},
                                          {20_dec, 24, 24, 16}}};
constexpr int kKolumnaNajmu = 3;      // 8.5%
constexpr int kKolumnaNadwyzki = 5;   // 12.5%

// a × b / c (c > 0) multiplied first: the product is held whole in 128 bits and rounded once,
// half away from zero, at the amounts' last place, so that a large firm's product never has
// to fit an amount.
Decimal iloczynPrzez(const Decimal& a, const Decimal& b, const Decimal& c) {
    __extension__ typedef __int128 Szeroka;
    const Szeroka licznik = Szeroka(a.raw()) * b.raw();
    const Szeroka mianownik = c.raw();
    const bool ujemny = (licznik < 0) != (mianownik < 0);
    const Szeroka l = licznik < 0 ? -licznik : licznik, m = mianownik < 0 ? -mianownik : mianownik;
    Szeroka q = l / m;
    if (2 * (l % m) >= m) ++q;
    if (q > INT64_MAX) throw std::overflow_error("Przekroczony zakres liczby.");
    return Decimal::fromRaw(ujemny ? -std::int64_t(q) : std::int64_t(q));
}

int kolumna(const Decimal& stawka) {
    for (std::size_t i = 0; i < kKolumny.size(); ++i)
        if (kKolumny[i].stawka == stawka) return int(i);
    return -1;
}

// A settlement period: one month, or a quarter paid for the quarter.
struct Okres {
    int pierwszy = 1, ostatni = 1;
    Decimal udzial, spoleczne, zdrowotne;
    std::vector<Decimal> czesc, calosc; // per rate entry: the partner's part, the firm's whole revenue
    Decimal kwota;                      // the lump sum of the period
};

} // namespace

WynikImportu ImportRyczaltu(const KontekstImportu& k) {
    WynikImportu wynik;
    const auto porazka = [&wynik](const QString& przyczyna) {
        wynik.cPrzyczyna = przyczyna;
        return wynik;
    };
    engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    if (!z) return porazka(QStringLiteral("Brak otwartego zestawienia."));

    // Everything is read first.
    QString przyczyna;
    ZusWspolnikaXml zus;
    const std::optional<DaneWspolnika> w = czytajWspolnika(k, zus, przyczyna);
    if (!w) return porazka(przyczyna);
    const std::optional<DaneFirmy> f = czytajFirme(k, przyczyna);
    if (!f) return porazka(przyczyna);
    StawkiRyczaltuDbf stawki(k.miejscaStawek);
    if (!stawki.POBIERZSTAWKI(k.cKatalog, k.rok, przyczyna)) return porazka(przyczyna);
    EwidencjaPrzychodowDbf ewidencja;
    const std::optional<std::vector<ZapisPrzychodu>> zapisy = ewidencja.przygotuj(k.katalogRoku, k.rok, przyczyna);
    if (!zapisy) return porazka(przyczyna);
    // Each person files a PIT-28 of their own, in a joint set too: the importing person's
    // takes the revenue, and its annex goes with it.
    const int osoba = k.nKto + 1;
    engine::FormularzDane* pit28 = z->ZnajdzFormularz(osoba, QStringLiteral("PIT28"));
    if (!pit28) return porazka(QStringLiteral("Brak formularza PIT-28 w zestawieniu."));

    const QList<Decimal>& listaStawek = stawki.stawki();
    const std::size_t E = std::size_t(listaStawek.size());
    std::vector<Okres> okresy;
    for (int q = 1; q <= 4; ++q) {
        if (f->kwartalnie[std::size_t(q - 1)]) okresy.push_back({3 * q - 2, 3 * q, {}, {}, {}, {}, {}, {}});
        else
            for (int m = 3 * q - 2; m <= 3 * q; ++m) okresy.push_back({m, m, {}, {}, {}, {}, {}, {}});
    }
    for (Okres& o : okresy) {
        o.udzial = w->aUdzialy[std::size_t(o.pierwszy - 1)];
        for (int m = o.pierwszy; m <= o.ostatni; ++m) {
            o.spoleczne += w->aSkladkiSpoleczne[std::size_t(m - 1)];
            o.zdrowotne += w->aSkladkiZdrowotne[std::size_t(m - 1)];
        }
        o.czesc.assign(E, Decimal());
        o.calosc.assign(E, Decimal());
    }

    for (const ZapisPrzychodu& r : *zapisy) {
        if (r.ksiega <= 0 || r.ksiega == 5) continue;
        const auto o = std::find_if(okresy.begin(), okresy.end(),
                                    [&r](const Okres& x) { return r.miesiac >= x.pierwszy && r.miesiac <= x.ostatni; });
        Okres& okres = o == okresy.end() ? okresy.front() : *o;
        const int j = stawki.STAWKARYCZALTUBAZADOCOMBO(r.ksiega);
        if (j < 1 || j > int(E)) {
            // Named on the completion page: the user must know revenue was left out.
            const QString linia = QStringLiteral("Dokument ") + r.numerDok + QStringLiteral(" ma nieprawidłową stawkę ryczałtu.");
            suite::trace(linia);
            wynik.linie << linia;
            continue;
        }
        okres.czesc[std::size_t(j - 1)] += (okres.udzial / 100 * r.wartosc).rounded(2);
        okres.calosc[std::size_t(j - 1)] += r.wartosc;
    }

    // The lump sum of every period from the partner's parts, after the contributions.
    const int p = f->RYCZ_SUMNZ ? 2 : 0;
    Decimal D;
    for (Okres& o : okresy) {
        D = w->EP_MIES ? o.spoleczne : D + o.spoleczne;
        Decimal R;
        for (const Decimal& c : o.czesc) R += c;
        const Decimal uzyte = suite::max(suite::min(D, R), Decimal());
        // The deduction shared by the entries' parts, used × P / R: dividing first could move
        // a part across a half and change it by a złoty.
        if (R > Decimal())
            for (Decimal& c : o.czesc) c = suite::max((c - iloczynPrzez(uzyte, c, R)).rounded(p).rounded(2), Decimal());
        D -= uzyte;
    }
    Decimal H;
    for (Okres& o : okresy) {
        Decimal kwota;
        for (std::size_t j = 0; j < E; ++j) kwota += (o.czesc[j] * (listaStawek[qsizetype(j)] / 100)).rounded(2);
        H = w->EP_MIES ? o.zdrowotne : H + o.zdrowotne;
        const Decimal h = suite::min(H, kwota);
        kwota -= h;
        H -= h;
        o.kwota = kwota.rounded(p).rounded(2);
    }

    // The runs: longest sequences of periods of one share; each non-zero one is written.
    const bool najem = k.lImportujRyczalt85Najem && w->lCalaFirma;
    const Decimal progNajmu = z->edition().tax.lumpSum.rentalThreshold;
    struct Przebieg {
        Decimal S;
        std::array<Decimal, 8> kolumny{}; // the firm's whole revenue of every period at S
        int nr = 0, blok = 0;             // the PIT-28/B block below 100%
    };
    std::vector<Przebieg> przebiegi;
    for (std::size_t od = 0; od < okresy.size();) {
        const Decimal S = okresy[od].udzial;
        while (od < okresy.size() && okresy[od].udzial == S) ++od;
        if (S == Decimal()) continue;
        Przebieg r{S, {}, 0, 0};
        for (const Okres& o : okresy) {
            if (o.udzial != S) continue;
            for (std::size_t j = 0; j < E; ++j) {
                const int c = kolumna(listaStawek[qsizetype(j)]);
                if (c < 0) continue;
                const Decimal A = o.calosc[j];
                if (c == kKolumnaNajmu && najem) {
                    Decimal& najmu = r.kolumny[kKolumnaNajmu];
                    if (najmu > progNajmu) r.kolumny[kKolumnaNadwyzki] += A;
                    else if (najmu + A > progNajmu) {
                        r.kolumny[kKolumnaNadwyzki] += A - (progNajmu - najmu);
                        najmu = progNajmu;
                    } else
                        najmu += A;
                } else
                    r.kolumny[std::size_t(c)] += A;
            }
        }
        przebiegi.push_back(r);
    }

    // The PIT-28/B blocks, chosen before anything is written: the first block, copy by copy,
    // that is empty or already this firm's at this share; a new copy when none is.
    const int kopii = z->nPit28Pit28B[osoba];
    int nowych = 0;
    std::map<std::pair<int, int>, QString> zajete; // block -> the share written there
    for (Przebieg& r : przebiegi) {
        if (r.S.rounded(2) == Decimal(100)) continue;
        const QString udzial = r.S.toText(2);
        for (int nr = 1; !r.nr && nr <= kopii + nowych; ++nr) {
            const engine::FormularzDane* kopia = nr <= kopii ? z->ZnajdzFormularz(osoba, QStringLiteral("PIT28B"), nr) : nullptr;
            for (int s = 1; !r.nr && s <= 2; ++s) {
                bool pasuje;
                if (const auto zajety = zajete.find({nr, s}); zajety != zajete.end()) pasuje = zajety->second == udzial;
                else if (!kopia) pasuje = nr > kopii; // a block of a copy still to be added is empty
                else {
                    const QString p7 = kopia->Pole(7, s).trimmed(), p8 = kopia->Pole(8, s).trimmed(),
                                  p9 = kopia->Pole(9, s).trimmed();
                    pasuje = (p7.isEmpty() && p8.isEmpty() && p9.isEmpty()) ||
                             (p7 == f->NAZWAPELNA && p8 == f->NIP && p9 == udzial);
                }
                if (pasuje) r.nr = nr, r.blok = s;
            }
        }
        if (!r.nr) r.nr = kopii + ++nowych, r.blok = 1;
        zajete[{r.nr, r.blok}] = udzial;
    }
    const engine::FormDef* defB = z->registry().find(QStringLiteral("PIT28B"));
    if (nowych && (!defB || kopii + nowych > defB->maxCopies))
        return porazka(QStringLiteral("Nie można dodać kolejnego załącznika PIT-28/B."));

    // Now the writes.
    wpiszDaneOsobowe(*w, z->aDaneOsobowe[k.nKto + 1]);
    bool pierwszy = true;
    for (const Przebieg& r : przebiegi) {
        if (r.S.rounded(2) == Decimal(100)) {
            for (std::size_t c = 0; c < kKolumny.size(); ++c)
                pit28->P(k.lImportujRyczalt85Najem ? kKolumny[c].pit28Najem : kKolumny[c].pit28, r.kolumny[c]);
        } else {
            while (z->nPit28Pit28B[osoba] < r.nr) {
                if (!z->DodajFormularz(osoba, QStringLiteral("PIT28B"), QStringLiteral("PIT28"))) break;
                if (k.stworzMenu) k.stworzMenu();
            }
            engine::FormularzDane* b = z->ZnajdzFormularz(osoba, QStringLiteral("PIT28B"), r.nr);
            if (!b) return porazka(QStringLiteral("Nie można dodać kolejnego załącznika PIT-28/B."));
            wynik.nNrZalacznikaWpisywanego = r.nr;
            wynik.nTypZalacznikaWpisywanego = 10;
            b->TSub(7, r.blok, f->NAZWAPELNA);
            b->TSub(8, r.blok, f->NIP);
            b->TSub(9, r.blok, r.S.toText(2));
            for (std::size_t c = 0; c < kKolumny.size(); ++c)
                if (kKolumny[c].pit28b) b->PSub(kKolumny[c].pit28b, r.blok, r.kolumny[c]);
        }

        if (!pierwszy) continue;
        pierwszy = false;
        Decimal spoleczne, zdrowotne;
        for (int m = 0; m < 12; ++m) {
            spoleczne += w->aSkladkiSpoleczne[std::size_t(m)];
            zdrowotne += w->aSkladkiZdrowotne[std::size_t(m)];
        }
        wpiszSposobem(*pit28, k.nSposobWprowadzaniaZUSUbZdr, 73, 1, spoleczne);
        wpiszSposobem(*pit28, k.nSposobWprowadzaniaZUSUbZdr, 113, 1, zdrowotne);
        // A month's amount at 124 + the month, a quarter's at 124 + its last month; the last
        // period (December or quarter IV) at 137.
        for (std::size_t i = 0; i + 1 < okresy.size(); ++i)
            wpiszSposobem(*pit28, k.nSposobWprowadzaniaZaliczek, POLEDLAMIESIACA(okresy[i].ostatni, {{1, 125}}), 1,
                          okresy[i].kwota);
        wpiszSposobem(*pit28, k.nSposobWprowadzaniaZaliczek, 137, 1, okresy.back().kwota);
        const bool kwartalnie = std::any_of(f->kwartalnie.begin(), f->kwartalnie.end(), [](bool b) { return b; });
        pit28->PSub(152, 1, kwartalnie ? 1 : 0);
    }
    wynik.udany = true;
    return wynik;
}

} // namespace importowanie
