// An order realised as a warehouse issue document in the fake accounting program: the stops
// before anything is written, the positions and the stock check, the header, lines, stock
// and totals, and a document left incomplete.
#include "ProgramTest.h"

#include <QRegularExpression>

using marketplace::TargoPostBuyForm;
using marketplace::TargoPostBuyFormItem;
using suite::Answer;
using suite::Decimal;
using targotest::zamowiony;

namespace {

// Builds a goods record in warehouse MAG1 with the given stock and reservation. The unit "szt "
// carries a trailing space that shortage messages show trimmed, and CENA_WAZ becomes each line's
// CENA_ZAK.
targotest::Rekord towar(const char* nazwa, const char* index, int stan, int rezerwa = 0, bool towar = true) {
    return {{"NAZWA", QString::fromUtf8(nazwa)}, {"MAGAZYN", "MAG1"},      {"INDEX", QString::fromUtf8(index)},
            {"TOWAR", towar},                    {"STAN", stan},           {"REZERWA", rezerwa},
            {"JM", "szt "},                      {"CENA_WAZ", Decimal(7)}};
}

// Shortage message prefix; each missing goods follows on its own CRLF-separated line as "- amount
// [unit] towaru INDEX z magazynu MAG".
const QString kShort = QStringLiteral("Nie można obecnie zrealizować zamówienia gdyż na stanie jest niewystarczająca "
                                      "ilość towaru.\r\nBrakuje:");

class TargoRealiseTest : public targotest::ProgramTest {
protected:
    // One customer whose S_LOGIN matches the orders' buyer login, and two goods: D1 with 10 and L1
    // with 5 in stock. The booking year is the current one, so the document date is today.
    void SetUp() override {
        ProgramTest::SetUp();
        targotest::Rekord nowak = targotest::klient("NOWAK", "Jan Nowak", "526-000-12-46");
        nowak["S_LOGIN"] = QStringLiteral("jan77");
        program_.tabela("KLIENT") = {nowak};
        program_.tabela("TOWAR") = {towar("Dzwonek", "D1", 10), towar("Lampka", "L1", 5)};
        program_.rok = QDate::currentDate().year();
    }
    // Every order is form F-7 from jan77, so the customer is found through S_LOGIN.
    void order(std::vector<TargoPostBuyFormItem> items) {
        TargoPostBuyForm f;
        f.FormId = "F-7";
        f.BuyerLogin = "jan77";
        f.Items = std::move(items);
        pokaz(f);
    }
    // Picks the document kind first and then realises; the result is Realizuj's answer.
    bool realise(const QString& kind = QStringLiteral("faktura")) {
        wybierzRodzaj(kind);
        return okno_->Realizuj();
    }
    // The fields written to the document table, in order.
    QStringList headerWrites() const {
        // Keeps only the journal entries for header fields and strips their prefix, leaving
        // "FIELD=value" in write order.
        QStringList w = program_.dziennik.filter(QRegularExpression("^zapisz OBROTYD\\."));
        w.replaceInStrings("zapisz OBROTYD.", "");
        return w;
    }
    // True only when neither the header table nor the line table holds a row and the journal
    // records no append at all.
    bool nothingWritten() const {
        return program_.tabela_("OBROTYD").empty() && program_.tabela_("OBROTYT").empty() &&
               program_.dziennik.filter("append").isEmpty();
    }
};

TEST_F(TargoRealiseTest, OrderBecomesHeaderLinesStockAndTotals) {
    // Total traced: 2×10 + 1×30 + 1×12 = 62, the WARTOSC_F written last.
    order({zamowiony("Dzwonek", 2, 10), zamowiony("Lampka", 1, 30), zamowiony("Dzwonek", 1, 12)});
    EXPECT_TRUE(realise());

    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(headerWrites(), QStringList({"ROK=" + QString::number(program_.rok), "SYMBOL=WZ ", "MIESIAC=3", "NUMER=1",
                                           "LFAKT=T", "LPARA=F", "CENA_BRT=T", "NAZWA_SKR=NOWAK", "NIP=526-000-12-46",
                                           "NIP_KOD=PL", "DATA_DOK=" + today, "PRZED_HAND=Jan", "FAKTURA=",
                                           "WARTOSC_D=50.41", "WARTOSC_F=62"}));
    // The number is taken under the table lock that covers the header's append.
    const QStringList j = program_.dziennik;
    // Locking, numbering and appending must be three adjacent journal entries. Header data is
    // written before the unlock, and goods lines only after it.
    const qsizetype lock = j.indexOf("lock OBROTYD");
    ASSERT_GE(lock, 0);
    EXPECT_EQ(j.mid(lock, 3), QStringList({"lock OBROTYD", QStringLiteral("kolejnyWolny %1 WZ  3").arg(program_.rok),
                                           "append OBROTYD"}));
    EXPECT_LT(j.indexOf("wstawDane"), j.indexOf("unlock OBROTYD"));
    EXPECT_LT(j.indexOf("unlock OBROTYD"), j.indexOf(QRegularExpression("wstawTowar .*")));

    // A line per ordered item, grouped by goods in order of appearance.
    const auto lines = program_.linie(1);
    ASSERT_EQ(lines.size(), 3u);
    const struct {
        const char* name;
        int quantity;
        int price;
    } expected[] = {{"Dzwonek", 2, 10}, {"Dzwonek", 1, 12}, {"Lampka", 1, 30}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].value("NAZWA").toText(), expected[i].name);
        EXPECT_EQ(lines[i].value("ILOSC").toNumber(), Decimal(expected[i].quantity));
        EXPECT_EQ(lines[i].value("CENA").toNumber(), Decimal(expected[i].price));
        EXPECT_EQ(lines[i].value("CENA_ZAK").toNumber(), Decimal(7));
    }
    // Stock drops by the pieces ordered: D1 goes from 10 to 7 after 3 pieces, and L1 from 5 to 4
    // after 1.
    EXPECT_EQ(program_.tabela("TOWAR")[0].value("STAN").toNumber(), Decimal(7));
    EXPECT_EQ(program_.tabela("TOWAR")[1].value("STAN").toNumber(), Decimal(4));

    // Two questions: whether to realise the order, then whether to open the new document, named by
    // symbol, number and year.
    EXPECT_EQ(questions(), QStringList({QStringLiteral("Czy chcesz teraz zrealizować zamówienie \"Targo F-7\"?"),
                                        QStringLiteral("Czy chcesz teraz otworzyć utworzony dokument WZ 1/%1?")
                                            .arg(program_.rok)}));
    ASSERT_EQ(program_.otwarteDokumenty.size(), 1u);
    EXPECT_EQ(program_.otwarteDokumenty[0].numer, 1);
    EXPECT_TRUE(failures().isEmpty());
    // The document was opened once, as number 1, and no OBROTYD table is left open.
    EXPECT_EQ(program_.otwartych("OBROTYD"), 0);
}

