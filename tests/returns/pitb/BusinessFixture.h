// A set with the real PIT/B, PIT/BR and PIT-36 records and computations, made the session's
// open set; every other form holds plain positions. The open form's page fields are a
// recorder, so a test sees which fields a computation opens and closes.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/UslugiDzialalnosci.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pit36/Pit36Record.h"
#include "returns/pitb/2019/PitBRecord.h"
#include "returns/pitb/PitBRecord.h"
#include "returns/pitbr/PitBRRecord.h"
#include "returns/pitbr/2019/PitBRRok.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <map>
#include <memory>

namespace bizfixture {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using suite::Decimal;

struct OpenPages : zeznania::EdycjaPolOtwartegoFormularza {
    std::map<std::pair<int, int>, bool> editable; // by (page, field)
    void ustawEdytowalne(int page, int field, bool v) override { editable[{page, field}] = v; }
    void ustawTresc(int, int, const QString&) override {}
    // Whether the field showing (position, sub-field) was last opened; absent when never set.
    std::optional<bool> of(const FormularzDane& fd, int n, int s = 1) const {
        const engine::FormularzDanePole* p = fd.Sub(n, s);
        auto it = p ? editable.find({p->nStrona, p->nPole}) : editable.end();
        return it == editable.end() ? std::nullopt : std::optional<bool>(it->second);
    }
};

struct Env : testsupport::ScriptedEnv {
    std::shared_ptr<OpenPages> pages = std::make_shared<OpenPages>();

    Env() {
        testsupport::declarePositions(registry);
        pit36::registerPit36(registry);
        pitb::registerPitB(registry);
        pitbr::registerPitBR(registry);
        registry.provide<zeznania::EdycjaPolOtwartegoFormularza>(pages);
        start();
    }

    // A set of the mode with the taxpayer's PIT-36 (the spouse's too when separately), made
    // the open set.
    std::shared_ptr<FormularzZestawienie> open(int mode = 1) {
        std::shared_ptr<FormularzZestawienie> z = set();
        z->nSklada = mode;
        z->lPit36[1] = true;
        z->lPit36[2] = mode == 3;
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
        return z;
    }

    // Attaches `n` copies of the annex to the person's return.
    static void attach(FormularzZestawienie& z, const char* code, int n, int person = 1,
                       const char* zeznanie = "PIT36") {
        for (int i = 0; i < n; ++i)
            ASSERT_NE(z.DodajFormularz(person, QString::fromLatin1(code), QString::fromLatin1(zeznanie)), nullptr);
    }

    static QList<Decimal> pitB(int person, const char* zeznanie = "PIT36") {
        FormularzZestawienie& z = *engine::session().oAktywneZestawienie;
        return z.registry().service<zeznania::UslugiPitB>()->OBLICZSUMYPITB(z, person, QString::fromLatin1(zeznanie));
    }
    static Decimal pitBR(int person, const char* zeznanie = "PIT36") {
        FormularzZestawienie& z = *engine::session().oAktywneZestawienie;
        return z.registry().service<zeznania::UslugiPitBR>()->ODLICZENIAPITBR(z, person, QString::fromLatin1(zeznanie));
    }
};

inline FormularzDane& copyOf(FormularzZestawienie& z, const char* code, int copy = 1, int person = 1,
                             const char* zeznanie = "PIT36") {
    FormularzDane* f = z.ZnajdzFormularz(person, QString::fromLatin1(code), copy, QString::fromLatin1(zeznanie));
    EXPECT_NE(f, nullptr) << code << " " << copy << " of " << person << " on " << zeznanie;
    return *f;
}

inline QList<Decimal> dec(std::initializer_list<const char*> texts) { return suite::Ds(texts); }

using testsupport::type;

} // namespace bizfixture
