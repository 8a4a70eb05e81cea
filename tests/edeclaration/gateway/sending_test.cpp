// Sending a signed PIT-37 to the fake gateway and requesting its receipt, end to end, through
// every status the gateway documents; the state must survive saving and reading the set back.
#include "tests/edeclaration/gateway/GatewayFixture.h"

#include <QFile>

using gatewaytest::Bramka;
using gatewaytest::Kind;
using testsupport::odpowiedzUpo;
using testsupport::odpowiedzWyslania;

namespace {

// The reference number every scripted send answer carries, checked against the stored state,
// position 3 of the form and the log.
const QString kRef = QStringLiteral("4f9a3c0e1b2d4e5f8a7b6c5d4e3f2a1b");

// Reads the whole file as UTF-8. It returns an empty string when the file can't be opened, so a
// missing log fails the line-count assertion rather than the read.
QString plik(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// A send answered with status 300 and a reference number moves the declaration to state 2. It
// stores the gateway's number, status and address, and writes the number into position 3 of the
// form.
TEST_F(Bramka, SendStoresTheAnswerAndTheFormGetsTheReferenceNumber) {
    bramka.dodaj(odpowiedzWyslania(kRef, 300, QStringLiteral("Brak dokumentu"), "sendUnsignDocument"));
    // Scripted answers to the dialogs in the order they are asked. The third, No, declines the
    // receipt request, which is why only one request reaches the gateway.
    odpowiedzi({suite::Answer::Yes, suite::Answer::Yes, suite::Answer::No});
    wysylka->wyslij();
    const engine::EDeklaracjaWysylka& w = e->oWysylka;
    EXPECT_EQ(w.nStatus, 2);
    EXPECT_EQ(w.cGS_RefID, kRef);
    EXPECT_EQ(w.nGS_Status, 300);
    EXPECT_EQ(w.cGS_URL, bramka.url());
    // The test checks today's date and only the length of the time string, so it does not depend
    // on the exact moment of sending.
    EXPECT_EQ(w.dDataWysylki, QDate::currentDate());
    EXPECT_EQ(w.cCzasWysylki.size(), 8);
    EXPECT_EQ(formularz()->Pole(3), kRef);
    EXPECT_EQ(zapisano, 1);
    ASSERT_EQ(bramka.zapytania().size(), 1u) << "no receipt request on no";
    // The SOAP action keeps its quotes, because it is compared with the raw value the fake gateway
    // recorded.
    EXPECT_EQ(bramka.zapytania()[0].akcja, "\"urn:sendUnsignDocument\"") << "signed with data";
    EXPECT_EQ(teksty(Kind::Question).value(0),
              "Chcesz wysłać E-Deklarację Pit-37 na adres systemu E-Deklaracji.\r\r"
              "W przypadku potwierdzenia, ponowna wysyłka może nie być możliwa.\r\r"
              "Czy jesteś pewien, że chcesz wysłać teraz?");
    // Saving the set and reading it back must give the same sending record, field by field.
    EXPECT_EQ(poWczytaniu(), w);
}

TEST_F(Bramka, AReferenceNumberFromTheGatewayIsNeverDropped) {
    // The gateway holds a document it numbered, whatever its first status says; the receipt
    // request tells what became of it.
    for (int status : {100, 101, 102, 301}) {
        // Each status starts from an unsent declaration with no number. Clearing the dialogs
        // limits the failure check to this attempt.
        SCOPED_TRACE(status);
        e->oWysylka.nStatus = 1;
        e->oWysylka.cGS_RefID.clear();
        bramka.dodaj(odpowiedzWyslania(kRef, status, QStringLiteral("Rozpoczęto przetwarzanie dokumentu"),
                                       "sendUnsignDocument"));
        env.dialogs->shown.clear();
        wyslij();
        // Whatever the first status is (100, 101, 102 or 301), a send that returns a number leaves
        // the declaration in state 2 and keeps that number.
        EXPECT_EQ(e->oWysylka.nStatus, 2);
        EXPECT_EQ(e->oWysylka.cGS_RefID, kRef);
        EXPECT_EQ(e->oWysylka.nGS_Status, status);
        EXPECT_EQ(formularz()->Pole(3), kRef);
        // When the check fails, the last message is printed so the reason shows.
        EXPECT_TRUE(teksty(Kind::Failure).isEmpty()) << ostatni().toStdString();
        EXPECT_EQ(poWczytaniu(), e->oWysylka);
    }
}

TEST_F(Bramka, ReceiptRequestFollowsEveryGatewayStatus) {
    // One receipt scenario: the gateway answers in turn, then the expected final state, whether a
    // receipt is stored, and the start of the last message.
    struct Przypadek {
        std::vector<testsupport::OdpowiedzSkryptu> odpowiedzi; // in turn, one request each
        int stan;
        bool upo;
        const char* komunikat; // start of the last message
    };
    const QString blad401 = QStringLiteral("Dokument nie spełnia wymagań schematu: element P_20 jest pusty");
    // The table maps receipt statuses to states. 200 with a receipt gives 4, and 301, 302, 303,
    // 306 and 300 only keep waiting until a later 200. 102 stays at 2, 101 falls back to 1, and
    // 100 and the 4xx codes end in 3.
    const Przypadek tabela[] = {
        {{odpowiedzUpo(200, QStringLiteral("Przetwarzanie dokumentu zakończone poprawnie, pobierz UPO"),
                       gatewaytest::upo(kRef))},
         4, true, "E-deklaracja Pit-37 została przetworzona poprawnie."},
        {{odpowiedzUpo(301, QStringLiteral("Dokument w trakcie przetwarzania")),
          odpowiedzUpo(302, QStringLiteral("Dokument wstępnie przetworzony")),
          odpowiedzUpo(303, QStringLiteral("Dokument w trakcie weryfikacji podpisu")),
          odpowiedzUpo(306, QStringLiteral("Dokument w trakcie przetwarzania")),
          odpowiedzUpo(300, QStringLiteral("Brak dokumentu")),
          odpowiedzUpo(200, QStringLiteral("Przetworzono"), gatewaytest::upo(kRef))},
         4, true, "E-deklaracja Pit-37 została przetworzona poprawnie."},
        {{odpowiedzUpo(102, QStringLiteral("Ponów żądanie"))}, 2, false,
         "Spróbuj ponownie wysłać żądanie potwierdzenia dla e-deklaracji Pit-37."},
        {{odpowiedzUpo(101, QStringLiteral("Wyślij dokument ponownie"))}, 1, false,
         "Spróbuj ponownie wysłać e-deklaracje Pit-37."},
        {{odpowiedzUpo(100, QStringLiteral("Błędne żądanie"))}, 3, false, "Błąd w czasie przetwarzania e-deklaracji Pit-37."},
        {{odpowiedzUpo(401, blad401)}, 3, false, "Błąd w czasie przetwarzania e-deklaracji Pit-37.\r\r"},
        {{odpowiedzUpo(403, QStringLiteral("Dokument z niepoprawnym podpisem"))}, 3, false, "Błąd w czasie"},
        {{odpowiedzUpo(404, QStringLiteral("Dokument z nieważnym certyfikatem"))}, 3, false, "Błąd w czasie"},
        {{odpowiedzUpo(412, QStringLiteral("Niezgodność danych autoryzujących"))}, 3, false, "Błąd w czasie"},
        {{odpowiedzUpo(414, QStringLiteral("Błąd w danych autoryzujących"))}, 3, false, "Błąd w czasie"},
        {{odpowiedzUpo(418, QStringLiteral("Wymagany podpis kwalifikowany"))}, 3, false, "Błąd w czasie"},
        {{odpowiedzUpo(419, QStringLiteral("Brak uzasadnienia korekty"))}, 3, false, "Błąd w czasie"},
    };
    for (const Przypadek& p : tabela) {
        SCOPED_TRACE(p.komunikat);
        // Resetting to state 1 and dropping any stored receipt lets each case send afresh.
        // Otherwise a previous case's receipt would satisfy the upo check.
        e->oWysylka.nStatus = 1;
        e->oWysylka.cGS_UPO.clear();
        // Every case first sends with a 301 answer that carries the number. This puts the
        // declaration in state 2, the state from which a receipt may be requested.
        bramka.dodaj(odpowiedzWyslania(kRef, 301, QStringLiteral("Dokument w trakcie przetwarzania"),
                                       "sendUnsignDocument"));
        wyslij();
        // An assertion, because if the send did not reach state 2 the receipt steps below would be
        // refused and the rest of the case would mean nothing.
        ASSERT_EQ(e->oWysylka.nStatus, 2) << ostatni().toStdString();
        for (const auto& o : p.odpowiedzi) {
            bramka.dodaj(o);
            // Dialogs are cleared before each request, so ostatni() reports the message from the
            // last answer in the sequence.
            env.dialogs->shown.clear();
            wysylka->sprawdz();
        }
        const engine::EDeklaracjaWysylka& w = e->oWysylka;
        EXPECT_EQ(w.nStatus, p.stan);
        EXPECT_EQ(!w.cGS_UPO.isEmpty(), p.upo);
        EXPECT_TRUE(ostatni().startsWith(QString::fromUtf8(p.komunikat))) << ostatni().toStdString();
        EXPECT_EQ(poWczytaniu(), w);
        // Every case ends with a receipt request, whatever happened before.
        EXPECT_EQ(bramka.zapytania().back().akcja, "\"urn:requestUPO\"");
    }
    // The last table case left state 3 without a receipt, so the state is set back to 2 to make
    // the request be sent again. This time the full message is compared, not just its start.
    e->oWysylka.nStatus = 2;
    bramka.dodaj(odpowiedzUpo(401, blad401));
    wysylka->sprawdz();
    EXPECT_EQ(ostatni(), QStringLiteral("Błąd w czasie przetwarzania e-deklaracji Pit-37.\r\r") + blad401)
        << "the gateway's error text reaches the user";
}

TEST_F(Bramka, FailedSendsLeaveTheStateAsItWas) {
    struct Przypadek {
        // The scripted HTTP answer to the send, then the state expected afterwards and the
        // expected end of the failure message.
        testsupport::OdpowiedzSkryptu odpowiedz;
        int stan;
        const char* koniecKomunikatu;
    };
    // The cases are a SOAP fault with HTTP 500, a cut-off envelope, a timeout, and well-formed
    // answers with statuses 100, 101 and 301 but no reference number. Each leaves state 1.
    const Przypadek tabela[] = {
        {{500, testsupport::kopertaOdpowiedzi("<soapenv:Fault><faultcode>soapenv:Server</faultcode>"
                                              "<faultstring>Internal Error</faultstring></soapenv:Fault>")},
         1, "Bramka zgłosiła błąd (HTTP 500): Internal Error"},
        {{200, "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"},
         1, "Odpowiedź bramki ma nieprawidłową postać."},
        {{200, {}, true}, 1, "Przekroczono czas oczekiwania na odpowiedź bramki."},
        {odpowiedzWyslania(QString(), 100, QStringLiteral("Błędne żądanie"), "sendUnsignDocument"), 1, "Błędne żądanie"},
        {odpowiedzWyslania(QString(), 101, QStringLiteral("Wyślij ponownie"), "sendUnsignDocument"), 1, "Wyślij ponownie"},
        {odpowiedzWyslania(QString(), 301, QStringLiteral("W trakcie"), "sendUnsignDocument"), 1,
         "Bramka nie nadała numeru referencyjnego."},
    };
    for (const Przypadek& p : tabela) {
        SCOPED_TRACE(p.koniecKomunikatu);
        e->oWysylka.nStatus = 1;
        e->oWysylka.cGS_RefID.clear();
        // A snapshot of the record before sending, so the address and the signed document can be
        // checked as unchanged.
        const engine::EDeklaracjaWysylka przed = e->oWysylka;
        bramka.dodaj(p.odpowiedz);
        env.dialogs->shown.clear();
        wyslij();
        EXPECT_EQ(e->oWysylka.nStatus, p.stan);
        EXPECT_TRUE(e->oWysylka.cGS_RefID.isEmpty());
        EXPECT_EQ(e->oWysylka.cGS_URL, przed.cGS_URL);
        EXPECT_EQ(e->oWysylka.cPodpisanaB64, przed.cPodpisanaB64);
        EXPECT_TRUE(formularz()->Pole(3).isEmpty());
        ASSERT_EQ(teksty(Kind::Failure).size(), 1u);
        // Every failure message starts with the same fixed sentence and ends with the specific
        // reason, for example "Bramka zgłosiła błąd (HTTP 500): Internal Error".
        EXPECT_TRUE(teksty(Kind::Failure)[0].startsWith("Nie udało się wysłać e-deklaracji Pit-37.\r\r"));
        EXPECT_TRUE(teksty(Kind::Failure)[0].endsWith(QString::fromUtf8(p.koniecKomunikatu)))
            << teksty(Kind::Failure)[0].toStdString();
        EXPECT_EQ(poWczytaniu(), e->oWysylka);
    }
}

// A gateway error code in the send answer itself is stored as state 3 together with the number and
// status. It does not count as a failed send.
TEST_F(Bramka, GatewayErrorOnSendingIsStoredAsAProcessingError) {
    bramka.dodaj(odpowiedzWyslania(kRef, 403, QStringLiteral("Dokument z niepoprawnym podpisem"), "sendUnsignDocument"));
    wyslij();
    EXPECT_EQ(e->oWysylka.nStatus, 3);
    EXPECT_EQ(e->oWysylka.nGS_Status, 403);
    EXPECT_EQ(e->oWysylka.cGS_RefID, kRef);
    EXPECT_EQ(ostatni(), "Błąd w czasie przetwarzania e-deklaracji Pit-37.\r\rDokument z niepoprawnym podpisem");
    EXPECT_EQ(poWczytaniu(), e->oWysylka);
}

TEST_F(Bramka, UnansweredReceiptRequestKeepsTheStateWithAClearMessage) {
    bramka.dodaj(odpowiedzWyslania(kRef, 301, QStringLiteral("W trakcie"), "sendUnsignDocument"));
    wyslij();
    // After a successful send the whole record is snapshotted. A request that gets no usable
    // answer must leave every field as it was.
    const engine::EDeklaracjaWysylka przed = e->oWysylka;
    // A timeout, an HTTP 500 with no body and a truncated envelope. Each gives the same
    // communication-error prefix followed by its own reason.
    const std::pair<testsupport::OdpowiedzSkryptu, const char*> tabela[] = {
        {{200, {}, true}, "Przekroczono czas oczekiwania na odpowiedź bramki."},
        {{500, {}}, "Bramka odpowiedziała błędem HTTP 500."},
        {{200, "<soapenv:Envelope"}, "Odpowiedź bramki ma nieprawidłową postać."},
    };
    for (const auto& [odpowiedz, powod] : tabela) {
        bramka.dodaj(odpowiedz);
        wysylka->sprawdz();
        EXPECT_EQ(e->oWysylka, przed);
        EXPECT_EQ(ostatni(), QStringLiteral("Niepowodzenie podczas żądania potwierdzenia dla e-deklaracji Pit-37.\r\r"
                                            "Błąd w czasie komunikacji.\r\r") +
                                 QString::fromUtf8(powod));
    }
}

// A receipt is stored only after it has been checked against the reference number. A receipt with
// another number is adopted only if the user confirms.
TEST_F(Bramka, ReceiptIsCheckedBeforeTheDeclarationIsConfirmed) {
    struct Przypadek {
        QByteArray upo;
        suite::Answer odpowiedz; // to the question about another number
        int stan;
        const char* ref;
    };
    // Three kinds of receipt are rejected and leave state 2 with nothing stored: one with no
    // closing tags, one with another root element, and one with an empty number. A receipt for
    // "duplikat-1" keeps kRef when the user answers No and switches to the new number when the
    // user answers Yes. A number padded with blanks still matches kRef.
    const Przypadek tabela[] = {
        {"<Potwierdzenie><NumerReferencyjny>" + kRef.toUtf8() + "</NumerReferencyjny>", suite::Answer::Yes, 2,
         "4f9a3c0e1b2d4e5f8a7b6c5d4e3f2a1b"},
        {"<?xml version=\"1.0\"?><Poswiadczenie/>", suite::Answer::Yes, 2, "4f9a3c0e1b2d4e5f8a7b6c5d4e3f2a1b"},
        {gatewaytest::upo(QString()), suite::Answer::Yes, 2, "4f9a3c0e1b2d4e5f8a7b6c5d4e3f2a1b"},
        {gatewaytest::upo(QStringLiteral("duplikat-1")), suite::Answer::No, 2, "4f9a3c0e1b2d4e5f8a7b6c5d4e3f2a1b"},
        {gatewaytest::upo(QStringLiteral("duplikat-1")), suite::Answer::Yes, 4, "duplikat-1"},
        {gatewaytest::upo(QStringLiteral("  ") + kRef + QStringLiteral(" ")), suite::Answer::Yes, 4,
         "4f9a3c0e1b2d4e5f8a7b6c5d4e3f2a1b"},
    };
    for (const Przypadek& p : tabela) {
        SCOPED_TRACE(p.upo.toStdString());
        // Each case starts from a sent declaration with kRef both in the record and in position 3
        // of the form.
        e->oWysylka.nStatus = 2;
        e->oWysylka.cGS_RefID = kRef;
        e->oWysylka.cGS_URL = bramka.url();
        e->oWysylka.cGS_UPO.clear();
        formularz()->T(3, kRef);
        bramka.dodaj(odpowiedzUpo(200, QStringLiteral("Przetworzono"), p.upo));
        odpowiedzi({p.odpowiedz});
        env.dialogs->shown.clear();
        wysylka->sprawdz();
        EXPECT_EQ(e->oWysylka.nStatus, p.stan) << ostatni().toStdString();
        EXPECT_EQ(e->oWysylka.cGS_RefID, QString::fromUtf8(p.ref));
        EXPECT_EQ(e->oWysylka.cGS_UPO.isEmpty(), p.stan != 4) << "only a checked receipt is stored";
        if (p.stan == 4) {
            // Position 3 is compared only for state 4, the only case in which the form can have
            // received a new number.
            EXPECT_EQ(formularz()->Pole(3), QString::fromUtf8(p.ref));
        }
        EXPECT_EQ(poWczytaniu(), e->oWysylka);
    }
}

TEST_F(Bramka, StoredReceiptIsNeverLost) {
    // A number typed by hand takes a confirmed declaration back to "sent" with its receipt.
    e->oWysylka.nStatus = 4;
    e->oWysylka.cGS_RefID = kRef;
    e->oWysylka.cGS_URL = bramka.url();
    e->oWysylka.cGS_UPO = QString::fromUtf8(gatewaytest::upo(kRef));
    odpowiedzi({suite::Answer::Yes});
    ASSERT_TRUE(wysylka->zmienNumerReferencyjnyNa(kRef));
    for (int status : {301, 101, 404}) {
        bramka.dodaj(odpowiedzUpo(status, QStringLiteral("odpowiedź")));
        // Status 101 drops the declaration to state 1, where a receipt request is refused. The
        // state is lifted back to 2 so the next status is still requested.
        if (e->oWysylka.nStatus == 1) e->oWysylka.nStatus = 2;
        wysylka->sprawdz();
        // Neither 301, 101 nor 404 may replace or clear the receipt already stored.
        EXPECT_EQ(e->oWysylka.cGS_UPO.toUtf8(), gatewaytest::upo(kRef)) << status;
    }
}

TEST_F(Bramka, RefusedInTheWrongStateWithoutContactingTheGateway) {
    struct Przypadek {
        int stan;
        bool upo;
        bool wyslanie;
        const char* komunikat;
    };
    // A send is refused in state 0 (not signed) and in states 2, 3 and 5 (already sent). A receipt
    // request is refused in states 0 and 1, and in states 4 and 3 once a receipt is stored.
    const Przypadek tabela[] = {
        {0, false, true, "E-deklaracja Pit-37 nie została jeszcze podpisana."},
        {2, false, true, "E-deklaracja Pit-37 została już wysłana."},
        {3, false, true, "E-deklaracja Pit-37 została już wysłana."},
        {5, false, true, "E-deklaracja Pit-37 została już wysłana."},
        {0, false, false, "E-deklaracja Pit-37 nie została jeszcze wysłana."},
        {1, false, false, "E-deklaracja Pit-37 nie została jeszcze wysłana."},
        {4, true, false, "E-deklaracja Pit-37 została już przetworzona."},
        {3, true, false, "E-deklaracja Pit-37 została już przetworzona."},
    };
    for (const Przypadek& p : tabela) {
        e->oWysylka.nStatus = p.stan;
        e->oWysylka.cGS_UPO = p.upo ? QStringLiteral("<Potwierdzenie/>") : QString();
        env.dialogs->shown.clear();
        p.wyslanie ? wysylka->wyslij() : wysylka->sprawdz();
        EXPECT_EQ(ostatni(), QString::fromUtf8(p.komunikat));
        EXPECT_EQ(e->oWysylka.nStatus, p.stan);
    }
    // None of the refusals reached the gateway.
    EXPECT_TRUE(bramka.zapytania().empty());
    // A context whose selector finds no declaration. All three actions must then return without
    // showing any dialog.
    gateway::KontekstWysylki bezWyboru = wysylka->kontekst();
    bezWyboru.wybrana = [] { return nullptr; };
    gateway::Wysylka nic(bezWyboru);
    env.dialogs->shown.clear();
    nic.wyslij();
    nic.sprawdz();
    nic.zmienStanWyslania();
    EXPECT_TRUE(env.dialogs->shown.empty());
}

TEST_F(Bramka, SendLogNamesTheAttemptButNotThePerson) {
    // The first send times out and the second gets status 301. The log then holds three lines for
    // each attempt.
    bramka.dodaj({200, {}, true});
    wyslij();
    bramka.dodaj(odpowiedzWyslania(kRef, 301, QStringLiteral("W trakcie"), "sendUnsignDocument"));
    wyslij();
    const QStringList linie = plik(katalog.filePath(QStringLiteral("Raporty/sendkitRef.log"))).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 6) << linie.join(u'|').toStdString();
    const QString poczatek = QStringLiteral("wysylam ") + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    // Each attempt begins with a header of today's date and the declaration's full name, followed
    // by the gateway address.
    for (int i : {0, 3}) {
        EXPECT_TRUE(linie[i].startsWith(poczatek)) << linie[i].toStdString();
        EXPECT_TRUE(linie[i].endsWith(QStringLiteral(" :: ") + e->cNazwaPelna));
        EXPECT_EQ(linie[i + 1], QStringLiteral("  na adres ") + bramka.url());
    }
    // The first attempt is marked as not sent, so its header and address were already written when
    // the gateway failed to answer.
    EXPECT_EQ(linie[2], "  nie wyslano") << "the attempt was logged before the gateway was asked";
    EXPECT_EQ(linie[5], QStringLiteral("  status 301, nr ref. ") + kRef);
    const QString wszystko = linie.join(u'\n');
    // The identifying data of the set's taxpayer must not appear anywhere in the log.
    for (const char* osobowe : {"80031512345", "Kowalski", "Jan "})
        EXPECT_FALSE(wszystko.contains(QString::fromUtf8(osobowe))) << osobowe;
}

TEST_F(Bramka, RequestWithoutAnAddressStopsWithAMessage) {
    wlaczDiagnostyke();
    e->oWysylka.nStatus = 2;
    e->oWysylka.cGS_RefID = kRef;
    e->oWysylka.cGS_URL.clear();
    // Runs once the event loop turns, which happens inside the modal dialog that sprawdz opens. It
    // closes the dialog so the test does not block.
    QTimer::singleShot(0, [] {
        if (QWidget* okno = QApplication::activeModalWidget()) okno->close();
    });
    wysylka->sprawdz();
    // With no gateway address, the request stops before contacting the gateway and the state stays
    // at 2.
    EXPECT_EQ(ostatni(), "Nie wysłano żądania potwierdzenia dla e-deklaracji Pit-37.\r\rNie wybrano adresu bramki.");
    EXPECT_TRUE(bramka.zapytania().empty());
    EXPECT_EQ(e->oWysylka.nStatus, 2);
}
