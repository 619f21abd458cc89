#include "support/guitest.h"
#include "support/installedmodules.h"
#include "support/processes.h"
#include "ui/about/about_dlg.h"
#include "ui/shell/helpwindow.h"
#include "ui/shell/menue_f.h"
#include "widgets/statusbar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using testsupport::Gui;
using testsupport::ProcessRun;
using testsupport::runBounded;

// Looks into the Debian package of this build folder (made by the test package_build), unpacks
// it and starts the program from the unpacked tree.
class TestPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void package_is_named_by_version_and_architecture();
    void package_holds_the_standard_layout_under_usr_data();
    void package_holds_the_standard_layout_under_usr();
    void package_installs_nothing_outside_usr();
    void control_fields_data();
    void control_fields();
    void depends_names_linked_libraries_and_run_time_packages_data();
    void depends_names_linked_libraries_and_run_time_packages();
    void unpacked_desktop_entry_starts_usr_bin_tarvolo();
    void unpacked_program_starts();
    void unpacked_program_finds_its_help_and_video();
    void unpacked_program_uses_every_module();
    void program_leaves_its_modules_libraries_to_them_data();
    void program_leaves_its_modules_libraries_to_them();
    void changelog_names_the_version_and_maintainer();
    void copyright_names_the_holder_and_the_licence_of_metainfo_and_readme();
    void manual_page_renders_with_the_options_of_help();

private:
    // Asks dpkg-deb -f for one control field of m_deb. A failed run returns a marker text rather
    // than an empty string, so a comparison shows what went wrong.
    QString field(const QString &name) const;

    // Owns the folder the package is unpacked into; QTemporaryDir removes it with the test object,
    // so m_root is valid only during the run.
    QTemporaryDir m_work;
    // The architecture as dpkg prints it, used in the package file name and as the expected
    // Architecture field.
    QString m_arch;
    QString m_deb;
    QStringList m_contents; // paths as dpkg-deb -c lists them, "./usr/bin/tarvolo"
    QString m_root;         // where the package was unpacked
};

void TestPackage::initTestCase()
{
    // Pinned before anything else runs, since the GUI test below compares German texts such as
    // "Stunden pro Woche".
    testsupport::pinGermanLocale();
    const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
    // Without dpkg-deb the system is taken as non-Debian and the class is skipped. A missing
    // dpkg-shlibdeps on a system that has dpkg-deb is a failure instead.
    if (dpkgDeb.isEmpty())
        QSKIP("not a Debian system: dpkg-deb is missing");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("dpkg-shlibdeps")).isEmpty(),
             "dpkg-shlibdeps is missing (package dpkg-dev, make deps)");
    QVERIFY(m_work.isValid());

    const ProcessRun arch =
        runBounded(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}, 10000);
    QVERIFY(arch.ok());
    // trimmed drops the trailing newline of dpkg's output, which would otherwise end up inside the
    // file name.
    m_arch = QString::fromLatin1(arch.out).trimmed();

    // built by the test package_build, outside the build folder's own place for packages
    m_deb = QStringLiteral(TARVOLO_TEST_DEB_DIR "/tarvolo_" TARVOLO_PROJECT_VERSION "_") + m_arch +
            QStringLiteral(".deb");
    QVERIFY2(QFileInfo(m_deb).isFile(), qPrintable(m_deb));

    const ProcessRun list = runBounded(dpkgDeb, {QStringLiteral("-c"), m_deb}, 30000);
    QVERIFY2(list.ok(), list.err.constData());
    // "-rwxr-xr-x root/root 123 2026-12-12 17:00 ./usr/bin/tarvolo": the path is the last column
    for (const QByteArray &line : list.out.split('\n')) {
        // simplified collapses the padding between columns, so split(' ') gives one element per
        // column. The example line above has six columns; shorter lines, such as the empty last
        // one, are dropped.
        const QList<QByteArray> columns = line.simplified().split(' ');
        if (columns.size() >= 6)
            m_contents << QString::fromUtf8(columns.last());
    }

    m_root = m_work.filePath(QStringLiteral("root"));
    // dpkg-deb -x writes the package tree under m_root, so m_root + "/usr/bin/tarvolo" is the
    // packaged executable the later tests start.
    const ProcessRun unpack = runBounded(dpkgDeb, {QStringLiteral("-x"), m_deb, m_root}, 30000);
    QVERIFY2(unpack.ok(), unpack.err.constData());
}

