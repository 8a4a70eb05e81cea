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
#include <cstdint>
#include <map>
#include <stdexcept>

namespace importowanie {
namespace {

using suite::Decimal;
using namespace suite::literals;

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

int kolumna(const TabelaImportuRyczaltu& t, const Decimal& stawka) {
    for (std::size_t i = 0; i < t.kolumny.size(); ++i)
        if (t.kolumny[i].stawka == stawka) return int(i);
    return -1;
}

// A settlement period: one month, or a quarter paid for the quarter.
struct Okres {
    int pierwszy = 1, ostatni = 1;
    Decimal udzial, spoleczne, zdrowotne;
    // Per rate entry, and last the rental revenue above the year's limit: the partner's part
    // and the firm's whole revenue.
    std::vector<Decimal> czesc, calosc;
    std::vector<Decimal> czescPrzychodu; // the partner's part before the contributions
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
    const TabelaImportuRyczaltu* t = z->registry().service<TabelaImportuRyczaltu>();
    if (!t) return porazka(QStringLiteral("Formularze tego zestawienia nie przyjmują importu ryczałtu."));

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
    // The PIT-28 the revenue goes to, and its annexes with it: the importing person's, or in a
    // joint set, where the year has it so, the taxpayer's.
    const int osoba = z->edition().importWizard.jointLumpSumToTaxpayer && z->nSklada != 3 ? 1 : k.nKto + 1;
    engine::FormularzDane* pit28 = z->ZnajdzFormularz(osoba, QStringLiteral("PIT28"));
    if (!pit28) return porazka(QStringLiteral("Brak formularza PIT-28 w zestawieniu."));
    if (osoba != k.nKto + 1) wynik.nKtoWpisywany = osoba - 1;

    const QList<Decimal>& listaStawek = stawki.stawki();
    const std::size_t E = std::size_t(listaStawek.size());
    std::vector<Okres> okresy;
    for (int q = 1; q <= 4; ++q) {
        if (f->kwartalnie[std::size_t(q - 1)]) okresy.push_back({3 * q - 2, 3 * q, {}, {}, {}, {}, {}, {}, {}});
        else
            for (int m = 3 * q - 2; m <= 3 * q; ++m) okresy.push_back({m, m, {}, {}, {}, {}, {}, {}, {}});
    }
    for (Okres& o : okresy) {
        o.udzial = w->aUdzialy[std::size_t(o.pierwszy - 1)];
        for (int m = o.pierwszy; m <= o.ostatni; ++m) {
            o.spoleczne += w->aSkladkiSpoleczne[std::size_t(m - 1)];
            o.zdrowotne += w->aSkladkiZdrowotne[std::size_t(m - 1)];
        }
        o.czesc.assign(E + 1, Decimal());
        o.calosc.assign(E + 1, Decimal());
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

    // Rental above the year's limit moves to the last slot, taxed and written as the higher
    // rate's column. The limit is the taxpayer's: it counts the partner's parts, period by period
    // and entry by entry, and the firm's revenue follows them in proportion.
    const bool najem = k.lImportujRyczalt85Najem && w->lCalaFirma;
    const Decimal progNajmu = z->edition().tax.lumpSum.rentalThreshold;
    const Decimal stawkaNadwyzki = t->kolumny[std::size_t(t->kolumnaNadwyzki)].stawka;
    if (najem) {
        Decimal najmu; // the partner's rental revenue so far
        const auto ponadProgiem = [&progNajmu](const Decimal& x) { return suite::max(x - progNajmu, Decimal()); };
        for (Okres& o : okresy)
            for (std::size_t j = 0; j < E; ++j) {
                if (kolumna(*t, listaStawek[qsizetype(j)]) != t->kolumnaNajmu) continue;
                const Decimal P = o.czesc[j], A = o.calosc[j];
                const Decimal ponad = ponadProgiem(najmu + P) - ponadProgiem(najmu);
                najmu += P;
                if (ponad.isZero()) continue;
                const Decimal calosciPonad = iloczynPrzez(ponad, A, P);
                o.czesc[j] -= ponad;
                o.czesc[E] += ponad;
                o.calosc[j] -= calosciPonad;
                o.calosc[E] += calosciPonad;
            }
    }
    const auto stawka = [&](std::size_t j) { return j < E ? listaStawek[qsizetype(j)] : stawkaNadwyzki; };
    for (Okres& o : okresy) o.czescPrzychodu = o.czesc;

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
        for (std::size_t j = 0; j <= E; ++j) kwota += (o.czesc[j] * (stawka(j) / 100)).rounded(2);
        H = w->EP_MIES ? o.zdrowotne : H + o.zdrowotne;
        const Decimal h = suite::min(H, kwota);
        kwota -= h;
        H -= h;
        o.kwota = kwota.rounded(p).rounded(2);
    }

