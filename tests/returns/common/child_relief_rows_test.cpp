// The child-relief refund rows that PIT-36 and PIT-37 of both years end with, found by their
// first position wherever the record binds it: shown with their zeros or blank, the typed
// contributions never erased.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "returns/common/PolaUlgiNaDzieci.h"

#include <gtest/gtest.h>

namespace {

class ChildReliefRows : public testsupport::ProgramTest {
  protected:
    ChildReliefRows() : ProgramTest(editions::edition2018()) {}
    void SetUp() override { uruchomProgram(editions::registerForms2018); }
    void TearDown() override {
        engine::session().F.clear();
        engine::session().oAktywnyFormularzDane = nullptr;
        ProgramTest::TearDown();
    }
};

// Where each return's rows begin: their first position and the page and field it shows on.
struct Klucz {
    int pozycja;
    int strona;
    int pole;
};

constexpr Klucz kKlucze[] = {{116, 3, 13}, {125, 3, 22}, {323, 5, 40}, {346, 6, 1}};

struct Przypadek {
    const char* nazwa;
    bool dzieci;
    const char* kwoty[4]; // contributions of both, then the unused reliefs of both
    bool malzonek;        // the spouse's contributions may be typed
    bool pokazane;        // expected: zeros shown
};

constexpr Przypadek kPrzypadki[] = {
    {"no children", false, {"500.00", "400.00", "300.00", "200.00"}, true, false},
    {"no contributions", true, {"0.00", "", "300.00", "200.00"}, true, false},
    {"no unused relief", true, {"500.00", "400.00", "", "0,00"}, true, false},
    {"an unreadable amount", true, {"500.00", "400.00", "abc", "0"}, true, false},
    {"both persons", true, {"500.00", "", "300.00", ""}, true, true},
    {"taxpayer alone", true, {"", "", "", "200.00"}, false, false},
    {"taxpayer alone with both pairs", true, {"500.00", "", "300.00", ""}, false, true},
};

TEST_F(ChildReliefRows, ShowOrBlankByChildrenAndAmountsWhereverTheRowsLie) {
    for (const Klucz& klucz : kKlucze) {
        for (const Przypadek& c : kPrzypadki) {
            SCOPED_TRACE(std::to_string(klucz.pozycja) + " " + c.nazwa);
            auto set = nowyZestaw(c.malzonek ? 2 : 1);
            if (c.dzieci) set->UstalLiczbeDzieci(1);
            engine::FormularzDane fd(set.get(), 1, QStringLiteral("ULGA"), std::nullopt, std::nullopt);
            fd.UstalLiczbePol(klucz.pozycja + 5);
            for (int i = 0; i < 5; ++i)
                fd.DodajPole(klucz.pozycja + i, klucz.strona, klucz.pole + i);
            engine::Formularz strona(klucz.pole + 10, 2100, 2950, 800, 1123, nullptr, nullptr);
            for (int i = 0; i < 5; ++i) {
                auto f = std::make_unique<engine::CPole>(QPointF(), QSizeF(100, 50), QPointF(), QSizeF(100, 50),
                                                         i < 4 ? QString::fromUtf8(c.kwoty[i]) : QString(), 3);
                f->editable = i == 0 || (i == 1 && c.malzonek);
                // Start in the other state, so that the call has to switch.
                f->zerowpis = !c.pokazane;
                strona.ustawPole(klucz.pole + i, std::move(f));
            }
            engine::FormSession& s = engine::session();
            s.F = QList<engine::Formularz*>(klucz.strona, nullptr);
            s.F[klucz.strona - 1] = &strona;
            s.oAktywnyFormularzDane = &fd;
            const auto pole = [&](int i) { return strona.pole(klucz.pole + i); };

            EXPECT_TRUE(zeznania::ustawPolaUlgiNaDzieci(klucz.pozycja));
            for (int i = 0; i < 5; ++i) EXPECT_EQ(pole(i)->poptresc, QStringLiteral(".")) << i;
            // The typed contributions stay, hidden only without children.
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(pole(i)->tresc, QString::fromUtf8(c.kwoty[i])) << i;
                EXPECT_EQ(pole(i)->typ, c.dzieci ? 3 : -2) << i;
            }
            if (c.pokazane) {
                const bool zeraMalzonka = c.malzonek;
                EXPECT_TRUE(pole(0)->zerowpis);
                EXPECT_EQ(pole(1)->zerowpis, zeraMalzonka);
                EXPECT_TRUE(pole(2)->zerowpis);
                EXPECT_EQ(pole(3)->zerowpis, zeraMalzonka);
                EXPECT_TRUE(pole(4)->zerowpis);
            } else {
                for (int i = 0; i < 5; ++i) EXPECT_FALSE(pole(i)->zerowpis) << i;
                for (int i = 2; i < 5; ++i) EXPECT_EQ(pole(i)->tresc, QString()) << i;
            }
            // The same state again is no switch.
            for (int i = 0; i < 5; ++i) pole(i)->poptresc.clear();
            EXPECT_FALSE(zeznania::ustawPolaUlgiNaDzieci(klucz.pozycja));
            EXPECT_EQ(pole(4)->poptresc, QString());
            s.F.clear();
            s.oAktywnyFormularzDane = nullptr;
        }
    }
}

// Without the rows' first position bound, or without their page open, nothing is touched.
TEST_F(ChildReliefRows, UnboundOrClosedRowsAreNoSwitch) {
    auto set = nowyZestaw(1);
    set->UstalLiczbeDzieci(1);
    engine::FormularzDane fd(set.get(), 1, QStringLiteral("ULGA"), std::nullopt, std::nullopt);
    fd.UstalLiczbePol(130);
    engine::session().oAktywnyFormularzDane = &fd;
    EXPECT_FALSE(zeznania::ustawPolaUlgiNaDzieci(116)); // not bound
    EXPECT_FALSE(zeznania::ustawPolaUlgiNaDzieci(346)); // beyond the record
    for (int i = 0; i < 5; ++i) fd.DodajPole(116 + i, 3, 13 + i);
    EXPECT_FALSE(zeznania::ustawPolaUlgiNaDzieci(116)); // page 3 not open
}

} // namespace
