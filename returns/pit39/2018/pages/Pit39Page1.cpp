/*
 * Draws page 1 of the 2018 PIT-39 as one top-to-bottom pass. The pass covers the title block, the
 * intro, and the legal notes on a grey band. It then draws part A, part B's identification with
 * the post office, the shared parts C and D, and the instructions at fixed heights under them.
 * ZrobPit39 builds the page with kPolStrony1 fields and routes its changes to the shared
 * ZmianaPit39.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit39/2018/pages/Pit39Pages.h"
#include "returns/pit39/pages/Pit39Pages.h"

namespace pit39::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Identification in one row with the country box and the post office.
constexpr sections::AddressOptions kAdres{.kraj = true, .aktualizacjaAdresu = false, .dwaWiersze = false,
                                          .poczta = true};

// The 2018 form's instructions stand on page 1, under part D.
void pouczenia(PageWriter& w) {
    // The heading is centred across the full 1765 width, at 715, under the grey band that ends at
    // 795.
    w.text({165, 715}, 1765, 36, QStringLiteral("Pouczenia"), Align::Centre);
    const struct {
        double y;
        QString tekst;
    } linie[] = {
        {675, QStringLiteral("W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 36, 38-49 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi")},
        {645, QStringLiteral("podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym")},
        {615, QStringLiteral("w administracji (Dz. U. z 2017 r. poz. 1201 z późn. zm.).")},
        {575, QStringLiteral("Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.")},
    };
    // The lines stand at the fixed heights in the table, each starting at 165.
    for (const auto& l : linie)
        w.text({165, l.y}, 1765, 36, l.tekst);
}

} // namespace

void RysujPit39(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k;
    // This head takes the dark form colour and the page's field count.
    zeznania::glowaZeznaniaKapitalowego(w, k, QStringLiteral("PIT-39"), okno.FormCiemny, kPolStrony1);
    zeznania::linieNaglowka(
        w, 2390,
        {QStringLiteral("Formularz jest przeznaczony dla podatników, którzy w roku podatkowym uzyskali przychody z odpłatnego zbycia nieruchomości i praw majątkowych"),
         QStringLiteral("opodatkowanych na zasadach określonych w art. 30e ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z 2018 r."),
         QStringLiteral("poz.1509, z późn. zm.), zwanej dalej ''ustawą''.")});
    // The band covers 795 to 2300, so it stops above the instructions.
    w.shade({165, 795}, {1930, 2300}, okno.FormSzary);
    zeznania::notyPrawne(
        w, 2270,
        {{QStringLiteral("Podstawa prawna:"), QStringLiteral("Art. 45 ust. 1a pkt 3 ustawy.")},
         {QStringLiteral("Termin składania:"),
          QStringLiteral("Do dnia 30 kwietnia roku następującego po roku podatkowym.")},
         {QStringLiteral("Miejsce składania:"),
          QStringLiteral("Urząd, o którym mowa w art. 45 ustawy, zwany dalej ''urzędem''.")}});
    // A rule at 2210 closes off the legal notes above part A.
    w.line({165, 2210}, {1930, 2210});

    zeznania::miejsceICelZeznania(w, k, 2150, 7);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // The cursor drops 60 so the part B heading, drawn 60 high, sits under the separator.
    k.y -= 60;
    w.text({175, k.y}, 1745, 60, QStringLiteral("B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"));
    sections::FORMULARZDANEIDENTYFIKACYJNE(w, k, true, kAdres);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Parts C and D come from the shared PIT-39 page code and continue the cursor's numbering.
    czesciCiD(w, k, 1530, 1195, 60, 1);
    // The instructions are drawn last, at fixed heights under part D.
    pouczenia(w);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-39"), kWariant, 1, kStron);
}

std::unique_ptr<engine::Formularz> ZrobPit39(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony1, z, zz, [u](PageWriter& w) { RysujPit39(w, u); }, uklad,
        [](int strona, int pole) { pit39::ZmianaPit39(strona, pole); });
}

} // namespace pit39::rok2018
