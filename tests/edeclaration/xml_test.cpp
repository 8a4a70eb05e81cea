// The XML layer: names bound to namespaces declared after the elements were made, user text
// that can never change the structure, reading that refuses document types and entities,
// and schema validation that resolves published URLs through the catalog, never the network.
#include "EDeclarationFixture.h"

#include <QTemporaryDir>

using suite::xml::Document;
using suite::xml::Element;

namespace {

// Namespace URI of the shared type definitions. It ends with a slash, so the schema location in
// the schemas test is built by appending a file name to it.
const QString kEtd = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/");

// Writes raw bytes to the path. ASSERT_TRUE in a void helper only returns from this helper, so the
// calling test keeps running after a failed open.
void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The elements are created with prefixed and unprefixed names before any xmlns attribute exists.
// The save and parse round trip shows that prefixes are bound at save time, against whatever
// declarations the ancestors hold then.
TEST(XmlLayer, PrefixesBindToDeclarationsMadeAfterTheElements) {
    Document d;
    Element root = d.rootNode().addChild(QStringLiteral("Deklaracja"));
    Element p = root.addChild(QStringLiteral("Podmiot1"));
    // The etd prefix has no declaration yet; it is only declared on the root two statements later.
    p.addChild(QStringLiteral("etd:NIP"), QStringLiteral("5250000007"));
    root.setAttribute(QStringLiteral("xmlns"), QStringLiteral("urn:form"));
    root.setAttribute(QStringLiteral("xmlns:etd"), kEtd);
    auto back = Document::parse(d.save());
    ASSERT_TRUE(back);
    const Element r = back->documentElement();
    EXPECT_EQ(r.namespaceUri(), QStringLiteral("urn:form"));
    // The lookup by the local name NIP finds the etd:NIP element, while name() still gives the
    // prefixed form.
    const Element nip = r.firstChild(QStringLiteral("Podmiot1")).firstChild(QStringLiteral("NIP"));
    EXPECT_EQ(nip.namespaceUri(), kEtd);
    EXPECT_EQ(nip.name(), QStringLiteral("etd:NIP"));
    // Saving the reparsed document must give the same bytes, so a second save adds no extra
    // declarations.
    EXPECT_EQ(d.save(), back->save()) << "binding twice changes nothing";
}

// No xmlns:zo3x exists anywhere, so save returns an empty result with an error naming the
// qualified name, and validation against a shipped schema fails too.
TEST(XmlLayer, AnUnboundPrefixFailsSavingAndValidation) {
    Document d;
    d.rootNode().addChild(QStringLiteral("Deklaracja")).addChild(QStringLiteral("zo3x:P_1"), QStringLiteral("1"));
    QString error;
    EXPECT_TRUE(d.save(&error).isEmpty());
    EXPECT_TRUE(error.contains(QLatin1String("zo3x:P_1")));
    QStringList errors;
    EXPECT_FALSE(d.validate(edeclaration::KatalogSchematow() + QStringLiteral("/StrukturyDanych_v5-0E.xsd"), &errors));
}

// setPrefix moves Zalacznik_PIT_D into the zd namespace together with its unprefixed descendants.
// A descendant with its own prefix keeps its namespace.
TEST(XmlLayer, SetPrefixTakesTheUnprefixedDescendantsAlong) {
    Document d;
    Element root = d.rootNode().addChild(QStringLiteral("Deklaracja"));
    root.setAttribute(QStringLiteral("xmlns"), QStringLiteral("urn:form"));
    root.setAttribute(QStringLiteral("xmlns:etd"), kEtd);
    root.setAttribute(QStringLiteral("xmlns:zd"), QStringLiteral("urn:pitd"));
    Element z = root.addChild(QStringLiteral("Zalacznik_PIT_D"));
    z.addChild(QStringLiteral("Naglowek")).addChild(QStringLiteral("KodFormularza"), QStringLiteral("PIT/D"));
    z.addChild(QStringLiteral("Podmiot1")).addChild(QStringLiteral("etd:PESEL"), QStringLiteral("80031512345"));
    // Called after the subtree is built, so the prefix must reach existing children: KodFormularza
    // ends in urn:pitd while PESEL stays in kEtd.
    z.setPrefix(QStringLiteral("zd"));
    auto back = Document::parse(d.save());
    ASSERT_TRUE(back);
    const Element a = back->documentElement().firstChild(QStringLiteral("Zalacznik_PIT_D"));
    EXPECT_EQ(a.namespaceUri(), QStringLiteral("urn:pitd"));
    EXPECT_EQ(a.firstChild(QStringLiteral("Naglowek")).firstChild(QStringLiteral("KodFormularza")).namespaceUri(),
              QStringLiteral("urn:pitd"));
    EXPECT_EQ(a.firstChild(QStringLiteral("Podmiot1")).firstChild(QStringLiteral("PESEL")).namespaceUri(), kEtd);
}

// The typed string holds closing and opening tags, a CDATA start, raw and escaped ampersands, both
// quotes and a comment start. As text and as an attribute it must come back unchanged.
TEST(XmlLayer, UserTextNeverChangesTheStructure) {
    const QString typed = QStringLiteral("</P_136><P_137>1</P_137><![CDATA[ & &amp; \" ' <!-- x");
    Document d;
    Element root = d.rootNode().addChild(QStringLiteral("Deklaracja"));
    // QChar 0x01 cannot appear in XML 1.0 text, so saving drops it. The ż after it checks that the
    // following non-ASCII character survives the drop.
    root.addChild(QStringLiteral("P_136"), typed + QChar(0x01) + QStringLiteral("ż"));
    root.setAttribute(QStringLiteral("opis"), typed);
    auto back = Document::parse(d.save());
    ASSERT_TRUE(back);
    const QList<Element> children = back->documentElement().children();
    // A single child shows that the tags in the text were escaped rather than parsed into
    // elements.
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children[0].text(), typed + QStringLiteral("ż")) << "a control character XML cannot hold is dropped";
    EXPECT_EQ(back->documentElement().attribute(QStringLiteral("opis")), typed);
}

