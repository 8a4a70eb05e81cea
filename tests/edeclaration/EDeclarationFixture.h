// Shared fixture of the e-declaration tests: the 2019 edition, the registry of
// EDeclarationForms.h, scripted dialogs, and helpers to compare documents element by element.
#pragma once

#include "EDeclarationForms.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Dialogs.h"
#include "suite/xml/Xml.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/Values.h"

#include <QFile>
#include <gtest/gtest.h>

namespace edecltest {

struct Env {
    suite::Edition edition = editions::edition2019();
    engine::FormRegistry registry;
    suite::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<suite::Dialogs> previous;

    Env() {
        engine::registerFormTables(registry);
        declareForms(registry);
        auto d = std::make_unique<suite::ScriptedDialogs>();
        dialogs = d.get();
        previous = suite::setDialogs(std::move(d));
        engine::FORMULARZEINIT();
    }
    ~Env() {
        engine::FORMULARZEINIT();
        suite::setDialogs(std::move(previous));
    }
    std::unique_ptr<engine::FormularzZestawienie> set() const {
        return std::make_unique<engine::FormularzZestawienie>(edition, registry);
    }
    QStringList failures() const {
        QStringList out;
        for (const auto& s : dialogs->shown)
            if (s.kind == suite::ScriptedDialogs::Shown::Failure) out << s.text;
        return out;
    }
};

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

// A file of the tests' data folder (golden documents, schemas for the XML layer's tests).
inline QString dataPath(const QString& name) {
    return qEnvironmentVariable("TAXALON_TEST_DATA") + QStringLiteral("/edeclaration/") + name;
}

} // namespace edecltest
