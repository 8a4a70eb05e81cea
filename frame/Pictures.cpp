#include "frame/Pictures.h"

#include <QGuiApplication>
#include <QPainter>

namespace frame {

namespace {
// The window's own font, which its labels load anyway: a family of its own would cost the
// start-up another face, and one without the signs below (arrows, the gear) a search
// through the system's fonts for them.
QFont pictureFont() {
    QFont f = QGuiApplication::font();
    f.setBold(true);
    return f;
}
} // namespace

QPixmap picture(Picture which, QSize size) {
    const bool attach = which == Picture::AttachEnabled || which == Picture::AttachDisabled;
    const bool enabled = which == Picture::AttachEnabled || which == Picture::DetachEnabled;
    const QColor sign = !enabled ? QColor(160, 160, 160) : attach ? QColor(40, 150, 40) : QColor(200, 40, 40);
    const QColor text = enabled ? QColor(40, 40, 40) : QColor(160, 160, 160);

    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = size.width(), h = size.height();
    // The sign in the upper part, the word below it.
    const int arm = std::min(w, h) / 4;
    const QPoint c(w / 2, h * 2 / 5);
    QPen pen(sign, std::max(3, arm / 3), Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(c.x() - arm, c.y(), c.x() + arm, c.y());
    if (attach) p.drawLine(c.x(), c.y() - arm, c.x(), c.y() + arm);
    QFont f = pictureFont();
    f.setPixelSize(std::max(8, h / 5));
    p.setFont(f);
    p.setPen(text);
    p.drawText(QRect(0, h * 7 / 10, w, h * 3 / 10), Qt::AlignHCenter | Qt::AlignTop,
               attach ? QStringLiteral("dołącz") : QStringLiteral("odłącz"));
    return pm;
}

} // namespace frame

namespace frame {

namespace {
struct ZnakWstazki {
    int numer;
    const char* znak;
    QRgb kolor;
};
// The ribbon's pictures: each number its own sign and colour.
constexpr ZnakWstazki kZnaki[] = {
    {6, "+", 0x2e7d32},   {170, "\xe2\x86\x91", 0x1565c0}, {48, "\xe2\x86\x93", 0x1565c0},
    {4, "P", 0x455a64},   {157, "\xe2\x9a\x99", 0x546e7a}, {79, "ID", 0x6a1b9a},
    {121, "US", 0x283593}, {50, "11", 0x00838f},            {23, "\xe2\x87\x84", 0xef6c00},
    {126, "@", 0x0277bd}, {172, "D", 0xad1457},             {171, "1%", 0xc62828},
    {182, "?", 0xc62828}, {116, "e", 0x2e7d32},             {34, "\xe2\x86\xbb", 0x558b2f},
    {49, "i", 0x1565c0},
};
} // namespace

QPixmap obrazekWstazki(int numer, bool wylaczony, QSize size) {
    QString znak = QStringLiteral("?");
    QColor kolor(90, 90, 90);
    for (const ZnakWstazki& z : kZnaki)
        if (z.numer == numer) znak = QString::fromUtf8(z.znak), kolor = QColor::fromRgb(z.kolor);
    if (wylaczony) kolor = QColor(175, 175, 175);

    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kolor);
    p.drawRoundedRect(r, size.width() / 6.0, size.height() / 6.0);
    QFont f = pictureFont();
    f.setPixelSize(std::max(8, size.height() * (znak.size() > 1 ? 2 : 3) / 5));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, znak);
    return pm;
}

} // namespace frame
