/*
 * Draws page 3 of the 2019 PIT-38: part L (the attachment count at 67), part M (the signatures at
 * 68 and 69), the five footnotes and the closing instructions. The page has exactly three fields,
 * which matches kPolStrony3. ZmianaPit38_3 passes each change to ZmianaStrony for page 3, and
 * ZrobPit38_3 builds the page around the drawing and that hook.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit38/2019/pages/Pit38Pages.h"

namespace pit38 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

void RysujPit38_3(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    w.shade({165, 2420}, {1930, 2735}, okno.FormSzary);
    // Numbering starts at 67 here, the number that part L's instruction text names.
    PageCursor k{sections::kSectionsTop, 67, 1};
    w.text({175, 2675}, 1745, 56, QStringLiteral("L. INFORMACJE O ZAŁĄCZNIKACH"));
    w.text({235, 2645}, 1745, 36, QStringLiteral("W poz. 67 należy podać liczbę załączników."));
    int poz = k.position;
    w.positionBox({235, 2565}, {1695, 80}, k.caption(QStringLiteral(". PIT/ZG")));
    // Not editable. The computation writes the PIT/ZG count into liczbaPitZG, right-aligned when
    // the year's table sets a width.
    w.field(k, {{255, 2567}, {1655, 50}, {245, 2567}, {1675, 50}},
            {.typ = 1, .dl = 100, .editable = false, .recordPosition = poz});
    k.y = 2565;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2500}, 1745, 56, QStringLiteral("M. PODPIS PODATNIKA / PEŁNOMOCNIKA"));
    // poz is read again before each field, so the taxpayer's signature takes 68 and the proxy's
    // takes 69.
    poz = k.position;
    w.positionBox({235, 2420}, {600, 80}, k.caption(QStringLiteral(". Podpis podatnika")));
    w.field(k, {{255, 2427}, {570, 50}, {245, 2427}, {580, 50}}, {.typ = 1, .dl = 100, .recordPosition = poz});
    poz = k.position;
    w.positionBox({835, 2420}, {1095, 80}, k.caption(QStringLiteral(". Imię i nazwisko oraz podpis pełnomocnika")));
    // The proxy field is typ 0 with dl 400, unlike the taxpayer's typ 1 with dl 100.
    w.field(k, {{855, 2427}, {1055, 50}, {845, 2427}, {1075, 50}}, {.typ = 0, .dl = 400, .recordPosition = poz});

    zeznania::przypis(
        w, 2330, QStringLiteral("1)"), 1730,
        {QStringLiteral(
             "Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz. U. z 2019 r."),
         QStringLiteral("poz. 900, z późń. zm.).")});
    zeznania::przypis(
        w, 2275, QStringLiteral("2)"), 1730,
        {QStringLiteral(
            "W przypadku zaznaczenia w poz. 7 kwadratu nr 2 korektę składa się wraz z uzasadnieniem przyczyn korekty.")});
    zeznania::przypis(
        w, 2245, QStringLiteral("3)"), 1730,
        {QStringLiteral("Należy wykazać także dochody (przychody):"),
         QStringLiteral(
             "- z części E informacji PIT-8C, do których nie mają zastosowania przepisy art. 19 ustawy z dnia 12 listopada 2003 r. o zmianie ustawy o podatku"),
         QStringLiteral(
             "   dochodowym od osób fizycznych oraz niektórych innych ustaw(Dz. U. poz. 1956, z późn. zm.),")});
    // Plain text at x 200 carries on footnote 3's dash list after the przypis call above, at the
    // next line's height.
    w.text({200, 2170}, 1330, 36, QStringLiteral("- uzyskane za granicą, o których mowa w art. 30b ust. 1 ustawy."));
    zeznania::przypis(
        w, 2140, QStringLiteral("4)"), 1720,
        {QStringLiteral("Stawka podatku wynosi 19%. Jeżeli ma zastosowanie umowa o unikaniu podwójnego opodatkowania, należy podać stawkę podatku wynikającą"),
         QStringLiteral("z tej umowy.")});
    zeznania::przypis(
        w, 2085, QStringLiteral("5)"), 1720,
        {QStringLiteral("Zgodnie z art. 63 §. 1a Ordynacji podatkowej, w przypadku zryczałtowanego podatku dochodowego, o którym mowa w art.30a ust. 1 pkt 1-3 ustawy,"),
         QStringLiteral("kwotę należy zaokrąglić do pełnych groszy w górę.")});

    w.text({165, 2000}, 1765, 36, QStringLiteral("Pouczenia"), Align::Centre);
    // Each instruction line is a height and a text, drawn by one loop. The 40-unit gap before the
    // last paragraph, against 30 between the others, separates the two notices.
    const struct {
        double y;
        QString tekst;
    } pouczenia[] = {
        {1940, QStringLiteral("W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 48, 49-60 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do")},
        {1910, QStringLiteral("wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2019 r.")},
        {1880, QStringLiteral("poz. 1438, z późn. zm.).")},
        {1840, QStringLiteral("Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.")},
    };
    for (const auto& p : pouczenia)
        w.text({165, p.y}, 1765, 36, p.tekst);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-38"), kWariant, 3, kStron);
}

// Page 3 has no extra logic: the change goes straight to ZmianaStrony for page 3.
void ZmianaPit38_3(int strona, int pole, bool wymus) { engine::ZmianaStrony(3, strona, pole, wymus); }

// Same pattern as pages 1 and 2, with kPolStrony3 slots.
std::unique_ptr<engine::Formularz> ZrobPit38_3(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony3, z, zz, [u](PageWriter& w) { RysujPit38_3(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit38_3(strona, pole); });
}

} // namespace pit38
