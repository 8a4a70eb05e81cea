// The PIT-28/B annex inside the PIT-28 document: the positions each copy writes by its data,
// the partnerships left out with their note, and one annex per copy in copy order.
#include "tests/edeclaration/EDeclarationFixture.h"

#include "returns/pit28/edeclaration/EDeklaracjaPit28.h"
#include "returns/pit28b/2019/edeclaration/EDeklaracjaPit28BRok.h"
#include "returns/pit28/Pit28Record.h"
#include "returns/pit28b/2019/Pit28BRok.h"
#include "returns/pit28/2019/edeclaration/EDeklaracjaPit28Rok.h"
#include "returns/pit28b/edeclaration/EDeklaracjaPit28B.h"
#include "returns/pit28/2019/Pit28Rok.h"
#include "returns/pit28b/Pit28BRecord.h"

using edeclaration::EDeklaracja;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

// Registers the PIT-28 and PIT-28/B records and both of their e-declaration builders. build()
// starts from the PIT-28 form, and the PIT-28/B annexes are read from inside that document, so the
// tests need all four registrations.
struct Pit28BEnv : edecltest::Env {
    Pit28BEnv() {
        pit28::registerPit28(registry);
        pit28b::registerPit28B(registry);
        edeclaration::registerPit28EDeclaration(registry);
        edeclaration::registerPit28BEDeclaration(registry);
    }
};

// One entry as typed: the copy number (counted from 1), the record position, the sub-field, and
// the UTF-8 text. On positions 7–35, sub-field 1 and 2 are the first and second partnership block.
struct Input {
    int copy, position, sub;
    const char* text;
};

struct Pit28BAnnex : ::testing::Test {
    Pit28BEnv env;
    std::unique_ptr<FormularzZestawienie> z;

    // Starts a fresh set with one filer who files PIT-28 and `copies` PIT-28/B copies.
    // StworzFormularze is called after the flag and the count are set, because it creates the
    // forms from them.
    void compose(int copies) {
        z = env.set();
        z->nSklada = 1;
        edecltest::fillTaxpayer(*z);
        z->lPit28[1] = true;
        z->nPit28Pit28B[1] = copies;
        z->StworzFormularze();
    }
    // Looks up copy n of person 1's PIT-28/B and dereferences the result without a check, so n
    // must be between 1 and the count passed to compose.
    FormularzDane& copy(int n) { return *z->ZnajdzFormularz(1, QStringLiteral("PIT28B"), n); }
    // Typed as on the page, each entry recomputing the copy.
    void type(const std::vector<Input>& inputs) {
        // Each entry is set and then computed for its own position before the next entry, so later
        // entries see what earlier ones derived, such as a share already held to 100.
        for (const Input& in : inputs) {
            copy(in.copy).TSub(in.position, in.sub, QString::fromUtf8(in.text));
            copy(in.copy).Oblicz(in.position, in.sub);
        }
    }
    // Builds the e-declaration of person 1's PIT-28, which carries the PIT-28/B annexes. It uses
    // EXPECT_NE because gtest's ASSERT macros can only be used in functions returning void.
    EDeklaracja& build() {
        FormularzDane* f = z->ZnajdzFormularz(1, QStringLiteral("PIT28"));
        z->StworzEDeklaracje(f);
        auto* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(f));
        EXPECT_NE(e, nullptr);
        return *e;
    }
    // The positions of each PIT-28/B annex the document holds, in document order.
    static QList<QStringList> annexes(const EDeklaracja& e) {
        // Only children named Zalacznik_PIT-28_B are kept, and any other annex is skipped. Each
        // annex becomes the flat list of its PozycjeSzczegolowe entries.
        QList<QStringList> out;
        for (const suite::xml::Element& a : e.oXMLDeklaracja.firstChild(QStringLiteral("Zalaczniki")).children())
            if (a.localName() == QLatin1String("Zalacznik_PIT-28_B"))
                out << edecltest::flatPositions(a.firstChild(QStringLiteral("PozycjeSzczegolowe")));
        return out;
    }
};

// P_6 is the number of copies. In the second case, a share of 50 on revenue 1000 gives 1000 × 50 /
// 100 = 500.00 in P_C23 and P_C24. The NIP is written without dashes, and the share is written
// with six decimals.
TEST_F(Pit28BAnnex, PositionsByTheCopysData) {
    struct Case {
        const char* what;
        std::vector<Input> typed;
        QStringList expected;
    };
    const QString zeros = QStringLiteral("0.00");
    const Case cases[] = {
        {"no partnership: the count alone", {}, {"P_6=1"}},
        {"only the second block filled",
         {{1, 7, 2, "Alfa sp.j."}, {1, 8, 2, "123-456-32-18"}, {1, 9, 2, "50"}, {1, 11, 2, "1000"}},
         {"P_6=1",
          "P_C{P_C7=Alfa sp.j.,P_C8=1234563218,P_C9=50.000000,P_C10=1000.00,P_C11=1000.00,P_C23=500.00,"
          "P_C24=500.00}",
          "P_36=500.00"}},
        // A partner's part is never more than the partnership's revenue: 10 × 100 / 100 = 10.00.
        {"a share above 100 goes out and counts as 100",
         {{1, 7, 1, "Beta"}, {1, 8, 1, "1234563218"}, {1, 9, 1, "150"}, {1, 22, 1, "10"}},
         {"P_6=1",
          "P_C{P_C7=Beta,P_C8=1234563218,P_C9=100.000000,P_C10=10.00,P_C22=10.00,P_C23=10.00,P_C35=10.00}",
          "P_47=10.00"}},
    };
    for (const Case& c : cases) {
        compose(1);
        type(c.typed);
        // A full computation of the copy after typing, so every derived position is current before
        // the document is built.
        copy(1).Oblicz();
        const QList<QStringList> written = annexes(build());
        // One copy gives exactly one annex, whatever the case types.
        ASSERT_EQ(written.size(), 1) << c.what;
        EXPECT_EQ(written[0].join(u'|').toStdString(), c.expected.join(u'|').toStdString()) << c.what;
    }
}

