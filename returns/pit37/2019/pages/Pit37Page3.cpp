#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/PolaUlgiNaDzieci.h"
#include "returns/common/WpisanyJedenProcent.h"
#include "returns/pit37/pages/Pit37Czesci.h"
#include "returns/pit37/2019/pages/Pit37Pages.h"
#include "returns/pit37/2019/open/Pit37Opener.h"

namespace pit37 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Each row holds its height, then text lines given as (offset below the row top, text), then one
// cell spec per column. The offset of the last line equals the row height, 80 or 105, so the
// lowest line sits on the row's bottom edge. Rows with one cell spec give only the first column,
// while rows with two describe both the taxpayer's and the spouse's cells.
const QList<WierszKwot>& czescE() {
    static const QList<WierszKwot> r{
        {80,
         {{30, "Składki na ubezpieczenia społeczne"},
          {55, "Odliczenie podatnika nie może przekroczyć kwoty z poz. 71."},
          {80, "Odliczenie małżonka nie może przekroczyć kwoty z poz. 104."}},
         {{.okno = 1}, {.edycja = Kto::Wspolnie, .okno = 1}}},
        {80,
         {{30, "Odliczenia - wykazane w części B załącznika PIT/O"},
          {55, "Odliczenie podatnika nie może przekroczyć kwoty z poz. 71 pomniejszonej o kwotę z poz. 106."},
          {80, "Odliczenie małżonka nie może przekroczyć kwoty z poz. 104 pomniejszonej o kwotę z poz. 107."}},
         {kKwota, {.edycja = Kto::Wspolnie}}},
        {80,
         {{30, "Ulga odsetkowa - wykazana w części B.1. załącznika PIT/D"},
          {55, "Odliczenie nie może przekroczyć sumy kwot z poz. 71 i 104 pomniejszonej o "},
          {80, "kwoty z poz. 106, 107, 108, 109."}},
         {kKwota}},
        {80,
         {{30, "Dochód po odliczeniach"},
          {80, "Od sumy kwot z poz. 71 i 104 należy odjąć kwoty z poz. 106, 107, 108, 109 i 110."}},
         {kWynik}},
        {80,
         {{30, "Odliczenia mieszkaniowe - wykazane w części B.3. załącznika PIT/D"},
          {55, "Odliczenia nie mogą przekroczyć kwoty z poz. 111. Nadwyżka odliczeń ponad kwotę z poz. 111"},
          {80, "podlega odliczeniu w następnych latach."}},
         {kKwota}},
    };
    return r;
}

// The first row is 105 tall because it carries four text lines at 30, 55, 80 and 105 instead of
// three.
const QList<WierszKwot>& czescF() {
    static const QList<WierszKwot> r{
        {105,
         {{30, "Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)"},
          {55, "Jeżeli w poz. 6 zaznaczono kwadrat nr 1, należy wpisać kwotę z poz. 111 pomniejszoną o kwotę"},
          {80, "z poz. 112."},
          {105, "W pozostałych przypadkach należy wpisać połowę kwoty obliczonej jako różnica kwot z poz. 111 i 112."}},
         {kWynik}},
        {80,
         {{30, "Obliczony podatek - zgodnie z art. 27 ust. 1 ustawy"},
          {55, "Podatek od podstawy z poz. 113; jeżeli w poz. 6 zaznaczono kwadrat nr 2, 3 lub 4, tak obliczony"},
          {80, "podatek należy pomnożyć przez dwa; jeżeli wynik jest liczbą ujemną, należy wpisać 0."}},
         {{.edycja = Kto::Nie, .zera = Kto::Tak}}},
        {80, {{30, "Doliczenia do podatku"}}, {kKwota}},
    };
    return r;
}

const QList<WierszKwot>& czescG() {
    static const QList<WierszKwot> r{
        {80,
         {{30, "Składki na ubezpieczenie zdrowotne"},
          {80, "Suma odliczanych kwot nie może przekroczyć sumy kwot z poz. 114 i 115."}},
         {{.okno = 2}, {.edycja = Kto::Wspolnie, .okno = 2}}},
        // The spouse's PIT/O deduction is typed in every settlement mode.
        {80,
         {{30, "Odliczenia - wykazane w części C załączniku PIT/O"},
          {55, "Suma odliczonych kwot nie może przekroczyć sumy kwot z poz. 114 i 115 pomniejszonej o sumę", 1185},
          {80, "kwot z poz. 116 i 117.", 1185}},
         {kKwota, kKwota}},
        {80,
         {{30, "Podatek po odliczeniach"},
          {80, "Od sumy kwot z poz. 114 i 115 należy odjąć sumę kwot z poz. 116, 117, 118 i 119.", 1185}},
         {kWynik}},
        {80,
         {{30, "Odliczenia mieszkaniowe - wykazane w części C.2. załącznika PIT/D"},
          {55, "Odliczenia nie mogą przekroczyć kwoty z poz. 120. Nadwyżka odliczeń ponad kwotę z poz. 120"},
          {80, "podlega odliczeniu w następnych latach."}},
         {kKwota}},
    };
    return r;
}

