// Printing the shown form to a PDF file: pages, their order and size read back with poppler,
// the booklet's page order, the completeness question, and a print that cannot start or fails.
#include "DemoForm.h"
#include "tests/support/GuiEnvironment.h"

#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "frame/MainWindow.h"
#include "frame/Program.h"
#include "suite/PrintSettings.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

// What poppler reads from a PDF: `pdfinfo` lines, or the text of page n.
QString popplerDaje(const QStringList& argumenty) {
    // Runs the first element as the program and passes the rest as its arguments. Only standard
    // output comes back, decoded as UTF-8, and it is read after the wait of up to 30 seconds.
    QProcess p;
    p.start(argumenty.first(), argumenty.mid(1));
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each test gets its own edition 2019 program in a fresh temporary folder, a demonstration set, a
// saved copy of the print settings and the demonstration form already shown.
class Wydruk : public ::testing::Test {
  protected:
    void SetUp() override {
        frame::Program::Setup setup;
        setup.programFolder = katalog.path();
        program = std::make_unique<frame::Program>(editions::edition2019(), std::move(setup));
        program->start({});
        zestaw = std::make_unique<demo::Zestaw>();
        // suite::printSettings() gives back a reference that tests assign to, so the settings are
        // saved here and put back in TearDown; otherwise a test's page choice would carry into the
        // next one.
        ustawienia = suite::printSettings();
        // An ASSERT in SetUp ends the test before its body when the demonstration form cannot be
        // shown.
        ASSERT_TRUE(demo::UruchomDemo({0, {}, {}}));
    }
    // Teardown runs in reverse of SetUp: settings first, then the form window, then the set, which
    // is dropped before the program that was started ahead of it.
    void TearDown() override {
        suite::printSettings() = ustawienia;
        engine::inicjujOknoFormularza({});
        zestaw.reset();
        program.reset();
        engine::FORMULARZEINIT();
    }
    QString plik(const QString& nazwa) const { return katalog.filePath(nazwa); }
    // Prints the shown form into a PDF file of that name.
    void drukujDo(const QString& nazwa) {
        // The name is queued for the scripted save dialog. When a print is refused before that
        // dialog, the name stays queued; the page-choice test clears it for that reason.
        zestaw->dialogs->fileNames.push_back(plik(nazwa));
        engine::DRUKUJFORMULARZ();
    }
    // Reads the page count from the `Pages:` line of pdfinfo, skipping its six characters; for
    // example "Pages:          2" gives 2. It gives 0 when no such line comes back, as with a
    // missing file.
    int stron(const QString& nazwa) const {
        const QString info = popplerDaje({"pdfinfo", plik(nazwa)});
        for (const QString& linia : info.split(u'\n'))
            if (linia.startsWith("Pages:")) return linia.mid(6).trimmed().toInt();
        return 0;
    }
    // -f and -l both set to n limit the text to page n, -layout keeps the columns apart, and "-"
    // sends the text to standard output.
    QString tekstStrony(const QString& nazwa, int n) const {
        return popplerDaje({"pdftotext", "-f", QString::number(n), "-l", QString::number(n), "-layout", plik(nazwa), "-"});
    }

    // A new temporary folder per fixture, so every PDF name is checked against files of this test
    // only.
    QTemporaryDir katalog;
    std::unique_ptr<frame::Program> program;
    std::unique_ptr<demo::Zestaw> zestaw;
    suite::PrintSettings ustawienia;
};

TEST(Broszura, PagesFoldIntoSidesOfFourPaddedWithBlanks) {
    using Strony = std::vector<std::array<int, 2>>;
    // Each pair is the left and right page of one side, and 0 is a blank. With five pages the
    // eight-page order {8,1},{2,7},{6,3},{4,5} is kept and pages 6, 7 and 8 turn into blanks,
    // giving {0,1},{2,0},{0,3},{4,5}.
    const struct {
        int stron;
        Strony strony;
    } przypadki[] = {
        {1, {{0, 1}}},
        {2, {{0, 1}, {2, 0}}},
        {3, {{0, 1}, {2, 3}}},
        {4, {{4, 1}, {2, 3}}},
        {5, {{0, 1}, {2, 0}, {0, 3}, {4, 5}}},
        {8, {{8, 1}, {2, 7}, {6, 3}, {4, 5}}},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(engine::ukladBroszury(c.stron), c.strony) << c.stron;
}

TEST_F(Wydruk, EveryPageOnItsOwnA4SheetInOrder) {
    // The amount is put straight into field 1 of the first page; the PDF text shows it grouped as
    // "4 321.00".
    engine::session().F[0]->pole(1)->tresc = "4321.00";
    drukujDo("jeden.pdf");
    ASSERT_TRUE(QFile::exists(plik("jeden.pdf")));
    EXPECT_EQ(stron("jeden.pdf"), 2);
    const QString info = popplerDaje({"pdfinfo", plik("jeden.pdf")});
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
    EXPECT_TRUE(tekstStrony("jeden.pdf", 1).contains("Przychód"));
    EXPECT_TRUE(tekstStrony("jeden.pdf", 1).contains("4 321.00"));
    EXPECT_TRUE(tekstStrony("jeden.pdf", 2).contains("(2)"));
    // Once the print is over, the printing flag is down and no print object is left in the page
    // session.
    EXPECT_FALSE(engine::pageSession().WTrakcieDrukowania);
    EXPECT_EQ(engine::pageSession().oDruk, nullptr);
    // The pages were written into the form data first.
    EXPECT_EQ(zestaw->dane().Pole(1), "4321.00");

    // The print options choose the pages.
    suite::printSettings().DrukarkaWszystkie = false;
    // With "all pages" off, the page text "2" picks the second page alone, so the PDF has one page
    // and it carries "(2)".
    suite::printSettings().DrukarkaStrony = "2";
    drukujDo("druga.pdf");
    EXPECT_EQ(stron("druga.pdf"), 1);
    EXPECT_TRUE(tekstStrony("druga.pdf", 1).contains("(2)"));
}

TEST_F(Wydruk, APageChoiceNamingNoPageOfTheFormOpensNoPrintAndSaysSo) {
    // The demonstration form has two pages. "3-9", "x", "0,5" and an empty text name none of them;
    // "2-7" meets page 2, and an empty text with even pages on also picks page 2.
    const struct {
        const char* strony;
        bool parzyste;
        int wydrukowanych; // 0: refused before any printer is chosen
    } przypadki[] = {
        {"3-9", false, 0},
        {"x", false, 0},
        {"", false, 0},
        {"0,5", false, 0},
        {"2-7", false, 1},
        {"", true, 1}, // even pages: page 2
    };
    // A new file name for each case, so a PDF written by an earlier case cannot pass a later one.
    int n = 0;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.strony);
        suite::printSettings().DrukarkaWszystkie = false;
        suite::printSettings().DrukarkaParzyste = c.parzyste;
        suite::printSettings().DrukarkaStrony = c.strony;
        zestaw->dialogs->shown.clear();
        const QString nazwa = QStringLiteral("wybor%1.pdf").arg(++n);
        drukujDo(nazwa);
        // Exactly one dialog per case: either the failure message or the save dialog, never both.
        ASSERT_EQ(zestaw->dialogs->shown.size(), 1u);
        const auto& pokazane = zestaw->dialogs->shown.front();
        if (c.wydrukowanych == 0) {
            EXPECT_EQ(pokazane.kind, suite::ScriptedDialogs::Shown::Failure);
            EXPECT_EQ(pokazane.text, "Wybrane strony nie występują w tym formularzu, więc nie ma czego drukować.");
            EXPECT_FALSE(QFile::exists(plik(nazwa)));
            zestaw->dialogs->fileNames.clear(); // the file was never asked for
        } else {
            EXPECT_EQ(pokazane.kind, suite::ScriptedDialogs::Shown::SaveFile);
            EXPECT_EQ(stron(nazwa), c.wydrukowanych);
        }
        // The flag is down whether the print was refused or written.
        EXPECT_FALSE(engine::pageSession().WTrakcieDrukowania);
    }
}

