// What Tx2018 gives its frame beside the shared modules: its forms with the deduction wizards
// their PIT/O fields start. The program and its tests call the same function.
#pragma once

namespace engine {
class FormRegistry;
}

namespace app {

void formularze2018(engine::FormRegistry& r);

} // namespace app
