// The 2018 PIT-36 worked as the user does in the 2018 program: the totals windows opened by a
// click on their fields, their cells as the 2018 form has them, their totals written back on
// Esc; the contribution typed for the child relief's refund kept for the relief.
#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"
#include "tests/support/Values.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit36/2018/pages/Pit36Opener2018.h"
#include "returns/pit36/Pit36Services.h"
#include "suite/Dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

using suite::Decimal;
using testsupport::pisz;

class Pit36Totals2018 : public testsupport::ProgramTest {
  protected:
    Pit36Totals2018() : ProgramTest(editions::edition2018()) {}
    void SetUp() override {
        uruchomProgram(editions::registerForms2018, true);
        przetworz();
    }
    void otworz(int mode, bool dodatkowe = false, const std::function<void(engine::FormularzZestawienie&)>& przed = {}) {
        zestaw = nowyZestaw(mode);
        zestaw->lPit36[1] = true;
        zestaw->lDodatkoweSumatory = dodatkowe;
        if (przed) przed(*zestaw);
        zestaw->StworzFormularze();
        ASSERT_TRUE(pit36::rok2018::UruchomPit36(0));
    }
    static void przetworz() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    engine::Formularz& strona(int n) const { return *engine::session().F[n - 1]; }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }
    engine::Sumator* okno() const { return engine::session().FSum; }

    // Shows the page of position n's field scrolled to it and clicks the field.
    void kliknijPozycje(int n, int sub = 1) {
        const engine::FormularzDanePole* p = dane().Sub(n, sub);
        ASSERT_NE(p, nullptr);
        engine::GrupaZakladek& pasek = testsupport::pasekStron();
        engine::Formularz& s = strona(p->nStrona);
        pasek.ustawAktywna(pasek.Zakladka(p->nStrona));
        s.Aktywuj(&pasek, pasek.Zakladka(p->nStrona));
        przetworz();
        const engine::CPole& f = *s.pole(p->nPole);
        s.Y = std::max(0.0, f._pos.y() * s.wY / s.pY - 100);
        testsupport::kliknij(testsupport::srodekPola(s, f));
    }
    // A value typed into position n's field on its page, as the page's change block sees it.
    void wpiszPozycje(int n, const QString& tekst) {
        const engine::FormularzDanePole* p = dane().Sub(n, 1);
        ASSERT_NE(p, nullptr);
        strona(p->nStrona).pole(p->nPole)->tresc = tekst;
        strona(p->nStrona).Zmiana(p->nStrona, p->nPole, nullptr, nullptr);
    }
    // A value typed into a cell of the open window, as its change block sees it.
    void wpiszWOknie(int komorka, const QString& tekst) {
        okno()->pole(komorka)->tresc = tekst;
        okno()->Zmiana(0, komorka, nullptr, nullptr);
    }
    QString komorka(int k) const { return okno()->pole(k)->TrescWidoczna(); }

    std::shared_ptr<engine::FormularzZestawienie> zestaw;
};

// Typed into position 323 on page 5, the contribution reaches its sub-field 2, which the
// relief reads with the set's option of typed contributions on. One child all year and no tax:
// the relief of 12 x 92.67 = 1 112.04 is all unused, so the refund is the 300 typed, not more.
// With the option off the set's own contributions (none) count: 323 and the refund show 0,
// and what was typed stays in sub-field 2 for when the option is switched on.
TEST_F(Pit36Totals2018, ContributionTypedForTheChildReliefReachesItsSecondSubField) {
    const struct {
        bool reczne;
        const char *skladki, *zwrot;
    } przypadki[] = {{true, "300.00", "300.00"}, {false, "0.00", "0.00"}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.reczne);
        otworz(1, false, [&](engine::FormularzZestawienie& z) {
            z.aDzieci = {engine::FormularzZestawienie::PustyWierszDzieci()};
            z.lReczneSkladkiUbezpieczenDlaOdliczenDzieci = c.reczne;
        });
        kliknijPozycje(323);
        pisz(QStringLiteral("300<T>"));
        EXPECT_EQ(dane().Pole(323, 2), QStringLiteral("300.00"));
        EXPECT_EQ(dane().Pole(323), QString::fromLatin1(c.skladki));
        EXPECT_EQ(dane().Pole(325), QStringLiteral("1112.04"));
        EXPECT_EQ(dane().Pole(327), QString::fromLatin1(c.zwrot));
        const engine::FormularzDanePole* p = dane().Sub(323, 1);
        EXPECT_EQ(strona(5).pole(p->nPole)->tresc, QString::fromLatin1(c.skladki));
    }
}

