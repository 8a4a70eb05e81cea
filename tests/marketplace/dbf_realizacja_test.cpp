// Orders realised over the accounting program's dBase tables, written by the test and read
// back with the table reader: one realisation in this process, and two host programs
// realising at once.
#include "DbfTervalo.h"
#include "ProgramTest.h"
#include "marketplace/Plugin.h"
#include "marketplace/Transakcje.h"
#include "suite/dbf/Table.h"
#include "tests/support/DbfWriter.h"
#include "tests/support/GuiEnvironment.h"

#include <QComboBox>
#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <set>

using marketplace::TargoPostBuyForm;
using marketplace::TargoPostBuyFormItem;
using targotest::zamowiony;
using suite::Decimal;
using suite::dbf::Table;
using testsupport::DbfWriter;
using namespace suite::literals;

namespace {

// The accounting program's tables with one customer and two goods.
void writeTables(const QString& folder) {
    // KLIENT holds the single customer. Its S_LOGIN equals the BuyerLogin that realise sets. Its
    // NAZWA_SKR, NIP and NAZWA_PEL are what the headers are expected to carry.
    DbfWriter klient({{"NAZWA_SKR", 'C', 20}, {"NAZWA_PEL", 'C', 60}, {"NIP", 'C', 20}, {"NIP_KOD", 'C', 4},
                      {"PRZED_HAND", 'C', 40}, {"ADRES", 'C', 40}, {"KOD", 'C', 10}, {"MIEJSCOWOSC", 'C', 40},
                      {"TELEFON", 'C', 20}, {"S_LOGIN", 'C', 40}, {"S_EMAIL", 'C', 60}, {"EMAIL", 'C', 60}});
    // Ten values for twelve fields, so S_EMAIL and EMAIL get none here.
    klient.row({"NOWAK", "Jan Nowak", "526-000-12-46", "PL", "Jan", "Polna 3", "00-950", "Warszawa", "600100200",
                "jan77"});
    klient.write(folder + "/KLIENT");
    // STAN is the stock the realisations draw down. CENA_WAZ is what a line's CENA_ZAK is expected
    // to carry.
    DbfWriter towar({{"NAZWA", 'C', 60}, {"MAGAZYN", 'C', 4}, {"INDEX", 'C', 10}, {"TOWAR", 'L', 1},
                     {"STAN", 'N', 12, 3}, {"REZERWA", 'N', 12, 3}, {"JM", 'C', 4}, {"CENA_WAZ", 'N', 12, 2}});
    towar.row({"Dzwonek", "MAG1", "D1", "T", "10.000", "0.000", "szt", "7.00"});
    towar.row({"Lampka", "MAG1", "L1", "T", "5.000", "2.000", "szt", "20.00"});
    towar.write(folder + "/TOWAR");
    DbfWriter obrotyD({{"ROK", 'N', 4}, {"SYMBOL", 'C', 3}, {"MIESIAC", 'N', 2}, {"NUMER", 'N', 6},
                       {"LFAKT", 'L', 1}, {"LPARA", 'L', 1}, {"CENA_BRT", 'L', 1}, {"NAZWA_SKR", 'C', 20},
                       {"NIP", 'C', 20}, {"NIP_KOD", 'C', 4}, {"DATA_DOK", 'D', 8}, {"PRZED_HAND", 'C', 40},
                       {"FAKTURA", 'C', 20}, {"NAZWA_PEL", 'C', 60}, {"WARTOSC_D", 'N', 12, 2},
                       {"WARTOSC_F", 'N', 12, 2}});
    // ObrotyD and ObrotyT are written with fields only, so the first document realised is expected
    // to take number 1.
    obrotyD.write(folder + "/ObrotyD");
    DbfWriter obrotyT({{"ROK", 'N', 4}, {"SYMBOL", 'C', 3}, {"MIESIAC", 'N', 2}, {"NUMER", 'N', 6},
                       {"MAGAZYN", 'C', 4}, {"INDEX", 'C', 10}, {"NAZWA", 'C', 60}, {"ILOSC", 'N', 12, 3},
                       {"CENA", 'N', 12, 2}, {"CENA_ZAK", 'N', 12, 2}});
    obrotyT.write(folder + "/ObrotyT");
}

// Every record of a table, each as its fields' values by name.
std::vector<QMap<QString, QVariant>> records(const QString& folder, const char* table) {
    QString error;
    // A table that fails to open is recorded as a failure and yields an empty vector, so the size
    // assertions that follow report it.
    std::optional<Table> t = Table::open(folder + u'/' + QLatin1String(table), &error);
    EXPECT_TRUE(t) << error.toStdString();
    std::vector<QMap<QString, QVariant>> all;
    // goTop returning false means an empty table; skip returning false ends the walk after the
    // last record.
    for (bool ok = t && t->goTop(); ok; ok = t->skip()) {
        QMap<QString, QVariant> r;
        for (const auto& f : t->fields()) r[f.name] = t->value(f.name);
        all.push_back(r);
    }
    return all;
}

// Character fields come back padded to their width, hence the trim before comparing.
QString text(const QVariant& v) { return v.toString().trimmed(); }
Decimal number(const QVariant& v) { return v.value<Decimal>(); }

class DbfRealiseTest : public targotest::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        writeTables(dir_.path());
        program_ = std::make_unique<targotest::DbfTervalo>(dir_.path());
        // The headers' ROK is checked against this year.
        program_->rok = QDate::currentDate().year();
        marketplace::plugin().host = &host_;
        marketplace::plugin().program = program_.get();
        okno_ = marketplace::TargoTransakcjeOkno::nowe(nullptr);
        ASSERT_NE(okno_, nullptr);
    }
    // The window is deleted while the plugin still points at the program; only then are the
    // pointers cleared. Any entry left in bledy fails the test.
    void TearDown() override {
        delete okno_;
        marketplace::plugin().host = nullptr;
        marketplace::plugin().program = nullptr;
        EXPECT_EQ(program_->bledy, QStringList());
        BridgeTest::TearDown();
    }
    // The caller sets dialogs_.answers first. The result is whatever Realizuj returns for the
    // single form placed here.
    bool realise(std::vector<TargoPostBuyFormItem> items) {
        TargoPostBuyForm f;
        f.FormId = "F-7";
        f.BuyerLogin = "jan77";
        f.Items = std::move(items);
        okno_->przegladarka()->aArray = {f};
        // nPos counts from 1, so 1 is the form just placed at index 0.
        okno_->przegladarka()->nPos = 1;
        targotest::wybierzRodzaj(QStringLiteral("faktura"));
        return okno_->Realizuj();
    }

    std::unique_ptr<targotest::DbfTervalo> program_;
    marketplace::TargoTransakcjeOkno* okno_ = nullptr;
};

