/*
 * Draws page 1 of the 2018 PIT-36: the identifier header, the title, the tax year, the choice of
 * taxation method, part A (office and purpose), part B (identification of the taxpayer and
 * spouse), then footnotes and the page number. A PageCursor carries the running y and position
 * number as sections are placed, and each field records under the position saved before its
 * caption. Inputs that concern the spouse are editable only when the settings mark the settlement
 * as joint. przypisy, the footnote writer also used by page 2, lives here.
 */
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/SectionFields.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/pit36/2018/pages/Pit36Pages.h"

namespace pit36::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// A fixed label and its point on the page; kSposoby2018 lists the taxation-method captions in this
// form.
struct Tekst2018 {
    double x, y;
    const char* tekst;
};

// Each option's lines stack 30 units apart from y 1830 in its own column, with x stepping by 400
// from 275 to 1475. Option 1 has one line, options 2 and 3 have three, and option 4 has two.
constexpr Tekst2018 kSposoby2018[] = {
    {275, 1830, "1. indywidualnie"},
    {675, 1830, "2. wspólnie z małżonkiem,"},
    {675, 1800, "   zgodnie z wnioskiem, o którym"},
    {675, 1770, "   mowa w art. 6 ust. 2 ustawy"},
    {1075, 1830, "3. wspólnie z małżonkiem,"},
    {1075, 1800, "   zgodnie z wnioskiem, o którym"},
    {1075, 1770, "   mowa w art. 6a ust. 1 ustawy"},
    {1475, 1830, "4. w sposób przewidziany dla osób"},
    {1475, 1800, "   samotnie wychowujących dzieci"},
};

// Identification of each person with the country box and the post office, one row.
constexpr sections::AddressOptions kAdres2018{
    .kraj = true, .aktualizacjaAdresu = false, .dwaWiersze = false, .poczta = true};

// "PIT-36 / PIT-36S *" with the enterprise-in-probate variant struck through: the page always
// reads as PIT-36.
void tytul(PageWriter& w) {
    // tytul places no fields, so passes that are not drawing have nothing to do here.
    if (!w.drawing()) return;
    double x = 175;
    for (const QString& t : {QStringLiteral("PIT-36"), QStringLiteral("/"), QStringLiteral("PIT-36S"),
                             QStringLiteral("*")}) {
        w.text({x, 2510}, 0, 70, t);
        const double szerokosc = w.page().TekstWielkosc(t, 70);
        // The stroke starts past the slash, which it would touch at the name's very start.
        if (t == QStringLiteral("PIT-36S")) w.line({x + 2, 2545}, {x + szerokosc, 2545});
        // Each piece starts where the previous one's measured width at size 70 ends, so the four
        // pieces run on as one line from x 175.
        x += szerokosc;
    }
}

} // namespace

// Draws footnotes below the cursor. Each entry lowers k.y by its krok and adds a line at k.y - 30.
// An entry with a non-empty mark first flushes the pending lines and puts its mark at x 165, while
// an entry with an empty mark joins the paragraph before it. znak must point to a string, with ""
// for a continuation line. On return, k.y stays at the last entry's step.
void przypisy(PageWriter& w, PageCursor& k, std::initializer_list<Przypis> lista) {
    // A footnote's lines, its marked one and the unmarked ones after it, are set alike.
    QList<PageWriter::Line> wiersze;
    const auto zloz = [&] {
        if (!wiersze.isEmpty()) w.paragraph(wiersze, 1720, 36);
        wiersze.clear();
    };
    for (const Przypis& p : lista) {
        k.y -= p.krok;
        if (*p.znak) {
            zloz();
            w.text({165, k.y - 30}, 1720, 36, QString::fromUtf8(p.znak));
        }
        wiersze.append({{200, k.y - 30}, QString::fromUtf8(p.tekst)});
    }
    // Flushes the last footnote, which no later mark would write.
    zloz();
}

