// Writing a form page: one function per page walks a running cursor down the page and says
// what stands there, line for line as the paper form has it: texts, rules, boxes, shaded
// areas, position boxes with their fields. The same function serves as the page's builder
// (run once: it makes the fields and notes every box) and as its drawer (run by the
// background block on every paint: it draws and makes nothing). Shared sections are
// functions of the writer and the cursor; regular grids are tables walked by one loop
// (positionRow does the common one: a row of position boxes with a field in each).
//
// The builder's notes let a test check every page: each field lies inside the box drawn for
// it, every slot is filled once, and the fields' record bindings are known.
#pragma once

#include "forms/engine/page/Formularz.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

// Where the walk stands: y of the upper edge of what comes next (page units, y upwards), the
// official number of the next position, and the slot of the next field.
struct PageCursor {
    double y = 0;
    int position = 1;
    int field = 1;

    // The next position's caption: its number followed by `label` (". Rok" gives "5. Rok").
    QString caption(const QString& label = QStringLiteral("."));
};

// A field's settings after its geometry, as CPole takes them, and its place in the record.
struct FieldSpec {
    QString tresc = {};
    int typ = 3;
    int dl = -1;
    bool pola = false;
    bool editable = true;
    int sumator = 0;
    bool zerowpis = false;
    int ilMPprzecinku = 2;
    bool zachowajPuste = false;
    bool pozwalajWpisacPustePole = false;
    // Record position and sub-field the field shows; 0 when it shows none. A field placed by
    // framed() or positionRow() shows the position its box is captioned with unless this is set.
    int recordPosition = 0;
    int recordSub = 1;
};

// Text area and active area of a field, page units.
struct FieldGeometry {
    QPointF pos;
    QSizeF size;
    QPointF activePos;
    QSizeF activeSize;
};

// The usual field of a position box of height h at (x, y) and width w: the text 20 units in
// from both sides and 25 to 75 below the upper edge, under the caption; the active area 10
// units in from the sides, from 5 above the lower edge up to the caption's line.
FieldGeometry fieldInBox(QPointF boxPos, QSizeF boxSize);

enum class Align { Left, Right, Centre };

// What a builder noted about a page.
struct PageLayout {
    struct Field {
        int slot = 0;
        QRectF text;
        QRectF active;
        int box = -1; // index into boxes; -1 when no box was drawn before it
        int recordPosition = 0;
        int recordSub = 1;
    };
    std::vector<QRectF> boxes;
    std::vector<Field> fields;
};

class PageWriter {
  public:
    enum class Mode { Draw, Build };

    PageWriter(Formularz& page, Mode mode) : page_(page), mode_(mode) {}

    bool drawing() const { return mode_ == Mode::Draw; }
    Formularz& page() { return page_; }
    const PageLayout& layout() const { return layout_; }

    PageWriter& text(QPointF p, double width, double size, const QString& text, Align align = Align::Left);
    struct Line {
        QPointF p;
        QString text;
    };
    // Lines of one paragraph, each narrowed to `width` in one glyph width, the one its longest
    // line needs, so that a short last line is not set wider than the lines above it.
    PageWriter& paragraph(const QList<Line>& lines, double width, double size);
    PageWriter& line(QPointF a, QPointF b);
    // Outlined box; fields that follow belong to it.
    PageWriter& box(QPointF a, QPointF b);
    // Box filled with `colour` and outlined (no fill for an empty colour); fields that follow
    // belong to it.
    PageWriter& shade(QPointF a, QPointF b, std::optional<long> colour);
    // Area that takes fields without drawing anything.
    PageWriter& area(QPointF a, QPointF b);
    // Position box with its caption; fields that follow belong to it.
    PageWriter& positionBox(QPointF pos, QSizeF size, const std::optional<QString>& caption);
    // Field in slot cursor.field, which then moves on.
    PageWriter& field(PageCursor& k, const FieldGeometry& g, const FieldSpec& settings);
    // Position box captioned with the next position number and `label`, holding one field.
    PageWriter& framed(PageCursor& k, QPointF pos, QSizeF size, const QString& label,
                       const FieldSpec& settings);

    struct Column {
        double x = 0;
        double width = 0;
        QString label = QStringLiteral(".");
    };
    // A row of position boxes of height h under cursor.y, one per column, each captioned with
    // the next position number and its label and holding one field; y moves down by h.
    PageWriter& positionRow(PageCursor& k, const QList<Column>& columns, double h, const FieldSpec& settings);

  private:
    void noteBox(QPointF a, QPointF b);

    Formularz& page_;
    Mode mode_;
    PageLayout layout_;
};

using PageFunction = std::function<void(PageWriter&)>;

// Runs `write` as the page's builder and installs it as the page's background block.
// Returns the builder's notes.
PageLayout buildPage(Formularz& page, const PageFunction& write);

// What is wrong with a built page: slots left empty, filled twice or out of range; fields
// without a box or not inside the box drawn for them. Empty when all is well.
QStringList checkLayout(const PageLayout& layout, const Formularz& page);

} // namespace engine
