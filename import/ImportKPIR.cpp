#include "import/ImportKPIR.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "import/PoleDlaMiesiaca.h"
#include "import/RejestryKPIR.h"
#include "import/TabelaImportuKPIR.h"
#include "import/TabeleFirmy.h"

#include <QFileInfo>
#include <map>
#include <memory>
#include <set>

namespace importowanie {
namespace {

using suite::Decimal;

// One partner's year as read, before anything is written.
struct ZbiorRoboczy {
    DaneWspolnika w;
    int POD_OKRES = 0;
    bool FP_PIT = false;
    Miesiace aZaliczki{}, aPrzychody{}, aKoszty{}, aWynagrodzenia{}, aPrzychodyFirmy{}, aKosztyFirmy{};
    // Row 0 from the partners table, row 1 from the rental register.
    std::array<Miesiace, 2> aNajemPrzychody{}, aNajemKoszty{};
    QString cNazwaFirmy, cNipFirmy, cRegon, cRodzaj, cMiejsce;
    bool zaliczkiUszkodzone = false;
};

Decimal& mies(Miesiace& a, int m) { return a[std::size_t(m - 1)]; }
Decimal mies(const Miesiace& a, int m) { return a[std::size_t(m - 1)]; }

QString poleMiesiaca(const char* przedrostek, int m) {
    return QString::fromLatin1(przedrostek) + QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
}

// Reads everything the import writes; the reason for the failure page when something cannot
// be read.
std::optional<QString> czytajKsiege(const KontekstImportu& k, const TabelaImportuKPIR& t, ZbiorRoboczy& z) {
    QString przyczyna;
    ZusWspolnikaZFunduszem zus;
    std::optional<DaneWspolnika> w = czytajWspolnika(k, zus, przyczyna);
    if (!w) return przyczyna;
    z.w = std::move(*w);
    const suite::dbf::Table& r = *z.w.rekord;
    z.POD_OKRES = int(r.number(u"POD_OKRES").toInt());
    z.FP_PIT = r.logical(u"FP_PIT");
    for (int m = 1; m <= 12; ++m) {
        mies(z.aNajemPrzychody[0], m) = r.number(poleMiesiaca("NAPRZ", m));
        mies(z.aNajemKoszty[0], m) = r.number(poleMiesiaca("NAKOS", m));
    }

    z.aZaliczki = czytajZaliczki(k.plikZaliczek, ukladZaliczek(k.nPit, k.nPitZaliczek), k.nWspolnik, z.POD_OKRES,
                                 z.zaliczkiUszkodzone);

    // The firm's settings decide the ledger's period, so the firm comes before the books.
    std::optional<DaneFirmy> f = czytajFirme(k, przyczyna);
    if (!f) return przyczyna;
    z.cNazwaFirmy = f->NAZWAPELNA;
    z.cNipFirmy = f->NIP;
    z.cRegon = f->rekord->text(u"REGON").trimmed();
    z.cRodzaj = f->rekord->text(u"RODZAJ_DZ").trimmed();
    z.cMiejsce = miejsceDzialalnosci(*f->rekord);
    const bool wedlugDatyDokumentu = f->rekord->logical(u"KPIRDATDOK");

    PodatkowaKsiegaPrzychodowIRozchodow ksiega;
    ksiega.dataOd = QDate(wedlugDatyDokumentu ? k.rok - 1 : k.rok, 1, 1);
    ksiega.dataDo = QDate(wedlugDatyDokumentu ? k.rok + 1 : k.rok, 12, 31);
    ksiega.KatalogDanych = k.cKatalog;
    const std::optional<std::vector<ZapisKsiegowy>> zapisy = ksiega.przygotuj(przyczyna);
    if (!zapisy) return przyczyna;
    for (const ZapisKsiegowy& e : *zapisy) {
        if (e.rok != k.rok || e.miesiac < 1 || e.miesiac > 12) continue;
        if (e.KSIEGA == 7 || e.KSIEGA == 8) mies(z.aPrzychody, e.miesiac) += e.wartosc;
        else if (e.KSIEGA >= 10 && e.KSIEGA <= 15) mies(z.aKoszty, e.miesiac) += e.wartosc;
        if (e.KSIEGA == 12) mies(z.aWynagrodzenia, e.miesiac) += e.wartosc;
    }

    // The rental register keeps the tax year whatever the ledger's setting.
    EwidencjaNajmu najem;
    najem.dataOd = QDate(k.rok, 1, 1);
    najem.dataDo = QDate(k.rok, 12, 31);
    najem.KatalogDanych = k.cKatalog;
    const std::optional<std::vector<ZapisKsiegowy>> wpisy = najem.przygotuj(przyczyna);
    if (!wpisy) return przyczyna;
    for (const ZapisKsiegowy& e : *wpisy) {
        if (e.miesiac < 1 || e.miesiac > 12) continue;
        if (e.NAJEM_TYP == 1) mies(z.aNajemPrzychody[1], e.miesiac) += e.wartosc;
        else if (e.NAJEM_TYP == 2) mies(z.aNajemKoszty[1], e.miesiac) += e.wartosc;
    }

    const std::optional<Miesiace> remanenty = zmianyRemanentow(k.katalogRoku, przyczyna);
    if (!remanenty) return przyczyna;
    Decimal przychodyDotad, wynagrodzeniaDotad; // the firm's, months before m
    for (int m = 1; m <= 12; ++m) {
        // A grown inventory lowers the month's costs, a shrunk one raises them.
        mies(z.aKoszty, m) -= mies(*remanenty, m);
        if (t.czynnikWynagrodzen) {
            // Salaries count up to the factor's part of the revenue so far, month by month.
            const Decimal f = *t.czynnikWynagrodzen, r = mies(z.aPrzychody, m), w = mies(z.aWynagrodzenia, m);
            mies(z.aKoszty, m) += -w + std::min((przychodyDotad + r) * f, wynagrodzeniaDotad + w) -
                                  std::min(przychodyDotad * f, wynagrodzeniaDotad);
            przychodyDotad += r;
            wynagrodzeniaDotad += w;
        }
        mies(z.aPrzychodyFirmy, m) = mies(z.aPrzychody, m);
        mies(z.aKosztyFirmy, m) = mies(z.aKoszty, m);
        const Decimal udzial = mies(z.w.aUdzialy, m) / Decimal(100);
        mies(z.aPrzychody, m) *= udzial;
        mies(z.aKoszty, m) *= udzial;
        // The partner's own labour fund, whatever the share.
        if (z.FP_PIT) mies(z.aKoszty, m) += zus.funduszPracyDoOdliczenia(m);
    }
    return std::nullopt;
}

class Zapis {
  public:
    Zapis(const KontekstImportu& k, engine::FormularzZestawienie& z, const ZbiorRoboczy& d, const TabelaImportuKPIR& t)
        : k_(k), z_(z), d_(d), t_(t), osoba_(k.nKto + 1), rodzic_(k.nPit == 0 ? QStringLiteral("PIT36") : QStringLiteral("PIT36L")) {}

