// The bridge client against the fake bridge: loading, the call frame and its log, result
// codes and their messages, login, fault texts and the cleaning of returned texts.
#include "TargoTesting.h"
#include "marketplace/WebApi.h"

#include <QFile>
#include <QJsonArray>
#include <functional>

using marketplace::TargoWebApiClient;
namespace bridge = marketplace::bridge;

namespace {

const QString kUnexpected = QStringLiteral("Wystąpił, nieoczekiwany błąd w trakcie wykonywania funkcji ");

QJsonObject account() {
    return {{"login", "jan"},
            {"password", "tajne"},
            {"fault", QStringLiteral("Złe hasło dla konta")},
            {"faultCode", "E17"},
            {"exception", QStringLiteral("Przekroczony czas oczekiwania")},
            {"counts", QJsonObject{{"sold", 17}}}};
}

QJsonObject failing(const char* function, int call, int result) {
    QJsonObject f = account();
    f["fail"] = QJsonArray{QJsonObject{{"function", function}, {"call", call}, {"result", result}}};
    return f;
}

class TargoWebApiTest : public targotest::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        install();
        host_.options.raportTargo = true;
    }
};

} // namespace

// The call log ends with seven lines: the version header, three for Login and three for the count.
TEST_F(TargoWebApiTest, CountingItemsLeavesThreeLogLines) {
    writeFixture(account());
    TargoWebApiClient api(host_);
    ASSERT_TRUE(api.restart());
    ASSERT_TRUE(api.Login("jan", "tajne"));
    EXPECT_EQ(api.MyAccountItemsCount("sold"), 17);

    const QStringList log = callLog();
    // Seven is one header line plus three lines per call: the call with its arguments, the call
    // again after it returns, and the result code.
    ASSERT_EQ(log.size(), 7);
    EXPECT_EQ(log[0], "TV : 2020.3.1");
    // The after-call line blanks the function name to spaces of its own width.
    // "MyAccountItemsCount" has 19 characters, so 19 spaces stand before the arguments. The out
    // slot moves from 0 to the 17 that the fixture holds for "sold".
    EXPECT_EQ(log.mid(4), QStringList({"Function : MyAccountItemsCount(\"sold\",0)",
                                       "Function : " + QString(19, u' ') + "(\"sold\",17)", "Return   : 0"}));
}

TEST_F(TargoWebApiTest, LoginLogsNeitherTheNameNorThePasswordAndTheLogIsTheOwnersOnly) {
    writeFixture(account());
    // Left readable to all by an earlier run.
    QDir().mkpath(dir_.filePath("Raporty"));
    QFile old(callLogPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    // The stale empty log is made readable to group and others. The later check then shows that
    // the client takes those bits away from an existing file, not only from a new one.
    old.setPermissions(old.permissions() | QFile::ReadGroup | QFile::ReadOther);
    TargoWebApiClient api(host_);
    ASSERT_TRUE(api.restart());
    EXPECT_TRUE(api.Login("jan", "tajne"));
    EXPECT_TRUE(api.logedIn());

    // Both credentials are written as "***" in both lines. The third argument goes from 0 before
    // the call to 1 after it. The after-call line blanks "Login" to five spaces.
    EXPECT_EQ(callLog().mid(1), QStringList({"Function : Login(\"***\",\"***\",0)",
                                             "Function :      (\"***\",\"***\",1)", "Return   : 0"}));
    // These are all group and other permission bits. Masking the log's permissions with them must
    // leave nothing.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(callLogPath()) & others, QFile::Permissions());
    EXPECT_TRUE(failures().isEmpty());
}

TEST_F(TargoWebApiTest, RefusedLoginGivesTheFaultTextButNeverLogsIt) {
    writeFixture(account());
    TargoWebApiClient api(host_);
    ASSERT_TRUE(api.restart());
    EXPECT_FALSE(api.Login("jan", "inne"));
    EXPECT_FALSE(api.logedIn());
    EXPECT_EQ(api.LastFaultMessage(), QStringLiteral("Złe hasło dla konta"));
    EXPECT_EQ(api.LastExceptionMessage(), QStringLiteral("Przekroczony czas oczekiwania"));
    EXPECT_TRUE(failures().isEmpty());

    const QStringList log = callLog();
    // The after-call line, with its name blanked, keeps the out-arguments masked as "***". The
    // loop below then checks that no line carries the fault text, its code or the exception text.
    EXPECT_TRUE(log.contains("Function :             (\"***\",\"***\")")) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("Function : GetLastFault(\"\",\"\")"));
    for (const QString& line : log) EXPECT_FALSE(line.contains(u"hasło") || line.contains(u"E17") || line.contains(u"czas"));
}

