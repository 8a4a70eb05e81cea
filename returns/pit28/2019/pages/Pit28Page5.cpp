/*
 * Draws page 5 of the 2019 PIT-28 form: part S with the taxpayer's and proxy's signature boxes,
 * then the numbered explanatory notes and the closing instructions, both set from the two tables
 * at the top. Only the header band is shaded, and the proxy's name is the page's only input field,
 * which fits the single slot kPolStrony5 gives ZROBPIT28_5. Text is placed by lowering the
 * cursor's y in fixed steps, so the tables' line counts decide how far down the page the notes
 * reach.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/pit28/2019/pages/Pit28Pages.h"

namespace pit28 {

using engine::PageCursor;
using engine::PageWriter;

namespace {

// One footnote: the mark shown in the left margin and its text, already split into the lines that
// are drawn.
struct Objasnienie {
    const char* znak;
    QList<const char*> linie;
};

// Notes in print order. Each string becomes its own line at its own y, so changing a note's
// wording means re-splitting it by hand to fit the 1730 width.
const Objasnienie kObjasnienia[] = {
    {"7)",
     {"W celu obliczenia kwoty wydatków podlegającej odliczeniu od przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy i opodatkowanych",
      "różnymi stawkami, należy w pierwszej kolejności kwotę z poz. 80 pomnożyć przez właściwe dla poszczególnych przychodów udziały z poz. od 64 do 71,",
      "a następnie obliczone w ten sposób wielkości zsumować. Kwoty wydatków podlegające odliczeniu od przychodów opodatkowanych według poszczególnych",
      "stawek nie mogą przekroczyć kwot przychodów z odpowiednich poz. od 47 do 54."}},
    {"8)",
     {"W celu obliczenia kwoty przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy i opodatkowanych różnymi stawkami - po odliczeniach,",
      "należy w pierwszej kolejności kwoty przychodów wykazanych w poz. od 47 do 54 pomniejszyć o kwoty przysługujących od tych przychodów odliczeń",
      "i zaokrąglić je do pełnych złotych, a następnie obliczone w ten sposób wielkości zsumować."}},
    {"9)",
     {"W celu obliczenia kwoty ryczałtu od przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy i opodatkowanych różnymi stawkami",
      "należy w pierwszej kolejności kwoty przychodów wykazanych w poz. od 47 do 54 pomniejszyć o kwoty przysługujących odliczeń, zaokrąglić je do",
      "pełnych złotych i obliczyć - według właściwych stawek - ryczałt od tych przychodów, a następnie obliczone w ten sposób wielkości zsumować."}},
    {"10)",
     {"Dokonanie odliczeń od ryczałtu jest możliwe, jeśli z tych samych tytułów podatnik nie dokonywał odliczeń od podatku na podstawie przepisów ustawy ",
      "o podatku dochodowym."}},
    {"11)",
     {"Dotyczy składki na ubezpieczenie zdrowotne zapłaconej w innym niż Rzeczpospolita Polska państwie członkowskim Unii Europejskiej lub w innym państwie ",
      "należącym do Europejskiego Obszaru Gospodarczego lub w Konfederacji Szwajcarskiej pod warunkiem, ze nie została odliczona od dochodu (przychodu)",
      "albo podatku w tym państwie, albo nie została odliczona na podstawie art. 26 ust. 1 pkt 2a ustawy o podatku dochodowym."}},
    {"12)",
     {"Należy podać rok podatkowy, w którym podatnik korzystał ze zwolnienia, o którym mowa w art. 21 ust. 6-13 ustawy."}},
    {"13)",
     {"Jeżeli w poz. 121 podatnik zaznaczył kwadrat nr 1, nie wypełnia części K i L. Jeżeli w poz. 121 podatnik zaznaczył kwadrat nr 2, w częściach",
      "K i L nie wykazuje ryczałtu w części przypadającej na przychody z pozarolniczej działalności gospodarczej, dla których wybrano zwolnienie,",
      "określone w art. 21 ust. 6-13 ustawy."}},
};

// Instruction lines, drawn one per 30 units under the Pouczenia heading.
const char* const kPouczenia[] = {
    "W przypadkach niewpłacenia w obowiązujących terminach należności wynikających z poz. 123 i 125-135 lub wpłacenia ich w niepełnej wysokości,",
    "niniejsze zeznanie stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt ustawy z dnia 17 czerwca 1966 r. o postępowaniu",
    "egzekucyjnym w administracji. (Dz. U. z 2019 r. poz. 1438, z późń. zm.).",
    "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.",
};

} // namespace

void RysujPit28_5(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    // Shades only the 140-high band holding part S's 60-high heading and its 80-high signature
    // boxes.
    w.shade({165, 2595}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // The 156 continues from where page 4's numbering left off, ahead of the two signature
    // captions.
    PageCursor k{2735, 156, 1};
    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("S. PODPIS PODATNIKA / PEŁNOMOCNIKA"));
    k.y -= 60;
    // The signature itself has no field.
    w.positionBox({235, k.y - 80}, {600, 80}, k.caption(QStringLiteral(". Podpis podatnika")));
    // Kept before the proxy's caption is made, so the name field records into the position that
    // caption carries. The taxpayer's caption, made just before, gets no field.
    const int pelnomocnik = k.position;
    w.positionBox({835, k.y - 80}, {1095, 80}, k.caption(QStringLiteral(". Imię i nazwisko oraz podpis pełnomocnika")));
    w.field(k, {{855, k.y - 73}, {1055, 50}, {845, k.y - 73}, {1075, 50}},
            {.typ = 0, .dl = 400, .editable = true, .recordPosition = pelnomocnik});
    k.y -= 80;

    // An extra 90 of space separates part S from the first note.
    k.y -= 90;
    for (const Objasnienie& o : kObjasnienia) {
        // Two-digit marks are narrowed to the margin left of their text.
        w.text({165, k.y}, 33, 36, QString::fromUtf8(o.znak));
        // The note's lines are set alike.
        QList<PageWriter::Line> wiersze;
        for (int i = 0; i < o.linie.size(); ++i) {
            // Lines after the first step 30 down. A three-line note such as 8) runs from y to
            // y-60, and after the 40 gap the next note starts at y-100.
            if (i > 0) k.y -= 30;
            wiersze.append({{200, k.y}, QString::fromUtf8(o.linie[i])});
        }
        w.paragraph(wiersze, 1730, 36);
        k.y -= 40;
    }
    // A further 30 of space below the last note before the Pouczenia heading.
    k.y -= 30;
    w.text({165, k.y}, 1765, 46, QStringLiteral("Pouczenia"));
    k.y -= 60;
    for (const char* linia : kPouczenia) {
        w.text({165, k.y}, 1730, 36, QString::fromUtf8(linia));
        k.y -= 30;
    }
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-28"), kWariant, 5, kStron);
}

std::unique_ptr<engine::Formularz> ZROBPIT28_5(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    // No one-percent handling here: field changes go straight to ZmianaStrony for page 5.
    return zeznania::zrobStrone(
        kPolStrony5, z, zz, [u](PageWriter& w) { RysujPit28_5(w, u); }, uklad,
        [](int strona, int pole) { engine::ZmianaStrony(5, strona, pole); });
}

} // namespace pit28
