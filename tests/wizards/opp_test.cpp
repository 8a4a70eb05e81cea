// The 1% organisation wizard over the real PIT-37 and PIT-36 records: which returns it offers,
// what it writes (the KRS number and the purpose; the amount is the return's own), its silent
// mode and its final pages.
#include "tests/wizards/WizardFixture.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "suite/Dialogs.h"
#include "suite/gui/PolaKreatora.h"
#include "frame/FrameContext.h"
#include "wizards/KreatorOPP.h"

#include <QKeyEvent>
#include <QTableView>

namespace {

using wizards::KreatorOPP;
using Z = engine::FormularzZestawienie;

// Every Opp test starts with an organisations' table of two rows, name and KRS number. The wizard
// marks the first row when it opens, so a plain Next writes 12345. Rows are chosen by index or
// narrowed by typing.
struct Opp : ::testing::Test, wizardstest::KreatoryEnv {
    Opp() {
        tabelaOpp({{QString::fromUtf8("Fundacja Pomocy Zwierzętom"), "12345"},
                   {QString::fromUtf8("Stowarzyszenie Sportowe"), "777"}});
    }
};

// The modes below are 1 alone, 2 jointly and 3 separately, as the case names have them. Each
// expected entry holds the label, the person and the return's code. The entry for all comes first
// only when two or more returns are offered, and it carries the first return's person and code.
TEST_F(Opp, OffersEachReturnThatCarriesTheRequestAsTheSettlementNamesIt) {
    struct Przypadek {
        const char* nazwa;
        int tryb;
        std::function<void(Z&)> zeznania;
        std::vector<KreatorOPP::Wpis> oczekiwane;
    };
    const QString wszystkie = QStringLiteral("Do wszystkich formularzy");
    const std::vector<Przypadek> przypadki = {
        {"alone, PIT-37 and PIT-38", 1,
         [](Z& z) { z.lPit37[1] = z.lPit38[1] = true; },
         {{wszystkie, 1, "PIT37"}, {"Formularz PIT-37", 1, "PIT37"}, {"Formularz PIT-38", 1, "PIT38"}}},
        {"separately, PIT-37 each", 3,
         [](Z& z) { z.lPit37[1] = z.lPit37[2] = true; },
         {{wszystkie, 1, "PIT37"},
          {"Formularz PIT-37 podatnika", 1, "PIT37"},
          {QString::fromUtf8("Formularz PIT-37 małżonka"), 2, "PIT37"}}},
        {"jointly: the spouse's PIT-28 is not offered, the spouse's PIT-38 is", 2,
         [](Z& z) {
             z.lPit37[1] = true;
             z.lPit28[2] = z.lPit38[2] = true;
         },
         {{wszystkie, 1, "PIT37"}, {"Formularz PIT-37", 1, "PIT37"}, {QString::fromUtf8("Formularz PIT-38 małżonka"), 2, "PIT38"}}},
        {"separately, PIT-28 and PIT-36 by person first", 3,
         [](Z& z) { z.lPit28[1] = z.lPit36[1] = z.lPit36[2] = true; },
         {{wszystkie, 1, "PIT28"},
          {"Formularz PIT-28 podatnika", 1, "PIT28"},
          {"Formularz PIT-36 podatnika", 1, "PIT36"},
          {QString::fromUtf8("Formularz PIT-36 małżonka"), 2, "PIT36"}}},
        {"one return: no entry for all", 1, [](Z& z) { z.lPit36[1] = true; }, {{"Formularz PIT-36", 1, "PIT36"}}},
    };
    // Each case gets a fresh set from set(), so flags from an earlier case cannot leak in. The
    // case name goes into any failure message.
    for (const Przypadek& p : przypadki) {
        auto z = set();
        z->nSklada = p.tryb;
        p.zeznania(*z);
        EXPECT_EQ(KreatorOPP::UzupelnijTabliceFormularzy(*z), p.oczekiwane) << p.nazwa;
    }
}

// Two returns, so the wizard opens on the choice of return with index 1, the entry for all,
// already chosen. The number is padded to ten digits, 12345 becoming 0000012345. The purpose is
// stored trimmed. PIT-37 takes the number and purpose at 132 and 134, PIT-38 at 62 and 64.
TEST_F(Opp, TheEntryForAllWritesTheNumberAndThePurposeIntoEveryReturnAndThenOffersNoBack) {
    zestaw(1, [](Z& z) { z.lPit37[1] = z.lPit38[1] = true; });
    KreatorOPP k;
    k.init();
    ASSERT_EQ(k.oKrok()->id(), "WyborFormularza");
    ASSERT_EQ(element<suite::POLEZWIJANE>(k)->indeks(), 1);
    k.dalej();
    ASSERT_EQ(k.oKrok()->id(), "WyborOPP");
    EXPECT_EQ(pole<suite::POLEOPISU>(k, "Nazwa")->pobierzDana().toString(),
              QString::fromUtf8("Fundacja Pomocy Zwierzętom"));
    pole<suite::POLETEKSTOWE>(k, "CelSzczegolowy")->ustawDana(QStringLiteral("  leczenie psa  "));
    k.dalej();
    ASSERT_EQ(k.oKrok()->id(), "Koniec");
    EXPECT_EQ(k.oKrok()->linie().value(0),
              QString::fromUtf8("Pomyślnie wpisano dane o Organizacji Pożytku Publicznego do formularza podatkowego."));
    engine::FormularzDane& pit37 = formularz(1, "PIT37");
    engine::FormularzDane& pit38 = formularz(1, "PIT38");
    EXPECT_EQ(pit37.Pole(132), "0000012345");
    EXPECT_EQ(pit37.Pole(134), "leczenie psa");
    EXPECT_EQ(pit38.Pole(62), "0000012345");
    EXPECT_EQ(pit38.Pole(64), "leczenie psa");
    EXPECT_EQ(pit38.Pole(63), ""); // no placeholder where no rule sets the amount
    // Back would write a second time.
    EXPECT_FALSE(k.mozeWstecz());
    // Clearing the number and then pressing Back shows that Back neither leaves the final page nor
    // writes again.
    pit37.T(132, QString());
    k.wstecz();
    EXPECT_EQ(k.oKrok()->id(), "Koniec");
    EXPECT_EQ(pit37.Pole(132), "");
}

// Mode 3 offers, in order, the entry for all, the taxpayer's PIT-37 and the spouse's PIT-37, so
// index 3 picks the spouse's. Marking row 2 writes 777 as 0000000777. The taxpayer's return stays
// untouched.
TEST_F(Opp, OneChosenReturnIsTheOnlyOneWritten) {
    zestaw(3, [](Z& z) { z.lPit37[1] = z.lPit37[2] = true; });
    KreatorOPP k;
    k.init();
    element<suite::POLEZWIJANE>(k)->ustawDana(3); // the spouse's
    k.dalej();
    // Marking another organisation empties the purpose typed for the first.
    pole<suite::POLETEKSTOWE>(k, "CelSzczegolowy")->ustawDana(QStringLiteral("cel"));
    element<suite::TXProstaPrzegladarka>(k)->ustawBiezacy(2);
    k.dalej();
    EXPECT_EQ(formularz(2, "PIT37").Pole(132), "0000000777");
    EXPECT_EQ(formularz(2, "PIT37").Pole(134), "");
    EXPECT_EQ(formularz(1, "PIT37").Pole(132), "");
}

// The letters go to the list view one at a time in lower case. Only "Stowarzyszenie Sportowe"
// still matches, so the filter ignores case.
TEST_F(Opp, TypingNarrowsTheListWhateverTheCase) {
    zestaw(1, [](Z& z) { z.lPit37[1] = true; });
    KreatorOPP k;
    k.init();
    ASSERT_EQ(k.oKrok()->id(), "WyborOPP"); // one return: no choice of return
    auto* lista = element<suite::TXProstaPrzegladarka>(k);
    for (QChar c : QStringLiteral("SPORT")) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c.toLower()));
        QApplication::sendEvent(lista->widok(), &e);
    }
    EXPECT_EQ(lista->iloscWierszy(), 1);
    // A search that finds nothing marks no organisation: Next writes no number.
    QKeyEvent z(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("q"));
    QApplication::sendEvent(lista->widok(), &z);
    EXPECT_EQ(lista->iloscWierszy(), 0);
    k.dalej();
    EXPECT_EQ(k.oKrok()->id(), "WyborOPP");
    EXPECT_EQ(formularz(1, "PIT37").Pole(132), "");
    // Backspace returns the filter to "sport". The single row left is then the marked one, so Next
    // writes 777.
    QKeyEvent bs(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(lista->widok(), &bs);
    k.dalej();
    EXPECT_EQ(formularz(1, "PIT37").Pole(132), "0000000777");
}

