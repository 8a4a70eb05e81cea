// The 2018 PIT/M in the 2018 program offscreen: the forms tree's items show each person's annex
// on the 2018 page, a person without PIT/M opens nothing, opening another form closes the one
// shown (what was typed on it is kept), and the identifier box follows its choice.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"

#include "document/FormsTree.h"
#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/RecordingTarget.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "frame/FrameContext.h"
#include "returns/pitm/open/PitMOpener.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class PitM2018Open : public testsupport::ProgramTest {
  protected:
    PitM2018Open() : ProgramTest(editions::edition2018()) {}
    void SetUp() override { uruchomProgram(editions::registerForms2018); }
    void openSet(int mode, bool podatnik, bool malzonek) {
        set = nowyZestaw(mode);
        set->lPit36[1] = true;
        set->lPit36[2] = mode == 3;
        set->lPitM[1] = podatnik;
        set->lPitM[2] = malzonek;
        set->StworzFormularze();
    }
    engine::Formularz& page() const { return *engine::session().F[0]; }
    const engine::FormularzDane* shown() const {
        return engine::session().JestFormularz ? engine::session().oAktywnyFormularzDane : nullptr;
    }
    engine::FormularzDane* pitM(int osoba) const { return set->ZnajdzFormularz(osoba, QStringLiteral("PITM")); }
    // The texts the shown page's background draws.
    QStringList drawnTexts() const {
        engine::Formularz& p = page();
        engine::RecordingTarget target;
        auto* before = p.oPSForm;
        p.oPSForm = &target;
        p.Tlo(p);
        p.oPSForm = before;
        QStringList out;
        for (const auto& op : target.ops)
            if (op.kind == engine::RecordingTarget::Op::Text) out << op.text;
        return out;
    }
    // The tree item of form type 5 for person `osoba` (0 or 1).
    std::optional<document::Akcja> item(int osoba) const {
        std::optional<document::Akcja> out;
        const std::function<void(const document::Wezel&)> szukaj = [&](const document::Wezel& w) {
            if (w.akcja && w.akcja->typ == pitm::kTypPitM && w.akcja->argumenty.osoba == osoba) out = *w.akcja;
            for (const document::Wezel& d : w.dzieci)
                szukaj(d);
        };
        szukaj(document::strukturaDrzewa(*set));
        return out;
    }

    std::shared_ptr<engine::FormularzZestawienie> set;
};

// Each person's tree item opens that person's annex on the 2018 page, one tab, "PIT/M".
TEST_F(PitM2018Open, TreeItemsShowEachPersonsAnnexOnThe2018Page) {
    openSet(2, true, true);
    for (int osoba : {0, 1}) {
        SCOPED_TRACE(osoba);
        const std::optional<document::Akcja> a = item(osoba);
        ASSERT_TRUE(a);
        ASSERT_TRUE(frame::context().Serializator->uruchom(*a));
        EXPECT_EQ(shown(), pitM(osoba + 1));
        EXPECT_EQ(engine::oknoFormularza().TypFormularza, pitm::kTypPitM);
        EXPECT_EQ(qobject_cast<QLineEdit*>(engine::GrupaZakladek::pasek().oFormularz)->text(),
                  QStringLiteral("PIT/M"));
        ASSERT_EQ(engine::session().F.size(), 1);
        EXPECT_EQ(page().ilPole, 55);
        EXPECT_EQ(drawnTexts().count(QStringLiteral("Z wyjatkiem poz. 51")), 1);
    }
}

// The spouse has no PIT/M: false and no form shown, the taxpayer's page closed first, what was
// typed on it kept and computed.
TEST_F(PitM2018Open, ASpouseWithoutTheAnnexOpensNothing) {
    openSet(2, true, false);
    ASSERT_TRUE(frame::context().Serializator->uruchom(*item(0)));
    page().pole(11)->tresc = QStringLiteral("1000.00");
    document::Akcja malzonek;
    malzonek.typ = pitm::kTypPitM;
    malzonek.argumenty.osoba = 1;
    EXPECT_FALSE(frame::context().Serializator->uruchom(malzonek));
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(pitM(2), nullptr) << "the opener never adds the annex";
    EXPECT_EQ(pitM(1)->Pole(9), QStringLiteral("1000.00"));
    EXPECT_EQ(pitM(1)->Pole(11), QStringLiteral("1000.00"));
}

TEST_F(PitM2018Open, TheIdentifierBoxFollowsItsChoice) {
    openSet(1, true, false);
    ASSERT_TRUE(frame::context().Serializator->uruchom(*item(0)));
    for (const char* wybor : {"1", "0"}) {
        SCOPED_TRACE(wybor);
        page().pole(1)->tresc = QString::fromLatin1(wybor);
        page().Zmiana(1, 1, nullptr, nullptr);
        const bool pesel = wybor[0] == '1';
        EXPECT_EQ(page().pole(2)->typ, pesel ? -2 : 2);
        EXPECT_EQ(page().pole(3)->typ, pesel ? 8 : -2);
    }
}

} // namespace
