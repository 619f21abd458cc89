/*
 * Builds the main window and its about dialog over and over with the help video switched on, flips
 * the dialog's pages while the video loads and tears everything down at a different moment of that
 * loading in each round. A last build must then still play the video from its start, and no
 * message box may have been shown.
 */
#include "about_helpers.h"
#include "ui/about/about_dlg.h"
#include "ui/about/videopage.h"
#include "widgets/messageboxes.h"
#include "widgets/videoplayer.h"

using abouttest::clickTab;
using abouttest::openAbout;
using testsupport::Gui;

namespace {

int rounds()
{
    // A missing, non-numeric or non-positive value gives 8 rounds; a value of 3 gives three.
    const int asked = qEnvironmentVariableIntValue("TARVOLO_TEARDOWN_ROUNDS");
    return asked > 0 ? asked : 8;
}

} // namespace

class TestVideoTeardown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { MessageBoxes::clearShown(); }
    void pages_flipped_while_the_video_loads_then_torn_down_and_built_again();
};

void TestVideoTeardown::pages_flipped_while_the_video_loads_then_torn_down_and_built_again()
{
    StartupSettings settings = testsupport::testSettings();
    settings.helpVideo = true;
    settings.startUpdateCheck = false;
    const int n = rounds();
    for (int round = 0; round < n; ++round) {
        Gui gui(settings);
        Tdlg_about *dlg = gui.startup().dlg_about();
        openAbout(gui, [&](QWidget *) {
            for (int page : {1, 3, 0, 1, 2, 1})
                clickTab(dlg->stp_about(), page);
            // the windows go at a different moment of the loading in each round
            QTest::qWait((round * 37) % 150);
        });
        // A failure inside one round ends the test there, so later rounds and the final check
        // don't pile further failures on top of it.
        if (QTest::currentTestFailed())
            return;
    }
    // the windows built last still play the video from its beginning
    Gui gui(settings);
    Tdlg_about *dlg = gui.startup().dlg_about();
    openAbout(gui, [&](QWidget *) {
        clickTab(dlg->stp_about(), Tdlg_about::PageVideo);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->stp_Video()->mp_Video(), 20000);
        VideoPlayer *player = dlg->stp_Video()->mp_Video();
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), VideoPlayer::State::Playing, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 0, 20000);
    });
    QVERIFY(MessageBoxes::shown().isEmpty());
}

QTEST_MAIN(TestVideoTeardown)
#include "test_video_teardown.moc"
