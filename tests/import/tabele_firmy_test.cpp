/*
 * Checks the readers that turn a firm's tables into import data: the lookup from a month to a form
 * position, the partner contributions memo in XML, and the partner and firm records that the test
 * helpers write into a temporary year folder. A partner record read this way is then copied into
 * personal data, where its filled fields overwrite, an empty birth date clears and other fields
 * stay. Failed reads are checked to give no result and to set a reason naming the table that could
 * not be opened.
 */
#include "import/PoleDlaMiesiaca.h"
#include "import/TabeleFirmy.h"
#include "import/ZusWspolnika.h"
#include "tests/support/FirmaTervalo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using importowanie::POLEDLAMIESIACA;
using suite::Decimal;

// The last range whose first month is at or before the month is taken and counted on from its
// position: month 6 with ranges 1→78 and 7→105 gives 78 + (6 − 1) = 83, month 12 gives 105 + 5 =
// 110. No range starting early enough, or no range at all, gives 0, and a third value sets the
// step, so 40 + (3 − 1) × 3 = 46.
TEST(PoleDlaMiesiaca, LastRangeStartingAtOrBeforeTheMonth) {
    const struct {
        int miesiac;
        std::vector<importowanie::ZakresMiesiecy> zakresy;
        int pozycja;
    } przypadki[] = {
        {6, {{1, 78}, {7, 105}}, 83},
        {7, {{1, 78}, {7, 105}}, 105},
        {12, {{1, 78}, {7, 105}}, 110},
        {1, {{1, 78}, {7, 105}}, 78},
        {2, {{3, 10}}, 0},
        {5, {}, 0},
        {3, {{1, 40, 3}}, 46},
    };
    for (const auto& p : przypadki) EXPECT_EQ(POLEDLAMIESIACA(p.miesiac, p.zakresy), p.pozycja) << p.miesiac;
}

// Only the Rok element whose nr equals nRok is read, so the 2018 amounts of 9 never show; a month
// without zdrowotne reads 0, as do months absent from the memo and month 13.
TEST(ZusWspolnika, ReadsTheMonthsOfItsYear) {
    importowanie::ZusWspolnikaXml z;
    z.nRok = 2019;
    const QString xml = QStringLiteral(
        "<SkladkiWspolnika><Rok nr=\"2018\"><Miesiac nr=\"1\" spoleczne=\"9\" zdrowotne=\"9\"/></Rok>"
        "<Rok nr=\"2019\"><Miesiac nr=\"1\" spoleczne=\"1000.50\" zdrowotne=\"300\"/>"
        "<Miesiac nr=\"12\" spoleczne=\"10\"/></Rok></SkladkiWspolnika>");
    ASSERT_TRUE(z.fromXML(xml));
    EXPECT_EQ(z.ubezpieczenieSpoleczneDoOdliczenia(1), Decimal::parse(u"1000.50"));
    EXPECT_EQ(z.ubezpieczenieZdrowotneDoOdliczenia(1), Decimal(300));
    EXPECT_EQ(z.ubezpieczenieSpoleczneDoOdliczenia(12), Decimal(10));
    EXPECT_EQ(z.ubezpieczenieZdrowotneDoOdliczenia(12), Decimal(0));
    EXPECT_EQ(z.ubezpieczenieSpoleczneDoOdliczenia(2), Decimal(0));
    EXPECT_EQ(z.ubezpieczenieSpoleczneDoOdliczenia(13), Decimal(0));
    // No memo: no contributions, and what an earlier memo gave is gone.
    ASSERT_TRUE(z.fromXML(QString()));
    EXPECT_EQ(z.ubezpieczenieSpoleczneDoOdliczenia(1), Decimal(0));
}

// Each memo makes fromXML return false, set the reason to one fixed message and leave month 1 at
// 0: a decimal comma, month 13, an unclosed document, a foreign root element and a document type
// declaration.
TEST(ZusWspolnika, RefusesAMemoItCannotRead) {
    const char* const zle[] = {
        "<SkladkiWspolnika><Rok nr=\"2019\"><Miesiac nr=\"1\" spoleczne=\"12,50\"/></Rok></SkladkiWspolnika>",
        "<SkladkiWspolnika><Rok nr=\"2019\"><Miesiac nr=\"13\" spoleczne=\"1\"/></Rok></SkladkiWspolnika>",
        "<SkladkiWspolnika><Rok nr=\"2019\">",
        "<Inne/>",
        // A document type declaration is refused: no entity reaches the amounts.
        "<!DOCTYPE SkladkiWspolnika [<!ENTITY k \"5\">]><SkladkiWspolnika><Rok nr=\"2019\">"
        "<Miesiac nr=\"1\" spoleczne=\"&k;\"/></Rok></SkladkiWspolnika>",
    };
    for (const char* x : zle) {
        // A fresh reader per memo, so the 0 for month 1 comes from this memo alone.
        importowanie::ZusWspolnikaXml z;
        z.nRok = 2019;
        QString blad;
        EXPECT_FALSE(z.fromXML(QString::fromUtf8(x), &blad)) << x;
        EXPECT_EQ(blad, QStringLiteral("Nie można odczytać składek wspólnika."));
        EXPECT_EQ(z.ubezpieczenieSpoleczneDoOdliczenia(1), Decimal(0));
    }
}

