// The Layouter library as a host sees it: loaded with dlopen, driven through its class
// functions only, printing to PDF files that are read back with pdftotext -bbox.
#include "layout/Layouter.h"
#include "tests/support/GuiEnvironment.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

using namespace layouter;

namespace {

// Tests the Layouter shared library the way a host uses it. A suite-wide fixture loads the library
// once with dlopen. Each test finds class functions with dlsym, creates objects through the class
// objects they return and releases them with zwolnij. Printing tests write PDFs into a per-test
// temporary folder and read the words back with slowaPdf, which runs pdftotext -bbox. The word
// boxes are then compared with layout units scaled to points by kX and kY. kEksporty is the exact
// set of text symbols the library must define, and each entry is also the upper-cased name of its
// class.
const QStringList kEksporty{
    "KONTEKSTWYDRUKU", "KONTEKSTWYGLADUWYDRUKU", "WYGLADWYDRUKU", "WYGLADWYDRUKUELEMENT", "WYGLADWYDRUKUSTRONA",
    "WYGLADWYDRUKUTRESC", "WYGLADWYDRUKUTRESCELEMENT", "WWE_BLOK", "WWE_DOSTEPNYOBSZAR", "WWE_FORMULARZTABELA",
    "WWE_FORMULARZTABELA_WIERSZ", "WWE_FORMULARZTABELA_WIERSZ_POLE", "WWE_FORMULARZTABELA_WIERSZ_NAGLOWEK", "WWE_JESLI",
    "WWE_KOMPRESUJPIONOWO", "WWE_PROSTOKAT", "WWE_PRZESUN", "WWE_TABELA", "WWE_TABELA_WIERSZ", "WWE_TABELA_WIERSZ_POLE",
    "WWE_TEKST", "WWE_USTAW", "WWE_WLINII"};

// The library's path and the sources: CTest's environment, else the build's defaults.
QByteArray layouterSo() { return qgetenv("LAYOUTER_SO"); }
// qEnvironmentVariable gives an empty string when the variable is unset, so the path then starts
// at the filesystem root.
QString rachunekUZ() { return qEnvironmentVariable("TAXALON_SOURCE_DIR") + QStringLiteral("/layout/rachunek_UZ.xml"); }

class Biblioteka : public ::testing::Test {
protected:
    // Runs once for the whole suite. The handle stays null when LAYOUTER_SO is empty or dlopen
    // fails. RTLD_NOW makes a library with unresolved symbols fail here rather than at first use.
    static void SetUpTestSuite() {
        uchwyt_ = layouterSo().isEmpty() ? nullptr : dlopen(layouterSo().constData(), RTLD_NOW | RTLD_LOCAL);
    }
    // An ASSERT failing in SetUp skips the test body, so no test below runs against a null handle.
    void SetUp() override {
        ASSERT_NE(uchwyt_, nullptr) << "LAYOUTER_SO names no library that loads: \"" << layouterSo().constData()
                                    << '"';
    }

    // dlsym gives null for a name the library lacks, and this returns nullptr instead of calling
    // through it. Each call looks the function up and calls it again, so two calls can be compared
    // for the same class object.
    const Klasa* klasa(const char* nazwa) {
        auto f = reinterpret_cast<FunkcjaKlasyLayoutera>(dlsym(uchwyt_, nazwa));
        return f ? f() : nullptr;
    }

    IKontekstWydruku* nowyKontekst() {
        const Klasa* k = klasa("KONTEKSTWYDRUKU");
        return jako<IKontekstWydruku>(k->nowy(), k);
    }

    IWygladWydruku* nowyWyglad() {
        const Klasa* k = klasa("WYGLADWYDRUKU");
        return jako<IWygladWydruku>(k->nowy(), k);
    }

