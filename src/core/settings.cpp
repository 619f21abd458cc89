/*
 * Fills the start-up settings with values fixed at build time by the macros of build_config.h,
 * plus the running executable as the program file. Every field not set here keeps the default from
 * its struct: the time-outs, empty folders and document path, and the current clock.
 */
#include "core/settings.h"

#include "build_config.h"

#include <QCoreApplication>

StartupSettings StartupSettings::defaults()
{
    StartupSettings s;
    s.programFile = QCoreApplication::applicationFilePath();
    s.update.host = QStringLiteral(TARVOLO_UPDATE_HOST);
    s.update.port = TARVOLO_UPDATE_PORT;
    s.update.user = QStringLiteral(TARVOLO_UPDATE_USER);
    s.update.password = QStringLiteral(TARVOLO_UPDATE_PASSWORD);
    s.update.publicKey = QStringLiteral(TARVOLO_UPDATE_PUBLIC_KEY);
    s.updateReportUrl = QStringLiteral(TARVOLO_UPDATE_REPORT_URL);
    s.mail.host = QStringLiteral(TARVOLO_MAIL_HOST);
    s.mail.port = TARVOLO_MAIL_PORT;
    s.mail.user = QStringLiteral(TARVOLO_MAIL_USER);
    s.mail.password = QStringLiteral(TARVOLO_MAIL_PASSWORD);
    s.mail.supportMailbox = QStringLiteral(TARVOLO_SUPPORT_MAILBOX);
    s.website = QUrl(QStringLiteral(TARVOLO_WEBSITE));
    return s;
}
