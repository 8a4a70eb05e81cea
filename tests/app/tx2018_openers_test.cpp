// Tx2018 as its start-up makes it: a form without an opener tells the user once and shows
// nothing, every way of opening it by its type; PIT-28/A and PIT-28/B open when attached.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"

#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/window/FormWindow.h"
#include "frame/FrameContext.h"
#include "suite/gui/Kreator.h"
#include "wizards/DolaczFormularz.h"

namespace {

using Ruch = suite::SkryptKreatora::Ruch;

class Tx2018Otwieranie : public testsupport::ProgramTest {
  protected:
    Tx2018Otwieranie() : ProgramTest(editions::edition2018()) {}
    void SetUp() override { uruchomProgram(editions::registerForms2018); }
};

TEST_F(Tx2018Otwieranie, AFormWithoutAnOpenerSaysSoOnce) {
    const struct {
        const char* nazwa;
        std::function<void(document::Serializator&)> otworz;
    } sposoby[] = {
        {"a forms tree item", [](document::Serializator& s) { s.wykonaj(document::Akcja{2, {0, {}, {}}}); }},
        {"the set just composed", [](document::Serializator& s) { s.utworzonoZestaw(); }},
    };
    for (const auto& sposob : sposoby) {
        SCOPED_TRACE(sposob.nazwa);
        // Every 2018 form has its opener: PIT-37's (type 2) is taken away to stand for a form
        // without one; the attach wizard's PIT-28/B goes with the PIT-28.
        engine::rejestrujOtwieracz(2, {});
        auto set = nowyZestaw(1);
        set->lPit37[1] = true;
        set->lPit28[1] = true;
        set->StworzFormularze();
        document::Serializator& s = *frame::context().Serializator;
        s.wlacz(true);
        dialogs->shown.clear();
        sposob.otworz(s);
        QStringList pokazane;
        for (const auto& d : dialogs->shown)
            pokazane << d.text;
        EXPECT_EQ(pokazane, QStringList{QStringLiteral("Ten formularz nie jest jeszcze dostępny w tej wersji programu.")});
        ASSERT_FALSE(dialogs->shown.empty());
        EXPECT_EQ(dialogs->shown.front().kind, suite::ScriptedDialogs::Shown::Failure);
        EXPECT_FALSE(engine::session().JestFormularz);
    }
}

// PIT-28/A and PIT-28/B have their openers: attaching one opens the copy just added.
TEST_F(Tx2018Otwieranie, AttachingAnAnnexOpensTheNewCopy) {
    const struct {
        const char *wiersz, *kod;
        engine::Osoby<int> engine::FormularzZestawienie::* kopii;
    } cases[] = {{"Deklaracja PIT-28/A", "PIT28A", &engine::FormularzZestawienie::nPit28Pit28A},
                 {"Deklaracja PIT-28/B", "PIT28B", &engine::FormularzZestawienie::nPit28Pit28B}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kod);
        engine::ZakonczenieFormularza();
        auto set = nowyZestaw(1);
        set->lPit28[1] = true;
        set->StworzFormularze();
        document::Serializator& s = *frame::context().Serializator;
        s.wlacz(true);
        auto okno = std::make_unique<suite::SkryptKreatora>();
        okno->ruchy = {Ruch::Dalej, Ruch::Dalej};
        auto poprzednie = suite::setOknoKreatora(std::move(okno));
        wizards::DOLACZFORMULARZ(s, [&](wizards::DolaczFormularz& k) { k.wybierzWiersz(QString::fromUtf8(c.wiersz)); });
        suite::setOknoKreatora(std::move(poprzednie));
        EXPECT_EQ(((*set).*(c.kopii))[1], 1);
        const engine::FormularzDane* shown = engine::session().oAktywnyFormularzDane;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->cFormularz, QLatin1String(c.kod));
        EXPECT_EQ(shown->nZalacznikNr, 1);
    }
}

} // namespace
