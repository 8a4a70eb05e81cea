/*
 * Draws page 1 of the 2018 PIT-36L: NIP and document number, the title with the PIT-36LS name
 * struck through, the year band, the legal notes, then parts A to E. A PageCursor hands out
 * successive record positions and field slots as boxes are drawn, so the drawing order fixes which
 * position each field binds to. ZmianaPit36L is the page's change hook, which guards the fields
 * filled from attachments. ZrobPit36L builds the page from the draw routine and that hook.
 */
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/SectionFields.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit36l/2018/Pit36LRok.h"
#include "returns/pit36l/2018/pages/Pit36LPages.h"
#include "returns/pit36l/2018/pages/Stopka.h"
#include "returns/pit36l/pages/Pit36LWiersze.h"

namespace pit36l::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Page-1 fields: 13 to 16 (the business row's figures) and the first year of 12.
constexpr int kPierwszeZZalacznikow = 15;
constexpr int kOstatnieZZalacznikow = 18;
constexpr int kPoleRokuPitZ = 13;

// The title row: "PIT-36L / PIT-36LS *", the estate's name always struck through.
void tytul(PageWriter& w) {
    const QString czesci[] = {QStringLiteral("PIT-36L"), QStringLiteral("/"), QStringLiteral("PIT-36LS"),
                              QStringLiteral("*")};
    // x advances by each part's measured width at size 70. The PIT-36LS part's start and end are
    // kept for the stroke.
    double x = 175, poczatekS = 0, koniecS = 0;
    for (const QString& c : czesci) {
        w.text({x, 2585}, 0, 70, c);
        const double dalej = x + w.page().TekstWielkosc(c, 70);
        // The comma operator sets both ends of the struck name in one statement.
        if (c == QStringLiteral("PIT-36LS")) poczatekS = x, koniecS = dalej;
        x = dalej;
    }
    // The stroke starts past the slash, which it would touch at the name's very start.
    w.line({poczatekS + 2, 2620}, {koniecS, 2620});
}

void czescA(PageWriter& w, PageCursor& k) {
    w.text({175, 2135}, 1745, 60, QStringLiteral("A. MIEJSCE I CEL SKŁADANIA ZEZNANIA"));
    // The position is read before the caption draws its number, and is then bound to the field
    // explicitly through recordPosition.
    const int urzad = k.position;
    w.positionBox({235, 2060}, {1000, 80}, k.caption(QStringLiteral(". Urząd, do którego adresowane jest zeznanie 2)")));
    // The slot index is read before w.field takes it, so the wizard action lands on the office
    // field just drawn.
    const int slot = k.field;
    w.field(k, {{255, 2067}, {960, 50}, {245, 2067}, {980, 50}}, {.typ = 0, .dl = 200, .recordPosition = urzad});
    sections::detail::giveAction(w, slot,
                                 zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorUS(); }));
    const int cel = k.position;
    w.positionBox({1235, 2060}, {695, 80}, k.caption(QStringLiteral(". Cel złożenia formularza (zaznaczyć właściwy kwadrat):")));
    w.text({1300, 2067}, 0, 36, QStringLiteral("1. złożenie zeznania"));
    w.text({1600, 2067}, 0, 36, QStringLiteral("2. korekta zeznania 3)"));
    w.field(k, {{1270, 2077}, {300, 20}, {1245, 2067}, {675, 50}},
            {.tresc = QStringLiteral("1"), .typ = 20, .dl = 2, .recordPosition = cel});
    // The cursor is reset to the boxes' bottom edge, so the next separator is drawn below part A.
    k.y = 2060;
}

