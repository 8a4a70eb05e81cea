// The 2018 PIT/D pages built alone (fields against the record, read-only slots, the notes and
// page numbers of each year's form, the part titles' size) and the annex opened in Tx2018 as
// registerForms2018 ships it: which amounts take typing, and the interest worksheet on the
// 2018 loan limit.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"
#include "tests/support/ProgramTest.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/pitd/2018/PitDRok.h"
#include "returns/pitd/2019/PitDRok.h"
#include "returns/pitd/PitDRecord.h"
#include "returns/pitd/open/PitDOpener.h"
#include "returns/pitd/pages/PitDPages.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using testsupport::Built;
using zeznania::BudowniczyStronyZeznania;

BudowniczyStronyZeznania strona2018(int strona) {
    return strona == 1 ? &pitd::ZROBPITD2018 : &pitd::ZROBPITD2018_2;
}

TEST(PitD2018Pages, FieldsMatchTheRecordAndLieInTheirBoxes) {
    const suite::Edition& e = editions::edition2018();
    for (int strona : {1, 2})
        for (bool malzonek : {false, true}) {
            SCOPED_TRACE(testing::Message() << "strona " << strona << ", małżonek " << malzonek);
            Built b = testsupport::buildPage(strona2018(strona), e, malzonek);
            EXPECT_EQ(b.page->ilPole, strona == 1 ? 27 : 13);
            testsupport::expectMatchesRecord(b, testsupport::recordBindings(pitd::registerPitD_2018,
                                                                            QStringLiteral("PITD"), strona, 1,
                                                                            std::nullopt, std::nullopt, e));
        }
    const Built b = testsupport::buildPage(&pitd::ZROBPITD2018_2, e, true);
    for (const auto& [slot, binding] : testsupport::builtBindings(b))
        EXPECT_EQ(binding, (testsupport::Binding{22 + slot, 1})) << slot;
}

// Alone, the spouse's identifier (4 to 6) and identification (11 to 13) take no typing; the
// year and the two totals never do; the interest field alone opens the worksheet.
TEST(PitD2018Pages, ReadOnlySlotsAlone) {
    const struct {
        int strona;
        std::set<int> tylkoDoOdczytu;
    } cases[] = {{1, {4, 5, 6, 7, 11, 12, 13, 25}}, {2, {7}}};
    for (const auto& c : cases) {
        const Built b = testsupport::buildPage(strona2018(c.strona), editions::edition2018(), false);
        for (int n = 1; n <= b.page->ilPole; ++n) {
            EXPECT_EQ(b.page->pole(n)->editable, !c.tylkoDoOdczytu.contains(n)) << c.strona << "/" << n;
            EXPECT_EQ(b.page->pole(n)->sumator, c.strona == 1 && n == pitd::kPoleOdsetek ? 1 : 0)
                << c.strona << "/" << n;
        }
    }
}

