/*
 * Gives 1-based text positions: Pos turns indexOf's -1 into 0, and Copy clamps start and count.
 */
#include "core/textpieces.h"

namespace TextPieces {

qsizetype Pos(const QString &sub, const QString &s)
{
    return s.indexOf(sub) + 1;
}

QString Copy(const QString &s, qsizetype start, qsizetype count)
{
    if (start < 1)
        start = 1;
    if (start > s.size() || count < 1)
        return {};
    return s.mid(start - 1, qMin(count, s.size() - start + 1));
}

} // namespace TextPieces
