#include "forms/sections/page/SectionFields.h"
#include "forms/sections/page/Sections.h"

#include <array>

namespace sections {

using detail::areas;
using engine::Align;

namespace {

// Header row of a band, 30 high: "Miesiące" over the label cell, then the column labels.
void monthHeader(PageWriter& w, double y, double labelRight, double firstX, double columnW,
                 const QStringList& labels) {
    // The label cell spans 165 to `labelRight` and the columns follow at `firstX`, so 520 plus six
    // 235-wide columns ends at 1930.
    w.box({165, y - 30}, {labelRight, y});
    w.text({165, y - 30}, labelRight - 165, 36, QStringLiteral("Miesiące"), Align::Centre);
    for (qsizetype c = 0; c < labels.size(); ++c) {
        const double x = firstX + columnW * double(c);
        w.box({x, y - 30}, {x + columnW, y});
        w.text({x, y - 30}, columnW, 36, labels[c], Align::Centre);
    }
}

} // namespace

void FORMULARZRAMKAZMIESIACAMI(PageWriter& w, PageCursor& k, const QString& rowLabel, MonthFrameOptions o) {
    const double h = o.rowHeight;
    // With `o.quarters`, the last month of each quarter also names the quarter.
    const QStringList bands[2] = {
        {QStringLiteral("I"), QStringLiteral("II"), o.quarters ? QStringLiteral("III / I kwartał") : QStringLiteral("III"),
         QStringLiteral("IV"), QStringLiteral("V"), o.quarters ? QStringLiteral("VI / II kwartał") : QStringLiteral("VI")},
        {QStringLiteral("VII"), QStringLiteral("VIII"),
         o.quarters ? QStringLiteral("IX / III kwartał") : QStringLiteral("IX"), QStringLiteral("X"),
         QStringLiteral("XI"), o.quarters ? QStringLiteral("XII / IV kwartał") : QStringLiteral("XII")},
    };
    for (const QStringList& labels : bands) {
        monthHeader(w, k.y, 520, 520, 235, labels);
        // Each band drops the cursor by 30 for its header and `h` for its row, 220 for both bands
        // when `h` is 80.
        k.y -= 30;
        const double y = k.y;
        w.box({165, y - h}, {520, y});
        w.text({175, y - 30}, 319, 36, rowLabel);
        if (o.roundingCaption) {
            w.text({175, y - 55}, 319, 36, QStringLiteral("(po zaokrągleniu do pełnych"));
            w.text({175, y - 80}, 319, 36, QStringLiteral("złotych)"));
        }
        for (int c = 0; c < 6; ++c) {
            const double x = 520 + 235 * c;
            const int position = k.position;
            w.box({x, y - h}, {x + 235, y});
            w.positionBox({x, y - h}, {235, h}, k.caption(QStringLiteral(".")));
            // The text area sits 75 below the row's top; the active area runs from 5 above the
            // row's bottom to 25 below its top, so for `h` 80 both start 75 below.
            w.field(k, areas(x + 20, y - 75, 195, 50, x + 10, y - h + 5, 215, h - 30),
                    {.typ = o.amount ? 3 : 1, .dl = -1, .editable = o.editable, .recordPosition = position});
        }
        k.y -= h;
    }
}

void NALEZNEZALICZKI(PageWriter& w, PageCursor& k, bool editable) {
    static const std::array<QStringList, 4> rowLabels = {
        QStringList{QStringLiteral("Należna zaliczka")},
        QStringList{QStringLiteral("Należny podatek,"), QStringLiteral("o którym mowa"), QStringLiteral("w art. 30g ustawy")},
        QStringList{QStringLiteral("Zapłacony podatek,"), QStringLiteral("o którym mowa"),
                    QStringLiteral("w art. 30g ustawy")},
        QStringList{QStringLiteral("Zapłacona zaliczka")},
    };
    // The second band has seven columns: 495 plus seven 205-wide columns ends at 1930, while the
    // first band's six end at 1725.
    const QStringList bands[2] = {
        {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III / I kwartał"), QStringLiteral("IV"),
         QStringLiteral("V"), QStringLiteral("VI / II kwartał")},
        {QStringLiteral("VII"), QStringLiteral("VIII"), QStringLiteral("IX / III kwartał"), QStringLiteral("X"),
         QStringLiteral("XI"), QStringLiteral("XII / IV kwartał"), QStringLiteral("Razem")},
    };
    w.line({165, k.y}, {1930, k.y});
    for (const QStringList& labels : bands) {
        monthHeader(w, k.y, 495, 495, 205, labels);
        k.y -= 30;
        // Four rows per band, 80 high each, so a band drops the cursor by 30 plus 320.
        for (const QStringList& lines : rowLabels) {
            const double y = k.y;
            w.box({165, y - 80}, {495, y});
            for (qsizetype j = 0; j < lines.size(); ++j)
                w.text({180, y - 30 - 25 * double(j)}, 320, 36, lines[j]);
            // Only the first six columns take input, and the seventh exists only in the second
            // band.
            for (qsizetype c = 0; c < labels.size(); ++c) {
                const double x = 495 + 205 * double(c);
                const int position = k.position;
                w.positionBox({x, y - 80}, {205, 80}, k.caption(QStringLiteral(".")));
                // The total of the row is the computation's.
                w.field(k, areas(x + 20, y - 75, 165, 50, x + 10, y - 75, 185, 50),
                        {.typ = 3, .dl = -1, .editable = editable && c < 6, .recordPosition = position});
            }
            k.y -= 80;
        }
    }
}

void FORMULARZINFORMACJEODOCHODACHART45UST3C(PageWriter& w, PageCursor& k, const PageStyle& s,
                                             const QString& letter) {
    const double y0 = k.y;
    const int position = k.position;
    w.text({175, y0 - 55}, 1700, s.art45TitleSize,
           detail::trimmedText(letter) + QStringLiteral(". INFORMACJA O DOCHODACH (PRZYCHODACH)"));
    // The second title line starts where the style says; the amount box, 450 wide and 105 high,
    // stands to the right of both title lines, and the section is 105 high.
    w.text({s.art45SecondLineX, y0 - 105}, 1645, s.art45TitleSize,
           QStringLiteral("WYKAZYWANYCH NA PODSTAWIE ART. 45 UST. 3c USTAWY"));
    w.positionBox({1480, y0 - 105}, {450, 105}, k.caption(QStringLiteral(". Kwota dochodów (przychodów)")));
    w.text({1680, y0 - 55}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
    w.field(k, areas(1500, y0 - 98, 410, 50, 1490, y0 - 98, 430, 50),
            {.typ = 3, .dl = -1, .editable = true, .recordPosition = position});
    k.y = y0 - 105;
}

void FORMULARZINFORMACJEODOCHODACHART45UST3C_DWIELINIE(PageWriter& w, PageCursor& k, const PageStyle& s,
                                                       const QString& letter) {
    // The amount gets a full-width row under both title lines, so the section ends 185 below its
    // top.
    const double y0 = k.y;
    const int position = k.position;
    w.text({175, y0 - 55}, 1700, s.art45TitleSize,
           detail::trimmedText(letter) + QStringLiteral(". INFORMACJA O DOCHODACH (PRZYCHODACH)"));
    w.text({235, y0 - 105}, 1645, s.art45TitleSize,
           QStringLiteral("WYKAZYWANYCH NA PODSTAWIE ART. 45 UST. 3c USTAWY"));
    const double y = y0 - 105;
    w.positionBox({235, y - 80}, {1695, 80}, k.caption(QStringLiteral(". Kwota dochodów (przychodów)")));
    w.text({1680, y - 75}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
    w.field(k, areas(245, y - 75, 1590, 50, 240, y - 75, 1600, 50),
            {.typ = 3, .dl = -1, .editable = true, .recordPosition = position});
    k.y = y - 80;
}

namespace {

// Heading, note and the position row of the large-family card; `ticks` places the choices.
struct CardChoice {
    const char* text;
    double textX;
    double tickX;
    double activeX;
    double activeW;
};

// Each choice puts its words at `textX`, a 20-square tick at `tickX`, and an active span `activeW`
// wide from `activeX`, 50 high on the row.
void largeFamilyCard(PageWriter& w, PageCursor& k, const PageStyle& s, const QString& letter,
                     const QString& caption, std::initializer_list<CardChoice> choices) {
    const double y = k.y;
    const int position = k.position;
    w.text({175, y - 55}, 1745, s.largeFamilyTitleSize,
           detail::trimmedText(letter) + QStringLiteral(". KARTA DUŻEJ RODZINY (KDR)"));
    // The note names the card's own position, read from the cursor before its caption: position 45
    // gives "Wypełnienie poz. 45 nie jest obowiązkowe."
    w.text({235, y - 80}, 1745, 36,
           QStringLiteral("Wypełnienie poz. ") + QString::number(position) + QStringLiteral(" nie jest obowiązkowe."));
    const double r = y - 80;
    w.positionBox({235, r - 80}, {1695, 80}, k.caption(caption));
    // Each choice is the next sub-field of the one position, starting at 1.
    int sub = 1;
    for (const CardChoice& c : choices) {
        w.text({c.textX, r - 67}, 1745, 36, QString::fromUtf8(c.text));
        w.field(k, areas(c.tickX, r - 60, 20, 20, c.activeX, r - 75, c.activeW, 50),
                {.typ = 22, .dl = -1, .editable = true, .recordPosition = position, .recordSub = sub++});
    }
    // The card ends 160 below its top: 80 for the heading and note, 80 for the row.
    k.y = r - 80;
}

} // namespace

void FORMULARZKDR(PageWriter& w, PageCursor& k, const PageStyle& s, const QString& letter) {
    // One choice, active across the row from 245 to 1920.
    largeFamilyCard(w, k, s, letter, QStringLiteral(". Podatnik posiada ważną KDR"),
                    {{"1. tak", 1090, 1060, 245, 1675}});
}

void FORMULARZKDRMALZENSTWO(PageWriter& w, PageCursor& k, const PageStyle& s, const QString& letter) {
    // Two choices, each active over 350 units around its own tick.
    largeFamilyCard(
        w, k, s, letter,
        QStringLiteral(". Osoba posiadająca ważną KDR (kwadrat nr 2 można zaznaczyć wyłącznie w przypadku zaznaczenia w poz. 6 kwadratu nr 2):"),
        {{"1. podatnik", 800, 770, 750, 350}, {"2. małżonek", 1200, 1170, 1150, 350}});
}

} // namespace sections
