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

// A run: the longest sequence of periods of one share; each non-zero one is written.
struct Przebieg {
    Decimal S;
    std::vector<Decimal> kolumny, czesci; // the firm's whole revenue and the partner's part at S
    bool pelny = false;                   // into the full owner's target
    int nr = 0, blok = 0;                 // the PIT-28/B block otherwise
};

// What the import reads, all of it before anything is written.
struct Odczyt {
    ZusWspolnikaXml zus;
    std::optional<DaneWspolnika> w;
    std::optional<DaneFirmy> f;
    std::optional<StawkiRyczaltuDbf> stawki;
    std::optional<std::vector<ZapisPrzychodu>> zapisy;
};

// What goes where, decided before anything is written.
struct Plan {
    std::vector<Okres> okresy;
    std::vector<Przebieg> przebiegi;
    bool doZalacznika = false; // the full owner's runs go to an annex
    QString rodzaj, miejsce;   // that annex's kind and place of activity
    int nrPelnego = 0;         // its copy, 0 for a new one
};

// The partner's data, the firm, the rates and the year's revenue; false with the reason.
bool czytajEwidencje(const KontekstImportu& k, Odczyt& o, QString& przyczyna) {
    o.w = czytajWspolnika(k, o.zus, przyczyna);
    if (!o.w) return false;
    o.f = czytajFirme(k, przyczyna);
    if (!o.f) return false;
    o.stawki.emplace(k.miejscaStawek);
    if (!o.stawki->POBIERZSTAWKI(k.cKatalog, k.rok, przyczyna)) return false;
    EwidencjaPrzychodowDbf ewidencja;
    o.zapisy = ewidencja.przygotuj(k.katalogRoku, k.rok, przyczyna);
    return o.zapisy.has_value();
}

// The settlement periods with the partner's share and contributions, and the partner's part
// and the firm's whole revenue per rate entry; a record of an unknown rate is named in `linie`.
std::vector<Okres> okresyZPrzychodem(const Odczyt& o, QStringList& linie) {
    const std::size_t E = std::size_t(o.stawki->stawki().size());
    std::vector<Okres> okresy;
    for (int q = 1; q <= 4; ++q) {
        if (o.f->kwartalnie[std::size_t(q - 1)])
            okresy.push_back({3 * q - 2, 3 * q, {}, {}, {}, {}, {}, {}, {}});
        else
            for (int m = 3 * q - 2; m <= 3 * q; ++m) okresy.push_back({m, m, {}, {}, {}, {}, {}, {}, {}});
    }
    for (Okres& x : okresy) {
        x.udzial = o.w->aUdzialy[std::size_t(x.pierwszy - 1)];
        for (int m = x.pierwszy; m <= x.ostatni; ++m) {
            x.spoleczne += o.w->aSkladkiSpoleczne[std::size_t(m - 1)];
            x.zdrowotne += o.w->aSkladkiZdrowotne[std::size_t(m - 1)];
        }
        x.czesc.assign(E + 1, Decimal());
        x.calosc.assign(E + 1, Decimal());
    }

    for (const ZapisPrzychodu& r : *o.zapisy) {
        if (r.ksiega <= 0 || r.ksiega == 5) continue;
        const auto x = std::find_if(okresy.begin(), okresy.end(), [&r](const Okres& y) {
            return r.miesiac >= y.pierwszy && r.miesiac <= y.ostatni;
        });
        Okres& okres = x == okresy.end() ? okresy.front() : *x;
        const int j = o.stawki->STAWKARYCZALTUBAZADOCOMBO(r.ksiega);
        if (j < 1 || j > int(E)) {
            // Named on the completion page: the user must know revenue was left out.
            const QString linia = QStringLiteral("Dokument ") + r.numerDok + QStringLiteral(" ma nieprawidłową stawkę ryczałtu.");
            suite::trace(linia);
            linie << linia;
            continue;
        }
        okres.czesc[std::size_t(j - 1)] += (okres.udzial / 100 * r.wartosc).rounded(2);
        okres.calosc[std::size_t(j - 1)] += r.wartosc;
    }
    return okresy;
}

