// Wrapping text to a width with the recorder's metrics: a character is half the font height
// wide, so with height 20 every character is 10 units.
#include "LayoutTestSupport.h"

using namespace layouttest;

namespace {

// Counts the characters it was asked to measure: the work of wrapping, without a clock.
class LicznikPomiarow : public Rejestrator {
public:
    double szerokoscTekstu(const QString& tekst, double wysokosc) override {
        zmierzone += tekst.size();
        return Rejestrator::szerokoscTekstu(tekst, wysokosc);
    }
    qsizetype zmierzone = 0;
};

} // namespace

TEST(ZawijanieTekstu, LongWordsAreCutIntoPiecesThatFit) {
    const QString usmiech = QStringLiteral("\U0001F600");
    struct Case {
        const char* opis;
        QString tekst;
        double szerokosc;
        QStringList linie;
    };
    const Case cases[] = {
        {"word over three lines", QStringLiteral("abcdefgh"), 35, {"abc", "def", "gh"}},
        {"words around a long one", QStringLiteral("ab abcdefg x"), 35, {"ab", "abc", "def", "g x"}},
        {"narrower than a character", QStringLiteral("abc"), 5, {"a", "b", "c"}},
        {"a piece exactly as wide", QStringLiteral("abcdef"), 30, {"abc", "def"}},
        {"surrogate pairs stay whole", usmiech + usmiech, 15, {usmiech, usmiech}},
    };
    for (const Case& c : cases) {
        Rejestrator r;
        EXPECT_EQ(zawinTekst(r, c.tekst, c.szerokosc, 20), c.linie) << c.opis;
    }
}

TEST(ZawijanieTekstu, OneLongWordIsMeasuredInLinearWork) {
    QString slowo;
    for (int i = 0; i < 12000; ++i) slowo += QChar(u'a' + i % 26);
    LicznikPomiarow r;
    Pudelko p{};
    const double wysokosc = DRUKUJTEKSTCALYWWIELULINIACH(&r, {0, 2000}, 1000, 20, slowo, 0, 25, &p, true);
    const auto linie = r.teksty();
    ASSERT_EQ(linie.size(), 120u);
    QString razem;
    for (const auto& l : linie) {
        EXPECT_LE(r.Rejestrator::szerokoscTekstu(l.tekst, 20), 1000);
        razem += l.tekst;
    }
    EXPECT_EQ(razem, slowo);
    EXPECT_EQ(wysokosc, 120 * 25);
    // The word, its pieces and the printed lines: a few passes over the word, not one per piece.
    EXPECT_LE(r.zmierzone, 5 * slowo.size());
}
