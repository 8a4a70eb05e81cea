// The bytes each operation puts on the line, for both drivers, checked frame by frame against
// what the simulated printer received.
#include "support/DriverRig.h"

#include "suite/Dialogs.h"

using namespace fiscal;
using namespace fiscal::testing;
using namespace suite::literals;
using suite::Decimal;

namespace {

// '|' stands for CR in the expected command texts.
QByteArray cmd(const char* s) { return QByteArray(s).replace('|', char(13)); }

// name labels failures. op must return true. orvex is the expected command text, with '|' for CR.
// lumo replaces it for the Lumo driver when it is set. check is passed as framed's second argument
// and is false for the display, drawer and feed commands.
struct Command {
    const char* name;
    std::function<bool(DriverCore&)> op;
    const char* orvex;           // command text the printer receives
    const char* lumo = nullptr;  // when Lumo sends another one
    bool check = true;
};

const QDate kMarch5(2021, 3, 5);

// The same ordered table drives both drivers. checkCommands takes one frame after each operation,
// so every operation must put exactly one frame on the line.
const std::vector<Command>& commands() {
    // These cases show the field formats. Clock parts are zero-padded to two digits, with seconds
    // "00" when missing. Report dates use two-digit years, but daily dates send the bare year
    // remainder ("5", "0"). Reversed date or number ranges go out in ascending order. Blanks
    // around texts are trimmed. Feed sends the rounded absolute count, so -3 sends 3 and 2.6 sends
    // 3. Header lines "ABC\rDEF" go out as "ABC;DEF" and again reversed as "DEF|ABC|", and a third
    // line is dropped.
    static const std::vector<Command> list{
        {"clock", [](DriverCore& d) { return d.SetClock(kMarch5, "9:07"); }, "21;03;05;09;07;00$c"},
        {"clock short", [](DriverCore& d) { return d.SetClock(QDate(2005, 12, 31), "7:5"); }, "05;12;31;07;05;00$c"},
        {"clock seconds", [](DriverCore& d) { return d.SetClock(kMarch5, "12:30:45"); }, "21;03;05;12;30;45$c"},
        {"cashier in", [](DriverCore& d) { return d.LogInCashier(QStringLiteral("  Główny"), "Zmiana 1"); },
         "#pG\x92\xA2wny|Zmiana 1|"},
        {"cashier out", [](DriverCore& d) { return d.LogOutCashier("", "  "); }, "#q||"},
        {"daily", [](DriverCore& d) { return d.DailyRep(); }, "#r"},
        {"daily for date", [](DriverCore& d) { return d.DailyRepEx(QDate(2005, 3, 7)); }, "1;5;3;7#r"},
        {"daily 2000", [](DriverCore& d) { return d.DailyRepEx(QDate(2000, 11, 15)); }, "1;0;11;15#r"},
        {"by dates", [](DriverCore& d) { return d.ByDatePeriodicalRep({2021, 1, 1}, {2021, 1, 31}, 2); },
         "21;01;01;21;01;31;1#o"},
        {"by dates reversed", [](DriverCore& d) { return d.ByDatePeriodicalRep({2021, 1, 31}, {2021, 1, 1}); },
         "21;01;01;21;01;31#o"},
        {"by dates 2000", [](DriverCore& d) { return d.ByDatePeriodicalRep({2000, 2, 3}, {2000, 2, 3}, 6); },
         "00;02;03;00;02;03;97#o"},
        {"by numbers", [](DriverCore& d) { return d.ByNumberPeriodicalRep(12, 15); }, "0#o12/15/"},
        {"by numbers reversed", [](DriverCore& d) { return d.ByNumberPeriodicalRep(15, 12, 5); }, "96#o12/15/"},
        {"cash balance", [](DriverCore& d) { return d.CashBalanceRep(); }, "23#t"},
        {"cash balance flag", [](DriverCore& d) { return d.CashBalanceRep(true); }, "0#t"},
        {"cashier report", [](DriverCore& d) { return d.CashierRep(); }, "23#k|||"},
        {"cashier report texts", [](DriverCore& d) { return d.CashierRep(true, " Jan ", "", QStringLiteral("Kasa ś")); },
         "0#kJan||Kasa \x9E|"},
        {"display blank", [](DriverCore& d) { return d.ShowText(); }, "2$d\xFE", nullptr, false},
        {"display", [](DriverCore& d) { return d.ShowText(QStringLiteral(" Razem 12,50 ")); }, "2$dRazem 12,50",
         nullptr, false},
        {"drawer", [](DriverCore& d) { return d.OpenDrawer(); }, "1$d", nullptr, false},
        {"feed", [](DriverCore& d) { return d.PaperFeed(); }, "1#l", nullptr, false},
        {"feed negative", [](DriverCore& d) { return d.PaperFeed(-3); }, "3#l", nullptr, false},
        {"feed rounded", [](DriverCore& d) { return d.PaperFeed(2.6_dec); }, "3#l", nullptr, false},
        {"paid in", [](DriverCore& d) { return d.CashPaidIn(150); }, "#i150.00/"},
        {"paid out", [](DriverCore& d) { return d.CashPaidOut(20.5_dec); }, "#d20.50/"},
        {"paid out negative", [](DriverCore& d) { return d.CashPaidOut(-5); }, "#d-5.00/"},
        {"open", [](DriverCore& d) { return d.RcpOpen(); }, "0$h"},
        {"open with header", [](DriverCore& d) { return d.RcpOpenEx(1, {}, "ABC\rDEF"); }, "0;ABC;DEF$hDEF|ABC|"},
        {"open without header", [](DriverCore& d) { return d.RcpOpenEx(1); }, "0;;$h||"},
        {"open third line dropped", [](DriverCore& d) { return d.RcpOpenEx(1, {}, "A\rB\rC"); }, "0;A;B$hB|A|"},
        {"abort", [](DriverCore& d) { return d.RcpAbort(); }, "0$e"},
        {"payment card", [](DriverCore& d) { return d.RcpPaymentItem(14, "Karta", 25); }, "1;4$b25/Karta|"},
        {"payment back", [](DriverCore& d) { return d.RcpPaymentItem(0, QStringLiteral("Gotówka"), -5.5_dec); },
         "2;0$b5.50/Got\xA2wka|"},
        {"payment zero", [](DriverCore& d) { return d.RcpPaymentItem(15, "X", 0); }, "2;5$b0/X|"},
        {"deposit", [](DriverCore& d) { return d.RcpDepositItem(1, "Butelka", {}, 3, "szt", 1.5_dec); },
         "6$d1.50/Butelka|3.00szt|"},
        {"deposit returned", [](DriverCore& d) { return d.RcpDepositItem(2, "", {}, -1, "szt", 0.5_dec); },
         "11$d0.50/"},
        {"deposit two", [](DriverCore& d) { return d.RcpDepositItem(1, "", {}, 2, "", 1); }, "6$d1/|2.00|"},
        {"card receipt",
         [](DriverCore& d) { return d.CardReceipt(1, 10, "T3", "T4", "T5", "T6", "T7", 5, 6, "T10"); },
         "1;1#g||T4|T5|T3|T6|T7|5|6|T10|10.00/"},
        {"card receipt one copy",
         [](DriverCore& d) { return d.CardReceipt(2, 1.5_dec, "", "", "", "", "", 0, 0, "", Decimal(-1)); },
         "1;2#h|||||||0|0||1.50/"},
        {"close", [](DriverCore& d) { return d.RcpClose(12.5_dec, 20, "K1"); }, "1;0;0;0;0;1$eK1|20.00/12.50/0/",
         "1;0;1;0;0;1$e|K1|20.00/12.50/0/"},
        {"close with note", [](DriverCore& d) { return d.RcpClose(10, 10, "", " Uwaga\r2 ", 99, 1); },
         "1;0;1;0;1;1$e|Uwaga\r2|10.00/10.00/99/", "1;0;2;0;1;1$e||Uwaga\r2|10.00/10.00/99/"},
        {"close blank note", [](DriverCore& d) { return d.RcpClose(1, 1, "", "   ", 150, 2); },
         "1;0;0;0;2;1$e|1.00/1.00/150/", "1;0;1;0;2;1$e||1.00/1.00/150/"},
        {"close extended", [](DriverCore& d) { return d.RcpCloseEx("A", "B", 50, 20, 0, "", 1); },
         "0;0;0;0;1;0;0;0;0;0;1;0$yB|A||50.00/30.00/0.00/20.00/0.00/",
         "0;0;1;0;1;0;0;0;0;0;1;0$yB|A||50.00/30.00/0.00/20.00/0.00/"},
        {"close extended card",
         [](DriverCore& d) { return d.RcpCloseEx("A", "B", 50, 20, 0, "X", 0, 0, 5, 3, QStringLiteral("Płatność")); },
         "0;0;0;0;0;0;0;1;1;0;1;3;0$yB|A|X|P\x88" "atno\x98\x86|50.00/25.00/0.00/20.00/5.00/0.00/",
         "0;0;1;0;0;0;0;1;1;0;1;3;0$yB|A|X|P\x92" "atno\x9E\x8D|50.00/25.00/0.00/20.00/5.00/0.00/"},
        {"close extended overpaid", [](DriverCore& d) { return d.RcpCloseEx("", "", 10, 15); },
         "0;0;0;0;0;0;0;0;0;0;1;0$y|||10.00/5.00/0.00/15.00/0.00/",
         "0;0;1;1;0;0;0;0;0;0;1;0$y|||10.00/5.00/0.00/15.00/0.00/"},
        {"close extended lines",
         [](DriverCore& d) {
             const QString l = QString(25, u'x');
             return d.RcpCloseEx("", "", 1, 0, 0, "", 0, 0, 0, 0, "", l + "\r\n" + l + "\r\n" + l + "\r\n" + l);
         },
         "3;0;0;0;0;0;0;0;0;0;0;0$y|||xxxxxxxxxxxxxxxxxxxx|xxxxxxxxxxxxxxxxxxxx|xxxxxxxxxxxxxxxxxxxx|"
         "1.00/1.00/0.00/0.00/0.00/",
         "3;0;1;0;0;0;0;0;0;0;0;0$y|||xxxxxxxxxxxxxxxxxxxx|xxxxxxxxxxxxxxxxxxxx|xxxxxxxxxxxxxxxxxxxx|"
         "1.00/1.00/0.00/0.00/0.00/"},
        {"close extended blank lines",
         [](DriverCore& d) { return d.RcpCloseEx("", "", 1, 0, 0, "", 0, 0, 0, 0, "", "  "); },
         "0;0;0;0;0;0;0;0;0;0;0;0$y|||1.00/1.00/0.00/0.00/0.00/",
         "1;0;1;0;0;0;0;0;0;0;0;0$y||||1.00/1.00/0.00/0.00/0.00/"},
        {"tax rates", [](DriverCore& d) {
             QList<suite::Value> rates{suite::Value(23), suite::Value(8), suite::Value(5), suite::Value(0),
                                       suite::Value("zw")};
             const bool ok = d.SetTaxRates(rates);
             return ok && rates.size() == 7 && rates[6].isNil();
         }, "7$p23.00/8.00/5.00/0.00/98.99/99.99/99.99/"},
        // Host texts never bring control bytes into a frame: ESC "\\" would end it early, a CR
        // would shift the fields after it. Each becomes a blank; lines keep their CRs.
        {"item name with ESC, backslash and CR",
         [](DriverCore& d) { return d.RcpItem("Ser\x1b\\ \r\xc5\xbc\xc3\xb3\xc5\x82ty", 1, 2, 1, "s\tzt", 2); },
         "2$lSer \\  \xA7\xA2\x92ty|1s zt|A/2/2/"},
        {"display with control bytes", [](DriverCore& d) { return d.ShowText(QStringLiteral("A\tB\x1b")); },
         "2$dA B", nullptr, false},
        {"cashier with a line end", [](DriverCore& d) { return d.LogInCashier("Jan\r\nNowak", "Y\x1bZ"); },
         "#pJan Nowak|Y Z|"},
        {"close, code text and note with line ends",
         [](DriverCore& d) { return d.RcpClose(1, 1, "K\r1", "a\r\nb\x1b"); },
         "1;0;1;0;0;1$eK 1|a\rb|1.00/1.00/0/", "1;0;2;0;0;1$e|K 1|a\rb|1.00/1.00/0/"},
        {"tax rates none", [](DriverCore& d) {
             QList<suite::Value> rates;
             return d.SetTaxRates(rates);
         }, "7$p99.99/99.99/99.99/99.99/99.99/99.99/99.99/"},
    };
    return list;
}

// Runs the whole table on one connected driver. Every operation must succeed and produce the next
// frame. At the end, quiet() shows that no extra frame was sent, and the error status must still
// be 0.
template <class D> void checkCommands(bool lumo) {
    DriverRig rig;
    auto d = rig.connected<D>();
    for (const Command& c : commands()) {
        EXPECT_TRUE(c.op(*d)) << c.name;
        // Lumo uses its own text only where the table gives one; otherwise both drivers must match
        // the Orvex text.
        const char* text = lumo && c.lumo ? c.lumo : c.orvex;
        EXPECT_EQ(rig.sim.takeFrame(), framed(cmd(text), c.check)) << c.name;
    }
    EXPECT_TRUE(rig.sim.quiet());
    EXPECT_EQ(d->LastKnownError(), suite::Value(0));
}

} // namespace