    // The return that receives the data and the column of the person in it.
    engine::FormularzDane* zeznanie(int& kolumna) const {
        kolumna = 0;
        if (k_.nPit == 1) return z_.ZnajdzFormularz(osoba_, QStringLiteral("PIT36L"));
        if (z_.nSklada == 2) {
            kolumna = k_.nKto;
            return z_.ZnajdzFormularz(1, QStringLiteral("PIT36"));
        }
        return z_.ZnajdzFormularz(osoba_, QStringLiteral("PIT36"));
    }

    // Chooses every PIT/B row before anything is written; the reason when the set has no room
    // for the copies they need.
    std::optional<QString> planuj() {
        const engine::FormDef* def = z_.registry().find(QStringLiteral("PITB"));
        const int kopii = liczbaKopii();
        // Blank copies stand for those still to be added; a row once chosen is taken.
        std::vector<std::unique_ptr<engine::FormularzDane>> nowe;
        std::set<std::pair<int, int>> zajete;
        const auto szukaj = [&](bool wlasny, const QStringList& klucz) {
            std::optional<Wiersz> w;
            for (int c = 1; !w && c <= kopii + int(nowe.size()); ++c) {
                const engine::FormularzDane* f = c <= kopii ? kopia(c) : nowe[std::size_t(c - kopii - 1)].get();
                // Only the rows the annex has: a row beyond them would hold nothing.
                for (int r = 1; f && !w && r <= liczbaWierszy(*f, wlasny); ++r)
                    if (!zajete.count({c, r}) && wolnyLubTejFirmy(*f, wlasny, r, klucz)) w = Wiersz{c, r};
            }
            if (!w) {
                nowe.push_back(std::make_unique<engine::FormularzDane>(&z_, osoba_, QStringLiteral("PITB"),
                                                                       kopii + int(nowe.size()) + 1, rodzic_));
                w = Wiersz{kopii + int(nowe.size()), 1};
            }
            zajete.insert({w->nr, w->wiersz});
            return *w;
        };
        int nowych = 0;
        if (d_.w.lCalaFirma) {
            bool udzial = false;
            for (int m = 1; m <= 12; ++m) udzial = udzial || !mies(d_.w.aUdzialy, m).isZero();
            if (udzial && wierszami()) wierszWlasny_ = szukaj(true, kluczWlasny());
            else if (udzial) nowych = kopii == 0 ? 1 : 0;
        } else {
            for (int m = 1; m <= 12; ++m) {
                const Decimal udzial = mies(d_.w.aUdzialy, m);
                if (udzial.isZero() || wiersze_.count(udzial)) continue;
                wiersze_[udzial] = szukaj(false, kluczSpolki(udzial));
            }
        }
        nowych = std::max(nowych, int(nowe.size()));
        if (nowych && (!def || kopii + nowych > def->maxCopies))
            return QStringLiteral("Nie można dodać kolejnego załącznika PIT/B.");
        return std::nullopt;
    }

