// The deduction wizards' tests: a scripted window that reads each step as it opens, a set with
// the real PIT/O and plain positions for the returns, and the program offscreen.
#pragma once

#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"

#include "document/MenuFormularzy.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/PageStrip.h"
#include "forms/engine/window/PageDisplay.h"
#include "frame/MainWindow.h"
#include "frame/Polecenia.h"
#include "returns/pito/2019/PitORok.h"
#include "returns/pito/PitORecord.h"
#include "returns/pito/2019/open/PitOOpener.h"
#include "returns/pito/open/PitOOpener.h"
#include "suite/gui/Kreator.h"
#include "suite/gui/PolaKreatora.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"
#include "wizards/KreatoryPitO.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace deduction_env {

using Ruch = suite::SkryptKreatora::Ruch;

// The script's window, which also reads each step as it opens: its lines, the items of a
// drop-down (choosing `wybor` when set) and the amount field (typing `kwota` when set).
class Okno : public suite::SkryptKreatora {
  public:
    std::map<QString, QStringList> linie;
    QStringList pozycje;
    int wybor = 0;
    std::optional<QString> kwota;
    QString wypelnienie;
    int uruchomien = 0;
    // Run on every step as it opens, after the fields above were read.
    std::function<void(suite::Kreator&, const suite::KrokKreatora&)> naKroku;

    void pokaz(suite::Kreator& k) override {
        ++uruchomien;
        // The first step was built before the window opened.
        const auto czytaj = [this, &k] {
            const suite::KrokKreatora* krok = k.otwarty() ? k.oKrok() : nullptr;
            if (!krok) return;
            linie[krok->id()] = krok->linie();
            if (auto* l = dynamic_cast<suite::POLEZWIJANE*>(krok->element())) {
                pozycje.clear();
                for (int i = 0; i < l->lista()->count(); ++i)
                    pozycje << l->lista()->itemText(i);
                EXPECT_EQ(l->indeks(), 1) << "item 1 comes chosen";
                if (wybor) l->ustawDana(wybor);
            }
            if (auto* p = dynamic_cast<suite::POLEZLOTOWKI*>(krok->element())) {
                wypelnienie = p->edytor()->text();
                if (kwota) p->edytor()->setText(*kwota);
            }
            if (naKroku) naKroku(k, *krok);
        };
        czytaj();
        k.poZmianie = czytaj;
        SkryptKreatora::pokaz(k);
        k.poZmianie = nullptr;
    }
};

struct Env : testsupport::ScriptedEnv {
    Okno* okno = nullptr;
    std::unique_ptr<suite::OknoKreatora> poprzednie;
    int przebudowy = 0;

    Env() {
        testsupport::declarePositions(registry);
        pito::registerPitO(registry);
        poczatek();
    }
    // An edition with the program's own forms for it (registerForms2018, say).
    Env(const suite::Edition& e, void (*formularze)(engine::FormRegistry&)) : ScriptedEnv(e) {
        formularze(registry);
        poczatek();
    }
    void poczatek() {
        start();
        auto o = std::make_unique<Okno>();
        okno = o.get();
        poprzednie = suite::setOknoKreatora(std::move(o));
    }
    ~Env() {
        suite::setOknoKreatora(std::move(poprzednie));
        engine::session().oAktywneZestawienie.reset();
    }

    // A set of the mode whose persons file the returns named ("1:PIT28"), made the open one.
    engine::FormularzZestawienie& open(int mode, const QStringList& zeznania) {
        std::shared_ptr<engine::FormularzZestawienie> z = set();
        z->nSklada = mode;
        for (const QString& r : zeznania) {
            const int osoba = r.section(u':', 0, 0).toInt();
            const QString kod = r.section(u':', 1);
            (kod == "PIT28"    ? z->lPit28
             : kod == "PIT36"  ? z->lPit36
             : kod == "PIT36L" ? z->lPit36L
             : kod == "PIT38"  ? z->lPit38
             : kod == "PIT39"  ? z->lPit39
                               : z->lPit37)[osoba] = true;
        }
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
        return *z;
    }
    engine::FormularzZestawienie& zestaw() const { return *engine::session().oAktywneZestawienie; }
    QStringList nazwy(const QStringList& zeznania) const {
        QStringList out;
        for (const QString& r : zeznania)
            out << zestaw().ZnajdzFormularz(r.section(u':', 0, 0).toInt(), r.section(u':', 1))->PobierzNazweDeklaracjiPrzyjazna();
        return out;
    }
    template <class K> void przygotuj(K& k) {
        k.przebudujDrzewo = [this] { ++przebudowy; };
    }
};

