// The PIT-36 e-declaration: the header and the body that turn one person's PIT-36 record into
// the official document, with the annexes of the return (PIT/B, PIT/BR, PIT/Z, PIT/DS, PIT/D,
// PIT-2K, PIT/M, PIT/O, PIT/ZG, PIT/MIT, ORD-ZU) the set holds. The body walks a year's table of
// element groups; each year's table is with the year's form (returns/pit36/<year>/edeclaration/).
#pragma once

#include "edeclaration/EDeklaracjaZeznania.h"
#include "returns/pitb/edeclaration/EDeklaracjaPitB.h"

#include <span>

namespace engine {
class FormRegistry;
}

namespace edeclaration {

// One group of the body's elements, in document order. W(n, k) is value k of position n; a
// group's element names are "P_n" unless said otherwise.
struct PozycjaPit36 {
    enum class Rodzaj {
        Wybor4,          // the choice 1-4 of n
        Wybor,           // "1" when W(n, k) is not 0, named "P_n" + `przyrostek`
        Wybor2,          // the choice 1-2 of n
        Wybor3,          // the choice 1-3 of n
        Naturalna,       // a count, W(n)
        Tekst,           // every value of n joined
        Kwoty2,          // n to `doPozycji` in złoty and grosze, each when not 0
        Kwoty2Wymagane,  // the same, always
        KwotyC,          // n to `doPozycji` in whole złoty, each when not 0
        KwotaCWymagana,  // n in whole złoty, always
        Skladki,         // n always and `doPozycji` when not 0, when either is not 0
        Para,            // n and `doPozycji`, both always, when either is not 0
        Czworka,         // n always, n+2, n+4 and n+6 when not 0, when any is not 0
        ZWymaganaOstatnia, // n to `doPozycji`, the last always, when any is not 0
        Zrodla,          // "P_n_k" the sources (value k+1 of n) and `doPozycji`, both always,
                         // when either is given
        Zwolnienie,      // "1" when W(n, k) is not 0 ("P_n" + `przyrostek`), then its year:
                         // "P_<doPozycji>_<kDo>" from W(doPozycji, kDo)
        ZwolnienieZUwaga, // the same, but an empty year is noted, not written as 0
        JednaKwota2Z,    // `doPozycji` when not 0, else n, always
        Dochody,         // the income tables (the spouse's in a joint settlement)
        ZaliczkiWierszami, // the advances by month of both persons (see below): a row when any of
                         // its cells is not 0, its first cell always
        ZaliczkiKomorkami, // the same, each cell only when not 0, except cell `k`, always
        Opp,             // the 1% request from n
        Rachunek,        // the refund account from n, when its number is given
        OsobyZPitB,      // a count: the filing persons whose PIT/B goes out with the return
        OsobyZPitBR,     // the same for PIT/BR
        OsobyZPitDS,     // the persons with a PIT/DS
        OsobyZPitMIT,    // the persons with a PIT/MIT
        OsobyZPitMITWybor2, // that count as the choice 1-2
        KopiePitZG,      // the number of PIT/ZG annexes the return carries
    };
    Rodzaj rodzaj;
    int od = 0;
    int doPozycji = 0;
    int k = 1;
    int kDo = 1;
    const char* przyrostek = "";
};

// A year's PIT-36 e-declaration: its header, the class name a stored set reads it back by, the
// body's groups, the income table's rows and the spouse's offset, the advance tables' first
// positions (taxpayer, spouse; each table 13 month rows by 4 columns), the positions of the tax,
// the amount to pay and the overpayment the list shows, the business annexes' rule, the
// root's namespaces and whether the return may be signed through the public platform.
struct OpisEDeklaracjiPit36 {
    OpisNaglowkaZeznania naglowek;
    const char* klasa;
    std::span<const PozycjaPit36> pozycje;
    std::span<const WierszDochodowEDeklaracji> dochody;
    int malzonekDochodow;
    int zaliczkiPodatnika, zaliczkiMalzonka;
    int podatek, doZaplaty, nadplata;
    const ZalacznikiDzialalnosci& dzialalnosc;
    std::span<const PrzestrzenNazw> przestrzenie;
    bool podpisEPUAP;
};

class EDeklaracjaPit36 : public EDeklaracjaZeznania {
  public:
    // The 2019 document, the class a stored 2019 set names (its table: 2019/edeclaration/).
    explicit EDeklaracjaPit36(engine::FormularzDane* fd = nullptr);
    EDeklaracjaPit36(engine::FormularzDane* fd, const OpisEDeklaracjiPit36& opis);
    QString className() const override { return QString::fromLatin1(opis_.klasa); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;

    // Namespaces declared on the document's root of the year `opis`, in order: (attribute, URI).
    static QList<QPair<QString, QString>> przestrzenieNazw(const OpisEDeklaracjiPit36& opis);

  protected:
    const QList<QPair<QString, QString>>& przestrzenie() const override { return przestrzenie_; }
    const EDeklaracjaNaglowek* naglowekZeznania() const override;
    const OpisNaglowkaZeznania& opisZeznania() const override { return opis_.naglowek; }

  private:
    QList<int> osoby() const;
    void dodaj(const PozycjaPit36& p);
    void dodajZwolnienie(const PozycjaPit36& p);
    void dodajZaliczki(const PozycjaPit36& p);
    int ileOsob(const PozycjaPit36& p) const;
    void dodajZalaczniki();
    void dodajRachunek(int n);

    const OpisEDeklaracjiPit36& opis_;
    QList<QPair<QString, QString>> przestrzenie_;
};

} // namespace edeclaration
