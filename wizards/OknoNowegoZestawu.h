// The new-set wizard: whose settlement it is (one person, spouses jointly and on which basis,
// spouses separately), then the set-composition tree; Finish creates the forms and hands the
// set to the controller. A set is accepted only when the taxpayer files a main return and,
// when spouses settle separately, the spouse too.
#pragma once

#include "suite/gui/Kreator.h"
#include "wizards/PomocnikKreatoraZestawienia.h"

#include <functional>
#include <memory>

namespace document {
class Serializator;
}
namespace engine {
class FormularzZestawienie;
}

namespace wizards {

class OknoNowegoZestawu : public suite::Kreator {
  public:
    // Puts a new, empty set in place and builds the first step.
    explicit OknoNowegoZestawu(document::Serializator& serializator);

    void zaawansowanyWyborFormularzyZPytaniami();
    void malzenstwo();
    void wspolnie();
    void wspolnieJak();
    void samotnieDziecko();
    void zaawansowanyWyborFormularzy();
    void koniec();
    void stworzFormularze();

    // Whether the set's choices make a set (see the class comment).
    static bool wybranoZeznanie(const engine::FormularzZestawienie& z);

    // The composition rows; null before the composition step was built.
    PomocnikKreatoraZestawienia* pomocnik() const { return pomocnik_.get(); }

  private:
    document::Serializator& serializator_;
    std::shared_ptr<engine::FormularzZestawienie> zestaw_;
    std::unique_ptr<PomocnikKreatoraZestawienia> pomocnik_;
};

// Runs the wizard modally; `przygotuj` sees it before it is shown (tests tick rows through it).
void NOWYZESTAW(document::Serializator& serializator,
                const std::function<void(OknoNowegoZestawu&)>& przygotuj = {});

} // namespace wizards
