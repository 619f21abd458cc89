#include "support/testsettings.h"

#include "support/servers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>

namespace testsupport {

StartupSettings quietSettings()
{
    StartupSettings s = testSettings();
    s.startUpdateCheck = false;
    return s;
}

void pinGermanLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

StartupSettings testSettings()
{
    pinGermanLocale();
    StartupSettings s = StartupSettings::defaults();
    s.programFile = QStringLiteral(TARVOLO_EXECUTABLE);
    s.update.host = QStringLiteral("127.0.0.1");
    s.update.port = closedPort();
    s.update.connectTimeoutMs = 2000;
    s.update.totalTimeoutMs = 5000;
    s.mail.host = QStringLiteral("127.0.0.1");
    s.mail.port = closedPort();
    s.mail.connectTimeoutMs = 2000;
    s.mail.replyTimeoutMs = 2000;
    s.website = QUrl();
    s.helpVideo = false; // a test of the video asks for it
    // recovery copies and recent files of the tests stay out of the user's folders, and out of
    // the temporary folder, which some tests watch
    static QTemporaryDir kept(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/test-documents-XXXXXX"));
    s.recoveryFolder = kept.filePath(QStringLiteral("state"));
    s.recentFilesFile = kept.filePath(QStringLiteral("config/zuletzt.json"));
    s.now = [] { return QDateTime(QDate(2026, 12, 11), QTime(12, 0, 0)); };
    return s;
}

} // namespace testsupport
