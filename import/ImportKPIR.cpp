#include "import/ImportKPIR.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "import/PoleDlaMiesiaca.h"
#include "import/RejestryKPIR.h"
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
    Miesiace aZaliczki{}, aPrzychody{}, aKoszty{}, aPrzychodyFirmy{}, aKosztyFirmy{};
    // Row 0 from the partners table, row 1 from the rental register.
    std::array<Miesiace, 2> aNajemPrzychody{}, aNajemKoszty{};
    QString cNazwaFirmy, cNipFirmy;
    bool zaliczkiUszkodzone = false;
};

Decimal& mies(Miesiace& a, int m) { return a[std::size_t(m - 1)]; }
Decimal mies(const Miesiace& a, int m) { return a[std::size_t(m - 1)]; }

QString poleMiesiaca(const char* przedrostek, int m) {
    return QString::fromLatin1(przedrostek) + QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
}

// Reads everything the import writes; the reason for the failure page when something cannot
// be read.
std::optional<QString> czytaj(const KontekstImportu& k, ZbiorRoboczy& z) {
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
    for (int m = 1; m <= 12; ++m) {
        // A grown inventory lowers the month's costs, a shrunk one raises them.
        mies(z.aKoszty, m) -= mies(*remanenty, m);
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
    Zapis(const KontekstImportu& k, engine::FormularzZestawienie& z, const ZbiorRoboczy& d)
        : k_(k), z_(z), d_(d), osoba_(k.nKto + 1), rodzic_(k.nPit == 0 ? QStringLiteral("PIT36") : QStringLiteral("PIT36L")) {}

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
        int nowych = 0;
        if (d_.w.lCalaFirma) {
            bool udzial = false;
            for (int m = 1; m <= 12; ++m) udzial = udzial || !mies(d_.w.aUdzialy, m).isZero();
            if (udzial) nowych = kopii == 0 ? 1 : 0;
        } else {
            // Blank copies stand for those still to be added; a row once chosen is taken.
            std::vector<std::unique_ptr<engine::FormularzDane>> nowe;
            std::set<std::pair<int, int>> zajete;
            for (int m = 1; m <= 12; ++m) {
                const Decimal udzial = mies(d_.w.aUdzialy, m);
                if (udzial.isZero() || wiersze_.count(udzial)) continue;
                const QString tekst = udzial.toText(2);
                std::optional<Wiersz> w;
                for (int c = 1; !w && c <= kopii + int(nowe.size()); ++c) {
                    const engine::FormularzDane* f = c <= kopii ? kopia(c) : nowe[std::size_t(c - kopii - 1)].get();
                    // Only the rows the annex has: a row beyond them would hold nothing.
                    for (int r = 1; f && !w && r <= f->LiczbaSubPol(11); ++r)
                        if (!zajete.count({c, r}) && wolnyLubTejFirmy(*f, r, tekst)) w = Wiersz{c, r};
                }
                if (!w) {
                    nowe.push_back(std::make_unique<engine::FormularzDane>(&z_, osoba_, QStringLiteral("PITB"),
                                                                           kopii + int(nowe.size()) + 1, rodzic_));
                    w = Wiersz{kopii + int(nowe.size()), 1};
                }
                zajete.insert({w->nr, w->wiersz});
                wiersze_[udzial] = *w;
            }
            nowych = int(nowe.size());
        }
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
            f.P(18, znak);
            wpiszSposobem(f, skladki, 33, 1, spoleczne_);
            wpiszSposobem(f, skladki, 52, 1, zdrowotne_);
            wpiszSposobem(f, zaliczki, 24, 1, zaliczkiRazem_);
            miesiace({{1, 60}, {7, 84}}, {{1, 78}, {7, 105}});
            return;
        }
        f.P(54 + kk, znak);
        wpiszSposobem(f, skladki, 188 + kk, 4, spoleczne_);
        wpiszSposobem(f, skladki, 230 + kk, 4, zdrowotne_);
        wpiszSposobem(f, zaliczki, 77 + 57 * kk, 1, zaliczkiRazem_);
        if (kk == 0) miesiace({{1, 242}, {7, 266}}, {{1, 260}, {7, 287}});
        else miesiace({{1, 294}, {7, 318}}, {{1, 312}, {7, 339}});
        // Rental income needs both its revenue and its costs.
        const Decimal przychody = najemPrzychody_[0] + najemPrzychody_[1];
        const Decimal koszty = najemKoszty_[0] + najemKoszty_[1];
        if (!przychody.isZero() && !koszty.isZero()) {
            f.P(91 + 57 * kk, przychody);
            f.P(92 + 57 * kk, koszty);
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
    bool wolnyLubTejFirmy(const engine::FormularzDane& f, int r, const QString& udzial) const {
        const QString nazwa = f.Pole(11, r).trimmed(), u = f.Pole(12, r).trimmed(), nip = f.Pole(13, r).trimmed();
        if (nazwa.isEmpty() && u.isEmpty() && nip.isEmpty()) return true;
        return nazwa == d_.cNazwaFirmy && u == udzial && nip == d_.cNipFirmy;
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
        const int n = std::max(liczbaKopii(), 1);
        engine::FormularzDane* b = kopiaLubNowa(n);
        if (!b) return false;
        nNrZalacznikaWpisywanego = n;
        if (k_.nSposobWprowadzaniaZaliczek == kDodaj) {
            b->P(7, b->W(7) + przychod);
            b->P(8, b->W(8) + koszt);
        } else if (k_.nSposobWprowadzaniaZaliczek == kNadpisz) {
            b->P(7, przychod);
            b->P(8, koszt);
        }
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
        b->TSub(11, w.wiersz, d_.cNazwaFirmy);
        b->TSub(12, w.wiersz, udzial.toText(2));
        b->TSub(13, w.wiersz, d_.cNipFirmy);
        b->PSub(14, w.wiersz, przychodFirmy);
        b->PSub(15, w.wiersz, przychod);
        b->PSub(16, w.wiersz, kosztFirmy);
        b->PSub(17, w.wiersz, koszt);
        return true;
    }

    const KontekstImportu& k_;
    engine::FormularzZestawienie& z_;
    const ZbiorRoboczy& d_;
    int osoba_;
    QString rodzic_;
    Decimal spoleczne_, zdrowotne_, zaliczkiRazem_;
    std::array<Decimal, 2> najemPrzychody_{}, najemKoszty_{};
    std::map<Decimal, Wiersz> wiersze_; // by share
};

} // namespace

