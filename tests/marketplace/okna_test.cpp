// The sold-items and transactions windows against the fake bridge, offscreen with scripted
// message boxes: paging, the placeholder rows, opening an item, the address panes and the
// ordered items.
#include "TargoTesting.h"
#include "marketplace/ClassObjects.h"
#include "marketplace/Plugin.h"
#include "marketplace/Sprzedane.h"
#include "marketplace/Transakcje.h"
#include "tests/support/GuiEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QDialog>
#include <QShortcut>

using marketplace::TargoPostBuyForm;
using marketplace::TargoPostBuyFormAddress;
using marketplace::TargoPostBuyFormItem;
using marketplace::TargoSoldItem;
using marketplace::TargoSprzedaneOkno;
using marketplace::TargoTransakcjeOkno;

namespace {

// Prices are in hundredths, so 9900 shows as "99.00". sold defaults to 2; 0 gives an item without
// sales.
QJsonObject sprzedany(const QString& id, const QString& title, int sold = 2) {
    return {{"id", id}, {"title", title}, {"priceType", 1}, {"price", 9900},
            {"bidders", 1}, {"sold", sold}, {"endTimeLeft", QStringLiteral("1 dzień")}};
}

// Country 1 shows as "Polska"; any other value shows as "Inny".
QJsonObject adresJson(const QString& fullName, const QString& city, int country = 1) {
    return {{"city", city},       {"company", QStringLiteral("Rowerex")}, {"country", country},
            {"fullName", fullName}, {"nip", "526-000-12-46"},            {"phone", "600100200"},
            {"postcode", "00-950"}, {"street", QStringLiteral("Polna 3")}, {"type", 1},
            {"created", "01-03-2019"}};
}

QJsonObject pozycjaJson(const QString& id, int quantity) {
    // amount is quantity × 1000, the unit price of 1000 hundredths.
    return {{"quantity", quantity}, {"amount", quantity * 1000}, {"id", id},
            {"title", QStringLiteral("Dzwonek ") + id}, {"country", 1}, {"price", 1000}};
}

// amount 2500 and postage 1200 show as "25.00" and "12.00". The gd address has a blank name and
// city.
QJsonObject formaJson(const QString& id, const QString& login, QJsonArray items) {
    return {{"id", id},
            {"buyerLogin", login},
            {"buyerEmail", login + "@example.pl"},
            {"amount", 2500},
            {"postage", 1200},
            {"payStatus", QStringLiteral("Rozpoczęta")},
            {"items", items},
            {"invoice", adresJson(QStringLiteral("Faktura ") + login, QStringLiteral("Kraków"))},
            {"shipment", adresJson(QStringLiteral("Wysyłka ") + login, QStringLiteral("Łódź"))},
            {"gd", adresJson("", "")}};
}

// Makes the fixture fail the given function's call-th call, counted from 1, with result 2.
QJsonArray failing(const char* function, int call) {
    return {QJsonObject{{"function", function}, {"call", call}, {"result", 2}}};
}

// The window's shortcut for a function key, activated as the key would.
void typeKey(QWidget* w, Qt::Key key) {
    // Only window-wide shortcuts count, and exactly one must match, so a key bound twice or not at
    // all fails.
    int found = 0;
    for (QShortcut* s : w->findChildren<QShortcut*>())
        if (s->key() == QKeySequence(key) && s->context() == Qt::WindowShortcut) {
            ++found;
            s->activated();
        }
    ASSERT_EQ(found, 1) << QKeySequence(key).toString().toStdString();
}

QStringList rowTexts(marketplace::PRZEGLADARKA& p, int row) {
    QStringList cells;
    // Columns and rows count from 1.
    for (int k = 1; k <= int(p.naglowki().size()); ++k) cells << p.komorka(row, k);
    return cells;
}

bool transactionsShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<TargoTransakcjeOkno*>(w) && w->isVisible()) return true;
    return false;
}

