// The e-declarations list window over a set with real PIT-37 returns: opening builds or compares,
// the rows and the multi-function button follow the sending state, rebuilding keeps what was
// sent, and the signing, saving and authorisation-data windows lead where they should.
#include "edeclaration/sending/PlanEDeklaracji.h"

#include "edeclaration/EDeklaracjaInterfejs.h"
#include "edeclaration/sending/PodpisDanymi.h"
#include "editions/2018/Edition2018.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "suite/Value.h"
#include "suite/gui/PolaKreatora.h"
#include "tests/edeclaration/EDeclarationFixture.h"
#include "tests/support/GuiEnvironment.h"

#include <QDialog>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <stdexcept>

using engine::EDeklaracja;
using engine::FormularzZestawienie;
using sending::PlanEDeklaracji;
using Shown = suite::ScriptedDialogs::Shown;

namespace {

// Notice after the first build. In the 2019 program it comes with kSchematOK; in 2018 kPodglad2018
// is appended to the same message.
const QString kUtworzono =
    QStringLiteral("Stworzono e-deklaracje na podstawie bieżących formularzy. Jeśli będziesz "
                   "chciał stworzyć je ponownie, wybierz opcję \"Stwórz\".");
// The schema-check result that the 2019 program shows after each build.
const QString kSchematOK = QStringLiteral("Struktura pliku XML jest prawidłowa \r\n\r\nPIT-37(26)_v2-0E.xsd");
// Question asked before every e-declaration is rebuilt; answering No leaves the set as it was.
const QString kPytanieWszystkie = QStringLiteral(
    "Chcesz stworzyć wszystkie e-deklaracje ponownie. Może to spowodować utratę zawartych w nich danych oraz "
    "informacji o tym czy został wysłane. Czy chcesz kontynuować?");
// Question asked after an external signature, offering the send window.
const QString kDoWysylki = QStringLiteral("Czy chcesz przejść do okna wysyłania?");
const QString kPodglad2018 = QStringLiteral(
    "\r\n\r\nMożesz sprawdzić poprawność danych w e-deklaracji korzystając z przycisku \"Podgląd\".");

// Compares the whole label, ampersands included. Callers click the result without a null check, so
// the label must match exactly.
QPushButton* przycisk(QWidget* okno, const QString& napis) {
    for (QPushButton* b : okno->findChildren<QPushButton*>())
        if (b->text() == napis) return b;
    return nullptr;
}

// Fixture over a real set of the given edition, 2019 by default. It swaps the preview hook for a
// recorder, and its destructor puts back every global hook it or the tests changed.
struct Lista : ::testing::Test {
    edecltest::Env env;
    std::shared_ptr<FormularzZestawienie> z;
    QStringList podglady; // preview and notes windows shown
    QList<QSize> rozmiary; // their sizes
    QList<int> ileWierszy; // and their rows
    QStringList ostatnieWiersze; // the first text of each row of the last window
    QStringList wysylka;  // calls of the registered send window and gateway operations
    QPointer<PlanEDeklaracji> okno;
    edeclaration::EDeklaracjaInterfejs::Pokaz dawnyPokaz;

    // ustawPokazywanie returns the previous hook, which is kept so the destructor can restore it.
    explicit Lista(const suite::Edition& e = editions::edition2019()) : env(e) {
        dawnyPokaz = edeclaration::EDeklaracjaInterfejs::ustawPokazywanie(
            [this](const edeclaration::EDeklaracjaInterfejs& o) {
                // Records the window kind, taken from lUwagi, the size of the built widget and the
                // row count. ostatnieWiersze is cleared first, so it only ever holds the rows of
                // the latest window.
                podglady << (o.lUwagi ? "uwagi" : "podgląd");
                rozmiary << o.zbuduj()->size();
                ileWierszy << int(o.wiersze().size());
                ostatnieWiersze.clear();
                for (const auto& w : o.wiersze())
                    ostatnieWiersze << (w.aPola.empty() ? QString() : w.aPola[0].opis.cWartosc);
            });
    }
    ~Lista() override {
        // QPointer is null if the window is already gone, and deleting null does nothing.
        delete okno.data();
        // Empty send actions, so a later test clicking the multi-function button gets the "not
        // available" failure again.
        sending::akcjeWysylki() = {};
        PlanEDeklaracji::ustawWyborZMenu({});
        PlanEDeklaracji::ustawUruchamianieOkna({});
        edeclaration::EDeklaracjaInterfejs::ustawPokazywanie(dawnyPokaz);
        // Clears the session's open set so the next test does not start with this one.
        engine::session().oAktywneZestawienie.reset();
    }

