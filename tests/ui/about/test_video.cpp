/*
 * Tests the about dialog's video page. The player and its screen widget are not there at start;
 * they appear after the dialog first opens, paused on the first frame. Each visit to the video
 * page, and each move away from it, starts the video again from the beginning. With no video in
 * the settings or no file on disk, no player is ever made, and a file that cannot be played ends
 * in a critical message box. QtTest runs the slots in the order they are declared, so the
 * lazy-creation test runs first in the process. That matters because it checks that the video
 * module is not yet loaded. withVideo turns the video on in whatever settings it is given, and
 * cleanup clears the answerer that some tests install.
 */
#include "about_helpers.h"
#include "core/moduleloader.h"
#include "ui/about/about_dlg.h"
#include "ui/about/videopage.h"
#include "widgets/messageboxes.h"
#include "widgets/videoplayer.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

using abouttest::clickTab;
using abouttest::openAbout;
using testsupport::Gui;

namespace {

// s is taken by value, so a caller can pass other settings, such as a linked program at the end of
// this file; the default is the standard test settings.
StartupSettings withVideo(StartupSettings s = testsupport::testSettings())
{
    s.helpVideo = true;
    return s;
}

} // namespace

class TestVideo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { MessageBoxes::clearShown(); }
    void cleanup() { MessageBoxes::setAnswerer({}); }
    void the_player_is_made_when_the_dialog_first_opens_and_only_stands_ready();
    void the_help_video_lies_beside_the_executable();
    void video_tab_starts_from_the_beginning_and_leaving_starts_again();
    void quick_page_changes_leave_the_video_playing_from_its_beginning();
    void without_a_video_page_changes_start_no_player_data();
    void without_a_video_page_changes_start_no_player();
    void a_player_error_reaches_the_error_report();
};

void TestVideo::the_help_video_lies_beside_the_executable()
{
    Gui gui(withVideo());
    Tdlg_about *dlg = gui.startup().dlg_about();
    const QString expected =
        QFileInfo(QStringLiteral(TARVOLO_EXECUTABLE)).absolutePath() + "/Hilfedatei/pelvar.avi";
    QCOMPARE(dlg->videoFile(), expected);
    // The file has to exist and must not be empty, so this test also checks that the build copied
    // the video there.
    QVERIFY2(QFileInfo(expected).size() > 0, qPrintable(expected));
    // f_Verzeichnis(0) gives the executable's folder with a trailing slash.
    QCOMPARE(dlg->f_Verzeichnis(0),
             QFileInfo(QStringLiteral(TARVOLO_EXECUTABLE)).absolutePath() + "/");
}

void TestVideo::the_player_is_made_when_the_dialog_first_opens_and_only_stands_ready()
{
    Gui gui(withVideo());
    Tdlg_about *dlg = gui.startup().dlg_about();
    // the first test of the process: nothing of the video is loaded at start
    QVERIFY(!ModuleLoader::isLoaded(kVideoModule));
    // Before the dialog opens there is no player, no screen widget and no player object, and the
    // page shown first is not built yet either.
    QVERIFY(!dlg->stp_Video()->mp_Video());
    QVERIFY(!dlg->findChild<QWidget *>(QStringLiteral("vw_Video")));
    QVERIFY(!dlg->findChild<QObject *>(QStringLiteral("mp_Video")));
    QVERIFY(!dlg->stp_Wunsch()->isBuilt());
    openAbout(gui, [&](QWidget *modal) {
        QCOMPARE(modal, dlg);
        // The dialog opens on PageWunsch.
        QCOMPARE(dlg->stp_about()->currentIndex(), int(Tdlg_about::PageWunsch));
        // the page shown is built, before anything can reach its controls
        QVERIFY(dlg->stp_Wunsch()->isBuilt());
        QVERIFY(dlg->stp_Wunsch()->b_Versenden()->isVisible());
        // the first opening starts no video, but the player stands ready at the first frame
        QTRY_VERIFY_WITH_TIMEOUT(dlg->stp_Video()->mp_Video(), 20000);
        VideoPlayer *player = dlg->stp_Video()->mp_Video();
        QVERIFY(ModuleLoader::isLoaded(kVideoModule));
        QCOMPARE(player->screen()->objectName(), QStringLiteral("vw_Video"));
        // The screen widget is placed inside the video page's p_Video container.
        QCOMPARE(player->screen()->parentWidget(), dlg->stp_Video()->p_Video());
        QTRY_VERIFY_WITH_TIMEOUT(player->hasFrame(), 20000);
        QCOMPARE(player->state(), VideoPlayer::State::Paused);
        // The player has a frame on show but stays paused at position 0.
        QCOMPARE(player->position(), 0);
    });
    // After the dialog closes the player is still paused, so closing does not start playback.
    QCOMPARE(dlg->stp_Video()->mp_Video()->state(), VideoPlayer::State::Paused);
    QVERIFY(MessageBoxes::shown().isEmpty());
}