class TargoWindowsTest : public targotest::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        install();
        host_.options.raportTargo = true;
        marketplace::targoClass().inicjalizujZmienne(host_);
    }
    void TearDown() override {
        // Deletes every Plan window a test left, then drops the bridge object and the host
        // pointer, so the next test starts without them.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<marketplace::Plan*>(w)) delete w;
        marketplace::plugin().oTargoWebApi.reset();
        marketplace::plugin().host = nullptr;
        BridgeTest::TearDown();
    }

    // The fixture is written before restart and Login, and carries the same login and password
    // that Login is given.
    void logIn(QJsonObject data) {
        data["login"] = "jan";
        data["password"] = "tajne";
        writeFixture(data);
        ASSERT_TRUE(marketplace::plugin().oTargoWebApi->restart());
        ASSERT_TRUE(marketplace::plugin().oTargoWebApi->Login("jan", "tajne"));
    }

    TargoSprzedaneOkno* sold() {
        // When login is cancelled create returns null, and dynamic_cast passes it on, as it does
        // for a window of another type.
        return dynamic_cast<TargoSprzedaneOkno*>(marketplace::targoSprzedaneClass().create(nullptr));
    }
    static TargoTransakcjeOkno* transactions() {
        return dynamic_cast<TargoTransakcjeOkno*>(marketplace::znajdzOkno(marketplace::targoTransakcjeClass()));
    }
    static int transactionWindows() {
        int n = 0;
        // Windows already marked destroyed but not yet deleted are not counted.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = dynamic_cast<TargoTransakcjeOkno*>(w); t && !t->zniszczone()) ++n;
        return n;
    }
    // The call log's argument lines of the page fetches.
    QStringList pageCalls() const { return callLog().filter(QStringLiteral("Function : GetMySoldItems(")); }

    // The count says 120 sold but three items are listed. Item 123 has two forms, the second with
    // an empty id. Item 124 has one form with no items. Item 125 has sold 0 and no forms.
    QJsonObject bikes() {
        return {{"counts", QJsonObject{{"sold", 120}}},
                {"sold", QJsonArray{sprzedany("123", "Rower"), sprzedany("124", "Hulajnoga"),
                                    sprzedany("125", "Kask", 0)}},
                {"forms",
                 QJsonObject{{"123", QJsonArray{formaJson("F-1", "ala", {pozycjaJson("A", 1), pozycjaJson("B", 2)}),
                                                formaJson("", "ola", {pozycjaJson("C", 3)})}},
                             {"124", QJsonArray{formaJson("H-1", "ewa", {})}}}}};
    }
};

TEST_F(TargoWindowsTest, SoldItemsColumnsAndOrderingCodes) {
    logIn(bikes());
    TargoSprzedaneOkno* w = sold();
    ASSERT_NE(w, nullptr);
    auto* p = w->przegladarka();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zestawienie sprzedaży Targo"));
    EXPECT_EQ(p->naglowki(), QStringList({"ItemID", "Nazwa", "Do końca", "Cena", "Ofert", "Sztuk"}));
    // ItemID has no ordering code; every other column sends its code to the fetch.
    const std::optional<int> codes[] = {std::nullopt, 3, 1, 5, 4, 10};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(p->porzadek(k), codes[k - 1]) << k;
    EXPECT_EQ(rowTexts(*p, 1), QStringList({"123", "Rower", QStringLiteral("1 dzień"), "99.00", "1", "2"}));
    // Three rows although the count is 120, because the fixture lists only three.
    EXPECT_EQ(p->iloscWierszy(), 3);
}

