// The ledger import through the wizard, over a firm's year folders written by the tests, into
// the set's real PIT/B, PIT-36 and PIT-36L records of 2019 and 2018.
#include "app/Tx2018Moduly.h"
#include "editions/2018/Edition2018.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "import/ImportKPIR.h"
#include "import/Importowanie.h"
#include "suite/Settings.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/KsiegaTervalo.h"
#include "tests/support/ScriptedEnv.h"
#include "tests/support/SkryptImportu.h"
#include "tests/support/Values.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using engine::FormularzDane;
using suite::Decimal;
using testsupport::Remanenty;
using testsupport::WspolnikKsiegi;
using testsupport::WspolnikTervalo;
using testsupport::ZapisRejestru;

// Parses a test literal into a Decimal and dereferences the parse result directly, so every
// literal passed here has to be a valid number.
Decimal D(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

// Later entries overwrite from their month on, so entries must come in ascending month order.
// Example: {{1, "50"}, {4, "30"}, {10, "50"}} gives 50 for January to March, 30 for April to
// September and 50 for October to December; months before the first entry stay empty.
std::array<QString, 12> udzialy(std::initializer_list<std::pair<int, const char*>> od) {
    // {first month, share}: the share holds from that month to the next entry.
    std::array<QString, 12> u{};
    for (const auto& [m, w] : od)
        for (int i = m; i <= 12; ++i) u[std::size_t(i - 1)] = QString::fromLatin1(w);
    return u;
}

// Scripted environment for 2019 whose registry gets the 2019 forms before start is called.
struct KsiegaEnv : testsupport::ScriptedEnv {
    KsiegaEnv() {
        editions::registerForms2019(registry);
        start();
    }
};

// The wizard over a firm's folder of the year, into a set of the year's forms (Env).
template <class Env, int Rok> class ImportKsiegiRoku : public ::testing::Test {
  protected:
    // Environment of the year's forms; zestaw takes its sets from here.
    Env env;
    // dir holds the firm's data tree under TV and the program folder Tx; ustawienia is the
    // settings folder, set in SetUp and cleared in TearDown.
    QTemporaryDir dir, ustawienia;
    // Non-owning pointer into the scripted window once SetUp has moved it into the global slot;
    // valid until TearDown restores the previous window.
    testsupport::SkryptImportu* skrypt = nullptr;
    std::unique_ptr<suite::OknoKreatora> poprzednie;
    // The set under test; zestaw also makes it the session's active set, which TearDown clears.
    std::shared_ptr<engine::FormularzZestawienie> z;
    // Counts stworzMenu callbacks; the counts the tests expect match the number of PIT/B copies
    // the import added.
    int menu = 0;
    // Form type and opening arguments of each otworz callback, in call order; the callback always
    // returns true.
    std::vector<std::pair<int, engine::ArgumentyOtwarcia>> otwarte;

    // Firm folder dir/TV/Dane; rok appends a year, e.g. .../TV/Dane/2019, and the ledger-period
    // test also asks for 2018 and 2020.
    QString firma() const { return dir.path() + QStringLiteral("/TV/Dane"); }
    QString rok(int r = Rok) const { return firma() + u'/' + QString::number(r); }

    // Order matters: first the settings folder, then the scripted window with the file it reports
    // as chosen and its answers, installed before anything runs. After that come the firm's
    // Tabele/Rok table holding the fixture's year, the firm table of the year and one default
    // partner, so every test starts from a readable firm.
    void SetUp() override {
        suite::Settings::setFolder(ustawienia.path());
        auto s = std::make_unique<testsupport::SkryptImportu>();
        skrypt = s.get();
        skrypt->plik = dir.path() + QStringLiteral("/TV/Tv.exe");
        // Without both advance files the wizard asks for one: the full one.
        skrypt->odpowiedzi[QStringLiteral("wybierzZrodloZaliczekPKPiR")] = true;
        poprzednie = suite::setOknoKreatora(std::move(s));
        QDir().mkpath(firma() + QStringLiteral("/Tabele"));
        // A single numeric ROK column, four digits wide, with one row.
        testsupport::DbfWriter({{"ROK", 'N', 4}}).row({QString::number(Rok)}).write(firma() + QStringLiteral("/Tabele/Rok"));
        testsupport::zapiszFirmeKsiegi(rok(), testsupport::FirmaTervalo{});
        wspolnicy({WspolnikTervalo{}});
    }
    // Puts the previous window back, clears the settings folder and drops the active set, so no
    // set outlives the fixture.
    void TearDown() override {
        suite::setOknoKreatora(std::move(poprzednie));
        suite::Settings::setFolder(QString());
        engine::session().oAktywneZestawienie.reset();
    }

    // Writes the year's partner tables from w and the optional ledger-side records k.
    void wspolnicy(const std::vector<WspolnikTervalo>& w, const std::vector<WspolnikKsiegi>& k = {}) {
        testsupport::zapiszWspolnikowKsiegi(rok(), w, k);
    }
    // Revenue (column 7) or costs (column 13) of the given months, booked in their month.
    void ksiega(int kolumna, const char* kwota, std::initializer_list<int> miesiace) {
        std::vector<ZapisRejestru> z;
        for (int m : miesiace) {
            // Each month m is booked on day 10 under both dates; arg pads the month to two digits,
            // e.g. Rok 2019 and m 3 give "20190310".
            const QString data = QStringLiteral("%1%2%3").arg(Rok).arg(m, 2, 10, QChar(u'0')).arg(10);
            z.push_back({data, data, kolumna, QString::fromLatin1(kwota)});
        }
        // Entries accumulate in zapisy and the whole KPiR register is written again on each call.
        // Several ksiega calls in one test therefore add up, and a call inside a loop adds one
        // more batch per iteration.
        zapisy.insert(zapisy.end(), z.begin(), z.end());
        testsupport::zapiszRejestr(rok(), "KPiR", zapisy);
    }
    std::vector<ZapisRejestru> zapisy;

    // A set in the mode with {PIT-36, PIT-36L} of each person.
    void zestaw(int tryb, std::array<bool, 2> podatnik, std::array<bool, 2> malzonek = {}) {
        // Takes ownership of a new set from env, so each call starts from an empty set. Index 1 of
        // the flags is the taxpayer and index 2 the spouse, and nSklada takes the mode. Forms are
        // created from the flags before the set becomes active.
        z = std::shared_ptr<engine::FormularzZestawienie>(env.set());
        z->nSklada = tryb;
        z->lPit36[1] = podatnik[0], z->lPit36L[1] = podatnik[1];
        z->lPit36[2] = malzonek[0], z->lPit36L[2] = malzonek[1];
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
    }
    void dodajTryby() {
        // Row 1 on both method pages: the adding-twice test relies on it adding to amounts already
        // entered, while row 2 is the overwrite choice used by the 2018 zero-share test.
        skrypt->wiersze[QStringLiteral("wybierzSposobWprowadzaniaZUSUbZdr")] = 1;
        skrypt->wiersze[QStringLiteral("wybierzSposobWprowadzaniaZaliczek")] = 1;
    }

    void uruchom() {
        // Runs one import: program folder dir/Tx, the fixture's year, ImportKPIR as the ledger
        // importer, and callbacks that count menus and record opened forms. kroki is cleared first
        // so ostatni reports this run's last step. otwarte and menu are not cleared, so tests that
        // loop reset them themselves.
        importowanie::Otoczenie o;
        o.KatalogProgramu = dir.path() + QStringLiteral("/Tx");
        o.rok = Rok;
        o.importujKPIR = importowanie::ImportKPIR;
        o.stworzMenu = [this] { ++menu; };
        o.otworz = [this](int typ, const engine::ArgumentyOtwarcia& a) {
            otwarte.push_back({typ, a});
            return true;
        };
        skrypt->kroki.clear();
        importowanie::Importowanie(std::move(o)).wykonaj();
    }
    // One partner with contributions 1 000 + 10 and 300 + 3, quarterly advances of m in month m
    // in the return's full advance file, rental 800 and 200; imported for the person chosen.
    void zeznanieZaRok(bool pit36L, int tryb, std::array<bool, 2> podatnik, std::array<bool, 2> malzonek,
                       bool dlaPodatnika) {
        WspolnikTervalo w;
        // The two rows give 1000 + 10 = 1010 of social and 300 + 3 = 303 of health contributions,
        // the sums the position tests expect.
        w.zus = testsupport::zusWspolnika(Rok, {{"1", "1000", "300"}, {"2", "10", "3"}});
        WspolnikKsiegi k;
        k.podOkres = 1;
        k.najemPrzychody[0] = QStringLiteral("800");
        k.najemKoszty[0] = QStringLiteral("200");
        wspolnicy({w}, {k});
        std::map<qsizetype, QString> zaliczki;
        // Month m's advance is m, at element (m-1)*60+21 of the 720-element PIT-36L file or
        // (m-1)*80+11 of the 960-element PIT-36 file; e.g. March in the PIT-36 file is element
        // 171. Read quarterly, only 3, 6, 9 and 12 arrive, a total of 30.
        for (int m = 1; m <= 12; ++m) zaliczki[(m - 1) * (pit36L ? 60 : 80) + (pit36L ? 21 : 11)] = QString::number(m);
        testsupport::zapiszZaliczki(rok() + (pit36L ? QStringLiteral("/Pit5L_1.dat") : QStringLiteral("/Pit5_14.dat")),
                                    pit36L ? 720 : 960, zaliczki);
        zestaw(tryb, podatnik, malzonek);
        // Selects whose data are imported: true for the taxpayer, false for the spouse.
        skrypt->odpowiedzi[QStringLiteral("wybierzPM")] = dlaPodatnika;
        uruchom();
    }
    // Name of the last step shown, or an empty string if there was none, because value returns a
    // default when the index is out of range.
    QString ostatni() const { return skrypt->kroki.value(skrypt->kroki.size() - 1); }
    // The sole owner's rental of the year, 300 in March from the partners table and 200 in
    // February from the rental register: revenue, or else costs.
    void najemBezDrugiego(bool przychody) {
        WspolnikKsiegi k;
        (przychody ? k.najemPrzychody : k.najemKoszty)[2] = QStringLiteral("300");
        wspolnicy({WspolnikTervalo{}}, {k});
        const QString luty = QString::number(Rok) + QStringLiteral("0210");
        // Register column 1 books revenue and column 2 costs, on 10 February for both dates; the
        // set has only the taxpayer's PIT-36.
        testsupport::zapiszRejestr(rok(), "Najem", {{luty, luty, przychody ? 1 : 2, QStringLiteral("200")}});
        zestaw(1, {true, false});
        uruchom();
    }

    // The person's return with the given code; a missing form is reported through EXPECT_NE.
    FormularzDane& zeznanie(int osoba = 1, const char* kod = "PIT36") const {
        FormularzDane* f = z->ZnajdzFormularz(osoba, QString::fromLatin1(kod));
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // The nr-th PIT/B copy attached to the person's return with code do_, or null when there is
    // none.
    FormularzDane* pitB(int nr, int osoba = 1, const char* do_ = "PIT36") const {
        return z->ZnajdzFormularz(osoba, QStringLiteral("PITB"), nr, QString::fromLatin1(do_));
    }
};

using ImportKsiegi2019 = ImportKsiegiRoku<KsiegaEnv, 2019>;

TEST_F(ImportKsiegi2019, PersonalDataTakeTheIdentifierByTheNip) {
    // An empty NIP gives identifier "1" in element 14 and a NIP gives "0". Elements 1, 3 and 21
    // are filled from the firm's data, and element 5, set before the import, survives. Each
    // iteration writes its own partner and builds a fresh set.
    for (const auto& [nip, identyfikator] : {std::pair{"", "1"}, std::pair{"123-456-32-18", "0"}}) {
        WspolnikTervalo w;
        w.nip = QString::fromLatin1(nip);
        wspolnicy({w});
        zestaw(1, {true, false});
        z->aDaneOsobowe[1][5] = QStringLiteral("zostaje");
        uruchom();
        ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
        const engine::DaneOsobowe& d = z->aDaneOsobowe[1];
        EXPECT_EQ(d[14], QString::fromLatin1(identyfikator)) << nip;
        EXPECT_EQ(d[1], QString::fromLatin1(nip));
        EXPECT_EQ(d[3], QStringLiteral("Kowal"));
        EXPECT_EQ(d[21], QStringLiteral("Warszawa"));
        EXPECT_EQ(d[5], QStringLiteral("zostaje"));
    }
}

// One partner record is the whole firm whatever its shares; of two, only all twelve at 100.
TEST_F(ImportKsiegi2019, WholeFirmByRecordsAndShares) {
    struct Przypadek {
        const char* name;
        int rekordow;
        std::array<QString, 12> udzialy;
        bool calaFirma;
        const char* przychod; // the person's
    };
    // OneRecordHalf: a single record is the whole firm, so January's 1000 at 50 gives 500 in
    // position 7. TwoRecordsAll100: two records at 100 all year still count as the whole firm,
    // 1000. TwoRecordsOneMonthBelow: December at 50 makes it a partnership, with row 1 at 100.00
    // holding January's 1000 in position 15 and row 2 at 50.00.
    const Przypadek przypadki[] = {
        {"OneRecordHalf", 1, udzialy({{1, "50"}}), true, "500"},
        {"TwoRecordsAll100", 2, udzialy({{1, "100"}}), true, "1000"},
        {"TwoRecordsOneMonthBelow", 2, udzialy({{1, "100"}, {12, "50"}}), false, "1000"},
    };
    // One January revenue of 1000, written once; the loop only rewrites the partners and the set.
    ksiega(7, "1000", {1});
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.name);
        WspolnikTervalo w;
        w.udzialy = p.udzialy;
        wspolnicy(std::vector<WspolnikTervalo>(std::size_t(p.rekordow), w));
        zestaw(1, {true, false});
        uruchom();
        ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
        FormularzDane* b = pitB(1);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(z->nPit36PitB[1], 1);
        // For the whole firm, position 7 takes the person's revenue and the partnership name of
        // row 1 stays empty; otherwise position 7 is empty and the rows carry name, share and NIP.
        if (p.calaFirma) {
            EXPECT_EQ(b->W(7), D(p.przychod));
            EXPECT_EQ(b->Pole(11, 1), QString());
        } else {
            EXPECT_EQ(b->W(7), Decimal());
            EXPECT_EQ(b->Pole(11, 1), QStringLiteral("Kowal i Wspólnicy"));
            EXPECT_EQ(b->Pole(12, 1), QStringLiteral("100.00"));
            EXPECT_EQ(b->Pole(13, 1), QStringLiteral("123-456-32-18"));
            EXPECT_EQ(b->W(15), D(p.przychod));
            EXPECT_EQ(b->Pole(12, 2), QStringLiteral("50.00"));
        }
    }
}

