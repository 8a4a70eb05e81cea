/*
 * Checks the two-way conversion between QString and CP852, CP1250 and UTF-8 bytes through the free
 * functions encode and decode. The cases cover the Polish letters byte by byte and round trips of
 * mixed text. They check that all 256 CP852 bytes map one to one, how undefined bytes and
 * unmappable characters are replaced, and that four threads converting at once all get the
 * single-threaded results.
 */
#include "suite/CodePage.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

using suite::CodePage;
using suite::decode;
using suite::encode;


namespace {

// One letter and its single byte in each code page.
struct Letter {
    char16_t unicode;
    uchar cp852;
    uchar cp1250;
};

// The eighteen Polish letters with their published byte values in both pages.
const Letter kPolish[] = {
    {u'ą', 0xA5, 0xB9}, {u'ć', 0x86, 0xE6}, {u'ę', 0xA9, 0xEA}, {u'ł', 0x88, 0xB3}, {u'ń', 0xE4, 0xF1},
    {u'ó', 0xA2, 0xF3}, {u'ś', 0x98, 0x9C}, {u'ź', 0xAB, 0x9F}, {u'ż', 0xBE, 0xBF}, {u'Ą', 0xA4, 0xA5},
    {u'Ć', 0x8F, 0xC6}, {u'Ę', 0xA8, 0xCA}, {u'Ł', 0x9D, 0xA3}, {u'Ń', 0xE3, 0xD1}, {u'Ó', 0xE0, 0xD3},
    {u'Ś', 0x97, 0x8C}, {u'Ź', 0x8D, 0x8F}, {u'Ż', 0xBD, 0xAF},
};

// Builds a byte array from unsigned values; the char cast keeps bytes above 0x7F unchanged.
QByteArray bytes(std::initializer_list<uchar> list) {
    QByteArray out;
    for (uchar b : list)
        out.append(char(b));
    return out;
}

} // namespace

TEST(CodePage, PolishLettersHaveTheirBytesInBothPages) {
    for (const Letter& l : kPolish) {
        const QString s(QChar(l.unicode));
        SCOPED_TRACE(s.toStdString());
        EXPECT_EQ(encode(s, CodePage::Cp852), bytes({l.cp852}));
        EXPECT_EQ(encode(s, CodePage::Cp1250), bytes({l.cp1250}));
        EXPECT_EQ(decode(bytes({l.cp852}), CodePage::Cp852), s);
        EXPECT_EQ(decode(bytes({l.cp1250}), CodePage::Cp1250), s);
    }
}

TEST(CodePage, MixedTextRoundTripsInEveryPage) {
    const QString text = u"Zażółć gęślą jaźń; ZAŻÓŁĆ GĘŚLĄ JAŹŃ = 1234,56 zł\t\r\n"_qs;
    for (CodePage cp : {CodePage::Cp852, CodePage::Cp1250, CodePage::Utf8}) {
        const QByteArray b = encode(text, cp);
        EXPECT_EQ(decode(b, cp), text) << int(cp);
    }
    // In CP852 every character of this text, accents, tab and line breaks included, takes exactly
    // one byte.
    EXPECT_EQ(encode(text, CodePage::Cp852).size(), text.size());
    // In UTF-8, g stays one byte and each accented letter takes two: five bytes in all.
    EXPECT_EQ(encode(u"gęś"_qs, CodePage::Utf8), QByteArray("g\xC4\x99\xC5\x9B"));
}

TEST(CodePage, EveryCp852ByteDecodesAndEncodesBack) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decode(all, CodePage::Cp852);
    // One character per byte, none dropped or merged.
    ASSERT_EQ(text.size(), 256);
    EXPECT_FALSE(text.contains(QChar(0xFFFD)));
    // Together with no replacement character, this shows that every CP852 byte is defined and maps
    // back to itself.
    EXPECT_EQ(encode(text, CodePage::Cp852), all);
}

TEST(CodePage, UndefinedBytesDecodeToReplacementAndTheRestSurvives) {
    // 0x81, 0x83, 0x88, 0x90 and 0x98 have no character in CP1250.
    const QString text = decode(bytes({'a', 0x81, 0xB9, 0x83, 0x88, 0x90, 0x98, 'z'}), CodePage::Cp1250);
    // The defined byte between the undefined ones still decodes, and each undefined byte becomes
    // its own U+FFFD.
    EXPECT_EQ(text, u"a\uFFFDą\uFFFD\uFFFD\uFFFD\uFFFDz"_qs);
    // A sequence cut off at the end yields one replacement for the dangling lead byte.
    EXPECT_EQ(decode(QByteArray("a\xC4", 2), CodePage::Utf8), u"a\uFFFD"_qs);
    // Two invalid bytes give one replacement each rather than being dropped.
    EXPECT_EQ(decode(QByteArray("\xFF\xFE", 2), CodePage::Utf8), u"\uFFFD\uFFFD"_qs);
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks) {
    struct Case {
        QString text;
        CodePage cp;
        QByteArray expected;
    };
    // The euro maps in CP1250 but not in CP852. A character outside the basic plane is two QChars
    // but becomes one '?'. U+FFFD is itself unmappable, so decoding bad bytes and encoding again
    // does not restore them.
    const Case cases[] = {
        {u"1€"_qs, CodePage::Cp852, "1?"},
        {u"1€"_qs, CodePage::Cp1250, "1\x80"},
        {u"a中b"_qs, CodePage::Cp1250, "a?b"},
        {u"a😀b"_qs, CodePage::Cp852, "a?b"}, // outside the basic plane: one character, one '?'
        {u"ą\uFFFDę"_qs, CodePage::Cp852, bytes({0xA5, '?', 0xA9})},
        {QString(), CodePage::Cp852, QByteArray()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(encode(c.text, c.cp), c.expected) << c.text.toStdString();
    // An empty view decodes to an empty string.
    EXPECT_TRUE(decode(QByteArrayView(), CodePage::Cp1250).isEmpty());
}

TEST(CodePage, ThreadsConvertIndependently) {
    // The euro cannot be written in CP852, so the reference cp852 already holds '?' there, while
    // the CP1250 decode must give back the whole text.
    const QString text = u"Żółw ńą€ źdźbło"_qs;
    const QByteArray cp852 = encode(text, CodePage::Cp852);
    const QByteArray cp1250 = encode(text, CodePage::Cp1250);
    // One counter per thread, so no two threads write the same element.
    std::vector<int> failures(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                if (encode(text, CodePage::Cp852) != cp852) ++failures[t];
                if (decode(cp1250, CodePage::Cp1250) != u"Żółw ńą€ źdźbło"_qs) ++failures[t];
            }
        });
    for (std::thread& th : threads)
        th.join();
    for (int f : failures)
        EXPECT_EQ(f, 0);
}
