#include "forms/engine/page/DrawTarget.h"

#include <QFont>
#include <QHash>
#include <QFontMetricsF>
#include <algorithm>

namespace engine {

namespace {

constexpr long kRgbFlag = 16777216;

// Text is shaped once at this pixel size and scaled to the requested height and width.
constexpr int kReferenceSize = 200;
// Average character width of Arial, 904/2048 of the em (its legacy OS/2 figure, the weighted
// lowercase average). Liberation Sans has the same advances but reports an all-glyph average,
// which would make every text narrower than on the paper form.
constexpr double kAverageWidthPerEm = 904.0 / 2048.0;

int clampComponent(int v) {
    return std::clamp(v, 0, 255);
}

} // namespace

long kolorRGB(int r, int g, int b) {
    return clampComponent(r) + 256L * clampComponent(g) + 65536L * clampComponent(b) + kRgbFlag;
}

QColor kolorQt(long value, const QColor& background) {
    if (value > 15) {
        const long v = value - kRgbFlag;
        return QColor(int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff));
    }
    switch (value) {
    case kolor::Bialy:
        return Qt::white;
    case kolor::Tlo:
        return background;
    case kolor::Niebieski:
        return QColor(0, 0, 255);
    case kolor::Czerwony:
        return QColor(255, 0, 0);
    case kolor::Rozowy:
        return QColor(255, 0, 255);
    case kolor::Zielony:
        return QColor(0, 255, 0);
    case kolor::Cyjan:
        return QColor(0, 255, 255);
    default:
        return Qt::black;
    }
}

QString fontFamily() {
    return QStringLiteral("Liberation Sans");
}

const QFont& referenceFont() {
    static const QFont font = [] {
        QFont f(fontFamily());
        f.setPixelSize(kReferenceSize);
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setKerning(false);
        f.setStyleStrategy(QFont::PreferOutline);
        return f;
    }();
    return font;
}

double referenceScaleX(const FontSpec& font) {
    return font.width / (kAverageWidthPerEm * kReferenceSize);
}
// The font height is the height of the character cell (ascent and descent), as a font's
// height is meant on the platforms the forms come from: set with the baseline a fifth of the
// size up, a line's glyphs then stay inside that line.
double referenceScaleY(const FontSpec& font) {
    static const double cell = [] {
        const QFontMetricsF metrics(referenceFont());
        return metrics.ascent() + metrics.descent();
    }();
    return font.height / cell;
}

TextExtent measureWith(const FontSpec& font, const QString& text) {
    if (text.isEmpty()) return {};
    static const QFontMetricsF metrics(referenceFont());
    // A page measures the same captions on every paint, and shaping them anew took a fifth
    // of the paint; a page's texts number in the hundreds, so the bound is never near.
    static QHash<QString, qreal> advances;
    auto it = advances.constFind(text);
    if (it == advances.cend()) {
        if (advances.size() >= 8192) advances.clear();
        it = advances.insert(text, metrics.horizontalAdvance(text));
    }
    return {0.0, *it * referenceScaleX(font)};
}

} // namespace engine
