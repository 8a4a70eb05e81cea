/*
 * Tests of the detach action on the shown form. The Detach fixture builds a set, makes it the
 * session's active set and swaps the serializer's run hook for a recorder. Each test marks one
 * form as the session's active form and calls wizards::odlaczAktywnyFormularz. It then checks the
 * dialogs the environment recorded, the forms left in the set, the set's flags and counters, and
 * the follow-up action that was run. Scripted dialog answers decide whether a question is
 * accepted, and a refusal must leave the set as it was and run nothing.
 */
#include "tests/document/DocumentTestSupport.h"

#include "document/MenuFormularzy.h"
#include "document/Serializator.h"
#include "editions/2018/Edition2018.h"
#include "forms/engine/data/FormularzDane.h"
#include "wizards/OdlaczFormularz.h"

#include <gtest/gtest.h>

namespace {

using document::Akcja;
using engine::FormularzZestawienie;

// An open set with one of its forms shown; the openers are recorded.
struct Detach {
    // Must stay declared before s: members are built in declaration order, and s is built from
    // env's edition and registry.
    doctest::Env env;
    document::MenuFormularzy tree;
    document::Serializator s{env.edition, env.registry};
    // Every action handed to the run hook, in call order; tests compare it with lists built by
    // akcja.
    QList<Akcja> opened;

