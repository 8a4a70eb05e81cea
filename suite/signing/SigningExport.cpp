// The signing module's one export.
#include "suite/signing/SigningModule.h"

extern "C" __attribute__((visibility("default"))) const suite::signing::SigningModule* taxalon_signing_module() {
    return &suite::signing::signingModule();
}
