#include "core/commandline.h"
#include "ui/shell/startup.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // The command line is read before Qt opens a display, so --help and --version also work
    // on a text console.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine call = CommandLine::parse(arguments);
    if (!call.start) {
        std::fputs(call.out.toLocal8Bit().constData(), stdout);
        std::fputs(call.err.toLocal8Bit().constData(), stderr);
        return call.exitCode;
    }

    // Qt sees the program name only: the options above are all the program has, and a file
    // named like one of Qt's options ("-reverse") stays a file.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    StartupSettings settings = StartupSettings::defaults();
    settings.documentPath = call.documentPath;
    Startup::runProgram(std::move(settings));
}
