// The signature with authorisation data: the element appended, valid against the published
// schema, incomplete data refused, and the sending state it leaves.
#include "edeclaration/sending/PodpisDanymi.h"
#include "forms/engine/data/EDeklaracja.h"
#include "suite/Dialogs.h"
#include "tests/edeclaration/sending/Dialogi.h"
#include "suite/xml/Xml.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

using sending::DaneAutoryzujace;

namespace {

// The document the element is appended to: a root with a header and one positions element, so
// after signing the root's last child, as ostatniElement reads it, should be the element
// dokumentZDanymi added.
const QString kDokument = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2019/11/29/8966/\"><Naglowek><Rok>2019</Rok></Naglowek>"
    "<Pozycje><P_1>x</P_1></Pozycje></Deklaracja>\n");

// Complete data that each case starts from and then adjusts. The NIP carries dashes and outer
// spaces and the first name outer spaces, and the tables expect 1234563218 and Jan in the output,
// so both are normalised before use. nKwotaGrosze is the amount in grosze.
DaneAutoryzujace dane() {
    DaneAutoryzujace d;
    d.cNIP = QStringLiteral(" 123-456-32-18 ");
    d.cPESEL = QStringLiteral("80010112345");
    d.cDataUrodzenia = QStringLiteral("1980-01-01");
    d.cImiePierwsze = QStringLiteral(" Jan ");
    d.cNazwisko = QStringLiteral("Kowalski");
    d.nKwotaGrosze = 5234000;
    return d;
}

// The last child of the root, alone in a document of its own, as UTF-8 text.
QByteArray ostatniElement(const QByteArray& xml) {
    // XML_PARSE_NONET keeps the parse from fetching anything over the network. Unparsable input
    // gives an empty array, so the caller's contains checks fail instead of reading a null
    // document.
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!doc) return {};
    // xmlLastElementChild skips text nodes, so whitespace after the last element does not hide it.
    xmlNodePtr last = xmlLastElementChild(xmlDocGetRootElement(doc));
    xmlDocPtr out = xmlNewDoc(BAD_CAST "1.0");
    // A recursive copy (third argument 1) into a fresh document, so the dump holds the whole
    // subtree as a standalone document that starts with its own XML declaration.
    xmlDocSetRootElement(out, xmlDocCopyNode(last, out, 1));
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpMemory(out, &mem, &size);
    // The bytes are copied out before xmlFree releases libxml's buffer; both documents are freed
    // after that.
    QByteArray text(reinterpret_cast<const char*>(mem), size);
    xmlFree(mem);
    xmlFreeDoc(out);
    xmlFreeDoc(doc);
    return text;
}

// The schema is found under the source tree named by the TAXALON_SOURCE_DIR environment variable,
// which the test run has to provide.
QString schemat() {
    return qEnvironmentVariable("TAXALON_SOURCE_DIR") + QStringLiteral("/edeclaration/schemas/sig-2008_v2-0.xsd");
}

} // namespace

TEST(AuthorisationData, LastChildValidAgainstThePublishedSchema) {
    // wybor is the NIP/PESEL choice. The table shows that with no choice a non-empty NIP wins and
    // an empty NIP falls back to PESEL, that 1 picks PESEL even when a NIP is given, and that 0
    // picks NIP. kwota is the grosze value written with two decimals: 5234000 gives 52340.00,
    // 123450 gives 1234.50, 7 gives 0.07 and 0 gives 0.00.
    struct Przypadek {
        std::optional<int> wybor;
        QString nip;
        qint64 grosze;
        const char* identyfikator;
        const char* kwota;
    };
    const Przypadek tabela[] = {
        {std::nullopt, QStringLiteral("123-456-32-18"), 5234000, "<podp:NIP>1234563218</podp:NIP>", "52340.00"},
        {std::nullopt, QString(), 123450, "<podp:PESEL>80010112345</podp:PESEL>", "1234.50"},
        {1, QStringLiteral("1234563218"), 7, "<podp:PESEL>80010112345</podp:PESEL>", "0.07"},
        {0, QStringLiteral("1234563218"), 0, "<podp:NIP>1234563218</podp:NIP>", "0.00"},
    };
    for (const Przypadek& p : tabela) {
        DaneAutoryzujace d = dane();
        d.nWyborNIPPESEL = p.wybor;
        d.cNIP = p.nip;
        d.nKwotaGrosze = p.grosze;
        QString blad;
        // On refusal the result is empty and blad holds the reason, which the assertion prints.
        const QByteArray xml = sending::dokumentZDanymi(kDokument, d, 2018, &blad);
        ASSERT_FALSE(xml.isEmpty()) << blad.toStdString();
        const QByteArray element = ostatniElement(xml);
        // The element must declare the podp prefix itself so it can be validated when it stands
        // alone.
        EXPECT_TRUE(element.contains("<podp:DaneAutoryzujace xmlns:podp=")) << element.toStdString();
        EXPECT_TRUE(element.contains(p.identyfikator)) << element.toStdString();
        EXPECT_TRUE(element.contains(QByteArray("<podp:Kwota>") + p.kwota + "</podp:Kwota>"));
        EXPECT_TRUE(element.contains("<podp:ImiePierwsze>Jan</podp:ImiePierwsze>"));
        auto doc = suite::xml::Document::parse(element);
        ASSERT_NE(doc, nullptr);
        QStringList bledy;
        EXPECT_TRUE(doc->validate(schemat(), &bledy)) << bledy.join('\n').toStdString();
    }
}