    // After planuj(); false when a copy could not be added after all.
    bool pitB() {
        if (d_.w.lCalaFirma) return wlasnaDzialalnosc();
        // Periods of equal share; a share met again writes its row again.
        for (int s = 1; s <= 12;) {
            int e = s;
            const Decimal udzial = mies(d_.w.aUdzialy, s);
            while (e < 12 && mies(d_.w.aUdzialy, e + 1) == udzial) ++e;
            if (!udzial.isZero()) {
                for (int m = s; m <= e; ++m) dodajDoSum(m);
                if (!wierszSpolki(udzial)) return false;
            }
            s = e + 1;
        }
        return true;
    }

    void zeznanieWlasciwe(engine::FormularzDane& f, int kk) const {
        const QString& skladki = k_.nSposobWprowadzaniaZUSUbZdr;
        const QString& zaliczki = k_.nSposobWprowadzaniaZaliczek;
        const Decimal znak = Decimal(d_.POD_OKRES == 1 ? 1 : 0);
        const auto miesiace = [&](std::vector<ZakresMiesiecy> tabela1, std::vector<ZakresMiesiecy> tabela2) {
            for (int m = 1; m <= 12; ++m) {
                wpiszSposobem(f, zaliczki, POLEDLAMIESIACA(m, tabela1), 1, mies(d_.aZaliczki, m));
                wpiszSposobem(f, zaliczki, POLEDLAMIESIACA(m, tabela2), 1, mies(d_.aZaliczki, m));
            }
        };
        if (k_.nPit == 1) {
            if (t_.pit36lKwartalnie) f.P(t_.pit36lKwartalnie, znak);
            wpiszSposobem(f, skladki, t_.pit36lSpoleczne, 1, spoleczne_);
            wpiszSposobem(f, skladki, t_.pit36lZdrowotne, 1, zdrowotne_);
            wpiszSposobem(f, zaliczki, t_.pit36lZaliczki, 1, zaliczkiRazem_);
            miesiace(t_.pit36lNalezne, t_.pit36lWplacone);
            return;
        }
        const int krok = t_.krokKolumny * kk;
        if (t_.pit36Kwartalnie) f.P(t_.pit36Kwartalnie + kk, znak);
        wpiszSposobem(f, skladki, t_.pit36Spoleczne + kk, t_.podpoleSkladek, spoleczne_);
        wpiszSposobem(f, skladki, t_.pit36Zdrowotne + kk, t_.podpoleSkladek, zdrowotne_);
        wpiszSposobem(f, zaliczki, t_.pit36Zaliczki + krok, 1, zaliczkiRazem_);
        miesiace(t_.pit36Nalezne[std::size_t(kk)], t_.pit36Wplacone[std::size_t(kk)]);
        // Rental with revenue, with its costs or none.
        const Decimal przychody = najemPrzychody_[0] + najemPrzychody_[1];
        const Decimal koszty = najemKoszty_[0] + najemKoszty_[1];
        if (!przychody.isZero()) {
            f.P(t_.najemPrzychod + krok, przychody);
            f.P(t_.najemKoszt + krok, koszty);
            const Decimal dochod = przychody - koszty;
            if (t_.najemDochod) f.P(t_.najemDochod + krok, dochod.isNegative() ? Decimal() : dochod);
            if (t_.najemStrata) f.P(t_.najemStrata + krok, dochod.isNegative() ? -dochod : Decimal());
        }
    }

    std::optional<int> nNrZalacznikaWpisywanego;

  private:
    struct Wiersz {
        int nr = 0, wiersz = 0;
    };

