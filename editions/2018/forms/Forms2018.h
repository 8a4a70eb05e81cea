// The forms of the 2018 edition: the registry's tables, then each form module's declaration
// and opener, registered explicitly.
#pragma once

namespace engine {
class FormRegistry;
}

namespace editions {

void registerForms2018(engine::FormRegistry& registry);

} // namespace editions
