/*
 * Unit tests for KontekstWydruku and WygladWydrukuTresc, used directly rather than through the
 * shared library. A context stores names lower-cased but otherwise exact, and keeps each name in
 * first-set order with its last value. CzyJest counts blank text, zero, false, an empty date and
 * an empty list as absent. A template splits into literal text and {name:format} placeholders,
 * whose values are formatted by type. wypelnij builds a template and fills it from a context in
 * one call.
 */
#include "layout/Kontekst.h"
#include "layout/Tresc.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace layout;

// Przetworz returns an invalid QVariant for an unknown name.
TEST(KontekstWydruku, FreshContextHasNothing) {
    KontekstWydruku k;
    EXPECT_FALSE(k.Przetworz(QStringLiteral("kwota")).isValid());
    EXPECT_FALSE(k.CzyJest(QStringLiteral("kwota")));
    EXPECT_TRUE(k.cProponowanaNazwa.isEmpty());
}

TEST(KontekstWydruku, NamesFoldCaseButNotBlanks) {
    KontekstWydruku k;
    // UstawWartosc returns the context by reference, so the settings chain.
    k.UstawWartosc(QStringLiteral("Kwota"), 5).UstawWartosc(QStringLiteral("a"), 1).UstawWartosc(QStringLiteral("A"), 2);
    EXPECT_EQ(k.Przetworz(QStringLiteral("KWOTA")).toInt(), 5);
    EXPECT_EQ(k.Przetworz(QStringLiteral("kwota")).toInt(), 5);
    // Only letter case is folded: a leading blank is part of the name, so the lookup misses.
    EXPECT_FALSE(k.Przetworz(QStringLiteral(" kwota")).isValid());
    // One pair for a and A, at the place of the first setting, with the last value.
    EXPECT_EQ(k.nazwy(), (QStringList{QStringLiteral("kwota"), QStringLiteral("a")}));
    EXPECT_EQ(k.Przetworz(QStringLiteral("a")).toInt(), 2);
}

TEST(KontekstWydruku, NilKeepsThePair) {
    KontekstWydruku k;
    // Setting an invalid QVariant keeps the name in nazwy with that invalid value, so the name
    // counts but is neither found nor present.
    k.UstawWartosc(QStringLiteral("x"), QStringLiteral("1")).UstawWartosc(QStringLiteral("x"), QVariant());
    EXPECT_FALSE(k.Przetworz(QStringLiteral("x")).isValid());
    EXPECT_FALSE(k.CzyJest(QStringLiteral("x")));
    EXPECT_EQ(k.nazwy().size(), 1);
}

TEST(KontekstWydruku, EmptyValuesAreNotPresent) {
    struct Przypadek {
        const char* opis;
        QVariant wartosc;
        bool jest;
    };
    QObject obiekt;
    // Text is absent when it holds only whitespace, yet the text "0" is present even though the
    // number 0 is not.
    const Przypadek przypadki[] = {
        {"empty text", QString(), false},
        {"three blanks", QStringLiteral("   "), false},
        {"CR LF", QStringLiteral("\r\n"), false},
        {"zero", 0, false},
        {"zero with decimals", 0.00, false},
        {"false", false, false},
        {"empty date", QDate(), false},
        {"empty array", QVariantList(), false},
        {"text 0", QStringLiteral("0"), true},
        {"12.34", 12.34, true},
        {"true", true, true},
        {"real date", QDate(2019, 2, 23), true},
        {"array of one", QVariantList{1}, true},
        {"object", QVariant::fromValue(&obiekt), true},
    };
    for (const Przypadek& p : przypadki) {
        KontekstWydruku k;
        k.UstawWartosc(QStringLiteral("v"), p.wartosc);
        // The lookup uses "V" against the stored "v", so case folding is checked as well.
        EXPECT_EQ(k.CzyJest(QStringLiteral("V")), p.jest) << p.opis;
    }
}

namespace {

QString wypelnij(const QString& szablon, const KontekstWydruku& k) { return WygladWydrukuTresc(szablon).Przetworz(k); }

} // namespace

