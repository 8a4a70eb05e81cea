// The lump-sum import through the wizard, as the user runs it: a firm folder of the accounting
// program written field by field, the shipped PIT-28 and PIT-28/B records, and the wizard
// driven by a script.
#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "import/ImportRyczaltu.h"
#include "import/Importowanie.h"
#include "suite/Settings.h"
#include "suite/gui/PolaKreatora.h"
#include "tests/support/FirmaTervalo.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/ScriptedEnv.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

using importowanie::Importowanie;
using suite::Decimal;
using testsupport::DbfWriter;
using Ruch = suite::SkryptKreatora::Ruch;

struct Zapis {
    QString data; // YYYYMMDD
    QString wartosc;
    int ksiega;
    QString numer = QStringLiteral("F/1");
    bool zaksiegowany = true;
};

// The year's rates by register code; code 5 maps to a rate but is never read, 10 is a rate of
// no column and 11 belongs to another year.
const std::vector<std::tuple<int, const char*, int>> kStawki = {
    {2019, "2.00", 1},  {2019, "3.00", 2},  {2019, "5.50", 3},  {2019, "8.50", 4},  {2019, "8.50", 5},
    {2019, "10.00", 6}, {2019, "12.50", 7}, {2019, "17.00", 8}, {2019, "20.00", 9}, {2019, "15.00", 10},
    {2018, "3.00", 11}};

std::array<QString, 12> udzialy(const char* pierwsze, const char* drugie) {
    std::array<QString, 12> u;
    for (int m = 0; m < 12; ++m) u[std::size_t(m)] = QString::fromLatin1(m < 6 ? pierwsze : drugie);
    return u;
}

// {first month, share}: the share holds from that month to the next entry.
std::array<QString, 12> udzialyOd(std::initializer_list<std::pair<int, const char*>> od) {
    std::array<QString, 12> u;
    for (const auto& [m, w] : od)
        for (int i = m; i <= 12; ++i) u[std::size_t(i - 1)] = QString::fromLatin1(w);
    return u;
}

class Ryczalt : public ::testing::Test {
  public:
    // The 2019 program's forms unless a fixture gives a year's.
    explicit Ryczalt(const suite::Edition& e = editions::edition2019(),
                     void (*formy)(engine::FormRegistry&) = editions::registerForms2019, int rokImportu = 2019)
        : env(e), rok_(rokImportu) {
        formy(env.registry);
    }
    testsupport::ScriptedEnv env;
    int rok_;
    QTemporaryDir dir, ustawienia;
    suite::SkryptKreatora* skrypt = nullptr;
    std::unique_ptr<suite::OknoKreatora> poprzednie;
    std::shared_ptr<engine::FormularzZestawienie> z;

    std::vector<testsupport::WspolnikTervalo> wspolnicy{testsupport::WspolnikTervalo{}};
    std::vector<testsupport::DbfField> polaWspolnika; // the partners' extra fields
    testsupport::FirmaTervalo firma;
    std::vector<Zapis> ewidencja;
    QString zus = QStringLiteral("Nadpisz"), zaliczki = QStringLiteral("Nadpisz");
    bool najem = false;
    std::optional<bool> dlaPodatnika; // the answer on "wybierzPM"
    std::function<void(const QString&)> naKroku; // runs as each step is shown

    QStringList linie; // of the last step
    std::vector<std::pair<int, engine::ArgumentyOtwarcia>> otwarte;
    int drzewo = 0;

    void SetUp() override {
        env.start();
        suite::Settings::setFolder(ustawienia.path());
        auto s = std::make_unique<suite::SkryptKreatora>();
        skrypt = s.get();
        poprzednie = suite::setOknoKreatora(std::move(s));
        zestaw(1);
    }
    void TearDown() override {
        suite::setOknoKreatora(std::move(poprzednie));
        suite::Settings::setFolder(QString());
    }

    void zestaw(int tryb, bool malzonekPit28 = false) {
        z = env.set();
        z->nSklada = tryb;
        z->lPit28[1] = true;
        z->lPit28[2] = malzonekPit28;
        z->StworzFormularze();
        engine::session().oAktywneZestawienie = z;
    }
    engine::FormularzDane& pit28(int osoba = 1) const { return *z->ZnajdzFormularz(osoba, QStringLiteral("PIT28")); }
    engine::FormularzDane* pit28b(int osoba, int nr) const { return z->ZnajdzFormularz(osoba, QStringLiteral("PIT28B"), nr); }

    QString rok() const { return dir.path() + QStringLiteral("/TV/Dane/") + QString::number(rok_); }

    void zapiszFirme() const {
        const QString f = dir.path() + QStringLiteral("/TV/Dane");
        QDir().mkpath(f + QStringLiteral("/Tabele"));
        DbfWriter st({{"ROK", 'N', 4}, {"STAWKA", 'N', 6, 2}, {"KOD", 'N', 3}});
        // The year's own rates under the same codes.
        for (const auto& [r, s, k] : kStawki)
            st.row({QString::number(r == 2019 ? rok_ : r), QString::fromLatin1(s), QString::number(k)});
        st.write(f + QStringLiteral("/Tabele/Rok"));
        testsupport::zapiszWspolnikow(rok(), wspolnicy, polaWspolnika);
        testsupport::zapiszFirme(rok(), firma);
        DbfWriter e({{"DATA_KS", 'D', 8}, {"WARTOSC", 'N', 12, 2}, {"KSIEGA", 'N', 3}, {"NUMER_DOK", 'C', 20}, {"ZAKSIEG", 'L', 1}});
        for (const Zapis& r : ewidencja)
            e.row({r.data, r.wartosc, QString::number(r.ksiega), r.numer, r.zaksiegowany ? QStringLiteral("T") : QStringLiteral("F")});
        e.write(rok() + QStringLiteral("/Przychody"));
    }

