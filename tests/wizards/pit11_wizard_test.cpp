// The PIT-11 wizard played by a script over a set with the real PIT-37 (and PIT-36) record and
// computation and the edition's positions, and its start from the ribbon.
#include "DeductionEnv.h"

#include "frame/Ribbon.h"
#include "tests/returns/pit36/Pit36Fixture.h"
#include "tests/returns/pit37/Pit37Fixture.h"
#include "wizards/KreatorPit11.h"
#include "wizards/PrzegladarkaPit11.h"
#include "wizards/SumyPit11.h"

namespace pit11_wizard_test {

using deduction_env::Ruch;
using engine::FormularzZestawienie;
using engine::InformacjaPit11;
using suite::D;
using suite::Decimal;
using suite::Value;

// The two lines the closing step "Koniec" shows after a save that worked or failed; the tests
// compare the step's lines with them.
const QString kZapisano = QString::fromUtf8("Pomyślnie wpisano dane do zestawienia formularzy.");
const QString kNieZapisano = QString::fromUtf8("Nie udało się wprowadzić danych do zestawienia formularzy.");

// Builds one PIT-11 entry on a fresh block and sets the one cell at `wiersz`, `kolumna` of its
// amounts to `kwota`. The tests use it both as the value put into a browser row and as the value
// expected back in the set.
InformacjaPit11 pit11(const char* opis, int wiersz, int kolumna, const char* kwota) {
    InformacjaPit11 f{QString::fromUtf8(opis), 1, wizards::NowyBlokPit11(), Value::Array{}};
    wizards::UstawKomorkeBloku(f.kwoty, 1, wiersz, kolumna, D(kwota));
    return f;
}

// The real PIT-37, the edition's positions, the scripted window; the set made the open one.
struct Env : pit37test::Env {
    // Not owning: once the window is handed to setOknoKreatora the suite holds it, so this pointer
    // stays valid until the destructor swaps the previous window back.
    deduction_env::Okno* okno = nullptr;
    std::unique_ptr<suite::OknoKreatora> poprzednie;
    std::shared_ptr<FormularzZestawienie> z;

    // Provides the PIT-11 positions (the 2019 edition's, or an empty list when `pozycje` is false)
    // and puts the scripted window in place of the current one, keeping that one to restore. It
    // then builds the set for `mode` and makes it the session's active set, where the wizard reads
    // and writes.
    explicit Env(int mode, bool pozycje = true) {
        registry.provide<zeznania::PozycjePit11>(std::make_shared<zeznania::PozycjePit11>(
            pozycje ? editions::pozycjePit11Edycji2019() : zeznania::PozycjePit11{}));
        auto o = std::make_unique<deduction_env::Okno>();
        okno = o.get();
        poprzednie = suite::setOknoKreatora(std::move(o));
        z = set(mode);
        engine::session().oAktywneZestawienie = z;
    }
    // Undoes the constructor: the previous window comes back and the active set is cleared, so a
    // later test never sees this set.
    ~Env() {
        suite::setOknoKreatora(std::move(poprzednie));
        engine::session().oAktywneZestawienie.reset();
    }
};

// One run: `liczba` typed on the count step, `edycja` applied to the browser, then the moves.
struct Przebieg {
    // Left empty, the count step keeps the value the wizard offers.
    std::optional<int> liczba;
    std::function<void(wizards::PrzegladarkaPit11&)> edycja;
    // The scripted window uses these moves in order, one for each step shown.
    std::deque<Ruch> ruchy;
};
struct Widziane {
    QList<int> wierszePrzegladarki; // the browser's row count each time it opened
};

// Clears the recorded steps and installs a hook that the window calls on each step. The hook types
// the count into any spin field, records the browser's rows and applies the edit. It then starts
// and runs a fresh wizard.
Widziane graj(Env& env, Przebieg p) {
    Widziane w;
    env.okno->kroki.clear();
    // The hook captures the local `p` and `w` by reference, so it is cleared once the run ends;
    // otherwise a later step would reach freed locals.
    env.okno->naKroku = [&](suite::Kreator&, const suite::KrokKreatora& krok) {
        if (auto* s = dynamic_cast<suite::POLEOBROTOWE*>(krok.element()); s && p.liczba) s->ustawDana(*p.liczba);
        if (auto* b = dynamic_cast<wizards::PrzegladarkaPit11*>(krok.element())) {
            w.wierszePrzegladarki << b->iloscWierszy();
            if (p.edycja) p.edycja(*b);
        }
    };
    env.okno->ruchy = std::move(p.ruchy);
    wizards::KreatorPit11 k;
    k.Start();
    k.uruchom();
    env.okno->naKroku = nullptr;
    return w;
}

// Each case sets the settlement mode and which person files a PIT-36 or PIT-37, then checks the
// persons offered and the first step. For example, mode 3 with the taxpayer's PIT-36 and the
// spouse's PIT-37 offers {1, 2} from "DlaKogo", while mode 1 where only person 2 files offers none
// and opens on the last step "NieMaJak".
TEST(KreatorPit11, PersonsOfferedByModeAndFilers) {
    struct Case {
        int mode;
        bool p36_1, p37_1, p36_2, p37_2;
        QList<int> dlaKogo;
        QString krok;
    };
    const Case cases[] = {
        {1, false, true, false, false, {1}, QStringLiteral("LiczbaFormularzyPodatnika")},
        {1, true, false, false, false, {1}, QStringLiteral("LiczbaFormularzyPodatnika")},
        {1, false, false, false, true, {}, QStringLiteral("NieMaJak")},
        {2, false, true, false, false, {1, 1}, QStringLiteral("DlaKogo")},
        {2, false, false, false, false, {}, QStringLiteral("NieMaJak")},
        {3, true, false, false, true, {1, 2}, QStringLiteral("DlaKogo")},
        {3, false, false, false, true, {2}, QStringLiteral("LiczbaFormularzyMalzonka")},
        {3, false, false, false, false, {}, QStringLiteral("NieMaJak")},
    };
    // One set serves every case; each case overwrites its mode and the four filing flags.
    Env env(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.krok.toStdString());
        env.z->nSklada = c.mode;
        env.z->lPit36[1] = c.p36_1;
        env.z->lPit37[1] = c.p37_1;
        env.z->lPit36[2] = c.p36_2;
        env.z->lPit37[2] = c.p37_2;
        wizards::KreatorPit11 k;
        k.Start();
        EXPECT_EQ(k.DlaKogoLista(), c.dlaKogo);
        ASSERT_TRUE(k.oKrok());
        EXPECT_EQ(k.oKrok()->id(), c.krok);
        if (c.krok == u"NieMaJak") {
            EXPECT_EQ(k.oKrok()->linie(), QStringList{QString::fromUtf8("Nie jest potrzebne wypełnianie PIT-11, "
                                                                         "PIT-40A/11A dla bieżącego zestawienia formularzy.")});
            EXPECT_TRUE(k.oKrok()->ostatni());
        }
    }
}

