/*
 * Tests single layout elements on a test page (Strona) with a recording printer. Each test parses
 * an element from an XML fragment. It then either runs dwaPrzebiegi (a measure pass and then a
 * print pass from the same start y) or calls Drukuj after choosing a pass with k.Reset(0) or
 * Reset(1). Checks fall on the recorded texts and rectangles and on the context's cursor and
 * areas. Y grows upward and printing moves the cursor down: a plain text of default height 30
 * starting at the page top 2960 ends at 2930. With the recorder's metrics, "ab" is 30 wide.
 */
#include "LayoutTestSupport.h"

#include <cmath>

using namespace layouttest;

namespace {

// The y of each recorded text's anchor, in recording order. Tests below show this is the bottom of
// the text line.
std::vector<double> ysTekstow(const Rejestrator& r) {
    std::vector<double> ys;
    for (const auto& o : r.teksty()) ys.push_back(o.a.y);
    return ys;
}

} // namespace

// Font 40 plus 50% extra spacing (20) gives a recorded height of 60. From 1000 both passes end at
// 940.
TEST(WWE_Tekst, ExtraSpacingIsPartOfTheRecordedHeight) {
    Strona s;
    auto t = elementTypu<WWE_Tekst>(QStringLiteral("<tekst czcionka='40' dodatkowyOdstep='50%'>a</tekst>"));
    const auto [pomiar, druk] = s.dwaPrzebiegi(*t, 1000.0);
    EXPECT_DOUBLE_EQ(pomiar, 940);
    EXPECT_DOUBLE_EQ(druk, 940);
    EXPECT_DOUBLE_EQ(*t->nZmierzonyTekst, 60);
}

TEST(WWE_Tekst, WrappedTextEndsWhereItWasMeasured) {
    // Three lines of 40 with 20 of extra spacing: 140 in both passes.
    Strona s;
    auto t = elementTypu<WWE_Tekst>(
        QStringLiteral("<tekst czcionka='40' wieleLinii='TAK ' dodatkowyOdstep='50%'>aaa#bbb#ccc</tekst>"));
    const auto [pomiar, druk] = s.dwaPrzebiegi(*t, 1000.0);
    EXPECT_DOUBLE_EQ(*t->nZmierzonyTekst, 140);
    EXPECT_DOUBLE_EQ(pomiar, 860);
    EXPECT_DOUBLE_EQ(druk, 860);
    EXPECT_EQ(ysTekstow(s.rejestrator), (std::vector<double>{960, 920, 880}));
}

// Pass 0 only measures and records no text. In pass 1, a bottom-aligned text starting at 1500 is
// placed on the lower boundary 1000, and the cursor ends there too.
TEST(WWE_Tekst, BottomAlignmentUsesTheLowerBoundary) {
    Strona s;
    auto t = elementTypu<WWE_Tekst>(QStringLiteral("<tekst wyrownaniePionowe='dol'>a</tekst>"));
    s.k.Reset(0);
    s.k.aAt.y = 1500;
    t->Drukuj(s.k);
    s.k.Reset(1);
    s.k.aAt.y = 1500;
    // The lower boundary is set only for the print pass; it is what dol alignment reads.
    s.k.nDolnaGranica = 1000.0;
    t->Drukuj(s.k);
    EXPECT_DOUBLE_EQ(s.k.aAt.y, 1000);
    EXPECT_EQ(ysTekstow(s.rejestrator), (std::vector<double>{1000}));
}

