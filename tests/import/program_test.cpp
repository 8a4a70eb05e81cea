// The import in the program offscreen, started from the ribbon's "Importuj" as the user starts
// it: the choice, the wizard over a lump-sum firm in the program's folder, and the form that
// received the data on screen.
#include "tests/support/FirmaTervalo.h"
#include "tests/support/ProgramTest.h"

#include "app/PolaczModuly.h"
#include "app/Tx2018Moduly.h"
#include "app/Tx2019Moduly.h"
#include "editions/2018/Edition2018.h"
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

// Fixture that starts the program offscreen with a chosen edition, form registration and module
// joining, and puts a scripted wizard window in place of the real one for the length of each test.
class ImportWProgramie : public testsupport::ProgramTest {
  protected:
    // Tx2019 unless a fixture starts Tx2018.
    explicit ImportWProgramie(const suite::Edition& e = editions::edition2019(),
                              void (*formy)(engine::FormRegistry&) = app::formularze2019,
                              void (*polacz)() = app::polaczModuly2019)
        : ProgramTest(e), formy_(formy), polacz_(polacz) {}
    // The program must be running before polacz_ joins the modules, and the scripted window is
    // installed last so every wizard the import opens replays skrypt's queued moves; skrypt is a
    // raw pointer because ownership passes to setOknoKreatora.
    void SetUp() override {
        uruchomProgram(formy_, true);
        // As the program's start-up joins them.
        polacz_();
        auto s = std::make_unique<suite::SkryptKreatora>();
        skrypt = s.get();
        // setOknoKreatora hands back the window it replaces, and TearDown uses it to put that
        // window back.
        poprzednieOkno = suite::setOknoKreatora(std::move(s));
    }
    // Undoes SetUp in reverse order: the earlier wizard window returns, both import registrations
    // are set to empty values and the commands are cleared, so nothing registered in one test
    // reaches the next; the base TearDown runs last.
    void TearDown() override {
        suite::setOknoKreatora(std::move(poprzednieOkno));
        importowanie::rejestrujImportRyczaltu({});
        importowanie::rejestrujImportKPIR({});
        frame::polecenia().wyczysc();
        testsupport::ProgramTest::TearDown();
    }

    // The accounting program beside this one: its main file and the basic firm "Dane".
    void firma(const std::array<QString, 12>& udzialy) const {
        // All files go under the program folder held by the frame context, beside the main file
        // Tv.exe.
        const QString program = frame::context().folders.KatalogProgramu;
        DbfWriter::put(QDir(program).filePath(QStringLiteral("Tv.exe")), "x");
        const QString dane = QDir(program).filePath(QStringLiteral("Dane"));
        const QString rok = QString::number(edition.year);
        QDir().mkpath(dane + QStringLiteral("/Tabele"));
        // The year table gives the edition's year a rate of 3.00; with the single March revenue of
        // 10 000 written below this makes 10 000 × 3% = 300, the amount the tests expect for the
        // whole firm and halve to 150 at a 50% share.
        DbfWriter({{"ROK", 'N', 4}, {"STAWKA", 'N', 6, 2}, {"KOD", 'N', 3}})
            .row({rok, QStringLiteral("3.00"), QStringLiteral("2")})
            .write(dane + QStringLiteral("/Tabele/Rok"));
        // One partner whose twelve monthly shares all hold the given value; the firm record keeps
        // the helper's default fields.
        testsupport::WspolnikTervalo w;
        w.udzialy = udzialy;
        testsupport::zapiszWspolnikow(dane + QLatin1Char('/') + rok, {w});
        testsupport::zapiszFirme(dane + QLatin1Char('/') + rok, {});
        // One entry marked "T", dated on 10 March of the edition's year through rok + "0310",
        // worth 10 000.
        DbfWriter({{"DATA_KS", 'D', 8}, {"WARTOSC", 'N', 12, 2}, {"KSIEGA", 'N', 3}, {"NUMER_DOK", 'C', 20}, {"ZAKSIEG", 'L', 1}})
            .row({rok + QStringLiteral("0310"), QStringLiteral("10000"), QStringLiteral("2"), QStringLiteral("F/1"), QStringLiteral("T")})
            .write(dane + QLatin1Char('/') + rok + QStringLiteral("/Przychody"));
    }

    // Presses "Importuj" with the wizards' moves queued.
    void importujZeWstazki(std::deque<Ruch> ruchy) {
        // The ribbon is refreshed after the test has created its forms and menu, before the button
        // is looked up; the assertions end the test if "Importuj" under "Dane" is missing or
        // disabled.
        frame::Wstazka& wstazka = *program->mainWindow()->oRibbon;
        wstazka.odswiez();
        frame::PrzyciskWstazki* b = wstazka.przycisk(QStringLiteral("Dane"), QStringLiteral("Importuj"));
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled());
        // Steps from an earlier call are cleared so kroki holds only the wizards this click opens;
        // the callers read kroki right after the click returns.
        skrypt->kroki.clear();
        skrypt->ruchy = std::move(ruchy);
        b->click();
    }

    // Non-owning; ownership moved to setOknoKreatora in SetUp.
    suite::SkryptKreatora* skrypt = nullptr;
    std::unique_ptr<suite::OknoKreatora> poprzednieOkno;
    // Set by the constructor: formy_ goes to uruchomProgram and polacz_ is called right after it.
    void (*formy_)(engine::FormRegistry&);
    void (*polacz_)();
};

