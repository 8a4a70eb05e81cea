// The buyer among the customers and the customer card, against the fake accounting program.
#include "ProgramTest.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QShortcut>

using marketplace::TargoPostBuyForm;
using suite::Answer;
using targotest::adres;
using targotest::klient;

namespace {

class TargoBuyerTest : public targotest::ProgramTest {
protected:
    // The invoice address carries a NIP and the shipment address none. The expected card calls
    // below show that adres also fills street, postcode and city.
    static TargoPostBuyForm kupujacy(const char* login, const char* email) {
        TargoPostBuyForm f;
        f.FormId = "F-7";
        f.BuyerLogin = QString::fromUtf8(login);
        f.BuyerEmail = QString::fromUtf8(email);
        f.InvoiceAddress = adres("Jan Nowak", "5260001246");
        f.ShipmentAddress = adres("Jan Nowak", "");
        return f;
    }
};

TEST_F(TargoBuyerTest, SearchTriesLoginEmailsNipsThenScans) {
    struct Case {
        const char* name;
        targotest::Rekord stored;
        TargoPostBuyForm form;
        const char* found;
        QStringList queries;
    };
    // The trailing blanks stay in the short name, and the search is expected to return it with
    // them.
    targotest::Rekord byEmail = klient("NOWAK      ", "Inny");
    byEmail["EMAIL"] = QStringLiteral("jan@example.pl");
    targotest::Rekord byLogin = klient("NOWAK", "Inny");
    byLogin["S_LOGIN"] = QStringLiteral("jan77");
    TargoPostBuyForm unregistered = kupujacy("niezarejestrowany", "");
    TargoPostBuyForm withoutHyphens = kupujacy("jan77", "");
    // A full name matching no stored record, so only the NIP can find this buyer.
    withoutHyphens.InvoiceAddress->FullName = QStringLiteral("Firma");
    withoutHyphens.ShipmentAddress->FullName = QStringLiteral("Firma");
    // No login, no e-mail and no NIP, so only the scan of KLIENT is left.
    TargoPostBuyForm upperCase = kupujacy("", "");
    upperCase.InvoiceAddress->Nip = QString();
    upperCase.InvoiceAddress->FullName = QStringLiteral("JAN NOWAK");
    upperCase.ShipmentAddress->FullName = QStringLiteral("JAN NOWAK");
    TargoPostBuyForm hyphenOnly = kupujacy("", "");
    hyphenOnly.InvoiceAddress->Nip = QStringLiteral("-");
    // Each case gives the short name expected back (empty when none) and the queries in order. The
    // search stops at the first hit: one query in the login case, three in the e-mail case. An
    // empty login or e-mail is never queried.
    const Case cases[] = {
        {"login", byLogin, kupujacy("jan77", "jan@example.pl"), "NOWAK", {"xql KLIENT S_LOGIN=jan77"}},
        {"e-mail in EMAIL",
         byEmail,
         kupujacy("jan77", "jan@example.pl"),
         "NOWAK      ",
         {"xql KLIENT S_LOGIN=jan77", "xql KLIENT S_EMAIL=jan@example.pl", "xql KLIENT EMAIL=jan@example.pl"}},
        {"unregistered login is never searched",
         klient("NOWAK", "Jan Nowak"),
         unregistered,
         "NOWAK",
         {"xql KLIENT NIP=5260001246", "open KLIENT"}},
        {"NIP stored with hyphens",
         klient("NOWAK", "Inny", "526-000-12-46"),
         withoutHyphens,
         "NOWAK",
         {"xql KLIENT S_LOGIN=jan77", "xql KLIENT NIP=5260001246", "open KLIENT"}},
        {"full name in another case", klient("NOWAK", "Jan Nowak"), upperCase, "", {"open KLIENT"}},
        {"NIP of hyphens only is no NIP", klient("BEZNIPU", "Inny", ""), hyphenOnly, "",
         {"xql KLIENT NIP=-", "open KLIENT"}},
        {"full name with the field's blanks", klient("NOWAK", "Jan Nowak     "), unregistered, "NOWAK",
         {"xql KLIENT NIP=5260001246", "open KLIENT"}},
    };
    // Traced through the cases: a hyphenated stored NIP misses the xql on digits but is found by
    // the scan, so the scan compares NIPs without hyphens. A full name in upper case finds
    // nothing, so case is kept. A stored full name with trailing blanks still matches. A NIP of
    // "-" is queried yet matches no blank stored NIP.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A decoy record comes first, so a hit must come from the case's own record.
        program_.tabela("KLIENT") = {klient("INNY", "Ktoś", "111"), c.stored};
        // Cleared so that queries() lists only this case's queries.
        program_.dziennik.clear();
        EXPECT_EQ(okno_->znajdzKontrahenta(c.form), QString::fromUtf8(c.found));
        EXPECT_EQ(queries(), c.queries);
        // No KLIENT handle is left open, whether the search found the customer or not.
        EXPECT_EQ(program_.otwartych("KLIENT"), 0);
    }
}