// From x 100 the free width runs to 2110, i.e. 2010. Right-aligned "ab" starts at 2110 − 30.
// wyrownaniePoziome='srodek' overrides wyrownanie: 100 + (2010 − 30) / 2 = 1090. dlugosc 0 counts
// as no length. 500 makes a field 100..600, so the text starts at 570. 50% is 1005 of the free
// width. The keyword is matched regardless of case and trailing space.
TEST(WWE_Tekst, WidthAndAlignment) {
    struct Przypadek {
        const char* xml;
        double x; // where the text starts, at position x 100
    };
    const Przypadek przypadki[] = {
        {"<tekst>ab</tekst>", 100},
        {"<tekst wyrownanie='prawo'>ab</tekst>", 2110 - 30},
        {"<tekst wyrownanie='prawo' wyrownaniePoziome='srodek'>ab</tekst>", 100 + (2010 - 30) / 2.0},
        {"<tekst wyrownanie='prawo' dlugosc='0'>ab</tekst>", 2110 - 30},
        {"<tekst wyrownanie='prawo' dlugosc='500'>ab</tekst>", 600 - 30},
        {"<tekst wyrownanie='PRAWO ' dlugosc='50%'>ab</tekst>", 100 + 1005 - 30},
    };
    for (const Przypadek& p : przypadki) {
        Strona s;
        auto t = element(QString::fromUtf8(p.xml));
        s.k.Reset(1);
        s.k.aAt.x = 100;
        t->Drukuj(s.k);
        ASSERT_EQ(s.rejestrator.teksty().size(), 1u) << p.xml;
        EXPECT_DOUBLE_EQ(s.rejestrator.teksty()[0].a.x, p.x) << p.xml;
        // The left edge of the occupied area is where the text starts.
        EXPECT_EQ(s.k.aObszar[0], p.x) << p.xml;
    }
}

// A 200-wide box with indent 10 at x 100. Left alignment draws 90..310, the indent reaching past
// both sides. Right alignment ends the box at 110. Centre alignment centres it on 100 (−10..210).
// The text sits 20 inside the left edge. The height is 10 + 30 + 10 down from 2000.
TEST(WWE_Prostokat, WidthIndentAndAlignment) {
    struct Przypadek {
        const char* wyrownanie;
        double lewa, prawa; // the drawn box
    };
    const Przypadek przypadki[] = {{"lewo", 90, 310}, {"prawo", -110, 110}, {"srodek", -10, 210}};
    for (const Przypadek& p : przypadki) {
        Strona s;
        auto r = element(QStringLiteral("<prostokat szerokosc='200' wciecie='10' wyrownanie='%1'><tekst>a</tekst></prostokat>")
                             .arg(QString::fromUtf8(p.wyrownanie)));
        s.k.Reset(0);
        s.k.aAt = {100, 2000};
        r->Drukuj(s.k);
        // The measure pass leaves x where it was.
        EXPECT_DOUBLE_EQ(s.k.aAt.x, 100);
        s.k.Reset(1);
        s.k.aAt = {100, 2000};
        r->Drukuj(s.k);
        const auto prost = s.rejestrator.prostokaty();
        ASSERT_EQ(prost.size(), 1u);
        EXPECT_DOUBLE_EQ(prost[0].a.x, p.lewa) << p.wyrownanie;
        EXPECT_DOUBLE_EQ(prost[0].b.x, p.prawa) << p.wyrownanie;
        EXPECT_DOUBLE_EQ(prost[0].a.y, 2000 - 10 - 30 - 10);
        EXPECT_DOUBLE_EQ(prost[0].b.y, 2000);
        EXPECT_DOUBLE_EQ(s.rejestrator.teksty()[0].a.x, p.lewa + 20);
    }
}

// The declared height 300 outweighs the content (95 + 2 × 5). The box runs from 2005 (start plus
// indent) down to 1695 = 2000 − 300 − 5, and both passes end there.
TEST(WWE_Prostokat, HeightAndChildrenSetTheBox) {
    Strona s;
    auto r = element(QStringLiteral("<prostokat wysokosc='300' wciecie='5'><tekst czcionka='95'>a</tekst></prostokat>"));
    const auto [pomiar, druk] = s.dwaPrzebiegi(*r, 2000.0);
    EXPECT_DOUBLE_EQ(pomiar, 1695);
    EXPECT_DOUBLE_EQ(druk, 1695);
    const auto prost = s.rejestrator.prostokaty();
    ASSERT_EQ(prost.size(), 1u);
    EXPECT_DOUBLE_EQ(prost[0].a.y, 1695);
    EXPECT_DOUBLE_EQ(prost[0].b.y, 2005);
}