// Six moves but only four steps are recorded. After the save, Back on "Koniec" and then Next add
// no step.
TEST(KreatorPit11, SpousesFormsInAJointReturnAndBackAfterTheSaveDoesNothing) {
    Env env(2);
    const InformacjaPit11 f = pit11("Zleceniodawca", 5, 5, "300.00");
    graj(env, {std::nullopt, [&](wizards::PrzegladarkaPit11& b) { b.wiersz(1) = f; },
               {Ruch::Drugi, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej, Ruch::Wstecz, Ruch::Dalej}});
    // Back on the last page shows nothing else.
    EXPECT_EQ(env.okno->kroki,
              (QStringList{"DlaKogo", "LiczbaFormularzyMalzonka", "DaneFormularzyMalzonka", "Koniec"}));
    EXPECT_EQ(env.okno->linie[QStringLiteral("Koniec")], QStringList{kZapisano});
    EXPECT_EQ(env.okno->linie[QStringLiteral("LiczbaFormularzyMalzonka")],
              QStringList{QString::fromUtf8("Proszę podać liczbę formularzy PIT-11, PIT-40A/11A dla małżonka:")});
    // The form typed in lands only under person 2, the spouse; the taxpayer's list stays empty.
    EXPECT_EQ(env.z->aPit11[2], QList<InformacjaPit11>{f});
    EXPECT_TRUE(env.z->aPit11[1].isEmpty());
    // Cell (5, 5) of the spouse's 300.00 form reaches position 87 of the PIT-37.
    EXPECT_EQ(pit37test::pit37Of(*env.z).W(87), D("300.00"));
}

