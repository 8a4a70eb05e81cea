// The PIT-38 and PIT-39 e-declarations as the program ships them: one body driven by each
// form's table. Whole documents against golden ones and validated offline, the positions whose
// writing depends on the data, header and subject, the annexes, the preview, the reference
// number and the reopened set.
#include "tests/edeclaration/EDeclarationFixture.h"

#include "returns/pit38/2019/edeclaration/EDeklaracjaPit38Rok.h"
#include "returns/pit39/2019/edeclaration/EDeklaracjaPit39Rok.h"
#include "editions/2019/forms/Forms2019.h"

using edeclaration::EDeklaracjaKapitalowa;
using edeclaration::OpisEDeklaracjiKapitalowej;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

using edecltest::kMf;

// What a test needs to know of each form.
struct Form {
    const char* code;                        // "PIT38"
    // The built e-declaration's opis() must be this very object.
    const OpisEDeklaracjiKapitalowej* table;
    const char* schema;                      // the return's schema file
    // This is the prefix that each PIT/ZG annex of this return carries, as annexPrefixes reports
    // it.
    const char* zgPrefix;
    // Appended to kMf, this gives the namespace path expected of each PIT/ZG annex.
    const char* zgPath;
    const char* zgSchema;
    int section; // the PIT/ZG copies' section for this return
};
// PIT-38's PIT/ZG copies use section 3 and PIT-39's use section 4. Each attached copy's
// xParametryTworzenia must equal this.
const Form kPit38{"PIT38", &edeclaration::kEDeklaracjaPit38, "PIT-38(14)_v1-0E.xsd", "zg38",
                  "2019/12/20/eD/PITZGZ38/", "PITZGZ38(7)_v1-0E.xsd", 3};
const Form kPit39{"PIT39", &edeclaration::kEDeklaracjaPit39, "PIT-39(10)_v1-0E.xsd", "zg39",
                  "2019/12/20/eD/PITZGZ39/", "PITZGZ39(7)_v1-0E.xsd", 4};

// The 2019 edition is loaded with its forms registered before start().
struct CapitalProgramEnv : testsupport::ScriptedEnv {
    CapitalProgramEnv() : ScriptedEnv(editions::edition2019()) {
        editions::registerForms2019(registry);
        start();
    }
};

// Each test gets a fresh set. f stays PIT-38 until compose picks a form, and ret(), zg() and
// ordZu() look up person 1's forms by f's code.
struct Capital : ::testing::Test {
    CapitalProgramEnv env;
    std::unique_ptr<FormularzZestawienie> z = env.set();
    const Form* f = &kPit38;

    // One person's return of `form` with `zg` PIT/ZG copies, each named for the return whose
    // code is in `owners` (in copy order), and an ORD-ZU when asked for.
    void compose(const Form& form, const QStringList& owners = {}, bool ordzu = false) {
        // f is set first because ret() and ordZu() depend on it.
        f = &form;
        z->nSklada = 1;
        edecltest::fillTaxpayer(*z);
        (f == &kPit38 ? z->lPit38 : z->lPit39)[1] = true;
        (f == &kPit38 ? z->lPit38OrdZU : z->lPit39OrdZU)[1] = ordzu;
        // The copy count must be set before StworzFormularze so that the copies are created.
        z->nPitZG[1] = int(owners.size());
        z->StworzFormularze();
        // Copies are numbered from 1. cInfo holds the code of the return a copy belongs to.
        for (int k = 1; k <= owners.size(); ++k)
            zg(k)->cInfo = owners[k - 1];
        // Every return gets year 2019, an office that must be recognised and purpose 1. An unknown
        // office adds a note, and purpose 2 marks a correction.
        ret().T(4, QStringLiteral("2019"));
        ret().T(5, QStringLiteral("Urząd Skarbowy w Bolesławcu"));
        ret().T(6, QStringLiteral("1"));
    }
    FormularzDane& ret() { return *z->ZnajdzFormularz(1, QString::fromLatin1(f->code)); }
    FormularzDane* zg(int copy) { return z->ZnajdzFormularz(1, QStringLiteral("PITZG"), copy); }
    FormularzDane* ordZu() {
        // The ORD-ZU is found by the code of the return it belongs to, with no copy number.
        return z->ZnajdzFormularz(1, QStringLiteral("ORDZU"), std::nullopt, QString::fromLatin1(f->code));
    }
    void set(const std::vector<std::pair<int, const char*>>& values) {
        for (const auto& [n, v] : values)
            ret().T(n, QString::fromUtf8(v));
    }