void TestVideo::video_tab_starts_from_the_beginning_and_leaving_starts_again()
{
    Gui gui(withVideo());
    Tdlg_about *dlg = gui.startup().dlg_about();
    openAbout(gui, [&](QWidget *) {
        QTRY_VERIFY_WITH_TIMEOUT(dlg->stp_Video()->mp_Video(), 20000);
        VideoPlayer *player = dlg->stp_Video()->mp_Video();
        clickTab(dlg->stp_about(), Tdlg_about::PageVideo);
        QCOMPARE(dlg->stp_about()->currentIndex(), int(Tdlg_about::PageVideo));
        QCOMPARE(dlg->stp_Video()->mp_Video(), player); // the one made ready plays
        QCOMPARE(player->player()->objectName(), QStringLiteral("mp_Video"));
        QCOMPARE(player->file(), dlg->videoFile());
        QVERIFY(player->screen()->isVisible());
        // Entering the video page starts playback.
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), VideoPlayer::State::Playing, 20000);
        // Position is in milliseconds; anything under 2000 right after playback starts counts as
        // playing from the beginning.
        QVERIFY2(player->position() < 2000, "not from the beginning");
        // At least 1.5 s must have played, so that a restart shows up as a lower position.
        QTRY_VERIFY_WITH_TIMEOUT(player->position() >= 1500, 20000);
        const qint64 before = player->position();

        clickTab(dlg->stp_about(), Tdlg_about::PageProgramm);
        QCOMPARE(player, dlg->stp_Video()->mp_Video()); // one player for the run
        // Leaving the video page restarts the video: it is playing again from a position below the
        // one reached before.
        QTRY_VERIFY_WITH_TIMEOUT(
            player->state() == VideoPlayer::State::Playing && player->position() < before, 20000);
    });
    // closing the dialog stops nothing
    VideoPlayer *player = dlg->stp_Video()->mp_Video();
    QVERIFY(player);
    // The video keeps playing after the dialog has closed.
    QCOMPARE(player->state(), VideoPlayer::State::Playing);
    QVERIFY(MessageBoxes::shown().isEmpty());
}

void TestVideo::quick_page_changes_leave_the_video_playing_from_its_beginning()
{
    Gui gui(withVideo());
    Tdlg_about *dlg = gui.startup().dlg_about();
    openAbout(gui, [&](QWidget *) {
        // tab clicks faster than the video loads: each asks for a restart while the pipeline is
        // still being built, which must neither freeze the window nor get lost
        for (int round = 0; round < 6; ++round) {
            clickTab(dlg->stp_about(), Tdlg_about::PageVideo);
            // Letting events run between the two clicks lets each page change begin its restart
            // before the next one comes.
            QCoreApplication::processEvents();
            clickTab(dlg->stp_about(), Tdlg_about::PageProgramm);
        }
        QTRY_VERIFY_WITH_TIMEOUT(dlg->stp_Video()->mp_Video(), 20000);
        VideoPlayer *player = dlg->stp_Video()->mp_Video();
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), VideoPlayer::State::Playing, 20000);
        // It must have played at least a second, so the restart after the next click can be seen
        // as a drop in position.
        QTRY_VERIFY_WITH_TIMEOUT(player->position() >= 1000, 20000);
        const qint64 before = player->position();
        clickTab(dlg->stp_about(), Tdlg_about::PageVideo);
        QTRY_VERIFY_WITH_TIMEOUT(
            player->state() == VideoPlayer::State::Playing && player->position() < before, 20000);
    });
    QVERIFY(MessageBoxes::shown().isEmpty());
}

