#pragma once

#include <QWidget>
#include <array>

class QPainter;

// The net hour split into Mittellohn, Lohnnebenkosten, Gemeinkosten and Gewinn, as one bar of
// four coloured parts with a legend in € and %: the picture the chambers' leaflets show
// customers. The same painting serves the page and the calculation sheet.
struct RateSplit
{
    std::array<double, 4> euro{};    // as shown
    std::array<double, 4> percent{}; // share of the net hour, as shown

    friend bool operator==(const RateSplit &, const RateSplit &) = default;
};

namespace RatePicture {

// The parts' names, in the bar's order.
const std::array<QString, 4> &partNames();

// Paints bar and legend into the rectangle with the painter's font.
void paint(QPainter &painter, const QRect &rect, const RateSplit &split);

// The height that bar and legend need at the given font height.
int heightFor(int fontHeight);

} // namespace RatePicture

class RateBar : public QWidget
{
    Q_OBJECT

public:
    explicit RateBar(QWidget *parent = nullptr);

    void setSplit(const RateSplit &split);
    const RateSplit &split() const { return m_split; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RateSplit m_split;
};
