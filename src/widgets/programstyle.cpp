#include "widgets/programstyle.h"

#include "widgets/icons.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <cmath>

namespace look {

namespace {

// Larger fields are drawn directly: the picture would cost more memory than it saves time.
constexpr int kMaxCachedPixels = 1024 * 64;

bool solid(const QBrush &brush)
{
    return brush.style() == Qt::SolidPattern && brush.transform().isIdentity();
}

class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (option) // passed for this moment only
            return QProxyStyle::standardIcon(which, option, widget);
        return styleIconWhenDrawn(which, baseStyle(), widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelLineEdit && drawLineEditFromPicture(option, painter, widget))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    // Where the picture would look exactly like the drawing: the painter only moved, opaque,
    // painting over, on whole device pixels; the colours plain ones that make up the key.
    bool drawLineEditFromPicture(const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (!frame || !painter->isActive() || frame->rect.isEmpty())
            return false;
        // the style leaves these to the combo or spin box around them
        if (widget && (qobject_cast<const QComboBox *>(widget->parentWidget()) ||
                       qobject_cast<const QAbstractSpinBox *>(widget->parentWidget())))
            return false;
        const QSize size = frame->rect.size();
        if (size.width() * size.height() > kMaxCachedPixels)
            return false;
        const QTransform &moved = painter->deviceTransform();
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        if (moved.type() > QTransform::TxScale || moved.m11() != ratio || moved.m22() != ratio ||
            ratio != std::floor(ratio))
            return false;
        const QPointF corner = moved.map(QPointF(frame->rect.topLeft()));
        if (corner.x() != std::floor(corner.x()) || corner.y() != std::floor(corner.y()))
            return false;
        if (painter->opacity() != 1.0 ||
            painter->compositionMode() != QPainter::CompositionMode_SourceOver)
            return false;
        const QPalette &palette = frame->palette;
        const QPalette::ColorRole roles[] = {QPalette::Base,  QPalette::Window, QPalette::Highlight,
                                             QPalette::Light, QPalette::Dark,   QPalette::Shadow};
        QString key = QStringLiteral("tarvolo-lineedit-%1x%2@%3-s%4-l%5-%6-f%7-d%8")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(ratio)
                          .arg(uint(frame->state))
                          .arg(frame->lineWidth)
                          .arg(frame->midLineWidth)
                          .arg(uint(frame->features))
                          .arg(int(frame->direction));
        for (QPalette::ColorRole role : roles) {
            const QBrush &brush = palette.brush(role);
            if (!solid(brush))
                return false;
            key += u'-' + QString::number(brush.color().rgba64(), 16);
        }

        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = QPixmap(size * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QStyleOptionFrame atOrigin = *frame;
            atOrigin.rect = QRect(QPoint(0, 0), size);
            QPainter onPicture(&picture);
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, &atOrigin, &onPicture, widget);
            onPicture.end();
            QPixmapCache::insert(key, picture);
        }
        painter->drawPixmap(frame->rect.topLeft(), picture);
        return true;
    }
};

} // namespace

void useProgramStyle()
{
    if (qobject_cast<ProgramStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new ProgramStyle);
}

} // namespace look

#include "programstyle.moc"
