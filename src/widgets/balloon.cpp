/*
 * Draws small speech-bubble messages under a NumberEdit as children of the field's window.
 * BalloonService finds, creates, updates and removes them by an object name built from the field's
 * name. A balloon watches move and resize events of the field and its ancestors below the window
 * so that it can reposition itself, and screen readers hear it as an alert. Creating a balloon
 * recolours the field's border and keeps the earlier colour, so that removing it restores that
 * colour.
 */
#include "widgets/balloon.h"

#include "widgets/accessibility.h"
#include "widgets/look.h"
#include "widgets/numberedit.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {
constexpr int kMargin = 4;
constexpr int kWrapWidth = 200;
constexpr int kTip = 6;
constexpr int kIconSize = 16;

QString balloonName(const NumberEdit *field)
{
    // Lookup depends on this name, so each field needs an object name unique within its window.
    return QStringLiteral("balloon_") + field->objectName();
}

QFont balloonFont()
{
    return QFont(QStringLiteral("Segoe UI"), 8);
}

// A balloon is heard as an alert, as a message box would be, not as a nameless pane.
QAccessibleInterface *balloonAccessible(const QString &className, QObject *object)
{
    // Returning null for any other object lets Qt fall back to its usual accessible interfaces.
    if (className != QLatin1String("Balloon") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
}

void useAlertRoleForBalloons()
{
    // The lambda runs once per process through static initialisation, so the factory is installed
    // only once however many balloons are built.
    static const bool installed = [] {
        QAccessible::installFactory(balloonAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
} // namespace

BalloonStyle::BalloonStyle(Kind kind, QObject *parent) : QObject(parent)
{
    switch (kind) {
    case Kind::Warnung:
        setObjectName(QStringLiteral("tt_Warnung"));
        m_border = look::orange;
        m_icon = Icon::Warning;
        break;
    case Kind::Error:
        setObjectName(QStringLiteral("tt_Error"));
        m_border = look::red;
        m_icon = Icon::Error;
        break;
    case Kind::Info:
        setObjectName(QStringLiteral("tt_Info"));
        m_border = look::grey;
        m_icon = Icon::Information;
        break;
    case Kind::Gueltig:
        setObjectName(QStringLiteral("tt_gültig"));
        m_border = look::green;
        m_icon = Icon::None;
        break;
    }
}

Balloon::Balloon(NumberEdit *field, const QString &text, const BalloonStyle &style)
    : QWidget(field->window()), m_field(field), m_rememberedBorder(field->borderColor())
{
    useAlertRoleForBalloons();
    setObjectName(balloonName(field));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(balloonFont());
    setContent(text, style);
    // follow the field when it or one of its boxes moves
    for (QWidget *w = field; w && w != window(); w = w->parentWidget())
        w->installEventFilter(this);
    show();
}

void Balloon::setContent(const QString &text, const BalloonStyle &style)
{
    m_text = text;
    m_styleName = style.objectName();
    m_border = style.borderColor();
    m_icon = style.icon();
    if (m_field)
        setAccessibleName(spokenMessage());
    place();
    update();
}

QString Balloon::spokenMessage() const
{
    return accessibility::spokenName(m_field) + QStringLiteral(": ") + m_text;
}

void Balloon::place()
{
    if (!m_field)
        return;
    const QFontMetrics fm(font());
    // The text wraps at kWrapWidth; the height of 1000 only bounds the measurement. Example: text
    // of 150 by 26 pixels with an icon gives a width of 150+20+8+2=180 and a height of
    // max(26,16)+8+2+6=42.
    const QRect textRect = fm.boundingRect(QRect(0, 0, kWrapWidth, 1000), Qt::TextWordWrap, m_text);
    const int iconWidth = m_icon == BalloonStyle::Icon::None ? 0 : kIconSize + kMargin;
    const int w = textRect.width() + iconWidth + 2 * kMargin + 2;
    const int h = qMax(textRect.height(), iconWidth ? kIconSize : 0) + 2 * kMargin + 2 + kTip;
    // The anchor sits a third of the way across the field and two pixels above its bottom edge, so
    // the tip overlaps the field slightly.
    QPoint pos = m_field->mapTo(window(), QPoint(m_field->width() / 3, m_field->height() - 2));
    const int maxX = window()->width() - w - 2;
    // Keeps the balloon inside the window's right edge and never left of 0; y is not clamped.
    pos.setX(qMax(0, qMin(pos.x(), maxX)));
    setGeometry(QRect(pos, QSize(w, h)));
    raise();
}

void Balloon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The body starts kTip pixels down to leave room for the tip. The half-pixel offsets put the
    // 1-pixel pen on pixel centres.
    const QRectF body = QRectF(rect()).adjusted(0.5, kTip + 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(body, 3, 3);
    QPainterPath tip;
    // The tip is a triangle from x 8 to x 16, pointing up at x 12. It is united with the body so
    // that one outline is drawn.
    tip.moveTo(8, kTip + 1);
    tip.lineTo(12, 0.5);
    tip.lineTo(16, kTip + 1);
    path = path.united(tip);
    p.setPen(QPen(m_border, 1));
    p.setBrush(Qt::white);
    p.drawPath(path);

    int x = kMargin + 1;
    const int y = kTip + kMargin + 1;
    // Information is the default, and it serves Icon::Information. With Icon::None no icon is
    // painted and the text starts at the margin.
    QStyle::StandardPixmap sp = QStyle::SP_MessageBoxInformation;
    if (m_icon == BalloonStyle::Icon::Warning)
        sp = QStyle::SP_MessageBoxWarning;
    else if (m_icon == BalloonStyle::Icon::Error)
        sp = QStyle::SP_MessageBoxCritical;
    if (m_icon != BalloonStyle::Icon::None) {
        style()->standardIcon(sp).paint(&p, QRect(x, y, kIconSize, kIconSize));
        x += kIconSize + kMargin;
    }
    p.setPen(Qt::black);
    p.drawText(QRect(x, y, kWrapWidth, height() - y - kMargin), Qt::TextWordWrap, m_text);
}

bool Balloon::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        place();
    // Passing on to the base filter leaves the event for the watched widget.
    return QWidget::eventFilter(watched, event);
}

namespace BalloonService {

Balloon *balloonOf(const NumberEdit *field)
{
    if (!field || !field->window())
        return nullptr;
    // Only direct children of the window are searched, which is where the constructor puts
    // balloons.
    return field->window()->findChild<Balloon *>(balloonName(field), Qt::FindDirectChildrenOnly);
}

void show(NumberEdit *field, const QString &text, const BalloonStyle &style)
{
    Balloon *b = balloonOf(field);
    if (b) {
        b->setContent(text, style); // the border keeps the colour it took first
    } else {
        b = new Balloon(field, text, style);
        field->setBorderColor(style.borderColor());
    }
    // said each time it is shown, as each time it is seen: the field named first
    accessibility::announce(b, b->spokenMessage());
}

void remove(NumberEdit *field)
{
    Balloon *b = balloonOf(field);
    if (!b)
        return;
    // Restores the colour the balloon captured when it was created.
    field->setBorderColor(b->rememberedBorder());
    b->hide();
    // Clearing the name makes balloonOf miss this balloon at once. A show before the deferred
    // delete then builds a new balloon and does not reuse the dying one.
    b->setObjectName(QString());
    b->deleteLater();
}

void removeAllIn(QWidget *container)
{
    if (!container)
        return;
    // findChildren searches recursively, so fields in nested boxes are covered, and fields without
    // a balloon are skipped by remove.
    const auto fields = container->findChildren<NumberEdit *>();
    for (NumberEdit *field : fields)
        remove(field);
}

} // namespace BalloonService
