/*
 * Drives the accounting-program import wizard (Importowanie) over a fake installation built in
 * temporary folders with DBF tables: Instalacja writes the firm folders, year markers, firm and
 * partner tables and the office settings. The Import fixture installs a scripted user as the
 * wizard window and points Settings at a temporary folder. It runs the wizard with an Otoczenie
 * whose import and form-opening callbacks record what they receive. Each test prepares the
 * installation and the active set, calls uruchom, and checks the steps visited, the
 * KontekstImportu passed on, the last page's lines and the forms opened. A 2018 fixture swaps in
 * that edition's switches and year.
 */
#include "document/FormsTree.h"
#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/window/FormWindow.h"
#include "frame/FrameContext.h"
#include "frame/Polecenia.h"
#include "import/EwidencjaRyczaltu.h"
#include "import/Importowanie.h"
#include "suite/Settings.h"
#include "suite/gui/PolaKreatora.h"
#include "tests/support/DbfWriter.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/SkryptImportu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace {

using importowanie::Importowanie;
using importowanie::KontekstImportu;
using importowanie::WynikImportu;
using testsupport::DbfField;
using testsupport::DbfWriter;

// One partner row; udzialy maps share field names such as "UDZIAL03" to their values, and any
// field it does not name is left empty.
struct Wspolnik {
    QString nazwisko, imie;
    std::map<QString, QString> udzialy; // field name -> value
};

// The partners table: names and the 36 monthly shares.
DbfWriter tabelaWspolnikow() {
    // Built once: for each month the three names UDZIALmm, NAUDZmm and NAUDZmmE, so July gives
    // "UDZIAL07", "NAUDZ07" and "NAUDZ07E" at indexes 18 to 20.
    static const std::vector<std::string> nazwy = [] {
        std::vector<std::string> n;
        for (int m = 1; m <= 12; ++m) {
            const std::string mm = (m < 10 ? "0" : "") + std::to_string(m);
            n.push_back("UDZIAL" + mm);
            n.push_back("NAUDZ" + mm);
            n.push_back("NAUDZ" + mm + "E");
        }
        return n;
    }();
    std::vector<DbfField> pola = {{"NAZWISKO", 'C', 20}, {"IMIE", 'C', 15}};
    // nazwy is static, so the c_str pointers taken here stay valid after the call returns.
    for (const std::string& n : nazwy) pola.push_back({n.c_str(), 'N', 6, 2});
    return DbfWriter(pola);
}

// An installation of the accounting program in a temporary folder: the program folder "TV/"
// with its basic firm "Dane", the office folder "Biuro" and the office settings file.
struct Instalacja {
    QTemporaryDir dir;
    QString program() const { return dir.path() + QStringLiteral("/TV/"); }
    QString sciezka(const QString& w) const { return dir.path() + u'/' + w; }

    // A firm folder: its year marker, the firm table and the partners.
    void firma(const QString& katalog, bool ryczalt, const std::vector<Wspolnik>& wspolnicy = {{QStringLiteral("Kowal"), QStringLiteral("Jan"), {{QStringLiteral("UDZIAL01"), QStringLiteral("100")}}}},
               bool zRokiem = true) const {
        const QString f = sciezka(katalog);
        QDir().mkpath(f + QStringLiteral("/Tabele"));
        DbfWriter({{"ROK", 'N', 4}}).row({QStringLiteral("2019")}).write(f + QStringLiteral("/Tabele/Rok"));
        if (!zRokiem) return;
        QDir().mkpath(f + QStringLiteral("/2019"));
        DbfWriter({{"NAZWA", 'C', 30}, {"RYCZALT", 'L', 1}})
            .row({QStringLiteral("Firma"), ryczalt ? QStringLiteral("T") : QStringLiteral("F")})
            .write(f + QStringLiteral("/2019/FIRMA"));
        DbfWriter w = tabelaWspolnikow();
        for (const Wspolnik& s : wspolnicy) {
            QStringList v{s.nazwisko, s.imie};
            // The 36 share slots follow the two names; i walks the month-and-name order of
            // tabelaWspolnikow, so v[2 + i] lands in the right column. Example: "NAUDZ12" is met
            // at i = 34 and goes to v[36].
            for (int i = 0; i < 36; ++i) v << QString();
            for (const auto& [pole, wartosc] : s.udzialy) {
                int i = 0;
                for (int m = 1; m <= 12; ++m)
                    for (const QString& p : {QStringLiteral("UDZIAL%1"), QStringLiteral("NAUDZ%1"), QStringLiteral("NAUDZ%1E")}) {
                        if (p.arg(m, 2, 10, QChar(u'0')) == pole) v[2 + i] = wartosc;
                        ++i;
                    }
            }
            w.row(v);
        }
        w.write(f + QStringLiteral("/2019/Wspolnik"));
    }

    // Both full advance files, so that the ledger road asks nothing about them.
    void zaliczki(const QString& katalog) const {
        // The content is only a placeholder: the ledger path looks for these names, not at what is
        // in them.
        for (const char* p : {"/2019/Pit5_14.dat", "/2019/Pit5L_1.dat"}) DbfWriter::put(sciezka(katalog) + QString::fromLatin1(p), "x");
    }

    void ustawienia(const QList<std::pair<QString, QString>>& inne) const {
        // Each call overwrites the whole file, so one case's keys do not carry over to the next.
        const QString p = program() + QStringLiteral("Rdzen/Biuro/Ustawienia");
        QDir().mkpath(p);
        QString tekst = QStringLiteral("[Inne]\r\n");
        for (const auto& [k, v] : inne) tekst += k + u'=' + v + QStringLiteral("\r\n");
        DbfWriter::put(p + QStringLiteral("/Ustawienia.ini"), tekst.toUtf8());
    }
};

// A scripted user: Next on every step, with the answers and list rows given by step id.
using Uzytkownik = testsupport::SkryptImportu;

// What the form-opening callback received; the defaulted == lets a whole vector of openings be
// compared.
struct Opened {
    int typ;
    engine::ArgumentyOtwarcia a;
    friend bool operator==(const Opened&, const Opened&) = default;
};

class Import : public ::testing::Test {
  protected:
    testsupport::ScriptedEnv env;
    Instalacja inst;
    QTemporaryDir ustawienia;
    Uzytkownik* uzytkownik = nullptr;
    std::unique_ptr<suite::OknoKreatora> poprzednie;
    // Empty means the import callback was never called.
    std::optional<KontekstImportu> otrzymany;
    // Returned by both import callbacks; tests change it to steer the completion or failure page.
    WynikImportu wynik{true, {}, {}, {}, {}};
    // Makes the callback throw after it has recorded the context and run przyImporcie.
    bool rzuc = false;
    int importow = 0;
    std::vector<Opened> otwarte;
    QStringList linie; // of the last step
    QString cKatalogZDanymiFirmy;
    QString plik;
    std::function<void(const KontekstImportu&)> przyImporcie; // runs while the wizard is open
    int rok = 2019;
    suite::ImportWizard kreator; // the edition's switches: 2019's unless a test sets them