TEST(FiscalCommands, OrvexFrames) { checkCommands<OrvexDriver>(false); }

TEST(FiscalCommands, LumoFrames) { checkCommands<NorviLumoDriver>(true); }

// The beep is the one command sent as a bare BEL byte with no framing. The driver log still
// records it as a sent line.
TEST(FiscalCommands, BeepIsOneUnframedByte) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    EXPECT_TRUE(d->Beep());
    EXPECT_EQ(rig.sim.takeFrame(), QByteArray(1, kBel));
    EXPECT_EQ(DriverRig::logLines(*d).last(), "Send -> \x07");
}

// An error of none means the status keeps the 0 left by the daily report sent just before the
// case.
TEST(FiscalCommands, RejectedArgumentsSendNothing) {
    struct Case {
        const char* name;
        std::function<bool(DriverCore&)> op;
        std::optional<int> error; // none: status untouched
    };
    const Case cases[] = {
        {"clock without colon", [](DriverCore& d) { return d.SetClock(kMarch5, "1230"); }, -8},
        {"opening kind 2", [](DriverCore& d) { return d.RcpOpenEx(2); }, -1},
        {"opening kind 4", [](DriverCore& d) { return d.RcpOpenEx(4, {}, "A"); }, -1},
        {"adjustment above 99", [](DriverCore& d) { return d.RcpClose(10, 10, "", "", 100, 1); }, -1},
        {"adjustment below 0", [](DriverCore& d) { return d.RcpClose(10, 10, "", "", -1, 1); }, -1},
        {"payment form 4", [](DriverCore& d) { return d.RcpPaymentItem(4, "", 1); }, -8},
        {"payment form 13", [](DriverCore& d) { return d.RcpPaymentItem(13, "", 1); }, -8},
        {"card kind 3", [](DriverCore& d) { return d.CardReceipt(3, 1, "", "", "", "", "", 0, 0, ""); }, -8},
        {"deposit kind 3", [](DriverCore& d) { return d.RcpDepositItem(3, "", {}, 1, "", 1); }, -8},
        {"numbers kind 3", [](DriverCore& d) { return d.ByNumberPeriodicalRep(1, 2, 3); }, std::nullopt},
        {"numbers kind 4", [](DriverCore& d) { return d.ByNumberPeriodicalRep(1, 2, 4); }, std::nullopt},
        {"dates kind 7", [](DriverCore& d) { return d.ByDatePeriodicalRep(kMarch5, kMarch5, 7); }, std::nullopt},
    };
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    for (const Case& c : cases) {
        // The successful daily report resets the status, and taking its frame empties the line.
        // After that, quiet() can prove the rejected call sent nothing.
        ASSERT_TRUE(d->DailyRep());
        (void)rig.sim.takeFrame();
        EXPECT_FALSE(c.op(*d)) << c.name;
        EXPECT_EQ(d->LastKnownError(), suite::Value(c.error.value_or(0))) << c.name;
        EXPECT_TRUE(rig.sim.quiet()) << c.name;
    }
}