TEST(XmlLayer, ReadingRefusesDocumentTypesAndEntities) {
    QTemporaryDir dir;
    // The real file gives the first case's external entity something to read, so a parser that
    // resolved it would succeed instead of failing.
    writeFile(dir.filePath(QStringLiteral("secret.txt")), "tajne");
    const QByteArray cases[] = {
        "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY e SYSTEM \"file://" + dir.filePath("secret.txt").toUtf8() +
            "\">]><d>&e;</d>",
        "<!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><d>&b;</d>",
        "<!DOCTYPE d SYSTEM \"http://example.invalid/d.dtd\"><d/>",
        "<d>&nieznana;</d>",
        "<d><e></d>",
        "",
    };
    // Clears the refused-URL list so the emptiness check after the loop sees only these parses.
    // The DOCTYPE naming an http DTD must fail without any URL being looked up.
    suite::xml::resetRefusedUrls();
    for (const QByteArray& c : cases) {
        QString error;
        EXPECT_FALSE(Document::parse(c, &error)) << c.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_TRUE(suite::xml::refusedUrls().isEmpty());
    // Predefined and numeric character references still parse in a document without a DOCTYPE:
    // &lt; and &#322; give the text <ł.
    auto ok = Document::parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?><d a=\"&amp;\">&lt;&#322;</d>");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->documentElement().text(), QStringLiteral("<ł"));
}

// With the shipped catalog in use, a schema importing the published etd URL validates from local
// files. A copy whose import points at an unknown host fails and records that URL.
TEST(XmlLayer, SchemasResolveThroughTheCatalogAndNeverTheNetwork) {
    QTemporaryDir dir;
    const QString schemas = edeclaration::KatalogSchematow();
    ASSERT_TRUE(suite::xml::useCatalog(schemas + QStringLiteral("/catalog.xml")));
    const QByteArray importing =
        "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:etd=\"" + kEtd.toUtf8() +
        "\" targetNamespace=\"urn:t\" elementFormDefault=\"qualified\">"
        "<xsd:import namespace=\"" + kEtd.toUtf8() + "\" schemaLocation=\"" + kEtd.toUtf8() +
        "StrukturyDanych_v5-0E.xsd\"/>"
        "<xsd:element name=\"Osoba\" type=\"etd:TIdentyfikatorOsobyFizycznej1\"/></xsd:schema>";
    writeFile(dir.filePath(QStringLiteral("t.xsd")), importing);
    // Only the import URL differs between t.xsd and obcy.xsd, so any difference in outcome comes
    // from resolution alone.
    const QByteArray elsewhere = QByteArray(importing).replace("http://crd.gov.pl/", "http://example.invalid/");
    writeFile(dir.filePath(QStringLiteral("obcy.xsd")), elsewhere);

    // Builds a fresh Osoba document in urn:t with etd-prefixed children; only the PESEL text
    // varies between calls.
    auto person = [](const char* pesel) {
        auto d = std::make_unique<Document>();
        Element o = d->rootNode().addChild(QStringLiteral("Osoba"));
        o.setAttribute(QStringLiteral("xmlns"), QStringLiteral("urn:t"));
        o.setAttribute(QStringLiteral("xmlns:etd"), kEtd);
        o.addChild(QStringLiteral("etd:PESEL"), QString::fromLatin1(pesel));
        o.addChild(QStringLiteral("etd:ImiePierwsze"), QStringLiteral("Jan"));
        o.addChild(QStringLiteral("etd:Nazwisko"), QStringLiteral("Kowalski"));
        o.addChild(QStringLiteral("etd:DataUrodzenia"), QStringLiteral("1980-03-15"));
        return d;
    };
    suite::xml::resetRefusedUrls();
    // Validation through the catalog must succeed here, while the identifier ending in a letter
    // must fail with reported errors. No URL may be refused in either case.
    EXPECT_TRUE(person("80031512345")->validate(dir.filePath(QStringLiteral("t.xsd"))));
    QStringList errors;
    EXPECT_FALSE(person("8003151234X")->validate(dir.filePath(QStringLiteral("t.xsd")), &errors));
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_TRUE(suite::xml::refusedUrls().isEmpty());

    // The unknown host's URL has no catalog entry, so validation fails and the first refused entry
    // is that URL.
    EXPECT_FALSE(person("80031512345")->validate(dir.filePath(QStringLiteral("obcy.xsd"))));
    ASSERT_FALSE(suite::xml::refusedUrls().isEmpty()) << "an unknown URL is refused, not fetched";
    EXPECT_TRUE(suite::xml::refusedUrls().first().startsWith(QLatin1String("http://example.invalid/")));
}

} // namespace
