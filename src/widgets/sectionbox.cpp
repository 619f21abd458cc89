#include "widgets/sectionbox.h"

#include "widgets/icons.h"
#include "widgets/look.h"

#include <QMouseEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QVBoxLayout>

SectionBox::SectionBox(const QString &name, const QString &caption, bool checkable, QWidget *parent)
    : QGroupBox(caption, parent), m_content(new QWidget(this)), m_captionColor(look::navy)
{
    setObjectName(name);
    if (checkable) {
        // making it checkable also checks it: a section starts unchecked, its fields disabled
        setCheckable(true);
        setChecked(false);
        // Tab reaches the caption's check box, a click only on the caption itself: a click on
        // a control inside that takes no focus (the holiday arrows) leaves the focus where it
        // is, instead of passing it up to the box, where the next Space would collapse it
        setFocusPolicy(Qt::TabFocus);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 3);
    layout->setSpacing(0);
    layout->addWidget(m_content);
    setFixedHeight(kOpenHeight);
}

void SectionBox::open(int height)
{
    m_collapsed = false;
    m_content->show();
    if (height > 0) {
        setFixedHeight(height);
    } else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void SectionBox::collapse()
{
    m_collapsed = true;
    // only the caption line shows; the fields keep their values
    m_content->hide();
    setFixedHeight(kCollapsedHeight);
}

void SectionBox::setCaptionColor(const QColor &color)
{
    if (color == m_captionColor)
        return;
    m_captionColor = color;
    update();
}

QRect SectionBox::checkBoxRect() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, this);
}

void SectionBox::mousePressEvent(QMouseEvent *event)
{
    if (isCheckable() && event->button() == Qt::LeftButton) {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QStyle::SubControl hit = style()->hitTestComplexControl(
            QStyle::CC_GroupBox, &option, event->position().toPoint(), this);
        if (hit == QStyle::SC_GroupBoxCheckBox || hit == QStyle::SC_GroupBoxLabel)
            setFocus(Qt::MouseFocusReason);
    }
    QGroupBox::mousePressEvent(event);
}

void SectionBox::paintEvent(QPaintEvent *)
{
    // Fusion draws the frame from this picture, read by file name: read here as PNG, it loads no
    // image plugin at start (other styles never ask for it)
    static const bool framePreloaded =
        (look::preloadPngPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/"
                                               "fusion_groupbox.png")),
         true);
    Q_UNUSED(framePreloaded);
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // the caption only: the fields inside keep their own colours
    option.textColor = m_captionColor;
    option.palette.setColor(QPalette::WindowText, m_captionColor);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}
