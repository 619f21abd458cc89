#pragma once

#include <QString>
#include <QStringList>

// Text from outside (a server's reply, a control file, a typed address) as the windows may show
// it: one line, nothing invisible, bounded. Control characters become visible placeholders, as
// do the Unicode marks that turn the direction of the text around (a file name "abc\u202Etxt.exe"
// must not read as "abcexe.txt"). The result is plain text; it is never a format string.
namespace ShownText {

// A shown line holds at most this many characters; a longer one is cut and ends with "…".
inline constexpr qsizetype kMaxLineLength = 1000;

// True for what is shown as a placeholder: C0 and C1 controls, DEL, line and paragraph
// separators, the byte-order mark, the zero-width characters (U+180E, U+200B–200D,
// U+2060–2064), and the direction marks, embeddings, overrides and isolates (U+200E/F,
// U+202A–202E, U+2066–2069).
bool isHidden(char32_t c);
bool hasHidden(QStringView text);

// One line: a tab as a blank, every other hidden character as its code ("<U+0007>",
// "<U+202E>"), a lone surrogate as "\uFFFD", cut at maxLength.
QString line(QStringView text, qsizetype maxLength = kMaxLineLength);

// Several lines, each as line(), at most maxLines of them; when more were given, one line
// more says how many were left out.
QStringList lines(const QStringList &text, qsizetype maxLines);

// The line that stands for n lines left out.
QString omittedLines(qsizetype n);

// A whole text from outside (a what's-new or licence text), split at its line breaks and shown
// as lines() does: bounded however long its lines are (each at most maxLineLength), nothing
// invisible.
QString text(QStringView all, qsizetype maxLines, qsizetype maxLineLength = kMaxLineLength);

} // namespace ShownText
