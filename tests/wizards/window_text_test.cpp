// The wizards in their Qt window as the user meets it: each step's window at the size the
// wizard gives it, with every label, caption, shown value and list row readable whole.
#include "tests/wizards/DeductionEnv.h"
#include "tests/wizards/WizardFixture.h"

#include "document/MenuFormularzy.h"
#include "document/Serializator.h"
#include "tests/support/PageLayoutCheck.h"
#include "wizards/DolaczFormularz.h"
#include "wizards/KreatorDO.h"
#include "wizards/KreatorDS.h"
#include "wizards/KreatorDodajUsunMalzonka.h"
#include "wizards/KreatorDzieci.h"
#include "wizards/KreatorInternet.h"
#include "wizards/KreatorOPP.h"
#include "wizards/KreatorPit11.h"
#include "wizards/KreatorUS.h"
#include "wizards/OknoNowegoZestawu.h"
#include "wizards/PrzegladarkaPit11.h"
#include "wizards/SumyPit11.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

struct Widok {
    QString krok;
    QSize rozmiar;
    QStringList nieMieszczace;
    QString pierwszyTekst; // the text the window shows highest, over the step
};

// The visible label standing highest in the window (the leftmost of a row).
QString pierwszyTekst(QWidget& okno) {
    QLabel* pierwszy = nullptr;
    QPoint gdzie;
    for (QLabel* l : okno.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&okno) || l->text().isEmpty()) continue;
        const QPoint p = l->mapTo(&okno, QPoint());
        if (!pierwszy || p.y() < gdzie.y() || (p.y() == gdzie.y() && p.x() < gdzie.x())) {
            pierwszy = l;
            gdzie = p;
        }
    }
    return pierwszy ? pierwszy->text() : QString();
}

