// The pictures of the first window are read as PNG by name: drawing them loads no image plugin,
// and a picture of the style is fetched only when it is drawn, looking as the style's own.
#include "widgets/programicon.h"
#include "widgets/programstyle.h"
#include "widgets/sectionbox.h"

#include <QApplication>
#include <QFile>
#include <QProxyStyle>
#include <QTest>
#include <QVBoxLayout>

namespace {

bool imagePluginMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class StartPicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // first: once a plugin is loaded it stays
    void first_window_pictures_load_no_image_plugin()
    {
        look::useProgramStyle();
        QWidget window;
        window.setWindowIcon(programIcon());
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(
            new SectionBox(QStringLiteral("gb_open"), QStringLiteral("Urlaub"), true));
        layout->addWidget(
            new SectionBox(QStringLiteral("gb_plain"), QStringLiteral("Ergebnis"), false));
        // asked for at start by a page that is shown later
        const QIcon apply = window.style()->standardIcon(QStyle::SP_DialogApplyButton);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab();

        QCOMPARE(programIcon().pixmap(48).size(), QSize(48, 48));
        QVERIFY(!apply.isNull());
        QVERIFY(!imagePluginMapped());
    }

    void deferred_style_icon_draws_the_style_picture()
    {
        look::useProgramStyle();
        auto *deferred = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(deferred);
        const QIcon icon = deferred->standardIcon(QStyle::SP_DialogApplyButton);
        const QIcon own = deferred->baseStyle()->standardIcon(QStyle::SP_DialogApplyButton);
        QCOMPARE(icon.pixmap(16).toImage(), own.pixmap(16).toImage());
        QCOMPARE(icon.availableSizes(), own.availableSizes());
    }
};

QTEST_MAIN(StartPicturesTest)
#include "test_startpictures.moc"
