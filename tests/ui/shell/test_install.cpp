/*
 * Installs the build once with cmake --install into a temporary prefix, then checks the result
 * from several sides: which files land where, and that nothing else does; the desktop entry's
 * keys; the document's MIME type from a database built out of the installed package file; the
 * entry and metainfo through their validators; and the installed program itself starting, finding
 * its help and video, and loading its modules. Every test reads the prefix that initTestCase
 * filled, so none of them can run on its own. The prefix lives as long as the test object and is
 * removed with it.
 */
#include "core/documentformat.h"
#include "core/fileversion.h"
#include "core/moduleloader.h"
#include "net/networkmodule.h"
#include "support/guitest.h"
#include "support/installedmodules.h"
#include "support/processes.h"
#include "ui/about/about_dlg.h"
#include "ui/about/about_helpers.h"
#include "ui/about/videopage.h"
#include "ui/shell/helpwindow.h"
#include "ui/shell/menue_f.h"
#include "widgets/statusbar.h"
#include "widgets/videoplayer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using testsupport::Gui;

namespace {

// One id names the desktop entry, the metainfo file and both icons, and the entry's Icon key must
// equal it.
const QString kAppId = QStringLiteral("de.pelvar.Tarvolo");
const QString kProgram = QStringLiteral("bin/tarvolo");
const QString kHelpFile = QStringLiteral("share/tarvolo/Hilfedatei/tarvolo.qch");
const QString kVideo = QStringLiteral("share/tarvolo/Hilfedatei/pelvar.avi");
const QString kEntry = QStringLiteral("share/applications/") + kAppId + QStringLiteral(".desktop");
const QString kMetainfo =
    QStringLiteral("share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml");
const QString kIcon48 = QStringLiteral("share/icons/hicolor/48x48/apps/") + kAppId + ".png";
const QString kIconSvg = QStringLiteral("share/icons/hicolor/scalable/apps/") + kAppId + ".svg";
const QString kManPage = QStringLiteral("share/man/man1/tarvolo.1.gz");
const QString kChangelog = QStringLiteral("share/doc/tarvolo/changelog.gz");
const QString kCopyright = QStringLiteral("share/doc/tarvolo/copyright");
const QString kMimeType = QStringLiteral("share/mime/packages/tarvolo.xml");
// The install's module folder plus the file name that kNetworkModule itself carries, so the
// expected path follows whatever name the module defines.
const QString kNetworkModuleFile =
    QStringLiteral(TARVOLO_INSTALL_MODULE_DIR "/") + QString::fromLatin1(kNetworkModule.file);

// The value of a key in the [Desktop Entry] group; a quoted Exec argument is unquoted, its
// field code for a file (" %f") is left off.
QString entryValue(const QString &entry, const QString &key)
{
    // The first line starting with the key and '=' wins; an empty result means the key is absent
    // or its value is empty.
    for (const QString &line : entry.split(QLatin1Char('\n'))) {
        if (!line.startsWith(key + QLatin1Char('=')))
            continue;
        QString value = line.mid(key.size() + 1);
        // The field code sits outside the quotes, so it is cut first and the quotes become the
        // value's ends: Exec="/tmp/tarvolo install-ab12/bin/tarvolo" %f gives /tmp/tarvolo
        // install-ab12/bin/tarvolo.
        if (key == QLatin1String("Exec") && value.endsWith(QStringLiteral(" %f")))
            value.chop(3);
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"'))) {
            value = value.mid(1, value.size() - 2);
            // Inside quotes a backslash is written doubled; each pair turns back into one.
            value.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        }
        return value;
    }
    return QString();
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void install_puts_every_file_in_the_standard_layout_data();
    void install_puts_every_file_in_the_standard_layout();
    void install_puts_nothing_else_into_the_prefix();
    void desktop_entry_starts_the_installed_program();
    void saved_document_has_its_mime_type();
    void desktop_entry_and_metainfo_pass_their_checkers();
    void installed_program_starts();
    void installed_program_finds_its_help();
    void installed_program_finds_its_video();
    void installed_program_loads_its_network_module();
    void installed_program_uses_every_module();

private:
    // Absolute path of a path given relative to the prefix.
    QString installed(const QString &path) const { return m_prefix.filePath(path); }
    // Test settings aimed at the installed executable instead of the built one.
    StartupSettings installedSettings() const;

    // a space in the prefix: the entry has to quote the program's path
    QTemporaryDir m_prefix{QDir::tempPath() + QStringLiteral("/tarvolo install-XXXXXX")};
};

// Runs once before every test; if it fails, no test function runs, because they all need the
// installed tree.
void TestInstall::initTestCase()
{
    testsupport::pinGermanLocale();
    QVERIFY(m_prefix.isValid());
    QProcess install;
    // Merged channels put cmake's errors and normal output into one stream, so the failure message
    // shows all of it.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(TARVOLO_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(TARVOLO_BUILD_DIR),
                   QStringLiteral("--prefix"), m_prefix.path()});
    // False on a timeout of 60 seconds as well as when cmake cannot be started.
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

