// The information forms' sums written into the real PIT-36 and PIT-37 through the edition's
// positions, and the record's blocks round-tripping the set's stream.
#include "editions/2019/forms/Forms2019.h"
#include "tests/returns/pit36/Pit36Fixture.h"
#include "tests/returns/pit37/Pit37Fixture.h"
#include "tests/support/Values.h"
#include "wizards/SumyPit11.h"

#include <gtest/gtest.h>

namespace pit11_sums_test {

using engine::FormularzDane;
using engine::FormularzZestawienie;
using engine::InformacjaPit11;
using suite::D;
using suite::Decimal;
using suite::Value;

// Builds a type-1 form with a fresh PIT-11 block and an empty PIT-40A block, then sets each
// (table, row, column, amount) cell.
InformacjaPit11 pit11(std::initializer_list<std::tuple<int, int, int, const char*>> komorki) {
    InformacjaPit11 f{QStringLiteral("Formularz PIT-11"), 1, wizards::NowyBlokPit11(), Value::Array{}};
    for (auto [t, w, k, kwota] : komorki) wizards::UstawKomorkeBloku(f.kwoty, t, w, k, D(kwota));
    return f;
}
// Builds a type-2 form: the PIT-40A block is fresh and the PIT-11 block stays empty.
InformacjaPit11 pit40A(std::initializer_list<std::tuple<int, int, int, const char*>> komorki) {
    InformacjaPit11 f{QStringLiteral("Emerytura"), 2, Value::Array{}, wizards::NowyBlokPit40A()};
    for (auto [t, w, k, kwota] : komorki) wizards::UstawKomorkeBloku(f.kwoty40A, t, w, k, D(kwota));
    return f;
}

// Both returns' sets: the real record and computation, the edition's positions.
struct Zeznanie {
    QString kod;
    std::function<std::unique_ptr<FormularzZestawienie>(int)> zestaw;
    // The fixture is held type-erased so it outlives every set made from it; the zestaw lambda
    // also holds it.
    std::shared_ptr<void> env;
};
// The tests pass 1 for a lone taxpayer, 2 for a joint return whose spouse writes into the second
// columns, and 3 for a spouse with an own return.
Zeznanie pit36() {
    auto e = std::make_shared<pit36test::Env>();
    // Registers the 2019 edition's positions, which decide where each block cell lands in the
    // return.
    e->registry.provide<zeznania::PozycjePit11>(std::make_shared<zeznania::PozycjePit11>(editions::pozycjePit11Edycji2019()));
    return {QStringLiteral("PIT36"), [e](int m) { return e->set(m); }, e};
}
Zeznanie pit37() {
    auto e = std::make_shared<pit37test::Env>();
    e->registry.provide<zeznania::PozycjePit11>(std::make_shared<zeznania::PozycjePit11>(editions::pozycjePit11Edycji2019()));
    return {QStringLiteral("PIT37"), [e](int m) { return e->set(m); }, e};
}

// Reads the text of position n, subfield sub, in the given person's form with that code. The form
// must exist in the set.
QString tekst(FormularzZestawienie& z, const QString& kod, int n, int sub = 1, int osoba = 1) {
    return z.ZnajdzFormularz(osoba, kod)->Sub(n, sub)->cZawartosc;
}

// Every cell of both blocks, alone on one form, lands where the edition puts it: PIT-36 and
// PIT-37 positions, the spouse's of a joint return in the second pair (0: not written).
struct Mapa {
    int typ, tabela, wiersz, kolumna;
    // Positions for the taxpayer and for the spouse of a joint return, per return; 0 means the
    // cell is not written to that return.
    int pit36, pit36m, pit37, pit37m;
    // Contribution cells live in subfield 3; the rest use subfield 1.
    int sub = 1;
};
// Several cells share a position, and their amounts add up. Rows 1 and 2, column 1, both go to 63;
// rows 4, 5 and 6, column 1, all go to 84. PIT-40A rows 1 and 2, column 1, go to 111, the same as
// PIT-11 row 8, column 1.
const Mapa kMapa[] = {
    {1, 1, 1, 1, 63, 120, 40, 73},   {1, 1, 2, 1, 63, 120, 40, 73},   {1, 1, 1, 2, 64, 121, 41, 74},
    {1, 1, 2, 5, 67, 124, 44, 77},   {1, 1, 1, 6, 68, 125, 45, 78},   {1, 1, 2, 7, 69, 126, 46, 79},
    {1, 1, 3, 1, 70, 127, 47, 80},   {1, 1, 3, 5, 72, 129, 49, 82},   {1, 1, 4, 1, 84, 141, 50, 83},
    {1, 1, 5, 1, 84, 141, 50, 83},   {1, 1, 6, 1, 84, 141, 50, 83},   {1, 1, 5, 2, 85, 142, 51, 84},
    {1, 1, 6, 5, 88, 145, 54, 87},   {1, 1, 7, 1, 96, 153, 57, 90},   {1, 1, 7, 2, 97, 154, 58, 91},
    {1, 1, 7, 5, 100, 157, 61, 94},  {1, 1, 7, 6, 101, 158, 62, 95},  {1, 1, 7, 7, 102, 159, 63, 96},
    {1, 1, 8, 1, 111, 168, 64, 97},  {1, 1, 8, 2, 112, 169, 65, 98},  {1, 1, 8, 5, 115, 172, 68, 101},
    {1, 2, 1, 1, 188, 189, 106, 107, 3}, {1, 2, 1, 2, 190, 191, 0, 0, 3},
    {1, 2, 2, 1, 230, 231, 116, 117, 3}, {1, 2, 2, 2, 232, 233, 0, 0, 3},
    {1, 3, 1, 1, 59, 60, 36, 37},    {1, 3, 2, 1, 61, 62, 38, 39},
    {2, 1, 1, 1, 111, 168, 64, 97},  {2, 1, 2, 1, 111, 168, 64, 97},  {2, 1, 1, 2, 115, 172, 68, 101},
    {2, 1, 2, 2, 115, 172, 68, 101}, {2, 2, 1, 1, 188, 189, 106, 107, 3}, {2, 2, 2, 1, 230, 231, 116, 117, 3},
};

TEST(SumyPit11, EveryCellGoesToItsPositionInBothReturnsAndTheSpousesColumns) {
    for (auto zrob : {pit36, pit37}) {
        Zeznanie r = zrob();
        for (const Mapa& m : kMapa)
            for (int nKto : {1, 2}) {
                const int poz = r.kod == u"PIT36" ? (nKto == 1 ? m.pit36 : m.pit36m) : (nKto == 1 ? m.pit37 : m.pit37m);
                SCOPED_TRACE(testing::Message() << r.kod.toStdString() << " person " << nKto << " cell " << m.typ
                                                << "." << m.tabela << "." << m.wiersz << "." << m.kolumna);
                // A fresh joint set for every cell and person, so no earlier write can show up in
                // the checked position.
                auto z = r.zestaw(2);
                InformacjaPit11 f = m.typ == 1 ? pit11({}) : pit40A({});
                wizards::UstawKomorkeBloku(m.typ == 1 ? f.kwoty : f.kwoty40A, m.tabela, m.wiersz, m.kolumna, D("1234.56"));
                ASSERT_TRUE(wizards::ZapiszPit11(*z, nKto, {f}));
                if (poz != 0) EXPECT_EQ(tekst(*z, r.kod, poz, m.sub), QStringLiteral("1234.56"));
                else
                    for (int p : {106, 107, 116, 117}) EXPECT_NE(tekst(*z, r.kod, p, 3), QStringLiteral("1234.56"));
            }
    }
}

TEST(SumyPit11, TwoFormsAddUpAndWorkUnder26MergesIntoWork) {
    for (auto zrob : {pit36, pit37}) {
        Zeznanie r = zrob();
        auto z = r.zestaw(1);
        const QList<InformacjaPit11> formy{pit11({{1, 1, 1, "10000.00"}, {1, 2, 1, "2000.00"}}),
                                           pit11({{1, 1, 1, "5000.00"}})};
        ASSERT_TRUE(wizards::ZapiszPit11(*z, 1, formy));
        // 10000 + 2000 from row 2 of the first form + 5000 from the second form = 17000 at
        // position 63 or 40. The forms themselves are kept in aPit11 under the person.
        EXPECT_EQ(tekst(*z, r.kod, r.kod == u"PIT36" ? 63 : 40), QStringLiteral("17000.00"));
        EXPECT_EQ(z->aPit11[1], formy);
        // Saving again writes the same sums, not twice as much.
        ASSERT_TRUE(wizards::ZapiszPit11(*z, 1, formy));
        EXPECT_EQ(tekst(*z, r.kod, r.kod == u"PIT36" ? 63 : 40), QStringLiteral("17000.00"));
    }
}

TEST(SumyPit11, SpousesAdvanceInAJointPit37TouchesOnlyTheSpousesColumns) {
    Zeznanie r = pit37();
    auto z = r.zestaw(2);
    FormularzDane& fd = *z->ZnajdzFormularz(1, r.kod);
    // The taxpayer's positions are prefilled so the test can see that saving the spouse's form
    // leaves them alone.
    for (int p : {40, 44, 50, 54, 36, 38}) fd.P(p, D("7.00"));
    fd.PSub(106, 3, D("7.00"));
    ASSERT_TRUE(wizards::ZapiszPit11(*z, 2, {pit11({{1, 5, 5, "300.00"}})}));
    // Cell 1.5.5 of the spouse goes to position 87, the spouse column matching PIT-37's 54.
    EXPECT_EQ(tekst(*z, r.kod, 87), QStringLiteral("300.00"));
    for (int p : {73, 74, 77, 80, 83, 90, 97, 101, 37, 39}) EXPECT_EQ(fd.W(p), Decimal()) << p;
    // The spouse's contributions are written as 0.00 even though the form had none.
    for (int p : {107, 117}) EXPECT_EQ(tekst(*z, r.kod, p, 3), QStringLiteral("0.00")) << p;
    for (int p : {40, 44, 50, 54, 36, 38}) EXPECT_EQ(fd.W(p), D("7.00")) << p;
    EXPECT_EQ(fd.WSub(106, 3), D("7.00"));
    EXPECT_TRUE(z->aPit11[1].isEmpty());
}

TEST(SumyPit11, SeparateSpouseGoesToOwnReturnWithoutOffset) {
    for (auto zrob : {pit36, pit37}) {
        Zeznanie r = zrob();
        auto z = r.zestaw(3);
        // With separate returns, the spouse's amount lands at the taxpayer-column position of
        // person 2's own form.
        ASSERT_TRUE(wizards::ZapiszPit11(*z, 2, {pit11({{1, 1, 1, "900.00"}})}));
        const int poz = r.kod == u"PIT36" ? 63 : 40;
        EXPECT_EQ(tekst(*z, r.kod, poz, 1, 2), QStringLiteral("900.00"));
        EXPECT_EQ(z->ZnajdzFormularz(1, r.kod)->W(poz), Decimal());
        EXPECT_EQ(z->aPit11[2].size(), 1);
    }
}

TEST(SumyPit11, PensionsAndOnlyTheTypesBlockCount) {
    Zeznanie r = pit36();
    auto z = r.zestaw(1);
    FormularzDane& fd = *z->ZnajdzFormularz(1, r.kod);
    fd.P(63, D("55.00"));
    // A form changed to PIT-40A/11A keeps its PIT-11 block, which is not summed.
    InformacjaPit11 f = pit40A({{1, 1, 1, "24000.00"}, {1, 1, 2, "1800.00"}});
    // Gives the type-2 form a filled PIT-11 block. Only the PIT-40A block counts, yet the PIT-11
    // block is stored with the form.
    f.kwoty = pit11({{1, 1, 1, "999.00"}}).kwoty;
    ASSERT_TRUE(wizards::ZapiszPit11(*z, 1, {f}));
    EXPECT_EQ(tekst(*z, r.kod, 111), QStringLiteral("24000.00"));
    EXPECT_EQ(tekst(*z, r.kod, 115), QStringLiteral("1800.00"));
    // Position 63 keeps its 55.00, since this form's amounts go to pension positions only.
    EXPECT_EQ(fd.W(63), D("55.00")); // only other sources are written
    EXPECT_EQ(z->aPit11[1][0].kwoty, f.kwoty);
}

TEST(SumyPit11, AFormNeverOpenedStillWritesZeroContributionsAndExempt) {
    for (auto zrob : {pit36, pit37}) {
        Zeznanie r = zrob();
        auto z = r.zestaw(1);
        FormularzDane& fd = *z->ZnajdzFormularz(1, r.kod);
        const bool p36 = r.kod == u"PIT36";
        const int zrodlo = p36 ? 63 : 40, skl = p36 ? 188 : 106, zw = p36 ? 59 : 36;
        fd.P(zrodlo, D("5.00"));
        fd.PSub(skl, 3, D("5.00"));
        fd.P(zw, D("5.00"));
        // A form whose blocks were never shaped. Saving it keeps the source position, writes
        // contributions as 0.00 and clears the exempt position.
        ASSERT_TRUE(wizards::ZapiszPit11(*z, 1, {InformacjaPit11{QStringLiteral("Formularz PIT-11"), 1, Value::Array{}, Value::Array{}}}));
        EXPECT_EQ(fd.W(zrodlo), D("5.00"));
        EXPECT_EQ(tekst(*z, r.kod, skl, 3), QStringLiteral("0.00"));
        EXPECT_EQ(fd.W(zw), Decimal());
    }
}

TEST(SumyPit11, NoReturnForThePersonChangesNothing) {
    Zeznanie r = pit37();
    auto z = r.zestaw(1);
    z->aPit11[2] = {pit11({})};
    // Without a return for the taxpayer, saving fails and neither person's stored forms change.
    z->lPit37[1] = false; // the taxpayer files no PIT-36 or PIT-37
    EXPECT_FALSE(wizards::ZapiszPit11(*z, 1, {pit11({{1, 1, 1, "1.00"}})}));
    EXPECT_TRUE(z->aPit11[1].isEmpty());
    EXPECT_EQ(z->aPit11[2].size(), 1);
}

TEST(SumyPit11, BlocksReloadFromTheSetsStream) {
    Zeznanie r = pit37();
    auto z = r.zestaw(1);
    InformacjaPit11 pusty{QStringLiteral("Formularz PIT-11"), 1, Value::Array{}, Value::Array{}};
    const QList<InformacjaPit11> formy{pit11({{1, 1, 1, "10.50"}, {2, 1, 1, "3.00"}}), pusty,
                                       pit40A({{1, 2, 2, "4.00"}})};
    ASSERT_TRUE(wizards::ZapiszPit11(*z, 1, formy));
    auto wczytany = r.zestaw(1);
    // A second set loads the first one's export. The forms must come back equal, including the
    // empty one and the PIT-40A form.
    ASSERT_TRUE(wczytany->Importuj(Value(z->Eksportuj())));
    EXPECT_EQ(wczytany->aPit11[1], formy);
    // Empty cells stay empty, not 0.
    EXPECT_FALSE(wizards::KomorkaBloku(wczytany->aPit11[1][0].kwoty, 2, 2, 1));
    EXPECT_EQ(wizards::KomorkaBloku(wczytany->aPit11[1][0].kwoty, 1, 3, 3), Decimal());
}

} // namespace pit11_sums_test
