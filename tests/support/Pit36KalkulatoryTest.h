// The shown PIT-36 of an edition on its page 6, where the side calculators' fields are: the
// program started on the edition's forms, the taxpayer's return opened and page 6 on display.
#pragma once

#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/TabStrip.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace testsupport {

class Pit36KalkulatoryTest : public ProgramTest {
  protected:
    using Formy = void (*)(engine::FormRegistry&);
    Pit36KalkulatoryTest(const suite::Edition& e, Formy formy, bool (*otworz)(int))
        : ProgramTest(e), formy_(formy), otworz_(otworz) {}
    void SetUp() override {
        uruchomProgram(formy_, true);
        zestaw = nowyZestaw(1);
        zestaw->lPit36[1] = true;
        zestaw->StworzFormularze();
        ASSERT_TRUE(otworz_(0));
        engine::GrupaZakladek& pasek = pasekStron();
        pasek.ustawAktywna(pasek.Zakladka(6));
        strona().Aktywuj(&pasek, pasek.Zakladka(6));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        strona().Y = 0;
    }
    engine::Formularz& strona() const { return *engine::session().F[5]; }
    // Scrolls the field into view (y counts upwards from the page's foot) and clicks it.
    void kliknijPozycje(int pozycja) {
        const engine::FormularzDanePole* p = dane().Sub(pozycja, 1);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->nStrona, 6);
        const engine::CPole& f = *strona().pole(p->nPole);
        strona().Y = f._pos.y() * strona().wY / strona().pY - 100;
        kliknij(srodekPola(strona(), f));
    }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }

    std::shared_ptr<engine::FormularzZestawienie> zestaw;

  private:
    Formy formy_;
    bool (*otworz_)(int);
};

} // namespace testsupport