// Whatever cannot be read fails the import before anything is written: the personal data
// stay too.
TEST_F(ImportKsiegi2019, UnreadableTablesLeaveTheSetAsItWas) {
    struct Przypadek {
        const char* name;
        std::function<void(const QString& rok)> psuj; // once the wizard has read the firm
        const char* przyczyna;
    };
    // A buffer of 40 identical bytes that is not a readable table, written over the ledger or the
    // inventory file.
    const QByteArray uszkodzona(40, '\x03');
    const Przypadek przypadki[] = {
        {"NoFirmTable", [](const QString& r) { QFile::remove(r + QStringLiteral("/Firma.dbf")); },
         "Błąd otwierania pliku z danymi firmy."},
        {"DamagedLedger", [&](const QString& r) { testsupport::DbfWriter::put(r + QStringLiteral("/KPiR.dbf"), uszkodzona); },
         "Błąd otwierania pliku z danymi księgowymi."},
        {"DamagedInventory", [&](const QString& r) { testsupport::DbfWriter::put(r + QStringLiteral("/inwent.dbf"), uszkodzona); },
         "Błąd otwierania pliku z danymi księgowymi."},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.name);
        // Each iteration rewrites the firm table that the first case removes, deletes both ledger
        // files and books January again, so only the case's own damage can fail the import. ksiega
        // also appends one more entry to zapisy on each pass.
        testsupport::zapiszFirmeKsiegi(rok(), testsupport::FirmaTervalo{});
        QFile::remove(rok() + QStringLiteral("/KPiR.dbf"));
        QFile::remove(rok() + QStringLiteral("/inwent.dbf"));
        ksiega(7, "1000", {1});
        zestaw(1, {true, false});
        // A surname and position 77 are set beforehand, so any write by the failed import would
        // show.
        z->aDaneOsobowe[1][3] = QStringLiteral("Stary");
        zeznanie().P(77, D("5"));
        // The damage happens when the wizard reaches the contribution-method page, after the firm
        // has been read. p is captured by reference and is alive for the whole run within this
        // iteration.
        skrypt->przy[QStringLiteral("wybierzSposobWprowadzaniaZUSUbZdr")] = [this, &p] { p.psuj(rok()); };
        uruchom();
        // The failure message and its reason are the only lines; the firm-table reason differs
        // from the ledger one that both damaged files share.
        EXPECT_EQ(skrypt->linie, (QStringList{QStringLiteral("Importowanie danych zakończyło się niepowodzeniem."),
                                              QString::fromUtf8(p.przyczyna)}));
        EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Stary"));
        EXPECT_EQ(z->nPit36PitB[1], 0);
        EXPECT_EQ(zeznanie().W(77), D("5"));
        // No form is opened after a failed import.
        EXPECT_TRUE(otwarte.empty());
    }
}