    void SetUp() override {
        env.start();
        // Keeps the ini files written by tests (Import, Rejestr) in a temporary folder; TearDown
        // clears it again.
        suite::Settings::setFolder(ustawienia.path());
        auto u = std::make_unique<Uzytkownik>();
        uzytkownik = u.get();
        poprzednie = suite::setOknoKreatora(std::move(u));
        // The program file need not exist; the wizard takes the program folder from the path typed
        // here.
        plik = inst.program() + QStringLiteral("Tv.exe");
    }
    void TearDown() override {
        suite::setOknoKreatora(std::move(poprzednie));
        suite::Settings::setFolder(QString());
    }

    // An open set in the mode with the given returns: {PIT-28, PIT-36, PIT-36L} per person.
    void zestaw(int tryb, std::array<bool, 3> podatnik, std::array<bool, 3> malzonek = {}) {
        std::shared_ptr<engine::FormularzZestawienie> z = env.set();
        z->nSklada = tryb;
        for (int p : {1, 2}) {
            const auto& f = p == 1 ? podatnik : malzonek;
            z->lPit28[p] = f[0], z->lPit36[p] = f[1], z->lPit36L[p] = f[2];
        }
        engine::session().oAktywneZestawienie = z;
    }

    void uruchom() {
        importowanie::Otoczenie o;
        // "Tx" is never created by most tests, so the program folder comes from the typed path and
        // not from here.
        o.KatalogProgramu = inst.sciezka(QStringLiteral("Tx"));
        o.cKatalogZDanymiFirmy = cKatalogZDanymiFirmy;
        o.rok = rok;
        o.kreator = kreator;
        const auto zapisz = [this](const KontekstImportu& k) {
            otrzymany = k;
            ++importow;
            if (przyImporcie) przyImporcie(k);
            if (rzuc) throw std::runtime_error("Uszkodzona ewidencja.");
            return wynik;
        };
        // One recorder serves both import roads, so tests check the lump-sum and the ledger path
        // the same way.
        o.importujRyczalt = zapisz;
        o.importujKPIR = zapisz;
        o.otworz = [this](int typ, const engine::ArgumentyOtwarcia& a) {
            otwarte.push_back({typ, a});
            return true;
        };
        Importowanie w(std::move(o));
        // Types the program file into the first step's field before the script starts moving.
        static_cast<suite::PoleKreatora*>(w.oKrok()->element())->ustawDana(plik);
        w.wykonaj();
        // Lines of the page the wizard ended on.
        linie = w.oKrok()->linie();
    }
    // Id of the last step visited, or empty when none was recorded.
    QString ostatni() const { return uzytkownik->kroki.isEmpty() ? QString() : uzytkownik->kroki.last(); }
};

// Every step of the lump-sum road when the script answers nothing.
const QStringList kTrybyRyczaltu = {QStringLiteral("WskazKatalog"), QStringLiteral("wybierzSposobWprowadzaniaZUSUbZdr"),
                                    QStringLiteral("wybierzSposobWprowadzaniaZaliczek"),
                                    QStringLiteral("wybierzSposobWprowadzaniaRyczaltu85"),
                                    QStringLiteral("ImportowanieZakonczone")};