    EDeklaracjaKapitalowa& build() {
        // Clearing the shown dialogs limits failures() to this build's messages.
        env.dialogs->shown.clear();
        z->StworzEDeklaracje(&ret());
        auto* e = dynamic_cast<EDeklaracjaKapitalowa*>(z->ZnajdzEDeklaracje(&ret()));
        EXPECT_NE(e, nullptr);
        if (e) {
            EXPECT_EQ(&e->opis(), f->table);
        }
        return *e;
    }
    // These are only the failure messages shown since the last build().
    QStringList failures() const { return edecltest::shownFailures(*env.dialogs); }
};

// --- whole documents -----------------------------------------------------------------------

struct GoldenCase {
    const Form* form;
    const char* file;
    bool annexes;
};

class CapitalGolden : public Capital, public ::testing::WithParamInterface<GoldenCase> {};

// With annexes: a correction under art. 81b, amounts in most rows, the 1% request, two PIT/ZG
// copies of the return around one of the other capital return, and an ORD-ZU.
TEST_P(CapitalGolden, DocumentMatchesGoldenAndValidatesOffline) {
    const GoldenCase c = GetParam();
    const QString other = c.form == &kPit38 ? QStringLiteral("PIT39") : QStringLiteral("PIT38");
    const QString own = QString::fromLatin1(c.form->code);
    // With annexes, copies 1 and 3 belong to this return and copy 2 to the other one, so exactly
    // two PIT/ZG annexes are expected.
    compose(*c.form, c.annexes ? QStringList{own, other, own} : QStringList{}, c.annexes);
    if (c.annexes) {
        // Purpose 2 marks a correction, and sub-field 2 of position 7 ticks the second correction
        // box.
        ret().T(6, QStringLiteral("2"));
        ret().TSub(7, 2, QStringLiteral("1"));
        if (c.form == &kPit38) {
            set({{20, "1000.00"}, {21, "400.00"}, {22, "5000.00"}, {23, "3000.00"}, {24, "6000.00"},
                 {25, "3400.00"}, {26, "2600.00"}, {29, "2600"}, {30, "19"}, {31, "494.00"}, {32, "100.00"},
                 {33, "394"}, {48, "394.00"}, {62, "0000123456"}, {63, "3.90"}, {64, "Schronisko"}, {65, "1"},
                 {66, "tel. 600 000 000"}, {67, "2"}});
            // Copy 1 gets a country and amounts, while copy 3 only gets its country.
            zg(1)->T(6, QStringLiteral("NIEMCY"));
            zg(1)->T(32, QStringLiteral("2000.00"));
            zg(1)->TSub(32, 2, QStringLiteral("5000.00"));
            zg(1)->TSub(32, 3, QStringLiteral("3000.00"));
            zg(1)->T(33, QStringLiteral("100.00"));
        } else {
            set({{20, "300000.00"}, {21, "200000.00"}, {23, "100000.00"}, {26, "100000"}, {27, "19000.00"},
                 {28, "500.00"}, {29, "18500"}, {34, "18500.00"}, {48, "0000123456"}, {49, "185.00"},
                 {52, "tel. 600 000 000"}, {53, "2"}});
            zg(1)->T(6, QStringLiteral("NIEMCY"));
            zg(1)->T(36, QStringLiteral("10000.00"));
            zg(1)->TSub(36, 2, QStringLiteral("50000.00"));
            zg(1)->TSub(36, 3, QStringLiteral("40000.00"));
            zg(1)->T(37, QStringLiteral("500.00"));
        }
        zg(3)->T(6, QStringLiteral("FRANCJA"));
        // The ORD-ZU is attached only when it carries a justification.
        ordZu()->TSub(13, 1, QStringLiteral("Korekta przychodu."));
    }
    EDeklaracjaKapitalowa& e = build();
    ASSERT_TRUE(e.oXMLDocument);
    // The whole document, as UTF-8, must equal the golden file.
    EXPECT_TRUE(edecltest::matchesGolden(e.cDokument.toUtf8(), QString::fromLatin1(c.file)));
    EXPECT_TRUE(e.aUwagi.isEmpty()) << e.aUwagi.join(u'|').toStdString();
    EXPECT_TRUE(failures().isEmpty()) << failures().join(u'|').toStdString();

    // Clearing the refused URLs first means any fetch attempted during validation shows up
    // afterwards.
    suite::xml::resetRefusedUrls();
    QString message;
    EXPECT_TRUE(e.SprawdzSchemat(true, &message)) << message.toStdString();
    // The success text is a fixed sentence followed by the schema file's name.
    EXPECT_EQ(message, QStringLiteral("Struktura pliku XML jest prawidłowa \r\n\r\n") + QString::fromLatin1(c.form->schema));
    EXPECT_TRUE(suite::xml::refusedUrls().isEmpty()) << "nothing may come from the network";
    if (c.annexes) {
        // The two PIT/ZG annexes come first, then the ORD-ZU with prefix "zzu". Only the two
        // PIT/ZG annexes are validated here.
        ASSERT_EQ(edecltest::annexPrefixes(e), (QStringList{c.form->zgPrefix, c.form->zgPrefix, "zzu"}));
        for (int k : {0, 1})
            edecltest::expectAnnexValid(*e.aZalaczniki[k], QString::fromLatin1(c.form->zgPrefix),
                                        kMf + QString::fromLatin1(c.form->zgPath), QString::fromLatin1(c.form->zgSchema));
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, CapitalGolden,
                         ::testing::Values(GoldenCase{&kPit38, "pit38_zeros.xml", false},
                                           GoldenCase{&kPit38, "pit38_annexes.xml", true},
                                           GoldenCase{&kPit39, "pit39_zeros.xml", false},
                                           GoldenCase{&kPit39, "pit39_annexes.xml", true}));

// --- positions -----------------------------------------------------------------------------

TEST_F(Capital, AllZerosWriteTheRequiredPositionsOnly) {
    compose(kPit38);
    // A new PIT-38 offers the statutory rate in both rate positions.
    EXPECT_EQ(edecltest::positions(build()), (QStringList{"P_24=0.00", "P_25=0.00", "P_26=0.00", "P_29=0", "P_30=19.00",
                                               "P_31=0.00", "P_39=0", "P_40=19.00", "P_41=0.00", "P_48=0.00"}));
    // Without annexes, no Zalaczniki element is written at all.
    EXPECT_TRUE(build().oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).isNull());
    // Replacing the set lets the PIT-39 case start from nothing.
    z = env.set();
    compose(kPit39);
    EXPECT_EQ(edecltest::positions(build()), (QStringList{"P_26=0", "P_27=0.00", "P_29=0", "P_34=0.00"}));
    EXPECT_TRUE(build().oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).isNull());
}

