// Every return of the shipped 2019 forms built with all the annexes it can carry, from a set
// filled as a user fills one, and every document it sends validated offline: the return against
// its schema, each annex's own document against the annex's.
#include "../EDeclarationFixture.h"

#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/UlgaNaDzieci.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

using edeclaration::EDeklaracja;
using engine::FormularzDane;
using engine::FormularzZestawienie;

namespace {

struct ProgramEnv : testsupport::ScriptedEnv {
    ProgramEnv() {
        editions::registerForms2019(registry);
        start();
    }
};

// The carried schema file whose target namespace is `ns`; empty when none is carried.
QString schemaFor(const QString& ns) {
    static const QHash<QString, QString> files = [] {
        QHash<QString, QString> out;
        const QDir dir(edeclaration::KatalogSchematow());
        static const QRegularExpression target(QStringLiteral("targetNamespace=\"([^\"]+)\""));
        for (const QString& f : dir.entryList({QStringLiteral("*.xsd")}, QDir::Files)) {
            QFile file(dir.filePath(f));
            if (!file.open(QIODevice::ReadOnly)) continue;
            const auto m = target.match(QString::fromUtf8(file.readAll()));
            if (m.hasMatch()) out.insert(m.captured(1), f);
        }
        return out;
    }();
    return files.value(ns);
}

// One value typed into a person's form of the set (the first of its code), as a page takes it.
struct Typed {
    const char* form;
    int position;
    const char* text;
    int sub = 1;
    int person = 1;
};

struct Case {
    const char* main;
    int mode;
    void (*attach)(FormularzZestawienie&); // the set's flags for the return and its annexes
    std::vector<Typed> typed;
    int annexes;            // how many the return carries
    bool nip = false;       // the persons identified by NIP, as business owners often are
    QStringList notes = {}; // the e-declaration's notes
};

// What a user types into the annexes: a few amounts and texts in each. The return is made a
// correction, which attaches its ORD-ZU; PIT-2K's kind 3 is marked as its page marks one, the
// kind 1 the computation marks by default cleared.
const std::vector<Typed> kOrdZu{{"ORDZU", 13, "Korekta kosztów uzyskania przychodu."}};
const std::vector<Typed> kPitO{{"PITO", 11, "500.00"}, {"PITO", 12, "250.00"}};
const std::vector<Typed> kHousing{{"PITD", 10, "1000.00"}, {"PITD", 11, "800.00"},     {"PIT2K", 9, "1", 3},
                                  {"PIT2K", 9, "0", 1},    {"PIT2K", 10, "250000.00"}, {"PIT2K", 12, "2004"},
                                  {"PIT2K", 14, "2004"}};
const std::vector<Typed> kBusiness{
    {"PITB", 7, "50000.00"},
    {"PITB", 8, "20000.00"},
    {"PITBR", 9, "2"},
    {"PITBR", 13, "5000.00"},
    {"PITDS", 7, "Bolesławiec, ul. Polna 3"},
    {"PITDS", 8, "Uprawy w szklarniach ogrzewanych"},
    {"PITDS", 9, "5"},
    {"PITDS", 10, "1200"},
    {"PITMIT", 9, "Ciągnik rolniczy"},
    {"PITMIT", 10, "1"},
    {"PITMIT", 11, "1000"},
};

std::vector<Typed> joined(std::initializer_list<std::vector<Typed>> parts) {
    std::vector<Typed> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

void pit37Set(FormularzZestawienie& z) {
    z.lPit37[1] = z.lPitD = z.lPit2K = true;
    z.nPit37PitO[1] = 1;
    z.nPitDGdzie = 3;
}
void pit36Set(FormularzZestawienie& z) {
    z.lPit36[1] = z.lPitD = z.lPit2K = z.lPit36PitZ[1] = z.lPitM[1] = true;
    z.nPit36PitO[1] = z.nPit36PitB[1] = z.nPit36PitBR[1] = z.nPit36PitDS[1] = z.nPit36PitMIT[1] = 1;
    z.nPitZG[1] = 1;
    z.nPitDGdzie = 2;
    z.nPit36PitB[2] = z.nSklada == 2; // jointly the spouse runs a business too
}

std::vector<Case> cases() {
    const std::vector<Typed> pit37 = joined({{{"PIT37", 10, "2"},
                                              {"PIT37", 40, "50000.00"},
                                              {"PIT37", 41, "3000.00"},
                                              {"PIT37", 44, "4100"},
                                              {"PIT37", 132, "0000123456"},
                                              {"PIT37", 134, "Schronisko"},
                                              {"PIT37", 144, "1"},
                                              {"PIT37", 147, "12 3456 7890 1234 5678 9012 3456"}},
                                             kPitO,
                                             kHousing,
                                             kOrdZu});
    const std::vector<Typed> pit36 = joined({{{"PIT36", 10, "2"},
                                              {"PIT36", 73, "120000.00"},
                                              {"PIT36", 74, "70000.00"},
                                              {"PIT36", 77, "8000"},
                                              {"PIT36", 440, "0000123456"},
                                              {"PIT36", 442, "Schronisko"},
                                              {"PIT36", 464, "1"},
                                              {"PIT36", 465, "Jan Kowalski"},
                                              {"PIT36", 467, "12 3456 7890 1234 5678 9012 3456"},
                                              {"PITZ", 6, "1000.00"},
                                              {"PITZ", 7, "400.00"},
                                              {"PITM", 6, "1200.00"},
                                              {"PITM", 8, "150"},
                                              {"PITZG", 6, "Niemcy"},
                                              {"PITZG", 8, "1000.00"},
                                              {"PITZG", 10, "200.00"}},
                                             kPitO,
                                             kHousing,
                                             kBusiness,
                                             kOrdZu,
                                             {{"PITB", 7, "30000.00", 1, 2}, {"PITB", 8, "10000.00", 1, 2}}});
    return {
        {"PIT37", 1, pit37Set, pit37, 4},
        {"PIT37", 2, pit37Set, pit37, 4},
        {"PIT36", 1, pit36Set, pit36, 11},
        {"PIT36", 2, pit36Set, pit36, 12},
        {"PIT36L", 1,
         [](FormularzZestawienie& z) {
             z.lPit36L[1] = z.lPit36LPitZ[1] = true;
             z.nPit36LPitO[1] = z.nPit36LPitB[1] = z.nPit36LPitBR[1] = z.nPit36LPitDS[1] =
                 z.nPit36LPitMIT[1] = 1;
             z.nPitZG[1] = 1;
         },
         joined({{{"PIT36L", 6, "2"},
                  {"PIT36L", 20, "100000.00"},
                  {"PIT36L", 21, "60000.00"},
                  {"PITZ", 27, "100.00"},
                  {"PITZG", 6, "Niemcy"},
                  {"PITZG", 30, "1000.00", 2},
                  {"PITZG", 31, "150.00"}},
                 kPitO,
                 kBusiness,
                 kOrdZu}),
         8, true},
        {"PIT28", 1,
         [](FormularzZestawienie& z) {
             z.lPit28[1] = z.lPitD = z.lPit2K = true;
             z.nPit28PitO[1] = z.nPit28Pit28B[1] = 1;
             z.nPitDGdzie = 1;
         },
         joined({{{"PIT28", 6, "2"},
                  {"PIT28", 20, "100000.00"},
                  {"PIT28", 138, "0000123456"},
                  {"PIT28", 140, "Schronisko"},
                  {"PIT28", 152, "1"},
                  {"PIT28", 153, "Jan Kowalski"},
                  {"PIT28", 155, "12 3456 7890 1234 5678 9012 3456"},
                  {"PIT28B", 7, "Kowalski i Wspólnicy sp.j."},
                  {"PIT28B", 8, "123-456-32-18"},
                  {"PIT28B", 9, "33.33"},
                  {"PIT28B", 11, "1234.57"}},
                 kPitO,
                 kHousing,
                 kOrdZu}),
         5, true},
        {"PIT38", 1,
         [](FormularzZestawienie& z) {
             z.lPit38[1] = true;
             z.nPitZG[1] = 1;
         },
         joined({{{"PIT38", 6, "2"},
                  {"PIT38", 20, "1000.00"},
                  {"PIT38", 21, "400.00"},
                  {"PIT38", 62, "0000123456"},
                  {"PIT38", 64, "Schronisko"},
                  {"PITZG", 6, "Niemcy"},
                  {"PITZG", 32, "1000.00", 2},
                  {"PITZG", 33, "150.00"}},
                 kOrdZu}),
         2},
        {"PIT39", 1,
         [](FormularzZestawienie& z) {
             z.lPit39[1] = true;
             z.nPitZG[1] = 1;
         },
         joined({{{"PIT39", 6, "2"},
                  {"PIT39", 20, "300000.00"},
                  {"PIT39", 21, "200000.00"},
                  {"PITZG", 6, "Niemcy"},
                  {"PITZG", 36, "1000.00", 2},
                  {"PITZG", 37, "150.00"}},
                 kOrdZu}),
         2},
        {"DSF1",
         1,
         [](FormularzZestawienie& z) { z.lDsf1[1] = true; },
         joined({{{"DSF1", 5, "2"}, {"DSF1", 18, "1200000.00"}, {"DSF1", 19, "50000.00"}}, kOrdZu}),
         0,
         false,
         {QStringLiteral("Uzasadnienie przyczyn korekty (ORD-ZU) nie jest wysyłane z deklaracją DSF-1.")}},
    };
}

// The return `e` and every annex it carries, each document against its schema.
void expectEveryDocumentValid(EDeklaracja& e) {
    ASSERT_TRUE(e.oXMLDocument);
    const suite::xml::Element root = e.oXMLDocument->documentElement();
    const QString schema = schemaFor(root.namespaceUri());
    ASSERT_FALSE(schema.isEmpty()) << root.namespaceUri().toStdString();
    QString message;
    EXPECT_TRUE(e.SprawdzSchemat(true, &message)) << message.toStdString();
    QStringList errors;
    EXPECT_TRUE(e.oXMLDocument->validate(edeclaration::KatalogSchematow() + u'/' + schema, &errors))
        << schema.toStdString() << ": " << errors.join(u'\n').toStdString();
    const QList<suite::xml::Element> carried = root.firstChild(QStringLiteral("Zalaczniki")).children();
    ASSERT_EQ(carried.size(), qsizetype(e.aZalaczniki.size()));
    for (qsizetype i = 0; i < carried.size(); ++i) {
        const QString ns = carried[i].namespaceUri(), annexSchema = schemaFor(ns);
        SCOPED_TRACE(carried[i].name().toStdString());
        if (annexSchema.isEmpty()) {
            ADD_FAILURE() << "no schema carried for " << ns.toStdString();
            continue;
        }
        EDeklaracja& a = *e.aZalaczniki[std::size_t(i)];
        a.StworzXML();
        edecltest::expectAnnexValid(a, carried[i].name().section(u':', 0, 0), ns, annexSchema);
    }
}

// The set of case `c` filled as a user fills it, made the open one, and its return's
// e-declaration built; null (with a failure) when it cannot be.
EDeklaracja* buildCase(ProgramEnv& env, const Case& c) {
    std::shared_ptr<FormularzZestawienie> z = env.set();
    engine::session().oAktywneZestawienie = z;
    z->nSklada = c.mode;
    edecltest::fillPeople(*z, c.mode == 2);
    if (c.nip) z->aDaneOsobowe[1][14] = QStringLiteral("0");
    // One child, as the children wizard enters it: the relief shows on PIT/O.
    suite::Value::Array dziecko = FormularzZestawienie::PustyWierszDzieci().toArray();
    dziecko[engine::wiersz_dziecka::kImie - 1] = QStringLiteral("Ala");
    dziecko[engine::wiersz_dziecka::kNazwisko - 1] = QStringLiteral("Kowalska");
    dziecko[engine::wiersz_dziecka::kPesel - 1] = QStringLiteral("15210112345");
    z->aDzieci.append(suite::Value(dziecko));
    c.attach(*z);
    z->StworzFormularze();
    const QString main = QString::fromLatin1(c.main);
    // Each form opened once, which fills its header from the personal data.
    z->ObliczWszystko();
    for (const Typed& t : c.typed) {
        if (t.person == 2 && c.mode == 1) continue;
        FormularzDane* f = z->ZnajdzFormularz(t.person, QString::fromLatin1(t.form));
        if (!f) {
            ADD_FAILURE() << t.form;
            return nullptr;
        }
        testsupport::type(*f, t.position, t.text, t.sub);
    }
    z->ObliczWszystko();
    FormularzDane* f = z->ZnajdzFormularz(1, main);
    if (!f) {
        ADD_FAILURE() << c.main;
        return nullptr;
    }
    z->StworzEDeklaracje(f);
    auto* e = edeclaration::modelEDeklaracji(z->ZnajdzEDeklaracje(f));
    EXPECT_NE(e, nullptr);
    return e;
}

TEST(ProgramSets, EveryReturnAndAnnexValidates) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(std::string(c.main) + (c.mode == 2 ? " jointly" : ""));
        ProgramEnv env;
        EDeklaracja* e = buildCase(env, c);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->aUwagi, c.notes);
        EXPECT_EQ(int(e->aZalaczniki.size()), c.annexes);
        expectEveryDocumentValid(*e);
    }
}

