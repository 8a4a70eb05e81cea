/*
 * Exercises WygladWydruku as a whole. Each test loads a layout from bytes or from a file and
 * prints one context, a list of contexts or none into a recording space (Rejestrator). It then
 * checks the operations the space recorded. The two helpers reduce that record to something
 * comparable: rodzaje keeps the job's skeleton and teksty keeps the printed strings with their
 * pages. Other tests check root attribute defaults, layouts that are refused, the built-in self
 * test, and that tracing names elements without printing any values.
 */
#include "LayoutTestSupport.h"

#include "suite/Trace.h"

#include <QTemporaryDir>

using namespace layouttest;

namespace {

using Rodzaj = Rejestrator::Rodzaj;

// Drops Tekst and Prostokat operations, so that what remains is the job's structure (open,
// document, page, close) whatever the content.
std::vector<Rodzaj> rodzaje(const Rejestrator& r) {
    std::vector<Rodzaj> w;
    for (const auto& o : r.operacje)
        if (o.rodzaj != Rodzaj::Tekst && o.rodzaj != Rodzaj::Prostokat) w.push_back(o.rodzaj);
    return w;
}

// Formats each recorded text as "page:text", e.g. "2:x2". Page numbers run through the whole job
// rather than restarting per context.
QStringList teksty(const Rejestrator& r) {
    QStringList l;
    for (const auto& o : r.teksty()) l << QStringLiteral("%1:%2").arg(o.strona).arg(o.tekst);
    return l;
}

// Two pages whose single text is the value of a followed by a digit. With a = "x" they print "x1"
// and "x2".
const char* const kDwieStrony =
    "<wygladWydruku nazwa='test'><strona><tekst>{a}1</tekst></strona><strona><tekst>{a}2</tekst></strona></wygladWydruku>";

} // namespace

// Three contexts of two pages each give six pages numbered 1 to 6, grouped by context in list
// order. With trybDrukowania left at its default, no Dokument operation is recorded.
TEST(WygladWydruku, PrintsEveryPageOncePerContextInTwoPasses) {
    WygladWydruku w;
    ASSERT_TRUE(w.WczytajZDanych(kDwieStrony));
    KontekstWydruku k1, k2, k3;
    k1.UstawWartosc(QStringLiteral("a"), QStringLiteral("x"));
    k2.UstawWartosc(QStringLiteral("a"), QStringLiteral("y"));
    k3.UstawWartosc(QStringLiteral("a"), QStringLiteral("z"));
    Rejestrator r;
    OpcjeWydruku o;
    o.przestrzen = &r;
    // The order of the pointer list decides the order of the printed pages.
    w.Drukuj(std::vector<const KontekstWydruku*>{&k1, &k2, &k3}, &o);
    EXPECT_EQ(teksty(r), (QStringList{QStringLiteral("1:x1"), QStringLiteral("2:x2"), QStringLiteral("3:y1"),
                                       QStringLiteral("4:y2"), QStringLiteral("5:z1"), QStringLiteral("6:z2")}));
    // Mode 1 keeps all contexts in one document.
    const auto r1 = rodzaje(r);
    // Counts Dokument operations among the structural kinds; the expected count is none.
    EXPECT_EQ(std::count(r1.begin(), r1.end(), Rodzaj::Dokument), 0);
}

// Modes 0 and 2 open one document per context, named after its cProponowanaNazwa and in list
// order. Modes 1 and 3 open none. The single-context overload gives the same Otworz, Strona,
// Zamknij sequence in every mode.
TEST(WygladWydruku, SeparateDocumentsPerContextOutsideModesOneAndThree) {
    WygladWydruku w;
    ASSERT_TRUE(w.WczytajZDanych("<wygladWydruku><strona><tekst>a</tekst></strona></wygladWydruku>"));
    KontekstWydruku k1, k2;
    k1.cProponowanaNazwa = QStringLiteral("Rachunek 1");
    k2.cProponowanaNazwa = QStringLiteral("Rachunek 2");
    // One loaded layout serves all four runs, so printing leaves the layout reusable.
    for (int tryb : {0, 1, 2, 3}) {
        Rejestrator r;
        OpcjeWydruku o;
        o.przestrzen = &r;
        o.trybDrukowania = tryb;
        w.Drukuj(std::vector<const KontekstWydruku*>{&k1, &k2}, &o);
        QStringList dokumenty;
        for (const auto& op : r.operacje)
            if (op.rodzaj == Rodzaj::Dokument) dokumenty << op.tekst;
        if (tryb == 1 || tryb == 3)
            EXPECT_TRUE(dokumenty.isEmpty()) << tryb;
        else
            EXPECT_EQ(dokumenty, (QStringList{QStringLiteral("Rachunek 1"), QStringLiteral("Rachunek 2")})) << tryb;
        // A single context never opens a document of its own.
        Rejestrator r1;
        // Only the space is swapped; o still carries the mode of this iteration.
        o.przestrzen = &r1;
        w.Drukuj(&k1, &o);
        EXPECT_EQ(rodzaje(r1), (std::vector<Rodzaj>{Rodzaj::Otworz, Rodzaj::Strona, Rodzaj::Zamknij})) << tryb;
    }
}

