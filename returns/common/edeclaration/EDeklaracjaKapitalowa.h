// The e-declaration of the capital returns (PIT-38, PIT-39): one header and one body, driven by
// a table per form that holds what tells the forms apart: codes, namespaces, signing and address
// flags, the positions in document order with the rule each is written by, the PIT/ZG annexes
// and the amount the preview sums up.
#pragma once

#include "edeclaration/EDeklaracjaZeznania.h"

#include <span>

namespace engine {
class FormRegistry;
}

namespace edeclaration {

// One row of a capital return's positions: `od` to `doPozycji` (0: `od` alone) of one kind.
struct WierszKapitalowy {
    enum class Rodzaj {
        Kwota2,        // with groszy
        KwotaC,        // whole złoty, a fraction reported
        Procent,       // 0 to 100
        Naturalna,     // a count, negative as 0
        Tekst,         // all sub-fields' texts joined by one blank
        RodzajKorekty, // the ticked box of the kind of correction: "1" or "2"
        JednaZDwoch,   // `doPozycji` when it is not 0, else `od`, required
        Opp,           // the 1% request from the KRS number at `od`
    };
    enum class Regula {
        GdyNieZero,          // each position when not 0
        Zawsze,              // each position, required
        RazemGdyJakas,       // all, required, when any is not 0
        GdyJakasZWymaganymi, // when any is not 0: the `wymagane` ones required, the others when not 0
    };
    Rodzaj rodzaj;
    int od;
    int doPozycji = 0;
    Regula regula = Regula::GdyNieZero;
    unsigned wymagane = 0; // bit k: position od + k
};

struct OpisEDeklaracjiKapitalowej {
    const char* klasa;      // the class name a stored set reads back
    const char* formularz;  // the return's form code, "PIT38"
    OpisNaglowkaZeznania naglowek;
    const char* wzor;       // the form's namespace path on the schema host
    const char* przedrostekZG;
    const char* przestrzenZG; // the PIT/ZG annex's namespace path
    int rodzajZG;           // which PIT/ZG copies go with the return; also the annex's parameter
    bool lMoznaPodpisacEPUAP;
    bool lPoczta;
    bool najpierwOswiadczenie;
    std::span<const WierszKapitalowy> pozycje;
    int pozycjaKwoty; // amount to pay (above 0) or the excess (below 0), for the preview
};

class EDeklaracjaNaglowekKapitalowy : public EDeklaracjaNaglowekZeznania {
  public:
    EDeklaracjaNaglowekKapitalowy(engine::FormularzDane* fd, const OpisEDeklaracjiKapitalowej& opis)
        : EDeklaracjaNaglowekZeznania(fd, opis.naglowek), opisFormularza(&opis) {}
    const OpisEDeklaracjiKapitalowej* opisFormularza;
};

class EDeklaracjaKapitalowa : public EDeklaracjaZeznania {
  public:
    EDeklaracjaKapitalowa(engine::FormularzDane* fd, const OpisEDeklaracjiKapitalowej& opis);
    QString className() const override { return QString::fromLatin1(opis_.klasa); }

    EDeklaracja& Stworz() override;
    std::unique_ptr<EDeklaracjaNaglowek> nowyNaglowek() const override;

    const OpisEDeklaracjiKapitalowej& opis() const { return opis_; }
    // Namespaces declared on the document's root, in order: (attribute, URI).
    static QList<QPair<QString, QString>> przestrzenieNazw(const OpisEDeklaracjiKapitalowej& opis);

  protected:
    const QList<QPair<QString, QString>>& przestrzenie() const override { return przestrzenie_; }
    const EDeklaracjaNaglowek* naglowekZeznania() const override;
    const OpisNaglowkaZeznania& opisZeznania() const override { return opis_.naglowek; }

  private:
    void dodajWiersz(const WierszKapitalowy& w);
    void dodajZalaczniki();

    const OpisEDeklaracjiKapitalowej& opis_;
    QList<QPair<QString, QString>> przestrzenie_;
};

// The body of one form: the table is part of the type, so a stored set reads it back.
template <const OpisEDeklaracjiKapitalowej& Opis>
class EDeklaracjaKapitalowaFormularza final : public EDeklaracjaKapitalowa {
  public:
    explicit EDeklaracjaKapitalowaFormularza(engine::FormularzDane* fd = nullptr) : EDeklaracjaKapitalowa(fd, Opis) {}
};

} // namespace edeclaration
