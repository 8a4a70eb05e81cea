// The preview window: rows as the e-declaration and its parts add them, the marks of values
// that failed their checks, and the window's layout (scroll bar only when the rows do not fit).
#include "EDeclarationFixture.h"

#include "edeclaration/EDeklaracjaInterfejs.h"
#include "returns/pit37/edeclaration/EDeklaracjaPit37.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PageLayoutCheck.h"

#include <QDialog>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

using edeclaration::EDeklaracjaInterfejs;

namespace {

TEST(Preview, RowsStartThemselvesAndCellsDefaultToValid) {
    // DodajPole with no open row starts a row. DodajOpis adds to that same row, and only
    // NowyWierszOpisu starts the second. The first row holds a field, so it is 30 high; the second
    // holds only a description, so it is 15 high.
    EDeklaracjaInterfejs o(nullptr);
    o.DodajPole(20, 100, QStringLiteral("a"));
    o.DodajOpis(40, QStringLiteral("b"));
    o.NowyWierszOpisu().DodajOpis(20, QStringLiteral("c"));
    ASSERT_EQ(o.wiersze().size(), 2u);
    EXPECT_EQ(o.wiersze()[0].nWysokosc, 30);
    EXPECT_EQ(o.wiersze()[1].nWysokosc, 15);
    EXPECT_TRUE(o.lWszystkiePolaOK);
    // The fourth argument false marks the cell as failed. That turns lWszystkiePolaOK, which
    // starts true, to false.
    o.DodajPole(20, 100, QStringLiteral("x"), false);
    EXPECT_FALSE(o.lWszystkiePolaOK);
}

TEST(Preview, PersonRowsMarkWhatFailedItsCheck) {
    edeclaration::EDeklaracjaOsobaFizyczna p;
    p.cRola = QStringLiteral("Podatnik");
    auto id = std::make_unique<edeclaration::EDeklaracjaIdentyfikatorOsobyFizycznej>();
    id->nWyborNIPPESEL = 1;
    id->cPESEL = QStringLiteral("8003151234");
    id->cDataUrodzenia = QStringLiteral("1980-03-15");
    id->cImiePierwsze = QStringLiteral("Jan");
    p.oOsoba = std::move(id);
    // The static_cast below relies on Stworz() having created a Polish address under oAdres.
    p.Stworz();
    static_cast<edeclaration::EDeklaracjaAdresPolski&>(*p.oAdres->oAdres).cPoczta = QStringLiteral("   ");
    EDeklaracjaInterfejs o(nullptr);
    p.WypelnijWierszeIntefejsu(o);
    const auto& w = o.wiersze();
    // Row 0 has no cells. Rows 1 and 2 hold the role and the identifier kind as descriptions. Row
    // 3 holds the ten-digit PESEL marked failed, followed by a valid cell. Row 5's second cell
    // fails for lack of a surname.
    ASSERT_GE(w.size(), 6u);
    EXPECT_TRUE(w[0].aPola.empty());
    EXPECT_EQ(w[1].aPola[0].opis.cWartosc, QStringLiteral("Podatnik"));
    EXPECT_EQ(w[2].aPola[0].opis.cWartosc, QStringLiteral("PESEL"));
    EXPECT_EQ(w[3].aPola[0].pole.cWartosc, QStringLiteral("8003151234"));
    EXPECT_FALSE(w[3].aPola[0].pole.lOK) << "ten digits are no PESEL";
    EXPECT_TRUE(w[3].aPola[1].pole.lOK);
    EXPECT_TRUE(w[5].aPola[0].pole.lOK);
    EXPECT_FALSE(w[5].aPola[1].pole.lOK) << "no surname";
    EXPECT_EQ(w.back().aPola.size(), 1u) << "a post office of blanks shows no box";
}

TEST(Preview, ScrollBarOnlyWhenTheRowsDoNotFit) {
    // The content area is 600 - 110 high, less what header lines wrapped in the font at hand take.
    const int obszar = EDeklaracjaInterfejs(nullptr).zbuduj()->findChild<QScrollArea*>(QStringLiteral("obszar"))->height();
    EXPECT_GT(obszar, 450);
    EXPECT_LE(obszar, 490);
    // There are 15 field rows of 30 each, which take 450, and a spacer row fills the rest of the
    // area. For example, with an area 480 high the spacer is 30 and the rows fit exactly. With
    // extra 1 the spacer is 31, the rows overflow by one pixel, and the scroll bar is forced on.
    for (int extra : {0, 1}) {
        EDeklaracjaInterfejs o(nullptr);
        for (int i = 0; i < 15; ++i)
            o.NowyWierszPola().DodajPole(20, 100, QString::number(i), i != 3);
        o.NowyWiersz(obszar - 15 * 30 + extra);
        std::unique_ptr<QDialog> d = o.zbuduj();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("E-Deklaracja"));
        EXPECT_EQ(d->size(), QSize(600, 600));
        auto* area = d->findChild<QScrollArea*>(QStringLiteral("obszar"));
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->verticalScrollBarPolicy(), extra ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        const QList<QLineEdit*> cells = area->widget()->findChildren<QLineEdit*>();
        ASSERT_EQ(cells.size(), 15);
        // All preview cells are disabled, so the window only shows values.
        for (QLineEdit* c : cells)
            EXPECT_FALSE(c->isEnabled());
        // A cell 20 high in a row 30 high sits at top 5, and its x and width are the ones
        // DodajPole was given.
        EXPECT_EQ(cells[0]->geometry(), QRect(20, 5, 100, 20)) << "rows hang from the top, cells centred";
        EXPECT_TRUE(cells[3]->property("wymagane").toBool());
    }
    // With the second constructor argument true the window is 600 by 300, half the height.
    EDeklaracjaInterfejs notes(nullptr, true);
    EXPECT_EQ(notes.zbuduj()->size(), QSize(600, 300));
}

