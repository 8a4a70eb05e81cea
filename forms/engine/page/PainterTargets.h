// Targets that draw with a QPainter: the page bitmap (and any window backing image) and the
// printer, PDF included. Device units map through the target's page size and viewport onto
// pixels counted from the bottom row, then y is flipped for Qt.
#pragma once

#include "forms/engine/page/DrawTarget.h"

#include <QPainter>
#include <memory>

class QPrinter;

namespace engine {

class PainterTarget : public DrawTarget {
  public:
    void setColors(long foreground, long background) override;
    void line(QPointF a, QPointF b) override;
    void box(QPointF a, QPointF b, BoxMode mode = BoxMode::Outline) override;
    void selectFont(const FontSpec& font) override;
    TextExtent measureText(const QString& text) override;
    void drawText(QPointF start, const QString& text) override;
    void copyImage(const QImage& source, const QRectF& from, const QRectF& to) override;

    // Device point to Qt pixel coordinates.
    QPointF toPixel(QPointF p) const;

  protected:
    virtual QPainter& painter() = 0;
    // Height in pixels of the surface; y is flipped about it.
    virtual double pixelHeight() const = 0;

    QColor foreground() const;
    QColor backgroundColor() const;
    double scaleX() const;
    double scaleY() const;
    QRectF toPixelRect(QPointF a, QPointF b) const;

    long fg_ = kolor::Niebieski;
    long bg_ = kolor::Bialy;
    FontSpec font_;
};

// A bitmap with its drawing space; white when made.
class ImageTarget : public PainterTarget {
  public:
    explicit ImageTarget(QSize size, QImage::Format format = QImage::Format_RGB32);
    ~ImageTarget() override;

    // The bitmap, with every drawing so far applied.
    const QImage* image() override;
    QImage& bitmap();
    QSize size() const { return image_.size(); }
    // Closes the painter; the next drawing opens it again.
    void end();
    // Makes the bitmap anew at this size, white, unless it has that size already; an empty
    // size frees it.
    void resize(QSize size);

  protected:
    QPainter& painter() override;
    double pixelHeight() const override { return image_.height(); }

  private:
    QImage image_;
    QImage::Format format_;
    QPainter painter_;
};

// A printer page, or a PDF file when the printer's output format is PDF. The painter is
// open from construction to end(); newPage() moves to the next sheet.
class PrinterTarget : public PainterTarget {
  public:
    explicit PrinterTarget(QPrinter& printer);
    ~PrinterTarget() override;

    bool isActive() const { return painter_.isActive(); }
    bool isPrinter() const override { return true; }
    bool isPdfPrinter() const override;
    // Printable origin and size in device units (pixels of the printer).
    QRectF printableArea() const;
    bool newPage();
    void end();

  protected:
    QPainter& painter() override { return painter_; }
    double pixelHeight() const override;

  private:
    QPrinter& printer_;
    QPainter painter_;
};

} // namespace engine
