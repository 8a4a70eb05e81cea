// A demonstration form registered only in the tests: three amount positions on page 1, where
// position 3 is computed as position 1 plus position 2, and page 2 showing position 3 once more
// (its second sub-field), so that a computed value reaches every page. Its pages are written
// with the page writer, as every form's pages are.
#pragma once

#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/PageWriter.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "frame/Program.h"
#include "suite/Dialogs.h"
#include "suite/Edition.h"

#include <QList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <stdexcept>

namespace demo {

inline const QString kKod = QStringLiteral("DEMO");
constexpr int kTyp = 2; // opened through the slot of a one-per-person return
constexpr int kPolStrony1 = 3;
constexpr int kPolStrony2 = 1;

// While true, the compute hook fails as a form's faulty code would when position 1 is 666.
inline bool& rzucajWyjatek() {
    static bool r = false;
    return r;
}

// The calls of the compute hook: (position, sub-field).
inline QList<std::pair<int, int>>& obliczenia() {
    static QList<std::pair<int, int>> o;
    return o;
}

inline void deklaruj(engine::FormularzDane& fd) {
    fd.UstalLiczbePol(3);
    fd.DodajPole(1, 1, 1);
    fd.DodajPole(2, 1, 2);
    fd.DodajPole(3, 1, 3);
    fd.DodajPole(3, 2, 1);
    fd.KorzystajZ(
        [](engine::FormularzDane& d, int pozycja, int sub, bool) {
            obliczenia().append({pozycja, sub});
            if (rzucajWyjatek() && d.W(1) == suite::Decimal(666)) throw std::out_of_range("pozycja 99 z 3");
            d.P(3, d.W(1) + d.W(2));
            d.PSub(3, 2, d.W(1) + d.W(2));
        },
        {});
}

inline engine::FormDef definicja() {
    engine::FormDef d;
    d.code = kKod;
    d.friendlyName = QStringLiteral("Demo");
    d.tabTitle = QStringLiteral("DEMO-1");
    d.typeNumber = kTyp;
    d.kind = engine::FormKind::PersonAnnex;
    d.positions = 3;
    d.declare = deklaruj;
    return d;
}

// Upper edge of the body and the boxes' size.
constexpr double kGora = 2800;
constexpr double kWysokosc = 80;

inline void strona1(engine::PageWriter& w) {
    engine::PageCursor k{kGora, 1, 1};
    w.text({900, k.y - 80}, 1000, 80, QStringLiteral("DEMO-1"), engine::Align::Centre);
    k.y -= 130;
    w.framed(k, {165, k.y - kWysokosc}, {880, kWysokosc}, QStringLiteral(". Przychód"), {});
    w.framed(k, {1045, k.y - kWysokosc}, {885, kWysokosc}, QStringLiteral(". Inne przychody"), {});
    k.y -= kWysokosc;
    w.shade({165, k.y - kWysokosc}, {1930, k.y}, engine::kolorRGB(240, 240, 240));
    w.framed(k, {1045, k.y - kWysokosc}, {885, kWysokosc}, QStringLiteral(". Razem"), {.editable = false});
}

inline void strona2(engine::PageWriter& w) {
    engine::PageCursor k{kGora, 3, 1};
    w.text({900, k.y - 80}, 1000, 80, QStringLiteral("DEMO-1 (2)"), engine::Align::Centre);
    k.y -= 130;
    w.framed(k, {1045, k.y - kWysokosc}, {885, kWysokosc}, QStringLiteral(". Razem z części A"),
             {.editable = false, .recordSub = 2});
}

inline engine::BudowniczyStrony budowniczy(int pol, engine::PageFunction pisz) {
    return [pol, pisz](engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz) {
        auto p = std::make_unique<engine::Formularz>(pol, 2100, 2950, 800, 1123, z, zz);
        engine::buildPage(*p, pisz);
        return p;
    };
}

inline engine::OpisFormularza opis(int osoba) {
    engine::OpisFormularza o;
    o.osoba = osoba;
    o.kod = kKod;
    o.typ = kTyp;
    o.szary = engine::kolorRGB(220, 220, 220);
    o.ciemny = engine::kolorRGB(150, 150, 150);
    o.kolor = engine::kolorRGB(210, 156, 99);
    o.strony = {budowniczy(kPolStrony1, strona1), budowniczy(kPolStrony2, strona2)};
    return o;
}

// The opener of the demonstration form, as a form module registers it.
inline bool UruchomDemo(const engine::ArgumentyOtwarcia& a) {
    return engine::UruchomFormularz(opis(a.osoba.value_or(0)));
}

// A set holding the demonstration form for the taxpayer (and the spouse when asked), made the
// open set; scripted dialogs record what is shown.
struct Zestaw {
    suite::Edition edition = editions::edition2019();
    engine::FormRegistry registry;
    std::shared_ptr<engine::FormularzZestawienie> set;
    suite::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<suite::Dialogs> previous;

    explicit Zestaw(bool malzonek = false, const suite::Edition& e = editions::edition2019()) : edition(e) {
        engine::registerFormTables(registry, edition);
        registry.add(definicja());
        auto d = std::make_unique<suite::ScriptedDialogs>();
        dialogs = d.get();
        previous = suite::setDialogs(std::move(d));
        set = std::make_shared<engine::FormularzZestawienie>(edition, registry);
        set->StworzFormularze();
        set->StworzFormularz(1, kKod);
        if (malzonek) set->StworzFormularz(2, kKod);
        engine::session().oAktywneZestawienie = set;
        engine::rejestrujOtwieracz(kTyp, UruchomDemo);
        obliczenia().clear();
        rzucajWyjatek() = false;
    }
    ~Zestaw() {
        rzucajWyjatek() = false;
        engine::rejestrujOtwieracz(kTyp, {});
        engine::session().oAktywneZestawienie.reset();
        suite::setDialogs(std::move(previous));
    }
    engine::FormularzDane& dane(int osoba = 1) const { return *set->ZnajdzFormularz(osoba, kKod); }
};

// The whole program of an edition with its forms started on a temporary folder, with the
// demonstration set open; the form engine and the program are put back when it goes.
struct ProgramZDemo {
    QTemporaryDir katalog;
    std::unique_ptr<frame::Program> program;
    std::unique_ptr<Zestaw> zestaw;

    explicit ProgramZDemo(const suite::Edition& edition = editions::edition2019(),
                          std::function<void(engine::FormRegistry&)> formularze = {}, bool malzonek = false) {
        frame::Program::Setup setup;
        setup.programFolder = katalog.path();
        setup.forms = std::move(formularze);
        program = std::make_unique<frame::Program>(edition, std::move(setup));
        program->start({});
        zestaw = std::make_unique<Zestaw>(malzonek);
    }
    ~ProgramZDemo() {
        engine::inicjujOknoFormularza({});
        zestaw.reset();
        program.reset();
        engine::FORMULARZEINIT();
    }
};

} // namespace demo
