// Subjects filled from the set's personal data: which person's row is read, the identifier
// choice, the prepared values, the Polish or foreign address and the notes for missing items.
#include "EDeclarationFixture.h"

#include "edeclaration/PodmiotyZDanych.h"
#include "editions/2018/Edition2018.h"

using edeclaration::EDeklaracjaAdres;
using edeclaration::EDeklaracjaIdentyfikatorOsobyFizycznej;
using engine::FormularzDane;

namespace {

// Uses the 2019 edition unless a subclass passes another, and starts each test with a fresh set
// from env.
struct Subjects : ::testing::Test {
    explicit Subjects(const suite::Edition& e = editions::edition2019()) : env(e) {}
    edecltest::Env env;
    std::unique_ptr<engine::FormularzZestawienie> z = env.set();

    // Sets nSklada to 3, marks PIT-37 for persons 1 and 2 and creates the forms, then returns the
    // given person's form.
    FormularzDane* pit37(int person) {
        z->nSklada = 3;
        z->lPit37[1] = z->lPit37[2] = true;
        z->StworzFormularze();
        return z->ZnajdzFormularz(person, QStringLiteral("PIT37"));
    }
};

// On person 2's form, the own subject reads row 2 and the spouse subject reads row 1.
TEST_F(Subjects, TheSpouseOfTheSpousesFormIsTheTaxpayer) {
    edecltest::fillPerson(z->aDaneOsobowe[1], QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("1"));
    edecltest::fillPerson(z->aDaneOsobowe[2], QStringLiteral("Kowalska"), QStringLiteral("Anna"), QStringLiteral("2"));
    FormularzDane* fd = pit37(2);
    edeclaration::EDeklaracjaPit37 e(fd);
    EDeklaracjaIdentyfikatorOsobyFizycznej own, other;
    edeclaration::EDEKUTILS_WYPELNIJPODMIOTOSOBA(e, own, *fd);
    edeclaration::EDEKUTILS_WYPELNIJPODMIOTOSOBA_MALZONEK(e, other, *fd);
    EXPECT_EQ(own.cNazwisko, QStringLiteral("Kowalska"));
    EXPECT_EQ(other.cNazwisko, QStringLiteral("Kowalski"));
}

// The forced text wins only when it is exactly "NIP" (choice 0) or "PESEL" (choice 1). Otherwise
// item 14 equal to "1" chooses PESEL, and anything else NIP, so "nip" falls through to item 14. A
// note is made only for the chosen identifier when it is missing.
TEST_F(Subjects, IdentifierChoiceValuesAndNotes) {
    struct Case {
        const char* forced;
        const char* item14;
        const char* nip;
        const char* pesel;
        int choice;
        QStringList notes;
    };
    const Case cases[] = {
        {"", "", "", "80031512345", 0, {"Brak podanego NIP"}},
        {"nip", "1", "", "", 1, {"Brak podanego PESEL"}},
        {"PESEL", "0", "", "", 1, {"Brak podanego PESEL"}},
        {"NIP", "1", "525-000 00 07", "", 0, {}},
        {"", "x", "5250000007", "", 0, {}},
    };
    for (const Case& c : cases) {
        z = env.set();
        edecltest::fillPerson(z->aDaneOsobowe[1], QStringLiteral(" Kowalski "), QStringLiteral("Jan"),
                              QString::fromLatin1(c.pesel));
        z->aDaneOsobowe[1][1] = QString::fromLatin1(c.nip);
        z->aDaneOsobowe[1][14] = QString::fromLatin1(c.item14);
        FormularzDane* fd = pit37(1);
        edeclaration::EDeklaracjaPit37 e(fd);
        EDeklaracjaIdentyfikatorOsobyFizycznej id;
        edeclaration::EDEKUTILS_WYPELNIJPODMIOTOSOBA(e, id, *fd, QString::fromLatin1(c.forced));
        EXPECT_EQ(id.nWyborNIPPESEL, c.choice) << c.forced << '/' << c.item14;
        EXPECT_EQ(e.aUwagi, c.notes) << c.forced << '/' << c.item14;
        // The surname is given with blanks around it and expected trimmed.
        EXPECT_EQ(id.cNazwisko, QStringLiteral("Kowalski"));
        EXPECT_EQ(id.cDataUrodzenia, QStringLiteral("1980-03-15"));
        if (*c.nip) {
            // "525-000 00 07" is expected as "5250000007", with dashes and spaces removed.
            EXPECT_EQ(id.cNIP, QStringLiteral("5250000007"));
        }
    }
}

// With both rows empty, the notes list the taxpayer's identifier, name and date, then the
// taxpayer's address items, then the spouse's. Each note appears once, even though the spouse
// subject and address are filled after StworzPodmioty. An empty country gives a Polish address.
TEST_F(Subjects, AnEmptyPersonGivesAPolishAddressAndEveryNoteOnce) {
    FormularzDane* fd = pit37(1);
    z->aDaneOsobowe[1][14] = z->aDaneOsobowe[2][14] = QString(); // a new set's rows choose PESEL
    edeclaration::EDeklaracjaPit37 e(fd);
    e.StworzPodmioty(); // no spouse subject in a separate settlement; her notes come below
    EDeklaracjaIdentyfikatorOsobyFizycznej spouse;
    edeclaration::EDEKUTILS_WYPELNIJPODMIOTOSOBA_MALZONEK(e, spouse, *fd);
    EDeklaracjaAdres adres;
    edeclaration::EDEKUTILS_WYPELNIJPODMIOTADRES_MALZONEK(e, adres, *fd);
    EXPECT_EQ(e.aUwagi, (QStringList{"Brak podanego NIP", "Brak nazwiska", "Brak daty urodzenia",
                                     "Brak pierwszego imienia",
                                     "Pole województwa dla danych adresowych podatnika wymaga uzupełnienia.",
                                     "Pole powiatu dla danych adresowych podatnika wymaga uzupełnienia.",
                                     "Pole gminy dla danych adresowych podatnika wymaga uzupełnienia.",
                                     "Pole numeru domu dla danych adresowych podatnika wymaga uzupełnienia.",
                                     "Pole kodu pocztowego dla danych adresowych podatnika wymaga uzupełnienia.",
                                     "Pole województwa dla danych adresowych małżonka wymaga uzupełnienia.",
                                     "Pole powiatu dla danych adresowych małżonka wymaga uzupełnienia.",
                                     "Pole gminy dla danych adresowych małżonka wymaga uzupełnienia.",
                                     "Pole numeru domu dla danych adresowych małżonka wymaga uzupełnienia.",
                                     "Pole kodu pocztowego dla danych adresowych małżonka wymaga uzupełnienia."}));
    EXPECT_EQ(adres.oAdres->className(), QStringLiteral("EDeklaracjaAdresPolski"));
}

// A house number of only spaces is kept as it is but still noted as missing. The PIT-37 address
// leaves the post office empty, while EDeklaracjaWspolne fills it. A trimmed "Polska" is Polish,
// and "Niemcy" gives a foreign address with code DE.
TEST_F(Subjects, AddressKindPostOfficeAndBlankHouseNumber) {
    edecltest::fillPerson(z->aDaneOsobowe[1], QStringLiteral("Kowalski"), QStringLiteral("Jan"), QStringLiteral("1"));
    z->aDaneOsobowe[1][19] = QStringLiteral("   ");
    z->aDaneOsobowe[1][24] = QStringLiteral("  Polska ");
    FormularzDane* fd = pit37(1);
    edeclaration::EDeklaracjaPit37 noPost(fd);
    EDeklaracjaAdres a;
    edeclaration::EDEKUTILS_WYPELNIJPODMIOTADRES(noPost, a, *fd);
    auto* pl = dynamic_cast<edeclaration::EDeklaracjaAdresPolski*>(a.oAdres.get());
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(pl->cNrDomu, QStringLiteral("   "));
    EXPECT_EQ(pl->cPoczta, QString()) << "PIT-37 addresses carry no post office";
    EXPECT_EQ(noPost.aUwagi,
              QStringList{QStringLiteral("Pole numeru domu dla danych adresowych podatnika wymaga uzupełnienia.")});
    edeclaration::EDeklaracjaWspolne withPost(fd);
    // The same EDeklaracjaAdres is reused; each call replaces oAdres, and so its class.
    edeclaration::EDEKUTILS_WYPELNIJPODMIOTADRES(withPost, a, *fd);
    EXPECT_EQ(static_cast<edeclaration::EDeklaracjaAdresPolski&>(*a.oAdres).cPoczta, QStringLiteral("Bolesławiec"));

    z->aDaneOsobowe[1][24] = QStringLiteral("Niemcy");
    edeclaration::EDEKUTILS_WYPELNIJPODMIOTADRES(withPost, a, *fd);
    auto* foreign = dynamic_cast<edeclaration::EDeklaracjaAdresZagraniczny*>(a.oAdres.get());
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(foreign->cKodKraju, QStringLiteral("DE"));
    EXPECT_EQ(foreign->cNrDomu, QStringLiteral("   "));
}

// The same fixture, built on the 2018 edition.
struct Subjects2018 : Subjects {
    Subjects2018() : Subjects(editions::edition2018()) {}
};

// The 2018 program checks no schema before sending, so its notes name every missing item as the
// 2019 one's do; the address notes say whose address by the person's index.
TEST_F(Subjects2018, MissingItemsAreNotedAsIn2019) {
    FormularzDane* fd = pit37(2); // the spouse files it: "małżonka" is the filer, "podatnika" the other
    // Empty item 14 in both rows, as in a new set.
    z->aDaneOsobowe[1][14] = z->aDaneOsobowe[2][14] = QString();
    edeclaration::EDeklaracjaPit37 e(fd);
    EDeklaracjaIdentyfikatorOsobyFizycznej own;
    edeclaration::EDEKUTILS_WYPELNIJPODMIOTOSOBA(e, own, *fd);
    EDeklaracjaAdres adres, innego;
    edeclaration::EDEKUTILS_WYPELNIJPODMIOTADRES(e, adres, *fd);
    edeclaration::EDEKUTILS_WYPELNIJPODMIOTADRES_MALZONEK(e, innego, *fd);
    EXPECT_EQ(e.aUwagi, (QStringList{"Brak podanego NIP", "Brak nazwiska", "Brak daty urodzenia",
                                     "Brak pierwszego imienia",
                                     "Pole województwa dla danych adresowych małżonka wymaga uzupełnienia.",
                                     "Pole powiatu dla danych adresowych małżonka wymaga uzupełnienia.",
                                     "Pole gminy dla danych adresowych małżonka wymaga uzupełnienia.",
                                     "Pole numeru domu dla danych adresowych małżonka wymaga uzupełnienia.",
                                     "Pole kodu pocztowego dla danych adresowych małżonka wymaga uzupełnienia.",
                                     "Pole województwa dla danych adresowych podatnika wymaga uzupełnienia.",
                                     "Pole powiatu dla danych adresowych podatnika wymaga uzupełnienia.",
                                     "Pole gminy dla danych adresowych podatnika wymaga uzupełnienia.",
                                     "Pole numeru domu dla danych adresowych podatnika wymaga uzupełnienia.",
                                     "Pole kodu pocztowego dla danych adresowych podatnika wymaga uzupełnienia."}));
    // The country item is empty here, and the Polish address gets code PL.
    ASSERT_EQ(adres.oAdres->className(), QStringLiteral("EDeklaracjaAdresPolski"));
    EXPECT_EQ(static_cast<const edeclaration::EDeklaracjaAdresPolski&>(*adres.oAdres).cKodKraju,
              QStringLiteral("PL"))
        << "an empty country is Poland";

    // Filled regions, no street, house number or postcode, a post office the form does not carry.
    edecltest::fillPerson(z->aDaneOsobowe[2], QStringLiteral("Kowalska"), QStringLiteral("Anna"), QStringLiteral("2"));
    // With items 18, 19 and 22 cleared, only the house-number and postcode notes are expected. "
    // POLSKA " in capitals with blanks still counts as Poland.
    for (int item : {18, 19, 22})
        z->aDaneOsobowe[2][item].clear();
    z->aDaneOsobowe[2][24] = QStringLiteral(" POLSKA ");
    edeclaration::EDeklaracjaPit37 filled(fd);
    edeclaration::EDEKUTILS_WYPELNIJPODMIOTADRES(filled, adres, *fd);
    const auto& pl = dynamic_cast<const edeclaration::EDeklaracjaAdresPolski&>(*adres.oAdres);
    EXPECT_EQ(pl.cKodKraju, QStringLiteral("PL"));
    EXPECT_EQ(pl.cPoczta, QString());
    EXPECT_EQ(filled.aUwagi,
              (QStringList{"Pole numeru domu dla danych adresowych małżonka wymaga uzupełnienia.",
                           "Pole kodu pocztowego dla danych adresowych małżonka wymaga uzupełnienia."}));

    // A foreign address with item 21 also cleared adds no notes at all.
    z->aDaneOsobowe[2][24] = QStringLiteral("Niemcy");
    z->aDaneOsobowe[2][21].clear();
    edeclaration::EDeklaracjaPit37 abroad(fd);
    edeclaration::EDEKUTILS_WYPELNIJPODMIOTADRES(abroad, adres, *fd);
    EXPECT_EQ(adres.oAdres->className(), QStringLiteral("EDeklaracjaAdresZagraniczny"));
    EXPECT_TRUE(abroad.aUwagi.isEmpty()) << "a foreign address is noted for nothing";
}

// The same choice rule as in 2019: "NIP" and "PESEL" force the choice, otherwise item 14 "1" means
// PESEL. The notes begin with the chosen identifier, then surname and first name; the date is
// given, so it gets no note.
TEST_F(Subjects2018, TheChosenIdentifierIsTheOneNoted) {
    struct Case {
        const char* forced;
        const char* item14;
        int choice;
        const char* note;
    };
    for (const Case& c : {Case{"NIP", "1", 0, "Brak podanego NIP"}, Case{"PESEL", "0", 1, "Brak podanego PESEL"},
                          Case{"", "1", 1, "Brak podanego PESEL"}, Case{"x", "", 0, "Brak podanego NIP"}}) {
        z = env.set();
        z->aDaneOsobowe[1][14] = QString::fromLatin1(c.item14);
        // The day-month-year digits with blanks are expected back as year-month-day with dashes.
        z->aDaneOsobowe[1][8] = QStringLiteral(" 15031980 ");
        FormularzDane* fd = pit37(1);
        edeclaration::EDeklaracjaPit37 e(fd);
        EDeklaracjaIdentyfikatorOsobyFizycznej id;
        edeclaration::EDEKUTILS_WYPELNIJPODMIOTOSOBA(e, id, *fd, QString::fromLatin1(c.forced));
        EXPECT_EQ(id.nWyborNIPPESEL, c.choice) << c.forced << '/' << c.item14;
        EXPECT_EQ(id.cDataUrodzenia, QStringLiteral("1980-03-15"));
        EXPECT_EQ(e.aUwagi, (QStringList{QString::fromLatin1(c.note), "Brak nazwiska", "Brak pierwszego imienia"}))
            << c.forced << '/' << c.item14;
    }
}

} // namespace
