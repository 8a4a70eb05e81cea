#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/WpisanyJedenProcent.h"
#include "returns/pit37/pages/Pit37Czesci.h"
#include "returns/pit37/pages/Pit37Pages.h"

namespace pit37 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

void uwagi(PageWriter& w) {
    teksty(w,
           {{165, 765, "4)"},
            {200, 765, "Poz. 128 wypełnia się jedynie w przypadku łącznego opodatkowania dochodów małżonków."},
            {165, 730, "5)"},
            {200, 730,
             "W przypadku obojga rodziców, opiekunów prawnych dziecka, rodziców zastępczych, którzy pozostają w związku małżeńskim przez cały rok podatkowy,"},
            {200, 700,
             "składających odrębne zeznania PIT-36 albo PIT-37, suma kwot z \"Przysługująca kwota różnicy\" PIT-37 i poz. 327 PIT-36 każdego z małżonków, nie może przekroczyć"},
            {200, 670,
             "sumy kwot z poz. 125 i 126. Na podstawie art. 72 § 1a Ordynacji podatkowej kwotę obliczoną zgodnie z art. 27f ust. 8-10 ustawy traktuje się na równi z nadpłatą."}},
           1765);
    w.text({165, 565}, 1765, 46, QStringLiteral("Pouczenie"), Align::Centre);
    teksty(w,
           {{165, 535,
             "W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 123 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę do"},
            {165, 505,
             "wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2019 r."},
            {165, 475, "poz. 1438, z późn. zm.)."},
            {165, 435,
             "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym."}},
           1765);
}

void ZmianaPit37_4(int strona, int pole) {
    engine::FormSession& s = engine::session();
    engine::FormularzDane* fd = s.oAktywnyFormularzDane;
    if (!fd) return;
    zeznania::zapamietajWpisanyJedenProcent(*fd, strona, pole, 133);
    if (!engine::ZmianaWFormularzu(*fd, strona, pole)) return;
    if (engine::Formularz* p4 = s.F.value(3)) p4->PrzerysujPola(false, pole);
}

} // namespace

void teksty(PageWriter& w, const QList<TekstNa>& linie, double szerokosc, double rozmiar) {
    QList<PageWriter::Line> akapit;
    for (const TekstNa& t : linie)
        akapit.append({{t.x, t.y}, t.tekst});
    w.paragraph(akapit, szerokosc, rozmiar);
}

