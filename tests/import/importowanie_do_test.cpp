// The import choice and the personal-data import from a saved set, driven by a script over a
// set file written by the program's own writer.
#include "document/SetFile.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "import/Importowanie.h"
#include "import/ImportowanieDO.h"
#include "import/ImportowanieWybor.h"
#include "suite/gui/PolaKreatora.h"
#include "tests/support/DbfWriter.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ScriptedEnv.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using importowanie::ImportowanieDO;
using importowanie::ImportowanieWybor;
using Ruch = suite::SkryptKreatora::Ruch;

// One case of the choice test: the set's mode in nSklada (the case names use 1 alone, 2 jointly, 3
// separately), both persons' return flags and whether the choice page must appear.
struct Oferta {
    const char* name;
    int tryb;
    // Index 0 to 3 of each array is copied in that order into lPit28, lPit36, lPit36L and lPit37
    // by the test below.
    std::array<bool, 4> podatnik, malzonek; // PIT-28, PIT-36, PIT-36L, PIT-37
    bool wybor;                            // the choice page is shown
};

// Starts the scripted environment and installs a SkryptKreatora as the wizard window; the window
// that was there before is kept and put back in TearDown, so later tests do not run against this
// script.
class Wybor : public ::testing::TestWithParam<Oferta> {
  protected:
    testsupport::ScriptedEnv env;
    // Non-owning pointer into the script handed to setOknoKreatora; it stays valid only while that
    // script is installed, that is until TearDown.
    suite::SkryptKreatora* skrypt = nullptr;
    std::unique_ptr<suite::OknoKreatora> poprzednie;
    void SetUp() override {
        env.start();
        auto s = std::make_unique<suite::SkryptKreatora>();
        skrypt = s.get();
        // setOknoKreatora hands back the window it replaces; it is held in poprzednie only so that
        // TearDown can restore it.
        poprzednie = suite::setOknoKreatora(std::move(s));
    }
    void TearDown() override { suite::setOknoKreatora(std::move(poprzednie)); }
};

// Each case is run twice, once picking the first option and once the second, and checks whether
// the choice page was visited and which single follow-up ran.
TEST_P(Wybor, OffersTheAccountingImportOnlyForAReturnItFills) {
    const Oferta& c = GetParam();
    std::shared_ptr<engine::FormularzZestawienie> z = env.set();
    z->nSklada = c.tryb;
    // Persons are indexed from 1: row 1 is the taxpayer and row 2 the spouse.
    for (int p : {1, 2}) {
        const auto& f = p == 1 ? c.podatnik : c.malzonek;
        z->lPit28[p] = f[0], z->lPit36[p] = f[1], z->lPit36L[p] = f[2], z->lPit37[p] = f[3];
    }
    // The choice reads the active set from the session, so the flags must be in place before
    // wykonaj runs.
    engine::session().oAktywneZestawienie = z;
    for (const bool pierwszy : {true, false}) {
        QStringList uruchomione;
        ImportowanieWybor* wybor = nullptr;
        bool otwartyPrzyNastepnym = false;
        // The follow-up starts only once the choice's window is gone.
        const auto nastepny = [&](const char* nazwa) {
            // nazwa is copied into the inner lambda because the outer call's parameter is gone
            // when the follow-up runs; wybor is taken by reference so the callback sees the
            // pointer set just below.
            return [&, nazwa] {
                otwartyPrzyNastepnym = wybor->otwarty();
                uruchomione << QString::fromLatin1(nazwa);
            };
        };
        // The first callback stands for the accounting import, the second for the personal-data
        // import.
        ImportowanieWybor w({nastepny("Importowanie"), nastepny("ImportowanieDO")});
        wybor = &w;
        skrypt->kroki.clear();
        // The moves are taken in order: pick one option, then Next.
        skrypt->ruchy = {pierwszy ? Ruch::Pierwszy : Ruch::Drugi, Ruch::Dalej};
        w.wykonaj();
        EXPECT_EQ(skrypt->kroki.contains(QStringLiteral("WybierzImportowanie")), c.wybor);
        // false here proves the follow-up ran only after the choice's window had closed, not from
        // inside it.
        EXPECT_FALSE(otwartyPrzyNastepnym);
        EXPECT_FALSE(w.otwarty());
        // A hidden page always leads to the personal-data import. Example: AlonePit37 has wybor
        // false, so both passes expect "ImportowanieDO"; AlonePit28 shows the page, so the first
        // pass expects "Importowanie".
        const QString oczekiwany = c.wybor && pierwszy ? QStringLiteral("Importowanie") : QStringLiteral("ImportowanieDO");
        EXPECT_EQ(uruchomione, QStringList{oczekiwany});
    }
}

