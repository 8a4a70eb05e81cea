// Manual corrections of the sending state, the state texts, the send window's fields and the
// gateway choice in diagnostics mode.
#include "tests/edeclaration/gateway/GatewayFixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using gatewaytest::Bramka;
using gatewaytest::Kind;

namespace {

// Runs `akcja` on the next modal window as soon as it is shown.
void wOknie(std::function<void(QWidget*)> akcja) {
    // The timer has no parent and polls every 5 ms. It must be armed before the call that opens
    // the window, because that call blocks in the window's event loop. It stops and schedules its
    // own deletion before the action runs, so an action that leaves a modal window open does not
    // trigger it again.
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, akcja] {
        if (QWidget* okno = QApplication::activeModalWidget()) {
            t->stop();
            t->deleteLater();
            akcja(okno);
        }
    });
    t->start(5);
}

// Clicks the first button whose text matches exactly. If none matches, it records a non-fatal
// failure so the test goes on.
void kliknij(QWidget* okno, const QString& napis) {
    for (QPushButton* b : okno->findChildren<QPushButton*>())
        if (b->text() == napis) return b->click();
    ADD_FAILURE() << "no button " << napis.toStdString();
}

} // namespace

// Each row gives the state, whether a signed copy exists, the state expected after Yes, and the
// question. States 0 and 1 are offered marking as sent elsewhere (state 5). Other states go back
// to 1 when signed, or to 0 when not. For example, 4 signed goes to 1.
TEST_F(Bramka, ChangingTheStateByHand) {
    struct Przypadek {
        int stan;
        bool podpisana;
        int nowyStan;
        const char* pytanie;
    };
    const Przypadek tabela[] = {
        {0, false, 5, "E-deklaracja Pit-37 nie jest oznaczona jako wysłana.\r\rCzy chcesz ją oznaczyć jako wysłaną zewnętrznie?"},
        {1, true, 5, "E-deklaracja Pit-37 nie jest oznaczona jako wysłana.\r\rCzy chcesz ją oznaczyć jako wysłaną zewnętrznie?"},
        {4, true, 1, "Czy na pewno chcesz zmienić stan wysłania dla e-deklaracji Pit-37?"},
        {4, false, 0, "Czy na pewno chcesz zmienić stan wysłania dla e-deklaracji Pit-37?"},
        {3, true, 1, "Czy na pewno chcesz zmienić stan wysłania dla e-deklaracji Pit-37?"},
    };
    for (const Przypadek& p : tabela) {
        engine::EDeklaracjaWysylka& w = e->oWysylka;
        w.nStatus = p.stan;
        // A blank signed copy counts as unsigned, which is why the row for state 4 without a
        // signature falls to 0.
        w.cPodpisanaB64 = p.podpisana ? QStringLiteral("PD94bWw/Pg==") : QStringLiteral("  ");
        w.cGS_RefID = QStringLiteral("ref");
        w.cGS_URL = QStringLiteral("https://x/test");
        w.nGS_Status = 200;
        w.cGS_Opis = QStringLiteral("opis");
        w.cGS_UPO = QStringLiteral("<Potwierdzenie/>");
        w.cCzasPodpisu.clear();
        // Form field 3 holds the reference number; a state change must clear it along with the
        // gateway fields.
        formularz()->T(3, QStringLiteral("ref"));
        // The first call is answered No, so it only shows the question and leaves the state as it
        // was.
        odpowiedzi({suite::Answer::No});
        env.dialogs->shown.clear();
        wysylka->zmienStanWyslania();
        EXPECT_EQ(w.nStatus, p.stan) << "no changes nothing";
        EXPECT_EQ(ostatni(), QString::fromUtf8(p.pytanie));
        odpowiedzi({suite::Answer::Yes});
        wysylka->zmienStanWyslania();
        EXPECT_EQ(w.nStatus, p.nowyStan);
        // Only state 5 records an address, the production one. Every other new state leaves the
        // address empty.
        EXPECT_EQ(w.cGS_URL, p.nowyStan == 5 ? bramka.url() : QString()) << "production address for sent elsewhere";
        EXPECT_TRUE(w.cGS_RefID.isEmpty() && w.cGS_Opis.isEmpty() && w.cGS_UPO.isEmpty());
        EXPECT_EQ(w.nGS_Status, 0);
        // The signing time was cleared above, so its 8 characters show that the change writes it
        // anew.
        EXPECT_EQ(w.cCzasPodpisu.size(), 8);
        EXPECT_TRUE(formularz()->Pole(3).isEmpty());
        EXPECT_EQ(ostatni(), "Zmieniono stan wysłania e-deklaracji Pit-37.");
        // The corrected state must survive saving and reading back, compared field by field
        // through the state type's equality.
        EXPECT_EQ(poWczytaniu(), w);
    }
}

