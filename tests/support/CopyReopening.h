// Reopening the taxpayer's annex filed in copies with a copy number past the last one (left
// from before a detach or an import), both ways the program reopens it: by the form type and
// by the record's open block.
#pragma once

#include "forms/engine/window/FormWindow.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace testsupport {

struct ReopeningPastTheLast {
    int typ;                                                 // the form type
    engine::Osoby<int> engine::OknoFormularza::* ktory;      // the window's copy selector
    std::optional<int> engine::OknoFormularza::* doKtorego;  // and its return selector
    int numer;                                               // the return, in the opener's numbering
    int kopia;                                               // from 0, past the last copy
    std::function<bool(int osoba, int numer, int kopia)> blok; // the record's open block
};

// Ends the shown form and reopens the annex each way, then runs `sprawdz` on what is shown.
inline void reopenPastTheLast(const ReopeningPastTheLast& r, const std::function<void()>& sprawdz) {
    const struct {
        const char* jak;
        std::function<void()> otworz;
    } cases[] = {
        {"by type",
         [&r] {
             engine::OknoFormularza& o = engine::oknoFormularza();
             o.TypFormularza = r.typ;
             o.KtoSklada = 0;
             o.*(r.doKtorego) = r.numer;
             (o.*(r.ktory))[1] = r.kopia;
             engine::UruchomFormularzAktualny();
         }},
        {"by the open block", [&r] { r.blok(0, r.numer, r.kopia); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jak);
        engine::ZakonczenieFormularza();
        c.otworz();
        sprawdz();
    }
}

} // namespace testsupport
