/*
 * Hands the frame its wizard entry points. kreatory fills a frame::Kreatory with the new-set,
 * attach and detach actions and a hook that registers KreatoryStron in the form registry.
 * polaczPolecenia binds the frame's commands to the wizard functions.
 */
#include "wizards/Kreatory.h"

#include "frame/FrameContext.h"
#include "frame/Polecenia.h"
#include "returns/common/KreatoryZeznan.h"
#include "wizards/DolaczFormularz.h"
#include "wizards/KreatorDO.h"
#include "wizards/KreatorDS.h"
#include "wizards/KreatorDodajUsunMalzonka.h"
#include "wizards/KreatorOPP.h"
#include "wizards/KreatorUS.h"
#include "wizards/OdlaczFormularz.h"
#include "wizards/OknoNowegoZestawu.h"

namespace wizards {

namespace {

// Lets return forms start the tax-office, 1% and DS wizards through the zeznania::KreatoryZeznan
// interface.
class KreatoryStron : public zeznania::KreatoryZeznan {
  public:
    void KreatorUS() override { KREATORUS(); }
    void KreatorOPP() override { KREATOROPP(); }
    void KreatorDS(int strona, int pole) override { KREATORDS(strona, pole); }
};

} // namespace

frame::Kreatory kreatory() {
    frame::Kreatory k;
    k.nowyZestaw = [](document::Serializator& s) { NOWYZESTAW(s); };
    k.dolacz = [](document::Serializator& s) { DOLACZFORMULARZ(s); };
    k.odlacz = [](document::Serializator& s) { odlaczAktywnyFormularz(s); };
    // Given the registry, it provides one shared instance for the forms to look up.
    k.doRejestru = [](engine::FormRegistry& r) {
        r.provide<zeznania::KreatoryZeznan>(std::make_shared<KreatoryStron>());
    };
    return k;
}

void polaczPolecenia() {
    frame::Polecenia& p = frame::polecenia();
    p.ustaw(frame::Polecenie::DaneOsobowe, [] { KREATORDO(); });
    p.ustaw(frame::Polecenie::UrzedySkarbowe, [] { KREATORUS(); });
    p.ustaw(frame::Polecenie::WybierzOpp, [] { KREATOROPP(); });
    p.ustaw(frame::Polecenie::ZmianaTypuRozliczenia, [] {
        // The settlement-mode change needs the frame's serializer and does nothing without one.
        if (document::Serializator* s = frame::context().Serializator) ZMIANATYPUROZLICZENIA(*s);
    });
}

} // namespace wizards
