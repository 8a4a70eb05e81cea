// The deduction wizards' base and the internet wizard, played by a script over a set with the
// real PIT/O and plain positions for the returns.
#include "DeductionEnv.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"

#include "document/MenuFormularzy.h"
#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/PageStrip.h"
#include "forms/engine/window/PageDisplay.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"
#include "frame/Polecenia.h"
#include "frame/Ribbon.h"
#include "returns/pito/2019/PitORok.h"
#include "returns/pito/PitORecord.h"
#include "returns/pito/2019/open/PitOOpener.h"
#include "returns/pito/open/PitOOpener.h"
#include "suite/gui/Kreator.h"
#include "suite/gui/PolaKreatora.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"
#include "wizards/KreatorInternet.h"
#include "wizards/KreatorOdliczeniePitO.h"
#include "wizards/KreatoryPitO.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <map>

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using Ruch = suite::SkryptKreatora::Ruch;
using suite::Decimal;

using deduction_env::Env;
using deduction_env::Okno;

// A deduction of the base alone: its own step is one end page.
class Odliczenie : public wizards::KreatorOdliczeniePitO {
  public:
    // Hands the base a fixed title, an empty list and `osobno`, and keeps `pit28` for
    // `CzyUwzgledniacPit28`, so each case can set both switches without a real deduction.
    Odliczenie(bool osobno, bool pit28)
        : KreatorOdliczeniePitO(QStringLiteral("Test"), {}, osobno), pit28_(pit28) {}
    // With false, a set holding a PIT-28 and a PIT-36L acts as if the PIT-36L were alone: the
    // "PIT-28 left out" case below expects no question step.
    bool CzyUwzgledniacPit28() const override { return pit28_; }
    // The step the base reaches once a return is settled; it is marked as the end, so every run
    // that gets this far finishes with "Wlasny" last in `kroki`.
    void MoznaOdliczyc() override { nowyKrok().ustawID(QStringLiteral("Wlasny")).ustawKoniec().utworz(); }

  private:
    // Read only by `CzyUwzgledniacPit28`.
    bool pit28_;
};

// The common start of every question line; the cases append ".", " dla podatnika." or " dla
// małżonka.", and the internet wizard appends " od Internetu.".
const QString kWybierz = QString::fromUtf8("Wybierz formularz podatkowy, do którego ma być zastosowane odliczenie");

// Whether a question step appears, how many, for whom and with which items, depends on the mode,
// on `osobno` and on whether PIT-28 counts.
TEST(KreatorOdliczeniePitO, AsksForTheReturnOnlyWhereThereIsAChoice) {
    struct Przypadek {
        const char* nazwa;
        // Passed to `env.open`; by the case names, 1 is one person, 2 jointly and 3 separately.
        int mode;
        QStringList zeznania;
        bool osobno, pit28;
        QStringList kroki;
        QStringList linie; // the question steps' lines, in order
        QStringList pozycje; // the last question's items, as persons' returns
    };
    // Traced, "separately per person, both choose": the taxpayer has PIT-28 and PIT-37 and the
    // spouse PIT-36L and PIT-37, so two questions come before "Wlasny", one per person, and
    // `pozycje` holds the spouse's two. In the jointly case the expected items run PIT-36L then
    // PIT-37, the reverse of the order given to `env.open`, so the order comes from the wizard.
    const Przypadek przypadki[] = {
        {"PIT-37 alone", 1, {"1:PIT37"}, false, true, {"Wlasny"}, {}, {}},
        {"PIT-28 and PIT-36L", 1, {"1:PIT28", "1:PIT36L"}, false, true,
         {"PitODoKtoregoFormularzaDlaPodatnika", "Wlasny"}, {kWybierz + "."}, {"1:PIT28", "1:PIT36L"}},
        {"PIT-28 left out, PIT-36L alone", 1, {"1:PIT28", "1:PIT36L"}, false, false, {"Wlasny"}, {}, {}},
        {"separately, one list", 3, {"1:PIT37", "2:PIT36L", "2:PIT37"}, false, true,
         {"PitODoKtoregoFormularzaDlaPodatnika", "Wlasny"}, {kWybierz + "."}, {"1:PIT37", "2:PIT36L", "2:PIT37"}},
        {"separately per person, the spouse alone chooses", 3, {"1:PIT37", "2:PIT36L", "2:PIT37"}, true, true,
         {"PitODoKtoregoFormularzaDlaMalzonka", "Wlasny"}, {kWybierz + QString::fromUtf8(" dla małżonka.")},
         {"2:PIT36L", "2:PIT37"}},
        {"separately per person, both choose", 3, {"1:PIT28", "1:PIT37", "2:PIT36L", "2:PIT37"}, true, true,
         {"PitODoKtoregoFormularzaDlaPodatnika", "PitODoKtoregoFormularzaDlaMalzonka", "Wlasny"},
         {kWybierz + " dla podatnika.", kWybierz + QString::fromUtf8(" dla małżonka.")}, {"2:PIT36L", "2:PIT37"}},
        {"separately per person, the taxpayer alone chooses", 3, {"1:PIT28", "1:PIT37", "2:PIT37"}, true, true,
         {"PitODoKtoregoFormularzaDlaPodatnika", "Wlasny"}, {kWybierz + " dla podatnika."}, {"1:PIT28", "1:PIT37"}},
        {"jointly: the taxpayer's returns only", 2, {"1:PIT37", "1:PIT36L", "2:PIT36L"}, false, true,
         {"PitODoKtoregoFormularzaDlaPodatnika", "Wlasny"}, {kWybierz + "."}, {"1:PIT36L", "1:PIT37"}},
    };
    // Each case gets its own `Env`, so no set, moves or recorded steps carry over from the one
    // before.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Env env;
        env.open(p.mode, p.zeznania);
        Odliczenie k(p.osobno, p.pit28);
        // True in every case here, since each set holds a return the deduction can go to; the
        // PIT-38 set further down gives false.
        EXPECT_TRUE(k.PitODoKtoregoFormularza());
        // Three Next moves cover the longest path, two question steps and the end step; shorter
        // paths leave some unused.
        env.okno->ruchy = {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej};
        k.uruchom();
        EXPECT_EQ(env.okno->kroki, p.kroki);
        // `linie` is keyed by step id, so the question lines are gathered in the order the steps
        // were shown, leaving out the own step, which has no question.
        QStringList linie;
        for (const QString& id : env.okno->kroki)
            if (id != "Wlasny") linie << env.okno->linie[id];
        EXPECT_EQ(linie, p.linie);
        // Only the cases with a question name items; the others would compare against a list never
        // filled.
        if (!p.pozycje.isEmpty()) {
            EXPECT_EQ(env.okno->pozycje, env.nazwy(p.pozycje));
        }
    }
}

