// PIT/DS and PIT/MIT opened in the program's form window offscreen: the copy asked for, the
// annex panel, the copies on PIT-36L apart, a reopening past the last copy adding nothing; the
// special-sections wizard started from a block's fields through the registry; the share's check;
// typing computes through; PIT/MIT's refresh puts the identifier box in line with its choice.
#include "tests/support/AnnexOpenTest.h"
#include "tests/support/CopyReopening.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/PdfWords.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/DrawTarget.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/pitds/PitDSRecord.h"
#include "returns/pitds/open/PitDSOpener.h"
#include "returns/pitmit/2019/PitMITRecord.h"
#include "returns/pitds/2019/PitDSRok.h"
#include "returns/pitmit/PitMITRecord.h"
#include "returns/pitmit/2019/open/PitMITOpener.h"
#include "returns/pitmit/open/PitMITOpener.h"
#include "suite/gui/GraphicButton.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using engine::GrupaZakladek;

// The two annexes as the tests open them.
struct Aneks {
    const char* kod;
    const char* tytul;
    int typ;
    int stron;
    bool (*otworz)(int osoba, int gdzie, int kopia, bool dodaj);
    engine::Osoby<int> engine::FormularzZestawienie::* pit36;
    engine::Osoby<int> engine::FormularzZestawienie::* pit36L;
    engine::Osoby<int> engine::OknoFormularza::* ktory;
    std::optional<int> engine::OknoFormularza::* doKtorego;
    // The record's open block, from the registry.
    std::function<bool(int, int, int)> (*blok)(const engine::FormRegistry&);
};

const Aneks kAneksy[] = {
    {"PITDS", "PIT/DS", pitds::kTypPitDS, 4, pitds::UruchomPitDS, &engine::FormularzZestawienie::nPit36PitDS,
     &engine::FormularzZestawienie::nPit36LPitDS, &engine::OknoFormularza::KtorySkladaDS,
     &engine::OknoFormularza::DoKtoregoSkladaDS,
     [](const engine::FormRegistry& r) { return r.service<pitds::OtwieraniePitDS>()->UruchomPitDS; }},
    {"PITMIT", "PIT/MIT", pitmit::kTypPitMIT, 1, pitmit::UruchomPitMIT, &engine::FormularzZestawienie::nPit36PitMIT,
     &engine::FormularzZestawienie::nPit36LPitMIT, &engine::OknoFormularza::KtorySkladaMIT,
     &engine::OknoFormularza::DoKtoregoSkladaMIT,
     [](const engine::FormRegistry& r) { return r.service<pitmit::OtwieraniePitMIT>()->UruchomPitMIT; }},
};

using testsupport::KreatoryNagrywane;

class AnnexOpen : public testsupport::AnnexOpenTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019, true); }
    // A set with the taxpayer's PIT-36 and `pit36` copies of the annex on it, the spouse's
    // `pit36L` on PIT-36L.
    void openSet(const Aneks& a, int pit36, int pit36L = 0) {
        engine::ZakonczenieFormularza();
        set = nowyZestaw(3);
        set->lPit36[1] = true;
        set->StworzFormularze();
        for (int i = 0; i < pit36; ++i)
            ASSERT_NE(set->DodajFormularz(1, QString::fromLatin1(a.kod), QStringLiteral("PIT36")), nullptr);
        for (int i = 0; i < pit36L; ++i)
            ASSERT_NE(set->DodajFormularz(2, QString::fromLatin1(a.kod), QStringLiteral("PIT36L")), nullptr);
    }
    void expectShown(const Aneks& a, int osoba, const char* zeznanie, int nr) const {
        expectShownCopy(a.kod, osoba, zeznanie, nr);
    }
    // Shows page `n` and clicks its field `pole`, scrolled into view.
    void kliknijPole(int n, int pole) {
        // Clicks far apart in time: none makes a double click with the one before.
        engine::oknoFormularza().zegar = [this] { return czas += 10; };
        GrupaZakladek& pasek = testsupport::pasekStron();
        pasek.ustawAktywna(pasek.Zakladka(n));
        page(n).Aktywuj(&pasek, pasek.Zakladka(n));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        const engine::CPole& f = *page(n).pole(pole);
        page(n).Y = f._pos.y() * page(n).wY / page(n).pY - 100;
        testsupport::kliknij(testsupport::srodekPola(page(n), f));
        ASSERT_EQ(page(n).aktPole, pole);
    }
    bool odmowiono() const {
        for (const auto& s : dialogs->shown)
            if (s.text == QStringLiteral("Wartość nieprawidłowa")) return true;
        return false;
    }

    double czas = 0;
};

