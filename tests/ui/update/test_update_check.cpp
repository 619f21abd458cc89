/*
 * Qt Test cases for the update check that runs at start-up, each run against a loopback FTP peer
 * serving a chosen set of files. A case builds settings that point at the peer's port, starts a
 * Gui, waits for the check with waitForUpdateCheck, and then reads the update frame, the status
 * panel, the tab pager's "Update" page and the report in re_UpdateInfo. init pins the German
 * locale and resets the message boxes before every case, and cleanup fails any case that showed
 * one. initTestCase points TMPDIR at a folder of the test's own, so verifyTempFolderEmpty can
 * prove that downloads leave no files behind.
 */
#include "net/updatethread.h"
#include "net/webupdate.h"
#include "support/ftppeer.h"
#include "support/guitest.h"
#include "ui/shell/menue_f.h"
#include "ui/update/update_fr.h"
#include "widgets/messageboxes.h"
#include "widgets/statusbar.h"
#include "widgets/tabpager.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>

using testsupport::Gui;
using testsupport::LoopbackServer;

namespace {

using testsupport::Files;
using testsupport::FtpPeer;

// Starts from testSettings and sets only the port and the user and password that the peer accepts;
// the "nothing listening" row passes a closed port here instead.
StartupSettings settingsFor(int port)
{
    StartupSettings s = testsupport::testSettings();
    s.update.port = port;
    s.update.user = QStringLiteral("tarvolo");
    s.update.password = testsupport::kUpdatePassword;
    return s;
}

// Splits the report's plain text on '\n', so comparisons see the text without its formatting.
QStringList infoLines(Gui &gui)
{
    return gui.find<QTextEdit>(QStringLiteral("re_UpdateInfo"))->toPlainText().split(u'\n');
}

QByteArray newerInf(bool whatsNew)
{
    QByteArray inf = "[Version]\r\nText=Tarvolo 2.0\r\nNumber=2.0.0.0\r\n";
    if (whatsNew)
        inf += "[WhatsNew]\r\nFile=whatsnew.txt\r\n";
    return inf;
}

// The version line of the report names this path as the local file, and one data row lists its
// file name and size as a file that is already here.
const QString kExe = QStringLiteral(TARVOLO_EXECUTABLE);

} // namespace

// QTEST_MAIN runs each private slot as a case; a slot ending in _data supplies the rows for the
// case of the same name, and init and cleanup wrap every case.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void frame_has_its_controls();
    void frame_is_made_when_first_shown();
    void newer_version_shows_panel_and_tab();
    void check_ending_false_data();
    void check_ending_false();
    void ctrl_u_before_the_end_data();
    void ctrl_u_before_the_end();
    void nothing_starts_a_second_check();
    void tear_down_stops_a_waiting_check_and_waits_for_it();

private:
    // Fails the current case if any plain file, not a subfolder, is left directly in m_temp.
    void verifyTempFolderEmpty();
    // Lives for the whole run, because TMPDIR points at it from initTestCase onward.
    QTemporaryDir m_temp;
};

void TestUpdateCheck::initTestCase()
{
    // the component downloads into the temporary folder: a folder of this test's own
    QVERIFY(m_temp.isValid());
    // Must happen before anything asks for the temp path. QDir::tempPath returns a canonical path,
    // so the comparison canonicalises m_temp's path too, in case it passes through a symlink.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QCOMPARE(QDir::tempPath(), QDir(m_temp.path()).canonicalPath());
}

void TestUpdateCheck::init()
{
    testsupport::pinGermanLocale();
    MessageBoxes::setAnswerer({});
    MessageBoxes::clearShown();
}

void TestUpdateCheck::cleanup()
{
    // Runs after every case, including a failed one, so an unexpected message box is reported on
    // the case that caused it.
    QVERIFY2(MessageBoxes::shown().isEmpty(), "the update check showed a message box");
}

void TestUpdateCheck::verifyTempFolderEmpty()
{
    const QStringList left = QDir(m_temp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u',')));
}