// The counter reads 1 even before any receipt is opened.
TEST(FiscalCommands, LineNumbersFollowTheOpening) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    EXPECT_EQ(d->receiptItem(), 1);
    ASSERT_TRUE(d->RcpOpen());
    // In the frames, a 45-character name is cut to 40, and a quantity of 1.25 is sent with three
    // decimals as "1.250". Tax arguments 1, 2, 3 and 7 go out as A, B, C and G. The zero-quantity
    // and negative-quantity items start with 0 instead of a number.
    ASSERT_TRUE(d->RcpItem("Chleb", 1, 3.5_dec, 2, "szt", 7));
    ASSERT_TRUE(d->RcpItem(QString(45, u'n'), 3, 3.1_dec, 1.25_dec, "kg", 3.88_dec, 10, 2));
    ASSERT_TRUE(d->RcpItem("Zwrot", 7, 3, 0, "", 0));
    ASSERT_TRUE(d->RcpItem("Chleb", 1, 3.5_dec, -2, "szt", 7, 0, 2));
    EXPECT_EQ(d->receiptItem(), 4);
    EXPECT_EQ(rig.sim.takeFrame(), framed("0$h"));
    EXPECT_EQ(rig.sim.takeFrame(), framed(cmd("1$lChleb|2szt|A/3.50/7/")));
    EXPECT_EQ(rig.sim.takeFrame(), framed(cmd("2;2$l" + QByteArray(40, 'n') + "|1.250kg|C/3.10/3.88/10/")));
    EXPECT_EQ(rig.sim.takeFrame(), framed(cmd("0$lZwrot|0|G/3/0/")));
    EXPECT_EQ(rig.sim.takeFrame(), framed(cmd("0$lChleb|2szt|A/3.50/7/")));

    ASSERT_TRUE(d->RcpOpenEx(1));
    // The leading blank of " A" is trimmed. The discarded frame before it is the opening sent by
    // RcpOpenEx.
    ASSERT_TRUE(d->RcpItem(" A", 2, 1, 1, "", 1));
    (void)rig.sim.takeFrame();
    EXPECT_EQ(rig.sim.takeFrame(), framed(cmd("2$lA|1|B/1/1/")));
}

