// Rows, notes and heads that the returns' pages share, over the page writer.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace zeznania {

// The next position's 500-wide caption box at x 1430 from `dol`, with its field 20 in and
// `przesuniecie` up.
inline void kwotaWiersza(engine::PageWriter& w, engine::PageCursor& k, double dol, engine::FieldSpec cechy,
                         double przesuniecie = 5) {
    cechy.recordPosition = k.position;
    w.positionBox({1430, dol}, {500, 80}, k.caption());
    w.field(k, {{1450, dol + przesuniecie}, {460, 50}, {1440, dol + przesuniecie}, {480, 50}}, cechy);
}

// A row of an amount part, 80 high: the label cell from x 235 to 1430 with its lines (height,
// text) at x 245, `szerokosc` wide, then the amount box of kwotaWiersza.
inline void wierszKwoty(engine::PageWriter& w, engine::PageCursor& k, double dol,
                        const QList<std::pair<double, QString>>& linie, engine::FieldSpec cechy,
                        double szerokosc = 1175, double przesuniecie = 5) {
    w.box({235, dol}, {1430, dol + 80});
    for (const auto& [y, tekst] : linie)
        w.text({245, y}, szerokosc, 36, tekst);
    kwotaWiersza(w, k, dol, cechy, przesuniecie);
}

// A footnote: its marker at x 165 and its lines at x 200, 25 apart from `y` down.
inline void przypis(engine::PageWriter& w, double y, const QString& znacznik, double szerokosc,
                    const QStringList& linie) {
    w.text({165, y}, 35, 36, znacznik);
    for (const QString& l : linie) {
        w.text({200, y}, szerokosc, 36, l);
        y -= 25;
    }
}

// Page 1's head of the capital returns, from the top section edge: the taxpayer's identifier
// box, the document number and status, the title band in `kolorPasa` with the title `kod`, and
// the year (one digit per box, filled by the computation). Leaves the cursor at position 5.
inline void glowaZeznaniaKapitalowego(engine::PageWriter& w, engine::PageCursor& k, const QString& kod,
                                      long kolorPasa) {
    using engine::Align;
    k = {sections::kSectionsTop, 1, 1};
    sections::FORMULARZNIPPESEL_1(w, k);
    k.y = sections::kSectionsTop;
    sections::numerIStatusDokumentu(w, k, engine::oknoFormularza().FormCiemny, 80);
    w.shade({165, 2150}, {1930, 2655}, kolorPasa);
    w.text({175, 2590}, 0, 70, kod);
    w.text({400, 2625}, 1530, 36,
           QStringLiteral("Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą "
                          "informacyjną dostępną w urzędach"));
    w.text({900, 2570}, 0, 50, QStringLiteral("ZEZNANIE O WYSOKOŚCI"), Align::Centre);
    w.text({900, 2525}, 0, 50, QStringLiteral("OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)"), Align::Centre);
    w.text({0, 2480}, 1030, 50, QStringLiteral("W ROKU PODATKOWYM"), Align::Right);
    const int rok = k.position;
    w.positionBox({1050, 2440}, {400, 80}, k.caption(QStringLiteral(". Rok")));
    w.field(k, {{1170, 2445}, {260, 50}, {1060, 2445}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = false, .recordPosition = rok});
}

} // namespace zeznania
