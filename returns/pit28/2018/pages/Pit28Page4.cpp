/*
 * Draws page 4 of the 2018 PIT-28, wires its change hook, and opens or locks part L for the form.
 * RysujPit28_4 moves one PageCursor down through part L's two month tables and its totals, the
 * shared sections labelled M, N and P, part O's attachment counts and part Q's signatures, with
 * separators between them. It then writes the notes, explanations and instruction from where part
 * Q ended. ZmianaPit28_4 first records a typed 1% when form data is active. UstawCzescLPit28_2018,
 * called from page 3's hook after each change, delegates to the shared ustawCzescL.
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
#include "returns/pit28/2018/Pit28Rok.h"
#include "returns/pit28/2018/pages/Pit28Pages.h"
#include "returns/pit28/pages/Pit28Pages.h"

namespace pit28::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Column edges of part L's tables: a 355-wide label column from 165, then six 235-wide columns
// ending at 1930.
constexpr double kKolumnyL[] = {165, 520, 755, 990, 1225, 1460, 1695, 1930};

// One header row (30 high) of the month table and its amount row (80 high).
void miesiaceL(PageWriter& w, PageCursor& k, const QStringList& naglowki) {
    // Header i spans edges i and i+1, so at most seven headers fit; the first table has seven and
    // the second six, which ends its header row at 1695.
    for (int i = 0; i < naglowki.size(); ++i) {
        w.box({kKolumnyL[i], k.y - 30}, {kKolumnyL[i + 1], k.y});
        w.text({kKolumnyL[i], k.y - 30}, kKolumnyL[i + 1] - kKolumnyL[i], 36, naglowki[i], Align::Centre);
    }
    k.y -= 30;
    // The label cell covers the first column, with its three lines at 30, 55 and 80 below the top.
    w.box({165, k.y - 80}, {520, k.y});
    w.text({175, k.y - 30}, 319, 36, QStringLiteral("Kwota ryczałtu"));
    w.text({175, k.y - 55}, 319, 36, QStringLiteral("(po zaokrągleniu"));
    w.text({175, k.y - 80}, 319, 36, QStringLiteral("do pełnych złotych)"));
    // Header 0 labels the row, so fields start at column 1: six in the first table and five in the
    // second, eleven in all, as many as the total's text 'od 126 do 136' counts.
    for (int i = 1; i < naglowki.size(); ++i) {
        const double x = kKolumnyL[i];
        w.box({x, k.y - 80}, {x + 235, k.y});
        // Read before the box and the field, so the field records the position its box shows.
        const int poz = k.position;
        w.positionBox({x, k.y - 80}, {235, 80}, k.caption());
        // Month amounts can be typed unless part L is locked as a whole through
        // UstawCzescLPit28_2018.
        w.field(k, {{x + 20, k.y - 75}, {195, 50}, {x + 10, k.y - 75}, {215, 50}},
                {.typ = 3, .dl = -1, .editable = true, .recordPosition = poz});
    }
    k.y -= 80;
}

// The amount box for part L's total row and its December row: the last 470, from 1460 to 1930,
// with `wpisywana` setting whether it can be typed.
void kwotaL(PageWriter& w, PageCursor& k, bool wpisywana) {
    const int poz = k.position;
    w.positionBox({1460, k.y - 80}, {470, 80}, k.caption());
    w.field(k, {{1480, k.y - 75}, {430, 50}, {1470, k.y - 75}, {450, 50}},
            {.typ = 3, .dl = -1, .editable = wpisywana, .recordPosition = poz});
    k.y -= 80;
}

void czescL(PageWriter& w, PageCursor& k) {
    // The first heading line is at 175; the three that follow are at 235, each 50 lower.
    w.text({175, k.y - 60}, 1745, 60,
           QStringLiteral("L. KWOTY RYCZAŁTU OD PRZYCHODÓW EWIDENCJONOWANYCH, OBLICZONE I WYKAZANE"));
    for (const QString& l : {QStringLiteral("PRZEZ PODATNIKA W EWIDENCJI PRZYCHODÓW W POSZCZEGÓLNYCH MIESIĄCACH"),
                             QStringLiteral("(KWARTAŁACH) A TAKŻE OBLICZONE PRZEZ PODATNIKA, O KTÓRYM MOWA"),
                             QStringLiteral("W ART. 15 UST. 3 USTAWY ")}) {
        k.y -= 50;
        // The last line ends short of the remark beside it.
        w.text({235, k.y - 60}, l.startsWith(QLatin1String("W ART.")) ? 535 : 1685, 60, l);
    }
    // Placed from 780 on the same line as the last heading line, whose width of 535 ends it at
    // 770.
    w.text({780, k.y - 60}, 1140, 45, QStringLiteral("(PO DOKONANYCH ODLICZENIACH) 13)"));
    k.y -= 60;
    // A rule across the panel closes the heading before L.1.
    w.line({165, k.y}, {1930, k.y});
    w.text({175, k.y - 45}, 1700, 46, QStringLiteral("L.1. OD STYCZNIA DO LISTOPADA (LUB ZA I, II i III KWARTAŁ)"));
    // L.1's unit label is right-aligned in 1680 to 1910.
    w.text({1680, k.y - 45}, 230, 36, QStringLiteral("     zł"), Align::Right);
    k.y -= 45;
    miesiaceL(w, k,
              {QStringLiteral("Miesiące"), QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III / I kwartał"),
               QStringLiteral("IV"), QStringLiteral("V"), QStringLiteral("VI / II kwartał")});
    miesiaceL(w, k,
              {QStringLiteral("Miesiące"), QStringLiteral("VII"), QStringLiteral("VIII"),
               QStringLiteral("IX / III kwartał"), QStringLiteral("X"), QStringLiteral("XI")});
    // The total's label box stops at 1460, where kwotaL's amount box begins.
    w.box({165, k.y - 80}, {1460, k.y});
    w.text({175, k.y - 30}, 1175, 36,
           QStringLiteral("Łączna kwota ryczałtu od stycznia do listopada (lub za I, II i III kwartał)"));
    w.text({175, k.y - 80}, 1175, 36, QStringLiteral("Suma kwot z poz. od 126 do 136 lub z poz. 128, 131 i 134."));
    // The total cannot be typed; its label gives it as the sum of the months above.
    kwotaL(w, k, false);
    // Narrowed to end a blank before the box beside it.
    w.text({175, k.y - 45}, 610, 46, QStringLiteral("L.2. ZA GRUDZIEŃ (LUB ZA IV KWARTAŁ)"));
    // L.2's caption box runs from 800 to 1460, sharing the row with the L.2 heading on its left.
    w.box({800, k.y - 80}, {1460, k.y});
    w.text({810, k.y - 80}, 575, 36, QStringLiteral("Kwota ryczałtu (po zaokragleniu do pełnych złotych)"));
    // The December amount can be typed.
    kwotaL(w, k, true);
}

void czescO(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 60}, 1745, 60, QStringLiteral("O. INFORMACJA O ZAŁĄCZONYCH FORMULARZACH"));
    k.y -= 60;
    w.text({235, k.y - 30}, 1695, 36,
           QStringLiteral("W poz. od 144 do 148 i w poz. 152 należy podać liczbę dołączonych załączników. Poz. 149 i 150 wypełniają podatnicy, którzy załącznik PIT/D"));
    // The two guidance lines are 25 apart, and the cursor then drops 30 more before the attachment
    // counts.
    k.y -= 25;
    w.text({235, k.y - 30}, 1695, 36,
           QStringLiteral("dołączyli do innego niż składane zeznanie. Jeśli w poz. 149 zaznaczono kwadrat nr 2, należy również wypełnić poz. 151."));
    k.y -= 30;

    // Five attachment kinds are passed, in the order they appear.
    liczbyZalacznikow(w, k,
                      {QStringLiteral(". PIT/O"), QStringLiteral(". PIT/D"), QStringLiteral(". PIT-2K"),
                       QStringLiteral(". PIT-28/A"), QStringLiteral(". PIT-28/B")});

    wierszePitDISprawozdania(w, k, QStringLiteral("Identyfikator podatkowy, nazwisko i imię małżonka oraz urząd"),
                             QStringLiteral(" skarbowy, do którego został złożony załącznik PIT/D"));
}

void czescQ(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 60}, 1745, 60, QStringLiteral("Q. PODPIS PODATNIKA / PEŁNOMOCNIKA"));
    k.y -= 60;
    // The taxpayer signs on paper: 154 has no field.
    w.positionBox({235, k.y - 80}, {600, 80}, k.caption(QStringLiteral(". Podpis podatnika")));
    // Read after the taxpayer's box and before the agent's, so it tags the agent's field.
    const int pelnomocnik = k.position;
    w.positionBox({835, k.y - 80}, {1095, 80}, k.caption(QStringLiteral(". Imię i nazwisko oraz podpis pełnomocnika")));
    // Free text (typ 0) with dl 400, the same spec as the field below apart from its position.
    w.field(k, {{855, k.y - 73}, {1055, 50}, {845, k.y - 73}, {1075, 50}},
            {.typ = 0, .dl = 400, .editable = true, .recordPosition = pelnomocnik});
    k.y -= 80;
    const int zarzadca = k.position;
    w.positionBox({235, k.y - 80}, {1695, 80},
                  k.caption(QStringLiteral(". Imię i nazwisko oraz podpis zarządcy sukcesyjnego albo innej osoby uprawnionej do podpisania zeznania w imieniu przedsiębiorstwa w spadku")));
    // A full-width row under the one above, with the same field spec.
    w.field(k, {{255, k.y - 75}, {1655, 50}, {245, k.y - 75}, {1675, 50}},
            {.typ = 0, .dl = 400, .editable = true, .recordPosition = zarzadca});
    k.y -= 80;
}

// A note's mark, which may be empty, and its lines as UTF-8 literals.
struct Nota {
    const char* znak;
    QList<const char*> linie;
};

// Notes at size 28 under the panel: the mark at x 165, the lines at x 200, 16 apart, 20 after
// a note's last line.
void noty(PageWriter& w, double& y, std::initializer_list<Nota> lista) {
    for (const Nota& n : lista) {
        // An empty mark draws nothing, as for the final instruction.
        if (*n.znak) w.text({165, y}, 1175, 28, QString::fromUtf8(n.znak));
        for (int i = 0; i < n.linie.size(); ++i) {
            // Lines after the first step down 16, so a three-line note lowers y by 2 × 16 + 20 =
            // 52.
            if (i > 0) y -= 16;
            w.text({200, y}, 1730, 28, QString::fromUtf8(n.linie[i]));
        }
        y -= 20;
    }
}

// A title between two runs of notes: under the short last line of the run above, clear of the
// full-width line before it, and above the next run.
void tytul(PageWriter& w, double& y, const QString& t) {
    // Raised 3 from where the last run left y, then lowered 20 for the next run: 17 lower overall.
    y += 3;
    w.text({200, y}, 1725, 46, t, Align::Centre);
    y -= 20;
}

void objasnienia(PageWriter& w, double y) {
    // The notes start 30 below part Q's last row, so they follow the page's content rather than a
    // fixed line.
    y -= 30;
    noty(w, y,
         {{"9)",
           {"W celu obliczenia kwoty ryczałtu od przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy i opodatkowanych różnymi stawkami",
            "należy w pierwszej kolejności kwoty przychodów wykazanych w poz. od 48 do 55 pomniejszyć o kwoty przysługujących odliczeń, zaokrąglić je do",
            "pełnych złotych i obliczyć - według właściwych stawek - ryczałt od tych przychodów, a następnie obliczone w ten sposób wielkości zsumować."}},
          {"10)",
           {"Dokonanie odliczeń od ryczałtu jest możliwe, jeśli z tych samych tytułów podatnik nie dokonywał odliczeń od podatku na podstawie przepisów ustawy ",
            "o podatku dochodowym."}},
          {"11)",
           {"Dotyczy składki na ubezpieczenie zdrowotne zapłaconej w innym niż Rzeczpospolita Polska państwie członkowskim Unii Europejskiej lub w innym państwie",
            "należącym do Europejskiego Obszaru Gospodarczego lub w Konfederacji Szwajcarskiej pod warunkiem, ze nie została odliczona od dochodu (przychodu)",
            "albo podatku w tym państwie, albo nie została odliczona na podstawie art. 26 ust. 1 pkt 2a ustawy o podatku dochodowym."}},
          {"12)",
           {"Należy podać rok podatkowy, w którym podatnik korzystał ze zwolnienia, o którym mowa w art. 21 ust. 6-13 ustawy."}},
          {"13)",
           {"Jeżeli w poz. 122 podatnik zaznaczył kwadrat nr 1, nie wypełnia części K i L. Jeżeli w poz. 122 podatnik zaznaczył kwadrat nr 2, w częściach",
            "K i L nie wykazuje ryczałtu w części przypadającej na przychody z pozarolniczej działalności gospodarczej, dla których wybrano zwolnienie,",
            "określone w art. 21 ust. 6-13 ustawy."}}});
    tytul(w, y, QStringLiteral("Objaśnienia"));
    noty(w, y,
         {{"1.",
           {"Załącznik PIT-28/A wypełnia podatnik uzyskujący przychody z działalności prowadzonej na własne nazwisko oraz z najmu, podnajmu, dzierżawy,",
            "poddzierżawy lub innych umów o podobnym charakterze oraz ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych."}},
          {"2.",
           {"Załącznik PIT-28/B wypełnia podatnik uzyskujący przychody z działalności prowadzonej w formie spółki (spółek) osób fizycznych."}},
          {"3.",
           {"Jeżeli podatnik uzyskuje przychody z działalności prowadzonej na własne nazwisko oraz z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów",
            "o podobnym charakterze oraz ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych i w formie spółki (spółek) osób fizycznych, wypełnia",
            "załącznik PIT-28/A i PIT-28/B."}}});
    tytul(w, y, QStringLiteral("Pouczenie"));
    noty(w, y,
         {{"",
           {"W przypadkach niewpłacenia w obowiązujących terminach należności wynikających z poz. 124 i 126-136 lub wpłacenia ich w niepełnej wysokości,",
            "niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu",
            "egzekucyjnym w administracji.",
            "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie",
            "karnym skarbowym."}}});
}

} // namespace

void RysujPit28_4(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    // The grey panel spans y 695 to 2735.
    w.shade({165, 695}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // The cursor's y starts at 2735, the panel's top.
    PageCursor k{2735, 126, 1};
    czescL(w, k);
    // A separator comes before each part after L, because czescL, czescO and czescQ draw none of
    // their own.
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Part M's shared section, whose action runs KreatorOPP through akcjaKreatora.
    sections::FORMULARZWNIOSEKOJEDNYMPROCENCIE(
        w, k, u.styl(), QStringLiteral("M"), 119,
        zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorOPP(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, u.styl(), QStringLiteral("N"), QStringLiteral("M"), 140, true);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescO(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZKDR(w, k, u.styl(), QStringLiteral("P"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescQ(w, k);
    // The notes are drawn from the cursor's y after part Q.
    objasnienia(w, k.y);
    // Numbered page 4 of kStron, with the form's variant.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-28/PIT-28S"), kWariant, 4, kStron);
}

void ZmianaPit28_4(int strona, int pole) {
    // With no active form data there is nowhere to record the typed 1%, so only the change
    // handling below runs.
    if (engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane)
        zeznania::zapamietajWpisanyJedenProcent(*fd, strona, pole, kPit28_2018.zeznanie.kwota1Procent);
    engine::ZmianaStrony(4, strona, pole);
}

void UstawCzescLPit28_2018() {
    // The shared part-L logic, given this year's form description.
    ustawCzescL(kPit28_2018);
}

std::unique_ptr<engine::Formularz> ZrobPit28_2018_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    // As on page 3: kPolStrony4, the drawing lambda copying u, and this page's change hook.
    return zeznania::zrobStrone(
        kPolStrony4, z, zz, [u](PageWriter& w) { RysujPit28_4(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit28_4(strona, pole); });
}

} // namespace pit28::rok2018