TEST(FiscalCommands, LastReceiptNumber) {
    DriverRig rig;
    auto orvex = rig.connected<OrvexDriver>();
    // Orvex asks with "22#s" and reads 41 from the simulator's default reply.
    EXPECT_EQ(orvex->LastReceiptNumber(), 41);
    EXPECT_EQ(rig.sim.takeFrame(), framed("22#s"));
    // A reply with only eight fields fails with -5, and so does a non-numeric ninth field. A ninth
    // field of 0 returns 0 with no error, so 0 is a valid read.
    rig.sim.setReply("22#s", "1#sa/b/c/d/e/f/g/h");
    EXPECT_EQ(orvex->LastReceiptNumber(), 0);
    EXPECT_EQ(orvex->LastKnownError(), suite::Value(-5));
    rig.sim.setReply("22#s", "1#sa/b/c/d/e/f/g/h/x12/y");
    EXPECT_EQ(orvex->LastReceiptNumber(), 0);
    EXPECT_EQ(orvex->LastKnownError(), suite::Value(-5));
    rig.sim.setReply("22#s", "1#sa/b/c/d/e/f/g/h/0/y");
    EXPECT_EQ(orvex->LastReceiptNumber(), 0);
    EXPECT_EQ(orvex->LastKnownError(), suite::Value(0));
    orvex->CloseConnection();

    auto lumo = rig.connected<NorviLumoDriver>();
    // Lumo asks with a bare "#s" and reads the ninth field, here 123. After a hang-up it returns 0
    // with error -3.
    rig.sim.setReply("#s", "1#Xa/b/c/d/e/f/g/h/123/x");
    EXPECT_EQ(lumo->LastReceiptNumber(), 123);
    EXPECT_EQ(rig.sim.takeFrame(), framed("#s"));
    rig.sim.inject(PrinterSimulator::Fault::HangUp);
    EXPECT_EQ(lumo->LastReceiptNumber(), 0);
    EXPECT_EQ(lumo->LastKnownError(), suite::Value(-3));
}

