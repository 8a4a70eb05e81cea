// The PIT-28/A record and computation as the 2018 program registers them: 24 positions on 32
// fields of one page, the open block, the identification kept with the set, the identifier
// checks outside expert mode, and the revenue rows the 2018 PIT-28 adds up over the copies.
#include "Pit28AFixture.h"

#include "returns/pit28a/Pit28ARecord.h"
#include "tests/support/RecordTests.h"
#include "tests/support/Values.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using pit28atest::Env28A;
using pit28atest::kopia;
using suite::D;
using testsupport::type;

TEST(Pit28ARecord, PositionsPageAndFields) {
    Env28A env;
    auto z = env.set();
    FormularzDane& fd = kopia(*z, 1);
    testsupport::sprawdzUklad(fd, {.pozycje = 24, .liczbySubPol = {{1, 3}, {6, 4}, {7, 4}}, .razem = 32,
                                   .naStronie = {{1, 32}}, .wOknie = {}, .dwaMiejsca = true});
    const testsupport::MiejscePola miejsca[] = {
        {1, 1, 1, 1, 0},  {1, 3, 1, 3, 0},   {2, 1, 1, 4, 0},   {5, 1, 1, 7, 0},   {6, 1, 1, 8, 0},
        {6, 4, 1, 11, 0}, {7, 1, 1, 12, 0},  {7, 4, 1, 15, 0},  {8, 1, 1, 16, 0},  {14, 1, 1, 22, 0},
        {16, 1, 1, 24, 0}, {17, 1, 1, 25, 0}, {24, 1, 1, 32, 0},
    };
    testsupport::sprawdzMiejsca(fd, miejsca);
    EXPECT_TRUE(fd.bOblicz);
    EXPECT_FALSE(fd.bZmienionoDodatkoweSumatory);
}

// The open block hands the opener the person and the copy, both from 0.
TEST(Pit28ARecord, OpenBlockReopensItsCopy) {
    Env28A env;
    auto otwarte = std::make_shared<std::vector<std::pair<int, int>>>();
    env.registry.provide<pit28a::OtwieraniePit28A>(std::make_shared<pit28a::OtwieraniePit28A>(
        pit28a::OtwieraniePit28A{[otwarte](int osoba, int nr) {
            otwarte->emplace_back(osoba, nr);
            return true;
        }}));
    auto z = env.set({1, 2}, 3);
    kopia(*z, 2, 2).Uruchom();
    kopia(*z, 1, 1).Uruchom();
    EXPECT_EQ(*otwarte, (std::vector<std::pair<int, int>>{{1, 1}, {0, 0}}));
}

// What the person's data and the year read after a step, and what the copy shows.
struct Identyfikacja {
    const char* name;
    std::function<void(FormularzZestawienie&, FormularzDane&)> krok;
    // Expected in both the copy (1.1, 1.2, 1.3, 2, 3, 4, 5) and the set (items 14, 1, 13, the
    // year, 3, 4, 8).
    std::array<const char*, 7> oczekiwane;
    std::size_t komunikatow;
};

TEST(Pit28ARecord, IdentificationFollowsTheSetAndEditsGoBack) {
    const Identyfikacja cases[] = {
        {"opening fills 1 to 5 from the set", [](FormularzZestawienie&, FormularzDane& fd) { fd.Oblicz(); },
         {"0", "1234563218", "", "2018", "Nowak", "Jan", "01011980"}, 0},
        // The set's first name and year changed behind the copy: the typed surname takes all five.
        {"a typed surname writes all five back",
         [](FormularzZestawienie& z, FormularzDane& fd) {
             fd.Oblicz();
             z.aDaneOsobowe[1][4] = QStringLiteral("Piotr");
             z.cRok = QStringLiteral("2017");
             type(fd, 3, "Kowalski");
         },
         {"0", "1234563218", "", "2018", "Kowalski", "Jan", "01011980"}, 0},
        // 85 01 01: born on 1 January 1985; the NIP stays the identifier in use.
        {"a PESEL typed with the NIP chosen fills the birth date",
         [](FormularzZestawienie&, FormularzDane& fd) {
             fd.Oblicz();
             type(fd, 1, "85010112345", 3);
         },
         {"0", "1234563218", "85010112345", "2018", "Nowak", "Jan", "01011985"}, 0},
        {"a PESEL typed with the PESEL chosen fills the birth date",
         [](FormularzZestawienie& z, FormularzDane& fd) {
             z.aDaneOsobowe[1][14] = QStringLiteral("1");
             fd.Oblicz();
             type(fd, 1, "85010112345", 3);
         },
         {"1", "1234563218", "85010112345", "2018", "Nowak", "Jan", "01011985"}, 0},
        // The copy's own 3 and an invalid NIP put into the set: an amount brings the set's back
        // and checks nothing.
        {"an amount refills 1 to 5 and checks nothing",
         [](FormularzZestawienie& z, FormularzDane& fd) {
             fd.Oblicz();
             fd.T(3, QStringLiteral("Inny"));
             z.aDaneOsobowe[1][1] = QStringLiteral("1234567890");
             type(fd, 11, "100.00");
         },
         {"0", "1234567890", "", "2018", "Nowak", "Jan", "01011980"}, 0},
        // 1234567890: the weighted sum 230 leaves 10 modulo 11, which no NIP has.
        {"a typed invalid NIP is reported and kept",
         [](FormularzZestawienie&, FormularzDane& fd) {
             fd.Oblicz();
             type(fd, 1, "1234567890", 2);
         },
         {"0", "1234567890", "", "2018", "Nowak", "Jan", "01011980"}, 1},
        // The PESEL says 1 January 1985, the typed birth date another day.
        {"a birth date against the PESEL chosen is reported and kept",
         [](FormularzZestawienie& z, FormularzDane& fd) {
             z.aDaneOsobowe[1][14] = QStringLiteral("1");
             z.aDaneOsobowe[1][13] = QStringLiteral("85010112345");
             fd.Oblicz();
             type(fd, 5, "02011985");
         },
         {"1", "1234563218", "85010112345", "2018", "Nowak", "Jan", "02011985"}, 1},
    };
    for (const Identyfikacja& c : cases) {
        SCOPED_TRACE(c.name);
        Env28A env;
        auto z = env.set();
        FormularzDane& fd = kopia(*z, 1);
        env.dialogs->shown.clear();
        c.krok(*z, fd);
        const auto& d = z->aDaneOsobowe[1];
        const std::array<QString, 7> wKopii{fd.Pole(1, 1), fd.Pole(1, 2), fd.Pole(1, 3), fd.Pole(2),
                                            fd.Pole(3),    fd.Pole(4),    fd.Pole(5)};
        const std::array<QString, 7> wZestawie{d[14], d[1], d[13], z->cRok, d[3], d[4], d[8]};
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(wKopii[i], QString::fromUtf8(c.oczekiwane[i])) << "copy, item " << i;
            EXPECT_EQ(wZestawie[i], QString::fromUtf8(c.oczekiwane[i])) << "set, item " << i;
        }
        EXPECT_EQ(env.dialogs->shown.size(), c.komunikatow);
    }
}

