/*
 * Tests the geometry of printing and the shared element helpers. KontekstWygladuWydruku maps
 * layout coordinates, after subtracting margins, onto the printer's area, scaling each axis
 * separately. It also applies vertical compression about a start y and tracks the occupied and
 * available areas. The static WygladWydrukuElement readers turn XML attributes into booleans,
 * numbers, fractions and keywords, each leaving its target untouched when the attribute does not
 * fit. Other tests check that the tag factory is case-exact and how element lists are read and
 * printed.
 */
#include "LayoutTestSupport.h"

#include "suite/Trace.h"

using namespace layouttest;

// A null print context is replaced by an empty one. Layout 2100×2900 onto print 2110×2960 scales x
// by 2110/2100 and y by 2960/2900, so (1050, 1450) maps to (1055, 1480). The cursor starts at the
// layout's top-left (0, 2900).
TEST(KontekstWygladuWydruku, DefaultLayoutMapsOntoPrintingSize) {
    KontekstWygladuWydruku k(nullptr, {2100, 2900}, {0, 0}, {2110, 2960});
    EXPECT_FALSE(k.nTryb.has_value());
    ASSERT_NE(k.oKontekstWydruku, nullptr);
    EXPECT_FALSE(k.oKontekstWydruku->CzyJest(QStringLiteral("x")));
    const Punkt p = k.TransformujPolozenie(Punkt{1050, 1450});
    EXPECT_DOUBLE_EQ(p.x, 1055.0);
    EXPECT_DOUBLE_EQ(p.y, 1480.0);
    EXPECT_DOUBLE_EQ(k.aAt.x, 0);
    EXPECT_DOUBLE_EQ(k.aAt.y, 2900);
    EXPECT_EQ(k.aDostepnyObszar, (Pole4{0, 0, 2100, 2900}));
    EXPECT_EQ(k.aObszar, Obszar{});
    EXPECT_FALSE(k.nDolnaGranica);
    EXPECT_EQ(k.WymienKompresjePionowa(), (std::array<double, 2>{0.0, 1.0}));
    // A single number is an x for positions and a height for sizes.
    EXPECT_DOUBLE_EQ(k.TransformujPolozenie(10.0), 10.0 * 2110 / 2100);
    EXPECT_DOUBLE_EQ(k.TransformujRozmiar(10.0), 10.0 * 2960 / 2900);
}

// Margins are subtracted before scaling: (50, 70) maps to the origin. 1000 of width becomes 2110
// and 2000 of height becomes 2960. OdtransformujPolozenie inverts the mapping exactly.
TEST(KontekstWygladuWydruku, MarginsAndBackTransform) {
    KontekstWygladuWydruku k(nullptr, {1000, 2000}, {50, 70}, {2110, 2960});
    const Punkt a = k.TransformujPolozenie(Punkt{50, 70});
    EXPECT_DOUBLE_EQ(a.x, 0);
    EXPECT_DOUBLE_EQ(a.y, 0);
    const Punkt b = k.TransformujPolozenie(Punkt{1050, 2070});
    EXPECT_DOUBLE_EQ(b.x, 2110);
    EXPECT_DOUBLE_EQ(b.y, 2960);
    const Punkt c = k.OdtransformujPolozenie(b);
    EXPECT_DOUBLE_EQ(c.x, 1050);
    EXPECT_DOUBLE_EQ(c.y, 2070);
}

// Without compression (factor 1) positions are unchanged. With start 2000 and factor 0.5, 1000
// maps to 2000 − (2000 − 1000) × 0.5 = 1500, sizes halve, and the start itself stays fixed.
TEST(KontekstWygladuWydruku, CompressionPullsTowardItsStart) {
    KontekstWygladuWydruku k(nullptr, {2100, 2900}, {0, 0}, {2110, 2960});
    EXPECT_DOUBLE_EQ(k.SkompresujPionowoPolozenie(1000), 1000);
    k.WymienKompresjePionowa(std::array<double, 2>{2000, 0.5});
    EXPECT_DOUBLE_EQ(k.SkompresujPionowoPolozenie(1000), 1500.0);
    EXPECT_DOUBLE_EQ(k.SkompresujPionowoRozmiar(40), 20.0);
    EXPECT_DOUBLE_EQ(k.SkompresujPionowoPolozenie(2000), 2000);
    // Reset keeps the compression and the lower boundary.
    k.WymienDolnaGranice(300.0);
    // Reset changes the pass but leaves the compression and the lower boundary set.
    k.Reset(1);
    EXPECT_DOUBLE_EQ(k.nKompresjaPionowa, 0.5);
    EXPECT_EQ(k.nDolnaGranica, 300.0);
}