struct PositionCase {
    const Form* form;
    const char* what;
    // Each pair is a position and its text, written to sub-field 1.
    std::vector<std::pair<int, const char*>> values;     // (position, text); sub-field 1
    std::vector<std::tuple<int, int, const char*>> sub; // (position, sub-field, text)
    // `names` lists the positions inspected. `expected` lists those written, with their values,
    // and stays empty when none are.
    QStringList names;
    QStringList expected;
};

class CapitalPositions : public Capital, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(CapitalPositions, WrittenAsTheTableSays) {
    const PositionCase& c = GetParam();
    compose(*c.form);
    set(c.values);
    for (const auto& [n, s, v] : c.sub)
        ret().TSub(n, s, QString::fromUtf8(v));
    EDeklaracjaKapitalowa& e = build();
    EXPECT_EQ(edecltest::onlyPositions(e, c.names), c.expected) << c.what;
    QString message;
    // Every case must also validate against the return's schema.
    EXPECT_TRUE(e.SprawdzSchemat(true, &message)) << c.what << ": " << message.toStdString();
}

const QStringList k38Rows{"P_20", "P_21", "P_22", "P_23"};
const QStringList k38Income{"P_26", "P_27"};
const QStringList k38Opp{"P_62", "P_63", "P_64", "P_65"};
const QStringList k39Row{"P_20", "P_21", "P_22", "P_23", "P_24", "P_25"};
const QStringList k39Opp{"P_48", "P_49", "P_50", "P_51"};