// A null or blank number is refused with a message before any question is asked. The number is
// trimmed, so " abc " becomes "abc". Answering No changes nothing. Answering Yes sets state 2,
// stores the number, keeps the earlier address and writes the number to form field 3.
TEST_F(Bramka, ReferenceNumberTypedByHand) {
    e->oWysylka.nStatus = 5;
    e->oWysylka.cGS_URL = QStringLiteral("https://adres");
    for (const QString& pusty : {QString(), QStringLiteral("   ")}) {
        env.dialogs->shown.clear();
        EXPECT_FALSE(wysylka->zmienNumerReferencyjnyNa(pusty));
        EXPECT_EQ(ostatni(), "Numer referencyjny nie może być pusty.");
        EXPECT_EQ(e->oWysylka.nStatus, 5);
    }
    odpowiedzi({suite::Answer::No});
    EXPECT_FALSE(wysylka->zmienNumerReferencyjnyNa(QStringLiteral(" abc ")));
    EXPECT_EQ(ostatni(), "Czy jesteś pewien, że chcesz wpisać numer referencyjny dla e-deklaracji Pit-37 na abc?\r\r"
                         "Bez wykonania kopii zestawienia, zmiana ta jest nieodwracalna.");
    EXPECT_EQ(e->oWysylka.nStatus, 5);
    odpowiedzi({suite::Answer::Yes});
    EXPECT_TRUE(wysylka->zmienNumerReferencyjnyNa(QStringLiteral(" abc ")));
    EXPECT_EQ(e->oWysylka.nStatus, 2);
    EXPECT_EQ(e->oWysylka.cGS_RefID, "abc");
    EXPECT_EQ(e->oWysylka.cGS_URL, "https://adres");
    EXPECT_EQ(formularz()->Pole(3), "abc");
}

// The window opens filled with the current number. A blank entry is refused while the window stays
// open; the next entry is taken and closes it. The two queued Yes answers cover the confirmations
// on the way.
TEST_F(Bramka, ReferenceNumberWindowStaysOpenUntilANumberIsTaken) {
    e->oWysylka.cGS_RefID = QStringLiteral("stary");
    odpowiedzi({suite::Answer::Yes, suite::Answer::Yes});
    QString pokazany;
    wOknie([&](QWidget* okno) {
        QLineEdit* pole = okno->findChild<QLineEdit*>();
        pokazany = pole->text();
        pole->setText(QStringLiteral("  "));
        kliknij(okno, QStringLiteral("Zmień"));
        EXPECT_TRUE(okno->isVisible()) << "an empty number is refused and the window stays";
        pole->setText(QStringLiteral("nowy-1"));
        kliknij(okno, QStringLiteral("Zmień"));
    });
    // Blocks in the modal window until the timer action takes a number.
    wysylka->zmienNumerReferencyjny();
    EXPECT_EQ(pokazany, "stary");
    EXPECT_EQ(e->oWysylka.cGS_RefID, "nowy-1");
    EXPECT_EQ(e->oWysylka.nStatus, 2);
}

// Without diagnostics the production address comes back with no window. With diagnostics the
// window decides: the two gateway buttons give production or test, while cancelling or closing
// gives an empty address.
TEST_F(Bramka, GatewayChoiceInDiagnosticsMode) {
    struct Przypadek {
        std::function<void(QWidget*)> akcja;
        QString adres;
    };
    const Przypadek tabela[] = {
        {[](QWidget* o) { kliknij(o, QStringLiteral("System E-Deklaracji")); }, bramka.url()},
        {[](QWidget* o) { kliknij(o, QStringLiteral("Środowisko testowe")); },
         bramka.url(QStringLiteral("/test/uslugi/dokumenty"))},
        {[](QWidget* o) { kliknij(o, QStringLiteral("Anuluj")); }, QString()},
        {[](QWidget* o) { o->close(); }, QString()},
    };
    EXPECT_EQ(wysylka->UstalAdresWysylki(), bramka.url()) << "no window without diagnostics";
    wlaczDiagnostyke();
    for (const Przypadek& p : tabela) {
        // A new timer is armed for each call, because each one opens its own window and the timer
        // deletes itself after one use.
        wOknie(p.akcja);
        EXPECT_EQ(wysylka->UstalAdresWysylki(), p.adres);
    }
}