// --- the copy opener ------------------------------------------------------------------------

TEST_F(AnnexOpen, OneCopyJustAttachedShowsAloneWithItsPages) {
    for (const Aneks& a : kAneksy) {
        SCOPED_TRACE(a.kod);
        openSet(a, 1);
        ASSERT_TRUE(a.otworz(0, 0, 0, false));
        expectShown(a, 1, "PIT36", 1);
        EXPECT_EQ(panel(), QStringLiteral("1/1"));
        EXPECT_FALSE(band().przycisk(5)->isEnabled());
        EXPECT_FALSE(band().przycisk(6)->isEnabled());
        EXPECT_EQ(qobject_cast<QLineEdit*>(band().oFormularz)->text(), QLatin1String(a.tytul));
        EXPECT_EQ(engine::oknoFormularza().TypFormularza, a.typ);
        EXPECT_EQ(testsupport::pasekStron().liczbaZakladek(), a.stron);
        ASSERT_EQ(engine::session().F.size(), a.stron);
        for (int n = 1; n <= a.stron; ++n) {
            EXPECT_EQ(page(n).nr, n);
            EXPECT_EQ(page(n).nrmax, a.stron);
        }
        EXPECT_EQ(engine::oknoFormularza().FormSzary, engine::kolorRGB(220, 220, 220));
        EXPECT_EQ(engine::oknoFormularza().FormCiemny, engine::kolorRGB(150, 150, 150));
        EXPECT_EQ(engine::oknoFormularza().FormKolor, engine::kolorRGB(220, 220, 220));
    }
}

TEST_F(AnnexOpen, TheSecondOfTwoAddsNothingAndThePanelMovesAndAdds) {
    for (const Aneks& a : kAneksy) {
        SCOPED_TRACE(a.kod);
        openSet(a, 2);
        ASSERT_TRUE(a.otworz(0, 0, 1, false));
        expectShown(a, 1, "PIT36", 2);
        EXPECT_EQ(panel(), QStringLiteral("2/2"));
        EXPECT_EQ((*set.*(a.pit36))[1], 2);
        EXPECT_EQ((engine::oknoFormularza().*(a.ktory))[1], 1);
        EXPECT_EQ(engine::oknoFormularza().*(a.doKtorego), 0);

        band().przycisk(5)->lbClick();
        expectShown(a, 1, "PIT36", 1);
        EXPECT_EQ(panel(), QStringLiteral("1/2"));

        band().przycisk(7)->lbClick();
        EXPECT_EQ((*set.*(a.pit36))[1], 3);
        expectShown(a, 1, "PIT36", 3);
        EXPECT_EQ(panel(), QStringLiteral("3/3"));
    }
}

// A copy number past the last (left from before a detach) shows the last copy and attaches
// nothing, by form type and by the record's open block alike.
TEST_F(AnnexOpen, AReopeningPastTheLastCopyShowsTheLastAndAddsNothing) {
    for (const Aneks& a : kAneksy) {
        SCOPED_TRACE(a.kod);
        openSet(a, 2);
        testsupport::reopenPastTheLast({a.typ, a.ktory, a.doKtorego, 0, 2, a.blok(set->registry())}, [&] {
            EXPECT_EQ((*set.*(a.pit36))[1], 2);
            expectShown(a, 1, "PIT36", 2);
            EXPECT_EQ(panel(), QStringLiteral("2/2"));
            EXPECT_EQ((engine::oknoFormularza().*(a.ktory))[1], 1) << "the copy kept for reopening is the one shown";
        });
    }
}

TEST_F(AnnexOpen, APersonWithoutCopiesOpensNothing) {
    for (const Aneks& a : kAneksy) {
        SCOPED_TRACE(a.kod);
        openSet(a, 0);
        EXPECT_FALSE(a.otworz(0, 0, 0, false));
        EXPECT_EQ((*set.*(a.pit36))[1], 0);
        EXPECT_EQ((*set.*(a.pit36L))[1], 0);
    }
}

