/*
 * Places six labels side by side at widths given for 96 dpi, scaled by the screen's logical dpi,
 * and paints a top line and a separator at the right edge of each shown panel. Widths are kept in
 * m_widths, and layoutPanels turns them into label geometry; a width of 0 hides a panel. The
 * new-version panel stays at 0 until setNewVersionVisible turns it on, then it is sized to its
 * text and measured again after each font change.
 */
#include "widgets/statusbar.h"

#include "widgets/look.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// the separator line drawn at a panel's right edge, and a pixel beside it
constexpr int kSeparatorRoom = 2;

// The maker's name as a link; opening the site leaves the click to the status bar as well.
class LinkPanel : public QLabel
{
public:
    LinkPanel(const QUrl &url, QWidget *parent)
        : QLabel(QStringLiteral("Pelvar"), parent), m_url(url)
    {
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        setCursor(Qt::PointingHandCursor);
        setToolTip(url.toString());
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && m_url.isValid())
            QDesktopServices::openUrl(m_url);
        // Ignored so the press also reaches the status bar, which reports it through clicked.
        event->ignore();
    }

private:
    QUrl m_url;
};

} // namespace

StatusBar::StatusBar(const QUrl &website, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("osb_Statusbar"));
    setFixedHeight(19);
    look::setTextColor(this, look::navy);
    // At 120 dpi the scale is 1.25, so a width of 150 becomes qRound(187.5) = 188.
    m_scale = logicalDpiX() / 96.0;

    const QStringList texts = {
        QStringLiteral("Version: "), QStringLiteral("neue Version"), QString(),
        QStringLiteral("Hilfe"),     QStringLiteral("Info"),         QString()};
    // The new-version panel starts at width 0, so it is hidden until it is made visible.
    const int widths[] = {150, 0, 40, 50, 50, 50};
    for (int i = 0; i < texts.size(); ++i) {
        QLabel *label = i == Maker ? new LinkPanel(website, this) : new QLabel(texts[i], this);
        label->setObjectName(QStringLiteral("panel%1").arg(i));
        label->setAlignment(i == Maker ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        label->setContentsMargins(3, 0, 3, 0);
        m_panels.append(label);
        m_widths.append(0);
        setPanelWidth(i, widths[i]);
    }
    layoutPanels();
}

void StatusBar::setVersionText(const QString &text)
{
    m_panels[Version]->setText(text);
}

QString StatusBar::versionText() const
{
    return m_panels[Version]->text();
}

void StatusBar::setNewVersionVisible(bool visible)
{
    if (visible)
        m_panels[NewVersion]->setText(QStringLiteral("neue Version"));
    m_newVersionVisible = visible;
    fitNewVersionPanel();
}

void StatusBar::fitNewVersionPanel()
{
    if (!m_newVersionVisible) {
        setPanelWidth(NewVersion, 0);
    } else {
        // 70 at 96 dpi, wider where the font needs it (another font, another scale)
        const QLabel *panel = m_panels[NewVersion];
        const QMargins margins = panel->contentsMargins();
        const int needed = panel->fontMetrics().horizontalAdvance(panel->text()) + margins.left() +
                           margins.right() + kSeparatorRoom;
        // Example at scale 1.0: a text 60 wide with margins of 3 and 3 needs 60+6+2 = 68, so the
        // panel gets 70; a text 90 wide gets 98.
        m_widths[NewVersion] = std::max(qRound(70 * m_scale), needed);
    }
    layoutPanels();
}

void StatusBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A new font can change the text's width, so a shown panel is measured again.
    if (event->type() == QEvent::FontChange && m_newVersionVisible)
        fitNewVersionPanel();
}

void StatusBar::setPanelWidth(int index, int width96)
{
    m_widths[index] = qRound(width96 * m_scale);
}

QVector<int> StatusBar::panelWidths() const
{
    return m_widths;
}

// Example with widths 150, 0, 40: for x = 160 the sums are 150, 150, 190, and panel 2 is the first
// above 160. A zero-width panel is never returned, because its sum equals the one before it.
int StatusBar::panelAt(const QVector<int> &widths, int x)
{
    int sum = 0;
    for (int i = 0; i < widths.size(); ++i) {
        sum += widths[i];
        if (sum > x)
            return i;
    }
    return -1;
}

void StatusBar::layoutPanels()
{
    int x = 0;
    for (int i = 0; i < m_panels.size(); ++i) {
        m_panels[i]->setGeometry(x, 0, m_widths[i], height());
        // Hiding zero-width labels keeps the new-version panel from showing anything while it is
        // off.
        m_panels[i]->setVisible(m_widths[i] > 0);
        x += m_widths[i];
    }
    update();
}

void StatusBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void StatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPanels();
}

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width(), 0);
    int x = 0;
    // Each separator sits one pixel inside a shown panel's right edge, at the running width minus
    // one.
    for (int w : m_widths) {
        x += w;
        if (w > 0)
            p.drawLine(x - 1, 3, x - 1, height() - 3);
    }
}
