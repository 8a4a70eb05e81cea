/*
 * Draws the single DSF-1 page and builds its window page. RysujDsf1 works top down with one
 * PageCursor whose position moves on with each field() call, so the order of the calls decides
 * which record position each field is bound to. That order is the identifier box, document number,
 * year, sections A and B, and the levy rows 18 to 25. ZROBDSF1 wraps the drawing and sends each
 * field change to ZMIANADSF1. ZMIANADSF1 lets the identifier box react first and then passes real
 * fields on to the page's change handling.
 */
#include "returns/dsf1/pages/Dsf1Page.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"

namespace dsf1 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Address with country on one line, without the address-update or post options.
constexpr sections::AddressOptions kAdresDsf1{.kraj = true, .aktualizacjaAdresu = false, .dwaWiersze = false,
                                              .poczta = false};

// The label lines of the levy's rows, positions 18 to 25.
const QList<QStringList>& wierszeC() {
    // Each entry holds 1 to 3 label lines for one row. czescC binds the rows to positions 18 to 25
    // in this order, so reordering them moves the fields.
    static const QList<QStringList> w{
        {QStringLiteral("Łączne dochody"),
         QStringLiteral("Należy wpisać sumę dochodów podlegających opodatkowaniu na zasadach określonych w art. 27 ust. 1, 9"),
         QStringLiteral("i 9a, art. 30b art. 30c i art. 30f ustawy 2).")},
        {QStringLiteral("Składki na ubezpieczenie społeczne, o których mowa w art. 26 ust. 1 pkt 2 i 2a ustawy"),
         QStringLiteral("Należy wykazać kwotę składek podlegających odliczeniu od dochodów, o których mowa w poz. 18")},
        {QStringLiteral("Kwoty, o których mowa w art. 30f ust. 5 ustawy")},
        {QStringLiteral("Dochody po pomniejszeniach"),
         QStringLiteral("Od kwoty z poz. 18 należy odjąć sumę kwot z poz. 19 i 20.")},
        {QStringLiteral("Podstawa obliczenia daniny solidarnościowej (po zaokrągleniu do pełnych złotych)"),
         QStringLiteral("Od kwoty z poz. 21 należy odjąć 1 000 000,00 zł")},
        {QStringLiteral("Danina solidarnościowa"), QStringLiteral("4% kwoty z poz. 22.")},
        {QStringLiteral("Podatek zapłacony za granicą (przeliczony na złote)")},
        {QStringLiteral("Należna danina solidarnościowa - kwota do zapłaty (po zaokrągleniu do pełnych złotych)"),
         QStringLiteral("Od kwoty z poz. 23 należy odjąć kwotę z poz. 24. Jeżeli różnica jest liczbą ujemną, należy wpisać 0.")},
    };
    return w;
}

// Positions 18, 19, 20 and 24 are typed; the others are the computation's.
bool wpisywana(int pozycja) {
    // Only ever called from czescC, where positions run 18 to 25, so `<= 20` covers 18 to 20.
    // Computed rows such as 21 stay read-only.
    return pozycja <= 20 || pozycja == 24;
}

// Each row is 80 high, with the label box on the left and the position box at x 1430. The position
// is read before field() moves the cursor on, so the caption and the binding agree.
void czescC(PageWriter& w, PageCursor& k) {
    for (const QStringList& etykieta : wierszeC()) {
        const double y = k.y;
        const int pozycja = k.position;
        w.box({235, y - 80}, {1430, y});
        w.text({245, y - 30}, 1175, 36, etykieta[0]);
        // Three label lines sit 30, 55 and 80 below the row top, a second line alone sits at 80,
        // and a single label uses only 30.
        if (etykieta.size() == 3) {
            w.text({245, y - 55}, 1175, 36, etykieta[1]);
            w.text({245, y - 80}, 1175, 36, etykieta[2]);
        } else if (etykieta.size() == 2) {
            w.text({245, y - 80}, 1175, 36, etykieta[1]);
        }
        w.positionBox({1430, y - 80}, {500, 80}, k.caption());
        // The field keeps 10 clear of the box's lower edge.
        w.field(k, {{1450, y - 70}, {460, 50}, {1440, y - 70}, {480, 50}},
                {.editable = wpisywana(pozycja), .recordPosition = pozycja});
        // field() advances the cursor's position but not its height, so the row drop is applied
        // here.
        k.y = y - 80;
    }
}