TEST_F(Wydruk, BookletPutsPageOneOnTheRightOfTheFirstSide) {
    // Two pages to a side: ukladBroszury(2) gives {0,1},{2,0}, so side 1 holds only page 1 and
    // side 2 only page 2.
    suite::printSettings().DrukarkaDwieStrony = true;
    drukujDo("broszura.pdf");
    ASSERT_EQ(stron("broszura.pdf"), 2);
    const QString bok1 = tekstStrony("broszura.pdf", 1);
    const QString bok2 = tekstStrony("broszura.pdf", 2);
    EXPECT_TRUE(bok1.contains("Przychód"));
    EXPECT_FALSE(bok1.contains("(2)"));
    EXPECT_TRUE(bok2.contains("(2)"));
    // Page 1 lies on the right half of side 1.
    const QString ramki = popplerDaje({"pdftotext", "-bbox", "-f", "1", "-l", "1", plik("broszura.pdf"), "-"});
    const QRegularExpressionMatch strona = QRegularExpression(R"re(<page width="([\d.]+)")re").match(ramki);
    const QRegularExpressionMatch slowo = QRegularExpression(R"re(<word xMin="([\d.]+)"[^>]*>Przychód</word>)re").match(ramki);
    ASSERT_TRUE(strona.hasMatch() && slowo.hasMatch()) << ramki.left(400).toStdString();
    // The word starts beyond half the page width, so page 1 lies on the right half of side 1, as
    // the {0,1} pair says.
    EXPECT_GT(slowo.captured(1).toDouble(), strona.captured(1).toDouble() / 2);
}

