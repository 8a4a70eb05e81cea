// The 2018 program's PIT-11 wizard: ten-source information forms summed into the real 2018
// PIT-36 and PIT-37 through the positions registerForms2018 provides, and their window.
#include "tests/support/Values.h"
#include "tests/wizards/WizardFixture.h"

#include "wizards/KreatorPit11.h"
#include "wizards/PrzegladarkaPit11.h"
#include "wizards/SumyPit11.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace pit11_2018_test {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using engine::InformacjaPit11;
using suite::D;
using suite::Decimal;
using suite::Value;
using wizards::KomorkaBloku;
using wizards::OknoZrodelPit11;
using wizards::UstawKomorkeBloku;

// The 2018 PIT-11 shape, used both to build blocks and to open the window.
const suite::WizardStyle::Pit11& ksztalt() { return editions::edition2018().wizardStyle.pit11; }

// A PIT-11 whose window was opened: the 2018 shape, the given cells (table, row, column).
InformacjaPit11 pit11(std::initializer_list<std::tuple<int, int, int, const char*>> komorki) {
    // The block comes from NowyBlokPit11 in the 2018 shape and the PIT-40A block is left empty.
    // Each tuple is set by UstawKomorkeBloku as table, row, column and amount.
    InformacjaPit11 f{QStringLiteral("Formularz PIT-11"), 1, wizards::NowyBlokPit11(ksztalt()), Value::Array{}};
    for (auto [t, w, k, kwota] : komorki) UstawKomorkeBloku(f.kwoty, t, w, k, D(kwota));
    return f;
}
InformacjaPit11 pit40A(std::initializer_list<std::tuple<int, int, int, const char*>> komorki) {
    // The PIT-11 block stays empty and the PIT-40A block is built, so only pension cells hold
    // values.
    InformacjaPit11 f{QStringLiteral("Emerytura"), 2, Value::Array{}, wizards::NowyBlokPit40A()};
    for (auto [t, w, k, kwota] : komorki) UstawKomorkeBloku(f.kwoty40A, t, w, k, D(kwota));
    return f;
}
// Both blocks are empty arrays. ZapiszPit11 then writes only zero contributions and leaves the
// source positions as they were.
InformacjaPit11 nieotwarty() { return {QStringLiteral("Formularz PIT-11"), 1, Value::Array{}, Value::Array{}}; }

struct Sumy2018 : ::testing::Test, wizardstest::KreatoryEnv {
    Sumy2018() : KreatoryEnv(editions::edition2018(), editions::registerForms2018, false) {}
    // A set in the mode filing `kod` ("PIT36", "PIT37"); separately both persons file it.
    FormularzZestawienie& zestawZ(const QString& kod, int tryb) {
        // Person 1 always files kod. Person 2 files it only in mode 3, so jointly the spouse's
        // sums land in person 1's return.
        return zestaw(tryb, [&](FormularzZestawienie& z) {
            auto& flaga = kod == u"PIT36" ? z.lPit36 : z.lPit37;
            flaga[1] = true;
            flaga[2] = tryb == 3;
        });
    }
    QString tekst(const QString& kod, int poz, int sub = 1, int osoba = 1) {
        const engine::FormularzDanePole* p = z->ZnajdzFormularz(osoba, kod)->Sub(poz, sub);
        return p ? p->cZawartosc : QStringLiteral("<none>");
    }
};

const QString k36 = QStringLiteral("PIT36"), k37 = QStringLiteral("PIT37");

