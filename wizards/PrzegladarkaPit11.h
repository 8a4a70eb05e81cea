// The PIT-11 wizard's table of a person's information forms (description, type, the window of
// the form's amounts) and the two windows in which a PIT-11 or a PIT-40A/11A is copied.
#pragma once

#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"
#include "suite/Value.h"
#include "suite/gui/PrzegladarkaKreator.h"
#include "suite/gui/PrzegladarkaKreatorOkno.h"

#include <functional>

namespace wizards {

class PrzegladarkaPit11 : public suite::PrzegladarkaKreator<engine::InformacjaPit11> {
  public:
    // Its forms' windows take the edition's shape (2019's by default).
    explicit PrzegladarkaPit11(QWidget* rodzic = nullptr, suite::WizardStyle::Pit11 ksztalt = {});
    suite::KomorkaKreatora* StworzKomorke(int kolumna, QWidget* rodzic) override;
    // {"PIT-11", "PIT-40A/11A"}: a type is its 1-based index.
    static QStringList TYPYDLAPRZEGLADARKIPIT11();
    // Shows a row's amounts window; modal by default (tests look at it instead).
    std::function<void(suite::PrzegladarkaKreatorOkno&)> pokazOkno;

  protected:
    engine::InformacjaPit11 pustyWiersz() override;

  private:
    suite::WizardStyle::Pit11 ksztalt_;
};

// The amounts window of one information form. It gives an empty block its shape on opening;
// the fields reach the block only when the window is accepted. The block must outlive it.
class OknoZrodelPit11 : public suite::PrzegladarkaKreatorOkno {
  public:
    // A field's name: part, row and column joined by ".".
    static QString idPola(int czesc, int wiersz, int kolumna);
    suite::POLEZLOTOWKI* pole(int czesc, int wiersz, int kolumna);

  protected:
    OknoZrodelPit11(suite::Value& dane, QWidget* rodzic);
    // An amount field showing that cell, stored back into it on acceptance.
    suite::POLEZLOTOWKI* dodaj(int czesc, int wiersz, int kolumna);
    // Each field's arrow-key neighbours: the nearest enabled field of the grid of names (empty
    // for none) in each direction.
    void polaczSasiadow(const QList<QStringList>& siatka);
    suite::Value& aDaneRef;
};

class PrzegladarkaPit11Zrodla : public OknoZrodelPit11 {
  public:
    PrzegladarkaPit11Zrodla(const QString& opis, suite::Value& dane, QWidget* rodzic = nullptr,
                            const suite::WizardStyle::Pit11& ksztalt = {});

  private:
    // Keeps row `wiersz`'s income at (revenue + second line) - (costs + second line), of the
    // cells the row has; disabled, recomputed as one of them loses the focus.
    void ustawDochod(int wiersz);
};

class PrzegladarkaPit40A11AZrodla : public OknoZrodelPit11 {
  public:
    PrzegladarkaPit40A11AZrodla(const QString& opis, suite::Value& dane, QWidget* rodzic = nullptr);
};

} // namespace wizards