// Typing one of a pair writes both, with 0.00 for the other. A loss drops the income. Rates are
// held within 0 to 100, so 150 becomes 100.00 and -5 becomes 0.00. A KRS number with no amount
// writes none of the 1% positions, and -1 annexes writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapitalPositions,
    ::testing::Values(
        PositionCase{&kPit38, "one of a pair writes both", {{20, "100"}}, {}, k38Rows, {"P_20=100.00", "P_21=0.00"}},
        PositionCase{&kPit38, "second pair alone", {{23, "50.5"}}, {}, k38Rows, {"P_22=0.00", "P_23=50.50"}},
        PositionCase{&kPit38, "income alone", {{26, "500"}}, {}, k38Income, {"P_26=500.00"}},
        PositionCase{&kPit38, "loss wins over income", {{26, "500"}, {27, "300"}}, {}, k38Income, {"P_27=300.00"}},
        PositionCase{&kPit38, "rates kept within 0 to 100", {{30, "150"}, {40, "-5"}}, {}, {"P_30", "P_40"},
                     {"P_30=100.00", "P_40=0.00"}},
        PositionCase{&kPit38, "rate as typed", {{30, "19"}}, {}, {"P_30"}, {"P_30=19.00"}},
        PositionCase{&kPit38, "optional amounts only when not 0", {{28, "10"}, {33, "7"}, {36, "1.5"}, {61, "2"}}, {},
                     {"P_28", "P_32", "P_33", "P_34", "P_36", "P_42", "P_61"},
                     {"P_28=10.00", "P_33=7", "P_36=1.50", "P_61=2.00"}},
        PositionCase{&kPit38, "KRS without amount", {{62, "0000123456"}, {64, "Cel"}, {65, "1"}}, {}, k38Opp, {}},
        PositionCase{&kPit38, "1% request", {{62, "0000123456"}, {63, "10"}}, {}, k38Opp,
                     {"P_62=0000123456", "P_63=10.00"}},
        PositionCase{&kPit38, "further information trimmed", {{66, " tel. 600 "}}, {}, {"P_66"}, {"P_66=tel. 600"}},
        PositionCase{&kPit38, "annex count, never negative", {{67, "-1"}}, {}, {"P_67"}, {}},
        PositionCase{&kPit38, "first correction box", {{6, "2"}}, {{7, 1, "1"}}, {"P_7"}, {"P_7=1"}},
        PositionCase{&kPit38, "second correction box", {{6, "2"}}, {{7, 2, "1"}}, {"P_7"}, {"P_7=2"}},
        PositionCase{&kPit39, "revenue and income required together", {{20, "1000"}, {23, "1000"}}, {}, k39Row,
                     {"P_20=1000.00", "P_23=1000.00"}},
        PositionCase{&kPit39, "a loss row", {{20, "100"}, {21, "400"}, {24, "300"}}, {}, k39Row,
                     {"P_20=100.00", "P_21=400.00", "P_23=0.00", "P_24=300.00"}},
        PositionCase{&kPit39, "exempt income alone", {{25, "5"}}, {}, k39Row, {"P_25=5.00"}},
        PositionCase{&kPit39, "KRS without amount", {{48, "0000123456"}}, {}, k39Opp, {}},
        PositionCase{&kPit39, "lump sums by month", {{35, "10"}, {46, "20"}}, {}, {"P_35", "P_36", "P_46"},
                     {"P_35=10", "P_46=20"}},
        PositionCase{&kPit39, "second correction box", {{6, "2"}}, {{7, 2, "1"}}, {"P_7"}, {"P_7=2"}}));