void TestUpdateCheck::frame_has_its_controls()
{
    Gui gui;
    auto *frame = gui.find<Tfr_update>(QStringLiteral("fr_update1"));
    QVERIFY(frame);
    QCOMPARE(frame->parentWidget(), gui.find(QStringLiteral("stp_Update")));
    // The top panel's height; frame_is_made_when_first_shown expects pc_Update to start at the
    // same 58.
    QCOMPARE(gui.find(QStringLiteral("p_UD_open"))->height(), 58);
    auto *button = gui.find<QPushButton>(QStringLiteral("b_Neue_Version"));
    QCOMPARE(button->text(), QStringLiteral("Update"));
    QCOMPARE(button->geometry(), QRect(10, 10, 82, 25));
    auto *bar = gui.find<QProgressBar>(QStringLiteral("pb_Update"));
    QCOMPARE(bar->geometry(), QRect(98, 13, 249, 16));
    QCOMPARE(bar->minimum(), 0);
    // Each read-only field has a label named after it plus "_EditLabel", with the field as its
    // buddy and its right edge left of the field's x.
    const struct
    {
        const char *name;
        const char *label;
        int x;
    } edits[] = {{"le_neue_Versionsnummer", "Server", 98}, {"le_Lokalversion", "Lokale", 248}};
    for (const auto &e : edits) {
        auto *edit = gui.find<QLineEdit>(QString::fromLatin1(e.name));
        QCOMPARE(edit->pos(), QPoint(e.x, 35));
        QCOMPARE(edit->width(), 99);
        QVERIFY(edit->isReadOnly());
        // Without the TabFocus bit, the Tab key never moves into these fields.
        QVERIFY(!(edit->focusPolicy() & Qt::TabFocus));
        auto *label = gui.find<QLabel>(QString::fromLatin1(e.name) + QStringLiteral("_EditLabel"));
        QCOMPARE(label->text(), QString::fromLatin1(e.label));
        QCOMPARE(label->buddy(), edit);
        QVERIFY(label->geometry().right() < e.x);
    }
    auto *pc = gui.find<QTabWidget>(QStringLiteral("pc_Update"));
    QCOMPARE(pc->count(), 1);
    QCOMPARE(pc->tabText(0), QStringLiteral("Update Info"));
    QCOMPARE(pc->widget(0)->objectName(), QStringLiteral("ts_UpdateInfo"));
    auto *info = gui.find<QTextEdit>(QStringLiteral("re_UpdateInfo"));
    QVERIFY(!info->isReadOnly());
    QCOMPARE(info->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(info->font().pointSize(), 8);
    QVERIFY(gui.waitForUpdateCheck());
    // a click on "Update" runs the update wizard as a modal window (test_update_wizard)
    gui.find<TabPager>(QStringLiteral("stp_Gesamt"))->setPageVisible(Tf_Menue::PageUpdate, true);
    gui.find<TabPager>(QStringLiteral("stp_Gesamt"))->selectPage(Tf_Menue::PageUpdate);
    QString modal;
    // The click opens the wizard modally and does not return until it closes. This zero-time timer
    // therefore fires inside that modal loop, records the window's name and closes it.
    QTimer::singleShot(0, gui.menue(), [&modal] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            modal = w->objectName();
            w->close();
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(modal, QStringLiteral("wuw_Verbinder"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestUpdateCheck::frame_is_made_when_first_shown()
{
    Gui gui(testsupport::quietSettings()); // no check, which would fill the frame
    Tfr_update *frame = gui.menue()->fr_update1();
    // Before the page is first shown, the frame has no child p_UD_open.
    QVERIFY(!frame->findChild<QWidget *>(QStringLiteral("p_UD_open")));
    gui.menue()->stp_Gesamt()->setPageVisible(Tf_Menue::PageUpdate, true);
    gui.menue()->stp_Gesamt()->selectPage(Tf_Menue::PageUpdate);
    QVERIFY(frame->isVisible());
    // laid out and shown with the page, not a turn of the event loop later
    auto *top = frame->findChild<QWidget *>(QStringLiteral("p_UD_open"));
    QVERIFY(top && top->isVisible());
    QCOMPARE(top->geometry(), QRect(0, 0, frame->width(), 58));
    auto *pc = frame->findChild<QTabWidget *>(QStringLiteral("pc_Update"));
    QVERIFY(pc && pc->isVisible());
    QCOMPARE(pc->geometry().top(), 58);
}

void TestUpdateCheck::newer_version_shows_panel_and_tab()
{
    const QByteArray inf = newerInf(true);
    const QByteArray whatsNew = "Neu in 2.0:\r\n<b>schneller</b> & <i>besser</i>\r\n";
    FtpPeer peer(
        {{QStringLiteral("Tarvolo.INF"), inf}, {QStringLiteral("whatsnew.txt"), whatsNew}});
    QVERIFY2(peer.server->isReady(), qPrintable(peer.server->output()));
    Gui gui(settingsFor(peer.server->port()));
    // The spy is attached after the Gui is built and still records the signal, because the check
    // ends later, inside waitForUpdateCheck.
    QSignalSpy ended(&gui.startup(), &Startup::updateCheckFinished);
    QVERIFY(gui.waitForUpdateCheck());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), true);

    auto *panel1 = gui.find<QLabel>(QStringLiteral("panel1"));
    QCOMPARE(panel1->text(), QStringLiteral("neue Version"));
    QVERIFY(panel1->width() >= 70); // wider where the font needs it
    QVERIFY(panel1->isVisible());
    auto *pager = gui.find<TabPager>(QStringLiteral("stp_Gesamt"));
    QVERIFY(pager->isTabVisible(Tf_Menue::PageUpdate));
    // The Update tab becomes visible but is not selected; the current page stays PageAusfall.
    QCOMPARE(pager->currentIndex(), int(Tf_Menue::PageAusfall));
    QCOMPARE(gui.find<QLineEdit>(QStringLiteral("le_Lokalversion"))->text(),
             QStringLiteral("1.0.0.0"));
    QCOMPARE(gui.find<QLineEdit>(QStringLiteral("le_neue_Versionsnummer"))->text(),
             QStringLiteral("Tarvolo 2.0"));
    auto *bar = gui.find<QProgressBar>(QStringLiteral("pb_Update"));
    QCOMPARE(bar->maximum(), int(whatsNew.size())); // the last file fetched
    QCOMPARE(bar->value(), int(whatsNew.size()));

    // the what's-new lines between the status lines, all as plain text
    const QStringList expected = {
        QStringLiteral("Verbunden: 220 Tarvolo test server ready."),
        QStringLiteral("Angemeldet: 230 Login successful."),
        QStringLiteral("Herunterladen: Tarvolo.INF"),
        QStringLiteral("Heruntergeladen: Tarvolo.INF (%1 Bytes)").arg(inf.size()),
        QStringLiteral("Version check : Version compare of ") + kExe +
            QStringLiteral(":1.0.0.0 with Tarvolo 2.0:2.0.0.0"),
        QStringLiteral("Neuere Version vorhanden"),
        QStringLiteral("Herunterladen: whatsnew.txt"),
        QStringLiteral("Heruntergeladen: whatsnew.txt (%1 Bytes)").arg(whatsNew.size()),
        QStringLiteral("Neu in 2.0:"),
        QStringLiteral("<b>schneller</b> & <i>besser</i>"),
        QStringLiteral("Verbindung zum Server getrennt"),
    };
    // the goodbye line may follow the answer
    QTRY_COMPARE(infoLines(gui), expected);
    const QString html = gui.find<QTextEdit>(QStringLiteral("re_UpdateInfo"))->toHtml();
    // The plain-text lines above keep the tags as characters, and the HTML has no real tag in
    // their place, so the server's markup was never rendered.
    QVERIFY(!html.contains(QStringLiteral("<b>schneller")));
    // Fetching whatsnew.txt leaves no file in the temporary folder.
    verifyTempFolderEmpty();
}

void TestUpdateCheck::check_ending_false_data()
{
    QTest::addColumn<Files>("files");
    // Options are passed to FtpPeer. totalMs becomes the check's total time-out, line is a prefix
    // one report line must start with, and local and server are the texts expected in the two
    // version fields.
    QTest::addColumn<QStringList>("options"); // empty list and "none": nothing listening
    QTest::addColumn<int>("totalMs");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("server");

    const QString inf = QStringLiteral("Tarvolo.INF");
    const QString none = QStringLiteral("none");
    // Equal numbers count as nothing newer, with LF instead of CRLF line endings.
    QTest::newRow("equal versions") << Files{{inf, "[Version]\nText=1.0.0.0\nNumber=1.0.0.0\n"}}
                                    << QStringList() << 5000 << "Keine neuere Version vorhanden"
                                    << "1.0.0.0"
                                    << "1.0.0.0";
    QTest::newRow("older version announced")
        << Files{{inf, "[Version]\nText=0.9\nNumber=0.9.0.0\n"}} << QStringList() << 5000
        << "Keine neuere Version vorhanden"
        << "1.0.0.0"
        << "0.9";
    // The check ends at the login, before any version is read, so both version fields stay empty.
    QTest::newRow("login refused")
        << Files{{inf, newerInf(false)}} << QStringList{QStringLiteral("--refuse-login")} << 5000
        << "Anmeldung abgelehnt: Benutzer tarvolo (530 Authentication failed.)"
        << ""
        << "";
    // No peer is started for this row; check_ending_false uses the closed port.
    QTest::newRow("nothing listening")
        << Files{} << QStringList{none} << 5000
        << "Verbindung zum Server fehlgeschlagen: Der Server lehnt die Verbindung ab."
        << ""
        << "";
    // The peer accepts the connection but never greets, and a 1.5 s total time-out ends the check.
    QTest::newRow("accepts and never answers")
        << Files{} << QStringList{QStringLiteral("--bare")} << 1500
        << "Verbindung zum Server fehlgeschlagen: Der Server antwortet nicht rechtzeitig."
        << ""
        << "";
    // The expected text stops at the reply code 550, because the line is compared by prefix only.
    QTest::newRow("control file missing")
        << Files{} << QStringList() << 5000 << "Datei nicht gefunden: Tarvolo.INF (550 "
        << ""
        << "";
    QTest::newRow("malformed INI")
        << Files{{inf, "<html><body>Version 9</body></html>"}} << QStringList() << 5000
        << "Steuerdatei fehlerhaft: /Tarvolo.INF: Zeile 1 ist kein Schlüssel=Wert in einem "
           "Abschnitt"
        << ""
        << "";
    // The header plus 1 MiB of ';' is more than the 1048576-byte limit, so the control file is
    // refused.
    QTest::newRow("control file over 1 MiB")
        << Files{{inf, "[Version]\nNumber=2.0.0.0\n" + QByteArray(1024 * 1024, ';')}}
        << QStringList() << 5000
        << "Herunterladen abgelehnt: Tarvolo.INF ist größer als 1048576 Bytes"
        << ""
        << "";
    QTest::newRow("version number full of colons")
        << Files{{inf, "[Version]\nText=::::\nNumber=2:0:0:0\n"}} << QStringList() << 5000
        << "Steuerdatei fehlerhaft: /Tarvolo.INF: Versionsnummer \"2:0:0:0\" besteht nicht aus "
           "vier Zahlen"
        << ""
        << "";
    // Exactly one byte over the limit. The control file was read first, so both version fields are
    // already filled.
    QTest::newRow("what's-new text over 1 MiB")
        << Files{{inf, newerInf(true)},
                 {QStringLiteral("whatsnew.txt"), QByteArray(1024 * 1024 + 1, 'x')}}
        << QStringList() << 5000
        << "Herunterladen abgelehnt: whatsnew.txt ist größer als 1048576 Bytes"
        << "1.0.0.0"
        << "Tarvolo 2.0";
    const QFileInfo exe(kExe);
    // File1 is the built program's name and Size1 its current size, so the only listed file
    // already matches and there is nothing to fetch.
    QTest::newRow("every listed file already here")
        << Files{{inf, newerInf(false) + "[Files]\nCount=1\nFile1=" + exe.fileName().toUtf8() +
                           "\nSize1=" + QByteArray::number(exe.size()) + "\n"}}
        << QStringList() << 5000 << "Alle Dateien des Updates sind schon vorhanden"
        << "1.0.0.0"
        << "Tarvolo 2.0";
}

void TestUpdateCheck::check_ending_false()
{
    QFETCH(Files, files);
    QFETCH(QStringList, options);
    QFETCH(int, totalMs);
    QFETCH(QString, line);
    QFETCH(QString, local);
    QFETCH(QString, server);

    std::unique_ptr<FtpPeer> peer;
    int port = testsupport::closedPort();
    // Only the exact list {"none"} skips the peer; port then stays the closed one.
    if (options != QStringList{QStringLiteral("none")}) {
        peer = std::make_unique<FtpPeer>(files, options);
        QVERIFY2(peer->server->isReady(), qPrintable(peer->server->output()));
        port = peer->server->port();
    }
    StartupSettings s = settingsFor(port);
    s.update.totalTimeoutMs = totalMs;
    Gui gui(s);
    QSignalSpy ended(&gui.startup(), &Startup::updateCheckFinished);
    QVERIFY(gui.waitForUpdateCheck());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), false);

    auto *pager = gui.find<TabPager>(QStringLiteral("stp_Gesamt"));
    QVERIFY(!pager->isTabVisible(Tf_Menue::PageUpdate));
    QCOMPARE(pager->currentIndex(), int(Tf_Menue::PageAusfall));
    QCOMPARE(gui.find<QLabel>(QStringLiteral("panel1"))->width(), 0);
    QVERIFY(!gui.find<QLabel>(QStringLiteral("panel1"))->isVisible());
    QCOMPARE(gui.find<QLineEdit>(QStringLiteral("le_Lokalversion"))->text(), local);
    QCOMPARE(gui.find<QLineEdit>(QStringLiteral("le_neue_Versionsnummer"))->text(), server);

    const QStringList lines = infoLines(gui);
    bool found = false;
    for (const QString &l : lines) {
        // No report line may contain the raw connection text or the loopback address.
        QVERIFY2(!l.contains(QStringLiteral("Connect to host :")), qPrintable(l));
        QVERIFY2(!l.contains(QStringLiteral("127.0.0.1")), qPrintable(l));
        // A match at the start of any one line is enough; the loop keeps going so every line is
        // still checked for the two texts above.
        found = found || l.startsWith(line);
    }
    QVERIFY2(found, qPrintable(lines.join(u'\n')));
    // A failed check opens no modal window.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    verifyTempFolderEmpty();
}

void TestUpdateCheck::ctrl_u_before_the_end_data()
{
    QTest::addColumn<QByteArray>("inf");
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("answer");
    // An odd number of presses hides the tab and an even number shows it again. answer is the
    // visibility expected after the check: a newer version shows the tab whatever came before, and
    // nothing newer hides it.
    QTest::newRow("hidden, then a newer version shows it again") << newerInf(false) << 1 << true;
    QTest::newRow("hidden and shown, then nothing newer hides it")
        << QByteArray("[Version]\nNumber=1.0.0.0\n") << 2 << false;
    QTest::newRow("hidden, then nothing newer keeps it hidden")
        << QByteArray("[Version]\nNumber=1.0.0.0\n") << 1 << false;
}

void TestUpdateCheck::ctrl_u_before_the_end()
{
    QFETCH(QByteArray, inf);
    QFETCH(int, presses);
    QFETCH(bool, answer);
    // the server greets after a second, so the keys come while the check waits
    FtpPeer peer({{QStringLiteral("Tarvolo.INF"), inf}},
                 {QStringLiteral("--greeting-delay"), QStringLiteral("1")});
    QVERIFY2(peer.server->isReady(), qPrintable(peer.server->output()));
    Gui gui(settingsFor(peer.server->port()));
    auto *pager = gui.find<TabPager>(QStringLiteral("stp_Gesamt"));

    // while the check runs: tab visible, panel hidden, fields empty, bar at 0
    QVERIFY(pager->isTabVisible(Tf_Menue::PageUpdate));
    QCOMPARE(gui.find<QLabel>(QStringLiteral("panel1"))->width(), 0);
    QVERIFY(gui.find<QLineEdit>(QStringLiteral("le_Lokalversion"))->text().isEmpty());
    QVERIFY(gui.find<QLineEdit>(QStringLiteral("le_neue_Versionsnummer"))->text().isEmpty());
    QCOMPARE(gui.find<QProgressBar>(QStringLiteral("pb_Update"))->value(), 0);

    for (int i = 0; i < presses; ++i)
        QTest::keyClick(gui.menue(), Qt::Key_U, Qt::ControlModifier);
    // Each Ctrl+U toggles the tab while the check is still waiting for the delayed greeting.
    QCOMPARE(pager->isTabVisible(Tf_Menue::PageUpdate), presses % 2 == 0);
    QVERIFY(gui.waitForUpdateCheck());
    QCOMPARE(pager->isTabVisible(Tf_Menue::PageUpdate), answer);
    const int width = gui.find<QLabel>(QStringLiteral("panel1"))->width();
    // Panel width tracks the answer: at least 70 when shown, 0 when hidden.
    QVERIFY(answer ? width >= 70 : width == 0);
}

void TestUpdateCheck::nothing_starts_a_second_check()
{
    FtpPeer peer({{QStringLiteral("Tarvolo.INF"), newerInf(false)}});
    QVERIFY2(peer.server->isReady(), qPrintable(peer.server->output()));
    Gui gui(settingsFor(peer.server->port()));
    QVERIFY(gui.waitForUpdateCheck());
    QSignalSpy ended(&gui.startup(), &Startup::updateCheckFinished);
    auto *info = gui.find<QTextEdit>(QStringLiteral("re_UpdateInfo"));
    // the answer comes before the goodbye: the report is whole once the connection is closed
    QTRY_VERIFY(info->toPlainText().endsWith(QStringLiteral("Verbindung zum Server getrennt")));
    const QString report = info->toPlainText();
    // Exactly one connection reached the peer from the start-up check.
    QTRY_COMPARE(peer.connections(), 1);

    auto *pager = gui.find<TabPager>(QStringLiteral("stp_Gesamt"));
    // Visits every page and ends back on page 0, so page changes are also shown to start no check.
    for (int page : {1, 2, 3, 0})
        pager->selectPage(page);
    QTest::keyClick(gui.menue(), Qt::Key_U, Qt::ControlModifier);
    QTest::keyClick(gui.menue(), Qt::Key_U, Qt::ControlModifier);
    // the about dialog from the panel "Info", closed again
    bool opened = false;
    // Fires inside the modal loop of the about dialog that the click opens, and closes that
    // dialog.
    QTimer::singleShot(200, gui.menue(), [&opened] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            opened = true;
            w->close();
        }
    });
    auto *info4 = gui.find<QLabel>(QStringLiteral("panel4"));
    QTest::mouseClick(gui.find(QStringLiteral("osb_Statusbar")), Qt::LeftButton, {},
                      info4->geometry().center());
    QVERIFY(opened);
    // Gives the main window focus back after the dialog before it is hidden and shown again.
    gui.menue()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.menue()));
    gui.menue()->hide();
    gui.menue()->show(); // a second showing runs no first-show handling
    // Leaves 500 ms in which any second check would have connected or emitted.
    QTest::qWait(500);

    QCOMPARE(ended.count(), 0);
    QCOMPARE(peer.connections(), 1);
    QCOMPARE(info->toPlainText(), report);
}