void czescZalacznikow(PageWriter& w, PageCursor& k, double dy, const QString& litera, double rozmiar) {
    const int p0 = k.position;
    const auto n = [p0](int i) { return QString::number(p0 + i); };
    w.text({175, 2160 + dy}, 1745, rozmiar, litera + QStringLiteral(". INFORMACJE O ZAŁĄCZNIKACH"));
    teksty(w,
           {{245, 2130 + dy,
             QStringLiteral("W poz. %1-%2 należy podać liczbę załączników. Poz. %3 i %4 wypełniają podatnicy, którzy załącznik PIT/D dołączyli do innego niż składane zeznanie.")
                 .arg(n(0), n(3), n(4), n(5))},
            {245, 2105 + dy,
             QStringLiteral("Jeśli w poz. %1 zaznaczono kwadrat nr 2, należy wypełnić poz. %2.").arg(n(4), n(6))}},
           1685);
    const double kolumny[] = {235, 659, 1083, 1507};
    for (int i = 0; i < 4; ++i)
        w.box({kolumny[i], 2050 + dy}, {i < 3 ? kolumny[i + 1] : 1930, 2105 + dy});
    w.text({235, 2062 + dy}, 424, 36, QStringLiteral("PIT/O"), Align::Centre);
    w.text({659, 2073 + dy}, 424, 36, QStringLiteral("Certyfikat"), Align::Centre);
    w.text({659, 2051 + dy}, 424, 36, QStringLiteral("rezydencji"), Align::Centre);
    w.text({1083, 2062 + dy}, 424, 36, QStringLiteral("PIT-2K"), Align::Centre);
    w.text({1507, 2062 + dy}, 423, 36, QStringLiteral("PIT/D"), Align::Centre);
    // Attachment counts.
    for (int i = 0; i < 4; ++i) {
        const double x = kolumny[i];
        const double szer = i < 3 ? 424 : 423;
        const int poz = k.position;
        w.positionBox({x, 1965 + dy}, {szer, 85}, k.caption());
        w.field(k, {{x + 20, 1970 + dy}, {szer - 40, 50}, {x + 10, 1973 + dy}, {szer - 20, 47}},
                {.typ = 1, .dl = 100, .recordPosition = poz});
    }
    // Which return the PIT/D goes with: whose, and its form code.
    w.shade({235, 1860 + dy}, {1083, 1965 + dy}, 0);
    // The choice's frame reaches 2 units under the row, as on paper.
    w.area({235, 1858 + dy}, {1083, 1965 + dy});
    const int czyje = k.position;
    // The text beside the number starts a blank after it.
    w.text({245, 1933 + dy}, 50, 36, k.caption());
    teksty(w, {{300, 1933 + dy, "Załącznik PIT/D dołącza do swojego zeznania"}, {300, 1910 + dy, "(zaznaczyć właściwy kwadrat)"}},
           773);
    teksty(w, {{325, 1865 + dy, "1. podatnik"}, {695, 1865 + dy, "2. małżonek"}}, 0);
    w.field(k, {{295, 1874 + dy}, {400, 20}, {245, 1858 + dy}, {828, 57}},
            {.tresc = QStringLiteral("-1"), .typ = 20, .dl = 2, .recordPosition = czyje});
    w.shade({1083, 1860 + dy}, {1930, 1965 + dy}, 0);
    w.area({1083, 1858 + dy}, {1930, 1965 + dy});
    const int kod = k.position;
    w.text({1093, 1933 + dy}, 50, 36, k.caption());
    teksty(w,
           {{1148, 1933 + dy, "Kod formularza, do którego został dołączony załącznik PIT/D"},
            {1148, 1910 + dy, "(zaznaczyć właściwy kwadrat)"}},
           773);
    teksty(w, {{1173, 1865 + dy, "1. PIT-28"}, {1473, 1865 + dy, "2. PIT-36"}, {1773, 1865 + dy, "3. PIT-37"}}, 0);
    w.field(k, {{1143, 1874 + dy}, {600, 20}, {1093, 1858 + dy}, {827, 57}},
            {.tresc = QStringLiteral("-1"), .typ = 20, .dl = 3, .recordPosition = kod});
    const int malzonek = k.position;
    w.positionBox({235, 1730 + dy}, {1695, 130},
                  k.caption(QStringLiteral(". Identyfikator podatkowy, nazwisko i imię małżonka oraz urząd skarbowy, do którego został złożony załącznik PIT/D")));
    for (int linia = 1; linia <= 2; ++linia)
        w.field(k, {{255, 1835 + dy - 50 * linia}, {1655, 50}, {245, 1835 + dy - 50 * linia}, {1675, 50}},
                {.typ = 0, .dl = 160, .recordPosition = malzonek, .recordSub = linia});
    k.y = 1730 + dy;
}

void czescRachunku(PageWriter& w, PageCursor& k, double dy, const QString& litera, double rozmiar,
                   const QString& podpisOsoby, const QString& podpisPosiadacza) {
    w.text({175, 1665 + dy}, 1745, rozmiar, litera + QStringLiteral(". RACHUNEK OSOBISTY WŁAŚCIWY DO ZWROTU NADPŁATY"));
    teksty(w,
           {{235, 1635 + dy,
             "Jeżeli z zeznania wynika nadpłata w tej części można wskazać rachunek bankowy lub spółdzielczej kasy oszczędnościowo-kredytowej (SKOK),"},
            {235, 1610 + dy,
             "inny niż związany z prowadzoną działalnością gospodarczą, na który ma nastąpić jej zwrot. Podaje się wyłącznie rachunek, którego posiadaczem"},
            {235, 1585 + dy,
             "(współposiadaczem) jest podatnik lub małżonek. Wskazanie rachunku, którego posiadaczem (współposiadaczem) nie jest podatnik, a jest nim"},
            {235, 1560 + dy,
             "małżonek, jest możliwe jedynie w przypadku zaznaczenia w poz. 6 kwadratu nr 2. Wskazany rachunek aktualizuje poprzednio zgłoszony rachunek"},
            {235, 1535 + dy,
             QStringLiteral("służący do zwrotu podatku lub nadpłaty osoby wskazanej w poz. %1.").arg(k.position)}},
           1685); // to the form's right edge
    const int osoba = k.position;
    w.positionBox({235, 1460 + dy}, {1695, 80}, k.caption(podpisOsoby));
    teksty(w, {{800, 1470 + dy, "1. podatnik"}, {1200, 1470 + dy, "2. małżonek"}}, 0);
    w.field(k, {{770, 1480 + dy}, {20, 20}, {740, 1465 + dy}, {400, 50}},
            {.typ = 22, .dl = 1, .recordPosition = osoba, .recordSub = 1});
    w.field(k, {{1170, 1480 + dy}, {20, 20}, {1140, 1465 + dy}, {400, 50}},
            {.typ = 22, .dl = 1, .recordPosition = osoba, .recordSub = 2});
    const QString podpisy[] = {
        podpisPosiadacza,
        QStringLiteral(". Kraj siedziby banku (oddziału) (uzupełnić wyłącznie, gdy wskazano rachunek zagraniczny)")};
    for (int i = 0; i < 2; ++i) {
        const double y = 1380 + dy - 80 * i;
        const int poz = k.position;
        w.positionBox({235, y}, {1695, 80}, k.caption(podpisy[i]));
        w.field(k, {{255, y + 5}, {1655, 50}, {245, y + 5}, {1675, 50}},
                {.typ = 0, .dl = 160, .recordPosition = poz});
    }
    const int rachunek = k.position;
    w.positionBox({235, 1220 + dy}, {1695, 80},
                  k.caption(QStringLiteral(". Pełny numer rachunku (w przypadku rachunku zagranicznego należy podać kod SWIFT)")));
    teksty(w, {{245, 1230 + dy, "1. Numer IBAN:"}, {1400, 1230 + dy, "2. Kod SWIFT:"}}, 0);
    w.field(k, {{455, 1225 + dy}, {920, 50}, {445, 1225 + dy}, {940, 50}},
            {.typ = 0, .dl = 160, .recordPosition = rachunek, .recordSub = 1});
    w.field(k, {{1610, 1225 + dy}, {300, 50}, {1600, 1225 + dy}, {320, 50}},
            {.typ = 0, .dl = 160, .recordPosition = rachunek, .recordSub = 2});
    k.y = 1220 + dy;
}

