#include "returns/pitm/pages/PitMPage.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"

#include <initializer_list>
#include <utility>

namespace pitm {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

QString u8(const char* t) {
    return QString::fromUtf8(t);
}

using Linie = std::initializer_list<std::pair<double, const char*>>;

// Columns a to f of B.1 and B.2: left edge, width, heading lines (distance below the heading
// band's top) and the unit at the band's bottom.
struct Kolumna {
    double x, szer;
    Linie naglowek;
    const char* jednostka;
};

constexpr double kPasNaglowka = 180, kPasLiter = 30;
constexpr const char* kZlGr = "zł,  gr";

void glowkaTabeli(PageWriter& w, PageCursor& k, const char* zaokraglenie) {
    const Kolumna kolumny[] = {
        {165, 515, {{93, "Źródła przychodów"}}, nullptr},
        {680, 250, {{93, "Przychód"}}, kZlGr},
        {930, 250, {{80, "Koszty uzyskania"}, {105, "przychodów"}}, kZlGr},
        {1180, 250, {{80, "Dochód"}, {105, "(b-c)"}}, kZlGr},
        {1430, 250, {{80, "Strata"}, {105, "(c-b)"}}, kZlGr},
        {1680,
         250,
         {{30, "Należna zaliczka,"},
          {55, "w tym zaliczka"},
          {80, "pobrana przez"},
          {105, "płatnika (po"},
          {130, "zaokrągleniu do"},
          {155, zaokraglenie}},
         "     zł"},
    };
    const double gora = k.y;
    char litera = 'a';
    for (const Kolumna& c : kolumny) {
        w.box({c.x, gora - kPasNaglowka}, {c.x + c.szer, gora});
        for (const auto& [nizej, tekst] : c.naglowek)
            w.text({c.x, gora - nizej}, c.szer, 36, u8(tekst), Align::Centre);
        if (c.jednostka) w.text({c.x, gora - kPasNaglowka}, 230, 36, u8(c.jednostka), Align::Right);
    }
    for (const Kolumna& c : kolumny) {
        w.box({c.x, gora - kPasNaglowka - kPasLiter}, {c.x + c.szer, gora - kPasNaglowka});
        w.text({c.x, gora - kPasNaglowka - kPasLiter}, c.szer, 36, QString(QLatin1Char(litera++)), Align::Centre);
    }
    k.y -= kPasNaglowka + kPasLiter;
}

// Column left edges of b to f.
constexpr double kB = 680, kC = 930, kD = 1180, kE = 1430, kF = 1680;

// A position box of the grid, 250 wide at the column's left edge, holding its position's field.
// Advances (column f) go in whole złoty unless `groszy`; sums are computed.
void komorka(PageWriter& w, PageCursor& k, double x, double gora, double wys, bool wpisywana,
             bool groszy = false) {
    const int poz = k.position;
    w.positionBox({x, gora - wys}, {250, wys}, k.caption());
    const bool zaliczka = x == kF && !groszy;
    w.field(k, {{x + 20, gora - 75}, {210, 50}, {x + 10, gora - 75}, {230, 50}},
            {.typ = zaliczka ? 1 : 3, .dl = -1, .editable = wpisywana, .recordPosition = poz});
}

// The label column of a row: its box, the row number and the label lines.
void etykieta(PageWriter& w, double gora, double wys, int nr, Linie linie) {
    w.box({165, gora - wys}, {680, gora});
    w.text({170, gora - 30}, 495, 36, QString::number(nr) + u'.');
    for (const auto& [nizej, tekst] : linie)
        w.text({195, gora - nizej}, 475, 36, u8(tekst));
}

// Rows 1 to 4 of a part: pensions (revenue, income, advance), then three sources with all five
// columns; revenue, costs and advance are typed.
void wierszeZrodel(PageWriter& w, PageCursor& k) {
    const Linie etykiety[] = {
        {{30, "Renty krajowe i zagraniczne"}},
        {{30, "Najem lub dzierżawa"}},
        {{30, "Prawa majątkowe"}},
        {{30, "Inne źródła, niewymienione"}, {55, "w wierszach od 1 do 3"}},
    };
    int nr = 1;
    for (const Linie& l : etykiety) {
        const double y = k.y;
        etykieta(w, y, 80, nr, l);
        komorka(w, k, kB, y, 80, true);
        if (nr > 1) komorka(w, k, kC, y, 80, true);
        komorka(w, k, kD, y, 80, false);
        if (nr > 1) komorka(w, k, kE, y, 80, false);
        komorka(w, k, kF, y, 80, true);
        k.y -= 80;
        ++nr;
    }
}

void liniaPrzezStrone(PageWriter& w, double y) {
    w.line({165, y}, {1930, y});
}

void tytulCzesci(PageWriter& w, PageCursor& k, const char* tytul) {
    w.text({175, k.y - 40}, 1745, 46, u8(tytul));
    k.y -= 40;
}

// B.1 or B.2 down to its sum row: the title, the table's heading and the four source rows.
void czesc(PageWriter& w, PageCursor& k, const char* tytul, const char* zaokraglenie) {
    tytulCzesci(w, k, tytul);
    glowkaTabeli(w, k, zaokraglenie);
    wierszeZrodel(w, k);
}

} // namespace

