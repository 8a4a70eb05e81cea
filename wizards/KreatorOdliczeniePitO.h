// Base of the wizards that write a deduction into the PIT/O of one of the open set's returns
// (PIT-28, PIT-36, PIT-36L, PIT-37, those where the deduction counts): it lists those returns,
// asks to which one only where there is a choice, hands over to the deduction's own steps
// (MoznaOdliczyc) or ends on a page saying the set has none, and finds that return's PIT/O,
// attaching one when asked (WybierzPitO).
#pragma once

#include "wizards/KreatorF.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace engine {
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace wizards {

class KreatorOdliczeniePitO : public KreatorF {
  public:
    // `lOsobno`: the taxpayer's returns in list 1 and the spouse's in list 2 (spouses filing
    // separately); otherwise every listed return is in list 1.
    KreatorOdliczeniePitO(const QString& tytul, const QString& naglowek, bool lOsobno = false);

    // The first step: lists the returns, then the question steps and MoznaOdliczyc, or the
    // closing step when there is no return to take the deduction (false).
    bool PitODoKtoregoFormularza();
    void PitODoKtoregoFormularzaDlaPodatnika();
    void PitODoKtoregoFormularzaDlaMalzonka();
    void NieMaJakOdliczyc();
    // The PIT/O copy `kopia` of the return chosen from list `lista` (the only one, or the one
    // the question step took); with `dodaj`, a return without any PIT/O gets one and the forms
    // tree is rebuilt. Null when there is no such return or PIT/O.
    engine::FormularzDane* WybierzPitO(bool dodaj = false, int lista = 1, int kopia = 1);

    // What the deduction's wizard decides.
    virtual bool CzyUwzgledniacPit28() const { return true; }
    // Whether the deduction counts on a return of that code: one that counts nowhere there is
    // never offered, so that no amount is moved where it is lost.
    virtual bool LiczySieW(const QString& /*kod*/) const { return true; }
    virtual QString NazwaOdliczeniaPrzyWyborzeFormularza() const;
    // The deduction's own first step.
    virtual void MoznaOdliczyc() {}

    // The returns of list n (1 or 2) as last listed.
    const std::vector<engine::FormularzDane*>& formularze(int lista) const { return aWszystkieFormularze_[lista - 1]; }
    // Rebuilds the forms tree after a PIT/O was attached: the program's controller by default.
    std::function<void()> przebudujDrzewo;

    // Before the wizard starts: the shown form's pages go back into its data, so that text
    // typed into the focused field counts and the refresh at the end does not wipe it. False,
    // after "Wartość nieprawidłowa", when leaving that field would refuse its text.
    static bool przejmijWpisane();

  protected:
    // The open set (null when none).
    static engine::FormularzZestawienie* zestaw();

  private:
    // The question step of list n; true when the list offers no choice and no step was begun.
    bool PitODoKtoregoFormularzaDla(int lista, const QString& id, std::function<void()> ponownie);
    void UaktualnijListeFormularzy();
    bool maPitO(int lista, const engine::FormularzDane* f) const;

    bool lOsobno_;
    std::array<std::vector<engine::FormularzDane*>, 2> aWszystkieFormularze_;
    std::array<std::vector<engine::FormularzDane*>, 2> aFormularzeDoKtorychJestPitO_;
};

} // namespace wizards
