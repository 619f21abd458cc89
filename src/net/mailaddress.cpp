/*
 * Splits, checks and encodes mail addresses. splitList cuts a typed list into entries. parse takes
 * one entry apart into display name and address and checks the address with addressProblem.
 * headerValue and encodedWords turn parsed addresses and texts into folded header bytes. Domains
 * go through QUrl::toAce both for checking and for output, while local parts stay as typed, in
 * UTF-8. Refusals come back as German sentences.
 */
#include "net/mailaddress.h"

#include "core/showntext.h"

#include <QUrl>
#include <algorithm>

namespace {

bool isAscii(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The characters of a plain (unquoted) local part besides letters, digits and the dot.
bool isAtomSpecial(QChar c)
{
    static const QString allowed = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    return allowed.contains(c);
}

QString refused(const QString &entry, const QString &why)
{
    // Builds the sentence parse hands back: the entry, passed through ShownText::line, followed by
    // the reason.
    return QStringLiteral("Die Adresse \"%1\" ist keine gültige Mail-Adresse: %2")
        .arg(ShownText::line(entry, 200), why);
}

// Display name without its quotes and escapes.
QString unquoted(QString name)
{
    name = name.trimmed();
    // Only a name quoted at both ends is unescaped. A backslash is dropped and the character after
    // it kept, except a backslash just before the closing quote, which stays; for example, "\"Max
    // \\\"M\\\"\"" becomes Max "M".
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) {
        QString out;
        for (qsizetype i = 1; i + 1 < name.size(); ++i) {
            if (name[i] == u'\\' && i + 2 < name.size())
                ++i;
            out += name[i];
        }
        return out;
    }
    return name;
}

QString aceDomain(const QString &domain)
{
    // QUrl::toAce gives an empty array for a domain it cannot convert, and addressProblem treats
    // that as invalid.
    return QString::fromLatin1(QUrl::toAce(domain));
}

// Why the address is none, or empty.
QString addressProblem(const QString &a)
{
    if (a.isEmpty())
        return QStringLiteral("Es steht keine Adresse darin.");
    // The 254-character limit applies to the address as typed, before the domain is converted.
    if (a.size() > 254)
        return QStringLiteral("Sie ist länger als 254 Zeichen.");
    for (QChar c : a) {
        if (c.isSpace())
            return QStringLiteral("Sie enthält ein Leerzeichen.");
        if (c == u'<' || c == u'>')
            return QStringLiteral("Sie enthält \"<\" oder \">\" an falscher Stelle.");
    }
    const qsizetype at = a.lastIndexOf(u'@');
    if (at < 0)
        return QStringLiteral("Das \"@\" fehlt.");
    // Comparing the first and last "@" refuses any second "@", even one inside quotes.
    if (a.indexOf(u'@') != at)
        return QStringLiteral("Sie enthält mehr als ein \"@\".");
    const QString local = a.left(at);
    const QString domain = a.mid(at + 1);
    if (local.isEmpty())
        return QStringLiteral("Vor dem \"@\" steht nichts.");
    if (local.size() > 64)
        return QStringLiteral("Vor dem \"@\" stehen mehr als 64 Zeichen.");
    if (local.startsWith(u'.') || local.endsWith(u'.') || local.contains(QStringLiteral("..")))
        return QStringLiteral("Ein Punkt vor dem \"@\" steht an falscher Stelle.");
    for (QChar c : local) {
        // Non-ASCII characters must be letters or digits: "ü" passes, while "€" fails, as does any
        // ASCII mark outside the dot and isAtomSpecial, such as "(".
        if (!(c.isLetterOrNumber() || c == u'.' || isAtomSpecial(c) || c.unicode() >= 0x80) ||
            (c.unicode() >= 0x80 && !c.isLetterOrNumber()))
            return QStringLiteral("Das Zeichen \"%1\" ist vor dem \"@\" nicht erlaubt.")
                .arg(ShownText::line(QString(c)));
    }
    if (domain.isEmpty())
        return QStringLiteral("Nach dem \"@\" steht kein Domänenname.");
    const QString ace = aceDomain(domain);
    // The checks run on the ASCII form, so "müller.de" is judged by its "xn--" label. Each label
    // must be 1..63 ASCII letters, digits or hyphens, with no hyphen at either end. A single label
    // such as "a@localhost" passes, and the message names the domain as typed.
    bool ok = !ace.isEmpty() && !ace.startsWith(u'.') && !ace.endsWith(u'.') &&
              !ace.contains(QStringLiteral(".."));
    for (const QString &label : ace.split(u'.')) {
        ok = ok && !label.isEmpty() && label.size() <= 63 && !label.startsWith(u'-') &&
             !label.endsWith(u'-');
        for (QChar c : label)
            ok = ok && c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'-');
    }
    if (!ok)
        return QStringLiteral("Der Domänenname \"%1\" ist ungültig.").arg(ShownText::line(domain));
    return {};
}