TEST_F(DbfRealiseTest, OrderBecomesHeaderLinesStockAndTotalsInTheTables) {
    // Each realisation uses its own two answers, so they are set again before the second.
    dialogs_.answers = {suite::Answer::Yes, suite::Answer::No};
    ASSERT_TRUE(realise({zamowiony("Dzwonek", 2, 10), zamowiony("Lampka", 3, 30)}));
    dialogs_.answers = {suite::Answer::Yes, suite::Answer::No};
    ASSERT_TRUE(realise({zamowiony("Dzwonek", 1, 12)}));
    EXPECT_TRUE(failures().isEmpty()) << failures().join(u'\n').toStdString();

    const auto headers = records(dir_.path(), "OBROTYD");
    ASSERT_EQ(headers.size(), 2u);
    const struct {
        int number;
        Decimal net, gross;
    } expected[] = {{1, 89.43_dec, 110_dec}, {2, 9.76_dec, 12_dec}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& h = headers[i];
        EXPECT_EQ(number(h["ROK"]), Decimal(program_->rok));
        // SYMBOL is compared untrimmed, so the padding blank of the three-character field is part
        // of the expected value.
        EXPECT_EQ(h["SYMBOL"].toString(), "WZ ");
        EXPECT_EQ(number(h["MIESIAC"]), Decimal(3));
        EXPECT_EQ(number(h["NUMER"]), Decimal(expected[i].number));
        EXPECT_TRUE(h["LFAKT"].toBool());
        EXPECT_FALSE(h["LPARA"].toBool());
        EXPECT_EQ(text(h["NAZWA_SKR"]), "NOWAK");
        EXPECT_EQ(text(h["NIP"]), "526-000-12-46");
        EXPECT_EQ(text(h["NAZWA_PEL"]), "Jan Nowak") << "the contractor's completion";
        EXPECT_EQ(h["DATA_DOK"].toDate(), QDate::currentDate());
        EXPECT_EQ(number(h["WARTOSC_D"]), expected[i].net);
        EXPECT_EQ(number(h["WARTOSC_F"]), expected[i].gross);
    }
    const auto lines = records(dir_.path(), "OBROTYT");
    // Two lines from the first order and one from the second, in that order.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(text(lines[1]["NAZWA"]), "Lampka");
    EXPECT_EQ(number(lines[1]["ILOSC"]), Decimal(3));
    // Matches Lampka's CENA_WAZ of 20.00 written into TOWAR.
    EXPECT_EQ(number(lines[1]["CENA_ZAK"]), Decimal(20)) << "the weighted price";
    // The third line belongs to the second document.
    EXPECT_EQ(number(lines[2]["NUMER"]), Decimal(2));
    const auto goods = records(dir_.path(), "TOWAR");
    // Dzwonek: 10 − 2 − 1 = 7. Lampka: 5 − 3 = 2.
    EXPECT_EQ(number(goods[0]["STAN"]), Decimal(7));
    EXPECT_EQ(number(goods[1]["STAN"]), Decimal(2));
}

