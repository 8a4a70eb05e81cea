// The special agricultural branches wizard of PIT/DS: started from a branch-code field of the
// shown PIT/DS, it lists the branches of the dictionary table "DS\DS", marks the one the row
// holds, and writes the chosen branch and its size into the row.
#pragma once

#include "suite/gui/Kreator.h"

namespace engine {
class FormularzDane;
}

namespace wizards {

class KreatorDS : public suite::Kreator {
  public:
    // Over the branch-code field `pole` of page `strona` of the shown form.
    KreatorDS(int strona, int pole);
    // Whether the shown form is PIT/DS and the field holds a branch code.
    bool dlaFormularza() const { return nPoleDzialu_ != 0; }
    void init();
    void WyborDS();
    void Koniec(int dzial, qint64 ile);
    void BrakDS();

  private:
    bool WpiszDaneDoFormularza(int dzial, qint64 ile);

    engine::FormularzDane* fd_ = nullptr;
    int nPoleDzialu_ = 0, nSubPoleDzialu_ = 0;
    int nDzial_ = 0;
    qint64 nIle_ = 0;
};

// The wizard as the page field starts it; nothing unless the shown form is PIT/DS.
void KREATORDS(int strona, int pole);

} // namespace wizards
