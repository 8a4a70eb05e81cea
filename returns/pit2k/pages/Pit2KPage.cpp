/*
 * Draws the one-page PIT-2K statement and handles its field changes. RysujPit2K walks down the
 * paper form with a PageWriter and a PageCursor `k`, mostly at fixed coordinates, and lays the
 * boxes in the order their positions are numbered, so reordering the box calls renumbers the
 * record. The four kind marks of box 9 are sub-fields 1 to 4 of one position, and ZmianaPit2K
 * makes a click on one of them clear the others. zrobStronePit2K hands both functions to
 * zeznania::zrobStrone for a page of kPolStrony fields.
 */
#include "returns/pit2k/pages/Pit2KPage.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit2k/Pit2KRecord.h"

namespace pit2k {

using engine::Align;
using engine::FieldSpec;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// A rule across the page at y.
void liniaPrzezStrone(PageWriter& w, double y) {
    // Runs from x 165 to 1930, the same left and right edges the shaded bands use, so rules and
    // shading line up.
    w.line({165, y}, {1930, y});
}

// Lines of one note or list item: the number (if any) at `xNumer`, the lines from `y` down
// `krok` apart at `xTekst`.
void punkt(PageWriter& w, double y, double krok, double rozmiar, double xNumer, double szerNumer,
           const char* numer, double xTekst, double szerTekstu, std::initializer_list<const char*> linie) {
    // An empty `numer` (first character zero) draws no number; the legal-basis text uses this with
    // a zero number width.
    if (*numer) w.text({xNumer, y}, szerNumer, rozmiar, QString::fromUtf8(numer));
    for (const char* l : linie) {
        w.text({xTekst, y}, szerTekstu, rozmiar, QString::fromUtf8(l));
        // Each line sits `krok` below the last: item "2." at 1800 with krok 35 puts its second
        // line at 1765.
        y -= krok;
    }
}

// A box of the statement lines: 80 high, its bottom 5 below the line's text, one field in it.
void kwota(PageWriter& w, PageCursor& k, double x, double szer, double y, const QString& etykieta,
           const FieldSpec& s) {
    // Read before k.caption runs, so the field is bound to the cursor's position as it stood when
    // this box was captioned.
    const int poz = k.position;
    // The box's bottom is 5 below the text baseline and it is 80 high: for y 1495 it spans 1490 to
    // 1570.
    w.positionBox({x, y - 5}, {szer, 80}, k.caption(etykieta));
    // A copy, so the shared kKwota and kRok constants never carry one box's record position into
    // the next.
    FieldSpec f = s;
    f.recordPosition = poz;
    // The field's two rectangles are inset 20 and 10 on each side: at x 830, width 400, they start
    // at 850 and 840 and are 360 and 380 wide.
    w.field(k, {{x + 20, y}, {szer - 40, 50}, {x + 10, y}, {szer - 20, 50}}, f);
}

// One spec for the three amount boxes and one for the three year boxes; kwota gives each copy its
// own recordPosition.
const FieldSpec kKwota{.typ = 3, .dl = -1};
const FieldSpec kRok{.typ = 1, .dl = 4, .pola = true};

} // namespace

