#include "frame/Pictures.h"

#include <QPainter>

namespace frame {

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
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(8, h / 5));
    f.setBold(true);
    p.setFont(f);
    p.setPen(text);
    p.drawText(QRect(0, h * 7 / 10, w, h * 3 / 10), Qt::AlignHCenter | Qt::AlignTop,
               attach ? QStringLiteral("dołącz") : QStringLiteral("odłącz"));
    return pm;
}

} // namespace frame
