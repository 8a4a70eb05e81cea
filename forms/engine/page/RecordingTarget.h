// A drawing target that keeps every operation it receives, in device units as given (y
// upwards), for tests that check geometry, colours and texts without pixels. It measures
// text like the other targets, so width fitting decides the same way.
#pragma once

#include "forms/engine/page/DrawTarget.h"

#include <vector>

namespace engine {

class RecordingTarget : public DrawTarget {
  public:
    struct Op {
        enum Kind { Colors, Line, Box, Font, Text, Copy };
        explicit Op(Kind k) : kind(k) {}
        Kind kind;
        long foreground = 0;
        long background = 0;
        QPointF a;
        QPointF b;
        BoxMode mode = BoxMode::Outline;
        FontSpec font;
        QString text;
        QRectF from;
        QRectF to;
    };

    // A print object that is not a printer of the platform by default; tests switch these.
    explicit RecordingTarget(bool printer = false, bool pdf = false) : printer_(printer), pdf_(pdf) {}

    void setColors(long foreground, long background) override;
    void line(QPointF a, QPointF b) override;
    void box(QPointF a, QPointF b, BoxMode mode = BoxMode::Outline) override;
    void selectFont(const FontSpec& font) override;
    TextExtent measureText(const QString& text) override;
    void drawText(QPointF start, const QString& text) override;
    void copyImage(const QImage& source, const QRectF& from, const QRectF& to) override;

    bool isPrinter() const override { return printer_; }
    bool isPdfPrinter() const override { return pdf_; }

    std::vector<Op> ops;
    // Operations of one kind, in order.
    std::vector<Op> of(Op::Kind kind) const;
    // Texts drawn, in order.
    QStringList texts() const;
    const FontSpec& currentFont() const { return font_; }
    void clear() { ops.clear(); }

  private:
    bool printer_;
    bool pdf_;
    FontSpec font_;
};

} // namespace engine
