// Pages of items and post-buy forms read from the fake bridge into records: member by member,
// the amounts, dates and the unit price worked out from a line, and what a failed call leaves.
#include "TargoTesting.h"
#include "marketplace/ClassObjects.h"
#include "marketplace/WebApi.h"

#include <QJsonArray>

using marketplace::TargoPostBuyForm;
using marketplace::TargoWebApiClient;
using suite::Decimal;
using namespace suite::literals;

namespace {

// Every failure dialog starts with this; the expectations append the quoted function name and the
// error text.
const QString kFailed = QStringLiteral("Wystąpił, nieoczekiwany błąd w trakcie wykonywania funkcji ");

// The price 12345 comes back as 123.45, so the bridge gives amounts in hundredths.
QJsonObject soldRow(const QString& id, const QString& title = QStringLiteral("Towar")) {
    return {{"id", id}, {"title", title}, {"priceType", 1}, {"price", 12345},
            {"bidders", 2}, {"sold", 3}, {"endTimeLeft", QStringLiteral("2 dni")}};
}

// Only city and street differ between the invoice, shipment and gd addresses, so those two show
// which address a member was read from.
QJsonObject address(const QString& city, const QString& street) {
    return {{"city", city},       {"company", QStringLiteral("Żagiel sp. z o.o.")},
            {"country", 1},       {"fullName", QStringLiteral("Jan Łęcki")},
            {"nip", "5260001246"}, {"phone", "600100200"},
            {"postcode", "00-950"}, {"street", street},
            {"type", 2},          {"created", "14-03-2019"}};
}

// Amount and price are in hundredths like the row price: item(2, 5000, 2500) reads as 50 and 25; a
// price of 0 stands for no unit price.
QJsonObject item(int quantity, int amount, int price) {
    return {{"quantity", quantity}, {"amount", amount}, {"id", "IT-1"},
            {"title", QStringLiteral("Kółko zębate")}, {"country", 1}, {"price", price}};
}

// dateRecv carries leading spaces and dateCancel is not a date, so both date paths are exercised;
// 2599, 1000 and 3599 read as 25.99, 10 and 35.99.
QJsonObject form(const QString& id, QJsonArray items = {}) {
    return {{"id", id},
            {"buyerId", "B-9"},
            {"amount", 2599},
            {"postage", 1000},
            {"invoiceOption", 1},
            {"message", QStringLiteral("Proszę o fakturę")},
            {"payType", "przelew"},
            {"payId", "P-1"},
            {"payStatus", QStringLiteral("Zakończona")},
            {"dateInit", "05-03-2019"},
            {"dateRecv", "   06-03-2019"},
            {"dateCancel", "nigdy"},
            {"shipmentId", 4},
            {"gdInfo", "piętro 2"},
            {"paymentAmount", 3599},
            {"sentBySeller", 0},
            {"buyerLogin", "kupiec"},
            {"buyerEmail", "kupiec@example.pl"},
            {"items", items},
            {"invoice", address(QStringLiteral("Kraków"), QStringLiteral("Długa 1"))},
            {"shipment", address(QStringLiteral("Łódź"), QStringLiteral("Krótka 2"))},
            {"gd", address(QStringLiteral("Gdańsk"), QStringLiteral("Morska 3"))}};
}

class TargoDataCallsTest : public targotest::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        install();
        host_.options.raportTargo = true;
    }

    // Logs in against a fixture with the account added to the given data.
    void start(QJsonObject data) {
        // The account is added to the caller's data so Login below matches what the fixture holds.
        data["login"] = "jan";
        data["password"] = "tajne";
        writeFixture(data);
        // The fixture is written before restart, so the reloaded bridge answers from it; each
        // start in a loop replaces the previous fixture.
        ASSERT_TRUE(api_.restart());
        ASSERT_TRUE(api_.Login("jan", "tajne"));
    }

    // A one-entry fail list: the call-th call of the function, counted from 1, returns result; the
    // expectations show 2 giving "Nieprawidłowy indeks", 3 "Brak danych do odczytu" and 4 "Brak
    // ceny".
    static QJsonArray fail(const char* function, int call, int result = 2) {
        return {QJsonObject{{"function", function}, {"call", call}, {"result", result}}};
    }

    TargoWebApiClient api_{host_};
};

} // namespace

