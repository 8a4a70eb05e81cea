/*
 * Checks the protocol helpers one function at a time against fixed inputs and outputs: building
 * frames and their check digits, taking the payload out of a reply, splitting fields, converting
 * host text to printer bytes, the short forms of amounts, modulo and two-digit years, splitting at
 * a separator text, and telling a whole reply frame from a broken one. No test shares state with
 * another, so each can run alone.
 */
#include "fiscal/Protocol.h"
#include "suite/Split.h"

#include <gtest/gtest.h>

using namespace fiscal;
using suite::Decimal;
using namespace suite::literals;

namespace {

// Turns '^' into ESC and '|' into CR, so frames can be written as readable literals.
QByteArray esc(const char* s) { return QByteArray(s).replace('^', char(27)).replace('|', char(13)); }

} // namespace

TEST(FiscalFrame, VersionRequestWithAndWithoutCheck) {
    EXPECT_EQ(BuildPacket("#v", false), esc("^P#v^\\"));
    // With the check, two hex digits go between the data and the closing ESC "\".
    EXPECT_EQ(BuildPacket("#v", true), esc("^P#vAA^\\"));
}

TEST(FiscalFrame, CheckDigits) {
    EXPECT_EQ(CalcCRC(""), "FF");
    // The digits are the XOR of all bytes, starting from 0xFF: 0xFF^0x31 = 0xCE, then ^0x23 =
    // 0xED, then ^0x65 = 0x88. The result is always two upper-case digits, leading zero kept.
    EXPECT_EQ(CalcCRC("1#e"), "88");
    EXPECT_EQ(CalcCRC(QByteArray(1, char(0xFF))), "00"); // bytes that cancel 255
    EXPECT_EQ(CalcCRC(QByteArray(1, char(0xF0))), "0F"); // a leading zero digit stays
    EXPECT_EQ(BuildPacket("", true), esc("^PFF^\\"));
}

TEST(FiscalFrame, PayloadOfReply) {
    // The payload starts after the '#' and the code letter that follows it.
    EXPECT_EQ(StrExtractPacketData(esc("^P1#c21;03;05^\\")), "21;03;05");
    EXPECT_EQ(StrExtractPacketData(esc("^PXYZ^\\")), "PXYZ"); // no "#": first byte and last two go
    EXPECT_EQ(StrExtractPacketData(esc("^P1#")), "");
    EXPECT_EQ(StrExtractPacketData(""), "");
}

TEST(FiscalFrame, FieldsAtDelimiters) {
    struct Case {
        const char* text;
        const char* delims;
        QList<QByteArray> fields;
    };
    // Each field is cut at the first delimiter of the list that still occurs in the rest of the
    // text: "1;2/3/4" gives "1", then "2/3/4" has no ';' left and is cut at '/'. A trailing
    // delimiter adds no empty field.
    const Case cases[] = {
        {"a;;b", ";", {"a", "", "b"}},
        {"a;", ";", {"a"}},
        {"", ";", {}},
        {"a/b;c", ";/", {"a/b", "c"}}, // the first delimiter present decides, not the earliest
        {"1;2/3/4", ";/", {"1", "2", "3", "4"}},
        {"abc", "/", {"abc"}},
    };
    for (const Case& c : cases) EXPECT_EQ(StrDelimToArray(c.text, c.delims), c.fields) << c.text;
}

TEST(FiscalFrame, SeparatorAndCounts) {
    EXPECT_EQ(StrAppendSeparator("ab", "\r"), "ab\r");
    // The separator is added only when the text does not already end with it.
    EXPECT_EQ(StrAppendSeparator("ab\r", "\r"), "ab\r");
    EXPECT_EQ(StrAppendSeparator("", "\r"), "\r");
    EXPECT_EQ(StrCountChr("a\rb\r", '\r'), 2);
    // Each byte becomes two upper-case hex digits and a space.
    EXPECT_EQ(hex(esc("^P")), "1B 50 ");
    EXPECT_EQ(hex(""), "");
    EXPECT_EQ(shownInLog(esc("^Pa|b^\\")), "<ESC>Pa<CR>b<ESC>\\");
}

TEST(FiscalText, PolishLettersToPrinterCodes) {
    const QString letters = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    const unsigned char codes[] = {0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA6, 0xA7,
                                   0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA0, 0xA1};
    // Each letter must give the code at the same index of the table.
    EXPECT_EQ(StrToPrnStr(hostBytes(letters)), QByteArray(reinterpret_cast<const char*>(codes), 18));
}

