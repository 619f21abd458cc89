/*
 * Exercises the update wizard from start to finish through the program's real menu window. Each
 * test builds a control file with `inf`, signs it, and serves it with payload files through an
 * `FtpPeer`. `runWizard` then clicks the menu's update button and drives the modal wizard from a
 * zero-delay timer. Afterwards the test compares snapshots of a per-test program folder taken
 * before and after the run. `initTestCase` must run first, because it points `HOME`, `TMPDIR` and
 * the config folder into `m_temp` and installs hooks that record restarts and opened texts. `init`
 * rebuilds the program folder, and `cleanup` fails a test that showed a message box or left any
 * ".tarvolo-" staging entry behind.
 */
#include "core/moduleloader.h"
#include "core/updateinstall.h"
#include "support/ftppeer.h"
#include "support/guitest.h"
#include "support/updatekey.h"
#include "ui/shell/menue_f.h"
#include "ui/update/updatewizard.h"
#include "ui/update/wizardtexts.h"
#include "widgets/messageboxes.h"
#include "widgets/tabpager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <sys/stat.h>

using testsupport::Files;
using testsupport::FtpPeer;
using testsupport::Gui;

namespace {

// A program of this system (the new program file must be one): it ends at once with 0.
QByteArray programBytes()
{
    // Reads the bytes of a system binary. A failed open yields an empty array, which
    // `initTestCase` rejects before any test uses it.
    QFile f(QStringLiteral("/bin/true"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Computed once during static initialisation. Served as the new "tarvolo" wherever the wizard must
// accept the file as a program for this system.
const QByteArray kNewProgram = programBytes();
// A shell script rather than a binary. Rows "script" and "archivedscript" serve it as "tarvolo" to
// hit the "kein Programm für dieses System" rejection.
const QByteArray kScript = "#!/bin/sh\necho 'Tarvolo 2.0'\n";
// Uses CRLF line ends and a trailing line break. The happy-path test expects the shown text with
// LF ends and without the final break.
const QByteArray kWhatsNew = "Neu in 2.0:\r\nschneller & besser\r\n";

// Each listed file may carry its SHA-256 (hex) in hashes, keyed by its name.
QByteArray inf(const QString &number, const QList<QPair<QString, qint64>> &files,
               const QByteArray &extra = {}, const QMap<QString, QByteArray> &hashes = {})
{
    QByteArray s = "[Version]\r\nText=Tarvolo " + number.left(3).toUtf8() +
                   "\r\nNumber=" + number.toUtf8() + "\r\n[WhatsNew]\r\nFile=whatsnew.txt\r\n" +
                   extra + "[Files]\r\nCount=" + QByteArray::number(files.size()) + "\r\n";
    // Keys are numbered from 1, so the second listed file gets File2, Size2 and Sha2562, while
    // Count holds the list length.
    for (int i = 0; i < files.size(); ++i) {
        s += "File" + QByteArray::number(i + 1) + '=' + files[i].first.toUtf8() + "\r\n";
        // A negative size leaves the `SizeN` key out for that file.
        if (files[i].second >= 0)
            s += "Size" + QByteArray::number(i + 1) + '=' + QByteArray::number(files[i].second) +
                 "\r\n";
        // Files without an entry in `hashes` get no `Sha256N` key. Tests that pass no map
        // therefore produce a control file without hashes.
        if (hashes.contains(files[i].first))
            s += "Sha256" + QByteArray::number(i + 1) + '=' + hashes[files[i].first] + "\r\n";
    }
    return s;
}

QByteArray sha256Hex(const QByteArray &data)
{
    // `toHex` gives lowercase hex digits, the form `hashesOf` puts into the control file.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// The hashes of the files a peer serves.
QMap<QString, QByteArray> hashesOf(const Files &files)
{
    QMap<QString, QByteArray> h;
    // A name that appears twice keeps the hash of its last occurrence.
    for (const auto &[name, data] : files)
        h[name] = sha256Hex(data);
    return h;
}

// A .tar.gz made by tar(1) from the given files.
QByteArray tarGz(const Files &files)
{
    // The temporary folder lives until the function returns, so it still exists while tar reads
    // from it.
    QTemporaryDir dir;
    QStringList names;
    for (const auto &[name, data] : files) {
        // Creates parent folders for nested names such as "Hilfedatei/neu.txt". For a plain name
        // `QFileInfo::path()` is ".", and nothing new is made.
        QDir(dir.path()).mkpath(QFileInfo(name).path());
        QFile f(dir.filePath(name));
        // Any write failure returns an empty array. Callers such as the happy-path test check for
        // that.
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(data);
        names << name;
    }
    // `-C` with relative names keeps the archive's entries relative, e.g. "Hilfedatei/neu.txt".
    // The "-" sends the archive to standard output.
    QProcess tar;
    tar.start(QStringLiteral("tar"), QStringList{QStringLiteral("czf"), QStringLiteral("-"),
                                                 QStringLiteral("-C"), dir.path()} +
                                         names);
    // A tar run longer than 10 s, or one that exits non-zero, also yields an empty array.
    if (!tar.waitForFinished(10000) || tar.exitCode() != 0)
        return {};
    return tar.readAllStandardOutput();
}

// Every file below a folder with its content, so "as they were" can be compared.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // Keys are paths relative to `folder`. This lets two snapshots of the same folder compare
    // equal with `QMap::operator==`.
    QMap<QString, QByteArray> files;
    // `QDir::Hidden` is needed so entries whose names start with a dot, such as ".tarvolo-"
    // staging entries, are seen by `leftovers`.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // An unreadable file is recorded as "?" so it still counts in the comparison instead of
        // vanishing from the map.
        files[QDir(folder).relativeFilePath(path)] =
            f.open(QIODevice::ReadOnly) ? f.readAll() : "?";
    }
    return files;
}

// A folder that nobody can write, root included: the immutable flag of ext4 and friends.
struct ReadOnlyFolder
{
    QString path;
    bool ok = false;
    // Drops all write bits, then sets the immutable attribute with chattr. `ok` becomes true only
    // when a probe file then cannot be created. A probe that did get created is removed again, so
    // the folder's snapshot is unchanged.
    explicit ReadOnlyFolder(const QString &p) : path(p)
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path});
        QFile probe(QDir(path).filePath(QStringLiteral("probe")));
        ok = !probe.open(QIODevice::WriteOnly);
        if (!ok)
            probe.remove();
    }
    // Clears the immutable attribute before `chmod`, because an immutable folder also refuses
    // permission changes. Owner `rwx` lets the folder be emptied and removed later.
    ~ReadOnlyFolder()
    {
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

} // namespace

// A QtTest fixture. The slots run in declared order, with `init` before and `cleanup` after each
// test function and each data row.
class TestUpdateWizard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void wizard_texts_are_the_german_texts();
    void newer_version_is_installed_and_restart_names_the_new_file();
    void version_page_without_an_update_data();
    void version_page_without_an_update();
    void failed_update_leaves_the_old_files_data();
    void failed_update_leaves_the_old_files();
    void an_archived_program_file_gets_the_old_mode();
    void closing_during_unpacking_returns_at_once();
    void a_long_whats_new_line_is_bounded();
    void cancel_on_every_page_leaves_the_old_files_data();
    void cancel_on_every_page_leaves_the_old_files();
    void declined_licence_cannot_go_on();
    void a_start_finishes_an_interrupted_update();
    void a_licence_paragraph_is_shown_whole_and_a_huge_line_bounded();

private:
    // Test settings aimed at the per-test program copy and at a local FTP port. The key's public
    // half is set so signed control files verify.
    StartupSettings settingsFor(int port) const;
    // The files with "Tarvolo.INF.sig", the control file's signature with the test's key.
    Files signedFiles(Files files) const;
    // Clicks "Update" and runs drive inside the wizard's modal loop.
    void runWizard(Gui &gui, const std::function<void(TWUWIZ *)> &drive);
    // Clicks the wizard's single main button, then spins the event loop until the wizard reports
    // `page`. Returns false if it has not arrived within `timeoutMs`.
    static bool clickTo(TWUWIZ *w, TWUWIZ::Page page, int timeoutMs = 15000);
    // The text of the wizard's heading label. It follows the current page.
    static QString heading(TWUWIZ *w);
    // The main forward button, whose text changes per page: Start, Weiter, Abbrechen, Schließen,
    // Neu starten.
    static QPushButton *button(TWUWIZ *w);
    // Relative paths in the program folder that contain ".tarvolo-". An empty list means no
    // staging entry is left.
    QStringList leftovers() const;