TEST_F(TargoDataCallsTest, SoldItemTakesItsSevenValues) {
    start({{"sold", QJsonArray{soldRow("A-1", QStringLiteral("Żółta łódź")), soldRow("A-2")}}});
    const auto items = api_.GetMySoldItems(1, 0, 20);
    ASSERT_EQ(items.size(), 2u);
    const auto& a = items[0];
    EXPECT_EQ(a.ItemId, "A-1");
    EXPECT_EQ(a.ItemTitle, QStringLiteral("Żółta łódź"));
    EXPECT_EQ(a.PriceType, 1);
    EXPECT_EQ(a.PriceValue, 123.45_dec);
    EXPECT_EQ(a.ItemBiddersCounter, 2);
    EXPECT_EQ(a.ItemSoldQuantity, 3);
    EXPECT_EQ(a.ItemEndTimeLeft, QStringLiteral("2 dni"));
    EXPECT_EQ(items[1].ItemId, "A-2");
    // One Get, then one Read per row indexed from 0.
    EXPECT_EQ(calls(), QStringList({"Login", "GetMySoldItems", "ReadMySoldItem 0", "ReadMySoldItem 1"}));
}

TEST_F(TargoDataCallsTest, EmptyPageIsOneCallAndThreeLogLines) {
    start({{"sold", QJsonArray{}}});
    EXPECT_TRUE(api_.GetMySoldItems(1, 2, 20).empty());
    EXPECT_EQ(calls(), QStringList({"Login", "GetMySoldItems"}));
    // After the first four log lines come the call, its arguments again on an indented line, and
    // the return value.
    EXPECT_EQ(callLog().mid(4), QStringList({"Function : GetMySoldItems(1,2,20,0)",
                                             "Function :               (1,2,20,0)", "Return   : 0"}));
    EXPECT_TRUE(failures().isEmpty());
}

TEST_F(TargoDataCallsTest, ReadFailureKeepsTheRowsBeforeIt) {
    QJsonArray rows;
    for (int i = 0; i < 5; ++i) rows.append(soldRow(QString("S-%1").arg(i)));
    // The third ReadMySoldItem call, for row 2, fails: rows 0 and 1 are kept, no later row is read
    // and one failure is shown.
    start({{"sold", rows}, {"fail", fail("ReadMySoldItem", 3)}});
    const auto items = api_.GetMySoldItems(1, 0, 5);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].ItemId, "S-0");
    EXPECT_EQ(items[1].ItemId, "S-1");
    EXPECT_EQ(failures(), QStringList{kFailed + "\"ReadMySoldItem\":Nieprawidłowy indeks"});
    EXPECT_EQ(calls().size(), 5); // Login, Get and the reads of rows 0 to 2
}

TEST_F(TargoDataCallsTest, GetFailureGivesAnEmptyPage) {
    // The Get itself fails with result 3, so no row is read and the page is empty.
    start({{"sell", QJsonArray{soldRow("X")}}, {"fail", fail("GetMySellItems", 1, 3)}});
    EXPECT_TRUE(api_.GetMySellItems(0, 0, 10).empty());
    EXPECT_EQ(failures(), QStringList{kFailed + "\"GetMySellItems\":Brak danych do odczytu"});
}

TEST_F(TargoDataCallsTest, TitleIsReadWithinItsBuffer) {
    // The fake bridge fills a buffer to its last character when the text is longer.
    const QString longTitle(600, u'x');
    start({{"sold", QJsonArray{soldRow("A", longTitle)}}, {"sell", QJsonArray{soldRow("B", longTitle)}}});
    // The 600-character title is cut to the buffer: 521 characters for a sold item, 512 for a sell
    // item.
    EXPECT_EQ(api_.GetMySoldItems(0, 0, 1).at(0).ItemTitle, QString(521, u'x'));
    EXPECT_EQ(api_.GetMySellItems(0, 0, 1).at(0).ItemTitle, QString(512, u'x'));
}