TEST(WygladWydrukuTresc, FillsTheBillHeader) {
    KontekstWydruku k;
    k.UstawWartosc(QStringLiteral("numer_rachunku"), QStringLiteral("001/2019"))
        .UstawWartosc(QStringLiteral("data_wystawienia"), QDate(2019, 2, 23));
    EXPECT_EQ(wypelnij(QStringLiteral("Nr {numer_rachunku} z {data_wystawienia:D}"), k), QStringLiteral("Nr 001/2019 z 2019-02-23"));
    EXPECT_EQ(wypelnij(QStringLiteral("{Numer_Rachunku}"), k), QStringLiteral("001/2019"));
    // Blanks inside the braces are part of the name, so nothing matches and the placeholder gives
    // an empty string.
    EXPECT_EQ(wypelnij(QStringLiteral("{ numer_rachunku }"), k), QString());
}

TEST(WygladWydrukuTresc, FormatsValuesByTypeAndFormat) {
    struct Przypadek {
        QVariant wartosc;
        const char* szablon;
        const char* wynik;
    };
    // N2 groups thousands with a blank, uses a comma for decimals and rounds 2.675 up to 2,68. C
    // rounds to whole units. A trailing blank makes "N2 " unknown, so the plain number with a
    // comma prints. No format on a double prints 12,34, and lower-case n2 also works. Dates ignore
    // a numeric format, and an invalid date prints 0000-00-00. Booleans, lists and nulls print
    // nothing. Text prints as stored, with '#' kept.
    const Przypadek przypadki[] = {
        {1234567.891, "{v:N2}", "1 234 567,89"},
        {12.34, "{v:N2}", "12,34"},
        {0.5, "{v:N2}", "0,50"},
        {0, "{v:N2}", "0,00"},
        {2.675, "{v:N2}", "2,68"},
        {-1234.5, "{v:N2}", "-1 234,50"},
        {1234.6, "{v:C}", "1 235"},
        {999, "{v:C}", "999"},
        {1000, "{v:C}", "1 000"},
        {1e20, "{v:C}", "100 000 000 000 000 000 000"},
        {12.34, "{v}", "12,34"},
        {12.34, "{v:n2}", "12,34"},
        {1234567.891, "{v:N2 }", "1234567,891"},
        {7, "{v}", "7"},
        {QDate(2019, 2, 3), "{v:N2}", "2019-02-03"},
        {QDate(), "{v}", "0000-00-00"},
        {true, "{v}", ""},
        {QVariantList{1}, "{v}", ""},
        {QVariant(), "{v}", ""},
        {QStringLiteral("a#b"), "{v}", "a#b"},
        {QStringLiteral("a\r\nb"), "{v}", "a\r\nb"},
    };
    for (const Przypadek& p : przypadki) {
        KontekstWydruku k;
        k.UstawWartosc(QStringLiteral("v"), p.wartosc);
        EXPECT_EQ(wypelnij(QString::fromUtf8(p.szablon), k), QString::fromUtf8(p.wynik)) << p.szablon;
    }
}

TEST(WygladWydrukuTresc, SplitsPiecesAndPlaceholders) {
    KontekstWydruku k;
    k.UstawWartosc(QStringLiteral("x"), QStringLiteral("x")).UstawWartosc(QStringLiteral("y"), QStringLiteral("y"));
    k.UstawWartosc(QStringLiteral("a{b"), QStringLiteral("Q")).UstawWartosc(QString(), QStringLiteral("E"));
    struct Przypadek {
        const char* szablon;
        const char* wynik;
    };
    // In template text, '#' becomes CR LF and a stray '}' stays. A name runs to the first '}', so
    // "{a{b}c}" looks up "a{b" and then prints "c}". "{}" looks up the empty name. An unclosed '{'
    // stays literal.
    const Przypadek przypadki[] = {
        {"", ""},
        {"a#b", "a\r\nb"},
        {"{x}{y}", "xy"},
        {"a}b", "a}b"},
        {"{a{b}c}", "Qc}"},
        {"{}", "E"},
        {"{#x}", ""},
        {"ab{x", "ab{x"},
        {"{x}{", "x{"},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(wypelnij(QString::fromUtf8(p.szablon), k), QString::fromUtf8(p.wynik)) << p.szablon;

    WygladWydrukuTresc t(QStringLiteral("{x}{y}"));
    EXPECT_EQ(t.elementy().size(), 2u);
    // The element splits at the first ':' only: the id is "a" and the format keeps "b:c".
    WygladWydrukuTrescElement e(QStringLiteral("a:b:c"));
    EXPECT_EQ(e.cID, QStringLiteral("a"));
    EXPECT_EQ(e.cFormat, QStringLiteral("b:c"));
}