    // The runs: longest sequences of periods of one share; each non-zero one is written.
    const std::size_t C = t->kolumny.size();
    struct Przebieg {
        Decimal S;
        std::vector<Decimal> kolumny, czesci; // the firm's whole revenue and the partner's part at S
        bool pelny = false;                   // into the full owner's target
        int nr = 0, blok = 0;                 // the PIT-28/B block otherwise
    };
    const auto pelny = [&](const Decimal& S) {
        return !S.isZero() && (t->pelnyCalaFirma ? w->lCalaFirma : S.rounded(2) == Decimal(100));
    };
    std::vector<Przebieg> przebiegi;
    for (std::size_t od = 0; od < okresy.size();) {
        const Decimal S = okresy[od].udzial;
        while (od < okresy.size() && okresy[od].udzial == S) ++od;
        if (S == Decimal()) continue;
        Przebieg r{S, std::vector<Decimal>(C), std::vector<Decimal>(C), pelny(S), 0, 0};
        for (const Okres& o : okresy) {
            // The full owner's target is one for every share: a run going there takes all of
            // its periods, so that none writes over another's.
            if (r.pelny ? !pelny(o.udzial) : o.udzial != S) continue;
            for (std::size_t j = 0; j <= E; ++j) {
                const int c = j < E ? kolumna(*t, listaStawek[qsizetype(j)]) : t->kolumnaNadwyzki;
                if (c < 0) continue;
                r.kolumny[std::size_t(c)] += o.calosc[j];
                r.czesci[std::size_t(c)] += o.czescPrzychodu[j];
            }
        }
        przebiegi.push_back(r);
    }

    // A PIT-28/B block's position: its own positions, or sub-fields of shared ones.
    const int blokow = t->bloki.isEmpty() ? 2 : int(t->bloki.size());
    const auto adres = [t](int blok, int przesuniecie) {
        return t->bloki.isEmpty() ? std::pair{t->pierwszaBloku + przesuniecie, blok}
                                  : std::pair{t->bloki[blok - 1] + przesuniecie, 1};
    };