    // Root of every path the tests touch, including the `TMPDIR`, `HOME` and config folders set in
    // `initTestCase`.
    QTemporaryDir m_temp;
    // Recreated by `init` for each test function and data row. It holds the copied program plus
    // "liesmich.txt".
    QString m_programDir;
    // The user's download folder, resolved inside `m_temp`. Failed updates that keep their files
    // put them in a "Tarvolo-<number>" subfolder here.
    QString m_downloads;
    // Program paths passed to the restarter hook. It is empty until the wizard's restart button is
    // clicked.
    QStringList m_restarts;
    // Files passed to the text-opener hook.
    QStringList m_opened;
    // Signs control files. Its public key goes into every `settingsFor` result.
    std::unique_ptr<testsupport::UpdateKey> m_key;
};

// Iterates over a copy because appending to `files` while ranging over it would disturb the loop.
// The signature is appended last, which the "badsig" row relies on when it replaces
// `files.last()`.
Files TestUpdateWizard::signedFiles(Files files) const
{
    for (const auto &[name, data] : Files(files))
        if (name == u"Tarvolo.INF")
            files.append({QStringLiteral("Tarvolo.INF.sig"), m_key->sign(data)});
    return files;
}

// The environment is changed before anything asks `QStandardPaths` for a location, so downloads
// and configuration land inside `m_temp`. The check on `m_downloads` confirms that.
void TestUpdateWizard::initTestCase()
{
    QVERIFY(m_temp.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_temp.filePath(QStringLiteral("tmp"))));
    qputenv("HOME", QFile::encodeName(m_temp.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_temp.filePath(QStringLiteral("config"))));
    // `TMPDIR` must name an existing folder, so it is created right after being set.
    QDir(m_temp.path()).mkpath(QStringLiteral("tmp"));
    m_downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QVERIFY2(m_downloads.startsWith(m_temp.path()), qPrintable(m_downloads));
    // Replaces real restarting and text opening with recorders. The wizard's restart click then
    // only appends the program path.
    TWUWIZ::setRestarter([this](const QString &program) { m_restarts << program; });
    TWUWIZ::setTextOpener([this](const QString &file) { m_opened << file; });
    // Builds the key from a build-time macro. `isValid` must hold, or every signed control file
    // would be useless.
    m_key = std::make_unique<testsupport::UpdateKey>(QStringLiteral(TARVOLO_UPDATE_SIGN));
    QVERIFY(m_key->isValid());
    QVERIFY(!kNewProgram.isEmpty());
}

// Gives each test function and row a fresh program folder and empty recorders, so results of one
// row cannot leak into the next.
void TestUpdateWizard::init()
{
    testsupport::pinGermanLocale();
    MessageBoxes::setAnswerer({});
    // Clears recorded message boxes so `cleanup` judges only the boxes shown by this test.
    MessageBoxes::clearShown();
    m_restarts.clear();
    // the program's folder: a copy of the built program (version 1.0.0.0) and a file of its own
    m_programDir = m_temp.filePath(QStringLiteral("program-") +
                                   QString::fromLatin1(QTest::currentTestFunction()) +
                                   QString::fromLatin1(QTest::currentDataTag()));
    // Removes a folder left from an earlier run before creating it again.
    QDir(m_programDir).removeRecursively();
    QVERIFY(QDir().mkpath(m_programDir));
    // The copy of the built program keeps its executable mode, which the happy-path test checks
    // before and after installing.
    QVERIFY(QFile::copy(QStringLiteral(TARVOLO_EXECUTABLE),
                        QDir(m_programDir).filePath(QStringLiteral("tarvolo"))));
    QFile old(QDir(m_programDir).filePath(QStringLiteral("liesmich.txt")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("alt\n");
    // Empties the download folder so a kept copy found later comes from this run only.
    QDir(m_downloads).removeRecursively();
}

void TestUpdateWizard::cleanup()
{
    // Any message box counts as a failure, because the wizard is expected to report everything on
    // its own pages.
    QVERIFY2(MessageBoxes::shown().isEmpty(), "the wizard showed a message box");
    QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers().join(u',')));
}

QStringList TestUpdateWizard::leftovers() const
{
    QStringList left;
    // Staging entries are recognised by ".tarvolo-" anywhere in their relative path, at any depth.
    for (const QString &f : snapshot(m_programDir).keys())
        if (f.contains(QStringLiteral(".tarvolo-")))
            left << f;
    return left;
}

StartupSettings TestUpdateWizard::settingsFor(int port) const
{
    // Starts from the shared test settings and points `programFile` at the copy whose folder is
    // snapshotted.
    StartupSettings s = testsupport::testSettings();
    s.programFile = QDir(m_programDir).filePath(QStringLiteral("tarvolo"));
    s.update.port = port;
    s.update.user = QStringLiteral("tarvolo");
    s.update.password = testsupport::kUpdatePassword;
    s.update.publicKey = m_key->publicKey();
    s.startUpdateCheck = false; // the wizard's own check is under test
    return s;
}