// Runs the wizard in the Qt window; on each of its first `krokow` steps records the window and
// the texts that do not fit, then presses Next; cancels after the last.
std::vector<Widok> obejrzyj(suite::Kreator& k, int krokow) {
    auto poprzednie = suite::setOknoKreatora(std::make_unique<suite::QtOknoKreatora>());
    std::vector<Widok> widoki;
    QObject kolejka; // a look still queued when the wizard ends goes with it
    std::function<void()> ogladaj = [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        widoki.push_back({k.oKrok() ? k.oKrok()->id() : QString(), d->size(),
                          testsupport::widgetTextsThatDoNotFit(*d), pierwszyTekst(*d)});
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
// the lines above it may take a few more), with the wizard's heading over it when it has one.
void expectReadable(const std::vector<Widok>& widoki, const QStringList& kroki,
                    const QString& naglowek = {}) {
    QStringList pokazane;
    for (const Widok& w : widoki) {
        pokazane << w.krok;
        EXPECT_EQ(w.rozmiar.width(), 545) << w.krok.toStdString();
        EXPECT_GE(w.rozmiar.height(), 450) << w.krok.toStdString();
        EXPECT_EQ(w.nieMieszczace.join(QLatin1Char('\n')).toStdString(), "") << w.krok.toStdString();
        if (!naglowek.isEmpty()) EXPECT_EQ(w.pierwszyTekst, naglowek) << w.krok.toStdString();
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
    expectReadable(widoki, {"OdliczenieInternetu"}, "Odliczenia od Internetu");
    ASSERT_EQ(widoki.size(), 1u);
    EXPECT_EQ(widoki[0].rozmiar, QSize(545, 450));
}

struct Okna : ::testing::Test, wizardstest::KreatoryEnv {};

TEST_F(Okna, PersonalDataPagesShowEveryLabelWholeInsideTheWindow) {
    zestaw(2, [](engine::FormularzZestawienie& z) { z.lPit37[1] = true; });
    wizards::KreatorDO k;
    k.Start();
    expectReadable(obejrzyj(k, 2), {"DanePodatnika", "DaneMalzonka"}, "Dane osobowe");
}

// Offices of the real dictionary whose names differ only at their ends must read apart, in
// each settlement's layout.
TEST_F(Okna, TheOfficeListShowsWholeNames) {
    for (int tryb : {1, 3}) {
        SCOPED_TRACE(tryb);
        zestaw(tryb, [](engine::FormularzZestawienie& z) { z.lPit37[1] = z.lPit37[2] = true; });
        wizards::KreatorUS k;
        k.init();
        expectReadable(obejrzyj(k, 1), {"WyborUS"}, "Wybierz Urząd Skarbowy");
    }
}

TEST_F(Okna, TheOrganisationStepShowsWholeNames) {
    tabelaOpp({{QString::fromUtf8("Polskie Stowarzyszenie na rzecz Osób z Niepełnosprawnością Intelektualną Koło"),
                "12345"},
               {QString::fromUtf8("Fundacja Pomocy Zwierzętom"), "777"}});
    zestaw(1, [](engine::FormularzZestawienie& z) { z.lPit37[1] = z.lPit38[1] = true; });
    wizards::KreatorOPP k;
    k.init();
    expectReadable(obejrzyj(k, 2), {"WyborFormularza", "WyborOPP"}, "Wskaż Organizację Pożytku Publicznego");
}

// Every wizard that gives a heading shows it over its first step, whole, with each edition's
// words: the special branches, personal-data and internet wizards' differ between the years.
struct Naglowek {
    const char* nazwa;
    QString naglowek2019, naglowek2018;
    // Builds the wizard over `env`'s open set and has `obejrzyj` look at it.
    std::function<void(deduction_env::Env&, const std::function<void(suite::Kreator&)>&)> uruchom;
};

struct Edycja {
    const char* nazwa;
    const suite::Edition& (*edycja)();
    void (*formy)(engine::FormRegistry&);
    bool rok2018;
};

class Naglowki : public ::testing::TestWithParam<Edycja> {};

TEST_P(Naglowki, EveryWizardShowsItsHeadingWholeAtTheTop) {
    const auto zwykly = [](auto zrob) {
        return [zrob](deduction_env::Env& env, const std::function<void(suite::Kreator&)>& patrz) {
            auto k = zrob(env);
            patrz(*k);
        };
    };
    const std::vector<Naglowek> kreatory = {
        {"US", "Wybierz Urząd Skarbowy", "Wybierz Urząd Skarbowy", zwykly([](deduction_env::Env&) {
             auto k = std::make_unique<wizards::KreatorUS>();
             k->init();
             return k;
         })},
        {"OPP", "Wskaż Organizację Pożytku Publicznego", "Wskaż Organizację Pożytku Publicznego",
         zwykly([](deduction_env::Env&) {
             auto k = std::make_unique<wizards::KreatorOPP>();
             k->init();
             return k;
         })},
        {"DS", "Działy Specjalne Produkcji Rolnej",
         "Kreator dodawania informacji o Działach Specjalnych Produkcji Rolnej",
         [](deduction_env::Env& env, const std::function<void(suite::Kreator&)>& patrz) {
             std::shared_ptr<engine::FormularzZestawienie> z = env.set();
             z->lPit36[1] = true;
             z->nPit36PitDS[1] = 1;
             z->StworzFormularze();
             engine::session().oAktywneZestawienie = z;
             engine::session().oAktywnyFormularzDane = z->ZnajdzFormularz(1, QStringLiteral("PITDS"));
             wizards::KreatorDS k(1, 5);
             k.init();
             patrz(k);
             engine::session().oAktywnyFormularzDane = nullptr;
         }},
        {"DO", "Dane osobowe", "Kreator Danych Osobowych", zwykly([](deduction_env::Env&) {
             auto k = std::make_unique<wizards::KreatorDO>();
             k->init();
             return k;
         })},
        {"PIT-11", "PIT-11, PIT-40A/11A", "PIT-11, PIT-40A/11A", zwykly([](deduction_env::Env&) {
             auto k = std::make_unique<wizards::KreatorPit11>();
             k->Start();
             return k;
         })},
        {"Internet", "Odliczenia od Internetu", "Kreator odliczeń od Internetu",
         zwykly([](deduction_env::Env& env) {
             auto k = std::make_unique<wizards::KreatorInternet>();
             env.przygotuj(*k);
             k->Start();
             return k;
         })},
        {"Dzieci", "Odliczenia dotyczące dzieci", "Odliczenia dotyczące dzieci",
         zwykly([](deduction_env::Env& env) {
             auto k = std::make_unique<wizards::KreatorDzieci>();
             env.przygotuj(*k);
             k->Start();
             return k;
         })},
        {"Małżonek", "Kreator dodawania i usuwania małżonka oraz zmiany sposobu rozliczania",
         "Kreator dodawania i usuwania małżonka oraz zmiany sposobu rozliczania",
         [](deduction_env::Env& env, const std::function<void(suite::Kreator&)>& patrz) {
             document::Serializator s{env.edition, env.registry};
             wizards::KreatorDodajUsunMalzonka k(s, env.zestaw());
             patrz(k);
         }},
        {"Dołączanie", "Dołączanie formularza do deklaracji", "Dołączanie formularza do deklaracji",
         [](deduction_env::Env& env, const std::function<void(suite::Kreator&)>& patrz) {
             document::MenuFormularzy drzewo;
             document::Serializator s{env.edition, env.registry};
             s.polaczOkno({{}, &drzewo, {}});
             wizards::DolaczFormularz k(s);
             patrz(k);
         }},
        {"Nowe zestawienie", "Generowanie nowego zestawienia deklaracji",
         "Generowanie nowego zestawienia deklaracji",
         [](deduction_env::Env& env, const std::function<void(suite::Kreator&)>& patrz) {
             document::MenuFormularzy drzewo;
             document::Serializator s{env.edition, env.registry};
             s.polaczOkno({{}, &drzewo, {}});
             wizards::OknoNowegoZestawu k(s);
             patrz(k);
         }},
    };
    const Edycja& e = GetParam();
    for (const Naglowek& n : kreatory) {
        SCOPED_TRACE(n.nazwa);
        deduction_env::Env env(e.edycja(), e.formy);
        env.open(1, {"1:PIT37"});
        const QString naglowek = e.rok2018 ? n.naglowek2018 : n.naglowek2019;
        n.uruchom(env, [&](suite::Kreator& k) {
            const std::vector<Widok> widoki = obejrzyj(k, 1);
            ASSERT_EQ(widoki.size(), 1u);
            EXPECT_EQ(widoki[0].pierwszyTekst, naglowek);
            for (const QString& problem : widoki[0].nieMieszczace)
                EXPECT_FALSE(problem.contains(naglowek)) << problem.toStdString();
        });
    }
}

// The children's list as the wizard shows it, a child on each row with every column filled:
// an 11-digit PESEL and a date read whole, in each edition.
TEST_P(Naglowki, TheChildrensListShowsWholePeselsAndDates) {
    const Edycja& e = GetParam();
    deduction_env::Env env(e.edycja(), e.formy);
    engine::FormularzZestawienie& z = env.open(1, {"1:PIT37"});
    z.UstalLiczbeDzieci(2);
    const QStringList imiona{QString::fromUtf8("Małgorzata"), QString::fromUtf8("Włodzimierz")};
    for (int i = 0; i < 2; ++i) {
        suite::Value::Array w = z.aDzieci[i].toArray();
        w[engine::wiersz_dziecka::kImie - 1] = imiona[i];
        w[engine::wiersz_dziecka::kNazwisko - 1] = QString::fromUtf8("Wójcik");
        w[engine::wiersz_dziecka::kPesel - 1] = QStringLiteral("08280812345");
        w[engine::wiersz_dziecka::kDataUrodzenia - 1] = QDate(2008, 8, 8);
        z.aDzieci[i] = w;
    }
    wizards::KreatorDzieci k;
    env.przygotuj(k);
    k.Start();
    expectReadable(obejrzyj(k, 2), {"LiczbaDzieci", "DaneDzieci"}, "Odliczenia dotyczące dzieci");
}

// A PIT-11's amounts window with every field filled: "1335" in a cost field reads "1335", not
// its last digits behind the field's edge, and so does a year's pay of six figures.
TEST_P(Naglowki, ThePit11WindowShowsWholeAmounts) {
    const Edycja& e = GetParam();
    for (const char* kwota : {"1335.00", "123456.78"}) {
        SCOPED_TRACE(kwota);
        suite::Value blok = suite::Value::Array{};
        wizards::PrzegladarkaPit11Zrodla o(QStringLiteral("Formularz PIT-11"), blok, nullptr, e.edycja().wizardStyle.pit11);
        for (suite::PoleKreatora* p : o.findChildren<suite::PoleKreatora*>())
            if (auto* z = dynamic_cast<suite::POLEZLOTOWKI*>(p)) z->UstawDana(suite::Decimal::parse(QString::fromLatin1(kwota)));
        o.show();
        EXPECT_EQ(testsupport::widgetTextsThatDoNotFit(o).join(QLatin1Char('\n')).toStdString(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Naglowki,
    testing::Values(Edycja{"Tx2019", editions::edition2019, editions::registerForms2019, false},
                    Edycja{"Tx2018", editions::edition2018, editions::registerForms2018, true}),
    [](const auto& i) { return std::string(i.param.nazwa); });

} // namespace
