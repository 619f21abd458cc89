#pragma once

#include "core/settings.h"
#include "net/mailaddress.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

// The feedback mail without any window: composing, checking and sending over SMTP (libcurl, in
// the network module).

// A mail as the page describes it.
struct FeedbackMail
{
    QString sender;
    QStringList recipients;
    QString subject;
    QStringList bodyLines;
    std::optional<QString> attachmentPath; // set: this file goes along (an empty path fails)
};

struct MailAttachment
{
    QString fileName; // without folder
    QByteArray data;
};

// A mail checked and ready to go out: the attachment is already read.
struct ComposedMail
{
    QString sender;
    QStringList recipients;
    QString subject;
    QString body; // the lines joined with CR LF
    std::optional<MailAttachment> attachment;
};

// An error whose text is shown to the user as it is.
class MailError : public std::runtime_error
{
public:
    explicit MailError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text)
    {
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

namespace FeedbackMailer {

// The recipients: the support mailbox first, then every entry of the own field, entries split
// at ";" or "," as a mail program splits them (not inside quotes, "<...>" or a comment), blank
// entries skipped.
QStringList recipientList(const QString &supportMailbox, const QString &ownAddresses);

// The address the envelope uses: the part inside "<...>" when there is one, else the entry.
QString envelopeAddress(const QString &entry);

// Reads the entry as one address; throws MailError naming it when it is none.
MailAddress checkedAddress(const QString &entry);

// "=?UTF-8?B?...?=" words, folded, so that umlauts and every blank arrive unchanged.
QByteArray encodedSubject(const QString &subject);

// Checks every address (one address each: no blanks, "<" or ">" in it, one "@", a valid domain)
// and the subject (no CR, LF or other control characters) and reads the attachment fully,
// before anything is sent. Throws MailError naming what is wrong.
ComposedMail compose(const FeedbackMail &mail);

// Whether an EHLO reply (its lines, with codes) names LOGIN among the AUTH mechanisms.
bool offersLogin(const QStringList &ehloReply);
// Whether an EHLO reply names the extension (for example "SMTPUTF8").
bool offersExtension(const QStringList &ehloReply, const QString &keyword);

// Sends one mail and closes the connection again. Logs in with LOGIN when the server offers
// it, else sends without login. Everything, the goodbye included, ends within the connect
// time-out plus four reply time-outs. Returns an empty text on success, else in German the step
// the server refused with its reply ("Der Mailserver hat den Empfänger abgelehnt: 550 ..."), or
// the reason from the one table of transfer errors; libcurl's own words go into details (for a
// message box's "Details anzeigen…"), never into the text. Safe to call from a worker thread,
// and meant to be: it loads the network module on the calling thread (when that cannot be
// loaded, the text is the German message naming it).
QString send(const MailServerSettings &server, const ComposedMail &mail,
             QString *details = nullptr);

} // namespace FeedbackMailer