StartupSettings TestInstall::installedSettings() const
{
    StartupSettings s = testsupport::testSettings();
    // No update check at start, so it cannot change the window while help or video is checked.
    s.startUpdateCheck = false;
    s.programFile = installed(kProgram);
    return s;
}

// One row per file the install must produce; the same constants form the expected list of
// install_puts_nothing_else_into_the_prefix, where the network module comes in through the module
// folder's listing instead.
void TestInstall::install_puts_every_file_in_the_standard_layout_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << kProgram;
    QTest::newRow("help file") << kHelpFile;
    QTest::newRow("help video") << kVideo;
    QTest::newRow("desktop entry") << kEntry;
    QTest::newRow("metainfo") << kMetainfo;
    QTest::newRow("icon 48 px") << kIcon48;
    QTest::newRow("icon scalable") << kIconSvg;
    QTest::newRow("manual page") << kManPage;
    QTest::newRow("changelog") << kChangelog;
    QTest::newRow("copyright") << kCopyright;
    QTest::newRow("document type") << kMimeType;
    QTest::newRow("network module") << kNetworkModuleFile;
}

// Each file must exist and be non-empty; three kinds get more: the program must be executable and
// carry the project's version, the PNG must decode to 48 by 48, and the SVG must contain an <svg
// tag.
void TestInstall::install_puts_every_file_in_the_standard_layout()
{
    QFETCH(QString, path);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    if (path == kProgram) {
        QVERIFY(file.isExecutable());
        QCOMPARE(GetFileVersion(file.filePath()), QStringLiteral(TARVOLO_PROJECT_VERSION));
    } else if (path.endsWith(QStringLiteral(".png"))) {
        QCOMPARE(QImage(file.filePath()).size(), QSize(48, 48));
    } else if (path.endsWith(QStringLiteral(".svg"))) {
        QFile f(file.filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("<svg"));
    }
}

// Walks the whole prefix, hidden files included, and compares sorted paths relative to it, so one
// extra or one missing file fails; folders are not listed, so an empty folder passes.
void TestInstall::install_puts_nothing_else_into_the_prefix()
{
    QStringList found;
    QDirIterator it(m_prefix.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(m_prefix.path()).relativeFilePath(it.next());
    found.sort();
    QStringList expected{kProgram, kHelpFile, kVideo,     kEntry,     kMetainfo, kIcon48,
                         kIconSvg, kManPage,  kChangelog, kCopyright, kMimeType};
    // and every module the build made, in the program's library folder
    const QDir modules(QStringLiteral(TARVOLO_MODULE_DIR));
    // Each file in the build's module folder is expected under the install's module folder with
    // the same name, so a module built but not installed fails here.
    for (const QString &name : modules.entryList(QDir::Files))
        expected << QStringLiteral(TARVOLO_INSTALL_MODULE_DIR "/") + name;
    expected.sort();
    QCOMPARE(found, expected);
}

void TestInstall::desktop_entry_starts_the_installed_program()
{
    QFile f(installed(kEntry));
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString entry = QString::fromUtf8(f.readAll());
    // The group header has to be the first line, since entryValue does not look at groups.
    QVERIFY(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    QCOMPARE(entryValue(entry, QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entryValue(entry, QStringLiteral("Name")), QStringLiteral("Tarvolo"));
    QVERIFY(entryValue(entry, QStringLiteral("Comment")).contains(QStringLiteral("Stundenlohn")));
    QCOMPARE(entryValue(entry, QStringLiteral("Icon")), kAppId);
    QCOMPARE(entryValue(entry, QStringLiteral("Categories")), QStringLiteral("Office;Finance;"));
    // The unquoted Exec value must be the program's absolute path, which contains the prefix's
    // space.
    QCOMPARE(entryValue(entry, QStringLiteral("Exec")),
             QFileInfo(installed(kProgram)).absoluteFilePath());
    // a double-click on a document hands it over
    QVERIFY(entry.contains(QStringLiteral(" %f\n")));
    QCOMPARE(entryValue(entry, QStringLiteral("MimeType")),
             QStringLiteral("application/x-tarvolo;"));
}

// Skipped unless both tools are found; the database holds only the installed package file, and
// xdg-mime is asked for the type of a document written by DocumentFormat.
void TestInstall::saved_document_has_its_mime_type()
{
    const QString update = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (update.isEmpty() || query.isEmpty())
        QSKIP("shared-mime-info or xdg-utils is not installed (make deps)");
    // the database made from what was installed, in a copy of its own
    QTemporaryDir data;
    QVERIFY(data.isValid());
    QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("mime/packages"))));
    QVERIFY(QFile::copy(installed(kMimeType),
                        data.filePath(QStringLiteral("mime/packages/tarvolo.xml"))));
    const testsupport::ProcessRun made =
        testsupport::runBounded(update, {data.filePath(QStringLiteral("mime"))}, 60000);
    QVERIFY2(made.ok(), made.output().constData());
    const QString document = data.filePath(QStringLiteral("Betrieb 2027.tarvolo"));
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A business year for 2027 with the other two members left empty.
    file.write(DocumentFormat::write(BusinessYear{2027, {}, {}}));
    file.close();

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // only this database; xdg-mime asks GLib's gio, which follows the XDG folders
    env.insert(QStringLiteral("XDG_DATA_DIRS"), data.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    p.setProcessEnvironment(env);
    p.start(query, {QStringLiteral("query"), QStringLiteral("filetype"), document});
    QVERIFY(p.waitForFinished(30000));
    // Only standard output is compared, without its trailing newline.
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
             QStringLiteral("application/x-tarvolo"));
}