// Each case writes the firm with every month at the case's share and runs the whole wizard: at 100
// no PIT-28/B copy is made and PIT28 is shown, at 50 one copy is made and shown, and PIT-28 amount
// 127 falls from 300 to 150, half of 10 000 × 3%.
TEST_F(ImportWProgramie, TheRibbonsImportFillsAndShowsTheLumpSumReturn) {
    const struct {
        const char* udzial;
        const char* pokazany;
        int kopii;
    } przypadki[] = {{"100", "PIT28", 0}, {"50", "PIT28B", 1}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.udzial);
        // A new set each iteration, so the 50% case does not start with a copy left by the 100%
        // case.
        auto set = nowyZestaw(1);
        set->lPit28[1] = true;
        set->StworzFormularze();
        frame::context().Serializator->stworzMenu();
        std::array<QString, 12> udzialy;
        udzialy.fill(QString::fromLatin1(p.udzial));
        firma(udzialy);
        // Seven moves are queued for the six steps the expected list names.
        importujZeWstazki({Ruch::Pierwszy, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej});
        EXPECT_EQ(skrypt->kroki, (QStringList{QStringLiteral("WybierzImportowanie"), QStringLiteral("WskazKatalog"),
                                              QStringLiteral("wybierzSposobWprowadzaniaZUSUbZdr"),
                                              QStringLiteral("wybierzSposobWprowadzaniaZaliczek"),
                                              QStringLiteral("wybierzSposobWprowadzaniaRyczaltu85"),
                                              QStringLiteral("ImportowanieZakonczone")}));
        // Person 1's copy count: 0 at a full share, 1 at half.
        EXPECT_EQ(set->nPit28Pit28B[1], p.kopii);
        ASSERT_TRUE(engine::session().JestFormularz);
        ASSERT_NE(engine::session().oAktywnyFormularzDane, nullptr);
        // The session's active form after the wizard ends is the form on screen.
        EXPECT_EQ(engine::session().oAktywnyFormularzDane->cFormularz, QLatin1String(p.pokazany));
        const engine::FormularzDane& pit28 = *set->ZnajdzFormularz(1, QStringLiteral("PIT28"));
        EXPECT_EQ(pit28.WNOgr(127), p.kopii ? suite::Decimal(150) : suite::Decimal(300));
    }
}

// A set with nothing the accounting import fills goes straight to the personal-data import.
TEST_F(ImportWProgramie, WithoutAReturnToFillTheRibbonOpensThePersonalDataImport) {
    // Only PIT-37 is on and a single Dalej is queued; the recorded steps show no choice step, and
    // the file step is followed by the error step.
    auto set = nowyZestaw(1);
    set->lPit37[1] = true;
    set->StworzFormularze();
    frame::context().Serializator->stworzMenu();
    importujZeWstazki({Ruch::Dalej});
    EXPECT_EQ(skrypt->kroki, (QStringList{QStringLiteral("WskazPlik"), QStringLiteral("BladImportowania")}));
}

// Tx2018 as its start-up makes it: the whole firm's March, 10 000 at 3%, fills a new PIT-28/A
// copy (row 8) and the PIT-28's March (128: 300), and Finish shows the copy.
class ImportWProgramie2018 : public ImportWProgramie {
  protected:
    // The same fixture with the 2018 edition, its form registration and app::polaczModuly.
    ImportWProgramie2018() : ImportWProgramie(editions::edition2018(), app::formularze2018, app::polaczModuly) {}
};

TEST_F(ImportWProgramie2018, TheRibbonsImportFillsAndShowsThePit28ACopy) {
    auto set = nowyZestaw(1);
    set->lPit28[1] = true;
    set->StworzFormularze();
    frame::context().Serializator->stworzMenu();
    // The count is read before the import, so the test allows for whatever copies StworzFormularze
    // made; the new copy is number kopii + 1.
    const int kopii = set->nPit28Pit28A[1];
    std::array<QString, 12> udzialy;
    udzialy.fill(QStringLiteral("100"));
    firma(udzialy);
    importujZeWstazki({Ruch::Pierwszy, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej});
    ASSERT_FALSE(skrypt->kroki.isEmpty());
    // On failure the whole step list is printed, joined by commas.
    EXPECT_EQ(skrypt->kroki.last(), QStringLiteral("ImportowanieZakonczone")) << skrypt->kroki.join(u',').toStdString();
    ASSERT_EQ(set->nPit28Pit28A[1], kopii + 1);
    // The new copy's amount 8 holds the full March revenue of 10 000, and the PIT-28's amount 128
    // holds 10 000 × 3% = 300.
    EXPECT_EQ(set->ZnajdzFormularz(1, QStringLiteral("PIT28A"), kopii + 1)->WNOgr(8), suite::Decimal(10000));
    EXPECT_EQ(set->ZnajdzFormularz(1, QStringLiteral("PIT28"))->WNOgr(128), suite::Decimal(300));
    ASSERT_TRUE(engine::session().JestFormularz);
    ASSERT_NE(engine::session().oAktywnyFormularzDane, nullptr);
    EXPECT_EQ(engine::session().oAktywnyFormularzDane->cFormularz, QStringLiteral("PIT28A"));
}

} // namespace
