/*
 * Carries out the page-writing calls in two modes over one Formularz. In Draw mode each call
 * paints through the page's drawing methods. In Build mode the same calls make the fields and note
 * box and field rectangles in a PageLayout. buildPage runs the page function once as builder and
 * stores a copy of it as the page's background block, which runs it again in Draw mode. A field
 * belongs to the last box noted before it, and checkLayout checks the notes for slots and geometry
 * that do not fit.
 */
#include "forms/engine/page/PageWriter.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

// Normalised, so the two corners may be given in either order.
QRectF corners(QPointF a, QPointF b) {
    return QRectF(a, b).normalized();
}
QRectF rectOf(QPointF pos, QSizeF size) {
    return QRectF(pos, size).normalized();
}

// Inside, edges included.
bool within(const QRectF& inner, const QRectF& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
           inner.bottom() <= outer.bottom();
}

} // namespace

QString PageCursor::caption(const QString& label) {
    // The number is used and then advanced, so each caption takes a new position number.
    return QString::number(position++) + label;
}

FieldGeometry fieldInBox(QPointF boxPos, QSizeF boxSize) {
    // Upper edge of the box, since y grows upwards. A box at (100, 1000) of 300 by 200 gives top
    // 1200, text at (120, 1125) of 260 by 50, and active area at (110, 1005) of 280 by 170.
    const double top = boxPos.y() + boxSize.height();
    return {{boxPos.x() + 20, top - 75},
            {boxSize.width() - 40, 50},
            {boxPos.x() + 10, boxPos.y() + 5},
            {boxSize.width() - 20, boxSize.height() - 30}};
}

void PageWriter::noteBox(QPointF a, QPointF b) {
    // Only a builder notes boxes; the layout of a drawer stays empty.
    if (mode_ == Mode::Build) layout_.boxes.push_back(corners(a, b));
}

PageWriter& PageWriter::text(QPointF p, double width, double size, const QString& text, Align align) {
    if (drawing()) page_.Tekst(p, width, size, text, align == Align::Right, align == Align::Centre);
    return *this;
}

PageWriter& PageWriter::paragraph(const QList<Line>& lines, double width, double size) {
    if (!drawing()) return *this;
    double longest = 0;
    for (const Line& l : lines)
        longest = std::max(longest, page_.TekstWielkosc(l.text, size));
    // Each line gets the share of the width that narrows it as much as the longest line.
    for (const Line& l : lines) {
        // With width 100 and a longest line of 200, a line measuring 150 gets 75, so every line
        // shrinks by the same half. When all lines fit, or width is 0 or less, each line gets
        // width unchanged.
        const double room = width > 0 && longest > width ? width * page_.TekstWielkosc(l.text, size) / longest : width;
        page_.Tekst(l.p, room, size, l.text);
    }
    return *this;
}

PageWriter& PageWriter::line(QPointF a, QPointF b) {
    if (drawing()) page_.Linia(a, b);
    return *this;
}

PageWriter& PageWriter::box(QPointF a, QPointF b) {
    if (drawing()) page_.Prost(a, b);
    noteBox(a, b);
    return *this;
}

PageWriter& PageWriter::shade(QPointF a, QPointF b, std::optional<long> colour) {
    if (drawing()) page_.ProstR(a, b, colour);
    noteBox(a, b);
    return *this;
}

PageWriter& PageWriter::area(QPointF a, QPointF b) {
    noteBox(a, b);
    return *this;
}

PageWriter& PageWriter::positionBox(QPointF pos, QSizeF size, const std::optional<QString>& caption) {
    if (drawing()) page_.FPole(pos, size, caption);
    noteBox(pos, pos + QPointF(size.width(), size.height()));
    return *this;
}