void TestVideo::without_a_video_page_changes_start_no_player_data()
{
    QTest::addColumn<bool>("helpVideo");
    QTest::addColumn<bool>("inFolderWithoutVideo");
    // First row: the settings turn the video off while the file exists; second row: the video is
    // turned on, but the linked program's folder has no video file.
    QTest::newRow("the settings name no video") << false << false;
    QTest::newRow("the file is missing") << true << true;
}

void TestVideo::without_a_video_page_changes_start_no_player()
{
    QFETCH(bool, helpVideo);
    QFETCH(bool, inFolderWithoutVideo);
    QTemporaryDir folder;
    StartupSettings settings = inFolderWithoutVideo
                                   ? abouttest::linkedProgram(folder, QStringLiteral("tarvolo"))
                                   : testsupport::testSettings();
    settings.helpVideo = helpVideo;
    Gui gui(settings);
    Tdlg_about *dlg = gui.startup().dlg_about();
    if (inFolderWithoutVideo)
        QCOMPARE(dlg->videoFile(), folder.filePath(QStringLiteral("Hilfedatei/pelvar.avi")));
    // Only the missing-file row has no file at that path.
    QCOMPARE(QFileInfo(dlg->videoFile()).isFile(), !inFolderWithoutVideo);
    openAbout(gui, [&](QWidget *) {
        // Pages 1, 0, 3, 1 and 2 are visited, including the video page, and the walk ends on page
        // 2, which is PageWunsch.
        for (int page : {1, 0, 3, 1, 2})
            clickTab(dlg->stp_about(), page);
        QCOMPARE(dlg->stp_about()->currentIndex(), int(Tdlg_about::PageWunsch));
        QTest::qWait(50); // a player would be made on the next turn of the event loop
    });
    // Neither setting ever creates a player or a screen widget.
    QVERIFY(!dlg->stp_Video()->mp_Video());
    QVERIFY(!dlg->findChild<QWidget *>(QStringLiteral("vw_Video")));
    QVERIFY(MessageBoxes::shown().isEmpty());
}

void TestVideo::a_player_error_reaches_the_error_report()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Hilfedatei")));
    // A text file under the video's name: the file exists, so a player is made, but it cannot play
    // it.
    QFile broken(folder.filePath(QStringLiteral("Hilfedatei/pelvar.avi")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("kein Video, nur Text\n");
    broken.close();
    // Each message box is answered Ok at once, so the error box does not block the test.
    MessageBoxes::setAnswerer([](const MessageBoxInfo &) { return QMessageBox::Ok; });
    Gui gui(withVideo(abouttest::linkedProgram(folder, QStringLiteral("tarvolo"))));
    Tdlg_about *dlg = gui.startup().dlg_about();
    openAbout(gui, [&](QWidget *) {
        clickTab(dlg->stp_about(), Tdlg_about::PageVideo);
        // the page change has happened; the error comes from the player later
        QCOMPARE(dlg->stp_about()->currentIndex(), int(Tdlg_about::PageVideo));
        // The error box appears some time after the page change, so the test polls for it.
        QTRY_VERIFY_WITH_TIMEOUT(!MessageBoxes::shown().isEmpty(), 20000);
        const MessageBoxInfo box = MessageBoxes::shown().first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.caption, QStringLiteral("Tarvolo"));
        // Only the icon and the caption are fixed; the text comes from the player and is only
        // checked to be non-empty.
        QVERIFY(!box.text.isEmpty());
    });
}

QTEST_MAIN(TestVideo)
#include "test_video.moc"
