/*
 * Reads values about the installed accounting program from an INI substitute for the registry.
 * QUERYREGISTRY turns a root handle into the root's name, joins it with the key path into a
 * section name and asks the settings store for the value; each class method reads one value under
 * the local machine root.
 */
#include "import/Tervalo.h"

#include "suite/Settings.h"

namespace importowanie {
namespace {

const QString kKluczDeinstalacji = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tervalo");
const QString kKluczDystrybutora = QStringLiteral("SOFTWARE\\Pronvik\\Tervalo");

// Only the four listed roots have a name; any other handle gives an empty name, and QUERYREGISTRY
// then answers as for a missing key.
QString nazwaKorzenia(unsigned korzen) {
    switch (korzen) {
    case 2147483648u: return QStringLiteral("HKEY_CLASSES_ROOT");
    case 2147483649u: return QStringLiteral("HKEY_CURRENT_USER");
    case kHkeyLocalMachine: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case 2147483651u: return QStringLiteral("HKEY_USERS");
    default: return {};
    }
}

} // namespace

QString QUERYREGISTRY(unsigned korzen, const QString& klucz, const QString& wartosc) {
    const QString k = nazwaKorzenia(korzen);
    if (k.isEmpty()) return {};
    // The section is the root name, a backslash and the key path, for example
    // HKEY_LOCAL_MACHINE\SOFTWARE\..., and the value is an entry in that section.
    return suite::Settings::ini(QStringLiteral("Rejestr")).get(k + u'\\' + klucz, wartosc);
}

bool Tervalo::jestZainstalowana() {
    return QUERYREGISTRY(kHkeyLocalMachine, kKluczDeinstalacji, QStringLiteral("DisplayName")) ==
           QStringLiteral("Tervalo");
}

QString Tervalo::katalogProgramu() {
    QString v = QUERYREGISTRY(kHkeyLocalMachine, kKluczDeinstalacji, QStringLiteral("UninstallString"));
    const qsizetype ostatni = v.lastIndexOf(u'\\');
    if (ostatni < 0) return {};
    v.truncate(ostatni + 1);
    // Only an opening quote goes; an unquoted path keeps its drive letter.
    if (v.startsWith(u'"')) v.remove(0, 1);
    return v.trimmed();
}

// The version comes from the distributor's key, not from the uninstall entry that
// jestZainstalowana and katalogProgramu read.
QString Tervalo::wersja() { return pobierzOpcje(QStringLiteral("Wersja")); }

QString Tervalo::pobierzOpcje(const QString& cNazwa) {
    return QUERYREGISTRY(kHkeyLocalMachine, kKluczDystrybutora, cNazwa);
}

} // namespace importowanie