// Creation is lazy and idempotent: asking without leave to create adds nothing, asking with it
// adds one annex and one rebuild, and later calls of either kind hand back that annex.
TEST(KreatorOdliczeniePitO, AttachesAPitOToTheChosenReturnOnceAndOnlyWhenAsked) {
    {
        SCOPED_TRACE("the only return");
        Env env;
        FormularzZestawienie& z = env.open(1, {"1:PIT37"});
        Odliczenie k(false, true);
        env.przygotuj(k);
        k.PitODoKtoregoFormularza();
        // No PIT/O exists yet and `false` forbids making one, so the result is null and the PIT-37
        // annex count for person 1 stays 0.
        EXPECT_EQ(k.WybierzPitO(false), nullptr);
        EXPECT_EQ(z.nPit37PitO[1], 0);
        // With `true` the annex is made: numbered 1, attached to the PIT-37, counted in
        // `nPit37PitO[1]`, and the set is rebuilt once.
        FormularzDane* p = k.WybierzPitO(true);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(z.nPit37PitO[1], 1);
        EXPECT_EQ(p->cFormularz, "PITO");
        EXPECT_EQ(p->nZalacznikNr, 1);
        EXPECT_EQ(p->cZalacznikDo, "PIT37");
        EXPECT_EQ(env.przebudowy, 1);
        // A second call finds the annex already made, so no second one appears and `przebudowy`
        // stays 1.
        EXPECT_EQ(k.WybierzPitO(true), p);
        EXPECT_EQ(k.WybierzPitO(false), p);
        EXPECT_EQ(z.nPit37PitO[1], 1);
        EXPECT_EQ(env.przebudowy, 1);
    }
    {
        SCOPED_TRACE("the second of two, chosen on the question step");
        Env env;
        FormularzZestawienie& z = env.open(1, {"1:PIT28", "1:PIT36L"});
        Odliczenie k(false, true);
        env.przygotuj(k);
        k.PitODoKtoregoFormularza();
        // With two returns nothing is settled until the question step has run, so even `true`
        // cannot create anything yet.
        EXPECT_EQ(k.WybierzPitO(true), nullptr) << "nothing chosen yet";
        // Picks the second offered item, the PIT-36L; the PIT-28 comes first in this list.
        env.okno->wybor = 2;
        // One Next for the question, one for the own end step.
        env.okno->ruchy = {Ruch::Dalej, Ruch::Dalej};
        k.uruchom();
        FormularzDane* p = k.WybierzPitO(true);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->cZalacznikDo, "PIT36L");
        EXPECT_EQ(z.nPit36LPitO[1], 1);
        EXPECT_EQ(z.nPit28PitO[1], 0);
        EXPECT_EQ(k.WybierzPitO(true), p);
        EXPECT_EQ(z.nPit36LPitO[1], 1);
        EXPECT_EQ(env.przebudowy, 1);
        // The second argument selects the spouse's list, and in mode 1 there is none, so null
        // comes back even though the taxpayer's annex exists.
        EXPECT_EQ(k.WybierzPitO(false, 2), nullptr) << "the spouse's list is empty";
    }
}