// One advance-file case: the return kind, the file name and its element count, values by element
// index, the advance period, the number of identical partners (also the row chosen on
// wybierzWspolnika) and the expected advance by month.
struct Zaliczki {
    const char* name;
    bool pit36L;
    const char* plik;
    qsizetype elementow;
    std::map<qsizetype, QString> wartosci;
    int podOkres, wspolnik;
    std::map<int, const char*> oczekiwane; // month -> advance; the others 0
};

class ZaliczkiKsiegi : public ImportKsiegi2019, public ::testing::WithParamInterface<Zaliczki> {};

TEST_P(ZaliczkiKsiegi, ReadTheMonthsOfTheAdvancePeriod) {
    const Zaliczki& c = GetParam();
    WspolnikKsiegi k;
    k.podOkres = c.podOkres;
    // c.wspolnik identical partners, and the chosen row is the last one, so FullPit5LSecondPartner
    // reads the second partner's block.
    wspolnicy(std::vector<WspolnikTervalo>(std::size_t(c.wspolnik), WspolnikTervalo{}),
              std::vector<WspolnikKsiegi>(std::size_t(c.wspolnik), k));
    testsupport::zapiszZaliczki(rok() + u'/' + QString::fromLatin1(c.plik), c.elementow, c.wartosci);
    zestaw(1, {!c.pit36L, c.pit36L});
    skrypt->wiersze[QStringLiteral("wybierzWspolnika")] = c.wspolnik;
    uruchom();
    ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
    FormularzDane& f = zeznanie(1, c.pit36L ? "PIT36L" : "PIT36");
    // Starts of the two monthly tables, split into January to June and July to December: PIT-36 at
    // 242/266 and 260/287, PIT-36L at 60/84 and 78/105. E.g. month 8 on PIT-36 gives h = 1 and p =
    // 1, so positions 267 and 288; both tables hold the same advance.
    const int t1[2] = {c.pit36L ? 60 : 242, c.pit36L ? 84 : 266}, t2[2] = {c.pit36L ? 78 : 260, c.pit36L ? 105 : 287};
    Decimal razem;
    for (int m = 1; m <= 12; ++m) {
        const Decimal w = c.oczekiwane.count(m) ? D(c.oczekiwane.at(m)) : Decimal();
        razem += w;
        const int p = m <= 6 ? m - 1 : m - 7, h = m <= 6 ? 0 : 1;
        EXPECT_EQ(f.W(t1[h] + p), w) << "month " << m;
        EXPECT_EQ(f.W(t2[h] + p), w) << "month " << m;
    }
    // Year's total of advances, 77 on PIT-36 and 24 on PIT-36L; e.g. 300 + 600 + 900 + 1200 = 3000
    // in the quarterly case.
    EXPECT_EQ(f.W(c.pit36L ? 24 : 77), razem);
    // Position 54 or 18 holds 1 when podOkres is 1 and 0 otherwise, but it is never left empty.
    EXPECT_EQ(f.W(c.pit36L ? 18 : 54), Decimal(c.podOkres == 1 ? 1 : 0));
    EXPECT_FALSE(f.Pole(c.pit36L ? 18 : 54).isEmpty()) << "the mark is written whatever the period";
}

// Simplified file: 300 elements per month, with month m's value m*100 at element (m-1)*300+24, so
// 3600 elements in all. Quarterly reading keeps months 3, 6, 9 and 12 only.
std::map<qsizetype, QString> kwartalnie() {
    std::map<qsizetype, QString> w;
    for (int m = 1; m <= 12; ++m) w[(m - 1) * 300 + 24] = QString::number(m * 100);
    return w;
}
// The first partner's January holds 999 at element 21. The second partner's block starts at 720
// (12 months of 60), with m*10 at 720+(m-1)*60+21, so reading partner 2 must never pick up 999.
std::map<qsizetype, QString> drugiWspolnik() {
    std::map<qsizetype, QString> w{{21, QStringLiteral("999")}};
    for (int m = 1; m <= 12; ++m) w[720 + (m - 1) * 60 + 21] = QString::number(m * 10);
    return w;
}
// Each 80-element month: 1000 at +11, 100 at +57 (blank in December), 50 at +19 and " 7abc" at
// +20, which the expected sums count as 7. June gives 1000 - 100 - 50 + 7 = 857 and December 1000
// - 0 - 50 + 7 = 957.
std::map<qsizetype, QString> pelnyPit5() {
    std::map<qsizetype, QString> w;
    for (int m = 1; m <= 12; ++m) {
        const qsizetype b = (m - 1) * 80;
        w[b + 11] = QStringLiteral("1000");
        w[b + 57] = m == 12 ? QStringLiteral("  ") : QStringLiteral("100");
        w[b + 19] = QStringLiteral("50");
        w[b + 20] = QStringLiteral(" 7abc");
    }
    return w;
}

