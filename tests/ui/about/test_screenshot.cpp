/*
 * Tests the about dialog's screenshot page: a click captures the main window, saves it as a JPEG
 * and shows it in a PictureBox, with stretch and keep-aspect check boxes that change how it is
 * drawn. init points XDG_DATA_HOME at a fresh temporary folder for each test, so every saved path
 * asserted here starts with m_data->path(); cleanup removes that variable and deletes the folder.
 * settingsWithClock hands the program a clock the test can move, which fixes the timestamp in the
 * file name. The saved file is checked by walking its JPEG header segments (jpegFrame) and by
 * comparing the decoded picture with the window's own rendering (meanDifference).
 */
#include "about_helpers.h"
#include "ui/about/about_dlg.h"
#include "ui/about/screenshotpage.h"
#include "widgets/messageboxes.h"
#include "widgets/picturebox.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <memory>

using abouttest::openAbout;
using testsupport::Gui;

namespace {

// Mean absolute difference per pixel and colour channel, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    // Both images are converted to RGB888 so that every pixel is exactly three bytes, whatever
    // format the decoder or grab() produced.
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    // 255 is the largest possible mean, so images of different sizes fail any threshold a caller
    // uses.
    if (x.size() != y.size())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        // Rows are read one at a time because RGB888 scan lines can be padded; width * 3 counts
        // only the pixel bytes in each row.
        const uchar *p = x.constScanLine(row);
        const uchar *q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
    }
    // Example: for a 2x1 image where one channel of one pixel differs by 6, the result is 6 / (2 *
    // 1 * 3) = 1.
    return sum / (double(x.width()) * x.height() * 3);
}

struct JpegFrame
{
    // -1 and 0 mean the segment was not found, so a file without it fails the comparisons in the
    // test.
    int startOfFrame = -1; // 0xC0 baseline, 0xC2 progressive
    int components = 0;
    int firstQuantizer = -1; // the DC entry of the first quantization table
};

JpegFrame jpegFrame(const QByteArray &data)
{
    JpegFrame frame;
    int i = 2; // after SOI
    // Each segment starts with 0xFF, a marker code and a big-endian length that counts its own two
    // length bytes but not the marker; the walk ends as soon as the byte at i is not 0xFF.
    while (i + 4 <= data.size() && uchar(data[i]) == 0xFF) {
        const int marker = uchar(data[i + 1]);
        const int length = (uchar(data[i + 2]) << 8) | uchar(data[i + 3]);
        // Only the first quantization segment is recorded, because the field is set only while it
        // is still negative.
        if (marker == 0xDB && frame.firstQuantizer < 0)
            frame.firstQuantizer = uchar(data[i + 5]);
        if (marker >= 0xC0 && marker <= 0xC3) {
            frame.startOfFrame = marker;
            // The component count sits at offset 9: two marker bytes, two length bytes, one
            // precision byte, then two bytes each for height and width.
            frame.components = uchar(data[i + 9]);
        }
        // Segment walking stops at 0xDA; the bytes after it do not follow the marker-and-length
        // layout, so stepping on would misread them.
        if (marker == 0xDA)
            break;
        // Example: length bytes 0x00 0x11 give 17, so the next marker is read at i + 19.
        i += 2 + length;
    }
    return frame;
}

// Settings with a clock the test can move.
StartupSettings settingsWithClock(const std::shared_ptr<QDateTime> &clock)
{
    StartupSettings s = testsupport::testSettings();
    // The lambda copies the shared_ptr, so the clock stays alive inside the settings, and a later
    // *clock = ... in the test changes what the program reads as the time.
    s.now = [clock] { return *clock; };
    return s;
}

} // namespace

class TestScreenshot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void screenshot_of_the_covered_main_window_data();
    void screenshot_of_the_covered_main_window();
    void two_within_one_second_leave_one_file();
    void keep_aspect_shrinks_a_large_picture_only();
    void a_folder_that_cannot_be_made_shows_the_error_and_keeps_the_picture();

private:
    // A fresh temporary folder per test function, so files from one test never show up in another
    // test's folder listing.
    std::unique_ptr<QTemporaryDir> m_data;
};

void TestScreenshot::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    // All paths the program builds from the data location then lie under this temporary folder.
    qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());
    MessageBoxes::clearShown();
}

void TestScreenshot::cleanup()
{
    qunsetenv("XDG_DATA_HOME");
    // Resetting deletes the temporary folder together with every screenshot written into it.
    m_data.reset();
}