// A refused login shows no message, but a non-zero result from any other call does.
TEST_F(TargoWebApiTest, NonZeroResultsAreNamedInTheMessage) {
    // Takes the call log as it stands when the message shows.
    struct LogAtMessage : suite::ScriptedDialogs {
        std::function<QStringList()> readLog;
        QStringList log;
        void failure(const QString& text, const QString& title) override {
            // The log is read inside the failure callback, so it holds exactly what was written
            // before the message appeared.
            log = readLog();
            ScriptedDialogs::failure(text, title);
        }
    } boxes;
    // `this` is captured so that the lambda reads the fixture's call log at the moment of the
    // message.
    boxes.readLog = [this] { return callLog(); };
    host_.dialogs = &boxes;

    // Codes 1 to 4 have texts of their own. Any other code, such as 7 or -5, falls back to the
    // unknown-error text.
    const struct {
        int code;
        const char* text;
    } cases[] = {{1, "Nieobsługiwany wyjątek"}, {2, "Nieprawidłowy indeks"}, {3, "Brak danych do odczytu"},
                 {4, "Brak ceny"},              {7, "<Nieznany błąd>"},      {-5, "<Nieznany błąd>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        boxes.shown.clear();
        // Each case makes the first MyAccountItemsCount call answer its code instead of 0.
        writeFixture(failing("MyAccountItemsCount", 1, c.code));
        TargoWebApiClient api(host_);
        ASSERT_TRUE(api.restart());
        ASSERT_TRUE(api.Login("jan", "tajne"));
        // A failed count yields 0 and exactly one message.
        EXPECT_EQ(api.MyAccountItemsCount("sold"), 0);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, kUnexpected + "\"MyAccountItemsCount\":" + QString::fromUtf8(c.text));
        // The three lines are written before the message shows.
        EXPECT_EQ(boxes.log.back(), "Return   : " + QString::number(c.code));
    }
}

// These letters lie outside Latin-1. The login succeeds only if the fake bridge receives texts
// that match the fixture's login and password.
TEST_F(TargoWebApiTest, LoginTextsGoOutInTheOemCodePage) {
    writeFixture({{"login", QStringLiteral("Żaneta Łódź")}, {"password", QStringLiteral("źdźbło ą")}});
    TargoWebApiClient api(host_);
    ASSERT_TRUE(api.restart());
    EXPECT_TRUE(api.Login(QStringLiteral("Żaneta Łódź"), QStringLiteral("źdźbło ą")));
}

// Login's own call failing with code 1 gives false and leaves no login. One message is shown,
// naming Login and code 1's text.
TEST_F(TargoWebApiTest, FailedLoginCallShowsTheUnexpectedError) {
    writeFixture(failing("Login", 1, 1));
    TargoWebApiClient api(host_);
    ASSERT_TRUE(api.restart());
    EXPECT_FALSE(api.Login("jan", "tajne"));
    EXPECT_FALSE(api.logedIn());
    EXPECT_EQ(failures(), QStringList{kUnexpected + "\"Login\":Nieobsługiwany wyjątek"});
}

// GetLastFault answering 3 still yields the fault text, and that result is never reported as a
// failure.
TEST_F(TargoWebApiTest, FaultTextIsReadWhateverTheBridgeAnswers) {
    writeFixture(failing("GetLastFault", 1, 3));
    TargoWebApiClient api(host_);
    ASSERT_TRUE(api.restart());
    EXPECT_EQ(api.LastFaultMessage(), QStringLiteral("Złe hasło dla konta"));
    EXPECT_TRUE(failures().isEmpty());
}

