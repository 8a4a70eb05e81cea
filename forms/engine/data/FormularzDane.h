// One form's data: which form it is and whose, and the contents of every official position
// as text, each position with its ordered sub-fields (the bindings to page fields, totals
// window fields or no window). Computations, openers, wizards and imports read and write the
// positions only through the accessors here, by position number and sub-field.
//
// Numbers are held as text with the sub-field's decimals ("1234.50") and read back as the
// leading number of the text ("12,50" reads 12, "abc" 0), both through suite/Rounding.h.
// Reading a position or sub-field that was not declared gives "" or 0; writing one is a
// programming error (asserted in debug builds, ignored otherwise): no position is created.
#pragma once

#include "suite/Decimal.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class FormularzZestawienie;
class FormularzZestawienieEksport;
class EDeklaracja;
struct FormDef;

// One sub-field of a position: its binding, contents, cap and decimals.
struct FormularzDanePole {
    FormularzDanePole(int strona, int pole, int ilMPPrzecinku = 2, int sumator = 0)
        : nStrona(strona), nPole(pole), nIlMPPrzecinku(ilMPPrzecinku), nSumator(sumator) {}

    // Contents as shown: the cap text when a cap is set and is below the contents.
    QString ZawartoscWidoczna() const;

    int nStrona;           // page of the bound field (1 = first page)
    int nPole;             // field number on that page or in the totals window
    QString cZawartosc;    // contents
    QString cOgraniczenie; // cap, empty for none
    int nIlMPPrzecinku;    // decimals of a number written here
    int nSumator;          // 0 page field, k > 0 totals window k, negative no window

    // A row of window k kept aside (window number -100 - k; a spouse's rows on a return of one
    // person): no page or window shows it and no total counts it. Such rows come last.
    static constexpr int odlozonyWiersz(int okno) { return -100 - okno; }
    bool odlozony() const { return nSumator <= odlozonyWiersz(0); }
};

class FormularzDane {
  public:
    // Compute hook: the record, the changed position (0 the whole form), the sub-field and
    // the automatic flag (false in expert mode).
    using ObliczHook = std::function<void(FormularzDane&, int, int, bool)>;
    using UruchomHook = std::function<void(FormularzDane&)>;
    using SumatoryHook = std::function<void(FormularzDane&, bool)>;

    // Init: stores the identity, then runs the declaration the set's registry holds for the
    // code; of the person, copy number and return code only what the code uses is kept.
    FormularzDane(FormularzZestawienie* zestawienie, std::optional<int> nSklada, const QString& cFormularz,
                  std::optional<int> nZalacznikNr, std::optional<QString> cZalacznikDo);
    ~FormularzDane();
    FormularzDane(const FormularzDane&) = delete;
    FormularzDane& operator=(const FormularzDane&) = delete;

    // Declaration.
    FormularzDane& UstalLiczbePol(int liczba);
    FormularzDane& DodajPole(int n, int strona, int pole, int ilMPPrzecinku = 2, int sumator = 0);
    FormularzDane& KorzystajZ(ObliczHook oblicz, UruchomHook uruchom, SumatoryHook sumatory = {});

    // Shape.
    int LiczbaPol() const { return int(aPole.size()); }
    int LiczbaSubPol(int n) const;
    // The sub-fields in use: all but the window rows kept aside, which follow them.
    int LiczbaSubPolWUzyciu(int n) const;
    // The sub-field (n, s), or null when it was not declared.
    FormularzDanePole* Sub(int n, int s = 1);
    const FormularzDanePole* Sub(int n, int s = 1) const;

    // Lookup by page and field (the window binding is not looked at; the first wins).
    FormularzDanePole* ZnajdzPole(int strona, int pole);
    int ZnajdzNrPola(int strona, int pole) const;
    int ZnajdzNrSubPola(int strona, int pole) const;

