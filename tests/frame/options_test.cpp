/*
 * Exercises readOptions and writeOptions against a real settings file in a temporary folder, and
 * zapisanyCzynnikSkali, which reads the stored window scale from a given folder. Targets bundles a
 * PrintSettings, a DpiScale and a form scale, and hands them to readOptions as targets it fills. A
 * key absent from the store leaves that target as it was. SetUp points Settings at a fresh
 * temporary folder, so each fixture test starts with no "Ustawienia" store.
 */
#include "frame/Options.h"
#include "suite/PrintSettings.h"
#include "suite/Settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using suite::Decimal;
using suite::Settings;

namespace {

struct Targets {
    suite::PrintSettings print;
    suite::DpiScale dpi;
    int formScale = 0;
    // readOptions changes t's own members through what refs returns, so the OptionTargets points
    // into this object and is used while the object lives.
    frame::OptionTargets refs() { return {print, dpi, formScale}; }
};

class Options : public testing::Test {
protected:
    void SetUp() override { Settings::setFolder(dir.path()); }
    Settings store() { return Settings::ini("Ustawienia", false); }
    // Each triple is section, key, value. The returned store is not saved, and readOptions reads
    // the updated object directly.
    Settings storeWith(std::initializer_list<std::array<const char*, 3>> values) {
        Settings s = store();
        for (const auto& v : values) s.update(v[0], v[1], v[2]);
        return s;
    }
    QTemporaryDir dir;
};

TEST_F(Options, MissingStoreKeepsDefaults) {
    Targets t;
    t.dpi.nScale = 1.25;
    t.formScale = 110;
    frame::readOptions(store(), t.refs());
    EXPECT_TRUE(t.print.DrukarkaWszystkie);
    EXPECT_TRUE(t.print.DrukarkaZacieniowanie);
    EXPECT_EQ(t.formScale, 110);
    // Without "SkalujWgUstawienSystemowych" the window scaling is left alone.
    EXPECT_EQ(t.dpi.nScale, 1.25);
}

TEST_F(Options, ReadsEveryKey) {
    Targets t;
    frame::readOptions(storeWith({{"Drukowanie", "Margines", "10;15;10.5;15"},
                                  {"Drukowanie", "AlternatywnySterownikDrukarki", "Tak"},
                                  {"Drukowanie", "DrukujZacieniowanie", "tak "},
                                  {"Drukowanie", "DrukujWszystkie", "tak"},
                                  {"Drukowanie", "DrukujParzyste", "nie"},
                                  {"Drukowanie", "DrukujNieparzyste", "tak"},
                                  {"Drukowanie", "DrukujStrony", "1-3;5"},
                                  {"Drukowanie", "DrukujDwieStrony", "tak"},
                                  {"Ogolne", "SkalaFormularzy", "-1"},
                                  {"Ogolne", "SkalujWgUstawienSystemowych", "nie"},
                                  {"Ogolne", "SkalaOkien", "0"}}),
                       t.refs());
    // The stored text 10.5 reads as Decimal::fromRaw(1'050'000'000), so one unit is 100,000,000 in
    // raw form.
    EXPECT_EQ(t.print.DrukarkaMargines, (std::array<Decimal, 4>{10, 15, Decimal::fromRaw(1'050'000'000), 15}));
    // Only the exact text "tak" is true.
    EXPECT_FALSE(t.print.DrukarkaKorzystajZPrinter);
    EXPECT_FALSE(t.print.DrukarkaZacieniowanie);
    EXPECT_TRUE(t.print.DrukarkaWszystkie);
    EXPECT_FALSE(t.print.DrukarkaParzyste);
    EXPECT_TRUE(t.print.DrukarkaNieparzyste);
    EXPECT_EQ(t.print.DrukarkaStrony, "1-3;5");
    EXPECT_TRUE(t.print.DrukarkaDwieStrony);
    // A negative form scale is taken as stored.
    EXPECT_EQ(t.formScale, -1);
    EXPECT_FALSE(t.dpi.lUseSystemSettings);
    EXPECT_EQ(t.dpi.nScale, 1.0);  // a stored 0 reads as 1
}

// The keys are present but empty, so they do override the defaults. Empty text is not "tak", and
// an empty number reads as 0, unlike a missing key, which leaves 110.
TEST_F(Options, EmptyStoredTextsReadAsFalseAndZero) {
    Targets t;
    t.formScale = 110;
    frame::readOptions(storeWith({{"Drukowanie", "DrukujWszystkie", ""}, {"Ogolne", "SkalaFormularzy", ""}}),
                       t.refs());
    EXPECT_FALSE(t.print.DrukarkaWszystkie);
    EXPECT_EQ(t.formScale, 0);
}

// Only two margins are stored, so slots one and two change and slots three and four keep 3 and 4.
// The next key, SkalaFormularzy, is still read.
TEST_F(Options, ShortMarginListSetsWhatItHasAndReadsTheRest) {
    Targets t;
    t.print.DrukarkaMargines = {1, 2, 3, 4};
    frame::readOptions(storeWith({{"Drukowanie", "Margines", "10;15"}, {"Ogolne", "SkalaFormularzy", "120"}}),
                       t.refs());
    EXPECT_EQ(t.print.DrukarkaMargines, (std::array<Decimal, 4>{10, 15, 3, 4}));
    EXPECT_EQ(t.formScale, 120);
}

// Round trip: the written texts are checked one by one, then read back. 12.5 is written as "12.5",
// the switches as "tak" or "nie", and DrukarkaStrony comes back with its spaces.
TEST_F(Options, WriteThenReadGivesTheSameValues) {
    Targets written;
    written.print.DrukarkaMargines = {10, 15, Decimal::fromRaw(1'250'000'000), 0};
    written.print.DrukarkaKorzystajZPrinter = true;
    written.print.DrukarkaZacieniowanie = false;
    written.print.DrukarkaWszystkie = false;
    written.print.DrukarkaParzyste = true;
    written.print.DrukarkaNieparzyste = true;
    written.print.DrukarkaStrony = " 2, 4 ";
    written.dpi = {false, 1.5};
    written.formScale = -1;
    Settings s = store();
    frame::writeOptions(s, written.refs());
    // A failed save would leave the second store() reading nothing, so the test stops here.
    ASSERT_TRUE(s.save());

    const Settings back = store();
    EXPECT_EQ(back.get(u"Drukowanie", u"Margines"), "10;15;12.5;0");
    const char* logicals[] = {"AlternatywnySterownikDrukarki", "DrukujZacieniowanie", "DrukujWszystkie",
                              "DrukujParzyste", "DrukujNieparzyste"};
    const char* expected[] = {"tak", "nie", "nie", "tak", "tak"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(back.get(u"Drukowanie", QString::fromLatin1(logicals[i])), expected[i]) << logicals[i];
    EXPECT_EQ(back.get(u"Ogolne", u"SkalaFormularzy"), "-1");

    Targets read;
    frame::readOptions(back, read.refs());
    EXPECT_EQ(read.print.DrukarkaMargines, written.print.DrukarkaMargines);
    EXPECT_EQ(read.print.DrukarkaStrony, written.print.DrukarkaStrony);
    EXPECT_EQ(read.formScale, -1);
    EXPECT_FALSE(read.dpi.lUseSystemSettings);
    EXPECT_EQ(read.dpi.nScale, 1.5);
}

// A file that does not parse leaves the targets as they were: formScale stays 0 and system scaling
// stays on.
TEST_F(Options, BrokenStoreKeepsDefaults) {
    QFile f(dir.path() + "/Ustawienia.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\x00\xff[[[=\n\x01garbage", 16));
    f.close();
    Targets t;
    frame::readOptions(store(), t.refs());
    EXPECT_EQ(t.formScale, 0);
    EXPECT_TRUE(t.dpi.lUseSystemSettings);
}

} // namespace

namespace {

// What Qt's scale factor is set to before the application starts.
TEST(StoredScaleFactor, OnlyAScaleOfTheUsersOwn) {
    // Each row writes a store in its own temporary folder, and a nullptr system leaves that key
    // out. A factor comes back only in the rows where the system key is "nie", and a zero scale
    // becomes 1.0.
    const struct {
        const char* system; // nullptr: not stored
        const char* scale;
        std::optional<double> factor;
    } cases[] = {
        {"nie", "1.5", 1.5},
        {"tak", "1.5", std::nullopt},
        {nullptr, "1.5", std::nullopt},
        {"nie", "0", 1.0}, // a zero scale reads as 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        QTemporaryDir dir;
        Settings::setFolder(dir.path());
        Settings s = Settings::ini("Ustawienia", false);
        if (c.system) s.update("Ogolne", "SkalujWgUstawienSystemowych", c.system);
        s.update("Ogolne", "SkalaOkien", c.scale);
        ASSERT_TRUE(s.save());
        // With Settings pointed nowhere, the result can only come from the folder passed to
        // zapisanyCzynnikSkali.
        Settings::setFolder({});
        EXPECT_EQ(frame::zapisanyCzynnikSkali(dir.path()), c.factor);
    }
    // A folder with no store gives no factor.
    EXPECT_EQ(frame::zapisanyCzynnikSkali("/nonexistent/folder"), std::nullopt);
}

} // namespace
