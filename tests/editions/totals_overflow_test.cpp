// A totals window closed over rows whose totals take the return out of the number range, in
// each program as it ships: the return stays as it was before the window, with one message.
#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pit37/open/Pit37Opener.h"
#include "suite/Dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

struct Edycja {
    const char* nazwa;
    const suite::Edition& (*edycja)();
    void (*formularze)(engine::FormRegistry&);
};

class TotalsWindowOverflow : public testsupport::ProgramTest, public ::testing::WithParamInterface<Edycja> {
  protected:
    TotalsWindowOverflow() : ProgramTest(GetParam().edycja()) {}
    void SetUp() override { uruchomProgram(GetParam().formularze, true); }

    static void przetworz() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    engine::Formularz& strona(int n) const { return *engine::session().F[n - 1]; }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }
    engine::Sumator* okno() const { return engine::session().FSum; }
    // The first field of page n that opens totals window `numer`.
    int poleOkna(int n, int numer) const {
        for (int k = 1; k <= strona(n).ilPole; ++k)
            if (const engine::CPole* f = strona(n).pole(k); f && f->sumator == numer) return k;
        return 0;
    }
    QStringList komunikaty() const {
        QStringList out;
        for (const auto& s : dialogs->shown)
            if (s.kind == suite::ScriptedDialogs::Shown::Failure) out << s.text;
        return out;
    }
};

// Three revenue rows of the taxpayer's first income row at the bound a page takes, 999 999 999.99
// each: the row's total and the tax base are 2 999 999 999.97, and the scale of both years
// (art. 27 ust. 1: 32 % above 85 528) multiplies the part above the threshold before it divides:
// (2 999 999 999.97 - 85 528) x 32 = 95 997 263 103.04, past the largest amount the arithmetic
// holds (92 233 720 368.54); two rows (63 997 263 103.36) would not be. Esc writes the rows back
// and recomputes: the computation stops with the one message that names the form, the return
// (rows, totals and figures) is as before the window, and the page shows that.
TEST_P(TotalsWindowOverflow, ClosingLeavesTheReturnAsBeforeWithOneMessage) {
    auto z = nowyZestaw(1);
    z->lPit37[1] = true;
    z->lDodatkoweSumatory = true;
    z->StworzFormularze();
    engine::oknoFormularza().TypFormularza = pit37::kTypPit37;
    engine::oknoFormularza().KtoSklada = 0;
    engine::UruchomFormularzAktualny();
    ASSERT_TRUE(engine::session().JestFormularz);
    engine::GrupaZakladek& pasek = testsupport::pasekStron();
    pasek.ustawAktywna(pasek.Zakladka(2));
    przetworz();
    const int pole = poleOkna(2, 10);
    ASSERT_GT(pole, 0);
    const int pozycja = dane().ZnajdzNrPola(2, pole);

    testsupport::kliknij(testsupport::srodekPola(strona(2), *strona(2).pole(pole)));
    ASSERT_NE(okno(), nullptr);
    ASSERT_EQ(okno()->TypSum, 10);
    // The set as it stands with the window open: nothing typed there has reached it yet.
    const auto przed = z->Eksportuj();
    for (int r = 0; r < 3; ++r) {
        const int komorka = r * okno()->ilSum + 1;
        okno()->pole(komorka)->tresc = QStringLiteral("999999999.99");
        okno()->Zmiana(0, komorka, nullptr, nullptr);
    }
    dialogs->shown.clear();
    testsupport::pisz(QStringLiteral("<X>"));

    EXPECT_EQ(okno(), nullptr);
    EXPECT_EQ(komunikaty(), QStringList{QStringLiteral(
                                "Pit-37: nie można dokończyć obliczeń. Przekroczony zakres liczby.")});
    EXPECT_EQ(z->Eksportuj(), przed);
    EXPECT_EQ(dane().Pole(pozycja, 2), QString());
    // Every other field of the page shows the record (the one the window was opened from has
    // the caret again).
    for (const auto& subs : dane().aPole)
        for (const engine::FormularzDanePole& p : subs)
            if (p.nStrona == 2 && p.nSumator == 0 && p.nPole != pole)
                EXPECT_EQ(strona(2).pole(p.nPole)->tresc, p.cZawartosc) << p.nPole;
}

const Edycja kEdycje[] = {{"Tx2019", editions::edition2019, editions::registerForms2019},
                          {"Tx2018", editions::edition2018, editions::registerForms2018}};

INSTANTIATE_TEST_SUITE_P(Programy, TotalsWindowOverflow, ::testing::ValuesIn(kEdycje),
                         [](const auto& i) { return std::string(i.param.nazwa); });

} // namespace