// The basic firm "Dane" comes first as "Firma podstawowa", then the office firms by name. A folder
// with no year is still listed, while the empty folder and the plain file are not. wybrane shows
// the page opened on row 1; picking row 3 ("b") sends TV/Biuro/b and its 2019 folder to the
// import.
TEST_F(Import, BasicFirmFirstThenFirmsByName) {
    inst.firma(QStringLiteral("TV/Dane"), true);
    inst.firma(QStringLiteral("TV/Biuro/b"), true);
    inst.firma(QStringLiteral("TV/Biuro/a"), true);
    inst.firma(QStringLiteral("TV/Biuro/bez roku"), true, {}, false);
    QDir().mkpath(inst.sciezka(QStringLiteral("TV/Biuro/pusty")));
    DbfWriter::put(inst.sciezka(QStringLiteral("TV/Biuro/plik")), "x");
    zestaw(1, {true, false, false});
    uzytkownik->wiersze[QStringLiteral("wybierzFirme")] = 3;
    uruchom();
    EXPECT_EQ(uzytkownik->listy[QStringLiteral("wybierzFirme")],
              (QStringList{QStringLiteral("Firma podstawowa"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("bez roku")}));
    EXPECT_EQ(uzytkownik->wybrane[QStringLiteral("wybierzFirme")], 1);
    ASSERT_TRUE(otrzymany);
    EXPECT_EQ(otrzymany->cKatalog, inst.sciezka(QStringLiteral("TV/Biuro/b")));
    EXPECT_EQ(otrzymany->katalogRoku, inst.sciezka(QStringLiteral("TV/Biuro/b/2019")));
}

// A firm folder copied from Windows keeps the code page 1250 bytes of its name: it is offered
// under that name and its data are read; when it cannot be reached the user is told so.
TEST_F(Import, FirmFolderWithAWindowsName) {
    inst.firma(QStringLiteral("TV/Biuro/a"), true);
    inst.firma(QStringLiteral("TV/Biuro/przed"), true);
    const QByteArray biuro = QFile::encodeName(inst.sciezka(QStringLiteral("TV/Biuro")));
    const QByteArray windowsowa = biuro + "/Firma \xA3\xF3" "d\x9F";
    // Renamed through raw bytes, since no QString path can name this folder.
    ASSERT_EQ(::rename((biuro + "/przed").constData(), windowsowa.constData()), 0);
    // QDir cannot remove a name that is no UTF-8: it gets its own back before the folder goes.
    struct Powrot {
        QByteArray z, na;
        // Renames the folder back when the test ends, so the temporary directory can remove it.
        ~Powrot() { ::rename(z.constData(), na.constData()); }
    } powrot{windowsowa, biuro + "/przed"};
    zestaw(1, {true, false, false});
    const QString lodz = QStringLiteral("Firma Łódź");

    bool tabeleFirmy = false;
    // Runs during the import, so it shows the firm's partner table can be reached through
    // katalogRoku while the wizard is still open.
    przyImporcie = [&tabeleFirmy](const KontekstImportu& k) {
        tabeleFirmy = QFileInfo(k.katalogRoku + QStringLiteral("/Wspolnik.dbf")).isFile();
    };
    uruchom();
    EXPECT_EQ(uzytkownik->listy[QStringLiteral("wybierzFirme")], (QStringList{lodz, QStringLiteral("a")}));
    ASSERT_TRUE(otrzymany);
    EXPECT_EQ(QFileInfo(otrzymany->cKatalog).fileName(), lodz);
    // The import proper reached the firm's own tables through that name.
    EXPECT_TRUE(tabeleFirmy);
    EXPECT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone"));

    // Nowhere to put the link: the folder is named on the page that says nothing was found.
    ASSERT_EQ(::rename((biuro + "/a").constData(), (biuro + "/.a").constData()), 0);
    ASSERT_EQ(::unlink((biuro + "/.a/Tabele/Rok.dbf").constData()), 0);
    const QByteArray tmp = qgetenv("TMPDIR");
    // A plain file as the temporary folder: nothing can be made below it, root or not.
    DbfWriter::put(inst.sciezka(QStringLiteral("plik")), "x");
    qputenv("TMPDIR", QFile::encodeName(inst.sciezka(QStringLiteral("plik"))));
    uzytkownik->kroki.clear();
    otrzymany.reset();
    uruchom();
    // TMPDIR is put back as it was, unset if it had been unset, before the checks run.
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    EXPECT_FALSE(otrzymany);
    EXPECT_EQ(ostatni(), QStringLiteral("BrakDanych"));
    // The joined lines are printed when the check fails.
    EXPECT_TRUE(linie.contains(QStringLiteral("Nie można odczytać katalogu \"%1\".").arg(lodz))) << linie.join(u'|').toStdString();
}

// The remote folder is used only for the value "tak" together with a remote path. "TAK" and an
// empty path fall back to the local office firms. PracujNaLokalnejKopiiDanych leaves only the
// basic firm, so no firm page is shown and TV/Dane is imported.
TEST_F(Import, OfficeSettingsChooseTheDataFolder) {
    inst.firma(QStringLiteral("TV/Dane"), true);
    inst.firma(QStringLiteral("TV/Biuro/lokalna"), true);
    inst.firma(QStringLiteral("zdalne/zdalna"), true);
    zestaw(1, {true, false, false});
    const QString zdalne = inst.sciezka(QStringLiteral("zdalne"));
    struct Przypadek {
        QList<std::pair<QString, QString>> inne;
        QStringList firmy; // empty: one firm, no page
    };
    const Przypadek przypadki[] = {
        {{{QStringLiteral("UzywajZdalnegoKatalogu"), QStringLiteral("tak")}, {QStringLiteral("ZdalnyKatalogDanych"), zdalne}},
         {QStringLiteral("Firma podstawowa"), QStringLiteral("zdalna")}},
        {{{QStringLiteral("UzywajZdalnegoKatalogu"), QStringLiteral("TAK")}, {QStringLiteral("ZdalnyKatalogDanych"), zdalne}},
         {QStringLiteral("Firma podstawowa"), QStringLiteral("lokalna")}},
        {{{QStringLiteral("UzywajZdalnegoKatalogu"), QStringLiteral("tak")}, {QStringLiteral("ZdalnyKatalogDanych"), QString()}},
         {QStringLiteral("Firma podstawowa"), QStringLiteral("lokalna")}},
        {{{QStringLiteral("PracujNaLokalnejKopiiDanych"), QStringLiteral("tak")}}, {}},
    };
    for (const Przypadek& p : przypadki) {
        // Each case rewrites the settings file; the lists are cleared so that a case with no firm
        // page reads an empty list.
        inst.ustawienia(p.inne);
        uzytkownik->kroki.clear();
        uzytkownik->listy.clear();
        otrzymany.reset();
        uruchom();
        // The message names the first key's value so the failing case can be told apart.
        EXPECT_EQ(uzytkownik->listy[QStringLiteral("wybierzFirme")], p.firmy) << p.inne.first().second.toStdString();
        ASSERT_TRUE(otrzymany);
        if (p.firmy.isEmpty()) {
            EXPECT_EQ(otrzymany->cKatalog, inst.sciezka(QStringLiteral("TV/Dane")));
        }
    }
}

TEST_F(Import, FirmFolderFromTheCommandLineIsPreselected) {
    inst.firma(QStringLiteral("dysk_c/Firmy/W"), true);
    inst.firma(QStringLiteral("dysk_c/Firmy/X"), true);
    inst.firma(QStringLiteral("dysk_c/Firmy/Y"), true);
    suite::Settings s = suite::Settings::ini(QStringLiteral("Import"));
    // Maps drive letter C to the temporary "dysk_c", which is how the remote path "c:\firmy"
    // reaches the firms below it.
    ASSERT_TRUE(s.update(QStringLiteral("Dyski"), QStringLiteral("C"), inst.sciezka(QStringLiteral("dysk_c"))));
    ASSERT_TRUE(s.save());
    inst.ustawienia({{QStringLiteral("UzywajZdalnegoKatalogu"), QStringLiteral("tak")},
                     {QStringLiteral("ZdalnyKatalogDanych"), QStringLiteral(R"(c:\firmy)")}});
    zestaw(1, {true, false, false});
    // Points at X, which is row 2 of W, X and Y, so the page must open on that row and import it.
    cKatalogZDanymiFirmy = QStringLiteral("C:/Firmy/X/");
    uruchom();
    EXPECT_EQ(uzytkownik->wybrane[QStringLiteral("wybierzFirme")], 2);
    ASSERT_TRUE(otrzymany);
    EXPECT_EQ(otrzymany->cKatalog, inst.sciezka(QStringLiteral("dysk_c/Firmy/X")));
}

TEST_F(Import, NoFirmMeansNoData) {
    // The program folder does not exist; the trailing line break is read as part of what was
    // typed.
    plik = inst.program() + QStringLiteral("Tv.exe\r\n");
    uruchom();
    EXPECT_EQ(uzytkownik->kroki, (QStringList{QStringLiteral("WskazKatalog"), QStringLiteral("BrakDanych")}));
    EXPECT_EQ(linie, (QStringList{QStringLiteral("Importowanie danych zakończyło się niepowodzeniem. Nie było możliwe znalezienie danych"),
                                  QStringLiteral("programu \"Tervalo\"."),
                                  QStringLiteral("Możesz spróbować cofnąć się i wskazać inny katalog programu.")}));
    // katalogZPliku trims blanks and line breaks and keeps the path up to its last backslash; a
    // bare file name gives an empty folder.
    EXPECT_EQ(Importowanie::katalogZPliku(QStringLiteral(" C:\\Programs\\Tv.exe\r\n")), QStringLiteral("C:\\Programs\\"));
    EXPECT_EQ(Importowanie::katalogZPliku(QStringLiteral("Tv.exe")), QString());
}

TEST_F(Import, FirmWithoutItsYearIsNoData) {
    // The year marker is there but the 2019 folder is not.
    inst.firma(QStringLiteral("TV/Dane"), true, {}, false);
    zestaw(1, {true, false, false});
    uruchom();
    EXPECT_EQ(ostatni(), QStringLiteral("BrakDanych"));
    EXPECT_EQ(linie.last(), QStringLiteral("Brak danych roku 2019 w wskazanym katalogu."));
}

// One case of who gets the data: the firm's kind, the set's mode, both persons' flags, the
// expected question and answer, and the failure lines or the nKto sent. In the case names 0 is the
// taxpayer and 1 the spouse.
struct Osoba {
    const char* name;
    bool ryczalt;
    int tryb;
    std::array<bool, 3> podatnik, malzonek;
    bool pyta;                     // "wybierzPM" is shown
    std::optional<bool> odpowiedz; // on it
    QStringList linie;             // of the failure page; empty when the import ran
    int nKto;
};

class ImportOsoba : public Import, public ::testing::WithParamInterface<Osoba> {};

TEST_P(ImportOsoba, ChoosesWhoseReturnReceivesTheData) {
    const Osoba& c = GetParam();
    inst.firma(QStringLiteral("TV/Dane"), c.ryczalt);
    inst.zaliczki(QStringLiteral("TV/Dane"));
    zestaw(c.tryb, c.podatnik, c.malzonek);
    // No entry is made when the case has no answer, which is how LedgerJointlyNoAnswer reaches its
    // failure.
    if (c.odpowiedz) uzytkownik->odpowiedzi[QStringLiteral("wybierzPM")] = *c.odpowiedz;
    uruchom();
    EXPECT_EQ(uzytkownik->kroki.contains(QStringLiteral("wybierzPM")), c.pyta);
    if (!c.linie.isEmpty()) {
        EXPECT_EQ(linie, c.linie);
        EXPECT_FALSE(otrzymany);
        return;
    }
    ASSERT_TRUE(otrzymany);
    EXPECT_EQ(otrzymany->nKto, c.nKto);
    EXPECT_EQ(otrzymany->lRyczalt, c.ryczalt);
}

const QStringList kBrakZeznania = {QStringLiteral("Importowanie danych zakończyło się niepowodzeniem."),
                                   QStringLiteral("Dla aktualnego zestawienia rozliczenia rocznego nie jest możliwe zaimportowanie danych"),
                                   QStringLiteral("ze wskazanego katalogu.")};

// Examples: LumpSumJointlyBothAsked has both on PIT-28, asks, answers false and sends nKto 1.
// LedgerJointlyAsked has the taxpayer's PIT-36 in a joint set, answers true and sends 0.
// LedgerJointlyPit36LOnly offers nothing and fails.
INSTANTIATE_TEST_SUITE_P(
    Import, ImportOsoba,
    ::testing::Values(
        Osoba{"LumpSumAloneWithoutPit28", true, 1, {false, true, false}, {}, false, {}, kBrakZeznania, 0},
        Osoba{"LumpSumAlone", true, 1, {true, false, false}, {}, false, {}, {}, 0},
        Osoba{"LumpSumSeparatelySpouseOnly", true, 3, {false, true, false}, {true, false, false}, false, {}, {}, 1},
        // Each spouse files a PIT-28 of their own in a joint set too.
        Osoba{"LumpSumJointlySpouseOnly", true, 2, {false, true, false}, {true, false, false}, false, {}, {}, 1},
        Osoba{"LumpSumJointlyTaxpayerOnly", true, 2, {true, false, false}, {false, true, false}, false, {}, {}, 0},
        Osoba{"LumpSumJointlyBothAsked", true, 2, {true, false, false}, {true, false, false}, true, false, {}, 1},
        Osoba{"LumpSumJointlyNeither", true, 2, {false, true, false}, {false, true, false}, false, {}, kBrakZeznania, 0},
        Osoba{"LedgerSeparatelyPit36LSpouseOnly", false, 3, {true, false, false}, {false, false, true}, false, {}, {}, 1},
        Osoba{"LedgerSeparatelyBothAsked", false, 3, {false, true, false}, {false, false, true}, true, false, {}, 1},
        Osoba{"LedgerJointlyAsked", false, 2, {false, true, false}, {}, true, true, {}, 0},
        Osoba{"LedgerJointlyPit36LOnly", false, 2, {false, false, true}, {}, false, {}, kBrakZeznania, 0},
        Osoba{"LedgerJointlyNoAnswer", false, 2, {false, true, false}, {}, true, {},
              {QStringLiteral("Importowanie danych zakończyło się niepowodzeniem."),
               QStringLiteral("Proszę określić dla kogo mają być importowane dane.")},
              0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Import, NoOpenSetFails) {
    // A firm exists but no set is active, so the wizard must fail with that reason.
    inst.firma(QStringLiteral("TV/Dane"), true);
    uruchom();
    EXPECT_EQ(linie, (QStringList{QStringLiteral("Importowanie danych zakończyło się niepowodzeniem."),
                                  QStringLiteral("Brak otwartego zestawienia.")}));
}

TEST_F(Import, DamagedFirmTableFails) {
    inst.firma(QStringLiteral("TV/Dane"), true);
    // The firm table is overwritten with bytes that are not a valid table.
    DbfWriter::put(inst.sciezka(QStringLiteral("TV/Dane/2019/FIRMA.dbf")), QByteArray(40, '\x03'));
    zestaw(1, {true, false, false});
    uruchom();
    EXPECT_EQ(linie.value(1), QStringLiteral("Błąd otwierania pliku z danymi firmy."));
}

struct Wspolnicy {
    const char* name;
    std::vector<Wspolnik> wspolnicy;
    // Rows are counted from 1.
    int wiersz;         // chosen on the partner page; 0: no page
    int nWspolnik;      // -1: failure
};

class ImportWspolnik : public Import, public ::testing::WithParamInterface<Wspolnicy> {};

// Only partners with a non-zero value in any of the 36 share fields count, and a single one is
// taken without a page. nWspolnik is the record's position, counted from 1. Example: in
// ZeroAndMarch only Marcowy has a share, so record 2 is sent.
TEST_P(ImportWspolnik, ChoosesThePartnerRecord) {
    const Wspolnicy& c = GetParam();
    inst.firma(QStringLiteral("TV/Dane"), false, c.wspolnicy);
    inst.zaliczki(QStringLiteral("TV/Dane"));
    zestaw(1, {false, true, false});
    if (c.wiersz) uzytkownik->wiersze[QStringLiteral("wybierzWspolnika")] = c.wiersz;
    uruchom();
    EXPECT_EQ(uzytkownik->kroki.contains(QStringLiteral("wybierzWspolnika")), c.wiersz != 0);
    if (c.nWspolnik < 0) {
        EXPECT_EQ(linie.value(1), QStringLiteral("Brak wprowadzonych wspólników."));
        return;
    }
    ASSERT_TRUE(otrzymany);
    EXPECT_EQ(otrzymany->nWspolnik, c.nWspolnik);
}

const Wspolnik kZero{QStringLiteral("Zerowy"), QStringLiteral("Adam"), {{QStringLiteral("UDZIAL01"), QStringLiteral("0.00")}}};
const Wspolnik kMarzec{QStringLiteral("Marcowy"), QStringLiteral("Ewa"), {{QStringLiteral("UDZIAL03"), QStringLiteral("50.00")}}};
const Wspolnik kLipiecE{QStringLiteral("Lipcowy"), QStringLiteral("Jan"), {{QStringLiteral("NAUDZ07E"), QStringLiteral("0.01")}}};
const Wspolnik kNowak{QStringLiteral("Nowak"), QStringLiteral("Jan"), {{QStringLiteral("NAUDZ12"), QStringLiteral("10")}}};

INSTANTIATE_TEST_SUITE_P(
    Import, ImportWspolnik,
    ::testing::Values(Wspolnicy{"ZeroAndMarch", {kZero, kMarzec}, 0, 2},
                      Wspolnicy{"FurtherShareOnly", {kLipiecE}, 0, 1},
                      Wspolnicy{"NoneWithShares", {kZero}, 0, -1},
                      Wspolnicy{"Nobody", {}, 0, -1},
                      // Two of one name: the row chosen keeps its own record.
                      Wspolnicy{"SameNameFirstRow", {kNowak, kZero, kNowak}, 1, 1},
                      Wspolnicy{"SameNameSecondRow", {kNowak, kZero, kNowak}, 2, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Import, LumpSumDefaultsAndCompletion) {
    inst.firma(QStringLiteral("TV/Dane"), true);
    // Mode 3 with only the spouse's PIT-28, so the data go to the spouse without a question.
    zestaw(3, {false, false, false}, {true, false, false});
    engine::session().JestFormularz = true;
    bool zamkniety = false;
    // The hook records that the shown form is closed and saved before the import runs.
    engine::oknoFormularza().ZakonczIZapiszForm = [&zamkniety] { zamkniety = true; };
    frame::context().folders.KatalogDanych = QStringLiteral("/dane/");
    frame::context().folders.KatalogKorzenia = QStringLiteral("/dane/");
    uruchom();
    EXPECT_EQ(frame::context().folders.KatalogDanych, QStringLiteral("/dane/")) << "the firm binds the import only";
    EXPECT_EQ(frame::context().folders.KatalogKorzenia, QStringLiteral("/dane/"));
    EXPECT_TRUE(zamkniety) << "the shown form is closed before the import";
    EXPECT_FALSE(engine::session().JestFormularz);
    EXPECT_EQ(uzytkownik->kroki, kTrybyRyczaltu);
    ASSERT_TRUE(otrzymany);
    // With no rows chosen both entry modes default to "Nadpisz" and the 85 option stays off.
    EXPECT_EQ(otrzymany->nSposobWprowadzaniaZUSUbZdr, QStringLiteral("Nadpisz"));
    EXPECT_EQ(otrzymany->nSposobWprowadzaniaZaliczek, QStringLiteral("Nadpisz"));
    EXPECT_FALSE(otrzymany->lImportujRyczalt85Najem);
    EXPECT_EQ(linie, (QStringList{QStringLiteral("Importowanie danych zostało zakończone!"),
                                  QStringLiteral("Dane zostały zaimportowane do formularza PIT-28 małżonka."), QString(),
                                  QStringLiteral("Nie wszystkie informacje mogą zostać uzupełnione automatycznie."),
                                  QStringLiteral("Sprawdź poprawność wszystkich pól przed wysyłką e-deklaracji.")}));
    // The opened form's arguments come from the set and the import's result, not from the firm
    // folder.
    EXPECT_EQ(otwarte, (std::vector<Opened>{{8, {1, {}, {}}}}));
}

// What the import proper names (records it passed over) follows the completion lines; the
// year reaches it with the firm.
TEST_F(Import, CompletionNamesWhatTheImportReported) {
    inst.firma(QStringLiteral("TV/Dane"), true);
    zestaw(1, {true, false, false});
    const QStringList uwagi = {QStringLiteral("Dokument F/1 ma nieprawidłową stawkę ryczałtu."),
                               QStringLiteral("Dokument F/2 ma nieprawidłową stawkę ryczałtu.")};
    // The import's own lines follow the five completion lines, so seven lines are expected in all.
    wynik.linie = uwagi;
    uruchom();
    ASSERT_EQ(linie.size(), 7);
    EXPECT_EQ(linie.mid(0, 5).last(), QStringLiteral("Sprawdź poprawność wszystkich pól przed wysyłką e-deklaracji."));
    EXPECT_EQ(linie.mid(5), uwagi);
    ASSERT_TRUE(otrzymany);
    EXPECT_EQ(otrzymany->rok, 2019);
}

// Back from the outcome and Next again must not import a second time: "Dodaj do
// wprowadzonych" would add the same figures twice.
TEST_F(Import, BackFromTheOutcomeDoesNotImportAgain) {
    // Both passes rewrite the firm and the set. wstecz has the script press Back on the outcome
    // page; bezWstecz then shows that Back was refused there, and importow stays at 1.
    for (const bool udany : {true, false}) {
        SCOPED_TRACE(udany);
        inst.firma(QStringLiteral("TV/Dane"), true);
        zestaw(1, {true, false, false});
        wynik = {udany, QStringLiteral("Brak ewidencji."), {}, {}, {}};
        importow = 0;
        const QString wynikowy = udany ? QStringLiteral("ImportowanieZakonczone") : QStringLiteral("BladImportowania");
        uzytkownik->kroki.clear();
        uzytkownik->wstecz = {{wynikowy, 3}};
        uzytkownik->bezWstecz.clear();
        uruchom();
        EXPECT_EQ(importow, 1);
        EXPECT_EQ(ostatni(), wynikowy);
        EXPECT_TRUE(uzytkownik->bezWstecz.contains(wynikowy));
    }
}

TEST_F(Import, ChosenModesReachTheImport) {
    inst.firma(QStringLiteral("TV/Dane"), true);
    zestaw(1, {true, false, false});
    // Rows are counted from 1: row 1 of the ZUS page gives "Dodaj do wprowadzonych", row 3 of the
    // advances page gives "Pomiń", and row 1 of the 85 page turns the option on.
    uzytkownik->wiersze = {{QStringLiteral("wybierzSposobWprowadzaniaZUSUbZdr"), 1},
                           {QStringLiteral("wybierzSposobWprowadzaniaZaliczek"), 3},
                           {QStringLiteral("wybierzSposobWprowadzaniaRyczaltu85"), 1}};
    uruchom();
    ASSERT_TRUE(otrzymany);
    EXPECT_EQ(otrzymany->nSposobWprowadzaniaZUSUbZdr, QStringLiteral("Dodaj do wprowadzonych"));
    EXPECT_EQ(otrzymany->nSposobWprowadzaniaZaliczek, QStringLiteral("Pomiń"));
    EXPECT_TRUE(otrzymany->lImportujRyczalt85Najem);
}

struct Ksiega {
    const char* name;
    int tryb;
    std::array<bool, 3> podatnik, malzonek;
    // Written into the year folder as placeholder files; only their names matter.
    QStringList pliki;          // advance files in the year folder
    std::optional<bool> pit;    // answer on "wybierzPitKPIR"; none: no page expected
    std::optional<bool> zrodlo; // answer on "wybierzZrodloZaliczekPKPiR"; none: no page expected
    int nPit, nPitZaliczek;
    const char* plik;
};

class ImportKsiegi : public Import, public ::testing::WithParamInterface<Ksiega> {};

TEST_P(ImportKsiegi, ChoosesTheReturnAndTheAdvanceFile) {
    const Ksiega& c = GetParam();
    inst.firma(QStringLiteral("TV/Dane"), false);
    for (const QString& p : c.pliki) DbfWriter::put(inst.sciezka(QStringLiteral("TV/Dane/2019/") + p), "x");
    zestaw(c.tryb, c.podatnik, c.malzonek);
    // Always answered, so any ledger case that asks whose data these are goes on as the
    // taxpayer's.
    uzytkownik->odpowiedzi[QStringLiteral("wybierzPM")] = true;
    if (c.pit) uzytkownik->odpowiedzi[QStringLiteral("wybierzPitKPIR")] = *c.pit;
    if (c.zrodlo) uzytkownik->odpowiedzi[QStringLiteral("wybierzZrodloZaliczekPKPiR")] = *c.zrodlo;
    uruchom();
    EXPECT_FALSE(uzytkownik->kroki.contains(QStringLiteral("wybierzSposobWprowadzaniaRyczaltu85")));
    EXPECT_EQ(uzytkownik->kroki.contains(QStringLiteral("wybierzPitKPIR")), c.pit.has_value());
    EXPECT_EQ(uzytkownik->kroki.contains(QStringLiteral("wybierzZrodloZaliczekPKPiR")), c.zrodlo.has_value());
    ASSERT_TRUE(otrzymany);
    EXPECT_FALSE(otrzymany->lImportujRyczalt85Najem);
    EXPECT_EQ(otrzymany->nPit, c.nPit);
    EXPECT_EQ(otrzymany->nPitZaliczek, c.nPitZaliczek);
    EXPECT_EQ(QFileInfo(otrzymany->plikZaliczek).fileName(), QString::fromLatin1(c.plik));
}

// Examples: BothFilesAsk finds the full and the simplified file, asks, and the answer false picks
// Pit5_Prosty.dat with nPitZaliczek 1. NeitherFileAsks finds none; true names Pit5_14.dat, which
// does not exist. Uppercase names are found too. In JointlyPit36, mode 2 asks nothing about
// PIT-36L and sends nPit 0.
INSTANTIATE_TEST_SUITE_P(
    Import, ImportKsiegi,
    ::testing::Values(
        Ksiega{"Pit36LOnlySimplifiedOnly", 1, {false, false, true}, {}, {QStringLiteral("Pit5L_Prosty.dat")}, {}, {}, 1, 1, "Pit5L_Prosty.dat"},
        Ksiega{"Pit36FullOnlyAnyCase", 1, {false, true, false}, {}, {QStringLiteral("PIT5_14.DAT")}, {}, {}, 0, 0, "PIT5_14.DAT"},
        Ksiega{"BothFilesAsk", 1, {false, true, false}, {}, {QStringLiteral("Pit5_14.dat"), QStringLiteral("Pit5_Prosty.dat")}, {}, false, 0, 1, "Pit5_Prosty.dat"},
        Ksiega{"NeitherFileAsks", 1, {false, true, false}, {}, {}, {}, true, 0, 0, "Pit5_14.dat"},
        Ksiega{"BothReturnsAsk", 1, {false, true, true}, {}, {QStringLiteral("Pit5_14.dat")}, true, {}, 0, 0, "Pit5_14.dat"},
        Ksiega{"BothReturnsSecond", 1, {false, true, true}, {}, {QStringLiteral("Pit5L_1.dat")}, false, {}, 1, 0, "Pit5L_1.dat"},
        Ksiega{"JointlyPit36", 2, {false, true, true}, {}, {QStringLiteral("Pit5_14.dat")}, {}, {}, 0, 0, "Pit5_14.dat"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Import, LedgerPagesWithoutAChoiceFail) {
    inst.firma(QStringLiteral("TV/Dane"), false);
    // Each case leaves one question unanswered: with two returns the return page fails, and with
    // no advance files the source page fails.
    const std::pair<std::array<bool, 3>, const char*> przypadki[] = {
        {{false, true, true}, "Proszę określić gdzie mają być zaimportowane dane."},
        {{false, true, false}, "Proszę określić skąd mają być pobrane zaliczki."},
    };
    for (const auto& [zeznania, przyczyna] : przypadki) {
        // Each pass builds a fresh set, replacing the previous one.
        zestaw(1, zeznania);
        otrzymany.reset();
        uruchom();
        EXPECT_FALSE(otrzymany);
        EXPECT_EQ(linie, (QStringList{QStringLiteral("Importowanie danych zakończyło się niepowodzeniem."),
                                      QString::fromUtf8(przyczyna)}));
    }
}

struct Zakonczenie {
    const char* name;
    bool ryczalt;
    int tryb;
    std::array<bool, 3> podatnik, malzonek;
    bool pytanieOsoba; // answer on "wybierzPM"
    std::optional<int> zalacznik;
    QString wynik;
    Opened otwarty;
};

class ImportZakonczenie : public Import, public ::testing::WithParamInterface<Zakonczenie> {};

TEST_P(ImportZakonczenie, NamesAndOpensTheFormThatReceivedTheData) {
    const Zakonczenie& c = GetParam();
    inst.firma(QStringLiteral("TV/Dane"), c.ryczalt);
    // Both advance files are present, so only whose data these are may be asked.
    DbfWriter::put(inst.sciezka(QStringLiteral("TV/Dane/2019/Pit5L_1.dat")), "x");
    DbfWriter::put(inst.sciezka(QStringLiteral("TV/Dane/2019/Pit5_14.dat")), "x");
    zestaw(c.tryb, c.podatnik, c.malzonek);
    uzytkownik->odpowiedzi[QStringLiteral("wybierzPM")] = c.pytanieOsoba;
    // The form-opening arguments' last value is the annex number minus one. Example: annex 2 gives
    // 1, annex 3 gives 2, annex 1 gives 0.
    wynik.nNrZalacznikaWpisywanego = c.zalacznik;
    uruchom();
    ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone"));
    EXPECT_EQ(linie.value(1), c.wynik);
    EXPECT_EQ(otwarte, std::vector<Opened>{c.otwarty});
}

INSTANTIATE_TEST_SUITE_P(
    Import, ImportZakonczenie,
    ::testing::Values(
        Zakonczenie{"LumpSumJointSpouse", true, 2, {true, false, false}, {true, false, false}, false, {},
                    QStringLiteral("Dane zostały zaimportowane do formularza PIT-28 i do danych osobowych małżonka."), {8, {1, {}, {}}}},
        Zakonczenie{"LumpSumJointAnnex", true, 2, {true, false, false}, {true, false, false}, false, 2,
                    QStringLiteral("Dane zostały zaimportowane do formularza PIT-28 i do danych osobowych małżonka."), {10, {1, {}, 1}}},
        Zakonczenie{"LumpSumSeparateAnnex", true, 3, {true, false, false}, {true, false, false}, false, 2,
                    QStringLiteral("Dane zostały zaimportowane do formularza PIT-28 małżonka."), {10, {1, {}, 1}}},
        Zakonczenie{"LedgerPit36LSpouse", false, 3, {true, false, false}, {false, false, true}, false, 1,
                    QStringLiteral("Dane zostały zaimportowane do formularza PIT-36L małżonka."), {6, {1, 1, 0}}},
        Zakonczenie{"LedgerJointPit36NoAnnex", false, 2, {false, true, false}, {}, true, {},
                    QStringLiteral("Dane zostały zaimportowane do formularza PIT-36 do danych podatnika."), {1, {0, {}, {}}}},
        Zakonczenie{"LedgerAlonePit36", false, 1, {false, true, false}, {}, true, 3,
                    QStringLiteral("Dane zostały zaimportowane do formularza PIT-36 podatnika."), {6, {0, 0, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A reason made only of blanks is dropped. Non-blank reasons are shown as given, spaces included.
// A failure opens no form.
TEST_F(Import, FailedImportShowsOnlyItsReasons) {
    inst.firma(QStringLiteral("TV/Dane"), true);
    zestaw(1, {true, false, false});
    const std::pair<WynikImportu, QStringList> przypadki[] = {
        {{false, QStringLiteral("   "), QString(), {}, {}}, {QStringLiteral("Importowanie danych zakończyło się niepowodzeniem.")}},
        {{false, QStringLiteral(" Pierwszy "), QStringLiteral("drugi"), {}, {}},
         {QStringLiteral("Importowanie danych zakończyło się niepowodzeniem."), QStringLiteral(" Pierwszy "), QStringLiteral("drugi")}},
    };
    for (const auto& [w, oczekiwane] : przypadki) {
        wynik = w;
        otwarte.clear();
        uruchom();
        EXPECT_EQ(linie, oczekiwane);
        EXPECT_TRUE(otwarte.empty());
    }
    // A thrown exception's message becomes the only reason line.
    rzuc = true;
    uruchom();
    EXPECT_EQ(linie, (QStringList{QStringLiteral("Importowanie danych zakończyło się niepowodzeniem."),
                                  QStringLiteral("Uszkodzona ewidencja.")}));
}

TEST_F(Import, WithoutAnImportModuleTheRoadFails) {
    inst.firma(QStringLiteral("TV/Dane"), true);
    zestaw(1, {true, false, false});
    // No import callback is set, so the road has nothing to call.
    importowanie::Otoczenie o;
    o.KatalogProgramu = inst.sciezka(QStringLiteral("TV"));
    o.rok = 2019;
    Importowanie w(std::move(o));
    static_cast<suite::PoleKreatora*>(w.oKrok()->element())->ustawDana(plik);
    w.wykonaj();
    EXPECT_EQ(ostatni(), QStringLiteral("BladImportowania"));
    // The failure page has two lines, and Back stays allowed there.
    EXPECT_EQ(w.oKrok()->linie().size(), 2);
    // Nothing was imported: Back may lead to another choice.
    EXPECT_FALSE(uzytkownik->bezWstecz.contains(QStringLiteral("BladImportowania")));
}

TEST_F(Import, StartsFromTheMainFileInTheProgramFolderOrTheInstalledOne) {
    // Nothing known: the fixed guess.
    {
        // "Tx" does not exist and no installation is registered, so the fixed guess is shown.
        importowanie::Otoczenie o;
        o.KatalogProgramu = inst.sciezka(QStringLiteral("Tx"));
        Importowanie w(std::move(o));
        EXPECT_EQ(static_cast<suite::PoleKreatora*>(w.oKrok()->element())->pobierzDana().toString(),
                  QStringLiteral("C:\\TV\\TV.exe"));
    }
    // The registry is read through this ini file: the uninstall entry's quoted UninstallString
    // gives the folder, and "Tv.exe" is added to it.
    suite::Settings r = suite::Settings::ini(QStringLiteral("Rejestr"));
    const QString klucz =
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tervalo");
    ASSERT_TRUE(r.update(klucz, QStringLiteral("DisplayName"), QStringLiteral("Tervalo")));
    ASSERT_TRUE(r.update(klucz, QStringLiteral("UninstallString"), QStringLiteral(R"("D:\Biuro\TV\uninst.exe")")));
    ASSERT_TRUE(r.save());
    {
        importowanie::Otoczenie o;
        o.KatalogProgramu = inst.sciezka(QStringLiteral("Tx"));
        Importowanie w(std::move(o));
        EXPECT_EQ(static_cast<suite::PoleKreatora*>(w.oKrok()->element())->pobierzDana().toString(),
                  QStringLiteral(R"(D:\Biuro\TV\Tv.exe)"));
    }
    QDir().mkpath(inst.sciezka(QStringLiteral("Tx")));
    // An existing main file in the program folder wins over the registered one and is shown with
    // its own letter case.
    DbfWriter::put(inst.sciezka(QStringLiteral("Tx/TV.EXE")), "x");
    {
        importowanie::Otoczenie o;
        o.KatalogProgramu = inst.sciezka(QStringLiteral("Tx"));
        Importowanie w(std::move(o));
        EXPECT_EQ(static_cast<suite::PoleKreatora*>(w.oKrok()->element())->pobierzDana().toString(),
                  inst.sciezka(QStringLiteral("Tx/TV.EXE")));
    }
}

// The command as the ribbon runs it: the frame's folders and edition, the registered import
// and the controller's form opener.
TEST_F(Import, CommandRunsOverTheProgram) {
    inst.firma(QStringLiteral("TV/Dane"), true);
    // The main file must exist in the program folder so that the command's wizard starts from it
    // and finds the basic firm.
    QDir().mkpath(inst.program());
    DbfWriter::put(inst.program() + QStringLiteral("Tv.exe"), "x");
    zestaw(1, {true, false, false});
    document::Serializator s;
    std::vector<document::Akcja> akcje;
    s.uruchom = [&akcje](const document::Akcja& a) {
        akcje.push_back(a);
        return true;
    };
    frame::FrameContext& c = frame::context();
    // The whole frame context is copied so it can be put back before the checks.
    const frame::FrameContext poprzedni = c;
    c.edition = &env.edition;
    c.folders.KatalogProgramu = inst.sciezka(QStringLiteral("TV"));
    c.Serializator = &s;
    importowanie::rejestrujImportRyczaltu([this](const KontekstImportu& k) {
        otrzymany = k;
        return WynikImportu{true, {}, {}, 1, {}};
    });
    importowanie::ImportujZProgramuKsiegowego();
    // Registering an empty function removes the import again so later tests do not call this
    // lambda.
    importowanie::rejestrujImportRyczaltu({});
    c = poprzedni;
    ASSERT_TRUE(otrzymany);
    EXPECT_EQ(otrzymany->katalogRoku, inst.sciezka(QStringLiteral("TV/Dane/2019")));
    // The result's annex number 1 reaches the controller as 0, one less, as in the completion
    // cases.
    EXPECT_EQ(akcje, (std::vector<document::Akcja>{{10, {0, {}, 0}}}));
}

// --- The 2018 wizard: the edition's switches ---

class Import2018 : public Import {
  protected:
    Import2018() {
        // Set in the constructor, before SetUp and uruchom, so every run of this fixture uses 2018
        // and that edition's wizard.
        rok = 2018;
        kreator = editions::edition2018().importWizard;
    }
    // A 2018 firm folder with its rate table at `tabela` ("" none): the 2019 writer's folder
    // moved to the year 2018.
    void firma2018(const QString& katalog, const QString& tabela, bool zRokiem = true) {
        inst.firma(katalog, true, {{QStringLiteral("Kowal"), QStringLiteral("Jan"), {{QStringLiteral("UDZIAL01"), QStringLiteral("100")}}}}, zRokiem);
        const QString f = inst.sciezka(katalog);
        if (zRokiem) {
            // firma always writes 2019, so the year folder is renamed to 2018.
            ASSERT_TRUE(QDir(f).rename(QStringLiteral("2019"), QStringLiteral("2018")));
        }
        // The Rok table firma wrote in Tabele goes away so only the place under test holds one.
        ASSERT_TRUE(QFile::remove(f + QStringLiteral("/Tabele/Rok.dbf")));
        if (!tabela.isEmpty()) DbfWriter({{"ROK", 'N', 4}}).row({QStringLiteral("2018")}).write(f + u'/' + tabela);
    }
};

// A folder is a 2018 firm's with "Rok.dbf" at its top or in "Tabele".
TEST_F(Import2018, TheRateTableMayStandAtTheTopOrInTabele) {
    const struct {
        const char* gdzie;
        bool jest;
    } przypadki[] = {{"Rok", true}, {"Tabele/Rok", true}, {"", false}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.gdzie);
        // The previous case's folders are removed so the rate table is only where this case puts
        // it.
        QDir(inst.sciezka(QStringLiteral("TV"))).removeRecursively();
        firma2018(QStringLiteral("TV/Dane"), QString::fromLatin1(c.gdzie));
        zestaw(1, {true, false, false});
        uzytkownik->kroki.clear();
        uruchom();
        // The step after the file page shows whether the folder counted as a firm.
        EXPECT_EQ(uzytkownik->kroki.value(1), c.jest ? QStringLiteral("wybierzSposobWprowadzaniaZUSUbZdr")
                                                     : QStringLiteral("BrakDanych"));
    }
}

TEST_F(Import2018, FirmWithoutThe2018FolderIsNoData) {
    // The rate table is at the top but no 2018 folder exists.
    firma2018(QStringLiteral("TV/Dane"), QStringLiteral("Rok"), false);
    zestaw(1, {true, false, false});
    uruchom();
    EXPECT_EQ(ostatni(), QStringLiteral("BrakDanych"));
    EXPECT_EQ(linie.last(), QStringLiteral("Brak danych roku 2018 w wskazanym katalogu."));
}

TEST_F(Import2018, NothingInstalledLeavesTheProgramFileEmpty) {
    importowanie::Otoczenie o;
    o.KatalogProgramu = inst.sciezka(QStringLiteral("Tx"));
    o.kreator = kreator;
    Importowanie w(std::move(o));
    // The 2018 switches give no fixed guess, so the field stays empty.
    EXPECT_EQ(static_cast<suite::PoleKreatora*>(w.oKrok()->element())->pobierzDana().toString(), QString());
}

// The entry modes come with "Dodaj do wprowadzonych"; the completion ends with its result line.
// The import names the PIT-28/A copy it wrote: Finish opens that copy.
TEST_F(Import2018, ModesAddByDefaultAndTheCompletionHasNoAdvice) {
    firma2018(QStringLiteral("TV/Dane"), QStringLiteral("Rok"));
    zestaw(1, {true, false, false});
    wynik.nNrZalacznikaWpisywanego = 2;
    wynik.nTypZalacznikaWpisywanego = 9;
    uruchom();
    // The opened form takes its type from nTypZalacznikaWpisywanego, and the annex number 2
    // becomes 1.
    EXPECT_EQ(otwarte, (std::vector<Opened>{{9, {0, {}, 1}}}));
    EXPECT_EQ(uzytkownik->kroki, kTrybyRyczaltu);
    ASSERT_TRUE(otrzymany);
    EXPECT_EQ(otrzymany->nSposobWprowadzaniaZUSUbZdr, QStringLiteral("Dodaj do wprowadzonych"));
    EXPECT_EQ(otrzymany->nSposobWprowadzaniaZaliczek, QStringLiteral("Dodaj do wprowadzonych"));
    EXPECT_EQ(otrzymany->rok, 2018);
    // Both places are passed to the import in the order searched.
    EXPECT_EQ(otrzymany->miejscaStawek, (QStringList{QStringLiteral("Rok.dbf"), QStringLiteral("Tabele/Rok.dbf")}));
    EXPECT_EQ(linie, (QStringList{QStringLiteral("Importowanie danych zostało zakończone!"),
                                  QStringLiteral("Dane zostały zaimportowane do formularza PIT-28 podatnika.")}));
}

// The rate table is read from the first of the places that holds one.
TEST(StawkiRyczaltuDbf, ReadsTheTableWhereTheEditionPutsIt) {
    QTemporaryDir d;
    QDir(d.path()).mkpath(QStringLiteral("Tabele"));
    DbfWriter({{"ROK", 'N', 4}, {"STAWKA", 'N', 5, 2}, {"KOD", 'N', 2}})
        .row({QStringLiteral("2018"), QStringLiteral("8.5"), QStringLiteral("4")})
        .write(d.path() + QStringLiteral("/Rok"));
    DbfWriter({{"ROK", 'N', 4}, {"STAWKA", 'N', 5, 2}, {"KOD", 'N', 2}})
        .row({QStringLiteral("2018"), QStringLiteral("3"), QStringLiteral("1")})
        .write(d.path() + QStringLiteral("/Tabele/Rok"));
    const struct {
        QStringList miejsca;
        const char* stawka;
    } przypadki[] = {{{QStringLiteral("Rok.dbf"), QStringLiteral("Tabele/Rok.dbf")}, "8.5"},
                     {{QStringLiteral("Tabele/Rok.dbf")}, "3"}};
    for (const auto& c : przypadki) {
        importowanie::StawkiRyczaltuDbf s(c.miejsca);
        QString przyczyna;
        // On failure POBIERZSTAWKI leaves the reason in przyczyna, which is printed.
        ASSERT_TRUE(s.POBIERZSTAWKI(d.path(), 2018, przyczyna)) << przyczyna.toStdString();
        EXPECT_EQ(s.stawki(), QList<suite::Decimal>{*suite::Decimal::parse(QString::fromLatin1(c.stawka))});
    }
}

} // namespace