// Rental above the year's limit moves to the last slot, taxed and written as the higher
// rate's column. The limit is the taxpayer's: it counts the partner's parts, period by period
// and entry by entry, and the firm's revenue follows them in proportion.
void najemPonadProgiem(std::vector<Okres>& okresy, const Odczyt& o, const TabelaImportuRyczaltu& t,
                       const Decimal& progNajmu) {
    const QList<Decimal>& listaStawek = o.stawki->stawki();
    const std::size_t E = std::size_t(listaStawek.size());
    Decimal najmu; // the partner's rental revenue so far
    const auto ponadProgiem = [&progNajmu](const Decimal& x) { return suite::max(x - progNajmu, Decimal()); };
    for (Okres& x : okresy)
        for (std::size_t j = 0; j < E; ++j) {
            if (kolumna(t, listaStawek[qsizetype(j)]) != t.kolumnaNajmu) continue;
            const Decimal P = x.czesc[j], A = x.calosc[j];
            const Decimal ponad = ponadProgiem(najmu + P) - ponadProgiem(najmu);
            najmu += P;
            if (ponad.isZero()) continue;
            const Decimal calosciPonad = iloczynPrzez(ponad, A, P);
            x.czesc[j] -= ponad;
            x.czesc[E] += ponad;
            x.calosc[j] -= calosciPonad;
            x.calosc[E] += calosciPonad;
        }
}

// The lump sum of every period from the partner's parts, after the contributions.
void kwotyRyczaltu(std::vector<Okres>& okresy, const Odczyt& o, const TabelaImportuRyczaltu& t) {
    const QList<Decimal>& listaStawek = o.stawki->stawki();
    const std::size_t E = std::size_t(listaStawek.size());
    const Decimal stawkaNadwyzki = t.kolumny[std::size_t(t.kolumnaNadwyzki)].stawka;
    const auto stawka = [&](std::size_t j) { return j < E ? listaStawek[qsizetype(j)] : stawkaNadwyzki; };
    const int p = o.f->RYCZ_SUMNZ ? 2 : 0;
    Decimal D;
    for (Okres& x : okresy) {
        D = o.w->EP_MIES ? x.spoleczne : D + x.spoleczne;
        Decimal R;
        for (const Decimal& c : x.czesc)
            R += c;
        const Decimal uzyte = suite::max(suite::min(D, R), Decimal());
        // The deduction shared by the entries' parts, used × P / R: dividing first could move
        // a part across a half and change it by a złoty.
        if (R > Decimal())
            for (Decimal& c : x.czesc)
                c = suite::max((c - iloczynPrzez(uzyte, c, R)).rounded(p).rounded(2), Decimal());
        D -= uzyte;
    }
    Decimal H;
    for (Okres& x : okresy) {
        Decimal kwota;
        for (std::size_t j = 0; j <= E; ++j)
            kwota += (x.czesc[j] * (stawka(j) / 100)).rounded(2);
        H = o.w->EP_MIES ? x.zdrowotne : H + x.zdrowotne;
        const Decimal h = suite::min(H, kwota);
        kwota -= h;
        H -= h;
        x.kwota = kwota.rounded(p).rounded(2);
    }
}

// The runs of the periods, their revenue summed by the table's columns.
std::vector<Przebieg> przebiegiOkresow(const std::vector<Okres>& okresy, const Odczyt& o,
                                       const TabelaImportuRyczaltu& t) {
    const QList<Decimal>& listaStawek = o.stawki->stawki();
    const std::size_t E = std::size_t(listaStawek.size());
    const std::size_t C = t.kolumny.size();
    const auto pelny = [&](const Decimal& S) {
        return !S.isZero() && (t.pelnyCalaFirma ? o.w->lCalaFirma : S.rounded(2) == Decimal(100));
    };
    std::vector<Przebieg> przebiegi;
    for (std::size_t od = 0; od < okresy.size();) {
        const Decimal S = okresy[od].udzial;
        while (od < okresy.size() && okresy[od].udzial == S) ++od;
        if (S == Decimal()) continue;
        Przebieg r{S, std::vector<Decimal>(C), std::vector<Decimal>(C), pelny(S), 0, 0};
        for (const Okres& x : okresy) {
            // The full owner's target is one for every share: a run going there takes all of
            // its periods, so that none writes over another's.
            if (r.pelny ? !pelny(x.udzial) : x.udzial != S) continue;
            for (std::size_t j = 0; j <= E; ++j) {
                const int c = j < E ? kolumna(t, listaStawek[qsizetype(j)]) : t.kolumnaNadwyzki;
                if (c < 0) continue;
                r.kolumny[std::size_t(c)] += x.calosc[j];
                r.czesci[std::size_t(c)] += x.czescPrzychodu[j];
            }
        }
        przebiegi.push_back(r);
    }
    return przebiegi;
}

