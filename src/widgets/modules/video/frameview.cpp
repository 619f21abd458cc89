#include "widgets/modules/video/frameview.h"

#include <QPainter>
#include <QVideoFrame>

namespace {

// GStreamer hands the frames over as bytes x, B, G, R (Qt's XBGR8888): copied into an RGB image
// here. toImage() would first set up OpenGL for its conversion, 60 ms of the GUI thread under X.
QImage imageOfXbgr(const QVideoFrame &mapped)
{
    QImage image(mapped.width(), mapped.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const uchar *from = mapped.bits(0) + qsizetype(y) * mapped.bytesPerLine(0);
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, from += 4)
            to[x] = qRgb(from[3], from[2], from[1]);
    }
    return image;
}

} // namespace

FrameView::FrameView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void FrameView::setFrame(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return; // the last picture stays, as at the end of the video
    const auto format = frame.pixelFormat();
    QVideoFrame mapped(frame);
    if ((format == QVideoFrameFormat::Format_XBGR8888 ||
         format == QVideoFrameFormat::Format_ABGR8888) &&
        mapped.map(QVideoFrame::ReadOnly)) {
        m_image = imageOfXbgr(mapped);
        mapped.unmap();
    } else {
        m_image = frame.toImage();
    }
    update();
}

void FrameView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_image.isNull())
        return;
    const QSize size = m_image.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
}