// Grey level is 255 × (1 − fill), rounded down: 100% gives 0, 50% gives 127 (from 127.5), 10%
// gives 229 (from 229.5). A 0% fill, a fill without '%', or a printer without shading gives no
// fill but keeps the frame. ramka='nie' drops only the frame.
TEST(WWE_Prostokat, Shading) {
    struct Przypadek {
        const char* atrybuty;
        bool zacieniowanie;
        bool ramka;
        std::optional<int> szary;
    };
    const Przypadek przypadki[] = {
        {"wypelnienie='100%'", true, true, 0},       {"wypelnienie='50%'", true, true, 127},
        {"wypelnienie='10%'", true, true, 229},      {"wypelnienie='0%'", true, true, std::nullopt},
        {"wypelnienie='30'", true, true, std::nullopt}, {"wypelnienie='30%'", false, true, std::nullopt},
        {"wypelnienie='50%' ramka='nie'", true, false, 127},
    };
    for (const Przypadek& p : przypadki) {
        Strona s;
        s.drukarka.zacieniowanie = p.zacieniowanie;
        auto r = element(QStringLiteral("<prostokat %1><tekst>a</tekst></prostokat>").arg(QString::fromUtf8(p.atrybuty)));
        s.dwaPrzebiegi(*r);
        const auto prost = s.rejestrator.prostokaty();
        ASSERT_EQ(prost.size(), 1u) << p.atrybuty;
        EXPECT_EQ(prost[0].ramka, p.ramka) << p.atrybuty;
        if (p.szary)
            EXPECT_EQ(prost[0].wypelnienie, qRgb(*p.szary, *p.szary, *p.szary)) << p.atrybuty;
        else
            EXPECT_FALSE(prost[0].wypelnienie) << p.atrybuty;
    }
    // With neither frame nor fill, no rectangle is recorded at all.
    Strona s;
    auto bez = element(QStringLiteral("<prostokat ramka='nie'><tekst>a</tekst></prostokat>"));
    s.dwaPrzebiegi(*bez);
    EXPECT_TRUE(s.rejestrator.prostokaty().empty());
}

// Children move x to 300, print a text down to 2930, then set y back up to 2950. The block ends at
// the lowest point reached (2930) and returns x to 0.
TEST(WWE_Blok, EndsAtTheLowestPointItsChildrenReached) {
    Strona s;
    auto b = element(QStringLiteral("<blok><przesun x='300'/><tekst>a</tekst><ustaw y='2950'/></blok>"));
    const auto [pomiar, druk] = s.dwaPrzebiegi(*b);
    EXPECT_DOUBLE_EQ(pomiar, 2930);
    EXPECT_DOUBLE_EQ(druk, 2930);
    EXPECT_DOUBLE_EQ(s.k.aAt.x, 0);
    // The lower boundary is back to what it was outside the block.
    EXPECT_FALSE(s.k.nDolnaGranica);
}

// The block's bottom from the measure pass, 2960 − 100 = 2860, becomes the lower boundary during
// printing. The bottom-aligned small text therefore lands on the same line bottom as the 100-high
// one.
TEST(WWE_Blok, PublishesItsMeasuredBottomToItsChildren) {
    Strona s;
    auto b = element(QStringLiteral("<blok><wLinii><tekst czcionka='100'>a</tekst>"
                                    "<tekst wyrownaniePionowe='dol'>b</tekst></wLinii></blok>"));
    s.dwaPrzebiegi(*b);
    // The small text sits on the bottom of the line (2860), beside the tall one.
    EXPECT_EQ(ysTekstow(s.rejestrator), (std::vector<double>{2860, 2860}));
}

// Prints only when the named value is a non-blank string or a non-zero number. The name is matched
// regardless of case, and a blank name never matches. A skipped branch leaves y at 2960 instead of
// 2930.
TEST(WWE_Jesli, PrintsOnlyForAPresentValue) {
    struct Przypadek {
        QVariant wartosc;
        const char* nazwa;
        bool drukuje;
    };
    const Przypadek przypadki[] = {{QStringLiteral("x"), "Rabat", true},
                                   {QStringLiteral("  "), "rabat", false},
                                   {QVariant(), "rabat", false},
                                   {0, "rabat", false},
                                   {1, "RABAT", true},
                                   {1, " ", false}};
    for (const Przypadek& p : przypadki) {
        Strona s;
        s.kontekst.UstawWartosc(QStringLiteral("rabat"), p.wartosc);
        auto j = element(QStringLiteral("<jesli jest='%1'><tekst>a</tekst></jesli>").arg(QString::fromUtf8(p.nazwa)));
        const auto [pomiar, druk] = s.dwaPrzebiegi(*j);
        EXPECT_EQ(s.rejestrator.teksty().size(), p.drukuje ? 1u : 0u) << p.nazwa;
        EXPECT_DOUBLE_EQ(druk, p.drukuje ? 2930 : 2960) << p.nazwa;
    }
}

