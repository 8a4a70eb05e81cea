// The personal-data wizard: its pages filled from the set, the spouse's copy of the address, the
// identifier the forms use, the birth date from the PESEL, and a write that is all or nothing.
#include "tests/wizards/WizardFixture.h"

#include "suite/gui/PolaKreatora.h"
#include "wizards/KreatorDO.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

using wizards::KreatorDO;
using Z = engine::FormularzZestawienie;

// The nine address fields that follow the copy box; Poczta is absent here and is checked on its
// own in the 2018 tests.
const char* const kPolaAdresu[] = {"Kraj",  "Wojewodztwo", "Powiat",      "Gmina",      "Ulica",
                                   "NrDomu", "NrLokalu",   "Miejscowosc", "KodPocztowy"};

// Inherits KreatoryEnv's constructors so the 2018 fixture can pass its edition and form
// registration.
struct DaneOsobowe : ::testing::Test, wizardstest::KreatoryEnv {
    using KreatoryEnv::KreatoryEnv;
    // Taxpayer always files PIT-37; the spouse's PIT-37 is set only in mode 3. The comma operator
    // runs both assignments.
    Z& zestawWTrybie(int tryb) {
        return zestaw(tryb, [tryb](Z& z) { z.lPit37[1] = true, z.lPit37[2] = tryb == 3; });
    }
    // Sets the field's value directly rather than through typing; napisz is used where the
    // key-by-key path must be exercised.
    void wpisz(const suite::Kreator& k, const char* id, const QString& tekst) {
        pole<suite::POLETEKSTOWE>(k, id)->ustawDana(tekst);
    }
    // Typed key by key, so the field's change hook hears of it.
    void napisz(QLineEdit* e, const QString& tekst) {
        // Cleared first so the typed text replaces the old value instead of adding to it.
        e->clear();
        for (QChar c : tekst) {
            // A KeyPress carrying the character as event text; QLineEdit inserts that text
            // although the key code is unknown.
            QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &k);
        }
    }
    // The birth-date editor's displayed text, e.g. "15.03.1980" for the stored "15031980".
    QString data(const suite::Kreator& k) { return pole<suite::POLEDATY>(k, "DataUrodzenia")->edytor()->text(); }
};

// Mode 3 with a new set: the taxpayer's page defaults the country to Poland and lists all 16
// voivodeships.
TEST_F(DaneOsobowe, ANewSetOffersPolandItsVoivodeshipsAndTheSpouseTheTaxpayersAddress) {
    Z& z = zestawWTrybie(3);
    KreatorDO k;
    k.init();
    ASSERT_EQ(k.oKrok()->id(), "DanePodatnika");
    EXPECT_EQ(pole<suite::POLETEKSTOWE>(k, "Kraj")->pobierzDana().toString(), "Polska");
    QComboBox* woj = pole<suite::POLEZWIJANE>(k, "Wojewodztwo")->lista();
    QStringList lista;
    for (int i = 0; i < woj->count(); ++i)
        lista << woj->itemText(i);
    EXPECT_EQ(lista, KreatorDO::wojewodztwa());
    EXPECT_EQ(lista.size(), 16);
    // Another country empties the list; Poland, however typed, fills it again.
    napisz(pole<suite::POLETEKSTOWE>(k, "Kraj")->edytor(), "Niemcy");
    EXPECT_EQ(woj->count(), 0);
    // Leading and trailing spaces and letter case are ignored when Poland is matched.
    napisz(pole<suite::POLETEKSTOWE>(k, "Kraj")->edytor(), "  pOLSKA ");
    EXPECT_EQ(woj->count(), 16);

    // On the spouse's page the copy box starts ticked, which disables every address field until it
    // is unticked.
    k.dalej();
    ASSERT_EQ(k.oKrok()->id(), "DaneMalzonka");
    EXPECT_TRUE(pole<suite::POLEZAZNACZENIA>(k, "KopiujDaneAdresowe")->pobierzDana().toBool());
    for (const char* id : kPolaAdresu)
        EXPECT_FALSE(pole<suite::PoleKreatora>(k, id)->isEnabled()) << id;
    pole<suite::POLEZAZNACZENIA>(k, "KopiujDaneAdresowe")->ustawDana(false);
    for (const char* id : kPolaAdresu)
        EXPECT_TRUE(pole<suite::PoleKreatora>(k, id)->isEnabled()) << id;
    // Item 24 is the country item, which later tests find as "Polska" once the wizard ends.
    EXPECT_EQ(z.aDaneOsobowe[1][24], ""); // nothing written before the end
}