void RysujPitM(PageWriter& w, zeznania::UstawieniaStron u, const StronaPitM& s) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k{sections::kSectionsTop, 1, 1};
    sections::FORMULARZNIPPESEL_1(w, k);
    w.text({175, 2580}, 0, 70, QStringLiteral("PIT/M"));
    k.y = 2575;
    // The title keeps its centre at 820 but starts at the frame's text edge: narrowed to a
    // width from 120 it would begin in the margin the printer does not print.
    w.text({175, 2455}, 1290, 60, QStringLiteral("INFORMACJA O DOCHODACH MAŁOLETNICH DZIECI,"), Align::Centre);
    w.text({175, 2395}, 1290, 60, QStringLiteral("PODLEGAJĄCYCH ŁĄCZNEMU OPODATKOWANIU Z DOCHODAMI RODZICÓW"),
           Align::Centre);
    w.text({320, 2335}, 580, 60, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    k.y -= 180;
    // The year comes from the set.
    w.positionBox({920, 2315}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    w.field(k, {{1040, 2320}, {260, 50}, {930, 2320}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = 2});
    k.y -= 160;
    w.shade({165, 365}, {1930, k.y}, okno.FormSzary);
    w.text({175, 2205}, 1745, 36, QStringLiteral("Załącznik do zeznania PIT-36."));
    w.text({175, 2180}, 1745, 36,
           QStringLiteral("Małżonkowie bez względu na sposób rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem) - składają odrębny załącznik PIT/M."));
    k.y -= 55;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2110}, 1745, s.rozmiarTytuluSekcji, QStringLiteral("A. DANE IDENTYFIKACYJNE"));
    k.y -= 70;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1950}, 1745, s.rozmiarTytuluSekcji,
           QStringLiteral("B. DOCHODY MAŁOLETNICH DZIECI, PODLEGAJĄCE ŁĄCZNEMU OPODATKOWANIU"));
    w.text({235, 1890}, 1685, s.rozmiarTytuluSekcji,
           QStringLiteral("Z DOCHODAMI RODZICÓW, LUB STRATY ZE ŹRÓDEŁ PRZYCHODÓW"));
    k.y -= 120;
    liniaPrzezStrone(w, k.y);

    czesc(w, k, "B.1. DOCHODY / STRATY MAŁOLETNICH DZIECI 1)", "pełnych złotych)");
    {
        const double y = k.y;
        etykieta(w, y, 80, 5, {{30, "RAZEM"}, {55, "Suma kwot z wierszy od 1 do 4."}});
        for (double x : {kB, kC, kD, kF})
            komorka(w, k, x, y, 80, false);
        k.y -= 80;
    }
    liniaPrzezStrone(w, k.y);

    czesc(w, k, "B.2. DOCHODY / STRATY MAŁOLETNICH DZIECI 2)", "pełnych złotych 3))");
    {
        // The sums over the whole row, income and advance in the upper half, their halves in
        // the lower; the boxes of the revenue and costs fields reach down over the halves.
        const double y = k.y;
        etykieta(w, y, 160, 5,
                 {{30, "RAZEM"},
                  {55, "W poz. 46-49 należy wpisać sumę kwot"},
                  {80, "z wierszy od 1 do 4."},
                  {115, "W poz. 50 należy wpisać połowę kwoty z poz. 48."},
                  {150, "W poz. 51 należy wpisać połowę kwoty z poz. 49."}});
        for (double x : {kB, kC}) {
            const int poz = k.position;
            w.positionBox({x, y - 160}, {250, 160}, k.caption());
            w.field(k, {{x + 20, y - 75}, {210, 50}, {x + 10, y - 155}, {230, 130}},
                    {.typ = 3, .dl = -1, .editable = false, .recordPosition = poz});
        }
        komorka(w, k, kD, y, 80, false);
        komorka(w, k, kF, y, 80, false);
        komorka(w, k, kD, y - 80, 80, false);
        // Half the advance keeps its groszy.
        komorka(w, k, kF, y - 80, 80, false, true);
        k.y -= 160;
    }
    liniaPrzezStrone(w, k.y);

    tytulCzesci(w, k, "B.3. DOCHODY I NALEŻNA ZALICZKA OD DOCHODÓW MAŁOLETNICH DZIECI");
    w.box({235, 365}, {1430, k.y});
    w.text({245, 440}, 1175, 36,
           QStringLiteral("Dochody małoletnich dzieci podlegające łącznemu opodatkowaniu oraz należna zaliczka"));
    w.text({245, 415}, 1175, 36, u8(s.instrukcjaPoz52));
    w.text({245, 390}, 1175, 36, u8(s.instrukcjaPoz53));
    w.text({245, 365}, 1175, 36,
           QStringLiteral("Kwoty z poz. 52 i 53 należy przenieść do odpowiednich pozycji zeznania PIT-36."));
    for (const auto& [x, opis] : {std::pair{kE, ".Kwota dochodu"}, std::pair{kF, ".Kwota zaliczki"}}) {
        const int poz = k.position;
        w.positionBox({x, 365}, {250, 105}, k.caption(QString::fromLatin1(opis)));
        w.field(k, {{x + 20, 395}, {210, 50}, {x + 10, 395}, {230, 50}},
                {.typ = 3, .dl = -1, .editable = false, .recordPosition = poz});
    }
    for (double x : {kE, kF})
        w.text({x, 365}, 230, 36, u8(kZlGr), Align::Right);
    k.y -= 145;

    const struct {
        const char *znak, *tekst;
    } objasnienia[] = {
        {"1)", "Część B.1. wypełnia się, jeżeli prawo pobierania pożytków z dochodu dziecka (dzieci) przysługuje tylko jednemu z rodziców."},
        {"2)", "Część B.2. wypełnia się, jeżeli prawo pobierania pożytków z dochodu dziecka (dzieci) przysługuje obojgu rodzicom."},
        {"3)", s.objasnienie3},
    };
    for (const auto& o : objasnienia) {
        w.text({165, k.y}, 1720, 36, QString::fromLatin1(o.znak));
        w.text({200, k.y}, 1720, 36, u8(o.tekst));
        k.y -= 35;
    }
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT/M"), 7, 1, 1);
}

void ZmianaPitM(int strona, int pole) {
    if (engine::Formularz* p1 = engine::session().F.value(0)) sections::ZMIANAFORMULARZNIPPESEL_1(*p1, pole);
    engine::ZmianaStrony(1, strona, pole);
}

std::unique_ptr<engine::Formularz> ZrobPitM(const StronaPitM& s, engine::TXGrupaZakladek* z,
                                            engine::ZakladkaStrony* zz, zeznania::UstawieniaStron u,
                                            engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony, z, zz, [u, &s](engine::PageWriter& w) { RysujPitM(w, u, s); }, uklad, ZmianaPitM);
}

} // namespace pitm