    // nSklada and sklad are handed to env.set, whose result becomes the session's active set;
    // sklad sets the flags and counters that decide which forms the set holds. The edition
    // defaults to 2019.
    Detach(int nSklada, const std::function<void(FormularzZestawienie&)>& sklad,
           const suite::Edition& edition = editions::edition2019())
        : env(edition) {
        s.polaczOkno({{}, &tree, {}});
        // The recorder always reports success, so no form is really opened; the detach code's
        // follow-up action is only appended to opened.
        s.uruchom = [this](const Akcja& a) {
            opened << a;
            return true;
        };
        engine::session().oAktywneZestawienie = env.set(nSklada, sklad);
    }
    // Dereferences the session's active set, which the constructor has set.
    FormularzZestawienie& set() const { return *engine::session().oAktywneZestawienie; }
    // Makes the form found by person, code, optional copy number and optional return code the
    // session's active form. The ASSERT returns only from this helper, so the calling test goes on
    // after a failed lookup.
    void show(int osoba, const char* kod, std::optional<int> nr = {}, std::optional<QString> doKod = {}) {
        engine::session().oAktywnyFormularzDane = set().ZnajdzFormularz(osoba, QString::fromLatin1(kod), nr, doKod);
        ASSERT_NE(engine::session().oAktywnyFormularzDane, nullptr);
    }
    // One "code/person/copy" string per form in the set's order, with a missing person or copy
    // number shown as 0; e.g. "PIT38/1/0" is the first person's PIT-38 without a copy number.
    QStringList forms() const {
        QStringList out;
        for (const auto& fd : set().aFormularzDane)
            out << QStringLiteral("%1/%2/%3").arg(fd->cFormularz).arg(fd->nSklada.value_or(0)).arg(fd->nZalacznikNr.value_or(0));
        return out;
    }
};

// Builds an expected action; arguments not given stay empty optionals, so akcja(13, 0) differs
// from an action whose second or third argument is set.
Akcja akcja(int typ, std::optional<int> osoba, std::optional<int> doKtorego = {}, std::optional<int> kopia = {}) {
    Akcja a;
    a.typ = typ;
    a.argumenty = {osoba, doKtorego, kopia};
    return a;
}

// The third case runs in mode 3 with the spouse (person 2) holding only PIT-36L, so the refusal
// depends on that person's returns alone.
TEST(DetachRefusal, LastMainReturnAndPit28AreRefusedWithoutAQuestion) {
    const struct {
        int mode;
        std::function<void(FormularzZestawienie&)> sklad;
        int osoba;
        const char* kod;
        const char* message;
    } cases[] = {
        {1, [](FormularzZestawienie& z) { z.lPit37[1] = true; }, 1, "PIT37", "F: Nie można odłączyć formularza PIT-37"},
        {1, [](FormularzZestawienie& z) { z.lPit28[1] = z.lPit38[1] = true; }, 1, "PIT28",
         "F: Nie można odłączyć formularza PIT-28"},
        // Separately, the spouse's only return is refused although the taxpayer has two.
        {3, [](FormularzZestawienie& z) { z.lPit37[1] = z.lPit38[1] = z.lPit36L[2] = true; }, 2, "PIT36L",
         "F: Nie można odłączyć formularza PIT-36L"},
    };
    // A fresh fixture per case, so no set or session pointer carries over from the previous case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kod);
        Detach d(c.mode, c.sklad);
        d.show(c.osoba, c.kod);
        const QStringList before = d.forms();
        wizards::odlaczAktywnyFormularz(d.s);
        EXPECT_EQ(d.env.shown(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(d.forms(), before);
        // A refusal runs no follow-up action.
        EXPECT_TRUE(d.opened.isEmpty());
    }
}

// With no active form the action shows no dialog at all.
TEST(DetachNothingShown, DoesNothing) {
    Detach d(1, [](FormularzZestawienie& z) { z.lPit37[1] = true; });
    engine::session().oAktywnyFormularzDane = nullptr;
    wizards::odlaczAktywnyFormularz(d.s);
    EXPECT_TRUE(d.env.shown().isEmpty());
}

// The set holds five forms: PIT-36, PIT-38, two PIT/B copies and one PIT/O. The question names
// each annex kind once, although there are two PIT/B copies.
TEST(DetachReturn, NamesTheAnnexesThatGoWithIt) {
    Detach d(1, [](FormularzZestawienie& z) {
        z.lPit36[1] = z.lPit38[1] = true;
        z.nPit36PitB[1] = 2;
        z.nPit36PitO[1] = 1;
    });
    d.show(1, "PIT36");
    d.env.dialogs->answers = {suite::Answer::No};
    wizards::odlaczAktywnyFormularz(d.s);
    const QStringList asked = d.env.shown();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front(), QString::fromUtf8("Q: Czy jesteś pewien, że chcesz odłączyć PIT-36?\r\n\r\n"
                                               "Razem z nim zostaną odłączone: PIT/B, PIT/O."))
        << asked.front().toStdString();
    EXPECT_EQ(d.forms().size(), 5); // no: nothing changed

    // Answering yes removes PIT-36 and its annexes, clears its flag and PIT/B count, and leaves
    // only PIT-38.
    d.env.dialogs->answers = {suite::Answer::Yes};
    wizards::odlaczAktywnyFormularz(d.s);
    EXPECT_EQ(d.forms(), QStringList{"PIT38/1/0"});
    EXPECT_FALSE(d.set().lPit36[1]);
    EXPECT_EQ(d.set().nPit36PitB[1], 0);
    EXPECT_EQ(d.opened, QList<Akcja>{akcja(13, 0)});
}

// Mode 2: detaching the spouse's PIT-38 is followed by an action for person 0. Detaching the
// taxpayer's PIT-36 then also takes the PIT/B and PIT/Z recorded under person 2.
TEST(DetachJoint, SpouseReturnShowsTheTaxpayersAndTheJointReturnTakesTheSpousesAnnexes) {
    Detach d(2, [](FormularzZestawienie& z) {
        z.lPit36[1] = z.lPit38[1] = z.lPit38[2] = true;
        z.nPit36PitB[2] = 1;
        z.lPit36PitZ[2] = true;
    });
    d.show(2, "PIT38");
    d.env.dialogs->answers = {suite::Answer::Yes};
    wizards::odlaczAktywnyFormularz(d.s);
    EXPECT_FALSE(d.set().lPit38[2]);
    EXPECT_EQ(d.opened, QList<Akcja>{akcja(1, 0)});

    d.opened.clear();
    // The result is dropped so that the next check sees only the second call's question.
    d.env.shown();
    d.show(1, "PIT36");
    d.env.dialogs->answers = {suite::Answer::Yes};
    wizards::odlaczAktywnyFormularz(d.s);
    const QStringList asked = d.env.shown();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().contains("PIT/B")) << asked.front().toStdString();
    EXPECT_TRUE(asked.front().contains("PIT/Z")) << asked.front().toStdString();
    EXPECT_EQ(d.forms(), QStringList{"PIT38/1/0"});
    EXPECT_EQ(d.set().nPit36PitB[2], 0);
    EXPECT_FALSE(d.set().lPit36PitZ[2]);
    EXPECT_EQ(d.opened, QList<Akcja>{akcja(13, 0)});
}