void RysujPit2K(PageWriter& w, zeznania::UstawieniaStron u, const TabelaPit2K& t) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    // With no banner lines in the year's table, the default style's banner is drawn; otherwise the
    // table's lines take its place.
    if (t.baner.empty()) {
        sections::VIZORU(w, u.styl(), t.liniaBanera);
    } else {
        suite::PageStyle baner = u.styl();
        // Cleared first so the default instructions do not mix with the year's own lines.
        baner.bannerInstruction.clear();
        for (const LiniaBanera& l : t.baner)
            baner.bannerInstruction.push_back(
                {l.x, l.y, l.szerokosc, l.rozmiar, QString::fromUtf8(l.tekst), l.adresPortalu});
        sections::VIZORU(w, baner, t.liniaBanera);
    }
    PageCursor k{sections::kSectionsTop, 1, 1};
    // The spouse's identifier takes input only when the set has a spouse.
    sections::FORMULARZNIPPESEL_2_ZAL(w, k, u.malzonek);
    w.text({175, 2580}, 0, 70, QStringLiteral("PIT-2K"));

    // Reset to a fixed height whatever the identifier section left in k.y, since the heading below
    // is drawn at absolute coordinates.
    k.y = 2575;
    w.text({165, 2515}, 1765, 60, QStringLiteral("OŚWIADCZENIE"), Align::Centre);
    w.text({165, 2455}, 1765, 60,
           QStringLiteral(
               "o wysokości wydatków związanych z inwestycją służącą zaspokojeniu potrzeb mieszkaniowych"),
           Align::Centre);
    k.y = 2435;
    // The grey band runs from 2010 up to the current k.y of 2435, behind the legal basis and part
    // A's heading.
    w.shade({165, 2010}, {1930, k.y}, okno.FormSzary);
    w.text({175, 2405}, 225, 36, QStringLiteral("Podstawa prawna:"));
    punkt(w, 2405, 25, 36, 0, 0, "", 400, 1530,
          {"Art. 26b ust. 2 pkt 5 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z 2012 r. poz. 361,",
           "z późn. zm.)  w brzmieniu obowiązującym przed dniem 1 stycznia 2007 r., w związku z art. 9 ust. 1 ustawy z dnia 16 listopada",
           "2006 r. o zmianie ustawy o podatku dochodowym od osób fizycznych oraz o zmianie niektórych innych ustaw (Dz. U. Nr 217,",
           "poz. 1588, z póIn. zm.)."});
    // 2435 - 105 leaves k.y at 2330 for the section separator.
    k.y -= 105;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2260}, 1745, t.rozmiarCzesci, QStringLiteral("A. DANE IDENTYFIKACYJNE"));
    k.y -= 60;
    liniaPrzezStrone(w, k.y);

    // Part A's identification data are numbered from position 3 regardless of what the identifier
    // section used.
    k.position = 3;
    // Runs twice: the taxpayer's block always takes input, the spouse's only when u.malzonek is
    // set.
    for (const auto& [naglowek, edytowalne] :
         {std::pair{"A.1. DANE PODATNIKA", true}, std::pair{"A.2. DANE MAŁŻONKA", u.malzonek}}) {
        liniaPrzezStrone(w, k.y);
        w.text({175, k.y - 45}, 1745, 46, QString::fromUtf8(naglowek));
        k.y -= 45;
        sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k, edytowalne);
        liniaPrzezStrone(w, k.y);
    }

    k.y -= 20;
    w.text({175, 1915}, 1755, 42,
           QStringLiteral("Oświadczam, że na jedną z niżej wymienionych inwestycji mających na celu zaspokojenie własnych potrzeb mieszkaniowych:"));
    k.y -= 100;

    // Box 9: the four kinds, one mark each; the change hook keeps one of them set.
    const int rodzaj = k.position;
    // The 300-high box ends at k.y; `rodzaj` was read before this caption, so all four marks below
    // are bound to box 9's position.
    w.positionBox({165, k.y - 300}, {1765, 300},
                  k.caption(QStringLiteral(". Rodzaj inwestycji (zaznaczyć właściwy kwadrat):")));
    punkt(w, 1835, 35, 36, 255, 0, "1.", 285, 1635, {"budowa budynku mieszkalnego albo"});
    punkt(w, 1800, 35, 36, 255, 0, "2.", 285, 1635,
          {"wniesienie wkładu budowlanego lub mieszkaniowego do spółdzielni mieszkaniowej na nabycie prawa do nowo budowanego budynku",
           "mieszkalnego albo lokalu mieszkalnego w takim budynku, albo"});
    punkt(w, 1730, 35, 36, 255, 0, "3.", 285, 1635,
          {"zakup nowo wybudowanego budynku mieszkalnego lub lokalu mieszkalnego w takim budynku od gminy albo od osoby, która wybudowała",
           "ten budynek w wykonywaniu działalności gospodarczej, albo"});
    punkt(w, 1660, 35, 36, 255, 0, "4.", 285, 1635,
          {"nadbudowa lub rozbudowa budynku na cele mieszkalne, lub przebudowa (przystosowanie) budynku mieszkalnego, jego częście lub",
           "pomieszczenia niemieszkalnego na cele mieszkalne, w wyniku których powstanie samodzielne mieszkanie spełniające wymagania określone",
           "w przepisach prawa budowlanego"});
    // Offsets below k.y, so the four marks keep their spacing next to items 1 to 4 wherever k.y
    // lands.
    const double znaki[kRodzajow] = {48, 88, 158, 228};
    // Each mark starts as "0" with recordSub 1 to kRodzajow under the one position, so the record
    // holds box 9 as four sub-values.
    for (int s = 1; s <= kRodzajow; ++s) {
        const double y = k.y - znaki[s - 1];
        w.field(k, {{215, y}, {20, 20}, {195, y - 3}, {40, 26}},
                {.tresc = QStringLiteral("0"), .typ = 22, .dl = 3, .recordPosition = rodzaj, .recordSub = s});
    }
    // 320 is the box's 300 plus a 20 gap.
    k.y -= 320;

    // The statement's lines with their boxes 10 to 15.
    const QString kwotaZl = QStringLiteral(". Kwota(w zł i gr)"), rokEt = QStringLiteral(". Rok");
    w.text({175, 1495}, 645, 43, QStringLiteral("poniosłem(am) łączne wydatki w wysokości"));
    // The six kwota calls take positions in drawing order: amounts 10 and 11, start year 12, end
    // year 13, credit year 14 and credit amount 15, matching the explanations' references to 12,
    // 13 and 14.
    kwota(w, k, 830, 400, 1495, kwotaZl, kKwota);
    w.text({1240, 1495}, 520, 43, QStringLiteral(", w tym udokumentowane fakturami"));
    w.text({175, 1415}, 1755, 43,
           QStringLiteral("wystawianymi przez podatników podatku od towarów i usług, niekorzystających ze zwolnienia od tego podatku,"));
    w.text({175, 1335}, 135, 43, QStringLiteral("w kwocie"));
    kwota(w, k, 320, 400, 1335, kwotaZl, kKwota);
    w.text({730, 1335}, 1170, 43, QStringLiteral("."));
    // Each part of the sentence ends a little before the year box after it.
    w.text({175, 1255}, 915, 43,
           QStringLiteral("Na realizację ww. inwestycji, której budowa została rozpoczęta w"));
    kwota(w, k, 1100, 300, 1255, rokEt, kRok);
    w.text({1425, 1255}, 205, 43, QStringLiteral(", a zakończona"));
    kwota(w, k, 1640, 300, 1255, rokEt, kRok);
    w.text({175, 1175}, 1165, 43, QStringLiteral("udzielono mi kredytu mieszkaniowego w"));
    kwota(w, k, 900, 300, 1175, rokEt, kRok);
    w.text({1300, 1175}, 195, 43, QStringLiteral("w kwocie"));
    kwota(w, k, 1500, 400, 1175, QStringLiteral(". Kwota (w zł i gr)"), kKwota);
    // A fixed height for the top of section B's grey band, whatever the last box left in k.y.
    k.y = 1160;

    // Section B: three signature boxes; the representative's name goes into the third.
    w.shade({165, 970}, {1930, k.y}, okno.FormSzary);
    w.text({175, 1100}, 1745, t.rozmiarCzesci, QStringLiteral("B. PODPIS PODATNIKA / MAŁŻONKA / PEŁNOMOCNIKA"));
    w.positionBox({235, 970}, {500, 130}, k.caption(QStringLiteral(". Podpis podatnika")));
    w.positionBox({735, 970}, {500, 130}, k.caption(QStringLiteral(". Podpis małżonka")));
    w.positionBox({1235, 970}, {695, 130},
                  k.caption(QStringLiteral(". Imię i nazwisko oraz podpis pełnomocnika")));
    // Bound to the fixed kPelnomocnik position rather than one read from the cursor; the two
    // signature boxes before it have no field.
    w.field(k, {{1255, 1025}, {655, 50}, {1245, 1025}, {675, 50}},
            {.typ = 0, .dl = 400, .recordPosition = kPelnomocnik});

    w.text({165, 890}, 1765, 46, QStringLiteral("Objaśnienia"), Align::Centre);
    punkt(w, 835, 35, 46, 165, 46, "1.", 205, 1725,
          {"W poz. 12 należy podać rok, w którym dana inwestycja uzyskała pozwolenie na budowę w rozumieniu prawa",
           "budowlanego."});
    punkt(
        w, 750, 35, 46, 165, 46, "2.", 205, 1725,
        {"W poz. 13 należy podać rok, w którym nastąpiło zakończenie inwestycji potwierdzone określonym w przepisach",
         "prawa budowlanego pozwoleniem na użytkowanie budynku mieszkalnego, a w razie braku obowiązku jego",
         "uzyskania - zawiadomieniem o zakończeniu budowy."});
    punkt(w, 630, 35, 46, 165, 46, "3.", 205, 1725,
          {"W przypadku podatników, którzy w poz. 9 zaznaczyli kwadrat nr 2 albo 3, wypełnienie poz. 12 i 13 nie jest",
           "obowiązkowe."});
    punkt(w, 545, 35, 46, 165, 46, "4.", 205, 1725,
          {"W poz. 14 należy podać rok, w którym został podatnikowi udzielony kredyt mieszkaniowy, odpowiednio w poz.17",
           "wysokość tego kredytu. Przez kredyt mieszkaniowy rozumie się kredyt (odpowiednio pożyczkę), o którym mowa",
           "w adrt.26b ust.1 ustawy o podatku dochodowym od osób fizycznych, w brzmieniu obowiązującym przed dniem",
           "1 stycznia 2007 r., udzielony podatnikowi w latach 2002-2006."});

    w.text({165, 385}, 1765, 46, QStringLiteral("Pouczenie"), Align::Centre);
    w.text({165, 330}, 1765, 46,
           QStringLiteral("Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność"));
    w.text({165, 295}, 1765, 46, QStringLiteral("przewidziana w Kodeksie karnym skarbowym."));

    // The statement's own page-number box, narrower than the returns'.
    suite::PageStyle styl = u.styl();
    // Only the footer geometry changes; the rest of the year's style is kept.
    styl.footer = {.width = 350, .codeX = 70, .codeWidth = 88, .variantX = 170, .ruleX = 240, .pageX = 270};
    sections::NUMERSTRONY(w, styl, QStringLiteral("PIT-2K"), 8, 1, 1);
}