TEST_F(TargoDataCallsTest, FormTakesItsValuesItemsAndAddresses) {
    // The forms map is keyed by the id passed to GetPostBuyFormsDataForSeller.
    start({{"forms", QJsonObject{{"A-1", QJsonArray{form("F-1", {item(2, 5000, 2500)})}}}}});
    const auto forms = api_.GetPostBuyFormsDataForSeller("A-1");
    ASSERT_EQ(forms.size(), 1u);
    const TargoPostBuyForm& f = forms[0];
    EXPECT_EQ(f.FormId, "F-1");
    EXPECT_EQ(f.BuyerId, "B-9");
    EXPECT_EQ(f.Amount, 25.99_dec);
    EXPECT_EQ(f.PostageAmount, 10_dec);
    EXPECT_EQ(f.InvoiceOption, 1);
    EXPECT_EQ(f.MsgToSeller, QStringLiteral("Proszę o fakturę"));
    EXPECT_EQ(f.PayType, "przelew");
    EXPECT_EQ(f.PayId, "P-1");
    EXPECT_EQ(f.PayStatus, QStringLiteral("Zakończona"));
    EXPECT_EQ(f.DateInit, QDate(2019, 3, 5));
    // The leading spaces in dateRecv do not stop the date from being read.
    EXPECT_EQ(f.DateRecv, QDate(2019, 3, 6));
    ASSERT_TRUE(f.DateCancel.has_value());
    EXPECT_TRUE(f.DateCancel->isNull()); // unreadable: the empty date
    EXPECT_EQ(f.ShipmentId, 4);
    EXPECT_EQ(f.PaymentAmount, 35.99_dec);
    EXPECT_EQ(f.SentBySeller, 0);
    EXPECT_EQ(f.BuyerLogin, "kupiec");
    EXPECT_EQ(f.BuyerEmail, "kupiec@example.pl");

    ASSERT_EQ(f.ItemsCount(), 1);
    EXPECT_EQ(f.Items[0].Quantity, 2);
    EXPECT_EQ(f.Items[0].Amount, 50_dec);
    // The given price 2500 is kept as 25, not recomputed from the line.
    EXPECT_EQ(f.Items[0].Price, 25_dec);
    EXPECT_EQ(f.Items[0].Id, "IT-1");
    EXPECT_EQ(f.Items[0].Title, QStringLiteral("Kółko zębate"));

    ASSERT_TRUE(f.InvoiceAddress && f.ShipmentAddress && f.GdAddress);
    EXPECT_EQ(f.InvoiceAddress->City, QStringLiteral("Kraków"));
    EXPECT_EQ(f.ShipmentAddress->Street, QStringLiteral("Krótka 2"));
    EXPECT_EQ(f.ShipmentAddress->City, QStringLiteral("Łódź"));
    EXPECT_EQ(f.GdAddress->Street, QStringLiteral("Morska 3"));
    const auto& a = *f.InvoiceAddress;
    EXPECT_EQ(a.Company, QStringLiteral("Żagiel sp. z o.o."));
    EXPECT_EQ(a.Country, 1);
    EXPECT_EQ(a.FullName, QStringLiteral("Jan Łęcki"));
    EXPECT_EQ(a.Nip, "5260001246");
    EXPECT_EQ(a.Phone, "600100200");
    EXPECT_EQ(a.Postcode, "00-950");
    EXPECT_EQ(a.Type, 2);
    // The created text is read day first, then month, then year.
    EXPECT_EQ(a.CreatedDate, QDate(2019, 3, 14));

    // Nothing the bridge returned reaches the call log.
    for (const QString& line : callLog())
        for (const char* secret : {"Kraków", "Łęcki", "5260001246", "600100200", "kupiec", "fakturę"})
            EXPECT_FALSE(line.contains(QString::fromUtf8(secret))) << line.toStdString();
}

TEST_F(TargoDataCallsTest, FormIdZeroIsEmpty) {
    // "0" becomes an empty id while "00" is kept, so only the exact text 0 is treated as none.
    start({{"forms", QJsonObject{{"A", QJsonArray{form("0"), form("00")}}}}});
    const auto forms = api_.GetPostBuyFormsDataForSeller("A");
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0].FormId, "");
    EXPECT_EQ(forms[1].FormId, "00");
}

