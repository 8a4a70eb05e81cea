// Our printing layer in place of the suite's print library: a print space with two
// implementations (QPainter on QPrinter in DrukQt.h, and a recorder with fixed text metrics
// for exact geometry tests), the print job, and the rectangle and text operations the layout
// elements call. Printer units: 2110 by 2960, origin lower left, y upward.
//
// Texts: a line's box is as high as the font height, its start point is the box's lower-left
// corner; a wrapped block steps down by the line step from line to line.
#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "layout/Geometria.h"

namespace layout {

// {x1, y1, x2, y2} in printer units.
using Pudelko = std::array<double, 4>;

class PrzestrzenDruku {
public:
    virtual ~PrzestrzenDruku();
    // Start and end of one turn of a print job; false when the space cannot print.
    virtual bool otworz(Rozmiar rozmiar) = 0;
    virtual void zamknij() = 0;
    // Separate print documents within one turn.
    virtual void poczatekDokumentu(const QString& nazwa) = 0;
    virtual void koniecDokumentu() = 0;
    virtual void nowaStrona() = 0;
    // Width in printer units of one line of text at the given font height.
    virtual double szerokoscTekstu(const QString& tekst, double wysokosc) = 0;
    virtual void tekst(Punkt start, const QString& tekst, double wysokosc) = 0;
    // Outline and/or fill; a colour with alpha 0 (the plain 0) fills nothing.
    virtual void prostokat(Punkt a, Punkt b, bool ramka, std::optional<QRgb> wypelnienie) = 0;
    // Why the current turn could not print (the first failure), for the user; empty when
    // nothing failed.
    virtual QString blad() const { return {}; }
};

// What became of a print job: printed, or the reason why not.
struct WynikWydruku {
    bool udany = true;
    QString przyczyna;
};

// printkit's program-wide values, as one object per print job.
struct Drukarka {
    PrzestrzenDruku* przestrzen = nullptr; // PrzestrzenDruku
    int trybDrukowania = 1;                // DrukarkaTrybDrukowania: 1 and 3 keep one document
    bool zacieniowanie = true;             // DrukarkaZacieniowanie
};

// The host's optional argument to a print job.
struct OpcjeWydruku {
    QString plikPdf;  // write a PDF file here
    QString drukarka; // else this printer; empty: the default printer
    int trybDrukowania = 1;
    bool zacieniowanie = true;
    PrzestrzenDruku* przestrzen = nullptr; // a space of the caller's; wins over the above
};

class Wydruk {
public:
    explicit Wydruk(const OpcjeWydruku* opcje);
    ~Wydruk();
    bool Rozpocznij(int kopie, double szerokosc, double wysokosc, bool dialog);
    bool Poczatek();
    void NastepnaStrona();
    void Koniec();

    bool Aktywny = false;
    Drukarka& drukarka() { return drukarka_; }
    // The outcome so far: a turn the space declined or could not finish is a failure.
    WynikWydruku wynik() const { return wynik_; }

private:
    void zapamietajBlad(const QString& zapasowy);

    WynikWydruku wynik_;
    std::unique_ptr<PrzestrzenDruku> wlasna_;
    Drukarka drukarka_;
    Rozmiar rozmiar_{2110, 2960};
    bool otwarty_ = false;
};

void DRUKARKAPOCZATEK(PrzestrzenDruku* p, const QString& nazwa);
void DRUKARKAKONIEC(PrzestrzenDruku* p);
void DRUKUJPROST(PrzestrzenDruku* p, Punkt a, Punkt b);
void DRUKUJPROSTR(PrzestrzenDruku* p, Punkt a, Punkt b, QRgb kolor);
void DRUKUJPROSTW(PrzestrzenDruku* p, Punkt a, Punkt b, QRgb kolor);
// One line; the box is filled in both passes, drawn only when rysuj is true.
void DRUKUJTEKST(PrzestrzenDruku* p, Punkt start, double szerokosc, double wysokosc, const QString& tekst,
                 int wyrownanie, Pudelko* pudelko, bool rysuj);
// The whole text wrapped to the width (line breaks kept); returns the block's height: the
// number of lines times the line step. A limit on lines drops the lines after it.
double DRUKUJTEKSTCALYWWIELULINIACH(PrzestrzenDruku* p, Punkt start, double szerokosc, double wysokosc,
                                    const QString& tekst, int wyrownanie, double krokLinii, Pudelko* pudelko,
                                    bool rysuj, std::optional<int> maksLinii = std::nullopt);

// Lines of a text wrapped to a width with the space's metrics: explicit breaks (CR LF, LF,
// CR) are kept, words go to the next line when they do not fit, a word wider than the
// width is cut. A width of 0 or less wraps only at the explicit breaks.
QStringList zawinTekst(PrzestrzenDruku& p, const QString& tekst, double szerokosc, double wysokosc);

// Records every operation; a character is half the font height wide.
class Rejestrator : public PrzestrzenDruku {
public:
    enum class Rodzaj { Otworz, Zamknij, Dokument, KoniecDokumentu, Strona, Tekst, Prostokat };
    struct Operacja {
        Rodzaj rodzaj;
        QString tekst; // the text, or the document's name
        Punkt a, b;    // the text's start point; the rectangle's corners
        double wysokosc = 0;
        bool ramka = false;
        std::optional<QRgb> wypelnienie;
        int strona = 0; // pages begun so far
    };

    bool otworz(Rozmiar rozmiar) override;
    void zamknij() override;
    void poczatekDokumentu(const QString& nazwa) override;
    void koniecDokumentu() override;
    void nowaStrona() override;
    double szerokoscTekstu(const QString& tekst, double wysokosc) override;
    void tekst(Punkt start, const QString& tekst, double wysokosc) override;
    void prostokat(Punkt a, Punkt b, bool ramka, std::optional<QRgb> wypelnienie) override;

    std::vector<Operacja> operacje;
    bool odmowa = false; // when true, otworz() declines
    int strony = 0;

    std::vector<Operacja> teksty() const;
    std::vector<Operacja> prostokaty() const;
};

} // namespace layout
