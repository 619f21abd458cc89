#pragma once

#include <QString>

// The two versions the version-compare line names.
struct VersionLineVersions
{
    QString local;  // the piece between the last ":" before the first " with " and that " with "
    QString server; // behind " with ", at most 100 characters of it, up to its first ":"
};

// Reads a status line of the update component; nothing for any line but the version compare.
bool isVersionCompareLine(const QString &line);
VersionLineVersions versionsOfCompareLine(const QString &line);
