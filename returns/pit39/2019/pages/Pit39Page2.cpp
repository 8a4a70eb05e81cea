#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/common/WpisanyJedenProcent.h"
#include "returns/pit39/pages/Pit39Pages.h"

namespace pit39 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

constexpr int kJedenProcentPit39 = 49;

void czescKwotyDoZaplaty(PageWriter& w, PageCursor& k, const StronaDruga& o) {
    w.text({175, 2680}, 1745, o.rozmiarNaglowkow, QStringLiteral("E. KWOTA DO ZAPŁATY"));
    const QString zaokraglenie = QStringLiteral("(po zaokrągleniu do pełnych złotych %1)").arg(o.przypisZaokraglenia);
    w.text({1680, 2675}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
    const struct {
        QList<std::pair<double, QString>> linie; // (distance below the row's top, text)
        engine::FieldSpec cechy;
    } wiersze[] = {
        {{{30,
           QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek ten")},
          {55, QStringLiteral(
                   "nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. 31, 32, 33 oraz w części F")},
          {80, zaokraglenie}},
         {.sumator = o.kalkulatory ? 97 : 0}},
        {{{30, QStringLiteral(
                   "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art.30a ust.1")},
          {55, QStringLiteral("pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej")}},
         {.sumator = o.kalkulatory ? 99 : 0}},
        {{{30, QStringLiteral(
                   "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote)")},
          {75, QStringLiteral("Kwota z poz. 32 nie może przekroczyć kwoty z poz. 31.")}},
         {.sumator = o.kalkulatory ? 99 : 0}},
        {{{30,
           QStringLiteral("Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą (po zaokrągleniu do ")},
          {55, QStringLiteral("pełnych złotych %1)").arg(o.przypisZaokraglenia)},
          {80, QStringLiteral("Od kwoty z poz.31 należy odjąć kwotę z poz.32.")}},
         {.editable = false, .zerowpis = true}},
        {{{30, QStringLiteral("KWOTA DO ZAPŁATY")}, {55, QStringLiteral("Sumya kwot z poz.29, 30 i 33.")}},
         {.editable = false, .zerowpis = true}},
    };
    double gora = 2675;
    for (const auto& r : wiersze) {
        QList<std::pair<double, QString>> linie;
        for (const auto& [odGory, tekst] : r.linie)
            linie.append({gora - odGory, tekst});
        zeznania::wierszKwoty(w, k, gora - 80, linie, r.cechy, 1175, k.position == 32 ? o.przesuniecie32 : 5);
        gora -= 80;
    }
    k.y = gora;
}

void czescZalacznikow(PageWriter& w, PageCursor& k, double rozmiar) {
    w.text({175, 1230}, 1745, rozmiar, QStringLiteral("J. INFORMACJE O ZAŁĄCZNIKACH"));
    w.text({235, 1200}, 1745, 36, QStringLiteral("W poz. 53 należy podać liczbę załączników."));
    const int poz = k.position;
    w.positionBox({235, 1120}, {1695, 80}, k.caption(QStringLiteral(". PIT/ZG")));
    w.field(k, {{255, 1127}, {1655, 50}, {245, 1127}, {1675, 50}},
            {.typ = 1, .dl = 100, .editable = false, .recordPosition = poz});
    k.y = 1120;
}

// The taxpayer signs on paper: 54 is a caption box without a field.
void czescPodpisu(PageWriter& w, PageCursor& k, double rozmiar) {
    w.text({175, 1055}, 1745, rozmiar, QStringLiteral("K. PODPIS PODATNIKA / PEŁNOMOCNIKA"));
    w.positionBox({235, 975}, {600, 80}, k.caption(QStringLiteral(". Podpis podatnika")));
    const int poz = k.position;
    w.positionBox({835, 975}, {1095, 80},
                  k.caption(QStringLiteral(". Imię i nazwisko oraz podpis pełnomocnika")));
    w.field(k, {{855, 982}, {1055, 50}, {845, 982}, {1075, 50}},
            {.typ = 0, .dl = 400, .recordPosition = poz});
    k.y = 975;
}

void objasnienia2019(PageWriter& w) {
    zeznania::przypis(
        w, 895, QStringLiteral("1)"), 1730,
        {QStringLiteral("Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz. U. z 2019 r."),
         QStringLiteral("poz. 900, z późń. zm.).")});
    zeznania::przypis(
        w, 840, QStringLiteral("2)"), 1730,
        {QStringLiteral("Stosowanie do art. 30e ust. 7 ustawy w przypadku niewypełnienia warunków określonych w art. 21 ust. 1 pkt 131 ustawy, podatnik jest obowiązany"),
         QStringLiteral("do złożenia korekty zeznania. Korekty zeznania podatnik dokonuje zgodnie z art. 81 Ordynacji podatkowej.")});
    zeznania::przypis(
        w, 785, QStringLiteral("3)"), 1730,
        {QStringLiteral("W przypadku zaznaczenia w po. 7 kwadratu nr 2 korektę składa się wraz z uzasadnieniem przyczyn korekty.")});
    zeznania::przypis(
        w, 720, QStringLiteral("4)"), 1720,
        {QStringLiteral("Zgodnie z art.63 § 1a Ordynacji podatkowej, w przypadku zryczałtowanego podatku dochodowego, o którym mowa w art.30a ust. 1 pkt 1-3 ustawy,"),
         QStringLiteral("kwotę należy zaokrąglić do pełnych groszy w górę.")});
    w.text({165, 550}, 1765, 36, QStringLiteral("Pouczenia"), Align::Centre);
    const struct {
        double y;
        QString tekst;
    } pouczenia[] = {
        {510, QStringLiteral(
                  "W przypadku niewpłacenia w obowiązujących terminach kwot z poz. 34, 35-46 lub wpłacenia ich w niepełnej wysokości niniejsze zeznanie stanowi podstawę")},
        {480,
         QStringLiteral("do wystawienia tytułu wykonawczego, zgodnie z art. 3a § 1 pkt 1 ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2019 r.")},
        {450, QStringLiteral("poz. 1438, z późn. zm.).")},
        {410, QStringLiteral(
                  "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.")},
    };
    for (const auto& p : pouczenia)
        w.text({165, p.y}, 1765, 36, p.tekst);
}

const StronaDruga kStronaDruga2019 = {
    .rozmiarNaglowkow = 56,
    .przypisZaokraglenia = QStringLiteral("4)"),
    .kalkulatory = false,
    .przesuniecie32 = 5,
    .objasnienia = objasnienia2019,
    .wariant = kWariant,
};

} // namespace

void stronaDruga(PageWriter& w, UstawieniaStron u, const StronaDruga& o) {
    sections::VIZORU(w, u.styl());
    w.shade({165, 975}, {1930, 2735}, engine::oknoFormularza().FormSzary);
    PageCursor k{sections::kSectionsTop, 30, 1};
    czescKwotyDoZaplaty(w, k, o);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    zeznania::czesciOdArt44DoInformacji(w, k, u.styl(), u'F', 29, kJedenProcentPit39, 10, o.rozmiarNaglowkow);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescZalacznikow(w, k, o.rozmiarNaglowkow);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    czescPodpisu(w, k, o.rozmiarNaglowkow);
    o.objasnienia(w);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-39"), o.wariant, 2, kStron);
}

void RysujPit39_2(PageWriter& w, UstawieniaStron u) {
    stronaDruga(w, u, kStronaDruga2019);
}

void ZmianaPit39_2(int strona, int pole, bool wymus) {
    if (engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane)
        zeznania::zapamietajWpisanyJedenProcent(*fd, strona, pole, kJedenProcentPit39);
    engine::ZmianaStrony(2, strona, pole, wymus);
}

std::unique_ptr<engine::Formularz> ZrobPit39_2(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                               UstawieniaStron u, engine::PageLayout* uklad) {
    return zeznania::zrobStrone(
        kPolStrony2, z, zz, [u](PageWriter& w) { RysujPit39_2(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit39_2(strona, pole); });
}

} // namespace pit39
