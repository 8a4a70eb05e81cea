// Editing a field in place key by key, copy and paste of fields and field groups, and the
// geometry of a totals window.
#include "PageTestSupport.h"

#include "forms/engine/page/FieldEditing.h"
#include "forms/engine/page/Sumator.h"
#include "suite/gui/KeyCodes.h"

using engine::CPole;
using engine::SkutekEdycji;

namespace {

namespace key = suite::key;

std::unique_ptr<CPole> poleTypu(int typ, int dl, const QString& tresc) {
    auto f = std::make_unique<CPole>(QPointF(100, 100), QSizeF(300, 50), QPointF(90, 90), QSizeF(320, 70), tresc,
                                     typ, dl, false, true);
    // Amount types take their length from a range; the cases give the length itself.
    if (typ != 20) f->dl = dl;
    return f;
}

TEST(FieldEditing, KeysChangeTextAndCaretByFieldType) {
    const struct {
        int typ;
        int dl;
        const char* przed;
        int kursor;
        int klawisz;
        const char* po;
        int kursorPo;
        SkutekEdycji skutek;
    } przypadki[] = {
        // text: insert at the caret, the length limit stops a key before anything is drawn
        {0, 5, "abcde", 6, 'x', "abcde", 6, SkutekEdycji::Nic},
        {0, 0, "abcde", 6, 'x', "abcdex", 7, SkutekEdycji::Pole},
        {0, 10, "ac", 2, 'b', "abc", 3, SkutekEdycji::Pole},
        {0, 10, "ac", 1, 'x', "xac", 2, SkutekEdycji::Pole},
        {0, 10, "ac", 3, 0x105, "acą", 4, SkutekEdycji::Pole}, // Polish letters are characters too
        // decimals: one point, typed as a comma or a full stop
        {3, 10, "12.5", 5, ',', "12.5", 5, SkutekEdycji::Pole},
        {3, 10, "12", 3, ',', "12.", 4, SkutekEdycji::Pole},
        {3, 10, "12", 3, 'a', "12", 3, SkutekEdycji::Pole},
        {1, 10, "12", 3, '.', "12", 3, SkutekEdycji::Pole},
        {6, 10, "12", 3, '.', "12", 3, SkutekEdycji::Pole},
        // a minus starts a signed number afresh, a hyphen field takes it, a whole number not
        {6, 10, "123", 4, '-', "-", 2, SkutekEdycji::Pole},
        {6, 10, "-", 2, '4', "-4", 3, SkutekEdycji::Pole},
        {1, 10, "123", 4, '-', "123", 4, SkutekEdycji::Pole},
        {2, 13, "12", 3, '-', "12-", 4, SkutekEdycji::Pole},
        {1, 0, "99999999999999999999999999999999999999999999999999", 51, '1',
         "99999999999999999999999999999999999999999999999999", 51, SkutekEdycji::Pole},
        // overwrite: digits and hyphens, dates
        {2, 13, "123-45", 4, '9', "123945", 5, SkutekEdycji::Pole},
        {4, 8, "01022019", 9, '5', "01022019", 9, SkutekEdycji::Pole},
        {4, 8, "01022019", 1, '5', "51022019", 2, SkutekEdycji::Pole},
        {4, 8, "01022019", 9, key::Backspace, "0102201", 8, SkutekEdycji::Pole},
        {4, 8, "01022019", 3, key::Backspace, "0 022019", 2, SkutekEdycji::Pole},
        {4, 8, "01022019", 3, key::Delete, "01 22019", 3, SkutekEdycji::Pole},
        {4, 8, "01022019", 1, key::Delete, "01022019", 1, SkutekEdycji::Nic},
        // insert-mode deleting
        {0, 10, "abc", 1, key::Backspace, "abc", 1, SkutekEdycji::Nic},
        {0, 10, "abc", 4, key::Delete, "abc", 4, SkutekEdycji::Nic},
        {0, 10, "abc", 1, key::Delete, "bc", 1, SkutekEdycji::Pole},
        {0, 10, "abc", 3, key::Backspace, "ac", 2, SkutekEdycji::Pole},
        // the caret
        {0, 10, "abc", 1, key::Left, "abc", 1, SkutekEdycji::Pole},
        {0, 10, "abc", 4, key::Right, "abc", 4, SkutekEdycji::Pole},
        {0, 10, "abc", 2, key::Home, "abc", 1, SkutekEdycji::Pole},
        {0, 10, "abc", 2, key::End, "abc", 4, SkutekEdycji::Pole},
        {0, 10, "abc", 9, key::Left, "abc", 3, SkutekEdycji::Pole}, // a caret past the text is brought back
        // choice marks
        {22, 1, "", 1, key::Space, "1", 1, SkutekEdycji::Wybor},
        {22, 1, "0", 1, key::Space, "1", 1, SkutekEdycji::Wybor},
        {22, 1, "1", 1, key::Left, "0", 1, SkutekEdycji::Wybor},
        {23, 1, "1", 1, key::Right, "0", 1, SkutekEdycji::Wybor},
        {22, 1, "1", 1, key::Home, "1", 1, SkutekEdycji::Nic},
        {20, 3, "2", 1, key::Left, "1", 1, SkutekEdycji::Wybor},
        {20, 3, "1", 1, key::Left, "3", 1, SkutekEdycji::Wybor},
        {20, 3, "3", 1, key::Right, "1", 1, SkutekEdycji::Wybor},
        {20, 3, "", 1, key::Right, "1", 1, SkutekEdycji::Wybor},
        {20, 3, "2", 1, key::Space, "-1", 1, SkutekEdycji::Wybor},
        {20, 3, "-1", 1, key::Right, "0", 1, SkutekEdycji::Wybor},
        {20, 3, "-1", 1, key::Left, "3", 1, SkutekEdycji::Wybor},
        {21, 1, "x", 1, 'q', "x", 1, SkutekEdycji::WyborS21},
        {21, 1, "xy", 1, key::Right, "xy", 2, SkutekEdycji::Pole},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.typ << " '" << c.przed << "' @" << c.kursor << " key " << c.klawisz);
        auto f = poleTypu(c.typ, c.dl, QString::fromUtf8(c.przed));
        f->poptresc = "entry";
        int kursor = c.kursor;
        EXPECT_EQ(engine::edytujPole(*f, kursor, c.klawisz), c.skutek);
        EXPECT_EQ(f->tresc, QString::fromUtf8(c.po));
        EXPECT_EQ(kursor, c.kursorPo);
        EXPECT_EQ(f->poptresc, c.typ == 21 && c.skutek == SkutekEdycji::WyborS21 ? "a" : "entry");
    }
}

