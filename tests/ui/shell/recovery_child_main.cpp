// The child of test_documents' recovery test: the program's real start-up, a value typed as a
// user types it, and then nothing but waiting to be killed. It says "bereit" once its recovery
// copy is written, and ends by itself after a minute should nobody kill it.
//
// Usage: documents_recovery_child STATE_FOLDER
#include "support/testsettings.h"
#include "ui/shell/menue_f.h"
#include "ui/shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    StartupSettings settings = testsupport::quietSettings();
    settings.recoveryFolder = QString::fromLocal8Bit(argv[1]);
    Startup startup(settings);
    startup.create();
    QWidget *field =
        startup.f_Menue()->findChild<QWidget *>(QStringLiteral("le_GKF_Wochenstunden"));
    if (!field || !QTest::qWaitForWindowActive(startup.f_Menue()))
        return 3;
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(field, QStringLiteral("38,5"));
    QTest::keyClick(field, Qt::Key_Tab);

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (!QDir(settings.recoveryFolder).entryList({QStringLiteral("*.tarvolo")}).isEmpty()) {
            poll.stop();
            std::puts("bereit");
            std::fflush(stdout);
        }
    });
    poll.start(50);
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(4); });
    return app.exec();
}