WynikImportu ImportKPIR(const KontekstImportu& k) {
    ZbiorRoboczy d;
    if (const std::optional<QString> blad = czytaj(k, d)) return {false, *blad, {}, {}, {}};
    engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    if (!z) return {false, QStringLiteral("Brak otwartego zestawienia."), {}, {}, {}};
    Zapis zapis(k, *z, d);
    int kolumna = 0;
    engine::FormularzDane* zeznanie = zapis.zeznanie(kolumna);
    if (!zeznanie)
        return {false, QStringLiteral("W zestawieniu nie ma formularza %1.").arg(k.nPit == 1 ? QStringLiteral("PIT-36L") : QStringLiteral("PIT-36")),
                {}, {}, {}};

    if (const std::optional<QString> blad = zapis.planuj()) return {false, *blad, {}, {}, {}};

    wpiszDaneOsobowe(d.w, z->aDaneOsobowe[k.nKto + 1]);
    if (!zapis.pitB()) return {false, QStringLiteral("Nie można dodać kolejnego załącznika PIT/B."), {}, zapis.nNrZalacznikaWpisywanego, {}};
    zapis.zeznanieWlasciwe(*zeznanie, kolumna);
    QStringList linie;
    if (d.zaliczkiUszkodzone)
        linie << QStringLiteral("Plik zaliczek \"%1\" jest uszkodzony: nie wszystkie zaliczki zostały odczytane.")
                           .arg(QFileInfo(k.plikZaliczek).fileName());
    return {true, {}, {}, zapis.nNrZalacznikaWpisywanego, linie};
}

} // namespace importowanie