TEST_F(TargoWindowsTest, BrowserPagesAreAskedFromZeroWithTheOrderingCode) {
    logIn(bikes());
    TargoSprzedaneOkno* w = sold();
    ASSERT_NE(w, nullptr);
    auto* p = w->przegladarka();
    EXPECT_EQ(p->iloscStron(), 3); // 120 items, 50 a page

    p->findChild<QToolButton*>("nastepna")->click();
    p->widok()->horizontalHeader()->sectionClicked(5); // "Sztuk"
    p->findChild<QToolButton*>("ostatnia")->click();
    p->widok()->horizontalHeader()->sectionClicked(0); // ItemID orders nothing
    // The first load uses code 3, the one for Nazwa, and "nastepna" asks for page 1. A click on
    // Sztuk restarts at page 0 with code 10, and "ostatnia" asks for page 2, the last of three.
    // The ItemID click fetches nothing.
    EXPECT_EQ(pageCalls(), QStringList({"Function : GetMySoldItems(3,0,50,0)", "Function : GetMySoldItems(3,1,50,0)",
                                        "Function : GetMySoldItems(10,0,50,0)",
                                        "Function : GetMySoldItems(10,2,50,0)"}));

    // Without arguments the browser's page and page size.
    p->page = 4;
    p->pageSize = 7;
    EXPECT_EQ(w->pobierz({}, {}), 120);
    EXPECT_EQ(w->pobierz(2, {}), 120);
    // Page 4 is fetched as 3 and an explicit 2 as 1, so pobierz counts pages from 1 and the bridge
    // from 0. Both calls return the count, 120.
    EXPECT_EQ(pageCalls().mid(4), QStringList({"Function : GetMySoldItems(10,3,7,0)",
                                               "Function : GetMySoldItems(10,1,7,0)"}));
    EXPECT_TRUE(failures().isEmpty());
}

TEST_F(TargoWindowsTest, LoggingOnePageLeavesThreeLinesPerCallAndRow) {
    logIn(bikes());
    const qsizetype before = callLog().size();
    ASSERT_NE(sold(), nullptr);
    const QStringList lines = callLog().mid(before);
    // Three log lines each for MyAccountItemsCount, GetMySoldItems and the three ReadMySoldItem
    // calls: 3 + 3 + 9 = 15.
    ASSERT_EQ(lines.size(), 3 + 3 + 3 * 3);
    EXPECT_EQ(lines[0], "Function : MyAccountItemsCount(\"sold\",0)");
    EXPECT_EQ(lines[3], "Function : GetMySoldItems(3,0,50,0)");
    // Each row's call line sits at index 6, 9 or 12.
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(lines[6 + 3 * row].startsWith("Function : ReadMySoldItem(")) << row;
}

TEST_F(TargoWindowsTest, EmptyOrFailedPageShowsOneEmptyRowThatOpensNothing) {
    const struct {
        const char* name;
        QJsonObject data;
        int messages;
    } cases[] = {
        {"empty", {{"sold", QJsonArray{}}}, 0},
        {"failed", {{"sold", QJsonArray{sprzedany("1", "A")}}, {"fail", failing("GetMySoldItems", 1)}}, 1},
        {"first row failed", {{"sold", QJsonArray{sprzedany("1", "A")}}, {"fail", failing("ReadMySoldItem", 1)}}, 1},
    };
    // An empty list shows no message; a failed fetch or a failed first row read shows one. In
    // every case the single row is blank and opening it changes nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.shown.clear();
        logIn(c.data);
        TargoSprzedaneOkno* w = sold();
        ASSERT_NE(w, nullptr);
        auto* p = w->przegladarka();
        ASSERT_EQ(p->iloscWierszy(), 1);
        EXPECT_EQ(rowTexts(*p, 1), QStringList(6, QString()));
        EXPECT_EQ(int(failures().size()), c.messages);
        p->itemselected();
        // Both ways of opening are tried: itemselected and activating a cell.
        p->widok()->activated(p->widok()->model()->index(0, 1));
        EXPECT_EQ(transactionWindows(), 0);
        // The attempts to open added no message.
        EXPECT_EQ(int(failures().size()), c.messages);
        delete w;
    }
}

TEST_F(TargoWindowsTest, ItemWithoutSalesOpensNothing) {
    logIn(bikes());
    TargoSprzedaneOkno* w = sold();
    ASSERT_NE(w, nullptr);
    // nPos counts from 1, so 3 is the third row.
    w->przegladarka()->nPos = 3; // Kask, 0 pieces
    w->przegladarka()->itemselected();
    EXPECT_EQ(failures(), QStringList{QStringLiteral("Dla tej pozycji nie ma żadnej sprzedaży")});
    EXPECT_EQ(transactionWindows(), 0);
    // The forms are never fetched for an item with nothing sold.
    EXPECT_FALSE(calls().contains("GetPostBuyFormsDataForSeller"));
}