class Clipboard : public ::testing::Test {
  protected:
    void SetUp() override { pagetest::resetEngine(); }
    // A page of `n` text fields; fields from..to form a group sharing `limit` characters each.
    std::unique_ptr<engine::Formularz> strona(int n, int od = 0, int doPola = 0, int limit = 100, int dl = -1) {
        auto p = std::make_unique<engine::Formularz>(n, 2100, 2950, 800, 1123, nullptr, nullptr);
        for (int i = 1; i <= n; ++i) {
            p->ustawPole(i, poleTypu(0, dl, QStringLiteral("old%1").arg(i)));
            if (i >= od && i <= doPola) p->pole(i)->UstalPoleGlowne(od, limit);
        }
        return p;
    }
};

TEST_F(Clipboard, PasteSpreadsOverTheGroupWithWordWrap) {
    const QString slowa = QStringLiteral("ala ma kota ").repeated(21).trimmed(); // 251 characters
    const struct {
        const char* nazwa;
        int pol, od, doPola, limit, dl, aktPole;
        QString tekst;
        QStringList wynik;
    } przypadki[] = {
        {"one field, one line", 2, 0, 0, 100, -1, 1, "  ab\r\ncd ", {"ab  cd", "old2"}},
        {"group from its third field", 4, 1, 3, 10, -1, 3, "one two three", {"one two", "three", "", "old4"}},
        {"a line break ends the first field early", 3, 1, 2, 100, -1, 1, "A\r\nB", {"A", "B", "old3"}},
        {"a long word is cut hard", 3, 1, 2, 5, -1, 1, "abcdefgh", {"abcde", "fgh", "old3"}},
        {"the field's length holds", 2, 0, 0, 100, 4, 1, "abcdefgh", {"abcd", "old2"}},
        {"a page's last field is never in a group", 3, 1, 3, 100, -1, 1, "x y", {"x y", "", "old3"}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        auto p = strona(c.pol, c.od, c.doPola, c.limit, c.dl);
        p->aktPole = c.aktPole;
        p->Wklej(c.tekst);
        QStringList wynik;
        for (int i = 1; i <= c.pol; ++i)
            wynik << p->pole(i)->tresc;
        EXPECT_EQ(wynik, c.wynik);
    }

    // Words up to the last space within each share; the group's last field takes all the rest.
    auto p = strona(4, 1, 3, 100);
    p->aktPole = 1;
    p->Wklej(slowa);
    const QString a = p->pole(1)->tresc, b = p->pole(2)->tresc, c = p->pole(3)->tresc;
    EXPECT_LE(a.size(), 100);
    EXPECT_LE(b.size(), 100);
    EXPECT_GT(c.size(), 40);
    EXPECT_EQ(a + ' ' + b + ' ' + c, slowa);
    EXPECT_FALSE(a.endsWith(' ') || b.startsWith(' '));
    EXPECT_EQ(slowa.mid(a.size() + 1, 3), b.left(3)); // no word was split
    EXPECT_EQ(p->pole(4)->tresc, "old4");
}

TEST_F(Clipboard, PasteOfNoTextAndCopyOfFieldsAndGroups) {
    auto p = strona(4, 1, 3, 100);
    p->aktPole = 2;
    p->Wklej(std::nullopt);
    EXPECT_EQ(p->pole(1)->tresc, "old1");
    p->pole(1)->tresc = "one";
    p->pole(2)->tresc = "two";
    p->pole(3)->tresc = "three";
    EXPECT_EQ(p->Kopiuj(), "one\r two\r three");
    p->Wklej(p->Kopiuj()); // a group copied back gives the same texts
    EXPECT_EQ(p->pole(2)->tresc, "two");
    EXPECT_EQ(p->pole(3)->tresc, "three");
    auto pojedyncze = strona(2);
    pojedyncze->aktPole = 2;
    pojedyncze->pole(2)->tresc = " a b ";
    EXPECT_EQ(pojedyncze->Kopiuj(), " a b ");

    // Amounts keep to their characters; choice marks take no paste.
    auto kwoty = strona(2);
    kwoty->ustawPole(1, poleTypu(3, 100, ""));
    kwoty->ustawPole(2, poleTypu(22, 1, "1"));
    kwoty->aktPole = 1;
    kwoty->Wklej("1 234,50");
    EXPECT_EQ(kwoty->pole(1)->tresc, "1234.50");
    kwoty->aktPole = 2;
    kwoty->Wklej("0");
    EXPECT_EQ(kwoty->pole(2)->tresc, "1");
}

TEST_F(Clipboard, NumberFieldsTakeOnlyAPasteThatReadsAsTyped) {
    const struct {
        int typ;
        int dl;
        const char* tekst;
        bool przyjete;
    } przypadki[] = {
        {3, 100, "1 234,56", true},
        {3, 100, "  12.5\r\n", true},
        {3, 100, "1\u00a0234,5", true}, // a no-break space groups thousands too
        {3, 100, "1.234,56", false},    // would read 1.23456
        {3, 100, "12,345.67", false},   // would read 12.34567
        {3, 100, "-12.5", false},       // no sign in an unsigned amount
        {3, 100, "1,2,3", false},
        {3, 100, "zł 10", false},
        {3, 100, "1 234,5x6", false},
        {7, 100, "-12.5", true}, // a signed amount keeps its minus
        {7, 100, "12-5", false}, // a minus inside starts afresh
        {1, 10, "1234", true},
        {1, 10, "12,5", false}, // a whole number takes no decimals
        {1, 3, "1234", false},  // past the field's length
        {6, 10, "-1 234", true},
        {12, 12, "07", true},
        {12, 12, "7.", false},
        // other fields take what typing lets in
        {0, 5, "abcdefgh", true},
        {2, 13, "PL 12-34", true},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(c.tekst) + " typ " + std::to_string(c.typ));
        const auto f = poleTypu(c.typ, c.dl, "old");
        EXPECT_EQ(engine::wklejeniePrzyjete(*f, QString::fromUtf8(c.tekst)), c.przyjete);
    }
}

