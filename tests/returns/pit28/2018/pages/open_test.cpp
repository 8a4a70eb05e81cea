// The 2018 PIT-28 in the 2018 program's form window offscreen: opened by its form type on four
// tabs in its colours, each spouse's own return in a joint set, part C's rows opened by the person's
// annexes, the typed 1% kept, typing on pages 2 and 3, part L locked while exempt, the printed
// pages and print-all.
#include "tests/support/FormsTreeActions.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/OnePersonReturnTests.h"
#include "tests/support/PdfWords.h"

#include "document/Serializator.h"
#include "document/SetFile.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "frame/FrameContext.h"
#include "returns/pit28/2018/open/Pit28Opener.h"
#include "returns/pit28/2018/pages/Pit28Pages.h"
#include "returns/pit28/open/Pit28Opener.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

namespace r18 = pit28::rok2018;

class Pit28Open2018 : public testsupport::JednoZeznanieTest<&engine::FormularzZestawienie::lPit28> {
  protected:
    Pit28Open2018() : JednoZeznanieTest(editions::edition2018(), editions::registerForms2018) {}
};

// The "Pit-28" tree item reopens the form by its type: four tabs in the form's greys.
TEST_F(Pit28Open2018, OpensByItsFormTypeOnFourTabs) {
    openSet(1);
    engine::oknoFormularza().TypFormularza = pit28::kTypPit28;
    engine::oknoFormularza().KtoSklada = 0;
    engine::UruchomFormularzAktualny();
    engine::FormSession& s = engine::session();
    ASSERT_TRUE(s.JestFormularz);
    ASSERT_EQ(s.F.size(), 4);
    EXPECT_EQ(testsupport::pasekStron().liczbaZakladek(), 4);
    const int pola[] = {r18::kPolStrony1, r18::kPolStrony2, r18::kPolStrony3, r18::kPolStrony4};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(page(n).nr, n);
        EXPECT_EQ(page(n).nrmax, 4);
        EXPECT_EQ(page(n).ilPole, pola[n - 1]);
    }
    const engine::OknoFormularza& o = engine::oknoFormularza();
    EXPECT_EQ(o.TypFormularza, pit28::kTypPit28);
    EXPECT_EQ(o.FormSzary, engine::kolorRGB(220, 220, 220));
    EXPECT_EQ(o.FormCiemny, engine::kolorRGB(150, 150, 150));
    EXPECT_EQ(s.oAktywnyFormularzDane, set->ZnajdzFormularz(1, QStringLiteral("PIT28")));
    EXPECT_EQ(page(1).pole(5)->tresc, QStringLiteral("2018"));
}

// Revenue typed in row 1 at 10% (field 24, position 23) reaches the pages: row 1's total, the
// base at 10% on page 2 (field 23, 95) and the lump sum at 10% on page 3 (field 6, 105).
TEST_F(Pit28Open2018, TypedRevenueReachesEveryPage) {
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit28(0));
    type(1, 24, QStringLiteral("1000"));
    EXPECT_EQ(dane().W(23), suite::Decimal(1000));
    EXPECT_EQ(page(1).pole(27)->tresc, dane().Pole(26));
    EXPECT_EQ(dane().W(26), suite::Decimal(1000));
    EXPECT_EQ(page(2).pole(23)->tresc, dane().Pole(95));
    EXPECT_EQ(dane().W(95), suite::Decimal(1000));
    EXPECT_EQ(page(3).pole(6)->tresc, dane().Pole(105));
    EXPECT_EQ(dane().W(105), suite::Decimal(100));
}