// SimplifiedPit5Quarterly reads months 3, 6, 9 and 12. FullPit5LSecondPartner reads every month of
// partner 2 with period 0. FullPit5HalfYears with period 2 fills June and December only.
// Pit36LWithOnlyThePit5File expects no advance at all.
INSTANTIATE_TEST_SUITE_P(
    ImportKsiegi2019, ZaliczkiKsiegi,
    ::testing::Values(
        Zaliczki{"SimplifiedPit5Quarterly", false, "Pit5_Prosty.dat", 3600, kwartalnie(), 1, 1,
                 {{3, "300"}, {6, "600"}, {9, "900"}, {12, "1200"}}},
        Zaliczki{"FullPit5LSecondPartner", true, "Pit5L_1.dat", 1440, drugiWspolnik(), 0, 2,
                 {{1, "10"}, {2, "20"}, {3, "30"}, {4, "40"}, {5, "50"}, {6, "60"}, {7, "70"}, {8, "80"}, {9, "90"},
                  {10, "100"}, {11, "110"}, {12, "120"}}},
        // 11 - 57 - 19 + 20, a blank element counting 0.
        Zaliczki{"FullPit5HalfYears", false, "Pit5_14.dat", 960, pelnyPit5(), 2, 1, {{6, "857"}, {12, "957"}}},
        // The file follows the return chosen, never what the folder holds.
        Zaliczki{"Pit36LWithOnlyThePit5File", true, "Pit5_14.dat", 960, pelnyPit5(), 0, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A broken advance file keeps what it gave and says so on the completion page.
TEST_F(ImportKsiegi2019, BrokenAdvanceFileIsNamedOnCompletion) {
    const QString plik = rok() + QStringLiteral("/Pit5_Prosty.dat");
    const QString uwaga = QStringLiteral("Plik zaliczek \"Pit5_Prosty.dat\" jest uszkodzony: nie wszystkie zaliczki zostały odczytane.");
    // The simplified file with 400 elements instead of 3600. January (element 24) and February
    // (element 324) are still read, giving 11 and 22 and a total of 33, and the completion page
    // names the file in its sixth line.
    testsupport::zapiszZaliczki(plik, 400, {{24, QStringLiteral("11")}, {324, QStringLiteral("22")}});
    zestaw(1, {true, false});
    uruchom();
    ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
    EXPECT_EQ(skrypt->linie.value(5), uwaga);
    EXPECT_EQ(zeznanie().W(242), D("11"));
    EXPECT_EQ(zeznanie().W(243), D("22"));
    EXPECT_EQ(zeznanie().W(77), D("33"));

    // Content that is no element list at all: nothing is read, the total stays empty and the same
    // notice appears.
    testsupport::DbfWriter::put(plik, "nie lista");
    zestaw(1, {true, false});
    uruchom();
    EXPECT_EQ(skrypt->linie.value(5), uwaga);
    EXPECT_EQ(zeznanie().W(77), Decimal());
}

// By document date the ledger is read from 2018 to 2020; only 2019 bookings count, and never
// a document not yet booked.
TEST_F(ImportKsiegi2019, LedgerByDocumentDateWidensThePeriod) {
    // Only the 2019 entry of 5000 has an empty second date: the document not yet booked.
    testsupport::zapiszRejestr(rok(2018), "KPiR", {{"20181215", "20190102", 8, "10"}});
    testsupport::zapiszRejestr(rok(), "KPiR",
                               {{"20181228", "20190105", 7, "100"}, {"20190310", "20190310", 7, "1000"},
                                {"20190320", "", 7, "5000"}});
    testsupport::zapiszRejestr(rok(2020), "KPiR", {{"20191230", "20200103", 7, "30"}});
    // By document date, 10 from the 2018 folder plus 100 and 1000 from 2019 give 1110, while the
    // 2020 folder's 30 and the unbooked 5000 stay out. Otherwise only the 1000 dated March 2019
    // under both dates counts.
    for (const auto& [wedlugDokumentu, przychod] : {std::pair{true, "1110"}, std::pair{false, "1000"}}) {
        // The firm table's third argument switches the ledger to document dates; each pass builds
        // a new set.
        testsupport::zapiszFirmeKsiegi(rok(), testsupport::FirmaTervalo{}, wedlugDokumentu);
        zestaw(1, {true, false});
        uruchom();
        ASSERT_NE(pitB(1), nullptr);
        EXPECT_EQ(pitB(1)->W(7), D(przychod)) << wedlugDokumentu;
    }
}

TEST_F(ImportKsiegi2019, LedgerColumnsAndRentalKinds) {
    testsupport::zapiszRejestr(rok(), "KPiR",
                               {{"20190110", "20190110", 7, "100"}, {"20190110", "20190110", 8, "20"},
                                {"20190110", "20190110", 9, "4000"}, {"20190110", "20190110", 10, "3"},
                                {"20190110", "20190110", 11, "0.50"}, {"20190110", "20190110", 15, "50"},
                                {"20190110", "20190110", 16, "6000"}});
    testsupport::zapiszRejestr(rok(), "Najem",
                               {{"20190210", "20190210", 1, "200"}, {"20190210", "20190210", 2, "70"},
                                {"20190210", "20190210", 3, "9000"}});
    WspolnikKsiegi k;
    k.najemPrzychody[0] = QStringLiteral("1000");
    k.najemKoszty[1] = QStringLiteral("300");
    wspolnicy({WspolnikTervalo{}}, {k});
    zestaw(1, {true, false});
    uruchom();
    ASSERT_NE(pitB(1), nullptr);
    // Revenue position 7 is columns 7 + 8 = 100 + 20 = 120 and costs position 8 is columns 10 + 11
    // + 15 = 3 + 0.50 + 50 = 53.50; columns 9 and 16 stay out.
    EXPECT_EQ(pitB(1)->W(7), D("120"));
    EXPECT_EQ(pitB(1)->W(8), D("53.50"));
    // Rental 91 is register column 1's 200 plus the partner table's 1000, and 92 is column 2's 70
    // plus 300; column 3's 9000 stays out.
    EXPECT_EQ(zeznanie().W(91), D("1200"));
    EXPECT_EQ(zeznanie().W(92), D("370"));
}

// Inventories from month 4: none before it; a month looks at the inventory before it, then
// the opening one. The labour fund is the partner's own cost, whatever the share; a month
// with share 0 reaches no row.
TEST_F(ImportKsiegi2019, InventoriesSharesAndLabourFund) {
    Remanenty r;
    r.miesiac = 4;
    r.pierwsza = true;
    r.wartosc = QStringLiteral("1000");
    // Opening inventory 1000, with inventories counted from month 4. miesiace gives month 1 a 9999
    // that is ignored, months 2 and 3 none, month 4 1500 and month 5 1800.
    r.miesiace = {{true, QStringLiteral("9999")}, {false, {}}, {false, {}}, {true, QStringLiteral("1500")},
                  {true, QStringLiteral("1800")}};
    testsupport::zapiszRemanenty(rok(), r);
    // Costs of 1000 every month and revenue of 2000 in December only.
    ksiega(13, "1000", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    ksiega(7, "2000", {12});
    WspolnikTervalo w;
    // Shares 10 in January to March, 20 in April, 30 in May, 40 in June to November and 0 in
    // December: four shares, so four rows.
    w.udzialy = udzialy({{1, "10"}, {4, "20"}, {5, "30"}, {6, "40"}, {12, "0"}});
    // Labour fund 7 in April and 11 in December, a month with share 0.
    w.zus = QStringLiteral("<SkladkiWspolnika><Rok nr=\"2019\"><Miesiac nr=\"4\" funduszPracy=\"7\"/>"
                           "<Miesiac nr=\"12\" funduszPracy=\"11\"/></Rok></SkladkiWspolnika>");
    for (const bool fp : {true, false}) {
        SCOPED_TRACE(fp);
        WspolnikKsiegi k;
        k.fpPit = fp;
        // A second, empty partner record makes the firm a partnership; fpPit goes to the first
        // partner only.
        wspolnicy({w, WspolnikTervalo{}}, {k});
        zestaw(1, {true, false});
        menu = 0;
        otwarte.clear();
        uruchom();
        ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
        // Four shares, two rows an annex: a second copy.
        EXPECT_EQ(z->nPit36PitB[1], 2);
        EXPECT_EQ(menu, 2);
        struct Wiersz {
            int kopia, wiersz;
            const char *udzial, *kosztyFirmy, *koszty;
        };
        // Firm costs per row: months 1 to 3 give 3 × 1000 = 3000; April gives 1000 + 1000 - 1500 =
        // 500 with the opening inventory; May 1000 + 1500 - 1800 = 700; June to November 6 × 1000
        // = 6000. The person's costs apply the share (300, 100, 210, 2400), and April adds the
        // fund's 7 when fpPit is set.
        for (const Wiersz& e : {Wiersz{1, 1, "10.00", "3000", "300"}, Wiersz{1, 2, "20.00", "500", fp ? "107" : "100"},
                                Wiersz{2, 1, "30.00", "700", "210"}, Wiersz{2, 2, "40.00", "6000", "2400"}}) {
            FormularzDane* b = pitB(e.kopia);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->Pole(12, e.wiersz), QString::fromLatin1(e.udzial));
            EXPECT_EQ(b->W(14), Decimal()) << "month 12's revenue has no share";
            EXPECT_EQ(b->WSub(16, e.wiersz), D(e.kosztyFirmy)) << e.udzial;
            EXPECT_EQ(b->WSub(17, e.wiersz), D(e.koszty)) << e.udzial;
        }
        ASSERT_EQ(otwarte.size(), 1u);
        EXPECT_EQ(otwarte[0].first, 6);
        EXPECT_EQ(otwarte[0].second, (engine::ArgumentyOtwarcia{0, 0, 1}));
    }
}

// A share met again finds its own row; a row of this firm at another share, and a row of
// another firm, are not taken.
TEST_F(ImportKsiegi2019, PartnershipRowsByShare) {
    // Revenue of 100 a month under shares 50 (January to March), 30 (April to September) and 50
    // (October to December); the second record makes a partnership.
    ksiega(7, "100", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    WspolnikTervalo w;
    w.udzialy = udzialy({{1, "50"}, {4, "30"}, {10, "50"}});
    wspolnicy({w, WspolnikTervalo{}});
    zestaw(1, {true, false});
    FormularzDane* pierwsza = z->DodajFormularz(1, QStringLiteral("PITB"), QStringLiteral("PIT36"));
    ASSERT_NE(pierwsza, nullptr);
    // Copy 1 is filled beforehand with this firm at 40.00 and another firm at 50.00. Neither
    // matches both firm and share, so both stay untouched and the import adds copy 2.
    const QStringList zajete[2] = {{QStringLiteral("Kowal i Wspólnicy"), QStringLiteral("40.00"), QStringLiteral("123-456-32-18")},
                                   {QStringLiteral("Inna spółka"), QStringLiteral("50.00"), QStringLiteral("111")}};
    for (int r = 1; r <= 2; ++r)
        for (int i = 0; i < 3; ++i) pierwsza->TSub(11 + i, r, zajete[r - 1][i]);
    uruchom();
    ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
    for (int r = 1; r <= 2; ++r)
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pierwsza->Pole(11 + i, r), zajete[r - 1][i]);
    EXPECT_EQ(pierwsza->W(14), Decimal());
    FormularzDane* druga = pitB(2);
    ASSERT_NE(druga, nullptr);
    EXPECT_EQ(menu, 1);
    // Share 50 gathers January to March and October to December in one row: 6 × 100 = 600 for the
    // firm and 300 for the person. Share 30 gives 600 and 180.
    const struct {
        int wiersz;
        const char *udzial, *firmy, *osoby;
    } oczekiwane[] = {{1, "50.00", "600", "300"}, {2, "30.00", "600", "180"}};
    for (const auto& o : oczekiwane) {
        EXPECT_EQ(druga->Pole(11, o.wiersz), QStringLiteral("Kowal i Wspólnicy"));
        EXPECT_EQ(druga->Pole(12, o.wiersz), QString::fromLatin1(o.udzial));
        EXPECT_EQ(druga->WSub(14, o.wiersz), D(o.firmy));
        EXPECT_EQ(druga->WSub(15, o.wiersz), D(o.osoby));
    }
    // The last period (50) was written last.
    EXPECT_EQ(otwarte.at(0).second, (engine::ArgumentyOtwarcia{0, 0, 1}));
}

// Every copy the set may hold is full of other firms: the import fails before it writes
// anything.
TEST_F(ImportKsiegi2019, NoRoomForAnotherCopyLeavesTheSetAsItWas) {
    ksiega(7, "100", {1});
    WspolnikTervalo w;
    w.udzialy = udzialy({{1, "50"}});
    wspolnicy({w, WspolnikTervalo{}});
    zestaw(1, {true, false});
    // Adds copies until DodajFormularz returns null and names another firm in every row of each,
    // so this firm has neither a row nor a new copy left.
    for (FormularzDane* b; (b = z->DodajFormularz(1, QStringLiteral("PITB"), QStringLiteral("PIT36")));)
        for (int r = 1; r <= b->LiczbaSubPol(11); ++r) b->TSub(11, r, QStringLiteral("Inna spółka"));
    // Count before the import, compared after the failure.
    const int kopii = z->nPit36PitB[1];
    uruchom();
    EXPECT_EQ(skrypt->linie, (QStringList{QStringLiteral("Importowanie danych zakończyło się niepowodzeniem."),
                                          QStringLiteral("Nie można dodać kolejnego załącznika PIT/B.")}));
    EXPECT_EQ(z->nPit36PitB[1], kopii);
    // Neither the personal data nor position 54 are written, and no menu is built.
    EXPECT_EQ(z->aDaneOsobowe[1][3], QString());
    EXPECT_EQ(zeznanie().Pole(54), QString());
    EXPECT_EQ(menu, 0);
}

// No share in any month: no PIT/B; the return's totals are 0 and the monthly advances still
// arrive; no rental.
TEST_F(ImportKsiegi2019, AllSharesZero) {
    WspolnikTervalo w;
    w.udzialy = udzialy({{1, "0"}});
    // Share 0 all year, yet with contributions, naudz01, rental and a January revenue; January's
    // advance of 40 sits at element 11 of the PIT-36 file.
    w.zus = testsupport::zusWspolnika(2019, {{"1", "1000", "300"}});
    WspolnikKsiegi k;
    k.naudz01 = QStringLiteral("10");
    k.najemPrzychody[0] = QStringLiteral("100");
    k.najemKoszty[0] = QStringLiteral("50");
    wspolnicy({w}, {k});
    ksiega(7, "100", {1});
    testsupport::zapiszZaliczki(rok() + QStringLiteral("/Pit5_14.dat"), 960, {{11, QStringLiteral("40")}});
    zestaw(1, {true, false});
    // Both positions are set to 999 beforehand and must come back cleared, while 242 and 260 still
    // receive January's 40.
    zeznanie().P(77, D("999"));
    zeznanie().PSub(188, 4, D("999"));
    uruchom();
    ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
    EXPECT_EQ(z->nPit36PitB[1], 0);
    EXPECT_EQ(menu, 0);
    EXPECT_EQ(zeznanie().W(77), Decimal());
    EXPECT_EQ(zeznanie().WSub(188, 4), Decimal());
    EXPECT_EQ(zeznanie().W(242), D("40"));
    EXPECT_EQ(zeznanie().W(260), D("40"));
    EXPECT_EQ(zeznanie().Pole(91), QString());
    EXPECT_EQ(otwarte.at(0).first, 1) << "the return itself is opened";
}

// Rental revenue without costs is rental income all the same: income is revenue less costs
// (art. 9 ust. 2 of the income-tax act), costs 0. Revenue 300 + 200 gives 91 = 500, 92 = 0.
// Costs without revenue write nothing.
TEST_F(ImportKsiegi2019, RentalRevenueWithoutCosts) {
    najemBezDrugiego(true);
    ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
    // With revenue only, position 92 reads "0.00", written rather than left empty; the costs-only
    // run below leaves 91 and 92 empty.
    EXPECT_EQ(zeznanie().W(91), D("500"));
    EXPECT_EQ(zeznanie().Pole(92), QStringLiteral("0.00"));

    // najemBezDrugiego writes the partners and the register anew and builds a new set, so nothing
    // of the first run remains.
    najemBezDrugiego(false);
    ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
    EXPECT_EQ(zeznanie().Pole(91), QString());
    EXPECT_EQ(zeznanie().Pole(92), QString());
}

// Where one person's data land: the mode, each person's forms, the wybierzPM answer, whose return
// and which code, the mark, the contribution positions in sub column sub, the advance total, both
// advance tables at months 3, 6, 9 and 12, the rental revenue position (0 for none) and positions
// that must stay empty.
struct Zeznanie {
    const char* name;
    int tryb;
    std::array<bool, 2> podatnik, malzonek;
    bool dlaPodatnika; // answer on "wybierzPM"
    int osoba;         // whose return receives the data
    const char* kod;
    int znak, spoleczne, zdrowotne, sub, razem;
    std::array<int, 4> tabela1, tabela2; // months 3, 6, 9, 12
    int najem;                           // revenue; costs next; 0 none
    std::vector<int> puste;              // positions left empty
};

class ZeznanieKsiegi : public ImportKsiegi2019, public ::testing::WithParamInterface<Zeznanie> {};

TEST_P(ZeznanieKsiegi, PositionsOfThePerson) {
    const Zeznanie& c = GetParam();
    // l selects the PIT-36L advance file in zeznanieZaRok.
    const bool l = QByteArray(c.kod) == "PIT36L";
    zeznanieZaRok(l, c.tryb, c.podatnik, c.malzonek, c.dlaPodatnika);
    ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
    FormularzDane& f = zeznanie(c.osoba, c.kod);
    // The mark is 1 because the partner's podOkres is 1.
    EXPECT_EQ(f.W(c.znak), Decimal(1));
    EXPECT_EQ(f.WSub(c.spoleczne, c.sub), D("1010"));
    EXPECT_EQ(f.WSub(c.zdrowotne, c.sub), D("303"));
    EXPECT_EQ(f.W(c.razem), D("30"));
    const int miesiace[4] = {3, 6, 9, 12};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.W(c.tabela1[std::size_t(i)]), Decimal(miesiace[i])) << c.tabela1[std::size_t(i)];
        EXPECT_EQ(f.W(c.tabela2[std::size_t(i)]), Decimal(miesiace[i])) << c.tabela2[std::size_t(i)];
        // The month before each quarter month (2, 5, 8, 11) stays 0, since only quarter months are
        // read.
        EXPECT_EQ(f.W(c.tabela1[std::size_t(i)] - 1), Decimal()) << "month " << miesiace[i] - 1 << " is not read";
    }
    if (c.najem) {
        EXPECT_EQ(f.W(c.najem), D("800"));
        EXPECT_EQ(f.W(c.najem + 1), D("200"));
    }
    // PoleWszystkie reads every column of the position, so the other person's positions must be
    // empty in all of them.
    for (int p : c.puste) EXPECT_EQ(f.PoleWszystkie(p), QString()) << p;
    EXPECT_EQ(z->aDaneOsobowe[c.dlaPodatnika ? 1 : 2][3], QStringLiteral("Kowal"));
    // The person's own PIT/B copy of that return, opened after the wizard.
    EXPECT_NE(pitB(1, c.dlaPodatnika ? 1 : 2, c.kod), nullptr);
    // The first opening argument follows the person (0 for the taxpayer, 1 for the spouse) and the
    // second is 1 for PIT-36L.
    EXPECT_EQ(otwarte.at(0).second, (engine::ArgumentyOtwarcia{c.dlaPodatnika ? 0 : 1, l ? 1 : 0, 0}));
}

// JointSpouse fills the spouse positions of the joint PIT-36 (55, 189, 231, 134, 148, advance
// tables from 296 and 314) and leaves the taxpayer's empty, and JointTaxpayer does the reverse.
// Pit36L has no rental, and SeparateSpouse uses the spouse's own PIT-36.
INSTANTIATE_TEST_SUITE_P(
    ImportKsiegi2019, ZeznanieKsiegi,
    ::testing::Values(
        Zeznanie{"JointSpouse", 2, {true, false}, {}, false, 1, "PIT36", 55, 189, 231, 4, 134, {296, 299, 320, 323},
                 {314, 317, 341, 344}, 148, {54, 77, 91, 92, 242, 244, 260, 268}},
        Zeznanie{"JointTaxpayer", 2, {true, false}, {}, true, 1, "PIT36", 54, 188, 230, 4, 77, {244, 247, 268, 271},
                 {262, 265, 289, 292}, 91, {55, 134, 148, 296}},
        Zeznanie{"Pit36L", 1, {false, true}, {}, true, 1, "PIT36L", 18, 33, 52, 1, 24, {62, 65, 86, 89}, {80, 83, 107, 110},
                 0, {}},
        // The spouse's own return takes every position in its own first column.
        Zeznanie{"SeparateSpouse", 3, {true, false}, {true, false}, false, 2, "PIT36", 54, 188, 230, 4, 77,
                 {244, 247, 268, 271}, {262, 265, 289, 292}, 91, {55, 134, 148}}),
    [](const auto& info) { return std::string(info.param.name); });

// "Dodaj do wprowadzonych" twice adds every amount twice, and one run never adds a month
// twice, however the shares change.
TEST_F(ImportKsiegi2019, AddingTwiceAddsEachAmountTwice) {
    // Revenue of 100 a month under shares 50, 30 and 50 with one record, so the whole firm: 3×50 +
    // 6×30 + 3×50 = 480 per run. Contributions of 10 and 1 a month give 120 and 12, and advances
    // of 5 a month give 60.
    ksiega(7, "100", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    WspolnikTervalo w;
    w.udzialy = udzialy({{1, "50"}, {4, "30"}, {10, "50"}});
    std::vector<std::array<QString, 3>> skladki;
    for (int m = 1; m <= 12; ++m) skladki.push_back({QString::number(m), QStringLiteral("10"), QStringLiteral("1")});
    w.zus = testsupport::zusWspolnika(2019, skladki);
    wspolnicy({w});
    std::map<qsizetype, QString> zaliczki;
    for (int m = 1; m <= 12; ++m) zaliczki[(m - 1) * 80 + 11] = QStringLiteral("5");
    testsupport::zapiszZaliczki(rok() + QStringLiteral("/Pit5_14.dat"), 960, zaliczki);
    zestaw(1, {true, false});
    dodajTryby();
    // Each run adds the same amounts again, so run n holds n times each. The PIT/B copy is found
    // again rather than added, which keeps nPit36PitB and menu at 1; position 292 is December in
    // the second advance table (287 + 5).
    for (const char* razy : {"1", "2"}) {
        uruchom();
        ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
        const Decimal n = D(razy);
        EXPECT_EQ(z->nPit36PitB[1], 1);
        EXPECT_EQ(pitB(1)->W(7), D("480") * n);
        EXPECT_EQ(zeznanie().WSub(188, 4), D("120") * n);
        EXPECT_EQ(zeznanie().WSub(230, 4), D("12") * n);
        EXPECT_EQ(zeznanie().W(77), D("60") * n);
        EXPECT_EQ(zeznanie().W(242), D("5") * n);
        EXPECT_EQ(zeznanie().W(292), D("5") * n);
    }
    EXPECT_EQ(menu, 1);
}

// Tx2018: the 2018 PIT/B, PIT-36 and PIT-36L the 2018 program registers, over a firm's 2018
// folder.
struct Ksiega2018Env : testsupport::ScriptedEnv {
    // The 2018 edition's environment, whose registry gets the 2018 forms before start.
    Ksiega2018Env() : ScriptedEnv(editions::edition2018()) {
        app::formularze2018(registry);
        start();
    }
};

class ImportKsiegi2018 : public ImportKsiegiRoku<Ksiega2018Env, 2018> {
  protected:
    void SetUp() override {
        // Base SetUp first, then the 2018 firm table is written over the base's with an empty
        // place of business.
        ImportKsiegiRoku::SetUp();
        firmaKsiegi(QString());
    }

    // The firm table with its identification; without a place of business the address is
    // the town, Długa 5 flat 3.
    void firmaKsiegi(const QString& miejsce, const QString& miejscowosc = QStringLiteral("Kraków")) {
        // RYCZALT and KPIRDATDOK are false; miejsce fills MIEJSCE_DZ and miejscowosc fills
        // MIEJSCOWOS.
        QDir().mkpath(rok());
        testsupport::DbfWriter({{"NAZWA", 'C', 30}, {"RYCZALT", 'L', 1}, {"NIP", 'C', 13}, {"NAZWAPELNA", 'C', 60},
                                {"KPIRDATDOK", 'L', 1}, {"REGON", 'C', 14}, {"RODZAJ_DZ", 'C', 40},
                                {"MIEJSCE_DZ", 'C', 60}, {"MIEJSCOWOS", 'C', 30}, {"ULICA", 'C', 30},
                                {"NRDOMU", 'C', 8}, {"NRLOKALU", 'C', 8}})
            .row({QStringLiteral("Firma"), QStringLiteral("F"), QStringLiteral("123-456-32-18"),
                  QStringLiteral("Kowal i Wspólnicy"), QStringLiteral("F"), QStringLiteral("123456785"),
                  QStringLiteral("Usługi"), miejsce, miejscowosc, QStringLiteral("Długa"),
                  QStringLiteral("5"), QStringLiteral("3")})
            .write(rok() + QStringLiteral("/Firma"));
    }
    // Hides the base run and asserts completion; a failed ASSERT leaves only this helper, so the
    // caller goes on.
    void uruchom() {
        ImportKsiegiRoku::uruchom();
        ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
    }
    // Checks the texts from p on and the amounts right after them; e.g. p 19 with five texts puts
    // the amounts at 24 to 29.
    static void wiersz(const FormularzDane& b, int p, const QStringList& teksty, const std::vector<const char*>& kwoty) {
        for (int i = 0; i < teksty.size(); ++i) EXPECT_EQ(b.Pole(p + i), teksty[i]) << p + i;
        for (std::size_t i = 0; i < kwoty.size(); ++i)
            EXPECT_EQ(b.W(p + int(teksty.size() + i)), D(kwoty[i])) << p + int(teksty.size() + i);
    }
};

// A sole owner's year in one part B row, found again by its kind, REGON and place; the
// salaries of column 12 leave the costs (the salary step with factor 0).
TEST_F(ImportKsiegi2018, SoleOwnerPartBRow) {
    struct Przypadek {
        const char* name;
        std::array<QString, 12> udzialy;
        const char* miejsceDzialalnosci; // the firm table's; "" builds it from the address
        const char* miejscowosc;
        const char* miejsce; // written
        std::vector<const char*> kwoty; // revenue, costs, income
    };
    // All100: 120000 revenue less 45000 costs is 75000. OneRecordShareChanging: January and
    // February at 50 give 60000 and 22500, income 37500. PlaceOfBusiness takes the firm table's
    // place as written.
    const Przypadek przypadki[] = {
        {"All100", udzialy({{1, "100"}}), "", "Kraków", "Kraków Długa 5/3", {"120000", "45000", "75000"}},
        // One record: the whole firm, each month at its share, in one row.
        {"OneRecordShareChanging", udzialy({{1, "50"}, {7, "100"}}), "", "Kraków", "Kraków Długa 5/3",
         {"60000", "22500", "37500"}},
        {"PlaceOfBusiness", udzialy({{1, "100"}}), "Rynek 1", "Kraków", "Rynek 1", {"120000", "45000", "75000"}},
        // No town: the place built from the address starts with the blank before the street,
        // and the second run still finds the row.
        {"NoTown", udzialy({{1, "100"}}), "", "", " Długa 5/3", {"120000", "45000", "75000"}},
    };
    // Revenue in January, costs in February and salaries of column 12 in March, which must not
    // reach the costs.
    ksiega(7, "120000", {1});
    ksiega(13, "45000", {2});
    ksiega(12, "3000", {3});
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.name);
        firmaKsiegi(QString::fromUtf8(p.miejsceDzialalnosci), QString::fromUtf8(p.miejscowosc));
        WspolnikTervalo w;
        w.udzialy = p.udzialy;
        WspolnikKsiegi k;
        k.poczta = QStringLiteral("Kraków 1");
        wspolnicy({w}, {k});
        zestaw(1, {true, false});
        // Two runs per case, yet the expected amounts are those of a single run in a single row.
        for (int run = 0; run < 2; ++run) uruchom();
        // The partner's post office lands in element 23 of the personal data.
        EXPECT_EQ(z->aDaneOsobowe[1][23], QStringLiteral("Kraków 1"));
        EXPECT_EQ(z->nPit36PitB[1], 1);
        FormularzDane* b = pitB(1);
        ASSERT_NE(b, nullptr);
        wiersz(*b, 7, {QStringLiteral("Usługi"), QStringLiteral("123456785"), QString::fromUtf8(p.miejsce)}, p.kwoty);
        EXPECT_EQ(b->Pole(13), QString()) << "the second run finds the row written by the first";
        EXPECT_EQ(otwarte.back().first, 6);
    }
}

