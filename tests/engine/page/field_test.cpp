/*
 * Tests the field type CPole through its constructor, Sprawdz, Pisz and UstalPoleGlowne. Each case
 * builds a new field with makeField, from FieldArgs defaults plus the members the case names, and
 * compares one result, so no state passes between cases. Construction cases check what length
 * argument becomes dl and zakres for each type. Check cases run Sprawdz with and without
 * correction and compare both the verdict and the text left behind. Paint cases set ograniczenie
 * and compare what Pisz returns for a caret position.
 */
#include "forms/engine/page/CPole.h"

#include <gtest/gtest.h>

using engine::CPole;

namespace {

// Defaults give an amount of type 3 with dl -1 and two decimal places; designated initializers
// override only the members they name, so {.dl = 100} is a type-3 field whose range is 100.
struct FieldArgs {
    int typ = 3;
    int dl = -1;
    bool pola = false;
    bool editable = true;
    bool zerowpis = false;
    int places = 2;
    bool zachowajPuste = false;
    bool allowEmpty = false;
};

// Every field gets the same fixed rectangles; only the text and FieldArgs vary, passed in the
// constructor's order with a literal 0 between editable and zerowpis.
CPole makeField(const QString& text, const FieldArgs& a) {
    return CPole({100, 100}, {300, 50}, {90, 95}, {320, 60}, text, a.typ, a.dl, a.pola, a.editable, 0,
                 a.zerowpis, a.places, a.zachowajPuste, a.allowEmpty);
}

// arg is the length given to the constructor; dl and zakres are what the field must hold
// afterwards, and an empty zakres means the type keeps no range.
struct BuildCase {
    int typ;
    int arg;
    int dl;
    std::optional<int> zakres;
};

class FieldConstruction : public ::testing::TestWithParam<BuildCase> {};

TEST_P(FieldConstruction, FixesLengthAndRangeByType) {
    const BuildCase& c = GetParam();
    const CPole f = makeField({}, {.typ = c.typ, .dl = c.arg});
    EXPECT_EQ(f.dl, c.dl);
    EXPECT_EQ(f.zakres, c.zakres);
}

// Traced: type 3 with -1 gets dl 100 and zakres -1, but with 100 gets dl 18 and zakres 100. Types
// 2, 4, 5 and 8 get fixed lengths 13, 8, 6 and 11 whatever is passed. Type 20 turns 1 into 2 yet
// keeps 5. Types 0 and 1 keep the argument as their length.
INSTANTIATE_TEST_SUITE_P(Cases, FieldConstruction,
                         ::testing::Values(BuildCase{3, -1, 100, -1}, BuildCase{3, 100, 18, 100},
                                           BuildCase{7, 9999, 4, 9999}, BuildCase{12, 12, 2, 12},
                                           BuildCase{14, 2019, 4, 2019}, BuildCase{2, 5, 13, {}},
                                           BuildCase{4, 1, 8, {}}, BuildCase{5, 1, 6, {}},
                                           BuildCase{8, 1, 11, {}}, BuildCase{20, 1, 2, {}},
                                           BuildCase{20, 5, 5, {}}, BuildCase{9, 7, 100, 7},
                                           BuildCase{0, 40, 40, {}}, BuildCase{1, 3, 3, {}}));

// An empty field starts with poptresc "", while one built with text starts with ".-." in both
// poptresc and poptrescwpisana.
TEST(Field, FieldBuiltWithContentsIsDrawnByTheFirstRepaint) {
    EXPECT_EQ(makeField({}, {}).poptresc, "");
    const CPole f = makeField("5", {});
    EXPECT_EQ(f.poptresc, ".-.");
    EXPECT_EQ(f.poptrescwpisana, ".-.");
}

struct CheckCase {
    const char* name;
    FieldArgs args;
    const char* text;
    bool correct;
    bool valid;
    const char* after;
};

class FieldCheck : public ::testing::TestWithParam<CheckCase> {};

// The text is compared whatever the verdict, so refused cases also prove that a failing check
// without correction leaves tresc as it was.
TEST_P(FieldCheck, ValidatesAndCorrectsByType) {
    const CheckCase& c = GetParam();
    CPole f = makeField(QString::fromUtf8(c.text), c.args);
    EXPECT_EQ(f.Sprawdz(c.correct), c.valid) << c.name;
    EXPECT_EQ(f.tresc, QString::fromUtf8(c.after)) << c.name;
}

// Both pass dl 1, which construction replaces with the type's fixed length of 8 or 6.
const FieldArgs kDate{.typ = 4, .dl = 1};
const FieldArgs kMonthYear{.typ = 5, .dl = 1};

// Worked dates: 29022019 is corrected to 28022019 and passes, but fails unchanged when correct is
// false. 2016 and 2000 have a leap day and 1900 does not. 00132019 becomes 01122019. Years 1899
// and 2100, a wrong digit count or a letter fail even with correction, and the text is kept. An
// empty date passes.
INSTANTIATE_TEST_SUITE_P(
    Dates, FieldCheck,
    ::testing::Values(CheckCase{"no leap day 2019, corrected", kDate, "29022019", true, true, "28022019"},
                      CheckCase{"no leap day 2019, refused", kDate, "29022019", false, false, "29022019"},
                      CheckCase{"leap day 2016", kDate, "29022016", false, true, "29022016"},
                      CheckCase{"leap day 2000", kDate, "29022000", false, true, "29022000"},
                      CheckCase{"no leap day 1900", kDate, "29021900", false, false, "29021900"},
                      CheckCase{"31 April", kDate, "31042019", true, true, "30042019"},
                      CheckCase{"31 April refused", kDate, "31042018", false, false, "31042018"},
                      CheckCase{"day 0 month 13", kDate, "00132019", true, true, "01122019"},
                      CheckCase{"month 0", kDate, "15002019", true, true, "15012019"},
                      CheckCase{"seven digits", kDate, "0103201", true, false, "0103201"},
                      CheckCase{"letter", kDate, "01O32019", true, false, "01O32019"},
                      CheckCase{"year too early", kDate, "01011899", true, false, "01011899"},
                      CheckCase{"year too late", kDate, "01012100", true, false, "01012100"},
                      CheckCase{"empty", kDate, "", true, true, ""},
                      CheckCase{"month-year 13", kMonthYear, "132019", true, true, "122019"},
                      CheckCase{"month-year refused", kMonthYear, "132019", false, false, "132019"},
                      CheckCase{"month-year", kMonthYear, "062019", false, true, "062019"},
                      CheckCase{"month-year 0 corrected", kMonthYear, "002019", true, true, "012019"},
                      CheckCase{"month-year short", kMonthYear, "0120", true, false, "0120"},
                      CheckCase{"month-year with a blank", kMonthYear, "7 2019", true, false, "7 2019"},
                      CheckCase{"month-year seven digits", kMonthYear, "0620190", true, false, "0620190"},
                      CheckCase{"month-year letter", kMonthYear, "O62019", true, false, "O62019"},
                      CheckCase{"month-year too early", kMonthYear, "121899", true, false, "121899"},
                      CheckCase{"month-year too late", kMonthYear, "012100", true, false, "012100"}));

// Correction rounds to the field's places: -1.23456 with four places gives -1.2346, and 12.5 with
// none gives 13. A value above the range is cut to 100.00 yet still reported invalid, while
// 100.004 rounds to 100.00 and passes. Text that is not a number becomes 0.00 and passes. Editable
// amounts stop at 999999999.99, and read-only ones skip the range. When a range is set, the cut
// happens before the size check: 99999999999999 ends as 100.00 and invalid.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FieldCheck,
    ::testing::Values(
        CheckCase{"over range", {.dl = 100}, "100.01", false, false, "100.01"},
        CheckCase{"over range corrected", {.dl = 100}, "100.01", true, false, "100.00"},
        CheckCase{"rounds into range", {.dl = 100}, "100.004", true, true, "100.00"},
        CheckCase{"read-only ignores range", {.dl = 100, .editable = false}, "150", true, true, "150.00"},
        CheckCase{"no range", {}, "12.5", true, true, "12.50"},
        CheckCase{"whole", {}, "7", true, true, "7.00"},
        CheckCase{"not a number", {}, "abc", true, true, "0.00"},
        CheckCase{"checked only", {}, "12.5", false, true, "12.5"},
        CheckCase{"four places", {.typ = 7, .places = 4}, "-1.23456", true, true, "-1.2346"},
        CheckCase{"no decimals", {.places = 0}, "12.5", true, true, "13"},
        CheckCase{"empty", {.dl = 100}, "", true, true, ""},
        // Typed amounts stop at 999 999 999.99 either way; read-only fields show what the type holds.
        CheckCase{"largest amount typed", {}, "999999999.99", true, true, "999999999.99"},
        CheckCase{"largest negative amount typed", {.typ = 7}, "-999999999.99", true, true, "-999999999.99"},
        CheckCase{"beyond the largest amount", {}, "1000000000", true, false, "1000000000"},
        CheckCase{"beyond it the other way", {.typ = 7}, "-1000000000", true, false, "-1000000000"},
        CheckCase{"beyond it once rounded", {}, "999999999.995", true, false, "999999999.995"},
        CheckCase{"within the type, beyond the bound", {}, "92233720368", true, false, "92233720368"},
        CheckCase{"beyond the amount type", {}, "92233720369", true, false, "92233720369"},
        CheckCase{
            "read-only within the type", {.editable = false}, "92233720368", true, true, "92233720368.00"},
        CheckCase{"range bound first", {.dl = 100}, "99999999999999", true, false, "100.00"},
        CheckCase{
            "read-only beyond", {.editable = false}, "-1000000000000", false, false, "-1000000000000"}));

