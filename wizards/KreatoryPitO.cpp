/*
 * Registers one shared object in the form registry, through pito::KreatoryPitO, that starts the
 * internet and children deduction wizards.
 */
#include "wizards/KreatoryPitO.h"

#include "forms/engine/data/FormRegistry.h"
#include "returns/pito/pages/PitOPages.h"
#include "wizards/KreatorDzieci.h"
#include "wizards/KreatorInternet.h"

#include <memory>

namespace wizards {

namespace {

class KreatoryOdliczen : public pito::KreatoryPitO {
  public:
    void KreatorInternet() override { KREATORINTERNET(); }
    void KreatorDzieci() override { KREATORDZIECI(); }
};

} // namespace

void rejestrujKreatoryPitO(engine::FormRegistry& registry) {
    registry.provide<pito::KreatoryPitO>(std::make_shared<KreatoryOdliczen>());
}

} // namespace wizards