// A 2018 set settled jointly holds the spouse's PIT-28 when a file of an earlier edition lists
// one (its early layout: mode "2", element 11 the taxpayer's PIT-28, element 31 the spouse's).
// The lump sum is never taxed jointly, so each of the forms tree's PIT-28 nodes opens its own
// person's return.
TEST_F(Pit28Open2018, AJointSetFromAnEarlierFileOpensEachSpousesOwnReturn) {
    suite::Value::Array rekordy(99, suite::Value(QString()));
    rekordy[0] = suite::Value("stary format");
    rekordy[1] = suite::Value("2");
    rekordy[10] = suite::Value("1");
    rekordy[30] = suite::Value("1");
    const QString plik = dir.filePath(QStringLiteral("wczesniejszy.pit"));
    ASSERT_TRUE(document::zapiszPlikZestawu(plik, document::zakodujPlikZestawu({}, rekordy)));
    ASSERT_TRUE(frame::context().Serializator->Otworz(plik));
    const auto& z = engine::session().oAktywneZestawienie;
    ASSERT_TRUE(z);
    ASSERT_EQ(z->nSklada, 2);
    ASSERT_NE(z->ZnajdzFormularz(2, QStringLiteral("PIT28")), nullptr);

    const std::vector<document::Akcja> akcje = testsupport::akcjeDrzewa(*z, pit28::kTypPit28);
    ASSERT_EQ(akcje.size(), 2u);
    for (const document::Akcja& a : akcje) {
        const int osoba = a.argumenty.osoba.value_or(0);
        SCOPED_TRACE(osoba);
        ASSERT_TRUE(frame::context().Serializator->uruchom(a));
        EXPECT_EQ(engine::oknoFormularza().KtoSklada, osoba);
        EXPECT_EQ(engine::session().oAktywnyFormularzDane,
                  z->ZnajdzFormularz(osoba + 1, QStringLiteral("PIT28")));
    }
    EXPECT_NE(akcje[0].argumenty.osoba, akcje[1].argumenty.osoba);
}

// Jointly or separately, a spouse without a PIT-28 opens none: the taxpayer's is not shown for
// the spouse.
TEST_F(Pit28Open2018, ASpouseWithoutAReturnOpensNothing) {
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        openSet(mode, true, false);
        EXPECT_FALSE(r18::UruchomPit28(1));
        ASSERT_TRUE(r18::UruchomPit28(0));
        EXPECT_EQ(engine::session().oAktywnyFormularzDane, set->ZnajdzFormularz(1, QStringLiteral("PIT28")));
    }
}

TEST_F(Pit28Open2018, IdentifierKindSelectsTheBox) {
    expectRodzajIdentyfikatoraWybieraPole(r18::UruchomPit28);
}

// Which rows of part C take typing, by the annexes the person has: a PIT-28/A fills rows 1, 3
// and 6, a PIT-28/B rows 2 and 6; row 4, row 5, the totals and the shares never.
struct LockCase {
    int pit28a, pit28b;
    std::initializer_list<int> wiersze; // rows open for typing
};

const LockCase kBlokady[] = {{0, 0, {1, 2, 3, 6}}, {1, 0, {2}}, {0, 1, {1, 3}}, {1, 2, {}}};

class Pit28Locks2018 : public Pit28Open2018, public ::testing::WithParamInterface<LockCase> {};

TEST_P(Pit28Locks2018, FollowThePersonsAnnexes) {
    const LockCase& c = GetParam();
    openSet(1);
    set->nPit28Pit28A[1] = c.pit28a;
    set->nPit28Pit28B[1] = c.pit28b;
    ASSERT_TRUE(r18::UruchomPit28(0));
    // Page 1's rate fields by row; the totals (27, 34, 37, 39, 48, 57) follow no row.
    const std::map<int, std::pair<int, int>> wiersze{{1, {21, 26}}, {2, {28, 33}}, {3, {35, 36}}, {4, {38, 38}},
                                                     {5, {40, 47}}, {6, {49, 56}}, {7, {58, 65}}, {8, {66, 73}}};
    const std::set<int> otwarte(c.wiersze);
    for (int n = 21; n <= 73; ++n) {
        int wiersz = 0;
        for (const auto& [r, zakres] : wiersze)
            if (n >= zakres.first && n <= zakres.second) wiersz = r;
        EXPECT_EQ(page(1).pole(n)->editable, otwarte.contains(wiersz)) << "pole " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Annexes, Pit28Locks2018, ::testing::ValuesIn(kBlokady));

// A hook call with no field only re-applies the identifier box: no lock, no recompute.
TEST_F(Pit28Open2018, AChangeWithoutAFieldOnlyUpdatesTheIdentifierBox) {
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit28(0));
    set->nPit28Pit28A[1] = 1;
    page(1).pole(24)->tresc = QStringLiteral("500");
    r18::ZmianaPit28_2018(1, 0);
    EXPECT_TRUE(page(1).pole(21)->editable);
    EXPECT_EQ(dane().W(23), suite::Decimal(0));
    r18::ZmianaPit28_2018(1, 24);
    EXPECT_FALSE(page(1).pole(21)->editable);
    EXPECT_EQ(dane().W(23), suite::Decimal(500));
}