    // Runs the wizard to its end over the firm, with the modes chosen.
    void importuj() {
        zapiszFirme();
        importowanie::Otoczenie o;
        o.KatalogProgramu = dir.path() + QStringLiteral("/Tx");
        o.rok = rok_;
        o.kreator = env.edition.importWizard;
        o.importujRyczalt = importowanie::ImportRyczaltu;
        o.otworz = [this](int typ, const engine::ArgumentyOtwarcia& a) {
            otwarte.push_back({typ, a});
            return true;
        };
        o.stworzMenu = [this] { ++drzewo; };
        Importowanie w(std::move(o));
        static_cast<suite::PoleKreatora*>(w.oKrok()->element())->ustawDana(dir.path() + QStringLiteral("/TV/Tv.exe"));
        const std::map<QString, QString> wybory = {{QStringLiteral("wybierzSposobWprowadzaniaZUSUbZdr"), zus},
                                                   {QStringLiteral("wybierzSposobWprowadzaniaZaliczek"), zaliczki},
                                                   {QStringLiteral("wybierzSposobWprowadzaniaRyczaltu85"),
                                                    najem ? QStringLiteral("Tak") : QStringLiteral("Nie")}};
        w.poZmianie = [this, &w, wybory] {
            const suite::KrokKreatora* k = w.oKrok();
            if (!w.otwarty() || !k) return;
            if (naKroku) naKroku(k->id());
            if (const auto i = wybory.find(k->id()); i != wybory.end()) {
                auto* lista = static_cast<suite::POLEZWIJANE*>(k->element());
                lista->ustawDana(lista->lista()->findText(i->second) + 1);
            }
            if (k->id() == u"wybierzPM" && dlaPodatnika) w.wybierz(*dlaPodatnika);
        };
        skrypt->ruchy = std::deque<Ruch>(10, Ruch::Dalej);
        w.wykonaj();
        linie = w.oKrok() ? w.oKrok()->linie() : QStringList();
    }

    void zakonczone() const {
        ASSERT_FALSE(skrypt->kroki.isEmpty());
        ASSERT_EQ(skrypt->kroki.last(), QStringLiteral("ImportowanieZakonczone")) << linie.join(u'|').toStdString();
    }
};

Decimal d(const char* s) { return *Decimal::parse(QString::fromLatin1(s)); }

TEST_F(Ryczalt, QuartersPaidForTheQuarter) {
    firma.kwartalnie = {true, true, true, true};
    ewidencja = {{QStringLiteral("20190215"), QStringLiteral("10000"), 2}, {QStringLiteral("20190510"), QStringLiteral("20000"), 2},
                 {QStringLiteral("20190801"), QStringLiteral("30000"), 2}, {QStringLiteral("20191130"), QStringLiteral("40000"), 2}};
    importuj();
    zakonczone();
    const engine::FormularzDane& f = pit28();
    EXPECT_EQ(f.WNOgr(19), Decimal(100000));
    EXPECT_EQ(f.WNOgr(127), Decimal(300));
    EXPECT_EQ(f.WNOgr(130), Decimal(600));
    EXPECT_EQ(f.WNOgr(133), Decimal(900));
    EXPECT_EQ(f.WNOgr(137), Decimal(1200));
    EXPECT_EQ(f.WNOgrSub(152, 1), Decimal(1));
    for (int p : {125, 126, 128, 129, 131, 132, 134, 135}) EXPECT_TRUE(f.Pole(p).isEmpty()) << p;
    EXPECT_EQ(z->nPit28Pit28B[1], 0);
    EXPECT_EQ(otwarte.size(), 1u);
    EXPECT_EQ(otwarte.front().first, 8);
}

TEST_F(Ryczalt, MonthsWhenNoQuarterIsPaidForTheQuarter) {
    for (int m = 1; m <= 12; ++m)
        ewidencja.push_back({QStringLiteral("2019%1").arg(m, 2, 10, QChar(u'0')) + QStringLiteral("10"), QString::number(1000 * m), 2});
    // A register record not booked, or of another year, counts nowhere.
    ewidencja.push_back({QStringLiteral("20190110"), QStringLiteral("50000"), 2, QStringLiteral("F/x"), false});
    ewidencja.push_back({QStringLiteral("20181231"), QStringLiteral("50000"), 2});
    pit28().T(136, QStringLiteral("777.00"));
    importuj();
    zakonczone();
    const engine::FormularzDane& f = pit28();
    for (int m = 1; m <= 11; ++m) EXPECT_EQ(f.WNOgr(124 + m), Decimal(30 * m)) << m;
    EXPECT_EQ(f.WNOgr(137), Decimal(360));
    EXPECT_EQ(f.WNOgrSub(152, 1), Decimal(0));
    EXPECT_FALSE(f.Pole(152).isEmpty());
    EXPECT_EQ(f.Pole(136), QStringLiteral("777.00"));
    EXPECT_EQ(f.WNOgr(19), Decimal(78000));
}

// Personal data go to the chosen person; the partner's identification is the record's.
TEST_F(Ryczalt, PersonalDataOfThePartner) {
    wspolnicy.front().nazwisko = QStringLiteral("Nowak");
    wspolnicy.front().dataUrodzenia.clear();
    z->aDaneOsobowe[1][5] = QStringLiteral("zostaje");
    z->aDaneOsobowe[1][8] = QStringLiteral("01011970");
    ewidencja = {{QStringLiteral("20190110"), QStringLiteral("100"), 2}};
    importuj();
    zakonczone();
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Nowak"));
    EXPECT_EQ(z->aDaneOsobowe[1][13], QStringLiteral("80010112345"));
    EXPECT_EQ(z->aDaneOsobowe[1][14], QStringLiteral("1"));
    EXPECT_EQ(z->aDaneOsobowe[1][8], QString()) << "an empty birth date gives no zeros";
    EXPECT_EQ(z->aDaneOsobowe[1][5], QStringLiteral("zostaje"));
}