// Where the sums go, worked from the 2018 forms: (PIT-36 position, PIT-37 position), 0 none.
TEST_F(Sumy2018, SourcesWithoutAPositionAndTheBenefitsGoWhereThe2018FormsHaveThem) {
    // Rows 4 and 10 add up to 1000 + 500 = 1500. Benefits add the PIT-11 row 10 to PIT-40A row 2,
    // giving 100 + 300 = 400 and 10 + 30 = 40.
    struct Przypadek {
        const char* nazwa;
        QList<InformacjaPit11> formy;
        std::vector<std::tuple<int, int, const char*>> oczekiwane; // PIT-36, PIT-37, amount
    };
    const Przypadek przypadki[] = {
        {"row 4 and row 10 into other sources",
         {pit11({{1, 4, 1, "1000.00"}}), pit11({{1, 10, 1, "500.00"}})},
         {{89, 57, "1500.00"}}},
        {"insurance benefits into other sources",
         {pit11({{1, 10, 1, "100.00"}, {1, 10, 5, "10.00"}}), pit40A({{1, 2, 1, "300.00"}, {1, 2, 2, "30.00"}})},
         {{89, 57, "400.00"}, {93, 61, "40.00"}}},
        {"pensions", {pit40A({{1, 1, 1, "24000.00"}, {1, 1, 2, "1800.00"}})}, {{50, 42, "24000.00"}, {52, 44, "1800.00"}}},
        {"work with its second line, personal activity, copyright",
         {pit11({{1, 1, 1, "5000.00"}, {1, 1, 2, "111.25"}, {1, 1, 6, "2000.00"}, {1, 1, 7, "1000.00"},
                 {1, 6, 1, "700.00"}, {1, 6, 5, "70.00"}, {1, 8, 2, "80.00"}, {1, 8, 7, "8.00"}})},
         {{43, 35, "5000.00"}, {44, 36, "111.25"}, {48, 40, "2000.00"}, {49, 41, "1000.00"}, {64, 45, "700.00"},
          {68, 49, "70.00"}, {75, 51, "80.00"}, {80, 56, "8.00"}}},
    };
    // Every case runs on each return with a fresh set. ZapiszPit11 must succeed and must keep the
    // forms as given in aPit11[1].
    for (const Przypadek& p : przypadki)
        for (const QString& kod : {k36, k37}) {
            SCOPED_TRACE(p.nazwa + (" " + kod.toStdString()));
            zestawZ(kod, 1);
            ASSERT_TRUE(wizards::ZapiszPit11(*z, 1, p.formy));
            for (auto [p36, p37, kwota] : p.oczekiwane)
                EXPECT_EQ(tekst(kod, kod == k36 ? p36 : p37), QLatin1String(kwota)) << (kod == k36 ? p36 : p37);
            EXPECT_EQ(z->aPit11[1], p.formy);
        }
}

TEST_F(Sumy2018, TheSpousesFormsGoToTheSpousesColumnsJointlyAndToTheirOwnReturnSeparately) {
    // Table 2 row 1 holds the social contribution (120) and row 2 the health one (60). Both go
    // into sub-field 3.
    const QList<InformacjaPit11> formy{pit11({{1, 1, 1, "900.00"}, {2, 1, 1, "120.00"}, {2, 2, 1, "60.00"}})};
    struct Przypadek {
        QString kod;
        int tryb;
        int osoba, przychod, spoleczne, zdrowotne;
    };
    // Jointly, the sums go to the spouse's columns of person 1's return. Separately, they go to
    // person 2's own return at the taxpayer's positions 43, 165 and 207 (PIT-36) or 35, 97 and 107
    // (PIT-37).
    const Przypadek przypadki[] = {
        {k36, 2, 1, 98, 166, 208}, {k37, 2, 1, 66, 98, 108}, {k36, 3, 2, 43, 165, 207}, {k37, 3, 2, 35, 97, 107}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.kod.toStdString() + " mode " + std::to_string(p.tryb));
        zestawZ(p.kod, p.tryb);
        ASSERT_TRUE(wizards::ZapiszPit11(*z, 2, formy));
        EXPECT_EQ(tekst(p.kod, p.przychod, 1, p.osoba), "900.00");
        EXPECT_EQ(tekst(p.kod, p.spoleczne, 3, p.osoba), "120.00");
        EXPECT_EQ(tekst(p.kod, p.zdrowotne, 3, p.osoba), "60.00");
        // The taxpayer's own columns keep nothing of it.
        const int wlasny = p.kod == k36 ? 43 : 35;
        EXPECT_EQ(z->ZnajdzFormularz(1, p.kod)->W(wlasny), Decimal());
        EXPECT_TRUE(z->aPit11[1].isEmpty());
        EXPECT_EQ(z->aPit11[2], formy);
    }
}