    // Static so that the one dlopen serves every test. dir_ is per test, so each test starts in a
    // fresh empty folder, and the checks on entryList depend on that.
    static void* uchwyt_;
    QTemporaryDir dir_;
};

void* Biblioteka::uchwyt_ = nullptr;

// One word from pdftotext. strona counts pages from 1 in document order.
struct Slowo {
    QString tekst;
    double x1, y1, x2, y2; // points, y from the top of the page
    int strona;
};

// Words of a PDF with their boxes, as pdftotext -bbox gives them.
std::vector<Slowo> slowaPdf(const QString& plik) {
    // pdftotext writes to stdout ("-"). The wait is capped at 60 s, and a failure or timeout
    // leaves no output, so the result is an empty vector and lookups simply find nothing.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), plik, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<Slowo> w;
    int strona = 0;
    // Alternation: either a page opening or a word element. Matches come in document order, so
    // each "<page" raises the page count before that page's words. Captures 1 to 4 are xMin, yMin,
    // xMax and yMax; capture 5 is the text, taken without any entity decoding.
    static const QRegularExpression re(QStringLiteral(
        R"re(<page |<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++strona;
            continue;
        }
        w.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble(), strona});
    }
    return w;
}

// Returns the first match in document order. strona 0 means any page. The pointer points into s
// and is valid only while s lives.
const Slowo* znajdz(const std::vector<Slowo>& s, const QString& tekst, int strona = 0) {
    for (const Slowo& w : s)
        if (w.tekst == tekst && (strona == 0 || w.strona == strona)) return &w;
    return nullptr;
}

// Layout units of the default page (2100 by 2900) in PDF points on A4.
constexpr double kX = 595.276 / 2100;
// kX is A4 width in points over 2100 units and kY is A4 height over 2900. For example, x 150 is
// about 42.5 pt and y 155 is about 45.0 pt.
constexpr double kY = 841.89 / 2900;

// The bytes are written as given, with no encoding conversion, and the file closes when f leaves
// scope. The path is returned whatever the write gives.
QString zapisz(const QTemporaryDir& dir, const char* nazwa, const char* tresc) {
    const QString p = dir.filePath(QString::fromLatin1(nazwa));
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(tresc);
    return p;
}

} // namespace

// Only lines with three columns and type T (defined code) count, so data or weak symbols are not
// compared. Both lists are sorted, so order does not matter.
TEST_F(Biblioteka, ExportsOnlyItsClassFunctions) {
    ASSERT_NE(uchwyt_, nullptr) << dlerror();
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QString::fromLocal8Bit(layouterSo())});
    ASSERT_TRUE(nm.waitForFinished(60000));
    QStringList funkcje;
    for (const QString& linia : QString::fromUtf8(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = linia.split(u' ', Qt::SkipEmptyParts);
        if (c.size() == 3 && c[1] == u"T") funkcje << c[2];
    }
    funkcje.sort();
    QStringList oczekiwane = kEksporty;
    oczekiwane.sort();
    EXPECT_EQ(funkcje, oczekiwane);
}