// Every rate reaches its column: the PIT-28 positions at 100%, the PIT-28/B block below.
TEST_F(Ryczalt, EachRateReachesItsPosition) {
    struct Kolumna {
        int kod;
        int wartosc;
        int pit28, pit28b; // 0: none
    };
    const Kolumna kolumny[] = {{1, 1000, 36, 0}, {2, 2000, 19, 11}, {3, 3000, 20, 12}, {4, 4000, 21, 13},
                               {6, 6000, 22, 14}, {7, 7000, 34, 0}, {8, 8000, 23, 15}, {9, 9000, 24, 16}};
    for (const char* udzial : {"100", "50"}) {
        SCOPED_TRACE(udzial);
        zestaw(1);
        wspolnicy.front().udzialy = udzialy(udzial, udzial);
        ewidencja.clear();
        for (const Kolumna& k : kolumny) ewidencja.push_back({QStringLiteral("20190310"), QString::number(k.wartosc), k.kod});
        // Codes 0 and 5 are passed over; 10 is a rate of no column; 11 selects no entry.
        ewidencja.push_back({QStringLiteral("20190310"), QStringLiteral("500"), 0});
        ewidencja.push_back({QStringLiteral("20190310"), QStringLiteral("500"), 5});
        ewidencja.push_back({QStringLiteral("20190310"), QStringLiteral("500"), 10});
        ewidencja.push_back({QStringLiteral("20190310"), QStringLiteral("500"), 11, QStringLiteral("F/11")});
        importuj();
        zakonczone();
        EXPECT_EQ(linie.last(), QStringLiteral("Dokument F/11 ma nieprawidłową stawkę ryczałtu."));
        const bool calosc = QByteArray(udzial) == "100";
        engine::FormularzDane* b = pit28b(1, 1);
        ASSERT_EQ(b != nullptr, !calosc);
        for (const Kolumna& k : kolumny) {
            if (calosc) {
                EXPECT_EQ(pit28().WNOgr(k.pit28), Decimal(k.wartosc)) << k.kod;
            } else if (k.pit28b) {
                EXPECT_EQ(b->WNOgrSub(k.pit28b, 1), Decimal(k.wartosc)) << k.kod;
            }
        }
        if (!calosc) {
            EXPECT_TRUE(pit28().Pole(19).isEmpty()) << "no revenue on PIT-28 at 50%";
            EXPECT_EQ(b->Pole(9, 1), QStringLiteral("50.00"));
        }
        // March's lump sum: the partner's part of every entry's revenue at its rate, 15% included.
        const Decimal czesc = calosc ? Decimal(1) : d("0.5");
        Decimal kwota;
        for (const Kolumna& k : kolumny) {
            const Decimal stawka[] = {d("2"), d("3"), d("5.5"), d("8.5"), d("10"), d("12.5"), d("17"), d("20")};
            kwota += (czesc * k.wartosc * stawka[&k - kolumny] / 100).rounded(2);
        }
        kwota += (czesc * 500 * 15 / 100).rounded(2);
        EXPECT_EQ(pit28().WNOgr(127), kwota);
    }
}

struct Udzialy {
    const char* name;
    std::vector<const char*> udzialy; // 12 monthly shares
    int kopii;                        // PIT-28/B copies at the end
    std::optional<int> zalacznik;     // the copy named to be opened
    int pit28;                        // PIT-28 position 19 at the end
    int blok;                         // the block's position 11
};

class RyczaltUdzialy : public Ryczalt, public ::testing::WithParamInterface<Udzialy> {};

// Monthly revenue of 1000 at 3%: a run below 100% fills a PIT-28/B block of its share with
// the revenue of every period at that share; a run at 100% fills PIT-28.
TEST_P(RyczaltUdzialy, RunsOfOneShare) {
    const Udzialy& c = GetParam();
    for (int m = 0; m < 12; ++m) wspolnicy.front().udzialy[std::size_t(m)] = QString::fromLatin1(c.udzialy[std::size_t(m)]);
    for (int m = 1; m <= 12; ++m)
        ewidencja.push_back({QStringLiteral("2019%1").arg(m, 2, 10, QChar(u'0')) + QStringLiteral("05"), QStringLiteral("1000"), 2});
    importuj();
    zakonczone();
    EXPECT_EQ(z->nPit28Pit28B[1], c.kopii);
    EXPECT_EQ(drzewo, c.kopii) << "the tree is rebuilt for each copy added";
    EXPECT_EQ(pit28().WNOgr(19), Decimal(c.pit28));
    if (c.kopii) {
        const engine::FormularzDane* b = pit28b(1, 1);
        EXPECT_EQ(b->Pole(7, 1), QStringLiteral("Kowal i Wspólnicy"));
        EXPECT_EQ(b->Pole(8, 1), QStringLiteral("123-456-32-18"));
        EXPECT_EQ(b->Pole(9, 1), QStringLiteral("50.00"));
        EXPECT_EQ(b->WNOgrSub(11, 1), Decimal(c.blok));
        EXPECT_TRUE(b->Pole(7, 2).isEmpty());
    }
    ASSERT_EQ(otwarte.size(), 1u);
    EXPECT_EQ(otwarte.front().first, c.zalacznik ? 10 : 8);
    // The monthly amounts of the partner's part: 15.00 at 50%, 30.00 at 100%.
    for (int m = 1; m <= 11; ++m)
        EXPECT_EQ(pit28().WNOgr(124 + m), QByteArray(c.udzialy[std::size_t(m - 1)]) == "50" ? Decimal(15) : Decimal(30)) << m;
}

