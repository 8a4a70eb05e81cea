// A set with the real PIT/O record, computation and figures, made the session's open set.
// The main returns hold plain positions unless the real PIT-37 and PIT-36 are asked for, so a
// test can write the figures PIT/O reads straight into them.
#pragma once

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/UlgaNaDzieci.h"
#include "returns/pit36/2019/Pit36Rok.h"
#include "returns/pit37/2019/Pit37Rok.h"
#include "returns/pit37/Pit37Record.h"
#include "returns/pito/2019/PitORok.h"
#include "returns/pito/PitORecord.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <memory>

namespace pitotest {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using suite::Decimal;

struct Env : testsupport::ScriptedEnv {
    // The edition's set with its PIT/O registered by `registration` (2019's unless given).
    explicit Env(bool realReturns = false, const suite::Edition& e = editions::edition2019(),
                 void (*registration)(engine::FormRegistry&) = pito::registerPitO)
        : ScriptedEnv(e) {
        testsupport::declarePositions(registry);
        if (realReturns) {
            pit37::registerPit37(registry);
            pit36::registerPit36(registry);
        }
        registration(registry);
        start();
    }

    // A set of the mode whose persons file `zeznanie`, with `kopie` PIT/O copies attached to
    // the taxpayer's return (and to the spouse's when separately), made the open set.
    std::shared_ptr<FormularzZestawienie> open(int mode, const char* zeznanie = "PIT37", int kopie = 1) {
        std::shared_ptr<FormularzZestawienie> z = set();
        z->nSklada = mode;
        const QString kod = QString::fromLatin1(zeznanie);
        for (int p = 1; p <= (mode == 3 ? 2 : 1); ++p) {
            flag(*z, kod)[p] = true;
            count(*z, kod)[p] = kopie;
        }
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
        return z;
    }

    static engine::Osoby<bool>& flag(FormularzZestawienie& z, const QString& kod) {
        if (kod == QLatin1String("PIT36")) return z.lPit36;
        if (kod == QLatin1String("PIT36L")) return z.lPit36L;
        if (kod == QLatin1String("PIT28")) return z.lPit28;
        return z.lPit37;
    }
    static engine::Osoby<int>& count(FormularzZestawienie& z, const QString& kod) {
        if (kod == QLatin1String("PIT36")) return z.nPit36PitO;
        if (kod == QLatin1String("PIT36L")) return z.nPit36LPitO;
        if (kod == QLatin1String("PIT28")) return z.nPit28PitO;
        return z.nPit37PitO;
    }
};

inline FormularzDane& annex(FormularzZestawienie& z, int person = 1, int copy = 1, const char* zeznanie = "PIT37") {
    return *z.ZnajdzFormularz(person, QStringLiteral("PITO"), copy, QString::fromLatin1(zeznanie));
}

inline FormularzDane& glowne(FormularzZestawienie& z, const char* zeznanie = "PIT37", int person = 1) {
    return *z.ZnajdzFormularz(person, QString::fromLatin1(zeznanie));
}

// A child row as the children wizard stores it: names, PESEL, birth date, all months.
inline suite::Value child(const QString& name, const QString& pesel = {}, const QString& born = {}) {
    suite::Value::Array r = FormularzZestawienie::PustyWierszDzieci().toArray();
    r[0] = name;
    r[1] = QStringLiteral("Nowak");
    r[2] = pesel;
    r[3] = born;
    return suite::Value(r);
}

using testsupport::type;

} // namespace pitotest
