// The tax-office wizard over the e-declarations' dictionary of offices: for whom it writes in
// each settlement mode, the office the list gives, and what the e-declaration makes of it.
#include "tests/wizards/WizardFixture.h"

#include "edeclaration/pit37/EDeklaracjaPit37.h"
#include "suite/gui/PolaKreatora.h"
#include "wizards/KreatorUS.h"

#include <QKeyEvent>
#include <QTableView>

namespace {

using wizards::KreatorUS;
using Ruch = suite::SkryptKreatora::Ruch;

struct Us : ::testing::Test, wizardstest::KreatoryEnv {
    using KreatoryEnv::KreatoryEnv;
    // Types into the list as the user does.
    void szukaj(const suite::Kreator& k, const QString& tekst) {
        auto* lista = element<suite::TXProstaPrzegladarka>(k);
        for (QChar c : tekst) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(lista->widok(), &e);
        }
    }
};

TEST_F(Us, WritesTheMarkedOfficeForThePersonsTheSettlementNames) {
    const QString bolesławiec = QString::fromUtf8("URZĄD SKARBOWY W BOLESŁAWCU");
    struct Przypadek {
        const char* nazwa;
        int tryb;
        bool podatnik, malzonek; // the boxes of separate settlement
        bool dlaPodatnika, dlaMalzonka;
    };
    const Przypadek przypadki[] = {
        {"alone", 1, true, true, true, false},
        {"jointly", 2, true, true, true, true},
        {"separately, spouse unticked", 3, true, false, true, false},
        {"separately, taxpayer unticked", 3, false, true, false, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        engine::FormularzZestawienie& s = zestaw(p.tryb, [](engine::FormularzZestawienie& z) { z.lPit37[1] = true; });
        KreatorUS k;
        k.init();
        ASSERT_EQ(k.oKrok()->id(), "WyborUS");
        if (p.tryb == 3) {
            pole<suite::POLEZAZNACZENIA>(k, "DlaPodatnika")->ustawDana(p.podatnik);
            pole<suite::POLEZAZNACZENIA>(k, "DlaMalzonka")->ustawDana(p.malzonek);
        }
        szukaj(k, QString::fromUtf8("bolesławcu"));
        EXPECT_EQ(pole<suite::POLEOPISU>(k, "Urzad")->pobierzDana().toString(), bolesławiec);
        k.dalej();
        EXPECT_FALSE(k.otwarty()); // written: the wizard closes without a page
        EXPECT_EQ(s.aDaneOsobowe[1][2], p.dlaPodatnika ? bolesławiec : QString());
        EXPECT_EQ(s.aDaneOsobowe[2][2], p.dlaMalzonka ? bolesławiec : QString());
    }
}

TEST_F(Us, WithNeitherPersonTickedItSaysSoAndWritesNothing) {
    engine::FormularzZestawienie& s = zestaw(3, [](engine::FormularzZestawienie& z) { z.lPit37[1] = z.lPit37[2] = true; });
    KreatorUS k;
    k.init();
    pole<suite::POLEZAZNACZENIA>(k, "DlaPodatnika")->ustawDana(false);
    pole<suite::POLEZAZNACZENIA>(k, "DlaMalzonka")->ustawDana(false);
    k.dalej();
    ASSERT_EQ(k.oKrok()->id(), "BrakDlaKogo");
    EXPECT_EQ(k.oKrok()->linie(),
              QStringList{QString::fromUtf8("Niestety, ale nie wskazano dla kogo ma być wpisany Urząd Skarbowy.")});
    EXPECT_EQ(s.aDaneOsobowe[1][2], "");
    EXPECT_EQ(s.aDaneOsobowe[2][2], "");
    // Back to the choice to tick a box.
    k.wstecz();
    EXPECT_EQ(k.oKrok()->id(), "WyborUS");
}

// The office written is found again by the e-declaration: the text is the dictionary's own.
TEST_F(Us, TheReturnsEDeclarationCarriesTheChosenOfficesCode) {
    engine::FormularzZestawienie& s = zestaw(1, [](engine::FormularzZestawienie& z) { z.lPit37[1] = true; });
    KreatorUS k;
    k.init();
    szukaj(k, QString::fromUtf8("BOLESŁAWCU"));
    k.dalej();
    engine::FormularzDane& pit37 = formularz(1, "PIT37");
    pit37.Oblicz();
    EXPECT_EQ(pit37.Pole(9), s.aDaneOsobowe[1][2]);
    s.StworzEDeklaracje(&pit37);
    auto* e = dynamic_cast<edeclaration::EDeklaracjaPit37*>(s.ZnajdzEDeklaracje(&pit37));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->oNaglowek->cKodUrzedu, "0202");
}

