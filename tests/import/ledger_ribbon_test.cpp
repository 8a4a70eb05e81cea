// The ledger import as the user reaches it: the ribbon's "Importuj" in the program offscreen,
// the wizard to its outcome, the PIT/B copy written opened in the form window.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"

#include "app/PolaczModuly.h"
#include "app/Tx2018Moduly.h"
#include "app/Tx2019Moduly.h"
#include "editions/2018/Edition2018.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "frame/MainWindow.h"
#include "frame/Polecenia.h"
#include "frame/Ribbon.h"
#include "import/ImportKPIR.h"
#include "import/ImportRyczaltu.h"
#include "suite/Settings.h"
#include "tests/support/KsiegaTervalo.h"
#include "tests/support/SkryptImportu.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

namespace {

class KsiegaWProgramie : public testsupport::ProgramTest {
  protected:
    // The program of the year: its edition, forms and start-up joins.
    explicit KsiegaWProgramie(const suite::Edition& e = editions::edition2019(),
                              void (*formularze)(engine::FormRegistry&) = app::formularze2019,
                              void (*polacz)() = app::polaczModuly2019, int rok = 2019)
        : ProgramTest(e), formularze_(formularze), polacz_(polacz), rok_(QString::number(rok)) {}

    void SetUp() override {
        uruchomProgram(formularze_);
        // As the program's start-up joins them.
        polacz_();
        suite::Settings::setFolder(ustawienia.path());
        auto s = std::make_unique<testsupport::SkryptImportu>();
        skrypt = s.get();
        poprzednie = suite::setOknoKreatora(std::move(s));
    }
    void TearDown() override {
        importowanie::rejestrujImportKPIR({});
        importowanie::rejestrujImportRyczaltu({});
        frame::polecenia().wyczysc();
        suite::setOknoKreatora(std::move(poprzednie));
        suite::Settings::setFolder(QString());
        ProgramTest::TearDown();
    }
    // A ledger firm, the basic one of an installation in the test folder.
    QString firma() {
        const QString f = dir.filePath(QStringLiteral("TV/Dane"));
        QDir().mkpath(f + QStringLiteral("/Tabele"));
        testsupport::DbfWriter({{"ROK", 'N', 4}}).row({rok_}).write(f + QStringLiteral("/Tabele/Rok"));
        testsupport::zapiszFirmeKsiegi(f + u'/' + rok_, testsupport::FirmaTervalo{});
        testsupport::zapiszWspolnikowKsiegi(f + u'/' + rok_, {testsupport::WspolnikTervalo{}}, {});
        return f + u'/' + rok_;
    }
    void importuj() {
        skrypt->plik = dir.filePath(QStringLiteral("TV/Tv.exe"));
        skrypt->odpowiedzi[QStringLiteral("wybierzZrodloZaliczekPKPiR")] = true;
        skrypt->odpowiedzi[QStringLiteral("WybierzImportowanie")] = true; // from the accounting program
        frame::PrzyciskWstazki* b = program->mainWindow()->oRibbon->przycisk(QStringLiteral("Dane"), QStringLiteral("Importuj"));
        ASSERT_NE(b, nullptr);
        program->mainWindow()->oRibbon->odswiez();
        ASSERT_TRUE(b->isEnabled());
        b->click();
    }

    void (*formularze_)(engine::FormRegistry&);
    void (*polacz_)();
    QString rok_;
    QTemporaryDir ustawienia;
    testsupport::SkryptImportu* skrypt = nullptr;
    std::unique_ptr<suite::OknoKreatora> poprzednie;
};

TEST_F(KsiegaWProgramie, RibbonImportEndsOnTheOutcomeAndOpensTheCopyWritten) {
    testsupport::zapiszRejestr(firma(), "KPiR", {{"20190110", "20190110", 7, "1000"}});
    std::shared_ptr<engine::FormularzZestawienie> set = nowyZestaw(1);
    set->lPit36[1] = true;
    set->StworzFormularze();
    skrypt->wiersze[QStringLiteral("wybierzSposobWprowadzaniaZaliczek")] = 1; // added to what is there
    // Back from the outcome shows it again and imports nothing more.
    skrypt->wstecz[QStringLiteral("ImportowanieZakonczone")] = 1;
    importuj();
    EXPECT_EQ(skrypt->kroki.value(0), QStringLiteral("WybierzImportowanie"));
    EXPECT_EQ(skrypt->kroki.mid(skrypt->kroki.size() - 2),
              (QStringList{QStringLiteral("ImportowanieZakonczone"), QStringLiteral("ImportowanieZakonczone")}));
    EXPECT_EQ(skrypt->linie.value(0), QStringLiteral("Importowanie danych zostało zakończone!"));
    EXPECT_EQ(skrypt->linie.value(1), QStringLiteral("Dane zostały zaimportowane do formularza PIT-36 podatnika."));
    ASSERT_EQ(set->nPit36PitB[1], 1);
    const engine::FormularzDane* shown = engine::session().oAktywnyFormularzDane;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cFormularz, QStringLiteral("PITB"));
    EXPECT_EQ(shown->nZalacznikNr, 1);
    EXPECT_EQ(shown->W(7), suite::Decimal(1000));
}

// With no share in any month nothing goes to PIT/B: the return itself is opened.
TEST_F(KsiegaWProgramie, WithoutPitBTheReturnIsOpened) {
    const QString rok = firma();
    testsupport::WspolnikTervalo w;
    w.udzialy.fill(QStringLiteral("0"));
    testsupport::WspolnikKsiegi k;
    k.naudz01 = QStringLiteral("10");
    testsupport::zapiszWspolnikowKsiegi(rok, {w}, {k});
    std::shared_ptr<engine::FormularzZestawienie> set = nowyZestaw(1);
    set->lPit36[1] = true;
    set->StworzFormularze();
    importuj();
    EXPECT_EQ(skrypt->linie.value(0), QStringLiteral("Importowanie danych zostało zakończone!"));
    EXPECT_EQ(set->nPit36PitB[1], 0);
    const engine::FormularzDane* shown = engine::session().oAktywnyFormularzDane;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cFormularz, QStringLiteral("PIT36"));
}

// Tx2018: its forms and the shared joins take the ledger into the 2018 PIT/B's part B row.
class KsiegaWProgramie2018 : public KsiegaWProgramie {
  protected:
    KsiegaWProgramie2018() : KsiegaWProgramie(editions::edition2018(), app::formularze2018, app::polaczModuly, 2018) {}
};

TEST_F(KsiegaWProgramie2018, RibbonImportWritesThe2018PitB) {
    testsupport::zapiszRejestr(firma(), "KPiR", {{"20180110", "20180110", 7, "1000"}, {"20180210", "20180210", 13, "300"}});
    std::shared_ptr<engine::FormularzZestawienie> set = nowyZestaw(1);
    set->lPit36[1] = true;
    set->StworzFormularze();
    importuj();
    EXPECT_EQ(skrypt->linie.value(0), QStringLiteral("Importowanie danych zostało zakończone!"))
        << skrypt->linie.join(u'|').toStdString();
    ASSERT_EQ(set->nPit36PitB[1], 1);
    const engine::FormularzDane* shown = engine::session().oAktywnyFormularzDane;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cFormularz, QStringLiteral("PITB"));
    EXPECT_EQ(shown->nZalacznikNr, 1);
    // Part B's first row: revenue, costs, income.
    EXPECT_EQ(shown->W(10), suite::Decimal(1000));
    EXPECT_EQ(shown->W(11), suite::Decimal(300));
    EXPECT_EQ(shown->W(12), suite::Decimal(700));
}

} // namespace