    // tryb goes to composeSet. In the tests, modes 1 and 2 give one e-declaration and mode 3 gives
    // two, PIT37 1 and PIT37 2. Computing before the set becomes the session's set makes the first
    // opening's build up to date.
    void zestaw(int tryb) {
        z = env.set();
        edecltest::composeSet(*z, tryb, false);
        z->ObliczWszystko(); // as the forms stand after editing: the first build is up to date
        engine::session().oAktywneZestawienie = z;
    }
    // The set saved and opened again, as the session's open set.
    void wczytajPonownie() {
        // Round-trips the set through Eksportuj and Importuj into a fresh object. z and the
        // session both point at the reloaded set, so the window opens that one.
        std::shared_ptr<FormularzZestawienie> r = env.set();
        ASSERT_TRUE(r->Importuj(suite::Value(z->Eksportuj())));
        z = r;
        engine::session().oAktywneZestawienie = z;
    }
    PlanEDeklaracji& otworz() {
        // Each opening deletes the earlier window and clears the recorded dialogs, so teksty
        // reports only what this opening showed. init works on the session's open set.
        delete okno.data();
        env.dialogs->shown.clear();
        okno = PlanEDeklaracji::init();
        EXPECT_NE(okno, nullptr);
        return *okno;
    }
    // OknoWysylki records "okno " plus the chosen e-declaration's cNazwaID, or "-" when none is
    // chosen; the other two record their names.
    void rejestrujWysylke() {
        sending::akcjeWysylki().OknoWysylki = [this](const sending::KontekstListy& k) {
            wysylka << QStringLiteral("okno ") + (k.wybrana() ? k.wybrana()->cNazwaID : QStringLiteral("-"));
        };
        sending::akcjeWysylki().wyslij = [this](const sending::KontekstListy&) { wysylka << "wyslij"; };
        sending::akcjeWysylki().sprawdz = [this](const sending::KontekstListy&) { wysylka << "sprawdz"; };
    }
    // Texts of the shown dialogs of one kind, in the order they were shown.
    QStringList teksty(Shown::Kind rodzaj) const {
        QStringList t;
        for (const Shown& s : env.dialogs->shown)
            if (s.kind == rodzaj) t << s.text;
        return t;
    }
    // Row texts as displayed, including status prefixes and change markers.
    QStringList wiersze() const {
        QStringList w;
        for (int i = 0; i < okno->oLista->count(); ++i)
            w << okno->oLista->item(i)->text();
        return w;
    }
    engine::FormularzDane* pit37(int osoba) { return z->ZnajdzFormularz(osoba, QStringLiteral("PIT37")); }
    // Bodies both editions' programs run.
    void przyciskWedlugStanu();
    // Bodies shared by both fixtures, so the 2019 and 2018 programs are held to the same rows,
    // buttons and rebuild rules.
    void wybranaPonownie();
};

} // namespace

TEST_F(Lista, OpeningBuildsOnceThenReportsWhatChangedInTheForms) {
    const QString zmiana =
        QStringLiteral("Wykryto zmianę w formularzu/ach, której nie ma w istniejących e-deklaracjach.");
    const QString dodany = QStringLiteral(
        "Wykryto nowy formularz/e, którego nie ma w zestawieniu e-deklaracji (został dodany).");
    const QString oba =
        QStringLiteral("Wykryto nowy formularz/e, którego nie ma w zestawieniu e-deklaracji (został "
                       "dodany) oraz wykryto zmianę w formularzach, której nie ma w istniejących "
                       "e-deklaracjach.");
    const QString jedna =
        QStringLiteral("\r\n\r\nJeśli chcesz przegenerować e-deklaracje, wybierz opcję \"Stwórz\".");
    const QString kilka = QStringLiteral("\r\n\r\nJeśli chcesz przegenerować wszystkie e-deklaracje, wybierz "
                                         "opcję \"Stwórz\\Wszystkie\".\r\nJeśli "
                                         "chcesz przegenerować tylko zmienioną e-deklaracje, wybierz ją, a "
                                         "następnie opcję \"Stwórz\\Wybraną\".");
    // Changing field 40 of the first PIT37 makes its built document stale. Popping the second
    // e-declaration makes its form look newly added. The advice differs with the count: "jedna"
    // for one e-declaration, "kilka" for two.
    struct Przypadek {
        const char* opis;
        int tryb;
        bool zmienPierwszy;
        bool usunDrugi;
        QStringList komunikaty;
    };
    const Przypadek tabela[] = {
        {"unchanged", 1, false, false, {}},
        {"one changed", 1, true, false, {zmiana + jedna}},
        {"one missing", 3, false, true, {dodany + kilka}},
        {"changed and missing", 3, true, true, {oba + kilka}},
    };
    for (const Przypadek& p : tabela) {
        SCOPED_TRACE(p.opis);
        zestaw(p.tryb);
        otworz();
        // The first opening builds and then checks the schema.
        EXPECT_EQ(teksty(Shown::Information), (QStringList{kUtworzono, kSchematOK}));
        ASSERT_EQ(z->aEDeklaracje.size(), std::size_t(p.tryb == 3 ? 2 : 1));
        if (p.zmienPierwszy) pit37(1)->T(40, QStringLiteral("61000.00"));
        if (p.usunDrugi) z->aEDeklaracje.pop_back();
        // The second opening compares with the forms instead of building.
        otworz();
        EXPECT_EQ(teksty(Shown::Information), p.komunikaty);
        // The missing one is rebuilt and added, so the row count is back to the original.
        EXPECT_EQ(wiersze().size(), p.tryb == 3 ? 2 : 1) << "a missing e-declaration is added";
        EXPECT_EQ(wiersze().first().contains(QStringLiteral("(wykryto zmianę")), p.zmienPierwszy)
            << wiersze().first().toStdString();
    }
}

// The forms are typed in but never computed. Opening must compute them before building, which the
// test shows by rebuilding after ObliczWszystko and getting the same text.
TEST_F(Lista, TheFirstBuildComputesTheFormsFirst) {
    for (int tryb : {1, 2}) {
        SCOPED_TRACE(tryb);
        z = env.set();
        edecltest::composeSet(*z, tryb, false); // typed in, never computed
        engine::session().oAktywneZestawienie = z;
        otworz();
        ASSERT_EQ(z->aEDeklaracje.size(), 1u);
        const QString zbudowana = z->aEDeklaracje[0]->tekstDokumentu();
        z->ObliczWszystko();
        z->StworzEDeklaracje(pit37(1));
        EXPECT_EQ(zbudowana, z->aEDeklaracje[0]->tekstDokumentu());
    }
}