// A PIT-28/B block's position: its own positions, or sub-fields of shared ones.
std::pair<int, int> adresBloku(const TabelaImportuRyczaltu& t, int blok, int przesuniecie) {
    return t.bloki.isEmpty() ? std::pair{t.pierwszaBloku + przesuniecie, blok}
                             : std::pair{t.bloki[blok - 1] + przesuniecie, 1};
}

// The PIT-28/B blocks of the partner's runs: the first block, copy by copy, that is empty or
// already this firm's at this share; a new copy when none is. False when the copies run out.
bool wybierzBloki(std::vector<Przebieg>& przebiegi, const engine::FormularzZestawienie& z, int osoba,
                  const DaneFirmy& f, const TabelaImportuRyczaltu& t) {
    const int blokow = t.bloki.isEmpty() ? 2 : int(t.bloki.size());
    const int kopii = z.nPit28Pit28B[osoba];
    int nowych = 0;
    std::map<std::pair<int, int>, QString> zajete; // block -> the share written there
    for (Przebieg& r : przebiegi) {
        if (r.pelny) continue;
        const QString udzial = r.S.toText(2);
        for (int nr = 1; !r.nr && nr <= kopii + nowych; ++nr) {
            const engine::FormularzDane* kopia =
                nr <= kopii ? z.ZnajdzFormularz(osoba, QStringLiteral("PIT28B"), nr) : nullptr;
            for (int s = 1; !r.nr && s <= blokow; ++s) {
                bool pasuje;
                if (const auto zajety = zajete.find({nr, s}); zajety != zajete.end()) pasuje = zajety->second == udzial;
                else if (!kopia) pasuje = nr > kopii; // a block of a copy still to be added is empty
                else {
                    const auto pole = [&](int i) {
                        const auto [poz, sub] = adresBloku(t, s, i);
                        return kopia->Pole(poz, sub).trimmed();
                    };
                    const QString nazwa = pole(0), nip = pole(1), sh = pole(2);
                    pasuje = (nazwa.isEmpty() && nip.isEmpty() && sh.isEmpty()) ||
                             (nazwa == f.NAZWAPELNA && nip == f.NIP && sh == udzial);
                }
                if (pasuje) r.nr = nr, r.blok = s;
            }
        }
        if (!r.nr) r.nr = kopii + ++nowych, r.blok = 1;
        zajete[{r.nr, r.blok}] = udzial;
    }
    const engine::FormDef* defB = z.registry().find(QStringLiteral("PIT28B"));
    return !nowych || (defB && kopii + nowych <= defB->maxCopies);
}

// The full owner's annex: the copy empty or of this kind and place of activity, else a new
// one. False when no copy may be added.
bool wybierzZalacznik(Plan& plan, const engine::FormularzZestawienie& z, int osoba, const DaneFirmy& f,
                      const TabelaImportuRyczaltu& t) {
    plan.doZalacznika =
        !t.zalacznikPelny.isEmpty() &&
        std::any_of(plan.przebiegi.begin(), plan.przebiegi.end(), [](const Przebieg& r) { return r.pelny; });
    if (!plan.doZalacznika) return true;
    plan.rodzaj = f.rekord->text(u"RODZAJ_DZ").trimmed();
    plan.miejsce = miejsceDzialalnosci(*f.rekord);
    const int kopiiA = z.nPit28Pit28A[osoba];
    for (int nr = 1; !plan.nrPelnego && nr <= kopiiA; ++nr) {
        const engine::FormularzDane* a = z.ZnajdzFormularz(osoba, t.zalacznikPelny, nr);
        if (!a) continue;
        // Empty: no kind, place or first revenue.
        bool pusty =
            a->Pole(t.miejsce, 1).trimmed().isEmpty() &&
            std::none_of(t.kolumny.begin(), t.kolumny.end(), [a](const TabelaImportuRyczaltu::Kolumna& c) {
                return c.pelny && !a->Pole(c.pelny, 1).trimmed().isEmpty();
            });
        for (int sub = 1; sub <= 4; ++sub)
            pusty = pusty && a->Pole(t.rodzaj, sub).trimmed().isEmpty();
        // The place is written as built, with the blank before the street when there is no
        // town; the copy of that place must be found again.
        if (pusty || (a->Pole(t.rodzaj, 1).trimmed() == plan.rodzaj &&
                      a->Pole(t.miejsce, 1).trimmed() == plan.miejsce.trimmed()))
            plan.nrPelnego = nr;
    }
    const engine::FormDef* defA = z.registry().find(t.zalacznikPelny);
    return plan.nrPelnego || (defA && kopiiA + 1 <= defA->maxCopies);
}

