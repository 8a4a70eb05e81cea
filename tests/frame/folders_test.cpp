/*
 * Checks how Folders derives its paths from KatalogProgramu through ODSWIEZSCIEZKI, that
 * createFolders builds an edition's folder tree and can run twice, and how REJESTRUJ picks a
 * program folder. The REJESTRUJ cases swap disk lookups for the holdsProgram and isWritable
 * lambdas, so each row lists the folders that hold the program and the folders that can be
 * written.
 */
#include "frame/Folders.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using frame::FolderFacts;
using frame::Folders;
using frame::REJESTRUJ;

// KatalogDanych is never set here, and it comes out equal to KatalogKorzenia.
TEST(Folders, DerivedFromProgramFolder) {
    Folders f;
    f.KatalogProgramu = "/opt/tx";
    f.ODSWIEZSCIEZKI("TX2019");
    EXPECT_EQ(f.KatalogBiura, "/opt/tx/Biuro");
    EXPECT_EQ(f.KatalogKorzenia, "/opt/tx/Dane/");
    EXPECT_EQ(f.KatalogRdzenia, "/opt/tx/Rdzen/TX2019/");
    EXPECT_EQ(f.KatalogDanych, "/opt/tx/Dane/");
}

// A data folder under the root keeps its place relative to the root when ODSWIEZSCIEZKI runs again
// for a new program folder: Firma1/ under the old Dane/ becomes Firma1/ under the new Dane/.
TEST(Folders, DataFolderBelowRootMovesWithProgramFolder) {
    Folders f;
    f.KatalogProgramu = "/opt/tx";
    f.ODSWIEZSCIEZKI("TX2019");
    f.KatalogDanych = f.KatalogKorzenia + "Firma1/";
    f.KatalogProgramu = "/home/ala/Taxalon";
    f.ODSWIEZSCIEZKI("TX2019");
    EXPECT_EQ(f.KatalogKorzenia, "/home/ala/Taxalon/Dane/");
    EXPECT_EQ(f.KatalogDanych, "/home/ala/Taxalon/Dane/Firma1/");
}

TEST(Folders, CreatesTheProgramsFoldersAndToleratesExistingOnes) {
    QTemporaryDir tmp;
    Folders f;
    f.KatalogProgramu = tmp.path();
    f.createFolders("TX2019");
    // The second call must not fail on folders the first call made.
    f.createFolders("TX2019");
    for (const char* sub : {"Raporty", "Rdzen", "Rdzen/TX2019", "Rdzen/TX2019/Ustawienia"})
        EXPECT_TRUE(QFileInfo(tmp.path() + "/" + sub).isDir()) << sub;
    // settingsFolder has no trailing slash, unlike KatalogRdzenia.
    EXPECT_EQ(f.settingsFolder("TX2019"), tmp.path() + "/Rdzen/TX2019/Ustawienia");
}

namespace {
struct ProgramFolderCase {
    const char* name;
    std::optional<QString> requested;
    QStringList withProgram;
    QStringList writable;
    QString installSetting;
    QString expected;
};

class ProgramFolder : public testing::TestWithParam<ProgramFolderCase> {};

TEST_P(ProgramFolder, Choice) {
    const ProgramFolderCase& c = GetParam();
    FolderFacts facts;
    facts.holdsProgram = [&](const QString& d) { return c.withProgram.contains(d); };
    facts.isWritable = [&](const QString& d) { return c.writable.contains(d); };
    facts.executableFolder = "/opt/tx";
    facts.installFolderSetting = c.installSetting;
    facts.userDataFolder = "/home/ala/.local/share/Tx2019";
    EXPECT_EQ(REJESTRUJ(c.requested, facts), c.expected);
}

// In these rows a requested folder wins only if it holds the program, even when it is not
// writable. Otherwise the executable folder is used if writable, then the install setting with its
// spaces trimmed if writable, and else the user data folder.
const ProgramFolderCase kFolderCases[] = {
    {"executable_folder", std::nullopt, {"/opt/tx"}, {"/opt/tx"}, "", "/opt/tx"},
    {"requested_with_program", QString("/srv/tx"), {"/srv/tx", "/opt/tx"}, {"/opt/tx"}, "", "/srv/tx"},
    {"requested_without_program", QString("/tmp"), {"/opt/tx"}, {"/opt/tx"}, "", "/opt/tx"},
    {"read_only_install_uses_setting", std::nullopt, {"/opt/tx"}, {"/srv/tx"}, " /srv/tx ", "/srv/tx"},
    {"read_only_without_setting", std::nullopt, {"/opt/tx"}, {}, "", "/home/ala/.local/share/Tx2019"},
    {"setting_not_writable", std::nullopt, {"/opt/tx"}, {}, "/srv/tx", "/home/ala/.local/share/Tx2019"},
};

INSTANTIATE_TEST_SUITE_P(All, ProgramFolder, testing::ValuesIn(kFolderCases),
                         [](const testing::TestParamInfo<ProgramFolderCase>& i) { return std::string(i.param.name); });
} // namespace
