// The DSF-1 e-declaration over the real DSF-1 record: the whole document against a golden one,
// the amounts left out at zero, the header, an unknown office, the correction whose ORD-ZU is
// not sent, the preview's amounts and the reference number.
#include "tests/edeclaration/EDeclarationFixture.h"

#include "edeclaration/EDeklaracjaInterfejs.h"
#include "returns/dsf1/edeclaration/EDeklaracjaDsf1.h"
#include "returns/dsf1/Dsf1Record.h"
#include "returns/ordzu/2019/OrdZuRok.h"

using edeclaration::EDeklaracjaDsf1;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

// aUwagi is compared against this exact text, so the message must match word for word.
const QString kNote = QStringLiteral("Uzasadnienie przyczyn korekty (ORD-ZU) nie jest wysyłane z deklaracją DSF-1.");

// Adds the DSF-1 record and its e-declaration to the fixture's registry before any set is built.
struct Dsf1Env : edecltest::Env {
    Dsf1Env() {
        dsf1::registerDsf1(registry);
        edeclaration::registerDsf1EDeclaration(registry);
    }
};

struct Dsf1 : ::testing::Test {
    Dsf1Env env;
    // Built once per test from env; tests that loop replace it with env.set() so forms from an
    // earlier case do not remain.
    std::unique_ptr<FormularzZestawienie> z = env.set();

    // The taxpayer's DSF-1 with an income above the threshold; `ordzu` attaches an ORD-ZU.
    FormularzDane& compose(bool ordzu = false) {
        // The mode, taxpayer data, year and flags come before StworzFormularze; the amounts come
        // after it, and Oblicz fills 21–25 from them.
        z->nSklada = 1;
        edecltest::fillTaxpayer(*z);
        z->cRok = QStringLiteral("2019");
        z->lDsf1[1] = true;
        // Decides whether an ORD-ZU form is created alongside person 1's DSF-1.
        z->lDsf1OrdZU[1] = ordzu;
        z->StworzFormularze();
        FormularzDane& f = *form();
        f.T(18, QStringLiteral("1200000.00"));
        f.T(19, QStringLiteral("50000.00"));
        f.Oblicz();
        return f;
    }
    FormularzDane* form() { return z->ZnajdzFormularz(1, QStringLiteral("DSF1")); }
    // Each call builds the e-declaration from the form's current values, so a later Oblicz is seen
    // only by a later build().
    EDeklaracjaDsf1& build() {
        z->StworzEDeklaracje(form());
        auto* e = dynamic_cast<EDeklaracjaDsf1*>(z->ZnajdzEDeklaracje(form()));
        EXPECT_NE(e, nullptr);
        return *e;
    }
    static QStringList rows(EDeklaracjaDsf1& e) { return edecltest::previewRows(e); }
};

TEST_F(Dsf1, DocumentMatchesGolden) {
    compose();
    EDeklaracjaDsf1& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QStringLiteral("dsf1.xml")));
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();

    // Clears the refused-URL log so the check after SprawdzSchemat sees only requests made during
    // schema validation.
    suite::xml::resetRefusedUrls();
    QString message;
    EXPECT_TRUE(e.SprawdzSchemat(true, &message)) << message.toStdString();
    EXPECT_EQ(message, QStringLiteral("Struktura pliku XML jest prawidłowa \r\n\r\nDSF-1(1)_v1-0E.xsd"));
    EXPECT_TRUE(suite::xml::refusedUrls().isEmpty()) << "nothing may come from the network";
}

