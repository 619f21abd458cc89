#include "ui/print/printbutton.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

// A printer: the sheet going in at the top, the grey body with its paper slot, the printed
// sheet with lines coming out at the front.
QIcon printerIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(128, 128, 128));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 0.5, 7, 5));
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(176, 176, 176));
    p.drawRoundedRect(QRectF(0.5, 4.5, 15, 7), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 160, 0));
    p.drawRect(QRectF(12, 6, 2, 1.5));
    p.setPen(QColor(128, 128, 128));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 9.5, 9, 6));
    p.setPen(QColor(0, 0, 128));
    p.drawLine(QPointF(5, 12), QPointF(11, 12));
    p.drawLine(QPointF(5, 14), QPointF(9, 14));
    return QIcon(pm);
}

} // namespace

QToolButton *makePrintButton(const QString &name)
{
    auto *b = new QToolButton;
    b->setObjectName(name);
    b->setIcon(printerIcon());
    b->setToolTip(QStringLiteral("Kalkulationsblatt drucken oder als PDF speichern"));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
