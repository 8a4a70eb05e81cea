/*
 * Records each drawing call as an Op appended to ops, in call order. Tests can filter the ops by
 * kind or take just the drawn texts.
 */
#include "forms/engine/page/RecordingTarget.h"

#include <QStringList>

namespace engine {

void RecordingTarget::setColors(long foreground, long background) {
    Op op(Op::Colors);
    op.foreground = foreground;
    op.background = background;
    ops.push_back(op);
}

void RecordingTarget::line(QPointF a, QPointF b) {
    Op op(Op::Line);
    op.a = a;
    op.b = b;
    ops.push_back(op);
}

void RecordingTarget::box(QPointF a, QPointF b, BoxMode mode) {
    Op op(Op::Box);
    op.a = a;
    op.b = b;
    op.mode = mode;
    ops.push_back(op);
}

void RecordingTarget::selectFont(const FontSpec& font) {
    // The font is kept as well as recorded, so measureText and later text ops use it.
    font_ = font;
    Op op(Op::Font);
    op.font = font;
    ops.push_back(op);
}

TextExtent RecordingTarget::measureText(const QString& text) {
    return measureWith(font_, text);
}

void RecordingTarget::drawText(QPointF start, const QString& text) {
    Op op(Op::Text);
    op.a = start;
    op.text = text;
    // Each text op carries the font current when it was drawn.
    op.font = font_;
    ops.push_back(op);
}

// Only the rectangles are recorded; the image pixels are not.
void RecordingTarget::copyImage(const QImage&, const QRectF& from, const QRectF& to) {
    Op op(Op::Copy);
    op.from = from;
    op.to = to;
    ops.push_back(op);
}

std::vector<RecordingTarget::Op> RecordingTarget::of(Op::Kind kind) const {
    std::vector<Op> r;
    for (const Op& op : ops)
        if (op.kind == kind) r.push_back(op);
    return r;
}

QStringList RecordingTarget::texts() const {
    QStringList r;
    for (const Op& op : ops)
        if (op.kind == Op::Text) r << op.text;
    return r;
}

} // namespace engine