// For every export, checks three things: the class name upper-cased equals the export, a second
// call returns the same pointer, and nowy gives an object whose klasa() is that class.
TEST_F(Biblioteka, ClassFunctionsReturnTheirClasses) {
    ASSERT_NE(uchwyt_, nullptr) << dlerror();
    for (const QString& e : kEksporty) {
        const Klasa* k = klasa(e.toLatin1().constData());
        ASSERT_NE(k, nullptr) << e.toStdString();
        EXPECT_EQ(QString::fromLatin1(k->nazwa()).toUpper(), e);
        EXPECT_EQ(k, klasa(e.toLatin1().constData())) << "one class object per class";
        if (Obiekt* o = k->nowy()) {
            EXPECT_EQ(o->klasa(), k);
            o->zwolnij();
        } else {
            EXPECT_EQ(e, QStringLiteral("WYGLADWYDRUKUELEMENT"));
        }
    }
    EXPECT_EQ(klasa("WWE_JESLI")->nadklasa(), klasa("WWE_BLOK"));
    EXPECT_EQ(klasa("WWE_BLOK")->nadklasa(), klasa("WYGLADWYDRUKUELEMENT"));

    IKontekstWydruku* k = nowyKontekst();
    // UstawWartosc returns the context, so the settings chain. The name set as "Numer_Rachunku" is
    // then found as "NUMER_RACHUNKU" and, in the template, as "numer_rachunku".
    k->UstawWartosc(QStringLiteral("Numer_Rachunku"), QStringLiteral("001/2019"))
        ->UstawWartosc(QStringLiteral("data_wystawienia"), QDate(2019, 2, 23));
    EXPECT_TRUE(k->CzyJest(QStringLiteral("NUMER_RACHUNKU")));
    const Klasa* kt = klasa("WYGLADWYDRUKUTRESC");
    IWygladWydrukuTresc* t = jako<IWygladWydrukuTresc>(kt->nowy(), kt);
    t->Init(QStringLiteral("Nr {numer_rachunku} z {data_wystawienia:D}"));
    // Format D prints the date as year-month-day with zero padding: 23 February 2019 becomes
    // 2019-02-23.
    EXPECT_EQ(t->Przetworz(k), QStringLiteral("Nr 001/2019 z 2019-02-23"));
    t->zwolnij();
    k->zwolnij();
}

TEST_F(Biblioteka, PrintsTheBillToPdf) {
    const Klasa* kw = klasa("WYGLADWYDRUKU");
    ASSERT_NE(kw, nullptr);
    // Test belongs to the class object, not to a layout instance. It takes pointers to the layout
    // file path and to the options, and plikPdf sends the print to a PDF in the test folder.
    OpcjeWydruku o;
    o.plikPdf = dir_.filePath(QStringLiteral("rachunek.pdf"));
    const QString plik = rachunekUZ();
    // The self-test prints the sample bill and comes back to its caller.
    const WynikWydruku wynik = static_cast<const IKlasaWygladuWydruku*>(kw)->Test(&plik, &o);
    EXPECT_TRUE(wynik.udany) << wynik.przyczyna.toStdString();
    const auto s = slowaPdf(o.plikPdf);
    const Slowo* jan = znajdz(s, QStringLiteral("Jan"));
    ASSERT_NE(jan, nullptr) << "no text in the PDF";
    // The issuer's name starts at x 150, its line ends 155 units below the page top.
    EXPECT_NEAR(jan->x1, 150 * kX, 1.5);
    // y2 is the bottom of the word box: 155 units is about 45.0 pt, within 3 pt.
    EXPECT_NEAR(jan->y2, 155 * kY, 3.0);
    // The title is centred on the page.
    const Slowo* tytul = znajdz(s, QStringLiteral("RACHUNEK"));
    const Slowo* numer = znajdz(s, QStringLiteral("001/2019"));
    ASSERT_TRUE(tytul && numer);
    // The midpoint between the left of "RACHUNEK" and the right of "001/2019" is compared with the
    // page centre: 1050 units, about 297.6 pt.
    EXPECT_NEAR((tytul->x1 + numer->x2) / 2, 1050 * kX, 3.0);
    // Amounts in the table's right column end at its right edge less the cell margin.
    int kwot = 0;
    for (const Slowo& w : s)
        if (w.tekst == u"12,34") {
            ++kwot;
            // 1942 units is about 550.5 pt.
            EXPECT_NEAR(w.x2, (1950 - 8) * kX, 1.5);
        }
    EXPECT_EQ(kwot, 12);
    // Nothing but the finished file is left in the folder.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("rachunek.pdf")});

}