// Whole types round away from zero, 12.6 to 13 and -4.5 to -5. A comb field with dl 3 left-pads
// with spaces even unchecked. Type 9 drops trailing zeros and a bare point. Month type 12 keeps
// "0" as a valid "00", but corrects "00" to "1" and 13 to 12 and reports both invalid. Types 13
// and 14 zero-pad to two and four digits unless allowEmpty keeps a blank.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FieldCheck,
    ::testing::Values(
        CheckCase{"whole rounded", {.typ = 1, .dl = 10}, "12.6", true, true, "13"},
        CheckCase{"signed whole", {.typ = 6, .dl = 10}, "-4.5", true, true, "-5"},
        CheckCase{"comb of three padded", {.typ = 1, .dl = 3, .pola = true}, "7", false, true, "  7"},
        CheckCase{"comb of three, two digits", {.typ = 1, .dl = 3, .pola = true}, "42", true, true, " 42"},
        CheckCase{"thirteen places", {.typ = 9, .dl = 0}, "1.2300", true, true, "1.23"},
        CheckCase{"point at the end", {.typ = 9, .dl = 0}, "5.", true, true, "5"},
        CheckCase{"signed whole beyond", {.typ = 6, .dl = 20}, "-92233720369", true, false, "-92233720369"},
        CheckCase{
            "long decimal beyond", {.typ = 9, .dl = 0}, "100000000000.5", true, false, "100000000000.5"},
        CheckCase{"range type beyond",
                  {.typ = 10, .dl = 99, .editable = false},
                  "100000000000",
                  true,
                  false,
                  "100000000000"},
        CheckCase{"month 0 kept", {.typ = 12, .dl = 12}, "0", false, true, "00"},
        CheckCase{"month 00", {.typ = 12, .dl = 12}, "00", true, false, "1"},
        CheckCase{"month 1 padded", {.typ = 12, .dl = 12}, "1", false, true, "01"},
        CheckCase{"month 13", {.typ = 12, .dl = 12}, "13", true, false, "12"},
        CheckCase{"empty two digits", {.typ = 13, .dl = 99}, "", false, true, "00"},
        CheckCase{"four digits", {.typ = 14, .dl = 9999}, "7", false, true, "0007"},
        CheckCase{"empty allowed", {.typ = 13, .dl = 99, .allowEmpty = true}, " ", true, true, " "}));

