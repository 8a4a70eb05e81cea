// The PIT-28 e-declaration: the header and the body that turn one person's PIT-28 record into
// the official document, with its annexes when the set holds them. One body for every year,
// read by the year's description, each year's with its form (returns/pit28/<year>/edeclaration/).
#pragma once

#include "edeclaration/EDeklaracjaZeznania.h"

#include <span>

namespace engine {
class FormRegistry;
}

namespace edeclaration {

// One run of consecutive positions of the body and how it is written: from `pierwsza`,
// `komorek` positions of one kind; the cell (from 0) written even as zero, or every cell when
// `wszystkieWymagane`; a run all of zeros left out when `pomijajZerowy`.
struct WierszPit28 {
    enum class Rodzaj {
        Kwota2Nieujemna, // 2 decimals, a negative value as 0
        Kwota2,          // 2 decimals
        KwotaC,          // whole złoty
        KwotaCNieujemna, // whole złoty, a negative value as 0
        Procent,
        Wybor,           // a mark: "1" when not 0
        WyborPodpol,     // a mark per sub-field, "P_<n>_<k>"
        Wybor2,
        Wybor3,
        Naturalna,       // a count
        Tekst,           // all sub-fields joined
        RokIKwotaC,      // a year and a whole amount, both required, only when either is not 0
        JednaKwotaCZ,    // of two amounts the one not 0, or the first as "0"
        Udzial,          // "P_UDZ": the sum of the run's shares
        Opp,             // the 1% request from its KRS number
        RodzajKorekty,   // "P_<n>A": the kind of a correction, for a correction only
        Rachunek,        // the refund account (holder, country, number) when the number is given
    };
    int pierwsza = 0;
    int komorek = 1;
    Rodzaj rodzaj = Rodzaj::Kwota2;
    int zawszeWymagana = -1;
    bool pomijajZerowy = false;
    bool wszystkieWymagane = false;
};

// The annexes a year's return takes, in the document's order, each under its prefix.
struct ZalacznikPit28 {
    enum class Rodzaj {
        PitO,    // copy 1 of the person's PIT/O to PIT-28, when the set counts one
        PitD,    // the PIT/D going with this PIT-28, then its PIT-2K
        Pit28A,  // copy 1 of the person's PIT-28/A; further copies named in a note
        Pit28B,  // every copy the set counts, in copy order
        OrdZu,   // the ORD-ZU to PIT-28 when it has a justification
    };
    Rodzaj rodzaj;
    const char* przedrostek;
    const char* przedrostek2K = nullptr; // PIT/D: the PIT-2K's prefix
};

// A year's PIT-28 e-declaration: its class name (a saved set reads it back), header, rows,
// annexes, the root's namespaces (the form's template on the crd host, the others MF schema
// paths), whether the Polish address carries the post office, and the positions of the tax
// due, the amount to pay and the overpayment shown in the preview.
struct OpisEDeklaracjiPit28 {
    const char* klasa;
    OpisNaglowkaZeznania naglowek;
    std::span<const WierszPit28> wiersze;
    std::span<const ZalacznikPit28> zalaczniki;
    const char* wzor; // "/wzor/2020/01/09/8995/"
    std::span<const std::pair<const char*, const char*>> przestrzenieMF; // ("xmlns:etd", "2018/08/24/eD/DefinicjeTypy/")
    bool lPoczta;
    int podatek, doZaplaty, nadplata;
};

class EDeklaracjaNaglowekPit28 : public EDeklaracjaNaglowekZeznania {
  public:
    EDeklaracjaNaglowekPit28(engine::FormularzDane* fd, const OpisNaglowkaZeznania& opis)
        : EDeklaracjaNaglowekZeznania(fd, opis) {}
};

class EDeklaracjaPit28 : public EDeklaracjaZeznania {
  public:
    EDeklaracjaPit28(engine::FormularzDane* fd, const OpisEDeklaracjiPit28& opis);
    // The document stored under this class's own name, over the description it is registered
    // with (defined beside that description, in its year's folder).
    explicit EDeklaracjaPit28(engine::FormularzDane* fd = nullptr);
    QString className() const override { return QString::fromLatin1(opis_.klasa); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;

    // Writes one run of the description.
    void DodajWiersz(const WierszPit28& wiersz);
    // The same run from `pierwsza`; `wymagane` makes every cell required where one is.
    void DodajWiersz(const WierszPit28& wiersz, int pierwsza, bool wymagane = false);

    // The runs of the form's rows, placed by DodajWiersz's `pierwsza`.
    static constexpr WierszPit28 kKwoty7{.komorek = 7, .rodzaj = WierszPit28::Rodzaj::Kwota2Nieujemna, .zawszeWymagana = 6};
    static constexpr WierszPit28 kKwoty8{.komorek = 8, .rodzaj = WierszPit28::Rodzaj::Kwota2Nieujemna, .zawszeWymagana = 7};
    static constexpr WierszPit28 kKwoty9{.komorek = 9, .rodzaj = WierszPit28::Rodzaj::Kwota2Nieujemna, .zawszeWymagana = 8};
    static constexpr WierszPit28 kKwoty2z7{
        .komorek = 2, .rodzaj = WierszPit28::Rodzaj::Kwota2Nieujemna, .zawszeWymagana = 1, .pomijajZerowy = true};
    static constexpr WierszPit28 kKwoty3z7{
        .komorek = 3, .rodzaj = WierszPit28::Rodzaj::Kwota2Nieujemna, .zawszeWymagana = 2, .pomijajZerowy = true};
    static constexpr WierszPit28 kProcenty7{.komorek = 7, .rodzaj = WierszPit28::Rodzaj::Procent};
    static constexpr WierszPit28 kProcenty8{.komorek = 8, .rodzaj = WierszPit28::Rodzaj::Procent};
    static constexpr WierszPit28 kKwotyRoku{
        .komorek = 13, .rodzaj = WierszPit28::Rodzaj::KwotaCNieujemna, .zawszeWymagana = 11, .pomijajZerowy = true};

    const OpisEDeklaracjiPit28& opis() const { return opis_; }

  protected:
    const QList<QPair<QString, QString>>& przestrzenie() const override;
    const EDeklaracjaNaglowek* naglowekZeznania() const override;
    const OpisNaglowkaZeznania& opisZeznania() const override { return opis_.naglowek; }

  private:
    void dodajZalaczniki();

    const OpisEDeklaracjiPit28& opis_;
    QList<QPair<QString, QString>> przestrzenie_;
};

// The body of one year's form: the description is part of the type.
template <const OpisEDeklaracjiPit28& Opis>
class EDeklaracjaPit28Roku final : public EDeklaracjaPit28 {
  public:
    explicit EDeklaracjaPit28Roku(engine::FormularzDane* fd = nullptr) : EDeklaracjaPit28(fd, Opis) {}
};

} // namespace edeclaration