TEST_F(TargoDataCallsTest, MissingUnitPriceComesFromTheLine) {
    // A price of 0 is worked out as amount over quantity: 1000/3 gives 10/3 at full Decimal
    // precision, 1000/4 gives 2.5, quantity 0 gives 0 with no division, and a given 450 is kept as
    // 4.5.
    start({{"forms", QJsonObject{{"A", QJsonArray{form("F", {item(3, 1000, 0), item(4, 1000, 0), item(0, 1000, 0),
                                                             item(3, 1000, 450)})}}}}});
    const auto forms = api_.GetPostBuyFormsDataForSeller("A");
    ASSERT_EQ(forms.size(), 1u);
    const auto& items = forms[0].Items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].Price, Decimal(10) / Decimal(3)); // not rounded to grosze
    EXPECT_EQ(items[0].Price, 3.33333333_dec);
    EXPECT_EQ(items[1].Price, 2.5_dec);
    EXPECT_EQ(items[2].Price, 0_dec);
    EXPECT_EQ(items[3].Price, 4.5_dec);
}

TEST_F(TargoDataCallsTest, FormWithoutItemsStillReadsItsAddresses) {
    start({{"forms", QJsonObject{{"A", QJsonArray{form("F")}}}}});
    const auto forms = api_.GetPostBuyFormsDataForSeller("A");
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].ItemsCount(), 0);
    EXPECT_TRUE(forms[0].InvoiceAddress && forms[0].ShipmentAddress && forms[0].GdAddress);
    // mid(1) drops Login; with no items no item read happens, and each address is chosen by its
    // Set call and then read by the shared Address read, invoice, shipment and gd in that order.
    EXPECT_EQ(calls().mid(1), QStringList({"GetPostBuyFormsDataForSeller", "ReadPostBuyFormDataForSeller 0",
                                           "SetPostBuyFormDataForSellerInvoiceAddress",
                                           "ReadPostBuyFormDataForSellerAddress",
                                           "SetPostBuyFormDataForSellerShipmentAddress",
                                           "ReadPostBuyFormDataForSellerAddress",
                                           "SetPostBuyFormDataForSellerGdAddress",
                                           "ReadPostBuyFormDataForSellerAddress"}));
}