TEST_F(TargoRealiseTest, ItemsOfOneGoodsShareAPosition) {
    // Two items of one title and a third the user maps onto the same goods.
    order({zamowiony("Dzwonek", 2, 10), zamowiony("Dzwonek", 1, 10), zamowiony("Dzwonek duży", 2, 15)});
    // D1 has 4 in stock against 2 + 1 + 2 = 5 pieces once all three items map to D1, so it is
    // short by 1.
    program_.tabela("TOWAR")[0]["STAN"] = 4;
    // With impp 0 the shortage is shown without decimals; in the stock test, 2 gives "1.00".
    program_.impp = 0;
    // wybory answers the goods prompt for the unmatched title; it is set again before the retry.
    program_.wybory = {marketplace::Towar{"MAG1", "D1"}};
    EXPECT_FALSE(realise());
    EXPECT_EQ(program_.podpowiedzi, QStringList{QStringLiteral("Nie można odnaleźć pozycji w kartotece towarów dla "
                                                               "\"Dzwonek duży\", wskaż pozycję:")});
    EXPECT_EQ(failures(), QStringList{kShort + "\r\n- 1 [szt] towaru D1 z magazynu MAG1"});
    EXPECT_TRUE(nothingWritten());

    // A stock of 5 covers the order exactly: three lines result, one per item, and D1 drops to 0.
    program_.tabela("TOWAR")[0]["STAN"] = 5;
    program_.wybory = {marketplace::Towar{"MAG1", "D1"}};
    EXPECT_TRUE(realise());
    EXPECT_EQ(program_.linie(1).size(), 3u);
    EXPECT_EQ(program_.tabela("TOWAR")[0].value("STAN").toNumber(), Decimal(0));
}

