// The real start-up with the update check pointed at a test peer; the main window is closed
// while the check is still busy with it. The process must end at once and cleanly: the driver
// test_close_during_check runs this program and checks that.
//
// Usage: update_close_during_check PORT [WHEN]; WHEN is "connecting" (300 ms after the start,
// the default), "downloading" (once the first bytes of the control file arrived) or "answered"
// (once the status bar shows the answer, while the server has not yet said goodbye).
#include "support/ftppeer.h"
#include "support/guitest.h"
#include "ui/shell/startup.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

namespace {

QWidget *topLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    StartupSettings s = testsupport::testSettings();
    s.update.port = QString::fromLocal8Bit(argv[1]).toInt();
    s.update.user = QStringLiteral("tarvolo");
    s.update.password = testsupport::kUpdatePassword;
    const QString when = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("connecting");
    // long enough that the check is certainly still busy when the window closes
    s.update.connectTimeoutMs = 10000;
    s.update.totalTimeoutMs = 60000;
    auto *poll = new QTimer(&app);
    poll->setInterval(when == u"connecting" ? 300 : 20);
    QObject::connect(poll, &QTimer::timeout, &app, [poll, when] {
        QWidget *menue = topLevel("f_Menue");
        if (!menue)
            return;
        bool now = when == u"connecting";
        if (when == u"downloading") {
            auto *bar = menue->findChild<QProgressBar *>(QStringLiteral("pb_Update"));
            now = bar && bar->value() > 0;
        } else if (when == u"answered") {
            auto *panel = menue->findChild<QLabel *>(QStringLiteral("panel1"));
            now = panel && panel->width() > 0; // "neue Version" is there from the start, hidden
        }
        if (now) {
            poll->stop();
            menue->close();
        }
    });
    poll->start();
    Startup::runProgram(s);
}