QString TestPackage::field(const QString &name) const
{
    const ProcessRun r =
        runBounded(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, name}, 30000);
    return r.ok() ? QString::fromUtf8(r.out).trimmed() : QStringLiteral("(dpkg-deb -f failed)");
}

void TestPackage::package_is_named_by_version_and_architecture()
{
    // Rechecks the name_version_architecture.deb pattern that initTestCase already relied on to
    // find the file.
    QCOMPARE(QFileInfo(m_deb).fileName(),
             QStringLiteral("tarvolo_" TARVOLO_PROJECT_VERSION "_") + m_arch + ".deb");
    QVERIFY(QFileInfo(m_deb).size() > 0);
}

void TestPackage::package_holds_the_standard_layout_under_usr_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << "./usr/bin/tarvolo";
    QTest::newRow("help file") << "./usr/share/tarvolo/Hilfedatei/tarvolo.qch";
    QTest::newRow("help video") << "./usr/share/tarvolo/Hilfedatei/pelvar.avi";
    QTest::newRow("desktop entry") << "./usr/share/applications/de.pelvar.Tarvolo.desktop";
    QTest::newRow("metainfo") << "./usr/share/metainfo/de.pelvar.Tarvolo.metainfo.xml";
    QTest::newRow("icon 48 px") << "./usr/share/icons/hicolor/48x48/apps/de.pelvar.Tarvolo.png";
    QTest::newRow("icon scalable")
        << "./usr/share/icons/hicolor/scalable/apps/de.pelvar.Tarvolo.svg";
    QTest::newRow("manual page") << "./usr/share/man/man1/tarvolo.1.gz";
    QTest::newRow("changelog") << "./usr/share/doc/tarvolo/changelog.gz";
    QTest::newRow("copyright") << "./usr/share/doc/tarvolo/copyright";
    QTest::newRow("document type") << "./usr/share/mime/packages/tarvolo.xml";
    // the modules, in the program's private library folder
    QTest::newRow("module Archiv") << "./usr/" TARVOLO_MODULE_INSTALL_DIR "/libtarvolo-archive.so";
}

void TestPackage::package_holds_the_standard_layout_under_usr()
{
    QFETCH(QString, path);
    // m_contents keeps the leading "./" just as the rows do. On a miss, the whole listing is
    // printed.
    QVERIFY2(m_contents.contains(path), qPrintable(m_contents.join(QLatin1Char('\n'))));
    // mid(1) drops the dot, so "./usr/bin/tarvolo" becomes m_root + "/usr/bin/tarvolo"; the
    // unpacked file must exist and be non-empty.
    QVERIFY(QFileInfo(m_root + path.mid(1)).size() > 0);
}

void TestPackage::package_installs_nothing_outside_usr()
{
    // An empty listing would pass the loop below without checking anything, so it is rejected
    // first.
    QVERIFY(!m_contents.isEmpty());
    for (const QString &path : std::as_const(m_contents)) {
        // Folders appear in the listing with a trailing slash, so the root and ./usr/ themselves
        // are allowed besides every path below ./usr/.
        QVERIFY2(path == QStringLiteral("./") || path == QStringLiteral("./usr/") ||
                     path.startsWith(QStringLiteral("./usr/")),
                 qPrintable(path));
        // no staging folder of the build leaks into the package
        QVERIFY2(!path.contains(QStringLiteral("_CPack_Packages")), qPrintable(path));
    }
}

void TestPackage::control_fields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("package") << "Package"
                             << "tarvolo";
    QTest::newRow("version: the project's") << "Version" << TARVOLO_PROJECT_VERSION;
    QTest::newRow("architecture") << "Architecture" << QString(); // filled in below
    QTest::newRow("maintainer: the build's setting") << "Maintainer" << TARVOLO_MAINTAINER;
}

void TestPackage::control_fields()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // An empty expected value stands for the architecture read in initTestCase; any other row left
    // empty would also be compared with m_arch.
    QCOMPARE(field(name), expected.isEmpty() ? m_arch : expected);
}