// The periods with their lump sums, the runs and where each goes; the reason when the
// annexes it needs cannot be added.
std::optional<QString> zaplanuj(Plan& plan, const KontekstImportu& k, const Odczyt& o,
                                const engine::FormularzZestawienie& z, int osoba,
                                const TabelaImportuRyczaltu& t, QStringList& linie) {
    plan.okresy = okresyZPrzychodem(o, linie);
    if (k.lImportujRyczalt85Najem && o.w->lCalaFirma)
        najemPonadProgiem(plan.okresy, o, t, z.edition().tax.lumpSum.rentalThreshold);
    for (Okres& x : plan.okresy)
        x.czescPrzychodu = x.czesc;
    kwotyRyczaltu(plan.okresy, o, t);
    plan.przebiegi = przebiegiOkresow(plan.okresy, o, t);
    if (!wybierzBloki(plan.przebiegi, z, osoba, *o.f, t))
        return QStringLiteral("Nie można dodać kolejnego załącznika PIT-28/B.");
    if (!wybierzZalacznik(plan, z, osoba, *o.f, t))
        return QStringLiteral("Nie można dodać kolejnego załącznika PIT-28/A.");
    return std::nullopt;
}

// A full owner's run into PIT-28 or its annex; the reason when the annex cannot be added.
std::optional<QString> wpiszPelny(const Przebieg& r, Plan& plan, const KontekstImportu& k,
                                  engine::FormularzZestawienie& z, int osoba, engine::FormularzDane& pit28,
                                  const TabelaImportuRyczaltu& t, WynikImportu& wynik) {
    engine::FormularzDane* cel = &pit28;
    if (plan.doZalacznika) {
        if (!plan.nrPelnego) {
            if (!z.DodajFormularz(osoba, t.zalacznikPelny, QStringLiteral("PIT28")))
                return QStringLiteral("Nie można dodać kolejnego załącznika PIT-28/A.");
            if (k.stworzMenu) k.stworzMenu();
            plan.nrPelnego = z.nPit28Pit28A[osoba];
        }
        cel = z.ZnajdzFormularz(osoba, t.zalacznikPelny, plan.nrPelnego);
        if (!cel) return QStringLiteral("Nie można dodać kolejnego załącznika PIT-28/A.");
        wynik.nNrZalacznikaWpisywanego = plan.nrPelnego;
        wynik.nTypZalacznikaWpisywanego = t.typZalacznikaPelnego;
        cel->T(t.rodzaj, plan.rodzaj);
        cel->T(t.miejsce, plan.miejsce);
    }
    const std::vector<Decimal>& kwoty = t.pelnyCzesc ? r.czesci : r.kolumny;
    for (std::size_t c = 0; c < t.kolumny.size(); ++c)
        if (const int poz = k.lImportujRyczalt85Najem ? t.kolumny[c].pelnyNajem : t.kolumny[c].pelny)
            cel->P(poz, kwoty[c]);
    for (int poz : k.lImportujRyczalt85Najem ? t.zeraNajmu : t.zeraBezNajmu)
        cel->P(poz, Decimal());
    return std::nullopt;
}

// A partner's run into its PIT-28/B block, the copy added when it is new; the reason when it
// cannot be.
std::optional<QString> wpiszBlok(const Przebieg& r, const KontekstImportu& k, engine::FormularzZestawienie& z,
                                 int osoba, const DaneFirmy& f, const TabelaImportuRyczaltu& t,
                                 WynikImportu& wynik) {
    while (z.nPit28Pit28B[osoba] < r.nr) {
        if (!z.DodajFormularz(osoba, QStringLiteral("PIT28B"), QStringLiteral("PIT28"))) break;
        if (k.stworzMenu) k.stworzMenu();
    }
    engine::FormularzDane* b = z.ZnajdzFormularz(osoba, QStringLiteral("PIT28B"), r.nr);
    if (!b) return QStringLiteral("Nie można dodać kolejnego załącznika PIT-28/B.");
    wynik.nNrZalacznikaWpisywanego = r.nr;
    wynik.nTypZalacznikaWpisywanego = 10;
    const auto tekst = [&](int i, const QString& v) {
        const auto [poz, sub] = adresBloku(t, r.blok, i);
        b->TSub(poz, sub, v);
    };
    const auto kwota = [&](int i, const Decimal& v) {
        const auto [poz, sub] = adresBloku(t, r.blok, i);
        b->PSub(poz, sub, v);
    };
    tekst(0, f.NAZWAPELNA);
    tekst(1, f.NIP);
    tekst(2, r.S.toText(2));
    for (std::size_t c = 0; c < t.kolumny.size(); ++c) {
        if (t.kolumny[c].blok) kwota(t.kolumny[c].blok, r.kolumny[c]);
        if (t.kolumny[c].blokCzesc) kwota(t.kolumny[c].blokCzesc, r.czesci[c]);
    }
    return std::nullopt;
}