// An office the dictionary does not know, typed on the return: the document is built with the
// note and without an office code (no office has the code 0); the form's schema requires one,
// so the check refuses the document, for that element alone.
TEST(ProgramSets, AnUnknownOfficeIsNotedAndTheCheckRefusesTheDocument) {
    std::vector<Typed> typed{{"PIT37", 40, "50000.00"},
                             {"PIT37", 41, "3000.00"},
                             {"PIT37", 44, "4100"},
                             {"PIT37", 9, "Urząd Skarbowy w Bolesławcach"}};
    const Case c{"PIT37", 1, [](FormularzZestawienie& z) { z.lPit37[1] = true; }, typed, 0};
    ProgramEnv env;
    EDeklaracja* e = buildCase(env, c);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->aUwagi, QStringList{QStringLiteral("Nie rozpoznano kodu Urzędu Skarbowego.")});
    ASSERT_TRUE(e->oXMLDocument);
    EXPECT_FALSE(e->oXMLDeklaracja.firstChild(QStringLiteral("Naglowek")).firstChild(QStringLiteral("KodUrzedu")));
    QString message;
    EXPECT_FALSE(e->SprawdzSchemat(true, &message));
    EXPECT_EQ(message, QStringLiteral("Struktura pliku XML nie jest prawidłowa"));
    QStringList errors;
    EXPECT_FALSE(e->oXMLDocument->validate(edeclaration::KatalogSchematow() + QStringLiteral("/PIT-37(26)_v2-0E.xsd"), &errors));
    ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Missing child element"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("KodUrzedu"))) << errors[0].toStdString();
}