// In the first case the NIP " - " and a blank PESEL count as empty once dashes and spaces are
// removed, so with no choice the PESEL is asked for. With choice 0 and no NIP, the NIP is asked
// for. A missing amount is refused with a message that names the year argument. A negative amount
// is refused, while 0 passes in the table above.
TEST(AuthorisationData, EmptyIdentifierOrAmountIsRefused) {
    struct Przypadek {
        std::function<void(DaneAutoryzujace&)> zmien;
        const char* komunikat;
    };
    const Przypadek tabela[] = {
        {[](DaneAutoryzujace& d) { d.cNIP = QStringLiteral(" - "); d.cPESEL = QStringLiteral("  "); },
         "Podaj PESEL osoby podpisującej e-deklarację."},
        {[](DaneAutoryzujace& d) { d.nWyborNIPPESEL = 0; d.cNIP.clear(); }, "Podaj NIP osoby podpisującej e-deklarację."},
        {[](DaneAutoryzujace& d) { d.nKwotaGrosze.reset(); },
         "Podaj kwotę przychodu wykazaną w zeznaniu za rok 2018."},
        {[](DaneAutoryzujace& d) { d.nKwotaGrosze = -1; }, "Kwota przychodu nie może być ujemna."},
    };
    for (const Przypadek& p : tabela) {
        DaneAutoryzujace d = dane();
        p.zmien(d);
        QString blad;
        EXPECT_TRUE(sending::dokumentZDanymi(kDokument, d, 2018, &blad).isEmpty());
        EXPECT_EQ(blad, QString::fromUtf8(p.komunikat));
    }
}

// Status 0 signs at once and says so. Status 1 asks before signing again and signs only on Yes.
// Statuses 2 and 4 are refused without a question. The messages show the name without the trailing
// space given to UstalNazwe.
TEST(AuthorisationData, StoredAsSignedOnlyWhenAllowed) {
    struct Przypadek {
        int status;
        suite::Answer odpowiedz;
        bool podpisana;
        const char* pierwszyKomunikat;
    };
    const Przypadek tabela[] = {
        {0, suite::Answer::Yes, true, "Podpisano e-deklarację PIT-37."},
        {1, suite::Answer::No, false, "Czy na pewno chcesz ponownie podpisać e-deklarację PIT-37?"},
        {1, suite::Answer::Yes, true, "Czy na pewno chcesz ponownie podpisać e-deklarację PIT-37?"},
        {2, suite::Answer::Yes, false, "Nie można podpisać wysłanej e-deklaracji PIT-37."},
        {4, suite::Answer::Yes, false, "Nie można podpisać wysłanej e-deklaracji PIT-37."},
    };
    for (const Przypadek& p : tabela) {
        // A fresh Dialogi on each pass, so the scripted answers and the shown list start empty and
        // the earlier dialogs come back at the end of each pass.
        Dialogi dialogi;
        dialogi.d->answers.push_back(p.odpowiedz);
        engine::EDeklaracja e;
        e.UstalNazwe(QStringLiteral("PIT-37 "));
        e.cDokument = kDokument;
        e.oWysylka.nStatus = p.status;
        // A marker that a refused signing must leave unchanged.
        e.oWysylka.cPodpisanaB64 = QStringLiteral("stary");
        EXPECT_EQ(sending::PodpiszDanymi(e, dane(), 2018), p.podpisana) << p.status;
        ASSERT_FALSE(dialogi.d->shown.empty());
        EXPECT_EQ(dialogi.d->shown.front().text, QString::fromUtf8(p.pierwszyKomunikat));
        if (p.podpisana) {
            EXPECT_EQ(e.oWysylka.nStatus, 1);
            EXPECT_EQ(e.oWysylka.nTypPodpisu, 2);
            EXPECT_FALSE(e.oWysylka.cCzasPodpisu.isEmpty());
            // cPodpisanaB64 holds the signed XML in base64; decoded, the last child of its root
            // must be the authorisation-data element.
            const QByteArray xml = QByteArray::fromBase64(e.oWysylka.cPodpisanaB64.toLatin1());
            EXPECT_TRUE(ostatniElement(xml).startsWith("<?xml version=\"1.0\"?>\n<podp:DaneAutoryzujace"));
        } else {
            EXPECT_EQ(e.oWysylka.nStatus, p.status);
            EXPECT_EQ(e.oWysylka.cPodpisanaB64, "stary");
        }
    }
}