// An empty context list succeeds without recording anything, not even an open. A null context
// still opens and closes a job. A space that declines the job makes Drukuj fail.
TEST(WygladWydruku, EmptyListPagelessLayoutAndDeclinedJob) {
    WygladWydruku w;
    Rejestrator r;
    OpcjeWydruku o;
    o.przestrzen = &r;
    EXPECT_TRUE(w.Drukuj(std::vector<const KontekstWydruku*>{}, &o).udany);
    EXPECT_TRUE(r.operacje.empty());
    // No pages are loaded here, so the job is just Otworz followed by Zamknij with no Strona
    // between them.
    EXPECT_TRUE(w.Drukuj(nullptr, &o).udany);
    EXPECT_EQ(rodzaje(r), (std::vector<Rodzaj>{Rodzaj::Otworz, Rodzaj::Zamknij}));

    // A job the space declines is a failure the host hears of, with a reason.
    ASSERT_TRUE(w.WczytajZDanych(kDwieStrony));
    Rejestrator odmowa;
    odmowa.odmowa = true;
    o.przestrzen = &odmowa;
    // WynikWydruku carries both the outcome (udany) and, on failure, the reason text (przyczyna).
    const WynikWydruku wynik = w.Drukuj(nullptr, &o);
    EXPECT_FALSE(wynik.udany);
    EXPECT_EQ(wynik.przyczyna, QStringLiteral("Nie można rozpocząć wydruku."));
    // A declined job records no operations at all.
    EXPECT_TRUE(odmowa.operacje.empty());
}

// Without a context every placeholder is empty, so "[{a}]" prints "[]". The jesli branch for the
// missing a is skipped, which leaves one text on page 1.
TEST(WygladWydruku, NilContextPrintsEmptyPlaceholders) {
    WygladWydruku w;
    ASSERT_TRUE(w.WczytajZDanych("<wygladWydruku><strona><tekst>[{a}]</tekst><jesli jest='a'><tekst>b</tekst></jesli>"
                                 "</strona></wygladWydruku>"));
    Rejestrator r;
    OpcjeWydruku o;
    o.przestrzen = &r;
    w.Drukuj(nullptr, &o);
    EXPECT_EQ(teksty(r), QStringList{QStringLiteral("1:[]")});
}

// With no size attributes the root gives 2100 by 2900 and a horizontal margin of 0. A leading
// space and a unit suffix are tolerated (" 2000mm" reads as 2000). Text, zero and negative sizes
// fall back to the defaults.
TEST(WygladWydruku, RootValuesAndPages) {
    struct Przypadek {
        const char* korzen;
        double szerokosc, wysokosc, mx;
    };
    const Przypadek przypadki[] = {
        {"<wygladWydruku nazwa='n'>", 2100, 2900, 0},
        {"<wygladWydruku szerokosc='1765.5' wysokosc=' 2000mm' marginesPoziomy='12'>", 1765.5, 2000, 12},
        {"<wygladWydruku szerokosc='abc' wysokosc='0'>", 2100, 2900, 0},
        {"<wygladWydruku szerokosc='-5'>", 2100, 2900, 0},
    };
    for (const Przypadek& p : przypadki) {
        WygladWydruku w;
        // Each root gets one empty page so that the load itself succeeds.
        ASSERT_TRUE(w.WczytajZDanych(QByteArray(p.korzen) + "<strona/></wygladWydruku>")) << p.korzen;
        EXPECT_DOUBLE_EQ(w.rozmiar().w, p.szerokosc) << p.korzen;
        EXPECT_DOUBLE_EQ(w.rozmiar().h, p.wysokosc) << p.korzen;
        EXPECT_DOUBLE_EQ(w.marginesy().x, p.mx) << p.korzen;
    }
}

// An unknown tag (<Tekst>, since case matters) makes the load report failure, but only the page
// holding it is dropped. The remaining pages 1 and 3 print as pages 1 and 2.
TEST(WygladWydruku, PageWithAnUnknownTagIsLeftOut) {
    WygladWydruku w;
    EXPECT_FALSE(w.WczytajZDanych("<wygladWydruku><strona><tekst>1</tekst></strona><strona><blok><Tekst/></blok></strona>"
                                  "<strona><tekst>3</tekst></strona></wygladWydruku>"));
    EXPECT_EQ(w.strony().size(), 2u);
    Rejestrator r;
    OpcjeWydruku o;
    o.przestrzen = &r;
    w.Drukuj(nullptr, &o);
    EXPECT_EQ(teksty(r), (QStringList{QStringLiteral("1:1"), QStringLiteral("2:3")}));
}