// Cases: 5 minus 2 reserved covers 3; 4 is short by 1 and the message names the reservation; with
// nothing reserved, 6 against 5 is short by 1, shown with two decimals; a record with TOWAR false
// is not stock-checked at all.
TEST_F(TargoRealiseTest, StockLessReservedMustCoverTheOrder) {
    const struct {
        int stan, rezerwa, ordered;
        bool goods;
        int decimals;
        const char* shortage; // none: passes
    } cases[] = {
        {5, 2, 3, true, 0, nullptr},
        {5, 2, 4, true, 0, "- 1 (2 zarezerwowano w zamówieniach) [szt] towaru D1 z magazynu MAG1"},
        {5, 0, 6, true, 2, "- 1.00 [szt] towaru D1 z magazynu MAG1"},
        {0, 3, 6, false, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ordered);
        // Both tables and the journal are cleared, so each case numbers its document 1 and
        // nothingWritten sees only that case's writes.
        program_.tabela("OBROTYD").clear();
        program_.tabela("OBROTYT").clear();
        program_.dziennik.clear();
        dialogs_.shown.clear();
        // The index is padded with spaces; the message shows it trimmed as D1.
        program_.tabela("TOWAR") = {towar("Dzwonek", "D1   ", c.stan, c.rezerwa, c.goods)};
        program_.impp = c.decimals;
        order({zamowiony("Dzwonek", c.ordered, 10)});
        EXPECT_EQ(realise(), c.shortage == nullptr);
        if (c.shortage) {
            EXPECT_EQ(failures(), QStringList{kShort + "\r\n" + QString::fromUtf8(c.shortage)});
            EXPECT_TRUE(nothingWritten());
        } else {
            EXPECT_TRUE(failures().isEmpty());
            EXPECT_EQ(program_.linie(1).size(), 1u);
        }
    }
}

// Only faktura sets LFAKT and only paragon sets LPARA; the commission and internal kinds set
// neither.
TEST_F(TargoRealiseTest, KindMarksTheHeader) {
    const struct {
        const char* kind;
        const char* marks;
    } cases[] = {{"faktura", "LFAKT=T LPARA=F"},
                 {"paragon", "LFAKT=F LPARA=T"},
                 {"faktura komis", "LFAKT=F LPARA=F"},
                 {"faktura wewnętrzna", "LFAKT=F LPARA=F"}};
    // The tables are kept between cases, so the numbers run from 1 to 4.
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        program_.dziennik.clear();
        order({zamowiony("Lampka", 1, 30)});
        ASSERT_TRUE(realise(QString::fromUtf8(c.kind)));
        const QStringList w = headerWrites();
        // The flags sit at positions 4 and 5 of the header writes, after ROK, SYMBOL, MIESIAC and
        // NUMER.
        EXPECT_EQ(w.mid(4, 2).join(u' '), c.marks);
        EXPECT_EQ(w[1], "SYMBOL=WZ ");
        // Each realisation gets a number of its own.
        EXPECT_EQ(w[3], "NUMER=" + QString::number(++number));
    }
}

TEST_F(TargoRealiseTest, NumberAndDateFollowTheBookingYear) {
    const int now = QDate::currentDate().year();
    const struct {
        int year, numbering;
        const char* month;
        QString date;
    } cases[] = {{now - 1, 1, "3", QStringLiteral("%1-12-31").arg(now - 1)},
                 {now + 1, 0, "0", QStringLiteral("%1-01-01").arg(now + 1)}};
    // The seeded document of the same year, symbol and month with NUMER 4 makes the next number 5.
    // Here a past booking year dates the document on its last day and a future one on its first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        program_.dziennik.clear();
        program_.rok = c.year;
        program_.numeracja = c.numbering;
        // Another month's and another year's documents do not count.
        program_.tabela("OBROTYD") = {{{"ROK", c.year}, {"SYMBOL", "WZ "}, {"MIESIAC", QString(c.month).toInt()}, {"NUMER", 4}},
                                      {{"ROK", c.year}, {"SYMBOL", "WZ "}, {"MIESIAC", 7}, {"NUMER", 9}},
                                      {{"ROK", c.year - 1}, {"SYMBOL", "WZ "}, {"MIESIAC", QString(c.month).toInt()}, {"NUMER", 8}}};
        order({zamowiony("Lampka", 1, 30)});
        ASSERT_TRUE(realise());
        const QStringList w = headerWrites();
        EXPECT_EQ(w[2], QStringLiteral("MIESIAC=") + c.month);
        EXPECT_EQ(w[3], "NUMER=5");
        EXPECT_EQ(w[10], "DATA_DOK=" + c.date);
        // The journal's numbering request uses the booking year and the month the header received.
        EXPECT_TRUE(program_.dziennik.contains(QStringLiteral("kolejnyWolny %1 WZ  %2").arg(c.year).arg(c.month)));
    }
}