    // The PIT-28/B blocks, chosen before anything is written: the first block, copy by copy,
    // that is empty or already this firm's at this share; a new copy when none is.
    const int kopii = z->nPit28Pit28B[osoba];
    int nowych = 0;
    std::map<std::pair<int, int>, QString> zajete; // block -> the share written there
    for (Przebieg& r : przebiegi) {
        if (r.pelny) continue;
        const QString udzial = r.S.toText(2);
        for (int nr = 1; !r.nr && nr <= kopii + nowych; ++nr) {
            const engine::FormularzDane* kopia = nr <= kopii ? z->ZnajdzFormularz(osoba, QStringLiteral("PIT28B"), nr) : nullptr;
            for (int s = 1; !r.nr && s <= blokow; ++s) {
                bool pasuje;
                if (const auto zajety = zajete.find({nr, s}); zajety != zajete.end()) pasuje = zajety->second == udzial;
                else if (!kopia) pasuje = nr > kopii; // a block of a copy still to be added is empty
                else {
                    const auto pole = [&](int i) {
                        const auto [poz, sub] = adres(s, i);
                        return kopia->Pole(poz, sub).trimmed();
                    };
                    const QString nazwa = pole(0), nip = pole(1), sh = pole(2);
                    pasuje = (nazwa.isEmpty() && nip.isEmpty() && sh.isEmpty()) ||
                             (nazwa == f->NAZWAPELNA && nip == f->NIP && sh == udzial);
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

    // The full owner's annex: the copy empty or of this kind and place of activity, else a new one.
    const bool doZalacznika =
        !t->zalacznikPelny.isEmpty() && std::any_of(przebiegi.begin(), przebiegi.end(), [](const Przebieg& r) { return r.pelny; });
    QString rodzaj, miejsce;
    int nrPelnego = 0;
    if (doZalacznika) {
        rodzaj = f->rekord->text(u"RODZAJ_DZ").trimmed();
        miejsce = miejsceDzialalnosci(*f->rekord);
        const int kopiiA = z->nPit28Pit28A[osoba];
        for (int nr = 1; !nrPelnego && nr <= kopiiA; ++nr) {
            const engine::FormularzDane* a = z->ZnajdzFormularz(osoba, t->zalacznikPelny, nr);
            if (!a) continue;
            // Empty: no kind, place or first revenue.
            bool pusty = a->Pole(t->miejsce, 1).trimmed().isEmpty() &&
                         std::none_of(t->kolumny.begin(), t->kolumny.end(), [a](const TabelaImportuRyczaltu::Kolumna& c) {
                             return c.pelny && !a->Pole(c.pelny, 1).trimmed().isEmpty();
                         });
            for (int sub = 1; sub <= 4; ++sub) pusty = pusty && a->Pole(t->rodzaj, sub).trimmed().isEmpty();
            // The place is written as built, with the blank before the street when there is no
            // town; the copy of that place must be found again.
            if (pusty || (a->Pole(t->rodzaj, 1).trimmed() == rodzaj &&
                          a->Pole(t->miejsce, 1).trimmed() == miejsce.trimmed()))
                nrPelnego = nr;
        }
        const engine::FormDef* defA = z->registry().find(t->zalacznikPelny);
        if (!nrPelnego && (!defA || kopiiA + 1 > defA->maxCopies))
            return porazka(QStringLiteral("Nie można dodać kolejnego załącznika PIT-28/A."));
    }

    // Now the writes.
    wpiszDaneOsobowe(*w, z->aDaneOsobowe[k.nKto + 1]);
    if (t->poczta) z->aDaneOsobowe[k.nKto + 1][23] = w->rekord->text(u"POCZTA").trimmed();
    bool pierwszy = true;
    for (const Przebieg& r : przebiegi) {
        if (r.pelny) {
            engine::FormularzDane* cel = pit28;
            if (doZalacznika) {
                if (!nrPelnego) {
                    if (!z->DodajFormularz(osoba, t->zalacznikPelny, QStringLiteral("PIT28")))
                        return porazka(QStringLiteral("Nie można dodać kolejnego załącznika PIT-28/A."));
                    if (k.stworzMenu) k.stworzMenu();
                    nrPelnego = z->nPit28Pit28A[osoba];
                }
                cel = z->ZnajdzFormularz(osoba, t->zalacznikPelny, nrPelnego);
                if (!cel) return porazka(QStringLiteral("Nie można dodać kolejnego załącznika PIT-28/A."));
                wynik.nNrZalacznikaWpisywanego = nrPelnego;
                wynik.nTypZalacznikaWpisywanego = t->typZalacznikaPelnego;
                cel->T(t->rodzaj, rodzaj);
                cel->T(t->miejsce, miejsce);
            }
            const std::vector<Decimal>& kwoty = t->pelnyCzesc ? r.czesci : r.kolumny;
            for (std::size_t c = 0; c < C; ++c)
                if (const int poz = k.lImportujRyczalt85Najem ? t->kolumny[c].pelnyNajem : t->kolumny[c].pelny)
                    cel->P(poz, kwoty[c]);
            for (int poz : k.lImportujRyczalt85Najem ? t->zeraNajmu : t->zeraBezNajmu) cel->P(poz, Decimal());
        } else {
            while (z->nPit28Pit28B[osoba] < r.nr) {
                if (!z->DodajFormularz(osoba, QStringLiteral("PIT28B"), QStringLiteral("PIT28"))) break;
                if (k.stworzMenu) k.stworzMenu();
            }
            engine::FormularzDane* b = z->ZnajdzFormularz(osoba, QStringLiteral("PIT28B"), r.nr);
            if (!b) return porazka(QStringLiteral("Nie można dodać kolejnego załącznika PIT-28/B."));
            wynik.nNrZalacznikaWpisywanego = r.nr;
            wynik.nTypZalacznikaWpisywanego = 10;
            const auto tekst = [&](int i, const QString& v) {
                const auto [poz, sub] = adres(r.blok, i);
                b->TSub(poz, sub, v);
            };
            const auto kwota = [&](int i, const Decimal& v) {
                const auto [poz, sub] = adres(r.blok, i);
                b->PSub(poz, sub, v);
            };
            tekst(0, f->NAZWAPELNA);
            tekst(1, f->NIP);
            tekst(2, r.S.toText(2));
            for (std::size_t c = 0; c < C; ++c) {
                if (t->kolumny[c].blok) kwota(t->kolumny[c].blok, r.kolumny[c]);
                if (t->kolumny[c].blokCzesc) kwota(t->kolumny[c].blokCzesc, r.czesci[c]);
            }
        }

        if (!pierwszy) continue;
        pierwszy = false;
        Decimal spoleczne, zdrowotne;
        for (int m = 0; m < 12; ++m) {
            spoleczne += w->aSkladkiSpoleczne[std::size_t(m)];
            zdrowotne += w->aSkladkiZdrowotne[std::size_t(m)];
        }
        wpiszSposobem(*pit28, k.nSposobWprowadzaniaZUSUbZdr, t->spoleczne, 1, spoleczne);
        wpiszSposobem(*pit28, k.nSposobWprowadzaniaZUSUbZdr, t->zdrowotne, 1, zdrowotne);
        // A month's amount at its own position, a quarter's at its last month's; the last
        // period (December or quarter IV) at its own.
        for (std::size_t i = 0; i + 1 < okresy.size(); ++i)
            wpiszSposobem(*pit28, k.nSposobWprowadzaniaZaliczek,
                          POLEDLAMIESIACA(okresy[i].ostatni, {{1, t->pierwszyMiesiac}}), 1, okresy[i].kwota);
        wpiszSposobem(*pit28, k.nSposobWprowadzaniaZaliczek, t->ostatniOkres, 1, okresy.back().kwota);
        const bool kwartalnie = std::any_of(f->kwartalnie.begin(), f->kwartalnie.end(), [](bool b) { return b; });
        if (t->kwartalnie) pit28->PSub(t->kwartalnie, 1, kwartalnie ? 1 : 0);
    }
    wynik.udany = true;
    return wynik;
}

} // namespace importowanie
