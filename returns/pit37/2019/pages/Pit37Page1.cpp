/*
 * Draws and builds page 1 of the 2019 PIT-37. The page holds the shared page head, a shaded block
 * with the legal basis, deadline and place lines, the four-square taxation choice, part A with a
 * tax-office creator action, and part B's identification data with two notes above it. Two
 * footnotes follow, and the page ends with page 1 of kStron. ZROBPIT37 runs RysujPit37 through
 * buildPage on a Formularz with kPolStrony1 fields and routes page changes to ZmianaPit37.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/pit37/pages/Pit37Czesci.h"
#include "returns/pit37/2019/pages/Pit37Pages.h"

namespace pit37 {

using engine::Align;
using engine::FieldSpec;
using engine::PageCursor;
using engine::PageWriter;

// The cursor starts at its default, and glowaStrony1 advances it. The shaded block that follows is
// drawn at fixed y values and leaves the cursor unchanged until sposobOpodatkowania.
void RysujPit37(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    PageCursor k;
    glowaStrony1(w, k, u);

    // The shade runs from y 510 to 2035, covering the legal block and everything drawn down to the
    // footnotes.
    w.shade({165, 510}, {1930, 2035}, okno.FormSzary);
    w.text({175, 2005}, 225, 36, QStringLiteral("Podstawa prawna:"));
    w.text({400, 2005}, 1530, 36,
           QStringLiteral("Art. 45 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz.U. z 2019 r. poz. 1387, z późn.zm.),"));
    w.text({400, 1975}, 1530, 36, QStringLiteral("zwanej dalej \"ustawą\"."));
    w.text({175, 1945}, 225, 36, QStringLiteral("Termin składania:"));
    w.text({400, 1945}, 1530, 36,
           QStringLiteral("Od dnia 15 lutego do dnia 30 kwietnia roku następującego po roku podatkowym, z zastrzeżeniem art. 45 ust. 7 ustawy."));
    w.text({175, 1915}, 225, 36, QStringLiteral("Miejsce składania:"));
    w.text({400, 1915}, 1530, 36,
           QStringLiteral("Urząd, o którym mowa w art. 45 ustawy, zwany dalej \"urzędem\"."));
    // The rule shares y 1915 with the last legal line and closes that block before the taxation
    // choice.
    w.line({165, 1915}, {1930, 1915});

    // Way of taxation: four numbered squares, the first chosen unless spouses settle jointly.
    sposobOpodatkowania(
        w, k, u,
        {{275, {QStringLiteral("1. indywidualnie")}},
         {675,
          {QStringLiteral("2. wspólnie z małżonkiem,"), QStringLiteral("   zgodnie z wnioskiem, o którym"),
           QStringLiteral("   mowa w art. 6 ust. 2 ustawy")}},
         {1075, {QStringLiteral("3. w sposób przewidziany,"), QStringLiteral("   dla wdów i wdowców")}},
         {1475,
          {QStringLiteral("4. w sposób przewidziany "), QStringLiteral("    dla osób samotnie"),
           QStringLiteral("    wychowujących dzieci")}}},
        QStringLiteral("Zaznaczenie odpowiednich kwadratów traktuje się na równi ze złożeniem wniosku o zastosowanie wskazanego sposobu opodatkowania. Kwadrat w poz. 7 lub 8 "),
        QStringLiteral("zaznacza się łącznie z kwadratem 1, 2, 3 albo 4 w poz. 6."));

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Part A gets an empty list and a creator action that runs KreatorUS.
    sections::FORMULARZMIEJSCEICELZLOZENIA(w, k, QStringLiteral("A"), {},
                                           zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorUS(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    // The cursor steps of 60, 25 and 30 separate the heading and two notes. The smaller 25 step
    // keeps the two note lines closer together.
    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"));
    k.y -= 60;
    w.text({225, k.y - 30}, 1705, 36,
           QStringLiteral("Poz. 27-35 można nie wypełniać, jeżeli w poz. 6 zaznaczono kwadrat nr 2 i adres zamieszkania małżonka jest taki jak w części B.1.;"));
    k.y -= 25;
    w.text({225, k.y - 30}, 1705, 36,
           QStringLiteral("poz. 27-35 nie wypełnia się, jeżeli w poz. 6 zaznaczono kwadrat nr 3."));
    k.y -= 30;
    daneOsobCzesciB(w, k, u);

    // Each footnote draws its mark at x 165 and its text at x 200 on the same line. The cursor
    // then drops 35, so the second note sits 35 lower.
    k.y -= 40;
    w.text({165, k.y - 30}, 1765, 36, QStringLiteral("1)"));
    w.text({200, k.y - 30}, 1765, 36,
           QStringLiteral("Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz. U. z 2019 r. poz. 900, z późn zm,)."));
    k.y -= 35;
    w.text({165, k.y - 30}, 1765, 36, QStringLiteral("2)"));
    w.text({200, k.y - 30}, 1765, 36,
           QStringLiteral("W przypadku zaznaczenia w poz. 11 kwadratu nr 2 korektę składa się wraz z uzasadnieniem przyczyny korekty."));
    k.y -= 35;
    // The variant is given as the literal 26 here.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-37"), 26, 1, kStron);
}

std::unique_ptr<engine::Formularz> ZROBPIT37(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad) {
    // The fields come from kPolStrony1. The page dimensions are the same as those of the 2018
    // pages.
    auto p = std::make_unique<engine::Formularz>(kPolStrony1, 2100, 2950, 800, 1123, z, zz);
    const engine::PageLayout l = engine::buildPage(*p, [u](PageWriter& w) { RysujPit37(w, u); });
    if (uklad) *uklad = l;
    // The tab arguments are dropped; ZmianaPit37 receives only the page and field.
    p->Zmiana = [](int strona, int pole, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
        ZmianaPit37(strona, pole);
    };
    return p;
}

} // namespace pit37
