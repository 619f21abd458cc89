// Every window and dialog lies with its frame inside the screen's free area. CTest runs this on
// a 1280×800 screen at scale 1 and on a 1920×1080 screen at scale 2 (960×540 logical pixels).
#include "support/guitest.h"
#include "ui/pages/holidaydialog.h"
#include "ui/shell/helpwindow.h"
#include "ui/shell/menue_f.h"
#include "widgets/sectionbox.h"
#include "widgets/statusbar.h"
#include "widgets/tabpager.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

using testsupport::Gui;

namespace {

// Empty when the window's frame lies inside the free area of its screen.
QString outside(const QWidget *w)
{
    const QRect area = w->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    if (area.contains(frame))
        return {};
    QString text;
    QDebug(&text) << w->objectName() << "frame" << frame << "area" << area;
    return text;
}

// Runs trigger, which opens a modal window and waits in it; check sees that window, which is
// closed afterwards.
void whileModal(const std::function<void()> &trigger, const std::function<void(QWidget *)> &check)
{
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || seen)
            return;
        seen = true;
        // the first layout pass and the window manager's placement come after the show
        QTest::qWait(50);
        check(modal);
        modal->close();
    });
    poll.start(20);
    trigger();
    poll.stop();
    QVERIFY(seen);
}

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { testsupport::pinGermanLocale(); }
    void main_and_help_window_fit();
    void holiday_dialog_fits_after_choosing_a_state_with_regional_holidays();
    void about_dialog_fits();
    void update_wizard_fits();
    void print_preview_fits();
    void downtime_page_scrolls_rather_than_cut_its_labels();
};

void TestWindowFit::main_and_help_window_fit()
{
    Gui gui(testsupport::quietSettings());
    QVERIFY2(outside(gui.menue()).isEmpty(), qPrintable(outside(gui.menue())));
    // the main window high up: the help window's title bar still lies on the screen
    const QRect area = gui.menue()->screen()->availableGeometry();
    gui.menue()->move(area.topLeft());
    QTest::keyClick(gui.menue(), Qt::Key_F1);
    HelpWindow *help = gui.menue()->helpWindow();
    QVERIFY(help && help->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QVERIFY2(outside(help).isEmpty(), qPrintable(outside(help)));
}

void TestWindowFit::holiday_dialog_fits_after_choosing_a_state_with_regional_holidays()
{
    Gui gui(testsupport::quietSettings());
    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("40"));
    gui.enter(QStringLiteral("le_GKF_Arbeitstage"), QStringLiteral("5"));
    auto *box = gui.find<SectionBox>(QStringLiteral("gb_GKF_Feiertage"));
    QTest::mouseClick(box, Qt::LeftButton, {}, box->checkBoxRect().center());
    gui.click(QStringLiteral("sb_GKF_Feiertagskalender"));
    HolidayDialog *dialog = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            dialog = qobject_cast<HolidayDialog *>(QApplication::activeModalWidget());
            return dialog && dialog->isVisible();
        },
        5000));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY2(outside(dialog).isEmpty(), qPrintable(outside(dialog)));
    dialog->cb_Land()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(dialog->cb_Land(), QStringLiteral("Bayern"));
    QCOMPARE(dialog->cb_Land()->currentText(), QStringLiteral("Bayern"));
    QTest::qWait(50);
    QVERIFY2(outside(dialog).isEmpty(), qPrintable(outside(dialog)));
    const QRect area = dialog->screen()->availableGeometry();
    for (QPushButton *b : {dialog->b_Uebernehmen(), dialog->b_Abbrechen()}) {
        const QRect onScreen(b->mapToGlobal(QPoint(0, 0)), b->size());
        QVERIFY2(b->isVisible() && area.contains(onScreen), qPrintable(b->objectName()));
    }
    dialog->reject();
}

void TestWindowFit::about_dialog_fits()
{
    Gui gui(testsupport::quietSettings());
    whileModal(
        [&] {
            StatusBar *bar = gui.menue()->osb_Statusbar();
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->panel(StatusBar::Info)->geometry().center());
        },
        [](QWidget *about) {
            QCOMPARE(about->size(), QSize(667, 368));
            QVERIFY2(outside(about).isEmpty(), qPrintable(outside(about)));
        });
}