void TestPackage::depends_names_linked_libraries_and_run_time_packages_data()
{
    QTest::addColumn<QString>("package");
    // found by dpkg-shlibdeps from the linked libraries
    QTest::newRow("C library") << "libc6";
    QTest::newRow("Qt Widgets") << "libqt6widgets6";
    QTest::newRow("Qt Help") << "libqt6help6";
    QTest::newRow("Qt Multimedia (with its GStreamer backend)") << "libqt6multimedia6";
    QTest::newRow("libcurl") << "libcurl4";
    QTest::newRow("libarchive (of the module Archiv)") << "libarchive13";
    // loaded at run time, invisible to shlibdeps
    QTest::newRow("GStreamer elements of the video") << "gstreamer1.0-plugins-good";
    QTest::newRow("SQLite driver of Qt Help") << "libqt6sql6-sqlite";
    QTest::newRow("Qt's German translations") << "qt6-translations-l10n";
}

void TestPackage::depends_names_linked_libraries_and_run_time_packages()
{
    QFETCH(QString, package);
    QStringList names;
    // Each comma-separated entry is cut to its first word and then to the part before a colon:
    // "libc6 (>= 1.0)" gives "libc6" and "libfoo:any" gives "libfoo". Of "a | b" only "a" is kept.
    for (const QString &dep : field(QStringLiteral("Depends")).split(QLatin1Char(',')))
        names << dep.trimmed().section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0);
    QVERIFY2(names.contains(package), qPrintable(names.join(QStringLiteral(", "))));
}

void TestPackage::unpacked_desktop_entry_starts_usr_bin_tarvolo()
{
    QFile f(m_root + QStringLiteral("/usr/share/applications/de.pelvar.Tarvolo.desktop"));
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QByteArray entry = f.readAll();
    // The newlines on both sides tie each key to a whole line, so a key on the last line without a
    // final newline would not match.
    QVERIFY2(entry.contains("\nExec=/usr/bin/tarvolo %f\n"), entry.constData());
    QVERIFY(entry.contains("\nMimeType=application/x-tarvolo;\n"));
    QVERIFY(entry.contains("\nIcon=de.pelvar.Tarvolo\n"));
}

void TestPackage::unpacked_program_starts()
{
    // the packaged (stripped) executable itself, in a home of its own
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // keepsRunning returns a fault text, which must be empty; it is also the failure message.
    const QString fault =
        testsupport::keepsRunning(m_root + QStringLiteral("/usr/bin/tarvolo"), home.path());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestPackage::unpacked_program_finds_its_help_and_video()
{
    StartupSettings s = testsupport::testSettings();
    s.startUpdateCheck = false;
    // programFile points at the unpacked executable; the video path compared below shows the
    // program finds its data under m_root through it.
    s.programFile = m_root + QStringLiteral("/usr/bin/tarvolo");
    Gui gui(s);
    const QString help = m_root + QStringLiteral("/usr/share/tarvolo/Hilfedatei/");
    QCOMPARE(gui.startup().dlg_about()->videoFile(), help + QStringLiteral("pelvar.avi"));

    QWidget *panel = gui.find<StatusBar>(QStringLiteral("osb_Statusbar"))
                         ->findChild<QWidget *>(QStringLiteral("panel3"));
    // A click on the status bar's panel3 opens the help window. The window is then checked for its
    // help file, its context and the page it shows.
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->rect().center());
    HelpWindow *window = gui.menue()->helpWindow();
    QVERIFY(window);
    QCOMPARE(window->helpFile(), help + QStringLiteral("tarvolo.qch"));
    QCOMPARE(window->contextId(), 30);
    QCOMPARE(window->browser()->source().fileName(), QStringLiteral("ausfallfaktoren.html"));
    // The text check proves the page's content was actually loaded from the .qch, not only that a
    // source URL was set.
    QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("Stunden pro Woche")));
}

void TestPackage::unpacked_program_uses_every_module()
{
    testsupport::useEveryInstalledModule(m_root + QStringLiteral("/usr/bin/tarvolo"));
}

