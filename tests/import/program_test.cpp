// The import in the program offscreen, started from the ribbon's "Importuj" as the user starts
// it: the choice, the wizard over a lump-sum firm in the program's folder, and the form that
// received the data on screen.
#include "tests/support/FirmaTervalo.h"
#include "tests/support/ProgramTest.h"

#include "app/Tx2019Moduly.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormularzDane.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"
#include "frame/Polecenia.h"
#include "frame/Ribbon.h"
#include "import/ImportKPIR.h"
#include "import/ImportRyczaltu.h"
#include "import/Importowanie.h"
#include "suite/gui/Kreator.h"

namespace {

using Ruch = suite::SkryptKreatora::Ruch;
using testsupport::DbfWriter;

class ImportWProgramie : public testsupport::ProgramTest {
  protected:
    void SetUp() override {
        uruchomProgram(app::formularze2019, true);
        // As Tx2019's start-up joins them.
        app::polaczModuly2019();
        auto s = std::make_unique<suite::SkryptKreatora>();
        skrypt = s.get();
        poprzednieOkno = suite::setOknoKreatora(std::move(s));
    }
    void TearDown() override {
        suite::setOknoKreatora(std::move(poprzednieOkno));
        importowanie::rejestrujImportRyczaltu({});
        importowanie::rejestrujImportKPIR({});
        frame::polecenia().wyczysc();
        testsupport::ProgramTest::TearDown();
    }

    // The accounting program beside this one: its main file and the basic firm "Dane".
    void firma(const std::array<QString, 12>& udzialy) const {
        const QString program = frame::context().folders.KatalogProgramu;
        DbfWriter::put(QDir(program).filePath(QStringLiteral("Tv.exe")), "x");
        const QString dane = QDir(program).filePath(QStringLiteral("Dane"));
        QDir().mkpath(dane + QStringLiteral("/Tabele"));
        DbfWriter({{"ROK", 'N', 4}, {"STAWKA", 'N', 6, 2}, {"KOD", 'N', 3}})
            .row({QStringLiteral("2019"), QStringLiteral("3.00"), QStringLiteral("2")})
            .write(dane + QStringLiteral("/Tabele/Rok"));
        testsupport::WspolnikTervalo w;
        w.udzialy = udzialy;
        testsupport::zapiszWspolnikow(dane + QStringLiteral("/2019"), {w});
        testsupport::zapiszFirme(dane + QStringLiteral("/2019"), {});
        DbfWriter({{"DATA_KS", 'D', 8}, {"WARTOSC", 'N', 12, 2}, {"KSIEGA", 'N', 3}, {"NUMER_DOK", 'C', 20}, {"ZAKSIEG", 'L', 1}})
            .row({QStringLiteral("20190310"), QStringLiteral("10000"), QStringLiteral("2"), QStringLiteral("F/1"), QStringLiteral("T")})
            .write(dane + QStringLiteral("/2019/Przychody"));
    }

    // Presses "Importuj" with the wizards' moves queued.
    void importujZeWstazki(std::deque<Ruch> ruchy) {
        frame::Wstazka& wstazka = *program->mainWindow()->oRibbon;
        wstazka.odswiez();
        frame::PrzyciskWstazki* b = wstazka.przycisk(QStringLiteral("Dane"), QStringLiteral("Importuj"));
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled());
        skrypt->kroki.clear();
        skrypt->ruchy = std::move(ruchy);
        b->click();
    }

    suite::SkryptKreatora* skrypt = nullptr;
    std::unique_ptr<suite::OknoKreatora> poprzednieOkno;
};

TEST_F(ImportWProgramie, TheRibbonsImportFillsAndShowsTheLumpSumReturn) {
    const struct {
        const char* udzial;
        const char* pokazany;
        int kopii;
    } przypadki[] = {{"100", "PIT28", 0}, {"50", "PIT28B", 1}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.udzial);
        auto set = nowyZestaw(1);
        set->lPit28[1] = true;
        set->StworzFormularze();
        frame::context().Serializator->stworzMenu();
        std::array<QString, 12> udzialy;
        udzialy.fill(QString::fromLatin1(p.udzial));
        firma(udzialy);
        importujZeWstazki({Ruch::Pierwszy, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej});
        EXPECT_EQ(skrypt->kroki, (QStringList{QStringLiteral("WybierzImportowanie"), QStringLiteral("WskazKatalog"),
                                              QStringLiteral("wybierzSposobWprowadzaniaZUSUbZdr"),
                                              QStringLiteral("wybierzSposobWprowadzaniaZaliczek"),
                                              QStringLiteral("wybierzSposobWprowadzaniaRyczaltu85"),
                                              QStringLiteral("ImportowanieZakonczone")}));
        EXPECT_EQ(set->nPit28Pit28B[1], p.kopii);
        ASSERT_TRUE(engine::session().JestFormularz);
        ASSERT_NE(engine::session().oAktywnyFormularzDane, nullptr);
        EXPECT_EQ(engine::session().oAktywnyFormularzDane->cFormularz, QLatin1String(p.pokazany));
        const engine::FormularzDane& pit28 = *set->ZnajdzFormularz(1, QStringLiteral("PIT28"));
        EXPECT_EQ(pit28.WNOgr(127), p.kopii ? suite::Decimal(150) : suite::Decimal(300));
    }
}

// A set with nothing the accounting import fills goes straight to the personal-data import.
TEST_F(ImportWProgramie, WithoutAReturnToFillTheRibbonOpensThePersonalDataImport) {
    auto set = nowyZestaw(1);
    set->lPit37[1] = true;
    set->StworzFormularze();
    frame::context().Serializator->stworzMenu();
    importujZeWstazki({Ruch::Dalej});
    EXPECT_EQ(skrypt->kroki, (QStringList{QStringLiteral("WskazPlik"), QStringLiteral("BladImportowania")}));
}

} // namespace
