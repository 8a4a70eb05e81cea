// The special agricultural branches wizard over a shown PIT/DS whose branch codes sit on page 1
// (field n holds position n): the branch the row holds is marked, the chosen branch and its size
// go into the row, a heading is no branch.
#include "tests/wizards/WizardFixture.h"

#include "suite/gui/PolaKreatora.h"
#include "wizards/KreatorDS.h"

#include <QTableView>

namespace {

using wizards::KreatorDS;

// Mode 1 set with the taxpayer's PIT-36 and one PIT/DS, made the active form because the wizard
// runs only over a shown PIT/DS.
struct Dzialy : ::testing::Test, wizardstest::KreatoryEnv {
    engine::FormularzDane* pitDs = nullptr;
    Dzialy() {
        zestaw(1, [](engine::FormularzZestawienie& z) {
            z.lPit36[1] = true;
            z.nPit36PitDS[1] = 1;
        });
        pitDs = &formularz(1, "PITDS");
        engine::session().oAktywnyFormularzDane = pitDs;
    }
    // Record numbers below are 1-based in row order: 1 (code 0) and 2 ("-") are headings, 3 is
    // branch 5, 4 and 5 are branch 7, and 6 is branch 12.
    void tabela() {
        QDir(katalog.path()).mkpath("DS");
        testsupport::DbfWriter({{"DZIAL", 'C', 2}, {"NAZWA", 'C', 40}, {"JM", 'C', 10}})
            .row({"0", "Uprawy w szklarniach", ""})
            .row({"-", "", ""})
            .row({"5", "Uprawy grzybów", "m2"})
            .row({"7", "Drób rzeźny", "szt."})
            .row({"7", "Drób nieśny", "szt."})
            .row({"12", "Pieczarki", "m2"})
            .write(katalog.path() + "/DS/DS");
    }
};

// Position 5 holds branch "7" and position 6 its size 40, so the wizard opens on record 4.
// Choosing record 6 with size 3 writes "12" to position 5 and "3" to position 6.
TEST_F(Dzialy, OpensOnTheRowsBranchAndWritesTheChosenBranchAndSize) {
    tabela();
    pitDs->T(5, "7");
    pitDs->T(6, "40");
    KreatorDS k(1, 5);
    ASSERT_TRUE(k.dlaFormularza());
    k.init();
    ASSERT_EQ(k.oKrok()->id(), "WyborDS");
    auto* lista = element<suite::TXProstaPrzegladarka>(k);
    EXPECT_EQ(lista->biezacyRekord(), 4); // the first record of branch 7
    EXPECT_EQ(pole<suite::NAPIS>(k, "JednostkaMiary")->pobierzDana().toString(), "szt.");
    EXPECT_EQ(pole<suite::POLELICZBY>(k, "Rozmiar")->pobierzDana().toLongLong(), 40);
    lista->ustawBiezacy(6);
    EXPECT_EQ(pole<suite::NAPIS>(k, "JednostkaMiary")->pobierzDana().toString(), "m2");
    pole<suite::POLELICZBY>(k, "Rozmiar")->ustawDana(3);
    k.dalej();
    ASSERT_EQ(k.oKrok()->id(), "Koniec");
    EXPECT_EQ(k.oKrok()->linie().value(0),
              QString::fromUtf8("Pomyślnie wpisano dane o Dziale Specjalnym Produkcji Rolnej do formularza podatkowego."));
    EXPECT_EQ(pitDs->Pole(5), "12");
    EXPECT_EQ(pitDs->Pole(6), "3");
    EXPECT_FALSE(k.mozeWstecz());
}

// View rows are 0-based, so row 0 is record 1. The heading's text is greyed, the separator row has
// a band and shows no "-", and branch 5's row is plain. Dalej on either heading stays on the page.
// Record 3 with size 120 writes the padded "05" and "120" to positions 9 and 10.
TEST_F(Dzialy, ABranchBelowTenGetsItsLeadingZeroAndAHeadingIsNoBranch) {
    tabela();
    KreatorDS k(1, 9);
    k.init();
    auto* lista = element<suite::TXProstaPrzegladarka>(k);
    EXPECT_EQ(lista->biezacyRekord(), 1); // an empty row: the first record
    // Headings stand apart: greyed, the separator on a band and without its "-".
    const QAbstractItemModel& m = *lista->widok()->model();
    EXPECT_TRUE(m.index(0, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(m.index(0, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(m.index(1, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(m.index(1, 0).data().toString(), "");
    EXPECT_FALSE(m.index(2, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(m.index(2, 0).data().toString(), "5");
    for (int naglowek : {1, 2}) {
        lista->ustawBiezacy(naglowek);
        k.dalej();
        EXPECT_EQ(k.oKrok()->id(), "WyborDS") << naglowek;
    }
    lista->ustawBiezacy(3);
    pole<suite::POLELICZBY>(k, "Rozmiar")->ustawDana(120);
    k.dalej();
    EXPECT_EQ(pitDs->Pole(9), "05");
    EXPECT_EQ(pitDs->Pole(10), "120");
}

// No table was written, so the wizard shows its missing-data page. A position outside the form, or
// a form other than PIT/DS, makes dlaFormularza false, and KREATORDS then visits no page.
TEST_F(Dzialy, OpensOnlyOverAPitDsFieldAndWithoutTheTableSaysSo) {
    KreatorDS k(1, 5);
    k.init();
    EXPECT_EQ(k.oKrok()->id(), "BrakDS");
    EXPECT_EQ(k.oKrok()->linie(),
              QStringList{QString::fromUtf8("Niestety, ale nie odnaleziono informacji o Działach Specjalnych Produkcji Rolnej.")});
    EXPECT_FALSE(KreatorDS(1, 999).dlaFormularza()); // no position on that field
    engine::session().oAktywnyFormularzDane = &formularz(1, "PIT36");
    EXPECT_FALSE(KreatorDS(1, 5).dlaFormularza());
    wizards::KREATORDS(1, 5);
    EXPECT_TRUE(skrypt->kroki.isEmpty());
}

} // namespace

namespace {

// The 2018 program over its real PIT/DS: the rows of the table are sub-fields of the same
// positions, row 2's branch on page 1's field 14.
struct Dzialy2018 : ::testing::Test, wizardstest::KreatoryEnv {
    engine::FormularzDane* pitDs = nullptr;
    // Only two records here: branch 5 is record 1 and branch 12 is record 2.
    Dzialy2018() : KreatoryEnv(editions::edition2018(), editions::registerForms2018, false) {
        zestaw(1, [](engine::FormularzZestawienie& z) {
            z.lPit36[1] = true;
            z.nPit36PitDS[1] = 1;
        });
        pitDs = &formularz(1, "PITDS");
        QDir(katalog.path()).mkpath("DS");
        testsupport::DbfWriter({{"DZIAL", 'C', 2}, {"NAZWA", 'C', 40}, {"JM", 'C', 10}})
            .row({"5", "Uprawy grzybów", "m2"})
            .row({"12", "Pieczarki", "m2"})
            .write(katalog.path() + "/DS/DS");
    }
};

// Page 1 position 14 is sub-field 2 of field 7, and the size is sub-field 2 of field 8. Stored
// "12" opens record 2 with size 40. Choosing record 1 with size 7 writes only sub-field 2, leaving
// sub-field 1 empty.
TEST_F(Dzialy2018, FromTheSecondRowReadsAndWritesItsSubField) {
    engine::session().oAktywnyFormularzDane = pitDs;
    ASSERT_EQ(pitDs->ZnajdzNrPola(1, 14), 7);
    ASSERT_EQ(pitDs->ZnajdzNrSubPola(1, 14), 2);
    pitDs->Sub(7, 2)->cZawartosc = "12";
    pitDs->Sub(8, 2)->cZawartosc = "40";
    KreatorDS k(1, 14);
    ASSERT_TRUE(k.dlaFormularza());
    k.init();
    ASSERT_EQ(k.oKrok()->id(), "WyborDS");
    auto* lista = element<suite::TXProstaPrzegladarka>(k);
    EXPECT_EQ(lista->biezacyRekord(), 2);
    EXPECT_EQ(pole<suite::POLELICZBY>(k, "Rozmiar")->pobierzDana().toLongLong(), 40);
    lista->ustawBiezacy(1);
    pole<suite::POLELICZBY>(k, "Rozmiar")->ustawDana(7);
    k.dalej();
    EXPECT_EQ(pitDs->Pole(7, 2), "05");
    EXPECT_EQ(pitDs->Pole(8, 2), "7");
    EXPECT_EQ(pitDs->Pole(7, 1), "");
    EXPECT_EQ(pitDs->Pole(8, 1), "");
}

// With PIT-36 shown, the 2018 wizard also refuses and visits no page.
TEST_F(Dzialy2018, AnotherFormShownStartsNothing) {
    engine::session().oAktywnyFormularzDane = &formularz(1, "PIT36");
    EXPECT_FALSE(KreatorDS(1, 14).dlaFormularza());
    wizards::KREATORDS(1, 14);
    EXPECT_TRUE(skrypt->kroki.isEmpty());
}

} // namespace