TEST_F(TargoWindowsTest, CancelledLoginLeavesNoWindowAndFetchesNothing) {
    writeFixture({{"login", "jan"}, {"password", "tajne"}});
    // Rejects whichever modal dialog is active once the event loop next runs, which is the login
    // shown by create.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    EXPECT_EQ(marketplace::targoSprzedaneClass().create(nullptr), nullptr);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<marketplace::Plan*>(w), nullptr);
    // Not one bridge call was made.
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(TargoWindowsTest, ItemOpensInTheOneTransactionsWindow) {
    logIn(bikes());
    TargoSprzedaneOkno* w = sold();
    ASSERT_NE(w, nullptr);
    typeKey(w, Qt::Key_F3); // "Podgląd" on the current row, Rower
    TargoTransakcjeOkno* t = transactions();
    ASSERT_NE(t, nullptr);
    // The title carries the item's title and id.
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Zestawienie transakcji Targo [Rower - 123]"));
    ASSERT_EQ(t->przegladarka()->iloscWierszy(), 2);
    t->przegladarka()->widok()->selectRow(1);
    // selectRow takes a row counted from 0; nPos counts from 1.
    EXPECT_EQ(t->przegladarka()->nPos, 2);
    // Field 3 is the shipment address's full name, here from the second form.
    EXPECT_EQ(t->pole(3)->text(), QStringLiteral("Wysyłka ola"));

    w->przegladarka()->nPos = 2; // Hulajnoga
    w->przegladarka()->itemselected();
    // The window is reused and refilled, with the position reset to 1.
    EXPECT_EQ(transactions(), t);
    EXPECT_EQ(transactionWindows(), 1);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Zestawienie transakcji Targo [Hulajnoga - 124]"));
    EXPECT_EQ(t->przegladarka()->iloscWierszy(), 1);
    EXPECT_EQ(t->przegladarka()->nPos, 1);
    EXPECT_EQ(t->pole(3)->text(), QStringLiteral("Wysyłka ewa"));
    EXPECT_TRUE(failures().isEmpty());
}

// Records whether the transactions window was still shown when the message came.
class VisibilityAtFailure : public suite::ScriptedDialogs {
public:
    void failure(const QString& text, const QString& title = {}) override {
        // Records the visibility before passing the message on, so the order of closing and
        // message can be checked.
        windowShown = transactionsShown();
        ScriptedDialogs::failure(text, title);
    }
    // Starts true, so if failure is never called the window counts as shown.
    bool windowShown = true;
};

TEST_F(TargoWindowsTest, ItemWithoutFormsClosesTheWindowThenSaysSo) {
    VisibilityAtFailure dialogs;
    host_.dialogs = &dialogs;
    logIn(bikes());
    TargoSprzedaneOkno* w = sold();
    ASSERT_NE(w, nullptr);
    w->przegladarka()->itemselected(); // Rower: opens
    ASSERT_NE(transactions(), nullptr);
    TargoSoldItem none;
    none.ItemId = "999";
    none.ItemSoldQuantity = 1;
    // Item 999 has no forms in the fixture.
    w->otworz(none);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Brak danych transakcji"));
    // The window was closed before the message came.
    EXPECT_FALSE(dialogs.windowShown);
    EXPECT_EQ(transactions(), nullptr);
    QApplication::processEvents();
    // The window's deletion is deferred, so deferred deletions are run before counting.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(transactionWindows(), 0);
    EXPECT_TRUE(w->isVisible());
    // Puts the shared dialogs back before the local object goes out of scope.
    host_.dialogs = &dialogs_;
}

TEST_F(TargoWindowsTest, FormsBrowserCellsAndThePlaceholderForm) {
    logIn(bikes());
    TargoTransakcjeOkno* t = dynamic_cast<TargoTransakcjeOkno*>(marketplace::targoTransakcjeClass().create(nullptr));
    ASSERT_NE(t, nullptr);
    auto* p = t->przegladarka();
    EXPECT_EQ(p->naglowki(), QStringList({"FormID", "Liczba pozycji", QStringLiteral("Wartość"),
                                          QStringLiteral("Koszt przesyłki"), QStringLiteral("Stan płatności"),
                                          QStringLiteral("Login użytkownika"), QStringLiteral("E-mail użytkownika")}));
    // Before any item is opened, the browser shows a placeholder row: "Nie wypełniono", a count of
    // 0, and blanks.
    EXPECT_EQ(rowTexts(*p, 1), QStringList({QStringLiteral("Nie wypełniono"), "0", "", "", "", "", ""}));
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(t->pole(n)->text(), "") << n;

    TargoSoldItem rower;
    rower.ItemId = "123";
    rower.ItemTitle = "Rower";
    t->utworz(rower);
    // 2500 and 1200 hundredths show as "25.00" and "12.00"; "2" is the number of items.
    EXPECT_EQ(rowTexts(*p, 1), QStringList({"F-1", "2", "25.00", "12.00", QStringLiteral("Rozpoczęta"), "ala",
                                            "ala@example.pl"}));
    // The second form's id is empty in the fixture.
    EXPECT_EQ(p->komorka(2, 1), ""); // a form never filled in
}

TEST_F(TargoWindowsTest, PanesShowTheMarkedFormsAddresses) {
    logIn(bikes());
    TargoTransakcjeOkno* t = dynamic_cast<TargoTransakcjeOkno*>(marketplace::targoTransakcjeClass().create(nullptr));
    ASSERT_NE(t, nullptr);
    TargoSoldItem rower;
    rower.ItemId = "123";
    rower.ItemTitle = "Rower";
    t->utworz(rower);
    // Fields 1 to 8 hold the shipment address and 9 to 16 the invoice address. Both follow the
    // same order: NIP, company, full name, street, postcode, city, country, phone.
    const QStringList shipping = {"526-000-12-46", "Rowerex", QStringLiteral("Wysyłka ala"), "Polna 3", "00-950",
                                  QStringLiteral("Łódź"), "Polska", "600100200"};
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(t->pole(n)->text(), shipping[n - 1]) << n;
    EXPECT_EQ(t->pole(11)->text(), QStringLiteral("Faktura ala"));
    EXPECT_EQ(t->pole(14)->text(), QStringLiteral("Kraków"));
    for (int n = 1; n <= 16; ++n) EXPECT_TRUE(t->pole(n)->isReadOnly()) << n;
    EXPECT_EQ(t->pozycje()->iloscWierszy(), 2);

    // Marking the second form refills the panes and the items.
    t->przegladarka()->widok()->selectRow(1);
    EXPECT_EQ(t->pole(3)->text(), QStringLiteral("Wysyłka ola"));
    EXPECT_EQ(t->pozycje()->iloscWierszy(), 1);
    // Column 2 is the item's id.
    EXPECT_EQ(t->pozycje()->komorka(1, 2), "C");
}

TEST_F(TargoWindowsTest, ShipmentAddressThatFailedToReadShowsOnlyTheCountry) {
    QJsonObject data = bikes();
    data["fail"] = failing("ReadPostBuyFormDataForSellerAddress", 2); // the first form's shipment address
    logIn(data);
    TargoTransakcjeOkno* t = dynamic_cast<TargoTransakcjeOkno*>(marketplace::targoTransakcjeClass().create(nullptr));
    ASSERT_NE(t, nullptr);
    TargoSoldItem rower;
    rower.ItemId = "123";
    t->utworz(rower);
    // The whole shipment pane is blank except the country.
    for (int n : {1, 2, 3, 4, 5, 6, 8}) EXPECT_EQ(t->pole(n)->text(), "") << n;
    // With no country read, the pane shows "Inny".
    EXPECT_EQ(t->pole(7)->text(), "Inny");
    EXPECT_EQ(t->pole(11)->text(), QStringLiteral("Faktura ala"));
    EXPECT_EQ(t->pole(15)->text(), "Polska");
}

TEST_F(TargoWindowsTest, CountryOneIsPolandAnythingElseIsOther) {
    TargoTransakcjeOkno* t = TargoTransakcjeOkno::nowe(nullptr);
    ASSERT_NE(t, nullptr);
    const struct {
        std::optional<int> country;
        const char* shown;
    } cases[] = {{1, "Polska"}, {0, "Inny"}, {2, "Inny"}, {std::nullopt, "Inny"}};
    for (const auto& c : cases) {
        TargoPostBuyForm f;
        // An empty address record whose only set value is the country; nullopt means no country at
        // all.
        f.ShipmentAddress = TargoPostBuyFormAddress{};
        f.ShipmentAddress->Country = c.country;
        t->przegladarka()->aArray = {f};
        t->UaktualnijZbiornik();
        EXPECT_EQ(t->pole(7)->text(), c.shown);
        EXPECT_EQ(t->pole(15)->text(), ""); // no invoice address record
    }
}

TEST_F(TargoWindowsTest, ItemsBrowserKeepsTheRowWhenTheNewFormHasIt) {
    marketplace::TargoPrzegladarkaTransakcjiWidok b(nullptr);
    EXPECT_EQ(b.naglowki(), QStringList({"Lp", "Id", "Nazwa", "Cena", QStringLiteral("Ilość"), QStringLiteral("Wartość")}));
    TargoPostBuyForm five, three;
    // Items are numbered 1 to 5, each with Id QString::number(i), so the third item's Id is "2".
    for (int i = 0; i < 5; ++i) five.Items.push_back({i + 1, suite::Decimal(10), QString::number(i), "T", 1, suite::Decimal(10)});
    three.Items.assign(five.Items.begin(), five.Items.begin() + 3);
    const struct {
        int current;
        int after;
    } cases[] = {{5, 1}, {2, 2}, {3, 3}};
    // A current row that still exists in the shorter list is kept (2 and 3). Row 5 no longer
    // exists, so the position falls back to 1.
    for (const auto& c : cases) {
        b.aktualizuj(five);
        b.widok()->selectRow(c.current - 1);
        ASSERT_EQ(b.nPos, c.current);
        b.aktualizuj(three);
        EXPECT_EQ(b.nPos, c.after) << c.current;
        // The view's current row follows nPos, counted from 0.
        EXPECT_EQ(b.widok()->currentIndex().row(), c.after - 1);
    }
    // Column 1 is the Lp numbering and column 2 the Id.
    EXPECT_EQ(b.komorka(3, 1), "3");
    EXPECT_EQ(b.komorka(3, 2), "2");
}

TEST_F(TargoWindowsTest, FormWithoutItemsShowsOneNumberedEmptyRow) {
    marketplace::TargoPrzegladarkaTransakcjiWidok b(nullptr);
    TargoPostBuyForm empty;
    b.aktualizuj(empty);
    EXPECT_TRUE(empty.Items.empty());
    ASSERT_EQ(b.iloscWierszy(), 1);
    // The row has Lp 1 and the rest blank, while the form itself still has no items.
    EXPECT_EQ(rowTexts(b, 1), QStringList({"1", "", "", "", "", ""}));
    EXPECT_EQ(b.nPos, 1);
}

TEST_F(TargoWindowsTest, RowNumberStaysWhenScrolledSideways) {
    marketplace::TargoPrzegladarkaTransakcjiWidok b(nullptr);
    // Narrow enough to need a horizontal scroll bar.
    b.resize(200, 200);
    b.show();
    QApplication::processEvents();
    QScrollBar* bar = b.widok()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    // The frozen view keeps the Lp column in sight, while the main view hides its own copy and
    // scrolls.
    EXPECT_TRUE(b.widokZamrozony()->isVisible());
    EXPECT_FALSE(b.widokZamrozony()->isColumnHidden(0));
    EXPECT_TRUE(b.widok()->isColumnHidden(0));
    EXPECT_EQ(b.widokZamrozony()->horizontalScrollBar()->value(), 0);
}

TEST_F(TargoWindowsTest, BothPanesFitTheNarrowestWindow) {
    TargoTransakcjeOkno* t = TargoTransakcjeOkno::nowe(nullptr);
    ASSERT_NE(t, nullptr);
    // 300 is narrower than the 380 the shipping pane is expected to keep.
    t->resize(300, 500);
    QApplication::processEvents();
    const QWidget* shipping = t->pole(1)->parentWidget();
    const QWidget* invoice = t->pole(9)->parentWidget();
    EXPECT_GE(shipping->mapTo(t, QPoint(0, 0)).x(), 0);
    EXPECT_LE(invoice->mapTo(t, QPoint(invoice->width(), 0)).x(), t->width());
    EXPECT_GE(shipping->width(), 380);
    // The invoice pane starts exactly where the shipping pane ends, with neither gap nor overlap.
    EXPECT_EQ(shipping->mapTo(t, QPoint(shipping->width(), 0)).x(), invoice->mapTo(t, QPoint(0, 0)).x());
}

TEST_F(TargoWindowsTest, PrintKeyPrintsTheBrowsersRows) {
    logIn(bikes());
    TargoSprzedaneOkno* w = sold();
    ASSERT_NE(w, nullptr);
    const QString pdf = dir_.filePath("druk.pdf");
    QString job;
    marketplace::WyborDrukarki previous = marketplace::wyborDrukarki();
    // Sends the job to a PDF file in the test folder instead of a printer, and accepts.
    marketplace::wyborDrukarki() = [&](QPrinter& printer, const QString& name) {
        job = name;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    typeKey(w, Qt::Key_F5);
    // Restored at once, so an ASSERT below that returns early leaves the previous chooser in
    // place.
    marketplace::wyborDrukarki() = previous;
    EXPECT_EQ(job, QStringLiteral("Zestawienie sprzedaży Targo"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF file begins with "%PDF".
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

} // namespace

namespace {

// The pages of a total near the 32-bit maximum, worked out without wrapping round.
TEST_F(TargoWindowsTest, PageCountHoldsForTotalsNearTheIntegerMaximum) {
    const struct {
        qint64 total;
        int pageSize;
        int pages;
    } cases[] = {{120, 50, 3}, {0, 50, 1}, {2147483647, 50, 42949673}, {2147483600, 1, 2147483600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        QJsonObject data = bikes();
        // Only the count is replaced; the listed items stay.
        data["counts"] = QJsonObject{{"sold", c.total}};
        logIn(data);
        TargoSprzedaneOkno* w = sold();
        ASSERT_NE(w, nullptr);
        w->przegladarka()->pageSize = c.pageSize;
        w->przegladarka()->pokazStrone(1);
        EXPECT_EQ(w->przegladarka()->iloscStron(), c.pages);
        // "nastepna" is enabled exactly when there is more than one page.
        EXPECT_TRUE(w->przegladarka()->findChild<QToolButton*>("nastepna")->isEnabled() == (c.pages > 1));
        delete w;
    }
}

// The address panes only display: the buyer's values are shown whole, however long.
TEST_F(TargoWindowsTest, AddressFieldsShowTheWholeValue) {
    logIn(bikes());
    TargoTransakcjeOkno* t = dynamic_cast<TargoTransakcjeOkno*>(marketplace::targoTransakcjeClass().create(nullptr));
    ASSERT_NE(t, nullptr);
    TargoPostBuyForm f;
    TargoPostBuyFormAddress a;
    a.Nip = QStringLiteral("PL 526-000-12-46");
    // Values of 80, 260, 70 and 40 characters, plus a postcode and phone with extra text, must all
    // appear uncut.
    a.Company = QString(80, u'F');
    a.FullName = QString(260, u'N');
    a.Street = QString(70, u'U');
    a.Postcode = QStringLiteral("00-950 Warszawa 1");
    a.City = QString(40, u'M');
    a.Phone = QStringLiteral("+48 600 100 200 wew. 12345 do 18");
    a.Country = 1;
    f.ShipmentAddress = a;
    f.InvoiceAddress = a;
    t->przegladarka()->aArray = {f};
    t->przegladarka()->nPos = 1;
    t->UaktualnijZbiornik();
    const QString shown[] = {*a.Nip, *a.Company, *a.FullName, *a.Street, *a.Postcode, *a.City, "Polska", *a.Phone};
    // Both addresses are a, so fields 1–8 and 9–16 expect the same eight values: (n − 1) % 8 maps
    // field 9 back to index 0.
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(t->pole(n)->text(), shown[(n - 1) % 8]) << n;
}

} // namespace
