// Building and validating a joint PIT-37 with all its annexes, beside the command-line
// validator (xmllint --schema, offline through the same catalog) checking the same document
// in the same run.
#include "editions/2019/Edition2019.h"
#include "edeclaration/EDeklaracja.h"
#include "forms/engine/data/FormSession.h"
#include "suite/Dialogs.h"
#include "tests/edeclaration/EDeclarationForms.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A joint 2019 set whose first person files PIT-37, holding that form's data so that build() can
// produce its e-declaration.
struct JointSet {
    suite::Edition edition = editions::edition2019();
    engine::FormRegistry registry;
    std::unique_ptr<engine::FormularzZestawienie> set;
    engine::FormularzDane* pit37 = nullptr;

    JointSet() {
        // Dialogs are replaced with scripted ones before any form is built.
        suite::setDialogs(std::make_unique<suite::ScriptedDialogs>());
        engine::registerFormTables(registry, edition);
        edecltest::declareForms(registry);
        set = std::make_unique<engine::FormularzZestawienie>(edition, registry);
        edecltest::composeSet(*set, 2, true);
        // Keeps person 1's PIT-37, which build() passes back to the set each time.
        pit37 = set->ZnajdzFormularz(1, QStringLiteral("PIT37"));
    }
    // Creates the e-declaration for the PIT-37 and casts the set's stored e-declaration to the
    // concrete type so that its document and schema check can be reached.
    edeclaration::EDeklaracja& build() {
        set->StworzEDeklaracje(pit37);
        return static_cast<edeclaration::EDeklaracja&>(*set->ZnajdzEDeklaracje(pit37));
    }
};

// The PIT-37 schema is taken from the e-declaration schema folder, the same folder whose
// catalog.xml xmllint is given below.
QString schemaFile() {
    return QDir(edeclaration::KatalogSchematow()).filePath(QStringLiteral("PIT-37(26)_v2-0E.xsd"));
}

// Times building and validating together, because build() runs inside the loop.
void BM_BuildAndValidateJointPit37(benchmark::State& state) {
    JointSet s;
    for (auto _ : state) {
        edeclaration::EDeklaracja& e = s.build();
        if (!e.SprawdzSchemat(true)) state.SkipWithError("the document does not validate");
        benchmark::DoNotOptimize(e.cDokument);
    }
}
BENCHMARK(BM_BuildAndValidateJointPit37)->Unit(benchmark::kMillisecond);

// Builds once outside the loop, so only the validation of the same document is timed.
void BM_ValidateJointPit37(benchmark::State& state) {
    JointSet s;
    edeclaration::EDeklaracja& e = s.build();
    for (auto _ : state)
        if (!e.oXMLDocument->validate(schemaFile())) state.SkipWithError("the document does not validate");
}
BENCHMARK(BM_ValidateJointPit37)->Unit(benchmark::kMillisecond);

// Writes the built document to a temporary file so that xmllint checks exactly the text the
// program produced.
void BM_XmllintValidatesTheSameDocument(benchmark::State& state) {
    JointSet s;
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("pit37.xml"));
    QFile f(doc);
    if (!f.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the document");
        return;
    }
    f.write(s.build().cDokument.toUtf8());
    f.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With XML_CATALOG_FILES pointing at the schema folder's catalog and --nonet, xmllint resolves
    // the schema's imports from local files.
    env.insert(QStringLiteral("XML_CATALOG_FILES"), QDir(edeclaration::KatalogSchematow()).filePath(QStringLiteral("catalog.xml")));
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                                            schemaFile(), doc});
        // A run that takes over 60 seconds or exits non-zero ends the benchmark at its first
        // failure.
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            state.SkipWithError("xmllint failed (is libxml2-utils installed?)");
            break;
        }
    }
}
BENCHMARK(BM_XmllintValidatesTheSameDocument)->Unit(benchmark::kMillisecond);

} // namespace
