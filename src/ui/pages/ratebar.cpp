/*
 * Paints a rate split as one bar of four coloured parts over a legend of name, amount and share
 * per part. RatePicture::paint draws into any rectangle with the painter's font, and heightFor
 * gives the height that drawing needs. RateBar keeps one split, repaints when a different one is
 * set, and sizes itself by that height.
 */
#include "ui/pages/ratebar.h"

#include "calc/numbers.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// navy like the page's texts, then lighter blues and the product's green for the profit
constexpr std::array<QColor, 4> kColours{QColor(0, 0, 128), QColor(65, 105, 225),
                                         QColor(150, 170, 200), QColor(0, 128, 0)};

QString money(double value)
{
    return QString::fromStdString(
        calc::shownText(calc::numberText(value), 2, calc::FieldKind::Money));
}

QString percent(double value)
{
    return QString::fromStdString(calc::shownText(calc::numberText(value), 1));
}

} // namespace

namespace RatePicture {

const std::array<QString, 4> &partNames()
{
    static const std::array<QString, 4> names{
        QStringLiteral("Mittellohn"), QStringLiteral("Lohnnebenkosten"),
        QStringLiteral("Gemeinkosten"), QStringLiteral("Gewinn")};
    return names;
}

// Matches paint(): a bar of two font heights, a 6-pixel gap and four lines of font height plus 2;
// a font height of 16 gives 32 + 6 + 72 = 110 pixels.
int heightFor(int fontHeight)
{
    // the bar, a gap, then one legend line per part
    return 2 * fontHeight + 6 + 4 * (fontHeight + 2);
}

void paint(QPainter &painter, const QRect &rect, const RateSplit &split)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics fm = painter.fontMetrics();
    const int barHeight = 2 * fm.height();
    const QRect bar(rect.left(), rect.top(), rect.width(), barHeight);

    // Negative amounts count as zero, both in the total and in each part's width; with a zero
    // total only the grey background and the outline are drawn.
    double total = 0;
    for (double e : split.euro)
        total += std::max(0.0, e);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRect(bar);
    if (total > 0) {
        double x = bar.left();
        for (std::size_t i = 0; i < 4; ++i) {
            // Each part's width is its share of the total: amounts 30, 15, 10 and 5 in a 300-pixel
            // bar give 150, 75, 50 and 25 pixels.
            const double w = std::max(0.0, split.euro[i]) / total * bar.width();
            const QRectF part(x, bar.top(), w, bar.height());
            painter.setBrush(kColours[i]);
            painter.setPen(Qt::NoPen);
            painter.drawRect(part);
            const QString label = money(split.euro[i]);
            // The amount is written in its part only when it fits with more than 6 pixels to
            // spare.
            if (fm.horizontalAdvance(label) + 6 < w) {
                painter.setPen(i == 2 ? QColor(0, 0, 0) : QColor(255, 255, 255));
                painter.drawText(part, Qt::AlignCenter, label);
            }
            x += w;
        }
    }
    painter.setPen(QColor(0, 0, 128));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar.adjusted(0, 0, -1, -1));

    int y = bar.bottom() + 6;
    const int line = fm.height() + 2;
    const int swatch = fm.height() - 4;
    // The right edge of the amount column is the swatch, a gap, the width of the name
    // Lohnnebenkosten and a wide sample amount, so every amount ends at the same x whatever its
    // value.
    const int amountRight = rect.left() + swatch + 6 +
                            fm.horizontalAdvance(QStringLiteral("Lohnnebenkosten")) + 10 +
                            fm.horizontalAdvance(QStringLiteral("10.000,00 €"));
    for (std::size_t i = 0; i < 4; ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kColours[i]);
        painter.drawRect(rect.left(), y + 2, swatch, swatch);
        painter.setPen(QColor(0, 0, 128));
        painter.setBrush(Qt::NoBrush);
        const QRect text(rect.left() + swatch + 6, y, rect.width() - swatch - 6, line);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, partNames()[i]);
        const QRect amount(rect.left(), y, amountRight - rect.left(), line);
        painter.drawText(amount, Qt::AlignRight | Qt::AlignVCenter, money(split.euro[i]) + " €");
        const QRect share(amountRight, y, fm.horizontalAdvance(QStringLiteral("  100,0 %")), line);
        painter.drawText(share, Qt::AlignRight | Qt::AlignVCenter,
                         percent(split.percent[i]) + " %");
        y += line;
    }
    painter.restore();
}

} // namespace RatePicture

RateBar::RateBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pb_BTR_Balken"));
    setToolTip(QStringLiteral("So teilt sich die Stunde netto auf"));
}

void RateBar::setSplit(const RateSplit &split)
{
    // An equal split skips the repaint.
    if (split == m_split)
        return;
    m_split = split;
    update();
}

QSize RateBar::sizeHint() const
{
    return {300, RatePicture::heightFor(fontMetrics().height())};
}

QSize RateBar::minimumSizeHint() const
{
    return {200, RatePicture::heightFor(fontMetrics().height())};
}

void RateBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    RatePicture::paint(painter, rect(), m_split);
}
