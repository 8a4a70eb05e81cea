#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/pit37/pages/Pit37Czesci.h"
#include "returns/pit37/pages/Pit37Pages.h"

namespace pit37 {

using engine::Align;
using engine::FieldSpec;
using engine::PageCursor;
using engine::PageWriter;

namespace {

struct PunktWarunku {
    double y;
    const char* numer;
    const char* tekst;
};

constexpr PunktWarunku kWarunki[] = {
    {2235, "1)",
     "uzyskali przychody ze źródeł położonych na terytorium Rzeczypospolitej Polskiej (podlegające opodatkowaniu na ogólnych zasadach przy zastosowaniu"},
    {2210, "",
     "skali podatkowej) wyłącznie za pośrednictwem płatników lub innych podmiotów obowiązanych do sporządzenia imiennej informacji o wysokości tych"},
    {2185, "", "dochodów (przychodów),"},
    {2155, "2)",
     "nie prowadzili pozarolniczej działalności gospodarczej oraz działów specjalnych produkcji rolnej opodatkowanych na ogólnych zasadach przy zastosowaniu"},
    {2130, "", "skali podatkowej,"},
    {2100, "3)", "nie są obowiązani doliczać do uzyskanych dochodów dochodów małoletnich dzieci,"},
    {2070, "4)", "nie obniżają dochodów o straty z lat ubiegłych,"},
    {2040, "5)", "nie odliczają tzw. minimalnego podatku dochodowego,"},
};

// Taxpayer's and spouse's identification: with the country box, one row, no post office.
constexpr sections::AddressOptions kAdresStrony1{.kraj = true, .aktualizacjaAdresu = false, .dwaWiersze = false,
                                                 .poczta = false};

} // namespace

void ZmianaPit37(int strona, int pole) {
    engine::FormSession& s = engine::session();
    if (engine::Formularz* p1 = s.F.value(0)) sections::ZMIANAFORMULARZNIPPESEL_2(*p1, pole);
    engine::ZmianaStrony(1, strona, pole);
}

void glowaStrony1(PageWriter& w, PageCursor& k, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    k = {sections::kSectionsTop, 1, 1};
    sections::FORMULARZNIPPESEL_2(w, k, u.wspolnie);
    k.y = sections::kSectionsTop;
    sections::numerIStatusDokumentu(w, k, okno.FormCiemny);
    w.shade({165, 2035}, {1930, 2575}, okno.FormKolor);
    w.text({175, 2500}, 0, 70, QStringLiteral("PIT-37"));
    // Centred right of the form's name, which it would run into across the full width.
    w.text({360, 2510}, 1560, 36,
           QStringLiteral("Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą informacyjną dostępną w urzędach."),
           Align::Centre);
    w.text({790, 2440}, 0, 50, QStringLiteral("ZEZNANIE O WYSOKOŚCI"));
    w.text({600, 2400}, 0, 50, QStringLiteral("OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)"));
    w.text({600, 2360}, 580, 50, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);

    // Tax year, one character per box; the computation writes the set's year.
    const int rok = k.position;
    w.positionBox({1200, 2320}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    w.field(k, {{1320, 2325}, {260, 50}, {1210, 2325}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok});

    w.text({175, 2265}, 1745, 36,
           QStringLiteral("Formularz przeznaczony jest dla podatników, którzy w roku podatkowym:"));
    // The conditions are one paragraph, set in one glyph width.
    QList<PageWriter::Line> warunki;
    for (const PunktWarunku& p : kWarunki) {
        if (*p.numer) w.text({175, p.y}, 1745, 36, QString::fromUtf8(p.numer));
        warunki.append({{215, p.y}, QString::fromUtf8(p.tekst)});
    }
    w.paragraph(warunki, 1705, 36);

}

void sposobOpodatkowania(PageWriter& w, PageCursor& k, UstawieniaStron u, const QList<OpcjaOpodatkowania>& opcje,
                         const QString& uwaga1, const QString& uwaga2) {
    w.positionBox({165, 1705}, {1765, 210},
                  QStringLiteral("Wybór sposobu opodatkowania (zaznaczyć właściwe kwadraty):"));
    const int sposob = k.position;
    w.text({185, 1825}, 0, 36, k.caption());
    for (const OpcjaOpodatkowania& o : opcje)
        for (int i = 0; i < o.linie.size(); ++i)
            w.text({o.x, 1825.0 - 30 * i}, 0, 36, o.linie[i]);
    w.field(k, {{245, 1837}, {1200, 20}, {175, 1770}, {1745, 105}},
            {.tresc = u.wspolnie ? QStringLiteral("2") : QStringLiteral("1"),
             .typ = 20,
             .dl = 4,
             .editable = u.wspolnie,
             .recordPosition = sposob});

    // Art. 29 ust. 4 for the taxpayer and the spouse.
    const int podatnik = k.position;
    w.text({185, 1735}, 0, 36, k.caption());
    w.text({275, 1735}, 0, 36, QStringLiteral("w sposób przewidziany w art. 29 ust. 4 ustawy - podatnik"));
    const int malzonek = k.position;
    w.text({1065, 1735}, 0, 36, k.caption());
    w.text({1155, 1735}, 0, 36, QStringLiteral("w sposób przewidziany w art. 29 ust. 4 ustawy - małżonek"));
    w.field(k, {{245, 1747}, {20, 20}, {175, 1741}, {800, 30}},
            {.typ = 22, .dl = 1, .editable = true, .recordPosition = podatnik});
    w.field(k, {{1125, 1747}, {20, 20}, {1055, 1741}, {800, 30}},
            {.typ = 22, .dl = 1, .editable = u.wspolnie, .recordPosition = malzonek});

    w.positionBox({165, 1675}, {1765, 60}, QString());
    w.paragraph({{{175, 1705}, uwaga1}, {{175, 1680}, uwaga2}}, 1745, 36);
    k.y = 1675;
}

void daneOsobCzesciB(PageWriter& w, PageCursor& k, UstawieniaStron u) {
    const QString podtytuly[] = {QStringLiteral("B.1. DANE PODATNIKA"), QStringLiteral("B.2. DANE MAŁŻONKA")};
    for (int osoba = 0; osoba < 2; ++osoba) {
        w.line({165, k.y}, {1930, k.y});
        w.text({175, k.y - 45}, 1745, 46, podtytuly[osoba]);
        k.y -= 40;
        sections::FORMULARZDANEIDENTYFIKACYJNE(w, k, osoba == 0 || u.wspolnie, kAdresStrony1);
    }
}

void RysujPit37(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    PageCursor k;
    glowaStrony1(w, k, u);

    w.shade({165, 510}, {1930, 2035}, okno.FormSzary);
    w.text({175, 2005}, 225, 36, QStringLiteral("Podstawa prawna:"));
    w.text({400, 2005}, 1530, 36,
           QStringLiteral("Art. 45 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz.U. z 2019 r. poz. 1387, z późn.zm.),"));
    w.text({400, 1975}, 1530, 36, QStringLiteral("zwanej dalej \"ustawą\"."));
    w.text({175, 1945}, 225, 36, QStringLiteral("Termin składania:"));
    w.text({400, 1945}, 1530, 36,
           QStringLiteral("Od dnia 15 lutego do dnia 30 kwietnia roku następującego po roku podatkowym, z zastrzeżeniem art. 45 ust. 7 ustawy."));
    w.text({175, 1915}, 225, 36, QStringLiteral("Miejsce składania:"));
    w.text({400, 1915}, 1530, 36,
           QStringLiteral("Urząd, o którym mowa w art. 45 ustawy, zwany dalej \"urzędem\"."));
    w.line({165, 1915}, {1930, 1915});

    // Way of taxation: four numbered squares, the first chosen unless spouses settle jointly.
    sposobOpodatkowania(
        w, k, u,
        {{275, {QStringLiteral("1. indywidualnie")}},
         {675,
          {QStringLiteral("2. wspólnie z małżonkiem,"), QStringLiteral("   zgodnie z wnioskiem, o którym"),
           QStringLiteral("   mowa w art. 6 ust. 2 ustawy")}},
         {1075, {QStringLiteral("3. w sposób przewidziany,"), QStringLiteral("   dla wdów i wdowców")}},
         {1475,
          {QStringLiteral("4. w sposób przewidziany "), QStringLiteral("    dla osób samotnie"),
           QStringLiteral("    wychowujących dzieci")}}},
        QStringLiteral("Zaznaczenie odpowiednich kwadratów traktuje się na równi ze złożeniem wniosku o zastosowanie wskazanego sposobu opodatkowania. Kwadrat w poz. 7 lub 8 "),
        QStringLiteral("zaznacza się łącznie z kwadratem 1, 2, 3 albo 4 w poz. 6."));

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZMIEJSCEICELZLOZENIA(w, k, QStringLiteral("A"), {},
                                           zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorUS(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);

    w.text({175, k.y - 60}, 1745, 56, QStringLiteral("B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"));
    k.y -= 60;
    w.text({225, k.y - 30}, 1705, 36,
           QStringLiteral("Poz. 27-35 można nie wypełniać, jeżeli w poz. 6 zaznaczono kwadrat nr 2 i adres zamieszkania małżonka jest taki jak w części B.1.;"));
    k.y -= 25;
    w.text({225, k.y - 30}, 1705, 36,
           QStringLiteral("poz. 27-35 nie wypełnia się, jeżeli w poz. 6 zaznaczono kwadrat nr 3."));
    k.y -= 30;
    daneOsobCzesciB(w, k, u);

    k.y -= 40;
    w.text({165, k.y - 30}, 1765, 36, QStringLiteral("1)"));
    w.text({200, k.y - 30}, 1765, 36,
           QStringLiteral("Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa (Dz. U. z 2019 r. poz. 900, z późn zm,)."));
    k.y -= 35;
    w.text({165, k.y - 30}, 1765, 36, QStringLiteral("2)"));
    w.text({200, k.y - 30}, 1765, 36,
           QStringLiteral("W przypadku zaznaczenia w poz. 11 kwadratu nr 2 korektę składa się wraz z uzasadnieniem przyczyny korekty."));
    k.y -= 35;
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-37"), 26, 1, kStron);
}

std::unique_ptr<engine::Formularz> ZROBPIT37(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad) {
    auto p = std::make_unique<engine::Formularz>(kPolStrony1, 2100, 2950, 800, 1123, z, zz);
    const engine::PageLayout l = engine::buildPage(*p, [u](PageWriter& w) { RysujPit37(w, u); });
    if (uklad) *uklad = l;
    p->Zmiana = [](int strona, int pole, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
        ZmianaPit37(strona, pole);
    };
    return p;
}

} // namespace pit37
