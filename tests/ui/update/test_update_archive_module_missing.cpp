#include "core/archiveunpack.h"
#include "core/moduleloader.h"
#include "support/foldersnapshot.h"
#include "support/ftppeer.h"
#include "support/guitest.h"
#include "support/modulecopy.h"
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
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using testsupport::Files;
using testsupport::FtpPeer;
using testsupport::Gui;

namespace {

// A signed update 2.0.0.0 of the given files, each with its size and SHA-256.
Files update(const testsupport::UpdateKey &key, const Files &served)
{
    QByteArray inf = "[Version]\r\nText=Tarvolo 2.0\r\nNumber=2.0.0.0\r\n[WhatsNew]\r\n"
                     "File=whatsnew.txt\r\n[Files]\r\nCount=" +
                     QByteArray::number(served.size()) + "\r\n";
    for (qsizetype i = 0; i < served.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        inf += "File" + n + '=' + served[i].first.toUtf8() + "\r\nSize" + n + '=' +
               QByteArray::number(served[i].second.size()) + "\r\nSha256" + n + '=' +
               QCryptographicHash::hash(served[i].second, QCryptographicHash::Sha256).toHex() +
               "\r\n";
    }
    return Files{{QStringLiteral("Tarvolo.INF"), inf},
                 {QStringLiteral("Tarvolo.INF.sig"), key.sign(inf)},
                 {QStringLiteral("whatsnew.txt"), "Neu in 2.0\r\n"}} +
           served;
}

QByteArray tarGz(const QString &name, const QByteArray &data)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return {};
    f.close();
    QProcess tar;
    tar.start(QStringLiteral("tar"),
              {QStringLiteral("czf"), QStringLiteral("-"), QStringLiteral("-C"), dir.path(), name});
    if (!tar.waitForFinished(10000) || tar.exitCode() != 0)
        return {};
    return tar.readAllStandardOutput();
}

} // namespace

// The program without its module "Archiv" (a copy of the module folder without it, named after
// the start-up): the update wizard fails an update that brings an archive with the message
// naming the module, as it shows any failed install, and changes and stages nothing; an update
// without an archive still installs. A process of its own: a module once loaded stays loaded.
class TestUpdateArchiveModuleMissing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void an_update_with_an_archive_fails_naming_the_module();
    void an_update_without_an_archive_still_installs();

private:
    // Starts the program on the update served by peer, without the module, and clicks through
    // the wizard to its last page; returns the download page's text.
    QString runUpdate(const FtpPeer &peer);

    QTemporaryDir m_temp;
    QString m_modules;
    QString m_program;
    std::unique_ptr<testsupport::UpdateKey> m_key;
};

void TestUpdateArchiveModuleMissing::initTestCase()
{
    QVERIFY(m_temp.isValid());
    qputenv("HOME", QFile::encodeName(m_temp.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_temp.filePath(QStringLiteral("config"))));
    m_modules = m_temp.filePath(QStringLiteral("modules"));
    QVERIFY(QDir().mkpath(m_modules));
    QVERIFY(testsupport::copyModulesWithout(kArchiveModule, m_modules));
    m_key = std::make_unique<testsupport::UpdateKey>(QStringLiteral(TARVOLO_UPDATE_SIGN));
    QVERIFY(m_key->isValid());
    TWUWIZ::setRestarter([](const QString &) {});
}

void TestUpdateArchiveModuleMissing::init()
{
    testsupport::pinGermanLocale();
    MessageBoxes::setAnswerer({});
    MessageBoxes::clearShown();
    // the program's folder: a copy of the built program and a file of its own
    m_program = m_temp.filePath(QStringLiteral("program-") +
                                QString::fromLatin1(QTest::currentTestFunction()));
    QVERIFY(QDir().mkpath(m_program));
    QVERIFY(QFile::copy(QStringLiteral(TARVOLO_EXECUTABLE),
                        QDir(m_program).filePath(QStringLiteral("tarvolo"))));
    QFile old(QDir(m_program).filePath(QStringLiteral("liesmich.txt")));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("alt\n") == 4);
}

