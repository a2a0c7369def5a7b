#include "widgets/appicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The picture on a 128 x 128 canvas: a dark green tile, a relay with its two contacts and an
// antenna sending.
QPixmap drawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 128.0, size / 128.0);
    const QColor tile(0x1d, 0x3b, 0x2a), ink(0x5d, 0xf0, 0x7a);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(8, 8, 112, 112), 18, 18);
    QPen pen(ink, 6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(22, 52, 60, 52), 6, 6);
    p.drawLine(QPointF(92, 104), QPointF(92, 64));
    // The arcs: quarter circles from the top of the mast to its right.
    QPainterPath inner;
    inner.moveTo(82, 40);
    inner.arcTo(QRectF(58, 40, 48, 48), 90, -90);
    p.drawPath(inner);
    QColor faded = ink;
    faded.setAlphaF(0.6);
    pen.setColor(faded);
    p.setPen(pen);
    QPainterPath outer;
    outer.moveTo(82, 24);
    outer.arcTo(QRectF(42, 24, 80, 80), 90, -90);
    p.drawPath(outer);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(38, 78), 6, 6);
    p.drawEllipse(QPointF(66, 78), 6, 6);
    return pixmap;
}

}  // namespace

QIcon appIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(drawIcon(size));
    return icon;
}
