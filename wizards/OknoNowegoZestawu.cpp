/*
 * Runs the new-set wizard as a chain of steps, each built by its own method and re-entered through
 * ustawObecny, where the answer on one step picks the method that builds the next. The steps only
 * store their yes/no answers. zaawansowanyWyborFormularzy reads them back through dozor by step
 * ID, writes the settlement mode into the set, and then shows the composition tree, which edits
 * the set through the shared PomocnikKreatoraZestawienia. Finish runs koniec, which either creates
 * the forms and closes the wizard or shows a last step that asks the user to go back.
 */
#include "wizards/OknoNowegoZestawu.h"

#include "document/Serializator.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"
#include "suite/gui/Scale.h"
#include "wizards/KreatorOPP.h"
#include "wizards/WidokSkladu.h"

namespace wizards {

namespace {
// zaawansowanyWyborFormularzy looks the answers up by these step IDs, so each step must keep its
// ID.
const QString kPojedynczej = QStringLiteral("PojedycznejOsoby");
const QString kSamotnie = QStringLiteral("SamotnieDziecko");
const QString kWspolnie = QStringLiteral("Wspolnie");
const QString kWspolnieJak = QStringLiteral("WspolnieJak");
const QString kWybor = QStringLiteral("zaawansowanyWyborFormularzy");
} // namespace

OknoNowegoZestawu::OknoNowegoZestawu(document::Serializator& serializator)
    : suite::Kreator(QStringLiteral("Nowe zestawienie deklaracji"),
                     QStringLiteral("Generowanie nowego zestawienia deklaracji")),
      serializator_(serializator) {
    ustawRozmiar({545, 500});
    // The serializator may give no set. Then no helper is made, and zaawansowanyWyborFormularzy
    // returns without building the composition step.
    zestaw_ = serializator_.nowyPustyZestaw();
    if (zestaw_) pomocnik_ = std::make_unique<PomocnikKreatoraZestawienia>(*zestaw_);
    zaawansowanyWyborFormularzyZPytaniami();
}

void OknoNowegoZestawu::zaawansowanyWyborFormularzyZPytaniami() { malzenstwo(); }

void OknoNowegoZestawu::malzenstwo() {
    // Yes (the first label, one person) leads to the single-parent question and no (marriage)
    // leads to the joint-or-separate question. The answer itself is read back later by step ID.
    nowyKrok()
        .ustawID(kPojedynczej)
        .ustawObecny([this] { malzenstwo(); })
        .dodajLinie(QString::fromUtf8(
            "Czy zeznanie roczne będzie przeznaczone dla małżeństwa (które złoży je wspólnie bądź indywidualnie)"))
        .dodajLinie(QString::fromUtf8("czy dla jednej osoby?"))
        .dodajTakNie(QString::fromUtf8("Zeznanie &pojedynczej osoby"), QString::fromUtf8("Zeznanie &małżeństwa"))
        .utworz()
        .ustawDalej([this](std::optional<bool> a) {
            // Without a choice the step stays.
            if (!a) return;
            *a ? samotnieDziecko() : wspolnie();
        });
}

void OknoNowegoZestawu::samotnieDziecko() {
    // Any answer moves on to the form choice, where this answer is read back and a missing one
    // counts as false.
    nowyKrok()
        .ustawID(kSamotnie)
        .ustawObecny([this] { samotnieDziecko(); })
        .dodajLinie(QString::fromUtf8(
            "Czy samotnie wychowujesz dzieci i masz zamiar rozliczać się w sposób przewidziany dla osób"))
        .dodajLinie(QString::fromUtf8("samotnie wychowujących dzieci?"))
        .dodajLinie(QString::fromUtf8(
            "Jeżeli nie masz miejsca zamieszkania na terytorium Rzeczpospolitej Polskiej, zwróć uwagę na"))
        .dodajLinie(QString::fromUtf8("art. 6 ust. 4a ustawy."))
        .dodajTakNie()
        .ustawNie()
        .utworz()
        .ustawDalej([this](std::optional<bool>) { zaawansowanyWyborFormularzy(); });
}

void OknoNowegoZestawu::wspolnie() {
    nowyKrok()
        .ustawID(kWspolnie)
        .ustawObecny([this] { wspolnie(); })
        .dodajLinie(QString::fromUtf8("Czy rozliczacie się wspólnie z małżonkiem, czy indywidualnie?"))
        .dodajTakNie(QString::fromUtf8("&Wspólnie"), QString::fromUtf8("&Indywidualnie"))
        .utworz()
        .ustawDalej([this](std::optional<bool> a) {
            // Yes (jointly) still needs the basis of the joint settlement, while no (separately)
            // goes straight to the form choice.
            if (!a) return;
            *a ? wspolnieJak() : zaawansowanyWyborFormularzy();
        });
}

void OknoNowegoZestawu::wspolnieJak() {
    // The null entry is replaced by the edition's jointQuestionSecondLine, so that line's wording
    // follows the set's edition.
    static const char* const kLinie[] = {
        "Czy rozliczacie się wspólnie z małżonkiem zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2",
        nullptr, // the year's second line
        "",
        "Jeśli istnieje wspólność majątkowa i pozostawaliście w związku małżeńskim przez cały rok",
        "podatkowy, rozliczacie się zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy.",
        "",
        "Jeśli jednak zaistniała jedna z poniższych sytuacji:",
        "  1) związek małżeński został zawarty przed rozpoczęciem roku podatkowego, ale małżonek zmarł",
        "      w trakcie roku podatkowego",
        "  2) pozostawaliście w związku małżeńskim przez cały rok podatkowy, ale małżonek zmarł po",
        "      upływie roku podatkowego przed złożeniem zeznania podatkowego",
        "To należy wybrać sposób rozliczania zgodny z wnioskiem, o którym mowa w art. 6a ust. 1 ustawy.",
        "",
        "W każdej z powyższych opcji, jeżeli co najmniej jeden małżonków zamieszkuje lub zamieszkiwał",
        "   w innym niż Polska państwie członkowskim Unii Europejskiej lub Europejskiego Obszaru",
        "   Gospodarczego albo w Szwajcarii, prosimy o zwrócenie uwagi na art. 6 ust. 3a Ustawy.",
        "",
    };
    // Without a set, default-constructed texts are used for the replaced line and the second
    // answer.
    const suite::SetCompositionTexts teksty =
        zestaw_ ? zestaw_->edition().texts.setComposition : suite::SetCompositionTexts{};
    suite::KrokKreatora& k = nowyKrok().ustawID(kWspolnieJak).ustawObecny([this] { wspolnieJak(); });
    for (const char* l : kLinie)
        k.dodajLinie(l ? QString::fromUtf8(l) : teksty.jointQuestionSecondLine);
    k.dodajTakNie(QString::fromUtf8("zgodnie z wnioskiem, o którym mowa w art. &6 ust. 2 ustawy"),
                  teksty.jointSecondAnswer, Qt::Key_6, Qt::Key_A)
        .utworz()
        .ustawDalej([this](std::optional<bool> a) {
            if (!a) return;
            // Only a given answer moves on; zaawansowanyWyborFormularzy reads the answer back by
            // ID.
            zaawansowanyWyborFormularzy();
        });
}

void OknoNowegoZestawu::zaawansowanyWyborFormularzy() {
    if (!zestaw_) return;
    engine::FormularzZestawienie& z = *zestaw_;
    // The answers win over changes made in the tree before coming back here.
    if (const auto osoba = dozor(kPojedynczej)) {
        if (!*osoba) {
            // Marriage with Wspólnie answered yes gives mode 2, and answered no gives mode 3.
            // Without an answer the set's mode is left as it is.
            if (const auto razem = dozor(kWspolnie)) z.nSklada = *razem ? 2 : 3;
            // The basis is stored only for joint settlement: yes (art. 6 ust. 2) gives 1, and the
            // edition's second answer gives 2.
            if (z.nSklada == 2)
                if (const auto jak = dozor(kWspolnieJak)) z.nOpcjaWspolnegoRozliczania = *jak ? 1 : 2;
        } else {
            // A single person always gets mode 1, and the single-parent flag is false when that
            // step was never answered.
            z.nSklada = 1;
            z.lWychowujeSamotnieDzieci = dozor(kSamotnie).value_or(false);
        }
    }
    // Clears the choices the mode does not allow before the tree is built from the set.
    PomocnikKreatoraZestawienia::uporzadkuj(z);
    // The view works on the helper made in the constructor. zestaw_ being non-null here means that
    // helper exists.
    auto* widok = new WidokSkladu(*pomocnik_);
    widok->setMinimumSize(suite::scaledSize({520, 353}));
    nowyKrok()
        .ustawID(kWybor)
        .ustawObecny([this] { zaawansowanyWyborFormularzy(); })
        .dodajLinie(QStringLiteral("Wybierz formularze"))
        .dodajElement(widok)
        .dodajPole(widok)
        .utworz()
        .ustawDalej([this](std::optional<bool>) { koniec(); });
    widok->setFocus();
}

bool OknoNowegoZestawu::wybranoZeznanie(const engine::FormularzZestawienie& z) {
    const auto glowne = [&z](int p) {
        return z.lPit36[p] || z.lPit37[p] || z.lPit28[p] || z.lPit36L[p] || z.lPit38[p] || z.lPit39[p] ||
               z.lDsf1[p];
    };
    switch (z.nSklada) {
    case 1: return glowne(1);
    // Joint mode: PIT-36, PIT-37 or PIT-28 counts only in the taxpayer's element, since uporzadkuj
    // clears the spouse's. PIT-38/PIT-39 count only when both spouses have one. For example,
    // taxpayer PIT-38 with spouse PIT-39 passes, but taxpayer PIT-38 alone fails.
    case 2:
        // The joint settlement has no PIT-36L.
        return z.lPit36[1] || z.lPit37[1] || z.lPit28[1] ||
               ((z.lPit38[1] || z.lPit39[1]) && (z.lPit38[2] || z.lPit39[2]));
    // Each spouse files a return of their own: a set without the taxpayer's would show none.
    case 3: return glowne(1) && glowne(2);
    // Any mode outside 1–3 is refused.
    default: return false;
    }
}

void OknoNowegoZestawu::koniec() {
    // Without a set or without an accepted choice, the wizard ends on a step that only explains
    // the problem.
    if (zestaw_ && wybranoZeznanie(*zestaw_)) {
        stworzFormularze();
        return;
    }
    nowyKrok()
        .ustawID(QStringLiteral("Koniec"))
        .ustawObecny([this] { koniec(); })
        .ustawKoniec()
        .dodajLinie(QString::fromUtf8(
            "Przykro mi, ale niestety nie wybrano żadnego formularza na podstawie którego można by stworzyć"))
        .dodajLinie(QString::fromUtf8("zestawienie rozliczenia rocznego."))
        .dodajLinie(QString::fromUtf8(
            "Może powinieneś cofnąć się o krok, za pomocą przycisku Wstecz i wybrać formularz?"))
        .utworz()
        .ustawDalej([](std::optional<bool>) {});
}

void OknoNowegoZestawu::stworzFormularze() {
    // Tree clicks may leave annex counts behind for returns removed later. Tidying again keeps
    // those annexes out of the created forms.
    PomocnikKreatoraZestawienia::uporzadkuj(*zestaw_);
    zestaw_->StworzFormularze();
    // The wizard closes before the 1% request wizard runs, and the serializator is told of the set
    // only after both.
    zamknij();
    // The organisation for the 1% request of every return of the new set.
    KREATOROPP();
    serializator_.utworzonoZestaw();
}

void NOWYZESTAW(document::Serializator& serializator, const std::function<void(OknoNowegoZestawu&)>& przygotuj) {
    // After closing the set no form is shown; a form left on screen would write into the new set.
    serializator.zamknijFormularze();
    OknoNowegoZestawu k(serializator);
    // przygotuj sees the wizard with its first step already built, before uruchom shows it.
    if (przygotuj) przygotuj(k);
    k.uruchom();
}

} // namespace wizards
