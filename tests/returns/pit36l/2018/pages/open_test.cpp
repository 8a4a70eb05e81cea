// The 2018 PIT-36L in the 2018 program's form window offscreen: opened by its form type on four
// tabs in its colours, each spouse's own, the refresh before the first page shows, the page
// hooks as the program installs them, the side calculators on page 3, the foreign-tax worksheet
// window over 45 and the printed pages.
#include "tests/support/MainReturnTests.h"
#include "tests/support/OnePersonReturnTests.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/pit36l/2018/open/Pit36LOpener.h"
#include "returns/pit36l/2018/pages/Pit36LPages.h"
#include "returns/pit36l/open/Pit36LOpener.h"
#include "returns/pit36l/pages/Pit36LWiersze.h"
#include "returns/common/KreatoryZeznan.h"

#include <utility>

namespace {

namespace r18 = pit36l::rok2018;

class Pit36LOpen2018 : public testsupport::JednoZeznanieTest<&engine::FormularzZestawienie::lPit36L> {
  protected:
    Pit36LOpen2018() : JednoZeznanieTest(editions::edition2018(), editions::registerForms2018) {}
};

// The "Pit-36L" tree item reopens the form by its type: the form name, four tabs and its colours.
TEST_F(Pit36LOpen2018, OpensByItsFormTypeOnFourTabsWithItsColours) {
    openSet(1);
    engine::oknoFormularza().TypFormularza = pit36l::kTypPit36L;
    engine::oknoFormularza().KtoSklada = 0;
    engine::UruchomFormularzAktualny();
    engine::FormSession& s = engine::session();
    ASSERT_TRUE(s.JestFormularz);
    ASSERT_EQ(s.F.size(), 4);
    EXPECT_EQ(testsupport::pasekStron().liczbaZakladek(), 4);
    const engine::OknoFormularza& o = engine::oknoFormularza();
    EXPECT_EQ(o.TypFormularza, pit36l::kTypPit36L);
    EXPECT_EQ(o.FormSzary, engine::kolorRGB(220, 220, 220));
    EXPECT_EQ(o.FormCiemny, engine::kolorRGB(150, 150, 150));
    EXPECT_EQ(o.FormKolor, engine::kolorRGB(250, 250, 120));
    EXPECT_EQ(s.oAktywnyFormularzDane, set->ZnajdzFormularz(1, QStringLiteral("PIT36L")));
    const int pol[] = {r18::kPolStrony1, r18::kPolStrony2, r18::kPolStrony3, r18::kPolStrony4};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(s.F[n]->ilPole, pol[n]) << n + 1;
}

// Each spouse files their own return, in a joint set too; none for the spouse opens nothing.
TEST_F(Pit36LOpen2018, EachSpouseOpensTheirOwnAndAMissingOneNothing) {
    expectKazdyOtwieraSwoje(r18::UruchomPit36L, QStringLiteral("PIT36L"));
}

// A shown form is closed first, so what was typed into it is in its data; the new form opens
// on page 1 with the advances already summed (the refresh runs before the page shows).
TEST_F(Pit36LOpen2018, ClosesTheShownFormAndOpensComputed) {
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit36L(0));
    page(1).pole(19)->tresc = QStringLiteral("700");
    engine::FormularzDane* fd = &dane();
    ASSERT_TRUE(r18::UruchomPit36L(0));
    EXPECT_EQ(fd->W(17), suite::Decimal(700));
    EXPECT_EQ(dane().W(53), suite::Decimal(700));
    EXPECT_EQ(dane().W(55), suite::Decimal(700));
    EXPECT_EQ(page(2).pole(25)->tresc, dane().Pole(55));
    EXPECT_EQ(testsupport::pasekStron().Wybrana(), testsupport::pasekStron().Zakladka(1));
}

// Page 1's hook locks the year of 12 until 11 is ticked; the second year stays read-only.
TEST_F(Pit36LOpen2018, TickingElevenOpensTheFirstYearOfTwelve) {
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit36L(0));
    EXPECT_FALSE(page(1).pole(13)->editable);
    type(1, 10, QStringLiteral("1"));
    EXPECT_TRUE(page(1).pole(13)->editable);
    EXPECT_FALSE(page(1).pole(14)->editable);
    type(1, 10, QStringLiteral("0"));
    EXPECT_FALSE(page(1).pole(13)->editable);
}

// The wizards the page fields start, counted.
struct KreatoryLiczone : zeznania::KreatoryZeznan {
    int us = 0, opp = 0;
    void KreatorUS() override { ++us; }
    void KreatorOPP() override { ++opp; }
    void KreatorDS(int, int) override {}
};