// The same in both programs.
void Lista::przyciskWedlugStanu() {
    struct Przypadek {
        int status;
        const char* przedrostek;
        const char* napis;
        QStringList wywolania;
    };
    // For each status: the row prefix, the button label and the calls a click makes. Statuses 1
    // and 2 open the send window and then send or check; statuses 3 to 5 only open the window.
    const Przypadek tabela[] = {
        {1, "(podpisana) ", "Wyślij", {"okno PIT37 1", "wyslij"}},
        {2, "(wysłana, jeszcze nie zatwierdzona) ", "Potwierdź", {"okno PIT37 1", "sprawdz"}},
        {3, "(błąd w przetwarzaniu) ", "Stan wysyłki", {"okno PIT37 1"}},
        {4, "(zatwierdzona) ", "Stan wysyłki", {"okno PIT37 1"}},
        {5, "(wysłana zewnętrznie) ", "Stan wysyłki", {"okno PIT37 1"}},
    };
    zestaw(1);
    PlanEDeklaracji& o = otworz();
    // A fresh, unsigned e-declaration offers signing, bound to F5.
    EXPECT_EQ(o.oPrzyciskWielofunkcyjny->text(), QStringLiteral("Podpisz i wyślij"));
    EXPECT_EQ(o.oPrzyciskWielofunkcyjny->shortcut(), QKeySequence(Qt::Key_F5));
    // The row text at status 0 has no prefix, so each status's expected row is its prefix plus
    // this text.
    const QString nazwa = wiersze().first();
    for (const Przypadek& p : tabela) {
        z->aEDeklaracje[0]->oWysylka.nStatus = p.status;
        // Setting the status directly changes nothing on screen until UaktualnijListe refreshes
        // the rows and the button.
        o.UaktualnijListe();
        EXPECT_EQ(wiersze().first(), QString::fromUtf8(p.przedrostek) + nazwa);
        EXPECT_EQ(o.oPrzyciskWielofunkcyjny->text(), QString::fromUtf8(p.napis));

        // Until the gateway module registers its operations the user is told they are missing.
        env.dialogs->shown.clear();
        o.oPrzyciskWielofunkcyjny->click();
        EXPECT_EQ(teksty(Shown::Failure),
                  QStringList{QStringLiteral(
                      "Wysyłka e-deklaracji do bramki nie jest dostępna w tej wersji programu.")});
        // With recorders registered, the same click runs the operations. Clearing them at the end
        // of the pass makes the next status hit the failure path first again.
        rejestrujWysylke();
        wysylka.clear();
        o.oPrzyciskWielofunkcyjny->click();
        EXPECT_EQ(wysylka, p.wywolania) << p.status;
        sending::akcjeWysylki() = {};
    }
}

TEST_F(Lista, RowsAndTheMultiFunctionButtonFollowTheSendingState) {
    przyciskWedlugStanu();
}

TEST_F(Lista, RefreshKeepsTheChosenRowWhileItExists) {
    zestaw(3);
    PlanEDeklaracji& o = otworz();
    // Status 2 on the second e-declaration, so selecting its row must switch the button to
    // "Potwierdź".
    z->aEDeklaracje[1]->oWysylka.nStatus = 2;
    o.oLista->setCurrentRow(1);
    EXPECT_EQ(o.oPrzyciskWielofunkcyjny->text(), QStringLiteral("Potwierdź")) << "choosing a row sets the button";
    o.UaktualnijListe();
    ASSERT_TRUE(o.WybierzBiezacaEDeklaracje());
    EXPECT_EQ(o.oWybranaEDeklaracja->cNazwaID, QStringLiteral("PIT37 2"));
    // With the chosen index past the end, the choice falls back to the first e-declaration.
    z->aEDeklaracje.pop_back();
    o.UaktualnijListe();
    ASSERT_TRUE(o.WybierzBiezacaEDeklaracje());
    EXPECT_EQ(o.oWybranaEDeklaracja->cNazwaID, QStringLiteral("PIT37 1")) << "beyond the end: row 1";
    // With no e-declarations nothing can be chosen. Each action below must then return without
    // showing a dialog or a preview.
    z->aEDeklaracje.clear();
    o.UaktualnijListe();
    EXPECT_FALSE(o.WybierzBiezacaEDeklaracje());
    env.dialogs->shown.clear();
    podglady.clear();
    o.podglad();
    o.uwagi();
    o.sprawdzSchemat();
    przycisk(&o, QStringLiteral("Zapisz"))->click();
    o.oPrzyciskWielofunkcyjny->click();
    EXPECT_TRUE(env.dialogs->shown.empty()) << "nothing chosen: the actions do nothing";
    EXPECT_TRUE(podglady.isEmpty());
}