TEST_F(AnnexOpen, TheSpousesCopiesOnPit36LAreCountedApart) {
    for (const Aneks& a : kAneksy) {
        SCOPED_TRACE(a.kod);
        openSet(a, 2, 1);
        ASSERT_TRUE(a.otworz(1, 1, 0, false));
        expectShown(a, 2, "PIT36L", 1);
        EXPECT_EQ(panel(), QStringLiteral("1/1"));
        EXPECT_EQ(engine::oknoFormularza().*(a.doKtorego), 1);
        EXPECT_EQ(engine::oknoFormularza().KtoSklada, 1);
        EXPECT_EQ(engine::argumentyPonownegoOtwarcia(a.typ), (engine::ArgumentyOtwarcia{1, 1, 0}));
        band().przycisk(7)->lbClick();
        EXPECT_EQ((*set.*(a.pit36L))[2], 2);
        EXPECT_EQ((*set.*(a.pit36))[1], 2);
        EXPECT_EQ((*set.*(a.pit36))[2], 0);
    }
}

// --- PIT/DS on screen -------------------------------------------------------------------------

// Enter in a block's section-number or size field starts the wizard with the page and the slot
// of that block's section-number field.
TEST_F(AnnexOpen, EnterInABlocksFieldsStartsTheWizardOnItsSectionNumber) {
    auto kreatory = std::make_shared<KreatoryNagrywane>();
    program->registry().provide<zeznania::KreatoryZeznan>(kreatory);
    openSet(kAneksy[0], 1);
    ASSERT_TRUE(pitds::UruchomPitDS(0, 0, 0));
    const struct {
        int strona, pole, dzial;
    } cases[] = {{1, 17, 16}, {1, 16, 16}, {1, 9, 9}, {1, 24, 23}, {2, 26, 25}, {2, 25, 25}, {2, 4, 3}, {2, 14, 14}};
    for (const auto& c : cases) {
        kreatory->ds.clear();
        kliknijPole(c.strona, c.pole);
        testsupport::pisz(QStringLiteral("<N>"));
        EXPECT_EQ(kreatory->ds, (std::vector<std::pair<int, int>>{{c.strona, c.dzial}}))
            << c.strona << "/" << c.pole;
        // The wizard finds the block's section number there, and its size in the next position.
        EXPECT_EQ(shown()->ZnajdzNrPola(c.strona, c.dzial), c.strona == 1 ? 9 : 16);
        EXPECT_EQ(shown()->ZnajdzNrSubPola(c.strona, c.dzial), shown()->ZnajdzNrSubPola(c.strona, c.pole));
    }
    kreatory->ds.clear();
    kliknijPole(1, 11);
    testsupport::pisz(QStringLiteral("<N>"));
    EXPECT_TRUE(kreatory->ds.empty()) << "the revenue starts nothing";
}

TEST_F(AnnexOpen, WithoutTheWizardsTheSizeIsOnlyTyped) {
    ASSERT_EQ(program->registry().service<zeznania::KreatoryZeznan>(), nullptr);
    openSet(kAneksy[0], 1);
    ASSERT_TRUE(pitds::UruchomPitDS(0, 0, 0));
    kliknijPole(1, 17);
    testsupport::pisz(QStringLiteral("120<N><T>"));
    EXPECT_EQ(shown()->Pole(10, 2), QStringLiteral("120"));
    EXPECT_TRUE(engine::session().JestFormularz);
}

// Leaving a share above 100 is refused and the change is not passed on; the share takes
// decimals and no minus, and the taxpayer's part follows it.
TEST_F(AnnexOpen, TheShareIsAtMostAHundredWithDecimalsAndNoMinus) {
    openSet(kAneksy[0], 1);
    ASSERT_TRUE(pitds::UruchomPitDS(0, 0, 0));
    kliknijPole(2, 6);
    testsupport::pisz(QStringLiteral("1000<T>"));
    kliknijPole(2, 5);
    testsupport::pisz(QStringLiteral("150<T>"));
    EXPECT_TRUE(odmowiono());
    EXPECT_EQ(page(2).aktPole, 5) << "the field is not left";
    EXPECT_EQ(shown()->Pole(18, 1), QString());
    testsupport::pisz(QStringLiteral("<B><B><B>-12,5<T>"));
    EXPECT_EQ(shown()->Pole(18, 1), QStringLiteral("12.50"));
    EXPECT_EQ(shown()->Pole(20, 1), QStringLiteral("125.00"));
    EXPECT_EQ(page(2).pole(7)->TrescWidoczna(), QStringLiteral("125.00"));
}

