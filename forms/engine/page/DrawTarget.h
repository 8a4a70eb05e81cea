// Drawing targets of the form pages: the page bitmap, the printer (or PDF) and a recorder for
// tests. Pages draw in device units of the target with y growing upwards, as the page units
// do; only the targets flip to Qt's downward y. Every target measures text with the same
// face and the same arithmetic, so that text fitting gives one layout on screen and paper.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QFont;

namespace engine {

// Colour values of the page: a palette index (15 or less) or an RGB value
// r + 256·g + 65536·b + 16777216.
namespace kolor {
constexpr long Bialy = -2;
constexpr long Tlo = 0; // the target's background colour
constexpr long Niebieski = 1;
constexpr long Czerwony = 2;
constexpr long Rozowy = 3;
constexpr long Zielony = 4;
constexpr long Cyjan = 5;
} // namespace kolor

// RGB colour value from components, each clamped to 0..255.
long kolorRGB(int r, int g, int b);
// Qt colour of a colour value; `background` stands for index 0.
QColor kolorQt(long value, const QColor& background = Qt::white);

// Font object of the page: family, height of the character cell and average character width
// in device units.
// The code page is kept for completeness; text is Unicode throughout.
struct FontSpec {
    QString familyName = QStringLiteral("Arial");
    double height = 0;
    double width = 0;
    int codePage = 238;
};

// The face that stands for Arial: metric-compatible, so captions fit as on the paper form.
QString fontFamily();

// Box of a measured text relative to its start point, device units.
struct TextExtent {
    double left = 0;
    double right = 0;
    double width() const { return right - left; }
};

// Text measure shared by all targets: the advance of `text` set in `font`.
TextExtent measureWith(const FontSpec& font, const QString& text);

// Targets that set text with Qt shape it in this font and scale it by these factors.
const QFont& referenceFont();
double referenceScaleX(const FontSpec& font);
double referenceScaleY(const FontSpec& font);

enum class BoxMode { Outline, Filled };

// Page size and viewport of a target: device units in pageSize map onto the viewport's pixels.
// An empty page size is the identity.
struct Mapping {
    QSizeF pageSize;
    QRectF viewport;
    friend bool operator==(const Mapping&, const Mapping&) = default;
};

class DrawTarget {
  public:
    virtual ~DrawTarget() = default;

    virtual void setColors(long foreground, long background) = 0;
    virtual void line(QPointF a, QPointF b) = 0;
    virtual void box(QPointF a, QPointF b, BoxMode mode = BoxMode::Outline) = 0;
    virtual void selectFont(const FontSpec& font) = 0;
    virtual TextExtent measureText(const QString& text) = 0;
    // Draws text with the left end of its baseline at `start`.
    virtual void drawText(QPointF start, const QString& text) = 0;
    // Copies the rectangle `from` of `source` (y upwards from its bottom row) onto `to`.
    virtual void copyImage(const QImage& source, const QRectF& from, const QRectF& to) = 0;

    virtual Mapping mapping() const { return mapping_; }
    virtual void setMapping(const Mapping& m) { mapping_ = m; }

    // The bitmap this target draws into, if it is one.
    virtual const QImage* image() { return nullptr; }
    // A printer of the platform (drawing goes to the page's own target when printing).
    virtual bool isPrinter() const { return false; }
    virtual bool isPdfPrinter() const { return false; }

  protected:
    Mapping mapping_;
};

} // namespace engine
