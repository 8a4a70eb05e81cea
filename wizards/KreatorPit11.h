// The payers' information forms (PIT-11, PIT-40A/11A) of one person: for whom, how many, each
// described and copied in the browser, then stored in the set and summed into the person's
// PIT-36 or PIT-37. The browser edits the wizard's own copy of the person's forms: only "Koniec"
// stores it, so a wizard closed earlier leaves the set and the return as they were.
#pragma once

#include "forms/engine/data/FormularzZestawienie.h"
#include "wizards/KreatorF.h"

#include <QList>

namespace wizards {

class KreatorPit11 : public KreatorF {
  public:
    KreatorPit11();
    // The persons offered, from the open set: filers of a PIT-36 or PIT-37; {1, 1} when jointly.
    const QList<int>& DlaKogoLista() const { return aDlaKogo; }
    void Start();
    void DlaKogo();
    void NieMaJak();
    void LiczbaFormularzyPodatnika() { LiczbaFormularzy(1, QStringLiteral("podatnika"), QStringLiteral("LiczbaFormularzyPodatnika")); }
    void LiczbaFormularzyMalzonka() { LiczbaFormularzy(2, QString::fromUtf8("małżonka"), QStringLiteral("LiczbaFormularzyMalzonka")); }
    void DaneFormularzyPodatnika() {
        DaneFormularzy(1, QStringLiteral("podatnika"), QStringLiteral("DaneFormularzyPodatnika"),
                       QStringLiteral("LiczbaFormularzyPodatnika"));
    }
    void DaneFormularzyMalzonka() {
        DaneFormularzy(2, QString::fromUtf8("małżonka"), QStringLiteral("DaneFormularzyMalzonka"),
                       QStringLiteral("LiczbaFormularzyMalzonka"));
    }
    void Koniec(int nKto, const QString& cIdKrokuLiczby);

  private:
    void LiczbaFormularzy(int nKto, const QString& cKogo, const QString& cIdKroku);
    void DaneFormularzy(int nKto, const QString& cKogo, const QString& cIdKroku, const QString& cIdKrokuLiczby);
    int liczba(int nKto, const QString& cIdKrokuLiczby) const;

    QList<int> aDlaKogo;
    // The persons' forms as edited in this run (index 1 the taxpayer, 2 the spouse).
    engine::Osoby<QList<engine::InformacjaPit11>> robocze_;
};

// Runs the wizard modally on the open set; nothing without one. The ribbon's command.
void KREATORPIT11();

} // namespace wizards
