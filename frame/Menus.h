// What the options menu's "Wyczyść formularze" does, and the switch of the alternative PDF
// printing that lasts until the program ends.
#pragma once

namespace frame {

// Clears every form of the open, initialised set after asking (and warning when e-declarations
// of the set were already sent), then shows the current form again, now empty.
void WyczyscFormularze();

// The alternative PDF printing; off at every start, never stored.
bool& DrukarkaPDFKorzystajZXBPPDF();

} // namespace frame