// Values longer than their cells: a joint PIT-37 of spouses with long names, an office and an
// address of the longest kinds; every value reads whole, nothing overprints.
TEST(Preview, LongValuesReadWhole) {
    edecltest::Env env;
    std::unique_ptr<engine::FormularzZestawienie> z = env.set();
    // The set is joint, so both spouses' data are filled with the longest values.
    edecltest::composeSet(*z, 2, false);
    const QString urzad = QStringLiteral("PIERWSZY WIELKOPOLSKI URZĄD SKARBOWY W POZNANIU");
    for (int osoba : {1, 2}) {
        engine::DaneOsobowe& d = z->aDaneOsobowe[osoba];
        d[2] = urzad;
        d[3] = QStringLiteral("Brzęczyszczykiewicz-Konstantynopolitańska");
        d[4] = QStringLiteral("Maksymilianna");
        d[15] = QStringLiteral("WARMIŃSKO-MAZURSKIE");
        d[16] = QStringLiteral("KĘDZIERZYŃSKO-KOZIELSKI");
        d[17] = QStringLiteral("KĘDZIERZYN-KOŹLE");
        d[18] = QStringLiteral("Aleja Księcia Józefa Poniatowskiego");
        d[19] = QStringLiteral("1234A");
        d[20] = QStringLiteral("567B");
        d[21] = QStringLiteral("Kędzierzyn-Koźle");
        d[23] = QStringLiteral("Kędzierzyn-Koźle 1");
    }
    engine::FormularzDane* pit37 = z->ZnajdzFormularz(1, QStringLiteral("PIT37"));
    pit37->T(9, urzad);
    z->StworzEDeklaracje(pit37);
    auto* e = dynamic_cast<edeclaration::EDeklaracjaPit37*>(z->ZnajdzEDeklaracje(pit37));
    ASSERT_NE(e, nullptr);
    std::unique_ptr<QDialog> okno;
    auto previous = EDeklaracjaInterfejs::ustawPokazywanie([&okno](const EDeklaracjaInterfejs& o) { okno = o.zbuduj(); });
    e->Podglad();
    EDeklaracjaInterfejs::ustawPokazywanie(previous);
    ASSERT_NE(okno, nullptr);
    QStringList wartosci;
    for (QLineEdit* c : okno->findChildren<QLineEdit*>())
        wartosci << c->text();
    for (const QString& v : {urzad, QStringLiteral("Aleja Księcia Józefa Poniatowskiego"), QStringLiteral("WARMIŃSKO-MAZURSKIE")})
        EXPECT_TRUE(wartosci.contains(v)) << v.toStdString();
    // widgetTextsThatDoNotFit lists texts that are clipped or overprinted; an empty join means
    // every value is drawn whole.
    EXPECT_EQ(testsupport::widgetTextsThatDoNotFit(*okno).join(QLatin1Char('\n')).toStdString(), "");
}

// A cell grows to its value and pushes the cells after it along its row; what no longer fits
// the row goes under it.
TEST(Preview, ALongCellPushesItsRowAlong) {
    EDeklaracjaInterfejs o(nullptr);
    const QString dluga = QStringLiteral("Aleja Księcia Józefa Poniatowskiego");
    // The long address cannot fit in 60 pixels, so the cell widens. The next cell then ignores its
    // x of 100 and starts 10 pixels after the widened cell's right edge.
    o.NowyWierszPola().DodajPole(20, 60, dluga).DodajPole(100, 60, QStringLiteral("12"));
    // At x 300 and width 200, the doubled address no longer fits the row, so it wraps under the
    // row's first line at x 20.
    o.NowyWierszPola().DodajPole(20, 100, QStringLiteral("a")).DodajPole(300, 200, dluga + u' ' + dluga);
    o.NowyWierszPola().DodajPole(20, 100, QStringLiteral("b"));
    std::unique_ptr<QDialog> d = o.zbuduj();
    const QList<QLineEdit*> c = d->findChild<QScrollArea*>(QStringLiteral("obszar"))->widget()->findChildren<QLineEdit*>();
    ASSERT_EQ(c.size(), 5);
    EXPECT_EQ(c[0]->geometry().topLeft(), QPoint(20, 5));
    EXPECT_GT(c[0]->width(), 60);
    EXPECT_EQ(c[1]->geometry().topLeft(), QPoint(c[0]->geometry().right() + 1 + 10, 5)) << "pushed along";
    EXPECT_EQ(c[2]->geometry().topLeft(), QPoint(20, 35));
    EXPECT_EQ(c[3]->geometry().left(), 20) << "under its row's first line";
    EXPECT_EQ(c[3]->geometry().top(), 35 + 25);
    // Row 1 takes 30 and row 2 takes 30 plus 25 for its wrapped line, so row 3 begins at 85. Its
    // cell is centred 5 lower, at 90.
    EXPECT_EQ(c[4]->geometry().top(), 30 + 30 + 25 + 5) << "the next row starts below the grown one";
    EXPECT_EQ(testsupport::widgetTextsThatDoNotFit(*d).join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