TEST_F(Lista, RebuildingAllKeepsWhatWasSentAndTellsTheUser) {
    // Runs once with No and once with Yes to the rebuild-all question. Menu choice 0 is
    // "&Wszystkie".
    for (suite::Answer odpowiedz : {suite::Answer::No, suite::Answer::Yes}) {
        zestaw(3);
        PlanEDeklaracji& o = otworz();
        EDeklaracja* wyslana = z->aEDeklaracje[0].get();
        wyslana->oWysylka.nStatus = 4;
        wyslana->oWysylka.cGS_RefID = QStringLiteral("REF-1");
        wyslana->oWysylka.cGS_UPO = QStringLiteral("<Potwierdzenie/>");
        // A copy of the sending state, compared field by field with == after the rebuild.
        const engine::EDeklaracjaWysylka stanWyslanej = wyslana->oWysylka;
        // One sent before its form left the set: still kept, after the others.
        auto bezFormularza = std::make_unique<EDeklaracja>();
        bezFormularza->cNazwaID = QStringLiteral("PIT37 9");
        bezFormularza->oWysylka.nStatus = 5;
        EDeklaracja* sierota = bezFormularza.get();
        z->aEDeklaracje.push_back(std::move(bezFormularza));
        // A status-1 signature on the unsent second e-declaration; the No pass expects status 1 to
        // survive.
        z->aEDeklaracje[1]->oWysylka.ustawPodpis(1, QStringLiteral("PD94"));
        // A changed form, so the kept sent e-declaration no longer matches its form after the
        // rebuild.
        pit37(1)->T(40, QStringLiteral("61000.00"));
        env.dialogs->shown.clear();
        env.dialogs->answers = {odpowiedz};
        QStringList menu;
        PlanEDeklaracji::ustawWyborZMenu([&menu](QWidget*, const QStringList& pozycje) {
            menu = pozycje;
            return 0;
        });
        przycisk(&o, QStringLiteral("Stwórz"))->click();
        EXPECT_EQ(menu, (QStringList{QStringLiteral("&Wszystkie"), QStringLiteral("W&ybraną")}));
        // The sent one stays first, a new build replaces the second, and the orphan stays last.
        ASSERT_EQ(z->aEDeklaracje.size(), 3u);
        EXPECT_EQ(z->aEDeklaracje[0].get(), wyslana) << "the sent one is the same object";
        EXPECT_EQ(z->aEDeklaracje[2].get(), sierota);
        EXPECT_EQ(wyslana->oWysylka, stanWyslanej);
        EXPECT_EQ(teksty(Shown::Question), QStringList{kPytanieWszystkie});
        // No: nothing is rebuilt, the signature is kept and no notice is shown.
        if (odpowiedz == suite::Answer::No) {
            EXPECT_EQ(z->aEDeklaracje[1]->oWysylka.nStatus, 1);
            EXPECT_EQ(teksty(Shown::Information), QStringList());
            continue;
        }
        EXPECT_EQ(z->aEDeklaracje[1]->oWysylka.nStatus, 0) << "an unsent one is built anew";
        EXPECT_TRUE(wyslana->lWykrytoZmiane) << "its form no longer gives the document that was sent";
        const QStringList info = teksty(Shown::Information);
        ASSERT_EQ(info.size(), 2);
        // The notice names each kept sent e-declaration on its own line, between carriage returns.
        EXPECT_TRUE(info[0].startsWith(QStringLiteral("Nie utworzono ponownie e-deklaracji już wysłanych")));
        EXPECT_TRUE(info[0].contains(u'\r' + sending::nazwaWKomunikatach(*wyslana) + u'\r'))
            << info[0].toStdString();
        EXPECT_EQ(info[1], kSchematOK);
    }
}

void Lista::wybranaPonownie() {
    struct Przypadek {
        const char* opis;
        int status;
        bool usunFormularz;
        QStringList pytania;
        std::size_t zostaje;
        int statusPo;
    };
    const QString pytanie = QStringLiteral("Chcesz stworzyć wybraną e-deklarację ponownie. Może to "
                                           "spowodować utratę zawartych w niej danych oraz "
                                           "informacji o tym czy została wysłana. Czy chcesz kontynuować?");
    // Menu choice 1 is "W&ybraną". A signed one is asked about and rebuilt unsigned. A confirmed
    // one (status 4) is kept with a notice and no question. One whose cNazwaID names no form in
    // the set brings the delete question, and the table expects it removed. statusPo -1 skips the
    // status check.
    const Przypadek tabela[] = {
        {"signed is built anew", 1, false, {pytanie}, 2, 0},
        {"confirmed is kept", 4, false, {}, 2, 4},
        {"its form is gone",
         1,
         true,
         {QStringLiteral(
             "Nie znaleziono formularza w zestawieniu, którego dotyczy ta e-deklaracja PIT37 9. Czy chcesz "
             "usunąć e-deklarację?")},
         1,
         -1},
    };
    for (const Przypadek& p : tabela) {
        SCOPED_TRACE(p.opis);
        zestaw(3);
        PlanEDeklaracji& o = otworz();
        z->aEDeklaracje[1]->oWysylka.nStatus = p.status;
        // Renamed so that no form in the set matches it.
        if (p.usunFormularz) z->aEDeklaracje[1]->cNazwaID = QStringLiteral("PIT37 9");
        o.oLista->setCurrentRow(1);
        env.dialogs->shown.clear();
        PlanEDeklaracji::ustawWyborZMenu([](QWidget*, const QStringList&) { return 1; });
        przycisk(&o, QStringLiteral("Stwórz"))->click();
        EXPECT_EQ(teksty(Shown::Question), p.pytania);
        ASSERT_EQ(z->aEDeklaracje.size(), p.zostaje);
        if (p.statusPo >= 0) {
            EXPECT_EQ(z->aEDeklaracje[1]->oWysylka.nStatus, p.statusPo);
        }
        if (p.status == 4) {
            EXPECT_TRUE(teksty(Shown::Information)
                            .value(0)
                            .startsWith(QStringLiteral("E-deklaracja %1 została już wysłana i nie zostanie")
                                            .arg(sending::nazwaWKomunikatach(*z->aEDeklaracje[1]))));
        }
    }
}

TEST_F(Lista, RebuildingTheChosenOne) {
    wybranaPonownie();
}

// With one e-declaration the 2019 program goes straight to the rebuild-all question. The menu hook
// only records whether it was called.
TEST_F(Lista, StworzWithOneDeclarationRebuildsWithoutAMenu) {
    zestaw(1);
    PlanEDeklaracji& o = otworz();
    bool menu = false;
    PlanEDeklaracji::ustawWyborZMenu([&menu](QWidget*, const QStringList&) {
        menu = true;
        return -1;
    });
    env.dialogs->shown.clear();
    env.dialogs->answers = {suite::Answer::No};
    przycisk(&o, QStringLiteral("Stwórz"))->click();
    EXPECT_FALSE(menu);
    EXPECT_EQ(teksty(Shown::Question), QStringList{kPytanieWszystkie});
}