INSTANTIATE_TEST_SUITE_P(
    Ryczalt, RyczaltUdzialy,
    ::testing::Values(
        Udzialy{"WholeYear", {"100", "100", "100", "100", "100", "100", "100", "100", "100", "100", "100", "100"}, 0, {}, 12000, 0},
        Udzialy{"HalfThenWhole", {"50", "50", "50", "50", "50", "50", "100", "100", "100", "100", "100", "100"}, 1, 1, 6000, 6000},
        // The second run at 50% finds the block of the first and writes the same totals again.
        Udzialy{"HalfWholeHalf", {"50", "50", "50", "50", "100", "100", "100", "100", "50", "50", "50", "50"}, 1, 1, 4000, 8000}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy whose first block holds another partnership takes this one in its second block;
// with no room and no further copy allowed, nothing at all is written.
TEST_F(Ryczalt, PartnershipBlocksFillFreeRoomFirst) {
    wspolnicy.front().udzialy = udzialy("50", "50");
    ewidencja = {{QStringLiteral("20190105"), QStringLiteral("1000"), 2}};
    engine::FormularzDane* b = z->DodajFormularz(1, QStringLiteral("PIT28B"), QStringLiteral("PIT28"));
    ASSERT_NE(b, nullptr);
    b->TSub(7, 1, QStringLiteral("Inna spółka"));
    b->TSub(9, 1, QStringLiteral("50.00"));
    importuj();
    zakonczone();
    EXPECT_EQ(z->nPit28Pit28B[1], 1);
    EXPECT_EQ(drzewo, 0);
    EXPECT_EQ(b->Pole(7, 1), QStringLiteral("Inna spółka"));
    EXPECT_EQ(b->Pole(7, 2), QStringLiteral("Kowal i Wspólnicy"));
    EXPECT_EQ(b->WNOgrSub(11, 2), Decimal(1000));

    // Both blocks taken by others and no copy may be added.
    b->TSub(7, 2, QStringLiteral("Trzecia spółka"));
    b->PSub(11, 2, Decimal(5));
    env.registry.find(QStringLiteral("PIT28B"))->maxCopies = 1;
    z->aDaneOsobowe[1][3] = QStringLiteral("Przed");
    pit28().P(125, 7);
    importuj();
    EXPECT_EQ(linie.value(1), QStringLiteral("Nie można dodać kolejnego załącznika PIT-28/B."));
    EXPECT_EQ(z->nPit28Pit28B[1], 1);
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Przed"));
    EXPECT_EQ(b->WNOgrSub(11, 2), Decimal(5));
    EXPECT_EQ(pit28().WNOgr(125), Decimal(7));
}

// In a joint set each spouse files a PIT-28 of their own: the spouse's firm goes to the spouse's
// PIT-28, or its PIT-28/B below 100%, and the taxpayer's return keeps what it held.
TEST_F(Ryczalt, JointSetImportGoesToTheImportingPersonsPit28) {
    const struct {
        const char* name;
        const char* udzial;
        int typ; // of the form opened afterwards
    } przypadki[] = {{"whole firm", "100", 8}, {"half the firm", "50", 10}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.name);
        zestaw(2, true);
        otwarte.clear();
        pit28(1).P(19, 5000);
        dlaPodatnika = false;
        wspolnicy.front().udzialy = udzialy(p.udzial, p.udzial);
        ewidencja = {{QStringLiteral("20190105"), QStringLiteral("1000"), 2}};
        importuj();
        zakonczone();
        EXPECT_EQ(z->aDaneOsobowe[2][3], QStringLiteral("Kowal"));
        EXPECT_TRUE(z->aDaneOsobowe[1][3].isEmpty());
        EXPECT_EQ(pit28(1).WNOgr(19), Decimal(5000)) << "the taxpayer's revenue stays";
        EXPECT_EQ(z->nPit28Pit28B[1], 0);
        if (p.typ == 8) {
            EXPECT_EQ(pit28(2).WNOgr(19), Decimal(1000));
            EXPECT_EQ(z->nPit28Pit28B[2], 0);
        } else {
            ASSERT_EQ(z->nPit28Pit28B[2], 1);
            EXPECT_EQ(pit28b(2, 1)->Pole(9, 1), QStringLiteral("50.00"));
            EXPECT_EQ(pit28b(2, 1)->WNOgrSub(11, 1), Decimal(1000));
        }
        // January's lump sum: 1000 (or the half, 500) at 3%, on the spouse's return.
        EXPECT_EQ(pit28(2).WNOgr(125), p.typ == 8 ? Decimal(30) : Decimal(15));
        EXPECT_EQ(pit28(1).WNOgr(125), Decimal());
        ASSERT_EQ(otwarte.size(), 1u);
        EXPECT_EQ(otwarte.front().first, p.typ);
        EXPECT_EQ(otwarte.front().second.osoba, 1);
    }
}

struct Sposob {
    const char* name;
    QString zus, zaliczki;
    Decimal p73, p113, p125, p137; // the positions before hold 1000, 500, 7 and 9
};

class RyczaltSposob : public Ryczalt, public ::testing::WithParamInterface<Sposob> {};

// Social 250 and health 50 a month, January's revenue 10000 at 3% in two runs (50% and 100%).
TEST_P(RyczaltSposob, ContributionsAndAmountsByMode) {
    const Sposob& c = GetParam();
    zus = c.zus;
    zaliczki = c.zaliczki;
    std::vector<std::array<QString, 3>> miesiace;
    for (int m = 1; m <= 12; ++m) miesiace.push_back({QString::number(m), QStringLiteral("250"), QStringLiteral("50")});
    wspolnicy.front().zus = testsupport::zusWspolnika(2019, miesiace);
    wspolnicy.front().udzialy = udzialy("100", "50");
    ewidencja = {{QStringLiteral("20190105"), QStringLiteral("10000"), 2}, {QStringLiteral("20191205"), QStringLiteral("10000"), 2}};
    pit28().P(73, 1000);
    pit28().P(113, 500);
    pit28().P(125, 7);
    pit28().P(137, 9);
    importuj();
    zakonczone();
    EXPECT_EQ(pit28().WNOgr(73), c.p73);
    EXPECT_EQ(pit28().WNOgr(113), c.p113);
    EXPECT_EQ(pit28().WNOgr(125), c.p125);
    EXPECT_EQ(pit28().WNOgr(137), c.p137);
    EXPECT_FALSE(pit28().Pole(152).isEmpty()) << "written in every mode";
    EXPECT_EQ(pit28().WNOgrSub(152, 1), Decimal(0));
}

// January: 10000 - 250 = 9750 at 3% = 292.50, less 50 health = 242.50. December at 50%:
// 5000 less the social 250 left over from the months without revenue... carried: EP_MIES is
// false, so the 10 months between leave 2500 of social and 500 of health to December.
INSTANTIATE_TEST_SUITE_P(
    Ryczalt, RyczaltSposob,
    ::testing::Values(Sposob{"Add", QStringLiteral("Dodaj do wprowadzonych"), QStringLiteral("Dodaj do wprowadzonych"),
                             Decimal(4000), Decimal(1100), d("249.50"), d("9")},
                      Sposob{"Overwrite", QStringLiteral("Nadpisz"), QStringLiteral("Nadpisz"), Decimal(3000), Decimal(600),
                             d("242.50"), d("0")},
                      Sposob{"Skip", QStringLiteral("Pomiń"), QStringLiteral("Pomiń"), Decimal(1000), Decimal(500), Decimal(7),
                             Decimal(9)}),
    [](const auto& info) { return std::string(info.param.name); });

// Rental at 8.5%: 60 000 in January and 60 000 in February. The owner of the whole firm has
// 8.5% on the year's first 100 000 and 12.5% above (art. 12 ust. 1 pkt 3 lit. a of the lump-sum
// act): 33 = 100 000, 34 = 20 000; January 60 000 × 8.5% = 5 100, February
// 40 000 × 8.5% + 20 000 × 12.5% = 3 400 + 2 500 = 5 900. A partner of a firm with others has
// no rental rule here: all at 8.5%, 5 100 each month.
TEST_F(Ryczalt, RentalThreshold) {
    const struct {
        const char* name;
        std::vector<const char*> udzialy; // of the first partner; a second partner when not empty
        bool drugi;
        int p33, p34, p125, p126;
    } przypadki[] = {
        {"whole firm", {}, false, 100000, 20000, 5100, 5900},
        {"two partners, 100 in January and February only", {"100", "100", "50"}, true, 120000, 0, 5100, 5100},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.name);
        zestaw(1);
        najem = true;
        wspolnicy = {testsupport::WspolnikTervalo{}};
        if (p.drugi) {
            for (std::size_t m = 0; m < 12; ++m) wspolnicy.front().udzialy[m] = QString::fromLatin1(p.udzialy[std::min<std::size_t>(m, 2)]);
            testsupport::WspolnikTervalo drugi;
            drugi.nazwisko = QStringLiteral("Drugi");
            drugi.udzialy = udzialy("0", "50");
            wspolnicy.push_back(drugi);
        }
        ewidencja = {{QStringLiteral("20190105"), QStringLiteral("60000"), 4}, {QStringLiteral("20190205"), QStringLiteral("60000"), 4}};
        importuj();
        zakonczone();
        EXPECT_EQ(pit28().WNOgr(33), Decimal(p.p33));
        EXPECT_EQ(pit28().WNOgr(34), Decimal(p.p34));
        EXPECT_EQ(pit28().WNOgr(125), Decimal(p.p125));
        EXPECT_EQ(pit28().WNOgr(126), Decimal(p.p126));
        EXPECT_TRUE(pit28().Pole(21).isEmpty() || pit28().WNOgr(21) == Decimal()) << "rental is not 8.5% trade";
    }
}

