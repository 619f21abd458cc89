#include "net/modules/network/smtpsend.h"

#include "core/showntext.h"
#include "net/feedbackmail.h"
#include "net/mailaddress.h"
#include "net/modules/network/curltransfer.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <curl/curl.h>
#include <memory>

using FeedbackMailer::checkedAddress;
using FeedbackMailer::encodedSubject;
using FeedbackMailer::envelopeAddress;
using FeedbackMailer::offersExtension;
using FeedbackMailer::offersLogin;

namespace {

struct MimeFree
{
    void operator()(curl_mime *m) const { curl_mime_free(m); }
};
using CurlMime = std::unique_ptr<curl_mime, MimeFree>;

void append(CurlList &list, const QByteArray &line)
{
    curl_slist *grown = curl_slist_append(list.get(), line.constData());
    if (!grown)
        throw MailError(QStringLiteral("Nicht genügend Arbeitsspeicher."));
    list.release();
    list.reset(grown);
}

QByteArray serverUrl(const MailServerSettings &server)
{
    return CurlTransfer::url(QStringLiteral("smtp"), server.host, server.port);
}

// What the refused step was, by the command sent before the refusal.
QString refusedStep(const QByteArray &command, bool afterData)
{
    const QByteArray verb = command.left(command.indexOf(' ')).toUpper();
    if (command.isNull())
        return QStringLiteral("Der Mailserver hat die Verbindung abgelehnt: ");
    if (verb == "EHLO" || verb == "HELO")
        return QStringLiteral("Der Mailserver hat die Begrüßung abgelehnt: ");
    if (verb == "AUTH")
        return QStringLiteral("Die Anmeldung wurde abgelehnt: ");
    if (verb == "MAIL")
        return QStringLiteral("Der Mailserver hat den Absender abgelehnt: ");
    if (verb == "RCPT")
        return QStringLiteral("Der Mailserver hat den Empfänger abgelehnt: ");
    if (verb == "DATA" || afterData)
        return QStringLiteral("Der Mailserver hat die Nachricht abgelehnt: ");
    return QStringLiteral("Der Mailserver hat den Befehl %1 abgelehnt: ")
        .arg(ShownText::line(QString::fromLatin1(verb), 20));
}

// The dialogue with the server as it went: each command and the replies that followed it.
class Transcript
{
public:
    explicit Transcript(CurlTransfer &c)
    {
        c.onCommand([this](const QByteArray &line) {
            // the lines after AUTH (user, password) belong to the login
            if (!m_inAuth || line.startsWith("AUTH") || line.contains(' ')) {
                m_command = line.left(200);
                m_inAuth = line.toUpper().startsWith("AUTH");
            }
            m_replyLines.clear();
        });
        c.onReply([this](const QString &line) { reply(line); });
    }

    // The first refusal (a 4xx or 5xx reply) in German words: the step and the server's reply.
    QString refusal() const { return m_refusal; }

private:
    void reply(const QString &line)
    {
        if (!m_refusal.isEmpty())
            return;
        m_replyLines.append(line.left(500));
        if (line.size() > 3 && line[3] == u'-')
            return; // a multi-line reply goes on
        const QChar code = line.isEmpty() ? QChar() : line.front();
        if (code == u'3' && m_command.toUpper().startsWith("DATA"))
            m_afterData = true; // 354: the next reply answers the message itself
        else if ((code == u'4' || code == u'5') && !m_command.toUpper().startsWith("QUIT")) {
            QStringList texts;
            for (qsizetype i = 0; i < m_replyLines.size(); ++i)
                texts.append(i == 0 ? m_replyLines[i] : m_replyLines[i].mid(4));
            m_refusal = refusedStep(m_command, m_afterData) + ShownText::line(texts.join(u' '));
        }
        m_replyLines.clear();
    }