// With the option of typed contributions off, 323 shows the set's own contributions: 2 300 of
// social insurance (165) beside one child all year and no tax, whose relief of 12 x 92.67 =
// 1 112.04 (art. 27f ust. 1 pkt 1) is all unused (325). Clicked and typed over, the field takes
// 500 afresh rather than after the figure's digits: 500 is kept in sub-field 2 and caps the
// contributions, so 323 and the refund (327, the smaller of 500 and 1 112.04) read 500.00; with
// the option switched on the typed 500 is the contributions, and the refund is still 500.00.
TEST_F(Pit36Totals2018, ContributionTypedOverTheShownFigureReplacesIt) {
    otworz(1, false, [](engine::FormularzZestawienie& z) {
        z.aDzieci = {engine::FormularzZestawienie::PustyWierszDzieci()};
    });
    dane().TSub(165, 2, QStringLiteral("2300.00"));
    engine::ZmianaWFormularzu(dane());
    ASSERT_EQ(dane().Pole(323), QStringLiteral("2300.00"));
    ASSERT_EQ(dane().Pole(325), QStringLiteral("1112.04"));
    kliknijPozycje(323);
    pisz(QStringLiteral("500<T>"));
    EXPECT_EQ(dane().Pole(323, 2), QStringLiteral("500.00"));
    EXPECT_EQ(dane().Pole(323), QStringLiteral("500.00"));
    EXPECT_EQ(dane().Pole(327), QStringLiteral("500.00"));
    zestaw->przelaczReczneSkladkiUbezpieczenDlaOdliczenDzieci();
    EXPECT_EQ(dane().Pole(323), QStringLiteral("500.00"));
    EXPECT_EQ(dane().Pole(327), QStringLiteral("500.00"));
}

// The windows the 2018 fields open: contributions at their three rows, the income table's
// rows with their own columns and positions (the spouse's 55 on), 13 and 14 at the tax column.
TEST_F(Pit36Totals2018, FieldsOpenTheirWindowsWithThe2018Layout) {
    const struct {
        int mode;
        bool dodatkowe; // the income table's fields open their windows with the option on
        int pozycja, typ, kolumny, wiersze, pierwsza;
        double x;
        QStringList naglowki, wierszeNazwy;
    } przypadki[] = {
        {1, false, 165, 3, 1, 3, 165, 1030, {"Podatnik"}, {"Wprowadzone", "PIT-11", "TV"}},
        {1, true, 165, 3, 1, 10, 165, 1030, {"Podatnik"}, {"Źródło 1", "Źródło 2"}},
        {2, false, 207, 4, 2, 3, 207, 1030, {"Podatnik", "Małzonek"}, {"Wprowadzone", "PIT-11", "TV"}},
        {1, false, 167, 5, 1, 3, 167, 1030, {"Podatnik"}, {"Wprowadzone", "PIT-11", "TV"}},
        {1, false, 209, 6, 1, 3, 209, 1030, {"Podatnik"}, {"Wprowadzone", "PIT-11", "TV"}},
        {1, true, 57, 13, 1, 10, 57, 1280, {"Podatek"}, {"Źródło 1"}},
        {1, true, 63, 14, 1, 10, 63, 1280, {"Podatek"}, {"Źródło 1"}},
        {1, true, 85, 20, 4, 10, 85, 280, {"Przychód", "Koszt", "Dochód", "Strata"}, {"Źródło 1"}},
        {2, true, 140, 60, 4, 10, 140, 280, {"Przychód", "Koszt", "Dochód", "Strata"}, {"Źródło 1"}},
        {1, true, 50, 12, 3, 10, 50, 280, {"Przychód", "Dochód", "Podatek"}, {"Źródło 1"}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.pozycja);
        otworz(c.mode, c.dodatkowe);
        // A second row in every column, so that a contribution field takes no typed entry.
        for (int k = 0; k < c.kolumny; ++k) dane().TSub(c.pierwsza + k, 3, QStringLiteral("7.00"));
        engine::ZmianaWFormularzu(dane());
        kliknijPozycje(c.pozycja);
        ASSERT_NE(okno(), nullptr);
        EXPECT_EQ(okno()->TypSum, c.typ);
        EXPECT_EQ(okno()->ilSum, c.kolumny);
        EXPECT_EQ(okno()->ilM, c.wiersze);
        EXPECT_EQ(okno()->ilPole, c.kolumny * c.wiersze);
        EXPECT_EQ(okno()->aktPole, 1);
        // Placed at x in page units, kept inside the page, drawn in pixels.
        EXPECT_DOUBLE_EQ(okno()->XX, std::min(c.x, 2100 - (400 + 250.0 * c.kolumny)) * 800 / 2100 *
                                         engine::session().FormSkala);
        const engine::NazwySumatora& n = engine::nazwySumatora();
        for (int k = 0; k < c.naglowki.size(); ++k) EXPECT_EQ(n.sumatornazwy[k], c.naglowki[k]) << k;
        for (int k = 0; k < c.wierszeNazwy.size(); ++k) EXPECT_EQ(n.sumatornazwywierszy[k], c.wierszeNazwy[k]) << k;
        // Each cell shows its own position's sub-field: row 2 of the last column.
        EXPECT_EQ(okno()->pole(c.kolumny * 2)->tresc, QStringLiteral("7.00"));
        pisz(QStringLiteral("<X>"));
        EXPECT_EQ(okno(), nullptr);
    }
}