TEST_F(TargoBuyerTest, NewCardFromTheBuyer) {
    struct Case {
        const char* name;
        TargoPostBuyForm form;
        QStringList calls;
    };
    // The company given as the fourth argument becomes the short name, and the third argument the
    // phone.
    TargoPostBuyForm company = kupujacy("jan77", "jan@example.pl");
    company.InvoiceAddress = adres("Jan Nowak", "5260001246", "221234567", "Nowex");
    TargoPostBuyForm unregistered = kupujacy("niezarejestrowany", "");
    // An invoice address without a full name gives way to the shipment address.
    unregistered.InvoiceAddress = adres("  ", "999", "111", "Pusta");
    // With the invoice address set aside, its NIP and company go too. The card gets an empty NIP
    // and short name, plus the shipment address's name and phone.
    unregistered.ShipmentAddress = adres("Ewa Lis", "", "500600700");
    // Setter calls in order. TargoLogin is absent for the unregistered login, while TargoEmail is
    // set even when empty.
    const Case cases[] = {
        {"company",
         company,
         {"NazwaSkrocona=Nowex", "NazwaPelna=Jan Nowak", "Adres=Polna 3", "Kod=00-950", "Miejscowosc=Warszawa",
          "NIP=5260001246", "Telefon=221234567", "TargoLogin=jan77", "TargoEmail=jan@example.pl"}},
        {"unregistered, no company",
         unregistered,
         {"NazwaSkrocona=", "NazwaPelna=Ewa Lis", "Adres=Polna 3", "Kod=00-950", "Miejscowosc=Warszawa", "NIP=",
          "Telefon=500600700", "TargoEmail="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so that karty[0] is this case's card.
        program_.karty.clear();
        dialogs_.shown.clear();
        pokaz(c.form);
        okno_->kontrahent();
        EXPECT_EQ(questions(),
                  QStringList{QStringLiteral("Nie można odnaleźć kontrahenta. Czy chcesz dodać nowego kontrahenta?")});
        ASSERT_EQ(program_.karty.size(), 1u);
        EXPECT_EQ(program_.karty[0]->tytul, "Nowy kontrahent");
        EXPECT_EQ(program_.karty[0]->wywolania, c.calls);
    }
    // Refusing the question opens no card; karty still holds only the last case's card.
    dialogs_.answers = {Answer::No};
    okno_->kontrahent();
    EXPECT_EQ(program_.karty.size(), 1u);
}

TEST_F(TargoBuyerTest, FoundCardOffersTheBuyersChangedData) {
    targotest::Rekord stored = klient("NOWAK", "Jan Nowak", "5260001246");
    stored["S_LOGIN"] = QStringLiteral("jan77");
    stored["ADRES"] = QStringLiteral("  Polna 3 ");
    // The stored customer is the second record, hence recno 2 below.
    program_.tabela("KLIENT") = {klient("INNY", "Ktoś"), stored};
    TargoPostBuyForm f = kupujacy("jan77", "");
    pokaz(f);

    // Only blanks differ: no question, the card opens as stored.
    okno_->kontrahent();
    EXPECT_EQ(questions(), QStringList());
    ASSERT_EQ(program_.karty.size(), 1u);
    EXPECT_EQ(program_.karty[0]->tytul, "Edycja kontrahenta");
    EXPECT_EQ(program_.karty[0]->recno, 2);
    EXPECT_EQ(program_.karty[0]->wywolania, QStringList());
    // The customer's table lives as long as the editor.
    EXPECT_EQ(program_.otwartych("KLIENT"), 1);
    // Ending the editor closes the table with it.
    program_.karty[0]->zakoncz();
    EXPECT_EQ(program_.otwartych("KLIENT"), 0);

    // Only the phone differs.
    f.InvoiceAddress->Phone = QStringLiteral(" 501501501");
    pokaz(f);
    // No keeps the stored data, so the card opens with no setter calls.
    dialogs_.answers = {Answer::No};
    okno_->kontrahent();
    // The buyer's phone appears in the question without its leading blank.
    EXPECT_EQ(questions(), QStringList{QStringLiteral("Dane kontrahenta się różnią:\r\nTelefon: 600100200 <> "
                                                      "501501501\r\nCzy chcesz zaktualizować dane w kartotece?")});
    EXPECT_EQ(program_.karty[1]->wywolania, QStringList());

    // Everything differs; yes takes the buyer's data, never the short name or marketplace data.
    f.InvoiceAddress = adres("Jan Nowak-Lis", "123", "5", "Firma");
    f.InvoiceAddress->Street = QStringLiteral("Leśna 1");
    f.InvoiceAddress->Postcode = QStringLiteral("30-001");
    f.InvoiceAddress->City = QStringLiteral("Kraków");
    pokaz(f);
    dialogs_.shown.clear();
    okno_->kontrahent();
    ASSERT_EQ(questions().size(), 1);
    // The stored address "  Polna 3 " is shown without its leading blanks but with its trailing
    // one, hence two blanks before "<>". The company differs too, yet no short-name line appears.
    EXPECT_EQ(questions()[0], QStringLiteral("Dane kontrahenta się różnią:\r\nNazwa pełna: Jan Nowak <> Jan Nowak-Lis\r\n"
                                             "Adres: Polna 3  <> Leśna 1\r\nKod: 00-950 <> 30-001\r\n"
                                             "Miejscowość: Warszawa <> Kraków\r\nNIP: 5260001246 <> 123\r\n"
                                             "Telefon: 600100200 <> 5\r\nCzy chcesz zaktualizować dane w kartotece?"));
    // The setter calls follow the order of the lines in the question.
    EXPECT_EQ(program_.karty[2]->wywolania,
              QStringList({"NazwaPelna=Jan Nowak-Lis", "Adres=Leśna 1", "Kod=30-001", "Miejscowosc=Kraków", "NIP=123",
                           "Telefon=5"}));
    // Each opened editor is ended so no KLIENT handle outlives the test.
    for (auto& k : program_.karty) k->zakoncz();
}

} // namespace

namespace {

TEST_F(TargoBuyerTest, FunctionKeysActAsTheButtons) {
    pokaz(kupujacy("jan77", ""));
    QString printed;
    // The printer chooser is global, so the old one is kept and put back after the keys are
    // pressed.
    marketplace::WyborDrukarki previous = marketplace::wyborDrukarki();
    // Records the job's name and returns false, so nothing is printed.
    marketplace::wyborDrukarki() = [&printed](QPrinter&, const QString& name) {
        printed = name;
        return false;
    };
    // The two answers go to F3's new-customer question and F4's realisation question, as the
    // expected questions show.
    dialogs_.answers = {Answer::No, Answer::No};
    const struct {
        Qt::Key key;
        const char* caption;
    } keys[] = {{Qt::Key_F3, "Kontrahent"}, {Qt::Key_F4, "Realizuj"}, {Qt::Key_F5, "Drukuj"}};
    for (const auto& k : keys) {
        int found = 0;
        for (QShortcut* s : okno_->findChildren<QShortcut*>())
            if (s->key() == QKeySequence(k.key)) {
                ++found;
                // Emitted directly, as the key press would.
                s->activated();
            }
        EXPECT_EQ(found, 1) << k.caption;
    }
    marketplace::wyborDrukarki() = previous;
    EXPECT_EQ(questions(), QStringList({QStringLiteral("Nie można odnaleźć kontrahenta. Czy chcesz dodać nowego "
                                                       "kontrahenta?"),
                                        QStringLiteral("Czy chcesz teraz zrealizować zamówienie \"Targo F-7\"?")}));
    EXPECT_EQ(printed, QStringLiteral("Zestawienie transakcji Targo"));
    QStringList captions;
    for (QPushButton* b : okno_->Ramka->findChildren<QPushButton*>()) captions << b->text();
    // The button captions, in order, match the keys F3, F4 and F5.
    EXPECT_EQ(captions, QStringList({"Kontrahent", "Realizuj", "Drukuj"}));
}

TEST_F(TargoBuyerTest, FocusRefillsThePanesButNotTheItems) {
    TargoPostBuyForm f = kupujacy("jan77", "");
    // Two default items, enough to tell whether the items list is refilled.
    f.Items.resize(2);
    pokaz(f);
    okno_->przegladarka()->refreshAll();
    EXPECT_EQ(okno_->pole(3)->text(), "Jan Nowak");
    EXPECT_EQ(okno_->pozycje()->iloscWierszy(), 2);

    okno_->przegladarka()->aArray[0].ShipmentAddress->FullName = QStringLiteral("Ewa Nowak");
    okno_->przegladarka()->aArray[0].Items.clear();
    QApplication::setActiveWindow(okno_);
    QEvent activation(QEvent::ActivationChange);
    // Activation refills the panes with the changed name. The items browser keeps its two rows
    // although the form now has none.
    QApplication::sendEvent(okno_, &activation);
    EXPECT_EQ(okno_->pole(3)->text(), "Ewa Nowak");
    EXPECT_EQ(okno_->pozycje()->iloscWierszy(), 2);
}

} // namespace

namespace {

// The wait window of the search lets a second click through; the action must not run again
// inside itself (a second search, a second card).
TEST_F(TargoBuyerTest, ClickDuringTheSearchIsIgnored) {
    const struct {
        const char* caption;
        int searches; // Realizuj searches, then its customer-card action again
    } cases[] = {{"Kontrahent", 1}, {"Realizuj", 2}};
    for (const auto& [caption, searches] : cases) {
        SCOPED_TRACE(caption);
        program_.dziennik.clear();
        program_.karty.clear();
        dialogs_.shown.clear();
        // With KLIENT empty the search finds nobody, which brings the new-customer question.
        program_.tabela("KLIENT").clear();
        pokaz(kupujacy("jan77", ""));
        QPushButton* button = nullptr;
        for (QPushButton* b : okno_->Ramka->findChildren<QPushButton*>())
            if (b->text() == QLatin1String(caption)) button = b;
        ASSERT_NE(button, nullptr);
        int clicks = 0;
        // The hook clicks the same button again from inside the running action. clicks counts how
        // often the hook ran.
        program_.przyZapytaniu = [&] {
            ++clicks;
            // Should the click run a second realisation, its kind dialog is cancelled.
            wybierzRodzaj(QString());
            button->click();
        };
        dialogs_.answers = {Answer::Yes, Answer::Yes};
        if (QLatin1String(caption) == QLatin1String("Realizuj")) wybierzRodzaj(QStringLiteral("faktura"));
        button->click();
        // Lets anything the hook queued run before counting.
        QApplication::processEvents();
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(program_.karty.size(), 1u) << "one new card";
        // Only login searches are counted, each being the first query of a search.
        EXPECT_EQ(program_.dziennik.filter(QRegularExpression("^xql KLIENT S_LOGIN")).size(), searches)
            << program_.dziennik.join('\n').toStdString();
    }
}

} // namespace
