// Editing keys on a page field and in a side calculator's cell, sent as the keyboard sends them
// to the form window of each program on screen: PIT/ZG's position 33 (tax paid abroad) and the
// revenue cell of position 32's foreign-income calculator. The selection keys work as in a line
// edit, so what the field shows is what is taken, and an amount too long for the field is
// refused with the limit named.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageInput.h"
#include "tests/support/PageLayoutCheck.h"
#include "tests/support/ProgramTest.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/RecordingTarget.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormExchange.h"

#include <gtest/gtest.h>

namespace {

struct ProgramKlawiszy {
    const char* name;
    const suite::Edition& (*edition)();
    void (*forms)(engine::FormRegistry&);
};

constexpr int kPodatek = 33; // a plain amount field
constexpr int kDochod = 32;  // its calculator's first cell is the revenue, sub-field 2

class FieldKeys : public testsupport::ProgramTest, public testing::WithParamInterface<ProgramKlawiszy> {
  protected:
    FieldKeys() : ProgramTest(GetParam().edition()) {}
    void SetUp() override {
        uruchomProgram(GetParam().forms, true);
        auto z = nowyZestaw(1);
        z->lPit38[1] = true;
        z->StworzFormularze();
        engine::FormularzDane* zg = z->DodajFormularz(1, QStringLiteral("PITZG"));
        ASSERT_NE(zg, nullptr);
        zg->cInfo = QStringLiteral("PIT38");
        zg->Uruchom();
        ASSERT_EQ(engine::session().oAktywnyFormularzDane, zg);
        set = z;
    }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }
    engine::Formularz& strona() const { return *engine::session().F[dane().Sub(kPodatek, 1)->nStrona - 1]; }

    // The page field of position 33 focused with `tekst` stored in it.
    void naPolu(const char* tekst) {
        dane().T(kPodatek, QString::fromLatin1(tekst));
        engine::DoFormularza(dane());
        testsupport::kliknijPozycje(kPodatek);
        ASSERT_EQ(strona().aktPole, dane().Sub(kPodatek, 1)->nPole);
    }
    // The calculator of position 32 open, its revenue cell focused, holding `tekst`.
    void wKomorce(const char* tekst) {
        dane().TSub(kDochod, 2, QString::fromLatin1(tekst));
        dane().TSub(kDochod, 3, QString());
        testsupport::kliknijPozycje(kDochod);
        ASSERT_NE(engine::session().FSum, nullptr);
        ASSERT_EQ(engine::session().FSum->aktPole, 1);
    }
    QStringList failures() const {
        QStringList f;
        for (const auto& s : dialogs->shown)
            if (s.kind == suite::ScriptedDialogs::Shown::Failure) f << s.text;
        return f;
    }

    std::shared_ptr<engine::FormularzZestawienie> set;
};

struct Keys {
    const char* name;
    const char* klawisze; // on "1000,00", wherever the click left the caret
    const char* wynik;    // the amount taken
};

// Each sequence on "1000,00" as a line edit takes it; the old keys left pieces behind
// ("1000,0" + "3700" read as 1000.04, "1000,00" + "3700" as 1000.00).
const Keys kKlawisze[] = {
    {"CtrlAThenTypingReplaces", "<A>3700", "3700.00"},
    {"EndShiftHomeBackspaceThenTyping", "<E><h><B>3700", "3700.00"},
    {"HomeShiftEndDeleteThenTyping", "<H><e><D>25", "25.00"},
    {"ShiftLeftThriceTakesTheDecimals", "<E><l><l><l><B>5", "10005.00"},
    {"ShiftRightNarrowsTheSelection", "<E><h><r><D>", "1.00"},
    {"ARefusedCharacterKeepsTheSelection", "<A>x7", "7.00"},
    {"LeftDropsTheSelectionAtItsStart", "<A><L>5", "51000.00"},
    {"HomeDropsTheSelection", "<A><H>5", "51000.00"},
};

TEST_P(FieldKeys, SelectionKeysOnAPageField) {
    for (const Keys& k : kKlawisze) {
        SCOPED_TRACE(k.name);
        naPolu("1000.00");
        testsupport::pisz(QString::fromLatin1(k.klawisze) + QStringLiteral("<T>"));
        EXPECT_EQ(dane().Pole(kPodatek), QString::fromLatin1(k.wynik));
    }
    EXPECT_EQ(failures(), QStringList());
}

