#pragma once

// An installed program's modules at work: the real start-up with the installed program file
// (so the module folder is the installed one), then each part a user asks for — the help, a
// sheet's print preview, the help video, a feedback mail to a real loopback mail server, the
// update check and the unpacking of an update's archive — and at the end every module mapped
// from the installed module folder.

#include "core/moduleloader.h"
#include "core/updateinstall.h"
#include "support/guitest.h"
#include "support/smtppeer.h"
#include "ui/about/about_dlg.h"
#include "ui/about/about_helpers.h"
#include "ui/about/feedbackpage.h"
#include "ui/about/videopage.h"
#include "ui/shell/helpwindow.h"
#include "ui/shell/menue_f.h"
#include "widgets/messageboxes.h"
#include "widgets/statusbar.h"
#include "widgets/videoplayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

namespace testsupport {

// The module files mapped into this process from folder (its real path).
inline QStringList modulesMappedFrom(const QString &folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath() + u'/';
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int at = line.indexOf('/');
        if (at < 0)
            continue;
        const QString path = QString::fromUtf8(line.mid(at));
        if (path.startsWith(real) && !found.contains(QFileInfo(path).fileName()))
            found << QFileInfo(path).fileName();
    }
    found.sort();
    return found;
}

// Uses every module of the program installed as programFile; fails the calling test on the
// first part that does not work.
inline void useEveryInstalledModule(const QString &programFile)
{
    SmtpPeer peer(QStringLiteral("login"));
    QVERIFY2(peer.isReady(), qPrintable(peer.output()));
    StartupSettings settings = testSettings(); // the update check against a closed port
    settings.programFile = programFile;
    settings.helpVideo = true;
    settings.mail = mailServerAt(peer.port());
    MessageBoxes::setAnswerer([](const MessageBoxInfo &) { return QMessageBox::Ok; });
    Gui gui(settings);
    const QString folder = ModuleLoader::folderFor(programFile);
    QCOMPARE(ModuleLoader::folder(), folder);

    // the update check: it ends with the server's refusal, not with a missing module
    QVERIFY(gui.waitForUpdateCheck());
    const QString info = gui.find<QTextEdit>(QStringLiteral("re_UpdateInfo"))->toPlainText();
    QVERIFY2(info.contains(QStringLiteral("Verbindung zum Server fehlgeschlagen")),
             qPrintable(info));
    QVERIFY2(!info.contains(QStringLiteral("Programmmodul")), qPrintable(info));

    // the help, from the status bar's panel "Hilfe"
    QWidget *panel = gui.menue()->osb_Statusbar()->panel(StatusBar::Help);
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->rect().center());
    HelpWindow *help = gui.menue()->helpWindow();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Stunden pro Woche")));
    help->close();
    gui.menue()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.menue()));

    // the print preview of the first page's sheet (Ctrl+P)
    QString previewName;
    QVERIFY(whileModal([&] { gui.press(Qt::Key_P, Qt::ControlModifier); },
                       [&](QWidget *modal) { previewName = modal->objectName(); }));
    QCOMPARE(previewName, QStringLiteral("dlg_Druckvorschau"));
    gui.menue()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.menue()));

    // the help video's first frame, then a mail from the feedback page
    Tdlg_about *about = gui.startup().dlg_about();
    abouttest::openAbout(gui, [&](QWidget *) {
        abouttest::clickTab(about->stp_about(), Tdlg_about::PageVideo);
        QTRY_VERIFY_WITH_TIMEOUT(about->stp_Video()->mp_Video(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(about->stp_Video()->mp_Video()->hasFrame(), 20000);

        abouttest::clickTab(about->stp_about(), Tdlg_about::PageWunsch);
        FeedbackPage *page = about->stp_Wunsch();
        QTest::mouseClick(page->m_Beschreibung(), Qt::LeftButton);
        QTest::keyClicks(page->m_Beschreibung(), QStringLiteral("Installiert"));
        MessageBoxes::clearShown();
        QTest::mouseClick(page->b_Versenden(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!MessageBoxes::shown().isEmpty(), 20000);
        QCOMPARE(MessageBoxes::shown().last().text, QStringLiteral("Mail wurde versendet."));
    });
    QCOMPARE(peer.messages().size(), 1);

    // an update's archive unpacked into a stage, as the update wizard's download does it
    QTemporaryDir program;
    QVERIFY(program.isValid());
    QFile readme(program.filePath(QStringLiteral("liesmich.txt")));
    QVERIFY(readme.open(QIODevice::WriteOnly) && readme.write("neu") == 3);
    readme.close();
    updateinstall::Stage stage(program.path());
    QString error;
    QVERIFY2(stage.create(&error), qPrintable(error));
    QProcess tar;
    tar.start(QStringLiteral("tar"),
              {QStringLiteral("-czf"), stage.downloadPath(QStringLiteral("neu.tar.gz")),
               QStringLiteral("-C"), program.path(), QStringLiteral("liesmich.txt")});
    QVERIFY(tar.waitForFinished(20000) && tar.exitCode() == 0);
    updateinstall::Budget budget;
    QCOMPARE(stage.unpack(QStringLiteral("neu.tar.gz"), budget, {}, &error),
             updateinstall::Step::Done);
    QCOMPARE(stage.treeFiles(), QStringList{QStringLiteral("liesmich.txt")});

    // each module came from the installed folder
    const QDir modules(folder);
    QStringList expected = modules.entryList(QDir::Files);
    expected.sort();
    QVERIFY(!expected.isEmpty());
    QCOMPARE(modulesMappedFrom(folder), expected);
    MessageBoxes::setAnswerer({});
}

} // namespace testsupport