// Cases: the order question answered No; an empty kind; no matching customer, with adding one
// declined; and an unknown title with no goods picked. Each must stop before any write.
TEST_F(TargoRealiseTest, StopsBeforeWritingLeaveTheTablesAlone) {
    const struct {
        const char* name;
        std::deque<Answer> answers;
        const char* kind;
        bool customer;
        bool picked;
        int questions;
    } cases[] = {
        {"order declined", {Answer::No}, "faktura", true, true, 1},
        {"kind cancelled", {}, "", true, true, 1},
        {"no customer", {Answer::Yes, Answer::No}, "faktura", false, true, 2},
        {"goods not picked", {}, "faktura", true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.shown.clear();
        dialogs_.answers = c.answers;
        program_.dziennik.clear();
        // The customer table is saved before the no-customer case empties it, and it is restored
        // at the end of each case.
        const std::vector<targotest::Rekord> customers = program_.tabela("KLIENT");
        if (!c.customer) program_.tabela("KLIENT").clear();
        // The Dzwonek line can be matched; "Nieznany" matches no goods, and no pick is queued for
        // it.
        order({zamowiony("Lampka", 1, 30), zamowiony(c.picked ? "Dzwonek" : "Nieznany", 1, 5)});
        EXPECT_FALSE(realise(QString::fromUtf8(c.kind)));
        QApplication::processEvents(); // a kind dialog never shown
        EXPECT_TRUE(nothingWritten());
        EXPECT_EQ(questions().size(), c.questions);
        if (!c.customer) {
            EXPECT_EQ(questions().last(),
                      QStringLiteral("Nie można odnaleźć kontrahenta. Czy chcesz dodać nowego kontrahenta?"));
        }
        program_.tabela("KLIENT") = customers;
    }
}

TEST_F(TargoRealiseTest, DeclinedOpeningStillRealises) {
    // With no items, Yes realises and No declines opening: a header is still written, and the call
    // reports success.
    order({});
    dialogs_.answers = {Answer::Yes, Answer::No};
    EXPECT_TRUE(realise());
    EXPECT_TRUE(program_.otwarteDokumenty.empty());
    EXPECT_EQ(program_.tabela("OBROTYD").size(), 1u); // a header without lines
    EXPECT_TRUE(program_.linie(1).empty());
}

TEST_F(TargoRealiseTest, TitleWithQuotesFindsItsGoods) {
    // A title with double quotes, a comma and an apostrophe, which the goods lookup must match
    // literally without prompting.
    program_.tabela("TOWAR").push_back(towar("Kubek \"Mega\" 0,5'", "K1", 3));
    order({zamowiony("Kubek \"Mega\" 0,5'", 1, 20)});
    EXPECT_TRUE(realise());
    EXPECT_TRUE(program_.podpowiedzi.isEmpty());
    ASSERT_EQ(program_.linie(1).size(), 1u);
    EXPECT_EQ(program_.linie(1)[0].value("INDEX").toText(), "K1");
}

TEST_F(TargoRealiseTest, WriteFailingAfterTheHeaderNamesTheDocument) {
    // Each entry names one operation made to fail after the header is appended: a header field,
    // the goods insertion, wykonaj, or the final total.
    for (const char* failing : {"OBROTYD.DATA_DOK", "wstawTowar", "wykonaj", "OBROTYD.WARTOSC_F"}) {
        SCOPED_TRACE(failing);
        dialogs_.shown.clear();
        program_.tabela("OBROTYD").clear();
        program_.tabela("OBROTYT").clear();
        program_.awarie = {QString::fromLatin1(failing)};
        order({zamowiony("Lampka", 1, 30)});
        EXPECT_FALSE(realise());
        // Every such failure reports the document as incomplete by its symbol, number and year.
        EXPECT_EQ(failures(), QStringList{QStringLiteral("Dokument WZ 1/%1 został zapisany niekompletnie: nie udało "
                                                         "się zapisać wszystkich pozycji, ruchów magazynowych lub "
                                                         "wartości dokumentu. Sprawdź dokument w programie.")
                                              .arg(program_.rok)});
        EXPECT_EQ(questions().size(), 1); // no offer to open it
        // After a header field that failed no line follows.
        if (QLatin1String(failing) == QLatin1String("OBROTYD.DATA_DOK")) {
            EXPECT_TRUE(program_.tabela("OBROTYT").empty());
        }
    }
}

TEST_F(TargoRealiseTest, HeaderThatCannotBeAppendedWritesNothing) {
    // With the append itself failing there is no document to name, yet the journal must still show
    // the unlock, so the table lock is released.
    program_.awarie = {"append"};
    order({zamowiony("Lampka", 1, 30)});
    EXPECT_FALSE(realise());
    EXPECT_EQ(failures(), QStringList{QStringLiteral("Nie udało się dopisać dokumentu WZ do kartoteki dokumentów. "
                                                     "Zamówienie nie zostało zrealizowane.")});
    EXPECT_TRUE(program_.tabela("OBROTYT").empty());
    EXPECT_TRUE(program_.dziennik.contains("unlock OBROTYD"));
}

} // namespace

