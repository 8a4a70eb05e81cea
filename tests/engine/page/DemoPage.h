// A small form page written with the page writer, as every form's pages are: a shared header
// section, single positions, a choice, a date comb, a grid of monthly amounts and a shaded
// total. It lives with the tests only.
#pragma once

#include "forms/engine/page/PageWriter.h"

namespace demo {

using engine::Align;
using engine::FieldSpec;
using engine::PageCursor;
using engine::PageWriter;

constexpr int kFields = 12;
// Upper edge of the form's body: printing enlarges the page so that less than 2816 units fit.
constexpr double kTop = 2800;

// Header shared by the pages of the demonstration form: identifier comb and title.
inline void header(PageWriter& w, PageCursor& k, const QString& title) {
    w.shade({165, k.y - 130}, {1930, k.y}, engine::kolorRGB(220, 220, 220));
    w.framed(k, {165, k.y - 130}, {700, 130}, QStringLiteral(". Identyfikator podatkowy NIP"),
             {.typ = 2, .pola = true});
    w.text({900, k.y - 80}, 1000, 80, title, Align::Centre);
    k.y -= 130;
}

inline const QList<PageWriter::Column>& months() {
    static const QList<PageWriter::Column> columns{{520, 235, "."},  {755, 235, "."},  {990, 235, "."},
                                                   {1225, 235, "."}, {1460, 235, "."}, {1695, 235, "."}};
    return columns;
}

inline void page(PageWriter& w) {
    PageCursor k{kTop, 1, 1};
    header(w, k, QStringLiteral("DEMO-1"));

    w.text({175, k.y - 55}, 1745, 56, QStringLiteral("A. DANE PODATNIKA"));
    k.y -= 60;
    w.framed(k, {165, k.y - 80}, {600, 80}, QStringLiteral(". Rok"), {.typ = 14, .dl = 9999});
    w.framed(k, {765, k.y - 80}, {1165, 80}, QStringLiteral(". Nazwisko"), {.typ = 0, .dl = 40});
    k.y -= 80;
    w.framed(k, {165, k.y - 80}, {600, 80}, QStringLiteral(". Data urodzenia"),
             {.typ = 4, .dl = 1, .pola = true});
    w.positionBox({765, k.y - 80}, {1165, 80}, k.caption(QStringLiteral(". Sposób rozliczenia")));
    w.field(k, {{900, k.y - 70}, {600, 30}, {860, k.y - 75}, {700, 40}},
            {.typ = 20, .dl = 3, .recordPosition = k.position - 1});
    k.y -= 80;

    w.text({175, k.y - 55}, 1745, 56, QStringLiteral("B. ZALICZKI"));
    k.y -= 60;
    w.box({165, k.y - 80}, {520, k.y});
    w.text({175, k.y - 30}, 319, 36, QStringLiteral("Należna zaliczka"));
    w.positionRow(k, months(), 80, {});
    k.y -= 20;

    w.shade({165, k.y - 80}, {1930, k.y}, engine::kolorRGB(240, 240, 240));
    w.text({175, k.y - 50}, 1000, 36, QStringLiteral("Razem zaliczki"), Align::Right);
    w.framed(k, {1460, k.y - 80}, {470, 80}, QStringLiteral(". Suma"), {.editable = false, .zerowpis = true});
    k.y -= 80;
    w.line({165, k.y - 10}, {1930, k.y - 10});
}

} // namespace demo