// A PDF that cannot be written or a printer that cannot be opened reaches the host as a
// failed outcome with a reason naming it; nothing is left behind.
TEST_F(Biblioteka, HostIsToldWhenPrintingFails) {
    // A plain file where the folder should be: no one may write below it, root included.
    const QString zwyklyPlik = zapisz(dir_, "plik", "x");
    // Each case gives the output (a PDF path or a printer name) and the text that the failure
    // reason must contain.
    struct Case {
        const char* opis;
        QString plikPdf;
        QString drukarka;
        QString wPrzyczynie;
    };
    // The folder "brak" is never created.
    const QString brak = dir_.filePath(QStringLiteral("brak/rachunek.pdf"));
    // A path below a regular file cannot be created by anyone.
    const QString podPlikiem = zwyklyPlik + QStringLiteral("/rachunek.pdf");
    const Case cases[] = {
        {"folder that does not exist", brak, {}, brak},
        {"a file in place of the folder", podPlikiem, {}, podPlikiem},
        {"printer that does not exist", {}, QStringLiteral("Nie ma takiej drukarki"),
         QStringLiteral("Nie ma takiej drukarki")},
    };
    const auto* kw = static_cast<const IKlasaWygladuWydruku*>(klasa("WYGLADWYDRUKU"));
    ASSERT_NE(kw, nullptr);
    const QString plik = rachunekUZ();
    for (const Case& c : cases) {
        OpcjeWydruku o;
        o.plikPdf = c.plikPdf;
        o.drukarka = c.drukarka;
        const WynikWydruku wynik = kw->Test(&plik, &o);
        EXPECT_FALSE(wynik.udany) << c.opis;
        EXPECT_TRUE(wynik.przyczyna.contains(c.wPrzyczynie)) << c.opis << ": " << wynik.przyczyna.toStdString();
        // Only the PDF cases can leave a file, so only they are checked for one.
        if (!c.plikPdf.isEmpty()) {
            EXPECT_FALSE(QFile::exists(c.plikPdf)) << c.opis;
        }
    }
    // After all cases, the folder holds just the file made as the fake folder.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("plik")});

    // The same through a layout's own print call.
    IWygladWydruku* w = nowyWyglad();
    ASSERT_TRUE(w->WczytajZPliku(plik));
    OpcjeWydruku o;
    o.plikPdf = brak;
    // The list holds one null context. The failure expected here comes from the output path.
    const WynikWydruku wynik = w->DrukujListe({nullptr}, &o);
    EXPECT_FALSE(wynik.udany);
    EXPECT_TRUE(wynik.przyczyna.contains(brak)) << wynik.przyczyna.toStdString();
    w->zwolnij();
}

// A bill holds PESEL, NIP and account numbers: its file gets the mode any new file of the
// user gets, never wider.
TEST_F(Biblioteka, BillFileModeFollowsTheUmask) {
    // For each umask, the test sets the process-wide mask only around Test and restores it at
    // once, so later tests keep the old mask. The file's permission bits must equal 0666 with the
    // umask bits cleared: 077 gives 0600, 027 gives 0640 and 022 gives 0644.
    const auto* kw = static_cast<const IKlasaWygladuWydruku*>(klasa("WYGLADWYDRUKU"));
    ASSERT_NE(kw, nullptr);
    const QString plik = rachunekUZ();
    struct Case {
        mode_t umaska;
        mode_t tryb;
    };
    for (const Case& c : {Case{077, 0600}, Case{027, 0640}, Case{022, 0644}}) {
        OpcjeWydruku o;
        // The mask in three octal digits is part of the name, so each case writes its own file;
        // for example, umask 027 gives rachunek-027.pdf.
        o.plikPdf = dir_.filePath(QStringLiteral("rachunek-%1.pdf").arg(c.umaska, 3, 8, QChar(u'0')));
        const mode_t dawna = ::umask(c.umaska);
        const WynikWydruku wynik = kw->Test(&plik, &o);
        ::umask(dawna);
        ASSERT_TRUE(wynik.udany) << wynik.przyczyna.toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(o.plikPdf).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.tryb) << "umask " << std::oct << c.umaska;
    }
}

