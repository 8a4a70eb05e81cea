// The wizards in their Qt window as the user meets it: each step's window at the size the
// wizard gives it, with every label, caption, shown value and list row readable whole.
#include "tests/wizards/DeductionEnv.h"
#include "tests/wizards/WizardFixture.h"

#include "tests/support/PageLayoutCheck.h"
#include "wizards/KreatorDO.h"
#include "wizards/KreatorInternet.h"
#include "wizards/KreatorOPP.h"
#include "wizards/KreatorUS.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>

namespace {

struct Widok {
    QString krok;
    QSize rozmiar;
    QStringList nieMieszczace;
};

// Runs the wizard in the Qt window; on each of its first `krokow` steps records the window and
// the texts that do not fit, then presses Next; cancels after the last.
std::vector<Widok> obejrzyj(suite::Kreator& k, int krokow) {
    auto poprzednie = suite::setOknoKreatora(std::make_unique<suite::QtOknoKreatora>());
    std::vector<Widok> widoki;
    QObject kolejka; // a look still queued when the wizard ends goes with it
    std::function<void()> ogladaj = [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        widoki.push_back({k.oKrok() ? k.oKrok()->id() : QString(), d->size(), testsupport::widgetTextsThatDoNotFit(*d)});
        if (int(widoki.size()) >= krokow) {
            d->reject();
            return;
        }
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Dalej >")) b->click();
        QTimer::singleShot(0, &kolejka, ogladaj);
    };
    QTimer::singleShot(0, &kolejka, ogladaj);
    k.uruchom();
    suite::setOknoKreatora(std::move(poprzednie));
    return widoki;
}

// Each step at the wizards' width, 545, and at least their height, 450 (a page of fields and
// the lines above it may take a few more).
void expectReadable(const std::vector<Widok>& widoki, const QStringList& kroki) {
    QStringList pokazane;
    for (const Widok& w : widoki) {
        pokazane << w.krok;
        EXPECT_EQ(w.rozmiar.width(), 545) << w.krok.toStdString();
        EXPECT_GE(w.rozmiar.height(), 450) << w.krok.toStdString();
        EXPECT_EQ(w.nieMieszczace.join(QLatin1Char('\n')).toStdString(), "") << w.krok.toStdString();
    }
    EXPECT_EQ(pokazane, kroki);
}

TEST(WizardWindows, TheInternetWizardOpensAtItsSizeWithItsTextsWhole) {
    deduction_env::Env env;
    env.open(1, {"1:PIT37"});
    wizards::KreatorInternet k;
    env.przygotuj(k);
    k.Start();
    const std::vector<Widok> widoki = obejrzyj(k, 1);
    expectReadable(widoki, {"OdliczenieInternetu"});
    ASSERT_EQ(widoki.size(), 1u);
    EXPECT_EQ(widoki[0].rozmiar, QSize(545, 450));
}

struct Okna : ::testing::Test, wizardstest::KreatoryEnv {};

TEST_F(Okna, PersonalDataPagesShowEveryLabelWholeInsideTheWindow) {
    zestaw(2, [](engine::FormularzZestawienie& z) { z.lPit37[1] = true; });
    wizards::KreatorDO k;
    k.Start();
    expectReadable(obejrzyj(k, 2), {"DanePodatnika", "DaneMalzonka"});
}

// Offices of the real dictionary whose names differ only at their ends must read apart, in
// each settlement's layout.
TEST_F(Okna, TheOfficeListShowsWholeNames) {
    for (int tryb : {1, 3}) {
        SCOPED_TRACE(tryb);
        zestaw(tryb, [](engine::FormularzZestawienie& z) { z.lPit37[1] = z.lPit37[2] = true; });
        wizards::KreatorUS k;
        k.init();
        expectReadable(obejrzyj(k, 1), {"WyborUS"});
    }
}

TEST_F(Okna, TheOrganisationStepShowsWholeNames) {
    tabelaOpp({{QString::fromUtf8("Polskie Stowarzyszenie na rzecz Osób z Niepełnosprawnością Intelektualną Koło"),
                "12345"},
               {QString::fromUtf8("Fundacja Pomocy Zwierzętom"), "777"}});
    zestaw(1, [](engine::FormularzZestawienie& z) { z.lPit37[1] = z.lPit38[1] = true; });
    wizards::KreatorOPP k;
    k.init();
    expectReadable(obejrzyj(k, 2), {"WyborFormularza", "WyborOPP"});
}

} // namespace
