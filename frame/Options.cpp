/*
 * Maps the user's options to and from the "Ustawienia" store: printing under "Drukowanie", form
 * zoom and window scaling under "Ogolne". Reading and writing share the key table kLogicals, so
 * both sides always use the same keys. WCZYTAJOPCJE and ZAPISZOPCJE bind them to the program's
 * live settings, while zapisanyCzynnikSkali reads into local copies only to get the window scale
 * factor.
 */
#include "frame/Options.h"

#include "forms/engine/data/FormSession.h"
#include "suite/PrintSettings.h"
#include "suite/Rounding.h"
#include "suite/Settings.h"

#include <QLocale>
#include <optional>

namespace frame {

namespace {
const QString kPrint = QStringLiteral("Drukowanie");
const QString kGeneral = QStringLiteral("Ogolne");
const QString kStore = QStringLiteral("Ustawienia");

// Each logical option: its key in "Drukowanie" and its member.
struct LogicalOption {
    const char* key;
    // A pointer to member, so one loop can read or write every switch of any PrintSettings object.
    bool suite::PrintSettings::*member;
};
// Adding a row here covers both reading and writing of a new switch.
constexpr LogicalOption kLogicals[] = {
    {"AlternatywnySterownikDrukarki", &suite::PrintSettings::DrukarkaKorzystajZPrinter},
    {"DrukujZacieniowanie", &suite::PrintSettings::DrukarkaZacieniowanie},
    {"DrukujWszystkie", &suite::PrintSettings::DrukarkaWszystkie},
    {"DrukujParzyste", &suite::PrintSettings::DrukarkaParzyste},
    {"DrukujNieparzyste", &suite::PrintSettings::DrukarkaNieparzyste},
};

// The shortest text that reads back to the same value, e.g. 1.25 gives "1.25".
QString doubleText(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }
} // namespace

void readOptions(const suite::Settings& store, OptionTargets t) {
    // A key the store does not hold (first run, broken file) leaves its option as it was.
    auto stored = [&store](const QString& section, const QString& key) -> std::optional<QString> {
        // Checking first tells a missing key apart from a key stored with an empty value.
        if (!store.contains(section, key)) return std::nullopt;
        return store.get(section, key);
    };
    auto readLogical = [&](const QString& key, bool& target) {
        if (auto v = stored(kPrint, key)) target = suite::Settings::isTrue(*v);
    };

    // Margins: as many as the text has parts, at most four.
    if (auto margins = stored(kPrint, QStringLiteral("Margines"))) {
        const QStringList parts = margins->split(QLatin1Char(';'));
        // "10;12;10" sets three margins and leaves the fourth unchanged; parts beyond four are
        // ignored.
        for (qsizetype i = 0; i < 4 && i < parts.size(); ++i)
            t.print.DrukarkaMargines[size_t(i)] = suite::numberValue(parts[i]);
    }
    for (const LogicalOption& o : kLogicals) readLogical(QLatin1String(o.key), t.print.*o.member);
    if (auto pages = stored(kPrint, QStringLiteral("DrukujStrony"))) t.print.DrukarkaStrony = *pages;
    readLogical(QStringLiteral("DrukujDwieStrony"), t.print.DrukarkaDwieStrony);

    if (auto zoom = stored(kGeneral, QStringLiteral("SkalaFormularzy")))
        t.formScaleChoice = int(suite::numberValue(*zoom).toInt());
    const QString system = store.get(kGeneral, QStringLiteral("SkalujWgUstawienSystemowych"));
    // Both scaling fields are read only when the switch has text; otherwise the current scaling is
    // kept.
    if (!system.trimmed().isEmpty()) {
        t.dpi.lUseSystemSettings = suite::Settings::isTrue(system);
        const double scale = suite::numberValue(store.get(kGeneral, QStringLiteral("SkalaOkien"))).toDouble();
        // A scale that reads as 0, e.g. a missing "SkalaOkien", falls back to 1.0.
        t.dpi.nScale = scale == 0.0 ? 1.0 : scale;
    }
}

void writeOptions(suite::Settings& store, const OptionTargets& t) {
    QStringList margins;
    // Joined with ';' in order, the form readOptions splits.
    for (const suite::Decimal& m : t.print.DrukarkaMargines) margins << suite::StrTrim(m);
    store.update(kPrint, QStringLiteral("Margines"), margins.join(QLatin1Char(';')));
    for (const LogicalOption& o : kLogicals)
        store.update(kPrint, QLatin1String(o.key), suite::Settings::logical(t.print.*o.member));
    store.update(kPrint, QStringLiteral("DrukujStrony"), t.print.DrukarkaStrony);
    store.update(kPrint, QStringLiteral("DrukujDwieStrony"), suite::Settings::logical(t.print.DrukarkaDwieStrony));
    store.update(kGeneral, QStringLiteral("SkalaFormularzy"), QString::number(t.formScaleChoice));
    store.update(kGeneral, QStringLiteral("SkalujWgUstawienSystemowych"),
                 suite::Settings::logical(t.dpi.lUseSystemSettings));
    store.update(kGeneral, QStringLiteral("SkalaOkien"), doubleText(t.dpi.nScale));
}

std::optional<double> czynnikSkaliQt(const suite::DpiScale& d) {
    // !(x > 0) also catches NaN; e.g. 1.5 gives 1.5, while 0 or -1 gives none.
    if (d.lUseSystemSettings || !(d.nScale > 0)) return std::nullopt;
    return d.nScale;
}

std::optional<double> zapisanyCzynnikSkali(const QString& settingsFolder) {
    // Opened by its file path, settingsFolder + "/Ustawienia.ini".
    const suite::Settings store = suite::Settings::iniWskazany(settingsFolder + QLatin1Char('/') + kStore + QStringLiteral(".ini"));
    suite::PrintSettings print;
    suite::DpiScale dpi;
    int zoom = 0;
    // Local defaults stand in for keys the file lacks; only the scaling result is kept.
    readOptions(store, {print, dpi, zoom});
    return czynnikSkaliQt(dpi);
}

void WCZYTAJOPCJE() {
    const suite::Settings store = suite::Settings::ini(kStore, false);
    readOptions(store, {suite::printSettings(), suite::dpiScale(), engine::session().FormSkalaWybor});
}

bool ZAPISZOPCJE() {
    suite::Settings store = suite::Settings::ini(kStore, false);
    writeOptions(store, {suite::printSettings(), suite::dpiScale(), engine::session().FormSkalaWybor});
    // The result of saving is passed on; writeOptions itself cannot fail.
    return store.save();
}

} // namespace frame