PageWriter& PageWriter::field(PageCursor& k, const FieldGeometry& g, const FieldSpec& s) {
    // The slot is taken in both modes, so drawer and builder number fields alike; a drawer stops
    // here and makes nothing.
    const int slot = k.field++;
    if (drawing()) return *this;
    PageLayout::Field noted;
    noted.slot = slot;
    noted.text = rectOf(g.pos, g.size);
    // Choice boxes are centred on the field's ends, half a box beyond them.
    if (s.typ == 20 || s.typ == 22) noted.text.adjust(-g.size.height() / 2, 0, g.size.height() / 2, 0);
    noted.active = rectOf(g.activePos, g.activeSize);
    // The last box noted before this field; -1 when there is none, which checkLayout reports.
    noted.box = int(layout_.boxes.size()) - 1;
    noted.recordPosition = s.recordPosition;
    noted.recordSub = s.recordSub;
    layout_.fields.push_back(noted);
    // A slot out of range is still noted so that checkLayout can report it, but no CPole is made
    // for it.
    if (slot >= 1 && slot <= page_.ilPole)
        page_.ustawPole(slot,
                        std::make_unique<CPole>(g.pos, g.size, g.activePos, g.activeSize, s.tresc, s.typ,
                                                s.dl, s.pola, s.editable, s.sumator, s.zerowpis,
                                                s.ilMPprzecinku, s.zachowajPuste, s.pozwalajWpisacPustePole));
    return *this;
}

PageWriter& PageWriter::framed(PageCursor& k, QPointF pos, QSizeF size, const QString& label,
                               const FieldSpec& settings) {
    FieldSpec bound = settings;
    // Read before caption() below advances the position, so the field binds to the number its own
    // box shows.
    if (bound.recordPosition == 0) bound.recordPosition = k.position;
    positionBox(pos, size, k.caption(label));
    return field(k, fieldInBox(pos, size), bound);
}

PageWriter& PageWriter::positionRow(PageCursor& k, const QList<Column>& columns, double h,
                                    const FieldSpec& settings) {
    for (const Column& c : columns)
        framed(k, {c.x, k.y - h}, {c.width, h}, c.label, settings);
    k.y -= h;
    return *this;
}

PageLayout buildPage(Formularz& page, const PageFunction& write) {
    PageWriter builder(page, PageWriter::Mode::Build);
    write(builder);
    // The lambda holds its own copy of the page function, so the background block keeps working
    // after buildPage returns; it draws on the page it is given.
    page.Tlo = [write](Formularz& p) {
        PageWriter drawer(p, PageWriter::Mode::Draw);
        write(drawer);
    };
    // The notes are copied out before the builder goes out of scope.
    return builder.layout();
}

QStringList checkLayout(const PageLayout& layout, const Formularz& page) {
    QStringList problems;
    // One counter per slot, with index 0 unused; the max keeps a negative ilPole from making a bad
    // size.
    std::vector<int> uses(std::size_t(std::max(page.ilPole, 0)) + 1, 0);
    for (const PageLayout::Field& f : layout.fields) {
        if (f.slot < 1 || f.slot > page.ilPole) {
            problems << QStringLiteral("pole %1 poza zakresem 1..%2").arg(f.slot).arg(page.ilPole);
            // A slot out of range is neither counted nor checked against a box.
            continue;
        }
        ++uses[std::size_t(f.slot)];
        if (f.box < 0) {
            problems << QStringLiteral("pole %1 bez ramki").arg(f.slot);
            continue;
        }
        const QRectF& box = layout.boxes[std::size_t(f.box)];
        if (!within(f.text, box)) problems << QStringLiteral("pole %1 wychodzi poza ramkę").arg(f.slot);
        // An empty active area is not checked.
        if (!f.active.isEmpty() && !within(f.active, box))
            problems << QStringLiteral("obszar pola %1 wychodzi poza ramkę").arg(f.slot);
    }
    for (int n = 1; n <= page.ilPole; ++n) {
        if (uses[std::size_t(n)] == 0) problems << QStringLiteral("pole %1 puste").arg(n);
        if (uses[std::size_t(n)] > 1)
            problems << QStringLiteral("pole %1 ustawione %2 razy").arg(n).arg(uses[std::size_t(n)]);
    }
    return problems;
}

} // namespace engine
