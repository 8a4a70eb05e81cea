/*
 * Gives each test a temporary program folder, points the fake bridge at a fixture file there
 * through an environment variable and copies the fake libraries into it. After the test the
 * journal the bridge writes beside the fixture is read, and each line starting with BROKEN becomes
 * a failure. The other helpers read that journal and the call log line by line and gather the
 * failure dialogs shown.
 */
#include "TargoTesting.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace targotest {

namespace {

QStringList linesOf(const QString& path) {
    QFile f(path);
    // A missing or unreadable file reads as no lines.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    // A final newline would leave an empty last element, so "a\nb\n" gives two lines, not three.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

bool copyTo(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    // QFile::copy does not overwrite an existing file, so the old copy is removed first; mkpath
    // creates the subfolder the bridge goes into.
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

QString pluginPath() { return QStringLiteral(TARGO_PLUGIN_PATH); }

void BridgeTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    host_.programFolder = dir_.path();
    host_.versionText = QStringLiteral("2020.3.1");
    host_.dialogs = &dialogs_;
    // Set before any bridge is loaded; the path is passed in the file-system encoding.
    qputenv("TARGO_FAKE_BRIDGE", QFile::encodeName(dir_.filePath(QStringLiteral("fixture.json"))));
    // An empty fixture exists from the start, so a bridge loaded before writeFixture still finds a
    // file.
    writeFixture({});
}

void BridgeTest::TearDown() {
    for (const QString& line : journal())
        if (line.startsWith(u"BROKEN")) ADD_FAILURE() << "fake bridge: " << line.toStdString();
}

void BridgeTest::install(Install what) {
    const QDir folder(host_.programFolder);
    const QString bridge = folder.filePath(QStringLiteral("Biblioteki/ECommerce/TargoWebApi.dll"));
    const QString service = folder.filePath(QStringLiteral("TargoWebApiService.dll"));
    if (what != Install::NoService) {
        ASSERT_TRUE(copyTo(QStringLiteral(TARGO_FAKE_SERVICE_PATH), service));
    }
    if (what != Install::NoBridge) {
        // EmptyBridge puts the fake service library at the bridge's path, so a file is there but
        // it is not the bridge.
        const char* from = what == Install::EmptyBridge ? TARGO_FAKE_SERVICE_PATH : TARGO_FAKE_BRIDGE_PATH;
        ASSERT_TRUE(copyTo(QLatin1String(from), bridge));
    }
}

void BridgeTest::writeFixture(const QJsonObject& fixture) {
    QFile f(dir_.filePath(QStringLiteral("fixture.json")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(fixture).toJson());
}

QStringList BridgeTest::journal() const { return linesOf(dir_.filePath(QStringLiteral("fixture.json.journal"))); }

QStringList BridgeTest::calls() const {
    QStringList c = journal();
    // Both removeAll calls drop every load and unload line, however many reloads happened.
    c.removeAll(QStringLiteral("load"));
    c.removeAll(QStringLiteral("unload"));
    return c;
}

QString BridgeTest::callLogPath() const { return dir_.filePath(QStringLiteral("Raporty/Targo.log")); }

QStringList BridgeTest::callLog() const { return linesOf(callLogPath()); }

QStringList BridgeTest::failures() const {
    QStringList texts;
    for (const auto& s : dialogs_.shown)
        if (s.kind == suite::ScriptedDialogs::Shown::Failure) texts << s.text;
    return texts;
}

} // namespace targotest
