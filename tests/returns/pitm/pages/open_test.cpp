// PIT/M opened in the program's form window offscreen: each spouse's item of the forms tree
// shows that spouse's annex, a person without PIT/M opens nothing (the form shown before stays
// closed), reopening by form type and the record's open block show the same person's annex,
// typing recomputes, the identifier box follows its choice, and printing asks nothing.
#include "tests/support/FormsTreeActions.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/ProgramTest.h"

#include "document/Serializator.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "frame/FrameContext.h"
#include "returns/pitm/open/PitMOpener.h"
#include "returns/pitm/2019/PitMRok.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class PitMOpen : public testsupport::ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019); }
    // A set filing PIT-36 in mode `mode`, with PIT/M for the persons asked.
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
    const engine::FormularzDane* pitM(int osoba) const { return set->ZnajdzFormularz(osoba, QStringLiteral("PITM")); }
    void type(int pole, const char* text) {
        page().pole(pole)->tresc = QString::fromLatin1(text);
        page().Zmiana(1, pole, nullptr, nullptr);
    }

    std::shared_ptr<engine::FormularzZestawienie> set;
};

TEST_F(PitMOpen, EachTreeItemShowsItsPersonsAnnex) {
    openSet(2, true, true);
    const std::vector<document::Akcja> akcje = testsupport::akcjeDrzewa(*set, pitm::kTypPitM);
    ASSERT_EQ(akcje.size(), 2u);
    for (const document::Akcja& a : akcje) {
        const int osoba = a.argumenty.osoba.value_or(-1);
        SCOPED_TRACE(osoba);
        ASSERT_TRUE(frame::context().Serializator->uruchom(a));
        ASSERT_NE(shown(), nullptr);
        EXPECT_EQ(shown(), pitM(osoba + 1));
        EXPECT_EQ(engine::oknoFormularza().KtoSklada, osoba);
        EXPECT_EQ(engine::oknoFormularza().TypFormularza, pitm::kTypPitM);
        EXPECT_EQ(qobject_cast<QLineEdit*>(engine::GrupaZakladek::pasek().oFormularz)->text(), QStringLiteral("PIT/M"));
        EXPECT_EQ(engine::session().F.size(), 1);
    }
    EXPECT_NE(akcje[0].argumenty.osoba, akcje[1].argumenty.osoba);
}

TEST_F(PitMOpen, APersonWithoutTheAnnexOpensNothing) {
    openSet(2, true, false);
    ASSERT_TRUE(pitm::UruchomPitM(0));
    EXPECT_FALSE(pitm::UruchomPitM(1));
    EXPECT_FALSE(engine::session().JestFormularz);
    EXPECT_EQ(pitM(2), nullptr) << "the opener never adds the annex";
}

// Reopening by form type and the record's open block both show the same person's annex.
TEST_F(PitMOpen, ReopeningShowsTheSamePersonsAnnex) {
    openSet(3, true, true);
    ASSERT_TRUE(pitm::UruchomPitM(1));
    engine::UruchomFormularzAktualny();
    EXPECT_EQ(shown(), pitM(2));

    ASSERT_TRUE(pitm::UruchomPitM(0));
    set->ZnajdzFormularz(2, QStringLiteral("PITM"))->Uruchom();
    EXPECT_EQ(shown(), pitM(2));
    EXPECT_EQ(engine::oknoFormularza().KtoSklada, 1);
}

// Keys typed on the shown page: rental revenue and costs in B.1 give the income and the totals
// of B.3; an advance takes neither a minus sign nor a decimal separator.
class PitMOnScreen : public PitMOpen {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019, true); }
};

TEST_F(PitMOnScreen, TypingRecomputesThePage) {
    openSet(1, true, false);
    ASSERT_TRUE(pitm::UruchomPitM(0));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    for (const auto& [pole, tekst] : {std::pair{11, "1000<T>"}, std::pair{12, "400<T>"}, std::pair{15, "-2,5<T>"}}) {
        testsupport::kliknij(testsupport::srodekPola(page(), *page().pole(pole)));
        testsupport::pisz(QString::fromLatin1(tekst));
    }
    EXPECT_EQ(page().pole(13)->tresc, QStringLiteral("600.00"));
    EXPECT_EQ(shown()->Pole(13), QStringLiteral("25.00"));
    EXPECT_EQ(page().pole(54)->tresc, QStringLiteral("600.00"));
    EXPECT_EQ(page().pole(55)->tresc, QStringLiteral("25.00"));
    EXPECT_EQ(shown()->Pole(52), QStringLiteral("600.00"));
}

// The choice in field 1 makes one identifier field usable, when typed and after a refresh.
TEST_F(PitMOpen, TheIdentifierBoxFollowsItsChoice) {
    openSet(1, true, false);
    ASSERT_TRUE(pitm::UruchomPitM(0));
    for (const char* wybor : {"1", "0"}) {
        SCOPED_TRACE(wybor);
        type(1, wybor);
        const bool pesel = wybor[0] == '1';
        EXPECT_EQ(page().pole(2)->typ, pesel ? -2 : 2);
        EXPECT_EQ(page().pole(3)->typ, pesel ? 8 : -2);
        pitm::UZUPELNIJPITM();
        EXPECT_EQ(page().pole(2)->typ, pesel ? -2 : 2);
        EXPECT_EQ(page().pole(3)->typ, pesel ? 8 : -2);
    }
}

TEST_F(PitMOpen, PrintingAsksNothing) {
    openSet(1, true, false);
    ASSERT_TRUE(pitm::UruchomPitM(0));
    const Wydruk w = drukujOdpowiadajacNie(QStringLiteral("pitm.pdf"));
    EXPECT_TRUE(w.pytania.isEmpty()) << w.pytania.join(u'|').toStdString();
    EXPECT_TRUE(w.wydrukowano);
}

} // namespace
