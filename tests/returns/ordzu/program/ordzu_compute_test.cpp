// ORD-ZU's computation in the program: the subjects from the set's personal data, what typed
// identification changes there, and the nine lines kept equal to the return's slots.
#include "tests/support/GuiEnvironment.h"
#include "tests/returns/ordzu/program/OrdZuProgram.h"

#include <gtest/gtest.h>

namespace {

using namespace ordzutest;

const Zwrot& kPit37 = kZwroty[2];
const Zwrot& kPit38 = kZwroty[4];

class OrdZuCompute : public OrdZuProgramTest {
  protected:
    // The return filed by both persons (one joint PIT-37 in mode 2), marked as a correction by
    // `osoba`; its ORD-ZU computed as on opening.
    FormularzDane& korekta(int mode, const Zwrot& zw, int osoba) {
        // Jointly in mode 2 PIT-37 is filed once, by the taxpayer; in every other case both
        // persons file the return.
        zestaw(mode, zw, zw.kod == QLatin1String("PIT37") && mode == 2 ? 1 : 3);
        // The personal data must be in place before the correction, since the annex takes its
        // subjects from them.
        osoby();
        wpisz(*glowne(zw, osoba), zw.korekta, QStringLiteral("2"));
        FormularzDane* o = ordzu(zw, osoba);
        EXPECT_NE(o, nullptr);
        // A full computation, as when the annex is opened.
        o->Oblicz();
        return *o;
    }
    void osoby() {
        // Element 14 is the kind of identifier, 1 the NIP, 13 the PESEL, 3 the surname, 4 the
        // first name and 8 the birth date.
        engine::DaneOsobowe& t = set->aDaneOsobowe[1];
        t[14] = QStringLiteral("1");
        t[13] = QStringLiteral("80031512340");
        t[3] = QStringLiteral("KOWALSKI");
        t[4] = QStringLiteral("JAN");
        t[8] = QStringLiteral("15031980");
        engine::DaneOsobowe& m = set->aDaneOsobowe[2];
        m[14] = QStringLiteral("0");
        m[1] = QStringLiteral("1234563218");
        m[3] = QStringLiteral("NOWAK");
        m[4] = QStringLiteral("ANNA");
        m[8] = QStringLiteral("01021985");
    }
};

// Sub-fields 1 to 3 of the identification hold the kind, NIP and PESEL; then come the surname,
// first name and date at three consecutive positions, 5 to 7 for the first subject and 9 to 11 for
// the second.
QStringList podmiot(const FormularzDane& o, int identyfikator, int nazwisko) {
    return {o.Pole(identyfikator, 1), o.Pole(identyfikator, 2), o.Pole(identyfikator, 3),
            o.Pole(nazwisko),        o.Pole(nazwisko + 1),      o.Pole(nazwisko + 2)};
}

TEST_F(OrdZuCompute, SubjectsComeFromThePersonalDataAndTheSecondOnlyWhenJoint) {
    const QStringList podatnik{"1", "", "80031512340", "KOWALSKI", "JAN", "15031980"};
    const QStringList malzonek{"0", "1234563218", "", "NOWAK", "ANNA", "01021985"};
    struct Case {
        const char* nazwa;
        int mode;
        const Zwrot* zw;
        int osoba;
        QStringList pierwszy, drugi;
    };
    const Case cases[] = {
        {"joint PIT-37 belongs to the taxpayer", 2, &kPit37, 1, podatnik, malzonek},
        {"a joint spouse's own PIT-38 shows the spouse first", 2, &kPit38, 2, malzonek, podatnik},
        {"spouses apart: one subject", 3, &kPit38, 2, malzonek, {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        FormularzDane& o = korekta(c.mode, *c.zw, c.osoba);
        EXPECT_EQ(podmiot(o, 1, 5), c.pierwszy);
        QStringList drugi = podmiot(o, 2, 9);
        // The second subject's kind is not compared, since it is kept as it stands.
        drugi[0] = c.drugi[0]; // the second kind is kept as it stands
        EXPECT_EQ(drugi, c.drugi);
    }
}

TEST_F(OrdZuCompute, WithoutASecondSubjectItsFieldsAreClearedButRegonOneStays) {
    for (int mode : {1, 3}) {
        SCOPED_TRACE(mode);
        FormularzDane& o = korekta(mode, kPit38, 1);
        // Values are typed into the second subject's identification and positions 8 to 12, and
        // then a line edit recomputes the annex.
        o.TSub(2, 1, QStringLiteral("1"));
        o.TSub(2, 2, QStringLiteral("1234563218"));
        o.TSub(2, 3, QStringLiteral("80031512340"));
        for (int n = 8; n <= 12; ++n)
            o.T(n, QStringLiteral("x"));
        o.Oblicz(13, 1);
        // Sub-field 1 of position 2 and position 8 keep their values, while the identifiers and
        // positions 9 to 12 are emptied.
        EXPECT_EQ(o.Pole(2, 1), QStringLiteral("1"));
        EXPECT_EQ(o.Pole(2, 2), QString());
        EXPECT_EQ(o.Pole(2, 3), QString());
        for (int n = 9; n <= 12; ++n)
            EXPECT_EQ(o.Pole(n), QString()) << n;
        EXPECT_EQ(o.Pole(8), QStringLiteral("x"));
    }
}

TEST_F(OrdZuCompute, TypedIdentificationGoesIntoThePersonalData) {
    struct Case {
        const char* nazwa;
        int pozycja, sub;
        const char* tekst;
        int element;      // of the person's data
        const char* data; // position 7 after the edit
    };
    const Case cases[] = {
        {"a PESEL fills the birth date even with the NIP chosen", 1, 3, "85010112345", 13, "01011985"},
        {"a PESEL naming no day leaves the date", 1, 3, "85013212345", 13, "15031980"},
        {"the first name", 6, 1, "ZOFIA", 4, "15031980"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        FormularzDane& o = korekta(1, kPit38, 1);
        // The kind is first set to 0, so a PESEL typed afterwards goes in with the NIP chosen.
        wpisz(o, 1, QStringLiteral("0"), 1);
        wpisz(o, c.pozycja, QString::fromLatin1(c.tekst), c.sub);
        // The typed text lands in the person's data, and the kind in element 14 stays 0.
        EXPECT_EQ(set->aDaneOsobowe[1][c.element], QString::fromLatin1(c.tekst));
        // The date in position 7 and in the personal data either takes the value read from the
        // PESEL or stays at the earlier 15031980.
        EXPECT_EQ(o.Pole(7), QString::fromLatin1(c.data));
        EXPECT_EQ(set->aDaneOsobowe[1][8], QString::fromLatin1(c.data));
        EXPECT_EQ(set->aDaneOsobowe[1][14], QStringLiteral("0"));
    }
}

TEST_F(OrdZuCompute, OneEditedLineCopiesAllNineBlanksIncluded) {
    // Every return in the table, DSF-1 included, gets the same check.
    for (const Zwrot& zw : kZwroty) {
        SCOPED_TRACE(zw.kod);
        zestaw(1, zw);
        FormularzDane& fd = *glowne(zw);
        for (int i = 0; i < 9; ++i)
            fd.TSub(zw.slot, zw.pierwszySlot + i, QStringLiteral("stara %1").arg(i + 1));
        wpisz(fd, zw.korekta, QStringLiteral("2"));
        FormularzDane& o = *ordzu(zw);
        o.Oblicz();
        EXPECT_EQ(o.Pole(13, 9), QStringLiteral("stara 9"));
        // The slot position's sub-fields before the first line, e.g. 1 to 3 for PIT-28, whose
        // lines start at 4, must not be touched.
        QStringList wlasne; // the slot position's own sub-fields
        for (int s = 1; s < zw.pierwszySlot; ++s)
            wlasne << fd.Pole(zw.slot, s);
        o.TSub(13, 3, {});
        o.TSub(13, 5, QStringLiteral("nowa"));
        o.Oblicz(13, 5);
        const QStringList oczekiwane{"stara 1", "stara 2", "", "stara 4", "nowa", "stara 6", "stara 7", "stara 8",
                                     "stara 9"};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(fd.Pole(zw.slot, zw.pierwszySlot + i), oczekiwane[i]) << i;
        for (int s = 1; s < zw.pierwszySlot; ++s)
            EXPECT_EQ(fd.Pole(zw.slot, s), wlasne[s - 1]) << "own sub-field " << s;
    }
}

TEST_F(OrdZuCompute, AnAnnexOfNoKnownReturnKeepsItsLines) {
    zestaw(1, kPit37);
    // An ORD-ZU attached to a code not in the table.
    set->StworzFormularz(1, QStringLiteral("ORDZU"), std::nullopt, QStringLiteral("PIT99"));
    FormularzDane* o = set->ZnajdzFormularz(1, QStringLiteral("ORDZU"), std::nullopt, QStringLiteral("PIT99"));
    ASSERT_NE(o, nullptr);
    o->TSub(13, 2, QStringLiteral("zostaje"));
    // Computing it keeps its lines, as no return supplies them.
    o->Oblicz();
    EXPECT_EQ(o->Pole(13, 2), QStringLiteral("zostaje"));
    o->Oblicz(13, 2);
    // An edited line is copied nowhere, so PIT-37's sub-field 3 of position 10 stays empty.
    EXPECT_EQ(glowne(kPit37)->Pole(10, 3), QString()) << "no other return takes the lines";
}

} // namespace