// The cases trace the browser's rows against the forms held and the number typed. Held 0 with 0
// typed gives 1 row, held 3 with 1 typed keeps 3, held 3 with 5 typed gives 5, and 150 typed stops
// at 99.
TEST(KreatorPit11, TheCountStartsAtTheFormsHeldAndCannotGoBelow) {
    struct Case {
        int held;
        int typed;
        int rows;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{3, 1, 3}, Case{3, 5, 5}, Case{0, 150, 99}}) {
        SCOPED_TRACE(c.held);
        Env env(1);
        // Each held form is described "X", so the last row shows whether rows were added: new rows
        // are titled "Formularz PIT-11".
        for (int i = 0; i < c.held; ++i) env.z->aPit11[1] << pit11("X", 1, 1, "1.00");
        const Widziane w = graj(env, {c.typed, {}, {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
        EXPECT_EQ(w.wierszePrzegladarki, QList<int>{c.rows});
        EXPECT_EQ(env.z->aPit11[1].size(), c.rows);
        EXPECT_EQ(env.z->aPit11[1].last().opis, c.held >= c.rows ? QStringLiteral("X") : QStringLiteral("Formularz PIT-11"));
    }
}

// Edits survive Back and Next within the run; a wizard closed before the end leaves the set
// and the return as they were.
TEST(KreatorPit11, EditsLiveInTheRunUntilTheEnd) {
    Env env(1);
    const InformacjaPit11 stary = pit11("Stary", 1, 1, "100.00");
    env.z->aPit11[1] = {stary};
    // The form is saved before the wizard runs, so the return already holds 100.00 at position 40.
    ASSERT_TRUE(wizards::ZapiszPit11(*env.z, 1, {stary}));
    QList<QString> opisy;
    // Records the description row 1 shows each time the browser opens, then replaces the row with
    // "Nowy".
    const auto edycja = [&](wizards::PrzegladarkaPit11& b) {
        opisy << b.wiersz(1).opis;
        b.wiersz(1) = pit11("Nowy", 1, 1, "900.00");
    };
    // Next opens the browser (seeing "Stary"), Back returns to the count, and Next opens it again,
    // now seeing "Nowy": the edit outlived Back. Cancel then ends the run before any save.
    graj(env, {std::nullopt, edycja, {Ruch::Dalej, Ruch::Wstecz, Ruch::Dalej, Ruch::Anuluj}});
    EXPECT_EQ(opisy, (QList<QString>{"Stary", "Nowy"}));
    EXPECT_EQ(env.z->aPit11[1], QList<InformacjaPit11>{stary});
    EXPECT_EQ(pit37test::pit37Of(*env.z).W(40), D("100.00"));

    // Count, browser and "Koniec": reaching the end saves "Nowy", and the return shows its 900.00.
    graj(env, {std::nullopt, edycja, {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
    EXPECT_EQ(env.z->aPit11[1].first().opis, QStringLiteral("Nowy"));
    EXPECT_EQ(pit37test::pit37Of(*env.z).W(40), D("900.00"));
}

TEST(KreatorPit11, AFailedSaveSaysSoAndKeepsBack) {
    Env env(1, false); // the edition gives no positions
    graj(env, {std::nullopt, [](wizards::PrzegladarkaPit11& b) { b.wiersz(1) = pit11("A", 1, 1, "5.00"); },
               {Ruch::Dalej, Ruch::Dalej, Ruch::Wstecz, Ruch::Anuluj}});
    EXPECT_EQ(env.okno->linie[QStringLiteral("Koniec")], QStringList{kNieZapisano});
    EXPECT_EQ(env.okno->kroki, (QStringList{"LiczbaFormularzyPodatnika", "DaneFormularzyPodatnika", "Koniec",
                                            "DaneFormularzyPodatnika"}));
    EXPECT_TRUE(env.z->aPit11[1].isEmpty());
}

// --- Started in the program ---

class KreatorPit11WProgramie : public deduction_env::KreatorWProgramie {
  protected:
    // Names the ribbon command and the wizard entry for the deduction_env::KreatorWProgramie
    // fixture.
    frame::Polecenie polecenie() const override { return frame::Polecenie::Pit11; }
    std::function<void()> kreator() const override { return wizards::KREATORPIT11; }
};

// Finds the button by group and caption, runs the wizard by clicking it with three Next moves, and
// checks that the row edit reaches the shipped PIT-37. The value (8, 1) = 1234.00 shows at
// position 64.
TEST_F(KreatorPit11WProgramie, TheRibbonCommandRunsTheWizardOnTheShippedForms) {
    frame::PrzyciskWstazki* b = program->mainWindow()->oRibbon->przycisk("Dane", "PIT-11, PIT-40A/11A");
    ASSERT_NE(b, nullptr);
    program->mainWindow()->oRibbon->odswiez();
    ASSERT_TRUE(b->isEnabled());
    okno->naKroku = [](suite::Kreator&, const suite::KrokKreatora& k) {
        if (auto* p = dynamic_cast<wizards::PrzegladarkaPit11*>(k.element())) p->wiersz(1) = pit11("A", 8, 1, "1234.00");
    };
    okno->ruchy = {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej};
    b->click();
    EXPECT_EQ(okno->kroki, (QStringList{"LiczbaFormularzyPodatnika", "DaneFormularzyPodatnika", "Koniec"}));
    EXPECT_EQ(set->aPit11[1].size(), 1);
    EXPECT_EQ(set->ZnajdzFormularz(1, QStringLiteral("PIT37"))->W(64), D("1234.00"));

    // The button's state is re-read only on odswiez, so the ribbon is refreshed after the set is
    // closed for the button to turn off.
    engine::session().oAktywneZestawienie.reset();
    program->mainWindow()->oRibbon->odswiez();
    EXPECT_FALSE(b->isEnabled());
}

} // namespace pit11_wizard_test
