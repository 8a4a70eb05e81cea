/*
 * Draws page 1 of the 2019 PIT-38 and builds it as a form page. RysujPit38 moves one PageCursor
 * down the sheet: the title block, the intro lines, the legal notes, part A (place and purpose of
 * filing), part B (identification) and then parts C and D, which czesciCiD lays out from the 2019
 * table. The drawing ends with the page number, 1 of kStron. ZrobPit38 wraps the drawing in a page
 * of kPolStrony1 field slots and sends each field change to ZmianaPit38.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit38/2019/pages/Pit38Pages.h"

namespace pit38 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Identification with the country box, one row, no post office.
constexpr sections::AddressOptions kAdresPit38{.kraj = true, .aktualizacjaAdresu = false, .dwaWiersze = false,
                                               .poczta = false};

// The 2019 form's parts C and D.
const CzesciCiD kCzesciCiD2019 = {
    .gora = 1290,
    .naglowekC = QStringLiteral("C. DOCHODY / STRATY - ART. 30B UST. 1 USTAWY"),
    .zrodlo = {QStringLiteral("Źródło przychodów")},
    .goraD = 820,
    .naglowekD = QStringLiteral("D. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO - ART. 30B UST. 1 USTAWY"),
    .rozmiarNaglowkow = 56,
    .limitStrat = QStringLiteral("Kwota z poz. 28 nie może przekroczyć kwoty z poz. 26."),
    .podstawaStrat = QStringLiteral("Od kwoty z poz. 26 należy odjąć kwotę z poz. 28."),
    .stawka = {QStringLiteral("Stawka podatku 4)"), QStringLiteral("(należy podać"), QStringLiteral("w procentach)")},
    .podatek = {QStringLiteral("Podatek od dochodów, o których mowa w art. 30b ust.1"),
                QStringLiteral("ustawy. Kwotę z poz. 29 należy pomnożyć przez"),
                QStringLiteral("stawkę podatku z poz. 30.")},
    .nalezny = QStringLiteral("Od kwoty z poz. 31 należy odjąć kwotę z poz. 32. Jeżeli wynik jest liczbą ujemną,"),
    .oknoZagranicy = 0,
};

} // namespace

// The cursor k carries the running height and the field numbering. Each section call draws at k
// and moves it on, so the order of the calls here is the order of the fields on the page.
void RysujPit38(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k;
    zeznania::glowaZeznaniaKapitalowego(w, k, QStringLiteral("PIT-38"), okno.FormKolor);
    zeznania::linieNaglowka(
        w, 2390,
        {QStringLiteral("Formularz jest przeznaczony dla podatników, którzy w roku podatkowym:"),
         QStringLiteral(" 1) uzyskali przychody"),
         QStringLiteral(" a) z odpłatnego zbycia papierów wartościowych, pożyczonych papierów wartościowych (sprzedaż krótka), pochodnych instrumentów"),
         QStringLiteral("    finansowych oraz realizacji praw z nich wynikających, udziałów w spółkach albo udziałów w spółdzielni,"),
         QStringLiteral(" b) z tytułu objęcia udziałów (akcji) w spółkach albo wkładów w spółdzielniach w zamian za wkład niepieniężny w innej postaci niż"),
         QStringLiteral("    przedsiębiorstwo lub jego zorganizowaną część,"),
         QStringLiteral(" 2) uzyskali przychody lub ponieśli koszty uzyskania przychodów z odpłatnego zbycia walut wirtualnych.")});

    // Greys the label column (x 165 to 420, y 1930 to 2190) under the three legal headings that
    // notyPrawne writes at 2160.
    w.shade({165, 420}, {1930, 2190}, okno.FormSzary);
    zeznania::notyPrawne(
        w, 2160,
        {{QStringLiteral("Podstawa prawna:"),
          QStringLiteral("Art. 45 ust. 1a pkt 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z 2019 r. poz. 1387,")},
         {{}, QStringLiteral("z późn. zm.), zwanej dalej \"ustawą\".")},
         {QStringLiteral("Termin składania:"),
          QStringLiteral("Od dnia 15 lutego do dnia 30 kwietnia roku następującego po roku podatkowym, z zastrzeżeniem art. 45 ust. 7 ustawy.")},
         {QStringLiteral("Miejsce składania:"),
          QStringLiteral("Urząd, o którym mowa w art. 45 ustawy, zwany dalej \"urzędem\".")}});

    // Fixed heights pin part A here and part B at 1680 to the paper form's layout, wherever the
    // previous block left the cursor.
    k.y = 2070;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // The section's action runs the KreatorUS wizard of KreatoryZeznan through akcjaKreatora.
    sections::FORMULARZMIEJSCEICELZLOZENIA(w, k, QStringLiteral("A"), {},
                                           zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorUS(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    k.y = 1680;
    w.text({175, k.y}, 1745, 56, QStringLiteral("B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"));
    // kAdresPit38 shows the country box, keeps the address on one row and leaves out the post
    // office.
    sections::FORMULARZDANEIDENTYFIKACYJNE(w, k, true, kAdresPit38);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Parts C and D take their headings, captions and heights (1290 and 820) from kCzesciCiD2019.
    // Their captions quote positions 26 to 32, so this block has to keep that numbering.
    czesciCiD(w, k, kCzesciCiD2019);
    // Footer for variant 14, page 1 of kStron (3).
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-38"), kWariant, 1, kStron);
}

// u is captured by value, so the drawing lambda can run again after this call returns. The change
// lambda passes only the page and field to ZmianaPit38.
std::unique_ptr<engine::Formularz> ZrobPit38(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony1, z, zz, [u](PageWriter& w) { RysujPit38(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit38(strona, pole); });
}

} // namespace pit38