// With both flags set, only PIT-36 receives the sums, and PIT-37's position 35 stays zero.
TEST_F(Sumy2018, BothReturnsFlaggedTheSumsGoToPit36) {
    zestaw(1, [](FormularzZestawienie& z) { z.lPit36[1] = z.lPit37[1] = true; });
    ASSERT_TRUE(wizards::ZapiszPit11(*z, 1, {pit11({{1, 1, 1, "10.00"}})}));
    EXPECT_EQ(tekst(k36, 43), "10.00");
    EXPECT_EQ(z->ZnajdzFormularz(1, k37)->W(35), Decimal());
}

// PIT-36 takes both columns of table 2 at 165/167 and 207/209. PIT-37 is checked only for column
// 1, at 97 and 107.
TEST_F(Sumy2018, ContributionsPaidAbroadHaveAPlaceOnlyInPit36) {
    for (const QString& kod : {k36, k37}) {
        zestawZ(kod, 1);
        ASSERT_TRUE(wizards::ZapiszPit11(*z, 1, {pit11({{2, 1, 1, "500.00"}, {2, 1, 2, "50.00"}, {2, 2, 1, "300.00"},
                                                         {2, 2, 2, "30.00"}})}));
        if (kod == k36) {
            EXPECT_EQ(tekst(kod, 165, 3), "500.00");
            EXPECT_EQ(tekst(kod, 167, 3), "50.00");
            EXPECT_EQ(tekst(kod, 207, 3), "300.00");
            EXPECT_EQ(tekst(kod, 209, 3), "30.00");
        } else {
            EXPECT_EQ(tekst(kod, 97, 3), "500.00");
            EXPECT_EQ(tekst(kod, 107, 3), "300.00");
        }
    }
}

// The positions the sums fill, by return: the income sources (the pensions' last) and the
// contributions' sub-field 3.
struct Pozycje {
    QString kod;
    std::vector<int> zrodla, emerytury, skladki;
};
const Pozycje kPozycje[] = {
    {k36, {43, 44, 47, 48, 49, 64, 65, 68, 74, 75, 78, 79, 80, 89, 90, 93}, {50, 52}, {165, 167, 207, 209}},
    {k37, {35, 36, 39, 40, 41, 45, 46, 49, 50, 51, 54, 55, 56, 57, 58, 61}, {42, 44}, {97, 107}},
};

// Every position is preset to 5.00. A never-opened form leaves the sources at 5.00, while an
// opened empty one zeroes them. Pensions keep 5.00 in both cases because neither form has a
// PIT-40A block. Contributions become 0.00 either way.
TEST_F(Sumy2018, AFormNeverOpenedWritesOnlyZeroContributionsAnOpenedOneEverySourcePosition) {
    for (const Pozycje& p : kPozycje)
        for (const bool otwarty : {false, true}) {
            SCOPED_TRACE(p.kod.toStdString() + (otwarty ? " opened" : " never opened"));
            zestawZ(p.kod, 1);
            FormularzDane& fd = *z->ZnajdzFormularz(1, p.kod);
            for (int n : p.zrodla) fd.P(n, D("5.00"));
            for (int n : p.emerytury) fd.P(n, D("5.00"));
            for (int n : p.skladki) fd.PSub(n, 3, D("5.00"));
            ASSERT_TRUE(wizards::ZapiszPit11(*z, 1, {otwarty ? pit11({}) : nieotwarty()}));
            for (int n : p.zrodla) EXPECT_EQ(fd.W(n), otwarty ? Decimal() : D("5.00")) << n;
            for (int n : p.emerytury) EXPECT_EQ(fd.W(n), D("5.00")) << n;
            for (int n : p.skladki) EXPECT_EQ(tekst(p.kod, n, 3), "0.00") << n;
        }
}