// The program offscreen with its forms and the deduction wizards as Tx2019 installs them, the
// wizard's command registered, the wizard played by the script.
class KreatorWProgramie : public testsupport::ProgramTest {
  protected:
    void SetUp() override {
        uruchomProgram(
            [](engine::FormRegistry& r) {
                editions::registerForms2019(r);
                wizards::rejestrujKreatoryPitO(r);
            },
            true);
        frame::polecenia().ustaw(polecenie(), kreator());
        auto o = std::make_unique<Okno>();
        okno = o.get();
        poprzednie = suite::setOknoKreatora(std::move(o));
        engine::oknoFormularza().zegar = [this] { return zegar; };
        otworzZestaw();
    }
    // A taxpayer's PIT-37 with income for the deductions, made the open set.
    void otworzZestaw() {
        engine::ZakonczenieFormularza();
        set = nowyZestaw(1);
        set->lPit37[1] = true;
        set->StworzFormularze();
        set->ZnajdzFormularz(1, QStringLiteral("PIT37"))->T(40, QStringLiteral("50000.00"));
        set->ObliczWszystko(1);
    }
    void TearDown() override {
        frame::polecenia().ustaw(polecenie(), {});
        suite::setOknoKreatora(std::move(poprzednie));
        ProgramTest::TearDown();
    }
    // A fresh set's PIT/O shown on page `s`, which takes the keys.
    void pokazPitO(int s = 1) {
        otworzZestaw();
        ASSERT_TRUE(pito::UruchomPitO(0, 2));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        if (s != 1) testsupport::pasekStron().ustawAktywna(testsupport::pasekStron().Zakladka(s));
        zegar += 1;
        testsupport::kliknij({5, 5});
    }
    // Field n of page s focused, then Enter or a double click (one click first: nothing yet).
    void uruchomZPola(int n, int s, bool klawisz) {
        const int przed = okno->uruchomien;
        zaznacz(n, s);
        ASSERT_EQ(strona(s).aktPole, n);
        if (klawisz) {
            testsupport::pisz(QStringLiteral("<N>"));
        } else {
            zegar += 1;
            kliknijPole(n, s);
            EXPECT_EQ(okno->uruchomien, przed) << "one click";
            zegar += 0.125;
            kliknijPole(n, s);
        }
    }
    virtual frame::Polecenie polecenie() const = 0;
    virtual std::function<void()> kreator() const = 0;
    engine::Formularz& strona(int n) const { return *engine::session().F[n - 1]; }
    void kliknijPole(int n, int s = 1) { testsupport::kliknij(testsupport::srodekPola(strona(s), *strona(s).pole(n))); }
    // Focuses a field of page s as the window does, scrolling it into view.
    void zaznacz(int n, int s = 1) {
        engine::TXGrupaZakladek* z = engine::session().ZFormularz;
        engine::pageSession().obsluga->Zaznacz(strona(s), n, z, z->Wybrana(), false, std::nullopt, true);
    }
    QStringList drzewo() const {
        QStringList out;
        std::function<void(QTreeWidgetItem*)> zbierz = [&](QTreeWidgetItem* i) {
            for (int c = 0; c < i->childCount(); ++c) {
                out << i->child(c)->text(0);
                zbierz(i->child(c));
            }
        };
        zbierz(program->mainWindow()->menuFormularzy()->rootItem());
        return out;
    }

    Okno* okno = nullptr;
    std::unique_ptr<suite::OknoKreatora> poprzednie;
    std::shared_ptr<engine::FormularzZestawienie> set;
    double zegar = 100;
};

} // namespace deduction_env