// Signing data is disabled while lMoznaPodpisacDanymi is false, and the qualified signature is the
// default button. External signing with no file chosen changes nothing and keeps the window open.
// With a file it sets status 1, offers the send window, closes the signing window and opens the
// send window.
TEST_F(Lista, SigningChoiceLeadsToTheSendWindowOnlyOnceSigned) {
    zestaw(1);
    PlanEDeklaracji& o = otworz();
    rejestrujWysylke();
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("podpisana.xml"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The e-declaration's own document serves as the externally signed file.
        f.write(z->aEDeklaracje[0]->cDokument.toUtf8());
    }
    // lMoznaPodpisacDanymi lives on the edeclaration module's type, so the engine object is cast
    // to reach it.
    auto* m = dynamic_cast<edeclaration::EDeklaracja*>(z->aEDeklaracje[0].get());
    ASSERT_NE(m, nullptr);
    m->lMoznaPodpisacDanymi = false;
    o.oPrzyciskWielofunkcyjny->click();
    EXPECT_FALSE(przycisk(o.findChild<QDialog*>(QStringLiteral("OknoPodpisu")), QStringLiteral("Podpis danymi"))
                     ->isEnabled());
    // Deleted so that the next findChild finds the window the next click opens.
    delete o.findChild<QDialog*>(QStringLiteral("OknoPodpisu"));
    m->lMoznaPodpisacDanymi = true;
    for (bool zPlikiem : {false, true}) {
        o.oPrzyciskWielofunkcyjny->click();
        QPointer<QDialog> wybor = o.findChild<QDialog*>(QStringLiteral("OknoPodpisu"));
        ASSERT_TRUE(wybor);
        EXPECT_TRUE(przycisk(wybor, QStringLiteral("Podpis danymi"))->isEnabled());
        EXPECT_TRUE(przycisk(wybor, QStringLiteral("Podpis kwalifikowany"))->isDefault());
        env.dialogs->shown.clear();
        if (zPlikiem) env.dialogs->fileNames.push_back(plik);
        przycisk(wybor, QStringLiteral("Podpis zewnętrzny"))->click();
        if (!zPlikiem) {
            EXPECT_EQ(teksty(Shown::Question), QStringList()) << "nothing signed: no offer to send";
            EXPECT_TRUE(wybor && wybor->isVisible());
            EXPECT_TRUE(wysylka.isEmpty());
            delete wybor.data();
            continue;
        }
        EXPECT_EQ(z->aEDeklaracje[0]->oWysylka.nStatus, 1);
        EXPECT_EQ(teksty(Shown::Question), QStringList{kDoWysylki});
        EXPECT_TRUE(!wybor || !wybor->isVisible()) << "the signing window closes on the way";
        EXPECT_EQ(wysylka, QStringList{QStringLiteral("okno PIT37 1")});
        EXPECT_EQ(o.oPrzyciskWielofunkcyjny->text(), QStringLiteral("Wyślij"));
    }
}

// Unsigned, saving goes straight to the file dialog and shows no choice window. Once a type-2
// signature is stored, the OknoZapisu choice appears first with no dialog. "Zapisz podpisaną" then
// asks for a file under its own title and closes the choice.
TEST_F(Lista, SavingAsksWhichVersionOnlyOnceSigned) {
    zestaw(1);
    PlanEDeklaracji& o = otworz();
    QPushButton* zapisz = przycisk(&o, QStringLiteral("Zapisz"));
    EXPECT_EQ(zapisz->shortcut(), QKeySequence(Qt::Key_F4));
    env.dialogs->shown.clear();
    zapisz->click();
    EXPECT_EQ(teksty(Shown::SaveFile), QStringList{QStringLiteral("Zapis e-deklaracji")});
    EXPECT_FALSE(o.findChild<QDialog*>(QStringLiteral("OknoZapisu")));

    z->aEDeklaracje[0]->oWysylka.ustawPodpis(
        2, QString::fromLatin1(z->aEDeklaracje[0]->cDokument.toUtf8().toBase64()));
    env.dialogs->shown.clear();
    zapisz->click();
    QPointer<QDialog> wybor = o.findChild<QDialog*>(QStringLiteral("OknoZapisu"));
    ASSERT_TRUE(wybor);
    EXPECT_TRUE(env.dialogs->shown.empty());
    przycisk(wybor, QStringLiteral("Zapisz podpisaną"))->click();
    EXPECT_EQ(teksty(Shown::SaveFile), QStringList{QStringLiteral("Zapis podpisanej e-deklaracji")});
    EXPECT_TRUE(!wybor || !wybor->isVisible());
}