TEST_P(FieldKeys, SelectionKeysInACalculatorCell) {
    for (const Keys& k : kKlawisze) {
        SCOPED_TRACE(k.name);
        wKomorce("1000.00");
        testsupport::pisz(QString::fromLatin1(k.klawisze) + QStringLiteral("<X>"));
        ASSERT_EQ(engine::session().FSum, nullptr);
        EXPECT_EQ(dane().Pole(kDochod, 2), QString::fromLatin1(k.wynik));
    }
    EXPECT_EQ(failures(), QStringList());
}

// The selection is seen: Ctrl+A puts the field's whole text on a highlight, End takes it off.
TEST_P(FieldKeys, TheSelectionIsDrawn) {
    naPolu("1000.00");
    engine::Formularz& s = strona();
    const auto podswietlenie = [&s]() -> std::optional<std::pair<QRectF, QRectF>> {
        engine::RecordingTarget target;
        engine::DrawTarget* przed = s.oPSForm;
        s.oPSForm = &target;
        s.RysujPoleEx(s.aktPole, true, false);
        s.oPSForm = przed;
        std::optional<QRectF> pudelko, tekst;
        for (const auto& op : target.ops) {
            if (op.kind == engine::RecordingTarget::Op::Box && op.mode == engine::BoxMode::Filled)
                pudelko = QRectF(op.a, op.b).normalized();
            if (op.kind == engine::RecordingTarget::Op::Text && op.text.contains(u'|'))
                tekst = QRectF(op.a.x(), op.a.y(), engine::measureWith(op.font, QStringLiteral("1000,00")).width(), 1);
        }
        if (!pudelko || !tekst) return std::nullopt;
        return std::pair{*pudelko, *tekst};
    };
    testsupport::pisz(QStringLiteral("<A>"));
    const auto zaznaczone = podswietlenie();
    ASSERT_TRUE(zaznaczone.has_value());
    const auto& [pudelko, tekst] = *zaznaczone;
    EXPECT_NEAR(pudelko.width(), tekst.width(), 1.0);
    EXPECT_NEAR(pudelko.left(), tekst.left(), 1.0);
    testsupport::pisz(QStringLiteral("<E>"));
    EXPECT_FALSE(podswietlenie().has_value());
}

struct Length {
    const char* name;
    const char* wpisane;
    const char* wynik; // taken; null when refused
};

// The largest amount a field takes is 999 999 999.99, nine digits before the comma; what rounds
// to ten is refused as well.
const Length kDlugosci[] = {
    {"NineDigits", "999999999,99", "999999999.99"},
    {"TenDigits", "1000000000", nullptr},
    {"RoundedToTenDigits", "999999999,995", nullptr},
};

const QString kZaDluga = QStringLiteral("Wartość nieprawidłowa\r\n\r\nKwota może mieć najwyżej 9 cyfr przed przecinkiem.");

TEST_P(FieldKeys, ATooLongAmountIsRefusedWithItsLimit) {
    for (const Length& c : kDlugosci) {
        SCOPED_TRACE(c.name);
        // A page field: the focus stays and the position keeps its amount.
        naPolu("5.00");
        dialogs->shown.clear();
        testsupport::pisz(QStringLiteral("<A>") + QString::fromLatin1(c.wpisane) + QStringLiteral("<T>"));
        EXPECT_EQ(failures(), c.wynik ? QStringList() : QStringList{kZaDluga});
        EXPECT_EQ(dane().Pole(kPodatek), QString::fromLatin1(c.wynik ? c.wynik : "5.00"));
        if (!c.wynik) {
            EXPECT_EQ(strona().aktPole, dane().Sub(kPodatek, 1)->nPole);
            testsupport::pisz(QStringLiteral("<A>5<T>"));
        }
        // A calculator cell: Tab from it says the same; Esc puts the cell back as it was.
        wKomorce("5.00");
        dialogs->shown.clear();
        testsupport::pisz(QStringLiteral("<A>") + QString::fromLatin1(c.wpisane) + QStringLiteral("<T>"));
        EXPECT_EQ(failures(), c.wynik ? QStringList() : QStringList{kZaDluga});
        dialogs->shown.clear();
        testsupport::pisz(QStringLiteral("<X>"));
        ASSERT_EQ(engine::session().FSum, nullptr);
        EXPECT_EQ(dane().Pole(kDochod, 2), QString::fromLatin1(c.wynik ? c.wynik : "5.00"));
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, FieldKeys,
                         testing::Values(ProgramKlawiszy{"Tx2019", editions::edition2019, editions::registerForms2019},
                                         ProgramKlawiszy{"Tx2018", editions::edition2018, editions::registerForms2018}),
                         [](const testing::TestParamInfo<ProgramKlawiszy>& i) { return std::string(i.param.name); });

} // namespace