// Mode 1: the scripted run visits only the taxpayer's page and the end page, writes the default
// country, and leaves the spouse's items alone.
TEST_F(DaneOsobowe, AloneThereIsNoSpousePage) {
    Z& z = zestawWTrybie(1);
    z.aDaneOsobowe[2][3] = "Nietknięta";
    // The script's moves drive KREATORDO, and kroki records the ids of the pages visited.
    skrypt->ruchy = {suite::SkryptKreatora::Ruch::Dalej, suite::SkryptKreatora::Ruch::Dalej};
    wizards::KREATORDO();
    EXPECT_EQ(skrypt->kroki, (QStringList{"DanePodatnika", "Koniec"}));
    EXPECT_EQ(z.aDaneOsobowe[1][24], "Polska");
    EXPECT_EQ(z.aDaneOsobowe[2][3], "Nietknięta");
}

TEST_F(DaneOsobowe, TheSpouseWithTheCopyBoxTakesTheTaxpayersAddressAndKeepsTheirOwnNames) {
    Z& z = zestawWTrybie(3);
    KreatorDO k;
    k.init();
    // The surname is stored trimmed, as "Kowalski".
    wpisz(k, "Nazwisko", "  Kowalski ");
    wpisz(k, "Ulica", QString::fromUtf8("Długa"));
    wpisz(k, "Miejscowosc", QString::fromUtf8("Łódź"));
    pole<suite::POLEZWIJANE>(k, "Wojewodztwo")->ustawDana(QString::fromUtf8("łódzkie"));
    k.dalej();
    // Back and on again: the taxpayer's page shows what was typed, not the set's data.
    k.wstecz();
    ASSERT_EQ(k.oKrok()->id(), "DanePodatnika");
    EXPECT_EQ(pole<suite::POLETEKSTOWE>(k, "Ulica")->pobierzDana().toString(), QString::fromUtf8("Długa"));
    k.dalej();
    // The same field ids now resolve to the spouse's page fields.
    wpisz(k, "Nazwisko", "Nowak");
    wpisz(k, "Ulica", "Inna"); // disabled and not read while the box is ticked
    k.dalej();
    ASSERT_EQ(k.oKrok()->id(), "Koniec");
    EXPECT_EQ(k.oKrok()->linie().value(0), QString::fromUtf8("Pomyślnie wpisano dane osobowe do zestawienia formularzy."));
    EXPECT_EQ(z.aDaneOsobowe[1][3], "Kowalski");
    EXPECT_EQ(z.aDaneOsobowe[2][3], "Nowak");
    // The nine address items written for the spouse equal the taxpayer's, e.g. item 18 the street
    // and item 15 the voivodeship.
    for (int element : {24, 15, 16, 17, 18, 19, 20, 21, 22})
        EXPECT_EQ(z.aDaneOsobowe[2][element], z.aDaneOsobowe[1][element]) << element;
    EXPECT_EQ(z.aDaneOsobowe[2][18], QString::fromUtf8("Długa"));
    EXPECT_EQ(z.aDaneOsobowe[2][15], QString::fromUtf8("łódzkie"));
    // Back would write again.
    EXPECT_FALSE(k.mozeWstecz());
    // Back on the end page stays on the end page.
    k.wstecz();
    EXPECT_EQ(k.oKrok()->id(), "Koniec");
}

// Item 14 records which identifier the forms use: 0 when a NIP is given, 1 for a PESEL only, and
// unchanged when neither is given. Items 1 and 13 take the NIP (dashes kept) and the PESEL.
TEST_F(DaneOsobowe, TheFormsUseTheNipWhenThereIsOneElseThePesel) {
    struct Przypadek {
        const char* nazwa;
        const char* nip;
        const char* pesel;
        const char* przed;
        const char* po;
    };
    const Przypadek przypadki[] = {
        {"NIP and PESEL", "123-456-32-18", "85010112345", "1", "0"},
        {"PESEL only", "", "85010112345", "0", "1"},
        {"neither: the choice stays", "", "", "0", "0"},
        {"neither: the other choice stays", "", "", "1", "1"},
    };
    for (const Przypadek& p : przypadki) {
        // A fresh set and wizard per case, so item 14's starting value comes only from przed.
        Z& z = zestawWTrybie(1);
        z.aDaneOsobowe[1][14] = QLatin1String(p.przed);
        KreatorDO k;
        k.init();
        wpisz(k, "NIP", QLatin1String(p.nip));
        wpisz(k, "PESEL", QLatin1String(p.pesel));
        k.dalej();
        EXPECT_EQ(z.aDaneOsobowe[1][14], QLatin1String(p.po)) << p.nazwa;
        EXPECT_EQ(z.aDaneOsobowe[1][1], QLatin1String(p.nip)) << p.nazwa;
        EXPECT_EQ(z.aDaneOsobowe[1][13], QLatin1String(p.pesel)) << p.nazwa;
    }
}