// `QTest::mouseClick` on the update button only returns once the wizard's modal loop has ended.
// The zero-delay timer is what lets `drive` run inside that loop; without it the click would block
// forever.
void TestUpdateWizard::runWizard(Gui &gui, const std::function<void(TWUWIZ *)> &drive)
{
    // the program copy in its temporary folder has no modules beside it: the build tree's
    ModuleLoader::setFolder(QStringLiteral(TARVOLO_MODULE_DIR));
    // The update page is made visible and selected before its button is clicked.
    auto *pager = gui.find<TabPager>(QStringLiteral("stp_Gesamt"));
    pager->setPageVisible(Tf_Menue::PageUpdate, true);
    pager->selectPage(Tf_Menue::PageUpdate);
    bool ran = false;
    // Using the menu as context drops the queued call if the menu object is destroyed first.
    QTimer::singleShot(0, gui.menue(), [&] {
        ran = true;
        TWUWIZ *w = nullptr;
        // Polls up to 5 s for the active modal widget to become a wizard, since the timer may fire
        // before the wizard is shown.
        if (!QTest::qWaitFor(
                [&] {
                    w = qobject_cast<TWUWIZ *>(QApplication::activeModalWidget());
                    return w != nullptr;
                },
                5000)) {
            // `QFAIL` returns only from this lambda. The outer click then returns once no modal
            // loop is running.
            QFAIL("no wizard");
        }
        QCOMPARE(w->objectName(), QStringLiteral("wuw_Verbinder"));
        QCOMPARE(w->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(w->font().pointSize(), 9);
        drive(w);
        // A failing `QVERIFY` inside `drive` returns early with the wizard still open. Rejecting
        // it ends the modal loop, so the outer click can return.
        if (w->isVisible()) // a failed check: do not leave the modal loop hanging
            w->reject();
    });
    QTest::mouseClick(gui.find<QPushButton>(QStringLiteral("b_Neue_Version")), Qt::LeftButton);
    // Proves the timer fired, i.e. that a modal loop existed and `drive` was reached.
    QVERIFY(ran);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Update Info is emptied once the wizard has closed
    QVERIFY(gui.find<QTextEdit>(QStringLiteral("re_UpdateInfo"))->toPlainText().isEmpty());
}

QPushButton *TestUpdateWizard::button(TWUWIZ *w)
{
    return w->findChild<QPushButton *>(QStringLiteral("wuw_Button"));
}

QString TestUpdateWizard::heading(TWUWIZ *w)
{
    return w->findChild<QLabel *>(QStringLiteral("wuw_Heading"))->text();
}

// Waits with `qWaitFor`, which keeps processing events, so downloads and page changes can advance
// during the wait.
bool TestUpdateWizard::clickTo(TWUWIZ *w, TWUWIZ::Page page, int timeoutMs)
{
    QTest::mouseClick(button(w), Qt::LeftButton);
    return QTest::qWaitFor([&] { return w->page() == page; }, timeoutMs);
}

// Checks every German wizard text, then checks that the start page places the texts on the right
// widgets.
void TestUpdateWizard::wizard_texts_are_the_german_texts()
{
    const TWebUpdateWizardLanguage &t = wuw_Deutsch();
    const QList<QPair<QString, QString>> table = {
        {t.Welcome, QStringLiteral("Klicken Sie auf Start, um die Updateprüfung zu beginnen...")},
        {t.StartButton, QStringLiteral("Start")},
        {t.NextButton, QStringLiteral("Weiter")},
        {t.ExitButton, QStringLiteral("Schließen")},
        {t.RestartButton, QStringLiteral("Neu starten")},
        {t.CancelButton, QStringLiteral("Abbrechen")},
        {t.FailedDownload, QStringLiteral("Das Herunterladen von Updates ist fehlgeschlagen")},
        {t.GetUpdateButton, QStringLiteral("Weiter")},
        {t.NewVersionFound, QStringLiteral("Eine neuere Version wurde gefunden")},
        {t.NewVersion, QStringLiteral("Neue Version")},
        {t.NoNewVersionAvail, QStringLiteral("Keine neue Version ist verfügbar")},
        {t.NewVersionAvail, QStringLiteral("Eine neue Version ist verfügbar")},
        {t.CurrentVersion, QStringLiteral("Ihre Version")},
        {t.NoFilesFound, QStringLiteral("Auf dem Server wurden keine Dateien gefunden")},
        {t.NoUpdateOnServer, QStringLiteral("Es ist kein Update auf dem Server vorhanden...")},
        {t.CannotConnect,
         QStringLiteral("Die Verbindung zum Server konnte nicht hergestellt werden")},
        {t.WhatsNew, QStringLiteral("Was ist neu?")},
        {t.License, QStringLiteral("Lizenzvereinbarung")},
        {t.AcceptLicense, QStringLiteral("Ich akzeptiere die Vereinbarung")},
        {t.NotAcceptLicense, QStringLiteral("Ich lehne die Vereinbarung ab")},
        {t.ComponentsAvail, QStringLiteral("Verfügbare Anwendungskomponenten")},
        {t.DownloadingFiles, QStringLiteral("Lade Dateien")},
        {t.CurrentProgress, QStringLiteral("Dateidownload:")},
        {t.TotalProgress, QStringLiteral("Gesamter Updateverlauf:")},
        {t.UpdateComplete,
         QStringLiteral("Das Herunterladen von Updates ist komplett abgeschlossen!")},
        {t.RestartInfo,
         QStringLiteral("Bestätigen Sie den Neustart,\num das Updateprogramm zu starten.")},
        {t.WhatsNewPopup, QStringLiteral("Öffnen mit Notepad")},
        {t.LicensePopup, QStringLiteral("Öffnen mit Notepad")},
    };
    // every member of the table is listed above
    QCOMPARE(table.size() * sizeof(QString), sizeof(TWebUpdateWizardLanguage));
    // Each pair holds a member of the language table and its expected literal.
    for (const auto &[actual, expected] : table)
        QCOMPARE(actual, expected);

    // and the window shows them where they belong
    Gui gui(settingsFor(testsupport::closedPort()));
    runWizard(gui, [&](TWUWIZ *w) {
        QCOMPARE(w->page(), TWUWIZ::PageStart);
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("wuw_Welcome"))->text(), t.Welcome);
        QCOMPARE(button(w)->text(), t.StartButton);
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("wuw_CurrentProgressLabel"))->text(),
                 t.CurrentProgress);
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("wuw_TotalProgressLabel"))->text(),
                 t.TotalProgress);
        QCOMPARE(w->findChild<QRadioButton *>(QStringLiteral("wuw_AcceptLicense"))->text(),
                 t.AcceptLicense);
        QCOMPARE(w->findChild<QRadioButton *>(QStringLiteral("wuw_NotAcceptLicense"))->text(),
                 t.NotAcceptLicense);
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("wuw_RestartInfo"))->text(), t.RestartInfo);
    });
}

