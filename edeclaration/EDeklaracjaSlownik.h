// A code dictionary: pairs of an official code and its name (tax offices, countries) read
// from a published XSD code list or from the dictionary's own saved file, with the name found
// for a code and the code found for a name by comparing words.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace edeclaration {

struct EDeklaracjaSlownikKrotka {
    QString cKlucz;
    QString cWartosc;
    QStringList aWartosci; // the name's words, filler texts removed, upper case
};

class EDeklaracjaSlownik {
  public:
    // Reads the file: an XSD ("xsd:enumeration" values with their "xsd:documentation") or a
    // saved dictionary ("Wartosc" elements with the attribute "klucz"). A file that cannot
    // be read leaves the dictionary empty. The skip texts are removed before names are
    // compared.
    explicit EDeklaracjaSlownik(const QString& plik, std::optional<QStringList> pomijaj = std::nullopt);

    // The code whose name has exactly the words of the text (letter case and skip texts
    // aside), or "" when none has: a near match picks nothing.
    QString ZnajdzKluczDokladnie(const QString& nazwa) const;
    // The code of the one entry the text names: its name, or the part of the name outside or
    // inside parentheses, with the same words in any order (letter case, commas and hyphens
    // aside); failing that, the one entry whose name starts with the words of the text. ""
    // when no entry or more than one does: a near match picks nothing.
    QString ZnajdzKluczJednoznacznie(const QString& nazwa) const;
    // The name of the first entry with exactly this code, or "".
    QString ZnajdzWartosc(const QString& klucz) const;
    // Writes the dictionary as a saved dictionary; an empty one writes nothing.
    const EDeklaracjaSlownik& Zapisz(const QString& plik) const;

    const std::vector<EDeklaracjaSlownikKrotka>& krotki() const { return aKrotki; }

  private:
    QString Pomin(const QString& tekst) const;
    QStringList Podziel(const QString& tekst) const;

    std::vector<EDeklaracjaSlownikKrotka> aKrotki;
    std::optional<QStringList> aPomijaj;
};

} // namespace edeclaration
