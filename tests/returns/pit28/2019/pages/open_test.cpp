// PIT-28 opened in the program's form window offscreen: five pages filled from the set, each
// spouse's own return in a joint set, the rate cells page 1 locks by the PIT-28/B count, the
// typed 1% kept, the check before printing and the printed form.
#include "tests/support/FormsTreeActions.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/OnePersonReturnTests.h"
#include "tests/support/PdfWords.h"
#include "tests/support/ProgramTest.h"

#include "document/Serializator.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "frame/FrameContext.h"
#include "returns/pit28/2019/open/Pit28Opener.h"
#include "returns/pit28/2019/pages/Pit28Pages.h"
#include "returns/pit28/open/Pit28Opener.h"
#include "suite/Dialogs.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class Pit28Open : public testsupport::JednoZeznanieTest<&engine::FormularzZestawienie::lPit28> {
  protected:
    // A set in settlement mode `mode` with the taxpayer's PIT-28 (and the spouse's when asked).
    void openSet(int mode, bool malzonek = false) { JednoZeznanieTest::openSet(mode, true, malzonek); }
};

TEST_F(Pit28Open, OpensFivePagesAndComputesAsTheUserTypes) {
    openSet(1);
    engine::oknoFormularza().TypFormularza = pit28::kTypPit28;
    engine::oknoFormularza().KtoSklada = 0;
    engine::UruchomFormularzAktualny();
    engine::FormSession& s = engine::session();
    ASSERT_TRUE(s.JestFormularz);
    ASSERT_EQ(s.F.size(), 5);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(page(n).nr, n);
        EXPECT_EQ(page(n).nrmax, 5);
    }
    const engine::OknoFormularza& o = engine::oknoFormularza();
    EXPECT_EQ(o.TypFormularza, pit28::kTypPit28);
    EXPECT_EQ(o.FormKolor, engine::kolorRGB(220, 220, 220));
    EXPECT_EQ(o.FormCiemny, engine::kolorRGB(150, 150, 150));
    engine::FormularzDane& fd = *s.oAktywnyFormularzDane;
    EXPECT_EQ(&fd, set->ZnajdzFormularz(1, QStringLiteral("PIT28")));
    EXPECT_EQ(page(1).pole(5)->tresc, QStringLiteral("2019"));

    type(1, 23, QStringLiteral("10000")); // position 20: own activity at 5,5%
    EXPECT_EQ(fd.W(25), suite::Decimal(10000));
    EXPECT_EQ(page(1).pole(28)->tresc, fd.Pole(25)); // row 1 total
    EXPECT_EQ(page(1).pole(43)->tresc, fd.Pole(40)); // row 5 at 5,5%
    EXPECT_EQ(page(2).pole(21)->tresc, fd.Pole(92)); // the tax base at 5,5% on page 2
    EXPECT_EQ(page(3).pole(5)->tresc, fd.Pole(102)); // its lump sum on page 3
    EXPECT_EQ(fd.W(102), suite::Decimal(550));
}

// Each spouse files their own PIT-28, also when the set is settled jointly.
TEST_F(Pit28Open, EachSpouseOpensTheirOwnReturn) {
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        openSet(mode, true);
        for (int osoba : {0, 1}) {
            ASSERT_TRUE(pit28::UruchomPit28(osoba));
            EXPECT_EQ(engine::oknoFormularza().KtoSklada, osoba);
            EXPECT_EQ(engine::session().oAktywnyFormularzDane,
                      set->ZnajdzFormularz(osoba + 1, QStringLiteral("PIT28")));
        }
    }
}

// Each spouse's PIT-28 node of the forms tree opens that spouse's return, in a joint set too.
TEST_F(Pit28Open, EachTreeNodeOpensItsPersonsReturn) {
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        openSet(mode, true);
        const std::vector<document::Akcja> akcje = testsupport::akcjeDrzewa(*set, pit28::kTypPit28);
        ASSERT_EQ(akcje.size(), 2u);
        for (const document::Akcja& a : akcje) {
            const int osoba = a.argumenty.osoba.value_or(0);
            ASSERT_TRUE(frame::context().Serializator->uruchom(a));
            EXPECT_EQ(engine::session().oAktywnyFormularzDane,
                      set->ZnajdzFormularz(osoba + 1, QStringLiteral("PIT28")));
        }
        EXPECT_NE(akcje[0].argumenty.osoba, akcje[1].argumenty.osoba);
    }
}

TEST_F(Pit28Open, NoReturnForThePersonOpensNothing) {
    openSet(2);
    EXPECT_FALSE(pit28::UruchomPit28(1));
}

// Rows 2 and 6 come from the PIT-28/B copies while the person has any; totals, row 5 and the
// shares are never typed.
struct LockCase {
    int osoba;         // whose PIT-28 is open
    int kopie[2];      // PIT-28/B copies of the taxpayer and the spouse
    bool wiersze2i6;   // rows 2 and 6 open
};

