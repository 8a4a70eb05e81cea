/*
 * Draws page 1 of the return and supplies its change hook: the header with the year field, part A
 * (office and purpose), part B through the shared identification section, and part C, the revenue
 * grid by rate. One PageCursor walks down the page: each builder takes k.y as its top, places
 * fields at the cursor's position and lowers k.y, so the order of calls sets both the layout and
 * the numbering. Part C's fields are all built locked; ZmianaPit28_2018 then unlocks the groups
 * the user may type, according to the PIT-28/A and PIT-28/B annexes the active set holds for the
 * person filing.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/CPole.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/SectionFields.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit28/Pit28Rates.h"
#include "returns/pit28/2018/pages/Pit28Pages.h"
#include "returns/pit28/pages/SiatkaStawek.h"

namespace pit28::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Identification with the country box, one row, and the post office.
constexpr sections::AddressOptions kAdres{.kraj = true, .aktualizacjaAdresu = false, .dwaWiersze = false,
                                          .poczta = true};

// Part C's rows (150 high) from the top of row 1: label lines and whether the row has a total.
struct WierszC {
    // Up to five label lines; the label callback draws no more than the first five.
    QStringList etykieta;
    // True when the row gets a total field at kSuma; the two share rows have none, and row 7 shows
    // a printed 100% there instead.
    bool suma;
};

// Built on the first call and shared by the grid callbacks; its size sets how many rows part C
// has.
const QList<WierszC>& wierszeC() {
    static const QList<WierszC> w{
        {{QStringLiteral("Z działalności prowadzonej"), QStringLiteral("na własne nazwisko")}, true},
        {{QStringLiteral("Z działalności prowadzonej"), QStringLiteral("w formie spółki(ek)"),
          QStringLiteral("osób fizycznych")},
         true},
        {{QStringLiteral("Z najmu, podnajmu,"), QStringLiteral("dzierżawy, poddzierżawy"),
          QStringLiteral("lub innych umów"), QStringLiteral("o podobnym charakterze")},
         true},
        {{QStringLiteral("Ze sprzedaży"), QStringLiteral("przetworzonych"), QStringLiteral("produktów roślinnych i"),
          QStringLiteral("zwierzęcych")},
         true},
        {{QStringLiteral("RAZEM")}, true},
        {{QStringLiteral("Określone przez organ"), QStringLiteral("podatkowy na podstawie"),
          QStringLiteral("art. 17 ustawy")},
         true},
        {{QStringLiteral("Udział procentowy"), QStringLiteral("kwot z poz. od 39 do 46,"),
          QStringLiteral("w sumie kwot z poz. 47 i 56"), QStringLiteral("(do dwóch miejsc"),
          QStringLiteral("po przecinku)")},
         false},
        {{QStringLiteral("Udział procentowy"), QStringLiteral("kwot z poz. od 48 do 55,"),
          QStringLiteral("w sumie kwot z poz. 47 i 56"), QStringLiteral("(do dwóch miejsc"),
          QStringLiteral("po przecinku)")},
         false},
    };
    return w;
}

// Part C geometry: labels run from x 165 to kLewaC, rate columns from kLewaC to kSuma (1190 wide,
// the figure czescC divides), totals from kSuma to 1930; row r's top is kGoraC - kWierszC * r,
// since y grows upward.
constexpr double kLewaC = 500;
constexpr double kSuma = 1690;
constexpr double kGoraC = 1450;
constexpr double kWierszC = 150;

// Rows 1 and 2 lack the 2,0% and 12,5% columns, row 3 has only 8,5% and 12,5%, row 4 only 2,0%.
bool komorkaC(int r, int c) {
    // r and c are zero-based; rows from r 4 (RAZEM) down have every column, and a cell answered
    // false is drawn as an empty box with no field.
    switch (r) {
    case 0:
    case 1:
        return c != 0 && c != 5;
    case 2:
        return c == 3 || c == 5;
    case 3:
        return c == 0;
    default:
        return true;
    }
}

// The column headings take k.y as their top while the grid starts at the fixed kGoraC, so headings
// and grid only meet when k.y is kGoraC + 90 on entry.
void czescC(PageWriter& w, PageCursor& k) {
    const QStringList stawki = RYCZALTSTAWKI();
    // The 1190 is split evenly between the rates; with eight rates, for example, each column is
    // 148.75 wide.
    const double kol = 1190.0 / stawki.size();
    const QString zl = QStringLiteral("zł,  gr");
    double y = k.y;
    w.box({165, y - 90}, {kLewaC, y});
    w.text({165, y - 60}, 335, 36, QStringLiteral("Przychody:"), Align::Centre);
    w.box({kLewaC, y - 30}, {kSuma, y});
    w.text({kLewaC, y - 30}, 1190, 36, QStringLiteral("według stawki:"), Align::Centre);
    w.box({kSuma, y - 90}, {1930, y});
    w.text({kSuma, y - 30}, 240, 36, QStringLiteral("Ogółem"), Align::Centre);
    w.text({kSuma, y - 60}, 240, 36, QStringLiteral("przychody"), Align::Centre);
    w.text({kSuma, y - 90}, 200, 36, zl, Align::Right);
    for (int c = 0; c < stawki.size(); ++c) {
        const double x = kLewaC + kol * c;
        w.box({x, y - 90}, {x + kol, y - 30});
        w.text({x, y - 66}, kol, 36, stawki[c] + QStringLiteral(" 4)"), Align::Centre);
        w.text({x, y - 90}, kol - 10, 36, zl, Align::Right);
    }

    // The double rule under row 6 lowers the drawn rows 7 and 8 by 5; their fields keep the
    // places of a grid without it, still inside the cells.
    const QList<double> wysokosci(wierszeC().size(), kWierszC);
    // siatkaStawek is given three callbacks: the first takes a cell, the second draws a row's
    // label, the third finishes the row with its total; .jest lets the grid tell the first which
    // cells komorkaC rejects.
    siatkaStawek(
        {.x = kLewaC, .y = kGoraC, .kolumna = kol, .kolumn = int(stawki.size()), .wysokosci = wysokosci,
         .przerwy = {0, 0, 0, 0, 0, 0, 5}, .jest = komorkaC},
        [&](const KomorkaStawki& c) {
            // pudlo's top() is the smaller y, and on this upward page that is the cell's lower
            // edge.
            const double x = c.pudlo.left(), dol = c.pudlo.top();
            // A rejected cell gets only its outline, with no position box or field.
            if (!c.jest) {
                w.box({x, dol}, {x + kol, dol + kWierszC});
                return;
            }
            // Rows 7 and 8 (index 6 and 7) hold percentage shares: they print a % sign and their
            // fields take zerowpis.
            const bool udzial = c.wiersz >= 6;
            const double gora = kGoraC - kWierszC * c.wiersz;
            // The position is read before the box and field are drawn, so both refer to the same
            // record position.
            const int poz = k.position;
            w.positionBox({x, dol}, {kol, kWierszC}, k.caption());
            if (udzial) w.text({x, dol + 75}, kol - 5, 50, QStringLiteral("%"), Align::Right);
            // Rows the user may type are opened by the change hook; the builder leaves them locked.
            w.field(k, {{x + 10, gora - 75}, {udzial ? kol - 50 : kol - 20, 50}, {x + 5, gora - 145}, {kol - 10, 120}},
                    {.editable = false, .zerowpis = udzial, .recordPosition = poz});
        },
        [&](int r, const QRectF& pas) {
            // The band's bottom() is the row's upper edge, for the same upward y.
            const double gora = pas.bottom();
            const WierszC& wiersz = wierszeC()[r];
            w.box({165, gora - kWierszC}, {kLewaC, gora});
            // The row number keeps to the margin left of the labels.
            w.text({168, gora - 30}, 30, 36, QStringLiteral("%1.").arg(r + 1));
            // Baselines of up to five label lines below the row's top, 25 apart except the last
            // step of 23.
            static constexpr double kLinie[] = {30, 55, 80, 105, 128};
            for (int i = 0; i < wiersz.etykieta.size() && i < 5; ++i)
                w.text({198, gora - kLinie[i]}, 297, 36, wiersz.etykieta[i]);
            // RAZEM adds its note of what it sums, the second line resting on the row's lower edge
            // at 150.
            if (r == 4) {
                w.text({170, gora - 125}, 320, 36, QStringLiteral("Suma kwot z wierszy"));
                w.text({170, gora - 150}, 320, 36, QStringLiteral("od 1 do 4."));
            }
        },
        [&](int r, const QRectF& pas) {
            const double gora = pas.bottom(), dol = pas.top();
            // Only rows marked suma get a field in the total column, 240 wide from kSuma to 1930.
            if (wierszeC()[r].suma) {
                const int poz = k.position;
                w.positionBox({kSuma, dol}, {240, kWierszC}, k.caption());
                w.field(k, {{1700, gora - 75}, {220, 50}, {1695, gora - 145}, {230, 120}},
                        {.editable = false, .recordPosition = poz});
            }
            // The double rule runs along the bottom of row 6, the art. 17 row, and 5 below it,
            // matching the 5 given in .przerwy before row 7.
            if (r == 5) {
                w.line({165, dol}, {1930, dol});
                w.line({165, dol - 5}, {1930, dol - 5});
            }
            // On the line of the shares' "%", clear of the double rule above the row.
            if (r == 6) w.text({kSuma, dol + 75}, 240, 50, QStringLiteral("100%"), Align::Centre);
            // After each row the cursor stands at its lower edge, so after the last row k.y is the
            // grid's bottom.
            k.y = dol;
        });
}

// "PIT-28" / "PIT-28S" with the latter struck through, then the note on the variants.
void nazwaFormularza(PageWriter& w) {
    constexpr double y = 2590, rozmiar = 70;
    double x = 175;
    for (const QString& t : {QStringLiteral("PIT-28"), QStringLiteral("/"), QStringLiteral("PIT-28S")}) {
        const double s = w.page().TekstWielkosc(t, rozmiar);
        w.text({x, y}, 0, rozmiar, t);
        // The stroke starts past the slash, which it would touch at the name's very start.
        if (t == QLatin1String("PIT-28S")) w.line({x + 2, y + 35}, {x + s, y + 35});
        // Advancing by the measured width makes each piece follow the previous one with no gap.
        x += s;
    }
    w.text({x, y}, 0, rozmiar, QStringLiteral("*"));
    // A 100 gap after the asterisk; the note then takes the width left up to 1930.
    x += w.page().TekstWielkosc(QStringLiteral("*"), rozmiar) + 100;
    w.text({x, y}, 1930 - x, 36,
           QStringLiteral("*) Niepotrzebne skreślić. PIT-28 składa podatnik będący osobą fizyczną, PIT-28S składa podatnik będący przedsiębiorstwem w spadku."));
}

// Part A: the office field (typ 0, up to 200 characters) with the office wizard attached, and the
// purpose choice whose field starts holding "1"; both sit in an 80-high band under k.y, and the
// cursor ends 80 lower.
void czescA(PageWriter& w, PageCursor& k) {
    const double y = k.y;
    w.text({175, y}, 1745, 60, QStringLiteral("A. MIEJSCE I CEL SKŁADANIA ZEZNANIA"));
    const int urzad = k.position;
    w.positionBox({235, y - 80}, {1000, 80}, k.caption(QStringLiteral(". Urząd, do którego adresowane jest zeznanie 2)")));
    // k.field is read before w.field builds the office field, and giveAction is given that slot
    // for the wizard.
    const int slot = k.field;
    w.field(k, {{255, y - 73}, {960, 50}, {245, y - 73}, {980, 50}}, {.typ = 0, .dl = 200, .recordPosition = urzad});
    sections::detail::giveAction(w, slot,
                                 zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorUS(); }));
    const int cel = k.position;
    w.positionBox({1235, y - 80}, {695, 80},
                  k.caption(QStringLiteral(". Cel złożenia formularza (zaznaczyć właściwy kwadrat):")));
    w.text({1300, y - 73}, 0, 36, QStringLiteral("1. złożenie zeznania"));
    w.text({1600, y - 73}, 0, 36, QStringLiteral("2. korekta zeznania 3)"));
    w.field(k, {{1270, y - 63}, {300, 20}, {1245, y - 73}, {675, 50}},
            {.tresc = QStringLiteral("1"), .typ = 20, .dl = 2, .recordPosition = cel});
    k.y = y - 80;
}

} // namespace

// Draws the page top to bottom: banner, identifier and document number, form name, title with the
// year field, the shaded legal header, then parts A, B and C between section separators, and
// finally the page number 1 of kStron.
void RysujPit28(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k;
    zeznania::identyfikatorINumerDokumentu(w, k);
    nazwaFormularza(w);
    w.text({900, 2520}, 0, 50, QStringLiteral("ZEZNANIE O WYSOKOŚCI UZYSKANEGO PRZYCHODU,"), Align::Centre);
    w.text({900, 2475}, 0, 50, QStringLiteral("WYSOKOŚCI DOKONANYCH ODLICZEŃ I NALEŻNEGO RYCZAŁTU"), Align::Centre);
    w.text({0, 2430}, 1330, 50, QStringLiteral("OD PRZYCHODÓW EWIDENCJONOWANYCH ZA ROK"), Align::Right);
    const int rok = k.position;
    w.positionBox({1350, 2390}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    w.field(k, {{1470, 2395}, {260, 50}, {1360, 2395}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok});

    // Shades the page body from the header line at 2380 down to 245 in the window's form grey.
    w.shade({165, 245}, {1930, 2380}, okno.FormSzary);
    struct Linia {
        double krok;
        const char* etykieta;
        const char* tekst;
    };
    // Each line lowers the cursor by krok before it is drawn; continuation lines carry an empty
    // label.
    static constexpr Linia kNaglowek[] = {
        {30, "Podstawa prawna:",
         "Art. 21 ust. 2 pkt 2 ustawy z dnia 20 listopada 1998 r. o zryczałtowanym podatku dochodowym od niektórych przychodów"},
        {30, "", "osiąganych przez osoby fizyczne (Dz. U. z 2017 r. poz.2157 z późn. zm.), zwanej dalej ''ustawą''."},
        {30, "Składający:",
         "Osoba fizyczna lub przedsiębiorstwo w spadku, osiągająca (-ce) przychody objęte ryczałtem od przychodów"},
        {25, "", "ewidencjonowanych, zwana dalej ''podatnikiem''."},
        {30, "Termin składania:",
         "Do dnia 31 stycznia roku następującego po roku podatkowym, a w przypadku o którym mowa w art. 21 ust. 5b ustawy,"},
        {25, "", "w terminie miesiąca od dnia dokonania zgłoszenia albo ustanowienia zarządu sukcesyjnego."},
        {30, "Miejsce składania:",
         "Urząd, o którym mowa w art. 21 ust. 2 ustawy według miejsca zamieszkania podatnika (zmarłego podatnika), zwany dalej"},
        {25, "", "''urzędem''."},
    };
    k.y = 2380;
    for (const Linia& l : kNaglowek) {
        k.y -= l.krok;
        // An empty label leaves the label column blank on continuation lines.
        if (*l.etykieta) w.text({175, k.y}, 225, 36, QString::fromUtf8(l.etykieta));
        w.text({400, k.y}, 1530, 36, QString::fromUtf8(l.tekst));
    }
    k.y -= 5;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Leaves 60 for part A's title, which czescA writes itself at the new k.y.
    k.y -= 60;
    czescA(w, k);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Part B's title is written 60 below the cursor before the cursor moves, since the shared
    // section draws no title of its own.
    w.text({175, k.y - 60}, 1745, 60, QStringLiteral("B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA PODATNIKA"));
    k.y -= 60;
    sections::FORMULARZDANEIDENTYFIKACYJNE(w, k, true, kAdres);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, k.y - 60}, 1745, 60, QStringLiteral("C. PRZYCHODY PODATNIKA OBJĘTE RYCZAŁTEM"));
    k.y -= 60;
    czescC(w, k);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-28/PIT-28S"), kWariant, 1, kStron);
}

// Change hook for page 1. The identifier update runs for any pole, zero or negative included; only
// real fields go on to set part C's locks and reach the shared handler.
void ZmianaPit28_2018(int strona, int pole, bool wymus) {
    engine::FormSession& s = engine::session();
    engine::Formularz* p1 = s.F.value(0);
    if (p1) sections::ZMIANAFORMULARZNIPPESEL_1(*p1, pole);
    if (pole <= 0) return;
    const engine::FormularzZestawienie* z = s.oAktywneZestawienie.get();
    // KtoSklada is zero-based; adding 1 gives the index into the set's per-person annex counts,
    // used only when it is 1 or 2.
    const int osoba = engine::oknoFormularza().KtoSklada + 1;
    // zA and zB are true when the active set counts at least one PIT-28/A or PIT-28/B for the
    // person; with no set, both are false and the groups below open.
    const bool zA = z && osoba >= 1 && osoba <= 2 && z->nPit28Pit28A[osoba] > 0;
    const bool zB = z && osoba >= 1 && osoba <= 2 && z->nPit28Pit28B[osoba] > 0;
    if (p1) {
        const struct {
            int od, doPola;
            bool otwarte;
        } grupy[] = {{21, 26, !zA}, {28, 33, !zB}, {35, 36, !zA}, {38, 38, false}, {49, 56, !zA && !zB}};
        for (const auto& g : grupy)
            for (int n = g.od; n <= g.doPola; ++n)
                if (engine::CPole* f = p1->pole(n)) f->editable = g.otwarte;
    }
    // Reached on every positive field change, after the locks are set, with wymus passed on.
    engine::ZmianaStrony(1, strona, pole, wymus);
}

// The page stores a two-argument hook, so changes from the page call ZmianaPit28_2018 with wymus
// at its declared default.
std::unique_ptr<engine::Formularz> ZrobPit28_2018(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony1, z, zz, [u](PageWriter& w) { RysujPit28(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit28_2018(strona, pole); });
}

} // namespace pit28::rok2018
