/*
 * Draws with a QPainter on two surfaces. One is a bitmap whose painter opens on first use and
 * closes before the image is read or replaced. The other is a printer whose painter opens in the
 * constructor. Shared code maps device points through the mapping's viewport and page size, then
 * flips y about the surface height. Pens are as wide as the larger of the two scales, one device
 * unit in pixels.
 */
#include "forms/engine/page/PainterTargets.h"

#include <QPrinter>
#include <algorithm>

namespace engine {

// --- PainterTarget -------------------------------------------------------------------------

double PainterTarget::scaleX() const {
    const Mapping m = mapping();
    // A page width of zero or less gives scale 1 rather than a division by zero.
    if (m.pageSize.width() <= 0) return 1.0;
    return m.viewport.width() / m.pageSize.width();
}

double PainterTarget::scaleY() const {
    const Mapping m = mapping();
    if (m.pageSize.height() <= 0) return 1.0;
    return m.viewport.height() / m.pageSize.height();
}

QPointF PainterTarget::toPixel(QPointF p) const {
    const Mapping m = mapping();
    // A viewport at x 10 and 500 wide over a page 1000 wide scales by 0.5, so x 200 maps to 110.
    // On an 800-pixel surface with the viewport at y 0, y 200 maps to 100 and flips to 700.
    const double x = m.pageSize.width() > 0 ? m.viewport.x() + p.x() * scaleX() : p.x();
    const double y = m.pageSize.height() > 0 ? m.viewport.y() + p.y() * scaleY() : p.y();
    return {x, pixelHeight() - y};
}

QRectF PainterTarget::toPixelRect(QPointF a, QPointF b) const {
    // Normalised, because flipping y swaps which corner is on top.
    return QRectF(toPixel(a), toPixel(b)).normalized();
}

QColor PainterTarget::backgroundColor() const {
    return Qt::white;
}
QColor PainterTarget::foreground() const {
    return kolorQt(fg_, backgroundColor());
}

void PainterTarget::setColors(long foreground, long background) {
    fg_ = foreground;
    bg_ = background;
}

void PainterTarget::line(QPointF a, QPointF b) {
    QPainter& p = painter();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(foreground(), std::max(scaleX(), scaleY()), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(toPixel(a), toPixel(b));
}

void PainterTarget::box(QPointF a, QPointF b, BoxMode mode) {
    QPainter& p = painter();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF r = toPixelRect(a, b);
    if (mode == BoxMode::Filled) {
        // A filled box is painted in the foreground colour with no outline.
        p.fillRect(r, foreground());
        return;
    }
    p.setPen(QPen(foreground(), std::max(scaleX(), scaleY()), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void PainterTarget::selectFont(const FontSpec& font) {
    font_ = font;
}

TextExtent PainterTarget::measureText(const QString& text) {
    return measureWith(font_, text);
}

void PainterTarget::drawText(QPointF start, const QString& text) {
    // Empty text, or a font with no height or width, draws nothing.
    if (text.isEmpty() || font_.height <= 0 || font_.width <= 0) return;
    QPainter& p = painter();
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(foreground());
    p.setFont(referenceFont());
    p.translate(toPixel(start));
    // The reference font is drawn at the origin and scaled by the font's reference factors times
    // the mapping scale; save and restore keep this transform from later drawing.
    p.scale(referenceScaleX(font_) * scaleX(), referenceScaleY(font_) * scaleY());
    p.drawText(QPointF(0, 0), text);
    p.restore();
}

void PainterTarget::copyImage(const QImage& source, const QRectF& from, const QRectF& to) {
    // The source rectangle is given from the bottom row, so it is flipped: on a 600-high image, a
    // bottom of 100 gives a top of 500.
    const QRectF src(from.left(), source.height() - from.bottom(), from.width(), from.height());
    const QRectF dst = toPixelRect(to.topLeft(), to.bottomRight());
    QPainter& p = painter();
    p.save();
    // Source mode replaces the target pixels instead of blending over them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(dst, source, src);
    p.restore();
}

// --- ImageTarget ---------------------------------------------------------------------------

ImageTarget::ImageTarget(QSize size, QImage::Format format) : image_(size, format), format_(format) {
    image_.fill(Qt::white);
}

ImageTarget::~ImageTarget() {
    end();
}

QPainter& ImageTarget::painter() {
    // Opened on first use; end() closes it, so image(), bitmap() and resize() see every drawing
    // applied and never swap the image while it is being painted.
    if (!painter_.isActive()) painter_.begin(&image_);
    return painter_;
}

void ImageTarget::end() {
    if (painter_.isActive()) painter_.end();
}

const QImage* ImageTarget::image() {
    end();
    return &image_;
}

QImage& ImageTarget::bitmap() {
    end();
    return image_;
}

void ImageTarget::resize(QSize size) {
    if (image_.size() == size) return;
    end();
    image_ = size.isEmpty() ? QImage() : QImage(size, format_);
    image_.fill(Qt::white);
}

// --- PrinterTarget -------------------------------------------------------------------------

PrinterTarget::PrinterTarget(QPrinter& printer) : printer_(printer) {
    // Opened for the whole job; isActive tells whether begin succeeded.
    painter_.begin(&printer_);
}

PrinterTarget::~PrinterTarget() {
    end();
}

bool PrinterTarget::isPdfPrinter() const {
    return printer_.outputFormat() == QPrinter::PdfFormat;
}

QRectF PrinterTarget::printableArea() const {
    return {0, 0, double(printer_.width()), double(printer_.height())};
}

double PrinterTarget::pixelHeight() const {
    return printer_.height();
}

bool PrinterTarget::newPage() {
    return printer_.newPage();
}

void PrinterTarget::end() {
    if (painter_.isActive()) painter_.end();
}

} // namespace engine