// 31.02.2019 is no real date. Dalej stays on the page, shows an error and writes nothing, not even
// the new surname, so the write is all or nothing.
TEST_F(DaneOsobowe, ABirthDateThatIsNoDateKeepsThePageAndWritesNothing) {
    Z& z = zestawWTrybie(1);
    z.aDaneOsobowe[1][8] = "15031980";
    z.aDaneOsobowe[1][3] = "Stare";
    KreatorDO k;
    k.init();
    EXPECT_EQ(data(k), "15.03.1980");
    wpisz(k, "Nazwisko", "Nowe");
    pole<suite::POLEDATY>(k, "DataUrodzenia")->edytor()->setText("31.02.2019");
    k.dalej();
    EXPECT_EQ(k.oKrok()->id(), "DanePodatnika");
    ASSERT_FALSE(dialogs->shown.empty());
    EXPECT_EQ(dialogs->shown.back().text, QString::fromUtf8("Wartość nieprawidłowa"));
    EXPECT_EQ(z.aDaneOsobowe[1][8], "15031980");
    EXPECT_EQ(z.aDaneOsobowe[1][3], "Stare");
}

// The PESEL's first six digits give YYMMDD. Six typed digits are not enough. 85023112345 names 31
// February and is ignored. 02270812345 gives month 27 - 20 = 7 in 2002, so 08.07.2002. A cleared
// date is stored as an empty string.
TEST_F(DaneOsobowe, AWholePeselNamingARealDaySetsTheBirthDateAndAnEmptyDateIsStoredEmpty) {
    Z& z = zestawWTrybie(1);
    z.aDaneOsobowe[1][8] = "15031980";
    KreatorDO k;
    k.init();
    QLineEdit* pesel = pole<suite::POLEWYBIORCZE>(k, "PESEL")->edytor();
    napisz(pesel, "850101");
    EXPECT_EQ(data(k), "15.03.1980"); // partly typed: the date stays
    napisz(pesel, "85023112345");
    EXPECT_EQ(data(k), "15.03.1980"); // 31 February
    napisz(pesel, "02270812345");
    EXPECT_EQ(data(k), "08.07.2002"); // month + 20: the 2000s
    pole<suite::POLEDATY>(k, "DataUrodzenia")->edytor()->clear();
    k.dalej();
    EXPECT_EQ(z.aDaneOsobowe[1][8], "");
}

} // namespace