// Runs on a freshly built set and on the same set saved and reopened, so the person data the
// window needs must survive export and import.
TEST_F(Lista, AuthorisationDataWindowIsFilledFromTheFormAndSigns) {
    for (bool wczytany : {false, true}) {
        SCOPED_TRACE(wczytany ? "built, saved and opened again" : "built");
        zestaw(1);
        if (wczytany) {
            otworz(); // builds the e-declarations
            wczytajPonownie();
        }
        PlanEDeklaracji& o = otworz();
        ASSERT_EQ(z->aEDeklaracje.size(), 1u);
        // osobaZFormularza must find the person behind the e-declaration in both passes.
        const auto* osoba = sending::osobaZFormularza(*z->aEDeklaracje[0]);
        ASSERT_NE(osoba, nullptr);
        struct Przypadek {
            const char* imie;
            std::deque<suite::Answer> odpowiedzi;
            bool podpisana;
            QStringList pytania;
        };
        const QString imiePytanie = QStringLiteral(
            "Imię użyte do podpisu nie jest takie samo, jak wprowadzone do "
            "formularza.\r\rPoproszę poprawić dane w danych "
            "do podpisu lub w formularzu i ponownie utworzyć E-Deklarację.\r\rE-Deklaracja może "
            "nie być prawidłowo "
            "przetworzona.\r\rCzy chcesz mimo tego ostrzeżenia kontynuować?");
        // A first name that differs from the form's brings a warning. Answering No leaves the
        // window open and signs nothing. The matching name signs without a question.
        const Przypadek tabela[] = {
            {"Janusz", {suite::Answer::No}, false, {imiePytanie}},
            {"Jan", {}, true, {}},
        };
        for (const Przypadek& p : tabela) {
            QMap<QString, QString> wypelnione;
            int wynik = -1;
            bool poPodpisie = false;
            // The hook receives the dialog in place of running it. It reads the prefilled fields
            // first and then enters the name and amount.
            PlanEDeklaracji::ustawUruchamianieOkna([&](QDialog& okno) {
                for (const char* n : {"oNIP", "oPESEL", "oImiePierwsze", "oNazwisko", "oKwota"})
                    wypelnione[QLatin1String(n)] =
                        okno.findChild<suite::PoleKreatora*>(QLatin1String(n))->pobierzDana().toString();
                wypelnione[QStringLiteral("oDataUrodzenia")] =
                    okno.findChild<suite::PoleKreatora*>(QStringLiteral("oDataUrodzenia"))
                        ->pobierzDana()
                        .toDate()
                        .toString(Qt::ISODate);
                okno.findChild<suite::PoleKreatora*>(QStringLiteral("oImiePierwsze"))
                    ->ustawDana(QString::fromLatin1(p.imie));
                okno.findChild<suite::PoleKreatora*>(QStringLiteral("oKwota"))
                    ->ustawDana(QStringLiteral("52340"));
                przycisk(&okno, QStringLiteral("Podpisz"))->click();
                // Read after the click, so Accepted shows the dialog closed itself on success.
                wynik = okno.result();
            });
            env.dialogs->shown.clear();
            env.dialogs->answers = p.odpowiedzi;
            // The callback runs only after a successful signature.
            o.OknoPodpisywaniaDanymi([&poPodpisie] { poPodpisie = true; });
            EXPECT_EQ(wypelnione[QStringLiteral("oNIP")], QStringLiteral("525-000-00-07"));
            EXPECT_EQ(wypelnione[QStringLiteral("oPESEL")], QStringLiteral("80031512345"));
            EXPECT_EQ(wypelnione[QStringLiteral("oDataUrodzenia")], QStringLiteral("1980-03-15"));
            EXPECT_EQ(wypelnione[QStringLiteral("oImiePierwsze")], QStringLiteral("Jan"));
            EXPECT_EQ(wypelnione[QStringLiteral("oKwota")], QString()) << "the amount starts empty";
            EXPECT_EQ(teksty(Shown::Question), p.pytania);
            EXPECT_EQ(wynik == QDialog::Accepted, p.podpisana) << "the window stays open for correction";
            EXPECT_EQ(poPodpisie, p.podpisana);
            EXPECT_EQ(z->aEDeklaracje[0]->oWysylka.nStatus, p.podpisana ? 1 : 0);
            if (!p.podpisana) continue;
            EXPECT_EQ(z->aEDeklaracje[0]->oWysylka.nTypPodpisu, 2);
            const QByteArray xml =
                QByteArray::fromBase64(z->aEDeklaracje[0]->oWysylka.cPodpisanaB64.toLatin1());
            // The form names the person by PESEL, so the signed XML carries PESEL. The entered
            // 52340 is written as 52340.00.
            EXPECT_TRUE(xml.contains("<podp:PESEL>80031512345</podp:PESEL>"))
                << "the form names the person by PESEL";
            EXPECT_TRUE(xml.contains("<podp:Kwota>52340.00</podp:Kwota>"));
            EXPECT_TRUE(wiersze().first().startsWith(QStringLiteral("(podpisana) ")))
                << "the list is refreshed";
        }
    }
}

// The session's set is closed behind the open window. The send, rebuild and sign actions must then
// touch nothing, even though two Yes answers and menu choice 0 would let them proceed.
TEST_F(Lista, ClosingTheSetLeavesTheOpenListActingOnNothing) {
    zestaw(3);
    PlanEDeklaracji& o = otworz();
    z->aEDeklaracje[0]->oWysylka.nStatus = 1;
    o.UaktualnijListe();
    const EDeklaracja* pierwsza = z->aEDeklaracje[0].get();
    engine::FormularzZestawienie* widziany = nullptr;
    rejestrujWysylke();
    // Replaces the recorder so it also keeps the set the context hands to the send window; it must
    // be null here.
    sending::akcjeWysylki().OknoWysylki = [&](const sending::KontekstListy& k) {
        widziany = k.zestawienie();
        wysylka << QStringLiteral("okno ") + (k.wybrana() ? k.wybrana()->cNazwaID : QStringLiteral("-"));
    };
    engine::session().oAktywneZestawienie.reset(); // the set is closed behind the window
    env.dialogs->shown.clear();
    env.dialogs->answers = {suite::Answer::Yes, suite::Answer::Yes};
    PlanEDeklaracji::ustawWyborZMenu([](QWidget*, const QStringList&) { return 0; });
    o.oPrzyciskWielofunkcyjny->click();
    przycisk(&o, QStringLiteral("Stwórz"))->click();
    o.OknoPodpisu();
    EXPECT_FALSE(wysylka.contains(QStringLiteral("okno PIT37 1"))) << "no e-declaration of a closed set is sent";
    EXPECT_EQ(widziany, nullptr);
    EXPECT_EQ(z->aEDeklaracje[0].get(), pierwsza) << "a closed set is not rebuilt";
    EXPECT_EQ(z->aEDeklaracje[0]->oWysylka.nStatus, 1);
    EXPECT_TRUE(teksty(Shown::Question).isEmpty());
    EXPECT_FALSE(o.findChild<QDialog*>(QStringLiteral("OknoPodpisu")));
    EXPECT_FALSE(o.WybierzBiezacaEDeklaracje());
    o.UaktualnijListe();
    EXPECT_TRUE(wiersze().isEmpty()) << "the list no longer shows a closed set";
}