TEST_F(Wydruk, EmptyRequiredGroupsAskBeforePrinting) {
    // The check reports three groups after the form's name; only the two marked false are empty
    // and lead to a question. The expected texts have single spaces even though the entries carry
    // a leading or trailing one.
    engine::oknoFormularza().SprawdzFormularz = [] {
        auto& lista = engine::FormularzPoprawny();
        lista[0].first = "DEMO-1 ";
        lista.push_back({" w poz.1", false});
        lista.push_back({"w poz.2", true});
        lista.push_back({"w poz.3", false});
        return true;
    };
    // Yes to the first question and No to the second stops the print, so no file is written.
    zestaw->dialogs->answers = {suite::Answer::Yes, suite::Answer::No};
    drukujDo("pytanie.pdf");
    EXPECT_FALSE(QFile::exists(plik("pytanie.pdf")));
    QStringList pytania;
    for (const auto& s : zestaw->dialogs->shown)
        if (s.kind == suite::ScriptedDialogs::Shown::Question) pytania << s.text;
    EXPECT_EQ(pytania, (QStringList{"Żadne pole w poz.1 formularza DEMO-1 nie zostało wypełnione. Czy na pewno "
                                    "chcesz wydrukować wybrany formularz?",
                                    "Żadne pole w poz.3 formularza DEMO-1 nie zostało wypełnione. Czy na pewno "
                                    "chcesz wydrukować wybrany formularz?"}));
    EXPECT_FALSE(engine::pageSession().WTrakcieDrukowania);

    zestaw->dialogs->answers = {suite::Answer::Yes, suite::Answer::Yes};
    // Both calls queue the same name, so the second print writes pytanie.pdf whichever queued name
    // its dialog takes; with two Yes answers both demonstration pages are printed.
    drukujDo("pytanie.pdf");
    EXPECT_EQ(stron("pytanie.pdf"), 2);
}

TEST_F(Wydruk, ACancelledChoiceOrAnUnwritableFilePrintsNothingAndSaysSo) {
    // An empty name stands for a cancelled save dialog; the last dialog shown is that one, so no
    // failure message follows the cancel.
    zestaw->dialogs->fileNames.push_back(QString()); // cancelled
    engine::DRUKUJFORMULARZ();
    EXPECT_TRUE(zestaw->dialogs->shown.back().kind == suite::ScriptedDialogs::Shown::SaveFile);

    // The nested folders do not exist in the temporary folder, so the print cannot write its file
    // and says so.
    drukujDo("brak/katalogu/plik.pdf");
    ASSERT_FALSE(zestaw->dialogs->shown.empty());
    EXPECT_TRUE(zestaw->dialogs->shown.back().text.startsWith("Nie można zapisać wydruku do pliku"));
    EXPECT_FALSE(engine::pageSession().WTrakcieDrukowania);
}

