// The information forms' browser and the two amounts windows: shapes given on opening, the
// fields and their names, the income kept by the PIT-11 window, the arrow keys, accept/cancel.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/Values.h"
#include "wizards/PrzegladarkaPit11.h"
#include "wizards/SumyPit11.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>

namespace pit11_browser_test {

using suite::D;
using suite::Decimal;
using suite::Value;
using wizards::KomorkaBloku;
using wizards::OknoZrodelPit11;
using wizards::PrzegladarkaPit11;
using wizards::PrzegladarkaPit11Zrodla;
using wizards::PrzegladarkaPit40A11AZrodla;

// Types the text into the named field's editor, then calls the field's killInputFocus handler when
// one is set, as leaving the field would. The tests never move real focus, so whatever the window
// does when a field is left only runs through this call. The name must have a field, or the lookup
// dereferences null.
void wpisz(OknoZrodelPit11& o, const QString& nazwa, const QString& tekst) {
    auto* p = static_cast<suite::POLEZLOTOWKI*>(o.znajdzPole(nazwa)->oPole.data());
    p->edytor()->setText(tekst);
    if (p->killInputFocus) p->killInputFocus(*p);
}

// The flag picks the window class: true gives the PIT-11 sources window, false the PIT-40A/11A
// one. Both get the block by reference, so the tests read the block itself after opening,
// accepting or cancelling.
std::unique_ptr<OknoZrodelPit11> otworz(bool pit11, Value& blok, const QString& opis = QStringLiteral("Formularz PIT-11")) {
    if (pit11) return std::make_unique<PrzegladarkaPit11Zrodla>(opis, blok);
    return std::make_unique<PrzegladarkaPit40A11AZrodla>(opis, blok);
}

TEST(PrzegladarkaPit11Zrodla, OpeningANewFormShapesItsBlockAndNamesTheFields) {
    struct Case {
        bool pit11;
        QString tytul;
        int pol; // fields in the window
        QString pierwsze, ostatnie;
        int zerowych; // numbers in the block after opening
    };
    // The title is the kind's caption followed by the description. The PIT-11 window has 46
    // fields, from 1.1.1 to 3.2.1, and its block holds 56 zeros. The PIT-40A/11A window has 6
    // fields, from 1.1.1 to 2.2.1, and 4 zeros. So two of that block's cells are not zero numbers.
    const Case cases[] = {
        {true, QStringLiteral("PIT-11 Formularz PIT-11"), 46, QStringLiteral("1.1.1"),
         QStringLiteral("3.2.1"), 56},
        {false, QStringLiteral("Pit-40A/11A Formularz PIT-11"), 6, QStringLiteral("1.1.1"), QStringLiteral("2.2.1"), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pit11);
        // Starting from an empty array shows that opening reshapes the block into the kind's new
        // block.
        Value blok = Value::Array{};
        auto o = otworz(c.pit11, blok);
        EXPECT_EQ(o->windowTitle(), c.tytul);
        EXPECT_EQ(blok, c.pit11 ? wizards::NowyBlokPit11() : wizards::NowyBlokPit40A());
        // Walks the block as tables, then rows, then cells, counting only cells that are numbers
        // equal to zero; empty cells add nothing.
        int liczb = 0;
        for (const Value& t : blok.toArray())
            for (const Value& w : t.toArray())
                for (const Value& k : w.toArray()) liczb += k.isNumber() && k.toNumber() == Decimal();
        EXPECT_EQ(liczb, c.zerowych);
        QStringList nazwy;
        // Tries every id in 3 parts × 8 rows × 7 columns, in part, row, column order. The first
        // and last names found are therefore the lowest and highest field ids.
        for (int cz = 1; cz <= 3; ++cz)
            for (int w = 1; w <= 8; ++w)
                for (int k = 1; k <= 7; ++k)
                    if (o->znajdzPole(OknoZrodelPit11::idPola(cz, w, k))) nazwy << OknoZrodelPit11::idPola(cz, w, k);
        EXPECT_EQ(nazwy.size(), c.pol);
        EXPECT_EQ(nazwy.first(), c.pierwsze);
        EXPECT_EQ(nazwy.last(), c.ostatnie);
    }
    Value blok = Value::Array{};
    auto o = otworz(true, blok);
    // Ids inside that grid that the PIT-11 window leaves without a field.
    for (const char* brak : {"1.3.2", "1.7.2", "1.4.4", "1.5.4", "1.3.6", "1.4.6", "1.8.6", "2.3.1", "3.1.2"})
        EXPECT_EQ(o->znajdzPole(QString::fromLatin1(brak)), nullptr) << brak;
}

TEST(PrzegladarkaPit11Zrodla, IncomeIsRevenueLessCostsWithTheSecondLineAndTakesNoFocus) {
    struct Case {
        int wiersz;
        const char *przychod, *koszt, *przychod2, *koszt2;
        const char* dochod;
    };
    // Income is revenue − costs + second revenue − second costs. For row 1: 1000 − 250 + 100 − 50
    // = 800. For row 7: 500 + 20 − 5 = 515. Missing costs count as nothing.
    const Case cases[] = {
        {1, "1000.00", "250.00", "100.00", "50.00", "800.00"},
        {3, "700.00", nullptr, nullptr, nullptr, "700.00"},       // no costs: the revenue
        {5, "100.00", "300.00", nullptr, nullptr, "-200.00"},     // costs above revenue: a loss
        {7, "500.00", nullptr, "20.00", "5.00", "515.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wiersz);
        Value blok = Value::Array{};
        auto o = otworz(true, blok);
        // Column 1 is revenue, 2 costs, 3 income, and 6 and 7 the second line's revenue and costs,
        // all in part 1.
        const auto nazwa = [&](int k) { return OknoZrodelPit11::idPola(1, c.wiersz, k); };
        wpisz(*o, nazwa(1), QString::fromLatin1(c.przychod));
        if (c.koszt) wpisz(*o, nazwa(2), QString::fromLatin1(c.koszt));
        if (c.przychod2) wpisz(*o, nazwa(6), QString::fromLatin1(c.przychod2));
        if (c.koszt2) wpisz(*o, nazwa(7), QString::fromLatin1(c.koszt2));
        auto* dochod = static_cast<suite::POLEZLOTOWKI*>(o->znajdzPole(nazwa(3))->oPole.data());
        // The income field is computed, so it is disabled and can never take focus.
        EXPECT_FALSE(dochod->isEnabled());
        EXPECT_EQ(dochod->kwota(), D(c.dochod));
        // Until accept, the block keeps the zero it got on opening; the field shows the income but
        // does not write it.
        EXPECT_EQ(KomorkaBloku(blok, 1, c.wiersz, 3), Decimal()) << "nothing stored before acceptance";
        o->accept();
        EXPECT_EQ(KomorkaBloku(blok, 1, c.wiersz, 3), D(c.dochod));
        EXPECT_EQ(KomorkaBloku(blok, 1, c.wiersz, 1), D(c.przychod));
    }
}

TEST(PrzegladarkaPit11Zrodla, AcceptStoresTheFieldsCancelStoresNone) {
    for (bool akceptuj : {true, false}) {
        Value blok = Value::Array{};
        auto o = otworz(true, blok);
        // A whole number is typed here without decimals and compared with D("300").
        wpisz(*o, QStringLiteral("1.1.5"), QStringLiteral("300"));
        wpisz(*o, QStringLiteral("2.1.1"), QStringLiteral("1200.50"));
        if (akceptuj) o->accept();
        else o->reject();
        // Part 1 cells start as zero and part 2 cells start empty. After cancel, each keeps what
        // opening gave it.
        EXPECT_EQ(KomorkaBloku(blok, 1, 1, 5), akceptuj ? D("300") : Decimal());
        EXPECT_EQ(KomorkaBloku(blok, 2, 1, 1), akceptuj ? std::optional(D("1200.50")) : std::nullopt);
        // Untouched contributions and exempt revenue stay empty, not 0.
        EXPECT_EQ(KomorkaBloku(blok, 2, 2, 1), std::nullopt);
        EXPECT_EQ(KomorkaBloku(blok, 3, 1, 1), std::nullopt);
    }
    // Reopening shows what was stored and keeps the shape.
    Value blok = wizards::NowyBlokPit40A();
    wizards::UstawKomorkeBloku(blok, 1, 2, 2, D("9.99"));
    const Value przed = blok;
    auto o = otworz(false, blok);
    // Opening an already-shaped block leaves it unchanged, and accepting without edits writes back
    // the same values.
    EXPECT_EQ(blok, przed);
    EXPECT_EQ(static_cast<suite::POLEZLOTOWKI*>(o->znajdzPole(QStringLiteral("1.2.2"))->oPole.data())->kwota(), D("9.99"));
    o->accept();
    EXPECT_EQ(blok, przed);
}

TEST(PrzegladarkaPit11Zrodla, ArrowKeysGoToTheNearestEnabledField) {
    struct Case {
        bool pit11;
        const char* z;
        Qt::Key klawisz;
        const char* do_; // nullptr: no move
    };
    // The target is not always the same column or part. 1.1.7 Down lands on 1.2.2, 1.8.5 Down
    // crosses into part 2 at 2.1.2, and 1.3.1 Right passes 1.3.2, which has no field. From the
    // last field, Down stays put.
    const Case cases[] = {
        {true, "1.2.1", Qt::Key_Up, "1.1.6"},   {true, "1.1.5", Qt::Key_Down, "1.2.5"},
        {true, "1.8.5", Qt::Key_Down, "2.1.2"}, {true, "1.1.2", Qt::Key_Right, "1.1.4"},
        {true, "1.1.4", Qt::Key_Left, "1.1.2"}, {true, "1.3.1", Qt::Key_Right, "1.3.4"},
        {true, "3.2.1", Qt::Key_Down, nullptr}, {true, "1.1.7", Qt::Key_Down, "1.2.2"},
        {false, "1.1.1", Qt::Key_Down, "1.2.1"}, {false, "1.2.1", Qt::Key_Down, "2.1.1"},
        {false, "1.2.2", Qt::Key_Down, nullptr}, {false, "1.1.1", Qt::Key_Right, "1.1.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pit11 << " " << c.z << " " << c.klawisz);
        Value blok = Value::Array{};
        auto o = otworz(c.pit11, blok);
        // Showing the window and making it active is needed, because QApplication::focusWidget
        // reports focus only in the active window.
        o->show();
        QApplication::setActiveWindow(o.get());
        suite::PoleKreatora* z = o->znajdzPole(QString::fromLatin1(c.z))->oPole;
        z->setFocus();
        QKeyEvent e(QEvent::KeyPress, c.klawisz, Qt::NoModifier);
        // A field with a focus proxy gets its keys through the proxy, so the key is sent where a
        // real key press would arrive.
        QCoreApplication::sendEvent(z->focusProxy() ? z->focusProxy() : z, &e);
        suite::PoleKreatora* cel = c.do_ ? o->znajdzPole(QString::fromLatin1(c.do_))->oPole.data() : z;
        QWidget* f = QApplication::focusWidget();
        // Focus may sit on an editor inside the target field, so a child of the target also
        // passes.
        EXPECT_TRUE(f && (f == cel || cel->isAncestorOf(f)));
        o->reject();
    }
}

// --- The browser ---

TEST(PrzegladarkaPit11, NewRowsAndColumns) {
    PrzegladarkaPit11 b;
    engine::InformacjaPit11 f{QStringLiteral("  Pracodawca  "), 2, Value::Array{}, Value::Array{}};
    // One form whose description has surrounding spaces and type 2; ustawIlosc(2) then appends a
    // second row. Rows are numbered from 1 in wiersz and from 0 in the model.
    b.UstawDana({f});
    b.ustawIlosc(2);
    ASSERT_EQ(b.iloscWierszy(), 2);
    // An appended row gets the description "Formularz PIT-11", type 1 and two empty blocks.
    EXPECT_EQ(b.wiersz(2), (engine::InformacjaPit11{QStringLiteral("Formularz PIT-11"), 1, Value::Array{}, Value::Array{}}));
    const QAbstractItemModel* m = b.widok()->model();
    const QStringList naglowki{QStringLiteral("Lp"), QStringLiteral("Opis"), QStringLiteral("Typ"), QStringLiteral("Dane")};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(m->headerData(k, Qt::Horizontal).toString(), naglowki[k]);
    // The description is shown trimmed.
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("Pracodawca"));
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("PIT-40A/11A"));
    EXPECT_EQ(m->index(1, 2).data().toString(), QStringLiteral("PIT-11"));
    // Editors: the description and the type; the number and the data column have none.
    b.nPos = 1;
    EXPECT_EQ(b.StworzKomorke(1, &b), nullptr);
    EXPECT_EQ(b.StworzKomorke(4, &b), nullptr);
    std::unique_ptr<suite::KomorkaKreatora> typ(b.StworzKomorke(3, &b));
    ASSERT_TRUE(typ);
    typ->pole().ustawDana(QStringLiteral("PIT-11"));
    // Row 1 had type 2; choosing "PIT-11" in the type editor and returning stores type 1.
    typ->zwroc(1);
    EXPECT_EQ(b.wiersz(1).typ, 1);
    std::unique_ptr<suite::KomorkaKreatora> opis(b.StworzKomorke(2, &b));
    opis->pole().ustawDana(QStringLiteral("ZUS"));
    opis->zwroc(1);
    EXPECT_EQ(b.wiersz(1).opis, QStringLiteral("ZUS"));
}

// The data column opens the window of the row's type, on the row's own block; a changed type
// keeps the other block.
TEST(PrzegladarkaPit11, TheDataColumnOpensTheWindowOfTheRowsType) {
    struct Case {
        int typ;
        QString tytul;
        bool pit11Wypelniony, pit40AWypelniony;
    };
    // Types 1 and 3 both open the PIT-11 window; type 2 opens the PIT-40A/11A one. The title is
    // the caption plus the row's description "A".
    const Case cases[] = {
        {1, QStringLiteral("PIT-11 A"), true, false},
        {3, QStringLiteral("PIT-11 A"), true, false},
        {2, QStringLiteral("Pit-40A/11A A"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        PrzegladarkaPit11 b;
        const Value staryBlok = wizards::NowyBlokPit40A();
        // For types 1 and 3, the row carries a shaped PIT-40A block next to an empty PIT-11 block.
        // That shows the window works only on its own type's block.
        b.UstawDana({{QStringLiteral("A"), c.typ, Value::Array{}, c.typ == 2 ? Value::Array{} : staryBlok}});
        QStringList tytuly;
        // Replacing pokazOkno lets the test fill 1.1.1 with 5 and accept without a modal loop.
        b.pokazOkno = [&](suite::PrzegladarkaKreatorOkno& o) {
            tytuly << o.windowTitle();
            static_cast<suite::POLEZLOTOWKI*>(o.znajdzPole(QStringLiteral("1.1.1"))->oPole.data())->edytor()->setText(QStringLiteral("5"));
            o.accept();
        };
        // Columns are given 1-based and turned into model indexes. Only the data column opens a
        // window, so exactly one title is expected.
        for (int kolumna : {2, 3, 4}) {
            const QModelIndex i = b.widok()->model()->index(0, kolumna - 1);
            b.widok()->setCurrentIndex(i);
            emit b.widok()->activated(i);
        }
        EXPECT_EQ(tytuly, QStringList{c.tytul});
        EXPECT_EQ(KomorkaBloku(b.wiersz(1).kwoty, 1, 1, 1).has_value(), c.pit11Wypelniony);
        // The untouched block keeps its zero at 1.1.1. For type 2, its PIT-40A block starts empty
        // and ends holding the 5.
        EXPECT_EQ(KomorkaBloku(b.wiersz(1).kwoty40A, 1, 1, 1), c.pit40AWypelniony ? std::optional(D("5")) : std::optional(Decimal()));
    }
}

} // namespace pit11_browser_test