// PIT-36 takes the PIT/ZG copies it counts and sends (those marked for it and those not marked
// for any return yet), the person's own alone and the spouse's when joint, with the spouse's
// PIT/D recorded with the joint return (PIT-2K along); the question names them. A copy of
// another return stays.
TEST(DetachReturn, TakesThePitZGCopiesAndPitDThatGoWithIt) {
    // In each case copies 1 and 3 are unmarked or marked for PIT-36, and copy 2 belongs to PIT-38,
    // so exactly one copy should stay.
    const struct {
        int mode, person; // whose copies
        const char* marked; // cInfo of copies 1 and 3; copy 2 is PIT-38's
        bool pitD;          // the person's PIT/D recorded with PIT-36
        const char* named;
    } cases[] = {
        {1, 1, "", false, "PIT/ZG"},
        {2, 2, "", false, "PIT/ZG"},
        {2, 2, "PIT36", true, "PIT/D, PIT-2K, PIT/ZG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " '" << c.marked << "'");
        Detach d(c.mode, [&c](FormularzZestawienie& z) {
            z.lPit36[1] = z.lPit38[1] = true;
            z.nPitZG[c.person] = 3;
            z.lPitD = z.lPit2K = c.pitD;
            z.nPitDKogo = c.person;
            z.nPitDGdzie = 2; // PIT-36
        });
        // Asserts three copies before zg is indexed below.
        const QList<engine::FormularzDane*> zg = d.set().WybierzWszystkie(c.person, QStringLiteral("PITZG"));
        ASSERT_EQ(zg.size(), 3);
        zg[0]->cInfo = zg[2]->cInfo = QString::fromLatin1(c.marked);
        zg[1]->cInfo = QStringLiteral("PIT38");
        d.show(1, "PIT36");
        d.env.dialogs->answers = {suite::Answer::Yes};
        wizards::odlaczAktywnyFormularz(d.s);
        const QStringList asked = d.env.shown();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked.front().endsWith(QString::fromUtf8("Razem z nim zostaną odłączone: ") +
                                           QString::fromLatin1(c.named) + u'.'))
            << asked.front().toStdString();
        // The surviving copy, formerly number 2, now carries number 1, and the count drops from 3
        // to 1.
        EXPECT_EQ(d.forms(), (QStringList{"PIT38/1/0", QStringLiteral("PITZG/%1/1").arg(c.person)}));
        EXPECT_EQ(d.set().nPitZG[c.person], 1);
        EXPECT_EQ(zg[1]->cInfo, QStringLiteral("PIT38"));
        EXPECT_FALSE(d.set().lPitD || d.set().lPit2K);
        EXPECT_EQ(d.opened, QList<Akcja>{akcja(13, 0)});
    }
}

// Copy numbers are 1-based and the follow-up index is 0-based. Removing copy 3 of 3 leaves two
// copies, so index 1 shows the new last one. Removing copy 1 shows index 0, now held by the former
// copy 2.
TEST(DetachCopies, ShowsTheCopyNowAtTheDetachedIndex) {
    const struct {
        int shown;
        int expectedIndex;
    } cases[] = {{3, 1}, {1, 0}};
    for (const auto& c : cases) {
        Detach d(1, [](FormularzZestawienie& z) {
            z.lPit36[1] = true;
            z.nPit36PitB[1] = 3;
        });
        d.show(1, "PITB", c.shown, QStringLiteral("PIT36"));
        d.env.dialogs->answers = {suite::Answer::Yes};
        wizards::odlaczAktywnyFormularz(d.s);
        EXPECT_EQ(d.set().nPit36PitB[1], 2);
        // Either way the two remaining copies are renumbered 1 and 2.
        EXPECT_EQ(d.forms(), (QStringList{"PIT36/1/0", "PITB/1/1", "PITB/1/2"}));
        EXPECT_EQ(d.opened, QList<Akcja>{akcja(6, 0, 0, c.expectedIndex)});
    }
}

