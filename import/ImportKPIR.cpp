#include "import/ImportKPIR.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "import/PoleDlaMiesiaca.h"
#include "import/RejestryKPIR.h"
#include "import/TabeleFirmy.h"

#include <QFileInfo>

namespace importowanie {
namespace {

using suite::Decimal;

const QString kDodajKPIR = QStringLiteral("Dodaj do wprowadzonych");
const QString kNadpiszKPIR = QStringLiteral("Nadpisz");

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

// Adds to or overwrites the position by the mode; any other mode writes nothing.
void wpisz(engine::FormularzDane& f, int poz, int sub, Decimal wartosc, const QString& tryb) {
    if (tryb == kDodajKPIR) f.PSub(poz, sub, f.WNOgrSub(poz, sub) + wartosc);
    else if (tryb == kNadpiszKPIR) f.PSub(poz, sub, wartosc);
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

    void pitB() {
        if (d_.w.lCalaFirma) return wlasnaDzialalnosc();
        // Periods of equal share; a share met again finds its row again.
        for (int s = 1; s <= 12;) {
            int e = s;
            const Decimal udzial = mies(d_.w.aUdzialy, s);
            while (e < 12 && mies(d_.w.aUdzialy, e + 1) == udzial) ++e;
            if (!udzial.isZero()) {
                for (int m = s; m <= e; ++m) dodajDoSum(m);
                wierszSpolki(udzial);
            }
            s = e + 1;
        }
    }

    void zeznanieWlasciwe(engine::FormularzDane& f, int kk) const {
        const QString& skladki = k_.nSposobWprowadzaniaZUSUbZdr;
        const QString& zaliczki = k_.nSposobWprowadzaniaZaliczek;
        const Decimal znak = Decimal(d_.POD_OKRES == 1 ? 1 : 0);
        const auto miesiace = [&](std::vector<ZakresMiesiecy> tabela1, std::vector<ZakresMiesiecy> tabela2) {
            for (int m = 1; m <= 12; ++m) {
                wpisz(f, POLEDLAMIESIACA(m, tabela1), 1, mies(d_.aZaliczki, m), zaliczki);
                wpisz(f, POLEDLAMIESIACA(m, tabela2), 1, mies(d_.aZaliczki, m), zaliczki);
            }
        };
        if (k_.nPit == 1) {
            f.P(18, znak);
            wpisz(f, 33, 1, spoleczne_, skladki);
            wpisz(f, 52, 1, zdrowotne_, skladki);
            wpisz(f, 24, 1, zaliczkiRazem_, zaliczki);
            miesiace({{1, 60}, {7, 84}}, {{1, 78}, {7, 105}});
            return;
        }
        f.P(54 + kk, znak);
        wpisz(f, 188 + kk, 4, spoleczne_, skladki);
        wpisz(f, 230 + kk, 4, zdrowotne_, skladki);
        wpisz(f, 77 + 57 * kk, 1, zaliczkiRazem_, zaliczki);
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
    QStringList linie;

  private:
    int liczbaKopii() const { return (k_.nPit == 0 ? z_.nPit36PitB : z_.nPit36LPitB)[osoba_]; }
    engine::FormularzDane* kopia(int nr) const { return z_.ZnajdzFormularz(osoba_, QStringLiteral("PITB"), nr, rodzic_); }
    engine::FormularzDane* nowaKopia() {
        engine::FormularzDane* f = z_.DodajFormularz(osoba_, QStringLiteral("PITB"), rodzic_);
        if (!f) {
            const QString brak = QStringLiteral("Nie można dodać kolejnego załącznika PIT/B: część danych nie została zaimportowana.");
            if (!linie.contains(brak)) linie << brak;
            return nullptr;
        }
        if (k_.stworzMenu) k_.stworzMenu();
        return f;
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
    void wlasnaDzialalnosc() {
        Decimal przychod, koszt;
        bool jest = false;
        for (int m = 1; m <= 12; ++m) {
            if (mies(d_.w.aUdzialy, m).isZero()) continue;
            jest = true;
            dodajDoSum(m);
            przychod += mies(d_.aPrzychody, m);
            koszt += mies(d_.aKoszty, m);
        }
        if (!jest) return;
        int n = liczbaKopii();
        engine::FormularzDane* b = n > 0 ? kopia(n) : nowaKopia();
        if (!b) return;
        n = liczbaKopii();
        nNrZalacznikaWpisywanego = n;
        if (k_.nSposobWprowadzaniaZaliczek == kDodajKPIR) {
            b->P(7, b->W(7) + przychod);
            b->P(8, b->W(8) + koszt);
        } else if (k_.nSposobWprowadzaniaZaliczek == kNadpiszKPIR) {
            b->P(7, przychod);
            b->P(8, koszt);
        }
    }

    // A partnership row of the share: the first empty row or the one holding this firm at this
    // share, in the copies in order; a new copy when there is none.
    void wierszSpolki(Decimal udzial) {
        const QString tekst = udzial.toText(2);
        Decimal przychod, koszt, przychodFirmy, kosztFirmy;
        for (int m = 1; m <= 12; ++m)
            if (mies(d_.w.aUdzialy, m) == udzial) {
                przychod += mies(d_.aPrzychody, m);
                koszt += mies(d_.aKoszty, m);
                przychodFirmy += mies(d_.aPrzychodyFirmy, m);
                kosztFirmy += mies(d_.aKosztyFirmy, m);
            }
        engine::FormularzDane* b = nullptr;
        int nr = 0, wiersz = 0;
        for (int c = 1; c <= liczbaKopii() && !b; ++c) {
            engine::FormularzDane* f = kopia(c);
            if (!f) continue;
            // Only the rows the annex has: a row beyond them would hold nothing.
            for (int r = 1; r <= f->LiczbaSubPol(11) && !b; ++r) {
                const QString nazwa = f->Pole(11, r).trimmed(), u = f->Pole(12, r).trimmed(), nip = f->Pole(13, r).trimmed();
                const bool pusty = nazwa.isEmpty() && u.isEmpty() && nip.isEmpty();
                if (pusty || (nazwa == d_.cNazwaFirmy && u == tekst && nip == d_.cNipFirmy)) {
                    b = f;
                    nr = c;
                    wiersz = r;
                }
            }
        }
        if (!b) {
            b = nowaKopia();
            if (!b) return;
            nr = liczbaKopii();
            wiersz = 1;
        }
        nNrZalacznikaWpisywanego = nr;
        b->TSub(11, wiersz, d_.cNazwaFirmy);
        b->TSub(12, wiersz, tekst);
        b->TSub(13, wiersz, d_.cNipFirmy);
        b->PSub(14, wiersz, przychodFirmy);
        b->PSub(15, wiersz, przychod);
        b->PSub(16, wiersz, kosztFirmy);
        b->PSub(17, wiersz, koszt);
    }

    const KontekstImportu& k_;
    engine::FormularzZestawienie& z_;
    const ZbiorRoboczy& d_;
    int osoba_;
    QString rodzic_;
    Decimal spoleczne_, zdrowotne_, zaliczkiRazem_;
    std::array<Decimal, 2> najemPrzychody_{}, najemKoszty_{};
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

    wpiszDaneOsobowe(d.w, z->aDaneOsobowe[k.nKto + 1]);
    zapis.pitB();
    zapis.zeznanieWlasciwe(*zeznanie, kolumna);
    if (d.zaliczkiUszkodzone)
        zapis.linie << QStringLiteral("Plik zaliczek \"%1\" jest uszkodzony: nie wszystkie zaliczki zostały odczytane.")
                           .arg(QFileInfo(k.plikZaliczek).fileName());
    return {true, {}, {}, zapis.nNrZalacznikaWpisywanego, zapis.linie};
}

} // namespace importowanie
