#pragma once

#include <QString>

// The folders the about dialog works with, by kind: 0 the program's own folder (with a trailing
// separator), 1 the shared data folder, 2 the user's local data folder (both without a trailing
// separator; empty when the system names none).
QString programFolder(const QString &programFile, int kind);

// A file of the help folder Hilfedatei/ (help file, help video). It lies beside the program in
// the build folder and in a plain copy; an install under a prefix puts it in share/tarvolo/,
// reached from the program's bin/ folder as ../share/tarvolo/. When neither place holds the
// file, the place beside the program, so a message names where it belongs.
QString helpFolderFile(const QString &programFile, const QString &fileName);