const QList<WierszKwot>& czescH() {
    static const QList<WierszKwot> r{
        {80,
         {{30, "Podatek należny (po zaokrągleniu do pełnych złotych)"},
          {80, "Od kwoty z poz. 120 należy odjąć kwotę z poz. 121."}},
         {{.calkowite = true, .edycja = Kto::Nie}}},
        {80,
         {{30, "Różnica pomiędzy podatkiem należnym a sumą zaliczek pobranych przez płatników - DO ZAPŁATY"},
          {55, "Od kwoty z poz. 122 należy odjąć sumę kwot z poz. 72 i 105. Jeżeli różnica jest liczbą ujemną,"},
          {80, "należy wpisać 0."}},
         {{.calkowite = true, .edycja = Kto::Nie, .zera = Kto::Tak}}},
        {80,
         {{30, "Różnica pomiędzy sumą zaliczek pobranych przez płatników, a podatkiem należnym - NADPŁATA"},
          {55, "Od sumy kwot z poz. 72 i 105 należy odjąć kwotę z poz. 122. Jeżeli różnica jest liczbą ujemną,"},
          {80, "należy wpisać 0."}},
         {{.calkowite = true, .edycja = Kto::Nie, .zera = Kto::Tak}}},
    };
    return r;
}

// Every row but the last sets .puste along with .zera, and the spouse's cells tie both to
// Kto::Wspolnie.
const QList<WierszKwot>& czescI() {
    static const QList<WierszKwot> r{
        {80,
         {{30, "Składki na ubezpieczenia społeczne i zdrowotne 3)"}},
         {{.zera = Kto::Tak, .puste = Kto::Tak},
          {.edycja = Kto::Wspolnie, .zera = Kto::Wspolnie, .puste = Kto::Wspolnie}}},
        {105,
         {{30, "Różnica między kwotą przysługującego odliczenia a kwotą odliczoną w zeznaniu podatkowym 4)"},
          {80, "Podatnik - od sumy kwot z poz. 7 części E załącznika PIT/O należy odjąć kwotę z poz. 41 tego załącznika."},
          {105, "Małżonek - od sumy kwot z poz. 8 części E załącznika PIT/O należy odjąć kwotę z poz. 42 tego załącznika."}},
         {{.edycja = Kto::Nie, .zera = Kto::Tak, .puste = Kto::Tak},
          {.edycja = Kto::Nie, .zera = Kto::Wspolnie, .puste = Kto::Wspolnie}}},
        {80,
         {{30, "Przysługująca kwota różnicy 5)"},
          {80, "Suma kwot z poz. 127 i 128 nie więcej niż suma kwot z poz. 125 i 126."}},
         {{.edycja = Kto::Nie, .zera = Kto::Tak, .puste = Kto::Tak}}},
        {80, {{30, "Łączna kwota zwrotu"}, {80, "Suma kwot z poz. 124 i 129."}}, {{.edycja = Kto::Nie, .zera = Kto::Tak}}},
    };
    return r;
}

constexpr const char* kPrzypis3[] = {
    "Należy wpisać kwotę składek, o których mowa w art. 26 ust. 1 pkt 2 i 2a oraz art. 27b ust. 1 i 2 ustawy, tj. zapłaconych w roku podatkowym i podlegających",
    "odliczeniu (wykazanych przez płatnika lub samodzielnie wpłaconych do ZUS lub zagranicznych systemów ubezpieczeń), pomniejszonych o składki odliczone",
    "w PIT-36L, w PIT-28 lub wykazane jako odliczone w PIT-16A lub PIT-19A. W przypadku obojga rodziców, opiekunów prawnych dziecka, rodziców zastępczych,",
    "którzy pozostają w związku małżeńskim przez cały rok podatkowy, należy wypełnić zarówno poz. 125 jak i poz. 126. Zasada ta obejmuje również podatnika,",
    "który zawarł związek małżeński przed rozpoczęciem roku podatkowego, a jego małżonek zmarł w trakcie roku podatkowego",
};

} // namespace

