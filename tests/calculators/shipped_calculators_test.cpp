// The side calculators over the forms each program ships, opened by a click on the position's
// field in the form window on screen: the window names the calculator and the position, its
// captions are whole inside it, it leaves the position's own row (field and caption) in sight,
// and keys typed into it land in the cells its captions name.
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

#include <gtest/gtest.h>
#include <vector>

namespace {

using Op = engine::RecordingTarget::Op;

struct Case {
    const char* name;
    const suite::Edition& (*edition)();
    void (*forms)(engine::FormRegistry&);
    engine::Osoby<bool> engine::FormularzZestawienie::*zeznanie;
    const char* forma; // the form shown: the return, or its PIT/ZG copy
    int pozycja;
    int okno;
    const char* tytul;
    const char* klawisze;                               // typed into the open window, from its first cell
    std::vector<std::pair<int, const char*>> komorki; // then sub-field -> text of the position
    const char* wynik;                                  // and the position's own amount
};

class ShippedCalculators : public testsupport::ProgramTest, public testing::WithParamInterface<Case> {
  protected:
    ShippedCalculators() : ProgramTest(GetParam().edition()) {}
    void SetUp() override {
        uruchomProgram(GetParam().forms, true);
        set = nowyZestaw(1);
        (set.get()->*GetParam().zeznanie)[1] = true;
        set->StworzFormularze();
        engine::FormularzDane* fd = set->ZnajdzFormularz(1, QString::fromLatin1(GetParam().forma));
        if (!fd) {
            fd = set->DodajFormularz(1, QStringLiteral("PITZG"));
            ASSERT_NE(fd, nullptr);
            fd->cInfo = QStringLiteral("PIT38");
        }
        fd->Uruchom();
        ASSERT_EQ(engine::session().oAktywnyFormularzDane, fd);
    }
    engine::FormularzDane& dane() const { return *engine::session().oAktywnyFormularzDane; }
    engine::Formularz& strona(int n) const { return *engine::session().F[n - 1]; }

    std::shared_ptr<engine::FormularzZestawienie> set;
};

std::vector<Op> narysowane(engine::Formularz& f) { return testsupport::backgroundOps(f); }

// Device units of `f` to page units.
QRectF naStrone(const engine::Formularz& f, const QRectF& r) {
    const double sx = f.pX / f.wX, sy = f.pY / f.wY;
    return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
}

bool zachodza(const QRectF& a, const QRectF& b) {
    constexpr double m = 0.5;
    return a.left() < b.right() - m && b.left() < a.right() - m && a.top() < b.bottom() - m &&
           b.top() < a.bottom() - m;
}

// Every text of the window that the user cannot read whole: out of the window, out of the
// smallest box drawn around its start, crossed by a rule or overprinting another text.
QStringList nieczytelne(engine::Sumator& w) {
    return testsupport::textsThatDoNotFit(narysowane(w), QRectF(0, 0, w.wXX, w.wYY),
                                          [](const Op& t) { return t.text; }, w.wX / w.pX, w.wY / w.pY);
}

TEST_P(ShippedCalculators, TheWindowIsTitledReadableAndLeavesThePositionInSight) {
    const Case& c = GetParam();
    testsupport::kliknijPozycje(c.pozycja);
    engine::Sumator* w = engine::session().FSum;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TypSum, c.okno);

    QStringList teksty;
    for (const Op& op : narysowane(*w))
        if (op.kind == Op::Text) teksty << op.text;
    EXPECT_TRUE(teksty.contains(QString::fromUtf8(c.tytul))) << teksty.join(u'|').toStdString();
    EXPECT_EQ(nieczytelne(*w), QStringList());

    // The window, in page units on the page it lies over.
    const engine::FormularzDanePole* p = dane().Sub(c.pozycja, 1);
    engine::Formularz& s = strona(p->nStrona);
    const QRectF okno = naStrone(*w, QRectF(w->XX, w->YY, w->wXX, w->wYY));
    const engine::CPole& pole = *s.pole(p->nPole);
    EXPECT_FALSE(zachodza(okno, QRectF(pole._pos, pole._size))) << "the position's field";
    // The position's caption: what the page writes in the field's row, 80 high from 5 under it.
    int podpisow = 0;
    for (const Op& op : narysowane(s)) {
        if (op.kind != Op::Text || op.text.trimmed().isEmpty()) continue;
        const QRectF ink = naStrone(s, testsupport::textInk(op));
        if (ink.center().y() < pole._pos.y() - 5 || ink.center().y() > pole._pos.y() + 75) continue;
        ++podpisow;
        EXPECT_FALSE(zachodza(okno, ink)) << op.text.toStdString();
    }
    EXPECT_GT(podpisow, 0);

    // Keys go to the cells as their captions say.
    testsupport::pisz(QString::fromUtf8(c.klawisze));
    EXPECT_EQ(engine::session().FSum, nullptr);
    for (const auto& [sub, tekst] : c.komorki)
        EXPECT_EQ(dane().Pole(c.pozycja, sub), QString::fromUtf8(tekst)) << sub;
    EXPECT_EQ(dane().Pole(c.pozycja), QString::fromUtf8(c.wynik));
}

// Revenue 1000 and costs 850: income 150. Revenue of art. 30a ust. 1 pkt 1-3 of 1000: flat-rate
// tax 19% = 190.
INSTANTIATE_TEST_SUITE_P(
    BothPrograms, ShippedCalculators,
    testing::Values(
        Case{"Tx2019PitZG32", editions::edition2019, editions::registerForms2019, &engine::FormularzZestawienie::lPit38,
             "PITZG", 32, 96, "Kalkulator dochodu z zagranicy – poz. 32", "1000<T>850<X>",
             {{2, "1000.00"}, {3, "850.00"}}, "150.00"},
        Case{"Tx2018PitZG32", editions::edition2018, editions::registerForms2018, &engine::FormularzZestawienie::lPit38,
             "PITZG", 32, 96, "Kalkulator dochodu z zagranicy – poz. 32", "1000<T>850<X>",
             {{2, "1000.00"}, {3, "850.00"}}, "150.00"},
        Case{"Tx2018Pit38_34", editions::edition2018, editions::registerForms2018,
             &engine::FormularzZestawienie::lPit38, "PIT38", 34, 99,
             "Kalkulator zryczałtowanego podatku od przychodów z zagranicy – poz. 34", "1000<X>", {{2, "1000.00"}},
             "190.00"},
        Case{"Tx2019Pit36_355", editions::edition2019, editions::registerForms2019,
             &engine::FormularzZestawienie::lPit36, "PIT36", 355, 99,
             "Kalkulator zryczałtowanego podatku od przychodów z zagranicy – poz. 355", "1000<X>", {{2, "1000.00"}},
             "190.00"}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

} // namespace