    QByteArray m_command; // null: nothing sent yet (the greeting)
    bool m_inAuth = false;
    bool m_afterData = false;
    QStringList m_replyLines;
    QString m_refusal;
};

// One connection to the mail server: where, how long at most, never reused.
void connectTo(CurlTransfer &c, const MailServerSettings &server, const QDeadlineTimer &bound)
{
    if (!c.isValid())
        throw MailError(QStringLiteral("Die Mail-Bibliothek kann nicht gestartet werden."));
    c.setUrl(serverUrl(server));
    const long remaining = long(qMax<qint64>(1, bound.remainingTime()));
    c.setTimeouts(std::min<long>(std::max(1, server.connectTimeoutMs), remaining),
                  std::max(1, server.replyTimeoutMs), remaining);
    // the wait for the reply to QUIT is bounded too
    c.setDeadline(remaining);
    curl_easy_setopt(c.handle(), CURLOPT_FORBID_REUSE, 1L);
}

// Empty on success, else the refused step in German with the server's reply, or the reason in
// German words; libcurl's own text goes into details only.
QString perform(CurlTransfer &c, QString *details)
{
    const Transcript transcript(c);
    CURLcode rc = c.perform();
    if (rc == CURLE_OK)
        return {};
    if (details)
        *details = ShownText::line(c.errorDetail(rc));
    if (const QString refusal = transcript.refusal(); !refusal.isEmpty())
        return refusal;
    if (rc == CURLE_ABORTED_BY_CALLBACK && c.deadlineExpired())
        rc = CURLE_OPERATION_TIMEDOUT;
    return QStringLiteral("Die Mail wurde nicht gesendet. ") + c.errorText(rc);
}

QByteArray messageId(const QString &sender)
{
    QString domain = QString::fromLatin1(QUrl::toAce(envelopeAddress(sender).section(u'@', 1)));
    if (domain.isEmpty())
        domain = QStringLiteral("localhost");
    return '<' + QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8() + '@' +
           domain.toUtf8() + '>';
}

} // namespace

QString smtpSend(const MailServerSettings &server, const ComposedMail &mail, QString *details)
{
    try {
        // the whole send, both connections and their goodbyes, within this bound
        const QDeadlineTimer bound(std::max(1, server.connectTimeoutMs) +
                                   4 * qint64(std::max(1, server.replyTimeoutMs)));
        const MailAddress sender = checkedAddress(mail.sender);
        QList<MailAddress> recipients;
        for (const QString &r : mail.recipients)
            recipients.append(checkedAddress(r));

        // The greeting and the EHLO reply tell whether to log in; libcurl cannot be told
        // "LOGIN if offered, else none" for one connection, so a first one only asks.
        bool login = false;
        {
            CurlTransfer probe;
            connectTo(probe, server, bound);
            curl_easy_setopt(probe.handle(), CURLOPT_CONNECT_ONLY, 1L);
            if (QString error = perform(probe, details); !error.isEmpty())
                return error;
            login = offersLogin(probe.replies());
            // an address with more than ASCII before the "@" only to a server that says it
            // takes such addresses; libcurl then announces it (SMTPUTF8)
            if (!offersExtension(probe.replies(), QStringLiteral("SMTPUTF8"))) {
                for (const MailAddress &a : QList<MailAddress>{sender} + recipients) {
                    if (a.hasNonAsciiLocalPart())
                        return QStringLiteral(
                                   "Die Adresse \"%1\" enthält vor dem \"@\" Umlaute oder andere "
                                   "Zeichen außerhalb von ASCII. Der Mailserver nimmt solche "
                                   "Adressen nicht an (er bietet SMTPUTF8 nicht an); es wurde "
                                   "nichts gesendet.")
                            .arg(ShownText::line(a.address, 200));
                }
            }
        }

        CurlTransfer c;
        connectTo(c, server, bound);
        CURL *curl = c.handle();
        const QByteArray user = server.user.toUtf8();
        const QByteArray password = server.password.toUtf8();
        if (login) {
            curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
            curl_easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
        }
        const QByteArray from = sender.envelope();
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
        CurlList rcpt;
        for (const MailAddress &r : std::as_const(recipients))
            append(rcpt, r.envelope());
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt.get());

        CurlList headers;
        append(headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8());
        append(headers, "From: " + MailAddresses::headerValue({sender}, 4));
        append(headers, "To: " + MailAddresses::headerValue(recipients, 2));
        append(headers, "Subject: " + encodedSubject(mail.subject));
        append(headers, "Message-ID: " + messageId(mail.sender));
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());

        // multipart/mixed: the text first, then the screenshot
        CurlMime mime(curl_mime_init(curl));
        const QByteArray body = mail.body.toUtf8();
        curl_mimepart *text = curl_mime_addpart(mime.get());
        curl_mime_data(text, body.constData(), static_cast<size_t>(body.size()));
        curl_mime_type(text, "text/plain; charset=UTF-8");
        curl_mime_encoder(text, "quoted-printable");
        QByteArray fileName;
        if (mail.attachment) {
            fileName = mail.attachment->fileName.toUtf8();
            curl_mimepart *file = curl_mime_addpart(mime.get());
            curl_mime_data(file, mail.attachment->data.constData(),
                           static_cast<size_t>(mail.attachment->data.size()));
            curl_mime_filename(file, fileName.constData());
            curl_mime_type(file, "application/octet-stream");
            curl_mime_encoder(file, "base64");
        }
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.get());
        return perform(c, details);
    } catch (const MailError &e) {
        return e.text();
    }
}