void TestUpdateCheck::tear_down_stops_a_waiting_check_and_waits_for_it()
{
    // a peer that accepts and never answers, and time-outs far longer than the wait of the
    // tear-down: only the stop can end the check in time
    LoopbackServer silent(QStringLiteral("ftpserver.py"), {QStringLiteral("--bare")});
    QVERIFY2(silent.isReady(), qPrintable(silent.output()));
    StartupSettings s = settingsFor(silent.port());
    s.update.connectTimeoutMs = 10000;
    s.update.totalTimeoutMs = 60000;
    auto gui = std::make_unique<Gui>(s);
    // The QPointer turns null once the start-up deletes the thread object.
    QPointer<TUpdateThread> check = gui->startup().updateThread();
    QVERIFY(check);
    // Waits until the server logs the connection, so the check is blocked waiting for a greeting.
    QTRY_VERIFY_WITH_TIMEOUT(silent.output().contains(QStringLiteral("CONNECTED")), 5000);
    QVERIFY(check->isRunning());
    QSignalSpy ended(&gui->startup(), &Startup::updateCheckFinished);

    // Destroys the Gui and its start-up at once; the next lines show the thread was stopped and
    // deleted in the process.
    gui.reset();
    // the start-up deletes the thread only once it has ended
    QVERIFY(check.isNull());
    QCOMPARE(ended.count(), 0); // a stopped check gives no answer
}

QTEST_MAIN(TestUpdateCheck)
#include "test_update_check.moc"