// In expert mode a typed invalid NIP goes into the set unreported.
TEST(Pit28ARecord, ExpertModeChecksNothing) {
    Env28A env;
    auto z = env.set({1, 0}, 1, true);
    FormularzDane& fd = kopia(*z, 1);
    env.dialogs->shown.clear();
    type(fd, 1, "1234567890", 2);
    EXPECT_EQ(z->aDaneOsobowe[1][1], "1234567890");
    EXPECT_TRUE(env.dialogs->shown.empty());
}

// The B.1 lines and the amounts stay as typed: nothing is computed from them.
TEST(Pit28ARecord, LinesAndAmountsStayAsTyped) {
    Env28A env;
    auto z = env.set();
    FormularzDane& fd = kopia(*z, 1);
    type(fd, 6, "handel", 2);
    type(fd, 7, "Kraków", 4);
    type(fd, 8, "-10.00");
    type(fd, 24, "12.34");
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(6, 2), "handel");
    EXPECT_EQ(fd.Pole(7, 4), "Kraków");
    EXPECT_EQ(fd.W(8), D("-10.00"));
    EXPECT_EQ(fd.W(24), D("12.34"));
    for (int p = 9; p <= 23; ++p)
        EXPECT_EQ(fd.Pole(p), QString()) << p;
}

// The 2018 PIT-28 takes each person's copies, summed: row 1 into 20 to 25, row 2 into 34 and
// 35, row 3 into 37, row 4 into 48 to 55.
struct Sumy {
    const char* name;
    engine::Osoby<int> kopii;
    std::vector<std::tuple<int, int, int, const char*>> wpisy; // person, copy, position, amount
    std::vector<std::tuple<int, int, const char*>> oczekiwane; // person, PIT-28 position, amount
};

TEST(Pit28ARecord, Pit28AddsUpThePersonsCopies) {
    const Sumy cases[] = {
        // 10%: 1 000.00 + 2 500.00 = 3 500.00.
        {"two copies at 10%", {2, 0}, {{1, 1, 11, "1000.00"}, {1, 2, 11, "2500.00"}}, {{1, 23, "3500.00"}}},
        // Each row at its own PIT-28 positions: 3,0% own business 5.00 + 7.00 = 12.00; rental at
        // 12,5% 300.00; processed products 40.00; art. 17 at 2,0% 1.50 and at 20% 50.00 + 0.25.
        {"every row at its PIT-28 position",
         {2, 0},
         {{1, 1, 8, "5.00"}, {1, 2, 8, "7.00"}, {1, 1, 15, "300.00"}, {1, 2, 16, "40.00"},
          {1, 1, 17, "1.50"}, {1, 1, 24, "50.00"}, {1, 2, 24, "0.25"}},
         {{1, 20, "12.00"}, {1, 34, "0.00"}, {1, 35, "300.00"}, {1, 37, "40.00"}, {1, 48, "1.50"},
          {1, 55, "50.25"}}},
        // Filing separately, each PIT-28 takes its own person's copies only.
        {"each person's own copies",
         {1, 1},
         {{1, 1, 11, "1000.00"}, {2, 1, 11, "700.00"}, {2, 1, 14, "20.00"}},
         {{1, 23, "1000.00"}, {1, 34, "0.00"}, {2, 23, "700.00"}, {2, 34, "20.00"}}},
    };
    for (const Sumy& c : cases) {
        SCOPED_TRACE(c.name);
        Env28A env;
        auto z = env.set(c.kopii, c.kopii[2] > 0 ? 3 : 1);
        for (const auto& [osoba, nr, pozycja, kwota] : c.wpisy)
            type(kopia(*z, nr, osoba), pozycja, kwota);
        for (int osoba : {1, 2})
            if (FormularzDane* p = z->ZnajdzFormularz(osoba, QStringLiteral("PIT28"))) p->Oblicz();
        for (const auto& [osoba, pozycja, kwota] : c.oczekiwane) {
            FormularzDane* p = z->ZnajdzFormularz(osoba, QStringLiteral("PIT28"));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->W(pozycja), D(kwota)) << "person " << osoba << " position " << pozycja;
        }
    }
}

} // namespace
