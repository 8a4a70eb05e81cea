// The PIT-36 record: the sub-fields of each position in their declared order (the file
// format), by settlement mode, and the layout following a later change of the mode.
#include "Pit36Fixture.h"

#include "forms/engine/data/FormularzZestawienieEksport.h"

#include <gtest/gtest.h>

using engine::FormularzDane;
using engine::FormularzDanePole;
using pit36test::Env;
using pit36test::pit36Of;
using suite::D;

namespace pit36_record_test {

struct Place {
    int page, field, window;
    bool operator==(const Place&) const = default;
};

Place placeOf(const FormularzDane& fd, int n, int s) {
    const FormularzDanePole* p = fd.Sub(n, s);
    return p ? Place{p->nStrona, p->nPole, p->nSumator} : Place{0, 0, 0};
}

int allSubFields(const FormularzDane& fd) {
    int total = 0;
    for (int n = 1; n <= fd.LiczbaPol(); ++n)
        total += fd.LiczbaSubPol(n);
    return total;
}

TEST(Pit36Record, SubFieldCountsByMode) {
    struct Case {
        int mode;
        int position;
        int subFields;
    };
    const Case cases[] = {
        // The spouse's window rows are kept aside on a return of one person: the same counts.
        {1, 188, 14}, {1, 189, 14}, {1, 190, 14}, {1, 191, 14}, {1, 230, 14}, {1, 231, 14}, {1, 232, 14},
        {1, 233, 14}, {3, 189, 14}, {2, 188, 14}, {2, 189, 14}, {2, 191, 14}, {2, 231, 14}, {2, 233, 14},
        {1, 222, 2},  {1, 223, 2},  {2, 223, 2},  {1, 227, 4},  {1, 228, 4},  {2, 228, 4},  {1, 354, 3},
        {2, 354, 3},  {1, 356, 13}, {2, 356, 13}, {1, 10, 10},  {1, 185, 4},  {1, 441, 2},  {1, 63, 11},
        {1, 73, 1},   {1, 77, 11},  {1, 78, 1},   {1, 116, 1},  {1, 134, 11}, {1, 130, 1},  {1, 4, 0},
        {1, 469, 0},  {1, 470, 0},  {1, 472, 0},  {1, 475, 0},  {1, 463, 2},  {1, 471, 1},  {1, 83, 11},  {1, 79, 1},  {1, 68, 11},  {1, 111, 11}, {1, 346, 2},  {2, 347, 2},  {3, 347, 2},
    };
    Env env;
    for (int mode : {1, 2, 3}) {
        auto z = env.set(mode);
        const FormularzDane& fd = pit36Of(*z);
        EXPECT_EQ(fd.LiczbaPol(), 475);
        EXPECT_EQ(allSubFields(fd), 1513) << "mode " << mode;
        for (const Case& c : cases) {
            if (c.mode == mode) {
                EXPECT_EQ(fd.LiczbaSubPol(c.position), c.subFields) << "position " << c.position;
            }
        }
    }
}

TEST(Pit36Record, PlacesOfFieldsAndCells) {
    struct Case {
        int mode, position, sub;
        Place place;
    };
    const Case cases[] = {
        {1, 1, 3, {1, 3, 0}},     {1, 10, 1, {1, 13, 0}},   {1, 10, 2, {1, 1, -1}},  {1, 11, 2, {1, 15, 0}},
        {1, 35, 1, {1, 39, 0}},   {1, 58, 2, {2, 24, 0}},   {1, 110, 1, {2, 76, 0}}, {1, 184, 1, {3, 74, 0}},
        {1, 185, 1, {3, 75, 0}},  {1, 185, 2, {3, 75, 7}},  {1, 185, 3, {3, 75, 7}}, {1, 185, 4, {3, 75, 0}},
        {1, 193, 1, {3, 83, 0}},  {1, 194, 1, {4, 1, 0}},   {1, 233, 1, {4, 40, 0}}, {1, 234, 1, {5, 1, 0}},
        {1, 345, 1, {5, 112, 0}}, {1, 402, 1, {6, 57, 0}},  {1, 463, 2, {7, 62, 0}}, {1, 471, 1, {8, 9, 0}},
        // Income-table windows: cells row by row.
        {1, 65, 2, {1, 3, 10}},   {1, 65, 11, {1, 48, 10}}, {1, 107, 2, {1, 1, 21}}, {1, 107, 11, {1, 37, 21}},
        {1, 110, 11, {1, 40, 21}}, {1, 122, 3, {1, 8, 50}}, {1, 172, 11, {1, 50, 62}},
        // Contributions: one column alone, the spouse's cell beside the taxpayer's jointly.
        {1, 188, 2, {1, 1, 3}},   {1, 188, 11, {1, 10, 3}}, {1, 188, 12, {1, 1, -1}}, {1, 189, 2, {1, 1, -1}},
        {2, 188, 3, {1, 3, 3}},   {2, 189, 2, {1, 2, 3}},   {2, 189, 11, {1, 20, 3}}, {2, 191, 2, {1, 2, 5}},
        {2, 233, 11, {1, 20, 6}}, {2, 233, 12, {1, 1, -1}},
        {1, 227, 3, {1, 3, 1}},   {2, 227, 3, {1, 5, 1}},   {2, 228, 4, {1, 10, 1}}, {2, 223, 2, {1, 2, 2}},
        {2, 354, 2, {1, 1, 97}},  {2, 356, 13, {1, 12, 99}}, {1, 441, 2, {1, 1, -1}},
    };
    Env env;
    for (int mode : {1, 2}) {
        auto z = env.set(mode);
        const FormularzDane& fd = pit36Of(*z);
        for (const Case& c : cases) {
            if (c.mode == mode) {
                EXPECT_EQ(placeOf(fd, c.position, c.sub), c.place) << "position " << c.position << " sub " << c.sub;
            }
        }
    }
}

// A set that turns joint after its PIT-36 was declared: the record takes the joint layout at
// the next computation and every value keeps its row, hidden place and cap; back alone, the
// taxpayer's values stay where they were.
TEST(Pit36Record, ModeChangeMovesValuesIntoTheNewLayout) {
    Env env;
    auto z = env.set(1);
    FormularzDane& fd = pit36Of(*z);
    fd.PSub(188, 3, D("120"));  // second window row
    fd.PSub(188, 12, D("7"));   // first hidden amount
    fd.PSub(189, 2, D("5"));    // spouse's first hidden amount
    fd.PSub(227, 4, D("300"));  // third foreign-tax cell
    fd.PSub(441, 2, D("15"));   // the typed 1%
    fd.T(40, QStringLiteral("0"));
    fd.P(63, D("1000"));

    z->nSklada = 2;
    fd.Oblicz();
    ASSERT_EQ(allSubFields(fd), 1513);
    EXPECT_EQ(fd.Pole(188, 3), QStringLiteral("120.00"));
    EXPECT_EQ(placeOf(fd, 188, 3), (Place{1, 3, 3}));
    EXPECT_EQ(fd.Pole(188, 12), QStringLiteral("7.00"));
    EXPECT_EQ(fd.Pole(189, 12), QStringLiteral("5.00"));
    EXPECT_EQ(fd.Pole(189, 2), QString()); // a new, empty window row
    EXPECT_EQ(fd.Pole(227, 4), QStringLiteral("300.00"));
    EXPECT_EQ(placeOf(fd, 227, 4), (Place{1, 9, 1}));
    EXPECT_EQ(fd.Pole(441, 2), QStringLiteral("15.00"));
    EXPECT_EQ(fd.W(188), D("127"));
    EXPECT_EQ(fd.Pole(189), QStringLiteral("5.00"));
    EXPECT_EQ(fd.Pole(63), QStringLiteral("1000.00"));

    fd.PSub(189, 4, D("50")); // spouse's third row: kept aside on a return of one person
    z->nSklada = 1;
    fd.Oblicz();
    ASSERT_EQ(allSubFields(fd), 1513);
    EXPECT_EQ(fd.Pole(188, 3), QStringLiteral("120.00"));
    EXPECT_EQ(fd.Pole(189, 2), QStringLiteral("5.00"));
    EXPECT_EQ(fd.Pole(227, 4), QStringLiteral("300.00"));
    EXPECT_EQ(placeOf(fd, 227, 4), (Place{1, 5, 1}));
    EXPECT_EQ(fd.Pole(189, 7), QStringLiteral("50.00")); // third of the rows kept aside
    EXPECT_EQ(placeOf(fd, 189, 7).window, -103);
    EXPECT_EQ(fd.Pole(189), QStringLiteral("5.00")); // counted nowhere

    z->nSklada = 2;
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(189, 4), QStringLiteral("50.00"));
    EXPECT_EQ(placeOf(fd, 189, 4).window, 3);
    EXPECT_EQ(fd.Pole(189), QStringLiteral("55.00"));
}