// Every child starts at the line's top 1000 and hangs down by its own height (970, 940, 960). The
// move applies to the children after it, putting 'c' at x 200. The line ends at its lowest child
// (940), records that as the occupied area's bottom, and returns x to 0.
TEST(WWE_WLinii, ChildrenStartOnOneLine) {
    Strona s;
    auto l = element(QStringLiteral("<wLinii><tekst czcionka='30'>a</tekst><przesun x='200'/>"
                                    "<tekst czcionka='60'>b</tekst><tekst czcionka='40'>c</tekst></wLinii>"));
    const auto [pomiar, druk] = s.dwaPrzebiegi(*l, 1000.0);
    EXPECT_DOUBLE_EQ(pomiar, 940);
    EXPECT_DOUBLE_EQ(druk, 940);
    EXPECT_EQ(ysTekstow(s.rejestrator), (std::vector<double>{970, 940, 960}));
    EXPECT_DOUBLE_EQ(s.rejestrator.teksty()[2].a.x, 200);
    EXPECT_DOUBLE_EQ(s.k.aAt.x, 0);
    EXPECT_EQ(s.k.aObszar[1], 940.0);
}

// The upward move does not lift the text, which still sits at 1000 − 30. An empty line leaves y
// untouched in both passes.
TEST(WWE_WLinii, EmptyLineAndUpwardMoves) {
    Strona s;
    auto l = element(QStringLiteral("<wLinii><przesun y='50'/><tekst>a</tekst></wLinii>"));
    const auto [pomiar, druk] = s.dwaPrzebiegi(*l, 1000.0);
    EXPECT_DOUBLE_EQ(pomiar, 970);
    EXPECT_EQ(ysTekstow(s.rejestrator), (std::vector<double>{970}));
    Strona s2;
    auto pusta = element(QStringLiteral("<wLinii/>"));
    EXPECT_EQ(s2.dwaPrzebiegi(*pusta, 800.0), (std::pair<double, double>{800, 800}));
}

// minX and maxX are taken as fractions of the page width 2110 or as plain values. They narrow the
// area the children see: a right-aligned text ends at the narrowed right edge. Afterwards x, the
// full available area and the text's y of 2930 are back. With minX 300 above maxX 200, the right
// edge is 200.
TEST(WWE_DostepnyObszar, NarrowsTheAreaForItsChildren) {
    struct Przypadek {
        const char* atrybuty;
        double startX, tekstX, prawa;
    };
    const Przypadek przypadki[] = {
        {"", 100, 100, 2110},
        {"minX='50%' maxX='100%'", 100, 1055, 2110},
        {"minX='50%'", 1500, 1500, 2110},
        {"minX='0%' maxX='50%'", 100, 100, 1055},
        {"minX='300' maxX='200'", 0, 300, 200},
    };
    for (const Przypadek& p : przypadki) {
        Strona s;
        auto d = element(QStringLiteral("<dostepnyObszar %1><tekst wyrownanie='prawo' dlugosc='0'>ab</tekst></dostepnyObszar>")
                             .arg(QString::fromUtf8(p.atrybuty)));
        s.k.Reset(1);
        s.k.aAt.x = p.startX;
        d->Drukuj(s.k);
        // A right-aligned text ends at the right edge it was given.
        EXPECT_DOUBLE_EQ(s.rejestrator.teksty()[0].a.x + 30, p.prawa) << p.atrybuty;
        EXPECT_DOUBLE_EQ(s.k.aAt.x, p.startX) << p.atrybuty;
        EXPECT_EQ(s.k.aDostepnyObszar, (Pole4{0, 0, 2110, 2960})) << p.atrybuty;
        EXPECT_DOUBLE_EQ(s.k.aAt.y, 2930) << p.atrybuty;
    }
    Strona s;
    // With no children nothing is measured, so nMinYElementy stays unset.
    auto pusty = elementTypu<WWE_DostepnyObszar>(QStringLiteral("<dostepnyObszar minX='10'/>"));
    s.dwaPrzebiegi(*pusty);
    EXPECT_FALSE(pusty->nMinYElementy);
}

