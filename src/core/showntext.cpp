/*
 * Turns text from outside into bounded, visible lines for display. The private next() walks the
 * text by code point and joins surrogate pairs; isHidden() classifies each code point, and line()
 * rebuilds one line from pieces (a tab as a blank, a hidden character as a "<U+XXXX>" code) and
 * cuts it with an ellipsis. lines() and text() apply line() to many lines, cap how many are shown,
 * and add the omittedLines() note for the rest; text() first splits at line feeds.
 */
#include "core/showntext.h"

#include <QLocale>

namespace ShownText {

namespace {

// The code point at i (a lone surrogate as U+FFFD); i moves past it.
char32_t next(QStringView text, qsizetype &i)
{
    // i must be below text.size() on entry; every caller keeps this by looping while i < size.
    const QChar c = text[i++];
    if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i++]);
    // Reached by a high surrogate at the end or before a non-low unit, and by a lone low
    // surrogate.
    if (c.isSurrogate())
        return 0xFFFD;
    return c.unicode();
}

} // namespace

bool isHidden(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

bool hasHidden(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        if (isHidden(next(text, i)))
            return true;
    }
    return false;
}

QString line(QStringView text, qsizetype maxLength)
{
    const QChar ellipsis(0x2026);
    QString out;
    out.reserve(qMin(text.size(), maxLength) + 8);
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = next(text, i);
        QString piece;
        // A tab is tested before isHidden(), which would otherwise turn 0x09 into "<U+0009>". A
        // hidden code point is padded to four hex digits: 0x7 becomes "<U+0007>".
        if (c == u'\t')
            piece = QStringLiteral(" ");
        else if (isHidden(c)) // as a code: the fonts in use lack the control pictures
            piece = QStringLiteral("<U+") +
                    QString::number(uint(c), 16).toUpper().rightJustified(4, u'0') + u'>';
        else
            piece = QString::fromUcs4(&c, 1);
        // A piece is dropped whole when it would leave no room for the ellipsis, unless it is the
        // last piece and fits exactly. With maxLength 5, "abcde" stays whole, while "abcdef" gives
        // "abcd…". Sizes count UTF-16 units. A maxLength of 0 or less gives just the ellipsis.
        if (out.size() + piece.size() > maxLength - 1 &&
            (i < text.size() || out.size() + piece.size() > maxLength)) {
            // cut: room for the ellipsis, never half a placeholder or half a pair
            out += ellipsis;
            return out;
        }
        out += piece;
    }
    return out;
}

QString omittedLines(qsizetype n)
{
    // Any other count, 0 included, takes the plural form, formatted with German digit grouping:
    // 1234 gives "1.234".
    return n == 1 ? QStringLiteral("… 1 weitere Zeile wird nicht angezeigt.")
                  : QStringLiteral("… %1 weitere Zeilen werden nicht angezeigt.")
                        .arg(QLocale(QLocale::German).toString(n));
}

QStringList lines(const QStringList &text, qsizetype maxLines)
{
    QStringList out;
    // A negative maxLines counts as 0, so only the note is left.
    const qsizetype shown = qMin(text.size(), qMax<qsizetype>(0, maxLines));
    out.reserve(shown + 1);
    for (qsizetype i = 0; i < shown; ++i)
        out.append(line(text.at(i)));
    if (text.size() > shown)
        out.append(omittedLines(text.size() - shown));
    return out;
}

QString text(QStringView all, qsizetype maxLines, qsizetype maxLineLength)
{
    // "a\nb\n" gives two lines, not a third empty one; an empty text still gives one empty line.
    if (all.endsWith(u'\n'))
        all.chop(1); // a final line break starts no line of its own
    QStringList shown;
    qsizetype total = 0;
    qsizetype from = 0;
    for (;;) {
        qsizetype end = all.indexOf(u'\n', from);
        const bool last = end < 0;
        if (last)
            end = all.size();
        // Lines past maxLines are only counted, never built.
        if (total < maxLines) {
            QStringView piece = all.mid(from, end - from);
            // Drops the carriage return of a CRLF line ending.
            if (piece.endsWith(u'\r'))
                piece.chop(1);
            shown.append(line(piece, maxLineLength)); // stops at its bound, however long
        }
        ++total;
        if (last)
            break;
        from = end + 1;
    }
    // Five lines with maxLines 3 add the note for 2.
    if (total > shown.size())
        shown.append(omittedLines(total - shown.size()));
    return shown.join(u'\n');
}

} // namespace ShownText
