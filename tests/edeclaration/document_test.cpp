// The document model: value normalisation of the position adders, containers, the common
// outline of the document, the header, the subjects, names, notes and the schema check.
#include "EDeclarationFixture.h"
#include "edeclaration/EDeklaracjaInterfejs.h"

#include "tests/support/GuiEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

using edeclaration::EDeklaracja;
using suite::Decimal;
using suite::xml::Element;

namespace {

using edecltest::dec;
using edecltest::Written;

// Fixture that gives each test its own edecltest::Env, so captured dialogs and failures start
// empty. The write helper runs one adder lambda against that env and returns the serialised
// positions, the user messages and the notes for comparison.
struct Model : ::testing::Test {
    edecltest::Env env;

    // Forwards to edecltest::write with this fixture's env, so every call in a test shares the
    // same dialog capture.
    Written write(const std::function<void(EDeklaracja&)>& add) { return edecltest::write(env, add); }
};

// Each case adds one position through a single adder and checks the exact "name=value;" text and
// the messages it produces. The rounding case shows the threshold: KwoteC turns 1234.56 into 1235
// and reports it, while 1234.004 loses less than a grosz and becomes 1234 with no message.
TEST_F(Model, ValueNormalisations) {
    using Add = std::function<void(EDeklaracja&)>;
    // The only message any case expects; it quotes the unrounded input 1234.56 of the "groszy to
    // whole złoty" case.
    const QString rounded =
        QStringLiteral("Wartość pola P_10=1234.56 jest zaokrąglone do liczby całkowitej. Deklaracja może zawierać błędy.");
    struct Case {
        const char* what;
        Add add;
        QString xml;
        QStringList messages;
    };
    // Every case uses the same position name, so the expected strings differ only in their values.
    const QString n = QStringLiteral("P_10");
    // Patterns the table pins down: an optional zero writes nothing, while a required zero is
    // written. Non-negative adders drop an optional -50 but write a required -5 as 0.00. A percent
    // is capped at 100.00, and a share is capped at 100 and written with six decimals. WyborTakNie
    // writes 2 for a required 0 and for 7. Wybor writes 7 as 1, and Wybor2 drops 3. Text is
    // trimmed and line breaks are removed. A position with an empty name is not written, even when
    // required.
    const Case cases[] = {
        {"zero, optional", [&](EDeklaracja& e) { e.DodajPozycjeKwoteC(n, 0); }, "", {}},
        {"zero, required", [&](EDeklaracja& e) { e.DodajPozycjeKwoteC(n, 0, true); }, "P_10=0;", {}},
        {"zero with groszy, required", [&](EDeklaracja& e) { e.DodajPozycjeKwote2(n, 0, true); }, "P_10=0.00;", {}},
        {"groszy to whole złoty", [&](EDeklaracja& e) { e.DodajPozycjeKwoteC(n, dec("1234.56")); }, "P_10=1235;", {rounded}},
        {"below a grosz", [&](EDeklaracja& e) { e.DodajPozycjeKwoteC(n, dec("1234.004")); }, "P_10=1234;", {}},
        {"negative whole", [&](EDeklaracja& e) { e.DodajPozycjeKwoteC(n, -50); }, "P_10=-50;", {}},
        {"negative, non-negative adder", [&](EDeklaracja& e) { e.DodajPozycjeKwoteCNieujemna(n, -50); }, "", {}},
        {"negative with groszy", [&](EDeklaracja& e) { e.DodajPozycjeKwote2(n, dec("-50")); }, "P_10=-50.00;", {}},
        {"non-negative with groszy", [&](EDeklaracja& e) { e.DodajPozycjeKwote2Nieujemna(n, -5, true); }, "P_10=0.00;", {}},
        {"percent capped", [&](EDeklaracja& e) { e.DodajPozycjeProcent(n, 150); }, "P_10=100.00;", {}},
        {"share", [&](EDeklaracja& e) { e.DodajPozycjeUdzial(n, dec("12.5")); }, "P_10=12.500000;", {}},
        {"share capped", [&](EDeklaracja& e) { e.DodajPozycjeUdzial(n, 101); }, "P_10=100.000000;", {}},
        {"natural below 0", [&](EDeklaracja& e) { e.DodajPozycjeNaturalna(n, -3, true); }, "P_10=0;", {}},
        {"year", [&](EDeklaracja& e) { e.DodajPozycjeRok(n, 2019); }, "P_10=2019;", {}},
        {"choice", [&](EDeklaracja& e) { e.DodajPozycjeWybor(n, 7); }, "P_10=1;", {}},
        {"choice 2 out of range", [&](EDeklaracja& e) { e.DodajPozycjeWybor2(n, 3); }, "", {}},
        {"choice 2", [&](EDeklaracja& e) { e.DodajPozycjeWybor2(n, 2); }, "P_10=2;", {}},
        {"choice 4", [&](EDeklaracja& e) { e.DodajPozycjeWybor4(n, 4); }, "P_10=4;", {}},
        {"yes/no required 0", [&](EDeklaracja& e) { e.DodajPozycjeWyborTakNie(n, 0, true); }, "P_10=2;", {}},
        {"yes/no 7", [&](EDeklaracja& e) { e.DodajPozycjeWyborTakNie(n, 7); }, "P_10=2;", {}},
        {"yes/no 1", [&](EDeklaracja& e) { e.DodajPozycjeWyborTakNie(n, 1); }, "P_10=1;", {}},
        {"yes/no optional 0", [&](EDeklaracja& e) { e.DodajPozycjeWyborTakNie(n, 0); }, "", {}},
        {"text trimmed", [&](EDeklaracja& e) { e.DodajPozycje(n, QStringLiteral("  a b  ")); }, "P_10=a b;", {}},
        {"text line breaks", [&](EDeklaracja& e) { e.DodajPozycje(n, QStringLiteral("ab\r\ncd\nef")); }, "P_10=abcdef;", {}},
        {"empty name", [&](EDeklaracja& e) { e.DodajPozycjeKwote2({}, 5, true); }, "", {}},
    };
    // Each case builds a fresh document through write(), so nothing carries over between cases;
    // c.what labels any failure.
    for (const Case& c : cases) {
        // The adder's result is captured once and both expectations read from it.
        const Written w = write(c.add);
        EXPECT_EQ(w.xml, c.xml) << c.what;
        EXPECT_EQ(w.messages, c.messages) << c.what;
    }
}

// Blank text for a required field is trimmed to nothing, but the element is still written with an
// empty value. The field name also goes to the notes, and a warning goes to the messages.
TEST_F(Model, RequiredEmptyTextIsANoteAndAMessageAndAnEmptyElement) {
    const Written w = write([](EDeklaracja& e) { e.DodajPozycje(QStringLiteral("P_1"), QStringLiteral("  "), true); });
    EXPECT_EQ(w.xml, QStringLiteral("P_1=;"));
    EXPECT_EQ(w.notes, QStringList{QStringLiteral("Brak wartości w polu P_1")});
    EXPECT_EQ(w.messages, QStringList{QStringLiteral("Pole P_1 jest puste. Deklaracja może być nieprawidłowa.")});
}

// DodajZbiornik opens a container that receives the following positions until ZamknijZbiornik
// closes it. Expected trace: P_1 at the top, P_D with typ=G, then P_E inside P_D holding P_3, then
// P_4 back in P_D, and P_5 at the top again.
TEST_F(Model, ContainersNestWhereOpenedAndKeepTheirAttributes) {
    EDeklaracja e;
    e.DodajPozycjeKwote2(QStringLiteral("P_1"), 1);
    e.DodajZbiornik(QStringLiteral("P_D")).DodajAtrybut(QStringLiteral("typ"), QStringLiteral("G"));
    // These three zero amounts are optional, so no P_2 element appears in the expected output.
    for (int i = 0; i < 3; ++i)
        e.DodajPozycjeKwote2(QStringLiteral("P_2"), 0);
    e.DodajZbiornik(QStringLiteral("P_E"));
    e.DodajPozycjeKwote2(QStringLiteral("P_3"), 3);
    e.ZamknijZbiornik();
    e.DodajPozycjeKwote2(QStringLiteral("P_4"), 4);
    // The first call closes P_D; the second finds nothing open, and P_5 must still land at the top
    // level.
    e.ZamknijZbiornik().ZamknijZbiornik(); // one too many leaves the list usable
    e.DodajPozycjeKwote2(QStringLiteral("P_5"), 5);
    // An unnamed container with nothing in it adds no element; the expected top level ends with
    // P_5.
    e.DodajZbiornik({}, true);
    e.ZamknijZbiornik();
    e.StworzXML();
    // Positions are serialised under PozycjeSzczegolowe, so the test reads containers from there
    // rather than from the root.
    const Element p = e.oXMLDeklaracja.firstChild(QStringLiteral("PozycjeSzczegolowe"));
    QStringList names;
    for (const Element& c : p.children())
        names << c.name();
    EXPECT_EQ(names, (QStringList{"P_1", "P_D", "P_5"}));
    const Element d = p.firstChild(QStringLiteral("P_D"));
    EXPECT_EQ(d.attribute(QStringLiteral("typ")), QStringLiteral("G"));
    QStringList inner;
    for (const Element& c : d.children())
        inner << c.name() + u'=' + c.text();
    EXPECT_EQ(inner, (QStringList{"P_E=3.00", "P_4=4.00"}));
}

// Checks the fixed order of the root's children. Instructions follow the positions, and the single
// instruction and the statement follow them in an order chosen by a flag. Annexes close the
// document.
TEST_F(Model, OutlineOrderOfStatementsInstructionsAndAnnexes) {
    EDeklaracja e;
    e.Stworz();
    // The empty middle entry still gets its own element, so numbering follows the list index and
    // gives Pouczenia1 to Pouczenia3.
    e.cPouczenia = QStringList{QStringLiteral("a"), QString(), QStringLiteral("c")};
    e.cPouczenie = QStringLiteral("p");
    e.cOswiadczenie = QStringLiteral("o");
    // Rebuilds the XML on each call, so field changes made between calls show up in the outline.
    auto names = [&e] {
        e.StworzXML();
        QStringList out;
        for (const Element& c : e.oXMLDeklaracja.children())
            out << c.name();
        return out;
    };
    EXPECT_EQ(names(), (QStringList{"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenia1", "Pouczenia2",
                                    "Pouczenia3", "Pouczenie", "Oswiadczenie"}));
    // With this flag Oswiadczenie comes before Pouczenie. Clearing cPouczenia removes the numbered
    // elements, and one annex adds Zalaczniki at the end.
    e.lNajpierwOswiadczeniePotemPouczenie = true;
    e.cPouczenia = QString();
    e.DodajZalacznik(std::make_unique<EDeklaracja>());
    EXPECT_EQ(names(), (QStringList{"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Oswiadczenie", "Pouczenie",
                                    "Zalaczniki"}));
}

// A freshly created header writes a single element with no attributes. Once filled, it writes the
// form code, the period, the period end, the purpose and the office in that order.
TEST_F(Model, HeaderElementsAndAttributes) {
    edeclaration::EDeklaracjaNaglowek h;
    h.Stworz();
    suite::xml::Document d;
    Element root = d.rootNode().addChild(QStringLiteral("D"));
    Element n = h.StworzXML(root);
    // Before any field is set, only one element is written and it has no attributes.
    ASSERT_EQ(n.children().size(), 1);
    EXPECT_TRUE(n.children()[0].attributes().isEmpty());

    // The fifth argument ends up as the wersjaSchemy attribute of KodFormularza.
    h.oKodFormularza->Stworz(QStringLiteral("X"), {}, {}, {}, QStringLiteral("1-0E"));
    h.cCelZlozenia = QStringLiteral("2");
    // The purpose's position becomes the poz attribute of CelZlozenia. cRokPoz yields no element
    // here, because no year is set.
    h.cCelZlozeniaPoz = QStringLiteral("P_7");
    h.cRokPoz = QStringLiteral("P_4");
    h.cOkres = QStringLiteral("1");
    // With the quarter flag set, period 1 is written in a Kwartal element.
    h.lOkresKwartal = true;
    h.cOkresDo = QStringLiteral("2019-03-31");
    h.cKodUrzedu = QStringLiteral("0202");
    // With this flag set, the expected order puts the period elements before CelZlozenia.
    h.lCelZlozeniaPoRokOkres = true;
    n = h.StworzXML(root);
    QStringList out;
    for (const Element& c : n.children()) {
        QString s = c.name() + u'=' + c.text();
        for (const auto& [k, v] : c.attributes())
            s += u' ' + k + u'=' + v;
        out << s;
    }
    EXPECT_EQ(out, (QStringList{"KodFormularza=X wersjaSchemy=1-0E", "Kwartal=1", "OkresDo=2019-03-31",
                                "CelZlozenia=2 poz=P_7", "KodUrzedu=0202"}));
}

// nWyborNIPPESEL decides which identifiers a natural person carries. Unset gives NIP first and
// PESEL last, 0 gives NIP only, and 1 gives PESEL only, in first place. Every child carries the
// etd: prefix.
TEST_F(Model, SubjectIdentifierChoiceAndPrefixes) {
    struct Case {
        std::optional<int> choice;
        QStringList children;
    };
    const Case cases[] = {
        {std::nullopt, {"etd:NIP", "etd:ImiePierwsze", "etd:Nazwisko", "etd:DataUrodzenia", "etd:PESEL"}},
        {0, {"etd:NIP", "etd:ImiePierwsze", "etd:Nazwisko", "etd:DataUrodzenia"}},
        {1, {"etd:PESEL", "etd:ImiePierwsze", "etd:Nazwisko", "etd:DataUrodzenia"}},
    };
    for (const Case& c : cases) {
        edeclaration::EDeklaracjaOsobaFizyczna p;
        // Every identifier is filled in each case, so only the choice changes which ones are
        // written.
        auto id = std::make_unique<edeclaration::EDeklaracjaIdentyfikatorOsobyFizycznej>();
        id->cNIP = QStringLiteral("5250000007");
        id->cPESEL = QStringLiteral("80031512345");
        id->cImiePierwsze = QStringLiteral("Jan");
        id->cNazwisko = QStringLiteral("Kowalski");
        id->cDataUrodzenia = QStringLiteral("1980-03-15");
        id->nWyborNIPPESEL = c.choice;
        p.oOsoba = std::move(id);
        p.Stworz();
        suite::xml::Document d;
        Element s = p.StworzXML(d.rootNode());
        QStringList names;
        for (const Element& ch : s.firstChild(QStringLiteral("OsobaFizyczna")).children())
            names << ch.name();
        EXPECT_EQ(names, c.children);
        // An address is written even though no address field was set: a Polish address with
        // country code PL and every other field empty.
        const Element adres = s.firstChild(QStringLiteral("AdresZamieszkania"));
        ASSERT_TRUE(adres);
        QStringList pol;
        for (const Element& ch : adres.firstChild(QStringLiteral("AdresPol")).children())
            pol << ch.name() + u'=' + ch.text();
        EXPECT_EQ(pol, (QStringList{"etd:KodKraju=PL", "etd:Wojewodztwo=", "etd:Powiat=", "etd:Gmina=", "etd:NrDomu=",
                                    "etd:Miejscowosc=", "etd:KodPocztowy="}));
    }
}

// Covers the default names, the full name built from annexes, the list name with its markers, and
// the code name built from header fields.
TEST_F(Model, NamesAndListName) {
    EDeklaracja e;
    EXPECT_EQ(e.PobierzTyp(), QStringLiteral("Nieznany"));
    EXPECT_EQ(e.PobierzKodNazwe(), QStringLiteral("Nieokreślony"));
    // Repeated annex names are counted rather than repeated, so two PIT/B give "PIT/B (2)".
    // Because the comparison is case-sensitive, pit/b stays a separate entry, in order of first
    // appearance.
    for (const char* n : {"PIT/B", "PIT/O", "PIT/B", "pit/b"}) {
        auto a = std::make_unique<EDeklaracja>();
        a->cNazwa = QString::fromLatin1(n);
        e.DodajZalacznik(std::move(a));
    }
    // A stale reference is set so the test can show that StworzWszystko clears it.
    e.oWysylka.cGS_RefID = QStringLiteral("stary");
    e.StworzWszystko(QStringLiteral("PIT-36"), QStringLiteral("PIT36 1"));
    EXPECT_EQ(e.cNazwaPelna, QStringLiteral("PIT-36 + PIT/B (2) + PIT/O + pit/b"));
    EXPECT_EQ(e.oWysylka.cGS_RefID, QString()) << "a newly built e-declaration is unsent";
    EXPECT_EQ(e.PobierzTyp(), QString()) << "the base header has an empty form code";
    EXPECT_EQ(e.PobierzNazweDoListy(), e.cNazwaPelna);
    // A detected change appends the rebuild notice, and any note appends "(UWAGI)" after it.
    e.lWykrytoZmiane = true;
    e.aUwagi << QStringLiteral("x");
    EXPECT_EQ(e.PobierzNazweDoListy(),
              e.cNazwaPelna +
                  QStringLiteral(" (wykryto zmianę - użyj przycisku \"Stwórz\" aby utworzyć nową e-deklarację) (UWAGI)"));
    // Status 4 prefixes the list name with "(zatwierdzona)".
    e.oWysylka.nStatus = 4;
    EXPECT_TRUE(e.PobierzNazweDoListy().startsWith(QStringLiteral("(zatwierdzona) PIT-36 + PIT/B (2)")));

    // PobierzKodNazwe traced: year 2019 with purpose 2 gives "PIT-37 2019 korekta". Month 3 is
    // padded to 2019-03, and quarter 1 becomes 2019-K1. With no year, period 12 is joined by a
    // dash and purpose 1 adds nothing. An explicit range is written as "od … do …".
    struct Case {
        const char* rok;
        const char* okres;
        bool kwartal;
        const char* od;
        const char* doo;
        const char* cel;
        const char* expected;
    };
    for (const Case& c : {Case{"2019", "", false, "", "", "2", "PIT-37 2019 korekta"},
                          Case{"2019", "3", false, "", "", "", "PIT-37 2019-03"},
                          Case{"2019", "1", true, "", "", "", "PIT-37 2019-K1"},
                          Case{"", "12", false, "", "", "1", "PIT-37-12"},
                          Case{"", "", false, "2019-01-01", "2019-12-31", "", "PIT-37 od 2019-01-01 do 2019-12-31"}}) {
        EDeklaracja k;
        k.oNaglowek = std::make_unique<edeclaration::EDeklaracjaNaglowek>();
        k.oNaglowek->Stworz();
        k.oNaglowek->oKodFormularza->cKodFormularza = QStringLiteral("PIT-37");
        k.oNaglowek->cRok = QString::fromLatin1(c.rok);
        k.oNaglowek->cOkres = QString::fromLatin1(c.okres);
        k.oNaglowek->lOkresKwartal = c.kwartal;
        k.oNaglowek->cOkresOd = QString::fromLatin1(c.od);
        k.oNaglowek->cOkresDo = QString::fromLatin1(c.doo);
        k.oNaglowek->cCelZlozenia = QString::fromLatin1(c.cel);
        // The required flag is set in every case, yet only purpose 2 adds a suffix in the expected
        // names.
        k.oNaglowek->lCelZlozeniaWymagany = true;
        EXPECT_EQ(k.PobierzKodNazwe(), QString::fromUtf8(c.expected));
    }
}

// Schema files are named code(variant)_vMajor-MinorE.xsd. With no variant, the numerically highest
// variant wins (10 over 9). A matching variant wins over a higher one, and within it version 1-10
// beats 1-9. Variant 28 has no file, so the highest (27) is used. A matching variant whose schema
// rejects the document fails rather than falling back.
TEST_F(Model, SchemaCheckTakesTheEditionsVariantElseTheHighest) {
    // The accepting schema declares a Deklaracja element; the rejecting one declares only Inny, so
    // validation fails against it.
    const QByteArray przyjmuje =
        "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><xsd:element name=\"Deklaracja\"/></xsd:schema>";
    const QByteArray odrzuca =
        "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><xsd:element name=\"Inny\"/></xsd:schema>";
    struct Przypadek {
        const char* wariant;
        std::vector<std::pair<const char*, bool>> pliki; // name, accepts the document
        const char* wybrany;                            // empty: no valid choice expected
    };
    const Przypadek tabela[] = {
        {"", {{"PIT-37(9)_v1-0E.xsd", false}, {"PIT-37(10)_v1-0E.xsd", true}}, "PIT-37(10)_v1-0E.xsd"},
        {"26", {{"PIT-37(26)_v2-0E.xsd", true}, {"PIT-37(27)_v1-0E.xsd", false}}, "PIT-37(26)_v2-0E.xsd"},
        {"26", {{"PIT-37(26)_v1-9E.xsd", false}, {"PIT-37(26)_v1-10E.xsd", true}}, "PIT-37(26)_v1-10E.xsd"},
        {"28", {{"PIT-37(26)_v2-0E.xsd", false}, {"PIT-37(27)_v1-0E.xsd", true}}, "PIT-37(27)_v1-0E.xsd"},
        {"26", {{"PIT-37(26)_v2-0E.xsd", false}, {"PIT-37(27)_v1-0E.xsd", true}}, ""},
    };
    // The global schema directory is saved here and restored at the end, because
    // UstawKatalogSchematow changes it for every later test.
    const QString carried = edeclaration::KatalogSchematow();
    for (const Przypadek& p : tabela) {
        // A fresh directory per case keeps files from earlier cases out of the choice.
        QTemporaryDir dir;
        for (const auto& [nazwa, dobry] : p.pliki) {
            QFile f(dir.filePath(QString::fromLatin1(nazwa)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(dobry ? przyjmuje : odrzuca);
        }
        edeclaration::UstawKatalogSchematow(dir.path());
        EDeklaracja e;
        e.oNaglowek = std::make_unique<edeclaration::EDeklaracjaNaglowek>();
        e.oNaglowek->Stworz();
        // Blanks in the form code are ignored when matching file names, so "PIT - 37" finds the
        // PIT-37 files.
        e.oNaglowek->oKodFormularza->cKodFormularza = QStringLiteral("PIT - 37"); // blanks do not count
        e.oNaglowek->cWariantFormularza = QString::fromLatin1(p.wariant);
        e.StworzXML();
        QString message;
        const bool ok = e.SprawdzSchemat(true, &message);
        // A non-empty expected file name means validation must succeed; the success message ends
        // with that file's name.
        EXPECT_EQ(ok, *p.wybrany != 0) << p.pliki.front().first;
        if (ok)
            EXPECT_EQ(message, QStringLiteral("Struktura pliku XML jest prawidłowa \r\n\r\n") + QString::fromLatin1(p.wybrany));
        else
            EXPECT_EQ(message, QStringLiteral("Struktura pliku XML nie jest prawidłowa"));
    }

    // No PIT-99 file exists in the schema directory, so the check reports that no structure is
    // defined for that code.
    EDeklaracja e;
    e.oNaglowek = std::make_unique<edeclaration::EDeklaracjaNaglowek>();
    e.oNaglowek->Stworz();
    e.oNaglowek->oKodFormularza->cKodFormularza = QStringLiteral("PIT-99");
    e.StworzXML();
    env.dialogs->shown.clear();
    QString message;
    EXPECT_FALSE(e.SprawdzSchemat(true, &message));
    EXPECT_EQ(message, QStringLiteral("Brak zdefiniowanej struktury dokumentu XML dla typu dokumentu o kodzie PIT-99"));
    // When a message pointer is passed, the text is returned without showing a dialog.
    EXPECT_TRUE(env.dialogs->shown.empty());
    // Called without arguments, the same text is reported as a failure instead.
    e.SprawdzSchemat();
    EXPECT_EQ(env.failures(), QStringList{message});
    edeclaration::UstawKatalogSchematow(carried);
}

// The save dialog returns a .pit name, but the document is written beside it as zestaw.xml and no
// .pit file is created. One failure dialog announces the path actually used.
TEST_F(Model, SavingToASetFileNameSavesBesideItAsXml) {
    QTemporaryDir dir;
    EDeklaracja e;
    e.Stworz();
    e.StworzXML();
    e.oXMLDeklaracja.setAttribute(QStringLiteral("xmlns:etd"), QStringLiteral("urn:etd"));
    const QString pit = dir.filePath(QStringLiteral("zestaw.pit"));
    // Queues the file name that the save dialog will return.
    env.dialogs->fileNames.push_back(pit);
    e.ZapiszDoPliku();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("zestaw.xml"))));
    EXPECT_FALSE(QFile::exists(pit));
    ASSERT_EQ(env.failures().size(), 1);
    EXPECT_TRUE(env.failures()[0].endsWith(QStringLiteral("\r\rE-deklaracja zostanie zapisana do pliku ") +
                                           dir.filePath(QStringLiteral("zestaw.xml"))));

