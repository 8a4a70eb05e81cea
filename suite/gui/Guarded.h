// Actions started by the event loop (a key, a click, a scroll, a focus change) run through
// chronione: an exception they throw ends the action with a failure message and a trace line,
// and the program goes on with the set still open. Qt's event loop must never see one.
#pragma once

#include <exception>
#include <utility>

namespace suite {

// Shows the failure message for an action that ended with an exception; `opis` is the
// exception's own text, or null when it had none.
void zglosPrzerwanie(const char* opis) noexcept;

template <class F> void chronione(F&& akcja) noexcept {
    try {
        std::forward<F>(akcja)();
    } catch (const std::exception& e) {
        zglosPrzerwanie(e.what());
    } catch (...) {
        zglosPrzerwanie(nullptr);
    }
}

} // namespace suite
