// The forms as the program ships them (registerForms2019), not the tests' stand-ins: every main
// return's record installs its hooks, the whole set prints each form once, the basic return
// opens, a computation's new annex reaches the forms tree, the annex's figures come from the
// set being computed, the additional-totals switch keeps typed amounts whatever is shown, and a
// computation out of the number range keeps the figures.
#include "tests/support/GuiEnvironment.h"
#include "tests/support/PdfWords.h"
#include "tests/support/ProgramTest.h"

#include "document/MenuFormularzy.h"
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormPrint.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/engine/window/TabStrip.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"
#include "returns/pito/2019/open/PitOOpener.h"
#include "returns/pito/open/PitOOpener.h"
#include "tests/support/PageInput.h"

#include <QLineEdit>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <functional>
#include <tuple>
#include <map>

namespace {

class ShippedForms : public testsupport::ProgramTest {
  protected:
    void SetUp() override { uruchomProgram(editions::registerForms2019); }

    // A set of mode `mode` whose taxpayer (and spouse, separately) files `kod`, made the open one.
    std::shared_ptr<engine::FormularzZestawienie> zestawZ(int mode, const QString& kod) {
        auto z = nowyZestaw(mode);
        auto& sklada = kod == QLatin1String("PIT36")    ? z->lPit36
                       : kod == QLatin1String("PIT36L") ? z->lPit36L
                       : kod == QLatin1String("PIT28")  ? z->lPit28
                       : kod == QLatin1String("PIT38")  ? z->lPit38
                       : kod == QLatin1String("PIT39")  ? z->lPit39
                                                        : z->lPit37;
        sklada[1] = true;
        sklada[2] = mode == 3;
        z->StworzFormularze();
        return z;
    }
    const engine::FormularzDane* pokazany() const {
        return engine::session().JestFormularz ? engine::session().oAktywnyFormularzDane : nullptr;
    }
    // The captions of the forms tree, depth first.
    QStringList drzewo() const {
        QStringList out;
        const std::function<void(QTreeWidgetItem*)> zbierz = [&](QTreeWidgetItem* item) {
            for (int i = 0; i < item->childCount(); ++i) {
                out << item->child(i)->text(0);
                zbierz(item->child(i));
            }
        };
        zbierz(program->mainWindow()->menuFormularzy()->rootItem());
        return out;
    }
};

// Every main return the edition declares installs its compute and open hooks, and the
// additional-totals hook when it keeps totals windows, whatever the settlement mode it is
// declared in. A return missing from the table fails, so a new one states what it keeps.
TEST_F(ShippedForms, EveryMainReturnInstallsItsHooks) {
    const std::map<QString, bool> oknaSumatorow = {{"PIT37", true},   {"PIT36", true},  {"PIT28", false},
                                                   {"PIT36L", false}, {"PIT38", false}, {"PIT39", false},
                                                   {"DSF1", false}};
    sprawdzHakiZeznanGlownych(oknaSumatorow);
}

TEST_F(ShippedForms, TheBasicReturnOpensByItsRecord) {
    for (const char* kod : {"PIT37", "PIT36", "PIT28", "PIT36L"}) {
        SCOPED_TRACE(kod);
        auto z = zestawZ(1, QString::fromLatin1(kod));
        engine::ZakonczenieFormularza();
        z->UruchomPodstawowy();
        ASSERT_NE(pokazany(), nullptr);
        EXPECT_EQ(pokazany(), z->ZnajdzFormularz(1, QString::fromLatin1(kod)));
    }
}

// A PIT-37 with a PIT/O, printed while the annex is shown: PIT-37's four pages, then the
// annex's, each once; the return is shown again afterwards.
TEST_F(ShippedForms, TheWholeSetPrintsEachFormOnceWhileAnotherIsShown) {
    auto z = zestawZ(1, QStringLiteral("PIT37"));
    ASSERT_TRUE(pito::UruchomPitO(0, 2));
    ASSERT_EQ(pokazany()->cFormularz, QStringLiteral("PITO"));
    const QString pdf = dir.filePath(QStringLiteral("zestaw.pdf"));
    dialogs->fileNames.push_back(pdf);
    engine::DrukujWszystkieFormularze(*z);

    const QList<testsupport::Slowo> slowa = testsupport::slowaPdf(pdf);
    ASSERT_EQ(testsupport::stronPdf(slowa), 8);
    // Each sheet's foot names its form and its page of the form.
    QStringList stopki;
    for (const testsupport::Slowo& s : slowa)
        if (s.y > 0.95 && s.tekst.contains(QLatin1Char('/')) && s.tekst.front().isDigit())
            stopki << (testsupport::znajdz(slowa, s.strona, QStringLiteral("PIT-37"), s.y) ? QStringLiteral("PIT-37 ")
                                                                                          : QStringLiteral("PIT/O ")) +
                          s.tekst;
    EXPECT_EQ(stopki, (QStringList{"PIT-37 1/4", "PIT-37 2/4", "PIT-37 3/4", "PIT-37 4/4", "PIT/O 1/4", "PIT/O 2/4",
                                   "PIT/O 3/4", "PIT/O 4/4"}));
    ASSERT_NE(pokazany(), nullptr);
    EXPECT_EQ(pokazany(), z->ZnajdzFormularz(1, QStringLiteral("PIT37")));
}

// Ticking PIT-36's box 40 attaches a PIT/Z; the tree shows it, and loses it with the annex.
TEST_F(ShippedForms, AnAnnexTheComputationAttachesReachesTheFormsTree) {
    auto z = zestawZ(1, QStringLiteral("PIT36"));
    frame::context().Serializator->stworzMenu();
    ASSERT_TRUE(drzewo().contains(QStringLiteral("Pit-36")));
    ASSERT_FALSE(drzewo().contains(QStringLiteral("Pit/Z")));
    engine::FormularzDane& fd = *z->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    fd.T(40, QStringLiteral("1"));
    fd.Oblicz(40, 1);
    ASSERT_TRUE(z->lPit36PitZ[1]);
    EXPECT_TRUE(drzewo().contains(QStringLiteral("Pit/Z")));

    fd.T(40, QStringLiteral("0"));
    fd.Oblicz(40, 1);
    ASSERT_FALSE(z->lPit36PitZ[1]);
    EXPECT_FALSE(drzewo().contains(QStringLiteral("Pit/Z")));
}

// A set computed while another is the open one takes its own annexes' figures: PIT/O's
// deduction into PIT-37's 108, PIT-28's 75 and PIT-36L's 35, PIT/B's revenue into PIT-36's
// business row (73) and PIT-36L's 20.
TEST_F(ShippedForms, AnnexFiguresComeFromTheSetComputed) {
    struct Case {
        const char* zeznanie, *zalacznik;
        int pozycjaZalacznika, pozycjaZeznania, przychod;
    };
    const Case cases[] = {{"PIT37", "PITO", 19, 108, 40}, {"PIT36", "PITB", 7, 73, 63}, {"PIT28", "PITO", 19, 75, 19},
                          {"PIT36L", "PITO", 29, 35, 20},   {"PIT36L", "PITB", 7, 20, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zeznanie);
        const QString kod = QString::fromLatin1(c.zeznanie);
        auto z = zestawZ(1, kod);
        engine::FormularzDane* zalacznik = z->DodajFormularz(1, QString::fromLatin1(c.zalacznik), kod);
        ASSERT_NE(zalacznik, nullptr);
        engine::FormularzDane& zeznanie = *z->ZnajdzFormularz(1, kod);
        zeznanie.T(c.przychod, QStringLiteral("50000"));
        zalacznik->T(c.pozycjaZalacznika, QStringLiteral("700"));

        auto inny = zestawZ(1, kod); // now the open set
        ASSERT_NE(engine::session().oAktywneZestawienie, z);
        z->ObliczWszystko();
        EXPECT_EQ(zeznanie.W(c.pozycjaZeznania), suite::Decimal(700));
        EXPECT_EQ(inny->ZnajdzFormularz(1, kod)->W(c.pozycjaZeznania), suite::Decimal());
    }
}

// PIT-36L with the program's own PIT/B and PIT/ZG: section D takes the PIT/B totals plus the
// foreign business income, and 50 credits the tax paid abroad up to its share of the tax, also
// while another set is the open one.
TEST_F(ShippedForms, Pit36LTakesItsBusinessAndForeignAnnexes) {
    auto z = zestawZ(1, QStringLiteral("PIT36L"));
    engine::FormularzDane* b = z->DodajFormularz(1, QStringLiteral("PITB"), QStringLiteral("PIT36L"));
    engine::FormularzDane* zg = z->DodajFormularz(1, QStringLiteral("PITZG"));
    ASSERT_TRUE(b && zg);
    b->T(7, QStringLiteral("9000"));
    zg->TSub(30, 2, QStringLiteral("1500"));
    zg->TSub(30, 3, QStringLiteral("500"));
    zg->T(31, QStringLiteral("300"));
    zg->Oblicz();
    auto inny = zestawZ(1, QStringLiteral("PIT36L")); // now the open set
    ASSERT_NE(engine::session().oAktywneZestawienie, z);
    z->ObliczWszystko();
    const engine::FormularzDane& fd = *z->ZnajdzFormularz(1, QStringLiteral("PIT36L"));
    EXPECT_EQ(fd.Pole(20), QStringLiteral("10500.00"));
    EXPECT_EQ(fd.Pole(21), QStringLiteral("500.00"));
    EXPECT_EQ(fd.Pole(22), QStringLiteral("10000.00"));
    EXPECT_EQ(fd.Pole(48), QStringLiteral("1900.00"));
    EXPECT_EQ(fd.Pole(50), QStringLiteral("190.00"));
    EXPECT_EQ(fd.Pole(153), QStringLiteral("1"));
    EXPECT_EQ(fd.Pole(151), QStringLiteral("1"));
}

// PIT-36L nets its business result once: the PIT/B result with the foreign business income
// (PIT/ZG revenue less costs) makes an income or a loss, never both, and only an income is
// taxed at 19 %.
TEST_F(ShippedForms, Pit36LNetsTheBusinessResultOnce) {
    struct Case {
        const char* nazwa;
        const char *przychodB, *kosztyB, *przychodZG, *kosztyZG;
        const char *p20, *p21, *p22, *p23, *p48; // revenue, costs, income, loss, tax
    };
    const Case cases[] = {
        // 0 - 2000 + 1000 - 0 = -1000: a loss of 1000, no tax.
        {"a PIT/B loss above the foreign income", "0", "2000", "1000", "0", "1000.00", "2000.00", "0.00",
         "1000.00", "0.00"},
        // 0 - 500 + 2000 - 0 = 1500: an income of 1500, tax 1500 x 19 % = 285.
        {"a PIT/B loss below the foreign income", "0", "500", "2000", "0", "2000.00", "500.00", "1500.00",
         "0.00", "285.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        auto z = zestawZ(1, QStringLiteral("PIT36L"));
        engine::FormularzDane* b = z->DodajFormularz(1, QStringLiteral("PITB"), QStringLiteral("PIT36L"));
        engine::FormularzDane* zg = z->DodajFormularz(1, QStringLiteral("PITZG"));
        ASSERT_TRUE(b && zg);
        b->T(7, QString::fromLatin1(c.przychodB));
        b->T(8, QString::fromLatin1(c.kosztyB));
        zg->TSub(30, 2, QString::fromLatin1(c.przychodZG));
        zg->TSub(30, 3, QString::fromLatin1(c.kosztyZG));
        zg->Oblicz();
        z->ObliczWszystko();
        const engine::FormularzDane& fd = *z->ZnajdzFormularz(1, QStringLiteral("PIT36L"));
        EXPECT_EQ(fd.Pole(20), QString::fromLatin1(c.p20));
        EXPECT_EQ(fd.Pole(21), QString::fromLatin1(c.p21));
        EXPECT_EQ(fd.Pole(22), QString::fromLatin1(c.p22));
        EXPECT_EQ(fd.Pole(23), QString::fromLatin1(c.p23));
        EXPECT_EQ(fd.Pole(48), QString::fromLatin1(c.p48));
    }
}

// Amounts typed on PIT-37 and PIT-36 (revenue, advance, and a contribution above its cap, the
// income) become each position's only entry when the additional totals are switched on, with
// another form shown, with none, or with the other person's return of a separate settlement
// shown; the return opened again shows them.
TEST_F(ShippedForms, SwitchingOnTheAdditionalTotalsKeepsTypedAmountsWhateverIsShown) {
    enum class Pokazany { PitO, Zaden, DrugaOsoba };
    struct Zeznanie {
        const char* kod;
        int przychod, zaliczka, skladka;
    };
    const Zeznanie pit37{"PIT37", 40, 44, 106}, pit36{"PIT36", 63, 67, 188};
    struct Case {
        const char* nazwa;
        const Zeznanie& zeznanie;
        Pokazany pokazany;
    };
    const Case cases[] = {
        {"PIT-37, its PIT/O shown", pit37, Pokazany::PitO},
        {"PIT-37, no form shown", pit37, Pokazany::Zaden},
        {"the spouse's PIT-37, the taxpayer's shown", pit37, Pokazany::DrugaOsoba},
        {"PIT-36, its PIT/O shown", pit36, Pokazany::PitO},
        {"PIT-36, no form shown", pit36, Pokazany::Zaden},
        {"the spouse's PIT-36, the taxpayer's shown", pit36, Pokazany::DrugaOsoba},
    };
    // As the page takes a typed amount: into the field bound to the position, then its change block.
    const auto wpisz = [](const engine::FormularzDane& fd, int n, const char* tekst) {
        const engine::FormularzDanePole* p = fd.Sub(n, 1);
        ASSERT_NE(p, nullptr);
        engine::Formularz& strona = *engine::session().F[p->nStrona - 1];
        strona.pole(p->nPole)->tresc = QString::fromLatin1(tekst);
        strona.Zmiana(p->nStrona, p->nPole, nullptr, nullptr);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        const Zeznanie& r = c.zeznanie;
        const QString kod = QString::fromLatin1(r.kod);
        const bool malzonek = c.pokazany == Pokazany::DrugaOsoba;
        auto z = zestawZ(malzonek ? 3 : 1, kod);
        engine::FormularzDane& fd = *z->ZnajdzFormularz(malzonek ? 2 : 1, kod);
        fd.Uruchom();
        ASSERT_EQ(pokazany(), &fd);
        wpisz(fd, r.przychod, "5000");
        wpisz(fd, r.zaliczka, "500");
        wpisz(fd, r.skladka, "6000");
        ASSERT_EQ(fd.W(r.przychod), suite::Decimal(5000));
        ASSERT_EQ(fd.W(r.skladka), suite::Decimal(5000)); // held at its cap, the income

        switch (c.pokazany) {
        case Pokazany::PitO:
            ASSERT_TRUE(pito::UruchomPitO(0));
            ASSERT_EQ(pokazany()->cFormularz, QStringLiteral("PITO"));
            break;
        case Pokazany::Zaden:
            engine::ZakonczenieFormularza();
            engine::session().oAktywnyFormularzDane = nullptr;
            break;
        case Pokazany::DrugaOsoba:
            z->ZnajdzFormularz(1, kod)->Uruchom();
            ASSERT_NE(pokazany(), &fd);
            break;
        }
        z->PrzelaczDodatkoweSumatory();
        ASSERT_TRUE(z->lDodatkoweSumatory);

        fd.Uruchom();
        ASSERT_EQ(pokazany(), &fd);
        EXPECT_EQ(fd.W(r.przychod), suite::Decimal(5000));
        EXPECT_EQ(fd.WSub(r.przychod, 2), suite::Decimal(5000));
        EXPECT_EQ(fd.W(r.zaliczka), suite::Decimal(500));
        EXPECT_EQ(fd.WNOgr(r.skladka), suite::Decimal(6000));
        EXPECT_EQ(fd.WSub(r.skladka, 2), suite::Decimal(6000));
    }
}

// A set saved before typed amounts were bounded can hold amounts that the return's sums cannot
// carry: the PIT-36 computation that leaves the number range keeps the return's figures as
// they were, says so once however often it runs, and leaves the set as its file holds it.
TEST_F(ShippedForms, AComputationOutOfRangeKeepsTheFiguresAndSaysSoOnce) {
    auto z = nowyZestaw(1);
    z->lPit36[1] = true;
    z->nPit36PitB[1] = 2;
    z->StworzFormularze();
    engine::FormularzDane& pit36 = *z->ZnajdzFormularz(1, QStringLiteral("PIT36"));
    QList<engine::FormularzDane*> kopie;
    for (int k = 1; k <= 2; ++k)
        kopie << z->ZnajdzFormularz(1, QStringLiteral("PITB"), k, QStringLiteral("PIT36"));
    for (engine::FormularzDane* b : kopie)
        b->T(7, QStringLiteral("1000"));
    z->ObliczWszystko();
    ASSERT_EQ(pit36.W(73), suite::Decimal(2000));
    // 60 billion on each copy: 120 billion together, beyond the amount type.
    for (engine::FormularzDane* b : kopie)
        b->T(7, QStringLiteral("60000000000.00"));
    const suite::Value::Array zapisany = z->Eksportuj();
    dialogs->shown.clear();

    pit36.Uruchom(); // as the forms tree opens it
    ASSERT_EQ(pokazany(), &pit36);
    for (int i = 0; i < 3; ++i)
        engine::ODRYSUJBIEAZACYFORMULARZ(); // every page's change block, as page changes run them

    EXPECT_EQ(pit36.W(73), suite::Decimal(2000));
    EXPECT_TRUE(z->Eksportuj() == zapisany) << "the set as its file holds it";
    QStringList niepowodzenia;
    for (const auto& s : dialogs->shown)
        if (s.kind == suite::ScriptedDialogs::Shown::Failure) niepowodzenia << s.text;
    EXPECT_TRUE(niepowodzenia.contains(
        QStringLiteral("Pit-36: nie można dokończyć obliczeń. Przekroczony zakres liczby.")))
        << niepowodzenia.join(u'|').toStdString();
    EXPECT_EQ(niepowodzenia.removeDuplicates(), 0) << niepowodzenia.join(u'|').toStdString();
}

// PIT-38 and PIT-39 take the revenue and costs of their own PIT/ZG copies only (not those of
// another return) and count them, also while another set is the open one.
TEST_F(ShippedForms, ReturnsTakeTheirOwnForeignAnnexes) {
    struct Case {
        const char* kod;
        int wlasnyWiersz, obcyWiersz;         // the PIT/ZG rows of this return and of another
        int przychod, koszty, dochod, liczba; // where the return shows them
    };
    const Case cases[] = {
        {"PIT38", 32, 30, 22, 23, 26, 67},
        {"PIT39", 36, 32, 20, 21, 23, 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        auto z = zestawZ(1, QString::fromLatin1(c.kod));
        engine::FormularzDane* wlasny = z->DodajFormularz(1, QStringLiteral("PITZG"));
        engine::FormularzDane* obcy = z->DodajFormularz(1, QStringLiteral("PITZG"));
        ASSERT_TRUE(wlasny && obcy);
        for (auto [zg, wiersz, przychod] :
             {std::tuple{wlasny, c.wlasnyWiersz, "5000"}, std::tuple{obcy, c.obcyWiersz, "700"}}) {
            zg->TSub(wiersz, 2, QString::fromLatin1(przychod));
            zg->TSub(wiersz, 3, QStringLiteral("1000"));
            zg->Oblicz();
        }
        auto inny = zestawZ(1, QString::fromLatin1(c.kod)); // now the open set
        ASSERT_NE(engine::session().oAktywneZestawienie, z);
        z->ObliczWszystko();
        const engine::FormularzDane& fd = *z->ZnajdzFormularz(1, QString::fromLatin1(c.kod));
        EXPECT_EQ(fd.Pole(c.przychod, 3), QStringLiteral("5000.00"));
        EXPECT_EQ(fd.Pole(c.koszty, 3), QStringLiteral("1000.00"));
        EXPECT_EQ(fd.Pole(c.dochod), QStringLiteral("4000.00"));
        EXPECT_EQ(fd.Pole(c.liczba), QStringLiteral("1"));
    }
}

// A contribution typed for the child relief's refund is kept beside the computed one and
// bounds the refund; with the options menu's manual contributions on it replaces the 2,000
// gathered from the return. One child, no tax: the whole relief of 1,112.04 is unused.
TEST_F(ShippedForms, TypedChildReliefContributionsAreKept) {
    struct Zeznanie {
        const char* kod;
        int wpisane, skladki, zwrot; // typed contributions, a contribution window, the refund
    };
    struct Case {
        bool reczne;
        const char* wpisane; // or nothing
        const char* skladki, *zwrot;
    };
    const Zeznanie zeznania[] = {{"PIT37", 125, 106, 129}, {"PIT36", 346, 188, 350}};
    const Case cases[] = {
        {false, nullptr, "2000.00", "1112.04"},
        {false, "800", "800.00", "800.00"},
        {true, "800", "800.00", "800.00"},
        {true, "1500", "1500.00", "1112.04"},
    };
    for (const Zeznanie& r : zeznania)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(r.kod) + (c.reczne ? " manual " : " gathered ") + (c.wpisane ? c.wpisane : "-"));
            auto z = zestawZ(1, QString::fromLatin1(r.kod));
            z->lReczneSkladkiUbezpieczenDlaOdliczenDzieci = c.reczne;
            z->aDzieci = {engine::FormularzZestawienie::PustyWierszDzieci()};
            engine::FormularzDane& fd = *z->ZnajdzFormularz(1, QString::fromLatin1(r.kod));
            fd.PSub(r.skladki, 2, suite::Decimal(2000));
            fd.Oblicz();
            if (c.wpisane) {
                fd.T(r.wpisane, QString::fromLatin1(c.wpisane));
                fd.Oblicz(r.wpisane, 1);
            }
            fd.Oblicz(); // a later computation of the whole form keeps it
            EXPECT_EQ(fd.Pole(r.wpisane), QString::fromLatin1(c.skladki));
            EXPECT_EQ(fd.Pole(r.zwrot), QString::fromLatin1(c.zwrot));
        }
}

// PIT/D and PIT-2K count on the return they go with (nPitDGdzie 3 PIT-37, 2 PIT-36), and
// outside a joint set only on the return of the person they belong to (nPitDKogo), as only
// that return's e-declaration attaches them.
TEST_F(ShippedForms, PitDCountsOnlyWhereItIsAttached) {
    struct Zeznanie {
        const char* kod;
        int gdzie, pitD, pit2K; // its nPitDGdzie, its count positions
    };
    struct Case {
        int mode, osoba;
        bool tuGdzie; // nPitDGdzie names this return
        int kogo;
        bool liczy;
    };
    const Zeznanie zeznania[] = {{"PIT37", 3, 140, 139}, {"PIT36", 2, 451, 452}};
    const Case cases[] = {{1, 1, true, 1, true},  {1, 1, false, 1, false}, {2, 1, true, 2, true},
                          {3, 1, true, 2, false}, {3, 2, true, 2, true},   {3, 2, false, 2, false}};
    for (const Zeznanie& r : zeznania)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << r.kod << " mode " << c.mode << " person " << c.osoba
                                            << (c.tuGdzie ? " here" : " elsewhere") << " kogo " << c.kogo);
            auto z = zestawZ(c.mode, QString::fromLatin1(r.kod));
            z->lPitD = true;
            z->lPit2K = true;
            z->nPitDGdzie = c.tuGdzie ? r.gdzie : 5 - r.gdzie;
            z->nPitDKogo = c.kogo;
            engine::FormularzDane& fd = *z->ZnajdzFormularz(c.osoba, QString::fromLatin1(r.kod));
            fd.Oblicz();
            const QString liczba = c.liczy ? QStringLiteral("1") : QStringLiteral("0");
            EXPECT_EQ(fd.Pole(r.pitD), liczba);
            EXPECT_EQ(fd.Pole(r.pit2K), liczba);
        }
}

