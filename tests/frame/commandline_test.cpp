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
};

// "D:/Prog" and "/opt/tx" stand for existing folders; nothing else is one.
bool isFolder(const QString& a) { return a == "D:/Prog" || a == "/opt/tx"; }

class CommandLineScan : public testing::TestWithParam<Case> {};

TEST_P(CommandLineScan, Scan) {
    const Case& c = GetParam();
    const CommandLine cl = scanCommandLine(c.args, isFolder, editions::edition2019().frameBehaviour);
    EXPECT_EQ(cl.fileToOpen, c.file);
    EXPECT_EQ(cl.companyDataFolder, c.company);
    EXPECT_EQ(cl.programFolder, c.programFolder);
    EXPECT_EQ(cl.trace, c.trace);
}

const Case kCases[] = {
    {"none", {}, "", "", std::nullopt, false},
    {"one_file", {"zestaw.pit"}, "zestaw.pit", "", std::nullopt, false},
    {"folder_and_file", {"D:/Prog", "zestaw.pit"}, "zestaw.pit", "", QString("D:/Prog"), false},
    {"company_then_file", {"-f", "/firma", "zestaw.pit"}, "zestaw.pit", "/firma", std::nullopt, false},
    {"company_alone", {"-f"}, "", "", std::nullopt, false},
    {"company_value_only", {"-f", "/firma"}, "", "/firma", std::nullopt, false},
    {"upper_case_switch_is_a_file", {"-D"}, "-D", "", std::nullopt, false},
    {"trace", {"-d"}, "", "", std::nullopt, true},
    // Two arguments whose first is a switch: no program folder, the second is the file.
    {"trace_and_file", {"-d", "x.pit"}, "x.pit", "", std::nullopt, true},
    // Two arguments whose first is not an existing folder: both are files, the last wins.
    {"two_files", {"a.pit", "b.pit"}, "b.pit", "", std::nullopt, false},
    {"trace_after_file", {"x.pit", "-d"}, "x.pit", "", std::nullopt, true},
    {"last_file_wins", {"a.pit", "-d", "b.pit"}, "b.pit", "", std::nullopt, true},
    {"blank_file_is_none", {"   "}, "", "", std::nullopt, false},
    {"polish_letters", {"Zeznanie Łódź.pit"}, "Zeznanie Łódź.pit", "", std::nullopt, false},
    {"folder_three_args", {"/opt/tx", "a.pit", "-d"}, "a.pit", "", std::nullopt, true},
};

INSTANTIATE_TEST_SUITE_P(All, CommandLineScan, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// Without the two-argument form the first set file ends the scan. "DIR" stands for an existing
// folder.
struct FirstFileCase {
    const char* name;
    QStringList args;
    QString file;
    QString company;
    bool trace;
};

class FirstFileEndsScan : public testing::TestWithParam<FirstFileCase> {};

TEST_P(FirstFileEndsScan, Scan) {
    const FirstFileCase& c = GetParam();
    const CommandLine cl = scanCommandLine(c.args, [](const QString& a) { return a == "DIR"; },
                                           editions::edition2018().frameBehaviour);
    EXPECT_EQ(cl.fileToOpen, c.file);
    EXPECT_EQ(cl.companyDataFolder, c.company);
    EXPECT_EQ(cl.programFolder, std::nullopt);
    EXPECT_EQ(cl.trace, c.trace);
}

const FirstFileCase kFirstFileCases[] = {
    {"none", {}, "", "", false},
    {"second_ignored", {"a.pit", "b.pit"}, "a.pit", "", false},
    {"trace_then_file", {"-d", "a.pit"}, "a.pit", "", true},
    {"company_then_file", {"-f", "D", "a.pit"}, "a.pit", "D", false},
    {"company_alone", {"-f"}, "", "", false},
    {"dash_text_is_a_file", {"-x"}, "-x", "", false},
    {"folder_is_the_file", {"DIR", "a.pit"}, "DIR", "", false},
    // Nothing after the set file is looked at, a switch included.
    {"trace_after_file_unseen", {"a.pit", "-d"}, "a.pit", "", false},
    {"company_after_file_unseen", {"a.pit", "-f", "D"}, "a.pit", "", false},
};

INSTANTIATE_TEST_SUITE_P(All, FirstFileEndsScan, testing::ValuesIn(kFirstFileCases),
                         [](const testing::TestParamInfo<FirstFileCase>& i) { return std::string(i.param.name); });

} // namespace
