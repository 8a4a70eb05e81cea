// Invoices of the first printer family: opening texts, the sale-date command, closing, and
// an invoice that was never opened.
#include "support/DriverRig.h"

using namespace fiscal;
using namespace fiscal::testing;
using namespace suite::literals;
using suite::Decimal;

namespace {

// Turns each '|' into a carriage return, so an expected frame can be written on one line with '|'
// for the breaks between its texts; a real '|' cannot be written this way.
QByteArray invoiceText(const QByteArray& s) { return QByteArray(s).replace('|', char(13)); }

// The payment due date; every frame below carries it as day-month-year, "20-03-2024".
const QDate kDue(2024, 3, 20);

// Opens an invoice with fixed buyer texts and kDue, varying only the copies, the sale date and the
// last flag. With the flag false the tenth field of the opening frame is 1; with true it is 0, as
// CopiesField shows.
bool openPlain(OrvexDriver& d, Decimal copies, const QDate& sale, bool flag = false) {
    return d.InvOpen(copies, {}, QStringLiteral("Firma Handlowa Sp. z o.o."), sale, QStringLiteral("Łódź"), "NIP 123",
                     "ul. Polna", "12", QStringLiteral("Ząb"), kDue, "przelew", "Koniec", flag);
}

} // namespace

TEST(FiscalInvoice, OpeningTexts) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    ASSERT_TRUE(openPlain(*d, 1, QDate::currentDate()));
    // Street and house number arrive joined by a space, and the empty arguments leave empty lines
    // before "Koniec". The sale date is not in the opening frame at all; it goes out only when
    // closing.
    EXPECT_EQ(rig.sim.takeFrame(),
              framed(invoiceText("0;3;1;2;0;0;255;0;0;1;$hFirma Handlowa |\x9C\xA2" "d\xA6" "|NIP 123|ul. Polna 12|Z\xA5" "b|"
                         "20-03-2024|przelew|||Koniec")));
    // Opening an invoice leaves the item counter at zero.
    EXPECT_EQ(d->receiptItem(), 0);
    ASSERT_TRUE(d->InvItem("Usługa", 1, 100, 1, "szt", 100));
    // Quantity and unit are joined without a space, rate argument 1 gives letter A (2 gives B in
    // RecipientAtOpeningAndClosing), and the amounts go out without decimals.
    EXPECT_EQ(rig.sim.takeFrame(), framed(invoiceText("1$lUs\x92uga|1szt|A/100/100/")));

    // The buyer's names stay out of the log.
    const QList<QByteArray> log = DriverRig::logLines(*d);
    // The opening send is logged up to its "$h" code, with the buyer texts replaced by "<...>";
    // the index assumes the log holds at least two lines.
    EXPECT_TRUE(log[log.size() - 2].startsWith("Send -> <ESC>P0;3;1;2;0;0;255;0;0;1;$h<...>"));
    EXPECT_FALSE(log.join('\n').contains("Firma"));
}

TEST(FiscalInvoice, CopiesField) {
    // Copies below 2 give 255; from 2 on the field is copies minus 2, so 5 gives 3.
    const std::pair<int, const char*> cases[] = {{0, "255"}, {1, "255"}, {2, "0"}, {3, "1"}, {5, "3"}};
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    for (const auto& [copies, field] : cases) {
        // The same driver opens again without closing, and each open still succeeds and sends its
        // own frame.
        ASSERT_TRUE(openPlain(*d, copies, QDate::currentDate(), true));
        EXPECT_TRUE(rig.sim.takeFrame().startsWith("\x1BP0;3;1;2;0;0;" + QByteArray(field) + ";0;0;0;$h")) << copies;
    }
}

TEST(FiscalInvoice, ClosingTodayThenClearedAndRefused) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    ASSERT_TRUE(openPlain(*d, 2, QDate::currentDate()));
    (void)rig.sim.takeFrame();
    ASSERT_TRUE(d->InvClose(100, 120, "K1"));
    // Amounts go out with two decimals, the second argument (120) before the first (100), then
    // 0.00 since no adjustment was given.
    EXPECT_EQ(rig.sim.takeFrame(), framed(invoiceText("1;0;0;0;0;1;0;1;1;$eK1||||120.00/100.00/0.00/")));
    EXPECT_FALSE(d->invoiceOpen());

    // After a successful close both close calls fail with -1, and quiet() shows that neither sent
    // anything.
    EXPECT_FALSE(d->InvClose(100, 120, "K1"));
    EXPECT_EQ(d->LastKnownError(), suite::Value(-1));
    EXPECT_FALSE(d->InvCloseEx(100, 120, "K1"));
    EXPECT_TRUE(rig.sim.quiet());
}

TEST(FiscalInvoice, NeverOpenedIsRefused) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    // A close with no invoice open is refused by the driver with -1 before any frame goes to the
    // printer.
    EXPECT_FALSE(d->InvClose(1, 1));
    EXPECT_EQ(d->LastKnownError(), suite::Value(-1));
    EXPECT_TRUE(rig.sim.quiet());
}