// The first corrected check turns "00" into "1" and fails; running it again pads that to "01" and
// passes, so a single call does not settle this value.
TEST(Field, CorrectedTwoDigitMonthSettlesOnTheNextCheck) {
    CPole f = makeField("00", {.typ = 12, .dl = 12});
    EXPECT_FALSE(f.Sprawdz(true));
    EXPECT_TRUE(f.Sprawdz(true));
    EXPECT_EQ(f.tresc, "01");
}

// cap goes into ograniczenie before painting; caret 0 asks for the display form and a positive
// caret for the editing form.
struct WriteCase {
    const char* name;
    FieldArgs args;
    const char* text;
    const char* cap;
    int caret;
    const char* painted;
};

class FieldPaintText : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FieldPaintText, DisplayAndEditingForms) {
    const WriteCase& c = GetParam();
    CPole f = makeField(QString::fromUtf8(c.text), c.args);
    f.ograniczenie = QString::fromUtf8(c.cap);
    EXPECT_EQ(f.Pisz(c.caret), QString::fromUtf8(c.painted)) << c.name;
}

// With caret 0, amounts are grouped by thousands with spaces and padded to their places, so
// 1234567.5 shows as "1 234 567.50". A cap below the value is shown instead of it, and a cap above
// it is not. Zero or non-numeric text shows blank unless zerowpis is set, and zachowajPuste keeps
// empty text blank. With a caret, the raw text is returned with a bar before character caret-1,
// and an amount's point is shown as a comma. For "12.5", caret 3 gives "12|,5" and caret 9 appends
// the bar. The cap is ignored here, and free text keeps its points.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldPaintText,
    ::testing::Values(WriteCase{"grouped amount", {}, "1234567.5", "", 0, "1 234 567.50"},
                      WriteCase{"capped", {}, "1234567.5", "1000.00", 0, "1 000.00"},
                      WriteCase{"cap above the value", {}, "150", "200", 0, "150.00"},
                      WriteCase{"zero blank", {}, "0", "", 0, ""},
                      WriteCase{"not a number blank", {}, "abc", "", 0, ""},
                      WriteCase{"zero shown", {.zerowpis = true}, "", "", 0, "0.00"},
                      WriteCase{"empty kept", {.zerowpis = true, .zachowajPuste = true}, "", "", 0, ""},
                      WriteCase{"whole zero shown", {.typ = 1, .dl = 5, .zerowpis = true}, "", "", 0, "0"},
                      WriteCase{"whole grouped", {.typ = 6, .dl = 10}, "-1234567", "", 0, "-1 234 567"},
                      WriteCase{"four places", {.places = 3}, "1234.5", "", 0, "1 234.5000"},
                      WriteCase{"long decimal shown with two", {.typ = 9, .dl = 0}, "2.5", "", 0, "2.50"},
                      WriteCase{"free text", {.typ = 0, .dl = 20}, "abc", "", 0, "abc"},
                      WriteCase{"caret inside", {.typ = 7}, "12.5", "", 3, "12|,5"},
                      WriteCase{"caret first", {.typ = 7}, "12.5", "", 1, "|12,5"},
                      WriteCase{"caret after", {.typ = 7}, "12.5", "", 9, "12,5|"},
                      WriteCase{"caret ignores the cap", {}, "150.00", "100.00", 7, "150,00|"},
                      WriteCase{"caret in text keeps points", {.typ = 0, .dl = 20}, "a.b", "", 2, "a|.b"}));

// With only the first line's number passed, the field records 5 and the test expects a share of
// 100 characters.
TEST(Field, GroupLinesRememberTheirFirstLine) {
    CPole f = makeField({}, {.typ = 0, .dl = 100});
    f.UstalPoleGlowne(5);
    EXPECT_EQ(f.nrPolaGlownego, 5);
    EXPECT_EQ(f.nDzielDlaPolaGlownego, 100);
}

} // namespace
