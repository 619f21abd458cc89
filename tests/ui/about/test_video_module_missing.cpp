// The video module missing from the program's module folder: a process of its own, since a
// module once loaded stays for the whole run.
#include "about_helpers.h"
#include "core/moduleloader.h"
#include "support/modulecopy.h"
#include "ui/about/about_dlg.h"
#include "ui/about/programinfopage.h"
#include "ui/about/screenshotpage.h"
#include "ui/about/videopage.h"
#include "widgets/messageboxes.h"
#include "widgets/videoplayer.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using abouttest::clickTab;
using abouttest::openAbout;
using testsupport::Gui;

class TestVideoModuleMissing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void the_video_page_names_the_module_and_the_rest_works();
};

void TestVideoModuleMissing::the_video_page_names_the_module_and_the_rest_works()
{
    testsupport::pinGermanLocale();
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    // a copy of the module folder without the video module
    QTemporaryDir modules;
    QVERIFY(testsupport::copyModulesWithout(kVideoModule, modules.path()));
    MessageBoxes::clearShown();
    StartupSettings settings = testsupport::testSettings();
    settings.helpVideo = true;
    Gui gui(settings);
    ModuleLoader::setFolder(modules.path()); // after the start-up, which names its own
    Tdlg_about *dlg = gui.startup().dlg_about();

    openAbout(gui, [&](QWidget *) {
        // found missing while the dialog opened, on another page
        QTRY_VERIFY_WITH_TIMEOUT(dlg->stp_Video()->l_Videomodul(), 10000);
        clickTab(dlg->stp_about(), Tdlg_about::PageVideo);
        QCOMPARE(dlg->stp_about()->currentIndex(), int(Tdlg_about::PageVideo));
        QLabel *message = dlg->stp_Video()->l_Videomodul();
        QVERIFY(message->isVisible());
        QCOMPARE(message->parentWidget(), dlg->stp_Video()->p_Video());
        QVERIFY2(message->text().startsWith(QStringLiteral("Das Programmmodul „Video“ fehlt")),
                 qPrintable(message->text()));
        QVERIFY(!dlg->stp_Video()->mp_Video());

        // the other pages work: a screenshot, the program information, the feedback page
        clickTab(dlg->stp_about(), Tdlg_about::PageBildschirmfoto);
        QTest::mouseClick(dlg->stp_Bildschirmfoto()->b_Bildschirmfoto(), Qt::LeftButton);
        QVERIFY(QFileInfo(dlg->screenshotPath()).isFile());
        clickTab(dlg->stp_about(), Tdlg_about::PageProgramm);
        QCOMPARE(dlg->stp_Programm()->l_ProductName()->text(), QStringLiteral("tarvolo"));
        clickTab(dlg->stp_about(), Tdlg_about::PageWunsch);
        QVERIFY(dlg->stp_Wunsch()->b_Versenden()->isVisible());
        QCOMPARE(dlg->stp_Wunsch()->le_Programmname()->text(), QStringLiteral("tarvolo"));
    });
    QVERIFY(!ModuleLoader::isLoaded(kVideoModule));
    // nothing was asked in a box, and the program goes on
    QVERIFY(MessageBoxes::shown().isEmpty());
    gui.clickTab(1);
    QCOMPARE(gui.find<QTabWidget>(QStringLiteral("stp_Gesamt"))->currentIndex(), 1);
    qunsetenv("XDG_DATA_HOME");
}

QTEST_MAIN(TestVideoModuleMissing)
#include "test_video_module_missing.moc"