void TestScreenshot::screenshot_of_the_covered_main_window_data()
{
    QTest::addColumn<QString>("programName");
    QTest::addColumn<QString>("folderName");
    // An empty programName keeps the default test settings; the second row runs a linked program
    // and expects its name without ".exe" as the folder name.
    QTest::newRow("the built executable") << QString() << QStringLiteral("tarvolo");
    QTest::newRow("renamed, extension dropped")
        << QStringLiteral("Rechner.exe") << QStringLiteral("Rechner");
}

void TestScreenshot::screenshot_of_the_covered_main_window()
{
    QFETCH(QString, programName);
    QFETCH(QString, folderName);
    QTemporaryDir programFolder;
    StartupSettings settings = programName.isEmpty()
                                   ? testsupport::testSettings()
                                   : abouttest::linkedProgram(programFolder, programName);
    // A fixed time gives a fixed file name: 31 Jan 2024, 14:25:30 becomes
    // Bildschirmfoto_20240131_142530.jpg.
    settings.now = [] { return QDateTime(QDate(2024, 1, 31), QTime(14, 25, 30)); };
    Gui gui(settings);
    Tdlg_about *dlg = gui.startup().dlg_about();
    ScreenshotPage *page = dlg->stp_Bildschirmfoto();
    QVERIFY(page->e_Bildverzeichnis()->text().isEmpty());
    QVERIFY(page->i_Bildschirmfoto()->picture().isNull());

    QString path;
    // The callback runs while the dialog is open modally; path is copied out so it can be checked
    // after the dialog has closed.
    openAbout(gui, [&](QWidget *modal) {
        QCOMPARE(modal, dlg);
        // the dialog stands over the main window
        dlg->move(gui.menue()->pos());
        QVERIFY(dlg->geometry().intersects(gui.menue()->geometry()));
        dlg->showScreenshotPage();
        QTest::mouseClick(page->b_Bildschirmfoto(), Qt::LeftButton);
        path = page->e_Bildverzeichnis()->text();
        // The dialog reports the same path that the page shows in its folder field.
        QCOMPARE(dlg->screenshotPath(), path);
    });
    const QString folder = m_data->path() + "/pelvar/" + folderName + "/Bilder";
    QCOMPARE(path, folder + "/Bildschirmfoto_20240131_142530.jpg");
    // This check holds for any clock: 8 digits for the date and 6 for the time.
    QVERIFY(QRegularExpression(QStringLiteral("/Bildschirmfoto_\\d{8}_\\d{6}\\.jpg$"))
                .match(path)
                .hasMatch());
    QVERIFY(QFileInfo(path).isFile());
    QVERIFY(MessageBoxes::shown().isEmpty());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const JpegFrame frame = jpegFrame(file.readAll());
    QCOMPARE(frame.startOfFrame, 0xC0); // baseline
    QCOMPARE(frame.components, 3);      // 24-bit colour
    QCOMPARE(frame.firstQuantizer, 3);  // libjpeg's DC step at quality 90

    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage decoded = reader.read();
    // The picture has the size of the main window, not of the screen or the dialog in front of it.
    QCOMPARE(decoded.size(), gui.menue()->size());
    // the window's own rendering, not what covered it on the screen
    const double difference = meanDifference(decoded, gui.menue()->grab().toImage());
    // A small mean difference is allowed because JPEG compression changes pixel values a little.
    QVERIFY2(difference < 3.0, qPrintable(QString::number(difference)));
    // shown as decoded from the file
    QCOMPARE(page->i_Bildschirmfoto()->picture(), decoded);
}

void TestScreenshot::two_within_one_second_leave_one_file()
{
    auto clock = std::make_shared<QDateTime>(QDate(2026, 12, 11), QTime(9, 5, 7));
    Gui gui(settingsWithClock(clock));
    Tdlg_about *dlg = gui.startup().dlg_about();
    ScreenshotPage *page = dlg->stp_Bildschirmfoto();
    dlg->show();
    dlg->showScreenshotPage();
    QTest::mouseClick(page->b_Bildschirmfoto(), Qt::LeftButton);
    const QString first = page->e_Bildverzeichnis()->text();
    QFile::resize(first, 10); // spoil the first, so the second must overwrite it
    *clock = clock->addMSecs(900);
    QTest::mouseClick(page->b_Bildschirmfoto(), Qt::LeftButton);
    QCOMPARE(page->e_Bildverzeichnis()->text(), first);
    const QDir folder = QFileInfo(first).dir();
    QCOMPARE(folder.entryList(QDir::Files), QStringList{"Bildschirmfoto_20261211_090507.jpg"});
    // Only a complete new JPEG reports the window's size; the 10-byte damaged file would not.
    QCOMPARE(QImageReader(first).size(), gui.menue()->size());
    QVERIFY(MessageBoxes::shown().isEmpty());
    dlg->hide();
}

