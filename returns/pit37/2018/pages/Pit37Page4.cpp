/*
 * Draws and builds page 4 of the 2018 PIT-37. Parts L, M and O come from shared PIT-37 part
 * helpers shifted by kPrzesuniecie, and part N comes from the shared sections. The cursor then
 * stops driving the layout: five footnotes and the instruction text are drawn at fixed heights,
 * followed by the page number. ZrobPit37_2018_4 builds a Formularz with kPolStrony4 fields and the
 * change block for page 4. Unlike page 3, it attaches no field-change hook.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit37/2018/pages/Pit37Pages.h"
#include "returns/pit37/pages/Pit37Czesci.h"

namespace pit37::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Parts L, M and O stand 515 higher than the 2019 form's M, N and P.
constexpr double kPrzesuniecie = 515;
// The footnotes end at the printed sheet's right edge.
constexpr double kSzerokoscPrzypisu = 1720;

// Places the five footnotes at fixed y values from 1280 down to 990 rather than from the cursor,
// so they stay put regardless of how far the parts above reach. Each footnote spans
// kSzerokoscPrzypisu, and the first footnote's second line begins with a tab.
void przypisy(PageWriter& w) {
    zeznania::przypis(w, 1280, QStringLiteral("1)"), kSzerokoscPrzypisu,
                      {QStringLiteral("Przez urząd, do którego adresowane jest zeznanie rozumie sie urząd skarbowy, przy pomocy którego właściwy dla podatnika naczelnik urzędu skarbowego"),
                       QStringLiteral("\twykonuje swoje zadania.")},
                      30);
    zeznania::przypis(w, 1215, QStringLiteral("2)"), kSzerokoscPrzypisu,
                      {QStringLiteral("Zgodnie z art. 81 ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz.U. z 2018 r. poz. 800, z późn. zm.)")});
    zeznania::przypis(
        w, 1180, QStringLiteral("3)"), kSzerokoscPrzypisu,
        {QStringLiteral("Należy wpisać kwotę składek, o których mowa w art. 26 ust. 1 pkt 2 i 2a oraz art. 27b ust. 1 i 2 ustawy, tj. zapłaconych w roku podatkowym i podlegających"),
         QStringLiteral("odliczeniu (wykazanych przez płatnika lub samodzielnie wpłaconych do ZUS lub zagranicznych systemów ubezpieczeń), pomniejszonych o składki odliczone"),
         QStringLiteral("w PIT-36L, w PIT-28 lub wykazane jako odliczone w PIT-16A lub PIT-19A. W przypadku obojga rodziców, opiekunów prawnych dziecka, rodziców zastępczych,"),
         QStringLiteral("którzy pozostają w związku małżeńskim przez cały rok podatkowy, należy wypełnić zarówno poz. 116 jak i poz. 117. Zasada ta obejmuje również podatnika,"),
         QStringLiteral("który zawarł związek małżeński przed rozpoczęciem roku podatkowego, a jego małżonek zmarł w trakcie roku podatkowego")},
        30);
    zeznania::przypis(w, 1025, QStringLiteral("4)"), kSzerokoscPrzypisu,
                      {QStringLiteral("Poz. 119 wypełnia się jedynie w przypadku łącznego opodatkowania dochodów małżonków.")});
    zeznania::przypis(
        w, 990, QStringLiteral("5)"), kSzerokoscPrzypisu,
        {QStringLiteral("W przypadku obojga rodziców, opiekunów prawnych dziecka, rodziców zastępczych, którzy pozostają w związku małżeńskim przez cały rok podatkowy,"),
         QStringLiteral("składających odrębne zeznania PIT-36 albo PIT-37, suma kwot z poz. 120 PIT-37 i poz. 327 PIT-36 każdego z małżonków, nie może przekroczyć"),
         QStringLiteral("sumy kwot z poz. 116 i 117. Na podstawie art. 72 § 1a Ordynacji podatkowej kwotę obliczoną zgodnie z art. 27f ust. 8-10"),
         QStringLiteral("ustawy traktuje się na równi z nadpłatą.")},
        30);
}

// Draws the heading at y 835 and three lines at 805, 775 and 705, all within the 1765 width from x
// 165. The gap before the last line sets it apart from the first two, which form one sentence.
void pouczenie(PageWriter& w) {
    w.text({165, 835}, 1765, 46, QStringLiteral("Pouczenie"), Align::Centre);
    teksty(w,
           {{165, 805,
             QStringLiteral("W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 114 lub wpłacenia jej w niepełnej wysokości niniejsze zeznanie stanowi podstawę")},
            {165, 775,
             QStringLiteral("do wystawienia tytułu wykonawczego, zgodnie z przepisami o postępowaniu egzekucyjnym")},
            {165, 705,
             QStringLiteral("Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.")}},
           1765);
}

} // namespace

// Only the calls up to part O use the cursor. przypisy and pouczenie work at fixed heights, so
// they can follow in any order after it.
void RysujPit37_4(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    // The shade covers y 1350 to 2735. The footnotes start at 1280, just below it.
    w.shade({165, 1350}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    // The cursor starts at the shade's top, 2735, like page 3's cursor.
    PageCursor k{2735, 128, 1};
    czescZalacznikow(w, k, kPrzesuniecie, QStringLiteral("L"), 60);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Both caption strings begin with a full stop and are passed after the part letter and 60.
    czescRachunku(w, k, kPrzesuniecie, QStringLiteral("M"), 60,
                  QStringLiteral(". Osoba zgłaszająca rachunek (należy zaznaczyć właściwe kwadraty; kwadrat 2 można zaznaczyć wyłącznie w przypadku zaznaczenia w poz. 6 kwadratu nr 2):"),
                  QStringLiteral(". Posiadacz (współposiadacz) rachunku (wypełnić wyłącznie, gdy posiadaczem (współposiadaczem) są również inne osoby niż wskazane w poz. 135):"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Part N, unlike L, M and O, comes from the shared sections and takes the page style instead
    // of kPrzesuniecie.
    sections::FORMULARZKDRMALZENSTWO(w, k, u.styl(), QStringLiteral("N"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // The three statement lines and the width 1685 are handed to the shared statement part. The
    // second and third lines begin with a space.
    czescOswiadczenia(
        w, k, kPrzesuniecie, QStringLiteral("O"), 60,
        {QStringLiteral("W przypadku zaznaczenia w poz.6 kwadratu nr 2, 3 albo 4, kwadratu w poz.7 lub w poz.8, oświadczam, iż spełnione są warunki do opodatkowania"),
         QStringLiteral(" dochodów w wybrany sposób. W przypadku zastosowania art.6 ust.2a ustawy, oświadczam pod rygorem odpowiedzialności karnej za fałszywe"),
         QStringLiteral(" zeznania, że spełniony jest warunek przewidziany w tym przepisie.")},
        1685);
    // Drawn after the cursor-driven parts but independent of k.y.
    przypisy(w);
    pouczenie(w);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-37"), kWariant, 4, kStron);
}

std::unique_ptr<engine::Formularz> ZrobPit37_2018_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    auto p = std::make_unique<engine::Formularz>(kPolStrony4, 2100, 2950, 800, 1123, z, zz);
    const engine::PageLayout l = engine::buildPage(*p, [u](PageWriter& w) { RysujPit37_4(w, u); });
    if (uklad) *uklad = l;
    // The change handling is the engine's block for page 4, not a lambda as on page 3.
    p->Zmiana = engine::blokZmiany(4);
    return p;
}

} // namespace pit37::rok2018