// The rental limit is the taxpayer's: the only partner of the firm at 50% all year, the firm's
// rental 150 000 in January. The taxpayer's rental is 75 000, under the 100 000 of art. 12
// ust. 1 pkt 3 lit. a of the lump-sum act: PIT-28/B takes the firm's 150 000 at 8.5% (13), and
// January's lump sum is 75 000 × 8.5% = 6 375.
TEST_F(Ryczalt, RentalLimitIsTheTaxpayersPart) {
    najem = true;
    wspolnicy.front().udzialy = udzialy("50", "50");
    ewidencja = {{QStringLiteral("20190105"), QStringLiteral("150000"), 4}};
    importuj();
    zakonczone();
    ASSERT_NE(pit28b(1, 1), nullptr);
    EXPECT_EQ(pit28b(1, 1)->WNOgrSub(13, 1), Decimal(150000));
    EXPECT_EQ(pit28().WNOgr(125), Decimal(6375));
}

// A month with contributions and no revenue: carried on, or lost when deducted month by month.
TEST_F(Ryczalt, ContributionsOfAMonthWithoutRevenue) {
    for (const bool epMies : {false, true}) {
        SCOPED_TRACE(epMies);
        zestaw(1);
        wspolnicy.front().epMies = epMies;
        wspolnicy.front().zus = testsupport::zusWspolnika(2019, {{QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("10")}});
        ewidencja = {{QStringLiteral("20190205"), QStringLiteral("1000"), 2}};
        importuj();
        zakonczone();
        EXPECT_EQ(pit28().WNOgr(125), Decimal(0));
        // (1000 - 100) x 3% - 10 = 17.00, or 30.00 when January's contributions are lost.
        EXPECT_EQ(pit28().WNOgr(126), epMies ? Decimal(30) : Decimal(17));
    }
}

TEST_F(Ryczalt, WholeZlotyWithoutGroszy) {
    for (const bool grosze : {true, false}) {
        SCOPED_TRACE(grosze);
        zestaw(1);
        firma.sumyZGroszami = grosze;
        wspolnicy.front().zus = testsupport::zusWspolnika(2019, {{QStringLiteral("1"), QStringLiteral("0.30"), QStringLiteral("0")}});
        ewidencja = {{QStringLiteral("20190105"), QStringLiteral("1234.86"), 2}};
        importuj();
        zakonczone();
        // 1234.56 x 3% = 37.0368; in whole złoty 1235 x 3% = 37.05, then 37.
        EXPECT_EQ(pit28().WNOgr(125), grosze ? d("37.04") : Decimal(37));
    }
}

// The deduction is shared as used × P / R, multiplying first. January: 2000 at 3% and 1000 at
// 5.5%, social 1500.75: 2000 - 1500.75 × 2000 / 3000 = 999.50, which is 1000 in whole złoty
// (dividing first gives 999.499995, so 999); 1000 - 500.25 = 499.75, so 500. The lump sum:
// 1000 × 3% + 500 × 5.5% = 30 + 27.50 = 57.50, in whole złoty 58.
TEST_F(Ryczalt, DeductionMultipliesBeforeDividing) {
    firma.sumyZGroszami = false;
    wspolnicy.front().zus = testsupport::zusWspolnika(2019, {{QStringLiteral("1"), QStringLiteral("1500.75"), QStringLiteral("0")}});
    ewidencja = {{QStringLiteral("20190105"), QStringLiteral("2000"), 2}, {QStringLiteral("20190107"), QStringLiteral("1000"), 3}};
    importuj();
    zakonczone();
    EXPECT_EQ(pit28().WNOgr(125), Decimal(58));
}

// A large firm's figures: the deduction's share of a part stays within the amounts' range.
TEST_F(Ryczalt, LargeRevenueAfterContributions) {
    wspolnicy.front().zus = testsupport::zusWspolnika(2019, {{QStringLiteral("1"), QStringLiteral("5000"), QStringLiteral("0")}});
    ewidencja = {{QStringLiteral("20190105"), QStringLiteral("20000000"), 2}};
    importuj();
    zakonczone();
    // (20000000 - 5000) x 3%.
    EXPECT_EQ(pit28().WNOgr(125), d("599850"));
}