void RysujPit36(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k{sections::kSectionsTop, 1, 1};
    sections::FORMULARZNIPPESEL_2(w, k, u.wspolnie, QStringLiteral("Identyfikator podatkowy NIP 1)"));
    sections::numerIStatusDokumentu(w, k, okno.FormCiemny);

    tytul(w);
    w.text({175, 2480}, 0, 36,
           QStringLiteral("*) Niepotrzebne skreślić. PIT-36 składa podatnik będący osobą fizyczną, PIT-36S składa podatnik będący przedsiębiorstwem w spadku."));
    w.shade({165, 2020}, {1930, 2480}, okno.FormKolor);
    w.text({400, 2445}, 1530, 36,
           QStringLiteral("Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą informacyjną dostępną w urzędach."),
           Align::Centre);
    w.text({400, 2420}, 1530, 36,
           QStringLiteral("Pola oznaczone kolorem zielonym wypełniają wyłącznie podatnicy, którzy uzyskiwali przychody z pozarolniczej działalności gospodarczej"),
           Align::Centre);
    w.text({400, 2395}, 1530, 36, QStringLiteral("lub z działów specjalnych produkcji rolnej."), Align::Centre);
    w.text({490, 2290}, 0, 50, QStringLiteral("ZEZNANIE O WYSOKOŚCI"));
    w.text({300, 2245}, 0, 50, QStringLiteral("OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)"));
    w.text({300, 2200}, 580, 50, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    // Tax year, one digit per cell; the computation writes the set's year.
    const int rok = k.position;
    w.positionBox({900, 2160}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    w.field(k, {{920, 2165}, {260, 50}, {910, 2165}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok});
    w.text({175, 2080}, 1745, 36,
           QStringLiteral("Formularz przeznaczony jest dla podatników, do których ma zastosowanie art. 45 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym"));
    w.text({175, 2050}, 1745, 36,
           QStringLiteral("od osób fizycznych (Dz.U. z 2018 r. poz. 1509, z późn. zm.), zwanej dalej ''ustawą'', a osiągnięte przez nich dochody (poniesione straty)"));
    w.text({175, 2020}, 1745, 36,
           QStringLiteral("oraz dokonywane odliczenia nie mieszczą się w zakresie zeznania PIT-37."));

    // The grey background covers everything from 520 up to 2020, where the coloured header block
    // (2020 to 2480) ends.
    w.shade({165, 520}, {1930, 2020}, okno.FormSzary);
    const std::pair<const char*, const char*> podstawa[] = {
        {"Podstawa prawna:", "Art. 45 ust. 1 ustawy."},
        {"Termin składania:", "Do dnia 30 kwietnia roku następującego po roku podatkowym."},
        {"Miejsce składania:", "Urząd, o którym mowa w art. 45 ustawy, zwany dalej ''urzędem''."}};
    // Draws three label-value rows, at y 1985, 1955 and 1925.
    double y = 1985;
    for (const auto& [etykieta, wartosc] : podstawa) {
        w.text({175, y}, 225, 36, QString::fromUtf8(etykieta));
        w.text({400, y}, 1530, 36, QString::fromUtf8(wartosc));
        y -= 30;
    }

    // Way of taxation: four squares, the joint one chosen in a joint settlement; then art. 29 ust. 4.
    const int sposob = k.position;
    w.positionBox({165, 1640}, {1765, 280},
                  QStringLiteral("Wybór sposobu opodatkowania (zaznaczyć właściwe kwadraty):"));
    w.text({175, 1800}, 0, 36, k.caption());
    for (const Tekst2018& t : kSposoby2018)
        w.text({t.x, t.y}, 0, 36, QString::fromUtf8(t.tekst));
    // An individual settlement fixes the choice at 1 and locks it; only a joint settlement starts
    // at 2 and lets the user change it.
    w.field(k, {{245, 1830}, {1200, 20}, {175, 1770}, {1745, 110}},
            {.tresc = u.wspolnie ? QStringLiteral("2") : QStringLiteral("1"),
             .typ = 20,
             .dl = 4,
             .editable = u.wspolnie,
             .recordPosition = sposob});
    const QString art29 = QStringLiteral("w sposób przewidziany w art. 29 ust. 4 ustawy - ");
    // podatnik and malzonek are read on either side of the first caption, the only call on the
    // cursor between them, so they take consecutive numbers (7 and 8 in the form's own text). Both
    // fields are placed only after both labels.
    const int podatnik = k.position;
    w.text({185, 1720}, 0, 36, k.caption());
    w.text({275, 1720}, 0, 36, art29 + QStringLiteral("podatnik"));
    const int malzonek = k.position;
    w.text({1067, 1720}, 0, 36, k.caption());
    w.text({1157, 1720}, 0, 36, art29 + QStringLiteral("małżonek"));
    w.field(k, {{245, 1720}, {20, 20}, {175, 1723}, {800, 30}},
            {.typ = 22, .dl = 1, .editable = true, .recordPosition = podatnik});
    // The spouse's art. 29 box can be ticked only in a joint settlement; the taxpayer's box always
    // can.
    w.field(k, {{1127, 1720}, {20, 20}, {1057, 1723}, {800, 30}},
            {.typ = 22, .dl = 1, .editable = u.wspolnie, .recordPosition = malzonek});
    w.text({175, 1670}, 1745, 36,
           QStringLiteral("Zaznaczenie odpowiednich kwadratów oraz złożenie podpisu(ów) w części U traktuje się na równi ze złożeniem wniosku o zastosowanie wskazanego"));
    w.text({175, 1645}, 1745, 36,
           QStringLiteral("sposobu opodatkowania. Kwadrat w poz. 7 lub 8 zaznacza się łącznie z kwadratem 1, 2, 3 albo 4 w poz. 6."));

    // Part A: the office (its wizard on the field) and the purpose.
    k.y = 1640;
    // The separator sits at 1640, the lower edge of the taxation-method box, which reaches 1920
    // with its height of 280.
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1570}, 1745, 60, QStringLiteral("A. MIEJSCE I CEL SKŁADANIA ZEZNANIA"));
    const int urzad = k.position;
    w.positionBox({235, 1490}, {1695, 80},
                  k.caption(QStringLiteral(". Urząd, do którego adresowane jest zeznanie 2)")));
    // k.field is read before w.field, so giveAction gets the slot the next field takes and the
    // wizard opens from the office field.
    const int slotUrzedu = k.field;
    w.field(k, {{255, 1495}, {1655, 50}, {245, 1495}, {1675, 50}},
            {.typ = 0, .dl = 200, .editable = true, .recordPosition = urzad});
    sections::detail::giveAction(w, slotUrzedu,
                                 zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorUS(); }));
    const int cel = k.position;
    w.positionBox({235, 1410}, {1695, 80},
                  k.caption(QStringLiteral(". Cel złożenia formularza (zaznaczyć właściwy kwadrat):")));
    w.text({600, 1415}, 0, 36, QStringLiteral("1. złożenie zeznania"));
    w.text({1200, 1415}, 0, 36, QStringLiteral("2. korekta zeznania 3)"));
    // A new return starts as a filing (1); a correction is the other choice.
    w.field(k, {{570, 1427}, {600, 20}, {245, 1415}, {1675, 50}},
            {.tresc = QStringLiteral("1"), .typ = 20, .dl = 2, .editable = true, .recordPosition = cel});

    k.y = 1410;
    // Part B's separator at 1410 is the lower edge of the purpose box, which runs from 1410 to
    // 1490.
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 1340}, 1745, 60, QStringLiteral("B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"));
    w.text({225, 1310}, 1700, 36,
           QStringLiteral("Poz. 27-36 można nie wypełniać, jeżeli w poz. 6 zaznaczono kwadrat nr 2 i adres zamieszkania małżonka jest taki jak w części B.1.; poz. 27-36 "));
    w.text({225, 1280}, 1700, 36,
           QStringLiteral("nie wypełnia się jeżeli w poz. 6 zaznaczono kwadrat nr 3. W przypadku przedsiębiorstwa w spadku wpisuje się nazwisko, pierwsze imię"));
    w.text({225, 1250}, 1700, 36,
           QStringLiteral("i datę urodzenia zmarłego przedsiębiorcy i nie wypełnia się poz. od 14 do 23. Dane te wpisuje się również w składanych załącznikach do zeznania."));
    k.y = 1250;
    const QString podtytuly[] = {QStringLiteral("B.1. DANE PODATNIKA"), QStringLiteral("B.2. DANE MAŁŻONKA")};
    bool edytowalne = true;
    // The first pass draws B.1 with editable fields; edytowalne then takes u.wspolnie, so B.2 can
    // be typed only in a joint settlement. Each pass draws a rule across the page at k.y, puts the
    // heading 45 below it and lowers the cursor by that much before the identification block.
    for (const QString& podtytul : podtytuly) {
        w.line({165, k.y}, {1930, k.y});
        w.text({175, k.y - 45}, 1745, 46, podtytul);
        k.y -= 45;
        sections::FORMULARZDANEIDENTYFIKACYJNE(w, k, edytowalne, kAdres2018);
        edytowalne = u.wspolnie;
    }

    // Starts from the cursor where part B left it, so the notes follow the last identification
    // block; note 2) continues on an unmarked line.
    przypisy(w, k, {
        {30, "1)",
         "W przypadku przedsiębiorstwa w spadku, w zeznaniu i składanych załącznikach, należy wpisać identyfikator podatkowy NIP zmarłego przedsiębiorcy."},
        {35, "2)",
         "Przez urząd, do którego adresowane jest zeznanie rozumie sie urząd skarbowy, przy pomocy którego właściwy dla podatnika naczelnik urzędu skarbowego"},
        {30, "", "wykonuje swoje zadania."},
        {35, "3)",
         "Zgodnie z art. 81 ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz.U. z 2018 r., poz. 800, z późn. zm.)."},
    });
    sections::NUMERSTRONY(w, u.styl(), kKodFormularza, kWariant, 1, kStron);
}

} // namespace pit36::rok2018