class Pit28OnePercent2018 : public Pit28Open2018,
                            public ::testing::WithParamInterface<testsupport::JedenProcentCase> {};

TEST_P(Pit28OnePercent2018, KeepsWhatWasTyped) {
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit28(0));
    expectZapamietanyJedenProcent(GetParam(), 140, [](int strona, int pole, bool) { r18::ZmianaPit28_4(strona, pole); });
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Pit28OnePercent2018,
                         ::testing::ValuesIn(testsupport::kPrzypadkiJednegoProcentu),
                         [](const auto& i) { return std::to_string(i.index); });

// Typed on page 4 with a KRS and a lump sum of 1234: the field shows the typed 50 as its cap,
// 1% of 119 (12.34), which is kept; 140 is that cut down to full tens of grosze.
TEST_F(Pit28Open2018, TypedOnePercentIsCappedByTheComputation) {
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit28(0));
    type(1, 25, QStringLiteral("7258.82")); // 24: row 1 at 17%, 1234 of lump sum
    ASSERT_EQ(dane().W(119), suite::Decimal(1234));
    type(4, 14, QStringLiteral("0000012345"));
    type(4, 15, QStringLiteral("50"));
    EXPECT_EQ(dane().Sub(140, 2)->cZawartosc, QStringLiteral("12.34"));
    EXPECT_EQ(dane().Pole(140), QStringLiteral("12.30"));
}

// Part L takes no entry while the taxpayer is exempt from all revenue (122 = 1).
TEST_F(Pit28Open2018, ExemptionFromAllRevenueLocksPartL) {
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit28(0));
    EXPECT_TRUE(page(4).pole(1)->editable);
    EXPECT_FALSE(page(4).pole(12)->editable);
    type(3, 23, QStringLiteral("1"));
    EXPECT_FALSE(page(4).pole(1)->editable);
    EXPECT_FALSE(page(4).pole(13)->editable);
    type(3, 23, QStringLiteral("2"));
    EXPECT_TRUE(page(4).pole(13)->editable);
    EXPECT_FALSE(page(4).pole(12)->editable);
}

using testsupport::Slowo;
using testsupport::znajdz;

// The printout: four pages, each with the banner's portal address and the page box "n/4" with
// "PIT-28/PIT-28S" and "(21)", at the right on pages 1 and 3, at the left on 2 and 4.
TEST_F(Pit28Open2018, PrintsFourPagesWithTheirBannersAndPageBoxes) {
    openSet(1);
    ASSERT_TRUE(r18::UruchomPit28(0));
    expectNumeryStron(QStringLiteral("pit28_2018.pdf"), 4, 21);
    const QList<Slowo> slowa = testsupport::slowaPdf(dir.filePath(QStringLiteral("pit28_2018.pdf")));
    const QStringList adres = sections::adresPortaluEDeklaracji().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_FALSE(adres.isEmpty());
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const Slowo* numer = znajdz(slowa, n, QStringLiteral("%1/4").arg(n));
        ASSERT_NE(numer, nullptr);
        EXPECT_NE(znajdz(slowa, n, QStringLiteral("PIT-28/PIT-28S"), numer->y), nullptr);
        EXPECT_NE(znajdz(slowa, n, adres.last()), nullptr);
        EXPECT_NE(znajdz(slowa, n, QStringLiteral("elektronicznej:")), nullptr);
    }
    for (const char* s : {"ZEZNANIE", "WYSOKOŚCI", "UZYSKANEGO", "PRZYCHODU,"})
        EXPECT_NE(znajdz(slowa, 1, QString::fromUtf8(s)), nullptr) << s;
}

// Printing the whole set prints the PIT-28's four 2018 pages.
TEST_F(Pit28Open2018, TheWholeSetPrintsTheFourPages) {
    openSet(1);
    const QString pdf = dir.filePath(QStringLiteral("zestaw.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DrukujWszystkieFormularze(*set);
    const QList<Slowo> slowa = testsupport::slowaPdf(pdf);
    ASSERT_EQ(testsupport::stronPdf(slowa), 4);
    for (int n = 1; n <= 4; ++n)
        EXPECT_NE(znajdz(slowa, n, QStringLiteral("%1/4").arg(n)), nullptr) << n;
}

} // namespace