void TestPackage::program_leaves_its_modules_libraries_to_them_data()
{
    QTest::addColumn<QString>("library"); // the start of its file name
    QTest::addColumn<QString>("module");
    QTest::newRow("libarchive") << "libarchive.so"
                                << "./usr/" TARVOLO_MODULE_INSTALL_DIR "/libtarvolo-archive.so";
}

// What a module took over is loaded with it, not at every start: the packaged program does not
// name the library, the packaged module does.
void TestPackage::program_leaves_its_modules_libraries_to_them()
{
    QFETCH(QString, library);
    QFETCH(QString, module);
    // needed runs readelf -d and collects the bracketed name of each (NEEDED) line, so "(NEEDED)
    // Shared library: [libc.so.6]" gives "libc.so.6". If readelf fails, the list holds only its
    // output, which then fails the libc check and shows as the message.
    const auto needed = [](const QString &file) {
        const ProcessRun r =
            runBounded(QStringLiteral("readelf"), {QStringLiteral("-d"), file}, 30000);
        QStringList names;
        static const QRegularExpression entry(QStringLiteral("\\(NEEDED\\)[^\\[]*\\[([^\\]]+)\\]"));
        for (auto it = entry.globalMatch(QString::fromUtf8(r.out)); it.hasNext();)
            names << it.next().captured(1);
        return r.ok() ? names : QStringList{QString::fromUtf8(r.output())};
    };
    // Keeps the names that begin with library. escape makes the dot literal, so "libarchive.so"
    // matches "libarchive.so.13" but not a name with another character in that place.
    const auto names = [&](const QStringList &all) {
        return all.filter(
            QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(library)));
    };
    const QStringList program = needed(m_root + QStringLiteral("/usr/bin/tarvolo"));
    // Requiring libc first proves the parse found entries, so the empty result on the next line
    // cannot come from a failed run.
    QVERIFY2(program.contains(QStringLiteral("libc.so.6")), qPrintable(program.join(u',')));
    QVERIFY2(names(program).isEmpty(), qPrintable(program.join(u',')));
    // The module's path from the data row also starts with "./", which mid(1) drops as above.
    const QStringList own = needed(m_root + module.mid(1));
    QVERIFY2(!names(own).isEmpty(), qPrintable(own.join(u',')));
}

void TestPackage::changelog_names_the_version_and_maintainer()
{
    // -d decompresses, -k keeps the .gz and -f overwrites a changelog left by an earlier run, so
    // the test can be repeated.
    const ProcessRun unzip = runBounded(
        QStringLiteral("gzip"),
        {QStringLiteral("-dkf"), m_root + QStringLiteral("/usr/share/doc/tarvolo/changelog.gz")},
        10000);
    QVERIFY2(unzip.ok(), unzip.output().constData());
    // Debian's own reader of the format
    const QString changelog = m_root + QStringLiteral("/usr/share/doc/tarvolo/changelog");
    const auto entry = [&](const QString &field) {
        const ProcessRun r =
            runBounded(QStringLiteral("dpkg-parsechangelog"),
                       {QStringLiteral("-l"), changelog, QStringLiteral("-S"), field}, 10000);
        // Anything on stderr counts as failure too; the comparison then shows the whole output
        // instead of a field value.
        return r.ok() && r.err.isEmpty() ? QString::fromUtf8(r.out).trimmed()
                                         : QString::fromUtf8(r.output());
    };
    QCOMPARE(entry(QStringLiteral("Source")), QStringLiteral("tarvolo"));
    QCOMPARE(entry(QStringLiteral("Version")), QStringLiteral(TARVOLO_PROJECT_VERSION));
    QCOMPARE(entry(QStringLiteral("Maintainer")), QStringLiteral(TARVOLO_MAINTAINER));
    // Only the time and zone are checked, not the day: the entry must be stamped at midnight UTC.
    QVERIFY(entry(QStringLiteral("Date")).endsWith(QStringLiteral(" 00:00:00 +0000")));
}