// The layout has two pages, so two contexts printed into one file give four pages: a on pages 1
// and 2, b on pages 3 and 4. The Rabat row has jesliJest="rabat", so it prints only where rabat is
// present, and b has none.
TEST_F(Biblioteka, TableOverPagesForEveryContext) {
    const QString plik = zapisz(dir_, "tabela.xml", R"x(<wygladWydruku nazwa="tabela">
      <strona><tabela><szerokosc kolumny="300"/><szerokosc/>
        <wiersz><pole><tekst>Pozycja</tekst></pole><pole><tekst>{klient}</tekst></pole></wiersz>
        <wiersz jesliJest="rabat"><pole><tekst>Rabat</tekst></pole><pole><tekst wyrownanie="prawo">{rabat:N2}</tekst></pole></wiersz>
      </tabela></strona>
      <strona><tabela wciecie="10"><szerokosc kolumny="50%"/><szerokosc kolumny="50%"/>
        <wiersz><pole><tekst>Suma</tekst></pole><pole><tekst wyrownanie="prawo">{suma:C}</tekst></pole></wiersz>
      </tabela></strona></wygladWydruku>)x");
    IWygladWydruku* w = nowyWyglad();
    ASSERT_TRUE(w->WczytajZPliku(plik));
    EXPECT_EQ(w->liczbaStron(), 2);
    IKontekstWydruku* a = nowyKontekst();
    a->UstawWartosc(QStringLiteral("klient"), QStringLiteral("Alfa"))
        ->UstawWartosc(QStringLiteral("rabat"), 12.5)
        ->UstawWartosc(QStringLiteral("suma"), 1234.6);
    IKontekstWydruku* b = nowyKontekst();
    b->UstawWartosc(QStringLiteral("klient"), QStringLiteral("Beta"))->UstawWartosc(QStringLiteral("suma"), 999);
    OpcjeWydruku o;
    o.plikPdf = dir_.filePath(QStringLiteral("tabela.pdf"));
    w->DrukujListe({a, b}, &o);
    const auto s = slowaPdf(o.plikPdf);
    ASSERT_NE(znajdz(s, QStringLiteral("Alfa"), 1), nullptr);
    ASSERT_NE(znajdz(s, QStringLiteral("12,50"), 1), nullptr);
    ASSERT_NE(znajdz(s, QStringLiteral("Beta"), 3), nullptr);
    EXPECT_EQ(znajdz(s, QStringLiteral("Rabat"), 3), nullptr);
    // Format C rounds 1234.6 to "1 235", and pdftotext splits that at the blank, so the last group
    // is searched. Its right edge is the page width less the indent of 10: 2090 units, about 592.4
    // pt.
    const Slowo* suma = znajdz(s, QStringLiteral("235"), 2);
    ASSERT_NE(suma, nullptr);
    EXPECT_NEAR(suma->x2, (2100 - 10) * kX, 1.5);
    ASSERT_NE(znajdz(s, QStringLiteral("999"), 4), nullptr);
    // The second column starts at x 300.
    EXPECT_NEAR(znajdz(s, QStringLiteral("Alfa"), 1)->x1, 300 * kX, 1.5);

    // Outside modes 1 and 3 every context is a document of its own.
    o.trybDrukowania = 0;
    // The first print, in the default mode, put both contexts into one file. In mode 0 the first
    // context goes to plikPdf and the second to the same name with "-2" before the extension.
    o.plikPdf = dir_.filePath(QStringLiteral("osobno.pdf"));
    w->DrukujListe({a, b}, &o);
    ASSERT_NE(znajdz(slowaPdf(o.plikPdf), QStringLiteral("Alfa")), nullptr);
    ASSERT_NE(znajdz(slowaPdf(dir_.filePath(QStringLiteral("osobno-2.pdf"))), QStringLiteral("Beta")), nullptr);
    a->zwolnij();
    b->zwolnij();
    w->zwolnij();
}