namespace {

// Builds a reply of count fields after head, joined by ';'. Field i is its own number unless it
// falls among the rates. For example, with firstRate 10, field 10 is rates[0], field 15 is
// rates[5] (empty in "seven"), and field 17 is past the seven rates, so it stays "17".
QByteArray pieces(const char* head, int count, int firstRate, const QList<QByteArray>& rates) {
    QByteArray body = head;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) body += ';';
        const int r = i - firstRate;
        body += (r >= 0 && r < rates.size()) ? rates[r] : QByteArray::number(i);
    }
    return body;
}

} // namespace

// In these cases the empty sixth rate reads as 0. Slots the reply is too short to reach read as
// 99.99. Fields beyond the expected length are appended by Orvex, but Lumo stops at seven.
TEST(FiscalTaxRates, ReadByReplyKindAndLength) {
    const QList<QByteArray> seven{"23.00", "8.00", "5.00", "0.00", "98.99", "", "7.50"};
    struct Case {
        const char* name;
        QByteArray reply;
        QList<Decimal> orvex;
        QList<Decimal> lumo; // when Lumo reads another list
    };
    const Decimal none = 99.99_dec, exempt = 98.99_dec;
    const Case cases[] = {
        {"seven slots", pieces("2#X", 26, 10, seven), {23, 8, 5, 0, exempt, 0, 7.5_dec}, {}},
        {"six slots", pieces("1#X", 25, 10, seven), {23, 8, 5, 0, exempt, 0, exempt}, {}},
        {"six slots short", pieces("1#X", 24, 10, seven), {23, 8, 5, 0, exempt, none, exempt}, {}},
        {"seven slots short", pieces("2#X", 24, 10, seven), {23, 8, 5, 0, exempt, 0, none}, {}},
        {"six slots long", pieces("1#X", 27, 10, seven), {23, 8, 5, 0, exempt, 0, 7.5_dec, exempt}, {}},
        {"seven slots long",
         pieces("2#X", 30, 10, seven),
         {23, 8, 5, 0, exempt, 0, 7.5_dec, 17, 18},
         {23, 8, 5, 0, exempt, 0, 7.5_dec}},
    };
    for (const Case& c : cases) {
        for (bool lumo : {false, true}) {
            DriverRig rig;
            std::unique_ptr<DriverCore> d;
            if (lumo)
                d = rig.connected<NorviLumoDriver>();
            else
                d = rig.connected<OrvexDriver>();
            rig.sim.setReply("#s", c.reply);
            // The list starts non-empty to show that GetTaxRates replaces its contents rather than
            // adding to them.
            QList<Decimal> rates{1, 2};
            EXPECT_TRUE(d->GetTaxRates(rates));
            const QList<Decimal>& expected = lumo && !c.lumo.isEmpty() ? c.lumo : c.orvex;
            EXPECT_EQ(rates, expected) << c.name << (lumo ? " (Lumo)" : " (Orvex)");
        }
    }
}

