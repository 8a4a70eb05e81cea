// The program started on the edition's forms, with a stand-in record for each main return that
// carries ORD-ZU but has no record of its own yet: plain positions, the nine slots, and a
// computation that calls the annex service on a change of the correction position.
#pragma once

#include "tests/support/ProgramTest.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/UslugiZeznan.h"

#include <memory>

namespace ordzutest {

using engine::FormularzDane;
using engine::FormularzZestawienie;

// A main return as ORD-ZU sees it.
struct Zwrot {
    const char* kod;
    engine::Osoby<bool> FormularzZestawienie::*zlozony;
    engine::Osoby<bool> FormularzZestawienie::*flagaOrdZu;
    int korekta, slot, pierwszySlot, numer;
    bool naStojaku; // no record of its own yet: the stand-in declares it
};

inline const Zwrot kZwroty[] = {
    {"PIT28", &FormularzZestawienie::lPit28, &FormularzZestawienie::lPit28OrdZU, 6, 6, 4, 1, false},
    {"PIT36", &FormularzZestawienie::lPit36, &FormularzZestawienie::lPit36OrdZU, 10, 10, 2, 2, false},
    {"PIT37", &FormularzZestawienie::lPit37, &FormularzZestawienie::lPit37OrdZU, 10, 10, 2, 4, false},
    {"PIT36L", &FormularzZestawienie::lPit36L, &FormularzZestawienie::lPit36LOrdZU, 6, 6, 2, 3, false},
    {"PIT38", &FormularzZestawienie::lPit38, &FormularzZestawienie::lPit38OrdZU, 6, 6, 2, 5, false},
    {"PIT39", &FormularzZestawienie::lPit39, &FormularzZestawienie::lPit39OrdZU, 6, 6, 2, 6, false},
    {"DSF1", &FormularzZestawienie::lDsf1, &FormularzZestawienie::lDsf1OrdZU, 5, 6, 2, 7, false},
};

inline void zeStojakami(engine::FormRegistry& registry) {
    editions::registerForms2019(registry);
    for (const Zwrot& zw : kZwroty) {
        if (!zw.naStojaku) continue;
        engine::FormDef* d = registry.find(QString::fromLatin1(zw.kod));
        if (!d) continue;
        d->declare = [zw](FormularzDane& fd) {
            fd.UstalLiczbePol(12);
            for (int p = 1; p <= 12; ++p)
                fd.DodajPole(p, 1, p);
            zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, zw.slot);
            fd.KorzystajZ(
                [korekta = zw.korekta](FormularzDane& f, int zmieniona, int, bool) {
                    FormularzZestawienie* z = f.Zestawienie();
                    auto* u = z ? z->registry().service<zeznania::UslugiOrdZu>() : nullptr;
                    if (u && zmieniona == korekta) u->OBSLUZSKLADANIEORDZU(f, korekta);
                },
                {});
        };
    }
}

// Counts the tree's rebuilds in place of the program's tree.
class LicznikDrzewa : public zeznania::DrzewoFormularzy {
  public:
    void stworzMenu() override { ++razy; }
    int razy = 0;
};

class OrdZuProgramTest : public testsupport::ProgramTest {
  protected:
    void SetUp() override {
        uruchomProgram(zeStojakami);
        engine::FormRegistry& r = program->registry();
        programMaDrzewo = r.service<zeznania::DrzewoFormularzy>() != nullptr;
        auto licznik = std::make_shared<LicznikDrzewa>();
        drzewo = licznik.get();
        r.provide<zeznania::DrzewoFormularzy>(std::move(licznik));
    }
    // A set of `mode` with `zw` filed by `osoby` (1, 2 or both: 3).
    FormularzZestawienie& zestaw(int mode, const Zwrot& zw, int osoby = 1) {
        set = nowyZestaw(mode);
        (set.get()->*zw.zlozony)[1] = osoby & 1;
        (set.get()->*zw.zlozony)[2] = (osoby & 2) != 0;
        set->StworzFormularze();
        return *set;
    }
    FormularzDane* glowne(const Zwrot& zw, int osoba = 1) const {
        return set->ZnajdzFormularz(osoba, QString::fromLatin1(zw.kod));
    }
    FormularzDane* ordzu(const Zwrot& zw, int osoba = 1) const {
        return set->ZnajdzFormularz(osoba, QStringLiteral("ORDZU"), std::nullopt, QString::fromLatin1(zw.kod));
    }
    static void wpisz(FormularzDane& fd, int n, const QString& tekst, int sub = 1) {
        fd.TSub(n, sub, tekst);
        fd.Oblicz(n, sub);
    }

    std::shared_ptr<FormularzZestawienie> set;
    bool programMaDrzewo = false;
    LicznikDrzewa* drzewo = nullptr;
};

} // namespace ordzutest