// Compression {start 2000, factor 0.5} halves relative vertical moves: y 10 becomes 5, and 50% of
// 2960 (1480) becomes 740. X moves are not compressed, and 50% of x is 1055. ustaw places y
// absolutely, with no compression (0, 2960, 300).
TEST(WWE_PrzesunUstaw, MoveAndSetThePosition) {
    struct Przypadek {
        const char* xml;
        double x, y; // from {100, 1000} with compression 0.5 in force
    };
    const Przypadek przypadki[] = {
        {"<przesun/>", 100, 1000},
        {"<przesun x='-10' y='10'/>", 90, 1005},
        {"<przesun y='-10'/>", 100, 995},
        {"<przesun x='50%' y='50%'/>", 100 + 1055, 1000 + 740},
        {"<ustaw x='0%' y='0%'/>", 0, 0},
        {"<ustaw x='100%' y='100%'/>", 2110, 2960},
        {"<ustaw y='300'/>", 100, 300},
    };
    for (const Przypadek& p : przypadki) {
        Strona s;
        auto e = element(QString::fromUtf8(p.xml));
        s.k.Reset(1);
        s.k.aAt = {100, 1000};
        s.k.WymienKompresjePionowa(std::array<double, 2>{2000, 0.5});
        e->Drukuj(s.k);
        EXPECT_DOUBLE_EQ(s.k.aAt.x, p.x) << p.xml;
        EXPECT_DOUBLE_EQ(s.k.aAt.y, p.y) << p.xml;
    }
}

// Measured from 700, the content reaches 500 (block), 470 (text) and 100 (move). Its 600 must fit
// into 700 − 400 = 300, so the factor is 0.5. When printing, the block ends at 600, the 30-high
// text shrinks to 15 (585), and −370 becomes −185, ending at 400. The compression is then restored
// to {0, 1}.
TEST(WWE_KompresujPionowo, SqueezesContentDownToItsLimit) {
    Strona s;
    auto e = elementTypu<WWE_KompresujPionowo>(QStringLiteral(
        "<kompresujPionowo minY='400'><blok><przesun y='-200'/></blok><tekst>x</tekst><przesun y='-370'/></kompresujPionowo>"));
    const auto [pomiar, druk] = s.dwaPrzebiegi(*e, 700.0);
    EXPECT_DOUBLE_EQ(*e->nZmierzonaKompresja, 0.5);
    EXPECT_DOUBLE_EQ(pomiar, 400);
    EXPECT_DOUBLE_EQ(druk, 400);
    // The block that ended at 500 when measured ends at 600: the text starts half a line lower.
    EXPECT_EQ(ysTekstow(s.rejestrator), (std::vector<double>{585}));
    EXPECT_EQ(s.k.WymienKompresjePionowa(), (std::array<double, 2>{0.0, 1.0}));
}

// A minY at or below the content's end (50 < 100) needs no squeezing, giving a factor of 1. A minY
// at or above the start gives 0, and the content collapses onto 700. A percentage leaves the
// content uncompressed here.
TEST(WWE_KompresujPionowo, FactorStaysWithinZeroAndOne) {
    struct Przypadek {
        const char* minY;
        double czynnik, koniec;
    };
    // Start 700, content down to 100.
    const Przypadek przypadki[] = {{"50", 1.0, 100}, {"700", 0.0, 700}, {"800", 0.0, 700}, {"50%", 1.0, 100}};
    for (const Przypadek& p : przypadki) {
        Strona s;
        auto e = elementTypu<WWE_KompresujPionowo>(
            QStringLiteral("<kompresujPionowo minY='%1'><przesun y='-600'/></kompresujPionowo>").arg(QString::fromUtf8(p.minY)));
        const auto [pomiar, druk] = s.dwaPrzebiegi(*e, 700.0);
        EXPECT_DOUBLE_EQ(*e->nZmierzonaKompresja, p.czynnik) << p.minY;
        EXPECT_DOUBLE_EQ(pomiar, p.koniec) << p.minY;
        EXPECT_DOUBLE_EQ(druk, p.koniec) << p.minY;
    }
}