// Every header is followed by an error query ("#n"). Printer error 3 still counts as success with
// no message. The other errors make SetHeader fail and show one message. The status always takes
// the printer's error number.
TEST(FiscalHeader, SentThenAskedForErrors) {
    struct Case {
        int printerError;
        bool result;
        const char* box; // nullptr: none
    };
    const Case cases[] = {
        {0, true, nullptr},
        {3, true, nullptr},
        {1, false, "Nie zainicjowany zegar drukarki"},
        {4, false, "Błąd parametru"},
        {12, false, "Błędny nagłówek"},
        {18, false, "Brak zdefiniowanych stawek PTU"},
    };
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    for (const Case& c : cases) {
        suite::ScriptedDialogs boxes;
        // A fresh set of scripted dialogs per case lets each case count only its own messages.
        HostValues host{rig.dir.path(), "Tervalo", "20.3"};
        host.dialogs = &boxes;
        d->setHost(host);
        if (c.printerError) rig.sim.failNextCommand(c.printerError);
        EXPECT_EQ(d->SetHeader("SKLEP", "K01", "Kasa 1"), c.result) << c.printerError;
        EXPECT_EQ(rig.sim.takeFrame(), framed(cmd("0$fSKLEP\xFFK01|Kasa 1|")));
        EXPECT_EQ(rig.sim.takeFrame(), framed("#n"));
        ASSERT_EQ(boxes.shown.size(), c.box ? 1u : 0u) << c.printerError;
        if (c.box) {
            EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8(c.box));
        }
        EXPECT_EQ(d->LastKnownError(), suite::Value(c.printerError));
    }
    // Long texts are cut before the separators go on.
    ASSERT_TRUE(d->SetHeader(QString(250, u'h'), "123456789", QString(40, u't')));
    EXPECT_EQ(rig.sim.takeFrame(),
              framed(cmd(QByteArray("0$f") + QByteArray(200, 'h') + '\xFF' + "12345678|" + QByteArray(32, 't') + '|')));
}