void ZmianaPit2K(int strona, int pole, bool wymus) {
    // The page's form is the session's first; with none open there is nothing to update.
    engine::Formularz* p = engine::session().F.value(0);
    if (!p) return;
    // Runs for every changed field, so the identifier boxes follow their choice before the kind
    // marks are checked.
    sections::ZMIANAFORMULARZNIPPESEL_2(*p, pole);
    // A click on any kind mark, set or not, leaves exactly that one set.
    const engine::CPole* f = p->pole(pole);
    // Acts only on slots kPierwszyZnak to kPierwszyZnak + kRodzajow - 1, and only when the visible
    // content differs from poptresc. For field 15 all of 13 to 16 become "0", then 15 becomes "1".
    if (pole >= kPierwszyZnak && pole < kPierwszyZnak + kRodzajow && f && f->TrescWidoczna() != f->poptresc) {
        for (int n = kPierwszyZnak; n < kPierwszyZnak + kRodzajow; ++n)
            p->pole(n)->tresc = QStringLiteral("0");
        p->pole(pole)->tresc = QStringLiteral("1");
    }
    // Always page 1's change handling; `wymus` passes through, and the hook given by
    // zrobStronePit2K leaves it false.
    engine::ZmianaStrony(1, strona, pole, wymus);
}

std::unique_ptr<engine::Formularz> zrobStronePit2K(const TabelaPit2K& t, engine::TXGrupaZakladek* z,
                                                   engine::ZakladkaStrony* zz, zeznania::UstawieniaStron u,
                                                   engine::PageLayout* uklad) {
    // The drawing lambda copies `u` but keeps `t` by reference, so the table must outlive the page
    // it builds.
    return zeznania::zrobStrone(
        kPolStrony, z, zz, [u, &t](PageWriter& w) { RysujPit2K(w, u, t); }, uklad,
        [](int strona, int pole) { ZmianaPit2K(strona, pole); });
}

} // namespace pit2k