void RysujPit37_3(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 630}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // The cursor starts at 2735, the top edge of the shaded area drawn just above.
    PageCursor k{2735, 106, 1};

    w.text({175, k.y - 55}, 1700, 56, QStringLiteral("E. ODLICZENIA OD DOCHODU"));
    // Worked numbers for part E: the heading text goes at 2680, the column header spans 2685 to
    // 2735, and after k.y -= 50 the rows start at 2685.
    sections::glowkaKolumnOsob(w, k.y - 50, k.y, k.y - 28, k.y - 50);
    k.y -= 50;
    wierszeKwot(w, k, czescE(), u.wspolnie);

    w.text({175, k.y - 55}, 1745, 56, QStringLiteral("F. OBLICZENIE PODATKU"));
    w.text({1680, k.y - 55}, 230, 36, QStringLiteral(" zł, gr"), Align::Right);
    k.y -= 50;
    // The top of row 113 is saved before wierszKwot moves the cursor down. This lets the "zł"
    // label be placed 30 below it, where the heading's " zł, gr" would otherwise cover a
    // whole-złoty figure.
    const double gora113 = k.y;
    wierszKwot(w, k, czescF()[0], u.wspolnie);
    w.text({1680, gora113 - 30}, 230, 36, QStringLiteral("zł"), Align::Right);
    // Part F's rows are drawn one at a time with wierszKwot instead of through wierszeKwot, so
    // that gora113 can be captured between them.
    wierszKwot(w, k, czescF()[1], u.wspolnie);
    wierszKwot(w, k, czescF()[2], u.wspolnie);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 60}, 1700, 56, QStringLiteral("G. ODLICZENIA OD PODATKU"));
    sections::glowkaKolumnOsob(w, k.y - 60, k.y, k.y - 30, k.y - 60);
    k.y -= 60;
    wierszeKwot(w, k, czescG(), u.wspolnie);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("H. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"));
    w.text({1680, k.y - 60}, 230, 36, QStringLiteral("     zł"), Align::Right);
    k.y -= 60;
    wierszeKwot(w, k, czescH(), u.wspolnie);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("I. DODATKOWY ZWROT Z TYTUŁU ULGI NA DZIECI"));
    k.y -= 60;
    // The column header straddles the lowered cursor, from 30 below to 30 above it. The next step
    // then drops the cursor another 30, so part I's rows start 90 below the section's top.
    sections::glowkaKolumnOsob(w, k.y - 30, k.y + 30, k.y, k.y - 30);
    k.y -= 30;
    wierszeKwot(w, k, czescI(), u.wspolnie);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    sections::FORMULARZINFORMACJEODOCHODACHART45UST3C_DWIELINIE(w, k, u.styl(), QStringLiteral("J"));
    // The 40-unit gap leaves room under part J, and the "3)" marker shares its baseline with the
    // first footnote line.
    k.y -= 40;
    w.text({165, k.y - 30}, 1765, 36, QStringLiteral("3)"));
    // One paragraph, narrowed to the form's right edge.
    QList<PageWriter::Line> przypis;
    // The count of 5 is the number of lines in kPrzypis3. Lines are spaced 30 apart, starting 30
    // below the cursor. The strings are const char* and hold Polish letters, so they are read with
    // fromUtf8.
    for (int i = 0; i < 5; ++i)
        przypis.append({{200, k.y - 30 - 30.0 * i}, QString::fromUtf8(kPrzypis3[i])});
    // With x = 200 and width 1720, the paragraph ends at 1920, inside the shaded area's right edge
    // of 1930.
    w.paragraph(przypis, 1720, 36);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-37"), 26, 3, kStron);
}

bool USTAWPOLADZIECIPIT37() {
    // 125 is the first of the child-relief positions that this page shows.
    return zeznania::ustawPolaUlgiNaDzieci(125);
}

std::unique_ptr<engine::Formularz> ZROBPIT37_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    auto p = std::make_unique<engine::Formularz>(kPolStrony3, 2100, 2950, 800, 1123, z, zz);
    const engine::PageLayout l = engine::buildPage(*p, [u](PageWriter& w) { RysujPit37_3(w, u); });
    if (uklad) *uklad = l;
    p->Zmiana = [](int strona, int pole, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
        // The change block ignores the tab group and page-tab arguments. It forwards the page and
        // field with the fixed first position 125 and a 0.
        zmianaStronyUlgi(strona, pole, 125, 0);
    };
    p->NaZmianePola = [](int strona, int pole, int, engine::TXGrupaZakladek*) { NaZmianePolaPit37(strona, pole); };
    return p;
}

} // namespace pit37
