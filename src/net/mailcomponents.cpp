#include "net/mailcomponents.h"

#include "net/networkmodule.h"

MailClient::MailClient(const MailServerSettings &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("IdSMTP1"));
}

QString MailClient::send(const ComposedMail &mail, QString *details) const
{
    return FeedbackMailer::send(m_settings, mail, details);
}

MailMessage::MailMessage(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("IdMessage1"));
}

// Here rather than beside the composing: the network module links that part in, and only the
// send reaches for the module.
QString FeedbackMailer::send(const MailServerSettings &server, const ComposedMail &mail,
                             QString *details)
{
    QString error;
    NetworkModule *network = networkModule(&error);
    if (!network)
        return error;
    return network->sendMail(server, mail, details);
}
