/*
 * Draws page 4 of the 2018 PIT-36L, starting at position 141. It draws the shared 1% request (part
 * O) with its creator action, the shared supplementary information (P), the annex counts (Q) and
 * the shared part R. After the signatures (S), the footnotes and instructions follow below the
 * cursor, and then the footer. `ZmianaPit36L_4` is page 4's change hook, bound to the 2018 table's
 * 1% position. `ZrobPit36L_4` builds the page with `kPolStrony4` fields and that hook.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit36l/2018/Pit36LRok.h"
#include "returns/pit36l/2018/pages/Pit36LPages.h"
#include "returns/pit36l/2018/pages/Stopka.h"
#include "returns/pit36l/pages/Pit36LWiersze.h"

namespace pit36l::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Part Q: the annex counts, one 105-high box each. PIT/B and PIT/Z are counted from the set
// only; the others take typing.
void czescQ(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 55}, 1745, 60, QStringLiteral("Q. INFORMACJE O ZAŁĄCZNIKACH"));
    k.y -= 50;
    w.text({245, k.y - 30}, 1685, 36, QStringLiteral("W poz. 146-152 należy podać liczbę załączników."));
    k.y -= 30;
    // One entry per part Q box, left to right on a single row. `typ` 0 marks the wide
    // transfer-pricing box and 1 marks the annex counts. `editable` is false for PIT/B and PIT/Z.
    const struct {
        double x, szer;
        const char* etykieta;
        bool editable;
        int typ;
    } pola[] = {
        {235, 200, ". PIT/B", false, 1},  {435, 200, ". PIT/Z", false, 1},
        {635, 200, ". PIT/ZG", true, 1},  {835, 200, ". PIT/BR", true, 1},
        {1035, 200, ". PIT/DS", true, 1}, {1235, 495, ". Sprawozdanie o realizacji uznanej", true, 0},
        {1730, 200, ". PIT/MIT", true, 1},
    };
    for (const auto& p : pola) {
        // Read before this box's caption, so the field is recorded against the position current
        // when the box is labelled.
        const int poz = k.position;
        w.positionBox({p.x, k.y - 105}, {p.szer, 105}, k.caption(QString::fromUtf8(p.etykieta)));
        // The wide box's label continues on a second line inside the box.
        if (p.typ == 0) w.text({p.x, k.y - 55}, p.szer, 36, QStringLiteral("    metody ustalania ceny transakcyjnej"));
        // Example: a 200-wide box gets a 160-wide field at `x + 20`, framed 180 wide from `x +
        // 10`.
        const double szerPola = p.szer - 40;
        w.field(k, {{p.x + 20, k.y - 98}, {szerPola, 50}, {p.x + 10, k.y - 98}, {szerPola + 20, 50}},
                {.typ = p.typ, .dl = 100, .editable = p.editable, .recordPosition = poz});
    }
    // All seven boxes share one row, so the cursor drops once, after the loop.
    k.y -= 105;
}

// Part S: 154 is the taxpayer's signature, a box without a field.
void czescS(PageWriter& w, PageCursor& k) {
    w.text({175, k.y - 55}, 1745, 60, QStringLiteral("S. PODPIS PODATNIKA / PEŁNOMOCNIKA"));
    k.y -= 55;
    w.positionBox({235, k.y - 100}, {600, 100}, k.caption(QStringLiteral(". Podpis podatnika")));
    // Read after the signature's caption and before the agent's caption, as in part Q. The field
    // therefore binds to the agent's box.
    const int pelnomocnik = k.position;
    w.positionBox({835, k.y - 100}, {1095, 100}, k.caption(QStringLiteral(". Imię i nazwisko oraz podpis pełnomocnika")));
    w.field(k, {{855, k.y - 73}, {1055, 50}, {845, k.y - 73}, {1075, 50}},
            {.typ = 0, .dl = 400, .recordPosition = pelnomocnik});
    k.y -= 100;
    const int zarzadca = k.position;
    w.positionBox({235, k.y - 80}, {1695, 80},
                  k.caption(QStringLiteral(". Imię i nazwisko oraz podpis zarządcy sukcesyjnego albo innej osoby uprawnionej do podpisania zeznania w imieniu przedsiębiorstwa w spadku")));
    w.field(k, {{255, k.y - 73}, {1655, 50}, {245, k.y - 73}, {1675, 50}},
            {.typ = 0, .dl = 400, .recordPosition = zarzadca});
    k.y -= 80;
}

// Takes `y` by value, so the page cursor is left where part S ended. The first footnote starts 70
// below it.
void objasnieniaIPouczenia(PageWriter& w, double y) {
    y -= 70;
    zeznania::przypis(w, y, QStringLiteral("1)"), 1765,
                      {QStringLiteral("W przypadku przedsiębiorstwa w spadku, w zeznaniu i składanych załącznikach należy wpisać identyfikator podatkowy NIP zmarłego przedsiębiorcy.")});
    y -= 35;
    zeznania::przypis(w, y, QStringLiteral("2)"), 1765,
                      {QStringLiteral("Przez urząd, do którego adresowane jest zeznanie rozumie sie urząd skarbowy, przy pomocy którego właściwy dla podatnika naczelnik urzędu skarbowego"),
                       QStringLiteral("wykonuje swoje zadania.")},
                      30);
    // The second footnote has two lines, so the extra 30 comes before the usual 35 gap.
    y -= 30;
    y -= 35;
    zeznania::przypis(w, y, QStringLiteral("3)"), 1720,
                      {QStringLiteral("Zgodnie z art. 81 ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz.U. z 2018 r. poz. 800, z późn. zm.).")});
    y -= 30;
    zeznania::przypis(w, y, QStringLiteral("4)"), 1720,
                      {QStringLiteral("Sposób obliczenia dochodu (straty) nie ma zastosowania do podatników, którzy zaznaczyli kwadrat w poz. 11 lub 11b (wypełniają informację PIT/Z).")});
    y -= 30;
    zeznania::przypis(w, y, QStringLiteral("5)"), 1720,
                      {QStringLiteral("Zgodnie z art.63 par. 1a ustawy z dnia 29 sierpnia 1997 r. Ordynacja podatkowa w przypadku zryczałtowanego"),
                       QStringLiteral("podatku dochodowego, o którym mowa w art.30a ust. 1 pkt 1-3 ustawy, kwotę należy zaokrąglić do pełnych groszy w górę.")});
    // A gap of 70 separates the footnotes from the "Pouczenia" heading.
    y -= 25 + 25 + 20;
    w.text({165, y - 40}, 1765, 46, QStringLiteral("Pouczenia"), Align::Centre);
    y -= 38;
    w.text({165, y - 30}, 1765, 36,
           QStringLiteral("W przypadku niewpłacenia w obowiązujących terminach kwot z poz.114, 116-139 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi"));
    w.text({165, y - 55}, 1765, 36,
           QStringLiteral("podstawę do wystawienia tytułu wykonawczego, w tym również na odsetki od kwot wykazanych w poz. 56-85, 87-92, 94-99 i 101-106 zgodnie z przepisami"));
    w.text({165, y - 80}, 1765, 36, QStringLiteral("o postępowaniu egzekucyjnym w administracji."));
    // The three instruction lines sit 30, 55 and 80 below `y`. The cursor then passes the last of
    // them, plus 10.
    y -= 80 + 10;
    w.text({165, y - 30}, 1765, 36,
           QStringLiteral("Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym."));
}

} // namespace

void RysujPit36L_4(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 1595}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    PageCursor k{sections::kSectionsTop, 141, 1};
    // The request takes the 2018 table's due-tax positions and an action that opens the 1%
    // creator.
    sections::FORMULARZWNIOSEKOJEDNYMPROCENCIE(
        w, k, u.styl(), QStringLiteral("O"), kPit36L_2018.podatekNalezny,
        zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorOPP(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Part P refers back to part O and receives the 1% amount's position.
    sections::FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, u.styl(), QStringLiteral("P"), QStringLiteral("O"),
                                                 kPit36L_2018.zeznanie.kwota1Procent, true);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescQ(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZKDR(w, k, u.styl(), QStringLiteral("R"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescS(w, k);
    objasnieniaIPouczenia(w, k.y);
    numerStronyWStopce(w, u, 4, kStron, kWariant);
}

void ZmianaPit36L_4(int strona, int pole, bool wymus) {
    // Passes the 2018 table's 1% position so the shared page-4 handling works on this year's
    // record.
    zmianaStrony4(kPit36L_2018.zeznanie.kwota1Procent, strona, pole, wymus);
}

std::unique_ptr<engine::Formularz> ZrobPit36L_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                                UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony4, z, zz, [u](PageWriter& w) { RysujPit36L_4(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit36L_4(strona, pole); });
}

} // namespace pit36l::rok2018
