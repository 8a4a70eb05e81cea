// The set-composition rows of the new-set wizard: the settlement mode with its option, the
// persons, and each person's returns and annexes. Every row carries an action over the set;
// after an action the rows are built again from the set, and while building they correct the
// set's placement members so that they name a return that is filed. The rows are plain data,
// so tests drive them without a window; WidokSkladu shows them.
#pragma once

#include "forms/engine/data/OneBased.h"

#include <QString>
#include <functional>
#include <vector>

namespace engine {
class FormularzZestawienie;
}

namespace wizards {

struct WierszSkladu {
    using Akcja = std::function<void(engine::FormularzZestawienie&)>;

    // Unique among the children of one parent only ("PITO" recurs under several returns).
    QString cID;
    QString cTresc;
    // Shown in brackets after the caption; where the edition shows only "zmień", "dodaj" and
    // "usuń" are kept as nothing, the icon telling the state.
    QString cTooltip;
    int nIkona = 0;
    Akcja bWykonaj; // none for the person nodes
    std::vector<WierszSkladu> aDzieci;

    WierszSkladu(QString id, QString tresc, QString tooltip, int ikona, Akcja akcja);
    // The caption with the tooltip in brackets when there is one.
    QString podpis() const;
};

class PomocnikKreatoraZestawienia {
  public:
    explicit PomocnikKreatoraZestawienia(engine::FormularzZestawienie& zestaw) : zestaw_(zestaw) {}

    // Builds the rows again from the set (correcting its placement members on the way).
    void UaktualnijWiersze();
    const std::vector<WierszSkladu>& wiersze() const { return wiersze_; }
    // The row at an id path such as "PODATNIK/PIT37/PITO"; null when there is none.
    const WierszSkladu* wiersz(const QString& sciezka) const;
    // Runs the action of the row at the path and builds the rows again; false when there is
    // no such row or it has no action.
    bool wybierz(const QString& sciezka);

    engine::FormularzZestawienie& zestaw() const { return zestaw_; }

    // Clears what the set's mode does not file (returns the rows do not offer the person, and
    // annexes of a return that is not filed), so that its members name only forms it will create.
    static void uporzadkuj(engine::FormularzZestawienie& z);

  private:
    using Lista = std::vector<WierszSkladu>;
    WierszSkladu& nowyWiersz(WierszSkladu* rodzic, const QString& id, const QString& tresc, const QString& tooltip,
                             int ikona, WierszSkladu::Akcja akcja);
    using FlagiOsob = engine::Osoby<bool> engine::FormularzZestawienie::*;
    using LicznikiOsob = engine::Osoby<int> engine::FormularzZestawienie::*;
    // A return row; the row when the return is filed (its annexes go under it).
    WierszSkladu* zeznanie(WierszSkladu* rodzic, const char* id, const char* tresc, FlagiOsob flaga, int osoba);
    // An annex row counted in copies; removing it also clears `razem`, the annex that goes with it.
    void kopie(WierszSkladu* rodzic, const char* id, const char* tresc, LicznikiOsob licznik, int osoba,
               LicznikiOsob razem = nullptr);
    void flaga(WierszSkladu* rodzic, const char* id, const char* tresc, FlagiOsob f, int osoba);
    void opcja(WierszSkladu* rodzic, const char* id, const QString& tresc, WierszSkladu::Akcja akcja);
    // A form the set's registry lacks gets no row; an annex no row under a return it does not join.
    bool znany(const char* kod) const;
    bool dolacza(const char* zalacznik, const char* doZeznania) const;
    void DodajPit28(int osoba, WierszSkladu* rodzic);
    void DodajPit3637(int osoba, WierszSkladu* rodzic, bool wspolnie);
    void DodajPit36L(int osoba, WierszSkladu* rodzic);
    void DodajPit38(int osoba, WierszSkladu* rodzic);
    void DodajPit39(int osoba, WierszSkladu* rodzic);
    void DodajDsf1(int osoba, WierszSkladu* rodzic);
    void DodajPitD(WierszSkladu* rodzic);
    void DodajPitZG(int osoba, WierszSkladu* rodzic);

    engine::FormularzZestawienie& zestaw_;
    Lista wiersze_;
};

} // namespace wizards
