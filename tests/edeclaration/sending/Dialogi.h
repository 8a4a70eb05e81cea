// Installs scripted dialogs for one test step and puts the previous ones back.
#pragma once

#include "suite/Dialogs.h"

#include <memory>

struct Dialogi {
    suite::ScriptedDialogs* d;
    std::unique_ptr<suite::Dialogs> dawne;
    Dialogi() {
        auto s = std::make_unique<suite::ScriptedDialogs>();
        d = s.get();
        dawne = suite::setDialogs(std::move(s));
    }
    ~Dialogi() { suite::setDialogs(std::move(dawne)); }
    Dialogi(const Dialogi&) = delete;
    Dialogi& operator=(const Dialogi&) = delete;
};