// Partner b, second in the table, is chosen with nWspolnik 2, so the number counts from 1; its
// contribution for month "3" lands at index 2, the index of its third-month share, so the monthly
// arrays count from 0.
TEST(TabeleFirmy, PartnerRecordAndPersonalData) {
    QTemporaryDir dir;
    testsupport::WspolnikTervalo a, b;
    b.nazwisko = QStringLiteral("  Nowak ");
    b.imie = QStringLiteral("Ewa");
    b.nip = QStringLiteral("5260001246");
    b.dataUrodzenia = QString();
    b.epMies = true;
    b.udzialy.fill(QStringLiteral("100"));
    b.udzialy[2] = QStringLiteral("50");
    b.zus = testsupport::zusWspolnika(2019, {{QStringLiteral("3"), QStringLiteral("200"), QStringLiteral("50")}});
    testsupport::zapiszWspolnikow(dir.path() + QStringLiteral("/2019"), {a, b});
    importowanie::KontekstImportu k;
    k.katalogRoku = dir.path() + QStringLiteral("/2019");
    k.rok = 2019;
    k.nWspolnik = 2;
    importowanie::ZusWspolnikaXml zus;
    QString przyczyna;
    const std::optional<importowanie::DaneWspolnika> w = importowanie::czytajWspolnika(k, zus, przyczyna);
    ASSERT_TRUE(w) << przyczyna.toStdString();
    EXPECT_TRUE(w->EP_MIES);
    EXPECT_EQ(w->aUdzialy[2], Decimal(50));
    EXPECT_EQ(w->aSkladkiSpoleczne[2], Decimal(200));
    EXPECT_EQ(w->aSkladkiZdrowotne[2], Decimal(50));
    EXPECT_FALSE(w->lCalaFirma) << "two partners, one month at 50";

    engine::DaneOsobowe d;
    d[5] = QStringLiteral("zostaje");
    d[8] = QStringLiteral("01011970");
    // The surname arrives trimmed, an empty birth date clears the value already in d[8], and d[5],
    // which the record does not fill, keeps "zostaje".
    importowanie::wpiszDaneOsobowe(*w, d);
    EXPECT_EQ(d[3], QStringLiteral("Nowak"));
    EXPECT_EQ(d[4], QStringLiteral("Ewa"));
    EXPECT_EQ(d[1], QStringLiteral("5260001246"));
    EXPECT_EQ(d[14], QStringLiteral("0"));
    EXPECT_EQ(d[8], QString()) << "no birth date: no zeros";
    EXPECT_EQ(d[18], QStringLiteral("Długa"));
    EXPECT_EQ(d[22], QStringLiteral("00-001"));
    EXPECT_EQ(d[24], QStringLiteral("POLSKA"));
    EXPECT_EQ(d[5], QStringLiteral("zostaje"));

    // Partner a keeps the helper's defaults, twelve months at 100, and writes its birth date and
    // the other value of d[14] over b's.
    k.nWspolnik = 1;
    const std::optional<importowanie::DaneWspolnika> pierwszy = importowanie::czytajWspolnika(k, zus, przyczyna);
    ASSERT_TRUE(pierwszy);
    EXPECT_TRUE(pierwszy->lCalaFirma) << "every month at 100";
    importowanie::wpiszDaneOsobowe(*pierwszy, d);
    EXPECT_EQ(d[8], QStringLiteral("01011980"));
    EXPECT_EQ(d[14], QStringLiteral("1"));
}

// A lone partner counts as the whole firm even at 30 in every month, so lCalaFirma does not rest
// on the share size alone.
TEST(TabeleFirmy, OnePartnerOwnsTheWholeFirmAndFailuresNameTheTable) {
    QTemporaryDir dir;
    testsupport::WspolnikTervalo a;
    a.udzialy.fill(QStringLiteral("30"));
    const QString rok = dir.path() + QStringLiteral("/2019");
    testsupport::zapiszWspolnikow(rok, {a});
    importowanie::KontekstImportu k;
    k.katalogRoku = rok;
    k.nWspolnik = 1;
    importowanie::ZusWspolnikaXml zus;
    QString przyczyna;
    const std::optional<importowanie::DaneWspolnika> w = importowanie::czytajWspolnika(k, zus, przyczyna);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->lCalaFirma);

    // The firm table is not yet written, so czytajFirme gives nothing and sets the firm-data
    // message.
    EXPECT_FALSE(importowanie::czytajFirme(k, przyczyna));
    EXPECT_EQ(przyczyna, QStringLiteral("Błąd otwierania pliku z danymi firmy."));
    testsupport::FirmaTervalo f;
    f.kwartalnie = {true, false, true, false};
    // sumyZGroszami false reads back as RYCZ_SUMNZ false; the full name is the helper's default.
    f.sumyZGroszami = false;
    testsupport::zapiszFirme(rok, f);
    const std::optional<importowanie::DaneFirmy> firma = importowanie::czytajFirme(k, przyczyna);
    ASSERT_TRUE(firma);
    EXPECT_EQ(firma->kwartalnie, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_FALSE(firma->RYCZ_SUMNZ);
    EXPECT_EQ(firma->NAZWAPELNA, QStringLiteral("Kowal i Wspólnicy"));

    // A second partner asked of a one-partner table fails with the partners-table message instead
    // of giving an empty record.
    k.nWspolnik = 2;
    EXPECT_FALSE(importowanie::czytajWspolnika(k, zus, przyczyna));
    EXPECT_EQ(przyczyna, QStringLiteral("Błąd otwierania pliku z danymi wspólników."));
}

} // namespace