// The PIT37 builder is made to throw, and rebuild-all is confirmed. Both e-declaration objects and
// the receipt must survive.
TEST_F(Lista, RebuildingAllThatFailsKeepsEveryEDeclaration) {
    zestaw(3);
    PlanEDeklaracji& o = otworz();
    EDeklaracja* wyslana = z->aEDeklaracje[0].get();
    wyslana->oWysylka.nStatus = 4;
    wyslana->oWysylka.cGS_UPO = QStringLiteral("<Potwierdzenie/>");
    const EDeklaracja* druga = z->aEDeklaracje[1].get();
    engine::FormDef* pit37 = env.registry.find(QStringLiteral("PIT37"));
    ASSERT_NE(pit37, nullptr);
    // Kept so the real builder can be put back.
    const auto budowa = pit37->eDeclaration;
    pit37->eDeclaration = [](engine::FormularzDane&) -> std::unique_ptr<EDeklaracja> {
        throw std::runtime_error("budowa e-deklaracji");
    };
    env.dialogs->shown.clear();
    env.dialogs->answers = {suite::Answer::Yes};
    PlanEDeklaracji::ustawWyborZMenu([](QWidget*, const QStringList&) { return 0; });
    przycisk(&o, QStringLiteral("Stwórz"))->click();
    // Restored right after the click, before any ASSERT could end the test with the throwing
    // builder still in place.
    pit37->eDeclaration = budowa;
    EXPECT_EQ(teksty(Shown::Question), QStringList{kPytanieWszystkie});
    ASSERT_EQ(z->aEDeklaracje.size(), 2u) << "a failed rebuild leaves the set as it was";
    EXPECT_EQ(z->aEDeklaracje[0].get(), wyslana);
    EXPECT_EQ(z->aEDeklaracje[1].get(), druga);
    EXPECT_EQ(wyslana->oWysylka.cGS_UPO, QStringLiteral("<Potwierdzenie/>"));
    o.UaktualnijListe();
    EXPECT_EQ(wiersze().size(), 2);
}

namespace {

// Comparing the e-declarations with the forms rebuilds them aside; a build that fails must
// leave the set's own, sent ones and their receipts included.
TEST_F(Lista, ComparingThatFailsKeepsEveryEDeclaration) {
    zestaw(3);
    // Built directly on the set, without a window, so only the comparison is under test.
    z->StworzEDeklaracjeWszystkie();
    ASSERT_EQ(z->aEDeklaracje.size(), 2u);
    EDeklaracja* wyslana = z->aEDeklaracje[0].get();
    wyslana->oWysylka.nStatus = 4;
    wyslana->oWysylka.cGS_UPO = QStringLiteral("<Potwierdzenie/>");
    engine::FormDef* pit37 = env.registry.find(QStringLiteral("PIT37"));
    ASSERT_NE(pit37, nullptr);
    const auto budowa = pit37->eDeclaration;
    pit37->eDeclaration = [](engine::FormularzDane&) -> std::unique_ptr<EDeklaracja> {
        throw std::runtime_error("budowa e-deklaracji");
    };
    // The builder's exception passes out of the comparison; the set's own e-declarations must be
    // untouched afterwards.
    EXPECT_THROW(z->SprawdzZmianyWEDeklaracjachIDodajBrakujace(), std::runtime_error);
    pit37->eDeclaration = budowa;
    ASSERT_EQ(z->aEDeklaracje.size(), 2u);
    EXPECT_EQ(z->aEDeklaracje[0].get(), wyslana);
    EXPECT_EQ(wyslana->oWysylka.cGS_UPO, QStringLiteral("<Potwierdzenie/>"));
}

} // namespace

// The 2018 program's list: no schema check, "Stwórz" always asks which, its own notices, and
// the notes of the first e-declaration that has some whenever the list opens.
struct Lista2018 : Lista {
    Lista2018() : Lista(editions::edition2018()) {}
};

// The 2018 notice ends with the preview advice and is followed by no schema message. The buttons
// include "Uwagi". "Stwórz" shows the menu even for one e-declaration, and choice 0 leads to the
// same rebuild-all question.
TEST_F(Lista2018, OpeningNoticesButtonsAndNoSchemaCheck) {
    zestaw(1);
    PlanEDeklaracji& o = otworz();
    EXPECT_EQ(teksty(Shown::Information), QStringList{kUtworzono + kPodglad2018})
        << "no schema check after building";
    QStringList napisy;
    for (QPushButton* b : o.findChildren<QPushButton*>())
        napisy << b->text();
    EXPECT_EQ(napisy, (QStringList{"Stwórz", "Podgląd", "Uwagi", "Zapisz", "Podpisz i wyślij", "Zamknij"}));

    // "Stwórz" with one e-declaration opens the menu; the whole rebuild asks first.
    QStringList pozycje;
    PlanEDeklaracji::ustawWyborZMenu([&pozycje](QWidget*, const QStringList& p) {
        pozycje = p;
        return 0;
    });
    env.dialogs->shown.clear();
    env.dialogs->answers = {suite::Answer::No};
    // okno is the fixture's QPointer, converted to the raw pointer przycisk takes.
    przycisk(okno, QStringLiteral("Stwórz"))->click();
    EXPECT_EQ(pozycje, (QStringList{"&Wszystkie", "W&ybraną"}));
    EXPECT_EQ(teksty(Shown::Question), QStringList{kPytanieWszystkie});
    EXPECT_TRUE(teksty(Shown::Information).isEmpty()) << "no schema check after rebuilding either";
}