void TestPackage::copyright_names_the_holder_and_the_licence_of_metainfo_and_readme()
{
    const auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QString copyright = read(m_root + QStringLiteral("/usr/share/doc/tarvolo/copyright"));
    // the machine-readable format, one paragraph for every file
    QVERIFY2(copyright.startsWith(QStringLiteral(
                 "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")),
             qPrintable(copyright));
    QVERIFY2(copyright.contains(QStringLiteral("\nFiles: *\n")), qPrintable(copyright));
    static const QRegularExpression holder(QStringLiteral("\nCopyright: \\d{4} (.+)\n"));
    QCOMPARE(holder.match(copyright).captured(1), QStringLiteral("Die Tarvolo-Entwickler"));

    // the licence the software centres show, and the README says the same
    const QString metainfo =
        read(m_root + QStringLiteral("/usr/share/metainfo/de.pelvar.Tarvolo.metainfo.xml"));
    static const QRegularExpression projectLicense(
        QStringLiteral("<project_license>([^<]+)</project_license>"));
    // If the metainfo file cannot be read, licence is empty and the comparison on the next line
    // fails.
    const QString licence = projectLicense.match(metainfo).captured(1);
    QCOMPARE(licence, QStringLiteral("LicenseRef-proprietary"));
    QVERIFY2(copyright.contains(QStringLiteral("\nLicense: ") + licence + QLatin1Char('\n')),
             qPrintable(copyright));
    // The README is read from the source folder, not from the package, so this ties the packaged
    // licence to the sources.
    const QString readme = read(QStringLiteral(TARVOLO_SOURCE_DIR "/README.md"));
    QVERIFY(readme.contains(QStringLiteral("Copyright: Die Tarvolo-Entwickler. Licence: `") +
                            licence + QLatin1Char('`')));
}

void TestPackage::manual_page_renders_with_the_options_of_help()
{
    // --warnings passes groff's warnings to stderr, where the check below catches them. -E UTF-8
    // sets the output encoding so the heading with an umlaut compares, and -l reads the file
    // itself instead of searching the manual path.
    const ProcessRun man = runBounded(QStringLiteral("man"),
                                      {QStringLiteral("--warnings"), QStringLiteral("-E"),
                                       QStringLiteral("UTF-8"), QStringLiteral("-l"),
                                       m_root + QStringLiteral("/usr/share/man/man1/tarvolo.1.gz")},
                                      30000);
    QVERIFY2(man.ok(), man.output().constData());
    QVERIFY2(man.err.isEmpty(), man.err.constData()); // no warning from groff
    const QString page = QString::fromUtf8(man.out);
    // Each heading must stand alone on a line of the rendered page.
    for (const char *heading : {"NAME", "ÜBERSICHT", "BESCHREIBUNG", "OPTIONEN", "DATEIEN"})
        QVERIFY2(page.contains(QLatin1Char('\n') + QString::fromUtf8(heading) + QLatin1Char('\n')),
                 heading);
    QVERIFY(page.contains(QStringLiteral("tarvolo [OPTION] [DATEI]")));

    // every option as the packaged program's --help prints it: "  -h, --help     …"
    const ProcessRun help =
        runBounded(m_root + QStringLiteral("/usr/bin/tarvolo"), {QStringLiteral("--help")}, 10000);
    QVERIFY2(help.ok(), help.output().constData());
    const QString helpText = QString::fromUtf8(help.out);
    // The option block is the text after the line "Optionen:" up to the next blank line; a help
    // text without that line gives an empty block and fails.
    const QString options =
        helpText.section(QStringLiteral("\nOptionen:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    QVERIFY2(!options.isEmpty(), qPrintable(helpText));
    // The lazy first group ends at the first run of two or more spaces, so "  -h, --help     …"
    // splits into the option "-h, --help" and its description.
    static const QRegularExpression optionLine(QStringLiteral("^ +(\\S.*?)  +(\\S.*)$"));
    for (const QString &line : options.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = optionLine.match(line);
        // Every line of the block must match, so a wrapped description line without a two-space
        // gap fails here.
        QVERIFY2(m.hasMatch(), qPrintable(line));
        // Both the option and its description must occur somewhere in the page, which keeps the
        // manual page in step with --help.
        QVERIFY2(page.contains(m.captured(1).trimmed()), qPrintable(m.captured(1)));
        QVERIFY2(page.contains(m.captured(2)), qPrintable(m.captured(2)));
    }
}

QTEST_MAIN(TestPackage)
#include "test_package.moc"
