// A program test of the annexes that go with PIT-36: the program started on the shipped 2019
// forms, a set with PIT-36 made the open one, and annex copies attached to it.
#pragma once

#include "tests/support/ProgramTest.h"
#include "tests/support/ScriptedEnv.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace testsupport {

class Pit36ProgramTest : public ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019); }
    // A new open set of the mode with the taxpayer's PIT-36, the spouse's too when settling
    // separately, and with `zPit36L` the taxpayer's PIT-36L.
    void openSet(int mode, bool zPit36L = false) {
        set = nowyZestaw(mode);
        set->lPit36[1] = true;
        set->lPit36[2] = mode == 3;
        if (zPit36L) set->lPit36L[1] = true;
        set->StworzFormularze();
    }
    // A new copy of the person's annex `kod`, attached to the return `zeznanie` when one is named.
    engine::FormularzDane& attach(int person, const char* kod, const char* zeznanie = nullptr) {
        engine::FormularzDane* f = set->DodajFormularz(
            person, QString::fromLatin1(kod),
            zeznanie ? std::optional<QString>(QString::fromLatin1(zeznanie)) : std::nullopt);
        EXPECT_NE(f, nullptr);
        return *f;
    }
    engine::FormularzDane& pit36() const { return *set->ZnajdzFormularz(1, QStringLiteral("PIT36")); }

    std::shared_ptr<engine::FormularzZestawienie> set;
};

} // namespace testsupport