// Window 1 alone, by hand: revenue of 100 000 on row 1 gives income 100 000 in 96 and the tax
// 19 664.09 (18% to 85 528, 32% over it, less 556.02 reduced by 556.02 × 14 472 / 41 472 =
// 194.03); foreign income 20 000 and 5 000 paid abroad: the limit is 19 664.09 × 20 000 /
// 100 000 = 3 932.82 and the credit stops there. Closing keeps 5 000 paid and 3 932.82 allowed.
TEST_F(Pit36Totals2018, ForeignTaxWindowLimitsTheCreditByHand) {
    otworz(1);
    wpiszPozycje(43, QStringLiteral("100000.00"));
    ASSERT_EQ(dane().W(96), Decimal(100000));
    kliknijPozycje(204);
    ASSERT_NE(okno(), nullptr);
    EXPECT_EQ(okno()->TypSum, 1);
    EXPECT_EQ(okno()->ilSum, 1);
    EXPECT_EQ(engine::nazwySumatora().sumatornazwywierszy[1],
              QStringLiteral("Łączny dochód (suma kwot z poz. 96 i 151)"));
    EXPECT_EQ(komorka(2), QStringLiteral("100000.00"));
    wpiszWOknie(1, QStringLiteral("20000"));
    wpiszWOknie(3, QStringLiteral("5000"));
    EXPECT_EQ(okno()->W(4), suite::D("3932.82"));
    EXPECT_EQ(okno()->W(5), suite::D("3932.82"));
    pisz(QStringLiteral("<X>"));
    ASSERT_EQ(okno(), nullptr);
    EXPECT_EQ(dane().WSub(204, 2), Decimal(20000));
    EXPECT_EQ(dane().WSub(204, 3), Decimal(5000));
    EXPECT_EQ(dane().WSub(204, 4), suite::D("3932.82"));
    EXPECT_EQ(dane().W(204), suite::D("3932.82"));
}

// The total-income row adds the children's income too, whatever its caption names; a foreign
// income stored above the person's income is named at opening, with page 2's position 96.
TEST_F(Pit36Totals2018, ForeignIncomeAboveTheIncomeIsNamedAtOpening) {
    engine::session().POKAZUJ_INFORMACJE = true;
    otworz(1);
    wpiszPozycje(43, QStringLiteral("4000.00"));
    dane().TSub(204, 2, QStringLiteral("5000.00"));
    dialogs->shown.clear();
    kliknijPozycje(204);
    ASSERT_NE(okno(), nullptr);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_TRUE(dialogs->shown[0].text.startsWith(
        QStringLiteral("Dochód osiągnięty za granicą nie może przekroczyć kwoty dochodu wykazanej na stronie "
                       "drugiej formularza PIT/36 w pozycji 96.")))
        << dialogs->shown[0].text.toStdString();
    EXPECT_EQ(okno()->W(1), Decimal(4000));
    pisz(QStringLiteral("<X>"));
}

