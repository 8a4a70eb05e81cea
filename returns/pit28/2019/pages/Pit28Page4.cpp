/*
 * Lays out page 4 of the 2019 PIT-28 form from top to bottom. Parts L, O, Q and R are drawn here,
 * while parts M, N and P come from shared section writers, with a separator between each part.
 * Every writer takes the same PageWriter and PageCursor and draws relative to the cursor's y. Each
 * helper here lowers y by the height it drew, so the call order in RysujPit28_4 is the order on
 * paper. ZROBPIT28_4 wraps this drawing together with a change hook that records the one-percent
 * entry before passing the change on.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WpisanyJedenProcent.h"
#include "returns/pit28/2019/Pit28Rok.h"
#include "returns/pit28/2019/pages/Pit28Pages.h"

namespace pit28 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Left edges of the six 235-wide month columns, plus the right edge 1930. Column i spans
// kKolumnyL[i] to kKolumnyL[i+1], so a row built from this table can hold at most six headings.
constexpr double kKolumnyL[] = {520, 755, 990, 1225, 1460, 1695, 1930};

// One header row (30 high) and one amount row (80 high) of the month table.
void miesiaceL(PageWriter& w, PageCursor& k, const QStringList& naglowki) {
    w.box({165, k.y - 30}, {520, k.y});
    w.text({165, k.y - 30}, 355, 36, QStringLiteral("Miesiące"), Align::Centre);
    // Each heading gets its own box. With five headings, as for VII to XI, the sixth column gets
    // no box and no amount frame.
    for (int i = 0; i < naglowki.size(); ++i) {
        w.box({kKolumnyL[i], k.y - 30}, {kKolumnyL[i + 1], k.y});
        w.text({kKolumnyL[i], k.y - 30}, 235, 36, naglowki[i], Align::Centre);
    }
    k.y -= 30;
    w.box({165, k.y - 80}, {520, k.y});
    w.text({175, k.y - 30}, 319, 36, QStringLiteral("Kwota ryczałtu"));
    // One editable amount frame goes under each heading, so the two calls from czescL give eleven
    // monthly frames: six plus five, the positions that the sum row below adds up.
    for (int i = 0; i < naglowki.size(); ++i) {
        w.box({kKolumnyL[i], k.y - 80}, {kKolumnyL[i + 1], k.y});
        w.framed(k, {kKolumnyL[i], k.y - 80}, {235, 80}, QStringLiteral("."), {.typ = 3, .dl = -1, .editable = true});
    }
    k.y -= 80;
}

void czescL(PageWriter& w, PageCursor& k) {
    struct Linia4 {
        double x, szerokosc, rozmiar, krok;
        const char* tekst;
    };
    const Linia4 naglowek[] = {
        {175, 1745, 56, 50, "L. KWOTY RYCZAŁTU, OBLICZONE I WYKAZANE PRZEZ PODATNIKA W EWIDENCJI"},
        {235, 1685, 56, 50, "PRZYCHODÓW W POSZCZEGÓLNYCH MIESIĄCACH (KWARTAŁACH) A TAKŻE"},
        {235, 1685, 56, 50, "OBLICZONE PRZEZ PODATNIKA, O KTÓRYM MOWA W ART. 15 UST. 3 USTAWY"},
        {235, 1685, 45, 60, "(PO DOKONANYCH ODLICZENIACH) 13)"},
    };
    // Every heading line is placed 60 below the cursor and then moves it by its own krok. The
    // three size-56 lines step 50 and the size-45 line steps 60, so the cursor drops 210 before
    // the rule.
    for (const Linia4& l : naglowek) {
        w.text({l.x, k.y - 60}, l.szerokosc, l.rozmiar, QString::fromUtf8(l.tekst));
        k.y -= l.krok;
    }
    // The rule closes the heading across the full table width, 165 to 1930.
    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 45}, 1015, 46, QStringLiteral("L.1. OD STYCZNIA DO LISTOPADA (ALBO ZA I, II i III KWARTAŁ)"));
    w.text({1200, k.y - 45}, 400, 36, QStringLiteral("(Po zaokrągleniu do pełnych złotych)"));
    k.y -= 45;
    // The first row holds January to June and the second July to November. December is entered on
    // its own in L.2.
    miesiaceL(w, k,
              {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III / I kwartał"), QStringLiteral("IV"),
               QStringLiteral("V"), QStringLiteral("VI / II kwartał")});
    miesiaceL(w, k,
              {QStringLiteral("VII"), QStringLiteral("VIII"), QStringLiteral("IX / III kwartał"), QStringLiteral("X"),
               QStringLiteral("XI")});

    w.box({165, k.y - 80}, {1460, k.y});
    w.text({175, k.y - 30}, 1175, 36,
           QStringLiteral("Łączna kwota ryczałtu od stycznia do listopada (lub za I, II i III kwartał)"));
    w.text({175, k.y - 80}, 1175, 36, QStringLiteral("Suma kwot z poz. od 125 do 135 lub z poz. 127, 130 i 133."));
    // The total frame is not editable: the computation fills it with the sum of the rounded
    // monthly amounts.
    w.framed(k, {1460, k.y - 80}, {470, 80}, QStringLiteral("."), {.typ = 3, .dl = -1, .editable = false});
    k.y -= 80;

    w.text({175, k.y - 60}, 1700, 46, QStringLiteral("L.2. ZA GRUDZIEŃ (ALBO ZA IV KWARTAŁ)"));
    w.box({900, k.y - 80}, {1460, k.y});
    w.text({910, k.y - 40}, 475, 36, QStringLiteral("Kwota ryczałtu (po zaokrągleniu do pełnych"));
    w.text({910, k.y - 80}, 475, 36, QStringLiteral("złotych)"));
    // December's frame is editable and stays out of the total above it.
    w.framed(k, {1460, k.y - 80}, {470, 80}, QStringLiteral("."), {.typ = 3, .dl = -1, .editable = true});
    k.y -= 80;
}

void czescO(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("O. INFORMACJA O ZAŁĄCZONYCH FORMULARZACH"));
    k.y -= 60;
    w.text({235, k.y - 30}, 1695, 36,
           QStringLiteral("W poz. od 143 do 146 i w poz. 150 należy podać liczbę dołączonych załączników. Poz. 147 i 148 wypełniają podatnicy, którzy załącznik PIT/D"));
    // The second instruction line sits only 25 below the first, closer than the 30 used after it.
    k.y -= 25;
    w.text({235, k.y - 30}, 1695, 36,
           QStringLiteral("dołączyli do innego niż składane zeznanie. Jeśli w poz. 147 zaznaczono kwadrat nr 2, należy również wypełnić poz. 149."));
    k.y -= 30;

    liczbyZalacznikow(w, k,
                      {QStringLiteral(". PIT/O"), QStringLiteral(". PIT/D"), QStringLiteral(". PIT-2K"),
                       QStringLiteral(". PIT-28/B")});

    wierszePitDISprawozdania(w, k, QStringLiteral("Identyfikator podatkowy, nazwisko i imię małżonka oraz urząd,"),
                             QStringLiteral("do którego został złożony załącznik PIT/D"));
}

void czescQ(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 55}, 1745, 55, QStringLiteral("Q. INFORMACJE DODATKOWE"));
    w.text({800, k.y - 55}, 1745, 36, QStringLiteral("(należy zaznaczyć właściwe kwadraty)"));
    k.y -= 60;
    // Kept before the caption is made, so both check fields below record into the one position
    // this box is captioned with. They are told apart by sub 1 and sub 2 rather than each taking a
    // position of its own.
    const int info = k.position;
    w.positionBox({235, k.y - 130}, {1695, 130}, k.caption(QStringLiteral(". Informacje dodatkowe")));
    w.text({295, k.y - 75}, 1745, 36,
           QStringLiteral("1. podatnik wybrał kwartalny sposób ryczałtu na podstawie art. 21 ust. 1a ustawy"));
    w.text({295, k.y - 120}, 1745, 36,
           QStringLiteral("2. podatnik wybrał metodę ustalania daty powstania przychodów na podstawie art. 14 ust. 1j ustawy o podatku dochodowym"));
    // The two options differ only in their height below the box top (60 and 105) and in recordSub.
    w.field(k, {{265, k.y - 60}, {20, 20}, {245, k.y - 75}, {1675, 50}},
            {.typ = 22, .dl = 1, .editable = true, .recordPosition = info, .recordSub = 1});
    w.field(k, {{265, k.y - 105}, {20, 20}, {245, k.y - 120}, {1675, 50}},
            {.typ = 22, .dl = 1, .editable = true, .recordPosition = info, .recordSub = 2});
    k.y -= 130;
}

void czescR(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 55}, 1745, 55, QStringLiteral("R. RACHUNEK OSOBISTY WŁAŚCIWY DO ZWROTU NADPŁATY"));
    w.text({235, k.y - 75}, 1695, 36,
           QStringLiteral("Jeżeli z zeznania wynika nadpłata w tej części można wskazać rachunek bankowy lub w spółdzielczej kasie oszczędnościowo-kredytowej (SKOK),"));
    w.text({235, k.y - 100}, 1695, 36,
           QStringLiteral("inny niż związany z prowadzoną działalnością gospodarczą, na który ma nastąpić jej zwrot. Podaje się rachunek, którego posiadaczem"));
    w.text({235, k.y - 125}, 1695, 36, QStringLiteral("(współposiadaczem) jest podatnik."));
    // The cursor moves only once, after the three instruction lines, landing at the bottom of the
    // last one before the account rows.
    k.y -= 125;
    sections::wierszRachunku(
        w, k,
        QStringLiteral(". Posiadacz rachunku (należy wskazać imię i nazwisko posiadacza, a w przyp., gdy jest to rk wspólny - imiona i nazwiska wszyst. współposiadaczy)"));
    sections::wierszRachunku(
        w, k,
        QStringLiteral(". Kraj siedziby banku (oddziału) (uzupełnić wyłącznie, gdy wskazano rachunek zagraniczny)"));
    sections::numerRachunku(
        w, k, QStringLiteral(". Pełny numer rachunku (w przypadku rachunku zagranicznego należy podać kod SWIFT)"));
}

void ZmianaPit28_4(int strona, int pole) {
    // Without an active form's data nothing is recorded, but the page change is still passed on.
    // The 139 here is the same number handed to part N's writer in RysujPit28_4.
    if (engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane)
        zeznania::zapamietajWpisanyJedenProcent(*fd, strona, pole, 139);
    engine::ZmianaStrony(4, strona, pole);
}

} // namespace

void RysujPit28_4(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    // Grey backdrop from the page top at 2735 down to 350, behind all sections.
    w.shade({165, 350}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // The cursor starts at the top edge. Its 125 matches the first part L position that the total
    // row's text cites.
    PageCursor k{2735, 125, 1};
    czescL(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Part M, the one-percent section, whose action opens the KreatorOPP wizard.
    sections::FORMULARZWNIOSEKOJEDNYMPROCENCIE(
        w, k, u.styl(), QStringLiteral("M"), 118, zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorOPP(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, u.styl(), QStringLiteral("N"), QStringLiteral("M"), 139, true);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescO(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZKDR(w, k, u.styl(), QStringLiteral("P"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescQ(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescR(w, k);
    // Footer marking this as page 4 of kStron.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-28"), kWariant, 4, kStron);
}

void USTAWCZESCLPIT28() {
    // Passes the 2019 position record to ustawCzescL. Part L counts as locked when
    // czescLZablokowana finds "1" in the exemption position.
    ustawCzescL(kPit28_2019);
}

std::unique_ptr<engine::Formularz> ZROBPIT28_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    // The drawing lambda captures u by value, so the page keeps its settings after the builder
    // returns. Field changes go through ZmianaPit28_4.
    return zeznania::zrobStrone(
        kPolStrony4, z, zz, [u](PageWriter& w) { RysujPit28_4(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit28_4(strona, pole); });
}

} // namespace pit28