    // Reading.
    QString Pole(int n, int s = 1) const;
    QString PoleWszystkie(int n) const;
    suite::Decimal W(int n) const { return WSub(n, 1); }
    suite::Decimal WSub(int n, int s) const;
    suite::Decimal WNOgr(int n) const { return WNOgrSub(n, 1); }
    suite::Decimal WNOgrSub(int n, int s) const;

    // Writing.
    void T(int n, const QString& c) { TSub(n, 1, c); }
    void TSub(int n, int s, const QString& c);
    void P(int n, suite::Decimal v) { PSub(n, 1, v); }
    void PSub(int n, int s, suite::Decimal v);
    FormularzDane& NZero(int n, suite::Decimal v) { return NZeroSub(n, 1, v); }
    FormularzDane& NZeroSub(int n, int s, suite::Decimal v);
    FormularzDane& Ogr(int n, suite::Decimal v) { return OgrSub(n, 1, v); }
    FormularzDane& OgrSub(int n, int s, suite::Decimal v);
    void ZamienZawartosc(int pierwsza, int druga);
    void Wyczysc();

    // Notice shown when the value is above the limit (rounded to 2 decimals).
    FormularzDane& OgrInfo(int n, suite::Decimal limit, const QString& c) {
        return OgrInfoSub(n, 1, limit, c);
    }
    FormularzDane& OgrInfoSub(int n, int s, suite::Decimal limit, const QString& c);

    // Hooks. A computation that leaves the number range or divides by zero stops there with a
    // failure message (none when the one before stopped too) and leaves the record as it was.
    FormularzDane& Oblicz(int pozycja = 0, int sub = 1);
    // Runs a step that writes and computes this form (a totals window written back) under the
    // same guard: a stop in it, its own or that of a computation of this form inside it, puts
    // the whole record back as it was before the step, named once as Oblicz names it. False
    // when it stopped.
    bool WykonajChronione(const std::function<void()>& krok);
    FormularzDane& ZmienionoDodatkoweSumatory(bool wartosc);
    FormularzDane& Uruchom();
    FormularzDane& UruchomIDrukuj();

    // Identity and names.
    int KtoSklada() const;
    FormularzZestawienie* Zestawienie() const { return oFormularzZestawienie; }
    bool CzySkladanyWspolnie() const;
    QString PobierzNazweDeklaracjiPrzyjazna() const;
    QString PobierzNazweDeklaracjiPrzyjaznaKrotka() const;
    QString PobierzNazweIDEDeklaracji() const;
    // The form's new e-declaration, or null (after a failure message) when its code has none.
    std::unique_ptr<EDeklaracja> StworzEDeklaracje();

    // Record stream: the field records of this form.
    void EksportujDo(FormularzZestawienieEksport& lista) const;
    void ImportujZ(FormularzZestawienieEksport& lista);

    std::optional<int> nSklada;          // 1 taxpayer, 2 spouse; none for PIT/D and PIT-2K
    QString cFormularz;                  // form code
    std::optional<int> nZalacznikNr;     // copy number of a multi-copy annex
    std::optional<QString> cZalacznikDo; // code of the return the annex belongs to
    QString cInfo;                       // free text saved with the form
    // Positions: element n - 1 is position n, the list of its sub-fields in declaration order.
    QList<QList<FormularzDanePole>> aPole;
    ObliczHook bOblicz;
    SumatoryHook bZmienionoDodatkoweSumatory;
    UruchomHook bUruchom;
    FormularzZestawienie* oFormularzZestawienie = nullptr;
    bool lUaktualniany = false; // true while the whole form is recomputed or refreshed
    // The last computation stopped and said so (a page's refresh that goes through leaves it so).
    bool lObliczeniePrzerwane = false;

  private:
    const FormDef* def() const;
    bool chronione(const std::function<void()>& krok, bool juzPrzerwane);

    int nPrzerwan_ = 0; // stops so far: a step sees whether a computation inside it stopped
};

} // namespace engine