// A partner's runs of equal shares in part C rows, one per share, each with its months.
TEST_F(ImportKsiegi2018, PartnersPartCRowsByShare) {
    // Shares 50 for January to June, 100 for July to September and 50 for October to December;
    // revenue 1000 a month, costs 400 in January and July.
    WspolnikTervalo w;
    w.udzialy = udzialy({{1, "50"}, {7, "100"}, {10, "50"}});
    wspolnicy({w, WspolnikTervalo{}});
    ksiega(7, "1000", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    ksiega(13, "400", {1, 7});
    zestaw(1, {true, false});
    uruchom();
    FormularzDane* b = pitB(1);
    ASSERT_NE(b, nullptr);
    const QString firma = QStringLiteral("Kowal i Wspólnicy"), nip = QStringLiteral("123-456-32-18"),
                  regon = QStringLiteral("123456785"), miejsce = QStringLiteral("Kraków Długa 5/3");
    // 50%: January to June and October to December, 9 000 revenue, 400 costs.
    wiersz(*b, 19, {firma, QStringLiteral("50.00"), nip, regon, miejsce}, {"9000", "4500", "400", "200", "8600", "4300"});
    // At 100: July to September give 3000, July's 400 of costs and income 2600. Each part C row
    // takes eleven positions, so a third would start at 41, which stays empty.
    wiersz(*b, 30, {firma, QStringLiteral("100.00"), nip, regon, miejsce}, {"3000", "3000", "400", "400", "2600", "2600"});
    EXPECT_EQ(b->Pole(41), QString());
    EXPECT_EQ(z->nPit36PitB[1], 1);
}

// With every row of every copy held by other firms a new copy takes the row.
TEST_F(ImportKsiegi2018, EveryRowTakenAddsACopy) {
    WspolnikTervalo w;
    w.udzialy = udzialy({{1, "50"}});
    wspolnicy({w, WspolnikTervalo{}});
    ksiega(7, "1000", {1});
    zestaw(1, {true, false});
    ASSERT_TRUE(z->DodajFormularz(1, QStringLiteral("PITB"), QStringLiteral("PIT36")));
    // Every row start of copy 1 (19, 30, 41) holds another firm.
    for (int p : {19, 30, 41}) pitB(1)->T(p, QStringLiteral("Inna spółka %1").arg(p));
    uruchom();
    EXPECT_EQ(z->nPit36PitB[1], 2);
    FormularzDane* b = pitB(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Pole(19), QStringLiteral("Kowal i Wspólnicy"));
    // The person's revenue 500 is January's 1000 at 50, at position 25 (19 plus five texts plus
    // one).
    EXPECT_EQ(b->W(25), D("500"));
    EXPECT_EQ(pitB(1)->Pole(19), QStringLiteral("Inna spółka 19"));
    EXPECT_GE(menu, 1);
    EXPECT_EQ(otwarte.back().second, (engine::ArgumentyOtwarcia{0, 0, 1}));
}

// No share in any month: no PIT/B row, and overwriting writes the year's zero sums.
TEST_F(ImportKsiegi2018, AllSharesZeroOverwriteWritesZeros) {
    WspolnikTervalo w;
    // Share 0 in every month, while naudz01 and a January revenue are still present.
    w.udzialy.fill(QStringLiteral("0"));
    WspolnikKsiegi k;
    k.naudz01 = QStringLiteral("10");
    wspolnicy({w}, {k});
    ksiega(7, "1000", {1});
    zestaw(1, {true, false});
    // Position 57 is set to 5 beforehand and comes back cleared under overwrite.
    z->ZnajdzFormularz(1, QStringLiteral("PIT36"))->P(57, D("5"));
    skrypt->wiersze[QStringLiteral("wybierzSposobWprowadzaniaZaliczek")] = 2; // "Nadpisz"
    uruchom();
    EXPECT_EQ(z->nPit36PitB[1], 0);
    EXPECT_EQ(z->ZnajdzFormularz(1, QStringLiteral("PIT36"))->W(57), Decimal());
    EXPECT_EQ(otwarte.back().first, 1) << "the return itself is opened";
}

// Rental revenue 300 + 200 without costs: 69 = 500, 70 = 0, income 71 = 500 - 0 = 500 (art. 9
// ust. 2 of the income-tax act), loss 72 = 0. Costs without revenue write nothing.
TEST_F(ImportKsiegi2018, RentalRevenueWithoutCosts) {
    najemBezDrugiego(true);
    ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
    EXPECT_EQ(zeznanie().W(69), D("500"));
    EXPECT_EQ(zeznanie().Pole(70), QStringLiteral("0.00"));
    EXPECT_EQ(zeznanie().W(71), D("500"));
    EXPECT_EQ(zeznanie().Pole(72), QStringLiteral("0.00"));

    najemBezDrugiego(false);
    ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
    for (int p = 69; p <= 72; ++p) EXPECT_EQ(zeznanie().Pole(p), QString()) << p;
}

// As Zeznanie for 2018: contribution positions in sub column sub, the advance total, due and paid
// advances at months 3, 6, 9 and 12, and the rental block of revenue, costs, income and loss.
struct Zeznanie2018 {
    const char* name;
    int tryb;
    std::array<bool, 2> podatnik, malzonek;
    bool dlaPodatnika;
    int osoba;
    const char* kod;
    int spoleczne, zdrowotne, sub, razem;
    std::array<int, 4> nalezne, wplacone; // months 3, 6, 9, 12
    int najem;                            // revenue, then costs, income, loss; 0 none
};

class ZeznanieKsiegi2018 : public ImportKsiegi2018, public ::testing::WithParamInterface<Zeznanie2018> {};

// Contributions 1 010 and 303, quarterly advances 3 + 6 + 9 + 12, rental 800 less 200.
TEST_P(ZeznanieKsiegi2018, PositionsOfThePerson) {
    const Zeznanie2018& c = GetParam();
    const bool l = QByteArray(c.kod) == "PIT36L";
    zeznanieZaRok(l, c.tryb, c.podatnik, c.malzonek, c.dlaPodatnika);
    ASSERT_EQ(ostatni(), QStringLiteral("ImportowanieZakonczone")) << skrypt->linie.join(u'|').toStdString();
    FormularzDane* f = z->ZnajdzFormularz(c.osoba, QString::fromLatin1(c.kod));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->WSub(c.spoleczne, c.sub), D("1010"));
    EXPECT_EQ(f->WSub(c.zdrowotne, c.sub), D("303"));
    EXPECT_EQ(f->W(c.razem), D("30"));
    const int miesiace[4] = {3, 6, 9, 12};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f->W(c.nalezne[i]), Decimal(miesiace[i])) << c.nalezne[i];
        EXPECT_EQ(f->W(c.wplacone[i]), Decimal(miesiace[i])) << c.wplacone[i];
        // The month before each quarter month stays 0.
        EXPECT_EQ(f->W(c.nalezne[i] - 1), Decimal()) << c.nalezne[i] - 1;
    }
    if (c.najem) {
        EXPECT_EQ(f->W(c.najem), D("800"));
        EXPECT_EQ(f->W(c.najem + 1), D("200"));
        // Income is 800 - 200 = 600, and there is no loss.
        EXPECT_EQ(f->W(c.najem + 2), D("600"));
        EXPECT_EQ(f->W(c.najem + 3), Decimal());
    }
    EXPECT_NE(pitB(1, c.dlaPodatnika ? 1 : 2, c.kod), nullptr);
}