// Part C: four marks (10, 11 and its items a and b), then the two years of 12.
void czescC(PageWriter& w, PageCursor& k) {
    // Narrowed to end before the note that shares its line.
    w.text({175, 1835}, 650, 60, QStringLiteral("C. INFORMACJE DODATKOWE"));
    w.text({835, 1835}, 1685, 36, QStringLiteral("(należy zaznaczyć właściwe kwadraty):"));
    w.shade({235, 1640}, {1930, 1840}, 0);
    // Items 11a and 11b are sub-fields 2 and 3 of position 11, so the four marks use only two
    // positions. This matches the record's pole(11, 3).
    const int dziesiec = k.position, jedenascie = dziesiec + 1;
    const struct {
        double y;
        int pozycja, sub;
        QString numer;
        QStringList linie;
    } znaczniki[] = {
        {1795, dziesiec, 1, QString::number(dziesiec) + QStringLiteral("."),
         {QStringLiteral("podatnik był obowiązany do sporządzenia dokumentacji, o której mowa w art. 25a ust. 1 ustawy")}},
        {1755, jedenascie, 1, QString::number(jedenascie) + QStringLiteral("."),
         {QStringLiteral("podatnik korzystał w jednym z pięciu lat poprzedzających rok wykazany w poz. 4 ze zwolnienia na podstawie art. 44 ust. 7a ustawy"),
          QStringLiteral("i w roku podatkowym wykazanym w poz. 4 dokonuje doliczenia na podstawie art. 44 ust. 7f ustawy.")}},
        {1690, jedenascie, 2, QString::number(jedenascie) + QStringLiteral("a."),
         {QStringLiteral("podatnik występuje o zwrot niewykorzystanego odliczenia na podstawie art. 26ea ustawy")}},
        {1650, jedenascie, 3, QString::number(jedenascie) + QStringLiteral("b."),
         {QStringLiteral("doliczenia na podstawie art. 44 ust. 7f i 7l dokonuje podatnik będący przedsiębiorstwem w spadku")}},
    };
    for (const auto& z : znaczniki) {
        w.text({255, z.y}, 535, 36, z.numer);
        w.field(k, {{325, z.y + 10}, {20, 20}, {245, z.y + 5}, {110, 30}},
                {.tresc = QStringLiteral("0"), .typ = 22, .dl = 3, .recordPosition = z.pozycja, .recordSub = z.sub});
        // Each extra line of a label sits 25 units below the previous one.
        for (int i = 0; i < z.linie.size(); ++i)
            w.text({365, z.y - 25.0 * i}, 1550, 36, z.linie[i]);
    }
    // The marks draw their numbers as plain text rather than through the cursor's caption, so the
    // position is moved past 11 by hand to make the year box position 12.
    k.position = jedenascie + 1;
    w.shade({235, 1605}, {1930, 1640}, 0);
    w.text({245, 1605}, 1675, 36,
           QStringLiteral("Poz. 12 wypełniają podatnicy, którzy zaznaczyli kwadrat w poz. 11 lub 11b."));
    const int rok = k.position;
    w.positionBox({235, 1515}, {1695, 90}, k.caption());
    w.text({295, 1575}, 1380, 36,
           QStringLiteral("Rok (podać rok, w którym podatnik/zmarły przedsiębiorca korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy)"));
    w.text({900, 1523}, 780, 36, QStringLiteral("1. (podatnik)"));
    w.text({1500, 1523}, 780, 36, QStringLiteral("2. (zmarły przedsiębiorca)"));
    // Both years open only as the computation says (the first while 11 is ticked).
    w.field(k, {{600, 1525}, {260, 50}, {580, 1525}, {480, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok, .recordSub = 1});
    // The second year is sub-field 2 of position 12, matching pole(12, 2) in the record
    // declaration.
    w.field(k, {{1200, 1525}, {260, 50}, {1180, 1525}, {640, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok, .recordSub = 2});
    k.y = 1515;
}

// Part E: rows of 80 from 1050 down to the grey body's lower edge.
void czescE(PageWriter& w, PageCursor& k) {
    w.text({175, 1110}, 1700, 50,
           QStringLiteral("E. ODLICZENIE DOCHODU ZWOLNIONEGO,STRAT,SKŁADEK NA UBEZPIECZENIA SPOŁECZNE,WPŁAT "));
    w.text({175, 1070}, 1700, 50,
           QStringLiteral("NA INDYWIDUALNE KONTO ZABEZPIECZENIA EMERYTALNEGO (IKZE) I KOSZTÓW KWALIFIKOWANYCH"));
    w.text({235, 1050}, 1685, 36,
           QStringLiteral("Suma kwot z poz. 23, 25, 26, 27, 29 i 30 nie może przekroczyć sumy kwot z poz. 15 i 20."));
    w.text({1680, 1050}, 230, 36, QStringLiteral(" zł, gr"), Align::Right);
    // Each row is 80 high, spanning gora − 80 to gora; the indented row is narrower. Only the row
    // at 570 (position 30, the last one) passes 3 where the others pass 5.
    const auto wiersz = [&](double gora, const QString& etykieta, bool wciecie = false) {
        const double x = wciecie ? 265 : 235;
        w.box({x, gora - 80}, {1430, gora});
        w.text({x + 10, gora - 30}, wciecie ? 1145 : 1175, 36, etykieta);
        zeznania::kwotaWiersza(w, k, gora - 80, {}, gora == 570 ? 3 : 5);
    };
    wiersz(1050, QStringLiteral("Dochód zwolniony od podatku - na podstawie art. 21 ust. 1 pkt 63b ustawy"));
    // Position 24 is a text field at the same height as its amount, 25, which the next call adds.
    // The following row, 26, therefore starts at 890.
    w.framed(k, {235, 890}, {1195, 80}, QStringLiteral(". Straty z lat ubiegłych (wymienić źródła):"), {.typ = 0, .dl = 100});
    zeznania::kwotaWiersza(w, k, 890, {});
    wiersz(890, QStringLiteral("Strata nieodliczona przez zmarłego przedsiębiorcę"));
    wiersz(810, QStringLiteral("Składki na ubezpieczenia społeczne"));
    wiersz(730, QStringLiteral("w tym zagraniczne, o których mowa w art. 26 ust. 1 pkt 2a ustawy"), true);
    wiersz(650, QStringLiteral("Wpłaty na indywidualne konto zabezpieczenia emerytalnego (IKZE)"));
    wiersz(570, QStringLiteral("Inne odliczenia, niewymienione w poz. od 23 do 29"));
    // 490 is the last row's bottom and the lower edge of the grey body shaded from 2295.
    k.y = 490;
}

} // namespace

void RysujPit36L(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    // The cursor starts at the sections' top with both the record position and the field slot at
    // 1, so the NIP box is position 1.
    PageCursor k{sections::kSectionsTop, 1, 1};
    const int nip = k.position;
    w.positionBox({165, 2655}, {1100, 80}, k.caption(QStringLiteral(". Identyfikator podatkowy NIP 1) podatnika")));
    w.field(k, {{185, 2660}, {1060, 50}, {175, 2660}, {1080, 50}},
            {.typ = 2, .dl = 13, .pola = true, .recordPosition = nip});
    sections::numerIStatusDokumentu(w, k, okno.FormCiemny, 80);

    tytul(w);
    w.text({175, 2555}, 0, 36,
           QStringLiteral("*) Niepotrzebne skreślić. PIT-36L składa podatnik będący osobą fizyczną, PIT-36LS składa podatnik będący przedsiębiorstwem w spadku."));
    w.shade({165, 2295}, {1930, 2555}, okno.FormKolor);
    // Set to the right, they end inside the band's frame.
    w.text({165, 2525}, 1755, 36,
           QStringLiteral("Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą informacyjną dostępną w urzędach."),
           Align::Right);
    w.text({165, 2465}, 1755, 50, QStringLiteral("ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)"),
           Align::Right);
    w.text({300, 2415}, 580, 50, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    const int rok = k.position;
    w.positionBox({900, 2385}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    w.field(k, {{1020, 2390}, {260, 50}, {910, 2390}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok});
    w.text({175, 2355}, 1745, 36,
           QStringLiteral("Formularz jest przeznaczony dla podatników prowadzących pozarolniczą działalność gospodarczą lub działy specjalne produkcji rolnej"));
    w.text({175, 2325}, 1745, 36,
           QStringLiteral("opodatkowane na zasadach określonych w art. 30c ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych"));
    w.text({175, 2295}, 1745, 36, QStringLiteral("(Dz.U. z 2018 r. poz. 1509, z późn. zm.), zwanej dalej ''ustawą''."));

    // The grey body spans from part E's bottom edge (490) up to the band's lower edge (2295).
    w.shade({165, 490}, {1930, 2295}, okno.FormSzary);
    zeznania::notyPrawne(
        w, 2260,
        {{QStringLiteral("Podstawa prawna:"), QStringLiteral("Art. 45 ust. 1a pkt 2 ustawy.")},
         {QStringLiteral("Termin składania:"),
          QStringLiteral("Do dnia 30 kwietnia roku następującego po roku podatkowym.")},
         {QStringLiteral("Miejsce składania:"),
          QStringLiteral("Urząd, o którym mowa w art. 45 ustawy, zwany dalej ''urzędem''.")}});
    k.y = 2195;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescA(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2000}, 1745, 60, QStringLiteral("B. DANE IDENTYFIKACYJNE"));
    w.text({225, 1975}, 1705, 36,
           QStringLiteral("W przypadku przedsiębiorstwa w spadku, w zeznaniu i składanych załącznikach, wpisuje się dane zmarłego przedsiębiorcy."));
    // Lowered to the note's line so the identification block starts beneath it.
    k.y = 1975;
    sections::FORMULARZDANEIDENTYFIKACYJNEKROTKO(w, k, true);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescC(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescD(w, k, {.gora = 1460, .wyrownanie = Align::Right, .szerokoscNumeru = 415, .pole1 = 2, .pole2 = 5});
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescE(w, k);
    // Page 1 of kStron pages in the footer.
    numerStronyWStopce(w, u, 1, kStron, kWariant);
}

void ZmianaPit36L(int strona, int pole, bool wymus) {
    // Built once, on the first change. It pairs fields 15 to 18 with the table's PIT/Z mark {11,
    // 1} and year field 13.
    static const BlokadyStrony1 kBlokady{kPierwszeZZalacznikow, kOstatnieZZalacznikow,
                                         kPit36L_2018.znacznikPitZ, kPoleRokuPitZ};
    zmianaStrony1(kBlokady, strona, pole, wymus);
}

std::unique_ptr<engine::Formularz> ZrobPit36L(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                              UstawieniaStron u, engine::PageLayout* uklad) {
    // The draw callback captures the settings by value, so the page can be redrawn after this call
    // returns. The change hook passes no wymus, so ordinary edits take its default.
    return zeznania::zrobStrone(
        kPolStrony1, z, zz, [u](PageWriter& w) { RysujPit36L(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit36L(strona, pole); });
}

} // namespace pit36l::rok2018
