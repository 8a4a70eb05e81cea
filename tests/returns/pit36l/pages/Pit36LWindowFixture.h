// A PIT-36L opened in the program on one page, with a click on a position's field as the user
// makes it (the windows over that page's fields open from it).
#pragma once

#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/TabStrip.h"
#include "returns/pit36l/open/Pit36LOpener.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace pit36ltest {

class NaStronie : public testsupport::ProgramTest {
  protected:
    explicit NaStronie(int numer) : numer_(numer) {}
    void SetUp() override {
        uruchomProgram(editions::registerForms2019, true);
        zestaw = nowyZestaw(1);
        zestaw->lPit36L[1] = true;
        zestaw->StworzFormularze();
        ASSERT_TRUE(pit36l::UruchomPit36L(0));
        engine::GrupaZakladek& pasek = testsupport::pasekStron();
        pasek.ustawAktywna(pasek.Zakladka(numer_));
        strona().Aktywuj(&pasek, pasek.Zakladka(numer_));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        strona().Y = 0;
    }
    engine::Formularz& strona() const { return *engine::session().F[numer_ - 1]; }
    // Scrolls the field into view (y counts upwards from the page's foot) and clicks it.
    void kliknijPozycje(int pozycja) {
        const engine::FormularzDanePole* p = dane().Sub(pozycja, 1);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->nStrona, numer_);
        const engine::CPole& f = *strona().pole(p->nPole);
        strona().Y = f._pos.y() * strona().wY / strona().pY - 100;
        testsupport::kliknij(testsupport::srodekPola(strona(), f));
    }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }

    std::shared_ptr<engine::FormularzZestawienie> zestaw;

  private:
    int numer_;
};

} // namespace pit36ltest