void TestWindowFit::update_wizard_fits()
{
    Gui gui(testsupport::quietSettings());
    // Ctrl+U shows the tab "Update" where it is hidden
    if (!gui.find<TabPager>(QStringLiteral("stp_Gesamt"))->isTabVisible(Tf_Menue::PageUpdate))
        QTest::keyClick(gui.menue(), Qt::Key_U, Qt::ControlModifier);
    gui.clickTab(Tf_Menue::PageUpdate);
    whileModal(
        [&] { gui.click(QStringLiteral("b_Neue_Version")); },
        [](QWidget *wizard) { QVERIFY2(outside(wizard).isEmpty(), qPrintable(outside(wizard))); });
}

void TestWindowFit::print_preview_fits()
{
    Gui gui(testsupport::quietSettings());
    whileModal([&] { QTest::keyClick(gui.menue(), Qt::Key_P, Qt::ControlModifier); },
               [](QWidget *preview) {
                   QVERIFY2(outside(preview).isEmpty(), qPrintable(outside(preview)));
               });
}

// Every section open and the results shown with a state's calendar line: where the window cannot
// grow by what the sections add (at scale 2, 480 + 3 × 55 pixels do not fit into 540), the page
// scrolls inside the window, and every label keeps the height its text needs.
void TestWindowFit::downtime_page_scrolls_rather_than_cut_its_labels()
{
    Gui gui(testsupport::quietSettings());
    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("40"));
    gui.enter(QStringLiteral("le_GKF_Arbeitstage"), QStringLiteral("5"));
    for (const char *box : {"gb_GKF_Urlaub", "gb_GKF_Schule", "gb_GKF_Feiertage"}) {
        auto *section = gui.find<SectionBox>(QString::fromLatin1(box));
        QTest::mouseClick(section, Qt::LeftButton, {}, section->checkBoxRect().center());
        QVERIFY(section->isChecked());
        // the field that takes the focus on opening is in view
        auto *scroll = gui.find<QScrollArea>(QStringLiteral("sa_GKF"));
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(scroll && focused);
        const QRect inViewport(focused->mapTo(scroll->viewport(), QPoint()), focused->size());
        QVERIFY2(scroll->viewport()->rect().contains(inViewport), box);
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bayern"));
    QTest::qWait(50);
    QWidget *window = gui.menue();
    QVERIFY2(outside(window).isEmpty(), qPrintable(outside(window)));
    auto *scroll = gui.find<QScrollArea>(QStringLiteral("sa_GKF"));
    QVERIFY(scroll);
    const QRect area = window->screen()->availableGeometry();
    const bool grewFully = window->frameGeometry().height() < area.height();
    // only where the window could not grow does the page scroll
    QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, !grewFully);

    QWidget *boxes = scroll->widget();
    for (QLabel *label : boxes->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(boxes) || label->text().isEmpty())
            continue;
        const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                             : label->minimumSizeHint().height();
        QVERIFY2(label->height() >= needed, qPrintable(QStringLiteral("„%1“ %2 of %3 pixels high")
                                                           .arg(label->text())
                                                           .arg(label->height())
                                                           .arg(needed)));
    }
    // scrolled to, the label under the productive hours shows whole
    QLabel *productive = nullptr;
    for (QLabel *label : boxes->findChildren<QLabel *>())
        if (label->text() == QLatin1String("Produktivstunden (nach Urlaub/Schule)"))
            productive = label;
    QVERIFY(productive);
    scroll->ensureWidgetVisible(productive, 0, 0);
    const QRect inViewport(productive->mapTo(scroll->viewport(), QPoint()), productive->size());
    QVERIFY(scroll->viewport()->rect().contains(inViewport));
    QVERIFY(gui.find(QStringLiteral("osb_Statusbar"))->isVisible());
}

QTEST_MAIN(TestWindowFit)
#include "test_window_fit.moc"
