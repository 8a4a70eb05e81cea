// The environment every form test starts from: an edition (2019 unless given), a registry
// with the form tables, dialogs scripted for the test and a fresh session. A fixture derives from it,
// registers its forms and services in its constructor, then calls start().
#pragma once

#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Dialogs.h"
#include "suite/Edition.h"

#include <memory>

namespace testsupport {

struct ScriptedEnv {
    suite::Edition edition;
    engine::FormRegistry registry;
    suite::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<suite::Dialogs> previous;

    explicit ScriptedEnv(const suite::Edition& e = editions::edition2019()) : edition(e) {
        engine::registerFormTables(registry, edition);
    }
    ScriptedEnv(const ScriptedEnv&) = delete;
    ScriptedEnv& operator=(const ScriptedEnv&) = delete;
    ~ScriptedEnv() {
        engine::FORMULARZEINIT();
        suite::setDialogs(std::move(previous));
    }

    // Scripted dialogs and a fresh session, once the forms are registered.
    void start() {
        auto d = std::make_unique<suite::ScriptedDialogs>();
        dialogs = d.get();
        previous = suite::setDialogs(std::move(d));
        engine::FORMULARZEINIT();
    }

    std::unique_ptr<engine::FormularzZestawienie> set() const {
        return std::make_unique<engine::FormularzZestawienie>(edition, registry);
    }

    // A set in the mode with the taxpayer's return (and the spouse's when filing separately);
    // `zeznanie` is the set's flag of that return.
    template <class Flagi>
    std::unique_ptr<engine::FormularzZestawienie>
    setWith(int mode, Flagi engine::FormularzZestawienie::*zeznanie) const {
        auto z = set();
        z->nSklada = mode;
        ((*z).*zeznanie)[1] = true;
        ((*z).*zeznanie)[2] = mode == 3;
        z->StworzFormularze();
        return z;
    }
};

// Types a value into a position as a page would and lets the form compute.
inline void type(engine::FormularzDane& fd, int n, const char* text, int sub = 1) {
    fd.TSub(n, sub, QString::fromUtf8(text));
    fd.Oblicz(n, sub);
}

} // namespace testsupport