// 1000 + 1502.56 = 2502.56 gives no notice, but 2502.57 does. The notice therefore begins just
// above 2502.56, and it reports the summed costs.
TEST_F(Sumy2018, EmploymentCostsAboveTheLumpSumOfSeveralJobsAskToBeChecked) {
    // Two forms whose costs add up to 2502.56 and 2502.57.
    const struct {
        const char* drugie;
        QStringList komunikaty;
    } przypadki[] = {
        {"1502.56", {}},
        {"1502.57", {QString::fromUtf8("Sprawdź czy kwota kosztów uzyskania przychodów powinna wynosić 2502.57zł.")}},
    };
    for (const auto& p : przypadki) {
        zestawZ(k37, 1);
        QStringList komunikaty;
        ASSERT_TRUE(wizards::ZapiszPit11(*z, 1, {pit11({{1, 1, 2, "1000.00"}}), pit11({{1, 1, 2, p.drugie}})},
                                         &komunikaty));
        EXPECT_EQ(komunikaty, p.komunikaty) << p.drugie;
    }
}

// With only a PIT-28 filed, ZapiszPit11 returns false and the forms already stored stay as they
// were.
TEST_F(Sumy2018, NoReturnForThePersonChangesNothing) {
    zestaw(1, [](FormularzZestawienie& z) { z.lPit28[1] = true; });
    const QList<InformacjaPit11> przed{pit11({{1, 1, 1, "3.00"}})};
    z->aPit11[1] = przed;
    EXPECT_FALSE(wizards::ZapiszPit11(*z, 1, {pit11({{1, 1, 1, "1.00"}})}));
    EXPECT_EQ(z->aPit11[1], przed);
}

// A set of the other edition holds eight-row forms with an exempt table: read as far as they go.
TEST_F(Sumy2018, AFormOfAnotherShapeIsReadWithinItsOwnTables) {
    // Built without the 2018 shape, this block still lets row 8 reach PIT-36 position 74. The
    // table 3 value of 9.00 shows nowhere that is checked.
    zestawZ(k36, 1);
    InformacjaPit11 f{QStringLiteral("2019"), 1, wizards::NowyBlokPit11(), Value::Array{}};
    UstawKomorkeBloku(f.kwoty, 1, 8, 1, D("700.00"));
    UstawKomorkeBloku(f.kwoty, 3, 1, 1, D("9.00"));
    ASSERT_TRUE(wizards::ZapiszPit11(*z, 1, {f}));
    EXPECT_EQ(tekst(k36, 74), "700.00");
    EXPECT_EQ(tekst(k36, 89), "0.00"); // rows 9 and 10 missing count as empty, row 2 to 7's zeros fold in
    // And the 2018 window opens it without a fault, leaving the rows it lacks.
    wizards::PrzegladarkaPit11Zrodla o(f.opis, f.kwoty, nullptr, ksztalt());
    EXPECT_EQ(static_cast<suite::POLEZLOTOWKI*>(o.znajdzPole(OknoZrodelPit11::idPola(1, 8, 1))->oPole.data())->kwota(),
              D("700.00"));
    o.accept();
    EXPECT_EQ(KomorkaBloku(f.kwoty, 1, 9, 1), std::nullopt);
    EXPECT_EQ(KomorkaBloku(f.kwoty, 1, 8, 1), D("700.00"));
}

// --- The window ---

