// Every page of each edition's forms as its set prints them (the program's registration, every
// return and annex a user may file, in each settlement mode): all text reads whole.
#include "tests/editions/WholeSet.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"
#include "tests/support/ProgramTest.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/window/FormPrint.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct Wydanie {
    const char* nazwa;
    const suite::Edition& (*edycja)();
    void (*formularze)(engine::FormRegistry&);
};

const Wydanie kWydania[] = {{"Tx2019", &editions::edition2019, &editions::registerForms2019},
                            {"Tx2018", &editions::edition2018, &editions::registerForms2018}};

// Struck through on purpose: the estate's name beside the person's in a title, as the paper
// form strikes the one that does not apply.
bool skreslenie(const QString& problem) {
    static const QStringList skreslane{"PIT-28S", "PIT-36S", "PIT-36LS"};
    return std::any_of(skreslane.begin(), skreslane.end(), [&](const QString& s) {
        return problem.startsWith(QLatin1Char('"') + s + QLatin1Char('"')) && problem.endsWith(QStringLiteral("przecięty linią"));
    });
}

class PrintedText : public testsupport::ProgramTest, public ::testing::WithParamInterface<Wydanie> {
  protected:
    PrintedText() : ProgramTest(GetParam().edycja()) {}
};

// Each form the whole set prints, its pages checked where printing reaches them (the form open
// in the program as it prints), once per form and page in each mode.
TEST_P(PrintedText, EveryPrintedPageReadsWhole) {
    uruchomProgram(GetParam().formularze);
    for (int tryb : {1, 2, 3}) {
        auto z = nowyZestaw(tryb);
        editionstest::switchEverythingOn(*z, tryb);
        ASSERT_TRUE(z->StworzFormularze());
        QStringList problemy;
        QSet<QString> sprawdzone, wydrukowane;
        const std::function<void(bool)> drukuj = engine::session().DRUKUJFORMULARZ;
        engine::session().DRUKUJFORMULARZ = [&](bool) {
            engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
            ASSERT_NE(fd, nullptr);
            const QString forma = fd->PobierzNazweDeklaracjiPrzyjaznaKrotka();
            wydrukowane.insert(forma);
            for (int s = 0; s < engine::session().F.size(); ++s) {
                const QString strona = QStringLiteral("%1 strona %2").arg(forma).arg(s + 1);
                if (sprawdzone.contains(strona)) continue;
                sprawdzone.insert(strona);
                for (const QString& p : testsupport::textsThatDoNotFit(*engine::session().F[s]))
                    if (!skreslenie(p)) problemy << strona + QStringLiteral(": ") + p;
            }
        };
        dialogs->fileNames.push_back(dir.filePath(QStringLiteral("zestaw.pdf")));
        engine::DrukujWszystkieFormularze(*z);
        engine::session().DRUKUJFORMULARZ = drukuj;
        // Every form of the set reached the check.
        QStringList pominiete;
        for (const auto& fd : z->aFormularzDane)
            if (!wydrukowane.contains(fd->PobierzNazweDeklaracjiPrzyjaznaKrotka()))
                pominiete << fd->PobierzNazweDeklaracjiPrzyjaznaKrotka();
        EXPECT_EQ(pominiete.join(u' ').toStdString(), "") << "tryb " << tryb;
        EXPECT_GT(wydrukowane.size(), 10) << "tryb " << tryb;
        EXPECT_EQ(problemy.join(QLatin1Char('\n')).toStdString(), "") << "tryb " << tryb;
    }
}

INSTANTIATE_TEST_SUITE_P(Wydania, PrintedText, ::testing::ValuesIn(kWydania),
                         [](const auto& i) { return std::string(i.param.nazwa); });

} // namespace