void czescOswiadczenia(PageWriter& w, PageCursor& k, double dy, const QString& litera, double rozmiar,
                       const QStringList& oswiadczenie, double szerokosc) {
    w.text({175, 985 + dy}, 1745, rozmiar,
           litera + QStringLiteral(". OŚWIADCZENIE I PODPIS PODATNIKA / MAŁŻONKA / PEŁNOMOCNIKA"));
    QList<TekstNa> linie;
    for (int i = 0; i < oswiadczenie.size(); ++i)
        linie.append({235, 965 + dy - 25.0 * i, oswiadczenie[i]});
    teksty(w, linie, szerokosc);
    // The signatures have cells and no fields.
    w.positionBox({235, 835 + dy}, {500, 80}, k.caption(QStringLiteral(". Podpis podatnika")));
    w.positionBox({735, 835 + dy}, {500, 80}, k.caption(QStringLiteral(". Podpis małżonka")));
    const int pelnomocnik = k.position;
    w.positionBox({1235, 835 + dy}, {695, 80}, k.caption(QStringLiteral(". Imię i nazwisko oraz podpis pełnomocnika")));
    w.field(k, {{1255, 842 + dy}, {655, 50}, {1245, 842 + dy}, {675, 50}},
            {.typ = 0, .dl = 400, .recordPosition = pelnomocnik});
    k.y = 835 + dy;
}

void RysujPit37_4(PageWriter& w, UstawieniaStron u) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 835}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    PageCursor k{2735, 132, 1};
    sections::FORMULARZWNIOSEKOJEDNYMPROCENCIE(
        w, k, u.styl(), QStringLiteral("K"), 122,
        zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorOPP(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZINFORMACJEUZUPELNIAJACEV2(w, k, u.styl(), QStringLiteral("L"), QStringLiteral("K"),
                                                 133);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescZalacznikow(w, k, 0, QStringLiteral("M"), 56);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescRachunku(w, k, 0, QStringLiteral("N"), 56,
                  QStringLiteral(". Osoba zgłaszająca rachunek (należy zaznaczyć właściwe kwadraty; kw. nr 2 można zaznaczyć wyłącznie w przyp. zaznaczenia w poz. 6 kw. nr 2):"),
                  QStringLiteral(". Posiadacz rachunku (należy wskazać imię i nazwisko posiadacza, gdy jest to rachunek wspólny - imiona i nazwiska wszystkich współposiadaczy):"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZKDRMALZENSTWO(w, k, u.styl(), QStringLiteral("O"));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescOswiadczenia(w, k, 0, QStringLiteral("P"), 56,
                      {QStringLiteral("W przypadku zastosowania art. 6 ust. 2a ustawy, oświadczam, pod rygorem odpowiedzialności karnej za fałszywe zeznania, że jest spełniony"),
                       QStringLiteral("warunek przewidziany w tym przepisie.")},
                      1685);
    uwagi(w);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-37"), 26, 4, kStron);
}

std::unique_ptr<engine::Formularz> ZROBPIT37_4(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    auto p = std::make_unique<engine::Formularz>(kPolStrony4, 2100, 2950, 800, 1123, z, zz);
    const engine::PageLayout l = engine::buildPage(*p, [u](PageWriter& w) { RysujPit37_4(w, u); });
    if (uklad) *uklad = l;
    p->Zmiana = [](int strona, int pole, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
        ZmianaPit37_4(strona, pole);
    };
    return p;
}

} // namespace pit37