void wpisz(OknoZrodelPit11& o, int w, int k, const char* tekst) {
    // killInputFocus, when set, stands in for the focus leaving the field, which is when the row's
    // income is recomputed.
    auto* p = static_cast<suite::POLEZLOTOWKI*>(o.znajdzPole(OknoZrodelPit11::idPola(1, w, k))->oPole.data());
    p->edytor()->setText(QLatin1String(tekst));
    if (p->killInputFocus) p->killInputFocus(*p);
}
std::optional<Decimal> dochod(OknoZrodelPit11& o, int w) {
    return static_cast<suite::POLEZLOTOWKI*>(o.znajdzPole(OknoZrodelPit11::idPola(1, w, 3))->oPole.data())->kwota();
}

// The window fills an empty block with two tables. Table 1 has ten rows of seven columns, all
// zero. Table 2 has two rows of two empty values.
TEST(Okno2018, ANewFormGetsTheTenRowsAtZeroAndEmptyContributions) {
    Value blok = Value::Array{};
    wizards::PrzegladarkaPit11Zrodla o(QStringLiteral("Formularz PIT-11"), blok, nullptr, ksztalt());
    EXPECT_EQ(o.windowTitle(), "Pit-11 Formularz PIT-11");
    ASSERT_EQ(blok.toArray().size(), 2);
    int zer = 0;
    for (int w = 1; w <= 10; ++w)
        for (int k = 1; k <= 7; ++k) zer += KomorkaBloku(blok, 1, w, k) == Decimal();
    EXPECT_EQ(zer, 70);
    EXPECT_EQ(blok.toArray()[0].toArray().size(), 10);
    const Value pusty(Value::Array{Value(), Value()});
    EXPECT_EQ(blok.toArray()[1], Value(Value::Array{pusty, pusty}));
    // Costs on rows 1 and 6 to 9, exempt on 1, 3 and 10, the second line on 1 and 8.
    QStringList pola;
    for (int w = 1; w <= 10; ++w)
        for (int k : {2, 4, 6, 7})
            if (o.znajdzPole(OknoZrodelPit11::idPola(1, w, k))) pola << OknoZrodelPit11::idPola(1, w, k);
    EXPECT_EQ(pola, (QStringList{"1.1.2", "1.1.4", "1.1.6", "1.1.7", "1.3.4", "1.6.2", "1.7.2", "1.8.2", "1.8.6",
                                 "1.8.7", "1.9.2", "1.10.4"}));
    // No third table is built, so no field exists for 3.1.1.
    EXPECT_EQ(o.znajdzPole(QStringLiteral("3.1.1")), nullptr);
}

// Row 6 gives 1000 − 250 = 750. On row 3, 300 in column 4 leaves the income at the 800 typed. Row
// 1 gives 5888.75 from 5000, 111.25, 2000 and 1000. The income field stays disabled.
TEST(Okno2018, IncomeFollowsTheRowsInputs) {
    Value blok = Value::Array{};
    wizards::PrzegladarkaPit11Zrodla o(QStringLiteral("Formularz PIT-11"), blok, nullptr, ksztalt());
    wpisz(o, 6, 1, "1000");
    wpisz(o, 6, 2, "250");
    EXPECT_EQ(dochod(o, 6), D("750"));
    wpisz(o, 3, 4, "300");
    wpisz(o, 3, 1, "800");
    EXPECT_EQ(dochod(o, 3), D("800"));
    wpisz(o, 1, 1, "5000");
    wpisz(o, 1, 2, "111.25");
    wpisz(o, 1, 6, "2000");
    wpisz(o, 1, 7, "1000");
    EXPECT_EQ(dochod(o, 1), D("5888.75"));
    EXPECT_FALSE(o.znajdzPole(OknoZrodelPit11::idPola(1, 1, 3))->oPole->isEnabled());
}