// Each validator runs when found; the test skips only when both are missing.
void TestInstall::desktop_entry_and_metainfo_pass_their_checkers()
{
    const QString desktopCheck =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    const QString appstream = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (desktopCheck.isEmpty() && appstream.isEmpty())
        QSKIP("neither desktop-file-validate nor appstreamcli is installed (make deps)");
    if (!desktopCheck.isEmpty()) {
        const testsupport::ProcessRun r =
            testsupport::runBounded(desktopCheck, {installed(kEntry)}, 30000);
        // Success needs a clean exit and no output at all, so a warning fails the test too.
        QVERIFY2(r.ok() && r.output().trimmed().isEmpty(), r.output().constData());
    }
    if (!appstream.isEmpty()) {
        // --no-net: the screenshot addresses are placeholders of the build, never fetched
        const testsupport::ProcessRun one =
            testsupport::runBounded(appstream,
                                    {QStringLiteral("validate"), QStringLiteral("--pedantic"),
                                     QStringLiteral("--no-net"), installed(kMetainfo)},
                                    30000);
        QVERIFY2(one.ok(), one.output().constData());
        // the whole tree: metainfo, the desktop entry it launches, the icon
        const testsupport::ProcessRun tree =
            testsupport::runBounded(appstream,
                                    {QStringLiteral("validate-tree"), QStringLiteral("--pedantic"),
                                     QStringLiteral("--no-net"), m_prefix.path()},
                                    30000);
        QVERIFY2(tree.ok(), tree.output().constData());
    }
}

// keepsRunning gives an empty string when the program started and ran until stopped, otherwise a
// description that becomes the failure message.
void TestInstall::installed_program_starts()
{
    // the installed executable itself, in a home of its own: it must load its libraries and
    // plugins and keep running until it is told to stop
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString fault = testsupport::keepsRunning(installed(kProgram), home.path());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A click on panel3 opens help for the page shown: with page 0 showing, the context id is 30 and
// the page ausfallfaktoren.html; the text check proves the content came from the installed help
// file, not only the page name.
void TestInstall::installed_program_finds_its_help()
{
    Gui gui(installedSettings());
    QWidget *panel = gui.find<StatusBar>(QStringLiteral("osb_Statusbar"))
                         ->findChild<QWidget *>(QStringLiteral("panel3"));
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->rect().center());
    HelpWindow *help = gui.menue()->helpWindow();
    QVERIFY(help);
    QCOMPARE(help->helpFile(), installed(kHelpFile));
    QCOMPARE(help->contextId(), 30);
    QCOMPARE(help->browser()->source().fileName(), QStringLiteral("ausfallfaktoren.html"));
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Stunden pro Woche")));
}

// helpVideo turns the video page on; the dialog must name the installed video before the about box
// opens.
void TestInstall::installed_program_finds_its_video()
{
    StartupSettings settings = installedSettings();
    settings.helpVideo = true;
    Gui gui(settings);
    Tdlg_about *dlg = gui.startup().dlg_about();
    QCOMPARE(dlg->videoFile(), installed(kVideo));
    abouttest::openAbout(gui, [&](QWidget *) {
        abouttest::clickTab(dlg->stp_about(), Tdlg_about::PageVideo);
        // made once GStreamer is set up, which the click does not wait for
        QTRY_VERIFY_WITH_TIMEOUT(dlg->stp_Video()->mp_Video(), 20000);
        VideoPlayer *player = dlg->stp_Video()->mp_Video();
        QCOMPARE(player->file(), installed(kVideo));
        // Each wait allows 20 seconds; a position above zero shows playback advanced, not only
        // that the state changed.
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), VideoPlayer::State::Playing, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(player->position() > 0, 20000);
    });
}

// The loader's folder is derived from the installed program, so the module comes from the install
// and not from the build; on failure the error text becomes the message.
void TestInstall::installed_program_loads_its_network_module()
{
    ModuleLoader::setFolder(ModuleLoader::folderFor(installed(kProgram)));
    QString error;
    QVERIFY2(ModuleLoader::load<NetworkModule>(kNetworkModule, &error), qPrintable(error));
}

// Hands the installed program's path to the shared helper, which covers every module the install
// holds.
void TestInstall::installed_program_uses_every_module()
{
    testsupport::useEveryInstalledModule(installed(kProgram));
}

QTEST_MAIN(TestInstall)
#include "test_install.moc"
