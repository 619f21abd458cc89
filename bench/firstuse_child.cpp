/*
 * Runs the real start-up in this process and times one first use. A list of steps, each an action
 * and a test of whether its result is shown, is walked one at a time from the event dispatcher's
 * aboutToBlock signal, so a step is done only when the loop is about to idle. The first step waits
 * for the main window to be active and the update check to end or time out; the key chosen adds
 * the steps that open its window by mouse or key. Only the last step is timed, from its action
 * until its test holds, and printed as first_use_ms before the process quick-exits.
 */
#include "firstuse_child.h"

#include "figures.h"

#include "ui/about/about_dlg.h"
#include "ui/about/videopage.h"
#include "ui/shell/startup.h"
#include "widgets/messageboxes.h"
#include "widgets/sectionbox.h"
#include "widgets/videoplayer.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace bench {

namespace {

// Paused before each step, so that what the previous one left to do does not count.
constexpr int kSettleMs = 50;
// The update check counts as over after 5 s even without its finished signal.
constexpr int kUpdateCheckLimitMs = 5000;
// A run whose last step has not held after 20 s ends with -1.
constexpr int kChildLimitMs = 20000;

// Which windows have painted since the last reset.
class PaintWatch : public QObject
{
public:
    // Records the window of every widget that gets a paint; returning false passes every event on
    // unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            painted.insert(static_cast<QWidget *>(watched)->window());
        return false;
    }
    // Cleared as each step's action begins, so a window counts as shown only once it has painted
    // after that action.
    QSet<QWidget *> painted;
};

// act runs once per step; done is polled each time the loop is about to block until it holds.
struct Step
{
    std::function<void()> act;
    std::function<bool()> done;
};

// Only a visible top-level window of that object name; a hidden one gives null as if absent.
QWidget *topLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

template <typename T = QWidget> T *control(QWidget *root, const char *name)
{
    // A missing control, or a null root, ends the child at once with -1 printed, so the parent
    // sees a failed run instead of waiting for the time limit.
    T *w = root ? root->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!w) {
        std::fprintf(stderr, "no control named %s\n", name);
        std::printf("first_use_ms=-1\n");
        std::fflush(nullptr);
        std::quick_exit(1);
    }
    return w;
}

// The visible tab of that caption; -1: none.
int tabIndex(QTabWidget *tabs, const QString &caption)
{
    QTabBar *bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        // Ampersands are removed before comparing, so "&Video" matches "Video"; a hidden tab is
        // never found.
        if (bar->tabText(i).remove(u'&') == caption && bar->isTabVisible(i))
            return i;
    }
    return -1;
}

// A click on the tab of that caption, where a user clicks.
void clickTab(QTabWidget *tabs, const QString &caption)
{
    QTabBar *bar = tabs->tabBar();
    const int i = tabIndex(tabs, caption);
    if (i < 0)
        std::fprintf(stderr, "no tab %s\n", qPrintable(caption));
    else
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
}

void clickCentre(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A key as the user presses it, into the control that has the focus.
void pressKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // Falls back to the window when no widget has the focus.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

} // namespace

