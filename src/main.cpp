#include "ui/shell/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::runProgram(StartupSettings::defaults());
}
