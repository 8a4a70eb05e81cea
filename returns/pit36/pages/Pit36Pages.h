// The change hooks of pages 1 to 4 that both years' PIT-36 pages take: they hand the change of
// field `pole` on page `strona` to the shown form's data and, when it took it (always when
// forced), repaint the hook's own page (only mark it when forced). Page 1 first lets the
// identifier boxes follow their choices.
#pragma once

#include "returns/common/UstawieniaStron.h"

namespace pit36 {

using UstawieniaStron = zeznania::UstawieniaStron;

void ZmianaPit36(int strona, int pole, bool wymus = false);
void ZmianaPit36_2(int strona, int pole, bool wymus = false);
void ZmianaPit36_3(int strona, int pole, bool wymus = false);
void ZmianaPit36_4(int strona, int pole, bool wymus = false);

} // namespace pit36