// A firm table damaged between the wizard's steps and the import: nothing is written.
TEST_F(Ryczalt, DamagedFirmTableLeavesTheSetAsItWas) {
    ewidencja = {{QStringLiteral("20190105"), QStringLiteral("1000"), 2}};
    z->aDaneOsobowe[1][3] = QStringLiteral("Przed");
    pit28().P(73, 1000);
    naKroku = [this](const QString& id) {
        if (id == u"wybierzSposobWprowadzaniaRyczaltu85") DbfWriter::put(rok() + QStringLiteral("/FIRMA.dbf"), QByteArray(40, '\x03'));
    };
    importuj();
    EXPECT_EQ(skrypt->kroki.last(), QStringLiteral("BladImportowania"));
    EXPECT_EQ(linie, (QStringList{QStringLiteral("Importowanie danych zakończyło się niepowodzeniem."),
                                  QStringLiteral("Błąd otwierania pliku z danymi firmy.")}));
    EXPECT_EQ(z->aDaneOsobowe[1][3], QStringLiteral("Przed"));
    EXPECT_EQ(pit28().WNOgr(73), Decimal(1000));
    EXPECT_TRUE(pit28().Pole(19).isEmpty());
    EXPECT_TRUE(otwarte.empty());
}

TEST_F(Ryczalt, MissingRegisterOrUnreadableContributionsFail) {
    const struct {
        const char* name;
        std::function<void(Ryczalt&)> psuj;
        const char* przyczyna;
    } przypadki[] = {
        {"register", [](Ryczalt& t) { t.naKroku = [&t](const QString& id) {
             if (id == u"wybierzSposobWprowadzaniaRyczaltu85") QFile::remove(t.rok() + QStringLiteral("/Przychody.dbf"));
         }; }, "Błąd otwierania pliku z danymi księgowymi."},
        {"memo", [](Ryczalt& t) { t.wspolnicy.front().zus = QStringLiteral("<SkladkiWspolnika><Rok"); },
         "Nie można odczytać składek wspólnika."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.name);
        zestaw(1);
        naKroku = {};
        wspolnicy = {testsupport::WspolnikTervalo{}};
        ewidencja = {{QStringLiteral("20190105"), QStringLiteral("1000"), 2}};
        p.psuj(*this);
        importuj();
        EXPECT_EQ(linie.value(1), QString::fromUtf8(p.przyczyna));
        EXPECT_TRUE(z->aDaneOsobowe[1][3].isEmpty());
    }
}

// --- Tx2018: the same wizard over the 2018 PIT-28, PIT-28/A and PIT-28/B (registerForms2018) ---

class Ryczalt2018 : public Ryczalt {
  public:
    Ryczalt2018() : Ryczalt(editions::edition2018(), editions::registerForms2018, 2018) {}
    engine::FormularzDane* pit28a(int osoba, int nr) const { return z->ZnajdzFormularz(osoba, QStringLiteral("PIT28A"), nr); }
    static Zapis zapis(const char* data, const char* wartosc, int kod) {
        return {QString::fromLatin1(data), QString::fromLatin1(wartosc), kod};
    }
};

// The whole firm's 8.5% as rental: 90 000 in January, 20 000 in February (10 000 of it above
// the 100 000) and 5 000 in March, all above: PIT-28/A 14 = 100 000, 15 = 15 000, 10 = 0. The
// lump sums take 12.5% above the year's 100 000 (art. 12 ust. 1 pkt 3 lit. a of the lump-sum
// act): January 90 000 × 8.5% = 7 650, February 10 000 × 8.5% + 10 000 × 12.5% =
// 850 + 1 250 = 2 100, March 5 000 × 12.5% = 625, at 126 to 128. The firm's place is its address.
TEST_F(Ryczalt2018, RentalAboveTheThresholdGoesToTwelveAndAHalf) {
    najem = true;
    ewidencja = {zapis("20180110", "90000", 4), zapis("20180210", "20000", 4), zapis("20180310", "5000", 4)};
    const int kopii = z->nPit28Pit28A[1];
    importuj();
    zakonczone();
    ASSERT_EQ(z->nPit28Pit28A[1], kopii + 1);
    const engine::FormularzDane* a = pit28a(1, kopii + 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->WNOgr(14), Decimal(100000));
    EXPECT_EQ(a->WNOgr(15), Decimal(15000));
    EXPECT_EQ(a->WNOgr(10), Decimal(0));
    EXPECT_EQ(a->Pole(6), QStringLiteral("Usługi"));
    EXPECT_EQ(a->Pole(7), QStringLiteral("Radom Krótka 5/3"));
    EXPECT_EQ(pit28().WNOgr(126), Decimal(7650));
    EXPECT_EQ(pit28().WNOgr(127), Decimal(2100));
    EXPECT_EQ(pit28().WNOgr(128), Decimal(625));
    ASSERT_EQ(otwarte.size(), 1u);
    EXPECT_EQ(otwarte.front().first, 9);
    EXPECT_EQ(otwarte.front().second.osoba, 0);
}

// The only partner of the firm, whose share is 50% all year or changes, has the year's 100 000
// of rental at 8.5% on the taxpayer's part, the rest at 12.5% (art. 12 ust. 1 pkt 3 lit. a of
// the lump-sum act). PIT-28/A takes the taxpayer's part.
// - 50% all year, the firm's 150 000 in January: 75 000, all at 8.5%: 14 = 75 000, 15 = 0;
//   January 75 000 × 8.5% = 6 375.
// - and 60 000 more in February: 30 000, 25 000 of it up to the limit: 14 = 100 000, 15 = 5 000;
//   February 25 000 × 8.5% + 5 000 × 12.5% = 2 125 + 625 = 2 750.
// - 50% to June and 100% from July, 150 000 in January and 50 000 in July: 75 000 + 50 000,
//   one limit for the year: 14 = 100 000, 15 = 25 000; July 25 000 × 8.5% + 25 000 × 12.5% =
//   2 125 + 3 125 = 5 250 (at 132).
TEST_F(Ryczalt2018, RentalLimitIsTheTaxpayersPartForTheYear) {
    const struct {
        const char* name;
        const char* odLipca; // the share from July
        std::vector<Zapis> zapisy;
        int p14, p15;
        std::vector<std::pair<int, int>> kwoty; // PIT-28 position, lump sum
    } przypadki[] = {
        {"under the limit", "50", {zapis("20180110", "150000", 4)}, 75000, 0, {{126, 6375}}},
        {"across it", "50", {zapis("20180110", "150000", 4), zapis("20180210", "60000", 4)}, 100000, 5000,
         {{126, 6375}, {127, 2750}}},
        {"share changing", "100", {zapis("20180110", "150000", 4), zapis("20180710", "50000", 4)}, 100000, 25000,
         {{126, 6375}, {132, 5250}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.name);
        zestaw(1);
        najem = true;
        wspolnicy.front().udzialy = udzialy("50", p.odLipca);
        ewidencja = p.zapisy;
        importuj();
        zakonczone();
        const engine::FormularzDane* a = pit28a(1, z->nPit28Pit28A[1]);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->WNOgr(14), Decimal(p.p14));
        EXPECT_EQ(a->WNOgr(15), Decimal(p.p15));
        for (const auto& [poz, kwota] : p.kwoty) EXPECT_EQ(pit28().WNOgr(poz), Decimal(kwota)) << poz;
    }
}