class Pit28Locks : public Pit28Open, public ::testing::WithParamInterface<LockCase> {};

TEST_P(Pit28Locks, FollowThePersonsAnnexCount) {
    const LockCase& c = GetParam();
    openSet(3, true);
    set->nPit28Pit28B[1] = c.kopie[0];
    set->nPit28Pit28B[2] = c.kopie[1];
    ASSERT_TRUE(pit28::UruchomPit28(c.osoba));
    for (int n = 1; n <= 74; ++n) {
        const bool wpisywana = (n >= 22 && n <= 27) || n == 36 || n == 37 || n == 39;
        const bool zZalacznikow = (n >= 29 && n <= 34) || (n >= 50 && n <= 57);
        if (n < 22) continue;
        EXPECT_EQ(page(1).pole(n)->editable, wpisywana || (zZalacznikow && c.wiersze2i6)) << "pole " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Annexes, Pit28Locks,
                         ::testing::Values(LockCase{0, {0, 0}, true}, LockCase{0, {1, 0}, false},
                                           LockCase{0, {0, 2}, true}, LockCase{1, {0, 2}, false},
                                           LockCase{1, {1, 0}, true}));

// A change with no field only re-applies the identifier box: no lock, no recompute.
TEST_F(Pit28Open, AChangeWithoutAFieldOnlyUpdatesTheIdentifierBox) {
    openSet(1);
    ASSERT_TRUE(pit28::UruchomPit28(0));
    set->nPit28Pit28B[1] = 1;
    page(1).pole(23)->tresc = QStringLiteral("500");
    pit28::ZMIANAPIT28(1, 0);
    EXPECT_TRUE(page(1).pole(29)->editable);
    EXPECT_TRUE(set->ZnajdzFormularz(1, QStringLiteral("PIT28"))->Pole(20).isEmpty() ||
                set->ZnajdzFormularz(1, QStringLiteral("PIT28"))->W(20) == suite::Decimal(0));
    pit28::ZMIANAPIT28(1, 23);
    EXPECT_FALSE(page(1).pole(29)->editable);
    EXPECT_EQ(set->ZnajdzFormularz(1, QStringLiteral("PIT28"))->W(20), suite::Decimal(500));
}

// The 1% as typed reaches sub-field 2 of 139 before the recompute; an unchanged field leaves it.
TEST_F(Pit28Open, KeepsTheTypedOnePercent) {
    openSet(1);
    ASSERT_TRUE(pit28::UruchomPit28(0));
    engine::FormularzDane& fd = *engine::session().oAktywnyFormularzDane;
    type(1, 23, QStringLiteral("100000")); // 5500 lump sum, so up to 55.00 may go to the organisation
    type(4, 14, QStringLiteral("0000012345"));
    type(4, 15, QStringLiteral(" 25.00 "));
    EXPECT_EQ(fd.Sub(139, 2)->cZawartosc, QStringLiteral("25.00"));
    fd.TSub(139, 2, QStringLiteral("7.00"));
    page(4).pole(15)->tresc = page(4).pole(15)->poptresc;
    page(4).Zmiana(4, 15, nullptr, nullptr);
    EXPECT_EQ(fd.Sub(139, 2)->cZawartosc, QStringLiteral("7.00"));
    type(4, 16, QStringLiteral("cel"));
    EXPECT_EQ(fd.Sub(139, 2)->cZawartosc, QStringLiteral("7.00"));
}

// Part L takes no entry while the taxpayer is exempt from all revenue.
TEST_F(Pit28Open, ExemptionFromAllRevenueLocksPartL) {
    openSet(1);
    ASSERT_TRUE(pit28::UruchomPit28(0));
    EXPECT_TRUE(page(4).pole(1)->editable);
    type(3, 24, QStringLiteral("1"));
    EXPECT_FALSE(page(4).pole(1)->editable);
    EXPECT_FALSE(page(4).pole(13)->editable);
    type(3, 24, QStringLiteral("3"));
    EXPECT_TRUE(page(4).pole(13)->editable);
    EXPECT_FALSE(page(4).pole(12)->editable);
}

struct CheckCase {
    int mode;
    const char* nip;
    const char* pesel;
    bool pyta;
};

class Pit28Check : public Pit28Open, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(Pit28Check, AsksBeforePrintingOnlyWithoutAnyIdentifier) {
    const CheckCase& c = GetParam();
    openSet(c.mode);
    ASSERT_TRUE(pit28::UruchomPit28(0));
    page(1).pole(2)->tresc = QString::fromUtf8(c.nip);
    page(1).pole(3)->tresc = QString::fromUtf8(c.pesel);
    auto& lista = engine::FormularzPoprawny();
    lista.assign(1, {QString(), true});
    engine::oknoFormularza().SprawdzFormularz();
    ASSERT_FALSE(lista.empty());
    EXPECT_EQ(lista[0].first, QStringLiteral("PIT-28"));
    const QList<std::pair<QString, bool>> braki(lista.begin() + 1, lista.end());
    if (c.pyta)
        EXPECT_EQ(braki, (QList<std::pair<QString, bool>>{{QStringLiteral("w poz.1"), false}}));
    else
        EXPECT_TRUE(braki.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Identifiers, Pit28Check,
                         ::testing::Values(CheckCase{1, "", "", true}, CheckCase{1, "  ", " ", true},
                                           CheckCase{1, "5260001246", "", false},
                                           CheckCase{1, "", "85010112345", false}, CheckCase{2, "", "", true}));

// Printing asks once, in the Part's words, when both identifiers are blank, in a joint set too;
// answering no prints nothing.
struct QuestionCase {
    int mode;
    const char* nip;
    bool pyta;
};

class Pit28PrintQuestion : public Pit28Open, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(Pit28PrintQuestion, AskedOnlyWithoutIdentifiers) {
    const QuestionCase& c = GetParam();
    openSet(c.mode);
    ASSERT_TRUE(pit28::UruchomPit28(0));
    type(1, 2, QString::fromUtf8(c.nip));
    const Wydruk w = drukujOdpowiadajacNie(QStringLiteral("pytanie.pdf"));
    if (c.pyta) {
        EXPECT_EQ(w.pytania, QStringList{QStringLiteral("Żadne pole w poz.1 formularza PIT-28 nie zostało wypełnione. "
                                                        "Czy na pewno chcesz wydrukować wybrany formularz?")});
        EXPECT_FALSE(w.wydrukowano);
    } else {
        EXPECT_TRUE(w.pytania.isEmpty()) << w.pytania.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(w.wydrukowano);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Pit28PrintQuestion,
                         ::testing::Values(QuestionCase{1, "", true}, QuestionCase{2, " ", true},
                                           QuestionCase{2, "5260001246", false}));

using testsupport::Slowo;
using testsupport::znajdz;

TEST_F(Pit28Open, PrintsFivePagesWithTheirPageBoxes) {
    openSet(1);
    ASSERT_TRUE(pit28::UruchomPit28(0));
    page(1).pole(2)->tresc = QStringLiteral("5260001246");
    const QString pdf = dir.filePath(QStringLiteral("pit28.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DRUKUJFORMULARZ();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QList<Slowo> slowa = testsupport::slowaPdf(pdf);
    ASSERT_EQ(testsupport::stronPdf(slowa), 5);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const Slowo* numer = znajdz(slowa, n, QStringLiteral("%1/5").arg(n));
        ASSERT_NE(numer, nullptr);
        // The variant in small type sits a little off the page number's line.
        const Slowo* wariant = znajdz(slowa, n, QStringLiteral("(22)"));
        ASSERT_NE(wariant, nullptr);
        EXPECT_NEAR(wariant->y, numer->y, 0.02);
        EXPECT_NE(znajdz(slowa, n, QStringLiteral("PIT-28"), numer->y), nullptr);
        // Odd pages have the box at the right, even ones at the left.
        if (n % 2) EXPECT_GT(numer->x, 1530.0 / 2100);
        else EXPECT_LT(numer->x, 565.0 / 2100);
    }
    // "100%" in the total column, between rows 7 and 8 of part C.
    const Slowo* sto = znajdz(slowa, 1, QStringLiteral("100%"));
    ASSERT_NE(sto, nullptr);
    EXPECT_GT(sto->x, 1690.0 / 2100);
    // Below row 7's label ("... od 38 do 45"), above row 8's ("... od 47 do 55").
    const Slowo* wiersz7 = znajdz(slowa, 1, QStringLiteral("38"));
    const Slowo* wiersz8 = znajdz(slowa, 1, QStringLiteral("47"));
    ASSERT_NE(wiersz7, nullptr);
    ASSERT_NE(wiersz8, nullptr);
    EXPECT_GT(sto->y, wiersz7->y);
    EXPECT_LT(sto->y, wiersz8->y);
}

TEST_F(Pit28Open, TheWholeSetPrintsTheFivePages) {
    openSet(1);
    const QString pdf = dir.filePath(QStringLiteral("zestaw.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DrukujWszystkieFormularze(*set);
    const QList<Slowo> slowa = testsupport::slowaPdf(pdf);
    ASSERT_EQ(testsupport::stronPdf(slowa), 5);
    for (int n = 1; n <= 5; ++n)
        EXPECT_NE(znajdz(slowa, n, QStringLiteral("%1/5").arg(n)), nullptr) << n;
}

} // namespace
