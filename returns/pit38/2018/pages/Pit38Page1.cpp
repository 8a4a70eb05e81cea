/*
 * Draws page 1 of the 2018 PIT-38 and builds it. RysujPit38 lays the page out top down: the
 * heading and its purpose lines, the legal notes, part A (place and purpose), part B
 * (identification and address) and then parts C and D from the kCzesciCiD table, ending with the
 * page number. ZrobPit38 hands that drawing and page 1's change hook, the shared
 * pit38::ZmianaPit38, to the common page builder with kPolStrony1 fields. The y coordinates fall
 * down the page, and the cursor `k` carries the next free y and position from one section to the
 * next.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit38/2018/pages/Pit38Pages.h"
#include "returns/pit38/pages/Pit38Pages.h"

namespace pit38::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Identification with the country box, one row, no post office.
constexpr sections::AddressOptions kAdres{.kraj = true, .aktualizacjaAdresu = false, .dwaWiersze = false,
                                          .poczta = false};

// The 2018 text and geometry of parts C and D: C starts at y 1360 and D at 890, the captions cite
// positions 25, 27, 28, 29 and 30, and oknoZagranicy 1 ties position 31's calculator to the window
// the record gives it.
const CzesciCiD kCzesciCiD = {
    .gora = 1360,
    .naglowekC = QStringLiteral("C. DOCHODY / STRATY"),
    .zrodlo = {QStringLiteral("Przychody, o których"), QStringLiteral("mowa w art. 30b ustawy")},
    .goraD = 890,
    .naglowekD = QStringLiteral("D. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"),
    .rozmiarNaglowkow = 60,
    .limitStrat = QStringLiteral("Kwota z poz. 27 nie może przekroczyć kwoty z poz. 25."),
    .podstawaStrat = QStringLiteral("Od kwoty z poz. 25 należy odjąć kwotę z poz. 27."),
    .stawka = {QStringLiteral("Stawka podatku 4)"), QStringLiteral("Należy podać"), QStringLiteral("w procentach.")},
    .podatek = {QStringLiteral("Podatek od dochodów, o których mowa w art. 30b ustawy"),
                QStringLiteral("Kwotę z poz. 28 należy pomnożyć przez stawkę podatku"), QStringLiteral("z poz. 29.")},
    .nalezny = QStringLiteral("Od kwoty z poz. 30 należy odjąć sumę kwot z poz. 31. Jeżeli wynik jest liczbą ujemną,"),
    .oknoZagranicy = 1,
};

} // namespace

void RysujPit38(PageWriter& w, UstawieniaStron u) {
    // Taken once for the form colour and grey used below.
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k;
    zeznania::glowaZeznaniaKapitalowego(w, k, QStringLiteral("PIT-38"), okno.FormKolor);
    zeznania::linieNaglowka(
        w, 2390,
        {QStringLiteral("Formularz jest przeznaczony dla podatników, którzy w roku podatkowym uzyskali przychody:"),
         QStringLiteral(" 1) z odpłatnego zbycia:"), QStringLiteral("    - papierów wartościowych,"),
         QStringLiteral("    - pożyczonych papierów wartościowych (sprzedaż krótka),"),
         QStringLiteral("    - pochodnych instrumentów finansowych oraz realizacji praw z nich wynikających,"),
         QStringLiteral("    - udziałów w spółkach"),
         QStringLiteral(" 2) z tytułu objęcia udziałów (akcji) w spółkach albo wkładów w spółdzielniach w zamian za wkład niepieniężny w innej postaci niż przedsiębiorstwo"),
         QStringLiteral("    lub jego zorganizowaną część.")});
    // Shades the rectangle between these two corners in the form's grey, behind the notes and part
    // A.
    w.shade({165, 490}, {1930, 2160}, okno.FormSzary);
    zeznania::notyPrawne(
        w, 2130,
        {{QStringLiteral("Podstawa prawna:"),
          QStringLiteral("Art. 45 ust. 1a pkt 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z 2018 r. poz. 1509,")},
         {{}, QStringLiteral("z późn. zm.), zwanej dalej ''ustawą''.")},
         {QStringLiteral("Termin składania:"),
          QStringLiteral("Od dnia 15 lutego do dnia 30 kwietnia roku następującego po roku podatkowym, z zastrzeżeniem art. 45 ust. 7 ustawy.")},
         {QStringLiteral("Miejsce składania:"),
          QStringLiteral("Urząd, o którym mowa w art. 45 ustawy, zwany dalej ''urzędem''.")}});
    w.line({165, 2040}, {1930, 2040});

    // Part A starts at y 1980 and moves the cursor on, so the separator after it follows wherever
    // it ended.
    zeznania::miejsceICelZeznania(w, k, 1980, 5);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Part B's heading is placed at a fixed y of 1750, not where the separator left the cursor.
    k.y = 1750;
    w.text({175, k.y}, 1745, 60, QStringLiteral("B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"));
    sections::FORMULARZDANEIDENTYFIKACYJNE(w, k, true, kAdres);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czesciCiD(w, k, kCzesciCiD);
    // Page 1 of kStron pages, variant 13, in the footer.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-38"), kWariant, 1, kStron);
}

std::unique_ptr<engine::Formularz> ZrobPit38(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad) {
    // Page 1's changes go to the shared pit38::ZmianaPit38, while page 2 uses its own
    // ZmianaPit38_2.
    return zeznania::zrobStrone(
        kPolStrony1, z, zz, [u](PageWriter& w) { RysujPit38(w, u); }, uklad,
        [](int strona, int pole) { pit38::ZmianaPit38(strona, pole); });
}

} // namespace pit38::rok2018