void runFirstUseChild(int argc, char *argv[], const QString &key)
{
    QApplication app(argc, argv);
    // Every message box is printed to stderr and answered with Ok, so no box waits for a user.
    MessageBoxes::setAnswerer([](const MessageBoxInfo &info) {
        std::fprintf(stderr, "message box: %s\n", qPrintable(info.text));
        return QMessageBox::Ok;
    });
    StartupSettings settings = benchSettings();
    settings.startUpdateCheck = true; // as the program starts; it ends at the closed port
    PaintWatch paints;
    // Installed on the application, so it sees paints of every widget in every window.
    app.installEventFilter(&paints);
    bool checkEnded = false;

    auto *startup = new Startup(settings); // goes with the process, as in the program
    // Connected before create(), so a finish emitted during start-up is caught too.
    QObject::connect(startup, &Startup::updateCheckFinished, &app, [&] { checkEnded = true; });
    startup->create();
    // Null when no visible f_Menue exists; the first step's test then never holds and the time
    // limit ends the run.
    QWidget *menue = topLevel("f_Menue");
    QElapsedTimer sinceStart;
    sinceStart.start();

    // A window counts as shown once it is visible and has painted since the current step's action
    // began.
    const auto shown = [&paints](const char *name) {
        QWidget *w = topLevel(name);
        return w && paints.painted.contains(w);
    };
    // Focus into a field on a page, so that F1 or Ctrl+P is pressed where a user working on that
    // page would press it.
    const auto onPage = [menue] {
        control(menue, "le_GKF_Wochenstunden")->setFocus(Qt::MouseFocusReason);
    };
    // Clicks the status bar's panel4 and waits for the about dialog; shared by "about" and
    // "video".
    const Step openAbout{
        [menue] { clickCentre(control(control(menue, "osb_Statusbar"), "panel4")); },
        [shown] { return shown("dlg_about"); }};

    QList<Step> steps;
    // the program up: main window active, its update check over
    steps.append({[] {},
                  [&] {
                      return menue && menue->isActiveWindow() &&
                             (checkEnded || sinceStart.elapsed() > kUpdateCheckLimitMs);
                  }});
    if (key == QLatin1String("help")) {
        // A test that holds at once, so this step only sets the focus before the timed step after
        // it.
        steps.append({onPage, [] { return true; }});
        steps.append(
            {[menue] { pressKey(menue, Qt::Key_F1); }, [shown] { return shown("help_viewer"); }});
    } else if (key == QLatin1String("about")) {
        steps.append(openAbout);
    } else if (key == QLatin1String("video")) {
        steps.append(openAbout);
        steps.append({[] {
                          clickTab(control<QTabWidget>(topLevel("dlg_about"), "stp_about"),
                                   QStringLiteral("Video"));
                      },
                      [] {
                          // the video's own screen shows a frame of it
                          auto *about = qobject_cast<Tdlg_about *>(topLevel("dlg_about"));
                          VideoPlayer *player = about ? about->stp_Video()->mp_Video() : nullptr;
                          // Needs a decoded frame and a visible video screen; a painted dialog
                          // alone is not enough.
                          return player && player->hasFrame() && player->screen()->isVisible();
                      }});
    } else if (key == QLatin1String("holiday")) {
        steps.append(
            {[menue] {
                 auto *box = control<SectionBox>(menue, "gb_GKF_Feiertage");
                 // Ticks the box through its check box area only when it is not ticked already;
                 // the step is done once it is ticked.
                 if (!box->isChecked())
                     QTest::mouseClick(box, Qt::LeftButton, {}, box->checkBoxRect().center());
             },
             [menue] { return control<SectionBox>(menue, "gb_GKF_Feiertage")->isChecked(); }});
        steps.append({[menue] { clickCentre(control(menue, "sb_GKF_Feiertagskalender")); },
                      [shown] { return shown("dlg_Feiertage"); }});
    } else if (key == QLatin1String("preview")) {
        steps.append({onPage, [] { return true; }});
        steps.append({[menue] { pressKey(menue, Qt::Key_P, Qt::ControlModifier); },
                      [shown] { return shown("dlg_Druckvorschau"); }});
    } else if (key == QLatin1String("wizard")) {
        steps.append({[menue, onPage] {
                          onPage();
                          pressKey(menue, Qt::Key_U, Qt::ControlModifier);
                      },
                      [menue] {
                          // Ctrl+U is done once a visible tab "Update" exists among the main
                          // window's pages.
                          return tabIndex(control<QTabWidget>(menue, "stp_Gesamt"),
                                          QStringLiteral("Update")) >= 0;
                      }});
        steps.append({[menue] {
                          clickTab(control<QTabWidget>(menue, "stp_Gesamt"),
                                   QStringLiteral("Update"));
                      },
                      [menue] { return control(menue, "b_Neue_Version")->isVisible(); }});
        steps.append({[menue] { clickCentre(control(menue, "b_Neue_Version")); },
                      [shown] { return shown("wuw_Verbinder"); }});
    } else {
        // An unknown key ends the child with status 1 and no first_use_ms line, which the parent
        // counts as failed.
        std::fprintf(stderr, "no first use named %s\n", qPrintable(key));
        std::quick_exit(1);
    }

    // Prints the figure, removes the document folder and quick-exits with 0 for a figure or 1 for
    // -1; no code after a call of it runs.
    const auto finish = [&](double ms) {
        std::printf("first_use_ms=%.3f\n", ms);
        std::fflush(nullptr);
        removeDocumentFolder(settings);
        std::quick_exit(ms < 0 ? 1 : 0);
    };
    int current = 0;
    bool running = false; // the current step's action has been taken
    QElapsedTimer clock;
    const auto take = [&](int index) {
        // Step 0 starts at once, every later one after kSettleMs, so that what the previous step
        // left queued is not timed.
        QTimer::singleShot(index == 0 ? 0 : kSettleMs, &app, [&, index] {
            paints.painted.clear();
            running = true;
            clock.start();
            // The clock and the painted set are reset before act, and done is polled only when the
            // loop blocks, so a modal window's own loop is timed until it idles.
            steps[index].act(); // a modal window runs its own loop in here
        });
    };
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &app, [&] {
                         // Between take() and its timer firing running is false, so a step's test
                         // is never asked before its action has run.
                         if (!running || !steps[current].done())
                             return;
                         // Only the last step's time is reported; every earlier step just moves
                         // on.
                         if (current == steps.size() - 1)
                             finish(clock.nsecsElapsed() / 1e6);
                         running = false;
                         take(++current);
                     });
    // Prints the index of the step the run was on when the limit struck.
    QTimer::singleShot(kChildLimitMs, &app, [&] {
        std::fprintf(stderr, "%s: step %d not reached\n", qPrintable(key), current);
        finish(-1);
    });
    take(0);
    // exec() returns only when the loop ends without finish having been called, and that too
    // counts as -1.
    QApplication::exec();
    finish(-1);
    std::quick_exit(1); // finish() never returns
}

} // namespace bench