// The full happy path: a new program and an archive are installed, and the report is sent after
// the wizard closes. The restart hook receives the program path.
void TestUpdateWizard::newer_version_is_installed_and_restart_names_the_new_file()
{
    // The archive replaces "liesmich.txt" and adds a file in a new subfolder. Its entries are
    // unpacked into the program folder.
    const QByteArray archive = tarGz({{QStringLiteral("liesmich.txt"), "neu\n"},
                                      {QStringLiteral("Hilfedatei/neu.txt"), "Hilfe 2.0\n"}});
    QVERIFY(!archive.isEmpty());
    // Hashes are taken over exactly these served bytes, so the control file's `Sha256` keys match
    // what the peer sends.
    const Files served = {{QStringLiteral("tarvolo"), kNewProgram},
                          {QStringLiteral("extras.tar.gz"), archive}};
    FtpPeer peer(signedFiles(Files{{QStringLiteral("Tarvolo.INF"),
                                    inf(QStringLiteral("2.0.0.0"),
                                        {{QStringLiteral("tarvolo"), kNewProgram.size()},
                                         {QStringLiteral("extras.tar.gz"), archive.size()}},
                                        {}, hashesOf(served))},
                                   {QStringLiteral("whatsnew.txt"), kWhatsNew}} +
                             served));
    // On failure, the message shows the peer server's output.
    QVERIFY2(peer.server->isReady(), qPrintable(peer.server->output()));
    const QString program = QDir(m_programDir).filePath(QStringLiteral("tarvolo"));
    // The old mode is recorded so the test can prove the replaced program keeps it, including the
    // executable bit.
    const QFile::Permissions oldPermissions = QFileInfo(program).permissions();
    QVERIFY(oldPermissions & QFile::ExeOwner);
    // A local HTTP server records the report request that the wizard posts to `updateReportUrl`.
    testsupport::LoopbackServer web(QStringLiteral("httpserver.py"), {});
    QVERIFY2(web.isReady(), qPrintable(web.output()));
    StartupSettings settings = settingsFor(peer.server->port());
    settings.updateReportUrl =
        QStringLiteral("http://127.0.0.1:%1/asp/webupdate.asp").arg(web.port());
    Gui gui(settings);
    // Pre-filling "re_UpdateInfo" lets the final check in `runWizard` prove the wizard emptied it.
    gui.find<QTextEdit>(QStringLiteral("re_UpdateInfo"))->setPlainText(QStringLiteral("vorher"));
    const TWebUpdateWizardLanguage &t = wuw_Deutsch();

    runWizard(gui, [&](TWUWIZ *w) {
        QVERIFY(clickTo(w, TWUWIZ::PageVersion));
        QCOMPARE(heading(w), t.NewVersionFound);
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("wuw_NewVersion"))->text(),
                 QStringLiteral("Tarvolo 2.0"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("wuw_CurrentVersion"))->text(),
                 QStringLiteral("1.0.0.0"));
        QCOMPARE(button(w)->text(), t.GetUpdateButton);

        QVERIFY(clickTo(w, TWUWIZ::PageWhatsNew));
        QCOMPARE(heading(w), t.WhatsNew);
        QCOMPARE(w->findChild<QPlainTextEdit *>(QStringLiteral("wuw_WhatsNewText"))->toPlainText(),
                 QStringLiteral("Neu in 2.0:\nschneller & besser"));
        QCOMPARE(button(w)->text(), t.NextButton);

        // no licence named: straight to the components, all checked
        QVERIFY(clickTo(w, TWUWIZ::PageComponents));
        QCOMPARE(heading(w), t.ComponentsAvail);
        auto *list = w->findChild<QListWidget *>(QStringLiteral("wuw_Components"));
        QCOMPARE(list->count(), 2);
        for (int i = 0; i < list->count(); ++i)
            QCOMPARE(list->item(i)->checkState(), Qt::Checked);
        // The program file is listed first, as in the control file.
        QVERIFY(list->item(0)->text().startsWith(QStringLiteral("tarvolo")));

        auto *total = w->findChild<QProgressBar *>(QStringLiteral("wuw_TotalProgress"));
        QList<int> seen;
        // Records every value of the total bar so the last one can be checked after the download.
        connect(total, &QProgressBar::valueChanged, w, [&seen](int v) { seen << v; });
        // A small download can reach the complete page before the 2 s wait sees `PageDownload`, so
        // either page passes.
        QVERIFY(clickTo(w, TWUWIZ::PageDownload, 2000) || w->page() == TWUWIZ::PageComplete);
        QVERIFY(QTest::qWaitFor([&] { return w->page() == TWUWIZ::PageComplete; }, 20000));
        QCOMPARE(heading(w), t.UpdateComplete);
        QCOMPARE(button(w)->text(), t.RestartButton);
        QVERIFY(!seen.isEmpty());
        // Both bars end at 1000, the full scale the wizard uses for progress.
        QCOMPARE(seen.last(), 1000);
        QCOMPARE(w->findChild<QProgressBar *>(QStringLiteral("wuw_CurrentProgress"))->value(),
                 1000);
        // No restart happens before the user clicks "Neu starten".
        QVERIFY(m_restarts.isEmpty());
        QTest::mouseClick(button(w), Qt::LeftButton);
    });

    // Exactly one restart, naming the installed program's path.
    QCOMPARE(m_restarts, QStringList{program});
    QFile installed(program);
    QVERIFY(installed.open(QIODevice::ReadOnly));
    QCOMPARE(installed.readAll(), kNewProgram);
    QCOMPARE(QFileInfo(program).permissions(), oldPermissions);
    const auto files = snapshot(m_programDir);
    QCOMPARE(files.value(QStringLiteral("liesmich.txt")), QByteArray("neu\n"));
    QCOMPARE(files.value(QStringLiteral("Hilfedatei/neu.txt")), QByteArray("Hilfe 2.0\n"));
    QVERIFY2(!files.contains(QStringLiteral("extras.tar.gz")), "the archive is unpacked, not kept");
    // Three files remain: "tarvolo", "liesmich.txt" and "Hilfedatei/neu.txt". The archive itself
    // is gone.
    QCOMPARE(files.size(), 3);
    // the report after the run went to the build's address
    QVERIFY(QTest::qWaitFor([&] { return web.output().contains(u"POST"); }, 5000));
    // The report names the program, the new version number and the result "installiert" as form
    // fields.
    QCOMPARE(web.output().trimmed(),
             QStringLiteral("POST /asp/webupdate.asp Programm=Tarvolo&Version=2.0.0.0&"
                            "Ergebnis=installiert"));
}

// The "equal version" row expects the NoNewVersionAvail heading and no text. The "unreachable
// server" row expects an empty heading and a two-line text, CannotConnect then NoUpdateOnServer.
void TestUpdateWizard::version_page_without_an_update_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("text");
    const TWebUpdateWizardLanguage &t = wuw_Deutsch();
    QTest::newRow("equal version") << true << t.NoNewVersionAvail << QString();
    QTest::newRow("unreachable server")
        << false << QString() << t.CannotConnect + u'\n' + t.NoUpdateOnServer;
}

void TestUpdateWizard::version_page_without_an_update()
{
    QFETCH(bool, reachable);
    QFETCH(QString, heading);
    QFETCH(QString, text);
    FtpPeer peer({{QStringLiteral("Tarvolo.INF"),
                   inf(QStringLiteral("1.0.0.0"), {{QStringLiteral("tarvolo"), 3}})},
                  {QStringLiteral("tarvolo"), "neu"}});
    QVERIFY(peer.server->isReady());
    const auto before = snapshot(m_programDir);
    // The row decides whether the wizard gets the peer's port or a closed one.
    Gui gui(settingsFor(reachable ? peer.server->port() : testsupport::closedPort()));
    runWizard(gui, [&](TWUWIZ *w) {
        QVERIFY(clickTo(w, TWUWIZ::PageVersion));
        QCOMPARE(TestUpdateWizard::heading(w), heading);
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("wuw_VersionText"))->text(), text);
        QCOMPARE(button(w)->text(), wuw_Deutsch().ExitButton);
        if (reachable) {
            QCOMPARE(w->findChild<QLabel *>(QStringLiteral("wuw_NewVersion"))->text(),
                     QStringLiteral("Tarvolo 1.0"));
            QCOMPARE(w->findChild<QLabel *>(QStringLiteral("wuw_CurrentVersion"))->text(),
                     QStringLiteral("1.0.0.0"));
        } else {
            // When the server is unreachable, a detail line must still explain the failure.
            QVERIFY(!w->findChild<QLabel *>(QStringLiteral("wuw_VersionDetail"))->text().isEmpty());
        }
        QTest::mouseClick(button(w), Qt::LeftButton);
        // On this page the main button reads Schließen and closes the wizard directly.
        QVERIFY(!w->isVisible());
    });
    // Nothing in the program folder changed, not even temporarily left files.
    QCOMPARE(snapshot(m_programDir), before);
}

