/*
 * Lays out page 6: the end of part M, whose fields run from 330, and then parts N, O and P. Each
 * of those three parts draws a double rule, a title with optional note lines, and one month frame
 * for the taxpayer and one for the spouse. czescMiesieczna draws one part from a CzescMiesieczna
 * description. RysujPit36_6 gives it the three descriptions in order, so the frames take their
 * positions after part M's last field.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pit36/2018/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36Rows.h"

namespace pit36::rok2018 {

using engine::PageCursor;
using engine::PageWriter;
using wiersze::Kolumna;
using wiersze::PoleWiersza;
using wiersze::Wiersz;

namespace {

// The end of part M: the flat-rate taxes open the calculators (97 the uncollected tax, 99 the
// foreign revenue; the spouse's 99 jointly only), the rest is the computation's, zeros shown.
QList<Wiersz> koniecM(bool ws) {
    // wierszRozliczenia builds a whole-width settlement row from a title and its formula text.
    const auto doZaplaty = wiersze::wierszRozliczenia;
    // Positions 330-331, 332-333, 334-335 and 336-337, then 338 to 341 for the four settlement
    // rows. The formulas quote these, for example 339 = 338 minus 327.
    return {
        {80,
         {{30, QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek ten nie")},
          {55, QStringLiteral("został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. 332-335 oraz w części N")},
          {80, QStringLiteral("(po zaokrągleniu do pełnych złotych 9))")}},
         {{.sumator = 97}, {.kolumna = Kolumna::Malzonek, .editable = ws, .sumator = 97}}},
        {80,
         {{30, QStringLiteral("Zryczałtowany podatek obliczony od przychodów (dochodów), o którym mowa w art. 30a ust. 1 pkt 1-5")},
          {55, QStringLiteral("ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej")}},
         {{.sumator = 99}, {.kolumna = Kolumna::Malzonek, .editable = ws, .sumator = ws ? 99 : 0}}},
        {80,
         {{30, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote)")},
          {55, QStringLiteral("Kwota z poz. 334 nie może przekroczyć kwoty z poz. 332 (podatnik).")},
          {80, QStringLiteral("Kwota z poz. 335 nie może przekroczyć kwoty z poz. 333 (małżonek).")}},
         {{.sumator = 99}, {.kolumna = Kolumna::Malzonek, .editable = ws, .sumator = ws ? 99 : 0}}},
        {105,
         {{30, QStringLiteral("Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą")},
          {55, QStringLiteral("(po zaokrągleniu do pełnych złotych 9))")},
          {80, QStringLiteral("Od kwoty z poz. 332 należy odjąć kwotę z poz. 334.")},
          {105, QStringLiteral("Od kwoty z poz. 333 należy odjąć kwote z poz. 335.")}},
         {{.editable = false, .zerowpis = true, .glebokosc = 100},
          {.kolumna = Kolumna::Malzonek, .editable = false, .zerowpis = true, .glebokosc = 100}}},
        doZaplaty("KWOTA DO ZAPŁATY", "Od sumy kwot z poz. 215, 329, 330, 331, 336 i 337 należy odjąć kwotę z poz. 328. Jeżeli wynik jest liczbą ujemną, należy wpisać 0."),
        doZaplaty("KWOTA DO ZAPŁATY POMNIEJSZONA O PRZYSŁUGUJĄCĄ KWOTĘ RÓŻNICY",
                  "Od kwoty z poz. 338 należy odjąć kwotę z poz. 327. Jeżeli wynik jest liczbą ujemną, należy wpisać 0."),
        doZaplaty("NADPŁATA", "Od kwoty z poz. 328 należy odjąć sumę kwotę z poz. 215, 329, 330, 331, 336 i 337. Jeżeli wynik jest liczbą ujemną, należy wpisać 0."),
        doZaplaty("ŁĄCZNA KWOTA ZWROTU", "Od sumy kwot z poz. 327 i 340 należy odjąć kwotę z poz. 338. Jeżeli wynik jest liczbą ujemną, należy wpisać 0."),
    };
}

// A part of two persons' month frames under a double rule 5 apart.
struct CzescMiesieczna {
    QString tytul;
    // Note lines printed under the title, possibly none.
    QStringList uwaga;
    QString osoba; // the sections' title before " - PODATNIK" / " - MAŁŻONEK", without its number
    QString litera;
    QString opis;
    // Passed to the month frames as their quarters option; only part P sets it.
    bool kwartaly;
};

// Every step moves k down, so the frames of later parts start under the spouse's frame of the one
// before.
void czescMiesieczna(PageWriter& w, PageCursor& k, const CzescMiesieczna& c, bool ws) {
    w.line({165, k.y}, {1930, k.y});
    k.y -= 5;
    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 55}, 1745, 60, c.tytul);
    k.y -= 55;
    for (int i = 0; i < c.uwaga.size(); ++i) {
        w.text({245, k.y - 30}, 1675, 36, c.uwaga[i]);
        // The first note line moves the cursor 25 and each later one 30; part N's two lines drop
        // 55.
        k.y -= i == 0 ? 25 : 30;
    }
    const QString osoby[] = {QStringLiteral("PODATNIK"), QStringLiteral("MAŁŻONEK")};
    for (int i = 0; i < 2; ++i) {
        w.line({165, k.y}, {1930, k.y});
        w.text({175, k.y - 45}, 1745, 46,
               c.litera + QStringLiteral(".") + QString::number(i + 1) + QStringLiteral(". ") + c.osoba +
                   QStringLiteral(" - ") + osoby[i]);
        k.y -= 45;
        sections::MonthFrameOptions o = wiersze::kMiesiace;
        o.quarters = c.kwartaly;
        // The taxpayer's frame is always editable; the spouse's only when the return is joint.
        o.editable = i == 0 || ws;
        sections::FORMULARZRAMKAZMIESIACAMI(w, k, c.opis, o);
    }
}

} // namespace

void RysujPit36_6(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 245}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // Numbering resumes at 330, after page 5's last field, 329.
    PageCursor k{2735, 330, 1};
    wiersze::wiersze(w, k, koniecM(u.wspolnie));
    // Shared by part P's title and its person subsections; the title gets a letter prefix and a
    // trailing space, the subsections a number.
    const QString zaliczki = QStringLiteral("NALEŻNE ZALICZKI, O KTÓRYCH MOWA W ART. 44 UST. 1a, 1c i 7 USTAWY");
    const CzescMiesieczna czesci[] = {
        {QStringLiteral("N. ZRYCZAŁTOWANY PODATEK DOCHODOWY, O KTÓRYM MOWA W ART. 44 UST. 1b USTAWY"),
         {QStringLiteral("Wypełniają osoby niemające miejsca zamieszkania na terytorium Rzeczypospolitej Polskiej uzyskujące przychody, o których mowa w art. 29"),
          QStringLiteral("ustawy, bez pośrednictwa płatników.")},
         QStringLiteral("ZRYCZAŁTOWANY PODATEK DOCHODOWY"), QStringLiteral("N"), QStringLiteral("Kwota podatku"),
         false},
        {QStringLiteral("O. ODSETKI NALICZONE ZGODNIE Z ART. 22e UST. 1 PKT 4 i UST. 2 USTAWY"), {},
         QStringLiteral("ODSETKI"), QStringLiteral("O"), QStringLiteral("Kwota odsetek"), false},
        {QStringLiteral("P. ") + zaliczki + QStringLiteral(" "), {}, zaliczki, QStringLiteral("P"),
         QStringLiteral("Należna zaliczka"), true},
    };
    for (const CzescMiesieczna& c : czesci)
        czescMiesieczna(w, k, c, u.wspolnie);
    sections::NUMERSTRONY(w, u.styl(), kKodFormularza, kWariant, 6, kStron);
}

} // namespace pit36::rok2018
