// The PIT-36L e-declaration: the header and the body that turn one person's PIT-36L record into
// the official document, with the annexes of the return the set holds. A year's description
// gives its header, namespaces, positions and annexes, each year's with its form
// (returns/pit36l/<year>/edeclaration/).
#pragma once

#include "edeclaration/EDeklaracjaZeznania.h"

namespace engine {
class FormRegistry;
}

namespace edeclaration {

// What tells one year's PIT-36L e-declaration from another's.
struct OpisEDeklaracjiPit36L {
    const char* klasa; // the class name a stored set reads back
    OpisNaglowkaZeznania naglowek;
    const QList<QPair<QString, QString>>& (*przestrzenie)(); // the root's (attribute, URI), in order
    void (*pozycje)(EDeklaracjaWspolne& e, const engine::FormularzDane& fd); // in the form's order
    // The return's annexes for person `osoba` of set `z`, in order.
    void (*zalaczniki)(EDeklaracjaWspolne& e, engine::FormularzZestawienie& z, int osoba);
    int podatek, doZaplaty, nadplata; // the tax due, the amount to pay and the overpayment, for the list
};

// Part J's months from `poczatek`: month by month, the four rows of a month together, rows
// `krok` positions apart; each amount in whole złoty when not 0.
void dodajMiesiacePit36L(EDeklaracjaWspolne& e, const engine::FormularzDane& fd, int poczatek, int miesiecy,
                         int krok);

class EDeklaracjaNaglowekPit36L : public EDeklaracjaNaglowekZeznania {
  public:
    EDeklaracjaNaglowekPit36L(engine::FormularzDane* fd, const OpisNaglowkaZeznania& opis)
        : EDeklaracjaNaglowekZeznania(fd, opis) {}
};

class EDeklaracjaPit36L : public EDeklaracjaZeznania {
  public:
    EDeklaracjaPit36L(engine::FormularzDane* fd, const OpisEDeklaracjiPit36L& opis);
    // The document stored under this class's own name, over the description it is registered
    // with (defined beside that description, in its year's folder).
    explicit EDeklaracjaPit36L(engine::FormularzDane* fd = nullptr);
    QString className() const override { return QString::fromLatin1(opis_.klasa); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;

    const OpisEDeklaracjiPit36L& opis() const { return opis_; }

  protected:
    const QList<QPair<QString, QString>>& przestrzenie() const override { return opis_.przestrzenie(); }
    const EDeklaracjaNaglowek* naglowekZeznania() const override;
    const OpisNaglowkaZeznania& opisZeznania() const override { return opis_.naglowek; }

  private:
    const OpisEDeklaracjiPit36L& opis_;
};

} // namespace edeclaration