// Two partnerships as the computation leaves them: the annex validates on its own against its
// schema and matches the golden document.
TEST_F(Pit28BAnnex, AnnexValidatesAndMatchesGolden) {
    compose(1);
    // Both blocks of copy 1 are filled, with an uneven share of 33.33 on the first block.
    type({{1, 7, 1, "Kowalski i Wspólnicy sp.j."}, {1, 8, 1, "123-456-32-18"}, {1, 9, 1, "33.33"},
          {1, 11, 1, "1234.57"}, {1, 20, 1, "500"}, {1, 7, 2, "Beta sp.p."}, {1, 8, 2, "5260250274"},
          {1, 9, 2, "50"}, {1, 16, 2, "2000"}, {1, 48, 1, "od 1 marca do 30 kwietnia"}});
    EDeklaracja& e = build();
    // No note mentions PIT-28/B, which shows that neither partnership was left out.
    EXPECT_FALSE(e.aUwagi.join(u'|').contains(QStringLiteral("PIT-28/B"))) << e.aUwagi.join(u'|').toStdString();
    // Both partnerships sit in the one annex model of the single copy.
    ASSERT_EQ(e.aZalaczniki.size(), 1u);
    EDeklaracja& a = *e.aZalaczniki[0];
    ASSERT_EQ(a.cPrzedrostek, QStringLiteral("z28b"));
    // The annex document is checked on its own against the PIT28B(16) schema, using the z28b
    // prefix.
    edecltest::expectAnnexValid(a, QStringLiteral("z28b"),
                                QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2020/01/03/eD/PIT28B/"),
                                QStringLiteral("PIT28B(16)_v1-0E.xsd"));
    EXPECT_TRUE(edecltest::matchesGolden(a.oXMLDocument->save(), QStringLiteral("pit28b.xml")));
}

// A block that is left out writes no P_C container and gets a note naming its part (C.1 or C.2). A
// block with a share and revenue but no NIP is still written, and the note names P_C8.
TEST_F(Pit28BAnnex, AnIncompletePartnershipLeavesANote) {
    struct Case {
        const char* what;
        std::vector<Input> typed;
        int containers;
        const char* note;
    };
    const Case cases[] = {
        {"named without a share: left out", {{1, 7, 1, "Gamma sp.k."}, {1, 11, 1, "1000"}}, 0, "C.1"},
        {"NIP alone on the second block: left out", {{1, 8, 2, "1234563218"}}, 0, "C.2"},
        {"share and revenue without a NIP: written, NIP asked for",
         {{1, 7, 1, "Gamma sp.k."}, {1, 9, 1, "10"}, {1, 11, 1, "1000"}}, 1, "Brak wartości w polu P_C8"},
    };
    for (const Case& c : cases) {
        compose(1);
        type(c.typed);
        EDeklaracja& e = build();
        const QList<QStringList> written = annexes(e);
        ASSERT_EQ(written.size(), 1) << c.what;
        // Counts the flattened entries that open a P_C container, one for each partnership block
        // written.
        EXPECT_EQ(written[0].filter(QStringLiteral("P_C{")).size(), c.containers) << c.what;
        // The expected note is searched as a substring of all notes joined together.
        EXPECT_TRUE(e.aUwagi.join(u'|').contains(QString::fromUtf8(c.note))) << c.what << ": "
                                                                              << e.aUwagi.join(u'|').toStdString();
    }
}

// Three copies, each with one partnership at a 100 % share and revenue 1, 2 or 3.
TEST_F(Pit28BAnnex, EveryCopyIsOneAnnexInCopyOrder) {
    compose(3);
    type({{1, 7, 1, "A"}, {1, 8, 1, "1234563218"}, {1, 9, 1, "100"}, {1, 11, 1, "1"},
          {2, 7, 1, "B"}, {2, 8, 1, "1234563218"}, {2, 9, 1, "100"}, {2, 11, 1, "2"},
          {3, 7, 1, "C"}, {3, 8, 1, "1234563218"}, {3, 9, 1, "100"}, {3, 11, 1, "3"}});
    const QList<QStringList> written = annexes(build());
    ASSERT_EQ(written.size(), 3);
    for (int k = 0; k < 3; ++k) {
        // Every annex carries P_6=3, the copy count, as its first entry.
        EXPECT_EQ(written[k].first(), QStringLiteral("P_6=3")) << k;
        // The last entry equals the copy's own revenue, so annex k comes from copy k+1 and the
        // annexes follow copy order.
        EXPECT_EQ(written[k].last(), QStringLiteral("P_36=%1.00").arg(k + 1)) << k;
    }
}

} // namespace
