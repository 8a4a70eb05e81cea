// Shared fixture of the e-declaration tests: an edition (2019 unless given), the registry of
// EDeclarationForms.h, scripted dialogs, and helpers to compare documents element by element.
#pragma once

#include "EDeclarationForms.h"
#include "edeclaration/EDeklaracja.h"
#include "edeclaration/EDeklaracjaInterfejs.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Dialogs.h"
#include "suite/Value.h"
#include "suite/xml/Xml.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/Values.h"

#include <QFile>
#include <functional>
#include <QSaveFile>
#include <gtest/gtest.h>

namespace edecltest {

// The failure messages the scripted dialogs were shown, in order.
inline QStringList shownFailures(const suite::ScriptedDialogs& dialogs) {
    QStringList out;
    for (const auto& s : dialogs.shown)
        if (s.kind == suite::ScriptedDialogs::Shown::Failure) out << s.text;
    return out;
}

// The preview window's rows for `e`, each row's texts joined by "|".
inline QStringList previewRows(edeclaration::EDeklaracja& e) {
    edeclaration::EDeklaracjaInterfejs o(&e);
    o.Wypelnij();
    QStringList rows;
    for (const auto& w : o.wiersze()) {
        QStringList r;
        for (const auto& p : w.aPola)
            r << (p.lPole ? p.pole.cWartosc : p.opis.cWartosc);
        rows << r.join(u'|');
    }
    return rows;
}

struct Env : testsupport::ScriptedEnv {
    explicit Env(const suite::Edition& e = editions::edition2019()) : ScriptedEnv(e) {
        declareForms(registry);
        start();
    }
    QStringList failures() const { return shownFailures(*dialogs); }
};

// The notes an e-declaration holds beside those it held `before` are `expected`; each note of a
// required position left empty came with its failure box.
inline void expectAddedNotes(const QStringList& before, const QStringList& now, const QStringList& expected,
                             const QStringList& failures) {
    QStringList notes = now;
    for (const QString& n : before)
        notes.removeOne(n);
    EXPECT_EQ(notes, expected);
    for (const QString& n : expected) {
        if (!n.startsWith(QLatin1String("Brak wartości w polu "))) continue;
        EXPECT_TRUE(failures.contains(QStringLiteral("Pole ") + n.mid(21) +
                                      QStringLiteral(" jest puste. Deklaracja może być nieprawidłowa.")))
            << n.toStdString();
    }
}

inline suite::Decimal dec(const char* s) {
    return *suite::Decimal::parse(QString::fromLatin1(s));
}

// What position adders write into PozycjeSzczegolowe ("" for nothing), with the messages they
// show and the notes they leave.
struct Written {
    QString xml;
    QStringList messages;
    QStringList notes;
};

inline Written write(Env& env, const std::function<void(edeclaration::EDeklaracja&)>& add) {
    env.dialogs->shown.clear();
    edeclaration::EDeklaracja e;
    add(e);
    e.StworzXML();
    Written w;
    for (const suite::xml::Element& c : e.oXMLDeklaracja.firstChild(QStringLiteral("PozycjeSzczegolowe")).children())
        w.xml += c.name() + u'=' + c.text() + u';';
    w.messages = env.failures();
    w.notes = e.aUwagi;
    return w;
}

// Compares two elements and their subtrees: namespace, local name, attributes in order and the
// text of leaf elements. Returns the first difference, empty when equal.
inline QString diffElements(const suite::xml::Element& a, const suite::xml::Element& b, const QString& path = {}) {
    const QString here = path + u'/' + a.localName();
    if (a.localName() != b.localName()) return here + QStringLiteral(": name ") + b.localName();
    if (a.namespaceUri() != b.namespaceUri()) return here + QStringLiteral(": namespace ") + b.namespaceUri();
    if (a.attributes() != b.attributes()) return here + QStringLiteral(": attributes differ");
    const QList<suite::xml::Element> ca = a.children(), cb = b.children();
    if (ca.isEmpty() && cb.isEmpty()) return a.text() == b.text() ? QString() : here + QStringLiteral(": text ") + b.text();
    for (qsizetype i = 0; i < std::min(ca.size(), cb.size()); ++i)
        if (QString d = diffElements(ca[i], cb[i], here); !d.isEmpty()) return d;
    if (ca.size() != cb.size())
        return here + QStringLiteral(": %1 children, expected %2").arg(cb.size()).arg(ca.size());
    return {};
}

// The positions under an element as "name=text", a group as "name{...}".
inline QStringList flatPositions(const suite::xml::Element& e) {
    QStringList out;
    for (const suite::xml::Element& c : e.children()) {
        if (c.children().isEmpty())
            out << c.localName() + u'=' + c.text();
        else
            out << c.localName() + u'{' + flatPositions(c).join(u',') + u'}';
    }
    return out;
}

// The qualified names of an element's children, in order.
inline QStringList childNames(const suite::xml::Element& e) {
    QStringList out;
    for (const suite::xml::Element& c : e.children())
        out << c.name();
    return out;
}

// An annex made by its form's e-declaration standing alone, under the creation parameter: its
// subject's role attribute and children ("etd:NIP=..."), empty without a subject, and its
// positions.
struct AnnexAlone {
    bool subject = false, role = false;
    QStringList subjectChildren, positions;
};
// The annex of `form` built alone as a main return attaches it, under the creation parameter
// and the element prefix; its notes stay with it. Null (a failure added) when the form makes none.
inline std::unique_ptr<edeclaration::EDeklaracja> annexBuilt(engine::FormularzDane& form, int parameter,
                                                             const QString& prefix = {}) {
    auto a = edeclaration::modelEDeklaracji(form.StworzEDeklaracje());
    EXPECT_TRUE(a);
    if (!a) return a;
    a->cPrzedrostek = prefix;
    a->xParametryTworzenia = parameter;
    a->oGlownaEDeklaracja = a.get();
    a->Stworz();
    a->StworzXML();
    return a;
}

inline AnnexAlone annexAlone(engine::FormularzDane& form, int parameter) {
    AnnexAlone out;
    auto a = annexBuilt(form, parameter);
    if (!a) return out;
    out.positions = flatPositions(a->oXMLDeklaracja.firstChild(QStringLiteral("PozycjeSzczegolowe")));
    const suite::xml::Element p = a->oXMLDeklaracja.firstChild(QStringLiteral("Podmiot1"));
    if (!p) return out;
    out.subject = true;
    out.role = p.hasAttribute(QStringLiteral("rola"));
    for (const suite::xml::Element& c : p.children())
        out.subjectChildren << c.name() + u'=' + c.text();
    return out;
}

// The positions `e` wrote, as flatPositions gives them.
inline QStringList positions(const edeclaration::EDeklaracja& e) {
    return flatPositions(e.oXMLDeklaracja.firstChild(QStringLiteral("PozycjeSzczegolowe")));
}

// The written positions whose names are listed, in document order.
inline QStringList onlyPositions(const edeclaration::EDeklaracja& e, const QStringList& names) {
    QStringList out;
    for (const QString& p : positions(e))
        if (names.contains(p.section(u'=', 0, 0))) out << p;
    return out;
}

// The prefixes of the attached annexes, in order.
inline QStringList annexPrefixes(const edeclaration::EDeklaracja& e) {
    QStringList out;
    for (const auto& a : e.aZalaczniki)
        out << a->cPrzedrostek;
    return out;
}

// The document of `e` validates offline against the schema file at `schemaPath`, the published
// schemas it imports resolved through the program's catalog.
inline void expectValidAt(edeclaration::EDeklaracja& e, const QString& schemaPath) {
    ASSERT_TRUE(e.oXMLDocument);
    suite::xml::resetRefusedUrls();
    suite::xml::useCatalog(edeclaration::KatalogSchematow() + QStringLiteral("/catalog.xml"));
    QStringList errors;
    EXPECT_TRUE(e.oXMLDocument->validate(schemaPath, &errors))
        << schemaPath.toStdString() << ": " << errors.join(u'\n').toStdString();
    EXPECT_TRUE(suite::xml::refusedUrls().isEmpty()) << "nothing may come from the network";
}

// The return's document validates offline against its schema file `schema`. The annexes it
// carries may be this fixture's stand-ins, which follow no annex schema: the program's own
// annexes are checked, with the return's own check, in tests/edeclaration/program.
inline void expectSchemaValid(edeclaration::EDeklaracja& e, const char* schema) {
    expectValidAt(e, edeclaration::KatalogSchematow() + u'/' + QString::fromLatin1(schema));
}

// The namespace declarations on the root element of a written document, as "attribute=URI"
// in the order they are written.
inline QStringList rootDeclarations(const QString& document) {
    const qsizetype od = document.indexOf(QStringLiteral("<Deklaracja"));
    if (od < 0) return {};
    const QString korzen = document.mid(od, document.indexOf(u'>', od) - od);
    QStringList out;
    const QString xmlns = QStringLiteral(" xmlns");
    for (qsizetype i = korzen.indexOf(xmlns); i >= 0; i = korzen.indexOf(xmlns, i + 1)) {
        const qsizetype rowne = korzen.indexOf(QStringLiteral("=\""), i);
        const qsizetype koniec = korzen.indexOf(u'"', rowne + 2);
        if (rowne < 0 || koniec < 0) break;
        out << korzen.mid(i + 1, rowne - i - 1) + u'=' + korzen.mid(rowne + 2, koniec - rowne - 2);
    }
    return out;
}

// An annex's own document (built without a parent), with its prefix and "etd:" declared as the
// main document declares them.
inline void declareAnnexPrefixes(edeclaration::EDeklaracja& a, const QString& prefix, const QString& ns) {
    ASSERT_TRUE(a.oXMLDocument);
    suite::xml::Element own = a.oXMLDocument->documentElement();
    own.setAttribute(QStringLiteral("xmlns:") + prefix, ns);
    own.setAttribute(QStringLiteral("xmlns:etd"),
                     QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/"));
}

// The annex e-declaration of `form` as a return attaches it under `prefix`, built standing
// alone (the return of another year need not exist), its prefix declared with namespace `ns`;
// null, a failure added, when the form builds none.
inline std::unique_ptr<edeclaration::EDeklaracja> attachedAlone(engine::FormularzDane& form, const QString& prefix,
                                                               const QString& ns) {
    std::unique_ptr<edeclaration::EDeklaracja> a = edeclaration::modelEDeklaracji(form.StworzEDeklaracje());
    EXPECT_TRUE(a);
    if (!a) return a;
    a->cPrzedrostek = prefix;
    a->oGlownaEDeklaracja = a.get();
    a->Stworz();
    a->StworzXML();
    declareAnnexPrefixes(*a, prefix, ns);
    return a;
}

// The subjects an annex wrote, each as "element=role".
inline QStringList subjectRoles(const edeclaration::EDeklaracja& a) {
    QStringList out;
    for (const suite::xml::Element& c : a.oXMLDeklaracja.children())
        if (c.localName().startsWith(QLatin1String("Podmiot")))
            out << c.localName() + u'=' + c.attribute(QStringLiteral("rola"));
    return out;
}

// That document validated offline against the schema file at `schemaPath`, the common types
// resolved through the program's catalog.
inline void expectAnnexValidAt(edeclaration::EDeklaracja& a, const QString& prefix, const QString& ns,
                               const QString& schemaPath) {
    declareAnnexPrefixes(a, prefix, ns);
    ASSERT_TRUE(a.oXMLDocument);
    suite::xml::resetRefusedUrls();
    suite::xml::useCatalog(edeclaration::KatalogSchematow() + QStringLiteral("/catalog.xml"));
    QStringList errors;
    EXPECT_TRUE(a.oXMLDocument->validate(schemaPath, &errors))
        << schemaPath.toStdString() << ": " << errors.join(u'\n').toStdString();
    EXPECT_TRUE(suite::xml::refusedUrls().isEmpty()) << "nothing may come from the network";
}

// The same against the program's own schema file `schema`.
inline void expectAnnexValid(edeclaration::EDeklaracja& a, const QString& prefix, const QString& ns,
                             const QString& schema) {
    expectAnnexValidAt(a, prefix, ns, edeclaration::KatalogSchematow() + u'/' + schema);
}

// The set `z` written and read into `into`, whose one e-declaration must be `e` again: the same
// saved model and the same document. That e-declaration; null (a failure added) when it is not.
inline edeclaration::EDeklaracja* expectReadBackSame(const engine::FormularzZestawienie& z,
                                                     engine::FormularzZestawienie& into,
                                                     const edeclaration::EDeklaracja& e) {
    if (!into.Importuj(suite::Value(z.Eksportuj())) || into.aEDeklaracje.size() != 1) {
        ADD_FAILURE() << "the set does not read back with its one e-declaration";
        return nullptr;
    }
    edeclaration::EDeklaracja* back = edeclaration::modelEDeklaracji(into.aEDeklaracje[0].get());
    if (!back || !back->oXMLDocument) {
        ADD_FAILURE() << "the e-declaration read back has no model or no document";
        return nullptr;
    }
    EXPECT_EQ(back->Serializuj(), e.Serializuj());
    auto built = suite::xml::Document::parse(e.cDokument.toUtf8());
    auto written = suite::xml::Document::parse(back->oXMLDocument->save());
    EXPECT_TRUE(built && written);
    if (built && written) {
        EXPECT_EQ(diffElements(built->documentElement(), written->documentElement()), QString());
    }
    return back;
}

// Where the ministry's annex namespaces and schemas live.
inline const QString kMf = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/");

// An annex under one return: its prefix, namespace path under kMf and schema file.
struct AnnexNamespace {
    const char* prefix;
    const char* path;
    const char* schema;
    QString uri() const { return kMf + QString::fromLatin1(path); }
};

inline void expectAnnexValid(edeclaration::EDeklaracja& a, const AnnexNamespace& ns) {
    expectAnnexValid(a, QString::fromLatin1(ns.prefix), ns.uri(), QString::fromLatin1(ns.schema));
}

// A file of the tests' data folder (golden documents, schemas for the XML layer's tests).
inline QString dataPath(const QString& name) {
    return qEnvironmentVariable("TAXALON_TEST_DATA") + QStringLiteral("/edeclaration/") + name;
}

// The written document against the golden file `name` of the data folder, element by element;
// TAXALON_WRITE_GOLDEN set writes the golden file anew from it first.
inline ::testing::AssertionResult matchesGolden(const QByteArray& text, const QString& name) {
    const QString path = dataPath(name);
    if (qEnvironmentVariableIsSet("TAXALON_WRITE_GOLDEN")) {
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit())
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
    }
    QString error;
    auto golden = suite::xml::Document::parseFile(path, &error);
    if (!golden) return ::testing::AssertionFailure() << "golden: " << error.toStdString();
    auto written = suite::xml::Document::parse(text, &error);
    if (!written) return ::testing::AssertionFailure() << "written: " << error.toStdString();
    if (const QString d = diffElements(golden->documentElement(), written->documentElement()); !d.isEmpty())
        return ::testing::AssertionFailure() << d.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace edecltest