TEST_F(Dsf1, AmountsLeftOutAtZero) {
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> typed;
        QStringList expected;
    } cases[] = {
        {"above the threshold",
         {},
         {"P_18=1200000.00", "P_19=50000.00", "P_21=1150000.00", "P_22=150000", "P_23=6000.00", "P_25=6000"}},
        {"nothing to pay",
         {{18, "100.00"}, {19, "0"}},
         {"P_18=100.00", "P_21=100.00", "P_22=0", "P_23=0.00", "P_25=0"}},
        {"all typed", {{20, "10.00"}, {24, "1000.00"}},
         {"P_18=1200000.00", "P_19=50000.00", "P_20=10.00", "P_21=1149990.00", "P_22=149990", "P_23=5999.60",
          "P_24=1000.00", "P_25=5000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        z = env.set();
        FormularzDane& f = compose();
        // These values land after compose's Oblicz, hence the second Oblicz below.
        for (const auto& [n, v] : c.typed)
            f.T(n, QString::fromLatin1(v));
        f.Oblicz();
        EXPECT_EQ(edecltest::positions(build()), c.expected);
    }
}

// A foreign tax of 7000.00 exceeds the 6000.00 levy, so 25 becomes zero and its row disappears,
// leaving the levy row last; preview amounts are grouped by thousands with a space.
TEST_F(Dsf1, PreviewShowsTheLevyAndWhatIsDueOnlyWhenAny) {
    compose();
    QStringList r = rows(build());
    EXPECT_EQ(r.mid(r.size() - 2), (QStringList{QStringLiteral("Danina solidarnościowa|6 000.00"),
                                               QStringLiteral("Należna danina solidarnościowa - kwota do zapłaty|6 000.00")}));
    form()->T(24, QStringLiteral("7000.00"));
    form()->Oblicz();
    r = rows(build());
    EXPECT_EQ(r.last(), QStringLiteral("Danina solidarnościowa|6 000.00"));
    EXPECT_FALSE(r.join(u'\n').contains(QStringLiteral("do zapłaty")));
}

TEST_F(Dsf1, UnknownOfficeIsNotedAndLeftOut) {
    compose();
    // An office name not found in the code table yields one note and no KodUrzedu element.
    form()->T(4, QStringLiteral("Urząd Skarbowy w Bolesławcach"));
    EDeklaracjaDsf1& e = build();
    EXPECT_EQ(e.aUwagi, QStringList{QStringLiteral("Nie rozpoznano kodu Urzędu Skarbowego.")});
    EXPECT_FALSE(e.cDokument.contains(QStringLiteral("KodUrzedu")));
    edeclaration::EDeklaracjaInterfejs o(&e);
    o.Wypelnij();
    ASSERT_GE(o.wiersze().size(), 2u);
    // This is the field the test reads as the office in the preview, flagged not OK because the
    // code was not found.
    const auto& urzad = o.wiersze()[1].aPola[1];
    EXPECT_FALSE(urzad.pole.lOK);
}

// A correction whose ORD-ZU holds a justification: the document carries no annex, and the
// user is told the justification does not go with it.
TEST_F(Dsf1, CorrectionWithAJustificationIsNoted) {
    // ORD-ZU is registered only here, so compose(true) can create the annex tied to the DSF-1.
    ordzu::registerOrdZu(env.registry);
    const struct {
        const char* cel;
        const char* uzasadnienie;
        bool uwaga;
    } cases[] = {{"2", "Błędna kwota dochodów.", true}, {"2", "  ", false}, {"1", "Błędna kwota dochodów.", false}};
    // The note appears only for purpose 2 with a justification that is not blank; whitespace alone
    // counts as blank; in every case no attachment is added and CelZlozenia carries the typed
    // purpose.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cel) + c.uzasadnienie);
        z = env.set();
        FormularzDane& f = compose(true);
        f.T(5, QString::fromLatin1(c.cel));
        // Looks up person 1's ORD-ZU tied to the DSF-1 rather than any ORD-ZU in the set.
        FormularzDane* o = z->ZnajdzFormularz(1, QStringLiteral("ORDZU"), std::nullopt, QStringLiteral("DSF1"));
        ASSERT_NE(o, nullptr);
        o->TSub(13, 1, QString::fromUtf8(c.uzasadnienie));
        EDeklaracjaDsf1& e = build();
        EXPECT_EQ(e.aUwagi.contains(kNote), c.uwaga);
        EXPECT_TRUE(e.aZalaczniki.empty());
        EXPECT_EQ(e.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek")).firstChild(QStringLiteral("CelZlozenia")).text(),
                  QString::fromLatin1(c.cel));
    }
}

// The reference ID replaces the "stary" text in position 2 and leaves the year in position 3; an
// empty ID clears position 2.
TEST_F(Dsf1, ReferenceNumberGoesIntoPositionTwo) {
    compose();
    form()->T(2, QStringLiteral("stary"));
    EDeklaracjaDsf1& e = build();
    e.oWysylka.cGS_RefID = QStringLiteral("a1b2c3");
    e.UzupelnijNumerReferencyjny(*z);
    EXPECT_EQ(form()->Pole(2), QStringLiteral("a1b2c3"));
    EXPECT_EQ(form()->Pole(3), QStringLiteral("2019"));
    e.oWysylka.cGS_RefID.clear();
    e.UzupelnijNumerReferencyjny(*z);
    EXPECT_EQ(form()->Pole(2), QString());
}

} // namespace