// Each row names a failure `kind` that the test sets up, a substring the download page must show,
// and whether the fetched files are kept in the download folder.
void TestUpdateWizard::failed_update_leaves_the_old_files_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // a part of the download page's text
    QTest::addColumn<bool>("kept");       // the fetched files are in the download folder
    QTest::newRow("wrong size") << "size"
                                << "Die Datei „tarvolo“ hat" << false;
    // Announces 8 bytes for a 1 MiB file, so the download must stop once more than 8 bytes arrive.
    QTest::newRow("Size smaller than sent: stops at the size")
        << "small"
        << "Die Datei „tarvolo“ ist größer als angekündigt: Die Steuerdatei nennt 8" << false;
    QTest::newRow("cancel during the download")
        << "cancel"
        << "Das Update wurde abgebrochen; die installierte Version ist unverändert." << false;
    QTest::newRow("program folder not writable") << "readonly"
                                                 << "nicht beschreibbar" << true;
    QTest::newRow("unsigned") << "unsigned"
                              << "Das Update ist nicht signiert: Der Server" << true;
    QTest::newRow("built without a key") << "nokey"
                                         << "Das Update ist nicht signiert: Dieses" << true;
    QTest::newRow("wrong signature") << "badsig"
                                     << "Die Signatur des Updates ist ungültig" << true;
    QTest::newRow("wrong hash") << "badhash"
                                << "Die Datei „tarvolo“ ist beschädigt" << true;
    QTest::newRow("program file not a program")
        << "script"
        << "Die Datei „tarvolo“ ist kein Programm für dieses System" << false;
    QTest::newRow("archived program file not a program")
        << "archivedscript"
        << "Die Datei „tarvolo“ ist kein Programm für dieses System" << false;
    QTest::newRow("symlinked sub-folder")
        << "symlink"
        << "„Hilfedatei“ im Programmordner ist eine Verknüpfung" << true;
    // Each archive unpacks to 40960 bytes. One alone fits under 102400, but three together give
    // 122880, which exceeds it.
    QTest::newRow("three archives together over the limit")
        << "limit"
        << "Das Update ist größer als die erlaubten 102400 Bytes" << false;
    QTest::newRow("a trickle ends") << "trickle"
                                    << "kam zu langsam an" << false;
    QTest::newRow("a run longer than its bound ends")
        << "runbound"
        << "Das Update dauerte länger als 3 Sekunden" << false;
    QTest::newRow("disk full") << "diskfull"
                               << "Auf dem Datenträger ist kein Platz mehr frei" << false;
    QTest::newRow("name too long") << "longname"
                                   << "Der Dateiname ist zu lang" << false;
    QTest::newRow("a folder where a file should go")
        << "folder"
        << "Unter diesem Namen gibt es bereits einen Ordner" << true;
    QTest::newRow("damaged archive")
        << "damaged"
        << "Das Archiv „hilfe.tar.gz“ kann nicht entpackt werden" << false;
}

// For each failure kind, runs the wizard up to the download page and waits for the Exit button. It
// then checks the message, where the files went, and that the program folder is exactly as before.
void TestUpdateWizard::failed_update_leaves_the_old_files()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(bool, kept);
    // 1 MiB of payload, large enough that a throttled transfer is still running when the cancel
    // click or the time bounds take effect.
    const QByteArray big(1024 * 1024, 'x');
    // what the server serves and announces
    Files served = {{QStringLiteral("liesmich.txt"), "neu\n"},
                    {QStringLiteral("tarvolo"), kNewProgram}};
    // Overrides of the size announced in the control file. Names not listed announce their real
    // size.
    QMap<QString, qint64> sizes;
    QStringList options;
    StartupSettings settings = settingsFor(0);
    // `served[1]` is "tarvolo". These kinds replace its content with the 1 MiB payload.
    if (kind == u"cancel" || kind == u"small" || kind == u"runbound")
        served[1].second = big;
    if (kind == u"cancel")
        options = {QStringLiteral("--throttle"), QStringLiteral("65536")};
    if (kind == u"small" || kind == u"runbound")
        options = {QStringLiteral("--throttle"), QStringLiteral("65536")};
    // Announces one byte more than is sent, so the size check fails after the transfer.
    if (kind == u"size")
        sizes[QStringLiteral("tarvolo")] = kNewProgram.size() + 1;
    if (kind == u"small")
        sizes[QStringLiteral("tarvolo")] = 8;
    if (kind == u"script")
        served[1].second = kScript;
    // These kinds serve a single archive instead of loose files. "archivedscript" puts the script
    // in it as "tarvolo", and the others add a file under "Hilfedatei".
    if (kind == u"archivedscript" || kind == u"symlink" || kind == u"diskfull") {
        Files entries = {{QStringLiteral("liesmich.txt"), "neu aus dem Archiv\n"}};
        entries.append(kind == u"archivedscript"
                           ? qMakePair(QStringLiteral("tarvolo"), kScript)
                           : qMakePair(QStringLiteral("Hilfedatei/neu.txt"), QByteArray("Hilfe")));
        // Replaces the loose files entirely, so only "hilfe.tar.gz" is listed and hashed.
        served = {{QStringLiteral("hilfe.tar.gz"), tarGz(entries)}};
    }
    if (kind == u"limit") {
        served.clear();
        for (int i = 1; i <= 3; ++i)
            served.append({QStringLiteral("teil%1.tar.gz").arg(i),
                           tarGz({{QStringLiteral("teil%1.bin").arg(i), QByteArray(40960, 'n')}})});
        // Limit of 102400 bytes, the figure the expected message quotes.
        settings.update.maxUpdateBytes = 100 * 1024;
    }
    // 64 KiB served under a throttle of 100, against a low-speed rule of 1000 bytes/s held for
    // 2000 ms, so the transfer is ended as too slow.
    if (kind == u"trickle") {
        served[1].second = QByteArray(64 * 1024, 't');
        options = {QStringLiteral("--throttle"), QStringLiteral("100")};
        settings.update.lowSpeedBytesPerSecond = 1000;
        settings.update.lowSpeedTimeMs = 2000;
    }
    if (kind == u"runbound")
        settings.update.runTimeoutMs = 3000;
    if (kind == u"diskfull")
        settings.update.freeSpaceMarginBytes = qint64(1) << 62;
    if (kind == u"damaged")
        served = {{QStringLiteral("hilfe.tar.gz"), QByteArray(5000, '\x17')}};
    if (kind == u"nokey")
        settings.update.publicKey.clear();

    // Hashes are taken before the "badhash" row swaps in the hash of other bytes for "tarvolo".
    QMap<QString, QByteArray> hashes = hashesOf(served);
    if (kind == u"badhash")
        hashes[QStringLiteral("tarvolo")] = sha256Hex("etwas anderes");
    QList<QPair<QString, qint64>> listed;
    for (const auto &[name, data] : std::as_const(served))
        listed.append({name, sizes.value(name, data.size())});
    const QString longName = QString(130, QChar(0xE4)); // 260 bytes: longer than a name may be
    // The long name is listed first but never served. The wizard must reject it by name before
    // fetching it.
    if (kind == u"longname")
        listed.prepend({longName, 3});
    const QByteArray control = inf(QStringLiteral("2.0.0.0"), listed, {}, hashes);
    Files files = Files{{QStringLiteral("Tarvolo.INF"), control},
                        {QStringLiteral("whatsnew.txt"), kWhatsNew}} +
                  served;
    // The "unsigned" row serves no signature file at all.
    if (kind != u"unsigned")
        files = signedFiles(files);
    if (kind == u"badsig") {
        // A second `UpdateKey` signs the same control file. Its signature replaces the last entry,
        // which is where `signedFiles` appended the real one.
        const testsupport::UpdateKey other(QStringLiteral(TARVOLO_UPDATE_SIGN));
        files.last().second = other.sign(control);
    }
    FtpPeer peer(files, options);
    QVERIFY(peer.server->isReady());
    settings.update.port = peer.server->port();

    // Target of the "symlink" row's link. It must stay empty, proving nothing was written through
    // the link.
    const QString outside = m_temp.filePath(QStringLiteral("outside"));
    QDir(outside).removeRecursively();
    QVERIFY(QDir().mkpath(outside));
    if (kind == u"symlink")
        QVERIFY(QFile::link(outside, QDir(m_programDir).filePath(QStringLiteral("Hilfedatei"))));
    // Turns "liesmich.txt" into a folder with a subfolder, so installing a file of that name must
    // fail.
    if (kind == u"folder") {
        QVERIFY(QFile::remove(QDir(m_programDir).filePath(QStringLiteral("liesmich.txt"))));
        QVERIFY(QDir(m_programDir).mkpath(QStringLiteral("liesmich.txt/drin")));
    }
    // Taken after the row's changes to the folder and before the immutable flag, so the final
    // comparison covers exactly what the wizard could touch.
    const auto before = snapshot(m_programDir);
    std::unique_ptr<ReadOnlyFolder> readOnly;
    if (kind == u"readonly") {
        readOnly = std::make_unique<ReadOnlyFolder>(m_programDir);
        // Skips when chattr is unavailable or the file system ignores the flag, since the row
        // would then test nothing.
        if (!readOnly->ok)
            QSKIP("this file system cannot make a folder read-only for root (chattr +i)");
    }
    const TWebUpdateWizardLanguage &t = wuw_Deutsch();
    Gui gui(settings);
    runWizard(gui, [&](TWUWIZ *w) {
        QVERIFY(clickTo(w, TWUWIZ::PageVersion));
        QVERIFY(clickTo(w, TWUWIZ::PageWhatsNew));
        QVERIFY(clickTo(w, TWUWIZ::PageComponents));
        QVERIFY(clickTo(w, TWUWIZ::PageDownload));
        auto *text = w->findChild<QLabel *>(QStringLiteral("wuw_DownloadText"));
        // Cancel must work mid-transfer. The bar must have moved but not finished, and a staged
        // file must exist, before the click.
        if (kind == u"cancel") {
            QCOMPARE(button(w)->text(), t.CancelButton);
            auto *current = w->findChild<QProgressBar *>(QStringLiteral("wuw_CurrentProgress"));
            // the bar moves while the window stays responsive
            QVERIFY(QTest::qWaitFor(
                [&] { return text->text() == u"tarvolo" && current->value() > 0; }, 15000));
            QVERIFY(current->value() < 1000);
            QVERIFY(!leftovers().isEmpty()); // the staged download is there meanwhile
            QTest::mouseClick(button(w), Qt::LeftButton);
        }
        // The main button turning into Schließen marks the end of the failed run.
        QVERIFY(QTest::qWaitFor([&] { return button(w)->text() == t.ExitButton; }, 15000));
        QVERIFY2(text->text().contains(message), qPrintable(text->text()));
        // Staging names must not leak into the message shown to the user.
        QVERIFY2(!text->text().contains(QStringLiteral(".tarvolo-")), qPrintable(text->text()));
        // The hint about the system's package management appears only for the read-only row.
        QCOMPARE(text->text().contains(QStringLiteral("Paketverwaltung des Systems")),
                 kind == u"readonly");
        // The kept copy goes into a folder named after the offered version.
        const QString keptIn = QDir(m_downloads).filePath(QStringLiteral("Tarvolo-2.0.0.0"));
        if (kept) {
            QVERIFY2(text->text().contains(QDir::toNativeSeparators(keptIn)),
                     qPrintable(text->text()));
            const auto copies = snapshot(keptIn);
            // The kept folder holds exactly the served files, each byte for byte.
            QCOMPARE(copies.size(), served.size());
            for (const auto &[name, data] : std::as_const(served))
                QVERIFY2(copies.value(name) == data, qPrintable(name));
        } else {
            QVERIFY(!QFileInfo::exists(keptIn));
        }
        QTest::mouseClick(button(w), Qt::LeftButton);
        QVERIFY(!w->isVisible());
    });
    // A failed update never triggers a restart.
    QVERIFY(m_restarts.isEmpty());
    // Lifts the immutable flag before the folder is compared and before later tests or `m_temp`
    // remove it.
    readOnly.reset();
    QCOMPARE(snapshot(m_programDir), before);
    QVERIFY(QDir(outside).isEmpty());
    // Removes the empty subfolder made by the "folder" row. For other rows the path does not exist
    // and `rmdir` just returns false.
    QDir(m_programDir).rmdir(QStringLiteral("liesmich.txt/drin"));
}