TEST(FiscalHeader, HeaderThatNeverWentOutIsNoSuccess) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    // After the hang-up the refresh fails, and the header then fails with -2 instead of reporting
    // success.
    rig.sim.inject(PrinterSimulator::Fault::HangUp);
    ASSERT_FALSE(d->RefreshEx());
    EXPECT_FALSE(d->SetHeader("SKLEP", "K01", "Kasa 1"));
    EXPECT_EQ(d->LastKnownError(), suite::Value(-2));
}

TEST(FiscalClock, ReadBackFromThePrinter) {
    DriverRig rig;
    auto d = rig.connected<OrvexDriver>();
    ASSERT_TRUE(d->SetClock(QDate(2024, 2, 29), "23:58"));
    QDate date;
    QString time;
    ASSERT_TRUE(d->ReadClock(date, time));
    EXPECT_EQ(date, QDate(2024, 2, 29));
    // The simulated clock keeps running after it is set, so the minute may already have moved on
    // when it is read.
    EXPECT_TRUE(time == "23:58" || time == "23:59") << time.toStdString();
    ASSERT_TRUE(d->SyncClock());
    ASSERT_TRUE(d->ReadClock(date, time)); // answered after the setting was taken
    // Syncing sets the simulator to the current time; the 62-second bound allows for a minute of
    // truncation plus delay.
    EXPECT_LT(std::abs(rig.sim.clock().secsTo(QDateTime::currentDateTime())), 62);
    // A two-digit year of 51 reads back as 1951.
    rig.sim.setReply("#c", "1#c51;12;01;08;15;00");
    ASSERT_TRUE(d->ReadClock(date, time));
    EXPECT_EQ(date, QDate(1951, 12, 1));
    EXPECT_EQ(time, "08:15");
    // A reply missing the seconds field fails with -5, and the values read earlier are left in
    // place.
    rig.sim.setReply("#c", "1#c49;12;01;08;15");
    EXPECT_FALSE(d->ReadClock(date, time));
    EXPECT_EQ(d->LastKnownError(), suite::Value(-5));
    EXPECT_EQ(date, QDate(1951, 12, 1)); // untouched
}
