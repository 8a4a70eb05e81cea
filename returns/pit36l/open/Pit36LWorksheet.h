// The foreign-tax worksheet window over position 50: the five rows of the credit's worksheet,
// read-only, recomputed on every refresh.
#pragma once

#include <memory>

namespace engine {
class Sumator;
}

namespace pit36l {

std::unique_ptr<engine::Sumator> ZROBSUMATORPIT36L(int numer, int strona, int pole);
void ZMIANASUMATORPIT36L(engine::Sumator& w, int k);
void ZAKONCZSUMATORPIT36L(engine::Sumator& w);

// Installs the window for the PIT-36L form type.
void registerPit36LWorksheet();

} // namespace pit36l