TEST(FiscalText, ConversionEdges) {
    // Leading spaces are trimmed, while the space inside the text stays.
    EXPECT_EQ(StrToPrnStr(hostBytes(QStringLiteral("  Główny |"))), QByteArray("G\x92\xA2wny |"));
    EXPECT_EQ(StrToPrnStr("Kasa\r"), "Kasa\r"); // the CR survives the trim
    EXPECT_EQ(StrToPrnStr("   "), "");
    EXPECT_EQ(StrToPrnStr(hostBytes(QStringLiteral("éü1A"))), hostBytes(QStringLiteral("éü1A")));
    // Applied twice it maps again: every text goes through once only.
    EXPECT_EQ(StrToPrnStr(StrToPrnStr(hostBytes(QStringLiteral("ą")))), QByteArray("\x8D"));
    // Notes are trimmed, but their letters keep their host form.
    EXPECT_EQ(NoteToPrnNote(hostBytes(QStringLiteral(" ą "))), hostBytes(QStringLiteral("ą")));
    // The number is right-aligned in ten characters.
    EXPECT_EQ(PrnErrorToStr(5), "         5");
}

TEST(FiscalText, AmountsInShortForm) {
    // A fraction made only of zeros is dropped, and any other fraction is kept as written. Empty
    // or non-numeric text gives "0", a comma ends the number, and outer spaces are trimmed.
    const std::pair<const char*, const char*> cases[] = {
        {"12.00", "12"}, {"7.000", "7"},   {"-3.00", "-3"}, {"12.50", "12.50"}, {"0.10", "0.10"},
        {"", "0"},       {"abc", "0"},     {"12,50", "12"}, {" 1.500 ", "1.500"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(StrValToPrnStrVal(in), out) << in;
    // Quantities keep three decimals unless they are whole, amounts round to two decimals, and
    // wholeText rounds to the nearest integer.
    EXPECT_EQ(quantityText(1.25_dec), "1.250");
    EXPECT_EQ(quantityText(Decimal(2)), "2");
    EXPECT_EQ(amountText(1234567.891_dec), "1234567.89");
    EXPECT_EQ(convertedAmount(3.1_dec), "3.10");
    EXPECT_EQ(wholeText(2.6_dec), "3");
}

TEST(FiscalText, ModuloAndYears) {
    // The result takes the divisor's sign, and a zero divisor returns the dividend unchanged.
    EXPECT_EQ(MOD(-7, 3), 2);
    EXPECT_EQ(MOD(7, -3), -2);
    EXPECT_EQ(MOD(2021, 100), 21);
    EXPECT_EQ(MOD(7, 0), 7);
    // Two-digit years 51 to 99 fall in the 1900s, and 0 to 50 in the 2000s.
    EXPECT_EQ(fourDigitYear(51), 1951);
    EXPECT_EQ(fourDigitYear(50), 2050);
    EXPECT_EQ(fourDigitYear(0), 2000);
}

TEST(FiscalText, SplitAtSeparatorText) {
    using suite::ASPLIT;
    EXPECT_EQ(ASPLIT("a\r\nb\r\nc", "\r\n"), QStringList({"a", "b", "c"}));
    // Adjacent separators give an empty item, a trailing separator gives none, and an empty text
    // gives an empty list.
    EXPECT_EQ(ASPLIT("a\r\n\r\nb", "\r\n"), QStringList({"a", "", "b"}));
    EXPECT_EQ(ASPLIT("a\r\n", "\r\n"), QStringList({"a"}));
    EXPECT_TRUE(ASPLIT("", "\r\n").isEmpty());
    EXPECT_EQ(ASPLIT("  ", "\r\n"), QStringList({"  "}));
}

TEST(FiscalText, ControlBytesNeverReachAFrame) {
    struct Case {
        const char* host;
        QByteArray oneLine; // hostBytes
        QByteArray lines;   // hostLines
    };
    // hostBytes turns each control byte into one space, except "\r\n", which becomes a single
    // space. hostLines keeps each line break as one CR, with "\r\n" and "\n\r" counting as one
    // break and "\n\n" as two. ESC becomes a space in both, so host text can never close a frame.
    const Case cases[] = {
        {"Ser\x1b\\", "Ser \\", "Ser \\"},
        {"a\rb", "a b", "a\rb"},
        {"a\r\nb", "a b", "a\rb"},
        {"a\nb", "a b", "a\rb"},
        {"Firma X\nUl. D\xc5\x82uga 1\n", "Firma X Ul. D\x88uga 1 ", "Firma X\rUl. D\x88uga 1\r"},
        {"a\n\rb", "a  b", "a\rb"},
        {"a\n\nb", "a  b", "a\r\rb"},
        {"\tx\x01y\x1f", " x y ", " x y "},
        {"z\xc3\xb3\xc5\x82w", "z\xA2\x88w", "z\xA2\x88w"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.host);
        EXPECT_EQ(hostBytes(text), c.oneLine) << c.host;
        EXPECT_EQ(hostLines(text), c.lines) << c.host;
    }
}

TEST(FiscalFrame, WholeReplyFrames) {
    struct Case {
        const char* reply;
        char code;
        bool whole;
    };
    const Case cases[] = {
        {"^P1#n0^\\", 'n', true},  {"^P1#n12^\\", 0, true}, {"^P1#c0^\\", 'n', false},
        {"^P1#n0^", 'n', false},   {"\x13\xF0garbage\x01\\", 0, false},
        {"^P#n^\\", 'n', true},    {"^P1#^\\", 'n', false}, {"", 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isReplyFrame(esc(c.reply), c.code), c.whole) << c.reply;
}