// The annexes as shipped: each declares its record, builds its e-declaration, and its record's
// open block shows its own window (form type, caption, tabs, colours); the capital returns
// build theirs too. An annex the program does not install fails here.
TEST_F(ShippedForms, AnnexesInstallTheirRecordsWindowsAndEDeclarations) {
    for (const char* kod : {"PIT38", "PIT39"}) {
        const engine::FormDef* d = program->registry().find(QString::fromLatin1(kod));
        ASSERT_NE(d, nullptr) << kod;
        EXPECT_TRUE(d->eDeclaration) << kod;
    }
    struct Case {
        const char* kod;
        int typ;
        const char* tytul;
        int zakladek;
    };
    const Case cases[] = {{"PITD", 3, "PIT/D", 2},   {"PIT2K", 7, "PIT-2K", 1},    {"PITM", 5, "PIT/M", 1},
                          {"PITDS", 21, "PIT/DS", 4}, {"PITMIT", 22, "PIT/MIT", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        const QString kod = QString::fromLatin1(c.kod);
        const engine::FormDef* d = program->registry().find(kod);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->declare);
        EXPECT_TRUE(d->eDeclaration);

        auto z = nowyZestaw(1);
        z->lPit36[1] = true;
        z->lPitM[1] = true;
        z->lPitD = z->lPit2K = true;
        z->nPitDKogo = 1;
        z->nPitDGdzie = 2;
        z->StworzFormularze();
        for (const char* kopia : {"PITDS", "PITMIT"})
            ASSERT_NE(z->DodajFormularz(1, QString::fromLatin1(kopia), QStringLiteral("PIT36")), nullptr);
        engine::FormularzDane* fd = z->ZnajdzFormularz(1, kod);
        ASSERT_NE(fd, nullptr);
        EXPECT_TRUE(fd->bOblicz);
        ASSERT_TRUE(fd->bUruchom);
        engine::ZakonczenieFormularza();
        fd->Uruchom();
        ASSERT_EQ(pokazany(), fd);
        const engine::OknoFormularza& o = engine::oknoFormularza();
        EXPECT_EQ(o.TypFormularza, c.typ);
        EXPECT_EQ(qobject_cast<QLineEdit*>(engine::GrupaZakladek::pasek().oFormularz)->text(),
                  QString::fromUtf8(c.tytul));
        EXPECT_EQ(testsupport::pasekStron().liczbaZakladek(), c.zakladek);
        EXPECT_EQ(engine::session().F.size(), c.zakladek);
        EXPECT_EQ(o.FormSzary, engine::kolorRGB(220, 220, 220));
        EXPECT_EQ(o.FormCiemny, engine::kolorRGB(150, 150, 150));
        EXPECT_EQ(o.FormKolor, engine::kolorRGB(220, 220, 220));
    }
}

} // namespace
