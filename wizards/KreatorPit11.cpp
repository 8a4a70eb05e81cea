/*
 * Drives the PIT-11 wizard as a chain of steps. Start picks the persons, DlaKogo asks whom when
 * there are two, LiczbaFormularzy asks how many forms, DaneFormularzy edits them in a browser, and
 * Koniec stores them. All editing works on robocze_, which Start copies from the set and only
 * ZapiszPit11 in Koniec writes back. The count step's stored value, read through liczba, both
 * sizes the browser and trims the list that is saved.
 */
#include "wizards/KreatorPit11.h"

#include "forms/engine/data/FormSession.h"
#include "suite/gui/PolaKreatora.h"
#include "wizards/KreatorOdliczeniePitO.h"
#include "wizards/PrzegladarkaPit11.h"
#include "wizards/SumyPit11.h"

#include <QPointer>
#include <QTableView>
#include <algorithm>

namespace wizards {

namespace {

// Name under which the count field is stored; liczba reads it back with dozor.
const QString kPoleLiczby = QStringLiteral("Liczba formularzy");
const QString kPolePrzegladarki = QString::fromUtf8("Przeglądarka formularzy");
// Upper bound of the count, used both by the spin field and by liczba's clamp.
constexpr int kNajwiecej = 99;

engine::FormularzZestawienie* zestaw() { return engine::session().oAktywneZestawienie.get(); }

} // namespace

KreatorPit11::KreatorPit11()
    : KreatorF(QStringLiteral("Wprowadzanie danych na podstawie PIT-11, PIT-40A/11A"),
               QStringLiteral("PIT-11, PIT-40A/11A")) {
    ustawRozmiar({545, 450});
}

void KreatorPit11::Start() {
    // Cleared so that a second Start on the same object does not repeat persons.
    aDlaKogo.clear();
    if (const engine::FormularzZestawienie* z = zestaw()) {
        // Both persons are checked only when nSklada is 3; otherwise only the taxpayer is.
        for (int i = 1; i <= (z->nSklada == 3 ? 2 : 1); ++i)
            if (z->lPit37[i] || z->lPit36[i]) aDlaKogo.append(i);
        // Jointly: both persons' forms go into the one return held by the taxpayer.
        if (z->nSklada == 2 && !aDlaKogo.isEmpty()) aDlaKogo.append(aDlaKogo.first());
        // Both persons' forms are copied even when only one is offered, so every later edit works
        // on copies.
        for (int p = 1; p <= 2; ++p) robocze_[p] = z->aPit11[p];
    }
    DlaKogo();
}

void KreatorPit11::DlaKogo() {
    if (aDlaKogo.isEmpty()) return NieMaJak();
    if (aDlaKogo.size() == 1) return aDlaKogo.first() == 1 ? LiczbaFormularzyPodatnika() : LiczbaFormularzyMalzonka();
    nowyKrok()
        .ustawID(QStringLiteral("DlaKogo"))
        .ustawObecny([this] { DlaKogo(); })
        .dodajLinie(QString::fromUtf8("Dla kogo chcesz uzupełnić formularze PIT-11, PIT-40A/11A?"))
        .dodajTakNie(QStringLiteral("&Podatnika"), QString::fromUtf8("&Małżonka"), Qt::Key_P, Qt::Key_M)
        .utworz()
        .ustawDalej([this](std::optional<bool> podatnik) {
            // A step closed without an answer counts as the taxpayer.
            if (podatnik.value_or(true)) LiczbaFormularzyPodatnika();
            else LiczbaFormularzyMalzonka();
        });
}

void KreatorPit11::NieMaJak() {
    nowyKrok()
        .ustawID(QStringLiteral("NieMaJak"))
        .ustawObecny([this] { NieMaJak(); })
        .ustawKoniec()
        .dodajLinie(QString::fromUtf8(
            "Nie jest potrzebne wypełnianie PIT-11, PIT-40A/11A dla bieżącego zestawienia formularzy."))
        .utworz()
        .zablokujWstecz();
}

void KreatorPit11::LiczbaFormularzy(int nKto, const QString& cKogo, const QString& cIdKroku) {
    auto* pole = new suite::POLEOBROTOWE;
    // The forms already held can be added to, not dropped here.
    pole->ustaw(std::max<int>(1, static_cast<int>(robocze_[nKto].size())), kNajwiecej);
    const QPointer<suite::POLEOBROTOWE> fokus(pole);
    // The next step is picked per person here, so the Next handler needs no branch.
    const auto dalej = nKto == 1 ? std::function<void()>([this] { DaneFormularzyPodatnika(); })
                                 : std::function<void()>([this] { DaneFormularzyMalzonka(); });
    nowyKrok()
        .ustawID(cIdKroku)
        .ustawObecny([this, nKto, cKogo, cIdKroku] { LiczbaFormularzy(nKto, cKogo, cIdKroku); })
        .dodajLinie(QString::fromUtf8("Proszę podać liczbę formularzy PIT-11, PIT-40A/11A dla ") + cKogo + u':')
        .dodajElement(pole)
        .dodajDoPol(kPoleLiczby, pole)
        .ustawGdyOtwarty([fokus] {
            if (fokus) fokus->setFocus();
        })
        .utworz()
        .ustawDalej([dalej](std::optional<bool>) { dalej(); });
}

int KreatorPit11::liczba(int nKto, const QString& cIdKrokuLiczby) const {
    // Before the count step has stored a value, the minimum is used.
    const auto n = dozor(cIdKrokuLiczby, kPoleLiczby);
    const int najmniej = std::max<int>(1, static_cast<int>(robocze_[nKto].size()));
    // Example: with 2 held forms, a stored 0 gives 2, a stored 150 gives 99, and no stored value
    // gives 2.
    return std::clamp(n ? n->wartosc.toInt() : najmniej, najmniej, kNajwiecej);
}

void KreatorPit11::DaneFormularzy(int nKto, const QString& cKogo, const QString& cIdKroku,
                                  const QString& cIdKrokuLiczby) {
    const engine::FormularzZestawienie* z = zestaw();
    // The browser's layout comes from the set's edition, or from the default style when there is
    // no set.
    auto* p = new PrzegladarkaPit11(nullptr, z ? z->edition().wizardStyle.pit11 : suite::WizardStyle::Pit11());
    p->UstawDana(robocze_[nKto]);
    p->ustawIlosc(liczba(nKto, cIdKrokuLiczby));
    const QPointer<PrzegladarkaPit11> przegladarka(p);
    suite::KrokKreatora& k =
        nowyKrok()
            .ustawID(cIdKroku)
            .ustawObecny([this, nKto, cKogo, cIdKroku, cIdKrokuLiczby] { DaneFormularzy(nKto, cKogo, cIdKroku, cIdKrokuLiczby); })
            .dodajLinie(QStringLiteral("Wypełnij wszystkie formularze ") + cKogo + u':')
            .dodajElement(p)
            .ustawGdyOtwarty([przegladarka] {
                if (przegladarka) przegladarka->widok()->setFocus();
            });
    // Back and Next keep what was edited; the set gets it only at the end.
    k.bZniszcz = [this, nKto, przegladarka] {
        if (przegladarka) robocze_[nKto] = przegladarka->pobierzDana();
    };
    k.utworz().ustawDalej([this, nKto, cIdKrokuLiczby](std::optional<bool>) { Koniec(nKto, cIdKrokuLiczby); });
}

void KreatorPit11::Koniec(int nKto, const QString& cIdKrokuLiczby) {
    suite::KrokKreatora& k = nowyKrok().ustawID(QStringLiteral("Koniec")).ustawKoniec();
    engine::FormularzZestawienie* z = zestaw();
    QStringList komunikaty;
    // Only the first `liczba` forms are saved, so a lower count drops the trailing ones; with no
    // set nothing is written and the failure line is shown.
    const bool zapisano = z && ZapiszPit11(*z, nKto, robocze_[nKto].mid(0, liczba(nKto, cIdKrokuLiczby)), &komunikaty);
    if (zapisano) OdswiezFormularz();
    k.dodajLinie(zapisano ? QString::fromUtf8("Pomyślnie wpisano dane do zestawienia formularzy.")
                          : QString::fromUtf8("Nie udało się wprowadzić danych do zestawienia formularzy."));
    // A blank line separates the result from the messages ZapiszPit11 returned.
    if (!komunikaty.isEmpty()) k.dodajLinie(QString());
    for (const QString& l : komunikaty) k.dodajLinie(l);
    k.utworz();
    // Written: going back and on again would write once more.
    if (zapisano) k.zablokujWstecz();
}

void KREATORPIT11() {
    // Needs an open set, and first takes over the text typed into the shown form; a refused field
    // stops the wizard before it opens.
    if (!zestaw() || !KreatorOdliczeniePitO::przejmijWpisane()) return;
    KreatorPit11 k;
    k.Start();
    k.uruchom();
}

} // namespace wizards
