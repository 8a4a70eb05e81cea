// Shared fixture of the form data tests: an edition's texts and set and a registry in which
// every form declares one page field per position (position n on page 1, field n, two
// decimals) and a second, window-less sub-field with no decimals on position 1, so that
// contents can be written and read back everywhere.
#pragma once

#include "editions/2019/Edition2019.h"
#include "forms/engine/data/EDeklaracja.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Dialogs.h"
#include "suite/Edition.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <memory>
#include <ostream>

namespace testset {

// An e-declaration whose document is the form's first position, so that a changed form gives
// a changed document; its reference-number step writes into position 3 as the returns do.
class TestEDeklaracja : public engine::EDeklaracja {
  public:
    using EDeklaracja::EDeklaracja;
    QString className() const override { return QStringLiteral("TestEDeklaracja"); }
    void UzupelnijNumerReferencyjny(engine::FormularzZestawienie& z) override {
        if (engine::FormularzDane* fd = z.ZnajdzFormularzEDeklaracji(cNazwaID))
            if (fd->LiczbaPol() >= 3) fd->T(3, oWysylka.cGS_RefID);
    }

  protected:
    void zbudujDokument() override {
        cDokument = QStringLiteral("<Deklaracja>%1</Deklaracja>").arg(oFD ? oFD->Pole(1) : QString());
    }
};

inline void declareAll(engine::FormRegistry& r, bool withEDeclarations) {
    testsupport::declarePositions(r, testsupport::onPageOne,
                                  [](engine::FormularzDane& fd) { fd.DodajPole(1, 1, 9000, 0, -1); });
    if (withEDeclarations)
        for (const engine::FormDef& d : r.forms())
            r.find(d.code)->eDeclaration = [](engine::FormularzDane& fd) {
                return std::make_unique<TestEDeklaracja>(&fd);
            };
    r.addEDeclarationClass(QStringLiteral("TestEDeklaracja"),
                           [] { return std::make_unique<TestEDeklaracja>(); });
}

// Edition (2019 unless given), registry and scripted dialogs for one test.
struct Env : testsupport::ScriptedEnv {
    explicit Env(bool declared = true, bool withEDeclarations = true,
                 const suite::Edition& e = editions::edition2019())
        : ScriptedEnv(e) {
        if (declared) declareAll(registry, withEDeclarations);
        start();
    }
};

// The e-declaration ids of the set's forms, in list order.
inline QStringList ids(const engine::FormularzZestawienie& z) {
    QStringList out;
    for (const auto& fd : z.aFormularzDane)
        out << fd->PobierzNazweIDEDeklaracji();
    return out;
}

} // namespace testset
