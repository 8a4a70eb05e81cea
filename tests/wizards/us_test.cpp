// The tax-office wizard over the e-declarations' dictionary of offices: for whom it writes in
// each settlement mode, the office the list gives, and what the e-declaration makes of it.
#include "tests/wizards/WizardFixture.h"

#include "edeclaration/pit37/EDeklaracjaPit37.h"
#include "suite/gui/PolaKreatora.h"
#include "tests/support/WizardWindowInput.h"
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

namespace {

const QString kSrodmiescie = QString::fromUtf8("PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE");
const QString kWola = QString::fromUtf8("URZĄD SKARBOWY WARSZAWA-WOLA");

// The row of the list showing `urzad`, 0 when none does.
int wierszUrzedu(suite::TXProstaPrzegladarka& lista, const QString& urzad) {
    for (int w = 1; w <= lista.iloscWierszy(); ++w)
        if (lista.WorkSpace->pole(lista.rekord(w), "WARTOSC").toString().trimmed() == urzad) return w;
    return 0;
}

// Where the row's middle stands in the window.
QPoint naEkranie(QWidget& okno, suite::TXProstaPrzegladarka& lista, int wiersz) {
    const QRect r = lista.widok()->visualRect(lista.widok()->model()->index(wiersz - 1, 0));
    return lista.widok()->viewport()->mapTo(&okno, r.center());
}

// Runs the picker in its window, where `ruchy` works its list; the step on screen after them.
QString wOknie(KreatorUS& k, const std::function<void(QDialog&, suite::TXProstaPrzegladarka&)>& ruchy) {
    QString krok;
    testsupport::wOknieKreatora(k, [&](QDialog& d) {
        auto* lista = testsupport::widgetOkna<suite::TXProstaPrzegladarka>(d);
        ASSERT_NE(lista, nullptr);
        ruchy(d, *lista);
        krok = k.otwarty() ? k.oKrok()->id() : QStringLiteral("<zamknięty>");
    });
    return krok;
}

// What the picker shows after writing: 2018 its closing step, 2019 nothing (it closes).
QString poZapisie(bool krokKoncowy) {
    return krokKoncowy ? QStringLiteral("Koniec") : QStringLiteral("<zamknięty>");
}

// In the office picker as it ships: "WARSZAWA" typed, the pointer brought to where the first
// Śródmieście office is listed, and the click landing there after the search has ended by
// itself (the pause after the last key, 1.5 s); then "Dalej". The office clicked is written.
// The dictionary lists the Warsaw offices from code 1431 on, Bemowo, Bielany, Mokotów, Praga,
// then Pierwszy Śródmieście (1435): fifth of the offices holding WARSZAWA, far below the
// first records (Bolesławiec 0202 ... Kamienna Góra 0208), which the full list shows on top.
void kliknijZnalezionyPoPrzerwie(wizardstest::KreatoryEnv& env, bool krokKoncowy) {
    engine::FormularzZestawienie& s =
        env.zestaw(1, [](engine::FormularzZestawienie& z) { z.lPit37[1] = true; });
    KreatorUS k;
    k.init();
    const QString krok = wOknie(k, [&](QDialog& d, suite::TXProstaPrzegladarka& lista) {
        ASSERT_EQ(QApplication::focusWidget(), lista.widok()) << "the list takes the keys";
        testsupport::wpisz(QStringLiteral("WARSZAWA"));
        const int wiersz = wierszUrzedu(lista, kSrodmiescie);
        ASSERT_EQ(wiersz, 5);
        const QPoint gdzie = naEkranie(d, lista, wiersz);
        ASSERT_TRUE(testsupport::czekajAz([&] { return lista.oknoWyszukiwania == nullptr; }, 5000));
        testsupport::kliknijWOknie(d, gdzie);
        EXPECT_EQ(env.pole<suite::POLEOPISU>(k, "Urzad")->pobierzDana().toString().trimmed(), kSrodmiescie);
        QPushButton* dalej = testsupport::przyciskOkna(d, QStringLiteral("&Dalej >"));
        ASSERT_NE(dalej, nullptr);
        testsupport::kliknijWidget(d, *dalej);
    });
    EXPECT_EQ(krok, poZapisie(krokKoncowy));
    EXPECT_EQ(s.aDaneOsobowe[1][2], kSrodmiescie);
}

TEST_F(Us, AnOfficeFoundByTypingIsTheOneClickedAfterTheSearchEnds) {
    kliknijZnalezionyPoPrzerwie(*this, false);
}
TEST_F(Us2018, AnOfficeFoundByTypingIsTheOneClickedAfterTheSearchEnds) {
    kliknijZnalezionyPoPrzerwie(*this, true);
}

// The picker opens on the office the return on screen already names (the taxpayer's from the
// ribbon), that row in sight; Enter takes it.
void otwieraNaWpisanym(wizardstest::KreatoryEnv& env, bool krokKoncowy) {
    struct Przypadek {
        const char* nazwa;
        int tryb;
        int osobaFormularza; // 0: started from the ribbon, no form on screen
        QString urzad;       // the office the list opens on
    };
    const Przypadek przypadki[] = {
        {"ribbon, taxpayer's office", 1, 0, kWola},
        {"spouse's return on screen", 3, 2, kSrodmiescie},
        {"taxpayer's return on screen", 3, 1, kWola},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        engine::FormularzZestawienie& s =
            env.zestaw(p.tryb, [](engine::FormularzZestawienie& z) { z.lPit37[1] = z.lPit37[2] = true; });
        s.aDaneOsobowe[1][2] = kWola;
        s.aDaneOsobowe[2][2] = kSrodmiescie;
        engine::session().oAktywnyFormularzDane =
            p.osobaFormularza ? &env.formularz(p.osobaFormularza, "PIT37") : nullptr;
        KreatorUS k;
        k.init();
        const QString krok = wOknie(k, [&](QDialog&, suite::TXProstaPrzegladarka& lista) {
            ASSERT_EQ(lista.WorkSpace->pole(lista.biezacyRekord(), "WARTOSC").toString().trimmed(), p.urzad);
            const QRect wiersz = lista.widok()->visualRect(lista.widok()->currentIndex());
            EXPECT_TRUE(lista.widok()->viewport()->rect().contains(wiersz)) << "in sight";
            EXPECT_EQ(env.pole<suite::POLEOPISU>(k, "Urzad")->pobierzDana().toString().trimmed(), p.urzad);
            // With the spouses apart, the other's box is unticked: only the shown office's person.
            if (p.tryb == 3)
                env.pole<suite::POLEZAZNACZENIA>(k, p.osobaFormularza == 1 ? "DlaMalzonka" : "DlaPodatnika")
                    ->ustawDana(false);
            ASSERT_EQ(QApplication::focusWidget(), lista.widok());
            testsupport::nacisnij(Qt::Key_Return);
            testsupport::czekajAz([&] { return !k.otwarty() || k.oKrok()->id() != "WyborUS"; }, 1000);
        });
        EXPECT_EQ(krok, poZapisie(krokKoncowy));
        EXPECT_EQ(s.aDaneOsobowe[p.osobaFormularza ? p.osobaFormularza : 1][2], p.urzad);
        engine::session().oAktywnyFormularzDane = nullptr;
    }
}

TEST_F(Us, OpensOnTheOfficeAlreadyWrittenAndEnterTakesIt) {
    otwieraNaWpisanym(*this, false);
}
TEST_F(Us2018, OpensOnTheOfficeAlreadyWrittenAndEnterTakesIt) {
    otwieraNaWpisanym(*this, true);
}

} // namespace