// The printable area runs from x 100 to x 2000. The two 400-unit columns are put against the right
// edge of that area, so the boxes end at 1600 and 2000. The description column is left of 1200.
TEST_F(Biblioteka, PrintsAFormTable) {
    const QString plik = zapisz(dir_, "formularz.xml", R"x(<wygladWydruku>
      <strona><dostepnyObszar minX="100" maxX="2000"><formularzTabela>
        <szerokosc kolumny="400"/><szerokosc kolumny="400"/>
        <naglowek><pole>Przychód</pole><pole>Koszty</pole></naglowek>
        <wiersz nr="1"><opis>Działalność gospodarcza</opis><pole typ="n">{przychod}</pole><pole typ="n">{koszty}</pole></wiersz>
        <wiersz nr="2"><opis>Najem</opis><pole typ="n" zero="nie">0</pole><pole/></wiersz>
      </formularzTabela></dostepnyObszar></strona></wygladWydruku>)x");
    IWygladWydruku* w = nowyWyglad();
    ASSERT_TRUE(w->WczytajZPliku(plik));
    IKontekstWydruku* k = nowyKontekst();
    k->UstawWartosc(QStringLiteral("przychod"), QStringLiteral("12345,6"))->UstawWartosc(QStringLiteral("koszty"), 250);
    OpcjeWydruku o;
    o.plikPdf = dir_.filePath(QStringLiteral("formularz.pdf"));
    w->Drukuj(k, &o);
    const auto s = slowaPdf(o.plikPdf);
    // Values stand right-aligned in their boxes, inset by 0.3 of the font height.
    const Slowo* przychod = znajdz(s, QStringLiteral("345,60"));
    ASSERT_NE(przychod, nullptr);
    // The inset is 0.3 of a 35-unit font height, so 10.5 units. Here 1589.5 units is about 450.6
    // pt. "12345,6" is a text value, formatted as the number 12 345,60, of which the last group is
    // searched.
    EXPECT_NEAR(przychod->x2, (1600 - 10.5) * kX, 1.5);
    const Slowo* koszty = znajdz(s, QStringLiteral("250,00"));
    ASSERT_NE(koszty, nullptr);
    EXPECT_NEAR(koszty->x2, (2000 - 10.5) * kX, 1.5);
    // Box labels are numbered across the rows; the zero of row 2 prints as nothing.
    EXPECT_NE(znajdz(s, QStringLiteral("1.")), nullptr);
    EXPECT_NE(znajdz(s, QStringLiteral("3.")), nullptr);
    EXPECT_EQ(znajdz(s, QStringLiteral("0,00")), nullptr);
    const Slowo* opis = znajdz(s, QStringLiteral("Najem"));
    ASSERT_NE(opis, nullptr);
    EXPECT_LT(opis->x2, 1200 * kX);
    k->zwolnij();
    w->zwolnij();
}

// Obcy is a context made by the host, whose klasa() is nullptr. Although it claims every name
// exists and answers "obcy", the layout treats it as empty, so "[{a}]" prints as "[]". It lives on
// the stack and its zwolnij does nothing.
TEST_F(Biblioteka, ForeignContextCountsAsEmpty) {
    struct Obcy : IKontekstWydruku {
        const Klasa* klasa() const override { return nullptr; }
        void zwolnij() override {}
        IKontekstWydruku* Init() override { return this; }
        IKontekstWydruku* UstawWartosc(const QString&, const QVariant&) override { return this; }
        QVariant Przetworz(const QString&) const override { return QStringLiteral("obcy"); }
        bool CzyJest(const QString&) const override { return true; }
        QString cProponowanaNazwa() const override { return {}; }
        void ustawProponowanaNazwa(const QString&) override {}
    } obcy;
    const QString plik = zapisz(dir_, "obcy.xml", "<wygladWydruku><strona><tekst>[{a}]</tekst></strona></wygladWydruku>");
    IWygladWydruku* w = nowyWyglad();
    ASSERT_TRUE(w->WczytajZPliku(plik));
    OpcjeWydruku o;
    o.plikPdf = dir_.filePath(QStringLiteral("obcy.pdf"));
    w->Drukuj(&obcy, &o);
    EXPECT_NE(znajdz(slowaPdf(o.plikPdf), QStringLiteral("[]")), nullptr);
    w->zwolnij();
}