// PITO annexes are made in the order 2 then 1, yet they print as 1 then 2, and PITD comes before
// the basic return.
TEST_F(Wydruk, WholeSetPrintsInTheFixedOrderIntoOneDocument) {
    engine::FormularzZestawienie& z = *zestaw->set;
    z.lPit37[1] = true;
    z.StworzFormularz(1, QStringLiteral("PIT37"));
    z.nPit37PitO[1] = 2;
    z.StworzFormularz(1, QStringLiteral("PITO"), 2, QStringLiteral("PIT37"));
    z.StworzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"));
    z.lPit37OrdZU[1] = true;
    z.StworzFormularz(1, QStringLiteral("ORDZU"), 1, QStringLiteral("PIT37"));
    z.lPitD = true;
    z.StworzFormularz(1, QStringLiteral("PITD"));
    z.lPit38[2] = true; // the spouse's return of a taxpayer settling alone is not printed
    z.StworzFormularz(2, QStringLiteral("PIT38"));
    QStringList otwarte;
    for (const char* kod : {"PIT37", "PITO", "ORDZU", "PITD", "PIT38"})
        for (engine::FormularzDane* fd : z.WybierzWszystkie(std::nullopt, QString::fromLatin1(kod)))
            fd->bUruchom = [&otwarte](engine::FormularzDane& d) {
                // Only PITO gets its annex number after its name, so each annex can be told apart
                // in the order.
                otwarte << d.cFormularz + (d.cFormularz == "PITO" ? QString::number(*d.nZalacznikNr) : QString());
                demo::UruchomDemo({0, {}, {}}); // every form prints the demonstration pages
            };

    // Cancelling the file choice stops the whole set before any form is opened.
    zestaw->dialogs->fileNames.push_back(QString()); // cancelled: nothing
    engine::DrukujWszystkieFormularze(z);
    EXPECT_TRUE(otwarte.isEmpty());

    zestaw->dialogs->fileNames.push_back(plik("zestaw.pdf"));
    engine::DrukujWszystkieFormularze(z);
    // The basic return is opened again at the end.
    EXPECT_EQ(otwarte, (QStringList{"PITD", "PIT37", "ORDZU", "PITO1", "PITO2", "PIT37"}));
    // Five forms are printed, two demonstration pages each, giving 10; the last reopening of PIT37
    // adds no pages.
    EXPECT_EQ(stron("zestaw.pdf"), 10);
    EXPECT_TRUE(tekstStrony("zestaw.pdf", 10).contains("(2)"));
    EXPECT_FALSE(engine::pageSession().WTrakcieDrukowania);
}

// PIT-28/A copies print after PIT-28 and its ORD-ZU, before PIT-28/B.
TEST_F(Wydruk, WholeSetPrintsPit28ACopiesAfterPit28) {
    // The set is replaced by an edition 2018 one, and the demonstration form is shown again for
    // it.
    zestaw.reset();
    zestaw = std::make_unique<demo::Zestaw>(false, editions::edition2018());
    ASSERT_TRUE(demo::UruchomDemo({0, {}, {}}));
    engine::FormularzZestawienie& z = *zestaw->set;
    z.lPit28[1] = z.lPit28OrdZU[1] = true;
    z.StworzFormularz(1, QStringLiteral("PIT28"));
    z.StworzFormularz(1, QStringLiteral("ORDZU"), 1, QStringLiteral("PIT28"));
    z.nPit28Pit28A[1] = 2;
    z.StworzFormularz(1, QStringLiteral("PIT28A"), 1);
    z.StworzFormularz(1, QStringLiteral("PIT28A"), 2);
    z.nPit28Pit28B[1] = 1;
    z.StworzFormularz(1, QStringLiteral("PIT28B"), 1);
    QStringList otwarte;
    for (const char* kod : {"PIT28", "ORDZU", "PIT28A", "PIT28B"})
        for (engine::FormularzDane* fd : z.WybierzWszystkie(std::nullopt, QString::fromLatin1(kod)))
            fd->bUruchom = [&otwarte](engine::FormularzDane& d) {
                // ORDZU is made with number 1 too, but the number is left off its name here.
                otwarte << d.cFormularz + (d.nZalacznikNr && d.cFormularz != "ORDZU" ? QString::number(*d.nZalacznikNr)
                                                                                      : QString());
                demo::UruchomDemo({0, {}, {}});
            };

    zestaw->dialogs->fileNames.push_back(QString()); // cancelled: nothing
    engine::DrukujWszystkieFormularze(z);
    EXPECT_TRUE(otwarte.isEmpty());

    zestaw->dialogs->fileNames.push_back(plik("zestaw2018.pdf"));
    engine::DrukujWszystkieFormularze(z);
    // Again five printed forms of two pages each give 10 pages.
    EXPECT_EQ(otwarte, (QStringList{"PIT28", "ORDZU", "PIT28A1", "PIT28A2", "PIT28B1", "PIT28"}));
    EXPECT_EQ(stron("zestaw2018.pdf"), 10);
}

