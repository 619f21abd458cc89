// The program's style draws line edits' frames, section frames and check boxes from pictures it
// keeps. Whatever the state, colours, place and scale, the result must be the platform style's
// own drawing.
#include "widgets/look.h"
#include "widgets/programstyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTest>
#include <memory>

namespace {

// element() picks the builder by comparing cases, so check box cases must stay from CheckOff on
// and section cases from TitledBox up to CheckOff. Line edit cases must stay before TitledBox.
enum Case {
    Input,
    Result,
    Focused,
    Disabled,
    InCombo,
    TitledBox,
    CheckableBox,
    SlimBox,
    CheckOff,
    CheckOn,
    CheckHovered,
    CheckDisabled
};

// One element to draw: the widget it belongs to and its style option, not at the painter's
// origin.
struct Element
{
    QStyle::PrimitiveElement primitive;
    // Owns the widget tree for the test's lifetime; it can differ from widget, as the combo box
    // does for its inner line edit.
    std::unique_ptr<QWidget> owner;
    // The widget handed to drawPrimitive. It is not owned here, because for InCombo it is a child
    // of owner.
    QWidget *widget = nullptr;
    std::unique_ptr<QStyleOption> option;
};

Element lineEdit(Case kind, QSize size)
{
    // Built empty and filled in below, because owner and widget depend on the case.
    Element e{QStyle::PE_PanelLineEdit, nullptr, nullptr, nullptr};
    if (kind == InCombo) {
        auto *combo = new QComboBox;
        combo->setEditable(true);
        e.owner.reset(combo);
        e.widget = combo->lineEdit();
    } else {
        e.owner = std::make_unique<QLineEdit>();
        e.widget = e.owner.get();
    }
    // Colours the Base role, so the ground inside the field comes out silver.
    // elements_of_other_colours_or_states_do_not_share_a_picture checks this as 192,192,192 at
    // pixel (53,12).
    if (kind == Result)
        look::setTextColor(e.widget, QColor(192, 192, 192), {QPalette::Base});
    e.widget->setEnabled(kind != Disabled);
    auto option = std::make_unique<QStyleOptionFrame>();
    option->initFrom(e.widget);
    // Placed at (3,2), away from the painter's origin, so a drawing that ignored the rect's
    // position would not match the platform's.
    option->rect = QRect(QPoint(3, 2), size);
    // Taken from the widget's own style, so both styles compared below get the same frame width.
    option->lineWidth = e.widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    option->midLineWidth = 0;
    // Sunken is always set; ReadOnly and HasFocus are added only for their cases.
    option->state |= QStyle::State_Sunken;
    if (kind == Result)
        option->state |= QStyle::State_ReadOnly;
    if (kind == Focused)
        option->state |= QStyle::State_HasFocus;
    e.option = std::move(option);
    return e;
}

Element groupBox(Case kind, QSize size)
{
    auto *box = new QGroupBox(kind == SlimBox ? QString() : QStringLiteral("Feiertage"));
    box->setCheckable(kind == CheckableBox);
    Element e{QStyle::PE_FrameGroupBox, std::unique_ptr<QWidget>(box), box, nullptr};
    auto option = std::make_unique<QStyleOptionFrame>();
    option->initFrom(box);
    // An invalid size, as the data rows pass for most sections, means 120 by 60.
    option->rect = QRect(QPoint(4, 3), size.isValid() ? size : QSize(120, 60));
    e.option = std::move(option);
    return e;
}

Element checkBox(Case kind)
{
    auto *box = new QCheckBox(QStringLiteral("Schwerbehindert"));
    box->setEnabled(kind != CheckDisabled);
    Element e{QStyle::PE_IndicatorCheckBox, std::unique_ptr<QWidget>(box), box, nullptr};
    auto option = std::make_unique<QStyleOptionButton>();
    option->initFrom(box);
    // Check boxes always use a fixed 13 by 13 rect at (5,4), whatever size the row passes.
    option->rect = QRect(5, 4, 13, 13);
    option->state |= kind == CheckOn ? QStyle::State_On : QStyle::State_Off;
    if (kind == CheckHovered)
        option->state |= QStyle::State_MouseOver;
    e.option = std::move(option);
    return e;
}

Element element(Case kind, QSize size)
{
    if (kind >= CheckOff)
        return checkBox(kind);
    if (kind >= TitledBox)
        return groupBox(kind, size);
    return lineEdit(kind, size);
}

// The element drawn by the given style onto the window's ground, at the given scale.
QImage drawn(const QStyle *style, const Element &e, qreal scale,
             QPainter::RenderHints hints = QPainter::RenderHints())
{
    // The image is 140 by 70 logical pixels times the scale, e.g. 280 by 140 device pixels at
    // scale 2. The device pixel ratio lets the painter keep working in logical coordinates.
    QImage image(QSize(140, 70) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    // Filled with the option palette's window colour, so areas the style leaves untouched match in
    // both drawings.
    image.fill(e.option->palette.window().color());
    QPainter painter(&image);
    painter.setRenderHints(hints);
    style->drawPrimitive(e.primitive, e.option.get(), &painter, e.widget);
    return image;
}

} // namespace

class ProgramStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Installs the program style once for all rows; the test below relies on it being a
    // QProxyStyle so it can reach the platform's base style.
    void initTestCase() { look::useProgramStyle(); }