// The fake gateway answers the send with reference t-1 and code 301, then answers the receipt
// request with 301. The answers are Yes to send, No to saving and Yes to asking for the receipt.
// Both requests must use the test path, and that address is stored with the state.
TEST_F(Bramka, TestEnvironmentSendAndItsReceiptGoToTheTestAddress) {
    wlaczDiagnostyke();
    const QString test = bramka.url(QStringLiteral("/test/uslugi/dokumenty"));
    bramka.dodaj(testsupport::odpowiedzWyslania(QStringLiteral("t-1"), 301, QStringLiteral("W trakcie"),
                                                "sendUnsignDocument"));
    bramka.dodaj(testsupport::odpowiedzUpo(301, QStringLiteral("W trakcie")));
    wOknie([](QWidget* o) { kliknij(o, QStringLiteral("Środowisko testowe")); });
    odpowiedzi({suite::Answer::Yes, suite::Answer::No, suite::Answer::Yes});
    wysylka->wyslij();
    EXPECT_TRUE(teksty(Kind::Question).value(0).startsWith(
        "Chcesz wysłać E-Deklarację Pit-37 do środowiska testowego systemu E-Deklaracji.\r\r"
        "Wysyłka ta nie ma żadnych konsekwencji prawnych."));
    EXPECT_EQ(e->oWysylka.cGS_URL, test);
    ASSERT_EQ(bramka.zapytania().size(), 2u);
    for (const auto& z : bramka.zapytania())
        EXPECT_EQ(z.sciezka, "/test/uslugi/dokumenty");
    EXPECT_EQ(ostatni(), "E-deklaracja Pit-37 jest w trakcie przetwarzania.\r\rW trakcie");
}

// Each row holds state, signature type, state text and signature text. State 1 is named by
// signature type, while states 0 and unknown ones give no text. "Not yet signed" appears only for
// state 0 with type 0. Type 0 in other states, and the unknown type 9, both give the
// sent-elsewhere text.
TEST(GatewayTexts, StateAndSignatureTexts) {
    const std::tuple<int, int, const char*, const char*> tabela[] = {
        {0, 1, "", "E-deklaracja została podpisana e-podpisem i jest gotowa do wysyłki."},
        {1, 0, "Podpisana", "E-deklaracja wysłana zewnętrznie. Nie ma konieczności podpisu."},
        {1, 2, "Podpisana (dane)", "E-deklaracja została podpisana przy pomocy danych i jest gotowa do wysyłki."},
        {1, 3, "Podpisana (import, e-podpis)",
         "Podpisana (e-podpisem) e-deklaracja została zaimportowana i jest gotowa do wysyłki."},
        {1, 4, "Podpisana (import, dane)",
         "Podpisana (przy pomocy danych) e-deklaracja została zaimportowana i jest gotowa do wysyłki."},
        {2, 0, "Wysłana", "E-deklaracja wysłana zewnętrznie. Nie ma konieczności podpisu."},
        {3, 1, "Błąd w przetwarzaniu", "E-deklaracja została podpisana e-podpisem i jest gotowa do wysyłki."},
        {4, 1, "Potwierdzona", "E-deklaracja została podpisana e-podpisem i jest gotowa do wysyłki."},
        {5, 0, "Potwierdzona (wysłana zew.)", "E-deklaracja wysłana zewnętrznie. Nie ma konieczności podpisu."},
        {0, 0, "", "E-deklaracja nie została jeszcze podpisana."},
        {7, 9, "", "E-deklaracja wysłana zewnętrznie. Nie ma konieczności podpisu."},
    };
    // The tuple is unpacked into state, signature type and the two expected texts.
    for (const auto& [stan, typ, tekst, podpis] : tabela) {
        EXPECT_EQ(gateway::StatusNaTekst(stan, typ), QString::fromUtf8(tekst)) << stan << ' ' << typ;
        EXPECT_EQ(gateway::StatusPodpisuNaTekst(stan, typ), QString::fromUtf8(podpis)) << stan << ' ' << typ;
    }
}