// The only partner of the firm whose share changes: every run goes to the one PIT-28/A row and
// the row holds their sum. 3% revenue 10 000 in each month named:
// - 50% to June, 100% from July; January and July: 8 = 5 000 + 10 000 = 15 000; lump sums
//   5 000 × 3% = 150 (126) and 10 000 × 3% = 300 (132).
// - 50%, 100% from May, 50% from September; January, May and September: 8 = 5 000 + 10 000 +
//   5 000 = 20 000 (the share met again counted once); 150 (126), 300 (130), 150 (134).
TEST_F(Ryczalt2018, ASoleOwnerWhoseShareChangesSumsItsRuns) {
    const struct {
        const char* name;
        std::array<QString, 12> udzialy;
        std::vector<Zapis> zapisy;
        int p8;
        std::vector<std::pair<int, int>> kwoty;
    } przypadki[] = {
        {"half then whole", udzialyOd({{1, "50"}, {7, "100"}}),
         {zapis("20180110", "10000", 2), zapis("20180710", "10000", 2)}, 15000, {{126, 150}, {132, 300}}},
        {"half, whole, half", udzialyOd({{1, "50"}, {5, "100"}, {9, "50"}}),
         {zapis("20180110", "10000", 2), zapis("20180510", "10000", 2), zapis("20180910", "10000", 2)}, 20000,
         {{126, 150}, {130, 300}, {134, 150}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.name);
        zestaw(1);
        wspolnicy.front().udzialy = p.udzialy;
        ewidencja = p.zapisy;
        importuj();
        zakonczone();
        const engine::FormularzDane* a = pit28a(1, z->nPit28Pit28A[1]);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->WNOgr(8), Decimal(p.p8));
        for (const auto& [poz, kwota] : p.kwoty) EXPECT_EQ(pit28().WNOgr(poz), Decimal(kwota)) << poz;
    }
}

// Without rental 8.5% is row 10 and 14, 15 are 0; 2% has no place on PIT-28/A. January's lump
// sum: 40 000 × 8.5% + 1 000 × 2% = 3 400 + 20 = 3 420.
TEST_F(Ryczalt2018, WithoutRentalEightAndAHalfIsRowTen) {
    firma.miejsce = QStringLiteral("Sklep, Radom");
    ewidencja = {zapis("20180110", "40000", 4), zapis("20180110", "1000", 1)};
    importuj();
    zakonczone();
    const engine::FormularzDane* a = pit28a(1, z->nPit28Pit28A[1]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->WNOgr(10), Decimal(40000));
    EXPECT_EQ(a->WNOgr(14), Decimal(0));
    EXPECT_EQ(a->WNOgr(15), Decimal(0));
    EXPECT_EQ(a->WNOgr(8), Decimal(0));
    EXPECT_EQ(a->Pole(7), QStringLiteral("Sklep, Radom"));
    EXPECT_EQ(pit28().WNOgr(126), Decimal(3420));
}

// A copy of this firm's kind and place, or an empty one, is reused; another firm's gets a new copy.
TEST_F(Ryczalt2018, TheAnnexCopyOfTheFirmIsReused) {
    const struct {
        const char* name;
        const char* rodzaj;
        int kopia; // written
    } przypadki[] = {{"this firm's", "Usługi", 1}, {"another firm's", "Handel", 2}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.name);
        zestaw(1);
        while (z->nPit28Pit28A[1] < 1) ASSERT_TRUE(z->DodajFormularz(1, QStringLiteral("PIT28A"), QStringLiteral("PIT28")));
        pit28a(1, 1)->T(6, QString::fromUtf8(p.rodzaj));
        pit28a(1, 1)->T(7, QStringLiteral("Radom Krótka 5/3"));
        pit28a(1, 1)->P(8, 7);
        ewidencja = {zapis("20180110", "1000", 2)};
        importuj();
        zakonczone();
        EXPECT_EQ(z->nPit28Pit28A[1], p.kopia);
        EXPECT_EQ(pit28a(1, p.kopia)->WNOgr(8), Decimal(1000));
        EXPECT_EQ(pit28a(1, 1)->Pole(6), QString::fromUtf8(p.rodzaj));
    }
}

// A firm with neither a place nor a town: the place is built from the street after a blank and
// written so; the next run finds that copy again instead of adding another.
TEST_F(Ryczalt2018, AFirmWithoutATownFindsItsCopyAgain) {
    firma.miejscowosc.clear();
    ewidencja = {zapis("20180110", "1000", 2)};
    importuj();
    zakonczone();
    const int kopii = z->nPit28Pit28A[1];
    importuj();
    zakonczone();
    EXPECT_EQ(z->nPit28Pit28A[1], kopii);
    const engine::FormularzDane* a = pit28a(1, kopii);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Pole(7), QStringLiteral(" Krótka 5/3"));
    EXPECT_EQ(a->WNOgr(8), Decimal(1000));
}

