// The deduction wizards that PIT/O's page fields start, offered to the forms through the
// registry; the program installs them after its forms.
#pragma once

namespace engine {
class FormRegistry;
}

namespace wizards {

void rejestrujKreatoryPitO(engine::FormRegistry& registry);

} // namespace wizards