// A buyer not among the customers: the realisation stops at the customer card; once the card
// is saved into KLIENT the same order is realised for it.
TEST_F(DbfRealiseTest, NewCustomerSavedThenTheOrderIsRealised) {
    TargoPostBuyForm f;
    f.FormId = "F-9";
    f.BuyerLogin = "ola88";
    // The fourth argument of adres comes back as NAZWA_SKR and the third as TELEFON, as checked
    // below.
    f.InvoiceAddress = targotest::adres("Ola Kowalska", "", "500600700", "KOWALSKA");
    f.ShipmentAddress = f.InvoiceAddress;
    f.Items = {zamowiony("Dzwonek", 1, 10)};
    okno_->przegladarka()->aArray = {f};
    okno_->przegladarka()->nPos = 1;
    dialogs_.answers = {suite::Answer::Yes, suite::Answer::Yes};
    targotest::wybierzRodzaj(QStringLiteral("faktura"));
    // The card opened on the way stays in karty until zapisz is called on it.
    EXPECT_FALSE(okno_->Realizuj());
    ASSERT_EQ(program_->karty.size(), 1u);
    // zapisz writes the card into KLIENT as a second record, after the one writeTables put there.
    EXPECT_TRUE(program_->karty[0]->zapisz());
    const auto customers = records(dir_.path(), "KLIENT");
    ASSERT_EQ(customers.size(), 2u);
    EXPECT_EQ(text(customers[1]["NAZWA_SKR"]), "KOWALSKA");
    EXPECT_EQ(text(customers[1]["TELEFON"]), "500600700");
    // The marketplace login is saved with the card, so the next search by S_LOGIN can find this
    // customer.
    EXPECT_EQ(text(customers[1]["S_LOGIN"]), "ola88");

    // The form is still at position 1, so the same order is realised again, now for the saved
    // customer.
    dialogs_.answers = {suite::Answer::Yes, suite::Answer::No};
    targotest::wybierzRodzaj(QStringLiteral("faktura"));
    EXPECT_TRUE(okno_->Realizuj());
    const auto headers = records(dir_.path(), "OBROTYD");
    // The failed first attempt left ObrotyD without a record.
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(text(headers[0]["NAZWA_SKR"]), "KOWALSKA");
    EXPECT_EQ(text(headers[0]["NAZWA_PEL"]), "Ola Kowalska");
}

// Two copies of the host realise at once; each pauses between reading the highest number and
// taking the next, so without the document table's lock both would take the same one.
TEST_F(DbfRealiseTest, TwoProcessesRealisingAtOnceGetTwoNumbers) {
    const QString hostProgram = qEnvironmentVariable("TARGO_DBF_HOST");
    ASSERT_FALSE(hostProgram.isEmpty()) << "TARGO_DBF_HOST names no host program";
    QProcess hosts[2];
    for (int i = 0; i < 2; ++i) {
        // Arguments: the tables' folder, form id F-1 or F-2, and 300. Both processes are started
        // before either is waited on.
        hosts[i].start(hostProgram, {dir_.path(), QStringLiteral("F-%1").arg(i + 1), QStringLiteral("300")});
    }
    for (QProcess& h : hosts) {
        ASSERT_TRUE(h.waitForStarted());
        // Loops until a whole line is readable. If waitForReadyRead gets no data for 30 s it
        // returns false, and the readLine check below fails.
        while (!h.canReadLine() && h.waitForReadyRead(30000)) {
        }
        // "gotowy" from each process means both have set up before either is released.
        ASSERT_EQ(h.readLine().trimmed(), "gotowy");
    }
    for (QProcess& h : hosts) {
        // A newline releases each waiting host. The two are released back to back, so their
        // realisations overlap.
        h.write("\n");
        ASSERT_TRUE(h.waitForBytesWritten());
    }
    for (QProcess& h : hosts) {
        ASSERT_TRUE(h.waitForFinished(60000));
        // On failure the process's output and error streams are printed.
        EXPECT_EQ(h.exitCode(), 0) << h.readAll().toStdString() << h.readAllStandardError().toStdString();
    }

    const auto headers = records(dir_.path(), "OBROTYD");
    ASSERT_EQ(headers.size(), 2u);
    std::set<int> numbers;
    for (const auto& h : headers) {
        numbers.insert(int(number(h["NUMER"]).toInt()));
        EXPECT_EQ(number(h["WARTOSC_F"]), Decimal(10)) << "each header holds its own document's totals";
    }
    // Distinct numbers 1 and 2 show that neither process took the other's number.
    EXPECT_EQ(numbers, (std::set<int>{1, 2}));
    const auto lines = records(dir_.path(), "OBROTYT");
    ASSERT_EQ(lines.size(), 2u);
    // Each line belongs to its own document.
    EXPECT_NE(number(lines[0]["NUMER"]), number(lines[1]["NUMER"]));
    // The two realisations take 2 pieces between them: 10 − 2 = 8.
    EXPECT_EQ(number(records(dir_.path(), "TOWAR")[0]["STAN"]), Decimal(8));
}

} // namespace
