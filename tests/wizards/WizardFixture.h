// The wizards over the program's real forms of an edition (2019 unless given): the 2019 forms'
// PIT-38, PIT-39, PIT-28 and PIT/DS holding plain positions (one field each on page 1) unless
// the test asks for the real records; dictionary tables written by the test into a core folder
// of its own, scripted dialogs and a scripted wizard window.
#pragma once

#include "tests/support/DbfWriter.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ScriptedEnv.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/gui/Kreator.h"
#include "suite/gui/ProstaPrzegladarka.h"
#include "suite/gui/ZbiorDbf.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace wizardstest {

struct KreatoryEnv : testsupport::ScriptedEnv {
    QTemporaryDir katalog;
    suite::OtwieranieZbioru poprzednieOtwieranie = suite::OTWORZZBIOR();
    std::unique_ptr<suite::OknoKreatora> poprzednieOkno;
    suite::SkryptKreatora* skrypt = nullptr;
    std::shared_ptr<engine::FormularzZestawienie> z;

    explicit KreatoryEnv(const suite::Edition& e = editions::edition2019(),
                         void (*formy)(engine::FormRegistry&) = editions::registerForms2019,
                         bool prosteRekordy = true)
        : testsupport::ScriptedEnv(e) {
        formy(registry);
        // Plain records: one field each on page 1, field n holding position n.
        for (const char* kod : {"PIT28", "PIT38", "PIT39", "PITDS"}) {
            if (!prosteRekordy) continue;
            engine::FormDef* d = registry.find(QLatin1String(kod));
            const int n = d->positions;
            d->declare = [n](engine::FormularzDane& fd) {
                fd.UstalLiczbePol(n);
                for (int i = 1; i <= n; ++i)
                    fd.DodajPole(i, 1, i);
            };
        }
        start();
        suite::OTWORZZBIOR() = [this](const QString& n) { return suite::otworzZbiorDbf(katalog.path(), n); };
        auto s = std::make_unique<suite::SkryptKreatora>();
        skrypt = s.get();
        poprzednieOkno = suite::setOknoKreatora(std::move(s));
    }
    ~KreatoryEnv() {
        suite::OTWORZZBIOR() = poprzednieOtwieranie;
        suite::setOknoKreatora(std::move(poprzednieOkno));
        engine::session().oAktywnyFormularzDane = nullptr;
        engine::session().oAktywneZestawienie.reset();
    }

    // The open set in `mode`; `przygotuj` sets the returns before the forms are created.
    engine::FormularzZestawienie& zestaw(int mode, const std::function<void(engine::FormularzZestawienie&)>& przygotuj) {
        z = std::shared_ptr<engine::FormularzZestawienie>(set());
        z->nSklada = mode;
        przygotuj(*z);
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
        return *z;
    }
    engine::FormularzDane& formularz(int osoba, const char* kod) const {
        engine::FormularzDane* fd = z->ZnajdzFormularz(osoba, QLatin1String(kod));
        EXPECT_NE(fd, nullptr) << kod;
        return *fd;
    }

    // The organisations: (name, KRS number).
    void tabelaOpp(const std::vector<std::pair<QString, QString>>& wiersze) {
        QDir(katalog.path()).mkpath(QStringLiteral("OPP"));
        testsupport::DbfWriter w({{"NAZWA", 'C', 60}, {"NR_KRS", 'N', 10}});
        for (const auto& [nazwa, krs] : wiersze)
            w.row({nazwa, krs});
        w.write(katalog.path() + QStringLiteral("/OPP/OPP"));
    }

    // The step's widget of type T (named `nazwa` when given); the field classes carry no meta
    // object of their own, so the type is checked by dynamic_cast.
    template <class T> T* pole(const suite::Kreator& k, const char* nazwa = nullptr) const {
        QWidget* e = k.oKrok() ? k.oKrok()->element() : nullptr;
        T* p = nullptr;
        if (e) {
            QList<QWidget*> w = e->findChildren<QWidget*>();
            w.prepend(e);
            for (QWidget* x : w)
                if (auto* t = dynamic_cast<T*>(x); t && (!nazwa || x->objectName() == QLatin1String(nazwa))) {
                    p = t;
                    break;
                }
        }
        EXPECT_NE(p, nullptr) << (nazwa ? nazwa : "");
        return p;
    }
    template <class T> T* element(const suite::Kreator& k) const { return pole<T>(k); }
};

} // namespace wizardstest
