// A layout document: pages of elements read from a layout file, printed once per print
// context, every page laid out twice (measured, then printed) within one print job.
#pragma once

#include "layout/Element.h"

#include <QString>
#include <vector>

namespace layout {

class KontekstWydruku;
class XmlWezel;
struct OpcjeWydruku;
struct WynikWydruku;
class Wydruk;

class WygladWydrukuStrona {
public:
    bool WczytajZXml(const XmlWezel& wezel);
    void Drukuj(KontekstWygladuWydruku& k);
    const ListaElementow& elementy() const { return aElementy; }

private:
    ListaElementow aElementy;
};

class WygladWydruku {
public:
    static constexpr Rozmiar kRozmiarDruku{2110, 2960};

    WygladWydruku() { Init(); }
    ~WygladWydruku();
    void Init();
    bool WczytajZPliku(const QString& sciezka);
    bool WczytajZXml(const XmlWezel& korzen);
    // Loads a layout held in memory (the same rules as a file).
    bool WczytajZDanych(const QByteArray& dane);

    // One context (null: an empty one), or a list of contexts in one job. The outcome tells
    // the host when the printer or the file could not be written.
    WynikWydruku Drukuj(const KontekstWydruku* kontekst, const OpcjeWydruku* opcje = nullptr);
    WynikWydruku Drukuj(const std::vector<const KontekstWydruku*>& konteksty, const OpcjeWydruku* opcje = nullptr);

    // The self-test: prints a sample bill (the given layout, or the bill shipped with the
    // host in its core folder) and returns the outcome.
    static WynikWydruku Test(const QString* sciezka = nullptr, const OpcjeWydruku* opcje = nullptr);
    static QString domyslnaSciezkaTestu();

    const QString& nazwa() const { return cNazwa; }
    Rozmiar rozmiar() const { return {nSzerokosc, nWysokosc}; }
    Punkt marginesy() const { return {nMarginesPoziomy, nMarginesPionowy}; }
    const std::vector<std::unique_ptr<WygladWydrukuStrona>>& strony() const { return aStrony; }

private:
    void DrukujKontekst(Wydruk& w, KontekstWygladuWydruku& k);
    WynikWydruku drukujWydruk(const std::vector<const KontekstWydruku*>* lista, const KontekstWydruku* jeden,
                              const OpcjeWydruku* opcje);

    QString cNazwa;
    double nSzerokosc = 2100;
    double nWysokosc = 2900;
    double nMarginesPoziomy = 0;
    double nMarginesPionowy = 0;
    std::vector<std::unique_ptr<WygladWydrukuStrona>> aStrony;
};

} // namespace layout