namespace {

// Bridge quantities are outside input: below one they would raise the stock.
TEST_F(TargoRealiseTest, NonPositiveQuantityIsRefusedBeforeAnythingIsWritten) {
    // Negative, zero and absent quantities are refused; an absent one is shown as 0.
    const struct {
        const char* name;
        std::optional<int> quantity;
        const char* shown;
    } cases[] = {{"negative", -50, "-50"}, {"zero", 0, "0"}, {"missing", std::nullopt, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.shown.clear();
        program_.dziennik.clear();
        TargoPostBuyFormItem bad = zamowiony("Lampka", 1, 30);
        bad.Quantity = c.quantity;
        // The bad item follows a valid one, so the check covers the whole order before any
        // question or write.
        order({zamowiony("Dzwonek", 1, 10), bad});
        EXPECT_FALSE(realise());
        QApplication::processEvents(); // the kind dialog is never shown
        EXPECT_EQ(failures(), QStringList{QStringLiteral("Nie można zrealizować zamówienia: pozycja \"Lampka\" ma ilość ") +
                                          QLatin1String(c.shown) + QStringLiteral(", a ilość musi być większa od zera.")});
        EXPECT_TRUE(questions().isEmpty());
        EXPECT_TRUE(nothingWritten());
        // L1's stock stays at 5.
        EXPECT_EQ(program_.tabela("TOWAR")[1].value("STAN").toNumber(), Decimal(5));
    }
}

// Another header holding the same key (a number the numbering gave twice) keeps its totals;
// the header just appended gets the new document's.
TEST_F(TargoRealiseTest, TotalsGoToTheHeaderAppendedNotAnotherOfTheSameKey) {
    // A header already holds this year, WZ, month 3 and number 1, with totals 99 and 121.
    program_.tabela("OBROTYD") = {{{"ROK", program_.rok}, {"SYMBOL", "WZ "}, {"MIESIAC", 3}, {"NUMER", 1},
                                   {"WARTOSC_D", Decimal(99)}, {"WARTOSC_F", Decimal(121)}}};
    // numerWymuszony makes the numbering hand out 1 again, so the new header shares that key.
    program_.numerWymuszony = 1;
    order({zamowiony("Lampka", 1, 30)});
    EXPECT_TRUE(realise());
    const auto headers = program_.tabela("OBROTYD");
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0].value("WARTOSC_F").toNumber(), Decimal(121));
    EXPECT_EQ(headers[0].value("WARTOSC_D").toNumber(), Decimal(99));
    // The new header gets 1 × 30 = 30; its WARTOSC_D is not checked.
    EXPECT_EQ(headers[1].value("WARTOSC_F").toNumber(), Decimal(30));
}

} // namespace