// Each year's form sends the amounts to its own returns' positions, spells the savings limit its
// own way and numbers its pages in its own box: right on page 1, left on page 2.
TEST(PitD2018Pages, NotesAndPageNumbersOfEachYear) {
    struct Case {
        const char* rok;
        BudowniczyStronyZeznania zrob;
        const suite::Edition* edycja;
        double lewaNumeru;
        std::vector<const char*> teksty;
    };
    const suite::Edition* e18 = &editions::edition2018();
    const suite::Edition* e19 = &editions::edition2019();
    const Case cases[] = {
        {"2018, strona 1",
         &pitd::ZROBPITD2018,
         e18,
         1580,
         {"(27)", "1/2",
          "Kwotę tę należy przenieść do poz. 78 zeznania PIT-28, zgodnie z opisem zamieszczonym na zeznaniu.",
          "Od kwoty z poz. 10 należy odjąć kwotę z poz. 11. Kwotę tę należy przenieść do poz. 179 zeznania "
          "PIT-36 ",
          "lub do poz. 101 zeznania PIT-37, zgodnie z opisami zamieszczonymi na zeznaniach.",
          "Kwotę tę należy wpisać w poz. 80 zeznania PIT-28, jeżeli zeznanie to składa jeden z małżonków.",
          "Kwotę tę należy wpisać w poz. 183 zeznania PIT-36 lub w poz. 103 zeznania PIT-37."}},
        {"2018, strona 2",
         &pitd::ZROBPITD2018_2,
         e18,
         165,
         {"(27)", "2/2", "Kwotę z poz. 23 lub 24 należy wpisać w poz. 80 zeznania PIT-28.",
          "Kwotę z poz. 25 lub 26 należy wpisać w poz. 183 zeznania PIT-36 lub w poz. 103 zeznania PIT-37.",
          "Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia w roku podatkowym "
          "oszczędności ",
          "30% wydatków poniesionych w roku podatkowym, nie więcej niż 11.340 zł w ramach przysługującego",
          "Kwotę tę należy wpisać w poz. 118 zeznania PIT-28, jeżeli zeznanie to składa jeden z małżonków.",
          "Od kwoty z poz. 29 należy odjąć kwotę z poz. 30. Kwotę tę należy wpisać w poz. 214 zeznania "
          "PIT-36 ",
          "lub w poz. 112 zeznania PIT-37.",
          "Kwotę z poz. 32 lub 33 należy wpisać w poz. 118 zeznania PIT-28.",
          "Kwotę z poz. 34 lub 35 należy wpisać w poz. 214 zeznania PIT-36 lub w poz. 112 zeznania PIT-37."}},
        {"2019, strona 1",
         &pitd::ZROBPITD,
         e19,
         1530,
         {"(28)", "1/2",
          "Kwotę tę należy wpisać w poz. 206 zeznania PIT-36 lub w poz. 112 zeznania PIT-37."}},
        {"2019, strona 2",
         &pitd::ZROBPITD_2,
         e19,
         165,
         {"(28)", "2/2",
          "Kwotę z poz. 25 lub 26 należy wpisać w poz. 206 zeznania PIT-36 lub w poz. 112 zeznania PIT-37.",
          "30% wydatków poniesionych w roku podatkowym, nie więcej niż 11 340 zł w ramach przysługującego"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rok);
        Built b = testsupport::buildPage(c.zrob, *c.edycja, true);
        const QStringList teksty = testsupport::drawnTexts(b);
        for (const char* t : c.teksty)
            EXPECT_TRUE(teksty.contains(QString::fromUtf8(t))) << t;
        EXPECT_TRUE(testsupport::drawsBoxAt(b, c.lewaNumeru, 200));
    }
}

// The part titles of 2018 are larger than those of 2019 (60 against 56).
TEST(PitD2018Pages, PartTitlesAreLargerThanIn2019) {
    const struct {
        BudowniczyStronyZeznania z18, z19;
        const char* tytul;
    } cases[] = {{&pitd::ZROBPITD2018, &pitd::ZROBPITD, "A. DANE IDENTYFIKACYJNE"},
                 {&pitd::ZROBPITD2018, &pitd::ZROBPITD, "B. ODLICZENIA OD DOCHODU (PRZYCHODU)"},
                 {&pitd::ZROBPITD2018_2, &pitd::ZROBPITD_2, "C. ODLICZENIA OD PODATKU"}};
    for (const auto& c : cases) {
        Built b18 = testsupport::buildPage(c.z18, editions::edition2018(), true);
        Built b19 = testsupport::buildPage(c.z19, editions::edition2019(), true);
        const QString t = QString::fromUtf8(c.tytul);
        EXPECT_GT(testsupport::drawnTextHeight(b18, t), testsupport::drawnTextHeight(b19, t)) << c.tytul;
    }
}

class PitD2018Open : public testsupport::ProgramTest {
  protected:
    PitD2018Open() : ProgramTest(editions::edition2018()) {}
    void SetUp() override {
        uruchomProgram(editions::registerForms2018);
        set = nowyZestaw(1);
        set->lPit37[1] = true;
        set->lPitD = true;
        set->nPitDKogo = 1;
        set->nPitDGdzie = 3;
        set->StworzFormularze();
    }
    engine::Formularz& page(int n) const { return *engine::session().F[n - 1]; }
    engine::FormularzDane& pitD() const {
        return *set->ZnajdzFormularz(std::nullopt, QStringLiteral("PITD"));
    }

    std::shared_ptr<engine::FormularzZestawienie> set;
};

// Opened through its record and by its form type, PIT/D shows the 2018 pages; with only a
// PIT-37 the amounts for PIT-36/PIT-37 (12, 22, 31) take typing and those for PIT-28 (11, 21,
// 30) do not.
TEST_F(PitD2018Open, WithAPit37OnlyItsAmountsTakeTyping) {
    for (bool zRekordu : {true, false}) {
        SCOPED_TRACE(zRekordu);
        engine::ZakonczenieFormularza();
        if (zRekordu) {
            pitD().Uruchom();
        } else {
            engine::oknoFormularza().TypFormularza = pitd::kTypPitD;
            engine::UruchomFormularzAktualny();
        }
        ASSERT_EQ(engine::session().F.size(), 2);
        ASSERT_EQ(engine::session().oAktywnyFormularzDane, &pitD());
        const struct {
            int strona, pole;
            bool edytowalne;
        } pola[] = {{1, 16, true},  {1, 27, true},  {2, 9, true},
                    {1, 15, false}, {1, 26, false}, {2, 8, false}};
        for (const auto& p : pola)
            EXPECT_EQ(page(p.strona).pole(p.pole)->editable, p.edytowalne) << p.strona << "/" << p.pole;
        EXPECT_TRUE(testsupport::drawnTexts(page(1)).contains(QStringLiteral("(27)"))) << "the 2018 page";
    }
}

// The worksheet over the interest field, on the loan limit of 2018 (325 990 zł): all of the
// interest up to it, its share of a larger loan, nothing without a loan; closing writes the
// deduction into 10 and on into the PIT-37 part.
TEST_F(PitD2018Open, WorksheetOnThe2018LoanLimit) {
    pitD().Uruchom();
    const struct {
        const char *kredyt, *odsetki, *odliczenie;
    } cases[] = {
        {"200000", "9000", "9000.00"}, {"-200000", "9000", "0.00"}, {"651980", "9000", "4500.00"},
        {"325990", "9000", "9000.00"}, {"0", "9000", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kredyt);
        engine::Sumator* okno = engine::ZROBSUMATOR(pitd::kOknoOdsetek, 1, pitd::kPoleOdsetek);
        ASSERT_NE(okno, nullptr);
        for (const auto& [wiersz, tekst] : {std::pair{2, c.odsetki}, std::pair{1, c.kredyt}}) {
            okno->pole(wiersz)->tresc = QString::fromLatin1(tekst);
            okno->Zmiana(okno->nrglowny, wiersz, nullptr, nullptr);
        }
        EXPECT_EQ(okno->pole(3)->TrescWidoczna(), QString::fromLatin1(c.odliczenie));
        engine::ZAKONCZSUMATOR(*okno, nullptr, nullptr);
        EXPECT_EQ(pitD().Pole(pitd::kOdsetki), QString::fromLatin1(c.odliczenie));
        EXPECT_EQ(pitD().Pole(12), QString::fromLatin1(c.odliczenie)) << "for the PIT-37";
    }
}

} // namespace
