// The common base of every form's e-declaration body: the link to the form's data, the
// subjects from the set's personal data, the row and range adders that turn numbered form
// positions into detailed positions "P_<n>", the notes, and the annex support (attaching an
// annex form's e-declaration and writing an annex's element).
#pragma once

#include "edeclaration/EDeklaracja.h"
#include "forms/engine/data/FormRegistry.h"

namespace edeclaration {

class EDeklaracjaWspolne : public EDeklaracja {
  public:
    explicit EDeklaracjaWspolne(engine::FormularzDane* fd);

    // --- subjects ---
    EDeklaracjaWspolne& StworzPodmiot(const QString& poz = {}, const QString& wybor = {}, bool zAdresem = true);
    EDeklaracjaWspolne& StworzPodmioty(const QString& pozPodatnika = {}, const QString& pozMalzonka = {},
                                       bool malzonekGdyWspolnie = true, const QString& wyborPodatnika = {},
                                       const QString& wyborMalzonka = {}, bool malzonekZawsze = false,
                                       bool zAdresem = true);

    // --- amounts ---
    bool CzyJestJakasKwota(int pierwsza, std::optional<int> ostatnia = std::nullopt) const;
    void DodajKwoty2222C22(int n);
    void DodajKwoty2222C2(int n);
    void DodajKwoty2222C(int n);
    // The same row with every negative amount written as 0.
    void DodajKwoty2222CNieujemne(int n);
    void DodajKwoty2222(int n);
    void DodajKwoty222C(int n, bool zawsze = false);
    void DodajKwoty22C(int n);
    void DodajKwoty2C(int n);
    void DodajKwotySkladki(int pierwsza, std::optional<int> druga = std::nullopt);
    void DodajKwoty2(int pierwsza, std::optional<int> ostatnia = std::nullopt, bool obowiazkowe = false,
                     bool grupa = false);
    void DodajKwotyC(int pierwsza, std::optional<int> ostatnia = std::nullopt, bool obowiazkowe = false);
    void DodajKwoty2Wszystkie(int pierwsza, std::optional<int> ostatnia = std::nullopt, bool obowiazkowe = true,
                              bool zawsze = false);
    void DodajKwotyCWszystkie(int pierwsza, std::optional<int> ostatnia = std::nullopt, bool obowiazkowe = true,
                              bool zawsze = false);
    void DodajJednaKwote2Z(int pierwsza, std::optional<int> alternatywa = std::nullopt);
    void DodajJednaKwoteCZ(int pierwsza, std::optional<int> alternatywa = std::nullopt);

    // --- other positions ---
    void DodajOPP(int n);
    void DodajTekst(int n, bool obowiazkowe = false);
    void DodajTeksty(int pierwsza, std::optional<int> ostatnia = std::nullopt, bool obowiazkowe = false);
    void DodajNIP(int n, bool obowiazkowe = false);
    void DodajProcent(int n, bool obowiazkowe = false);
    void DodajUdzial(int n, bool obowiazkowe = false);
    // A bank account abroad: the country at `kraj` as a code ("P_<kraj>A") when given, the
    // SWIFT code (sub-field 2 of `konto`) when given, then the account number, required.
    void DodajRachunekBanku(int kraj, int konto);

    // --- notes (each once in the main e-declaration's notes, EDeklaracja::DodajUwage) ---
    // A note when the position's text (or the given text) is empty or blank.
    void WymaganaTresc(int pozycja, const QString& uwaga);
    void WymaganaTresc(const QString& tekst, const QString& uwaga);
    // A note when the text reads as 0.
    void WymaganaWartoscNiezerowa(int pozycja, const QString& uwaga);
    void WymaganaWartoscNiezerowa(const QString& tekst, const QString& uwaga);

    // --- annexes ---
    // Has the annex form's data make its e-declaration, gives it the prefix and the creation
    // parameter and attaches it; false when there is no form or no e-declaration for it.
    bool DodajJakoZalacznik(const QString& przedrostek, engine::FormularzDane* zalacznik, int parametr = 0);
    // Writes the annex's element: a standalone document without a parent, else under it.
    suite::xml::Element StworzXMLZalacznika(suite::xml::Element oRodzic, const QString& nazwa,
                                            const QString& schemat = {}, bool zPodmiotami = false,
                                            bool tylkoIdentyfikacja = false);

    // The kind of correction ticked at position `n`: "1" for the box of art. 81 (sub-field
    // `pierwszePole`), "2" for art. 81b (the next sub-field), "" for neither.
    QString rodzajKorekty(int n, int pierwszePole = 1) const;

    // The text of a position: its sub-fields' texts joined by single blanks.
    QString tekstPozycji(int n) const;

  private:
    void dodajWiersz(int n, const char* uklad, bool zawsze = false);
    suite::Decimal w(int n) const;
    void podmiot(bool malzonek, const QString& poz, const QString& wybor, bool zAdresem);
};

// The header of an annex without a purpose of filing: form code, system code, variant.
class EDeklaracjaNaglowekZalacznika : public EDeklaracjaNaglowek {
  public:
    EDeklaracjaNaglowekZalacznika(const char* kod, const char* kodSystemowy, const char* wariant,
                                  const char* wersjaSchemy = "1-0E")
        : kod_(kod), kodSystemowy_(kodSystemowy), wariant_(wariant), wersjaSchemy_(wersjaSchemy) {}
    EDeklaracjaNaglowek& Stworz() override;

  private:
    const char* kod_;
    const char* kodSystemowy_;
    const char* wariant_;
    const char* wersjaSchemy_;
};

// An annex's subject written as the person's identifier alone: the subject's element takes the
// annex's prefix, its children "etd:".
void identyfikatorBezPrzedrostka(EDeklaracjaPodmiot* podmiot);

// An annex's subject: the form's person by NIP, without a role, written as the identifier alone.
void podmiotZalacznikaPoNIP(EDeklaracjaWspolne& e);

// Every copy of the annex's form for the same person and main return, in the set's order (the
// form itself when it stands in no set).
QList<engine::FormularzDane*> kopieZalacznika(engine::FormularzDane& fd);

// A text holding nothing but blanks.
bool bezTresci(const QString& t);

// A schema namespace of the ministry's domain: the common prefix and the given path.
QString schematMF(const char* sciezka);

// "P_" and the position number.
QString nazwaPozycji(int n);

// An account number as the document takes it: blanks removed, "PL" put in front of a number
// of at least ten characters that starts with two digits (so has no country prefix).
QString numerRachunku(QString konto);

// The ORD-ZU holds a justification: a non-blank text in sub-fields 1 to 9 of its position 13.
bool ordZuMaUzasadnienie(const engine::FormularzDane* ordzu);

// A form's e-declaration: built from the form `kod`, and read back from a stored set by its
// class name.
template <class T>
void rejestrujEDeklaracje(engine::FormRegistry& registry, const QString& kod, const QString& klasa) {
    if (engine::FormDef* d = registry.find(kod))
        d->eDeclaration = [](engine::FormularzDane& fd) { return std::make_unique<T>(&fd); };
    registry.addEDeclarationClass(klasa, [] { return std::make_unique<T>(); });
}

} // namespace edeclaration