    int liczbaKopii() const { return (k_.nPit == 0 ? z_.nPit36PitB : z_.nPit36LPitB)[osoba_]; }
    engine::FormularzDane* kopia(int nr) const { return z_.ZnajdzFormularz(osoba_, QStringLiteral("PITB"), nr, rodzic_); }
    // The copy of that number, added (with the tree rebuilt) when the set has fewer.
    engine::FormularzDane* kopiaLubNowa(int nr) {
        while (liczbaKopii() < nr) {
            if (!z_.DodajFormularz(osoba_, QStringLiteral("PITB"), rodzic_)) return nullptr;
            if (k_.stworzMenu) k_.stworzMenu();
        }
        return kopia(nr);
    }
    // The year's PIT/B has rows of its own in parts B and C, else partnership sub-fields.
    bool wierszami() const { return !t_.wierszeWlasne.isEmpty(); }
    int liczbaWierszy(const engine::FormularzDane& f, bool wlasny) const {
        if (!wierszami()) return f.LiczbaSubPol(t_.pierwszaSpolki);
        return int((wlasny ? t_.wierszeWlasne : t_.wierszeSpolki).size());
    }
    // Position i (from 0) of row r: a position of its own, or a sub-field.
    QString pole(const engine::FormularzDane& f, bool wlasny, int r, int i) const {
        if (!wierszami()) return f.Pole(t_.pierwszaSpolki + i, r);
        return f.Pole((wlasny ? t_.wierszeWlasne : t_.wierszeSpolki)[r - 1] + i);
    }
    // What tells the firm's row: kind, REGON and place of one's own business; name, share and
    // NIP of a partnership, with REGON and place where the rows have them.
    QStringList kluczWlasny() const { return {d_.cRodzaj, d_.cRegon, d_.cMiejsce}; }
    QStringList kluczSpolki(Decimal udzial) const {
        QStringList k{d_.cNazwaFirmy, udzial.toText(2), d_.cNipFirmy};
        if (wierszami()) k << d_.cRegon << d_.cMiejsce;
        return k;
    }
    bool wolnyLubTejFirmy(const engine::FormularzDane& f, bool wlasny, int r, const QStringList& klucz) const {
        bool wolny = true, ta = true;
        // Both sides trimmed: a place built from an address without a town starts with a blank,
        // and is written so.
        for (int i = 0; i < klucz.size(); ++i) {
            const QString v = pole(f, wlasny, r, i).trimmed();
            wolny = wolny && v.isEmpty();
            ta = ta && v == klucz[i].trimmed();
        }
        return wolny || ta;
    }
    // Writes the row's texts, then its amounts.
    void wpiszWiersz(engine::FormularzDane& b, bool wlasny, int r, const QStringList& teksty,
                     const std::vector<Decimal>& kwoty) const {
        const auto pozycja = [&](int i) {
            return wierszami() ? (wlasny ? t_.wierszeWlasne : t_.wierszeSpolki)[r - 1] + i : t_.pierwszaSpolki + i;
        };
        const int sub = wierszami() ? 1 : r;
        for (int i = 0; i < teksty.size(); ++i) b.TSub(pozycja(i), sub, teksty[i]);
        for (std::size_t i = 0; i < kwoty.size(); ++i) b.PSub(pozycja(int(teksty.size() + i)), sub, kwoty[i]);
    }

    void dodajDoSum(int m) {
        spoleczne_ += mies(d_.w.aSkladkiSpoleczne, m);
        zdrowotne_ += mies(d_.w.aSkladkiZdrowotne, m);
        zaliczkiRazem_ += mies(d_.aZaliczki, m);
        for (int w = 0; w < 2; ++w) {
            najemPrzychody_[std::size_t(w)] += mies(d_.aNajemPrzychody[std::size_t(w)], m);
            najemKoszty_[std::size_t(w)] += mies(d_.aNajemKoszty[std::size_t(w)], m);
        }
    }