TEST_F(Capital, WholeZlotyPositionWithGroszyIsRoundedAndReported) {
    const std::pair<const Form*, int> cases[] = {{&kPit38, 29}, {&kPit39, 26}};
    // P_29 of PIT-38 and P_26 of PIT-39 take whole złoty. 1234.56 is written as 1235, and one
    // message says it was rounded.
    for (const auto& [form, n] : cases) {
        z = env.set();
        compose(*form);
        ret().T(n, QStringLiteral("1234.56"));
        EDeklaracjaKapitalowa& e = build();
        const QString name = QStringLiteral("P_%1").arg(n);
        EXPECT_EQ(edecltest::onlyPositions(e, {name}), QStringList{name + QStringLiteral("=1235")}) << form->code;
        EXPECT_EQ(failures(), QStringList{QStringLiteral("Wartość pola ") + name +
                                          QStringLiteral("=1234.56 jest zaokrąglone do liczby całkowitej. "
                                                         "Deklaracja może zawierać błędy.")})
            << form->code;
    }
}

// --- header, subject, flags ----------------------------------------------------------------

TEST_F(Capital, HeaderSubjectAndSigningFollowTheFormsTable) {
    struct Case {
        const Form* form;
        const char* code;
        const char* system;
        const char* tax;
        const char* variant;
        const char* ns;
        // epuap tells whether ePUAP signing is offered. postOffice tells whether the address
        // carries a Poczta element.
        bool epuap, postOffice;
    };
    const Case cases[] = {
        {&kPit38, "PIT-38", "PIT-38 (14)", "PPW", "14", "http://crd.gov.pl/wzor/2019/12/23/8985/", true, false},
        {&kPit39, "PIT-39", "PIT-39 (10)", "PPR", "10", "http://crd.gov.pl/wzor/2019/12/23/8986/", false, true},
    };
    for (const Case& c : cases) {
        z = env.set();
        compose(*c.form);
        EDeklaracjaKapitalowa& e = build();
        const suite::xml::Element h = e.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek"));
        const suite::xml::Element kod = h.firstChild(QStringLiteral("KodFormularza"));
        EXPECT_EQ(kod.text(), QString::fromLatin1(c.code));
        EXPECT_EQ(kod.attribute(QStringLiteral("kodSystemowy")), QString::fromLatin1(c.system));
        EXPECT_EQ(kod.attribute(QStringLiteral("kodPodatku")), QString::fromLatin1(c.tax));
        EXPECT_EQ(kod.attribute(QStringLiteral("rodzajZobowiazania")), QStringLiteral("Z"));
        EXPECT_EQ(kod.attribute(QStringLiteral("wersjaSchemy")), QStringLiteral("1-0E"));
        EXPECT_EQ(h.firstChild(QStringLiteral("WariantFormularza")).text(), QString::fromLatin1(c.variant));
        EXPECT_EQ(h.firstChild(QStringLiteral("CelZlozenia")).attribute(QStringLiteral("poz")), QStringLiteral("P_6"));
        EXPECT_EQ(h.firstChild(QStringLiteral("Rok")).text(), QStringLiteral("2019"));
        // Both the default namespace and the tns prefix must point to the form's namespace.
        EXPECT_TRUE(e.cDokument.contains(QStringLiteral("xmlns=\"%1\"").arg(QLatin1String(c.ns)))) << c.code;
        EXPECT_TRUE(e.cDokument.contains(QStringLiteral("xmlns:tns=\"%1\"").arg(QLatin1String(c.ns)))) << c.code;
        EXPECT_EQ(e.lMoznaPodpisacEPUAP, c.epuap) << c.code;
        EXPECT_TRUE(e.lMoznaPodpisacDanymi) << c.code;
        const suite::xml::Element adres = e.oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"))
                                              .firstChild(QStringLiteral("AdresZamieszkania"))
                                              .firstChild(QStringLiteral("AdresPol"));
        ASSERT_FALSE(adres.isNull()) << c.code;
        EXPECT_EQ(adres.firstChild(QStringLiteral("Poczta")).isNull(), !c.postOffice) << c.code;
        // No Oswiadczenie element is written for either form.
        EXPECT_TRUE(e.oXMLDeklaracja.firstChild(QStringLiteral("Oswiadczenie")).isNull()) << c.code;
    }
}