namespace {

// The 2018 program's wizard: its own title, the post office asked, compared and written, the
// address block two rows under the copy box.
struct DaneOsobowe2018 : DaneOsobowe {
    DaneOsobowe2018() : DaneOsobowe(editions::edition2018(), editions::registerForms2018) {}
    // The field widget's rectangle in page coordinates.
    QRect miejsce(const suite::Kreator& k, const char* id) { return pole<suite::PoleKreatora>(k, id)->geometry(); }
};

// Each top edge is 390 - y - 20: Kraj at y 170 gives 200, and Miejscowosc, KodPocztowy and Poczta
// share the y 90 row at x 10, 250 and 350.
TEST_F(DaneOsobowe2018, ANewSetCopiesTheTaxpayersWholeAddressPostOfficeIncluded) {
    Z& z = zestawWTrybie(2);
    KreatorDO k;
    EXPECT_EQ(k.tytul(), "Kreator Danych Osobowych");
    k.init();
    // Rows 40 apart from y 170 (drawing-area units from the bottom, the page 390 high).
    EXPECT_EQ(miejsce(k, "Kraj"), QRect(10, 390 - 170 - 20, 80, 20));
    EXPECT_EQ(miejsce(k, "Gmina"), QRect(10, 390 - 130 - 20, 160, 20));
    EXPECT_EQ(miejsce(k, "Miejscowosc"), QRect(10, 390 - 90 - 20, 220, 20));
    EXPECT_EQ(miejsce(k, "KodPocztowy"), QRect(250, 390 - 90 - 20, 80, 20));
    EXPECT_EQ(miejsce(k, "Poczta"), QRect(350, 390 - 90 - 20, 180, 20));
    wpisz(k, "Miejscowosc", QString::fromUtf8("Łomianki"));
    // The post office is stored trimmed and copied to the spouse with the town and country.
    wpisz(k, "Poczta", QString::fromUtf8(" Łomianki Dolne "));
    k.dalej();
    ASSERT_EQ(k.oKrok()->id(), "DaneMalzonka");
    EXPECT_TRUE(pole<suite::POLEZAZNACZENIA>(k, "KopiujDaneAdresowe")->pobierzDana().toBool());
    for (const char* id : kPolaAdresu)
        EXPECT_FALSE(pole<suite::PoleKreatora>(k, id)->isEnabled()) << id;
    // Poczta is disabled with the other address fields while the copy box is ticked.
    EXPECT_FALSE(pole<suite::PoleKreatora>(k, "Poczta")->isEnabled());
    k.dalej();
    EXPECT_EQ(z.aDaneOsobowe[1][23], QString::fromUtf8("Łomianki Dolne"));
    EXPECT_EQ(z.aDaneOsobowe[2][23], QString::fromUtf8("Łomianki Dolne"));
    EXPECT_EQ(z.aDaneOsobowe[2][21], QString::fromUtf8("Łomianki"));
    EXPECT_EQ(z.aDaneOsobowe[2][24], "Polska");
}

// Town and post office agree for both persons. A spouse whose post office alone differs starts
// with the box unticked and sees their own Poczta.
TEST_F(DaneOsobowe2018, ASpouseWithAnotherPostOfficeStartsWithoutTheCopy) {
    for (const bool inna : {false, true}) {
        Z& z = zestawWTrybie(3);
        for (int p = 1; p <= 2; ++p) {
            z.aDaneOsobowe[p][21] = "Radom";
            z.aDaneOsobowe[p][23] = "Radom";
        }
        if (inna) z.aDaneOsobowe[2][23] = "Radom 2";
        KreatorDO k;
        k.init();
        k.dalej();
        EXPECT_EQ(pole<suite::POLEZAZNACZENIA>(k, "KopiujDaneAdresowe")->pobierzDana().toBool(), !inna) << inna;
        EXPECT_EQ(pole<suite::POLETEKSTOWE>(k, "Poczta")->pobierzDana().toString(), inna ? "Radom 2" : "Radom");
    }
}

// Items 1 to 30 start as "x<i>", with the birth date empty and item 14 "7". Item 14 becomes 0 with
// a NIP, 1 with a PESEL only, and stays 7 with neither. The listed items are untouched, and the
// empty birth date stays empty.
TEST_F(DaneOsobowe2018, WritesOnlyItsOwnItemsAndTheIdentifierTheFormsUse) {
    const struct {
        const char* nip;
        const char* pesel;
        const char* po;
    } przypadki[] = {{"123-456-32-18", "85010112345", "0"}, {"", "85010112345", "1"}, {"", "", "7"}};
    for (const auto& p : przypadki) {
        Z& z = zestawWTrybie(1);
        for (int i = 1; i <= 30; ++i)
            z.aDaneOsobowe[1][i] = QStringLiteral("x%1").arg(i);
        z.aDaneOsobowe[1][8] = "";
        z.aDaneOsobowe[1][14] = "7";
        skrypt->ruchy = {suite::SkryptKreatora::Ruch::Dalej, suite::SkryptKreatora::Ruch::Dalej};
        KreatorDO k;
        k.init();
        wpisz(k, "NIP", QLatin1String(p.nip));
        wpisz(k, "PESEL", QLatin1String(p.pesel));
        k.dalej();
        ASSERT_EQ(k.oKrok()->id(), "Koniec");
        EXPECT_EQ(z.aDaneOsobowe[1][14], QLatin1String(p.po)) << p.pesel;
        EXPECT_EQ(z.aDaneOsobowe[1][8], "") << "no birth date";
        for (int i : {2, 5, 6, 7, 9, 10, 11, 12, 25, 26, 27, 28, 29, 30})
            EXPECT_EQ(z.aDaneOsobowe[1][i], QStringLiteral("x%1").arg(i)) << i;
        // The post office item ends as it began, since Poczta was loaded with it and not edited.
        EXPECT_EQ(z.aDaneOsobowe[1][23], "x23");
    }
}

// The 2018 wizard matches Poland regardless of case and surrounding spaces, and empties the list
// for another country.
TEST_F(DaneOsobowe2018, PolandHoweverTypedOffersTheVoivodeshipsAnotherCountryNone) {
    zestawWTrybie(1);
    KreatorDO k;
    k.init();
    QComboBox* woj = pole<suite::POLEZWIJANE>(k, "Wojewodztwo")->lista();
    napisz(pole<suite::POLETEKSTOWE>(k, "Kraj")->edytor(), " POLSKA ");
    EXPECT_EQ(woj->count(), 16);
    napisz(pole<suite::POLETEKSTOWE>(k, "Kraj")->edytor(), "Niemcy");
    EXPECT_EQ(woj->count(), 0);
}

} // namespace