// Right from 1.2.1 passes over column 3, the income, and over columns with no field on row 2. Down
// moves to the next cell below that has a field.
TEST(Okno2018, ArrowKeysSkipCellsWithoutAFieldAndTheIncome) {
    const struct {
        const char* z;
        Qt::Key klawisz;
        const char* do_;
    } przypadki[] = {{"1.2.1", Qt::Key_Right, "1.2.5"}, {"1.1.2", Qt::Key_Down, "1.1.7"}, {"1.1.7", Qt::Key_Down, "1.6.2"}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.z);
        Value blok = Value::Array{};
        wizards::PrzegladarkaPit11Zrodla o(QStringLiteral("Formularz PIT-11"), blok, nullptr, ksztalt());
        o.show();
        QApplication::setActiveWindow(&o);
        suite::PoleKreatora* z = o.znajdzPole(QString::fromLatin1(c.z))->oPole;
        z->setFocus();
        QKeyEvent e(QEvent::KeyPress, c.klawisz, Qt::NoModifier);
        QCoreApplication::sendEvent(z->focusProxy() ? z->focusProxy() : z, &e);
        suite::PoleKreatora* cel = o.znajdzPole(QString::fromLatin1(c.do_))->oPole.data();
        QWidget* f = QApplication::focusWidget();
        // Focus may land on a child of the target field, such as its editor.
        EXPECT_TRUE(f && (f == cel || cel->isAncestorOf(f)));
        o.reject();
    }
}

// --- The wizard ---

struct Kreator2018 : Sumy2018 {
    // Runs to the browser of the taxpayer's forms, the set filing a PIT-37 alone.
    wizards::PrzegladarkaPit11* doPrzegladarki(wizards::KreatorPit11& k) {
        // Steps through the count of the taxpayer's forms to their data. It returns null when that
        // step's element is not the browser.
        k.Start();
        EXPECT_EQ(k.oKrok()->id(), "LiczbaFormularzyPodatnika");
        k.dalej();
        EXPECT_EQ(k.oKrok()->id(), "DaneFormularzyPodatnika");
        return dynamic_cast<wizards::PrzegladarkaPit11*>(k.oKrok()->element());
    }
};

// 3000 in costs is above the limit, so the end page adds the notice after a blank line under the
// success line.
TEST_F(Kreator2018, TheEndShowsTheCostNoticeUnderTheSuccessLine) {
    zestawZ(k37, 1);
    wizards::KreatorPit11 k;
    wizards::PrzegladarkaPit11* b = doPrzegladarki(k);
    ASSERT_NE(b, nullptr);
    b->wiersz(1).kwoty = pit11({{1, 1, 2, "3000.00"}}).kwoty;
    k.dalej();
    ASSERT_EQ(k.oKrok()->id(), "Koniec");
    EXPECT_EQ(k.oKrok()->linie(),
              (QStringList{QString::fromUtf8("Pomyślnie wpisano dane do zestawienia formularzy."), QString(),
                           QString::fromUtf8("Sprawdź czy kwota kosztów uzyskania przychodów powinna wynosić 3000.00zł.")}));
    EXPECT_EQ(tekst(k37, 36), "3000.00");
    EXPECT_EQ(z->aPit11[1].size(), 1);
}

// The inner block destroys the wizard before the checks. After Cancel, the 99.00 typed reaches
// neither aPit11 nor position 35.
TEST_F(Kreator2018, ACancelledRunLeavesTheSetAndTheReturnAsTheyWere) {
    zestawZ(k37, 1);
    const QList<InformacjaPit11> przed{pit11({{1, 1, 1, "10.00"}})};
    ASSERT_TRUE(wizards::ZapiszPit11(*z, 1, przed));
    {
        wizards::KreatorPit11 k;
        wizards::PrzegladarkaPit11* b = doPrzegladarki(k);
        ASSERT_NE(b, nullptr);
        UstawKomorkeBloku(b->wiersz(1).kwoty, 1, 1, 1, D("99.00"));
        k.anuluj();
    }
    EXPECT_EQ(z->aPit11[1], przed);
    EXPECT_EQ(tekst(k37, 35), "10.00");
}

} // namespace pit11_2018_test
