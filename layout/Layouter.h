// The face of the Layouter shared library to its host. The library exports one C function
// per class (KONTEKSTWYDRUKU, WYGLADWYDRUKU, ...), each returning its class object; the host
// sends it nowy() to make an instance. Objects are used only through the virtual functions
// below, so the host needs no other symbol of the library. Objects a host makes are its own
// and are released with zwolnij().
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace layouter {

class Klasa;

class Obiekt {
public:
    virtual const Klasa* klasa() const = 0;
    virtual void zwolnij() = 0;

protected:
    virtual ~Obiekt() = default;
};

class Klasa {
public:
    virtual const char* nazwa() const = 0;
    virtual const Klasa* nadklasa() const = 0; // null when the class has no base
    // A new instance after its Init; null for the abstract element base.
    virtual Obiekt* nowy() const = 0;

protected:
    virtual ~Klasa() = default;
};

// Named values of one printed document. Values: an invalid QVariant (NIL), QString, any
// number type, QDate, bool, QVariantList; other kinds count as objects.
class IKontekstWydruku : public Obiekt {
public:
    virtual IKontekstWydruku* Init() = 0;
    virtual IKontekstWydruku* UstawWartosc(const QString& nazwa, const QVariant& wartosc) = 0;
    virtual QVariant Przetworz(const QString& nazwa) const = 0;
    virtual bool CzyJest(const QString& nazwa) const = 0;
    virtual QString cProponowanaNazwa() const = 0;
    virtual void ustawProponowanaNazwa(const QString& nazwa) = 0;
};

// Where a print job goes (the optional second argument of Drukuj).
struct OpcjeWydruku {
    QString plikPdf;          // write a PDF file here (atomically)
    QString drukarka;         // else this printer; empty: the default printer
    int trybDrukowania = 1;   // 1 and 3: all contexts in one document; else one document each
    bool zacieniowanie = true; // print the shading of rectangles
};

// What became of a print job: printed, or why not (a text for the user: the printer that
// could not be opened, the file that could not be written).
struct WynikWydruku {
    bool udany = true;
    QString przyczyna;
};

class IWygladWydruku : public Obiekt {
public:
    virtual IWygladWydruku* Init() = 0;
    virtual bool WczytajZPliku(const QString& sciezka) = 0;
    // One context (null: an empty one) or a list of contexts in one print job.
    virtual WynikWydruku Drukuj(IKontekstWydruku* kontekst, const OpcjeWydruku* opcje = nullptr) = 0;
    virtual WynikWydruku DrukujListe(const QList<IKontekstWydruku*>& konteksty,
                                     const OpcjeWydruku* opcje = nullptr) = 0;
    virtual int liczbaStron() const = 0;
};

// The class object of WYGLADWYDRUKU also offers the self-test, which prints a sample bill
// (the given layout file, or Rdzen/Layouter/rachunek_UZ.xml beside the host program) and
// returns its outcome.
class IKlasaWygladuWydruku : public Klasa {
public:
    virtual WynikWydruku Test(const QString* sciezka = nullptr, const OpcjeWydruku* opcje = nullptr) const = 0;
};

// A text template with {name} and {name:format} placeholders.
class IWygladWydrukuTresc : public Obiekt {
public:
    virtual IWygladWydrukuTresc* Init(const QString& tekst) = 0;
    virtual QString Przetworz(IKontekstWydruku* kontekst) const = 0;
};

// The object as T when it is an instance of exactly the class k, else null.
template <class T> T* jako(Obiekt* o, const Klasa* k) {
    return o && k && o->klasa() == k ? static_cast<T*>(o) : nullptr;
}

} // namespace layouter

// The signature of every exported class function.
extern "C" {
typedef const layouter::Klasa* (*FunkcjaKlasyLayoutera)(void);
}
