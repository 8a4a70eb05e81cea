// ORD-ZU with every main return that carries it, in the program as it ships: attached and
// detached by the correction position alone, its lines kept in the return's slots.
#include "tests/support/GuiEnvironment.h"
#include "tests/returns/ordzu/program/OrdZuProgram.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"

#include <gtest/gtest.h>

namespace {

using namespace ordzutest;

// Builds the text "linia N" that the tests type into the annex's nine lines and later look for in
// the return's slots and on its pages.
QString linia(int i) {
    return QStringLiteral("linia %1").arg(i);
}

// Reads nine consecutive sub-positions of position zw.slot, starting at zw.pierwszySlot, so each
// return's own slot layout is compared against the same nine lines.
QStringList sloty(const FormularzDane& fd, const Zwrot& zw) {
    QStringList out;
    for (int i = 0; i < 9; ++i)
        out << fd.Pole(zw.slot, zw.pierwszySlot + i);
    return out;
}

// Reads sub-positions 1 to 9 of position 13 of the annex, where the tests type the lines.
QStringList linie(const FormularzDane& fd) {
    QStringList out;
    for (int i = 1; i <= 9; ++i)
        out << fd.Pole(13, i);
    return out;
}

// Expected content, "linia 1" to "linia 9" in order, as sloty and linie return it when the lines
// came through.
QStringList dziewiecLinii() {
    QStringList out;
    for (int i = 1; i <= 9; ++i)
        out << linia(i);
    return out;
}

TEST_F(OrdZuProgramTest, TheCorrectionPositionAloneAttachesAndDetachesTheAnnex) {
    ASSERT_TRUE(programMaDrzewo) << "the program provides the forms tree";
    for (const Zwrot& zw : kZwroty) {
        SCOPED_TRACE(zw.kod);
        zestaw(1, zw);
        // Resets the tree's counter so that each attach or detach below must add exactly one for
        // this return.
        drzewo->razy = 0;
        FormularzDane* fd = glowne(zw);
        ASSERT_NE(fd, nullptr);

        // Another position holding 2 attaches nothing, neither does a full recomputation.
        wpisz(*fd, zw.korekta == 6 ? 5 : 7, QStringLiteral("2"));
        // TSub writes 2 into the correction position without going through wpisz, and the full
        // Oblicz after it must still attach nothing.
        fd->TSub(zw.korekta, 1, QStringLiteral("2"));
        fd->Oblicz();
        EXPECT_EQ(ordzu(zw), nullptr);
        EXPECT_EQ(drzewo->razy, 0);

        wpisz(*fd, zw.korekta, QStringLiteral("2"));
        FormularzDane* o = ordzu(zw);
        ASSERT_NE(o, nullptr);
        // The flag member is reached through a member pointer and indexed by person; index 1 is
        // the first person's.
        EXPECT_TRUE((set.get()->*zw.flagaOrdZu)[1]);
        EXPECT_EQ(drzewo->razy, 1);

        // 2 again keeps the same annex and leaves the tree alone.
        wpisz(*fd, zw.korekta, QStringLiteral("2"));
        EXPECT_EQ(ordzu(zw), o);
        EXPECT_EQ(drzewo->razy, 1);

        for (int i = 1; i <= 9; ++i)
            o->TSub(13, i, linia(i));
        // Recomputing the single sub-position (13, 4) already copies all nine lines into the
        // return's slots.
        o->Oblicz(13, 4);
        EXPECT_EQ(sloty(*fd, zw), dziewiecLinii());

        wpisz(*fd, zw.korekta, QStringLiteral("1"));
        EXPECT_EQ(ordzu(zw), nullptr);
        EXPECT_FALSE((set.get()->*zw.flagaOrdZu)[1]);
        // Detaching counts as the tree's second change for this return.
        EXPECT_EQ(drzewo->razy, 2);
        EXPECT_EQ(sloty(*fd, zw), dziewiecLinii()) << "the lines stay in the slots";

        wpisz(*fd, zw.korekta, QStringLiteral("2"));
        o = ordzu(zw);
        ASSERT_NE(o, nullptr);
        // The annex is fetched again because re-marking creates a new one; its full Oblicz takes
        // the lines back from the slots.
        o->Oblicz();
        EXPECT_EQ(linie(*o), dziewiecLinii()) << "re-marking takes the lines back";
        EXPECT_EQ(drzewo->razy, 3);
    }
}

TEST_F(OrdZuProgramTest, EachPersonsReturnHasItsOwnAnnex) {
    const Zwrot& pit38 = kZwroty[4];
    zestaw(3, pit38, 3);
    // Only the second person's return gets 2, so only that person gets an annex, and it carries
    // nSklada 2.
    wpisz(*glowne(pit38, 2), pit38.korekta, QStringLiteral("2"));
    EXPECT_EQ(ordzu(pit38, 1), nullptr);
    ASSERT_NE(ordzu(pit38, 2), nullptr);
    EXPECT_EQ(ordzu(pit38, 2)->nSklada, 2);
    // Marking the first person's return 1 must leave the second person's annex in place.
    wpisz(*glowne(pit38, 1), pit38.korekta, QStringLiteral("1"));
    EXPECT_NE(ordzu(pit38, 2), nullptr) << "the taxpayer's return leaves the spouse's annex";
}

TEST_F(OrdZuProgramTest, SlotsSurviveSaveAndReloadAndNoPageShowsThem) {
    for (const Zwrot& zw : kZwroty) {
        SCOPED_TRACE(zw.kod);
        zestaw(1, zw);
        FormularzDane* fd = glowne(zw);
        ASSERT_NE(fd, nullptr);
        wpisz(*fd, zw.korekta, QStringLiteral("2"));
        FormularzDane* o = ordzu(zw);
        ASSERT_NE(o, nullptr);
        for (int i = 1; i <= 9; ++i)
            o->TSub(13, i, linia(i));
        o->Oblicz(13, 1);
        wpisz(*fd, zw.korekta, QStringLiteral("1"));

        // A fresh set on the same edition and registry reads the exported data, so the slots are
        // checked as they come back from a save.
        auto wczytany = std::make_shared<FormularzZestawienie>(edition, program->registry());
        ASSERT_TRUE(wczytany->Importuj(suite::Value(set->Eksportuj())));
        const FormularzDane* po = wczytany->ZnajdzFormularz(1, QString::fromLatin1(zw.kod));
        ASSERT_NE(po, nullptr);
        EXPECT_EQ(sloty(*po, zw), dziewiecLinii());

        // A return shown on screen shows no line on any page.
        engine::session().oAktywneZestawienie = wczytany;
        zeznania::otworzZeznanie(*wczytany->ZnajdzFormularz(1, QString::fromLatin1(zw.kod)));
        // When opening leaves another form active, this return has no pages and the page check is
        // skipped.
        if (engine::session().oAktywnyFormularzDane != po) continue; // no pages yet
        int pol = 0;
        // Positions 1 to 600 of every page are scanned; pol counts those present so the check
        // cannot pass on pages with no positions.
        for (const auto& strona : engine::session().F)
            for (int n = 1; n <= 600; ++n)
                if (const engine::CPole* p = strona->pole(n)) {
                    ++pol;
                    EXPECT_FALSE(p->tresc.startsWith(QStringLiteral("linia"))) << n;
                }
        EXPECT_GT(pol, 0);
    }
}

} // namespace