TEST_F(Capital, CorrectionIsNamedAndAnUnknownOfficeNoted) {
    for (const Form* form : {&kPit38, &kPit39}) {
        z = env.set();
        compose(*form);
        ret().T(6, QStringLiteral("2"));
        ret().T(5, QStringLiteral("Urząd, którego nie ma"));
        EDeklaracjaKapitalowa& e = build();
        // An office that is not recognised gives a note in aUwagi, not a failure message. The
        // correction still shows as purpose 2.
        EXPECT_EQ(e.aUwagi, QStringList{QStringLiteral("Nie rozpoznano kodu Urzędu Skarbowego.")}) << form->code;
        const suite::xml::Element h = e.oXMLDeklaracja.firstChild(QStringLiteral("Naglowek"));
        EXPECT_EQ(h.firstChild(QStringLiteral("CelZlozenia")).text(), QStringLiteral("2")) << form->code;
    }
}

// --- annexes -------------------------------------------------------------------------------

// Each return takes only the PIT/ZG copies named for it, in copy order; an ORD-ZU only with a
// justification.
TEST_F(Capital, AnnexesAreTheReturnsOwnPitZgCopiesThenOrdZu) {
    struct Case {
        const Form* form;
        QStringList owners;
        bool justification;
        QList<int> copies; // the PIT/ZG copies attached, in order
        bool ordzu;
    };
    // Copies belonging to other returns are skipped, even when none are left. An ORD-ZU is
    // requested in every case, but without a justification it is left out.
    const Case cases[] = {
        {&kPit38, {"PIT38", "PIT39", "PIT38"}, true, {1, 3}, true},
        {&kPit38, {"PIT39", "PIT36", "PIT36L"}, false, {}, false},
        {&kPit39, {"PIT38", "PIT39", "PIT39"}, false, {2, 3}, false},
        {&kPit39, {"PIT38"}, true, {}, true},
    };
    for (const Case& c : cases) {
        z = env.set();
        compose(*c.form, c.owners, true);
        // The justification goes in sub-field 2 here. The golden test uses sub-field 1, and either
        // one attaches the ORD-ZU.
        if (c.justification) ordZu()->TSub(13, 2, QStringLiteral("Powód."));
        EDeklaracjaKapitalowa& e = build();
        QList<const FormularzDane*> expected;
        QStringList prefixes;
        for (int k : c.copies) {
            expected << zg(k);
            prefixes << QString::fromLatin1(c.form->zgPrefix);
        }
        if (c.ordzu) {
            expected << ordZu();
            prefixes << QStringLiteral("zzu");
        }
        QList<const FormularzDane*> attached;
        for (const auto& a : e.aZalaczniki)
            attached << a->oFD;
        EXPECT_EQ(edecltest::annexPrefixes(e), prefixes) << c.form->code << " " << c.owners.join(u',').toStdString();
        EXPECT_EQ(attached, expected) << c.form->code;
        // Each PIT/ZG annex carries the return's section. The ORD-ZU, recognised by its "zzu"
        // prefix, is not checked.
        for (const auto& a : e.aZalaczniki)
            if (a->cPrzedrostek != QLatin1String("zzu")) {
                EXPECT_EQ(a->xParametryTworzenia, c.form->section);
            }
    }
}

