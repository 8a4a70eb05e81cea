/*
 * Draws page 1 of the 2018 PIT-37 and builds it as a form page. RysujPit37 runs the head, the
 * shaded legal notes, the settlement-method choices, place and purpose, and part B's
 * identification in top-down order, each taking the cursor where the last left it. ZrobPit37_2018
 * makes the page from kPolStrony1 with that drawing and PIT-37's change hook.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit37/2018/pages/Pit37Pages.h"
#include "returns/pit37/pages/Pit37Czesci.h"

namespace pit37::rok2018 {

using engine::PageCursor;
using engine::PageWriter;

void RysujPit37(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    PageCursor k;
    glowaStrony1(w, k, u);

    // The grey backdrop spans 600 to 2035, behind the notes and the parts drawn below them.
    w.shade({165, 600}, {1930, 2035}, okno.FormSzary);
    zeznania::notyPrawne(
        w, 2005,
        {{QStringLiteral("Podstawa prawna:"),
          QStringLiteral("Art. 45 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz.U. z 2018 r. poz. 1509, z późn.zm.),")},
         {{}, QStringLiteral("zwanej dalej ''ustawą''.")},
         {QStringLiteral("Termin składania:"),
          QStringLiteral("Od dnia 15 lutego do dnia 30 kwietnia roku następującego po roku podatkowym, z zastrzeżeniem art. 45 ust. 7 ustawy.")},
         {QStringLiteral("Miejsce składania:"),
          QStringLiteral("Urząd, o którym mowa w art. 45 ustawy, zwany dalej ''urzędem''.")}},
        375);
    // Rule under the legal notes, above the method choices.
    w.line({165, 1915}, {1930, 1915});

    // The four method boxes stand 400 apart, at x 275, 675, 1075 and 1475.
    sposobOpodatkowania(
        w, k, u,
        {{275, {QStringLiteral("1. indywidualnie")}},
         {675,
          {QStringLiteral("2. wspólnie z małżonkiem,"), QStringLiteral("   zgodnie z wnioskiem, o którym"),
           QStringLiteral("   mowa w art. 6 ust. 2 ustawy")}},
         {1075,
          {QStringLiteral("3. wspólnie z małżonkiem,"), QStringLiteral("   zgodnie z wnioskiem, o którym"),
           QStringLiteral("   mowa w art. 6a ust. 1 ustawy")}},
         {1475,
          {QStringLiteral("4. w sposób przewidziany dla osób"), QStringLiteral("   samotnie wychowujących dzieci")}}},
        QStringLiteral("Zaznaczenie odpowiednich kwadratów oraz złożenie podpisu(ów) w części N traktuje się na równi ze złożeniem wniosku o zastosowanie wskazanego"),
        QStringLiteral("sposobu opodatkowania. Kwadrat w poz. 7 lub 8 zaznacza się łącznie z kwadratem 1, 2, 3 albo 4 w poz. 6."));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    zeznania::miejsceICelZeznania(w, k, 1605, 5,
                                  {.xZlozenia = 600, .xKorekty = 1200, .xPola = 570, .szerokoscPola = 600,
                                   .dlugoscUrzedu = 200});
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, 1375}, 1745, 60, QStringLiteral("B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"));
    w.text({225, 1345}, 1705, 36,
           QStringLiteral("Poz. 26-34 można nie wypełniać, jeżeli w poz. 6 zaznaczono kwadrat nr 2 i adres zamieszkania małżonka jest taki jak w części B.1.;"));
    w.text({225, 1320}, 1705, 36,
           QStringLiteral("poz. 26-34 nie wypełnia się, jeżeli w poz. 6 zaznaczono kwadrat nr 3."));
    // The cursor is set outright after the headline notes: part B's rows start at y 1320 with
    // position 11, the record's first identification position.
    k.y = 1320;
    k.position = 11;
    daneOsobCzesciB(w, k, u);
    // Page 1 of kStron, stamped with the year's variant.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-37"), kWariant, 1, kStron);
}

std::unique_ptr<engine::Formularz> ZrobPit37_2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad) {
    // The settings are captured by value, so the drawing does not depend on the caller's copy.
    return zeznania::zrobStrone(
        kPolStrony1, z, zz, [u](PageWriter& w) { RysujPit37(w, u); }, uklad, pit37::ZmianaPit37);
}

} // namespace pit37::rok2018