// In mode 2 only the taxpayer's flags count: JointSpouseFlagsNotLooked gives the spouse every flag
// yet shows no page. JointPit36LOnly hides the page while AlonePit36L shows it. The generator
// names each test after its case's name.
INSTANTIATE_TEST_SUITE_P(
    Import, Wybor,
    ::testing::Values(Oferta{"AlonePit37", 1, {false, false, false, true}, {}, false},
                      Oferta{"AlonePit36L", 1, {false, false, true, false}, {}, true},
                      Oferta{"AlonePit28", 1, {true, false, false, false}, {}, true},
                      Oferta{"JointPit36LOnly", 2, {false, false, true, false}, {}, false},
                      Oferta{"JointPit36", 2, {false, true, false, false}, {}, true},
                      Oferta{"JointSpouseFlagsNotLooked", 2, {false, false, false, true}, {true, true, true, false}, false},
                      Oferta{"SeparatelySpousePit28", 3, {false, false, false, true}, {true, false, false, false}, true},
                      Oferta{"SeparatelyNeither", 3, {false, false, false, true}, {false, false, false, true}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The script is given no moves, so the choice is closed at once and neither callback may run.
TEST(ImportWybor, ClosingTheChoiceRunsNothing) {
    testsupport::ScriptedEnv env;
    env.start();
    auto s = std::make_unique<suite::SkryptKreatora>();
    auto poprzednie = suite::setOknoKreatora(std::move(s));
    std::shared_ptr<engine::FormularzZestawienie> z = env.set();
    z->lPit28[1] = true;
    engine::session().oAktywneZestawienie = z;
    int uruchomione = 0;
    ImportowanieWybor w({[&] { ++uruchomione; }, [&] { ++uruchomione; }});
    w.wykonaj(); // the script cancels at once
    EXPECT_EQ(uruchomione, 0);
    // EXPECT failures do not return early, so this restore is always reached.
    suite::setOknoKreatora(std::move(poprzednie));
}

// Each import wizard's window: its title and the heading it gives for over its steps.
TEST(ImportWindows, TitlesAndHeadings) {
    // Building the wizards needs an active set holding a return, hence the PIT-28 flag.
    testsupport::ScriptedEnv env;
    env.start();
    auto poprzednie = suite::setOknoKreatora(std::make_unique<suite::SkryptKreatora>());
    std::shared_ptr<engine::FormularzZestawienie> z = env.set();
    z->lPit28[1] = true;
    engine::session().oAktywneZestawienie = z;
    ImportowanieWybor wybor({[] {}, [] {}});
    ImportowanieDO dane([] {});
    importowanie::Importowanie import{importowanie::Otoczenie{}};
    // The tuple holds references to the wizards declared above, which outlive the loop.
    const std::tuple<const suite::Kreator&, QString, QString> okna[] = {
        {wybor, "Importowanie", "Importowania"},
        {dane, "Importowanie danych osobowych", "Importowania danych osobowych"},
        {import, "Importowanie danych", "Importowanie danych"},
    };
    // The third wizard's heading equals its title, unlike the other two.
    for (const auto& [k, tytul, naglowek] : okna) {
        EXPECT_EQ(k.tytul(), tytul);
        EXPECT_EQ(k.naglowek(), naglowek);
    }
    // The set is dropped again so it does not stay active for the tests that follow.
    engine::session().oAktywneZestawienie.reset();
    suite::setOknoKreatora(std::move(poprzednie));
}

// Fills items 1 to 30 with "surname-number", for example "Kowalski-5", so every item differs
// between two persons. It then puts the first name in item 4, the surname in item 3 and the four
// address parts in items 18 to 21. This lets a whole-record comparison catch any item that was not
// copied.
engine::DaneOsobowe osoba(const char* imie, const char* nazwisko, std::array<const char*, 4> adres) {
    engine::DaneOsobowe d;
    for (int i = 1; i <= 30; ++i) d[i] = QStringLiteral("%1-%2").arg(QString::fromUtf8(nazwisko)).arg(i);
    d[4] = QString::fromUtf8(imie);
    d[3] = QString::fromUtf8(nazwisko);
    for (int i = 0; i < 4; ++i) d[18 + i] = QString::fromUtf8(adres[std::size_t(i)]);
    return d;
}

// Each test opens a set in z, writes a saved set file into dir and runs ImportowanieDO through
// uruchom. The options, lines and shown count are collected while the wizard runs.
class DaneOsobowe : public ::testing::Test {
  protected:
    testsupport::ScriptedEnv env;
    QTemporaryDir dir;
    suite::SkryptKreatora* skrypt = nullptr;
    std::unique_ptr<suite::OknoKreatora> poprzednie;
    std::shared_ptr<engine::FormularzZestawienie> z;
    // Jan's third address part is empty and Ewa's address is wholly empty; PersonLines depends on
    // both.
    const engine::DaneOsobowe jan = osoba("Jan", "Kowalski", {"Długa", "1", "", "Kraków"});
    const engine::DaneOsobowe ewa = osoba("Ewa", "Kowalska", {"", "", "", ""});
    QStringList linie, linieSposobu, opcje; // of the last page, of the choice page
    // Counts calls of the callback given to ImportowanieDO.
    int pokazano = 0;

    void SetUp() override {
        env.start();
        auto s = std::make_unique<suite::SkryptKreatora>();
        skrypt = s.get();
        poprzednie = suite::setOknoKreatora(std::move(s));
        // Every test starts from an open mode-1 set; tests that need another mode call otworz
        // again, which replaces z.
        otworz(1);
    }
    void TearDown() override { suite::setOknoKreatora(std::move(poprzednie)); }

    // Makes a fresh set with the taxpayer's PIT-37 and its forms, and makes it active. z keeps it
    // so a test can read aDaneOsobowe after the import.
    void otworz(int tryb) {
        z = env.set();
        z->nSklada = tryb;
        z->lPit37[1] = true;
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
    }

    // A set saved by the program in the mode with these persons.
    QString zapisany(int tryb, bool dwie) {
        // A separate set from the open one; only its exported, encoded bytes reach the file.
        auto s = env.set();
        s->nSklada = tryb;
        s->lPit37[1] = true;
        s->StworzFormularze();
        s->aDaneOsobowe[1] = jan;
        if (dwie) s->aDaneOsobowe[2] = ewa;
        // Each call writes the same name, so a later call overwrites the file of an earlier one.
        const QString plik = dir.path() + QStringLiteral("/zeszly.pit");
        testsupport::DbfWriter::put(plik, document::zakodujPlikZestawu({}, s->Eksportuj()));
        return plik;
    }

    // Runs the wizard with the file typed and the option chosen (0: the first).
    void uruchom(const QString& plik, const QString& opcja = {}) {
        ImportowanieDO w([this] { ++pokazano; });
        // dynamic_cast leaves the field untyped when the first step holds some other element.
        if (auto* pole = dynamic_cast<suite::PoleKreatora*>(w.oKrok()->element())) pole->ustawDana(plik);
        // Runs on every step change but acts only while the wizard is open and on the
        // WybierzSposob page. The value set is the row index plus one: "Zaimportuj małżonka jako
        // małżonka", at index 5 of the six options, gives 6. An empty opcja keeps the page's
        // default.
        w.poZmianie = [this, &w, opcja] {
            const suite::KrokKreatora* k = w.oKrok();
            if (!w.otwarty() || !k || k->id() != u"WybierzSposob") return;
            linieSposobu = k->linie();
            auto* lista = static_cast<suite::POLEZWIJANE*>(k->element());
            opcje.clear();
            for (int i = 0; i < lista->lista()->count(); ++i) opcje << lista->lista()->itemText(i);
            if (!opcja.isEmpty()) lista->ustawDana(lista->lista()->findText(opcja) + 1);
        };
        skrypt->kroki.clear();
        // Next past the file, Next past the choice, Back on the completion page and Next again.
        skrypt->ruchy = {Ruch::Dalej, Ruch::Dalej, Ruch::Wstecz, Ruch::Dalej};
        w.wykonaj();
        // Reads the page the wizard ended on; with no step the list stays empty.
        linie = w.oKrok() ? w.oKrok()->linie() : QStringList();
    }
};

// The offered options depend on both the saved mode and the open mode. Example: one saved person
// into an open mode-2 set offers only pp and pm. A saved mode-2 set opened in mode 1 offers pp and
// mp.
TEST_F(DaneOsobowe, OptionsByRowsAndMode) {
    const QString pp = QStringLiteral("Zaimportuj podatnika jako podatnika"), pm = QStringLiteral("Zaimportuj podatnika jako małżonka"),
                  mp = QStringLiteral("Zaimportuj małżonka jako podatnika"), mm = QStringLiteral("Zaimportuj małżonka jako małżonka"),
                  oba = QStringLiteral("Zaimportuj podatnika jako podatnika, a małżonka jako małżonka"),
                  zamiana = QStringLiteral("Zaimportuj podatnika jako małżonka, a małżonka jako podatnika");
    const struct {
        int zapisany, otwarty;
        QStringList opcje;
    } przypadki[] = {
        {1, 1, {pp}},
        {1, 2, {pp, pm}},
        {1, 3, {pp, pm}},
        {2, 1, {pp, mp}},
        {2, 2, {oba, zamiana, pp, pm, mp, mm}},
        {3, 3, {oba, zamiana, pp, pm, mp, mm}},
    };
    for (const auto& p : przypadki) {
        // The trace shows saved and open mode as two digits, for example 21.
        SCOPED_TRACE(p.zapisany * 10 + p.otwarty);
        otworz(p.otwarty);
        // The spouse is saved only when the saved mode is above 1.
        uruchom(zapisany(p.zapisany, p.zapisany > 1));
        EXPECT_EQ(opcje, p.opcje);
    }
}

// The persons shown: the empty flat number leaves two blanks; no address, no line.
TEST_F(DaneOsobowe, PersonLines) {
    otworz(2);
    uruchom(zapisany(2, true));
    EXPECT_EQ(linieSposobu, (QStringList{QStringLiteral("Proszę podać sposób zaimportowania danych."), QStringLiteral("Podatnik: Jan Kowalski"),
                                  QStringLiteral("Długa 1  Kraków"), QStringLiteral("Małżonek: Ewa Kowalska")}));
}

// Whole-record equality checks all 30 items of both rows, so one item left uncopied fails the
// test.
TEST_F(DaneOsobowe, SwapCopiesEveryItemCrosswise) {
    otworz(2);
    uruchom(zapisany(2, true), QStringLiteral("Zaimportuj podatnika jako małżonka, a małżonka jako podatnika"));
    EXPECT_EQ(z->aDaneOsobowe[1], ewa);
    EXPECT_EQ(z->aDaneOsobowe[2], jan);
    EXPECT_EQ(pokazano, 1) << "the form shown is opened again";
    EXPECT_EQ(skrypt->kroki.last(), QStringLiteral("ImportowanieZakonczone"));
    EXPECT_EQ(linie, QStringList{QStringLiteral("Importowanie danych osobowych zostało zakończone!")});
}

TEST_F(DaneOsobowe, OneRowLeavesTheOtherAsItWas) {
    otworz(2);
    // A mark in the taxpayer's surname item must survive an import that writes only the spouse's
    // row.
    z->aDaneOsobowe[1][3] = QStringLiteral("Zostaje");
    uruchom(zapisany(2, true), QStringLiteral("Zaimportuj małżonka jako małżonka"));
    EXPECT_EQ(z->aDaneOsobowe[2], ewa);
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Zostaje"));
}

// The completion page offers no Back: Next again would copy once more over what the user may
// since have typed... the script's Back there is refused and the wizard ends.
TEST_F(DaneOsobowe, CompletionHasNoBack) {
    // The recorded steps hold no second WybierzSposob: the script's Back on the completion page
    // had no effect.
    uruchom(zapisany(1, false));
    EXPECT_EQ(skrypt->kroki, (QStringList{QStringLiteral("WskazPlik"), QStringLiteral("WybierzSposob"),
                                          QStringLiteral("ImportowanieZakonczone")}));
}

TEST_F(DaneOsobowe, AFileNameWithBreaksAndBlanksIsReadAsTyped) {
    // Leading blanks and a trailing CR LF around the path still reach the saved file.
    uruchom(QStringLiteral("  ") + zapisany(1, false) + QStringLiteral("\r\n"));
    EXPECT_EQ(z->aDaneOsobowe[1], jan);
}

TEST_F(DaneOsobowe, FilesThatCannotBeReadAreRefusedWithTheReason) {
    const QString plik = dir.path() + QStringLiteral("/plik.pit");
    // The format version follows the magic and the array's head: a later one is refused.
    QByteArray nowszy = document::zakodujPlikZestawu({}, env.set()->Eksportuj());
    // Pins the two bytes so that the edit of byte 9 below changes the version; if the encoder's
    // layout moves, the test stops here instead of testing nothing.
    ASSERT_EQ(nowszy.mid(8, 2), QByteArray("\x83\x01", 2));
    nowszy[9] = 2;
    const struct {
        const char* name;
        QString plik;
        QByteArray tresc; // written when not empty
        QString powod;    // the reader's line; empty: none
    } przypadki[] = {
        {"empty name", QString(), {}, {}},
        {"damaged", plik, QByteArray("TXZESTAW\x01\x02", 10), QStringLiteral("Plik jest uszkodzony lub nie jest plikiem zestawienia.")},
        {"newer", dir.path() + QStringLiteral("/nowszy.pit"), nowszy, QStringLiteral("Próba wczytania zestawienia z nowszej wersji programu.")},
        {"missing", dir.path() + QStringLiteral("/brak.pit"), {}, QStringLiteral("Nie można odczytać pliku.")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.name);
        // An empty tresc writes nothing, so the "missing" file never exists and the empty name
        // names no file.
        if (!p.tresc.isEmpty()) testsupport::DbfWriter::put(p.plik, p.tresc);
        const engine::DaneOsobowe przed = z->aDaneOsobowe[1];
        uruchom(p.plik);
        // Each failure goes from the file page straight to the error page, and the taxpayer's row
        // is left as it was.
        EXPECT_EQ(skrypt->kroki, (QStringList{QStringLiteral("WskazPlik"), QStringLiteral("BladImportowania")}));
        QStringList oczekiwane{QStringLiteral("Importowanie danych osobowych zakończyło się niepowodzeniem."),
                               QStringLiteral("Błąd podczas czytania zestawu deklaracji podatkowych")};
        // The empty-name case has no reader line, so only the two fixed lines are expected.
        if (!p.powod.isEmpty()) oczekiwane << p.powod;
        EXPECT_EQ(linie, oczekiwane);
        EXPECT_EQ(z->aDaneOsobowe[1], przed);
    }
}

TEST_F(DaneOsobowe, NoOpenSet) {
    engine::session().oAktywneZestawienie.reset();
    // Without an active set the wizard starts on the error page, whose second line gives the
    // reason.
    ImportowanieDO w;
    EXPECT_EQ(w.oKrok()->id(), QStringLiteral("BladImportowania"));
    EXPECT_EQ(w.oKrok()->linie().value(1), QStringLiteral("Brak otwartego zestawienia."));
}

} // namespace