// A PIT-38 is not among the returns this deduction reaches, so the wizard has nothing to offer and
// must leave the set as it found it.
TEST(KreatorOdliczeniePitO, ASetWithoutAReturnForTheDeductionEndsAtOnceUnchanged) {
    Env env;
    FormularzZestawienie& z = env.open(1, {});
    // The flag and the form together make a set whose only return is a PIT-38.
    z.lPit38[1] = true;
    z.StworzFormularz(1, QStringLiteral("PIT38"));
    // Counted before the run, to prove afterwards that no form was added.
    const int formularzy = z.WybierzWszystkie().size();
    Odliczenie k(false, true);
    env.przygotuj(k);
    EXPECT_FALSE(k.PitODoKtoregoFormularza());
    // The dead-end step is the first step, so there is nothing to go back to.
    EXPECT_FALSE(k.mozeWstecz());
    // Back is tried first and ignored, since `mozeWstecz` is false; Next then finishes on the only
    // step.
    env.okno->ruchy = {Ruch::Wstecz, Ruch::Dalej};
    k.uruchom();
    EXPECT_EQ(env.okno->kroki, QStringList{"NieMaJakOdliczyc"});
    EXPECT_EQ(env.okno->linie["NieMaJakOdliczyc"],
              QStringList{QString::fromUtf8(
                  "Nie jest możliwe dokonanie odliczenia tego rodzaju dla bieżącego zestawienia formularzy.")});
    EXPECT_FALSE(k.anulowany()) << "finished by its button";
    EXPECT_EQ(k.WybierzPitO(true), nullptr);
    EXPECT_EQ(z.WybierzWszystkie().size(), formularzy);
    // Nothing was created, so the set was never rebuilt.
    EXPECT_EQ(env.przebudowy, 0);
}

// --- The internet wizard ---

const QStringList kSukces = {
    QString::fromUtf8("Pomyślnie wpisano odliczenie do zestawienia formularzy."),
    QString(),
    QString::fromUtf8("Proszę pamiętać, że kwota może nie być w całości odliczona, jeśli jest większa od dochodu"),
    QString::fromUtf8("lub gdy przekracza maksymalną dopuszczalną kwotę odliczenia od Internetu 760zł."),
    QString(),
    QString::fromUtf8("Kwotę odliczenia można sprawdzić w formularzu PIT/O w pozycji 25."),
};
// Heads the end step only on the run that had to add the PIT/O; later runs into the same annex
// show `kSukces` alone.
const QString kDodano = QString::fromUtf8("Dodano formularz PIT/O, w którym będą umieszczone odliczenia.");
// Follows `kDodano` when the amount was left empty: the annex stays, but nothing is written into
// it.
const QString kNieUdalo = QString::fromUtf8("Nie udało się wprowadzić odliczenia do zestawienia formularzy.");

// One run of the internet wizard: Next over `pytan` question steps, `kwota` typed (nothing: the
// field as it comes), Next, then `potem` (Back, say) on the end step and Finish.
void internet(Env& env, std::optional<QString> kwota, std::deque<Ruch> potem = {}, int pytan = 0) {
    // `kroki` and `linie` build up across runs on the same `Env`, so they are cleared for the
    // checks after this run to see its steps alone.
    env.okno->kroki.clear();
    env.okno->linie.clear();
    env.okno->kwota = std::move(kwota);
    // Traced with `pytan` 1 and `potem` {Back}: Next, Next, Back, Next, that is the question, the
    // amount, Back on the end step, and Finish.
    env.okno->ruchy.assign(pytan + 1, Ruch::Dalej);
    env.okno->ruchy.insert(env.okno->ruchy.end(), potem.begin(), potem.end());
    env.okno->ruchy.push_back(Ruch::Dalej);
    // A new wizard each run: runs share only the set and the scripted window.
    wizards::KreatorInternet k;
    env.przygotuj(k);
    k.Start();
    k.uruchom();
    // Each run through this helper must end by Finish, not by Cancel.
    EXPECT_FALSE(k.anulowany());
}

