// The PIT-28 (22) e-declaration for the tax year 2019: the header and the body that turn one
// person's PIT-28 record into the official document, with its annexes PIT/O, PIT/D, PIT-2K,
// PIT-28/B and ORD-ZU when the set holds them.
#pragma once

#include "edeclaration/EDeklaracjaZeznania.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

class EDeklaracjaNaglowekPit28 : public EDeklaracjaNaglowekZeznania {
  public:
    static constexpr OpisNaglowkaZeznania kOpis{"PIT-28", "PIT-28 (22)", "1-0E", "22", "PPE", 6, 4, 5, 2};
    explicit EDeklaracjaNaglowekPit28(engine::FormularzDane* fd) : EDeklaracjaNaglowekZeznania(fd, kOpis) {}
};

// How one run of consecutive positions is written: its length, the adder, which cells are
// required, and whether a run of zeros is left out altogether.
struct WierszPit28 {
    enum class Dodawanie { Kwota2Nieujemna, Procent, KwotaCNieujemna };
    int komorek;
    Dodawanie dodawanie;
    int zawszeWymagana;  // the cell (from 0) written even as zero; -1 none
    bool pomijajZerowy;
};

class EDeklaracjaPit28 : public EDeklaracjaZeznania {
  public:
    explicit EDeklaracjaPit28(engine::FormularzDane* fd = nullptr);
    QString className() const override { return QStringLiteral("EDeklaracjaPit28"); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;

    // Namespaces declared on the document's root, in order: (attribute, URI).
    static const QList<QPair<QString, QString>>& przestrzenieNazw();

    // The row builders: every run starts at `pierwsza`; `wymagane` makes the cells other
    // than the always-required one required too.
    static constexpr WierszPit28 kKwoty7{7, WierszPit28::Dodawanie::Kwota2Nieujemna, 6, false};
    static constexpr WierszPit28 kKwoty8{8, WierszPit28::Dodawanie::Kwota2Nieujemna, 7, false};
    static constexpr WierszPit28 kKwoty9{9, WierszPit28::Dodawanie::Kwota2Nieujemna, 8, false};
    static constexpr WierszPit28 kKwoty2z7{2, WierszPit28::Dodawanie::Kwota2Nieujemna, 1, true};
    static constexpr WierszPit28 kKwoty3z7{3, WierszPit28::Dodawanie::Kwota2Nieujemna, 2, true};
    static constexpr WierszPit28 kProcenty7{7, WierszPit28::Dodawanie::Procent, -1, false};
    static constexpr WierszPit28 kProcenty8{8, WierszPit28::Dodawanie::Procent, -1, false};
    static constexpr WierszPit28 kKwotyRoku{13, WierszPit28::Dodawanie::KwotaCNieujemna, 11, true};
    void DodajWiersz(const WierszPit28& wiersz, int pierwsza, bool wymagane = false);

  protected:
    const QList<QPair<QString, QString>>& przestrzenie() const override;
    const EDeklaracjaNaglowek* naglowekZeznania() const override;
    const OpisNaglowkaZeznania& opisZeznania() const override { return EDeklaracjaNaglowekPit28::kOpis; }

  private:
    void dodajRachunek();
    void dodajZalaczniki();
};

// Installs the PIT-28 e-declaration in the registry (the form's factory and the class used
// when a saved set is read back).
void registerPit28EDeclaration(engine::FormRegistry& registry);

} // namespace edeclaration