// A set saved before 346 and 347 kept a typed contribution has no records of their second
// sub-fields: every value it has lands in its place, and the typed ones read as not typed.
TEST(Pit36Record, AStreamWithoutTheTypedContributionsReadsIntoItsPlaces) {
    Env env;
    auto z = env.set(2);
    FormularzDane& fd = pit36Of(*z);
    for (int n = 1; n <= fd.LiczbaPol(); ++n)
        for (int k = 1; k <= fd.LiczbaSubPol(n); ++k)
            fd.TSub(n, k, QStringLiteral("%1.%2").arg(n).arg(k));
    engine::FormularzZestawienieEksport zapis;
    fd.EksportujDo(zapis);
    engine::FormularzZestawienieEksport stary; // the same stream without (346, 2) and (347, 2)
    const suite::Value::Array& a = zapis.Dane();
    int pominiete = 0;
    for (qsizetype i = 0; i + 2 < a.size(); i += 3) {
        const int n = int(a[i].toNumber().toInt()), k = int(a[i + 1].toNumber().toInt());
        if ((n == 346 || n == 347) && k == 2) {
            ++pominiete;
            continue;
        }
        for (qsizetype j = i; j < i + 3; ++j)
            stary.Zapisz(a[j]);
    }
    stary.Zapisz(0);
    ASSERT_EQ(pominiete, 2);

    auto odczyt = env.set(2);
    FormularzDane& wczytany = pit36Of(*odczyt);
    wczytany.ImportujZ(stary);
    for (int n = 1; n <= fd.LiczbaPol(); ++n)
        for (int k = 1; k <= fd.LiczbaSubPol(n); ++k) {
            const bool nowe = (n == 346 || n == 347) && k == 2;
            EXPECT_EQ(wczytany.Pole(n, k), nowe ? QString() : fd.Pole(n, k)) << n << "/" << k;
        }
}

