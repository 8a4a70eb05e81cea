#include "editions/2018/Edition2018.h"
#include "editions/2019/Edition2019.h"
#include "frame/CommandLine.h"

#include <gtest/gtest.h>

using frame::CommandLine;
using frame::scanCommandLine;

namespace {

struct Case {
    const char* name;
    QStringList args;
    QString file;
    QString company;
    std::optional<QString> programFolder;
    bool trace;
    QStringList restart; // the arguments a fresh copy gets
};

// "D:/Prog", "/opt/tx" and "DIR" stand for existing folders; nothing else is one.
bool isFolder(const QString& a) { return a == "D:/Prog" || a == "/opt/tx" || a == "DIR"; }

// The scan under an edition's grammar, and a fresh copy started with the arguments it keeps.
void expectScan(const Case& c, const suite::FrameBehaviour& grammar) {
    const CommandLine cl = scanCommandLine(c.args, isFolder, grammar);
    EXPECT_EQ(cl.fileToOpen, c.file);
    EXPECT_EQ(cl.companyDataFolder, c.company);
    EXPECT_EQ(cl.programFolder, c.programFolder);
    EXPECT_EQ(cl.trace, c.trace);
    EXPECT_EQ(cl.bezPliku, c.restart);
    // The fresh copy reads the same folders and switches and opens no set.
    const CommandLine again = scanCommandLine(cl.bezPliku, isFolder, grammar);
    EXPECT_EQ(again.fileToOpen, "");
    EXPECT_EQ(again.companyDataFolder, c.company);
    EXPECT_EQ(again.programFolder, c.programFolder);
    EXPECT_EQ(again.trace, c.trace);
}

class CommandLineScan : public testing::TestWithParam<Case> {};

TEST_P(CommandLineScan, Scan) { expectScan(GetParam(), editions::edition2019().frameBehaviour); }

const Case kCases[] = {
    {"none", {}, "", "", std::nullopt, false, {}},
    {"one_file", {"zestaw.pit"}, "zestaw.pit", "", std::nullopt, false, {}},
    {"folder_and_file", {"D:/Prog", "zestaw.pit"}, "zestaw.pit", "", QString("D:/Prog"), false, {"D:/Prog", ""}},
    {"company_then_file", {"-f", "/firma", "zestaw.pit"}, "zestaw.pit", "/firma", std::nullopt, false, {"-f", "/firma"}},
    {"company_alone", {"-f"}, "", "", std::nullopt, false, {"-f"}},
    {"company_value_only", {"-f", "/firma"}, "", "/firma", std::nullopt, false, {"-f", "/firma"}},
    {"upper_case_switch_is_a_file", {"-D"}, "-D", "", std::nullopt, false, {}},
    {"trace", {"-d"}, "", "", std::nullopt, true, {"-d"}},
    // Two arguments whose first is a switch: no program folder, the second is the file.
    {"trace_and_file", {"-d", "x.pit"}, "x.pit", "", std::nullopt, true, {"-d"}},
    // Two arguments whose first is not an existing folder: both are files, the last wins.
    {"two_files", {"a.pit", "b.pit"}, "b.pit", "", std::nullopt, false, {}},
    {"trace_after_file", {"x.pit", "-d"}, "x.pit", "", std::nullopt, true, {"-d"}},
    {"last_file_wins", {"a.pit", "-d", "b.pit"}, "b.pit", "", std::nullopt, true, {"-d"}},
    {"blank_file_is_none", {"   "}, "", "", std::nullopt, false, {}},
    {"polish_letters", {"Zeznanie Łódź.pit"}, "Zeznanie Łódź.pit", "", std::nullopt, false, {}},
    {"folder_three_args", {"/opt/tx", "a.pit", "-d"}, "a.pit", "", std::nullopt, true, {"-d"}},
};

INSTANTIATE_TEST_SUITE_P(All, CommandLineScan, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// Without the two-argument form the first set file ends the scan.
class FirstFileEndsScan : public testing::TestWithParam<Case> {};

TEST_P(FirstFileEndsScan, Scan) { expectScan(GetParam(), editions::edition2018().frameBehaviour); }

const Case kFirstFileCases[] = {
    {"none", {}, "", "", std::nullopt, false, {}},
    {"second_ignored", {"a.pit", "b.pit"}, "a.pit", "", std::nullopt, false, {}},
    {"trace_then_file", {"-d", "a.pit"}, "a.pit", "", std::nullopt, true, {"-d"}},
    {"company_then_file", {"-f", "D", "a.pit"}, "a.pit", "D", std::nullopt, false, {"-f", "D"}},
    {"company_alone", {"-f"}, "", "", std::nullopt, false, {"-f"}},
    {"dash_text_is_a_file", {"-x"}, "-x", "", std::nullopt, false, {}},
    // No program folder: the folder is the set file, and a fresh copy is not given it.
    {"folder_is_the_file", {"DIR", "a.pit"}, "DIR", "", std::nullopt, false, {}},
    // Nothing after the set file is looked at, a switch included.
    {"trace_after_file_unseen", {"a.pit", "-d"}, "a.pit", "", std::nullopt, false, {}},
    {"company_after_file_unseen", {"a.pit", "-f", "D"}, "a.pit", "", std::nullopt, false, {}},
};

INSTANTIATE_TEST_SUITE_P(All, FirstFileEndsScan, testing::ValuesIn(kFirstFileCases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

} // namespace