// The restart fails in each case, and the message names the library it could not load.
TEST_F(TargoWebApiTest, MissingLibraryStopsTheRestart) {
    const QString service = QStringLiteral("TargoWebApiService.dll");
    const struct {
        const char* folder;
        Install install;
        QString file;
    } cases[] = {{"bez-uslugi", Install::NoService, service},
                 {"bez-mostu", Install::NoBridge, QStringLiteral("TargoWebApi.dll")},
                 // Never searched for: a folder that is not absolute loads nothing.
                 {"", Install::Both, service}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        dialogs_.shown.clear();
        host_.programFolder = dir_.filePath(QLatin1String(c.folder));
        install(c.install);
        // Both libraries are installed here, but a relative folder is set afterwards. The restart
        // then fails although the files exist, and the message names the service library.
        if (!*c.folder) host_.programFolder = QStringLiteral("Biblioteki/..");
        TargoWebApiClient api(host_);
        EXPECT_FALSE(api.restart());
        EXPECT_FALSE(api.bridgeLoaded());
        EXPECT_FALSE(api.logedIn());
        EXPECT_EQ(failures(), QStringList{"Nie mogę załadować biblioteki \"" + c.file +
                                          "\". Korzystanie z funkcjonalności będzie nie możliwe."});
    }
}

// The bridge library loads but exports no functions. Each missing function counts as an unknown
// error, except that LastFaultMessage returns an empty text and shows no message.
TEST_F(TargoWebApiTest, FunctionMissingFromTheBridgeIsAnUnknownError) {
    host_.programFolder = dir_.filePath("pusty");
    install(Install::EmptyBridge);
    TargoWebApiClient api(host_);
    ASSERT_TRUE(api.restart());
    EXPECT_FALSE(api.Login("jan", "tajne"));
    EXPECT_EQ(api.MyAccountItemsCount("sold"), 0);
    EXPECT_EQ(api.LastFaultMessage(), QString());
    EXPECT_EQ(failures(), QStringList({kUnexpected + "\"Login\":<Nieznany błąd>",
                                       kUnexpected + "\"MyAccountItemsCount\":<Nieznany błąd>"}));
}

TEST_F(TargoWebApiTest, RestartReleasesTheBridgeBeforeLoadingItAgain) {
    TargoWebApiClient api(host_);
    ASSERT_TRUE(api.restart());
    ASSERT_TRUE(api.restart());
    // The journal records the fake bridge's loads and unloads. A second restart unloads the first
    // copy before loading again, and destroy() ends with an unload.
    EXPECT_EQ(journal(), QStringList({"load", "unload", "load"}));
    api.destroy();
    EXPECT_EQ(journal().back(), "unload");
}

TEST_F(TargoWebApiTest, LogSwitchedOnLaterOpensAtTheNextLogin) {
    host_.options.raportTargo = false;
    writeFixture(account());
    TargoWebApiClient api(host_);
    ASSERT_TRUE(api.restart());
    ASSERT_TRUE(api.Login("jan", "tajne"));
    host_.options.raportTargo = true;
    api.MyAccountItemsCount("sold");
    // Switching raportTargo on mid-session opens no file for later calls.
    EXPECT_FALSE(QFile::exists(callLogPath()));

    // The next login opens the log. Its four lines are the header and Login's three.
    ASSERT_TRUE(api.Login("jan", "tajne"));
    const QStringList log = callLog();
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[0], "TV : 2020.3.1");
    EXPECT_EQ(log[1], "Function : Login(\"***\",\"***\",0)");
}

// beforeCall needs no restart; it opens the log and writes the header itself.
TEST_F(TargoWebApiTest, ArgumentListEndsAtTheFirstEmptyValue) {
    TargoWebApiClient api(host_);
    const struct {
        std::initializer_list<bridge::LogValue> values;
        const char* line;
    } cases[] = {
        {{QStringLiteral(" a "), std::nullopt, 5}, "Function : F(\"a\")"},
        {{std::nullopt, QStringLiteral("b")}, "Function : F()"},
        {{QString(), QString(512, u' '), -12}, "Function : F(\"\",\"\",-12)"},
    };
    // Only the before-call line is written. Strings are trimmed, an empty string is logged as ""
    // without ending the list, and the first nullopt ends it.
    for (const auto& c : cases) api.beforeCall("F", c.values);
    const QStringList log = callLog();
    // Four lines are the header plus one line per case.
    ASSERT_EQ(log.size(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(log[i + 1], QString::fromUtf8(cases[i].line));
}

// Trim strips blanks at both ends and then at most one trailing NUL. Inner NULs stay, and of two
// NULs only the last goes.
TEST(TargoTrim, BlanksThenOneTrailingNul) {
    const QChar nul(u'\0');
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QString("abc") + nul, "abc"},
        {QString(" abc") + nul + "   ", "abc"},
        {"", ""},
        {QString("a") + nul + "b ", QString("a") + nul + "b"},
        {QString(nul) + nul, QString(nul)},
        {"   ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(bridge::Trim(c.in), c.out) << c.in.toStdString();
}
