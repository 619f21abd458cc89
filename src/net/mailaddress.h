#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Mail addresses as a mail program reads them from a typed field: a list whose entries are
// separated by "," or ";" (not inside quotes, angle brackets or a comment in parentheses), each
// entry an address or "Display Name <address>".
struct MailAddress
{
    QString displayName; // without its quotes; empty: none
    QString address;     // local part "@" domain, as typed

    // The address as it goes into the envelope: the domain in its ASCII form (umlauts as
    // "xn--…"); the local part as it stands.
    QByteArray envelope() const;
    // Whether the local part holds anything but ASCII (which needs a server with SMTPUTF8).
    bool hasNonAsciiLocalPart() const;
};

namespace MailAddresses {

// The entries of a list, trimmed, blank ones left out; nothing is checked here.
QStringList splitList(const QString &list);

// Reads one entry; on failure returns nothing and says why, in German, in *problem (a
// sentence naming the entry).
std::optional<MailAddress> parse(const QString &entry, QString *problem);

// The value of a To: or From: header: display names RFC 2047-encoded where they need it (or
// quoted), lines folded before 78 characters.
QByteArray headerValue(const QList<MailAddress> &addresses, int headerNameLength);

// "=?UTF-8?B?…?=" words of at most 75 characters, never splitting a character.
QByteArrayList encodedWords(const QString &text);

} // namespace MailAddresses