TEST_F(TargoDataCallsTest, FailureInsideAFormDropsThatFormOnly) {
    // Each case names the failing function, the call that fails and the ids returned: forms read
    // in full before the failure are kept, while the failing form and any after it are not
    // returned.
    const struct {
        const char* function;
        int call;
        QStringList formIds;
    } cases[] = {
        // the second item of the second form (the first form has one item)
        {"ReadPostBuyFormDataForSellerItem", 3, {"F-0"}},
        {"SetPostBuyFormDataForSellerShipmentAddress", 2, {"F-0"}},
        {"SetPostBuyFormDataForSellerInvoiceAddress", 1, {}},
        {"ReadPostBuyFormDataForSeller", 3, {"F-0", "F-1"}},
        {"GetPostBuyFormsDataForSeller", 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        // Dialogs from the previous case are cleared so failures() sees only this one.
        dialogs_.shown.clear();
        start({{"forms", QJsonObject{{"A", QJsonArray{form("F-0", {item(1, 100, 100)}),
                                                      form("F-1", {item(1, 100, 100), item(2, 200, 100)}),
                                                      form("F-2")}}}},
               {"fail", fail(c.function, c.call)}});
        const auto forms = api_.GetPostBuyFormsDataForSeller("A");
        QStringList ids;
        for (const auto& f : forms) {
            ids << *f.FormId;
            // The n-th form kept must have n items, since F-0 has one and F-1 two; a partly read
            // form would show fewer.
            EXPECT_EQ(f.ItemsCount(), ids.size()); // whole: F-0 one item, F-1 two
            EXPECT_TRUE(f.InvoiceAddress && f.ShipmentAddress && f.GdAddress);
        }
        EXPECT_EQ(ids, c.formIds);
        // Each case shows exactly one failure dialog, carrying the error text for result 2.
        EXPECT_EQ(failures(), QStringList{kFailed + '"' + QLatin1String(c.function) + "\":Nieprawidłowy indeks"});
    }
}

TEST_F(TargoDataCallsTest, FailedAddressReadLeavesItEmptyAndGoesOn) {
    start({{"forms", QJsonObject{{"A", QJsonArray{form("F")}}}},
           {"fail", fail("ReadPostBuyFormDataForSellerAddress", 1, 4)}});
    const auto forms = api_.GetPostBuyFormsDataForSeller("A");
    ASSERT_EQ(forms.size(), 1u);
    const auto& f = forms[0];
    ASSERT_TRUE(f.InvoiceAddress.has_value());
    const auto& a = *f.InvoiceAddress;
    // The invoice address is present but every member is unset, while shipment and gd are still
    // read.
    EXPECT_FALSE(a.City || a.Company || a.Country || a.FullName || a.Nip || a.Phone || a.Postcode || a.Street ||
                 a.Type || a.CreatedDate);
    ASSERT_TRUE(f.ShipmentAddress && f.GdAddress);
    EXPECT_EQ(f.ShipmentAddress->City, QStringLiteral("Łódź"));
    EXPECT_EQ(failures(), QStringList{kFailed + "\"ReadPostBuyFormDataForSellerAddress\":Brak ceny"});
}

TEST(TargoRecords, NewRecordsAreEmpty) {
    // A created record has every checked member unset; ItemsCount follows the size of Items after
    // both resize and push_back.
    TargoPostBuyForm f = marketplace::targoPostBuyFormClass().create();
    EXPECT_EQ(f.ItemsCount(), 0);
    EXPECT_FALSE(f.FormId || f.Amount || f.DateInit || f.BuyerEmail || f.InvoiceAddress || f.GdAddress);
    f.Items.resize(2);
    EXPECT_EQ(f.ItemsCount(), 2);
    f.Items.push_back(marketplace::targoPostBuyFormItemClass().create());
    EXPECT_EQ(f.ItemsCount(), 3);
    EXPECT_FALSE(f.Items.back().Price || f.Items.back().Quantity);

    const auto sold = marketplace::targoSoldItemClass().create();
    EXPECT_FALSE(sold.ItemId || sold.PriceValue || sold.ItemEndTimeLeft);
    EXPECT_EQ(marketplace::targoSellItemClass().className(), "TargoSellItem");
    EXPECT_FALSE(marketplace::targoPostBuyFormAddressClass().create().City);
}

// Counts the bridge reports are outside input: a page is never longer than asked for, and
// forms and their items are read only up to a bound.
TEST_F(TargoDataCallsTest, OverstatedCountsAreBounded) {
    {
        SCOPED_TRACE("a page of 3 reported as 1,000,000 rows");
        start({{"sold", QJsonArray{soldRow("A"), soldRow("B"), soldRow("C")}},
               {"reportedCounts", QJsonObject{{"sold", 1000000}}}});
        EXPECT_EQ(api_.GetMySoldItems(0, 0, 3).size(), 3u);
        EXPECT_EQ(calls().size(), 5); // Login, Get and the reads of rows 0 to 2
        EXPECT_TRUE(failures().isEmpty());
    }
    {
        SCOPED_TRACE("more forms than the bound");
        dialogs_.shown.clear();
        QJsonArray forms;
        // One more form than kMaxForms in the fixture, reported as a million: kMaxForms forms come
        // back and one failure gives the reported count and 1000.
        for (int f = 0; f <= TargoWebApiClient::kMaxForms; ++f) forms.append(QJsonObject{{"id", QString::number(f)}});
        start({{"forms", QJsonObject{{"A", forms}}}, {"reportedCounts", QJsonObject{{"forms", 1000000}}}});
        EXPECT_EQ(api_.GetPostBuyFormsDataForSeller("A").size(), size_t(TargoWebApiClient::kMaxForms));
        EXPECT_EQ(failures(), QStringList{kFailed + "\"GetPostBuyFormsDataForSeller\":Zbyt wiele danych (1000000, "
                                                    "najwięcej 1000)"});
    }
    {
        SCOPED_TRACE("a form with more items than the bound");
        dialogs_.shown.clear();
        QJsonObject many = form("F-1", {item(1, 100, 100)});
        // The second form reports a million items: it is dropped with a failure on the form read,
        // while F-0 before it is kept.
        many["reportedItems"] = 1000000;
        start({{"forms", QJsonObject{{"A", QJsonArray{form("F-0", {item(1, 100, 100)}), many}}}}});
        const auto forms = api_.GetPostBuyFormsDataForSeller("A");
        ASSERT_EQ(forms.size(), 1u);
        EXPECT_EQ(forms[0].FormId, "F-0");
        EXPECT_EQ(failures(), QStringList{kFailed + "\"ReadPostBuyFormDataForSeller\":Zbyt wiele danych (1000000, "
                                                    "najwięcej 1000)"});
    }
}
