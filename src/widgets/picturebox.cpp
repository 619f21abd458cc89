/*
 * Holds one picture and the stretch and keep-aspect switches; each setter schedules a repaint,
 * which draws the picture into the rectangle fitPicture derives from the picture's size and the
 * box's size.
 */
#include "widgets/picturebox.h"

#include "core/picturefit.h"

#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::setStretch(bool on)
{
    m_stretch = on;
    update();
}

void PictureBox::setKeepAspect(bool on)
{
    m_keepAspect = on;
    update();
}

QRect PictureBox::pictureRect() const
{
    return fitPicture(m_picture.size(), size(), m_stretch, m_keepAspect);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // Clipped to the box, so a fitted rectangle larger than the box paints nothing outside it.
    painter.setClipRect(rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), m_picture);
}