// The year's contributions and every period's lump sum into PIT-28.
void wpiszZaliczki(engine::FormularzDane& pit28, const Plan& plan, const KontekstImportu& k, const Odczyt& o,
                   const TabelaImportuRyczaltu& t) {
    Decimal spoleczne, zdrowotne;
    for (int m = 0; m < 12; ++m) {
        spoleczne += o.w->aSkladkiSpoleczne[std::size_t(m)];
        zdrowotne += o.w->aSkladkiZdrowotne[std::size_t(m)];
    }
    wpiszSposobem(pit28, k.nSposobWprowadzaniaZUSUbZdr, t.spoleczne, 1, spoleczne);
    wpiszSposobem(pit28, k.nSposobWprowadzaniaZUSUbZdr, t.zdrowotne, 1, zdrowotne);
    // A month's amount at its own position, a quarter's at its last month's; the last
    // period (December or quarter IV) at its own.
    const std::vector<Okres>& okresy = plan.okresy;
    for (std::size_t i = 0; i + 1 < okresy.size(); ++i)
        wpiszSposobem(pit28, k.nSposobWprowadzaniaZaliczek,
                      POLEDLAMIESIACA(okresy[i].ostatni, {{1, t.pierwszyMiesiac}}), 1, okresy[i].kwota);
    wpiszSposobem(pit28, k.nSposobWprowadzaniaZaliczek, t.ostatniOkres, 1, okresy.back().kwota);
    const bool kwartalnie =
        std::any_of(o.f->kwartalnie.begin(), o.f->kwartalnie.end(), [](bool b) { return b; });
    if (t.kwartalnie) pit28.PSub(t.kwartalnie, 1, kwartalnie ? 1 : 0);
}

// The partner's personal data, then every run; the contributions and lump sums with the
// first. The reason when an annex cannot be added.
std::optional<QString> wpisz(Plan& plan, const KontekstImportu& k, const Odczyt& o,
                             engine::FormularzZestawienie& z, int osoba, engine::FormularzDane& pit28,
                             const TabelaImportuRyczaltu& t, WynikImportu& wynik) {
    wpiszDaneOsobowe(*o.w, z.aDaneOsobowe[k.nKto + 1]);
    if (t.poczta) z.aDaneOsobowe[k.nKto + 1][23] = o.w->rekord->text(u"POCZTA").trimmed();
    bool pierwszy = true;
    for (const Przebieg& r : plan.przebiegi) {
        const std::optional<QString> porazka = r.pelny ? wpiszPelny(r, plan, k, z, osoba, pit28, t, wynik)
                                                       : wpiszBlok(r, k, z, osoba, *o.f, t, wynik);
        if (porazka) return porazka;
        if (!pierwszy) continue;
        pierwszy = false;
        wpiszZaliczki(pit28, plan, k, o, t);
    }
    return std::nullopt;
}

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

    QString przyczyna;
    Odczyt o;
    if (!czytajEwidencje(k, o, przyczyna)) return porazka(przyczyna);
    // The PIT-28 the revenue goes to, and its annexes with it: the importing person's, or in a
    // joint set, where the year has it so, the taxpayer's.
    const int osoba = z->edition().importWizard.jointLumpSumToTaxpayer && z->nSklada != 3 ? 1 : k.nKto + 1;
    engine::FormularzDane* pit28 = z->ZnajdzFormularz(osoba, QStringLiteral("PIT28"));
    if (!pit28) return porazka(QStringLiteral("Brak formularza PIT-28 w zestawieniu."));
    if (osoba != k.nKto + 1) wynik.nKtoWpisywany = osoba - 1;

    Plan plan;
    if (auto p = zaplanuj(plan, k, o, *z, osoba, *t, wynik.linie)) return porazka(*p);
    if (auto p = wpisz(plan, k, o, *z, osoba, *pit28, *t, wynik)) return porazka(*p);
    wynik.udany = true;
    return wynik;
}

} // namespace importowanie