QString TestUpdateArchiveModuleMissing::runUpdate(const FtpPeer &peer)
{
    StartupSettings s = testsupport::testSettings();
    s.programFile = QDir(m_program).filePath(QStringLiteral("tarvolo"));
    s.update.port = peer.server->port();
    s.update.user = QStringLiteral("tarvolo");
    s.update.password = testsupport::kUpdatePassword;
    s.update.publicKey = m_key->publicKey();
    s.startUpdateCheck = false;
    Gui gui(s);
    ModuleLoader::setFolder(m_modules); // after the start-up, which names the folder itself
    auto *pager = gui.find<TabPager>(QStringLiteral("stp_Gesamt"));
    pager->setPageVisible(Tf_Menue::PageUpdate, true);
    pager->selectPage(Tf_Menue::PageUpdate);
    const TWebUpdateWizardLanguage &t = wuw_Deutsch();
    QString shown = QStringLiteral("<no wizard>");
    QTimer::singleShot(0, gui.menue(), [&] {
        TWUWIZ *w = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (w = qobject_cast<TWUWIZ *>(QApplication::activeModalWidget())); },
                5000))
            return;
        auto *button = w->findChild<QPushButton *>(QStringLiteral("wuw_Button"));
        const auto next = [&](TWUWIZ::Page page) {
            QTest::mouseClick(button, Qt::LeftButton);
            return QTest::qWaitFor([&] { return w->page() == page; }, 15000);
        };
        shown = QStringLiteral("<stopped on page %1>");
        if (next(TWUWIZ::PageVersion) && next(TWUWIZ::PageWhatsNew) &&
            next(TWUWIZ::PageComponents)) {
            QTest::mouseClick(button, Qt::LeftButton);
            // ends on the download page with "Schließen", or complete with "Neu starten"
            if (QTest::qWaitFor(
                    [&] {
                        return button->text() == t.ExitButton || button->text() == t.RestartButton;
                    },
                    20000))
                shown = w->findChild<QLabel *>(QStringLiteral("wuw_DownloadText"))->text() + u'|' +
                        button->text();
        }
        shown = shown.arg(int(w->page()));
        w->reject();
    });
    QTest::mouseClick(gui.find<QPushButton>(QStringLiteral("b_Neue_Version")), Qt::LeftButton);
    return shown;
}

void TestUpdateArchiveModuleMissing::an_update_with_an_archive_fails_naming_the_module()
{
    const QByteArray archive = tarGz(QStringLiteral("liesmich.txt"), "neu\n");
    QVERIFY(!archive.isEmpty());
    FtpPeer peer(update(*m_key, {{QStringLiteral("hilfe.tar.gz"), archive}}));
    QVERIFY2(peer.server->isReady(), qPrintable(peer.server->output()));
    const auto before = testsupport::folderSnapshot(m_program);

    const QString shown = runUpdate(peer);
    const QString expected =
        QStringLiteral("Das Archiv „hilfe.tar.gz“ kann nicht entpackt werden: Das Programmmodul "
                       "„Archiv“ fehlt: Die Datei %1 ist nicht vorhanden. Bitte installieren Sie "
                       "Tarvolo neu.")
            .arg(QDir(m_modules).filePath(QString::fromLatin1(kArchiveModule.file)));
    QVERIFY2(shown.contains(expected), qPrintable(shown));
    QVERIFY2(shown.endsWith(u'|' + wuw_Deutsch().ExitButton), qPrintable(shown));
    // the old files as they were, nothing staged left, nothing set aside in the downloads
    QCOMPARE(testsupport::folderSnapshot(m_program), before);
    QVERIFY(
        !QFileInfo::exists(QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
                               .filePath(QStringLiteral("Tarvolo-2.0.0.0"))));
    QVERIFY(MessageBoxes::shown().isEmpty());
    QVERIFY(!ModuleLoader::isLoaded(kArchiveModule));
}

void TestUpdateArchiveModuleMissing::an_update_without_an_archive_still_installs()
{
    // a new program (one of this system that ends at once with 0) and a text file
    QFile program(QStringLiteral("/bin/true"));
    QVERIFY(program.open(QIODevice::ReadOnly));
    FtpPeer peer(update(*m_key, {{QStringLiteral("tarvolo"), program.readAll()},
                                 {QStringLiteral("liesmich.txt"), "neu\n"}}));
    QVERIFY2(peer.server->isReady(), qPrintable(peer.server->output()));

    const QString shown = runUpdate(peer);
    QVERIFY2(shown.endsWith(u'|' + wuw_Deutsch().RestartButton), qPrintable(shown));
    QFile installed(QDir(m_program).filePath(QStringLiteral("liesmich.txt")));
    QVERIFY(installed.open(QIODevice::ReadOnly));
    QCOMPARE(installed.readAll(), QByteArray("neu\n"));
    QVERIFY(MessageBoxes::shown().isEmpty());
}

QTEST_MAIN(TestUpdateArchiveModuleMissing)
#include "test_update_archive_module_missing.moc"