namespace {

// The distinct left and right x edges of all recorded rectangles, sorted, which gives the column
// boundaries of a table.
std::vector<double> krawedzieRamek(const Rejestrator& r) {
    std::vector<double> x;
    for (const auto& o : r.prostokaty()) {
        if (std::find(x.begin(), x.end(), o.a.x) == x.end()) x.push_back(o.a.x);
        if (std::find(x.begin(), x.end(), o.b.x) == x.end()) x.push_back(o.b.x);
    }
    std::sort(x.begin(), x.end());
    return x;
}

} // namespace

// The table starts at the area's left edge 10, not at the moved x 50. Its columns are 30 absolute,
// 50% of the 200-wide area (100), and the remainder 70, giving edges 10, 40, 140, 210.
TEST(WWE_Tabela, ColumnWidthsFromNumbersPercentagesAndTheRest) {
    Strona s;
    auto d = element(QStringLiteral(
        "<dostepnyObszar minX='10' maxX='210'><przesun x='50'/><tabela>"
        "<szerokosc kolumny='30'/><szerokosc kolumny='50%'/><szerokosc/>"
        "<wiersz><pole/><pole/><pole/></wiersz></tabela></dostepnyObszar>"));
    s.dwaPrzebiegi(*d);
    EXPECT_EQ(krawedzieRamek(s.rejestrator), (std::vector<double>{10, 40, 140, 210}));
}

// The tallest cell, 95, is both the cell's and the row's measured height. Indent 5 on each side
// makes the row 105. The row conditional on the absent 'brak' is skipped, while the row with a
// blank name prints at 10. So 800 − 105 − 10 = 685. The three frames are row one's two columns
// plus the last row's single cell.
TEST(WWE_Tabela, RowHeightIsTheTallestCellPlusMargins) {
    Strona s;
    auto t = elementTypu<WWE_Tabela>(QStringLiteral(
        "<tabela wciecie='5'><szerokosc kolumny='100'/><szerokosc kolumny='100'/>"
        "<wiersz><pole><tekst czcionka='95'>a</tekst></pole><pole><tekst czcionka='40'>b</tekst></pole>"
        "<pole><tekst>poza kolumnami</tekst></pole></wiersz>"
        "<wiersz jesliJest='brak'><pole><tekst>c</tekst></pole></wiersz>"
        "<wiersz jesliJest=' '><pole/></wiersz></tabela>"));
    const auto [pomiar, druk] = s.dwaPrzebiegi(*t, 800.0);
    EXPECT_DOUBLE_EQ(*t->aWiersze[0]->aPola[0]->nZmierzonaWysokoscPola, 95);
    EXPECT_DOUBLE_EQ(*t->aWiersze[0]->nZmierzonaWysokoscWiersza, 95);
    // Row one is 105 tall, the row that depends on a missing value takes nothing, the last
    // row has no content and is 10 tall.
    EXPECT_DOUBLE_EQ(pomiar, 685);
    EXPECT_DOUBLE_EQ(druk, 685);
    const auto prost = s.rejestrator.prostokaty();
    ASSERT_EQ(prost.size(), 3u);
    EXPECT_DOUBLE_EQ(prost[0].a.y, 695);
    EXPECT_DOUBLE_EQ(prost[1].a.y, 695);
    EXPECT_DOUBLE_EQ(prost[0].b.y, 800);
    // The cell past the declared columns is left out.
    EXPECT_EQ(s.rejestrator.teksty().size(), 2u);
}

// The title (30) and the frameless table's row (30) both fall inside the one frame: 2960 down to
// 2900.
TEST(WWE_Tabela, FrameAroundTextAndTableHoldsBoth) {
    Strona s;
    auto r = element(QStringLiteral("<prostokat><tekst>tytul</tekst><tabela ramka='nie'><szerokosc/><wiersz><pole>"
                                    "<tekst>a</tekst></pole></wiersz></tabela></prostokat>"));
    s.dwaPrzebiegi(*r);
    const auto prost = s.rejestrator.prostokaty();
    ASSERT_EQ(prost.size(), 1u);
    EXPECT_DOUBLE_EQ(prost[0].b.y, 2960);
    EXPECT_DOUBLE_EQ(prost[0].a.y, 2900);
}

