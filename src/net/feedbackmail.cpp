/*
 * Checks and assembles a feedback mail before it is sent, and reads SMTP EHLO replies. compose
 * validates the sender, every recipient and the subject, then copies the fields, joins the body
 * with CR LF and reads any attachment. At the first problem it throws a MailError with a German
 * text. recipientList and envelopeAddress prepare address fields, while offersLogin and
 * offersExtension scan the reply lines, each of which must start with code 250.
 */
#include "net/feedbackmail.h"

#include "core/showntext.h"
#include "net/mailaddress.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace FeedbackMailer {

namespace {

// Picks a German reason for a failed open: a missing file gets one fixed text, a folder or an
// unreadable file gets "access denied", and anything else gets Qt's own error string.
QString openFailureReason(const QString &path, const QFile &file)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("Das System kann die angegebene Datei nicht finden.");
    if (info.isDir() || !info.isReadable())
        return QStringLiteral("Zugriff verweigert.");
    return file.errorString();
}

MailAttachment readAttachment(const QString &path)
{
    if (path.isEmpty())
        throw MailError(QStringLiteral("Datei \"\" kann nicht geöffnet werden. Es ist keine "
                                       "Datei für den Anhang angegeben."));
    QFile file(path);
    // Folders are refused here as well, and openFailureReason reports them as access denied.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw MailError(QStringLiteral("Datei \"%1\" kann nicht geöffnet werden. %2")
                            .arg(path, openFailureReason(path, file)));
    MailAttachment a;
    a.fileName = QFileInfo(path).fileName();
    a.data = file.readAll();
    // readAll returns whatever arrived, so this check catches a read that failed part-way.
    if (file.error() != QFileDevice::NoError)
        throw MailError(QStringLiteral("Datei \"%1\" kann nicht gelesen werden. %2")
                            .arg(path, file.errorString()));
    return a;
}

} // namespace

MailAddress checkedAddress(const QString &entry)
{
    QString problem;
    const std::optional<MailAddress> a = MailAddresses::parse(entry, &problem);
    if (!a)
        throw MailError(problem);
    return *a;
}

QStringList recipientList(const QString &supportMailbox, const QString &ownAddresses)
{
    // Joining with ";" lets a single splitList call separate both fields; an empty own field adds
    // nothing, and the support mailbox always stays first.
    return MailAddresses::splitList(ownAddresses.isEmpty() ? supportMailbox
                                                           : supportMailbox + u';' + ownAddresses);
}

QString envelopeAddress(const QString &entry)
{
    // An entry that parses gives its bare address. Otherwise the text between the last "<" and a
    // later ">" is used; for example, "Max <a@b" has no closing ">" and comes back whole, trimmed.
    if (const std::optional<MailAddress> a = MailAddresses::parse(entry, nullptr))
        return a->address;
    const qsizetype open = entry.lastIndexOf(u'<');
    const qsizetype close = entry.lastIndexOf(u'>');
    if (open >= 0 && close > open)
        return entry.mid(open + 1, close - open - 1).trimmed();
    return entry.trimmed();
}

QByteArray encodedSubject(const QString &subject)
{
    // Each continuation line starts with a blank, which folds the header between encoded words.
    return MailAddresses::encodedWords(subject).join("\r\n ");
}

ComposedMail compose(const FeedbackMail &mail)
{
    // The result is used only for its throw; out keeps the sender exactly as typed.
    checkedAddress(mail.sender);
    if (mail.recipients.isEmpty())
        throw MailError(QStringLiteral("Es ist kein Empfänger angegeben."));
    for (const QString &r : mail.recipients)
        checkedAddress(r);
    if (ShownText::hasHidden(mail.subject))
        throw MailError(QStringLiteral("Der Betreff \"%1\" enthält ein unzulässiges Steuerzeichen.")
                            .arg(ShownText::line(mail.subject)));
    ComposedMail out;
    out.sender = mail.sender;
    out.recipients = mail.recipients;
    out.subject = mail.subject;
    out.body = mail.bodyLines.join(QStringLiteral("\r\n"));
    // The attachment is read last, so an address or subject error fails before the file is
    // touched; an empty path throws in readAttachment.
    if (mail.attachmentPath)
        out.attachment = readAttachment(*mail.attachmentPath);
    return out;
}

bool offersLogin(const QStringList &ehloReply)
{
    for (const QString &line : ehloReply) {
        // Only lines of the form "250-…" or "250 …" count; mid(4) skips the code and the separator
        // after it.
        if (line.size() < 4 || !line.startsWith(QStringLiteral("250")))
            continue;
        const QString text = line.mid(4).trimmed().toUpper();
        // Accepts both "AUTH LOGIN PLAIN" and the "AUTH=LOGIN" form; the line is upper-cased
        // first, so "auth login" matches, while "AUTHX" does not.
        if (!text.startsWith(QStringLiteral("AUTH")) || text.size() < 5 ||
            (text[4] != u' ' && text[4] != u'='))
            continue;
        const QStringList mechanisms =
            text.mid(5).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (mechanisms.contains(QStringLiteral("LOGIN")))
            return true;
    }
    return false;
}

bool offersExtension(const QStringList &ehloReply, const QString &keyword)
{
    for (const QString &line : ehloReply) {
        if (line.size() < 4 || !line.startsWith(QStringLiteral("250")))
            continue;
        // Only the first word of each line is compared, ignoring case, so "250-SIZE 10240000"
        // matches "size" whatever parameters follow.
        if (line.mid(4).trimmed().section(u' ', 0, 0).compare(keyword, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace FeedbackMailer
