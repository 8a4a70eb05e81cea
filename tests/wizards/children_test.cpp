// The children wizard played by a script over a set with the real PIT/O, its table of children
// and the window of one child's months and limits, and its starts in the program.
#include "DeductionEnv.h"

#include "editions/2018/Edition2018.h"
#include "editions/2018/forms/Forms2018.h"
#include "editions/2019/Edition2019.h"

#include "forms/engine/data/UlgaNaDzieci.h"
#include "frame/FrameContext.h"
#include "frame/Ribbon.h"
#include "returns/pito/2019/open/PitOOpener.h"
#include "returns/pito/open/PitOOpener.h"
#include "suite/Edition.h"
#include "wizards/KreatorDzieci.h"
#include "wizards/PrzegladarkaDzieci.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QTableView>

namespace children_test {

using deduction_env::Env;
using deduction_env::Ruch;
using engine::FormularzDane;
using engine::FormularzZestawienie;
using suite::D;
using suite::Decimal;
using suite::Value;
using wizards::PrzegladarkaDzieci;
using wizards::PrzegladarkaDzieciOdliczenia;
namespace wdz = engine::wiersz_dziecka;

// Items are numbered from 1, as the wdz constants are used, so i - 1 indexes the array.
Value item(const Value& row, int i) { return row.toArray()[i - 1]; }
// Works on a copy of the array and assigns it back, so the row is replaced whole.
void setItem(Value& row, int i, Value v) {
    Value::Array a = row.toArray();
    a[i - 1] = std::move(v);
    row = std::move(a);
}
// Twelve logicals, one per month, all equal to on.
Value monthsOf(bool on) { return Value::Array(12, Value(on)); }

// A child as the browser holds it: first name, surname, PESEL, birth date.
Value child(const QString& first, const QString& last = {}, const QString& pesel = {}, QDate born = {}) {
    // Starts from the set's empty row, so columns not given keep that row's defaults.
    Value row = FormularzZestawienie::PustyWierszDzieci();
    setItem(row, wdz::kImie, first);
    setItem(row, wdz::kNazwisko, last);
    setItem(row, wdz::kPesel, pesel);
    // An invalid date leaves the default in place instead of being stored.
    if (born.isValid()) setItem(row, wdz::kDataUrodzenia, born);
    return row;
}

// One scripted run: `counts` typed on the count step each time it opens (the last one kept),
// `edit` applied to the browser's rows each time it opens, then the moves.
struct Przebieg {
    // Each opening of the count step types the front value, which is popped only while more
    // remain: {3, 0} types 3 first and 0 on every later opening.
    std::deque<int> counts;
    // Empty means the browser's rows are left as they came.
    std::function<void(PrzegladarkaDzieci&)> edit;
    std::deque<Ruch> moves;
};

struct Seen {
    // One entry per opening of the browser step, taken before edit runs.
    QList<QList<Value>> browserRows; // the rows each browser came with
};

Seen play(Env& env, Przebieg run) {
    Seen seen;
    // Cleared because several plays can share one env, and each play's steps and lines are checked
    // alone.
    env.okno->kroki.clear();
    env.okno->linie.clear();
    // Captures run and seen by reference, which is why naKroku is set back to nullptr before play
    // returns and those locals go away.
    env.okno->naKroku = [&](suite::Kreator&, const suite::KrokKreatora& k) {
        // Only a count step with something left to type is touched; an empty counts list leaves
        // the value the step opened with.
        if (auto* s = dynamic_cast<suite::POLEOBROTOWE*>(k.element()); s && !run.counts.empty()) {
            s->ustawDana(run.counts.front());
            if (run.counts.size() > 1) run.counts.pop_front();
        }
        if (auto* b = dynamic_cast<PrzegladarkaDzieci*>(k.element())) {
            // Rows are recorded before edit, so Seen holds what the wizard itself brought.
            seen.browserRows << b->pobierzDana();
            if (run.edit) run.edit(*b);
        }
    };
    // The window plays the moves; counts and edit stay in run for the callback.
    env.okno->ruchy = std::move(run.moves);
    wizards::KreatorDzieci k;
    env.przygotuj(k);
    // The env prepares the wizard before Start, and Start comes before uruchom.
    k.Start();
    k.uruchom();
    env.okno->naKroku = nullptr;
    return seen;
}

// The success line; the end step's other notes follow it after a blank line.
const QString kSaved = QString::fromUtf8("Pomyślnie wpisano dane dzieci do zestawienia.");
// Three lines for rows that have neither a PESEL nor both names and a birth date.
const QStringList kIncomplete = {
    QString::fromUtf8("Dane dotyczące dzieci są niekompletne."),
    QString::fromUtf8("Dla każdego dziecka konieczne jest wpisanie numeru PESEL lub imienia, nazwiska i daty urodzenia."),
    QString::fromUtf8("W innym przypadku nie jest możliwe uzyskanie odliczenia."),
};
// The note for a single saved child; the 2018 tests copy it with 2019 replaced by 2018.
const QStringList kOneChild = {
    QString::fromUtf8("Zwracamy uwagę, że w przypadku wychowywania jednego dziecka, prawo do ulgi za 2019 r. przysługuje,"),
    QString::fromUtf8("jeżeli roczne dochody uzyskane w 2019 r., pomniejszone o kwoty składek ZUS, nie przekraczają:"),
    QString::fromUtf8("      112 000 zł w przypadku podatnika pozostającego przez cały rok podatkowy w związku małżeńskim"),
    QString::fromUtf8("                            (łączne dochody podatnika i jego małżonka),"),
    QString::fromUtf8("      112 000 zł w przypadku podatnika będącego osobą samotnie wychowującą dziecko,"),
    QString::fromUtf8("      56 000 zł w przypadku podatnika niepozostającego w związku małżeńskim, w tym również przez część roku"),
    QString::fromUtf8("Prosimy o weryfikację czy powyższe warunki zostały spełnione"),
};

// Sets the browser's rows by position: row n takes rows[n - 1].
std::function<void(PrzegladarkaDzieci&)> fill(QList<Value> rows) {
    // Rows are captured by value, so the function can run on every opening; only the first
    // min(browser rows, rows) are set, e.g. a browser of 7 filled from 8 leaves the eighth unused,
    // and browser rows past the list keep what they had.
    return [rows](PrzegladarkaDzieci& b) {
        for (int n = 1; n <= std::min<int>(b.iloscWierszy(), rows.size()); ++n)
            b.wiersz(n) = rows[n - 1];
    };
}

FormularzDane* kopiaPitO(FormularzZestawienie& z, int person, int copy) {
    // The copy-th PIT/O attached to the person's PIT-37, or null when there is none.
    return z.ZnajdzFormularz(person, QStringLiteral("PITO"), copy, QStringLiteral("PIT37"));
}

// Two stored rows and a count of 0: the list empties, the taxpayer still gets one PIT/O with blank
// child blocks, and one rebuild is counted.
TEST(KreatorDzieci, CountZeroEmptiesTheListClearsTheBlocksAndAttachesTheTaxpayersPitO) {
    Env env;
    FormularzZestawienie& z = env.open(1, {"1:PIT37"});
    // Two empty rows, so that emptying the list is visible.
    z.aDzieci = {FormularzZestawienie::PustyWierszDzieci(), FormularzZestawienie::PustyWierszDzieci()};
    // Next on the count, Next on the data, Next on the end step; no edit.
    play(env, {{0}, {}, {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
    EXPECT_EQ(env.okno->kroki, (QStringList{"LiczbaDzieci", "DaneDzieci", "Koniec"}));
    EXPECT_EQ(env.okno->linie["LiczbaDzieci"], QStringList{QString::fromUtf8("Proszę podać liczbę dzieci:")});
    EXPECT_EQ(env.okno->linie["DaneDzieci"], QStringList{QString::fromUtf8("Nie wybrano dzieci.")});
    EXPECT_EQ(env.okno->linie["Koniec"], QStringList{kSaved});
    EXPECT_TRUE(z.aDzieci.isEmpty());
    ASSERT_EQ(z.nPit37PitO[1], 1);
    EXPECT_EQ(env.przebudowy, 1);
    // Field 2 of each child block is the one that holds the first name in the tests below.
    for (int n = pito::kPierwszeDziecko; n < pito::kPierwszeDziecko + pito::kDzieci; ++n)
        EXPECT_EQ(kopiaPitO(z, 1, 1)->Pole(n, 2), QString()) << n;
}

// Copy 1 keeps children 1 to 6, each further copy the next six; copies beyond the need stay.
TEST(KreatorDzieci, PitOCopiesFollowTheNumberOfChildren) {
    // A case: PIT/O copies before the run, children typed, copies expected after.
    struct Case {
        const char* name;
        int copiesBefore;
        int children;
        int copiesAfter;
    };
    // With six blocks per copy, 7 children need 2 copies and 13 need 3; with four copies and two
    // children all four stay, since surplus copies are kept.
    const Case cases[] = {
        {"seven children, one copy", 1, 7, 2},
        {"thirteen children, no PIT/O", 0, 13, 3},
        {"four copies, two children", 4, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        FormularzZestawienie& z = env.open(1, {"1:PIT37"});
        // Copies are attached to the taxpayer's PIT-37 before the run.
        for (int i = 0; i < c.copiesBefore; ++i)
            z.DodajFormularz(1, QStringLiteral("PITO"), QStringLiteral("PIT37"));
        // Stale entries in every block of every copy, and a count of each copy's computations.
        std::map<int, int> computed;
        for (int k = 1; k <= c.copiesBefore; ++k) {
            FormularzDane* f = kopiaPitO(z, 1, k);
            for (int n = pito::kPierwszeDziecko; n < pito::kPierwszeDziecko + pito::kDzieci; ++n)
                f->TSub(n, 2, QStringLiteral("Stare"));
            // Wraps each existing copy's compute callback to count calls per copy, then calls the
            // callback it replaced, captured by value as stare.
            f->bOblicz = [&computed, k, stare = f->bOblicz](FormularzDane& fd, int a, int b, bool x) {
                ++computed[k];
                stare(fd, a, b, x);
            };
        }
        QList<Value> rows;
        for (int i = 1; i <= c.children; ++i)
            rows << child(QStringLiteral("Dziecko%1").arg(i), QStringLiteral("Nowak"), QStringLiteral("1523071234%1").arg(i % 10));
        play(env, {{c.children}, fill(rows), {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
        ASSERT_EQ(z.nPit37PitO[1], c.copiesAfter);
        for (int k = 1; k <= c.copiesAfter; ++k) {
            for (int b = 1; b <= pito::kDzieci; ++b) {
                // The child in block b of copy k: copy 2, block 1 is (2 - 1) * 6 + 1 = 7; blocks
                // past the last child must be empty.
                const int i = (k - 1) * pito::kDzieci + b;
                EXPECT_EQ(kopiaPitO(z, 1, k)->Pole(pito::kPierwszeDziecko + b - 1, 2),
                          i <= c.children ? QStringLiteral("Dziecko%1").arg(i) : QString())
                    << "copy " << k << " block " << b;
            }
        }
        // Only the copies present before the run carry the counting wrapper.
        for (int k = 1; k <= c.copiesBefore; ++k)
            EXPECT_GE(computed[k], 1) << "copy " << k << " recomputed";
    }
}

// WyczyscPitO with 0 clears every child block; called without the second argument it keeps block 1
// and clears the rest.
TEST(KreatorDzieci, ClearingEmptiesTheBlocksAfterTheOneGiven) {
    Env env;
    FormularzZestawienie& z = env.open(1, {"1:PIT37"});
    FormularzDane* f = z.DodajFormularz(1, QStringLiteral("PITO"), QStringLiteral("PIT37"));
    ASSERT_NE(f, nullptr);
    // Two passes, each refilling fields 1 to 8 of every block with "1", clearing, then checking
    // which blocks survived.
    for (int blok : {0, 1}) {
        for (int n = pito::kPierwszeDziecko; n < pito::kPierwszeDziecko + pito::kDzieci; ++n)
            for (int s = 1; s <= 8; ++s)
                f->TSub(n, s, QStringLiteral("1"));
        if (blok == 0)
            wizards::KreatorDzieci::WyczyscPitO(*f, 0);
        else
            wizards::KreatorDzieci::WyczyscPitO(*f);
        // A field is kept only in blocks before kPierwszeDziecko + blok.
        for (int n = pito::kPierwszeDziecko; n < pito::kPierwszeDziecko + pito::kDzieci; ++n)
            for (int s = 1; s <= 8; ++s)
                EXPECT_EQ(f->Pole(n, s), n < pito::kPierwszeDziecko + blok ? QStringLiteral("1") : QString())
                    << "after block " << blok << ": " << n << "/" << s;
    }
}

// Separately, a person gets a PIT/O only when some child has a month of that person's ticked.
TEST(KreatorDzieci, SeparatelyOnlyAClaimingPersonGetsAPitO) {
    // Both persons have a PIT-37 in mode 3; the same row is used for both children, its spouse
    // months all on or all off.
    for (bool spouseClaims : {false, true}) {
        SCOPED_TRACE(spouseClaims ? "spouse claims" : "spouse ticks no month");
        Env env;
        FormularzZestawienie& z = env.open(3, {"1:PIT37", "2:PIT37"});
        Value row = child(QStringLiteral("Ala"), QStringLiteral("Nowak"), QStringLiteral("15230712345"));
        // The taxpayer's months keep the empty row's default, which has all twelve ticked.
        setItem(row, wdz::kMiesiaceMalzonka, monthsOf(spouseClaims));
        play(env, {{2}, fill({row, row}), {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
        EXPECT_EQ(z.nPit37PitO[1], 1);
        EXPECT_EQ(z.nPit37PitO[2], spouseClaims ? 1 : 0);
        ASSERT_EQ(z.aDzieci.size(), 2);
        // The months are saved as given.
        EXPECT_EQ(item(z.aDzieci[0], wdz::kMiesiaceMalzonka), monthsOf(spouseClaims));
    }
}

// Each case's rows are typed with a count equal to their number, then the end step's lines are
// compared whole.
TEST(KreatorDzieci, TheEndStepNotesOneChildAndIncompleteRows) {
    struct Case {
        const char* name;
        QList<Value> rows;
        QStringList lines;
    };
    const QDate born(2012, 3, 15);
    // The lines are kSaved, a blank, then the notes, with a blank between two notes; a PESEL alone
    // counts as complete, and two children bring no single-child note.
    const Case cases[] = {
        {"one child with a PESEL only", {child({}, {}, QStringLiteral("12231512345"))},
         QStringList{kSaved, QString()} + kOneChild},
        {"two children, one named without a date or PESEL",
         {child(QStringLiteral("Ala"), QStringLiteral("Nowak"), {}, born), child(QStringLiteral("Ola"), QStringLiteral("Nowak"))},
         QStringList{kSaved, QString()} + kIncomplete},
        {"one child named only", {child(QStringLiteral("Ola"), QStringLiteral("Nowak"))},
         QStringList{kSaved, QString()} + kOneChild + QStringList{QString()} + kIncomplete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        FormularzZestawienie& z = env.open(1, {"1:PIT37"});
        // The count equals the number of rows, so fill sets every row.
        play(env, {{int(c.rows.size())}, fill(c.rows), {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
        EXPECT_EQ(env.okno->linie["Koniec"], c.lines);
        // Incomplete rows are saved all the same.
        EXPECT_EQ(z.aDzieci.size(), c.rows.size()) << "saved all the same";
    }
}

// What the set keeps: names trimmed, the birth date as eight digits, months and actual limits.
TEST(KreatorDzieci, RowsAreStoredAsTheSetKeepsThem) {
    Env env;
    FormularzZestawienie& z = env.open(1, {"1:PIT37"});
    // A stored row whose birth date is eight-digit text.
    Value stored = FormularzZestawienie::PustyWierszDzieci();
    setItem(stored, wdz::kDataUrodzenia, QStringLiteral("15032012"));
    z.aDzieci = {stored};
    // Spaces around names and PESEL, which must be trimmed on saving.
    Value edited = child(QStringLiteral(" Ala "), QStringLiteral("Nowak "), QStringLiteral(" 12231512345"), QDate(2012, 3, 15));
    // The taxpayer's limit as (proposal 0, actual 500).
    setItem(edited, wdz::kLimitPodatnika, Value(Value::Array{0, D("500")}));
    // Count 2 against one stored row, so the browser also gets a new, second row.
    const Seen seen = play(env, {{2}, fill({edited, child(QStringLiteral("Ola"))}), {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
    ASSERT_EQ(seen.browserRows.size(), 1);
    ASSERT_EQ(seen.browserRows[0].size(), 2);
    // The stored "15032012" arrives as 15 March 2012: day, month and year digits.
    EXPECT_EQ(item(seen.browserRows[0][0], wdz::kDataUrodzenia).toDate(), QDate(2012, 3, 15)) << "the set's date as a date";
    EXPECT_EQ(item(seen.browserRows[0][1], wdz::kDataUrodzenia).toText(), QString()) << "a new row";
    ASSERT_EQ(z.aDzieci.size(), 2);
    const Value& r = z.aDzieci[0];
    EXPECT_EQ(item(r, wdz::kImie).toText(), QStringLiteral("Ala"));
    EXPECT_EQ(item(r, wdz::kNazwisko).toText(), QStringLiteral("Nowak"));
    EXPECT_EQ(item(r, wdz::kPesel).toText(), QStringLiteral("12231512345"));
    // Saved back in the same eight-digit form.
    EXPECT_EQ(item(r, wdz::kDataUrodzenia).toText(), QStringLiteral("15032012"));
    EXPECT_EQ(item(r, wdz::kLimitPodatnika).toArray()[1].toNumber(), D("500"));
    EXPECT_EQ(item(z.aDzieci[1], wdz::kDataUrodzenia).toText(), QString());
    // The granted amount follows the actual limit typed, 500.
    EXPECT_EQ(item(r, wdz::kPrzyznanaPodatnikowi).toNumber(), D("500")) << "the relief computed from the rows written";
}

// Going back to the count and on again keeps what was typed; a count of 0 saves no child; the
// end step, once it wrote, offers no way back.
TEST(KreatorDzieci, BackKeepsTheTypedRowsAndTheEndStepHasNoBack) {
    // Three rows named A, B and C.
    const QList<Value> typed = {child(QStringLiteral("A")), child(QStringLiteral("B")), child(QStringLiteral("C"))};
    const auto names = [](const QList<Value>& rows) {
        QStringList out;
        for (const Value& r : rows)
            out << item(r, wdz::kImie).toText();
        return out;
    };
    {
        SCOPED_TRACE("3 typed, Back, Next");
        Env env;
        FormularzZestawienie& z = env.open(1, {"1:PIT37"});
        bool first = true;
        // first makes edit fill only on the first opening, so the second opening must show the
        // rows typed before.
        Przebieg run{{3}, [&](PrzegladarkaDzieci& b) {
                    if (first) fill(typed)(b);
                    first = false;
                },
                {Ruch::Dalej, Ruch::Wstecz, Ruch::Dalej, Ruch::Dalej, Ruch::Wstecz, Ruch::Dalej}};
        const Seen seen = play(env, std::move(run));
        ASSERT_EQ(seen.browserRows.size(), 2);
        EXPECT_EQ(names(seen.browserRows[1]), (QStringList{"A", "B", "C"}));
        EXPECT_EQ(names(z.aDzieci), (QStringList{"A", "B", "C"}));
        EXPECT_EQ(env.okno->kroki,
                  (QStringList{"LiczbaDzieci", "DaneDzieci", "LiczbaDzieci", "DaneDzieci", "Koniec"}))
            << "Back on the end step does nothing";
    }
    {
        SCOPED_TRACE("count 3, Back, count 0");
        Env env;
        FormularzZestawienie& z = env.open(1, {"1:PIT37"});
        // Counts 3 then 0, so the second opening of the data step has no children.
        play(env, {{3, 0}, fill(typed), {Ruch::Dalej, Ruch::Wstecz, Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
        EXPECT_EQ(env.okno->linie["DaneDzieci"], QStringList{QString::fromUtf8("Nie wybrano dzieci.")});
        EXPECT_TRUE(z.aDzieci.isEmpty());
    }
}

// The relief is taken from the scale's tax of PIT-36 or PIT-37 only (art. 27f ust. 1): neither
// a PIT-28 nor a PIT-36L is offered, in either program as it ships.
TEST(KreatorDzieci, NoReturnForTheReliefEndsAtOnceAndPit28AndPit36LAreNotOffered) {
    // Each case opens a set whose only return cannot take the relief, in one of the two editions.
    const struct {
        const char* nazwa;
        const suite::Edition& (*edycja)();
        void (*formularze)(engine::FormRegistry&);
        const char* zeznanie;
    } przypadki[] = {{"2019 PIT-28", editions::edition2019, editions::registerForms2019, "1:PIT28"},
                     {"2019 PIT-36L", editions::edition2019, editions::registerForms2019, "1:PIT36L"},
                     {"2018 PIT-36L", editions::edition2018, editions::registerForms2018, "1:PIT36L"}};
    // A single Next on the one step shown ends the run.
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        Env env(c.edycja(), c.formularze);
        FormularzZestawienie& z = env.open(1, {QString::fromLatin1(c.zeznanie)});
        // The count of 1 is never typed, since no count step appears.
        play(env, {{1}, {}, {Ruch::Dalej}});
        EXPECT_EQ(env.okno->kroki, QStringList{"NieMaJakOdliczyc"});
        // No PIT/O exists under any return afterwards.
        EXPECT_EQ(z.WybierzWszystkie(std::nullopt, QStringLiteral("PITO")).size(), 0);
        EXPECT_TRUE(z.aDzieci.isEmpty());
    }
}

// One child all year beside a PIT-36L and a PIT-37 of 50 000 revenue without costs: no question,
// the PIT-37's PIT/O takes the child and its relief of 12 x 92.67 = 1 112.04 (art. 27f ust. 1
// pkt 1), which the PIT-37 deducts from its tax, 18 % of 50 000 less 556.02 = 8 443.98 (118).
TEST(KreatorDzieci, BesideAPit36LThePit37TakesTheRelief) {
    // The real 2019 forms, so the PIT-37 computes from what is typed.
    Env env(editions::edition2019(), editions::registerForms2019);
    FormularzZestawienie& z = env.open(1, {"1:PIT36L", "1:PIT37"});
    FormularzDane& pit37 = *z.ZnajdzFormularz(1, QStringLiteral("PIT37"));
    // 50000.00 goes into field 40 of the PIT-37.
    testsupport::type(pit37, 40, "50000.00");
    play(env, {{1},
               fill({child(QStringLiteral("Ala"), QStringLiteral("Nowak"), QStringLiteral("15230712345"))}),
               {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
    EXPECT_EQ(env.okno->kroki, (QStringList{"LiczbaDzieci", "DaneDzieci", "Koniec"}));
    // The PIT-36L gets no PIT/O.
    EXPECT_EQ(z.nPit36LPitO[1], 0);
    ASSERT_EQ(z.nPit37PitO[1], 1);
    EXPECT_EQ(kopiaPitO(z, 1, 1)->Pole(pito::kPierwszeDziecko, 2), QStringLiteral("Ala"));
    // The PIT-37 is computed before its field 118 is read.
    pit37.Oblicz();
    EXPECT_EQ(pit37.W(118), D("1112.04"));
}

// --- The 2018 wizard, over registerForms2018 ---

struct Env2018 : Env {
    // The 2018 edition and forms in the same environment.
    Env2018() : Env(editions::edition2018(), editions::registerForms2018) {}
};

// A stored date of eight digits is a date in the wizard, shown year first and saved back as
// it was; a shorter text is no date, and is written back as it was (never erased for having
// been read).
TEST(KreatorDzieci2018, StoredBirthDatesRoundTrip) {
    struct Case {
        const char* stored;
        QDate inWizard;
        const char* shown;
        const char* saved;
    };
    // Eight digits: a date shown as 2012-03-15 and saved back as "15032012"; seven digits: no
    // date, shown as the placeholder and saved unchanged.
    const Case cases[] = {{"15032012", QDate(2012, 3, 15), "2012-03-15", "15032012"},
                          {"1503201", QDate(), "RRRR-MM-DD", "1503201"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Env2018 env;
        FormularzZestawienie& z = env.open(1, {"1:PIT37"});
        Value row = FormularzZestawienie::PustyWierszDzieci();
        // A PESEL, so the row is complete without the date.
        setItem(row, wdz::kPesel, QStringLiteral("12231512345"));
        setItem(row, wdz::kDataUrodzenia, QString::fromLatin1(c.stored));
        z.aDzieci = {row};
        const Seen seen = play(env, {{1}, {}, {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
        ASSERT_EQ(seen.browserRows.size(), 1);
        const Value data = item(seen.browserRows[0][0], wdz::kDataUrodzenia);
        // A value that is not a date compares as an invalid QDate.
        EXPECT_EQ(data.isDate() ? data.toDate() : QDate(), c.inWizard);
        EXPECT_EQ(PrzegladarkaDzieci::DtoRRRRDDMM(data), QString::fromLatin1(c.shown));
        EXPECT_EQ(item(z.aDzieci[0], wdz::kDataUrodzenia).toText(), QString::fromLatin1(c.saved));
    }
}

// The notes name 2018; a child without a PESEL needs both names and the date.
TEST(KreatorDzieci2018, TheEndStepNotesOneChildOf2018AndIncompleteRows) {
    // kOneChild with every 2019 replaced by 2018.
    QStringList jedno = kOneChild;
    for (QString& l : jedno)
        l.replace(QStringLiteral("2019"), QStringLiteral("2018"));
    struct Case {
        const char* name;
        Value row;
        QStringList lines;
    };
    const Case cases[] = {
        {"PESEL only", child({}, {}, QStringLiteral("12231512345")), QStringList{kSaved, QString()} + jedno},
        {"no PESEL, no date", child(QStringLiteral("Ola"), QStringLiteral("Nowak")),
         QStringList{kSaved, QString()} + jedno + QStringList{QString()} + kIncomplete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env2018 env;
        env.open(1, {"1:PIT37"});
        play(env, {{1}, fill({c.row}), {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
        EXPECT_EQ(env.okno->linie["Koniec"], c.lines);
    }
}

// Seven children take a second PIT/O copy on the same return; cut to three, the second copy
// stays, with no child in it.
TEST(KreatorDzieci2018, PitOCopiesFollowTheNumberOfChildren) {
    // Three runs on one env, each finishing, so the set carries over between them.
    Env2018 env;
    FormularzZestawienie& z = env.open(1, {"1:PIT37"});
    QList<Value> rows;
    for (int i = 1; i <= 8; ++i)
        rows << child(QStringLiteral("Dziecko%1").arg(i), QStringLiteral("Nowak"), QStringLiteral("1523071234%1").arg(i));
    // Count 7 from eight rows: the eighth is unused and child 7 starts copy 2.
    play(env, {{7}, fill(rows), {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
    ASSERT_EQ(z.nPit37PitO[1], 2);
    EXPECT_EQ(kopiaPitO(z, 1, 2)->Pole(pito::kPierwszeDziecko, 2), QStringLiteral("Dziecko7"));
    // Eight children still fit in two copies of six blocks.
    play(env, {{8}, fill(rows), {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
    // No edit: count 3 keeps the first three stored rows, Dziecko1 to Dziecko3.
    play(env, {{3}, {}, {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
    ASSERT_EQ(z.nPit37PitO[1], 2);
    EXPECT_EQ(z.aDzieci.size(), 3);
    EXPECT_EQ(kopiaPitO(z, 1, 1)->Pole(pito::kPierwszeDziecko + 2, 2), QStringLiteral("Dziecko3"));
    for (int n = pito::kPierwszeDziecko; n < pito::kPierwszeDziecko + pito::kDzieci; ++n)
        EXPECT_EQ(kopiaPitO(z, 1, 2)->Pole(n, 2), QString()) << n;
}

// Separately, with only the taxpayer's months ticked, the spouse gets no PIT/O.
TEST(KreatorDzieci2018, SeparatelyTheSpouseWithoutMonthsGetsNoPitO) {
    // Separate mode with one child whose spouse months are all off.
    Env2018 env;
    FormularzZestawienie& z = env.open(3, {"1:PIT37", "2:PIT37"});
    Value row = child(QStringLiteral("Ala"), QStringLiteral("Nowak"), QStringLiteral("15230712345"));
    setItem(row, wdz::kMiesiaceMalzonka, monthsOf(false));
    play(env, {{1}, fill({row}), {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
    EXPECT_EQ(z.nPit37PitO[1], 1);
    EXPECT_EQ(z.nPit37PitO[2], 0);
}

// One child brought up all year by the taxpayer of a joint return: 12 x 92.67 = 1112.04
// (art. 27f ust. 1 pkt 1, the 2018 monthly amount).
TEST(KreatorDzieci2018, OneChildAllYearJointly) {
    Env2018 env;
    // Mode 2 with the taxpayer's PIT-37 only; 50000.00 goes into its field 35.
    FormularzZestawienie& z = env.open(2, {"1:PIT37"});
    testsupport::type(*z.ZnajdzFormularz(1, QStringLiteral("PIT37")), 35, "50000.00");
    Value row = child(QStringLiteral("Ala"), QStringLiteral("Nowak"), QStringLiteral("15230712345"));
    // Only the taxpayer claims: twelve months at 92.67 give 1112.04.
    setItem(row, wdz::kMiesiaceMalzonka, monthsOf(false));
    play(env, {{1}, fill({row}), {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej}});
    ASSERT_EQ(z.aDzieci.size(), 1);
    EXPECT_EQ(item(z.aDzieci[0], wdz::kPrzyznanaPodatnikowi).toNumber(), D("1112.04"));
    EXPECT_EQ(kopiaPitO(z, 1, 1)->Pole(pito::kPierwszeDziecko, 2), QStringLiteral("Ala"));
}

// --- The browser ---

TEST(PrzegladarkaDzieci, BirthDateColumn) {
    // A cell value and the text shown for it.
    struct Case {
        Value date;
        QString shown;
    };
    // A valid date shows year first; empty text or a nil value shows the placeholder; an invalid
    // QDate shows empty text.
    const Case cases[] = {
        {QDate(2015, 3, 7), QStringLiteral("2015-03-07")},
        {QString(), QStringLiteral("RRRR-MM-DD")},
        {Value(), QStringLiteral("RRRR-MM-DD")},
        {QDate(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrzegladarkaDzieci::DtoRRRRDDMM(c.date), c.shown) << c.shown.toStdString();
}

// Each character is sent as its own key press with key code 0 and the character as text,
// synchronously, so the editor handles each one as typed.
void typeInto(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &e);
    }
}

// A PESEL that gives a real day replaces the birth date; a partly typed one, or one naming no
// day, leaves the date typed before.
TEST(PrzegladarkaDzieci, AFullPeselSetsTheBirthDate) {
    struct Case {
        const char* pesel;
        QDate expected;
    };
    const QDate typed(2010, 1, 1);
    // Full PESEL gives 2015-03-07; six digits, or a PESEL naming no real day, leave the date typed
    // before; the letter is refused.
    const Case cases[] = {
        {"15230712345", QDate(2015, 3, 7)},
        {"152307", typed},
        {"15133212345", typed},
        {"1523071234x5", QDate(2015, 3, 7)}, // the letter is refused, eleven digits remain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pesel);
        PrzegladarkaDzieci b;
        b.UstawDana({child(QStringLiteral("Ala"), {}, {}, typed)});
        // nPos selects row 1 before the cell is made, so the cell edits that row.
        b.nPos = 1;
        // Column 4 is the PESEL cell.
        std::unique_ptr<suite::KomorkaKreatora> k(b.StworzKomorke(4, &b));
        ASSERT_NE(k, nullptr);
        auto& pole = dynamic_cast<suite::POLEWYBIORCZE&>(k->pole());
        typeInto(pole.edytor(), QString::fromLatin1(c.pesel));
        // The date changes while typing, before zwroc writes anything back.
        EXPECT_EQ(item(b.wiersz(1), wdz::kDataUrodzenia).toDate(), c.expected);
        // zwroc(1) writes the PESEL into row 1; its length is the digits accepted, at most 11: 6
        // for "152307", 11 for the twelve characters with the letter.
        k->zwroc(1);
        EXPECT_EQ(item(b.wiersz(1), wdz::kPesel).toText().size(), std::min<qsizetype>(11, qstrlen(c.pesel)));
    }
    // A date typed after the PESEL is the one kept; the date cell opens on the row's date.
    PrzegladarkaDzieci b;
    b.UstawDana({child(QStringLiteral("Ala"), {}, QStringLiteral("15230712345"), QDate(2015, 3, 7))});
    b.nPos = 1;
    // Column 5 is the birth-date cell.
    std::unique_ptr<suite::KomorkaKreatora> data(b.StworzKomorke(5, &b));
    ASSERT_NE(data, nullptr);
    auto& poleDaty = dynamic_cast<suite::POLEDATY&>(data->pole());
    // Given the table's year-first text, the editor shows day.month.year.
    poleDaty.ustawDana(QStringLiteral("2015-03-07")); // what the table shows
    EXPECT_EQ(poleDaty.edytor()->text(), QStringLiteral("07.03.2015"));
    // Typed after the PESEL, this date replaces the one the PESEL gave.
    poleDaty.edytor()->setText(QStringLiteral("1.2.2016"));
    data->zwroc(1);
    EXPECT_EQ(item(b.wiersz(1), wdz::kDataUrodzenia).toDate(), QDate(2016, 2, 1));
    EXPECT_EQ(b.StworzKomorke(1, &b), nullptr) << "the row number is not edited";
    // Column 6 gets no cell either.
    EXPECT_EQ(b.StworzKomorke(6, &b), nullptr);
}

// The date cell left as it opened keeps a stored text that names no day; a typed date replaces
// it, and clearing a real date clears it.
TEST(PrzegladarkaDzieci, TheDateCellChangesOnlyWhatTheUserTyped) {
    // A stored value, the text typed into the date cell, and the value expected in the row.
    const struct {
        const char* name;
        Value before;
        const char* typed;
        Value after;
    } cases[] = {
        {"a stored non-date, left empty", QStringLiteral("31022019"), "", QStringLiteral("31022019")},
        {"a stored non-date, a date typed", QStringLiteral("31022019"), "1.2.2016", QDate(2016, 2, 1)},
        {"a real date cleared", QDate(2015, 3, 7), "", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrzegladarkaDzieci b;
        Value row = child(QStringLiteral("Ala"), QStringLiteral("Nowak"));
        setItem(row, wdz::kDataUrodzenia, c.before);
        b.UstawDana({row});
        b.nPos = 1;
        std::unique_ptr<suite::KomorkaKreatora> data(b.StworzKomorke(5, &b));
        ASSERT_NE(data, nullptr);
        auto& pole = dynamic_cast<suite::POLEDATY&>(data->pole());
        // Opened with no value, then the editor's text is set directly.
        pole.ustawDana(QVariant());
        pole.edytor()->setText(QString::fromLatin1(c.typed));
        data->zwroc(1);
        EXPECT_EQ(item(b.wiersz(1), wdz::kDataUrodzenia), c.after);
    }
}

TEST(PrzegladarkaDzieci, TheReliefColumnOpensTheWindowForItsRow) {
    Env env;
    env.open(1, {"1:PIT37"});
    PrzegladarkaDzieci b;
    // Three rows; each activation targets the third, C.
    b.UstawDana({child(QStringLiteral("A")), child(QStringLiteral("B")), child(QStringLiteral("C"))});
    QStringList opened;
    b.pokazOdliczenia = [&](PrzegladarkaDzieciOdliczenia& o) { opened << item(o.dziecko(), wdz::kImie).toText(); };
    for (int column : {2, 5, 6}) {
        // Columns are numbered from 1 here and from 0 in the model.
        const QModelIndex i = b.widok()->model()->index(2, column - 1);
        b.widok()->setCurrentIndex(i);
        emit b.widok()->activated(i);
    }
    // Of the three activations only one opens the window, and for row C.
    EXPECT_EQ(opened, QStringList{"C"});
}

// --- The relief window ---

struct Window {
    Env env;
    // Owned by the fixture, so it outlives each window made from it by open.
    std::unique_ptr<PrzegladarkaDzieci> browser = std::make_unique<PrzegladarkaDzieci>();

    Window(int mode, int children) {
        FormularzZestawienie& z = env.open(mode, {"1:PIT37"});
        // Names with spaces; the window shows "Jan Nowak", trimmed, first name before surname.
        z.aDaneOsobowe[1][4] = QStringLiteral(" Jan ");
        z.aDaneOsobowe[1][3] = QStringLiteral(" Nowak ");
        QList<Value> rows;
        for (int i = 0; i < children; ++i)
            rows << child(QStringLiteral("D%1").arg(i + 1));
        browser->UstawDana(rows);
    }
    std::unique_ptr<PrzegladarkaDzieciOdliczenia> open(int n) {
        // A window for child n of the browser.
        return std::make_unique<PrzegladarkaDzieciOdliczenia>(*browser, n);
    }
};

// -1 when the field holds no amount, so an empty field cannot pass for a number.
Decimal shown(suite::POLEZLOTOWKI* f) { return f->kwota().value_or(Decimal(-1)); }

TEST(PrzegladarkaDzieciOdliczenia, PersonsShownByTheSettlement) {
    struct Case {
        int mode;
        int persons, height;
    };
    // Mode 1 shows one person, modes 2 and 3 two, and the window's height follows.
    for (const Case& c : {Case{1, 1, 205}, Case{2, 2, 315}, Case{3, 2, 315}}) {
        SCOPED_TRACE(c.mode);
        Window win(c.mode, 1);
        auto o = win.open(1);
        EXPECT_EQ(o->nIleOsob, c.persons);
        EXPECT_EQ(o->size().height(), c.height);
        EXPECT_EQ(o->cPodatnik, QStringLiteral("Jan Nowak"));
        EXPECT_EQ(o->cMalzonek, QString::fromUtf8("Małżonek"));
        // Month row 1 is the spouse's and amount row 2 the combined one; both exist only with two
        // persons.
        EXPECT_EQ(o->aOdliczenia[1][0] != nullptr, c.persons == 2);
        EXPECT_EQ(o->aOdliczeniaKwoty[2][0] != nullptr, c.persons == 2) << "the combined row";
        // Column 0 of an amount row is the proposal, disabled; column 1 is the actual limit.
        EXPECT_FALSE(o->aOdliczeniaKwoty[0][0]->isEnabled()) << "the proposal is the program's";
    }
}

TEST(PrzegladarkaDzieciOdliczenia, TwelveMonthsProposeTheAmountOfTheChildsPlace) {
    Window win(1, 5);
    // Twelve months at 225.00, 166.67 and 92.67: 2700.00 for child 5, 2000.04 for child 3, 1112.04
    // for child 1.
    const std::pair<int, const char*> cases[] = {{5, "2700.00"}, {3, "2000.04"}, {1, "1112.04"}};
    for (const auto& [n, amount] : cases) {
        auto o = win.open(n);
        EXPECT_EQ(o->aOdliczeniaKwoty[0][0]->edytor()->text(), QString::fromLatin1(amount)) << "child " << n;
    }
}

// Unticking lowers the person's proposal by the monthly amount at once, the combined one only
// when the other person does not claim that month; the actual limits stay empty until typed.
TEST(PrzegladarkaDzieciOdliczenia, ChangesAreRecomputedAndWrittenBackOnlyOnAccept) {
    // Mode 2, one child with every month of both persons ticked.
    Window win(2, 1);
    auto o = win.open(1);
    // Unticking the taxpayer's first month: 1112.04 - 92.67 = 1019.37 for the taxpayer, while the
    // spouse and the combined row stay at 1112.04, as the spouse still claims that month.
    o->aOdliczenia[0][0]->ustawDana(false);
    EXPECT_EQ(shown(o->aOdliczeniaKwoty[0][0]), D("1019.37"));
    EXPECT_EQ(shown(o->aOdliczeniaKwoty[1][0]), D("1112.04"));
    EXPECT_EQ(shown(o->aOdliczeniaKwoty[2][0]), D("1112.04"));
    // Once the spouse unticks it too, the combined row also falls to 1019.37.
    o->aOdliczenia[1][0]->ustawDana(false);
    EXPECT_EQ(shown(o->aOdliczeniaKwoty[1][0]), D("1019.37"));
    EXPECT_EQ(shown(o->aOdliczeniaKwoty[2][0]), D("1019.37"));
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(o->aOdliczeniaKwoty[std::size_t(r)][1]->edytor()->text(), QString()) << "actual of row " << r + 1;
    // Typing an actual limit leaves the proposal where it was.
    typeInto(o->aOdliczeniaKwoty[0][1]->edytor(), QStringLiteral("500"));
    EXPECT_EQ(o->aOdliczeniaKwoty[0][1]->edytor()->text(), QStringLiteral("500")) << "typing goes on undisturbed";
    EXPECT_EQ(shown(o->aOdliczeniaKwoty[0][0]), D("1019.37"));
    EXPECT_EQ(item(win.browser->wiersz(1), wdz::kMiesiacePodatnika), monthsOf(true)) << "nothing written yet";

    // Rejecting discards every change: the row equals a freshly built D1.
    o->reject();
    EXPECT_EQ(win.browser->wiersz(1), child(QStringLiteral("D1")));

    // Reopened, the window starts from the browser's row again.
    o = win.open(1);
    o->aOdliczenia[0][0]->ustawDana(false);
    typeInto(o->aOdliczeniaKwoty[0][1]->edytor(), QStringLiteral("500"));
    o->accept();
    const Value& r = win.browser->wiersz(1);
    EXPECT_FALSE(item(r, wdz::kMiesiacePodatnika).toArray()[0].toLogical());
    // The limit saved as (proposal, actual).
    EXPECT_EQ(item(r, wdz::kLimitPodatnika), Value(Value::Array{D("1019.37"), D("500")}));
    EXPECT_TRUE(item(r, wdz::kLimitMalzonka).toArray()[1].isNil()) << "an untouched actual limit stays empty";
    EXPECT_TRUE(item(r, wdz::kLimitDziecka).toArray()[1].isNil());
}

TEST(PrzegladarkaDzieciOdliczenia, DownFromTheSecondMonthRowGoesToTheNextPersonThenTheCombinedLimit) {
    // Mode 3, two persons.
    Window win(3, 1);
    auto o = win.open(1);
    // Shown and made active, since focus moves only inside the active window.
    o->show();
    QApplication::setActiveWindow(o.get());
    // Sends Down to the field's focus proxy, or the field, and returns the focused widget if it is
    // the field or lies outside it, null if focus went to one of its children.
    const auto down = [&](suite::PoleKreatora* from) {
        from->setFocus();
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(from->focusProxy() ? from->focusProxy() : from, &e);
        QWidget* f = QApplication::focusWidget();
        return f && (f == from || !from->isAncestorOf(f)) ? f : nullptr;
    };
    const auto isIn = [](QWidget* f, suite::PoleKreatora* field) { return f && (f == field || field->isAncestorOf(f)); };
    // Taxpayer months 7 to 12 lead down to the spouse's months 1 to 6.
    for (int m = 6; m < 12; ++m)
        EXPECT_TRUE(isIn(down(o->aOdliczenia[0][std::size_t(m)]), o->aOdliczenia[1][std::size_t(m - 6)])) << m + 1;
    // The combined proposal is the program's and takes no focus: the link is what leads there.
    EXPECT_EQ(o->znajdzPole(QStringLiteral("M2_8"))->oDol, o->aOdliczeniaKwoty[2][0]);
    o->reject();
}

// --- Started in the program ---

class KreatorDzieciWProgramie : public deduction_env::KreatorWProgramie {
  protected:
    // The ribbon command and the wizard entry handed to the base fixture.
    frame::Polecenie polecenie() const override { return frame::Polecenie::Dzieci; }
    std::function<void()> kreator() const override { return wizards::KREATORDZIECI; }
    // The count step takes `n` and the browser gets children with a PESEL.
    void dzieci(int n) {
        // Types n on the count step and puts the same PESEL in every browser row, so each row is
        // complete.
        okno->naKroku = [n](suite::Kreator&, const suite::KrokKreatora& k) {
            if (auto* s = dynamic_cast<suite::POLEOBROTOWE*>(k.element())) s->ustawDana(n);
            if (auto* b = dynamic_cast<PrzegladarkaDzieci*>(k.element()))
                for (int i = 1; i <= b->iloscWierszy(); ++i)
                    setItem(b->wiersz(i), wdz::kPesel, QStringLiteral("15230712345"));
        };
        // Next on the count, the data and the end step.
        okno->ruchy = {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej};
    }
};

TEST_F(KreatorDzieciWProgramie, TheRibbonCommandRunsTheWizard) {
    frame::PrzyciskWstazki* b = program->mainWindow()->oRibbon->przycisk("Odliczenia", "Dzieci");
    ASSERT_NE(b, nullptr);
    // The ribbon is refreshed before the button's enabled state is checked.
    program->mainWindow()->oRibbon->odswiez();
    ASSERT_TRUE(b->isEnabled());
    dzieci(1);
    b->click();
    EXPECT_EQ(okno->uruchomien, 1);
    EXPECT_EQ(okno->kroki, (QStringList{"LiczbaDzieci", "DaneDzieci", "Koniec"}));
    // One child saved, one PIT/O attached and one PIT/O entry in the tree.
    EXPECT_EQ(set->aDzieci.size(), 1);
    ASSERT_EQ(set->nPit37PitO[1], 1);
    EXPECT_EQ(drzewo().filter(QStringLiteral("Pit/O")).size(), 1);
}

// Stored birth dates that name no day are not the wizard's to erase: run through without a
// change they stay as they were, and the rows count as incomplete.
TEST_F(KreatorDzieciWProgramie, StoredBirthDatesThatNameNoDayAreKept) {
    // Two texts that name no day.
    const QStringList zapisane = {QStringLiteral("31022019"), QStringLiteral("2019")};
    // The set starts empty, so only these two rows are stored.
    set->aDzieci.clear();
    for (const QString& data : zapisane) {
        Value w = FormularzZestawienie::PustyWierszDzieci();
        setItem(w, wdz::kImie, QStringLiteral("Ola"));
        setItem(w, wdz::kNazwisko, QStringLiteral("Nowak"));
        setItem(w, wdz::kDataUrodzenia, data);
        set->aDzieci.append(w);
    }
    okno->naKroku = [](suite::Kreator&, const suite::KrokKreatora& k) {
        // Count 2 matches the stored rows, and no row is edited.
        if (auto* s = dynamic_cast<suite::POLEOBROTOWE*>(k.element())) s->ustawDana(2);
    };
    okno->ruchy = {Ruch::Dalej, Ruch::Dalej, Ruch::Dalej};
    // Started through the program's entry.
    wizards::KREATORDZIECI();
    ASSERT_EQ(okno->kroki, (QStringList{"LiczbaDzieci", "DaneDzieci", "Koniec"}));
    ASSERT_EQ(set->aDzieci.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(item(set->aDzieci[i], wdz::kDataUrodzenia).toText(), zapisane[i]);
    // Two children, so no single-child note, only the incomplete lines.
    EXPECT_EQ(okno->linie["Koniec"], (QStringList{kSaved, QString()} + kIncomplete));
}

// The child fields of PIT/O pages 2 and 3 start the wizard by Enter and by a double click; it
// runs once, and the PIT/O, with a copy added for a seventh child, is shown and takes the next
// click.
TEST_F(KreatorDzieciWProgramie, ThePitOChildFieldsStartTheWizardByKeyAndByDoubleClick) {
    // Page, field, Enter or double click, children typed and copies expected: 7 children need 2
    // copies, 1 or 2 need 1.
    const struct {
        const char* nazwa;
        int strona, pole;
        bool klawisz;
        int dzieci, kopii;
    } przypadki[] = {
        {"page 2, Enter", 2, 5, true, 2, 1},
        {"page 2, double click", 2, 5, false, 7, 2},
        {"page 3, Enter", 3, 11, true, 7, 2},
        {"page 3, double click", 3, 11, false, 1, 1},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        // The PIT/O is shown on the page before the run.
        pokazPitO(c.strona);
        // Runs are counted from here, since the cases share one program.
        const int przed = okno->uruchomien;
        dzieci(c.dzieci);
        uruchomZPola(c.pole, c.strona, c.klawisz);
        EXPECT_EQ(okno->uruchomien, przed + 1);
        EXPECT_EQ(set->aDzieci.size(), c.dzieci);
        EXPECT_EQ(set->nPit37PitO[1], c.kopii);
        // After the run a form is active, and it is the PIT/O.
        ASSERT_TRUE(engine::session().JestFormularz);
        EXPECT_EQ(engine::session().oAktywnyFormularzDane->cFormularz, "PITO");
        // The next click goes to another field of the page.
        const int inne = c.strona == 2 ? 1 : 12;
        zegar += 1;
        // The click goes to the page tab selected now.
        const int strona = testsupport::pasekStron().NumerWybranejZakladki();
        kliknijPole(inne, strona);
        // The click selects the other field and does not start the wizard again.
        EXPECT_EQ(this->strona(strona).aktPole, inne);
        EXPECT_EQ(okno->uruchomien, przed + 1);
    }
}

} // namespace children_test