// The code is hidden when it is 0, and when it is 200 in state 2, but shown as 200 in state 4.
// Reference and address are shown only for states 2 to 4. Code 403 puts signature-related text
// before the general error text. The unknown state 9 shows only the gateway's description.
// Descriptions are checked only at their start and end.
TEST(GatewayTexts, SendWindowFieldsByState) {
    struct Przypadek {
        int stan, kod;
        const char* status;
        const char* pokazanyKod;
        bool refId;
        const char* opis; // start of the description
        const char* koniecOpisu;
    };
    const Przypadek tabela[] = {
        {0, 0, "Nie wysłana", "", false, "E-deklaracja nie została jeszcze podpisana.\r\n\r\nJeśli", "stanu wysyłki."},
        {1, 0, "Nie wysłana", "", false, "E-deklaracja została podpisana i jest gotowa do wysyłki.\r\n\r\n", "wysyłki."},
        {1, 101, "Nie wysłana", "101", false, "Należy ponownie przesłać e-deklaracje.", "e-deklaracje."},
        {2, 350, "Wysłana", "350", true, "E-deklaracja została wysłana.\r\n\r\nNie otrzymano", "przetworzenie"},
        {2, 200, "Wysłana", "", true, "E-deklaracja została wysłana.", "przetworzenie"},
        {2, 102, "Wysłana", "102", true, "E-deklaracja została wysłana.\r\n\r\nNależy jednak", "potwierdzenia."},
        {3, 401, "Błąd w przetwarzaniu", "401", true, "Pojawiły się błędy w czasie przetwarzania e-deklaracji.\r\n\r\n",
         "\r\n\r\nOpis bramki"},
        {3, 403, "Błąd w przetwarzaniu", "403", true,
         "Pojawiły się błędy w czasie przetwarzania e-deklaracji związane z podpisem",
         "page=formularze\r\n\r\nPojawiły się błędy w czasie przetwarzania e-deklaracji.\r\n\r\nOpis bramki"},
        {4, 200, "Potwierdzona", "200", true, "Opis bramki", "Opis bramki"},
        {5, 0, "Wysłana zewnętrznie", "", false,
         "E-deklaracja została oznaczona jako wysłana przy pomocy innej aplikacji.", "aplikacji."},
        {9, 0, "", "", false, "Opis bramki", "Opis bramki"},
    };
    for (const Przypadek& p : tabela) {
        engine::EDeklaracjaWysylka w;
        w.nStatus = p.stan;
        w.nGS_Status = p.kod;
        // The spaces around reference and address check that the window shows them trimmed.
        w.cGS_RefID = QStringLiteral(" ref ");
        w.cGS_URL = QStringLiteral(" https://bramka ");
        w.cGS_Opis = QStringLiteral("Opis bramki");
        const gateway::PolaOknaWysylki f = gateway::OknoWysylkiUstawWynik(w);
        SCOPED_TRACE(std::to_string(p.stan) + " " + std::to_string(p.kod));
        EXPECT_EQ(f.status, QString::fromUtf8(p.status));
        EXPECT_EQ(f.kod, QString::fromUtf8(p.pokazanyKod));
        EXPECT_EQ(f.refId, p.refId ? "ref" : "");
        EXPECT_EQ(f.url, p.refId ? "https://bramka" : "");
        EXPECT_TRUE(f.opis.startsWith(QString::fromUtf8(p.opis))) << f.opis.toStdString();
        EXPECT_TRUE(f.opis.endsWith(QString::fromUtf8(p.koniecOpisu))) << f.opis.toStdString();
    }
}

// The window gets no parent.
TEST_F(Bramka, SendWindowShowsTheStateAndItsButtonsAct) {
    e->oWysylka.nStatus = 4;
    e->oWysylka.nGS_Status = 200;
    e->oWysylka.cGS_RefID = QStringLiteral("r-9");
    // The address field is empty because this test sets no address.
    QDialog* okno = wysylka->OknoWysylki(nullptr);
    ASSERT_NE(okno, nullptr);
    // Destroying the Wysylka before using the window checks that the window depends on nothing it
    // owned.
    wysylka.reset(); // the window keeps what it needs
    EXPECT_EQ(okno->windowTitle(), "Wysyłka e-deklaracji");
    QStringList pola;
    for (QLineEdit* p : okno->findChildren<QLineEdit*>()) {
        pola << p->text();
        EXPECT_TRUE(p->isReadOnly());
    }
    EXPECT_EQ(pola, (QStringList{"Potwierdzona", "200", "r-9", ""}));
    odpowiedzi({suite::Answer::Yes});
    // The declaration was signed in SetUp, so Yes moves state 4 back to 1, which the status field
    // shows as "Nie wysłana".
    kliknij(okno, QStringLiteral("Zmień stan"));
    EXPECT_EQ(okno->findChildren<QLineEdit*>().value(0)->text(), "Nie wysłana") << "refreshed after the action";
    QPointer<QDialog> wskaznik(okno);
    kliknij(okno, QStringLiteral("Zamknij"));
    // Closing schedules deletion. Flushing deferred deletes here lets the guarded pointer show the
    // window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(wskaznik.isNull());
}