// 2018 edition: the question for PIT-28/A names only the form, and "no" leaves all three copies.
// "Yes" removes copy 1 and renumbers the rest.
TEST(Detach2018Pit28A, AsksThenTakesTheCopyAndShowsPit28) {
    const auto sklad = [](FormularzZestawienie& z) {
        z.lPit28[1] = true;
        z.nPit28Pit28A[1] = 3;
    };
    Detach d(1, sklad, editions::edition2018());
    d.show(1, "PIT28A", 1);
    d.env.dialogs->answers = {suite::Answer::No};
    wizards::odlaczAktywnyFormularz(d.s);
    EXPECT_EQ(d.env.shown(), QStringList{QString::fromUtf8("Q: Czy jesteś pewien, że chcesz odłączyć PIT-28/A?")});
    EXPECT_EQ(d.forms(), (QStringList{"PIT28/1/0", "PIT28A/1/1", "PIT28A/1/2", "PIT28A/1/3"}));
    EXPECT_TRUE(d.opened.isEmpty());

    d.show(1, "PIT28A", 1);
    d.env.dialogs->answers = {suite::Answer::Yes};
    wizards::odlaczAktywnyFormularz(d.s);
    EXPECT_EQ(d.set().nPit28Pit28A[1], 2);
    EXPECT_EQ(d.forms(), (QStringList{"PIT28/1/0", "PIT28A/1/1", "PIT28A/1/2"}));
    EXPECT_EQ(d.opened, QList<Akcja>{akcja(8, 0)});
}

// 2018 edition: the only return (PIT-28) and ORD-ZU are refused with their messages, while PIT/O
// is detached and its count drops to 0.
TEST(Detach2018, RefusalsAndPitOKeepTheirRules) {
    const auto sklad = [](FormularzZestawienie& z) {
        z.lPit28[1] = z.lPit28OrdZU[1] = true;
        z.nPit28PitO[1] = 1;
    };
    const struct {
        const char* kod;
        const char* message;
    } refused[] = {
        {"PIT28", "F: Nie można odłączyć formularza PIT-28"},
        {"ORDZU", "F: Nie można odłączyć formularza ORD-ZU. Określ cel złożenia zeznania na pierwszej stronie "
                  "formularza."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.kod);
        // Each refusal gets a fresh set, so the before/after comparison covers only that case.
        Detach d(1, sklad, editions::edition2018());
        d.show(1, c.kod);
        const QStringList before = d.forms();
        wizards::odlaczAktywnyFormularz(d.s);
        EXPECT_EQ(d.env.shown(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(d.forms(), before);
    }
    Detach d(1, sklad, editions::edition2018());
    d.show(1, "PITO");
    d.env.dialogs->answers = {suite::Answer::Yes};
    wizards::odlaczAktywnyFormularz(d.s);
    EXPECT_EQ(d.set().nPit28PitO[1], 0);
    EXPECT_EQ(d.opened, QList<Akcja>{akcja(8, 0)});
}

// Detaching PIT/D also clears PIT-2K, leaving only PIT-37.
TEST(DetachPitD, TakesPit2KAlong) {
    Detach d(1, [](FormularzZestawienie& z) { z.lPit37[1] = z.lPitD = z.lPit2K = true; });
    d.show(1, "PITD");
    d.env.dialogs->answers = {suite::Answer::Yes};
    wizards::odlaczAktywnyFormularz(d.s);
    EXPECT_EQ(d.forms(), QStringList{"PIT37/1/0"});
    EXPECT_FALSE(d.set().lPitD || d.set().lPit2K);
    EXPECT_EQ(d.opened, QList<Akcja>{akcja(2, 0)});
}

} // namespace
