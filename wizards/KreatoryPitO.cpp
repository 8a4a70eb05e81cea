#include "wizards/KreatoryPitO.h"

#include "forms/engine/data/FormRegistry.h"
#include "returns/pito/pages/PitOPages.h"
#include "wizards/KreatorInternet.h"

#include <memory>

namespace wizards {

namespace {

class KreatoryOdliczen : public pito::KreatoryPitO {
  public:
    void KreatorInternet() override { KREATORINTERNET(); }
    // The children wizard does not exist yet: the fields are only typed.
    void KreatorDzieci() override {}
};

} // namespace

void rejestrujKreatoryPitO(engine::FormRegistry& registry) {
    registry.provide<pito::KreatoryPitO>(std::make_shared<KreatoryOdliczen>());
}

} // namespace wizards
