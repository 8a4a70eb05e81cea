// PIT/O in a set of the shipped forms (registerForms2019): the internet notice once per edit
// however often the set recomputes, the annex to PIT-36L identified by NIP in its e-declaration,
// and PIT-36L lowered only by the rows a flat-tax payer may deduct.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ProgramTest.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include "edeclaration/EDeklaracja.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"

#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using testsupport::type;

class PitOInTheProgram : public testsupport::ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019); }

    static FormularzDane& form(FormularzZestawienie& z, const char* kod) {
        return *z.ZnajdzFormularz(1, QString::fromLatin1(kod));
    }
    static FormularzDane& annex(FormularzZestawienie& z, const char* zeznanie) {
        return *z.ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QString::fromLatin1(zeznanie));
    }
    int shownContaining(const char* text) const {
        int n = 0;
        for (const auto& s : dialogs->shown)
            n += s.text.contains(QString::fromUtf8(text)) ? 1 : 0;
        return n;
    }
    // The taxpayer alone, with a NIP and the identifier kind a new set starts with (PESEL),
    // filing PIT-36L with business revenue 50,000 and costs 20,000 and one PIT/O.
    std::shared_ptr<FormularzZestawienie> pit36lSet() {
        auto z = nowyZestaw(1);
        z->aDaneOsobowe[1][1] = QStringLiteral("1234563218");
        z->aDaneOsobowe[1][3] = QStringLiteral("Kowalski");
        z->aDaneOsobowe[1][4] = QStringLiteral("Jan");
        z->aDaneOsobowe[1][8] = QStringLiteral("15031980");
        z->lPit36L[1] = true;
        z->nPit36LPitO[1] = 1;
        z->StworzFormularze();
        FormularzDane& g = form(*z, "PIT36L");
        type(g, 20, "50000.00");
        type(g, 21, "20000.00");
        return z;
    }
};

const char* const kInternet = "Łączna kwota z tytułu użytkowania sieci Internet nie może przekroczyć";

// One amount over the internet limit gives its notice once, when typed; recomputing the annex,
// its return, the whole set and the e-declarations shows it no more.
TEST_F(PitOInTheProgram, OverLimitInternetNoticeOnlyWhenTheRowIsEdited) {
    auto z = nowyZestaw(1);
    z->lPit37[1] = true;
    z->nPit37PitO[1] = 1;
    z->StworzFormularze();
    FormularzDane& pit37 = form(*z, "PIT37");
    type(pit37, 40, "50000.00");
    type(pit37, 41, "3000.00");
    FormularzDane& o = annex(*z, "PIT37");
    type(o, 25, "800");
    EXPECT_EQ(shownContaining(kInternet), 1);
    EXPECT_EQ(o.W(25), D("760"));

    o.Oblicz();
    pit37.Oblicz();
    z->ObliczWszystko();
    z->StworzEDeklaracje(&pit37);
    type(o, 11, "100");
    EXPECT_EQ(shownContaining(kInternet), 1);
    EXPECT_EQ(o.W(25), D("760")) << "the limit still holds";

    type(o, 25, "900");
    EXPECT_EQ(shownContaining(kInternet), 2) << "a new edit of the row is told again";
}

// A set whose person uses PESEL elsewhere: the annex to PIT-36L, which carries a NIP only,
// shows and sends the NIP, never an empty PESEL.
TEST_F(PitOInTheProgram, AnnexToPit36LIsIdentifiedByNip) {
    auto z = pit36lSet();
    z->ObliczWszystko();
    FormularzDane& o = annex(*z, "PIT36L");
    EXPECT_EQ(o.Pole(1, 1), QStringLiteral("0"));
    EXPECT_EQ(o.Pole(1, 2), QStringLiteral("1234563218"));
    EXPECT_EQ(z->aDaneOsobowe[1][14], QStringLiteral("1")) << "the set's own choice stays";

    FormularzDane& g = form(*z, "PIT36L");
    z->StworzEDeklaracje(&g);
    auto* e = dynamic_cast<edeclaration::EDeklaracja*>(z->ZnajdzEDeklaracje(&g));
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->aZalaczniki.size(), 1u);
    const suite::xml::Element podmiot =
        e->aZalaczniki.front()->oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"));
    ASSERT_TRUE(podmiot);
    QStringList identyfikator;
    for (const suite::xml::Element& c : podmiot.children())
        identyfikator << c.localName() + u'=' + c.text();
    EXPECT_TRUE(identyfikator.contains(QStringLiteral("NIP=1234563218"))) << identyfikator.join(u'|').toStdString();
    EXPECT_FALSE(identyfikator.filter(QStringLiteral("PESEL")).size()) << identyfikator.join(u'|').toStdString();
}

// PIT-36L's income is lowered only by IKZE and thermo-modernisation from the annex; the other
// rows keep what was typed, count 0 and say so when typed.
TEST_F(PitOInTheProgram, Pit36LCountsOnlyTheRowsAFlatTaxPayerMayDeduct) {
    auto z = pit36lSet();
    FormularzDane& o = annex(*z, "PIT36L");
    struct Row {
        int position;
        const char* typed;
        const char* counted;
    };
    const Row rows[] = {
        {11, "300.00", "0"},  // donation, row 1a
        {19, "200.00", "0"},  // donations under separate acts
        {25, "760.00", "0"},  // internet
        {27, "500.00", "500"}, // thermo-modernisation
        {29, "1000.00", "1000"}, // IKZE
        {32, "100.00", "0"},  // other deductions
    };
    for (const Row& r : rows)
        type(o, r.position, r.typed);
    EXPECT_EQ(shownContaining("nie pomniejsza dochodu opodatkowanego w zeznaniu PIT-36L"), 4);
    EXPECT_EQ(shownContaining(kInternet), 0);
    FormularzDane& g = form(*z, "PIT36L");
    g.Oblicz();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.position);
        EXPECT_EQ(o.Pole(r.position), QString::fromLatin1(r.typed)) << "kept as typed";
        EXPECT_EQ(o.W(r.position), D(r.counted));
    }
    EXPECT_EQ(o.Pole(34), QStringLiteral("1500.00"));
    EXPECT_EQ(g.Pole(22), QStringLiteral("30000.00"));
    EXPECT_EQ(g.Pole(35), QStringLiteral("1500.00"));
    EXPECT_EQ(g.Pole(36), QStringLiteral("28500.00"));
}

} // namespace