// A missing file fails to load. Loading the same file twice appends its pages, giving four. The
// name comes from the root's nazwa attribute. Every bad content below fails and leaves the layout
// without pages.
TEST(WygladWydruku, LoadingFiles) {
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("w.xml"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kDwieStrony);
    f.close();
    WygladWydruku w;
    EXPECT_FALSE(w.WczytajZPliku(dir.filePath(QStringLiteral("brak.xml"))));
    EXPECT_TRUE(w.WczytajZPliku(plik));
    // The second load adds to the pages of the first rather than replacing them.
    EXPECT_TRUE(w.WczytajZPliku(plik));
    EXPECT_EQ(w.strony().size(), 4u);
    EXPECT_EQ(w.nazwa(), QStringLiteral("test"));

    struct Przypadek {
        const char* opis;
        QByteArray tresc;
    };
    // Any DOCTYPE fails the load, even one declaring only an internal entity; a document that
    // references an external entity fails as well.
    const Przypadek zle[] = {
        {"other root", "<inny><strona/></inny>"},
        {"not well-formed", "<wygladWydruku><strona></wygladWydruku>"},
        {"document type", "<!DOCTYPE wygladWydruku [<!ENTITY a 'x'>]><wygladWydruku><strona/></wygladWydruku>"},
        {"external entity", "<!DOCTYPE w [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>"
                            "<wygladWydruku><strona><tekst>&e;</tekst></strona></wygladWydruku>"},
    };
    // A fresh layout for each case, so that strony().empty() reflects that case alone.
    for (const Przypadek& p : zle) {
        WygladWydruku z;
        // Truncate keeps a shorter content from leaving bytes of the previous, longer one at the
        // end of the file.
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(p.tresc);
        f.close();
        EXPECT_FALSE(z.WczytajZPliku(plik)) << p.opis;
        EXPECT_TRUE(z.strony().empty()) << p.opis;
    }
}

// The static Test prints the sample bill found under TAXALON_SOURCE_DIR. Its texts must include
// the bill number and an amount written with a decimal comma.
TEST(WygladWydruku, SelfTestPrintsTheSampleBillAndReturns) {
    Rejestrator r;
    OpcjeWydruku o;
    o.przestrzen = &r;
    const QString bill = qEnvironmentVariable("TAXALON_SOURCE_DIR") + QStringLiteral("/layout/rachunek_UZ.xml");
    WygladWydruku::Test(&bill, &o);
    QStringList t;
    for (const auto& op : r.teksty()) t << op.tekst;
    EXPECT_TRUE(t.contains(QStringLiteral("RACHUNEK nr 001/2019"))) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("12,34")));
}

// Turns the global trace on with lines kept, prints sensitive-looking values, and then checks that
// the trace names the block element and the measure reset but contains neither value, raw or
// digit-grouped.
TEST(WygladWydruku, TraceNamesNoValues) {
    suite::Trace& t = suite::Trace::instance();
    t.setEnabled(true);
    t.setKeepLines(true);
    // Drains lines that earlier tests left in the shared trace.
    t.takeLines();
    WygladWydruku w;
    ASSERT_TRUE(w.WczytajZDanych("<wygladWydruku><strona><tekst>{pesel}</tekst><blok><jesli jest='pesel'>"
                                 "<tekst>{kwota:N2}</tekst></jesli></blok></strona></wygladWydruku>"));
    KontekstWydruku k;
    k.UstawWartosc(QStringLiteral("pesel"), QStringLiteral("44051401359"));
    k.UstawWartosc(QStringLiteral("kwota"), 98765.43);
    Rejestrator r;
    OpcjeWydruku o;
    o.przestrzen = &r;
    w.Drukuj(&k, &o);
    const QStringList linie = t.takeLines();
    // Trace is a process-wide singleton, so its state is put back for the tests that follow.
    t.setKeepLines(false);
    t.setEnabled(false);
    EXPECT_TRUE(linie.contains(QStringLiteral("# Blok")));
    EXPECT_TRUE(linie.contains(QStringLiteral("R---E---S---E---T (zmierz)")));
    for (const QString& l : linie) {
        EXPECT_FALSE(l.contains(QStringLiteral("44051401359"))) << l.toStdString();
        // "98 765" is the space-grouped form an N2 format of the amount would take.
        EXPECT_FALSE(l.contains(QStringLiteral("98765")) || l.contains(QStringLiteral("98 765"))) << l.toStdString();
    }
}