void TestScreenshot::keep_aspect_shrinks_a_large_picture_only()
{
    Gui gui;
    Tdlg_about *dlg = gui.startup().dlg_about();
    ScreenshotPage *page = dlg->stp_Bildschirmfoto();
    PictureBox *box = page->i_Bildschirmfoto();
    dlg->show();
    dlg->showScreenshotPage();
    // The box is 661x269 on the screenshot page; the expected rectangles below are worked out from
    // this size.
    QCOMPARE(box->size(), QSize(661, 269));
    QVERIFY(!page->cb_Strech()->isChecked());
    QVERIFY(!page->cb_proportional()->isChecked());
    QTest::mouseClick(page->b_Bildschirmfoto(), Qt::LeftButton);
    const QSize window = gui.menue()->size();
    QCOMPARE(box->pictureRect(), QRect(QPoint(0, 0), window)); // natural size, cut off

    QTest::mouseClick(page->cb_proportional(), Qt::LeftButton);
    QVERIFY(box->keepAspect());
    QVERIFY(!box->stretch());
    // Height is fixed at 269 and the width follows the window's aspect ratio, e.g. 800x600 gives
    // int(269 * 1.333...) = 358.
    const int width = int(269 * (double(window.width()) / window.height()));
    QCOMPARE(box->pictureRect(), QRect(0, 0, width, 269));

    box->setPicture(QImage(QSize(200, 100), QImage::Format_RGB32));
    // A 200x100 picture already fits, so keep-aspect alone leaves it at its natural size and does
    // not enlarge it.
    QCOMPARE(box->pictureRect(), QRect(0, 0, 200, 100));

    QTest::mouseClick(page->cb_Strech(), Qt::LeftButton);
    QVERIFY(box->stretch());
    // With stretch and keep-aspect together the picture grows until the height reaches 269; a 2:1
    // picture then becomes 538 wide, which still fits in 661.
    QCOMPARE(box->pictureRect(), QRect(0, 0, 538, 269));
    QTest::mouseClick(page->cb_proportional(), Qt::LeftButton);
    // With stretch alone the aspect ratio is dropped and the picture fills the whole 661x269 box.
    QCOMPARE(box->pictureRect(), QRect(0, 0, 661, 269));
    dlg->hide();
}

void TestScreenshot::a_folder_that_cannot_be_made_shows_the_error_and_keeps_the_picture()
{
    auto clock = std::make_shared<QDateTime>(QDate(2026, 12, 11), QTime(12, 0, 0));
    Gui gui(settingsWithClock(clock));
    Tdlg_about *dlg = gui.startup().dlg_about();
    ScreenshotPage *page = dlg->stp_Bildschirmfoto();
    openAbout(gui, [&](QWidget *) {
        dlg->showScreenshotPage();
        QTest::mouseClick(page->b_Bildschirmfoto(), Qt::LeftButton);
        const QImage before = page->i_Bildschirmfoto()->picture();
        QVERIFY(!before.isNull());

        // a file where the folder would have to be
        const QString blocker = m_data->filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The data location now points at a regular file, so any folder below it cannot be created
        // and the system reports ENOTDIR.
        qputenv("XDG_DATA_HOME", blocker.toLocal8Bit());
        *clock = clock->addSecs(5);
        // The next box is answered with Ok, so the error box does not block the test.
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        QTest::mouseClick(page->b_Bildschirmfoto(), Qt::LeftButton);

        QCOMPARE(MessageBoxes::shown().size(), 1);
        const MessageBoxInfo box = MessageBoxes::shown().first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.caption, QStringLiteral("Tarvolo"));
        const QString expectedPath =
            blocker + QStringLiteral("/pelvar/tarvolo/Bilder/Bildschirmfoto_20261211_120005.jpg");
        QVERIFY2(box.text.contains(expectedPath), qPrintable(box.text));
        // The text contains the system's own message for ENOTDIR, as returned by strerror in the
        // current locale.
        QVERIFY2(box.text.contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))),
                 qPrintable(box.text));
        // The folder field shows the path that was tried, even though the save failed.
        QCOMPARE(page->e_Bildverzeichnis()->text(), expectedPath);
        // The failed save leaves the picture shown before it unchanged.
        QCOMPARE(page->i_Bildschirmfoto()->picture(), before);
        QVERIFY(dlg->isVisible()); // the program goes on
    });
}

QTEST_MAIN(TestScreenshot)
#include "test_screenshot.moc"