// The tax office (page 1, field 4) and the KRS number (page 4, field 1) start their wizards
// through the open set; without a set neither starts anything.
TEST_F(Pit36LOpen2018, OfficeAndKrsFieldsStartTheirWizardsOnlyWithASet) {
    auto kreatory = std::make_shared<KreatoryLiczone>();
    program->registry().provide<zeznania::KreatoryZeznan>(kreatory);
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit36L(0));
    ASSERT_TRUE(page(1).pole(4)->bWykonaj);
    ASSERT_TRUE(page(4).pole(1)->bWykonaj);
    page(1).pole(4)->bWykonaj();
    page(4).pole(1)->bWykonaj();
    EXPECT_EQ(kreatory->us, 1);
    EXPECT_EQ(kreatory->opp, 1);
    auto zestaw = std::exchange(engine::session().oAktywneZestawienie, nullptr);
    page(1).pole(4)->bWykonaj();
    page(4).pole(1)->bWykonaj();
    engine::session().oAktywneZestawienie = zestaw;
    EXPECT_EQ(kreatory->us, 1);
    EXPECT_EQ(kreatory->opp, 1);
}

// The page-1 hook repaints page 1 whatever page it is given; a forced page-2 call while page 3
// is shown marks nothing; an unchanged field recomputes nothing.
TEST_F(Pit36LOpen2018, HooksRepaintTheirOwnPageOnly) {
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit36L(0));
    for (int n = 1; n <= 4; ++n)
        page(n).przerysuj = false;
    r18::ZmianaPit36L(2, 1, true);
    EXPECT_TRUE(page(1).przerysuj);
    EXPECT_FALSE(page(2).przerysuj);

    engine::GrupaZakladek& pasek = testsupport::pasekStron();
    pasek.ustawAktywna(pasek.Zakladka(3));
    page(3).Aktywuj(&pasek, pasek.Zakladka(3));
    for (int n = 1; n <= 4; ++n)
        page(n).przerysuj = false;
    pit36l::ZmianaPit36L_2(2, 1, true);
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(page(n).przerysuj) << n;

    // 53 changed behind the page's back stays until something on the page changes.
    engine::CPole& zaliczka = *page(1).pole(19);
    zaliczka.tresc = zaliczka.poptresc = dane().Pole(17);
    dane().T(53, QStringLiteral("5.00"));
    page(1).Zmiana(1, 19, nullptr, nullptr);
    EXPECT_EQ(dane().Pole(53), QStringLiteral("5.00"));
}

// The side calculators' forced call of the page-2 hook recomputes the return: 110 written by the
// calculator (page 3's field 55) reaches the amount to pay, 114.
TEST_F(Pit36LOpen2018, ForcedPageTwoHookRecomputes) {
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit36L(0));
    expectWymuszonaZmianaPrzelicza(pit36l::ZmianaPit36L_2, 3, 110, 114, 59);
}

class Pit36LOnePercent2018 : public Pit36LOpen2018,
                             public ::testing::WithParamInterface<testsupport::JedenProcentCase> {};

TEST_P(Pit36LOnePercent2018, KeepsWhatWasTyped) {
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit36L(0));
    expectZapamietanyJedenProcent(GetParam(), 142, r18::ZmianaPit36L_4);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Pit36LOnePercent2018, ::testing::ValuesIn(testsupport::kPrzypadkiJednegoProcentu),
                         [](const auto& i) { return std::to_string(i.index); });

TEST_F(Pit36LOpen2018, PrintsItsFourPagesWithTheirPageBoxes) {
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit36L(0));
    type(1, 1, QStringLiteral("5260001246"));
    const QString pdf = dir.filePath(QStringLiteral("pit36l_2018.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DRUKUJFORMULARZ();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QList<testsupport::Slowo> slowa = testsupport::slowaPdf(pdf);
    ASSERT_EQ(testsupport::stronPdf(slowa), 4);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NE(testsupport::znajdz(slowa, n, QStringLiteral("%1/4").arg(n)), nullptr);
        EXPECT_NE(testsupport::znajdz(slowa, n, QStringLiteral("(15)")), nullptr);
        EXPECT_NE(testsupport::znajdz(slowa, n, QStringLiteral("PIT-36L/PIT-36LS")), nullptr);
    }
    EXPECT_NE(testsupport::znajdz(slowa, 1, QStringLiteral("ZEZNANIE")), nullptr);
}

// Page 3 of the open return, a click away from the calculators.
class Pit36LCalculators2018
    : public testsupport::ZeznanieNaStronie<&engine::FormularzZestawienie::lPit36L, r18::UruchomPit36L> {
  protected:
    Pit36LCalculators2018() : ZeznanieNaStronie(3, editions::edition2018(), editions::registerForms2018) {}
};

TEST_F(Pit36LCalculators2018, TheFlatRateAndForeignRevenueFieldsOpenTheirCalculators) {
    testsupport::expectKalkulatory([this](int n) { kliknijPozycje(n); }, {{110, 97}, {111, 99}, {112, 99}});
}

// An amount typed in PIT/X1 reaches 110, and the amount to pay follows on closing.
TEST_F(Pit36LCalculators2018, AnAmountTypedInPitX1ReachesTheReturn) {
    kliknijPozycje(110);
    ASSERT_NE(engine::session().FSum, nullptr);
    testsupport::pisz(QStringLiteral("50<X>"));
    EXPECT_EQ(dane().W(110), suite::Decimal(50));
    EXPECT_EQ(polePozycji(110).tresc, dane().Pole(110));
    EXPECT_EQ(dane().W(114), suite::Decimal(50));
}

