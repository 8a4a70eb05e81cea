/*
 * Changes a set's settlement mode through three steps: the choice, a warning, and the end, each
 * with a callback that rebuilds it. Mode numbers 1 to 4 stand for pairs of nSklada and
 * nOpcjaWspolnegoRozliczania. tryb turns a pair into a number, and the switch in koniec turns a
 * number back into a pair, so the two agree. nBiezacySposob is taken when the choice step is
 * built, and wybrany reads the choice back through dozor. Choosing the current mode skips the
 * warning and ends with "no changes".
 */
#include "wizards/KreatorDodajUsunMalzonka.h"

#include "document/Serializator.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"
#include "suite/gui/PolaKreatora.h"

namespace wizards {

namespace {
// The same ID names the step and is the key under which dozor reads its value back.
const QString kWyborSposobu = QStringLiteral("WyborSposobu");
}

KreatorDodajUsunMalzonka::KreatorDodajUsunMalzonka(document::Serializator& serializator,
                                                   engine::FormularzZestawienie& zestaw)
    : suite::Kreator(
          QString::fromUtf8("Kreator dodawania/usuwania małżonka"),
          QString::fromUtf8("Kreator dodawania i usuwania małżonka oraz zmiany sposobu rozliczania")),
      serializator_(serializator), zestaw_(zestaw) {
    ustawRozmiar({545, 450});
    // The first step is built here, so uruchom can run straight away.
    wyborSposobu();
}

QString KreatorDodajUsunMalzonka::typSposobuRozliczania(int tryb) {
    switch (tryb) {
    case 1: return QStringLiteral("Indywidualnie (tylko podatnik)");
    case 2: return QString::fromUtf8("Małżeństwo wspólnie (zgodnie z art. 6. ust. 2 ustawy)");
    case 3: return QString::fromUtf8("Małżeństwo wspólnie (zgodnie z art. 6a. ust. 1 ustawy)");
    default: return QString::fromUtf8("Małżeństwo osobno");
    }
}

int KreatorDodajUsunMalzonka::tryb(const engine::FormularzZestawienie& z) {
    // For example, nSklada 2 with option 2 gives 3, and nSklada 3 or any other value gives 4.
    return z.nSklada == 1 ? 1 : z.nSklada == 2 ? (z.nOpcjaWspolnegoRozliczania == 1 ? 2 : 3) : 4;
}

void KreatorDodajUsunMalzonka::wyborSposobu() {
    // Re-read each time the step is built, so the marker and the comparisons follow the set.
    nBiezacySposob = tryb(zestaw_);
    const QString& znacznik = zestaw_.edition().wizardStyle.currentModeMarker;
    auto* lista = new suite::POLEZWIJANE;
    for (int t = 1; t <= 4; ++t)
        lista->addItem(typSposobuRozliczania(t) + (t == nBiezacySposob ? znacznik : QString()));
    // The list's value is the mode number, because the entries are added in mode order from 1.
    lista->ustawDana(nBiezacySposob);
    // Coming back to this step shows the mode chosen before.
    if (const auto byl = dozor(kWyborSposobu, {}); byl && byl->indeks > 0) lista->ustawDana(byl->indeks);
    nowyKrok()
        .ustawID(kWyborSposobu)
        .ustawObecny([this] { wyborSposobu(); })
        .dodajLinie(QString::fromUtf8("Proszę wybrać nowy sposób rozliczania."))
        .dodajElement(lista)
        .dodajPole(lista)
        .utworz()
        .ustawDalej([this](std::optional<bool>) { ostrzezenie(); });
    lista->setFocus();
}

int KreatorDodajUsunMalzonka::wybrany() const {
    const auto o = dozor(kWyborSposobu, {});
    // With no record, or an index of 0, the current mode is returned, so the wizard ends without a
    // change.
    return o && o->indeks > 0 ? o->indeks : nBiezacySposob;
}

void KreatorDodajUsunMalzonka::ostrzezenie() {
    const int wybor = wybrany();
    // An unchanged mode skips the warning and goes straight to the end.
    if (wybor == nBiezacySposob) {
        koniec();
        return;
    }
    // Marked final as the last step is, yet its Next leads on to the step that writes.
    nowyKrok()
        .ustawID(QStringLiteral("Ostrzezenie"))
        .ustawObecny([this] { ostrzezenie(); })
        .ustawKoniec()
        .dodajLinie(QString::fromUtf8("Chcesz zmienić typ sposobu rozliczania z:"))
        .dodajLinie(QStringLiteral("    ") + typSposobuRozliczania(nBiezacySposob))
        .dodajLinie(QStringLiteral("Na:"))
        .dodajLinie(QStringLiteral("    ") + typSposobuRozliczania(wybor))
        .dodajLinie(QString::fromUtf8("Zmiana ta jest odwracalna, ale prosimy o wcześniejsze zapisanie formularzy,"))
        .dodajLinie(QString::fromUtf8("gdyż niektóre dane mogą zostać utracone."))
        .utworz()
        .ustawDalej([this](std::optional<bool>) { koniec(); });
}

void KreatorDodajUsunMalzonka::koniec() {
    const int wybor = wybrany();
    suite::KrokKreatora& k =
        nowyKrok().ustawID(QStringLiteral("Koniec")).ustawObecny([this] { koniec(); }).ustawKoniec();
    if (wybor == nBiezacySposob) {
        k.dodajLinie(QStringLiteral("Nie dokonano zmian."));
    } else {
        // The shown form's pages go back into its data under the old mode.
        serializator_.zamknijFormularze();
        engine::FormularzZestawienie& z = zestaw_;
        // This is the inverse of tryb: 1 alone, 2 and 3 joint with option 1 or 2, and anything
        // else separate.
        switch (wybor) {
        case 1: z.nSklada = 1; break;
        case 2:
            z.nSklada = 2;
            z.nOpcjaWspolnegoRozliczania = 1;
            break;
        case 3:
            z.nSklada = 2;
            z.nOpcjaWspolnegoRozliczania = 2;
            break;
        default: z.nSklada = 3;
        }
        // Every return takes the new mode's layout and figures now, so none is saved in the old.
        z.ObliczWszystko();
        k.dodajLinie(QString::fromUtf8("Zmieniono sposób rozliczania na:"))
            .dodajLinie(QStringLiteral("    ") + typSposobuRozliczania(wybor));
        serializator_.stworzMenu();
        z.UruchomPodstawowy();
    }
    // Back is locked in both outcomes, and the final Next does nothing.
    k.utworz().zablokujWstecz().ustawDalej([](std::optional<bool>) {});
}

void ZMIANATYPUROZLICZENIA(document::Serializator& serializator) {
    engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    // No active set, no wizard.
    if (!z) return;
    KreatorDodajUsunMalzonka k(serializator, *z);
    k.uruchom();
}

} // namespace wizards