struct Windows : pit36::SumatoryPit36 {
    std::vector<std::pair<const FormularzDane*, int>> totalled;
    void PODSUMUJSUMATORPIT36(FormularzDane& fd, int window, bool extra, bool) override {
        EXPECT_TRUE(extra);
        totalled.emplace_back(&fd, window);
    }
};

// Switching the additional totals windows re-totals every window of the PIT-36 switched,
// whichever form is shown: another form, the return itself, none.
TEST(Pit36Record, AdditionalTotalsSwitch) {
    Env env;
    auto windows = std::make_shared<Windows>();
    env.registry.provide<pit36::SumatoryPit36>(windows);
    auto z = env.set(2);
    z->lPit37[1] = true;
    z->StworzFormularz(1, QStringLiteral("PIT37"));
    FormularzDane& fd = pit36Of(*z);
    std::vector<std::pair<const FormularzDane*, int>> expected;
    for (int w : {3, 4, 5, 6})
        expected.emplace_back(&fd, w);
    for (int w = 10; w <= 22; ++w)
        expected.emplace_back(&fd, w);
    for (int w = 50; w <= 62; ++w)
        expected.emplace_back(&fd, w);

    for (FormularzDane* shown :
         {z->ZnajdzFormularz(1, QStringLiteral("PIT37")), &fd, static_cast<FormularzDane*>(nullptr)}) {
        windows->totalled.clear();
        engine::session().oAktywnyFormularzDane = shown;
        fd.ZmienionoDodatkoweSumatory(true);
        EXPECT_EQ(windows->totalled, expected);
    }
    engine::session().oAktywnyFormularzDane = nullptr;
}

} // namespace pit36_record_test