// Page 2 of the open return with a PIT/ZG copy of the PIT-36L (its sums through a stand-in):
// revenue abroad 15,000.00, costs 5,000.00, tax paid there 2,500.00.
class Pit36LWorksheet2018
    : public testsupport::ZeznanieNaStronie<&engine::FormularzZestawienie::lPit36L, r18::UruchomPit36L> {
  protected:
    Pit36LWorksheet2018() : ZeznanieNaStronie(2, editions::edition2018(), editions::registerForms2018) {}
    void przedOtwarciem() override {
        zg->sumy[{1, QStringLiteral("PIT36L")}] = {suite::D("15000"), suite::D("5000"), suite::D("2500")};
        zg->kopie[{1, 2}] = 1;
        program->registry().provide<zeznania::UslugiPitZG>(zg);
    }
    std::shared_ptr<testsupport::PitZGStandIn> zg = std::make_shared<testsupport::PitZGStandIn>();
};

// Income 10,000 all abroad: tax 19 % = 1,900, limit 1,900 x 10,000 / 10,000 = 1,900, below the
// 2,500 paid: credit 1,900. The window lies from x 480 to 1930, row 1 level with 45, focused
// with the caret after its text; its rows take no typing.
TEST_F(Pit36LWorksheet2018, OpensFromFortyFiveOverTheComputedRows) {
    kliknijPozycje(45);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->TypSum, 1);
    EXPECT_EQ(okno->ilSum, 1);
    EXPECT_EQ(okno->ilM, 5);
    const double kx = strona().wX / strona().pX, ky = strona().wY / strona().pY;
    EXPECT_NEAR(okno->XX, 480 * kx, 1.0);
    EXPECT_NEAR(okno->XX + okno->wXX, 1930 * kx, 1.0);
    EXPECT_NEAR(okno->YY, (polePozycji(45).pos.y() - 245) * ky, 1.0);
    EXPECT_EQ(okno->aktPole, 1);
    EXPECT_EQ(okno->PoleKursor, okno->pole(1)->tresc.size() + 1);
    const QStringList wiersze{QStringLiteral("10000.00"), QStringLiteral("10000.00"), QStringLiteral("2500.00"),
                              QStringLiteral("1900.00"), QStringLiteral("1900.00")};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(okno->pole(r)->TrescWidoczna(), wiersze[r - 1]) << r;
        EXPECT_FALSE(okno->pole(r)->editable) << r;
    }
    const engine::NazwySumatora& n = engine::nazwySumatora();
    EXPECT_EQ(n.sumatornazwy.value(0), QStringLiteral("Podatnik"));
    EXPECT_EQ(n.sumatornazwywierszy.mid(0, 5),
              (QStringList{QStringLiteral("Dochód osiągnięty za granicą"),
                           QStringLiteral("Łączny dochód (suma kwot z poz. 15 i 20)"),
                           QStringLiteral("Podatek zapłacony za granicą"), QStringLiteral("Obliczony limit odliczenia"),
                           QStringLiteral("Przysługujące odliczenie (do wysokości limitu)")}));
}

// Closing writes row 5 into 45 and recomputes from page 2's field 1 (position 31): 46 = 1,900
// - 1,900 = 0.
TEST_F(Pit36LWorksheet2018, ClosingLeavesFortyFiveAtRowFive) {
    kliknijPozycje(45);
    ASSERT_NE(engine::session().FSum, nullptr);
    testsupport::pisz(QStringLiteral("<X>"));
    EXPECT_EQ(engine::session().FSum, nullptr);
    EXPECT_EQ(dane().Pole(45), QStringLiteral("1900.00"));
    EXPECT_EQ(dane().WSub(45, 6), suite::Decimal(1900));
    EXPECT_EQ(dane().W(46), suite::Decimal(0));
    EXPECT_EQ(polePozycji(45).tresc, dane().Pole(45));
}

// PIT/ZG costs above the revenue: no income abroad, the limit a shown zero, rows 1 and 5 empty.
class Pit36LWorksheetLoss2018 : public Pit36LWorksheet2018 {
  protected:
    void przedOtwarciem() override {
        zg->sumy[{1, QStringLiteral("PIT36L")}] = {suite::D("1000"), suite::D("3000"), suite::D("200")};
        zg->kopie[{1, 2}] = 1;
        program->registry().provide<zeznania::UslugiPitZG>(zg);
    }
};

TEST_F(Pit36LWorksheetLoss2018, ShowsAZeroLimitAndEmptyRows) {
    kliknijPozycje(45);
    engine::Sumator* okno = engine::session().FSum;
    ASSERT_NE(okno, nullptr);
    for (int r : {1, 4, 5}) {
        EXPECT_EQ(dane().WSub(45, r + 1), suite::Decimal(0)) << r;
        // A zero is drawn only where the field shows zeros.
        EXPECT_EQ(okno->pole(r)->zerowpis, r == 4) << r;
    }
}

} // namespace
