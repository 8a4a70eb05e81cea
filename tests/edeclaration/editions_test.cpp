// Where the two editions build e-declarations differently: the rounding message, the note on an
// empty required position (note and warning), the date check, the list name and repeated required-content notes.
// Each case runs under both editions with the open set of that edition.
#include "EDeclarationFixture.h"

#include "edeclaration/EDeklaracjaWspolne.h"
#include "editions/2018/Edition2018.h"

using edeclaration::EDeklaracja;
using suite::Decimal;
using suite::xml::Element;

namespace {

using edecltest::Written;

// Decimal values are given as text, so a fraction such as 1234.567 reaches the position exactly as
// the expected rounding message spells it.
const auto num = edecltest::dec;

// An edition's environment with a set of that edition open.
struct Opened {
    edecltest::Env env;
    // The set made by env.set() becomes the session's active set, so every position written while
    // this object lives is built under this edition.
    explicit Opened(const suite::Edition& e) : env(e) { engine::session().oAktywneZestawienie = env.set(); }
};

// The caller's lambda adds positions to an EDeklaracja, and the result carries the written XML,
// the messages and the notes for the case tables to compare.
Written write(Opened& o, const std::function<void(EDeklaracja&)>& add) {
    return edecltest::write(o.env, add);
}

const suite::Edition& byYear(int year) {
    // Both editions are built once, on the first call, and kept for the rest of the run; any year
    // other than 2018 gives the 2019 edition.
    static const suite::Edition e18 = editions::edition2018(), e19 = editions::edition2019();
    return year == 2018 ? e18 : e19;
}

// The XML column is shared by both editions because formatting is the same; only the message and
// note columns are split by year.
TEST(EditionPositions, FormattingIsSharedAndOnlyTheMessagesDiffer) {
    using Add = std::function<void(EDeklaracja&)>;
    const QString n = QStringLiteral("P_1");
    const QString rounded =
        QStringLiteral("Wartość pola P_1=1000.4 jest zaokrąglone do liczby całkowitej. Deklaracja może zawierać błędy.");
    const QString empty = QStringLiteral("Pole P_1 jest puste. Deklaracja może być nieprawidłowa.");
    // One value shows each format: natural and year give 1235, groszy gives 1234.57, percent is
    // capped at 100.00, and share shows 100.000000.
    const Decimal v = num("1234.567");
    struct Case {
        const char* what;
        Add add;
        QString xml;
        QStringList messages2018, messages2019;
        QStringList notes2018, notes2019;
    };
    const QString round1234 = QStringLiteral(
        "Wartość pola P_1=1234.567 jest zaokrąglone do liczby całkowitej. Deklaracja może zawierać błędy.");
    // Only two kinds of case differ by edition. Rounding a whole amount is reported only under
    // 2019: 1000.4 writes P_1=1000 with the rounded message. Blank required text is a message
    // under 2018 but a note under 2019. A zero or a refused negative writes nothing unless the
    // position is required; then it writes 0 (or 0.00). Percent -5 writes nothing, while 150 is
    // capped at 100.00.
    const Case cases[] = {
        {"natural", [&](EDeklaracja& e) { e.DodajPozycjeNaturalna(n, v); }, "P_1=1235;", {}, {}, {}, {}},
        {"year", [&](EDeklaracja& e) { e.DodajPozycjeRok(n, v); }, "P_1=1235;", {}, {}, {}, {}},
        {"whole", [&](EDeklaracja& e) { e.DodajPozycjeKwoteC(n, v); }, "P_1=1235;", {}, {round1234}, {}, {}},
        {"whole non-negative", [&](EDeklaracja& e) { e.DodajPozycjeKwoteCNieujemna(n, v); }, "P_1=1235;", {},
         {round1234}, {}, {}},
        {"groszy", [&](EDeklaracja& e) { e.DodajPozycjeKwote2(n, v); }, "P_1=1234.57;", {}, {}, {}, {}},
        {"groszy non-negative", [&](EDeklaracja& e) { e.DodajPozycjeKwote2Nieujemna(n, v); }, "P_1=1234.57;", {},
         {}, {}, {}},
        {"percent", [&](EDeklaracja& e) { e.DodajPozycjeProcent(n, v); }, "P_1=100.00;", {}, {}, {}, {}},
        {"share", [&](EDeklaracja& e) { e.DodajPozycjeUdzial(n, v); }, "P_1=100.000000;", {}, {}, {}, {}},
        {"whole 0", [&](EDeklaracja& e) { e.DodajPozycjeKwoteC(n, 0); }, "", {}, {}, {}, {}},
        {"whole 0 required", [&](EDeklaracja& e) { e.DodajPozycjeKwoteC(n, 0, true); }, "P_1=0;", {}, {}, {}, {}},
        {"whole -250", [&](EDeklaracja& e) { e.DodajPozycjeKwoteC(n, -250); }, "P_1=-250;", {}, {}, {}, {}},
        {"whole non-negative -250", [&](EDeklaracja& e) { e.DodajPozycjeKwoteCNieujemna(n, -250); }, "", {}, {},
         {}, {}},
        {"whole non-negative -250 required", [&](EDeklaracja& e) { e.DodajPozycjeKwoteCNieujemna(n, -250, true); },
         "P_1=0;", {}, {}, {}, {}},
        {"groszy 12.5", [&](EDeklaracja& e) { e.DodajPozycjeKwote2(n, num("12.5")); }, "P_1=12.50;", {}, {}, {}, {}},
        {"groszy non-negative -0.01 required",
         [&](EDeklaracja& e) { e.DodajPozycjeKwote2Nieujemna(n, num("-0.01"), true); }, "P_1=0.00;", {}, {}, {}, {}},
        {"whole 1000.4", [&](EDeklaracja& e) { e.DodajPozycjeKwoteC(n, num("1000.4")); }, "P_1=1000;", {},
         {rounded}, {}, {}},
        {"percent 150", [&](EDeklaracja& e) { e.DodajPozycjeProcent(n, 150); }, "P_1=100.00;", {}, {}, {}, {}},
        {"percent -5", [&](EDeklaracja& e) { e.DodajPozycjeProcent(n, -5); }, "", {}, {}, {}, {}},
        {"share 33.3333333", [&](EDeklaracja& e) { e.DodajPozycjeUdzial(n, num("33.3333333")); },
         "P_1=33.333333;", {}, {}, {}, {}},
        {"required empty text", [&](EDeklaracja& e) { e.DodajPozycje(n, QStringLiteral(" "), true); }, "P_1=;",
         {}, {empty}, {}, {QStringLiteral("Brak wartości w polu P_1")}},
    };
    // A fresh Opened for each year replaces the session's active set with one from that edition
    // before its cases run.
    for (int year : {2018, 2019}) {
        Opened o(byYear(year));
        for (const Case& c : cases) {
            const Written w = write(o, c.add);
            // Year and case name go into each failure, so a mismatch names the edition and row
            // that broke.
            EXPECT_EQ(w.xml, c.xml) << year << ' ' << c.what;
            EXPECT_EQ(w.messages, year == 2018 ? c.messages2018 : c.messages2019) << year << ' ' << c.what;
            EXPECT_EQ(w.notes, year == 2018 ? c.notes2018 : c.notes2019) << year << ' ' << c.what;
        }
    }
}

// SprawdzDate trims surrounding spaces in both editions. "0999-99-99" passes only under 2018, so
// the 2018 check accepts that shape where 2019 refuses it. The other separators, missing zero
// padding, reversed order and a letter O among the digits fail under both.
TEST(EditionPositions, DatesAndTaxNumbers) {
    struct Case {
        const char* date;
        bool ok2018, ok2019;
    };
    const Case cases[] = {
        {"2018-05-31", true, true}, {"  2018-05-31 ", true, true}, {"0999-99-99", true, false},
        {"2018/05/31", false, false}, {"2018-5-31", false, false}, {"31-05-2018", false, false},
        {"2O18-05-31", false, false},
    };
    for (int year : {2018, 2019}) {
        Opened o(byYear(year));
        for (const Case& c : cases)
            EXPECT_EQ(EDeklaracja::SprawdzDate(QString::fromLatin1(c.date)), year == 2018 ? c.ok2018 : c.ok2019)
                << year << ' ' << c.date;
        // PrzygotujNIP drops both dashes and spaces, giving the same ten digits in either edition.
        for (const char* nip : {"123-456-78-90", "123 456 78 90"})
            EXPECT_EQ(EDeklaracja::PrzygotujNIP(QString::fromLatin1(nip)), QStringLiteral("1234567890")) << nip;
    }
}

// Only the change mark's wording differs by edition. The "(zatwierdzona)" prefix and the "(UWAGI)"
// suffix are the same in both.
TEST(EditionPositions, ListNameMarksAChangeInTheEditionsWords) {
    struct Case {
        int year;
        QString mark;
    };
    const Case cases[] = {
        {2018, QStringLiteral(" (wykryto zmianę)")},
        {2019, QStringLiteral(" (wykryto zmianę - użyj przycisku \"Stwórz\" aby utworzyć nową e-deklarację)")},
    };
    for (const Case& c : cases) {
        Opened o(byYear(c.year));
        EDeklaracja e;
        e.cNazwaPelna = QStringLiteral("PIT-37");
        // With no detected change, no notes and status 0, the list name is just the full name.
        EXPECT_EQ(e.PobierzNazweDoListy(), QStringLiteral("PIT-37")) << c.year;
        e.lWykrytoZmiane = true;
        e.aUwagi << QStringLiteral("x");
        // Status 4 adds the "(zatwierdzona)" prefix. The detected change adds the edition's mark,
        // and any note adds " (UWAGI)" after it.
        e.oWysylka.nStatus = 4;
        EXPECT_EQ(e.PobierzNazweDoListy(), QStringLiteral("(zatwierdzona) PIT-37") + c.mark + QStringLiteral(" (UWAGI)"))
            << c.year;
    }
}

// A body with no document of its own, to reach the common notes.
struct Body : edeclaration::EDeklaracjaWspolne {
    using EDeklaracjaWspolne::EDeklaracjaWspolne;
};

// However often and from whichever part of the document a note is asked for, the document lists
// it once, in the main return's notes; in both editions.
TEST(EditionNotes, ANoteStandsOnceAndLandsInTheMainReturn) {
    const QString gmina = QStringLiteral("Pole gminy wymaga uzupełnienia.");
    const QString urzad = QStringLiteral("Nie rozpoznano kodu Urzędu Skarbowego.");
    for (int year : {2018, 2019}) {
        Opened o(byYear(year));
        // The set is made with lPit37 switched on, so it holds the PIT37 form that ZnajdzFormularz
        // looks up next.
        auto z = o.env.setWith(1, &engine::FormularzZestawienie::lPit37);
        engine::FormularzDane* fd = z->ZnajdzFormularz(1, QStringLiteral("PIT37"));
        ASSERT_NE(fd, nullptr);
        Body main(fd);
        auto annex = std::make_unique<Body>(fd);
        Body* a = annex.get();
        // main takes ownership of the annex. The raw pointer a stays valid only while main lives.
        main.DodajZalacznik(std::move(annex));
        // The blank and null contents each ask for the gmina note, and "Gmina" asks for nothing.
        // The "0" value and the null value each ask for the urzad note. Every request lands in
        // main.aUwagi once, in the order first asked: gmina, then urzad.
        a->WymaganaTresc(QStringLiteral("  "), gmina);
        a->WymaganaTresc(QString(), gmina);
        a->WymaganaTresc(QStringLiteral("Gmina"), gmina);
        main.WymaganaWartoscNiezerowa(QStringLiteral("0"), urzad);
        a->WymaganaWartoscNiezerowa(QString(), urzad);
        main.WymaganaTresc(QString(), gmina);
        EXPECT_EQ(main.aUwagi, (QStringList{gmina, urzad})) << year;
        // The annex keeps no notes of its own, even for requests made through it.
        EXPECT_TRUE(a->aUwagi.isEmpty()) << year;
    }
}

} // namespace