    // The person's own business: the year's revenue and costs once, each month with a share
    // counted once.
    bool wlasnaDzialalnosc() {
        Decimal przychod, koszt;
        bool jest = false;
        for (int m = 1; m <= 12; ++m) {
            if (mies(d_.w.aUdzialy, m).isZero()) continue;
            jest = true;
            dodajDoSum(m);
            przychod += mies(d_.aPrzychody, m);
            koszt += mies(d_.aKoszty, m);
        }
        if (!jest) return true;
        if (wierszWlasny_) {
            engine::FormularzDane* b = kopiaLubNowa(wierszWlasny_->nr);
            if (!b) return false;
            nNrZalacznikaWpisywanego = wierszWlasny_->nr;
            wpiszWiersz(*b, true, wierszWlasny_->wiersz, kluczWlasny(), {przychod, koszt, przychod - koszt});
            return true;
        }
        const int n = std::max(liczbaKopii(), 1);
        engine::FormularzDane* b = kopiaLubNowa(n);
        if (!b) return false;
        nNrZalacznikaWpisywanego = n;
        wpiszSposobem(*b, k_.nSposobWprowadzaniaZaliczek, t_.wlasnyPrzychod, 1, przychod);
        wpiszSposobem(*b, k_.nSposobWprowadzaniaZaliczek, t_.wlasnyKoszt, 1, koszt);
        return true;
    }

    // The share's partnership row chosen by planuj(), over every month of that share.
    bool wierszSpolki(Decimal udzial) {
        Decimal przychod, koszt, przychodFirmy, kosztFirmy;
        for (int m = 1; m <= 12; ++m)
            if (mies(d_.w.aUdzialy, m) == udzial) {
                przychod += mies(d_.aPrzychody, m);
                koszt += mies(d_.aKoszty, m);
                przychodFirmy += mies(d_.aPrzychodyFirmy, m);
                kosztFirmy += mies(d_.aKosztyFirmy, m);
            }
        const Wiersz w = wiersze_.at(udzial);
        engine::FormularzDane* b = kopiaLubNowa(w.nr);
        if (!b) return false;
        nNrZalacznikaWpisywanego = w.nr;
        if (wierszami())
            wpiszWiersz(*b, false, w.wiersz, kluczSpolki(udzial),
                        {przychodFirmy, przychod, kosztFirmy, koszt, przychodFirmy - kosztFirmy, przychod - koszt});
        else
            wpiszWiersz(*b, false, w.wiersz, kluczSpolki(udzial), {przychodFirmy, przychod, kosztFirmy, koszt});
        return true;
    }

    const KontekstImportu& k_;
    engine::FormularzZestawienie& z_;
    const ZbiorRoboczy& d_;
    const TabelaImportuKPIR& t_;
    int osoba_;
    QString rodzic_;
    Decimal spoleczne_, zdrowotne_, zaliczkiRazem_;
    std::array<Decimal, 2> najemPrzychody_{}, najemKoszty_{};
    std::map<Decimal, Wiersz> wiersze_; // by share
    std::optional<Wiersz> wierszWlasny_;
};

} // namespace

WynikImportu ImportKPIR(const KontekstImportu& k) {
    engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    const TabelaImportuKPIR* t = z ? z->registry().service<TabelaImportuKPIR>() : nullptr;
    ZbiorRoboczy d;
    if (const std::optional<QString> blad = czytajKsiege(k, t ? *t : TabelaImportuKPIR{}, d)) return {false, *blad, {}, {}, {}};
    if (!z) return {false, QStringLiteral("Brak otwartego zestawienia."), {}, {}, {}};
    if (!t) return {false, QStringLiteral("Formularze tego zestawienia nie przyjmują importu księgi."), {}, {}, {}};
    Zapis zapis(k, *z, d, *t);
    int kolumna = 0;
    engine::FormularzDane* zeznanie = zapis.zeznanie(kolumna);
    if (!zeznanie)
        return {false, QStringLiteral("W zestawieniu nie ma formularza %1.").arg(k.nPit == 1 ? QStringLiteral("PIT-36L") : QStringLiteral("PIT-36")),
                {}, {}, {}};

    if (const std::optional<QString> blad = zapis.planuj()) return {false, *blad, {}, {}, {}};

    wpiszDaneOsobowe(d.w, z->aDaneOsobowe[k.nKto + 1]);
    if (t->poczta) z->aDaneOsobowe[k.nKto + 1][23] = d.w.rekord->text(u"POCZTA").trimmed();
    if (!zapis.pitB()) return {false, QStringLiteral("Nie można dodać kolejnego załącznika PIT/B."), {}, zapis.nNrZalacznikaWpisywanego, {}};
    zapis.zeznanieWlasciwe(*zeznanie, kolumna);
    QStringList linie;
    if (d.zaliczkiUszkodzone)
        linie << QStringLiteral("Plik zaliczek \"%1\" jest uszkodzony: nie wszystkie zaliczki zostały odczytane.")
                           .arg(QFileInfo(k.plikZaliczek).fileName());
    return {true, {}, {}, zapis.nNrZalacznikaWpisywanego, linie};
}

} // namespace importowanie