// A footnote's lines, 30 apart, set alike.
void linie(PageWriter& w, double& y, double x, const QStringList& linie) {
    // Each line is 30 below the last, and `y` is left under the final line so the caller's next
    // block follows it.
    QList<PageWriter::Line> wiersze;
    for (const QString& l : linie) {
        wiersze.append({{x, y - 30}, l});
        y -= 30;
    }
    w.paragraph(wiersze, 1720, 36);
}

} // namespace

void RysujDsf1(PageWriter& w, zeznania::UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    // The cursor starts at the sections' top, and position 1 goes to the identifier box.
    PageCursor k{sections::kSectionsTop, 1, 1};
    sections::FORMULARZNIPPESEL_1(w, k);

    // The document number is plain text in the office's dark area, never visited.
    const double gora = sections::kSectionsTop;
    // Taken before field() advances the cursor. The number field is typ -1 with length 100 and is
    // never editable.
    const int numer = k.position;
    w.shade({1265, gora - 80}, {1930, gora}, okno.FormCiemny);
    w.text({1275, gora - 30}, 0, 36, k.caption(QStringLiteral(". Nr dokumentu")));
    w.field(k, {{1275, gora - 75}, {415, 50}, {0, 0}, {0, 0}},
            {.typ = -1, .dl = 100, .editable = false, .recordPosition = numer});

    w.text({175, 2590}, 0, 70, QStringLiteral("DSF-1"));
    w.text({1050, 2520}, 0, 50, QStringLiteral("DEKLARACJA O WYSOKOŚCI DANINY SOLIDARNOŚCIOWEJ W ROKU"), Align::Centre);
    w.text({0, 2430}, 940, 50, QStringLiteral("KALENDARZOWYM"), Align::Right);
    // Taken next in cursor order, so the year binds to the position right after the document
    // number. It is shown but not editable on the page.
    const int rok = k.position;
    w.positionBox({950, 2390}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    w.field(k, {{1070, 2395}, {260, 50}, {960, 2395}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok});

    // Grey background for the body of the page between heights 710 and 2350.
    w.shade({165, 710}, {1930, 2350}, okno.FormSzary);
    w.line({165, 2350}, {1930, 2350});
    double y = 2340;
    // Each call drops 30 before writing. An empty label leaves the left column blank for a
    // continued line.
    const auto podstawa = [&](const QString& etykieta, const QString& tekst) {
        y -= 30;
        if (!etykieta.isEmpty()) w.text({175, y}, 225, 36, etykieta);
        w.text({400, y}, 1530, 36, tekst);
    };
    podstawa(QStringLiteral("Podstawa prawna:"),
             QStringLiteral("Art. 30h ust. 4 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z 2019 r. poz 1387, z późn. zm.),"));
    podstawa({}, QStringLiteral("zwanej dalej \"ustawą\"."));
    podstawa(QStringLiteral("Składający:"), QStringLiteral("Osoba fizyczna, o której mowa w art. 30h ust. 1 ustawy."));
    podstawa(QStringLiteral("Termin składania:"), QStringLiteral("Do 30 kwietnia roku kalendarzowego."));
    podstawa(QStringLiteral("Miejsce składania:"),
             QStringLiteral("Urząd skarbowy, o którym mowa w art. 45 ust. 1b albo ust. 1c ustawy."));

    // Sections restart at a fixed height, whatever the legal basis left in `y`.
    k.y = 2190;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZMIEJSCEICELZLOZENIA(w, k, QStringLiteral("A"), QStringLiteral("DSF-1"),
                                           zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorUS(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, 56,
           QStringLiteral("B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA SKŁADAJĄCEGO"));
    k.y -= 60;
    sections::FORMULARZDANEIDENTYFIKACYJNE(w, k, true, kAdresDsf1);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("C. OBLICZENIE WYSOKOŚCI DANINY SOLIDARNOŚCIOWEJ"));
    k.y -= 60;
    czescC(w, k);

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 55}, 1745, 55, QStringLiteral("D. PODPIS SKŁADAJĄCEGO/PEŁNOMOCNIKA"));
    // Boxes 26 and 27 are drawn without fields, so the record's positions end at 25.
    k.y -= 50;
    w.positionBox({235, k.y - 80}, {1000, 80}, QStringLiteral("26. Podpis składającego"));
    w.positionBox({1235, k.y - 80}, {695, 80}, QStringLiteral("27. Imię i nazwisko oraz podpis pełnomocnika"));
    // The footnotes start 30 below the signature boxes.
    y = k.y - 80 - 30;

    // The mark uses y - 30, the same line the next `linie` call writes first, because `y` only
    // moves inside `linie`.
    w.text({165, y - 30}, 35, 36, QStringLiteral("1)"));
    linie(w, y, 200,
          {QStringLiteral("Przez urząd skarbowy, do którego jest adresowana deklaracja rozumie się urząd skarbowy, przy pomocy którego właściwy dla składającego naczelnik urzędu"),
           QStringLiteral("skarbowego wykonuje swoje zadania.")});
    w.text({165, y - 30}, 35, 36, QStringLiteral("3)"));
    linie(w, y, 200,
          {QStringLiteral("W sumie dochodów uwzględnia się dochody podlegające wykazaniu w zeznaniach PIT-36, PIT-36L, PIT-37, PIT-38, PIT-CFC oraz w rocznym obliczeniu podatku"),
           QStringLiteral("PIT-40A, których termin złożenia upływa w okresie od 1 maja roku poprzedzającego rok wskazany w poz. 3 do 30 kwietnia roku wskazanego w poz. 3."),
           QStringLiteral("Jeżeli obowiązek składania deklaracji podlega wykonaniu w terminie do dnia 30 kwietnia 2020 r., w sumie dochodów uwzględnia się dochody uzyskanie od dnia"),
           QStringLiteral("1 stycznia 2019 r. wykazywane w PIT-36, PIT-36L, PIT-37, PIT-38, PIT-CFC oraz PIT-40A, których termin złożenia upływa w okresie od dnia 1 stycznia 2019 r. do"),
           QStringLiteral("dnia 30 kwietnia 2020 r. Dochody z rocznego obliczenia podatku PIT-40A uwzględnia się, jeżeli podatek wynikający z tego rozliczenia jest podatkiem należnym,"),
           QStringLiteral("o którym mowa w art. 34 ust. 9 ustawy.")});
    y -= 45;
    w.text({165, y - 30}, 1765, 36, QStringLiteral("Pouczenia"), Align::Centre);
    y -= 55;
    // The instruction lines are 30 apart, like the footnotes, but each is a separate text.
    for (const QString& l :
         {QStringLiteral("W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 25 lub wpłacenia jej w niepełnej wysokości deklaracja stanowi podstawę do wystawienia tytułu "),
          QStringLiteral("wykonawczego, zgodnie z przepisami o postępowaniu egzekucyjnym w administracji."),
          QStringLiteral("Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie daniny solidarnościowej na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie"),
          QStringLiteral("karnym skarbowym.")}) {
        w.text({165, y - 30}, 1765, 36, l);
        y -= 30;
    }
    // Numbered as page 1 of 1.
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("DSF-1"), kWariant, 1, 1);
}

// The identifier box sees every change, including a `pole` of 0 or below. Only a positive field
// goes on to ZmianaStrony with `wymus`.
void ZMIANADSF1(int strona, int pole, bool wymus) {
    engine::Formularz* p1 = engine::session().F.value(0);
    if (p1) sections::ZMIANAFORMULARZNIPPESEL_1(*p1, pole);
    if (pole <= 0) return;
    engine::ZmianaStrony(1, strona, pole, wymus);
}

std::unique_ptr<engine::Formularz> ZROBDSF1(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                           zeznania::UstawieniaStron u, engine::PageLayout* uklad) {
    // The drawing lambda copies `u`, so each redraw uses the settings from opening. The change
    // callback leaves `wymus` at its default.
    return zeznania::zrobStrone(
        kPolStrony, z, zz, [u](PageWriter& w) { RysujDsf1(w, u); }, uklad,
        [](int strona, int pole) { ZMIANADSF1(strona, pole); });
}

} // namespace dsf1