// Where both are given, numer wins over nr (row "2", field "m"), and a field without them falls
// back to its opis. Only the first opisGorny and the first opisDolny are kept. A 25% width is
// stored as the fraction 0.25, and 120 as an absolute width. An empty <szerokosc/> has neither. A
// field holding only a space has no content.
TEST(WWE_FormularzTabela, ReadsColumnsHeaderRowsAndBoxes) {
    auto t = elementTypu<WWE_FormularzTabela>(QStringLiteral(
        "<formularzTabela nrPierwszegoPola='3' numerPierwszegoPola='5'>"
        "<szerokosc kolumny='25%'/><szerokosc kolumny='120'/><szerokosc/>"
        "<naglowek><pole>A</pole><pole/></naglowek>"
        "<wiersz nr='1' numer='2'><opis>x</opis><opisGorny>g</opisGorny><opisDolny>d</opisDolny><opisDolny>e</opisDolny>"
        "<pole opis='o' nr='n' numer='m' zero='tak' typ='n'>1</pole><pole opis='o'> </pole></wiersz></formularzTabela>"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->nNumerPierwszegoPola, 5);
    ASSERT_EQ(t->aSzerokosciKolumn.size(), 3u);
    EXPECT_EQ(t->aSzerokosciKolumn[0].ulamek, 0.25);
    EXPECT_EQ(t->aSzerokosciKolumn[1].bezwzgledna, 120.0);
    EXPECT_FALSE(t->aSzerokosciKolumn[2].bezwzgledna || t->aSzerokosciKolumn[2].ulamek);
    EXPECT_EQ(t->aNaglowek.size(), 2u);
    const auto& w = *t->aWiersze[0];
    EXPECT_EQ(w.cNumer, QStringLiteral("2"));
    KontekstWydruku k;
    EXPECT_EQ(w.oTrescOpisGorny->Przetworz(k), QStringLiteral("g"));
    EXPECT_EQ(w.oTrescOpisDolny->Przetworz(k), QStringLiteral("d"));
    EXPECT_EQ(w.aPola[0]->cNumer, QStringLiteral("m"));
    EXPECT_TRUE(w.aPola[0]->lZero);
    EXPECT_EQ(w.aPola[1]->cNumer, QStringLiteral("o"));
    EXPECT_FALSE(w.aPola[1]->oZawartosc);
}

// Type n formats to two decimals with a comma, and c does the same. C drops the decimals. s keeps
// the text as is. 'ns' formats like n but aligns like s. Zero, empty or unparseable input gives an
// empty string unless the zero flag yields "0,00". The alignment output is 0 without a type, 1 for
// numeric types and 2 with s.
TEST(WWE_FormularzTabela, ValueFormatting) {
    struct Przypadek {
        const char* tekst;
        std::optional<QString> typ;
        bool zero;
        const char* wynik;
        int wyrownanie;
    };
    const Przypadek przypadki[] = {
        {"1 234,4", QStringLiteral("n"), false, "1 234,40", 1},
        {"1 234,4", QStringLiteral("C"), false, "1 234", 1},
        {"1 234,4", QStringLiteral("c"), false, "1 234,40", 1},
        {"1 234,4", QStringLiteral("s"), false, "1 234,4", 2},
        {"1 234,4", std::nullopt, false, "1 234,4", 0},
        {"1 234,4", QStringLiteral("ns"), false, "1 234,40", 2},
        {"0", QStringLiteral("n"), false, "", 1},
        {"", QStringLiteral("n"), false, "", 1},
        {"abc", QStringLiteral("n"), false, "", 1},
        {"abc", QStringLiteral("n"), true, "0,00", 1},
    };
    for (const Przypadek& p : przypadki) {
        int w = -1;
        EXPECT_EQ(formatujWartoscPola(QString::fromUtf8(p.tekst), p.typ, p.zero, w), QString::fromUtf8(p.wynik)) << p.tekst;
        EXPECT_EQ(w, p.wyrownanie) << p.tekst;
    }
    // A row label gets a trailing dot unless it already ends with a colon.
    EXPECT_EQ(etykietaWiersza(QStringLiteral("12")), QStringLiteral("12."));
    EXPECT_EQ(etykietaWiersza(QStringLiteral("12:")), QStringLiteral("12:"));
    for (auto [numer, wynik] : std::vector<std::pair<const char*, const char*>>{
             {"7", "7."}, {"7a", "7a."}, {"Razem", "Razem"}, {"7:", "7:"}, {" 8 ", "8."}})
        EXPECT_EQ(etykietaPola(QString::fromUtf8(numer), 1), QString::fromUtf8(wynik));
    // Without its own label, a field uses the running number passed in: 4 becomes "4.".
    EXPECT_EQ(etykietaPola(std::nullopt, 4), QStringLiteral("4."));
}

// In the area 100..1900, the declared columns are packed from the right edge: 300 (1600..1900),
// then 10% of 1800 (1420..1600). The width left over forms one more box at the left. An empty
// <szerokosc/> takes 100 here. With no widths, one box spans the whole area.
TEST(WWE_FormularzTabela, ColumnsPackedAgainstTheRightEdge) {
    struct Przypadek {
        const char* szerokosci;
        std::vector<double> krawedzie;
    };
    const Przypadek przypadki[] = {
        {"<szerokosc kolumny='10%'/><szerokosc kolumny='300'/>", {100, 1420, 1600, 1900}},
        {"<szerokosc/>", {100, 1800, 1900}},
        {"", {100, 1900}},
    };
    for (const Przypadek& p : przypadki) {
        Strona s;
        const QString h = QStringLiteral("<pole>a</pole><pole>b</pole><pole>c</pole>");
        auto d = element(QStringLiteral("<dostepnyObszar minX='100' maxX='1900'><formularzTabela>%1<naglowek>%2</naglowek>"
                                        "</formularzTabela></dostepnyObszar>")
                             .arg(QString::fromUtf8(p.szerokosci), h));
        s.dwaPrzebiegi(*d);
        EXPECT_EQ(krawedzieRamek(s.rejestrator), p.krawedzie) << p.szerokosci;
    }
}

// 20% of 1800 is 360 (1240..1600), then 300 (1600..1900), and 100..1240 is left over. The value
// 1234.4 under typ='n' prints as "1 234,40".
TEST(WWE_FormularzTabela, ColumnsRowsAndNumberedBoxes) {
    Strona s;
    s.kontekst.UstawWartosc(QStringLiteral("kwota"), 1234.4);
    auto d = element(QStringLiteral(
        "<dostepnyObszar minX='100' maxX='1900'><formularzTabela>"
        "<szerokosc kolumny='20%'/><szerokosc kolumny='300'/>"
        "<naglowek><pole>A</pole><pole>B</pole><pole>C</pole><pole>nadmiar</pole></naglowek>"
        "<wiersz nr='12'><opis>Przychód</opis>"
        "<pole typ='n'>{kwota}</pole><pole nr='7a'>x</pole></wiersz>"
        "<wiersz><pole/><pole>y</pole></wiersz>"
        "</formularzTabela></dostepnyObszar>"));
    s.dwaPrzebiegi(*d, 2000.0);
    EXPECT_EQ(krawedzieRamek(s.rejestrator), (std::vector<double>{100, 1240, 1600, 1900}));
    QStringList teksty;
    for (const auto& o : s.rejestrator.teksty()) teksty << o.tekst;
    // The last three header cells over the three columns (the first has no column), the row number,
    // the description, box labels numbered from 1 (a box with its own label still takes a
    // number, an empty box none) and the values.
    EXPECT_EQ(teksty, (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("nadmiar"), QStringLiteral("12."),
                                   QStringLiteral("Przychód"), QStringLiteral("1."), QStringLiteral("1 234,40"),
                                   QStringLiteral("7a."), QStringLiteral("x"), QStringLiteral("3."), QStringLiteral("y")}));
    // All frames of a row share their bottom edge.
    const auto prost = s.rejestrator.prostokaty();
    // The first three frames belong to the header, so frames 3 to 5 are those of the first row.
    ASSERT_GE(prost.size(), 6u);
    EXPECT_DOUBLE_EQ(prost[3].a.y, prost[4].a.y);
    EXPECT_DOUBLE_EQ(prost[4].a.y, prost[5].a.y);
}
