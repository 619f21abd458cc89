#include "net/mailcomponents.h"

#include "net/curlsetup.h"

MailClient::MailClient(const MailServerSettings &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("IdSMTP1"));
    // on the GUI thread, before any worker sends
    initCurlOnce();
}

QString MailClient::send(const ComposedMail &mail, QString *details) const
{
    return FeedbackMailer::send(m_settings, mail, details);
}

MailMessage::MailMessage(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("IdMessage1"));
}