TEST_F(Us, FinishingWithoutTouchingTheListWritesTheFirstOffice) {
    engine::FormularzZestawienie& s = zestaw(1, [](engine::FormularzZestawienie& z) { z.lPit37[1] = true; });
    skrypt->ruchy = {Ruch::Dalej};
    wizards::KREATORUS();
    EXPECT_EQ(skrypt->kroki, QStringList{"WyborUS"});
    ASSERT_TRUE(wizards::zbiorUrzedow());
    EXPECT_EQ(s.aDaneOsobowe[1][2], wizards::zbiorUrzedow()->pole(1, "WARTOSC").toString());
    EXPECT_FALSE(s.aDaneOsobowe[1][2].isEmpty());
}

} // namespace

namespace {

// The 2018 program: a longer list lower on the page, and after writing its closing step stays.
struct Us2018 : Us {
    Us2018() : Us(editions::edition2018(), editions::registerForms2018) {}
};

TEST_F(Us2018, WritesForThePersonsOfTheModeAndStaysOnItsClosingStep) {
    const struct {
        int tryb;
        bool dlaMalzonka;
        int wysokosc;
    } przypadki[] = {{1, false, 310}, {2, true, 310}, {3, true, 270}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tryb);
        engine::FormularzZestawienie& s = zestaw(p.tryb, [](engine::FormularzZestawienie& z) { z.lPit37[1] = true; });
        KreatorUS k;
        k.init();
        EXPECT_EQ(element<suite::TXProstaPrzegladarka>(k)->geometry(), QRect(10, 390 - 25 - p.wysokosc, 520, p.wysokosc));
        szukaj(k, QString::fromUtf8("bolesławcu"));
        k.dalej();
        const QString urzad = QString::fromUtf8("URZĄD SKARBOWY W BOLESŁAWCU");
        EXPECT_EQ(s.aDaneOsobowe[1][2], urzad);
        EXPECT_EQ(s.aDaneOsobowe[2][2], p.dlaMalzonka ? urzad : QString());
        EXPECT_TRUE(k.otwarty());
        ASSERT_EQ(k.oKrok()->id(), "Koniec");
        EXPECT_EQ(k.oKrok()->linie(),
                  QStringList{QString::fromUtf8("Pomyślnie wpisano dane o Urzędzie Skarbowym do zestawienia formularzy.")});
        EXPECT_FALSE(k.mozeWstecz());
    }
}

TEST_F(Us2018, SeparatelyWithNeitherBoxTickedWritesNothing) {
    engine::FormularzZestawienie& s = zestaw(3, [](engine::FormularzZestawienie& z) { z.lPit37[1] = z.lPit37[2] = true; });
    skrypt->ruchy = {Ruch::Dalej, Ruch::Dalej};
    KreatorUS k;
    k.init();
    pole<suite::POLEZAZNACZENIA>(k, "DlaPodatnika")->ustawDana(false);
    pole<suite::POLEZAZNACZENIA>(k, "DlaMalzonka")->ustawDana(false);
    k.uruchom();
    EXPECT_EQ(skrypt->kroki, (QStringList{"WyborUS", "BrakDlaKogo"}));
    EXPECT_EQ(s.aDaneOsobowe[1][2], "");
    EXPECT_EQ(s.aDaneOsobowe[2][2], "");
}

} // namespace
