// The base of every layout element: the attribute readers that define the value syntax of
// layout files, the factory from tags to elements, and the reading and printing of element
// lists. Elements set their defaults in their constructors (the original Init) and read
// attributes over them.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "layout/Geometria.h"

namespace layout {

class XmlWezel;
class WygladWydrukuElement;

using ListaElementow = std::vector<std::unique_ptr<WygladWydrukuElement>>;

// One entry of a keyword table: the value and its synonymous words.
struct SlowoKluczowe {
    int wartosc;
    std::vector<QString> slowa;
};
using TablicaSlow = std::vector<SlowoKluczowe>;

// The run time's text-to-number conversion: leading blanks, an optional sign, digits and one
// point with decimals, up to the first other character; 0 when the text starts otherwise.
double czytajLiczbe(QStringView tekst);
// True for an empty text or one of spaces, tabs and line breaks only.
bool czyPustyTekst(QStringView tekst);

class WygladWydrukuElement {
public:
    virtual ~WygladWydrukuElement();
    virtual const char* nazwaKlasy() const = 0;
    virtual bool WczytajZXml(const XmlWezel& wezel) = 0;
    virtual void Drukuj(KontekstWygladuWydruku& k) = 0;

    static void czytajLogicznaZXML(const XmlWezel& wezel, const QString& nazwa, bool& zmienna);
    static void czytajTekstZXML(const XmlWezel& wezel, const QString& nazwa, std::optional<QString>& zmienna);
    static void czytajLiczbeZXML(const XmlWezel& wezel, const QString& nazwa, double& zmienna);
    static void czytajLiczbeZXML(const XmlWezel& wezel, const QString& nazwa, Liczba& zmienna);
    static void czytajLiczbeLubProcentZXML(const XmlWezel& wezel, const QString& nazwa, Liczba& liczba,
                                           Liczba& procent);
    static void zmapujWartoscZXML(const XmlWezel& wezel, const QString& nazwa, int& zmienna,
                                  const TablicaSlow& tablica);

    // The element for a node by its tag (exact, case-sensitive), loaded; null for an unknown
    // tag or an element that failed to load.
    static std::unique_ptr<WygladWydrukuElement> StworzZXml(const XmlWezel& wezel);
    // Appends every child that becomes an element; false when any child did not.
    static bool PrzeczytajElementyZXml(const XmlWezel& wezel, ListaElementow& lista);
    static void DrukujElementy(KontekstWygladuWydruku& k, const ListaElementow& lista,
                               const std::function<void()>& poKazdym = {});
};

// Tag names of the factory, in its order of comparison.
const std::vector<QString>& znaneZnaczniki();

} // namespace layout
