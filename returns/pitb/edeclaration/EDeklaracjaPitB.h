// The business annexes inside a PIT-36 or PIT-36L e-declaration: how a return attaches them,
// the PIT/BR body over a year's description, and the steps it shares with the 2019 PIT/B. The
// return attaches copy 1 of each person's annex, which stands for all the person's copies on
// that return (2018's PIT/B: each copy). Under PIT-36 (creation parameter 1) the annex carries
// its subject, the person identified by NIP; under PIT-36L (2) it carries none.
#pragma once

#include "edeclaration/EDeklaracjaWspolne.h"

namespace engine {
class FormRegistry;
class FormularzZestawienie;
} // namespace engine

namespace edeclaration {

// The annex's subject by NIP, written as the person's identifier; the role stays only where
// asked.
void podmiotPoNIP(EDeklaracjaWspolne& e, bool zRola);
// An element name of a group: its prefix and the position number ("P_C" 14: "P_C14").
QString pozycjaGrupy(const char* grupa, int n);

// What a year's PIT/BR annex differs in: its header, its class name (so a saved set reads it
// back with its own header), the last element of a research unit, and whether 38 to 42 go out
// all or none (2018) or 42 always.
struct OpisPitBR {
    const char* kodSystemowy;
    const char* wariant;
    const char* klasa;
    int ostatniaJednostki;
    bool pozycje38do42Razem;
};

class EDeklaracjaPitBR : public EDeklaracjaWspolne {
  public:
    EDeklaracjaPitBR(engine::FormularzDane* fd, const OpisPitBR& opis)
        : EDeklaracjaWspolne(fd), opis_(opis) {}
    QString className() const override { return QString::fromLatin1(opis_.klasa); }

    EDeklaracja& Stworz() override;
    suite::xml::Element StworzXML(suite::xml::Element oRodzic = {}) override;
    void WypelnijWierszeIntefejsu(EDeklaracjaInterfejs&) override {}

  private:
    void jednostki(const QList<engine::FormularzDane*>& kopie);

    const OpisPitBR& opis_;
};

// How a main return attaches its business annexes: its code in the set, the annexes' element
// prefixes and the creation parameter.
struct ZalacznikiDzialalnosci {
    const char* zeznanie;
    const char* przedrostekPitB;
    const char* przedrostekPitBR;
    int parametr;
    // Every PIT/B copy goes out as an annex of its own (2018), not copy 1 for all of them.
    bool kazdaKopiaPitB = false;
};
// The creation parameters the returns attach their annexes with, the same in every year; each
// year's settings sit beside that year's return e-declaration.
inline constexpr int kParametrPit36 = 1;
inline constexpr int kParametrPit36L = 2;

// Copy 1 of the person's annex ("PITB" or "PITBR") on the return, when the set counts copies
// of it there and holds that copy; null otherwise.
engine::FormularzDane* kopiaDoZalaczenia(const engine::FormularzZestawienie& z, int osoba, const QString& kod,
                                         const ZalacznikiDzialalnosci& zeznanie);
// Attaches copy 1 of each handled person's PIT/B (every copy in turn with `kazdaKopiaPitB`),
// then of each one's PIT/BR, in the persons' order; what it attaches is what
// `kopiaDoZalaczenia` finds, and the copies that follow it, so a return counts the same.
void dodajZalacznikiDzialalnosci(EDeklaracjaWspolne& e, const QList<int>& osoby,
                                 const ZalacznikiDzialalnosci& zeznanie);

// Installs the PIT/BR e-declaration of the year of `opis` and its class for reading.
void registerPitBREDeclaration(engine::FormRegistry& registry, const OpisPitBR& opis);

} // namespace edeclaration