// The occupied area grows to the bounding box of everything taken. {10, 20} plus size {30, 40}
// gives {10, 20, 40, 60}. An empty Obszar changes nothing, and a single set side extends only that
// side. WymienObszar returns the area and clears it.
TEST(KontekstWygladuWydruku, OccupiedAreaGrowsAndSwaps) {
    KontekstWygladuWydruku k(nullptr, {2100, 2900}, {0, 0}, {2110, 2960});
    k.ZajmijObszar(Punkt{10, 20}, Rozmiar{30, 40});
    EXPECT_EQ(k.aObszar, (Obszar{10, 20, 40, 60}));
    k.ZajmijObszar(Obszar{0, 50, 20, 100});
    EXPECT_EQ(k.aObszar, (Obszar{0, 20, 40, 100}));
    k.ZajmijObszar(Obszar{});
    EXPECT_EQ(k.aObszar, (Obszar{0, 20, 40, 100}));
    k.ZajmijObszar(Obszar{std::nullopt, 5, std::nullopt, std::nullopt});
    EXPECT_EQ(k.aObszar, (Obszar{0, 5, 40, 100}));
    EXPECT_EQ(k.WymienObszar(), (Obszar{0, 5, 40, 100}));
    EXPECT_EQ(k.aObszar, Obszar{});
    // Changing the returned Pole4 leaves aDostepnyObszar[0] at 0.
    Pole4 kopia = k.WymienDostepnyObszar();
    kopia[0] = 999;
    EXPECT_EQ(k.aDostepnyObszar[0], 0);
}

namespace {

// A one-element document whose attribute a holds the given value, or which has no attribute at all
// when jest is false. The node stays valid as long as the document it lives in.
struct Atrybut {
    XmlDokument dok;
    XmlWezel w;
    explicit Atrybut(const QString& wartosc, bool jest = true) {
        QString xml = QStringLiteral("<e/>");
        if (jest) {
            // Escaping keeps quotes or ampersands in a test value from breaking the XML.
            QString v = wartosc.toHtmlEscaped();
            xml = QStringLiteral("<e a=\"%1\"/>").arg(v);
        }
        dok.LoadFromMemory(xml.toUtf8());
        w = dok.getRootElement();
    }
};

} // namespace

// TAK, True and .T. read as true; N and NIE read as false. Anything else, including yes, 1, a
// leading space or a missing attribute, leaves the variable as it was. Both start values are tried
// to show that.
TEST(WygladWydrukuElement, LogicalReader) {
    struct Przypadek {
        const char* tekst;
        bool jest;
        int wynik; // 1 true, 0 false, -1 unchanged
    };
    const Przypadek przypadki[] = {{"TAK", true, 1}, {"True", true, 1}, {".T.", true, 1}, {"N", true, 0},
                                   {"NIE", true, 0}, {"yes", true, -1}, {"1", true, -1}, {" tak", true, -1},
                                   {"", false, -1}};
    for (const Przypadek& p : przypadki) {
        for (bool start : {true, false}) {
            Atrybut a(QString::fromUtf8(p.tekst), p.jest);
            bool v = start;
            WygladWydrukuElement::czytajLogicznaZXML(a.w, QStringLiteral("a"), v);
            EXPECT_EQ(v, p.wynik < 0 ? start : p.wynik == 1) << p.tekst;
        }
    }
}

// A trailing '%' stores a fraction in procent (50% gives 0.5, a bare % gives 0). Otherwise the
// leading number goes into liczba: "3,5" gives 3, "abc" gives 0, "  42mm" gives 42. A blank value
// sets neither.
TEST(WygladWydrukuElement, NumberAndPercentReaders) {
    // Both variables start as 7 and 9; a reader sets at most one of them.
    struct Przypadek {
        const char* tekst;
        Liczba liczba;
        Liczba procent;
    };
    const Przypadek przypadki[] = {
        {"50%", 7.0, 0.5}, {"12.5%", 7.0, 0.125}, {"%", 7.0, 0.0},       {"120", 120.0, 9.0},
        {"3,5", 3.0, 9.0}, {"abc", 0.0, 9.0},     {"  42mm", 42.0, 9.0}, {"   ", 7.0, 9.0},
    };
    for (const Przypadek& p : przypadki) {
        Atrybut a(QString::fromUtf8(p.tekst));
        Liczba liczba = 7.0, procent = 9.0;
        WygladWydrukuElement::czytajLiczbeLubProcentZXML(a.w, QStringLiteral("a"), liczba, procent);
        EXPECT_EQ(liczba, p.liczba) << p.tekst;
        EXPECT_EQ(procent, p.procent) << p.tekst;
    }
    Atrybut brak(QString(), false);
    double d = 5;
    // A missing attribute leaves the number untouched.
    WygladWydrukuElement::czytajLiczbeZXML(brak.w, QStringLiteral("a"), d);
    EXPECT_EQ(d, 5);
}