// A note stands once in a document: a PIT-28/B with two partnerships that have a share and
// revenue but neither name nor NIP asks once for each, not once per partnership.
TEST(ProgramSets, ANoteStandsOnceInADocument) {
    std::vector<Typed> typed{{"PIT28", 20, "100000.00"},   {"PIT28B", 9, "50", 1}, {"PIT28B", 11, "1000.00", 1},
                             {"PIT28B", 9, "25", 2}, {"PIT28B", 11, "2000.00", 2}};
    const Case c{"PIT28", 1,
                 [](FormularzZestawienie& z) {
                     z.lPit28[1] = true;
                     z.nPit28Pit28B[1] = 1;
                 },
                 typed, 1};
    ProgramEnv env;
    EDeklaracja* e = buildCase(env, c);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(int(e->aZalaczniki.size()), c.annexes);
    EXPECT_EQ(e->aUwagi.filter(QStringLiteral("Brak wartości w polu P_C")),
              (QStringList{"Brak wartości w polu P_C7", "Brak wartości w polu P_C8"}));
    QStringList once = e->aUwagi;
    EXPECT_EQ(once.removeDuplicates(), 0) << e->aUwagi.join(u'|').toStdString();
}

// The return's schema skips what its annexes hold: the check takes each annex against the
// annex's own schema and names the one that breaks it.
TEST(ProgramSets, TheCheckNamesAnAnnexThatBreaksItsOwnSchema) {
    const std::vector<Case> wszystkie = cases();
    const auto pit36l = std::find_if(wszystkie.begin(), wszystkie.end(),
                                     [](const Case& c) { return QLatin1String(c.main) == QLatin1String("PIT36L"); });
    ASSERT_NE(pit36l, wszystkie.end());
    ProgramEnv env;
    EDeklaracja* e = buildCase(env, *pit36l);
    ASSERT_NE(e, nullptr);
    const QList<suite::xml::Element> carried =
        e->oXMLDocument->documentElement().firstChild(QStringLiteral("Zalaczniki")).children();
    ASSERT_EQ(carried.size(), qsizetype(e->aZalaczniki.size()));
    qsizetype pito = -1;
    for (qsizetype i = 0; i < carried.size(); ++i)
        if (schemaFor(carried[i].namespaceUri()) == QLatin1String("PITO3X(24)_v1-0E.xsd")) pito = i;
    ASSERT_GE(pito, 0);
    const QString prefix = carried[pito].name().section(u':', 0, 0);
    carried[pito].firstChild(QStringLiteral("PozycjeSzczegolowe")).addChild(prefix + QStringLiteral(":P_99"), QStringLiteral("1"));

    QStringList errors;
    EXPECT_TRUE(e->oXMLDocument->validate(edeclaration::KatalogSchematow() + QStringLiteral("/PIT-36L(16)_v1-0E.xsd"), &errors))
        << "the return's own schema lets it pass: " << errors.join(u'\n').toStdString();
    QString message;
    EXPECT_FALSE(e->SprawdzSchemat(true, &message));
    const QString head = QStringLiteral("Struktura pliku XML nie jest prawidłowa\r\n\r\nZałącznik ") +
                         e->aZalaczniki[std::size_t(pito)]->PobierzKodNazwe() + QStringLiteral(" PITO3X(24)_v1-0E.xsd:\r\n");
    EXPECT_TRUE(message.startsWith(head)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("P_99"))) << message.toStdString();
    EXPECT_EQ(message.count(QStringLiteral("Załącznik ")), 1) << "the other annexes are valid";
}

