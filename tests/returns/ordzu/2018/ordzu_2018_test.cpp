// ORD-ZU as Tx2018 ships it: the 2018 returns that carry it (no DSF-1; PIT-28's lines in
// sub-fields 2 to 10 like every other), the opener on the 2018 page, and that page's fields
// and headings. PIT-28 has no 2018 record yet: a stand-in declares its slot position.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"
#include "tests/support/ProgramTest.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/ordzu/2018/OrdZuRok.h"
#include "returns/ordzu/OrdZuRecord.h"
#include "returns/ordzu/open/OrdZuOpener.h"
#include "returns/ordzu/pages/OrdZuPage.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;

void zeStojakiemPit28(engine::FormRegistry& registry) {
    editions::registerForms2018(registry);
    engine::FormDef* d = registry.find(QStringLiteral("PIT28"));
    if (!d || d->declare) return;
    d->declare = [](FormularzDane& fd) {
        fd.UstalLiczbePol(12);
        for (int p = 1; p <= 12; ++p)
            fd.DodajPole(p, 1, p);
        zeznania::DODAJPOLAUZASADNIENIADLAORDZU(fd, 6);
    };
}

class OrdZu2018 : public testsupport::ProgramTest {
  protected:
    OrdZu2018() : ProgramTest(editions::edition2018()) {}
    void SetUp() override { uruchomProgram(zeStojakiemPit28); }
    // A set of `mode` where both persons file PIT-38 and the taxpayer PIT-36 and PIT-28, an
    // ORD-ZU on each.
    FormularzZestawienie& zestaw(int mode) {
        set = nowyZestaw(mode);
        set->lPit38[1] = set->lPit38[2] = true;
        set->lPit36[1] = true;
        set->lPit28[1] = true;
        set->StworzFormularze();
        for (const auto& [osoba, kod] : {std::pair{1, "PIT38"}, {2, "PIT38"}, {1, "PIT36"}, {1, "PIT28"}})
            EXPECT_NE(set->DodajFormularz(osoba, QStringLiteral("ORDZU"), QLatin1String(kod)), nullptr) << kod;
        return *set;
    }
    FormularzDane* ordzu(int osoba, const char* kod) const {
        return set->ZnajdzFormularz(osoba, QStringLiteral("ORDZU"), std::nullopt, QLatin1String(kod));
    }
    const FormularzDane* pokazany() const { return engine::session().oAktywnyFormularzDane; }
    // The opener as the record's open block and the forms tree reach it.
    bool otworz(int osoba, int kod) const {
        const auto* o = set->registry().service<ordzu::OtwieranieOrdZu>();
        EXPECT_NE(o, nullptr);
        return o && o->UruchomOrdZU(osoba, kod);
    }

    std::shared_ptr<FormularzZestawienie> set;
};

TEST_F(OrdZu2018, TheYearsReturnsByCode) {
    zestaw(2);
    const struct {
        int osoba, kod;
        int ktoSklada; // 0 none shown
        const char* zeznanie;
    } cases[] = {
        {1, 2, 1, "PIT36"}, // a joint PIT-36 is the taxpayer's
        {1, 5, 2, "PIT38"}, // PIT-38 is each spouse's own
        {0, 1, 1, "PIT28"},
        {0, 7, 0, nullptr}, // no DSF-1 in 2018
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(otworz(c.osoba, c.kod), c.zeznanie != nullptr);
        if (!c.zeznanie) {
            EXPECT_FALSE(engine::session().JestFormularz);
            continue;
        }
        ASSERT_EQ(pokazany(), ordzu(c.ktoSklada, c.zeznanie));
        EXPECT_EQ(engine::session().F[0]->ilPole, ordzu::kPolStrony);
    }
}

// The record's open block finds the code of its return in the 2018 table.
TEST_F(OrdZu2018, OpensFromItsFormData) {
    zestaw(2);
    ordzu(2, "PIT38")->Uruchom();
    EXPECT_EQ(pokazany(), ordzu(2, "PIT38"));
    EXPECT_EQ(engine::oknoFormularza().KtoSklada, 1);
    EXPECT_EQ(engine::oknoFormularza().DoKtoregoSkladaOrdZU, std::optional<int>(5));
}

// One edited line sends all nine to the return's sub-fields 2 to 10, PIT-28's too.
TEST_F(OrdZu2018, AnEditedLineSendsAllNineToSubFieldsTwoToTen) {
    for (const char* kod : {"PIT38", "PIT28"}) {
        SCOPED_TRACE(kod);
        zestaw(1);
        FormularzDane& o = *ordzu(1, kod);
        for (int i = 1; i <= 9; ++i)
            o.TSub(13, i, QStringLiteral("linia %1").arg(i));
        o.TSub(13, 5, QStringLiteral("nowa"));
        o.Oblicz(13, 5);
        FormularzDane* glowne = set->ZnajdzFormularz(1, QLatin1String(kod));
        ASSERT_NE(glowne, nullptr);
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(glowne->Pole(6, i + 1), i == 5 ? QStringLiteral("nowa") : QStringLiteral("linia %1").arg(i))
                << i;
    }
}

TEST(OrdZu2018Page, FieldsAndTheYearsHeadings) {
    testsupport::Built b = testsupport::buildPage({ordzu::ZrobOrdZU2018}, 1, editions::edition2018());
    EXPECT_EQ(b.page->ilPole, ordzu::kPolStrony);
    const struct {
        int slot, position, sub;
    } cases[] = {{7, 5, 1}, {14, 12, 1}, {15, 13, 1}, {23, 13, 9}};
    const auto bound = testsupport::builtBindings(b);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        ASSERT_TRUE(bound.contains(c.slot));
        EXPECT_EQ(bound.at(c.slot), testsupport::Binding(c.position, c.sub));
    }
    for (int n = ordzu::kPierwszaLinia; n <= ordzu::kPolStrony; ++n)
        EXPECT_EQ(b.page->pole(n)->nrPolaGlownego, ordzu::kPierwszaLinia) << "one paste group";
    // The headings of A and B in the 2018 size, 60.
    const auto ops = testsupport::drawnOps(b);
    for (const auto& [y, t] : {std::pair{2285.0, "A. DANE IDENTYFIKACYJNE"},
                               std::pair{1775.0, "B. UZASADNIENIE PRZYCZYN ZŁOŻENIA KOREKTY"}})
        EXPECT_TRUE(testsupport::drewAsAlone(
            ops, [&](engine::PageWriter& w) { w.text({175, y}, 1745, 60, QString::fromUtf8(t)); }))
            << t;
    const QStringList texts = testsupport::drawnTexts(b);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const QString& t) { return t.startsWith(QStringLiteral("DRUKOWANYMI LITERAMI")); }))
        << "the 2018 banner's second line";
}

} // namespace