// An archived program entry without execute bits must still be installed with the old program's
// mode.
void TestUpdateWizard::an_archived_program_file_gets_the_old_mode()
{
    // an entry "tarvolo" with mode 0644 would leave a program that no longer starts
    QTemporaryDir dir;
    QFile entry(dir.filePath(QStringLiteral("tarvolo")));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write(kNewProgram);
    entry.close();
    // Sets mode 0644 on the archive entry, with no execute bits at all.
    QVERIFY(QFile::setPermissions(entry.fileName(), QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ReadGroup | QFile::ReadOther));
    QProcess tar;
    tar.start(QStringLiteral("tar"), {QStringLiteral("czf"), QStringLiteral("-"),
                                      QStringLiteral("-C"), dir.path(), QStringLiteral("tarvolo")});
    QVERIFY(tar.waitForFinished(10000) && tar.exitCode() == 0);
    const Files served = {{QStringLiteral("programm.tar.gz"), tar.readAllStandardOutput()}};
    FtpPeer peer(
        signedFiles(Files{{QStringLiteral("Tarvolo.INF"),
                           inf(QStringLiteral("2.0.0.0"),
                               {{QStringLiteral("programm.tar.gz"), served[0].second.size()}}, {},
                               hashesOf(served))},
                          {QStringLiteral("whatsnew.txt"), kWhatsNew}} +
                    served));
    QVERIFY(peer.server->isReady());
    const QString program = QDir(m_programDir).filePath(QStringLiteral("tarvolo"));
    const QFile::Permissions oldPermissions = QFileInfo(program).permissions();
    Gui gui(settingsFor(peer.server->port()));
    runWizard(gui, [&](TWUWIZ *w) {
        QVERIFY(clickTo(w, TWUWIZ::PageVersion));
        QVERIFY(clickTo(w, TWUWIZ::PageWhatsNew));
        QVERIFY(clickTo(w, TWUWIZ::PageComponents));
        // This click starts the download. The test waits only for the complete page.
        QTest::mouseClick(button(w), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return w->page() == TWUWIZ::PageComplete; }, 20000));
        // Closes without restarting; the installed file is checked afterwards.
        w->reject();
    });
    QFile installed(program);
    QVERIFY(installed.open(QIODevice::ReadOnly));
    QCOMPARE(installed.readAll(), kNewProgram);
    QCOMPARE(QFileInfo(program).permissions(), oldPermissions);
    QVERIFY(oldPermissions & QFile::ExeOwner);
}