// Display names that need no quotes: letters, digits, blanks and a few harmless marks.
bool isPlainPhrase(QStringView name)
{
    for (QChar c : name) {
        // Blanks are allowed so that headerValue can break the name at them; a dot, comma, quote
        // or parenthesis forces quotes, so "Dr. Max" ends up quoted.
        if (!(c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' || c == u'!' ||
              c == u'#' || c == u'$' || c == u'%' || c == u'&' || c == u'\'' || c == u'*' ||
              c == u'+' || c == u'/' || c == u'=' || c == u'?' || c == u'^' || c == u'`' ||
              c == u'{' || c == u'|' || c == u'}' || c == u'~'))
            return false;
    }
    return true;
}

} // namespace

QByteArray MailAddress::envelope() const
{
    // Expects an address that parse accepted, with exactly one "@"; only the part after it is
    // converted.
    const qsizetype at = address.lastIndexOf(u'@');
    return address.left(at).toUtf8() + '@' + QUrl::toAce(address.mid(at + 1));
}

bool MailAddress::hasNonAsciiLocalPart() const
{
    return !isAscii(QStringView(address).left(address.lastIndexOf(u'@')));
}

namespace MailAddresses {

QStringList splitList(const QString &list)
{
    QStringList out;
    QString current;
    bool quoted = false;
    int angle = 0;
    int comment = 0;
    auto flush = [&] {
        const QString t = current.trimmed();
        if (!t.isEmpty())
            out.append(t);
        current.clear();
    };
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list[i];
        // Inside quotes or a comment, a backslash and the next character are copied together, so
        // an escaped quote or parenthesis changes no state.
        if ((quoted || comment > 0) && c == u'\\' && i + 1 < list.size()) {
            current += c;
            current += list[++i];
            continue;
        }
        if (c == u'"' && comment == 0)
            quoted = !quoted;
        else if (!quoted && c == u'(')
            ++comment;
        else if (!quoted && c == u')' && comment > 0)
            --comment;
        else if (!quoted && comment == 0 && c == u'<')
            ++angle;
        else if (!quoted && comment == 0 && c == u'>' && angle > 0)
            --angle;
        else if (!quoted && comment == 0 && angle == 0 && (c == u',' || c == u';')) {
            flush();
            continue;
        }
        current += c;
    }
    // The last entry has no separator after it; a list of only separators and blanks gives an
    // empty list.
    flush();
    return out;
}