class TotalsGeometry : public ::testing::Test {
  protected:
    void SetUp() override { pagetest::resetEngine(); }
};

TEST_F(TotalsGeometry, WindowIsSizedFromItsGridKeptOnThePageAndZoomed) {
    engine::session().FormSkala = 1.25;
    engine::Sumator s(2, 2100, 2950, 800, 1123, 600, 0, 3);
    EXPECT_NEAR(s.wXX, 1650 * 800.0 / 2100 * 1.25, 1e-9);
    EXPECT_NEAR(s.wYY, 270 * 1123.0 / 2950 * 1.25, 1e-9);
    EXPECT_NEAR(s.XX, 450 * 800.0 / 2100 * 1.25, 1e-9); // moved back onto the page
    EXPECT_EQ(s.YY, 0);
    EXPECT_DOUBLE_EQ(s.wX, 1000);
    EXPECT_DOUBLE_EQ(s.wY, 1403.75);
    EXPECT_EQ(s.ilPole, 6);
    EXPECT_EQ(s.Pole.size(), 6u);
    EXPECT_TRUE(s.JestSum);
    EXPECT_EQ(s.nr, -1);
    EXPECT_EQ(s.aktPole, 0);

    engine::session().FormSkala = 1;
    const struct {
        double x, addYY, szer, wys;
        double wXX, wYY, XX;
    } przypadki[] = {
        {0, -30, 0, 0, 1650, 240, 0},     // a negative extra height lowers the window
        {0, 100, 0, 500, 1650, 500, 0},   // an explicit height ignores the extra height
        {0, 0, 2000, 0, 2000, 270, 0},    // an explicit width whatever the columns
        {450, 0, 0, 0, 1650, 270, 450},   // right edge exactly on the page's: stays
        {451, 0, 0, 0, 1650, 270, 450},   // one unit more: moved back by it
    };
    for (const auto& c : przypadki) {
        engine::Sumator w(2, 2100, 2950, 2100, 2950, c.x, 0, 3, c.addYY, c.szer, c.wys);
        EXPECT_DOUBLE_EQ(w.wXX, c.wXX);
        EXPECT_DOUBLE_EQ(w.wYY, c.wYY);
        EXPECT_DOUBLE_EQ(w.XX, c.XX);
    }
    engine::Sumator pusty(0, 2100, 2950, 800, 1123, 0, 0, 4);
    EXPECT_EQ(pusty.ilPole, 0);
    EXPECT_TRUE(pusty.Pole.empty());
}

TEST_F(TotalsGeometry, DestroyDropsTheFieldsOnlyAndDrawingGoesToTheTotalsBitmap) {
    engine::STWORZBITMAPYFORMULARZY();
    engine::Sumator s(1, 2100, 2950, 800, 1123, 100, 100, 2);
    s.ustawPole(1, poleTypu(3, 10, "5"));
    s.wejsciowe = 4;
    s.destroy();
    EXPECT_TRUE(s.Pole.empty());
    EXPECT_EQ(s.wejsciowe, 4);
    EXPECT_EQ(s.ilPole, 2);
    s.X = 3;
    s.FormBegin(false);
    EXPECT_EQ(s.oPSForm, engine::formBitmaps().oFormSum());
    s.FormBegin(false);
    s.FormEnd();
    EXPECT_EQ(s.X, 0);
}

} // namespace
