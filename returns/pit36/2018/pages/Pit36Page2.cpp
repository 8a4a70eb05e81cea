#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/pit36/2018/pages/Pit36Pages.h"
#include "returns/pit36/pages/Pit36IncomeTable.h"

namespace pit36::rok2018 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// A statement of part C: its text lines, how far the cursor falls before it, and whether it is
// the probate enterprise's single box (41b) rather than the two persons' pair.
struct OswiadczenieC {
    QStringList tekst;
    double krok;
    bool spadek = false;
};

QList<OswiadczenieC> czescC2018() {
    return {
        {{QStringLiteral("uzyskiwał przychody wyłącznie z emerytury - renty zagranicznej")}, 40},
        {{QStringLiteral("był obowiązany do sporządzenia dokumentacji, o której mowa w art. 25a ust. 1 ustawy")}, 40},
        {{QStringLiteral("korzysta, w roku podatkowym wykazanym w poz. 5, ze zwolnienia na podstawie art. 44 ust. 7a ustawy")},
         40},
        {{QStringLiteral("korzystał, w jednym z pięciu lat poprzedzających rok wykazany w poz. 5, ze zwolnienia na podstawie art. 44 ust. 7a"),
          QStringLiteral("ustawy i w roku podatkowym wykazanym w poz. 5 dokonuje doliczenia na podstawie art. 44 ust. 7f ustawy")},
         40},
        {{QStringLiteral("występuje o zwrot niewykorzystanego odliczenia na podstawie art. 26ea ustawy")}, 65},
        {{QStringLiteral("doliczenia na podstawie art. 44 ust. 7f i 7l ustawy dokonuje podatnik będący przedsiębiorstwem w spadku")},
         40,
         true},
    };
}

// The tick boxes: "0" until ticked; the spouse's typed only in a joint settlement.
engine::FieldSpec kwadrat(int pozycja, int sub, bool editable) {
    return {.tresc = QStringLiteral("0"), .typ = 22, .dl = 3, .editable = editable, .recordPosition = pozycja,
            .recordSub = sub};
}

} // namespace

void RysujPit36_2(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    w.shade({165, 430}, {1930, 2735}, okno.FormSzary);
    PageCursor k{2735, 37, 1};
    w.text({175, 2675}, 1745, 60, QStringLiteral("C. INFORMACJE DODATKOWE"));
    w.text({235, 2645}, 1685, 36, QStringLiteral("(należy zaznaczyć właściwe kwadraty):"));
    k.y = 2645;
    w.shade({235, 2340}, {1930, 2645}, 0);
    // Each head over its column of boxes, a blank apart.
    w.text({260, 2617}, 100, 36, QStringLiteral("podatnik"), Align::Centre);
    w.text({370, 2617}, 100, 36, QStringLiteral("małżonek"), Align::Centre);

    // Statements 41, 41a and 41b share number 41: the counter moves after the probate box only.
    const QList<OswiadczenieC> c = czescC2018();
    for (int i = 0; i < c.size(); ++i) {
        const OswiadczenieC& r = c[i];
        k.y -= r.krok;
        const double y = k.y;
        // The colour of business income behind statements 38 to 41b; the labels stay on white.
        if (i == 1 && w.drawing()) w.page().ProstW({505, 2340}, {1930, 2565}, okno.FormKolor);
        const QString numer = QString::number(k.position);
        if (r.spadek) {
            w.text({310, y - 30}, 535, 36, numer + QStringLiteral("b."));
            w.field(k, {{380, y - 25}, {20, 20}, {300, y - 30}, {110, 30}}, kwadrat(k.position, 3, true));
        } else {
            w.text({255, y - 30}, 535, 36, numer + QStringLiteral("."));
            w.text({365, y - 30}, 535, 36, numer + QStringLiteral("a."));
            w.field(k, {{325, y - 25}, {20, 20}, {245, y - 30}, {110, 30}}, kwadrat(k.position, 1, true));
            w.field(k, {{445, y - 25}, {20, 20}, {355, y - 30}, {120, 30}}, kwadrat(k.position, 2, u.wspolnie));
        }
        for (int l = 0; l < r.tekst.size(); ++l)
            w.text({510, y - 30 - 25.0 * l}, 1420, 36, r.tekst[l]);
        if (k.position != 41 || r.spadek) ++k.position;
    }
    k.y -= 40;
    w.box({235, 2340}, {1930, 2645});

    // The exemption year of each person and of the deceased entrepreneur, one digit per cell;
    // typed only while box 40, 40a or 41b is ticked.
    w.shade({235, 2305}, {1930, 2340}, 0);
    w.text({245, 2305}, 1675, 36,
           QStringLiteral("Poz. 42 wypełniają podatnicy, którzy zaznaczyli kwadrat w poz. 40 lub w poz. 40a. lub w poz. 41b."));
    k.y = 2305;
    const int rok = k.position;
    w.positionBox({235, 2225}, {1695, 80},
                  k.caption(QStringLiteral(". Rok (podać rok, w którym podatnik / małżonek korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy)")));
    const struct {
        double x;
        const char *numer, *kto;
    } lata[] = {{320, "1.", "(podatnik)"}, {820, "2.", "(małżonek)"}, {1320, "3.", "(zmarły przedsiębiorca)"}};
    for (int i = 0; i < 3; ++i) {
        const double x = lata[i].x;
        w.text({x, 2230}, 780, 36, QString::fromUtf8(lata[i].numer));
        // Fitted to the page's right edge.
        w.text({x + 330, 2230}, std::min(780.0, 1920 - x - 330), 36, QString::fromUtf8(lata[i].kto));
        w.field(k, {{x + 45, 2230}, {260, 50}, {x + 35, 2230}, {280, 50}},
                {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok, .recordSub = i + 1});
    }
    k.y = 2225;

    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    w.text({175, 2160}, 1700, 60, QStringLiteral("D. DOCHODY / STRATY ZE ŹRÓDEŁ PRZYCHODÓW"));
    k.y = 2165;
    TABELAPIT36(w, k, u, tabelaDochodow2018(), 1);
    TABELAPIT36(w, k, u, tabelaDochodow2018(), 2, 1, 2);

    przypisy(w, k, {
        {30, "4)",
         "Sposób obliczenia dochodu (straty) z pozarolniczej działalności gospodarczej nie ma zastosowania do podatników, którzy zaznaczyli kwadraty"},
        {30, "", "w poz. 39-40a lub 41b (wypełniają informację PIT/Z)."},
        {35, "5)",
         "Podatnicy, którzy zaznaczyli kwadraty w poz. 39 i/lub 39a lub 41b (wypełniają informację PIT/Z), sumują kwoty z wierszy od 1 do 10, nie uwzględniając"},
        {30, "", "kwot dochodu z poz. 58 i 113."},
    });
    sections::NUMERSTRONY(w, u.styl(), kKodFormularza, kWariant, 2, kStron);
}

} // namespace pit36::rok2018