// JointSpouse uses the spouse column of the joint PIT-36 (166, 208, total 112, rental 124).
// JointTaxpayer and SeparateSpouse share the first-column positions, on the taxpayer's and on the
// spouse's own return. Pit36L has no rental.
INSTANTIATE_TEST_SUITE_P(
    ImportKsiegi2018, ZeznanieKsiegi2018,
    ::testing::Values(
        Zeznanie2018{"JointSpouse", 2, {true, false}, {}, false, 1, "PIT36", 166, 208, 4, 112, {273, 276, 297, 300},
                     {291, 294, 318, 321}, 124},
        Zeznanie2018{"JointTaxpayer", 2, {true, false}, {}, true, 1, "PIT36", 165, 207, 4, 57, {221, 224, 245, 248},
                     {239, 242, 266, 269}, 69},
        // The spouse's own return takes the contributions in its first column too.
        Zeznanie2018{"SeparateSpouse", 3, {true, false}, {true, false}, false, 2, "PIT36", 165, 207, 4, 57,
                     {221, 224, 245, 248}, {239, 242, 266, 269}, 69},
        Zeznanie2018{"Pit36L", 1, {false, true}, {}, true, 1, "PIT36L", 27, 47, 1, 17, {58, 61, 82, 85},
                     {76, 79, 103, 106}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