// Income window of row 0: revenue 100 and costs 150 give income 0 and loss 50 in that row.
TEST_F(Pit36Totals2018, IncomeWindowWorksOutIncomeAndLoss) {
    otworz(1, true);
    kliknijPozycje(43);
    ASSERT_NE(okno(), nullptr);
    EXPECT_EQ(okno()->TypSum, 10);
    wpiszWOknie(11, QStringLiteral("100"));
    wpiszWOknie(12, QStringLiteral("150"));
    EXPECT_EQ(okno()->W(13), Decimal(0));
    EXPECT_EQ(okno()->W(14), Decimal(50));
    EXPECT_FALSE(okno()->pole(13)->editable);
    EXPECT_TRUE(okno()->pole(15)->editable);
    pisz(QStringLiteral("<X>"));
    EXPECT_EQ(dane().W(43), Decimal(100));
    EXPECT_EQ(dane().W(44), Decimal(150));
}

// With the additional totals on, opening the return re-totals every income window of both
// persons, the twelfth (89) and the spouse's (144) included.
TEST_F(Pit36Totals2018, OpeningReTotalsTheIncomeWindows) {
    otworz(2, true);
    dane().TSub(89, 3, QStringLiteral("10.00"));
    dane().TSub(144, 2, QStringLiteral("20.00"));
    ASSERT_TRUE(pit36::rok2018::UruchomPit36(0));
    EXPECT_EQ(dane().W(89), Decimal(10));
    EXPECT_EQ(dane().W(144), Decimal(20));
}

// With the additional totals off, the contribution window shows three rows; closing it keeps
// the fourth row it hides (40), which the position still counts: 100 typed in row 1 + 40 (as
// typed: with no income the deduction itself is capped at 0).
TEST_F(Pit36Totals2018, ClosingAThreeRowWindowKeepsTheRowsItHides) {
    otworz(1);
    dane().TSub(165, 5, QStringLiteral("40.00"));
    engine::ZmianaWFormularzu(dane());
    kliknijPozycje(165);
    ASSERT_NE(okno(), nullptr);
    ASSERT_EQ(okno()->ilPole, 3);
    wpiszWOknie(1, QStringLiteral("100.00"));
    pisz(QStringLiteral("<X>"));
    ASSERT_EQ(okno(), nullptr);
    EXPECT_EQ(dane().WSub(165, 2), Decimal(100));
    EXPECT_EQ(dane().WSub(165, 5), Decimal(40));
    EXPECT_EQ(dane().WNOgrSub(165, 1), Decimal(140));
}

// Switching the additional totals on keeps a typed amount as row 1 of its window: window 20 of
// the program's service is the 2018 row of positions 85 to 88, whose rows 100 and 50 disagree
// with the 500 typed, so they are cleared and 500 becomes row 1; a column whose rows agree (86,
// 30 in row 1 and its own value 30) is left alone.
TEST_F(Pit36Totals2018, SwitchingTheOptionOnMakesATypedAmountRowOne) {
    otworz(1);
    engine::FormularzDane& fd = dane();
    fd.TSub(85, 1, QStringLiteral("500.00"));
    fd.TSub(85, 2, QStringLiteral("100.00"));
    fd.TSub(85, 3, QStringLiteral("50.00"));
    fd.TSub(86, 1, QStringLiteral("30.00"));
    fd.TSub(86, 2, QStringLiteral("30.00"));
    auto* sumatory = program->registry().service<pit36::SumatoryPit36>();
    ASSERT_NE(sumatory, nullptr);
    sumatory->PODSUMUJSUMATORPIT36(fd, 20, true, true);
    EXPECT_EQ(fd.WSub(85, 2), Decimal(500));
    EXPECT_EQ(fd.WSub(85, 3), Decimal(0));
    EXPECT_EQ(fd.W(85), Decimal(500));
    EXPECT_EQ(fd.WSub(86, 2), Decimal(30));
}

} // namespace
