// The e-declarations list's send window and gateway operations, served by this module. What the
// list does not know comes from the caller (the frame): saving the open set, the program folder
// and diagnostics mode.
#pragma once

#include <QString>
#include <functional>

namespace gateway {

struct OtoczenieWysylki {
    std::function<bool()> zapiszZestawienie;
    QString katalogProgramu;
    bool diagnostyka = false;
};

// Fills the list's hook table; `otoczenie` is asked at each action, so it sees the frame as it
// is then.
void polaczZListaEDeklaracji(std::function<OtoczenieWysylki()> otoczenie);

} // namespace gateway