TEST_F(AnnexOpen, TypingComputesTheBlockAndPartD) {
    openSet(kAneksy[0], 1);
    ASSERT_TRUE(pitds::UruchomPitDS(0, 0, 0));
    const auto type = [&](int strona, int pole, const char* text) {
        page(strona).pole(pole)->tresc = QString::fromUtf8(text);
        page(strona).Zmiana(strona, pole, nullptr, nullptr);
    };
    type(1, 11, "1000");
    type(1, 12, "300");
    EXPECT_EQ(page(1).pole(13)->TrescWidoczna(), QStringLiteral("700.00"));
    type(1, 16, "5");
    EXPECT_EQ(page(1).pole(16)->TrescWidoczna(), QStringLiteral("05"));
    type(2, 17, "400");
    type(2, 19, "100");
    EXPECT_EQ(page(2).pole(21)->TrescWidoczna(), QStringLiteral("300.00")) << "C.2's income, total";
    page(2).PrzerysujPola(false, 0);
    EXPECT_EQ(page(2).pole(34)->TrescWidoczna(), QStringLiteral("1000.00"));
    EXPECT_EQ(page(2).pole(36)->TrescWidoczna(), QStringLiteral("700.00"));
}

// No check of its own: every page prints without a question, the list's pages too.
TEST_F(AnnexOpen, PrintsEveryPageWithoutAQuestion) {
    for (const Aneks& a : kAneksy) {
        SCOPED_TRACE(a.kod);
        openSet(a, 1);
        ASSERT_TRUE(a.otworz(0, 0, 0, false));
        const QString plik = QString::fromLatin1(a.kod) + QStringLiteral(".pdf");
        const Wydruk w = drukujOdpowiadajacNie(plik);
        EXPECT_TRUE(w.pytania.isEmpty());
        ASSERT_TRUE(w.wydrukowano);
        const QList<testsupport::Slowo> slowa = testsupport::slowaPdf(dir.filePath(plik));
        EXPECT_EQ(testsupport::stronPdf(slowa), a.stron);
        if (a.stron == 4) {
            EXPECT_NE(testsupport::znajdz(slowa, 3, QStringLiteral("Rośliny")), nullptr);
            EXPECT_NE(testsupport::znajdz(slowa, 4, QStringLiteral("Wylęgarnie")), nullptr);
        }
    }
}

// --- PIT/MIT on screen ------------------------------------------------------------------------

// The refresh runs the page hook as for a change of the identifier: the comb follows the
// stored choice, and the identification comes from the set.
TEST_F(AnnexOpen, PitMitsRefreshShowsTheIdentifierItsChoiceNames) {
    openSet(kAneksy[1], 1);
    engine::DaneOsobowe& dane = set->aDaneOsobowe[1];
    dane[3] = QStringLiteral("Kowalski");
    dane[14] = QStringLiteral("1");
    dane[13] = QStringLiteral("44051401458");
    set->cRok = QStringLiteral("2019");
    ASSERT_TRUE(pitmit::UruchomPitMIT(0, 0, 0));
    EXPECT_EQ(page(1).pole(2)->typ, -2);
    EXPECT_EQ(page(1).pole(3)->typ, 8);
    EXPECT_EQ(page(1).pole(3)->tresc, QStringLiteral("44051401458"));
    EXPECT_EQ(page(1).pole(7)->tresc, QStringLiteral("Kowalski"));
    EXPECT_EQ(page(1).pole(5)->tresc, QStringLiteral("2019"));
    EXPECT_EQ(page(1).pole(6)->tresc, QStringLiteral(" 1"));

    // Choosing the NIP shows its comb.
    page(1).pole(1)->tresc = QStringLiteral("0");
    page(1).Zmiana(1, 1, nullptr, nullptr);
    EXPECT_EQ(page(1).pole(2)->typ, 2);
    EXPECT_EQ(page(1).pole(3)->typ, -2);
    EXPECT_EQ(dane[14], QStringLiteral("0"));
}

} // namespace