std::optional<MailAddress> parse(const QString &entry, QString *problem)
{
    QString dummy;
    if (!problem)
        problem = &dummy;
    // Control characters are refused before anything else, so they can never reach a header.
    if (ShownText::hasHidden(entry)) {
        *problem = QStringLiteral("Die Adresse \"%1\" enthält ein unzulässiges Steuerzeichen.")
                       .arg(ShownText::line(entry, 200));
        return std::nullopt;
    }
    // the last "<" outside quotes opens the address
    qsizetype open = -1;
    bool quoted = false;
    // open keeps the first "<" outside quotes, and inside quotes a backslash skips the character
    // after it.
    for (qsizetype i = 0; i < entry.size(); ++i) {
        if (entry[i] == u'\\' && quoted)
            ++i;
        else if (entry[i] == u'"')
            quoted = !quoted;
        else if (entry[i] == u'<' && !quoted && open < 0)
            open = i;
    }
    // An unpaired quote anywhere in the entry makes it fail.
    if (quoted) {
        *problem = refused(entry, QStringLiteral("Ein Anführungszeichen wird nicht geschlossen."));
        return std::nullopt;
    }
    MailAddress a;
    if (open >= 0) {
        const qsizetype close = entry.indexOf(u'>', open);
        if (close < 0 || !entry.mid(close + 1).trimmed().isEmpty()) {
            *problem =
                refused(entry, QStringLiteral("Sie enthält \"<\" oder \">\" an falscher Stelle."));
            return std::nullopt;
        }
        a.displayName = unquoted(entry.left(open));
        a.address = entry.mid(open + 1, close - open - 1).trimmed();
    } else {
        a.address = entry.trimmed();
    }
    if (const QString why = addressProblem(a.address); !why.isEmpty()) {
        *problem = refused(entry, why);
        return std::nullopt;
    }
    return a;
}

QByteArrayList encodedWords(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // 39 bytes give 52 base64 characters; with the 12 characters of "=?UTF-8?B?" and "?=", each
    // word is 64 long.
    constexpr qsizetype chunk = 39; // 52 characters of base64: each word below 75
    QByteArrayList words;
    qsizetype pos = 0;
    while (pos < utf8.size()) {
        qsizetype end = std::min(pos + chunk, utf8.size());
        // never split a character's bytes between two words
        while (end < utf8.size() && end > pos + 1 && (uchar(utf8[end]) & 0xC0) == 0x80)
            --end;
        words.append("=?UTF-8?B?" + utf8.mid(pos, end - pos).toBase64() + "?=");
        pos = end;
    }
    return words;
}

QByteArray headerValue(const QList<MailAddress> &addresses, int headerNameLength)
{
    // the pieces that may stand at the start of a folded line, each with its separator
    QByteArrayList pieces;
    // A name becomes encoded words when it holds non-ASCII, single words when it is a plain
    // phrase, and one quoted string otherwise. The address follows as its own piece, in angle
    // brackets only when a name exists, with a comma when another address follows.
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        const MailAddress &a = addresses[i];
        const QString name = a.displayName.trimmed();
        if (!name.isEmpty()) {
            if (!isAscii(name)) {
                pieces += encodedWords(name);
            } else if (isPlainPhrase(name)) {
                for (const QString &word : name.split(u' ', Qt::SkipEmptyParts))
                    pieces.append(word.toLatin1());
            } else {
                QByteArray q = name.toLatin1();
                q.replace("\\", "\\\\").replace("\"", "\\\"");
                pieces.append('"' + q + '"');
            }
        }
        QByteArray address = a.address.left(a.address.lastIndexOf(u'@')).toUtf8() + '@' +
                             QUrl::toAce(a.address.mid(a.address.lastIndexOf(u'@') + 1));
        if (!name.isEmpty())
            address = '<' + address + '>';
        if (i + 1 < addresses.size())
            address += ',';
        pieces.append(address);
    }
    QByteArray out;
    // Starts from the header name plus ": "; for "To" that is 4.
    qsizetype lineLength = headerNameLength + 2; // "To: "
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QByteArray &p = pieces[i];
        if (i > 0) {
            // A piece that would push the line past 78 starts a folded line beginning with one
            // blank; a single piece longer than that still stays whole on its line.
            if (lineLength + 1 + p.size() > 78) {
                out += "\r\n ";
                lineLength = 1;
            } else {
                out += ' ';
                ++lineLength;
            }
        }
        out += p;
        lineLength += p.size();
    }
    return out;
}

} // namespace MailAddresses