TEST(FiscalInvoice, OtherSaleDateGoesFirst) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    ASSERT_TRUE(openPlain(*d, 1, QDate(2024, 3, 5)));
    (void)rig.sim.takeFrame();
    // A sale date other than today makes the close send an "@c" frame before the "$e" one. The
    // remarks "a\n\rb\r\r " become the lines "a" and "b": "\n\r" counts as one break, and the
    // blank and space-only lines are dropped.
    ASSERT_TRUE(d->InvClose(100, 120, "K1", "a\n\rb\r\r ", 100, 2));
    // The sale date 2024-03-05 appears in the fields as 24;3;5, and the due date and payment form
    // follow the code.
    EXPECT_EQ(rig.sim.takeFrame(), framed(invoiceText("255;2;2;1;24;3;5;0;0;0;0@c20-03-2024|przelew|||||")));
    EXPECT_EQ(rig.sim.takeFrame(), framed(invoiceText("1;0;2;0;2;1;0;1;1;$eK1|a|b||||120.00/100.00/100.00/")));

    ASSERT_TRUE(openPlain(*d, 4, QDate(2009, 12, 1)));
    (void)rig.sim.takeFrame();
    // Since the refused close sent nothing, the invoice is still open for the plain close that
    // follows.
    EXPECT_FALSE(d->InvClose(1, 1, "", "", 100, 1)); // the adjustment is refused before anything goes
    EXPECT_TRUE(rig.sim.quiet());
    ASSERT_TRUE(d->InvClose(1, 1));
    // Four copies give 2 in the first field, and the 2009 sale date gives 9;12;1.
    EXPECT_TRUE(rig.sim.takeFrame().startsWith("\x1BP2;2;2;1;9;12;1;0;0;0;0@c"));
}

TEST(FiscalInvoice, RecipientAtOpeningAndClosing) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    const QString recipient = QString(60, u'r');
    ASSERT_TRUE(d->InvOpenEx(1, {}, "Firma", QDate(2024, 3, 5), recipient, "L6", "", "", "L9", kDue, "got", "Koniec",
                             false));
    EXPECT_EQ(rig.sim.takeFrame(),
              framed(invoiceText("0;2;1;2;0;0;255;0;0;1;$hFirma|L6||L9|20-03-2024|got|||Koniec|" + QByteArray(60, 'r') + "|")));
    ASSERT_TRUE(d->InvItemEx("X", 2, 1, 1, "", 1));
    EXPECT_EQ(rig.sim.takeFrame(), framed(invoiceText("1$lX|1|B/1/1/")));
    ASSERT_TRUE(d->InvCloseEx(10, 10, "K"));
    EXPECT_EQ(rig.sim.takeFrame(),
              framed(invoiceText("255;2;2;1;24;3;5;0;0;0;0@c20-03-2024|got||||||" + QByteArray(60, 'r') + "|")));
    EXPECT_EQ(rig.sim.takeFrame(),
              framed(invoiceText("1;0;0;0;0;1;0;1;1;$eK||" + QByteArray(60, 'r') + "||10.00/10.00/0.00/")));
    EXPECT_FALSE(DriverRig::logLines(*d).join('\n').contains("rrrr"));

    // The recipient of a closed invoice is not printed on the next one.
    ASSERT_TRUE(openPlain(*d, 1, QDate::currentDate()));
    (void)rig.sim.takeFrame();
    ASSERT_TRUE(d->InvCloseEx(1, 1, "K"));
    // The next invoice, dated today and without a recipient, closes with the single "$e" frame and
    // no recipient text.
    EXPECT_EQ(rig.sim.takeFrame(), framed(invoiceText("1;0;0;0;0;1;0;1;1;$eK||||1.00/1.00/0.00/")));
}

TEST(FiscalInvoice, FailedOpeningLeavesNothingToClose) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    // HangUp closes the simulator's line before its reply, so the refresh fails and the line stays
    // dead.
    rig.sim.inject(PrinterSimulator::Fault::HangUp);
    ASSERT_FALSE(d->RefreshEx());
    EXPECT_FALSE(openPlain(*d, 1, QDate::currentDate()));
    EXPECT_EQ(d->LastKnownError(), suite::Value(-2));
    EXPECT_FALSE(d->InvClose(1, 1));
    // The failed open left no invoice marked open, so the close is refused with -1 instead of
    // being tried on the dead line.
    EXPECT_EQ(d->LastKnownError(), suite::Value(-1));
}

TEST(FiscalInvoice, ReceiptIdentifier) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    ASSERT_TRUE(d->RcpId(7, QStringLiteral("  NIP 526-000-00-00 ")));
    // Leading and trailing spaces are trimmed, the number follows "100;", and a line break ends
    // the text.
    EXPECT_EQ(rig.sim.takeFrame(), framed(invoiceText("100;7$zNIP 526-000-00-00|")));
    EXPECT_FALSE(DriverRig::logLines(*d).join('\n').contains("526"));
}
