#include "widgets/icons.h"

#include "widgets/look.h"

#include <QPainter>
#include <QPixmap>

namespace look {

namespace {
constexpr int kIconSize = 16;

QPixmap emptyPicture()
{
    QPixmap pm(kIconSize, kIconSize);
    pm.fill(Qt::transparent);
    return pm;
}
} // namespace

QIcon clipboardIcon()
{
    QPixmap pm = emptyPicture();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(96, 64, 32));
    p.setBrush(QColor(176, 128, 72));
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 13), 1.5, 1.5);
    p.setPen(QColor(128, 128, 128));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 5.5, 7, 8));
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(160, 160, 160));
    p.drawRoundedRect(QRectF(5.5, 0.5, 5, 3), 1, 1);
    p.setPen(navy);
    p.drawLine(QPointF(6, 8), QPointF(10, 8));
    p.drawLine(QPointF(6, 10.5), QPointF(10, 10.5));
    p.end();
    return QIcon(pm);
}

QIcon printerIcon()
{
    QPixmap pm = emptyPicture();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // the sheet going in at the top
    p.setPen(QColor(128, 128, 128));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 0.5, 7, 5));
    // the grey body with its green lamp
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(176, 176, 176));
    p.drawRoundedRect(QRectF(0.5, 4.5, 15, 7), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 160, 0));
    p.drawRect(QRectF(12, 6, 2, 1.5));
    // the printed sheet with lines
    p.setPen(QColor(128, 128, 128));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 9.5, 9, 6));
    p.setPen(navy);
    p.drawLine(QPointF(5, 12), QPointF(11, 12));
    p.drawLine(QPointF(5, 14), QPointF(9, 14));
    p.end();
    return QIcon(pm);
}

QIcon holidayCalendarIcon()
{
    const QColor holidayRed(200, 0, 0);
    QPixmap pm = emptyPicture();
    QPainter p(&pm);
    // the sheet
    p.setPen(QColor(96, 96, 96));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 13);
    // its red head with the two rings
    p.setPen(Qt::NoPen);
    p.setBrush(holidayRed);
    p.drawRect(2, 3, 12, 3);
    p.setBrush(QColor(64, 64, 64));
    p.drawRect(4, 1, 2, 3);
    p.drawRect(10, 1, 2, 3);
    // the days, one of them a red holiday
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            const bool holiday = row == 1 && column == 2;
            p.setBrush(holiday ? holidayRed : navy);
            p.drawRect(3 + column * 3, 7 + row * 3, 2, 2);
        }
    p.end();
    return QIcon(pm);
}

QIcon plusIcon()
{
    QPixmap pm = emptyPicture();
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawRect(6, 2, 4, 12);
    p.drawRect(2, 6, 12, 4);
    p.end();
    return QIcon(pm);
}

} // namespace look