    void element_looks_as_the_platform_draws_it_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("scale");
        const QSize field(120, 21);
        QTest::newRow("input") << int(Input) << field << 1.0;
        QTest::newRow("result, silver") << int(Result) << field << 1.0;
        QTest::newRow("focused") << int(Focused) << QSize(90, 21) << 1.0;
        QTest::newRow("disabled") << int(Disabled) << field << 1.0;
        QTest::newRow("scale 2") << int(Input) << field << 2.0;
        QTest::newRow("scale 1.5, drawn directly") << int(Input) << field << 1.5;
        QTest::newRow("inside a combo box") << int(InCombo) << field << 1.0;
        QTest::newRow("section with a caption") << int(TitledBox) << QSize() << 1.0;
        QTest::newRow("section with a check box") << int(CheckableBox) << QSize() << 1.0;
        QTest::newRow("section without a caption") << int(SlimBox) << QSize() << 1.0;
        QTest::newRow("section, scale 2") << int(CheckableBox) << QSize() << 2.0;
        QTest::newRow("closed section, caption line only")
            << int(CheckableBox) << QSize(120, 20) << 1.0;
        // Four more section rows, 30 to 48 high, named through addRow's format string.
        for (int height : {30, 36, 42, 48})
            QTest::addRow("section %d high", height) << int(TitledBox) << QSize(120, height) << 1.0;
        QTest::newRow("check box off") << int(CheckOff) << QSize() << 1.0;
        QTest::newRow("check box on") << int(CheckOn) << QSize() << 1.0;
        QTest::newRow("check box under the mouse") << int(CheckHovered) << QSize() << 1.0;
        QTest::newRow("check box disabled") << int(CheckDisabled) << QSize() << 1.0;
        QTest::newRow("check box on, scale 2") << int(CheckOn) << QSize() << 2.0;
    }

    void element_looks_as_the_platform_draws_it()
    {
        QFETCH(int, kind);
        QFETCH(QSize, size);
        QFETCH(qreal, scale);
        // Starts each row with no stored pictures, so the first drawing by the program style
        // really makes one.
        QPixmapCache::clear();
        auto *program = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(program);
        const Element e = element(Case(kind), size);

        // the painter as a window's paint event hands it over, and one asked to draw smoothly
        for (const auto hints : {QPainter::RenderHints(QPainter::TextAntialiasing),
                                 QPainter::Antialiasing | QPainter::SmoothPixmapTransform}) {
            const QImage platform = drawn(program->baseStyle(), e, scale, hints);
            // the first drawing makes the picture, the second is copied from it
            QCOMPARE(drawn(program, e, scale, hints), platform);
            QCOMPARE(drawn(program, e, scale, hints), platform);
        }
    }

    // Two pairs that differ only in palette or in state must draw differently. Drawing one right
    // after the other shows that a stored picture is not reused across them.
    void elements_of_other_colours_or_states_do_not_share_a_picture()
    {
        QPixmapCache::clear();
        const QStyle *style = QApplication::style();
        const Element white = element(Input, QSize(100, 21));
        const Element silver = element(Result, QSize(100, 21));
        QCOMPARE(drawn(style, white, 1).pixelColor(53, 12), QColor(Qt::white));
        QCOMPARE(drawn(style, silver, 1).pixelColor(53, 12), QColor(192, 192, 192));
        const Element off = element(CheckOff, QSize());
        const Element on = element(CheckOn, QSize());
        QVERIFY(drawn(style, off, 1) != drawn(style, on, 1));
    }
};

QTEST_MAIN(ProgramStyleTest)
#include "test_programstyle.moc"