// Keywords match after trimming and regardless of case, so " Prawo " gives 1. An unknown word
// keeps the previous value. A plain text attribute keeps its spaces.
TEST(WygladWydrukuElement, TextAndKeywordReaders) {
    const TablicaSlow tablica{{0, {QStringLiteral("lewo")}}, {1, {QStringLiteral("prawo")}}, {2, {QStringLiteral("srodek")}}};
    Atrybut prawo(QStringLiteral(" Prawo "));
    int v = 0;
    WygladWydrukuElement::zmapujWartoscZXML(prawo.w, QStringLiteral("a"), v, tablica);
    EXPECT_EQ(v, 1);
    Atrybut inne(QStringLiteral("gora"));
    WygladWydrukuElement::zmapujWartoscZXML(inne.w, QStringLiteral("a"), v, tablica);
    EXPECT_EQ(v, 1);
    Atrybut tekst(QStringLiteral(" x "));
    std::optional<QString> t;
    WygladWydrukuElement::czytajTekstZXML(tekst.w, QStringLiteral("a"), t);
    EXPECT_EQ(t, QStringLiteral(" x "));
}

// Only the exact lowercase tag is recognised, and an unknown one leaves a trace line naming it. A
// failed child makes the list read return false while its siblings are still kept. A container
// with a failed child is dropped itself, as with lowercase wlinii inside blok.
TEST(WygladWydrukuElement, FactoryKnowsTagsExactly) {
    suite::Trace::instance().setEnabled(true);
    suite::Trace::instance().setKeepLines(true);
    suite::Trace::instance().takeLines();
    EXPECT_NE(dynamic_cast<WWE_Tekst*>(element(QStringLiteral("<tekst>a</tekst>")).get()), nullptr);
    EXPECT_EQ(element(QStringLiteral("<Tekst>a</Tekst>")), nullptr);
    EXPECT_TRUE(suite::Trace::instance().takeLines().contains(QStringLiteral("Nie rozpoznano elementu <Tekst>!")));
    suite::Trace::instance().setKeepLines(false);
    suite::Trace::instance().setEnabled(false);

    // A failed child drops its container; the other children are still read.
    XmlDokument d;
    d.LoadFromMemory("<strona><blok/><nieznany/><tekst>x</tekst></strona>");
    ListaElementow lista;
    EXPECT_FALSE(WygladWydrukuElement::PrzeczytajElementyZXml(d.getRootElement(), lista));
    EXPECT_EQ(lista.size(), 2u);
    EXPECT_EQ(element(QStringLiteral("<blok><tekst/><wlinii/></blok>")), nullptr);

    ListaElementow pusta;
    XmlDokument d2;
    d2.LoadFromMemory("<strona/>");
    // An element without children reads successfully into an empty list.
    EXPECT_TRUE(WygladWydrukuElement::PrzeczytajElementyZXml(d2.getRootElement(), pusta));
    EXPECT_TRUE(pusta.empty());
}

// The action runs after each element in turn. From the top 2960 the cursor stands at 2950 after
// the first move and at 2930 after the second.
TEST(WygladWydrukuElement, DrukujElementyRunsTheActionAfterEach) {
    Strona s;
    XmlDokument d;
    d.LoadFromMemory("<strona><przesun y='-10'/><przesun y='-20'/></strona>");
    ListaElementow lista;
    WygladWydrukuElement::PrzeczytajElementyZXml(d.getRootElement(), lista);
    std::vector<double> ys;
    s.k.Reset(0);
    WygladWydrukuElement::DrukujElementy(s.k, lista, [&] { ys.push_back(s.k.aAt.y); });
    EXPECT_EQ(ys, (std::vector<double>{2950, 2930}));
}
