// The preview window: rows as the e-declaration and its parts add them, the marks of values
// that failed their checks, and the window's layout (scroll bar only when the rows do not fit).
#include "EDeclarationFixture.h"

#include "edeclaration/EDeklaracjaInterfejs.h"
#include "tests/support/GuiEnvironment.h"

#include <QDialog>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

using edeclaration::EDeklaracjaInterfejs;

namespace {

TEST(Preview, RowsStartThemselvesAndCellsDefaultToValid) {
    EDeklaracjaInterfejs o(nullptr);
    o.DodajPole(20, 100, QStringLiteral("a"));
    o.DodajOpis(40, QStringLiteral("b"));
    o.NowyWierszOpisu().DodajOpis(20, QStringLiteral("c"));
    ASSERT_EQ(o.wiersze().size(), 2u);
    EXPECT_EQ(o.wiersze()[0].nWysokosc, 30);
    EXPECT_EQ(o.wiersze()[1].nWysokosc, 15);
    EXPECT_TRUE(o.lWszystkiePolaOK);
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
    p.Stworz();
    static_cast<edeclaration::EDeklaracjaAdresPolski&>(*p.oAdres->oAdres).cPoczta = QStringLiteral("   ");
    EDeklaracjaInterfejs o(nullptr);
    p.WypelnijWierszeIntefejsu(o);
    const auto& w = o.wiersze();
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
    for (int extra : {0, 1}) {
        EDeklaracjaInterfejs o(nullptr);
        // The data window's content area is 600 - 110 high.
        for (int i = 0; i < 16; ++i)
            o.NowyWierszPola().DodajPole(20, 100, QString::number(i), i != 3);
        o.NowyWiersz(10 + extra);
        std::unique_ptr<QDialog> d = o.zbuduj();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("E-Deklaracja"));
        EXPECT_EQ(d->size(), QSize(600, 600));
        auto* area = d->findChild<QScrollArea*>(QStringLiteral("obszar"));
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->verticalScrollBarPolicy(), extra ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        const QList<QLineEdit*> cells = area->widget()->findChildren<QLineEdit*>();
        ASSERT_EQ(cells.size(), 16);
        for (QLineEdit* c : cells)
            EXPECT_FALSE(c->isEnabled());
        EXPECT_EQ(cells[0]->geometry(), QRect(20, 5, 100, 20)) << "rows hang from the top, cells centred";
        EXPECT_TRUE(cells[3]->property("wymagane").toBool());
    }
    EDeklaracjaInterfejs notes(nullptr, true);
    EXPECT_EQ(notes.zbuduj()->size(), QSize(600, 300));
}

} // namespace