// Closing the wizard while a large archive is unpacked must return at once. The background work
// then removes its own staging entries.
void TestUpdateWizard::closing_during_unpacking_returns_at_once()
{
    // a gigabyte of zeros packs small and takes seconds to unpack
    QTemporaryDir dir;
    // `truncate` makes a 1 GiB file of zeros.
    QVERIFY(QProcess::execute(QStringLiteral("truncate"),
                              {QStringLiteral("-s"), QStringLiteral("1G"),
                               dir.filePath(QStringLiteral("gross.bin"))}) == 0);
    QProcess tar;
    // Fast gzip level 1, so packing the gigabyte stays within the 60 s wait.
    tar.start(QStringLiteral("tar"),
              {QStringLiteral("-I"), QStringLiteral("gzip -1"), QStringLiteral("-cf"),
               QStringLiteral("-"), QStringLiteral("-C"), dir.path(), QStringLiteral("gross.bin")});
    QVERIFY(tar.waitForFinished(60000) && tar.exitCode() == 0);
    const Files served = {{QStringLiteral("gross.tar.gz"), tar.readAllStandardOutput()}};
    FtpPeer peer(signedFiles(Files{{QStringLiteral("Tarvolo.INF"),
                                    inf(QStringLiteral("2.0.0.0"),
                                        {{QStringLiteral("gross.tar.gz"), served[0].second.size()}},
                                        {}, hashesOf(served))},
                                   {QStringLiteral("whatsnew.txt"), kWhatsNew}} +
                             served));
    QVERIFY(peer.server->isReady());
    const auto before = snapshot(m_programDir);
    StartupSettings settings = settingsFor(peer.server->port());
    // 2 << 30 = 2147483648 bytes, a limit above the 1 GiB unpacked size.
    settings.update.maxUpdateBytes = qint64(2) << 30;
    Gui gui(settings);
    const QString tree = m_programDir;
    runWizard(gui, [&](TWUWIZ *w) {
        QVERIFY(clickTo(w, TWUWIZ::PageVersion));
        QVERIFY(clickTo(w, TWUWIZ::PageWhatsNew));
        QVERIFY(clickTo(w, TWUWIZ::PageComponents));
        QTest::mouseClick(button(w), Qt::LeftButton);
        // unpacking has begun once the entry grows in the stage's tree
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Looks for the entry at any depth under the program folder, hidden staging
                // folders included.
                QDirIterator it(tree, {QStringLiteral("gross.bin")}, QDir::Files | QDir::Hidden,
                                QDirIterator::Subdirectories);
                return it.hasNext() && QFileInfo(it.next()).size() > 0;
            },
            20000));
        // Rejected while unpacking is still under way. The window must hide immediately.
        w->reject();
        QVERIFY(!w->isVisible());
        // the close did not wait: the worker is still at it and cleans up by itself
        QVERIFY(!leftovers().isEmpty());
    });
    // Within 5 s the background work has removed every staging entry.
    QTRY_VERIFY_WITH_TIMEOUT(leftovers().isEmpty(), 5000);
    QCOMPARE(snapshot(m_programDir), before);
}

// An over-long what's-new line must be shortened, and control characters must be shown visibly
// rather than applied.
void TestUpdateWizard::a_long_whats_new_line_is_bounded()
{
    // a one-line text as large as a what's-new text may be
    const QByteArray line(1024 * 1024 - 64, 'w');
    FtpPeer peer(signedFiles(
        {{QStringLiteral("Tarvolo.INF"),
          inf(QStringLiteral("2.0.0.0"), {{QStringLiteral("tarvolo"), kNewProgram.size()}})},
         {QStringLiteral("whatsnew.txt"), QByteArray("rechts\xE2\x80\xAEtxt.exe\n") + line},
         {QStringLiteral("tarvolo"), kNewProgram}}));
    QVERIFY(peer.server->isReady());
    Gui gui(settingsFor(peer.server->port()));
    runWizard(gui, [&](TWUWIZ *w) {
        QVERIFY(clickTo(w, TWUWIZ::PageVersion));
        QVERIFY(clickTo(w, TWUWIZ::PageWhatsNew));
        const QString shown =
            w->findChild<QPlainTextEdit *>(QStringLiteral("wuw_WhatsNewText"))->toPlainText();
        const QStringList lines = shown.split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("rechts<U+202E>txt.exe"));
        // The huge line is cut to at most 1000 characters and ends with an ellipsis.
        QVERIFY(lines[1].size() <= 1000);
        QVERIFY(lines[1].endsWith(QChar(0x2026)));
        w->reject();
    });
}

// Each row names the page on which the wizard is cancelled. The silent-server row cancels while
// still connecting from the start page.
void TestUpdateWizard::cancel_on_every_page_leaves_the_old_files_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("silentServer");
    QTest::newRow("start") << int(TWUWIZ::PageStart) << false;
    QTest::newRow("start, connecting to a silent server") << int(TWUWIZ::PageStart) << true;
    QTest::newRow("version") << int(TWUWIZ::PageVersion) << false;
    QTest::newRow("what's new") << int(TWUWIZ::PageWhatsNew) << false;
    QTest::newRow("licence") << int(TWUWIZ::PageLicense) << false;
    QTest::newRow("components") << int(TWUWIZ::PageComponents) << false;
    QTest::newRow("download") << int(TWUWIZ::PageDownload) << false;
}

void TestUpdateWizard::cancel_on_every_page_leaves_the_old_files()
{
    QFETCH(int, page);
    QFETCH(bool, silentServer);
    // The program is padded with 512 KiB of zeros, so the throttled transfer lasts long enough to
    // cancel mid-download.
    const Files served = {{QStringLiteral("tarvolo"), kNewProgram + QByteArray(512 * 1024, 0)}};
    FtpPeer peer(
        silentServer
            ? Files{}
            : signedFiles(Files{{QStringLiteral("Tarvolo.INF"),
                                 inf(QStringLiteral("2.0.0.0"),
                                     {{QStringLiteral("tarvolo"), served[0].second.size()}},
                                     "[License]\r\nFile=lizenz.txt\r\n", hashesOf(served))},
                                {QStringLiteral("whatsnew.txt"), kWhatsNew},
                                {QStringLiteral("lizenz.txt"), "Lizenz\n"}} +
                          served),
        silentServer ? QStringList{QStringLiteral("--bare")}
                     : QStringList{QStringLiteral("--throttle"), QStringLiteral("32768")});
    QVERIFY(peer.server->isReady());
    const auto before = snapshot(m_programDir);
    StartupSettings settings = settingsFor(peer.server->port());
    // Connect and total timeouts are long enough that the silent server is still pending when the
    // cancel click comes.
    settings.update.connectTimeoutMs = 10000;
    settings.update.totalTimeoutMs = 60000;
    Gui gui(settings);
    runWizard(gui, [&](TWUWIZ *w) {
        auto *cancel = w->findChild<QPushButton *>(QStringLiteral("wuw_Cancel"));
        QVERIFY(cancel);
        // While connecting, the connecting label is shown and the main button is disabled, so only
        // Abbrechen can end the wait.
        if (silentServer) {
            QTest::mouseClick(button(w), Qt::LeftButton);
            auto *connecting = w->findChild<QLabel *>(QStringLiteral("wuw_Connecting"));
            QVERIFY(QTest::qWaitFor([&] { return peer.connections() > 0; }, 5000));
            QVERIFY(connecting->isVisible());
            QVERIFY(!button(w)->isEnabled());
        }
        const QList<TWUWIZ::Page> way = {TWUWIZ::PageVersion, TWUWIZ::PageWhatsNew,
                                         TWUWIZ::PageLicense, TWUWIZ::PageComponents};
        // Walks forward until the wizard stands on the row's page. The silent server stays on the
        // start page.
        for (TWUWIZ::Page next : way) {
            if (silentServer || int(w->page()) >= page)
                break;
            // The licence must be accepted before the components page can be reached. Point (6, 8)
            // hits the radio circle.
            if (next == TWUWIZ::PageComponents)
                QTest::mouseClick(w->findChild<QRadioButton *>(QStringLiteral("wuw_AcceptLicense")),
                                  Qt::LeftButton, {}, QPoint(6, 8));
            QVERIFY(clickTo(w, next));
            // From the licence page onward, a Back button is shown.
            if (next != TWUWIZ::PageVersion && next != TWUWIZ::PageWhatsNew)
                QVERIFY(w->findChild<QPushButton *>(QStringLiteral("wuw_Back"))->isVisible());
        }
        // On the download page the separate Abbrechen button is hidden, so the main button
        // cancels. The test waits for a staged file first, so the cancel has something to clean
        // up.
        if (page == int(TWUWIZ::PageDownload)) {
            QVERIFY(clickTo(w, TWUWIZ::PageDownload));
            QVERIFY(!cancel->isVisible()); // the page's own button is "Abbrechen"
            QCOMPARE(button(w)->text(), wuw_Deutsch().CancelButton);
            QVERIFY(QTest::qWaitFor([&] { return !leftovers().isEmpty(); }, 5000));
            QTest::mouseClick(button(w), Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return button(w)->text() == wuw_Deutsch().ExitButton; },
                                    5000));
            QTest::mouseClick(button(w), Qt::LeftButton);
        } else {
            // On other pages the separate Abbrechen button closes the wizard at once.
            QCOMPARE(int(w->page()), page);
            QVERIFY(cancel->isVisible() && cancel->isEnabled());
            QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        QVERIFY(!w->isVisible());
    });
    // Staging entries may be removed after the window closes, so the check waits up to 5 s.
    QTRY_VERIFY_WITH_TIMEOUT(leftovers().isEmpty(), 5000);
    QCOMPARE(snapshot(m_programDir), before);
}

