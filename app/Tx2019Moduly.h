// What Tx2019 joins at start-up beside the shared modules: the wizards and imports that write
// this edition's positions, and its forms. The program and its tests call the same functions,
// so a command the program never joins fails a test.
#pragma once

namespace engine {
class FormRegistry;
}

namespace app {

void polaczModuly2019();
void formularze2019(engine::FormRegistry& r);

} // namespace app