// Detaching one copy of a copied annex leaves copy 1 with the count and part D of the copies
// left, on the record its page shows and in the PIT/B document built straight from the set.
TEST(ProgramSets, DetachingACopyRecomputesCopyOne) {
    struct Wpis {
        int kopia, pozycja, sub;
        const char* tekst;
    };
    struct Case {
        const char *nazwa, *kod;
        std::vector<Wpis> wpisy;
        int odlaczona;
        std::vector<std::pair<int, const char*>> pierwsza; // copy 1's positions afterwards
        QStringList dokument;                              // PIT/B: parts B and D as its document writes them
    };
    const Case cases[] = {
        // Copy 2 of revenue 3000 and costs 500 is left: income 2500, no loss.
        {"PIT/B, copy 1 detached",
         "PITB",
         {{1, 7, 1, "1000"}, {2, 7, 1, "3000"}, {2, 8, 1, "500"}},
         1,
         {{3, " 1"},
          {22, "3000.00"},
          {23, "500.00"},
          {24, "2500.00"},
          {25, "0.00"},
          {29, "2500.00"},
          {30, "3000.00"},
          {31, "500.00"},
          {32, "2500.00"},
          {33, "0.00"}},
         {"P_7=3000.00", "P_8=500.00", "P_9=2500.00", "P_22=3000.00", "P_23=500.00", "P_24=2500.00",
          "P_26=0.00", "P_27=0.00", "P_29=2500.00", "P_30=3000.00", "P_31=500.00", "P_32=2500.00"}},
        // Copy 1 of revenue 500 and costs 50 is left: the totals were 600, 50 and 550.
        {"PIT/DS, copy 2 detached",
         "PITDS",
         {{1, 11, 1, "500"}, {1, 12, 1, "50"}, {2, 11, 1, "100"}},
         2,
         {{3, " 1"}, {25, "500.00"}, {26, "50.00"}, {27, "450.00"}, {28, "0.00"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        ProgramEnv env;
        std::shared_ptr<FormularzZestawienie> z = env.set();
        engine::session().oAktywneZestawienie = z;
        z->nSklada = 1;
        edecltest::fillPeople(*z, false);
        z->lPit36[1] = true;
        const QString kod = QString::fromLatin1(c.kod), pit36 = QStringLiteral("PIT36");
        (kod == QLatin1String("PITB") ? z->nPit36PitB : z->nPit36PitDS)[1] = 2;
        z->StworzFormularze();
        for (const Wpis& w : c.wpisy)
            testsupport::type(*z->ZnajdzFormularz(1, kod, w.kopia, pit36), w.pozycja, w.tekst, w.sub);
        ASSERT_EQ(z->ZnajdzFormularz(1, kod, 1, pit36)->Pole(3), QStringLiteral(" 2"));

        z->OdlaczFormularz(1, kod, c.odlaczona, pit36);
        FormularzDane* pierwsza = z->ZnajdzFormularz(1, kod, 1, pit36);
        ASSERT_NE(pierwsza, nullptr);
        ASSERT_EQ(z->ZnajdzFormularz(1, kod, 2, pit36), nullptr);
        for (const auto& [n, tekst] : c.pierwsza)
            EXPECT_EQ(pierwsza->Pole(n), QString::fromLatin1(tekst)) << "position " << n;
        if (c.dokument.isEmpty()) continue;
        const QStringList pozycje = edecltest::annexAlone(*pierwsza, 1).positions;
        EXPECT_EQ(pozycje.filter(QRegularExpression(QStringLiteral("^P_([7-9]|10|2[2-9]|3[0-3])="))),
                  c.dokument);
    }
}

} // namespace