// The first run adds the annex and stores 300; later runs reuse it, show what it holds, and store
// whatever is typed, with the cap applied only in the computed value.
TEST(KreatorInternet, StoresTheAmountAsTypedInAnAttachedPitOAndOffersNoBackAfterwards) {
    Env env;
    FormularzZestawienie& z = env.open(1, {"1:PIT37"});
    // Puts 50 000 into the PIT-37's position 71 before the run, so the expense is counted in full.
    z.ZnajdzFormularz(1, QStringLiteral("PIT37"))->T(71, QStringLiteral("50000.00"));
    internet(env, QStringLiteral("300"), {Ruch::Wstecz});
    // The end step is recorded once although Back came before Finish: after a write there is no
    // way back.
    EXPECT_EQ(env.okno->kroki, (QStringList{"OdliczenieInternetu", "Koniec"})) << "Back on the end step does nothing";
    EXPECT_EQ(env.okno->linie["OdliczenieInternetu"],
              (QStringList{QString::fromUtf8("Proszę podać kwotę wydaną na połączenie z Internetem w roku 2019."),
                           QString::fromUtf8("Pamiętaj, że suma odliczeń od Internetu nie może przekroczyć 760zł.")}));
    // The amount field has nothing to prefill, because no PIT/O existed when the step opened.
    EXPECT_EQ(env.okno->wypelnienie, QString()) << "no PIT/O yet, nothing to show";
    EXPECT_EQ(env.okno->linie["Koniec"], QStringList{kDodano} + kSukces);
    ASSERT_EQ(z.nPit37PitO[1], 1);
    EXPECT_EQ(env.przebudowy, 1);
    const FormularzDane& o = *z.ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"));
    // The typed amount lives in sub-field 2 of position 25; `W(25)` is computed from it, and
    // position 34 also comes to 300.
    EXPECT_EQ(o.WSub(25, 2), Decimal(300));
    EXPECT_EQ(o.W(25), Decimal(300)) << "computed from the stored amount";
    EXPECT_EQ(o.W(34), Decimal(300));

    // Again: the same PIT/O, its amount shown; an amount above the limit is stored as typed.
    const struct {
        const char* kwota;
        const char* pokazana;
        const char* zapisana;
        int w25;
    } kolejne[] = {{"1000", "300.00", "1000.00", 760}, {"0", "1000.00", "0.00", 0}};
    // Traced: "1000" opens showing the earlier 300.00, is stored as 1000.00 and computes to 760,
    // the cap in the texts; "0" opens showing 1000.00, is stored as 0.00 and computes to 0.
    for (const auto& c : kolejne) {
        SCOPED_TRACE(c.kwota);
        env.dialogs->shown.clear();
        internet(env, QString::fromLatin1(c.kwota));
        EXPECT_EQ(env.okno->wypelnienie, QString::fromLatin1(c.pokazana));
        EXPECT_EQ(env.okno->linie["Koniec"], kSukces);
        EXPECT_EQ(z.nPit37PitO[1], 1);
        EXPECT_EQ(o.Pole(25, 2), QString::fromLatin1(c.zapisana));
        EXPECT_EQ(o.W(25), Decimal(c.w25));
        // An amount above the cap raises no dialog; the cap shows only in the computed value.
        EXPECT_TRUE(env.dialogs->shown.empty());
    }
    // Three runs, but only the first added an annex, so the set was rebuilt once.
    EXPECT_EQ(env.przebudowy, 1);
}

// Next on an empty field reaches the end step without writing, and there Back stays open, unlike
// after a write, so Cancel can end the run on the amount step.
TEST(KreatorInternet, AnEmptyAmountWritesNothingAndLeavesBackOpen) {
    Env env;
    FormularzZestawienie& z = env.open(1, {"1:PIT37"});
    wizards::KreatorInternet k;
    env.przygotuj(k);
    k.Start();
    env.okno->ruchy = {Ruch::Dalej, Ruch::Wstecz, Ruch::Anuluj};
    k.uruchom();
    // The amount step appears twice because Back returned to it.
    EXPECT_EQ(env.okno->kroki, (QStringList{"OdliczenieInternetu", "Koniec", "OdliczenieInternetu"}));
    EXPECT_EQ(env.okno->linie["Koniec"], (QStringList{kDodano, kNieUdalo}));
    const FormularzDane* o = z.ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"));
    // The annex was added before the empty amount was seen, and it is kept.
    ASSERT_NE(o, nullptr) << "the PIT/O added stays";
    EXPECT_EQ(o->Pole(25, 2), QString());
    EXPECT_EQ(z.nPit37PitO[1], 1);
}

