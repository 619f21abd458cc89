#include "widgets/programstyle.h"

#include "widgets/icons.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace look {

namespace {

// Larger ones are drawn directly: copying a large picture costs about as much time as drawing,
// and memory besides.
constexpr int kMaxCachedPixels = 1024 * 64;
constexpr int kPictureMargin = 16;
constexpr int kFrameEdge = 6; // the width of the edges of the style's section frame picture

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
        if (drawFromPicture(element, option, painter, widget))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    // The key of an element's picture: everything its drawing depends on. Empty for an element
    // drawn directly.
    static QString pictureKey(PrimitiveElement element, const QStyleOption *option,
                              const QWidget *widget)
    {
        QString extra;
        QList<QPalette::ColorRole> roles;
        if (element == PE_PanelLineEdit) {
            const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
            // the style leaves these to the combo or spin box around them
            if (!frame ||
                (widget && (qobject_cast<const QComboBox *>(widget->parentWidget()) ||
                            qobject_cast<const QAbstractSpinBox *>(widget->parentWidget()))))
                return QString();
            extra = QStringLiteral("lineedit-l%1-%2-f%3")
                        .arg(frame->lineWidth)
                        .arg(frame->midLineWidth)
                        .arg(uint(frame->features));
            roles = {QPalette::Base,  QPalette::Window, QPalette::Highlight,
                     QPalette::Light, QPalette::Dark,   QPalette::Shadow};
        } else if (element == PE_FrameGroupBox) {
            // a picture of the style's own, set off by the caption's height, which the box's
            // title and check box decide
            const auto *box = qobject_cast<const QGroupBox *>(widget);
            const bool slim = box && !box->isCheckable() && box->title().isEmpty();
            // a closed section's frame is lower than its two edges: the style draws it turned
            // over, in a way that depends on where it stands, so it is drawn where it stands
            const int caption = std::max(option->fontMetrics.height(),
                                         QApplication::style()->pixelMetric(PM_IndicatorHeight));
            if (option->rect.height() < caption + 2 * kFrameEdge + kFrameEdge)
                return QString();
            extra =
                QStringLiteral("groupbox-%1-h%2").arg(int(slim)).arg(option->fontMetrics.height());
        } else if (element == PE_IndicatorCheckBox) {
            extra = QStringLiteral("checkbox");
            roles = {QPalette::Base,       QPalette::Window,   QPalette::Highlight, QPalette::Text,
                     QPalette::WindowText, QPalette::Button,   QPalette::Light,     QPalette::Dark,
                     QPalette::Mid,        QPalette::Midlight, QPalette::Shadow};
        } else {
            return QString();
        }
        QString key = QStringLiteral("tarvolo-%1-%2x%3-s%4-d%5")
                          .arg(extra)
                          .arg(option->rect.width())
                          .arg(option->rect.height())
                          .arg(uint(option->state))
                          .arg(int(option->direction));
        for (QPalette::ColorRole role : roles) {
            const QBrush &brush = option->palette.brush(role);
            if (!solid(brush))
                return QString();
            key += u'-' + QString::number(brush.color().rgba64(), 16);
        }
        return key;
    }

    // Draws the element from its kept picture, made on first use. Only where the picture looks
    // exactly like the drawing: the painter only moved, opaque, painting over, on whole device
    // pixels.
    bool drawFromPicture(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                         const QWidget *widget) const
    {
        if (!option || !painter->isActive() || option->rect.isEmpty())
            return false;
        const QSize size = option->rect.size();
        if (size.width() * size.height() > kMaxCachedPixels)
            return false;
        const QTransform &moved = painter->deviceTransform();
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        if (moved.type() > QTransform::TxScale || moved.m11() != ratio || moved.m22() != ratio ||
            ratio != std::floor(ratio))
            return false;
        const QPointF corner = moved.map(QPointF(option->rect.topLeft()));
        if (corner.x() != std::floor(corner.x()) || corner.y() != std::floor(corner.y()))
            return false;
        if (painter->opacity() != 1.0 ||
            painter->compositionMode() != QPainter::CompositionMode_SourceOver)
            return false;
        QString key = pictureKey(element, option, widget);
        if (key.isEmpty())
            return false;
        key += u'@' + QString::number(ratio) + u'h' + QString::number(uint(painter->renderHints()));

        // with a margin: a style may draw past the element's rectangle (a closed section's frame
        // does), and what it draws there is kept too, for the painter's clip to cut as it would
        const QPoint margin(kPictureMargin, kPictureMargin);
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = QPixmap((size + QSize(2 * kPictureMargin, 2 * kPictureMargin)) * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QPainter onPicture(&picture);
            // the painter's state as the style finds it (a style may scale smoothly only where
            // the painter says so)
            onPicture.setRenderHints(painter->renderHints());
            onPicture.setPen(painter->pen());
            onPicture.setBrush(painter->brush());
            onPicture.setFont(painter->font());
            onPicture.setLayoutDirection(painter->layoutDirection());
            onPicture.translate(margin - option->rect.topLeft());
            onPicture.setBrushOrigin(painter->brushOrigin());
            QProxyStyle::drawPrimitive(element, option, &onPicture, widget);
            onPicture.end();
            QPixmapCache::insert(key, picture);
        }
        painter->drawPixmap(option->rect.topLeft() - margin, picture);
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