// The return computes the amount from the organisation now given; in expert mode nothing
// computes and the amount stays as it was.
TEST_F(Opp, TheAmountIsTheReturnsOwnOnePercent) {
    // podatek is the position the tax is typed into and kwota the position of the 1% amount. The
    // amount is preset to the placeholder 7.00 before the wizard runs.
    struct Przypadek {
        const char* nazwa;
        bool pit36, ekspert;
        int podatek, kwota;
        const char* oczekiwana;
    };
    const Przypadek przypadki[] = {
        {"PIT-37, tax 1235", false, false, 115, 133, "12.30"},
        {"PIT-36, tax 1,234", true, false, 226, 441, "12.30"},
        {"PIT-36 in expert mode", true, true, 226, 441, "7.00"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        zestaw(1, [&](Z& z) { (p.pit36 ? z.lPit36 : z.lPit37)[1] = true; });
        engine::FormularzDane& fd = formularz(1, p.pit36 ? "PIT36" : "PIT37");
        // Oblicz must run so that the tax is carried to the position the 1% is taken of, which the
        // ASSERT checks first.
        fd.P(p.podatek, suite::Decimal(p.pit36 ? 1234 : 1235));
        fd.Oblicz();
        ASSERT_EQ(fd.W(p.pit36 ? 238 : 122), suite::Decimal(p.pit36 ? 1234 : 1235)); // the tax the 1% is of
        fd.T(p.kwota, QStringLiteral("7.00"));
        z->lTrybEksperta = p.ekspert;
        // The scripted run presses Next twice. kroki records every step shown, so its last two
        // must be the organisation step and the end.
        skrypt->ruchy = {suite::SkryptKreatora::Ruch::Dalej, suite::SkryptKreatora::Ruch::Dalej};
        wizards::KREATOROPP();
        EXPECT_EQ(skrypt->kroki.mid(skrypt->kroki.size() - 2), (QStringList{"WyborOPP", "Koniec"}));
        EXPECT_EQ(fd.Pole(p.pit36 ? 440 : 132), "0000012345");
        // 1% of 1235 is 12.35 and of 1234 is 12.34, both written as 12.30, cut to tens of groszy.
        // In expert mode the preset 7.00 stays.
        EXPECT_EQ(fd.Pole(p.kwota), QLatin1String(p.oczekiwana));
    }
}

// The set flags only a DSF-1, which carries no request. Both with and without the table, the
// wizard goes straight to a last page with no choice.
TEST_F(Opp, WithoutAReturnOnlyAFinalPage) {
    for (bool tabela : {true, false}) {
        SCOPED_TRACE(tabela);
        if (!tabela) QFile::remove(katalog.path() + "/OPP/OPP.dbf");
        zestaw(1, [](Z& z) { z.lDsf1[1] = true; });
        KreatorOPP k;
        k.init();
        EXPECT_EQ(k.oKrok()->id(), "BrakFormularzy");
        EXPECT_EQ(k.oKrok()->linie().value(0),
                  QString::fromUtf8("Niestety, ale nie ma w obecnym zestawieniu formularzy, do których można by dodać informację"));
        EXPECT_TRUE(k.oKrok()->ostatni());
    }
}

// The organisations' table is published data the program does not carry: without it the
// number is typed, and once per run a box says where the table goes.
TEST_F(Opp, WithoutTheTableTheNumberIsTypedAndTheTablesPlaceIsToldOncePerRun) {
    // The context is copied first so that the end of the test can restore it. KatalogRdzenia
    // decides the folder named in the notice. podaneUwagi is cleared so the notice counts as not
    // yet given in this run.
    QFile::remove(katalog.path() + "/OPP/OPP.dbf");
    frame::FrameContext& c = frame::context();
    const frame::FrameContext poprzedni = c;
    c.folders.KatalogRdzenia = katalog.path() + "/Rdzen/";
    c.podaneUwagi.clear();
    const QString uwaga =
        QString::fromUtf8("Program nie ma spisu Organizacji Pożytku Publicznego, więc numer KRS organizacji trzeba "
                          "wpisać ręcznie.\n\nAby wybierać organizację ze spisu, zapisz tabelę dBase OPP.dbf z polami "
                          "NAZWA (nazwa) i NR_KRS (numer KRS) w folderze:\n") +
        katalog.path() + "/Rdzen/OPP";
    // The second run opens the wizard again in the same context, and no notice appears, because it
    // was already given once.
    for (int uruchomienie = 1; uruchomienie <= 2; ++uruchomienie) {
        SCOPED_TRACE(uruchomienie);
        zestaw(1, [](Z& z) { z.lPit37[1] = true; });
        dialogs->shown.clear();
        KreatorOPP k;
        k.init();
        ASSERT_EQ(k.oKrok()->id(), "WyborOPP");
        if (uruchomienie == 1) {
            ASSERT_EQ(dialogs->shown.size(), 1u);
            EXPECT_EQ(dialogs->shown[0].kind, suite::ScriptedDialogs::Shown::Information);
            EXPECT_EQ(dialogs->shown[0].text, uwaga);
        } else {
            EXPECT_TRUE(dialogs->shown.empty());
        }
        // Nothing typed: refused, and the step stays.
        dialogs->shown.clear();
        // With no number typed, Next shows a failure dialog, stays on the step and writes nothing.
        k.dalej();
        EXPECT_EQ(k.oKrok()->id(), "WyborOPP");
        ASSERT_EQ(dialogs->shown.size(), 1u);
        EXPECT_EQ(dialogs->shown[0].kind, suite::ScriptedDialogs::Shown::Failure);
        EXPECT_EQ(formularz(1, "PIT37").Pole(132), "");

        // Without the table the number is a choice field filled by hand. The purpose is still
        // trimmed when written.
        pole<suite::POLEWYBIORCZE>(k, "NumerKRS")->ustawDana(QStringLiteral("12345"));
        pole<suite::POLETEKSTOWE>(k, "CelSzczegolowy")->ustawDana(QStringLiteral("  schronisko  "));
        k.dalej();
        ASSERT_EQ(k.oKrok()->id(), "Koniec");
        EXPECT_EQ(formularz(1, "PIT37").Pole(132), "0000012345");
        EXPECT_EQ(formularz(1, "PIT37").Pole(134), "schronisko");
    }
    // Restores the context so that the changed folder and the given notices do not reach other
    // tests.
    c = poprzedni;
}

TEST_F(Opp, SilentModeWritesEveryReturnAndSaysSoOnlyWhenEveryWriteWorked) {
    // Silent mode reads a dictionary table of numbers and purposes. KREATOROPP(false, 12345) finds
    // the row for 12345 and writes its purpose trimmed to "schronisko". The row for 777 is
    // ignored.
    QDir(katalog.path()).mkpath("Slowniki");
    testsupport::DbfWriter({{"NR_KRS", 'N', 10}, {"CELS", 'C', 40}})
        .row({"777", "inny"})
        .row({"12345", "  schronisko  "})
        .write(katalog.path() + "/Slowniki/OPP");
    struct Przypadek {
        const char* nazwa;
        bool tylkoPit37; // the edition knows the 1% positions of PIT-37 alone
        const char* komunikat;
        suite::ScriptedDialogs::Shown::Kind rodzaj;
    };
    const Przypadek przypadki[] = {
        {"every return written", false,
         "Pomyślnie wpisano dane o Organizacji Pożytku Publicznego do formularza podatkowego.",
         suite::ScriptedDialogs::Shown::Information},
        {"PIT-38 without positions", true,
         "Nie udało się wprowadzić danych o Organizacji Pożytku Publicznego do formularza podatkowego.",
         suite::ScriptedDialogs::Shown::Failure},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Provides positions for PIT-37 alone, so PIT-38 has nowhere to be written. It stays empty
        // and the closing message turns to the failure one.
        if (p.tylkoPit37)
            registry.provide<zeznania::PozycjeOpp>(
                std::make_shared<zeznania::PozycjeOpp>(zeznania::PozycjeOpp{{{QStringLiteral("PIT37"), {132, 133, 134}}}}));
        zestaw(1, [](Z& z) { z.lPit37[1] = z.lPit38[1] = true; });
        dialogs->shown.clear();
        wizards::KREATOROPP(false, 12345);
        // An empty kroki means the run showed no wizard page at all.
        EXPECT_TRUE(skrypt->kroki.isEmpty()); // no window
        EXPECT_EQ(formularz(1, "PIT37").Pole(132), "0000012345");
        EXPECT_EQ(formularz(1, "PIT37").Pole(134), "schronisko");
        EXPECT_EQ(formularz(1, "PIT38").Pole(62), p.tylkoPit37 ? "" : "0000012345");
        ASSERT_EQ(dialogs->shown.size(), 1u);
        EXPECT_EQ(dialogs->shown[0].kind, p.rodzaj);
        EXPECT_EQ(dialogs->shown[0].text, QString::fromUtf8(p.komunikat));
        // The fourth argument keeps it quiet.
        dialogs->shown.clear();
        // Passing true after the number writes the same way but shows no closing dialog.
        wizards::KREATOROPP(false, 12345, true);
        EXPECT_TRUE(dialogs->shown.empty());
    }
}

// --- The 2018 wizard over the 2018 returns (registerForms2018) ---

struct Opp2018 : ::testing::Test, wizardstest::KreatoryEnv {
    // Same two organisations, with the 2018 edition and its forms registered.
    Opp2018() : KreatoryEnv(editions::edition2018(), editions::registerForms2018, false) {
        tabelaOpp({{QString::fromUtf8("Fundacja Pomocy Zwierzętom"), "12345"},
                   {QString::fromUtf8("Stowarzyszenie Sportowe"), "777"}});
    }
};

// One return: no form step; the line over a list 520 by 205, the purpose below it.
TEST_F(Opp2018, OneReturnOpensOnTheListUnderItsLine) {
    // A single PIT-37 skips the choice of return. The purpose field starts below the list's bottom
    // edge.
    zestaw(1, [](Z& z) { z.lPit37[1] = true; });
    KreatorOPP k;
    k.init();
    ASSERT_EQ(k.oKrok()->id(), "WyborOPP");
    EXPECT_EQ(k.oKrok()->linie(), QStringList{QString::fromUtf8("Proszę wskazać Organizację Pożytku Publicznego.")});
    auto* lista = element<suite::TXProstaPrzegladarka>(k);
    EXPECT_EQ(lista->size(), QSize(520, 205));
    EXPECT_GT(pole<suite::POLETEKSTOWE>(k, "CelSzczegolowy")->geometry().top(), lista->geometry().bottom());
}

// "Do wszystkich formularzy" writes each return's own positions: PIT-37 123 to 125, PIT-36L
// 141 to 143; KRS 12345 as ten digits. The amount set high comes down to the 1% of PIT-36L's
// tax 1,234 (12.34, to tens of groszy 12.30) and of PIT-37's tax 0.
TEST_F(Opp2018, TheEntryForAllWritesEachReturnsPositions) {
    // 1234 is typed into PIT-36L position 44 before the wizard runs. The wizard's amount then
    // comes out as its 1%, 12.30. PIT-37 has no tax typed, so its amount is 0.
    zestaw(1, [](Z& z) { z.lPit37[1] = z.lPit36L[1] = true; });
    testsupport::type(formularz(1, "PIT36L"), 44, "1234");
    KreatorOPP k;
    k.init();
    ASSERT_EQ(k.oKrok()->id(), "WyborFormularza");
    k.dalej();
    pole<suite::POLETEKSTOWE>(k, "CelSzczegolowy")->ustawDana(QStringLiteral("  leczenie psa  "));
    k.dalej();
    ASSERT_EQ(k.oKrok()->id(), "Koniec");
    EXPECT_EQ(k.oKrok()->linie().value(0),
              QString::fromUtf8("Pomyślnie wpisano dane o Organizacji Pożytku Publicznego do formularza podatkowego."));
    engine::FormularzDane& pit37 = formularz(1, "PIT37");
    engine::FormularzDane& pit36l = formularz(1, "PIT36L");
    EXPECT_EQ(pit37.Pole(123), "0000012345");
    EXPECT_EQ(pit37.Pole(125), "leczenie psa");
    EXPECT_EQ(pit37.W(124), suite::Decimal(0));
    EXPECT_EQ(pit36l.Pole(141), "0000012345");
    EXPECT_EQ(pit36l.Pole(143), "leczenie psa");
    EXPECT_EQ(pit36l.Pole(142), "12.30");
}

// In expert mode no computation lowers the amount: it gets back what it held (the placeholder
// would otherwise be filed).
TEST_F(Opp2018, TheAmountNeverKeepsThePlaceholder) {
    // Each pass builds a fresh set with the 7.00 placeholder at 142. The computed pass lowers it
    // to 12.30, and the expert pass returns exactly 7.00.
    for (bool ekspert : {false, true}) {
        SCOPED_TRACE(ekspert ? "expert mode" : "computed");
        zestaw(1, [](Z& z) { z.lPit36L[1] = true; });
        engine::FormularzDane& fd = formularz(1, "PIT36L");
        testsupport::type(fd, 44, "1234");
        fd.T(142, QStringLiteral("7.00"));
        z->lTrybEksperta = ekspert;
        skrypt->ruchy = {suite::SkryptKreatora::Ruch::Dalej, suite::SkryptKreatora::Ruch::Dalej};
        wizards::KREATOROPP();
        EXPECT_EQ(fd.Pole(141), "0000012345");
        EXPECT_EQ(fd.Pole(142), ekspert ? "7.00" : "12.30");
    }
}

// In the 2018 edition a missing table ends the wizard on a last page and shows no dialog. The main
// edition instead lets the number be typed.
TEST_F(Opp2018, WithoutTheTableTheWizardEndsAtOnce) {
    QFile::remove(katalog.path() + "/OPP/OPP.dbf");
    zestaw(1, [](Z& z) { z.lPit37[1] = true; });
    KreatorOPP k;
    k.init();
    EXPECT_EQ(k.oKrok()->id(), "BrakOPP");
    EXPECT_EQ(k.oKrok()->linie(),
              QStringList{QString::fromUtf8("Niestety, ale nie odnaleziono informacji o Organizacjach Pożytku Publicznego.")});
    EXPECT_TRUE(k.oKrok()->ostatni());
    EXPECT_TRUE(dialogs->shown.empty());
}

} // namespace