// --- preview, reference number, reopened set -------------------------------------------------

TEST_F(Capital, PreviewShowsYearOfficeAndTheAmountOfTheTable) {
    struct Case {
        const Form* form;
        int position;
        const char* value;
        QString row;
    };
    // The sign of the tax position picks the last row's label. A negative amount is shown without
    // its sign, and thousands are split by a space, so 1234 becomes "1 234.00".
    const Case cases[] = {
        {&kPit38, 48, "-120.5", QStringLiteral("Nadwyżka podatku naliczonego nad należnym|120.50")},
        {&kPit38, 48, "1234", QStringLiteral("Kwota podatku podlegająca wpłacie do urzędu skarbowego|1 234.00")},
        {&kPit39, 34, "250", QStringLiteral("Kwota podatku podlegająca wpłacie do urzędu skarbowego|250.00")},
        {&kPit39, 34, "-3", QStringLiteral("Nadwyżka podatku naliczonego nad należnym|3.00")},
    };
    for (const Case& c : cases) {
        z = env.set();
        compose(*c.form);
        ret().T(c.position, QString::fromLatin1(c.value));
        const QStringList rows = edecltest::previewRows(build());
        ASSERT_GE(rows.size(), 3);
        EXPECT_EQ(rows[0], QStringLiteral("Rok|Urząd Skarbowy"));
        // The office is shown in capitals.
        EXPECT_EQ(rows[1], QStringLiteral("2019|URZĄD SKARBOWY W BOLESŁAWCU"));
        EXPECT_EQ(rows.back(), c.row) << c.form->code << " " << c.value;
        // Only one row may mention the tax, so the table's amount is not shown twice.
        EXPECT_EQ(rows.filter(QStringLiteral("podatku")).size(), 1) << rows.join(u'\n').toStdString();
    }
}

TEST_F(Capital, ReferenceNumberGoesIntoPositionTwo) {
    for (const Form* form : {&kPit38, &kPit39}) {
        z = env.set();
        compose(*form);
        EDeklaracjaKapitalowa& e = build();
        e.oWysylka.cGS_RefID = QStringLiteral("a1b2c3");
        e.UzupelnijNumerReferencyjny(*z);
        // The reference number lands in position 2, and position 3 stays empty.
        EXPECT_EQ(ret().Pole(2), QStringLiteral("a1b2c3")) << form->code;
        EXPECT_EQ(ret().Pole(3), QString()) << form->code;
    }
}

TEST_F(Capital, SavedSetReadsBackTheSameEDeclarationOfEachForm) {
    for (const Form* form : {&kPit38, &kPit39}) {
        z = env.set();
        compose(*form, {QString::fromLatin1(form->code)});
        ret().T(form == &kPit38 ? 48 : 34, QStringLiteral("75"));
        zg(1)->T(6, QStringLiteral("NIEMCY"));
        EDeklaracjaKapitalowa& e = build();
        auto read = env.set();
        // The set is read back into a fresh one, and the e-declaration found there must match the
        // one built.
        auto* back = dynamic_cast<EDeklaracjaKapitalowa*>(edecltest::expectReadBackSame(*z, *read, e));
        ASSERT_NE(back, nullptr) << form->code;
        EXPECT_EQ(&back->opis(), form->table);
        // The tax amount 75 is kept as "75.00". The single copy belonging to the return comes back
        // as one annex.
        EXPECT_EQ(back->cKwotaPodatku, QStringLiteral("75.00"));
        EXPECT_EQ(back->aZalaczniki.size(), 1u);
        EXPECT_EQ(edecltest::previewRows(*back), edecltest::previewRows(e)) << form->code;
        EXPECT_TRUE(back->SprawdzSchemat(true)) << form->code;
    }
}

} // namespace
