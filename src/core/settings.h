#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <functional>

// Where the feedback mail goes: the SMTP server, its account and time-outs.
struct MailServerSettings
{
    QString host;
    int port = 25;
    QString user;
    QString password;
    QString supportMailbox; // sender and first recipient of every feedback mail
    int connectTimeoutMs = 15000;
    int replyTimeoutMs = 30000;
};

// Where the update check asks: the FTP server, its account, the files there and the time-outs.
struct UpdateServerSettings
{
    QString host;
    int port = 21;
    QString user;
    QString password;
    QString ftpDirectory = QStringLiteral("/");
    QString controlFile = QStringLiteral("/Tarvolo.INF");
    QString localFile;            // the program file whose stamp is compared
    int connectTimeoutMs = 10000; // at most 10 s
    int totalTimeoutMs = 30000;   // the whole check

    // An update run (the wizard's download and install):
    QString publicKey; // base64 of the Ed25519 key its control file is signed with; empty: none
    qint64 maxUpdateBytes = qint64(1) << 30;        // downloaded and unpacked together
    qint64 freeSpaceMarginBytes = qint64(64) << 20; // left free on the program folder's disk
    int lowSpeedBytesPerSecond = 1024; // slower than this for lowSpeedTimeMs ends a download
    int lowSpeedTimeMs = 30000;
    int runTimeoutMs = 30 * 60 * 1000; // the whole run
    int versionStartTimeoutMs = 5000;  // the new program file's trial start with --version
};

// Everything the program is built with; main.cpp passes the build-time defaults, tests their
// own loopback servers, short time-outs, a fixed clock and folders.
struct StartupSettings
{
    QString programFile; // the running executable unless a test names another

    // The file named on the command line (absolute); empty: none.
    QString documentPath;
    // Where the recovery copy and the recent-files list are kept; empty: the XDG folders (tests
    // give folders of their own).
    QString recoveryFolder;
    QString recentFilesFile;

    UpdateServerSettings update; // its local file is the program file
    bool startUpdateCheck = true;
    QString updateReportUrl; // the form post after an update run; empty: none

    MailServerSettings mail;

    QUrl website;

    // The about dialog plays Hilfedatei/pelvar.avi; false names no video at all (GUI tests that
    // do not test the video start no player).
    bool helpVideo = true;

    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    static StartupSettings defaults();
};