// Each change found on opening has its own first sentence; the advice always names both ways,
// with one e-declaration too, and points to "Podgląd".
TEST_F(Lista2018, ChangeNoticesNameBothWaysWhateverTheCount) {
    // The same advice is expected for one e-declaration and for two, followed by the preview
    // pointer.
    const QString rada =
        QStringLiteral("\r\n\r\nJeśli chcesz przegenerować wszystkie e-deklaracje, wybierz opcję "
                       "\"Stwórz\\Wwszystkie\".\r\nJeśli chcesz przegenerować tylko zmienioną "
                       "e-deklaracje, wybierz ją, a następnie opcję \"Stwórz\\Wybrany\".") +
        kPodglad2018;
    struct Przypadek {
        const char* opis;
        int tryb;
        bool zmienPierwszy, usunDrugi;
        QStringList komunikaty;
    };
    const Przypadek tabela[] = {
        {"unchanged: code 0", 1, false, false, {}},
        {"one changed: code 1",
         1,
         true,
         false,
         {QStringLiteral("Wykryto zmianę w formularzu/ach, której nie ma w istniejących e-deklaracjach.") +
          rada}},
        {"one missing: code 2",
         3,
         false,
         true,
         {QStringLiteral(
              "Wykryto nowy formularz/e, którego nie ma w zestawieniu e-deklaracji (został dodany).") +
          rada}},
        {"changed and missing: code 3",
         3,
         true,
         true,
         {QStringLiteral(
              "Wykryto nowy formularz/e, którego nie ma w zestawieniu e-deklaracji (został dodany) oraz "
              "wykryto zmianę w formularzach, której nie ma w istniejących e-deklaracjach.") +
          rada}},
    };
    for (const Przypadek& p : tabela) {
        SCOPED_TRACE(p.opis);
        zestaw(p.tryb);
        otworz();
        if (p.zmienPierwszy) pit37(1)->T(40, QStringLiteral("61000.00"));
        if (p.usunDrugi) z->aEDeklaracje.pop_back();
        otworz();
        EXPECT_EQ(teksty(Shown::Information), p.komunikaty);
        EXPECT_EQ(wiersze().size(), p.tryb == 3 ? 2 : 1);
        // The 2018 program marks a change at the end of the row, which endsWith checks.
        EXPECT_EQ(wiersze().first().endsWith(QStringLiteral(" (wykryto zmianę)")), p.zmienPierwszy);
    }
}

TEST_F(Lista2018, RowsAndTheMultiFunctionButtonFollowTheSendingState) {
    przyciskWedlugStanu();
}

TEST_F(Lista2018, RebuildingTheChosenOne) {
    wybranaPonownie();
}

// Clearing items 15 to 17 of the spouse's data gives PIT37 2 three notes. Opening alone must show
// that notes window, one row per note in order, even right after a change notice. For the
// taxpayer's return, which has no notes, the user is told and an empty 600x300 notes window still
// opens; the preview window is 600x600.
TEST_F(Lista2018, NotesOpenByThemselvesAndEvenWhenThereAreNone) {
    zestaw(3);
    for (int item : {15, 16, 17}) // the spouse's own return gets notes on her regions
        z->aDaneOsobowe[2][item].clear();
    otworz();
    EXPECT_EQ(podglady, QStringList{"uwagi"}) << "the lowest e-declaration with notes";
    // Confirms that index 1, whose notes were shown, is PIT37 2.
    EXPECT_EQ(z->aEDeklaracje[1]->cNazwaID, QStringLiteral("PIT37 2"));
    EXPECT_EQ(
        ostatnieWiersze,
        (QStringList{QStringLiteral("Pole województwa dla danych adresowych małżonka wymaga uzupełnienia."),
                     QStringLiteral("Pole powiatu dla danych adresowych małżonka wymaga uzupełnienia."),
                     QStringLiteral("Pole gminy dla danych adresowych małżonka wymaga uzupełnienia.")}))
        << "one row a note, in order";

    // After a change notice too (the 2019 program waits for the user there).
    pit37(1)->T(40, QStringLiteral("61000.00"));
    podglady.clear();
    otworz();
    EXPECT_EQ(teksty(Shown::Information).size(), 1);
    EXPECT_EQ(podglady, QStringList{"uwagi"});

    // The taxpayer's return has none: the user is told, then the empty notes window opens.
    podglady.clear();
    rozmiary.clear();
    ileWierszy.clear();
    env.dialogs->shown.clear();
    // Choosing the taxpayer's row, which has no notes, before pressing "Uwagi".
    okno->oLista->setCurrentRow(0);
    przycisk(okno, QStringLiteral("Uwagi"))->click();
    EXPECT_EQ(teksty(Shown::Information), QStringList{QStringLiteral("Do tej e-deklaracji nie ma żadnych uwag")});
    EXPECT_EQ(podglady, QStringList{"uwagi"});
    EXPECT_EQ(rozmiary, QList<QSize>{QSize(600, 300)});
    EXPECT_EQ(ileWierszy, QList<int>{0});
    podglady.clear();
    rozmiary.clear();
    przycisk(okno, QStringLiteral("Podgląd"))->click();
    EXPECT_EQ(podglady, QStringList{"podgląd"});
    EXPECT_EQ(rozmiary, QList<QSize>{QSize(600, 600)});
}

// The 2019 program only says there are no notes and opens no window.
TEST_F(Lista, NotesWithoutAnyOnlySayIn2019) {
    zestaw(1);
    otworz();
    podglady.clear();
    env.dialogs->shown.clear();
    przycisk(okno, QStringLiteral("Uwagi"))->click();
    EXPECT_EQ(teksty(Shown::Information), QStringList{QStringLiteral("Do tej e-deklaracji nie ma żadnych uwag")});
    EXPECT_TRUE(podglady.isEmpty());
}
