/*
 * Parses an update's control file, an INI-like text of [sections] with key=value lines, into a
 * ControlFile. readSections first collects lowercase section and key names with trimmed values,
 * and stops at the first malformed line. parse then checks [Version], the optional file names in
 * [WhatsNew] and [License], and the numbered entries of [Files]. Any failure returns no value and
 * leaves a German reason in error. Every file name must be plain, so it cannot point outside its
 * folder.
 */
#include "core/controlfile.h"

#include "core/showntext.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// A server's text shown in a status line: one line, bounded.
QString quoted(const QString &s)
{
    // Passes the value through ShownText::line with a bound of 60 before quoting it.
    return u'"' + ShownText::line(s, 60) + u'"';
}

// A name that stays inside its folder: no separators, no "..", nothing invisible.
bool isPlainName(const QString &name)
{
    if (name.isEmpty() || name.size() > 200 || name == u"." || name == u"..")
        return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':')
            return false;
    return !ShownText::hasHidden(name);
}

using Sections = QHash<QString, QHash<QString, QString>>;

// The line without its comment: ";" or "#" at the start of the line or after a blank, so a
// value may carry a note behind it ("Number=2.0.0.0   ; four numbers") and still hold a ";" or
// "#" of its own ("Text=C#").
QStringView withoutComment(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        // In "Text=C#" the "#" stays because the character before it is "C", not a blank; a ";" at
        // the start of a line makes the whole line a comment.
        if ((line[i] == u';' || line[i] == u'#') &&
            (i == 0 || line[i - 1] == u' ' || line[i - 1] == u'\t'))
            return line.left(i);
    }
    return line;
}

bool readSections(const QString &text, Sections &sections, QString *error)
{
    QString current;
    int lineNo = 0;
    for (QStringView raw : QStringView(text).split(u'\n')) {
        ++lineNo;
        // Trimmed before, so that an indented ";" counts as the line start, and again after, so
        // that the blanks before a trailing note go.
        const QString line = withoutComment(raw.trimmed()).trimmed().toString();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'[')) {
            // "[]" fails the size check; "[ ]" passes it but yields an empty name, so the key
            // lines that follow are refused as being outside a section.
            if (!line.endsWith(u']') || line.size() < 3) {
                *error = QStringLiteral("Zeile %1 ist keine Abschnittsüberschrift").arg(lineNo);
                return false;
            }
            // Section names are matched in lowercase, so [Version] and [VERSION] are the same; a
            // repeated header reopens its section and keeps the keys already read.
            current = line.mid(1, line.size() - 2).trimmed().toLower();
            // Creates the section even when no key follows.
            sections[current];
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // eq is −1 when there is no "=" and 0 for an empty key; both are errors. A repeated key
        // keeps its last value.
        if (eq <= 0 || current.isEmpty()) {
            *error =
                QStringLiteral("Zeile %1 ist kein Schlüssel=Wert in einem Abschnitt").arg(lineNo);
            return false;
        }
        sections[current][line.left(eq).trimmed().toLower()] = line.mid(eq + 1).trimmed();
    }
    return true;
}

} // namespace

std::optional<ControlFile> ControlFile::parse(const QByteArray &data, QString *error)
{
    // Callers may pass null for error; the message then goes to a local string and is dropped.
    QString dummy;
    if (!error)
        error = &dummy;
    // A NUL byte means binary data, which is refused before any decoding.
    if (data.contains('\0')) {
        *error = QStringLiteral("keine Textdatei");
        return std::nullopt;
    }
    QString text = QString::fromUtf8(data);
    // A byte order mark would otherwise stay in front of the first line and make its "[" check
    // fail.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    Sections sections;
    if (!readSections(text, sections, error))
        return std::nullopt;

    ControlFile cf;
    const auto version = sections.value(QStringLiteral("version"));
    const QString number = version.value(QStringLiteral("number"));
    if (number.isEmpty()) {
        *error = QStringLiteral("keine Versionsnummer in [Version]");
        return std::nullopt;
    }
    const auto parsed = FourNumbers::parse(number);
    if (!parsed) {
        *error =
            QStringLiteral("Versionsnummer %1 besteht nicht aus vier Zahlen").arg(quoted(number));
        return std::nullopt;
    }
    cf.version = *parsed;
    // Without a "text" key, the number itself is shown.
    cf.versionText = ShownText::line(version.value(QStringLiteral("text"), number));
    cf.date = version.value(QStringLiteral("date"));

    const QString whatsNew =
        sections.value(QStringLiteral("whatsnew")).value(QStringLiteral("file"));
    if (!whatsNew.isEmpty() && !isPlainName(whatsNew)) {
        *error = QStringLiteral("Neuigkeiten-Datei %1 ist kein einfacher Dateiname")
                     .arg(quoted(whatsNew));
        return std::nullopt;
    }
    cf.whatsNewFile = whatsNew;

    const QString license = sections.value(QStringLiteral("license")).value(QStringLiteral("file"));
    if (!license.isEmpty() && !isPlainName(license)) {
        *error =
            QStringLiteral("Lizenz-Datei %1 ist kein einfacher Dateiname").arg(quoted(license));
        return std::nullopt;
    }
    cf.licenseFile = license;

    const auto files = sections.value(QStringLiteral("files"));
    // A missing count means no files; the upper limit caps the loop below at 1000 entries.
    const QString countText = files.value(QStringLiteral("count"), QStringLiteral("0"));
    bool ok = false;
    const int count = countText.toInt(&ok);
    if (!ok || count < 0 || count > 1000) {
        *error =
            QStringLiteral("Dateianzahl %1 ist keine Zahl von 0 bis 1000").arg(quoted(countText));
        return std::nullopt;
    }
    for (int i = 1; i <= count; ++i) {
        File f;
        // Looks up file1 … fileN in lowercase, as readSections stored them; a missing entry reads
        // as empty and fails isPlainName.
        f.name = files.value(QStringLiteral("file%1").arg(i));
        if (!isPlainName(f.name)) {
            *error = QStringLiteral("File%1 %2 ist kein einfacher Dateiname")
                         .arg(QString::number(i), quoted(f.name));
            return std::nullopt;
        }
        const QString size = files.value(QStringLiteral("size%1").arg(i));
        // Size and hash are optional for each file; when a key is absent, its field keeps the
        // value File starts with.
        if (!size.isEmpty()) {
            f.size = size.toLongLong(&ok);
            if (!ok || f.size < 0) {
                *error = QStringLiteral("Size%1 %2 ist keine Dateigröße")
                             .arg(QString::number(i), quoted(size));
                return std::nullopt;
            }
        }
        const QString hash = files.value(QStringLiteral("sha256%1").arg(i));
        if (!hash.isEmpty()) {
            static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
            if (!hex.match(hash).hasMatch()) {
                // quoted in full: a hash one digit short must show as such
                *error = QStringLiteral("Sha256%1 \"%2\" sind keine 64 Hexadezimalziffern")
                             .arg(QString::number(i), ShownText::line(hash, 100));
                return std::nullopt;
            }
            // Either case of hex digit is accepted, and the hash is stored as 32 raw bytes, not as
            // text.
            f.sha256 = QByteArray::fromHex(hash.toLatin1());
        }
        cf.files.append(f);
    }
    return cf;
}
