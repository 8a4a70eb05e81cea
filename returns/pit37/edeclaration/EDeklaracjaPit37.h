// The PIT-37 e-declaration: the header and the body that turn one person's PIT-37 record into
// the official document, with its annexes PIT/O, PIT/D, PIT-2K and ORD-ZU when the set holds
// them. The body walks a year's table of element groups, each year's with its form
// (returns/pit37/<year>/edeclaration/).
#pragma once

#include "edeclaration/EDeklaracjaZeznania.h"

#include <span>

namespace engine {
class FormRegistry;
}

namespace edeclaration {

// One group of the body's elements, in document order. W(n) is position n's value.
struct PozycjaPit37 {
    enum class Rodzaj {
        Wybor4,          // P_n: the choice 1-4
        Wybor,           // P_n: "1" when W(n) is not 0
        Wybor2,          // P_n: the choice 1-2
        Wybor3,          // P_n: the choice 1-3
        WyborWartosci,   // P_n_k: "1" when value k (`doPozycji`) of n is not 0
        Naturalna,       // P_n: a count
        Tekst,           // P_n: every value of n joined
        Kwoty2,          // P_n to P_doPozycji in złoty and grosze, when not 0
        Kwoty2Wymagane,  // the same, always
        KwotaCWymagana,  // P_n in whole złoty, always
        Skladki,         // P_n, a contribution, when not 0
        JednaKwotaCZ,    // P_doPozycji when not 0, else P_n
        Opp,             // the 1% request from n: KRS, amount, purpose, consent
        Dochody,         // the income table (the spouse's in a joint settlement)
        Rachunek,        // the refund account from n: whose, holder, country, number
    };
    Rodzaj rodzaj;
    int od = 0;
    int doPozycji = 0;
};

// A year's PIT-37 e-declaration: its header, the class name a stored set reads it back by, the
// body's groups, the income table's rows and the spouse's offset, the positions of the tax, the
// amount to pay and the overpayment the list shows, and the root's namespaces.
struct OpisEDeklaracjiPit37 {
    OpisNaglowkaZeznania naglowek;
    const char* klasa;
    std::span<const PozycjaPit37> pozycje;
    std::span<const WierszDochodowEDeklaracji> dochody;
    int malzonekDochodow;
    int podatek, doZaplaty, nadplata;
    std::span<const PrzestrzenNazw> przestrzenie;
};

class EDeklaracjaPit37 : public EDeklaracjaZeznania {
  public:
    EDeklaracjaPit37(engine::FormularzDane* fd, const OpisEDeklaracjiPit37& opis);
    // The document stored under this class's own name, over the description it is registered
    // with (defined beside that description, in its year's folder).
    explicit EDeklaracjaPit37(engine::FormularzDane* fd = nullptr);
    QString className() const override { return QString::fromLatin1(opis_.klasa); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;

    // Namespaces declared on the document's root of the year `opis`, in order: (attribute, URI).
    static QList<QPair<QString, QString>> przestrzenieNazw(const OpisEDeklaracjiPit37& opis);

  protected:
    const QList<QPair<QString, QString>>& przestrzenie() const override { return przestrzenie_; }
    const EDeklaracjaNaglowek* naglowekZeznania() const override;
    const OpisNaglowkaZeznania& opisZeznania() const override { return opis_.naglowek; }

  private:
    void dodaj(const PozycjaPit37& p);
    void dodajZalaczniki();
    void dodajRachunek(int n);

    const OpisEDeklaracjiPit37& opis_;
    QList<QPair<QString, QString>> przestrzenie_;
};

} // namespace edeclaration