    // A file that cannot be written is reported, not passed over in silence.
    env.dialogs->shown.clear();
    // The brak subdirectory does not exist, so the write fails and the save is reported as the
    // only failure.
    env.dialogs->fileNames.push_back(dir.filePath(QStringLiteral("brak/e.xml")));
    e.ZapiszDoPliku();
    ASSERT_EQ(env.failures().size(), 1);
    EXPECT_TRUE(env.failures()[0].startsWith(QStringLiteral("Nie udało się zapisać pliku ")));
}

// Uwagi shows a dialog only when there are no notes. Otherwise it passes a notes view to the
// installed display hook. ustawPokazywanie returns the previous hook, which is restored at the
// end.
TEST_F(Model, NotesAreShownOrAnnounced) {
    edeclaration::EDeklaracjaInterfejs::Pokaz stary =
        edeclaration::EDeklaracjaInterfejs::ustawPokazywanie([](const edeclaration::EDeklaracjaInterfejs& o) {
            // The hook must receive a notes view with two rows, the second row's first field
            // holding "b".
            ASSERT_TRUE(o.lUwagi);
            ASSERT_EQ(o.wiersze().size(), 2u);
            EXPECT_EQ(o.wiersze()[1].aPola[0].opis.cWartosc, QStringLiteral("b"));
        });
    EDeklaracja e;
    e.Uwagi();
    ASSERT_EQ(env.dialogs->shown.size(), 1u);
    EXPECT_EQ(env.dialogs->shown[0].text, QStringLiteral("Do tej e-deklaracji nie ma żadnych uwag"));
    e.aUwagi = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    e.Uwagi();
    // The count stays at one because the second call went through the hook, not a dialog.
    EXPECT_EQ(env.dialogs->shown.size(), 1u);
    edeclaration::EDeklaracjaInterfejs::ustawPokazywanie(stary);
}

} // namespace
