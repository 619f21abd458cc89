#pragma once

#include <QString>
#include <QStringList>

// The program's command line as GNU and Debian programs have it: `tarvolo [DATEI]`, --help and
// --version. It is read before any window exists, so its answers need no display.
struct CommandLine
{
    bool start = true;    // false: print out or err, then end with exitCode
    QString documentPath; // the file to open, absolute; empty without one
    int exitCode = 0;     // 0 after --help and --version, 2 after a wrong call
    QString out;          // for stdout: the help or the version
    QString err;          // for stderr: one line saying what is wrong with the call

    // arguments as the program got them, the program's own name first
    static CommandLine parse(const QStringList &arguments);

    static QString helpText();
    static QString versionText();
};