// Joint: the joint return and its annexes once, then each spouse's own returns.
TEST_F(Wydruk, WholeJointSetPrintsTheJointReturnOnceThenEachSpouse) {
    zestaw.reset();
    zestaw = std::make_unique<demo::Zestaw>(false, editions::edition2018());
    ASSERT_TRUE(demo::UruchomDemo({0, {}, {}}));
    engine::FormularzZestawienie& z = *zestaw->set;
    // Joint filing: the PIT37, PIT28 and PIT38 of person 1 and the returns of person 2 are all in
    // one set.
    z.nSklada = 2;
    const std::pair<int, const char*> zeznania[] = {{1, "PIT37"}, {1, "PIT28"}, {1, "PIT38"},
                                                    {2, "PIT36L"}, {2, "PIT38"}, {2, "PIT39"}};
    for (const auto& [osoba, kod] : zeznania)
        z.StworzFormularz(osoba, QString::fromLatin1(kod));
    z.lPit37[1] = z.lPit28[1] = z.lPit38[1] = z.lPit36L[2] = z.lPit38[2] = z.lPit39[2] = true;
    z.nPit37PitO[1] = 1;
    z.StworzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT37"));
    QStringList otwarte;
    for (const auto& fd : z.aFormularzDane)
        fd->bUruchom = [&otwarte](engine::FormularzDane& d) {
            // Each entry is the form code and the person it belongs to, with 0 when the form has
            // none.
            otwarte << d.cFormularz + u'/' + QString::number(d.nSklada.value_or(0));
            demo::UruchomDemo({0, {}, {}});
        };
    zestaw->dialogs->fileNames.push_back(plik("wspolnie2018.pdf"));
    engine::DrukujWszystkieFormularze(z);
    EXPECT_EQ(otwarte, (QStringList{"PIT37/1", "PITO/1", "PIT28/1", "PIT38/1", "PIT36L/2", "PIT38/2", "PIT39/2",
                                    "PIT37/1"}));
}

// Qt's warnings while a print runs.
QStringList& ostrzezeniaQt() {
    // Static because the message handler below is a lambda without captures, turned into a plain
    // function pointer, and it cannot reach a local list.
    static QStringList o;
    return o;
}

// A form printed alone and the whole set: the document carries its name from the start, and
// Qt has nothing to warn about.
TEST_F(Wydruk, DocumentIsNamedBeforeItsJobStarts) {
    engine::FormularzZestawienie& z = *zestaw->set;
    z.lPit37[1] = true;
    z.StworzFormularz(1, QStringLiteral("PIT37"));
    for (engine::FormularzDane* fd : z.WybierzWszystkie(std::nullopt, QStringLiteral("PIT37")))
        fd->bUruchom = [](engine::FormularzDane&) { demo::UruchomDemo({0, {}, {}}); };
    ostrzezeniaQt().clear();
    // The previous handler is kept so it can be put back right after the two prints; debug and
    // info messages are left out of the list.
    const QtMessageHandler poprzedni = qInstallMessageHandler(
        [](QtMsgType typ, const QMessageLogContext&, const QString& tekst) {
            if (typ != QtDebugMsg && typ != QtInfoMsg) ostrzezeniaQt() << tekst;
        });
    drukujDo("forma.pdf");
    zestaw->dialogs->fileNames.push_back(plik("zestaw.pdf"));
    engine::DrukujWszystkieFormularze(z);
    qInstallMessageHandler(poprzedni);
    // Joined into one string so a failure shows every warning at once.
    EXPECT_EQ(ostrzezeniaQt().join(u'|').toStdString(), "");
    for (const char* nazwa : {"forma.pdf", "zestaw.pdf"}) {
        SCOPED_TRACE(nazwa);
        EXPECT_GT(stron(QString::fromLatin1(nazwa)), 0);
        // `Title:` followed by spaces and at least one non-space character, so an empty title
        // fails.
        EXPECT_TRUE(popplerDaje({"pdfinfo", plik(QString::fromLatin1(nazwa))}).contains(QRegularExpression("Title: +\\S")));
    }
}

TEST_F(Wydruk, APrintThatFailsMidwayPutsTheScreenBack) {
    engine::OknoFormularza& o = engine::oknoFormularza();
    // The form colour before the print, compared once the exception has gone through.
    const long kolor = o.FormSzary;
    // Any change reported on page 2 throws while the print runs, so DRUKUJFORMULARZ leaves by the
    // exception.
    engine::session().F[1]->Zmiana = [](int, int, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
        throw std::runtime_error("strona 2");
    };
    EXPECT_THROW(engine::DRUKUJFORMULARZ(), std::runtime_error);
    EXPECT_FALSE(engine::pageSession().WTrakcieDrukowania);
    EXPECT_EQ(o.FormSzary, kolor);
    // The throwing handler is removed so nothing run after the test body can reach it.
    engine::session().F[1]->Zmiana = {};
}

} // namespace