// Moving the deduction to another return's PIT/O takes it from the first one for good: an amount
// stored there by an earlier run would come back on its next computation, and both returns would
// claim the expense. One typed by hand goes as well.
TEST(KreatorInternet, MovingTheDeductionClearsItInThePersonsOtherPitO) {
    const struct {
        const char* nazwa;
        bool kreatorem;
    } przypadki[] = {{"stored by the wizard", true}, {"typed by hand", false}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        Env env;
        FormularzZestawienie& z = env.open(1, {"1:PIT28", "1:PIT37"});
        // Both returns get 10 000, so the income limit takes nothing from the 500 in either annex.
        z.ZnajdzFormularz(1, QStringLiteral("PIT28"))->T(46, QStringLiteral("10000.00"));
        z.ZnajdzFormularz(1, QStringLiteral("PIT37"))->T(71, QStringLiteral("10000.00"));
        if (c.kreatorem) {
            // The first offered item, the PIT-28.
            env.okno->wybor = 1;
            internet(env, QStringLiteral("500"), {}, 1);
            EXPECT_EQ(env.okno->kroki,
                      (QStringList{"PitODoKtoregoFormularzaDlaPodatnika", "OdliczenieInternetu", "Koniec"}));
            EXPECT_EQ(env.okno->pozycje, env.nazwy({"1:PIT28", "1:PIT37"}));
        } else {
            // The hand path: an annex to the PIT-28 is added directly and 500 typed into its
            // position 25, with no wizard run.
            z.DodajFormularz(1, QStringLiteral("PITO"), QStringLiteral("PIT28"));
            testsupport::type(*z.ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT28")), 25, "500");
        }
        FormularzDane* o28 = z.ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT28"));
        ASSERT_NE(o28, nullptr);
        // Both paths must reach the same start, 500 claimed in the PIT-28's annex, before the
        // move.
        ASSERT_EQ(o28->W(25), Decimal(500));

        // The second offered item, the PIT-37.
        env.okno->wybor = 2;
        internet(env, QStringLiteral("500"), {}, 1);
        // `kDodano` shows again because the PIT-37 had no annex of its own yet.
        EXPECT_EQ(env.okno->linie["Koniec"], QStringList{kDodano} + kSukces);
        const FormularzDane* o37 = z.ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"));
        ASSERT_NE(o37, nullptr);
        EXPECT_EQ(o37->W(25), Decimal(500));
        // The PIT-28's annex gives up the claim: its computed value is 0 and the stored sub-field
        // is emptied.
        EXPECT_EQ(o28->W(25), Decimal(0));
        EXPECT_EQ(o28->Pole(25, 2), QString());
        // Computed once more, the first annex still claims nothing.
        o28->Oblicz();
        EXPECT_EQ(o28->W(25), Decimal(0));
        EXPECT_EQ(o28->W(34), Decimal(0));
    }
}

// Spouses filing separately: one question lists both persons' returns, and a deduction for the
// spouse's return leaves the taxpayer's PIT/O as it was.
TEST(KreatorInternet, TheSpousesDeductionLeavesTheTaxpayersPitOAlone) {
    // Separate filing with a PIT-37 each and 50 000 in position 71 for both, so neither amount is
    // cut by income.
    Env env;
    FormularzZestawienie& z = env.open(3, {"1:PIT37", "2:PIT37"});
    for (int osoba : {1, 2})
        z.ZnajdzFormularz(osoba, QStringLiteral("PIT37"))->T(71, QStringLiteral("50000.00"));
    // The first item, the taxpayer's PIT-37.
    env.okno->wybor = 1;
    internet(env, QStringLiteral("500"), {}, 1);
    // One question lists both persons' returns, not one per person.
    EXPECT_EQ(env.okno->pozycje, env.nazwy({"1:PIT37", "2:PIT37"}));
    EXPECT_EQ(env.okno->linie["PitODoKtoregoFormularzaDlaPodatnika"],
              QStringList{kWybierz + QStringLiteral(" od Internetu.")});
    // The second item, the spouse's PIT-37; the next run stores 300 there.
    env.okno->wybor = 2;
    internet(env, QStringLiteral("300"), {}, 1);
    const FormularzDane* podatnik = z.ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"));
    const FormularzDane* malzonek = z.ZnajdzFormularz(2, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"));
    ASSERT_NE(podatnik, nullptr);
    ASSERT_NE(malzonek, nullptr);
    // Unlike moving between one person's returns, the spouse's run leaves the taxpayer's stored
    // 500 in place.
    EXPECT_EQ(podatnik->Pole(25, 2), QStringLiteral("500.00"));
    EXPECT_EQ(podatnik->W(25), Decimal(500));
    EXPECT_EQ(malzonek->Pole(25, 2), QStringLiteral("300.00"));
    EXPECT_EQ(malzonek->W(25), Decimal(300));
}

// Through the program's own forms. The 2019 PIT/O lowers a PIT-36L's income by IKZE and
// thermo-modernisation only (art. 30c ust. 2), so an internet expense moved there would count 0:
// a PIT-36L is never offered, and beside one other return no question is asked.
TEST(KreatorInternet, OffersOnlyTheReturnsWhereTheDeductionCounts) {
    struct Przypadek {
        const char* nazwa;
        int tryb;
        QStringList zeznania;
        QStringList kroki;
        QStringList oferowane; // the question's items, when there is one
    };
    // Traced: a PIT-36L alone leaves nothing, so the dead-end step shows; beside a PIT-37 only the
    // PIT-37 is left, so the amount step comes straight away; separately, the PIT-36Ls drop out
    // and the one list holds 1:PIT28 and 2:PIT37.
    const Przypadek przypadki[] = {
        {"PIT-36L alone", 1, {"1:PIT36L"}, {"NieMaJakOdliczyc"}, {}},
        {"PIT-36L and PIT-37", 1, {"1:PIT36L", "1:PIT37"}, {"OdliczenieInternetu"}, {}},
        {"separately",
         3,
         {"1:PIT28", "1:PIT36L", "2:PIT36L", "2:PIT37"},
         {"PitODoKtoregoFormularzaDlaPodatnika"},
         {"1:PIT28", "2:PIT37"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // These cases use the 2019 edition and its real forms, not the plain positions of the
        // default `Env`.
        Env env(editions::edition2019(), editions::registerForms2019);
        env.open(p.tryb, p.zeznania);
        wizards::KreatorInternet k;
        env.przygotuj(k);
        k.Start();
        // Cancel on the first step, so `kroki` holds only where the wizard started.
        env.okno->ruchy = {Ruch::Anuluj};
        k.uruchom();
        EXPECT_EQ(env.okno->kroki, p.kroki);
        if (!p.oferowane.isEmpty()) EXPECT_EQ(env.okno->pozycje, env.nazwy(p.oferowane));
    }
}

// A PIT-36L beside a PIT-37 of 50 000 revenue without costs: 500 spent goes to the PIT-37's
// annex, under the yearly 760 and the income (25 = 500), and lowers the PIT-37's income by it
// (108 = 500); the PIT-36L gets no annex.
TEST(KreatorInternet, TheAmountGoesToTheReturnWhereItCounts) {
    Env env(editions::edition2019(), editions::registerForms2019);
    FormularzZestawienie& z = env.open(1, {"1:PIT36L", "1:PIT37"});
    FormularzDane& pit37 = *z.ZnajdzFormularz(1, QStringLiteral("PIT37"));
    // 50 000 in the PIT-37's position 40, with no costs entered.
    testsupport::type(pit37, 40, "50000.00");
    internet(env, QStringLiteral("500"));
    EXPECT_EQ(env.okno->kroki, (QStringList{"OdliczenieInternetu", "Koniec"}));
    // The PIT-36L is skipped, so no annex is made for it.
    EXPECT_EQ(z.nPit36LPitO[1], 0);
    ASSERT_EQ(z.nPit37PitO[1], 1);
    EXPECT_EQ(z.ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"))->W(25), Decimal(500));
    // Recomputed so that position 108 takes up the annex's 500.
    pit37.Oblicz();
    EXPECT_EQ(pit37.W(108), Decimal(500));
}

// --- Started in the program ---

class KreatorInternetWProgramie : public deduction_env::KreatorWProgramie {
  protected:
    // The two overrides name the ribbon command and the wizard entry point for this fixture.
    frame::Polecenie polecenie() const override { return frame::Polecenie::Internet; }
    std::function<void()> kreator() const override { return wizards::KREATORINTERNET; }
};

TEST_F(KreatorInternetWProgramie, TheRibbonCommandAttachesThePitOAndTheTreeShowsIt) {
    // The menu is built before the first tree snapshot.
    frame::context().Serializator->stworzMenu();
    const QStringList przed = drzewo();
    frame::PrzyciskWstazki* b = program->mainWindow()->oRibbon->przycisk("Odliczenia", "Internet");
    ASSERT_NE(b, nullptr);
    // Refreshed so the button's enabled state matches the open set before it is checked.
    program->mainWindow()->oRibbon->odswiez();
    ASSERT_TRUE(b->isEnabled());
    okno->kwota = QStringLiteral("300");
    okno->ruchy = {Ruch::Dalej, Ruch::Dalej};
    // The run finishes within the click, so every check below sees its result.
    b->click();
    EXPECT_EQ(okno->uruchomien, 1);
    EXPECT_EQ(okno->kroki, (QStringList{"OdliczenieInternetu", "Koniec"}));
    ASSERT_EQ(set->nPit37PitO[1], 1);
    EXPECT_EQ(set->ZnajdzFormularz(1, QStringLiteral("PITO"))->W(25), Decimal(300));
    // Before the run the tree shows no PIT/O; after it, exactly one.
    EXPECT_EQ(przed.filter(QStringLiteral("Pit/O")).size(), 0) << przed.join(", ").toStdString();
    const QStringList po = drzewo();
    EXPECT_EQ(po.filter(QStringLiteral("Pit/O")).size(), 1) << po.join(", ").toStdString();
    // Any dialog shown during the run fails the test with its text.
    for (const auto& d : dialogs->shown)
        ADD_FAILURE() << d.text.toStdString();
}

// The internet field of the shown PIT/O starts the wizard by Enter and by a double click; the
// wizard writes into that very annex and the form goes on with the amount shown.
TEST_F(KreatorInternetWProgramie, ThePitOInternetFieldStartsTheWizardByKeyAndByDoubleClick) {
    const struct {
        const char* nazwa;
        bool klawisz;
        const char* kwota;
    } przypadki[] = {{"Enter", true, "300"}, {"double click", false, "450"}};
    // The cases share one fixture, so the second reuses the annex the first created; the annex
    // count stays at 1 throughout.
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        pokazPitO();
        // The run count builds up across cases, so each case compares against its own starting
        // value.
        const int przed = okno->uruchomien;
        okno->kwota = QString::fromLatin1(c.kwota);
        okno->ruchy = {Ruch::Dalej, Ruch::Dalej};
        // `klawisz` picks Enter (true) or a double click (false) as the start.
        uruchomZPola(29, 1, c.klawisz); // position 25
        EXPECT_EQ(okno->uruchomien, przed + 1);
        // `kroki` is not cleared between cases, so only the last two entries are this run's.
        EXPECT_EQ(okno->kroki.mid(okno->kroki.size() - 2), (QStringList{"OdliczenieInternetu", "Koniec"}));
        EXPECT_EQ(set->nPit37PitO[1], 1);
        // The PIT/O is still the active form after the wizard.
        ASSERT_TRUE(engine::session().JestFormularz);
        engine::FormularzDane& o = *engine::session().oAktywnyFormularzDane;
        EXPECT_EQ(o.cFormularz, "PITO");
        EXPECT_EQ(o.WSub(25, 2), Decimal(QString::fromLatin1(c.kwota).toInt()));
        const QString kwota = QString::fromLatin1(c.kwota) + QStringLiteral(".00");
        // The shown field is refreshed with the stored amount, formatted to two decimals.
        EXPECT_EQ(strona(1).pole(29)->TrescWidoczna(), kwota);
        // The next click goes to another field; leaving the internet field keeps the amount to divide.
        zegar += 1;
        // Clicking another field moves the focus there and does not start the wizard again.
        kliknijPole(23);
        EXPECT_EQ(strona(1).aktPole, 23);
        EXPECT_EQ(okno->uruchomien, przed + 1);
        EXPECT_EQ(o.Pole(25, 2), kwota);
        // Typed and confirmed, so it is stored at once as 10.00, while field 29 keeps the wizard's
        // amount.
        testsupport::pisz(QStringLiteral("10<T>"));
        EXPECT_EQ(o.Pole(o.ZnajdzNrPola(1, 23)), QStringLiteral("10.00"));
        EXPECT_EQ(strona(1).pole(29)->TrescWidoczna(), kwota);
    }
}

// A figure typed into the shown form but not yet confirmed counts before the wizard writes and
// refreshes the form: it is neither lost nor taken back.
TEST_F(KreatorInternetWProgramie, TextTypedIntoTheShownFormIsKeptWhenTheRibbonStartsTheWizard) {
    // Opens a PIT/O for display; the test cannot go on unless it opens.
    ASSERT_TRUE(pito::UruchomPitO(0, 2));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    zegar += 1;
    testsupport::kliknij({5, 5});
    zaznacz(23);
    // Typed but not confirmed before the wizard starts.
    testsupport::pisz(QStringLiteral("10"));
    okno->kwota = QStringLiteral("300");
    okno->ruchy = {Ruch::Dalej, Ruch::Dalej};
    program->mainWindow()->oRibbon->przycisk("Odliczenia", "Internet")->click();
    EXPECT_EQ(okno->uruchomien, 1);
    engine::FormularzDane& o = *engine::session().oAktywnyFormularzDane;
    // The unconfirmed 10 was taken in before the wizard's write and refresh: it is stored and
    // shown as 10.00.
    EXPECT_EQ(o.Pole(o.ZnajdzNrPola(1, 23)), QStringLiteral("10.00"));
    EXPECT_EQ(strona(1).pole(23)->TrescWidoczna(), QStringLiteral("10.00"));
    // The wizard's amount is written as well; neither figure overwrites the other.
    EXPECT_EQ(o.WSub(25, 2), Decimal(300));
}

} // namespace

// --- The 2018 internet wizard, over registerForms2018 ---

namespace internet2018 {

// 2019's lines, the position being 23.
const QStringList kSukces2018 = [] {
    // A copy of the 2019 success lines in which only the last line changes, naming position 23.
    QStringList l = kSukces;
    l.last() = QString::fromUtf8("Kwotę odliczenia można sprawdzić w formularzu PIT/O w pozycji 23.");
    return l;
}();

// Every 2018 test uses the 2018 edition and its registered forms.
struct Env2018 : Env {
    Env2018() : Env(editions::edition2018(), editions::registerForms2018) {}
};

// The 2018 PIT/O joins PIT-36, PIT-37 and PIT-28 only: a PIT-36L is never offered.
TEST(KreatorInternet2018, OffersTheReturnsThe2018PitOJoins) {
    struct Przypadek {
        const char* nazwa;
        int tryb;
        QStringList zeznania;
        QStringList oferowane; // empty: no return takes the deduction
    };
    // Traced: PIT-36L, PIT-38 and PIT-39 are none of the three joined, so the dead-end step shows;
    // jointly, the PIT-36L drops out and the taxpayer's PIT-36 and PIT-37 are offered; separately,
    // both persons' returns share one list.
    const Przypadek przypadki[] = {
        {"PIT-36L, PIT-38 and PIT-39 only", 1, {"1:PIT36L", "1:PIT38", "1:PIT39"}, {}},
        {"jointly: the taxpayer's returns", 2, {"1:PIT36", "1:PIT37", "1:PIT36L"}, {"1:PIT36", "1:PIT37"}},
        {"separately: both persons' in one list", 3, {"1:PIT37", "2:PIT36", "2:PIT36L"}, {"1:PIT37", "2:PIT36"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Env2018 env;
        env.open(p.tryb, p.zeznania);
        wizards::KreatorInternet k;
        env.przygotuj(k);
        EXPECT_EQ(k.tytul(), QString::fromUtf8("Kreator odliczeń od Internetu"));
        k.Start();
        // Cancel on the first step: only the opening step and its list are checked.
        env.okno->ruchy = {Ruch::Anuluj};
        k.uruchom();
        if (p.oferowane.isEmpty()) {
            EXPECT_EQ(env.okno->kroki, QStringList{"NieMaJakOdliczyc"});
            EXPECT_EQ(env.okno->linie["NieMaJakOdliczyc"],
                      QStringList{QString::fromUtf8(
                          "Nie jest możliwe dokonanie odliczenia tego rodzaju dla bieżącego zestawienia formularzy.")});
        } else {
            EXPECT_EQ(env.okno->kroki, QStringList{"PitODoKtoregoFormularzaDlaPodatnika"});
            EXPECT_EQ(env.okno->pozycje, env.nazwy(p.oferowane));
        }
    }
}

// The amount goes into 23's hidden sub-field; the texts name the year and position 23.
TEST(KreatorInternet2018, StoresTheSpendingInPosition23) {
    Env2018 env;
    FormularzZestawienie& z = env.open(1, {"1:PIT37"});
    // 50 000 in the PIT-37's position 35, so the 300 is counted in full.
    testsupport::type(*z.ZnajdzFormularz(1, QStringLiteral("PIT37")), 35, "50000.00");
    internet(env, QStringLiteral("300"));
    EXPECT_EQ(env.okno->linie["OdliczenieInternetu"],
              (QStringList{QString::fromUtf8("Proszę podać kwotę wydaną na połączenie z Internetem w roku 2018."),
                           QString::fromUtf8("Pamiętaj, że suma odliczeń od Internetu nie może przekroczyć 760zł.")}));
    EXPECT_EQ(env.okno->linie["Koniec"], QStringList{kDodano} + kSukces2018);
    const FormularzDane* o = z.ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"));
    ASSERT_NE(o, nullptr);
    // Stored in sub-field 2 of position 23, where the 2019 form uses 25.
    EXPECT_EQ(o->Pole(23, 2), QStringLiteral("300.00"));
    EXPECT_EQ(o->W(23), Decimal(300));
    // Opened again, the field shows what was stored.
    internet(env, std::nullopt);
    EXPECT_EQ(env.okno->wypelnienie, QStringLiteral("300.00"));
}

// 500 into the PIT-36's annex, then 500 into the PIT-37's: the PIT-36's gives it up for good
// (without the mend the PIT/O's cap would leave it 760 - 500 = 260).
TEST(KreatorInternet2018, MovingTheDeductionClearsItInThePersonsOtherPitO) {
    Env2018 env;
    FormularzZestawienie& z = env.open(1, {"1:PIT36", "1:PIT37"});
    // Both returns get 50 000, so income does not lower the 500 in either annex.
    z.ZnajdzFormularz(1, QStringLiteral("PIT36"))->T(96, QStringLiteral("50000.00"));
    testsupport::type(*z.ZnajdzFormularz(1, QStringLiteral("PIT37")), 35, "50000.00");
    // The first offered item, whose annex the check below finds on the PIT-36.
    env.okno->wybor = 1;
    internet(env, QStringLiteral("500"), {}, 1);
    FormularzDane* o36 = z.ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT36"));
    ASSERT_NE(o36, nullptr);
    ASSERT_EQ(o36->W(23), Decimal(500));
    env.okno->wybor = 2;
    internet(env, QStringLiteral("500"), {}, 1);
    const FormularzDane* o37 = z.ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"));
    ASSERT_NE(o37, nullptr);
    EXPECT_EQ(o37->W(23), Decimal(500));
    // The PIT-36's annex computes to 0, not to 260, and its stored sub-field is empty.
    EXPECT_EQ(o36->W(23), Decimal(0));
    EXPECT_EQ(o36->Pole(23, 2), QString());
    // Recomputing does not bring the claim back.
    o36->Oblicz();
    EXPECT_EQ(o36->W(23), Decimal(0));
}

} // namespace internet2018
