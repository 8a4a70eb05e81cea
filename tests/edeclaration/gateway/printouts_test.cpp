// The receipt and the sending confirmation printed to PDF (read back with pdftotext), their
// rows, and the page layout on the recording print space.
#include "edeclaration/gateway/Upo.h"
#include "edeclaration/gateway/Wydruki.h"
#include "layout/Druk.h"
#include "tests/edeclaration/gateway/GatewayFixture.h"

#include <QProcess>

using gatewaytest::Bramka;

namespace {

// pdftotext writes the layout text to standard output, read here after a wait of up to 30 s; a
// timeout gives an empty string. Simplifying collapses runs of whitespace, so phrases spread
// across the layout match with single spaces.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

// The output file name comes from the scripted file dialog. The expected texts include the fixed
// receipt fields, the schema version as "(6)" and the footer "1/1".
TEST_F(Bramka, ReceiptPrintsToPdfWithTheReferenceNumber) {
    e->oWysylka.nStatus = 4;
    e->oWysylka.cGS_UPO = QString::fromUtf8(gatewaytest::upo(QStringLiteral("ab12cd34ef56")));
    const QString pdf = katalog.filePath(QStringLiteral("upo.pdf"));
    env.dialogs->fileNames.push_back(pdf);
    wysylka->wydrukujPotwierdzenie();
    const QString tekst = pdfText(pdf);
    for (const char* oczekiwany :
         {"Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego", "ab12cd34ef56", "Ministerstwo Finansów",
          "2020-04-30T10:15:02", "80031512345", "2020-04-30T10:15:09Z", "UPO", "(6)", "1/1"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(oczekiwany))) << oczekiwany << "\n" << tekst.toStdString();
}

// A blank receipt prints the sending confirmation instead, filled from state, reference, result
// code and description.
TEST_F(Bramka, WithoutAReceiptTheSendingConfirmationIsPrinted) {
    e->oWysylka.nStatus = 4;
    e->oWysylka.cGS_UPO = QStringLiteral("   ");
    e->oWysylka.cGS_RefID = QStringLiteral("ref-77");
    e->oWysylka.nGS_Status = 7;
    e->oWysylka.cGS_Opis = QStringLiteral("Przetwarzanie dokumentu zakończone poprawnie");
    const QString pdf = katalog.filePath(QStringLiteral("potwierdzenie.pdf"));
    env.dialogs->fileNames.push_back(pdf);
    wysylka->wydrukujPotwierdzenie();
    const QString tekst = pdfText(pdf);
    for (const char* oczekiwany : {"Potwierdzenie wysłania E-Deklaracji", "Numer ref.: ref-77", "Status: Potwierdzona",
                                   "Kod rezultatu: 7", "Opis:", "Przetwarzanie dokumentu zakończone poprawnie"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(oczekiwany))) << oczekiwany << "\n" << tekst.toStdString();
}

// The receipt has 11 rows. The identifier row joins NIP1 and PESEL1 with a space and shows no
// PESEL2. Office code 9999 is reported as not recognised. Text without a confirmation gives two
// rows: the invalid-structure header and the first 340 characters of the raw text.
TEST(GatewayPrintouts, ReceiptRows) {
    struct Przypadek {
        QString identyfikator;
        const char* pierwszy;
    };
    const Przypadek tabela[] = {
        {QStringLiteral("<PESEL1>80031512345</PESEL1>"), "80031512345"},
        {QStringLiteral("<NIP1>1234563218</NIP1><PESEL1>80031512345</PESEL1>"), "1234563218 80031512345"},
        {QStringLiteral("<NIP1>1234563218</NIP1><PESEL2>82041512346</PESEL2>"), "1234563218"},
    };
    for (const Przypadek& p : tabela) {
        const QString tekst = QString::fromUtf8(gatewaytest::upo(QStringLiteral("r1"), p.identyfikator, "9999"));
        const auto wiersze = gateway::wierszeUpo(gateway::czytajUpo(tekst), tekst);
        ASSERT_EQ(wiersze.size(), 11u);
        EXPECT_EQ(wiersze[1].pola.value(0), (QPair<QString, QString>(QString(), "Ministerstwo Finansów")));
        EXPECT_EQ(wiersze[3].pola.value(0).second, "r1");
        EXPECT_EQ(wiersze[7].pola.value(0).second, QString::fromUtf8(p.pierwszy));
        EXPECT_EQ(wiersze[8].pola.value(0).second, "Nie udało się rozpoznać urzędu skarbowego");
        EXPECT_EQ(wiersze[10].pola.value(0).second, "2020-04-30T10:15:09Z");
    }
    // The 400 characters make the text longer than 340, so the cut is visible.
    const QString zly = QStringLiteral("<Poswiadczenie>") + QString(400, u'x') + QStringLiteral("</Poswiadczenie>");
    const auto wiersze = gateway::wierszeUpo(gateway::czytajUpo(zly), zly);
    ASSERT_EQ(wiersze.size(), 2u);
    EXPECT_EQ(wiersze[0].naglowek, QStringList{"Nieprawidłowa struktura UPO"});
    EXPECT_EQ(wiersze[1].pola.value(0).second, zly.left(340));
}

// A document declaring an entity in its DTD is not read as a confirmation. Children count only in
// the root's namespace, and the version keeps the part before the dot: 7.1 gives 7. A SigningTime
// outside the XAdES namespace is ignored.
TEST(GatewayPrintouts, ReceiptIsReadWithoutEntitiesAndByNamespace) {
    const gateway::Upo zEncja = gateway::czytajUpo(QStringLiteral(
        "<!DOCTYPE P [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><Potwierdzenie><NumerReferencyjny>&x;"
        "</NumerReferencyjny></Potwierdzenie>"));
    EXPECT_FALSE(zEncja.potwierdzenie);
    const gateway::Upo obcy = gateway::czytajUpo(QStringLiteral(
        "<u:Potwierdzenie xmlns:u=\"urn:upo\" wersjaSchemy=\"7.1\"><u:NumerReferencyjny>r</u:NumerReferencyjny>"
        "<NumerReferencyjny>inny</NumerReferencyjny><xades:SigningTime xmlns:xades=\"urn:nie-xades\">x"
        "</xades:SigningTime></u:Potwierdzenie>"));
    EXPECT_TRUE(obcy.potwierdzenie);
    EXPECT_EQ(obcy.pole(QStringLiteral("NumerReferencyjny")), "r") << "children in the receipt's own namespace";
    EXPECT_EQ(obcy.wersja, "7");
    EXPECT_EQ(obcy.czasPodpisu, "") << "a SigningTime outside XAdES is not the signature's";
}

// 2000 words force at least a second page. The "Opis:" label must appear once on each page. Every
// printed word must appear once and in order, and no text may sit at a negative y.
TEST(GatewayPrintouts, LongDescriptionContinuesOnTheNextPageUnderItsLabel) {
    engine::EDeklaracja e;
    e.UstalNazwe(QStringLiteral("PIT-37"));
    QStringList slowa;
    for (int i = 0; i < 2000; ++i)
        slowa << QStringLiteral("słowo%1").arg(i);
    e.oWysylka.cGS_Opis = slowa.join(u' ');
    layout::Rejestrator r;
    gateway::DrukujPotwierdzenieWyslania(e, &r);
    EXPECT_GE(r.strony, 2);
    int etykiet = 0;
    QString druk;
    for (const auto& t : r.teksty()) {
        if (t.tekst == QLatin1String("Opis:")) ++etykiet;
        else if (t.tekst.startsWith(u"słowo")) druk += t.tekst + u' ';
        EXPECT_GE(t.a.y, 0) << t.tekst.toStdString();
    }
    EXPECT_EQ(etykiet, r.strony) << "the label is repeated on every page the text reaches";
    EXPECT_TRUE(druk.trimmed() == e.oWysylka.cGS_Opis) << "every word printed once, in order";
}

TEST(GatewayPrintouts, EveryReceiptPageTakesARowAndEndsWithTheFooter) {
    // A 3000-character reference makes the receipt run past one page.
    const QString tekst = QString::fromUtf8(gatewaytest::upo(QString(3000, u'7')));
    engine::EDeklaracja e;
    e.oWysylka.cGS_UPO = tekst;
    layout::Rejestrator r;
    gateway::DrukujUpo(e, &r);
    EXPECT_GE(r.strony, 2);
    int stopek = 0;
    for (const auto& t : r.teksty())
        if (t.tekst == QLatin1String("1/1")) ++stopek;
    // The footer text is always "1/1", so counting it counts the pages that got a footer.
    EXPECT_EQ(stopek, r.strony);
}

// Creation date and time set on the model survive export and import. Row 1 shows them as
// day-month-year and time: 2020-04-01 at 08:15:00 gives "01-04-2020 08:15:00".
TEST_F(Bramka, ConfirmationOfAReopenedSetGivesTheMomentItWasBuilt) {
    auto* model = edeclaration::modelEDeklaracji(e);
    ASSERT_NE(model, nullptr);
    model->dDataUtworzenia = QDate(2020, 4, 1);
    model->cCzasUtworzenia = QStringLiteral("08:15:00");
    const suite::Value strumien(z->Eksportuj());
    auto r = env.set();
    ASSERT_TRUE(r->Importuj(strumien));
    ASSERT_EQ(r->aEDeklaracje.size(), 1u);
    const auto wiersze = gateway::wierszePotwierdzenia(*r->aEDeklaracje[0]);
    ASSERT_GT(wiersze.size(), 1u);
    EXPECT_EQ(wiersze[1].etykieta, QStringLiteral("Data i czas utworzenia"));
    EXPECT_EQ(wiersze[1].wartosc, QStringLiteral("01-04-2020 08:15:00"));
}

TEST(GatewayPrintouts, ConfirmationRowsAndReceiptWidths) {
    engine::EDeklaracja e;
    e.UstalNazwe(QStringLiteral("PIT-37"));
    e.oWysylka.nGS_Status = 0;
    const auto potwierdzenie = gateway::wierszePotwierdzenia(e);
    ASSERT_EQ(potwierdzenie.size(), 9u);
    EXPECT_EQ(potwierdzenie.front().etykieta, QStringLiteral("Nazwa"));
    EXPECT_EQ(potwierdzenie.back().etykieta, QStringLiteral("Opis"));
    EXPECT_EQ(potwierdzenie.back().rodzaj, 1) << "the description goes under its label";
    // The result code is padded to three places: 0 gives two spaces and "0".
    EXPECT_EQ(potwierdzenie[6].wartosc, QStringLiteral("  0")) << "the result code takes three places";

    // Two fields share a row only in the fourth and eighth rows; the others span the page.
    const QString tekst = QString::fromUtf8(gatewaytest::upo(QStringLiteral("r1")));
    const auto wiersze = gateway::wierszeUpo(gateway::czytajUpo(tekst), tekst);
    QList<int> podwojne;
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        if (wiersze[i].pola.size() == 2) podwojne << int(i) + 1;
    EXPECT_EQ(podwojne, (QList<int>{4, 8}));

    // An empty receipt still prints its footer with the receipt's default version.
    engine::EDeklaracja pusta;
    layout::Rejestrator r;
    gateway::DrukujUpo(pusta, &r);
    QStringList stopka;
    for (const auto& t : r.teksty())
        if (t.a.y < 100) stopka << t.tekst;
    EXPECT_EQ(stopka, (QStringList{"UPO", "(6)", "1/1"}));
}