// Quarter II paid for the quarter: ten periods; January to March at 126 to 128, the quarter at
// 131, July to November at 132 to 136, December at 138; 129, 130 and 137 (the computation's
// January-to-November total) stay. 1 000 a month at 3%: 30 a month, 90 the quarter.
TEST_F(Ryczalt2018, OnlyQuarterTwoPaidForTheQuarter) {
    firma.kwartalnie = {false, true, false, false};
    for (int m = 1; m <= 12; ++m)
        ewidencja.push_back({QStringLiteral("2018%1").arg(m, 2, 10, QChar(u'0')) + QStringLiteral("10"), QStringLiteral("1000"), 2});
    pit28().T(137, QStringLiteral("777.00"));
    importuj();
    zakonczone();
    const engine::FormularzDane& f = pit28();
    for (int p : {126, 127, 128, 132, 133, 134, 135, 136, 138}) EXPECT_EQ(f.WNOgr(p), Decimal(30)) << p;
    EXPECT_EQ(f.WNOgr(131), Decimal(90));
    EXPECT_TRUE(f.Pole(129).isEmpty());
    EXPECT_TRUE(f.Pole(130).isEmpty());
    EXPECT_EQ(f.Pole(137), QStringLiteral("777.00"));
}

// Two partners, 50% January to June and 60% July to December: PIT-28/B copy 1, the first share
// in the block at 7, the second at 36; the firm's 3% revenue at R+4, the partner's at R+18.
// 10 000 in January and in July: 5 000 and 6 000 the partner's; lump sums 150 and 180.
TEST_F(Ryczalt2018, TwoSharesFillTheTwoBlocksOfOneCopy) {
    wspolnicy = {testsupport::WspolnikTervalo{}, testsupport::WspolnikTervalo{}};
    wspolnicy.front().udzialy = udzialy("50", "60");
    ewidencja = {zapis("20180110", "10000", 2), zapis("20180710", "10000", 2)};
    importuj();
    zakonczone();
    ASSERT_EQ(z->nPit28Pit28B[1], 1);
    const engine::FormularzDane* b = pit28b(1, 1);
    EXPECT_EQ(b->Pole(7), QStringLiteral("Kowal i Wspólnicy"));
    EXPECT_EQ(b->Pole(9), QStringLiteral("50.00"));
    EXPECT_EQ(b->WNOgr(11), Decimal(10000));
    EXPECT_EQ(b->WNOgr(25), Decimal(5000));
    EXPECT_EQ(b->Pole(36), QStringLiteral("Kowal i Wspólnicy"));
    EXPECT_EQ(b->Pole(38), QStringLiteral("60.00"));
    EXPECT_EQ(b->WNOgr(40), Decimal(10000));
    EXPECT_EQ(b->WNOgr(54), Decimal(6000));
    EXPECT_EQ(pit28().WNOgr(126), Decimal(150));
    EXPECT_EQ(pit28().WNOgr(132), Decimal(180));
    ASSERT_EQ(otwarte.size(), 1u);
    EXPECT_EQ(otwarte.front().first, 10);
}

// Joint, the spouse's firm: only the taxpayer files PIT-28, so the annex and the amounts go
// with it; personal data, the post office among them, to the spouse. Finish opens the taxpayer's
// PIT-28/A copy.
TEST_F(Ryczalt2018, JointSetAmountsGoToTheTaxpayersPit28) {
    zestaw(2);
    dlaPodatnika = false;
    polaWspolnika = {{"POCZTA", 'C', 30}};
    wspolnicy.front().dodatkowe = {QStringLiteral("Warszawa 1")};
    ewidencja = {zapis("20180110", "1000", 2)};
    importuj();
    zakonczone();
    EXPECT_EQ(z->aDaneOsobowe[2][3], QStringLiteral("Kowal"));
    EXPECT_EQ(z->aDaneOsobowe[2][23], QStringLiteral("Warszawa 1"));
    EXPECT_TRUE(z->aDaneOsobowe[1][3].isEmpty());
    ASSERT_GE(z->nPit28Pit28A[1], 1);
    EXPECT_EQ(pit28a(1, z->nPit28Pit28A[1])->WNOgr(8), Decimal(1000));
    EXPECT_EQ(pit28().WNOgr(126), Decimal(30));
    ASSERT_EQ(otwarte.size(), 1u);
    EXPECT_EQ(otwarte.front().first, 9);
    EXPECT_EQ(otwarte.front().second.osoba, 0);
    EXPECT_TRUE(linie.join(u'|').contains(QStringLiteral("PIT-28 i do danych osobowych"))) << linie.join(u'|').toStdString();
}

// Social 250 and health 50 a month, 10 000 at 3% in January and 50 000 in December. January:
// (10 000 - 250) × 3% = 292.50 less 50 health = 242.50. February to November leave 2 500 of
// social and 500 of health to December: (50 000 - 2 750) × 3% = 1 417.50 less 550 = 867.50.
// Contributions 3 000 and 600 at 74 and 114; December at 138 by the mode; 137 is not written.
TEST_F(Ryczalt2018, ContributionsAndAmountsByMode) {
    const struct {
        const char* sposob;
        Decimal p74, p114, p126, p138; // holding 1 000, 500, 7 and 9 before
    } przypadki[] = {{"Dodaj do wprowadzonych", Decimal(4000), Decimal(1100), d("249.50"), d("876.50")},
                     {"Nadpisz", Decimal(3000), Decimal(600), d("242.50"), d("867.50")},
                     {"Pomiń", Decimal(1000), Decimal(500), Decimal(7), Decimal(9)}};
    std::vector<std::array<QString, 3>> miesiace;
    for (int m = 1; m <= 12; ++m) miesiace.push_back({QString::number(m), QStringLiteral("250"), QStringLiteral("50")});
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sposob);
        zestaw(1);
        zus = zaliczki = QString::fromUtf8(p.sposob);
        wspolnicy.front().zus = testsupport::zusWspolnika(2018, miesiace);
        ewidencja = {zapis("20180105", "10000", 2), zapis("20181205", "50000", 2)};
        engine::FormularzDane& f = pit28();
        f.P(74, 1000);
        f.P(114, 500);
        f.P(126, 7);
        f.P(137, 5);
        f.P(138, 9);
        importuj();
        zakonczone();
        EXPECT_EQ(f.WNOgr(74), p.p74);
        EXPECT_EQ(f.WNOgr(114), p.p114);
        EXPECT_EQ(f.WNOgr(126), p.p126);
        EXPECT_EQ(f.WNOgr(138), p.p138);
        EXPECT_EQ(f.WNOgr(137), Decimal(5));
    }
}

} // namespace
