/*
 * Checks archive entry paths so that they stay below the target folder, and formats update names
 * for messages.
 */
#include "core/archiveunpack.h"

#include "core/showntext.h"

#include <QStringList>

namespace updateinstall {

QString safeEntryPath(const QString &raw)
{
    QString path = raw;
    // Backslashes become separators first, so an entry like "a\..\b" is caught by the ".." check;
    // empty and "." parts drop out.
    path.replace(u'\\', u'/');
    if (path.startsWith(u'/'))
        return {};
    QStringList parts;
    for (const QString &part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u".." || part.contains(QChar(0)))
            return {};
        parts.append(part);
    }
    return parts.join(u'/');
}

QString quotedName(const QString &name)
{
    return QStringLiteral("„%1“").arg(ShownText::line(name, 200));
}

} // namespace updateinstall
