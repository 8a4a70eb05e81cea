/*
 * Writes page 1 of the 2019 PIT-36. It draws the identifier header and document number, the title
 * band with the tax-year box, the legal basis, position 6's way of taxation with the two art. 29
 * ust. 4 boxes, part A, and part B's identification of taxpayer and spouse. The constant tables
 * hold texts with their coordinates. RysujPit36 draws them and moves a PageCursor: the cursor's
 * position gives each field its record position, and its y carries the layout from one section to
 * the next. u.wspolnie decides which square is preset and which boxes can be edited.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/pit36/2019/pages/Pit36Pages.h"

namespace pit36 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

struct TekstTytulu {
    double x, y, szerokosc, rozmiar;
    const char* tekst;
    Align wyrownanie;
};

// The lines run down from y 2535. Centred lines span 165 to 1930, which is the width of the shaded
// band drawn behind them.
constexpr TekstTytulu kTytul[] = {
    {165, 2535, 1765, 36,
     "Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą informacyjną dostępną w urzędach. Pola oznaczone",
     Align::Centre},
    {165, 2510, 1765, 36,
     "kolorem zielonym wypełniają wyłącznie podatnicy, którzy uzyskiwali przychody z pozarolniczej działalności gospodarczej lub z działów",
     Align::Centre},
    {165, 2485, 1765, 36, "specjalnych produkcji rolnej.", Align::Centre},
    {185, 2410, 0, 70, "PIT-36", Align::Left},
    {165, 2350, 1765, 50, "ZEZNANIE O WYSOKOŚCI", Align::Centre},
    {165, 2305, 1765, 50, "OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)", Align::Centre},
    {300, 2260, 580, 50, "W ROKU PODATKOWYM", Align::Right},
    {175, 2140, 1745, 36,
     "Formularz przeznaczony jest dla podatników, do których ma zastosowanie art. 45 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od",
     Align::Left},
    {175, 2110, 1745, 36,
     "osób fizycznych (Dz.U. z 2019 r. poz. 1387, z późn. zm.), zwanej dalej \"ustawą\", a osiągnięte przez nich dochody (poniesione straty) oraz",
     Align::Left},
    {175, 2080, 1745, 36, "dokonywane odliczenia nie mieszczą się w zakresie zeznania PIT-37.", Align::Left},
};

struct WierszPrawny {
    double y;
    const char* etykieta;
    const char* wartosc;
};

// Labels sit at x 175 with a width of 225, and values start at x 400 with a width of 1530. Both
// therefore end at 1930, the right edge of the shading.
constexpr WierszPrawny kPodstawa[] = {
    {2035, "Podstawa prawna:", "Art. 45 ust. 1 ustawy."},
    {2005, "Termin składania:",
     "Od dnia 15 lutego do dnia 30 kwietnia roku następującego po roku podatkowym, z zastrzeżeniem art. 45 ust. 7 ustawy."},
    {1975, "Miejsce składania:", "Urząd, o którym mowa w art. 45 ustawy, zwany dalej \"urzędem\"."},
};

struct TekstNa {
    double x, y;
    const char* tekst;
};

// Four columns, 400 apart, starting at x 275. Continuation lines sit 30 lower in their own column.
constexpr TekstNa kSposoby[] = {
    {275, 1880, "1. indywidualnie"},
    {675, 1880, "2. wspólnie z małżonkiem,"},
    {675, 1850, "   zgodnie z wnioskiem, o którym"},
    {675, 1820, "   mowa w art. 6 ust. 2 ustawy"},
    {1075, 1880, "3. w sposób przewidziany"},
    {1075, 1850, "   dla wdów i wdowców"},
    {1475, 1880, "4. w sposób przewidziany dla osób"},
    {1475, 1850, "   samotnie wychowujących dzieci"},
};

// Taxpayer's and spouse's identification: with the country box, one row, no post office.
constexpr sections::AddressOptions kAdres{
    .kraj = true, .aktualizacjaAdresu = false, .dwaWiersze = false, .poczta = false};

} // namespace

void RysujPit36(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k{sections::kSectionsTop, 1, 1};
    sections::FORMULARZNIPPESEL_2(w, k, u.wspolnie);
    sections::numerIStatusDokumentu(w, k, okno.FormCiemny);

    w.shade({165, 2070}, {1930, 2580}, okno.FormKolor);
    for (const TekstTytulu& t : kTytul)
        w.text({t.x, t.y}, t.szerokosc, t.rozmiar, QString::fromUtf8(t.tekst), t.wyrownanie);
    // Tax year, one digit per cell; the computation writes the set's year.
    const int rok = k.position;
    w.positionBox({900, 2220}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    // Type 1 with dl 4 and pola gives four single-digit cells, and the field is read-only.
    w.field(k, {{920, 2225}, {260, 50}, {910, 2225}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok});

    w.shade({165, 1970}, {1930, 2070}, okno.FormSzary);
    for (const WierszPrawny& r : kPodstawa) {
        w.text({175, r.y}, 225, 36, QString::fromUtf8(r.etykieta));
        w.text({400, r.y}, 1530, 36, QString::fromUtf8(r.wartosc));
    }

    // Way of taxation: four squares, the joint one chosen in a joint settlement; then art. 29 ust. 4.
    const int sposob = k.position;
    // The box spans y 1640 to 1970, meeting the grey legal band above it. k.y is later set back to
    // the box's bottom.
    w.positionBox({165, 1640}, {1765, 330},
                  k.caption(QStringLiteral(". Wybór sposobu opodatkowania (zaznaczyć właściwe kwadraty):")));
    for (const TekstNa& t : kSposoby)
        w.text({t.x, t.y}, 0, 36, QString::fromUtf8(t.tekst));
    // In a joint settlement, square 2 is preset and the squares can be edited. Otherwise square 1
    // is preset and the choice is locked.
    w.field(k, {{245, 1892}, {1200, 20}, {175, 1820}, {1745, 110}},
            {.tresc = u.wspolnie ? QStringLiteral("2") : QStringLiteral("1"),
             .typ = 20,
             .dl = 4,
             .editable = u.wspolnie,
             .recordPosition = sposob});
    const QString art29 = QStringLiteral("w sposób przewidziany w art. 29 ust. 4 ustawy - ");
    // Each box's position is read from the cursor before its caption is drawn. Both fields are
    // added after both texts, each bound to its own kept position.
    const int podatnik = k.position;
    w.text({185, 1770}, 0, 36, k.caption());
    w.text({275, 1770}, 0, 36, art29 + QStringLiteral("podatnik"));
    const int malzonek = k.position;
    w.text({185, 1720}, 0, 36, k.caption());
    w.text({275, 1720}, 0, 36, art29 + QStringLiteral("małżonek"));
    w.field(k, {{245, 1782}, {20, 20}, {175, 1773}, {800, 30}},
            {.typ = 22, .dl = 1, .editable = true, .recordPosition = podatnik});
    // The spouse's box can be ticked only in a joint settlement.
    w.field(k, {{245, 1732}, {20, 20}, {175, 1723}, {800, 30}},
            {.typ = 22, .dl = 1, .editable = u.wspolnie, .recordPosition = malzonek});
    w.text({175, 1670}, 1745, 36,
           QStringLiteral("Zaznaczenie odpowiednich kwadratów traktuje się na równi ze złożeniem wniosku o zastosowanie wskazanego sposobu opodatkowania. Kwadrat w poz. 7 lub 8"));
    w.text({175, 1645}, 1745, 36,
           QStringLiteral("zaznacza się łącznie z kwadratem 1, 2, 3 albo 4 w poz. 6."));

    // Sets the cursor back to the bottom of the taxation box, whatever the captions and fields did
    // to y.
    k.y = 1640;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Grey ground for parts A and B, from y 460 to 1630.
    w.shade({165, 460}, {1930, 1630}, okno.FormSzary);
    sections::FORMULARZMIEJSCEICELZLOZENIA(w, k, QStringLiteral("A"), {},
                                           zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorUS(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, 1250}, 1745, 56, QStringLiteral("B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"));
    w.text({225, 1220}, 1700, 36,
           QStringLiteral("Poz. 27-35 można nie wypełniać, jeżeli w poz. 6 zaznaczono kwadrat nr 2 i adres zamieszkania małżonka jest taki jak w części B.1.; poz. 27-35 "));
    w.text({225, 1190}, 1700, 36,
           QStringLiteral("nie wypełnia się jeżeli w poz. 6 zaznaczono kwadrat nr 3."));
    // Part B's sections start under its second note line, at y 1190.
    k.y = 1190;
    const QString podtytuly[] = {QStringLiteral("B.1. DANE PODATNIKA"), QStringLiteral("B.2. DANE MAŁŻONKA")};
    // Each pass draws a rule at the cursor and its subtitle 45 below, then lowers the cursor by
    // 45. The identification section moves the cursor on from there, so B.2 starts where B.1
    // ended.
    for (const QString& podtytul : podtytuly) {
        w.line({165, k.y}, {1930, k.y});
        w.text({175, k.y - 45}, 1745, 46, podtytul);
        k.y -= 45;
        sections::FORMULARZDANEIDENTYFIKACYJNE(w, k, true, kAdres);
    }
    // Numbers this page as page 1 of kStron, under form variant 27.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-36"), 27, 1, kStron);
}

} // namespace pit36