// The licence starts declined. Neither a click nor Space on the disabled main button leaves the
// page until Accept is chosen.
void TestUpdateWizard::declined_licence_cannot_go_on()
{
    FtpPeer peer({{QStringLiteral("Tarvolo.INF"),
                   inf(QStringLiteral("2.0.0.0"), {{QStringLiteral("tarvolo"), kNewProgram.size()}},
                       "[License]\r\nFile=lizenz.txt\r\n")},
                  {QStringLiteral("whatsnew.txt"), kWhatsNew},
                  {QStringLiteral("lizenz.txt"), "Nutzung nur mit Freude.\n"},
                  {QStringLiteral("tarvolo"), kNewProgram}});
    QVERIFY(peer.server->isReady());
    const auto before = snapshot(m_programDir);
    const TWebUpdateWizardLanguage &t = wuw_Deutsch();
    Gui gui(settingsFor(peer.server->port()));
    runWizard(gui, [&](TWUWIZ *w) {
        QVERIFY(clickTo(w, TWUWIZ::PageVersion));
        QVERIFY(clickTo(w, TWUWIZ::PageWhatsNew));
        QVERIFY(clickTo(w, TWUWIZ::PageLicense));
        QCOMPARE(heading(w), t.License);
        QCOMPARE(w->findChild<QPlainTextEdit *>(QStringLiteral("wuw_LicenseText"))->toPlainText(),
                 QStringLiteral("Nutzung nur mit Freude."));
        auto *accept = w->findChild<QRadioButton *>(QStringLiteral("wuw_AcceptLicense"));
        auto *decline = w->findChild<QRadioButton *>(QStringLiteral("wuw_NotAcceptLicense"));
        QVERIFY(decline->isChecked());
        QVERIFY(!button(w)->isEnabled());
        // A click on the disabled button changes nothing.
        QTest::mouseClick(button(w), Qt::LeftButton);
        QCOMPARE(w->page(), TWUWIZ::PageLicense);
        // a click on the circle (the widget stretches far past its text)
        const auto onCircle = [](QWidget *b) { return QPoint(6, b->height() / 2); };
        // Clicks 6 pixels in at mid-height to hit the radio circle rather than empty widget space.
        QTest::mouseClick(accept, Qt::LeftButton, {}, onCircle(accept));
        QVERIFY(accept->isChecked());
        QVERIFY(button(w)->isEnabled());
        QTest::mouseClick(decline, Qt::LeftButton, {}, onCircle(decline));
        QVERIFY(!button(w)->isEnabled());
        QTest::keyClick(button(w), Qt::Key_Space);
        QCOMPARE(w->page(), TWUWIZ::PageLicense);
        w->reject();
    });
    QCOMPARE(snapshot(m_programDir), before);
}

// A kill between two renames of an install: the program's next start (the same start-up as
// main.cpp) finishes the journal, and nothing staged is left.
void TestUpdateWizard::a_start_finishes_an_interrupted_update()
{
    {
        // A stage in the program folder with two new files, one replacing "liesmich.txt" and one
        // added.
        updateinstall::Stage stage(m_programDir);
        QString error;
        QVERIFY(stage.create(&error));
        for (const QString &name : {QStringLiteral("liesmich.txt"), QStringLiteral("neu.txt")}) {
            QFile f(stage.treePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("neu\n");
        }
        // The hook is called with 0 and then 1 renames done. It answers true only for 0, so
        // install stops after one rename and reports failure.
        updateinstall::setInstallHook([](int renames) { return renames < 1; });
        QVERIFY(!updateinstall::install(stage, m_programDir, &error));
        // Resets the hook so later tests install normally.
        updateinstall::setInstallHook({});
    }
    // The interrupted install leaves its staging entries behind.
    QVERIFY(!leftovers().isEmpty());
    // Building the window runs the program's start-up, which completes the pending install.
    Gui gui(settingsFor(testsupport::closedPort()));
    const auto files = snapshot(m_programDir);
    QCOMPARE(files.value(QStringLiteral("liesmich.txt")), QByteArray("neu\n"));
    QCOMPARE(files.value(QStringLiteral("neu.txt")), QByteArray("neu\n"));
    QVERIFY(leftovers().isEmpty());
}

// The licence must show a 5000-character paragraph in full, while a line of almost 1 MiB is cut to
// a bound with an ellipsis.
void TestUpdateWizard::a_licence_paragraph_is_shown_whole_and_a_huge_line_bounded()
{
    const QByteArray paragraph(5000, 'p');
    // 1 MiB minus 6000 bytes, so paragraph, break and line together stay just under 1 MiB.
    const QByteArray huge(1024 * 1024 - 6000, 'h');
    FtpPeer peer(signedFiles(
        {{QStringLiteral("Tarvolo.INF"),
          inf(QStringLiteral("2.0.0.0"), {{QStringLiteral("tarvolo"), kNewProgram.size()}},
              "[License]\r\nFile=lizenz.txt\r\n")},
         {QStringLiteral("whatsnew.txt"), kWhatsNew},
         {QStringLiteral("lizenz.txt"), paragraph + '\n' + huge},
         {QStringLiteral("tarvolo"), kNewProgram}}));
    QVERIFY(peer.server->isReady());
    Gui gui(settingsFor(peer.server->port()));
    runWizard(gui, [&](TWUWIZ *w) {
        QVERIFY(clickTo(w, TWUWIZ::PageVersion));
        QVERIFY(clickTo(w, TWUWIZ::PageWhatsNew));
        QVERIFY(clickTo(w, TWUWIZ::PageLicense));
        const QStringList lines = w->findChild<QPlainTextEdit *>(QStringLiteral("wuw_LicenseText"))
                                      ->toPlainText()
                                      .split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QString::fromLatin1(paragraph));
        // The over-long line is cut to at most 20000 characters, a larger bound than the
        // what's-new text's 1000.
        QVERIFY(lines[1].size() <= 20000);
        QVERIFY(lines[1].endsWith(QChar(0x2026)));
        w->reject();
    });
}

// Creates the application object the widgets need and runs the test slots.
QTEST_MAIN(TestUpdateWizard)
#include "test_update_wizard.moc"
