// The program's style draws a line edit's frame and ground from a picture it keeps. Whatever the
// field's state, colours, place and scale, the result must be the platform style's own drawing.
#include "widgets/look.h"
#include "widgets/programstyle.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTest>

namespace {

enum Field { Input, Result, Focused, Disabled, InCombo };

QStyleOptionFrame frameOption(QLineEdit *edit, Field field, QSize size)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(QPoint(3, 2), size); // not at the painter's origin
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field == Result)
        option.state |= QStyle::State_ReadOnly;
    if (field == Focused)
        option.state |= QStyle::State_HasFocus;
    return option;
}

// The panel drawn by the given style onto the window's ground, at the given scale.
QImage drawn(const QStyle *style, const QStyleOptionFrame &option, const QWidget *edit,
             qreal scale)
{
    QImage image(QSize(140, 30) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(option.palette.window().color());
    QPainter painter(&image);
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, edit);
    return image;
}

} // namespace

class ProgramStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { look::useProgramStyle(); }

    void line_edit_panel_looks_as_the_platform_draws_it_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("input") << int(Input) << QSize(120, 21) << 1.0;
        QTest::newRow("result, silver") << int(Result) << QSize(120, 21) << 1.0;
        QTest::newRow("focused") << int(Focused) << QSize(90, 21) << 1.0;
        QTest::newRow("disabled") << int(Disabled) << QSize(120, 21) << 1.0;
        QTest::newRow("scale 2") << int(Input) << QSize(120, 21) << 2.0;
        QTest::newRow("scale 1.5, drawn directly") << int(Input) << QSize(120, 21) << 1.5;
        QTest::newRow("inside a combo box") << int(InCombo) << QSize(120, 21) << 1.0;
    }

    void line_edit_panel_looks_as_the_platform_draws_it()
    {
        QFETCH(int, field);
        QFETCH(QSize, size);
        QFETCH(qreal, scale);
        QPixmapCache::clear();
        auto *program = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(program);

        QComboBox combo;
        combo.setEditable(true);
        QLineEdit plain;
        QLineEdit *edit = field == InCombo ? combo.lineEdit() : &plain;
        if (field == Result)
            look::setTextColor(edit, QColor(192, 192, 192), {QPalette::Base});
        edit->setEnabled(field != Disabled);
        const QStyleOptionFrame option = frameOption(edit, Field(field), size);

        const QImage platform = drawn(program->baseStyle(), option, edit, scale);
        // the first drawing makes the picture, the second is copied from it
        QCOMPARE(drawn(program, option, edit, scale), platform);
        QCOMPARE(drawn(program, option, edit, scale), platform);
    }

    void fields_of_other_colours_do_not_share_a_picture()
    {
        QPixmapCache::clear();
        const QStyle *style = QApplication::style();
        QLineEdit white;
        QLineEdit silver;
        look::setTextColor(&silver, QColor(192, 192, 192), {QPalette::Base});
        const QImage first = drawn(style, frameOption(&white, Input, QSize(100, 21)), &white, 1);
        const QImage second =
            drawn(style, frameOption(&silver, Result, QSize(100, 21)), &silver, 1);
        QCOMPARE(first.pixelColor(50, 12), QColor(Qt::white));
        QCOMPARE(second.pixelColor(50, 12), QColor(192, 192, 192));
    }
};

QTEST_MAIN(ProgramStyleTest)
#include "test_programstyle.moc"
