/*
 * Drives the main window through Gui to check its state after start, the Ctrl+U toggle of the
 * update tab, the status bar's panels (hit testing, clicks, the new-version panel's width), the
 * file version reader, page changes by mouse and keyboard with their balloons and page-change
 * flag, and the employee box's fixed width. init pins the German locale before each test, since
 * the texts and number formats compared are German. Each test builds its own Gui, and tests that
 * must not be disturbed turn the update check at start off.
 */
#include "core/fileversion.h"
#include "support/guitest.h"
#include "ui/shell/mainmenubar.h"
#include "ui/shell/menue_f.h"
#include "widgets/balloon.h"
#include "widgets/numberedit.h"
#include "widgets/statusbar.h"
#include "widgets/tabpager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTabBar>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>

using testsupport::Gui;

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { testsupport::pinGermanLocale(); }
    void start_shows_page_zero_with_focus_and_version();
    void ctrl_u_toggles_the_update_tab();
    void status_bar_hit_test_data();
    void status_bar_hit_test();
    void clicks_on_version_or_empty_panel_open_nothing();
    void file_version_data();
    void file_version();
    void page_change_removes_the_balloons_of_the_page_left();
    void exit_during_a_page_change_is_silent();
    void keyboard_page_change_runs_the_same_handling();
    void new_version_panel_fits_its_text_data();
    void new_version_panel_fits_its_text();
    void employee_switch_keeps_its_width_for_a_long_name();
};

void TestMainWindow::start_shows_page_zero_with_focus_and_version()
{
    // an update server that accepts and never answers keeps the check running meanwhile
    QTcpServer silent;
    // Listens on any free local port; the update check is pointed at it below.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    StartupSettings settings = testsupport::testSettings();
    settings.update.port = silent.serverPort();
    // One second bounds the whole check, so the pending request does not outlive the test for
    // long.
    settings.update.totalTimeoutMs = 1000;
    Gui gui(settings);
    Tf_Menue *m = gui.menue();
    // "[*]" is where the change mark goes; the title shown is the program's name
    QCOMPARE(m->windowHandle()->title(), QStringLiteral("Tarvolo"));
    // the pages keep their size: the window grows by the menu bar
    QCOMPARE(m->size(), QSize(398, 480 + m->menuBar()->height()));
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Tarvolo"));
    auto *pager = gui.find<TabPager>(QStringLiteral("stp_Gesamt"));
    QCOMPARE(pager->currentIndex(), 0);
    QCOMPARE(pager->tabText(0), QStringLiteral("Ausfallfaktoren"));
    QCOMPARE(pager->tabText(1), QStringLiteral("Stundenlohnberechnung"));
    QCOMPARE(pager->tabText(2), QStringLiteral("Urlaub"));
    QCOMPARE(pager->tabText(3), QStringLiteral("Update"));
    QVERIFY(!pager->tabBar()->isMovable());
    QCOMPARE(QApplication::focusWidget(), gui.find(QStringLiteral("le_GKF_Wochenstunden")));
    QCOMPARE(gui.find<QLabel>(QStringLiteral("panel0"))->text(),
             QStringLiteral("Version: 1.0.0.0"));
    // The empty panel takes no room at start.
    QCOMPARE(gui.find<QLabel>(QStringLiteral("panel1"))->width(), 0);
    // The update tab is shown while the check is still running.
    QVERIFY(pager->isTabVisible(3));
    QVERIFY(!gui.find<QCheckBox>(QStringLiteral("cb_GKF_Seitenwechsel"))->isChecked());
    QVERIFY(!gui.find<QCheckBox>(QStringLiteral("cb_GKF_Seitenwechsel"))->isVisible());
    // the four windows exist, only the main window is shown
    QVERIFY(gui.find(QStringLiteral("selcomp")) &&
            !gui.find(QStringLiteral("selcomp"))->isVisible());
    QVERIFY(gui.find(QStringLiteral("f_dbm")) && !gui.find(QStringLiteral("f_dbm"))->isVisible());
    QVERIFY(gui.find(QStringLiteral("dlg_about")) &&
            !gui.find(QStringLiteral("dlg_about"))->isVisible());
}

// Two presses return the tab to where it started; after them the action reads "Update einblenden".
void TestMainWindow::ctrl_u_toggles_the_update_tab()
{
    // without a check that could end in between (the update tests cover Ctrl+U with one)
    StartupSettings settings = testsupport::testSettings();
    settings.startUpdateCheck = false;
    Gui gui(settings);
    auto *pager = gui.find<TabPager>(QStringLiteral("stp_Gesamt"));
    const bool before = pager->isTabVisible(3);
    QTest::keyClick(gui.menue(), Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(pager->isTabVisible(3), !before);
    QTest::keyClick(gui.menue(), Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(pager->isTabVisible(3), before);
    QCOMPARE(gui.menue()->a_Update()->text(), QStringLiteral("Update einblenden"));
}

// Panel widths 150, 0, 40, 50, 50, 50 put the edges at 150, 150, 190, 240, 290 and 340. Pixel 150
// starts both the empty panel 1 and panel 2, and the empty one is skipped; 265 lies in 240 to 289,
// so panel 4; 340 lies past the total width, so -1.
void TestMainWindow::status_bar_hit_test_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("panel");
    QTest::newRow("middle of 0") << 75 << 0;
    QTest::newRow("last pixel of 0") << 149 << 0;
    QTest::newRow("edge 0|2 skips the zero-width 1") << 150 << 2;
    QTest::newRow("middle of 2") << 170 << 2;
    QTest::newRow("edge 2|3") << 190 << 3;
    QTest::newRow("middle of 3") << 215 << 3;
    QTest::newRow("middle of 4") << 265 << 4;
    QTest::newRow("middle of 5") << 315 << 5;
    QTest::newRow("last pixel of 5") << 339 << 5;
    QTest::newRow("right of all panels") << 340 << -1;
}

void TestMainWindow::status_bar_hit_test()
{
    QFETCH(int, x);
    QFETCH(int, panel);
    // panelAt is static and works on the widths alone, with no status bar built.
    QCOMPARE(StatusBar::panelAt({150, 0, 40, 50, 50, 50}, x), panel);
}

void TestMainWindow::clicks_on_version_or_empty_panel_open_nothing()
{
    // The status bar is 19 pixels high; clicks on the version panel and the last, empty panel must
    // neither open a modal window nor show the about dialog.
    Gui gui;
    auto *bar = gui.find<StatusBar>(QStringLiteral("osb_Statusbar"));
    QCOMPARE(bar->height(), 19);
    for (const char *name : {"panel0", "panel5"}) {
        QWidget *panel = bar->findChild<QWidget *>(QString::fromLatin1(name));
        QTest::mouseClick(panel, Qt::LeftButton, {}, panel->rect().center());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!gui.find(QStringLiteral("dlg_about"))->isVisible());
    }
}

// Three outcomes of GetFileVersion: the built executable gives its stamp, the test binary has no
// stamp and gives an empty string, and a missing path gives "-1".
void TestMainWindow::file_version_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("version");
    QTest::newRow("the built executable") << QStringLiteral(TARVOLO_EXECUTABLE) << "1.0.0.0";
    QTest::newRow("a file without a stamp") << QCoreApplication::applicationFilePath() << "";
    QTest::newRow("a missing path") << "/nonexistent/tarvolo"
                                    << "-1";
}

void TestMainWindow::file_version()
{
    QFETCH(QString, path);
    QFETCH(QString, version);
    QCOMPARE(GetFileVersion(path), version);
}

// Checking 60 against the bounds 50 and 168 leaves a balloon on the field; a click on tab 1 must
// remove it and reset the border to an invalid QColor.
void TestMainWindow::page_change_removes_the_balloons_of_the_page_left()
{
    Gui gui;
    auto *field = gui.find<NumberEdit>(QStringLiteral("le_GKF_Wochenstunden"));
    field->setNumberText(QStringLiteral("60"));
    gui.menue()->p_Eingabe_Prüfen(field, 50, 168);
    QVERIFY(BalloonService::balloonOf(field));
    auto *pager = gui.find<TabPager>(QStringLiteral("stp_Gesamt"));
    QTest::mouseClick(pager->tabBar(), Qt::LeftButton, {}, pager->tabBar()->tabRect(1).center());
    QCOMPARE(pager->currentIndex(), 1);
    QVERIFY(!BalloonService::balloonOf(field));
    QCOMPARE(field->borderColor(), QColor());
}

void TestMainWindow::exit_during_a_page_change_is_silent()
{
    Gui gui;
    auto *pager = gui.find<TabPager>(QStringLiteral("stp_Gesamt"));
    auto *flag = gui.find<QCheckBox>(QStringLiteral("cb_GKF_Seitenwechsel"));
    // States of the flag sampled at aboutToChange and at each focus change during a change; all
    // must be checked.
    QList<bool> flagDuringChange;
    bool changing = false;
    QObject context;
    // the flag is set before the pages swap and while the page's focus moves
    QObject::connect(pager, &TabPager::aboutToChange, &context, [&] {
        changing = true;
        flagDuringChange << flag->isChecked();
    });
    QObject::connect(qApp, &QApplication::focusChanged, &context, [&] {
        if (changing)
            flagDuringChange << flag->isChecked();
    });
    auto *field = gui.find<NumberEdit>(QStringLiteral("le_GKF_Wochenstunden"));
    bool checked = true;
    QObject::connect(field, &NumberEdit::exited, &context,
                     [&] { checked = gui.menue()->p_Eingabe_Prüfen(field, 50, 168); });
    // selectPage finishes its change before returning, so clearing changing right after limits the
    // samples to that change.
    pager->selectPage(2);
    changing = false;
    pager->selectPage(0);
    changing = false;
    // At least four samples over two changes: one at each start, plus the focus moves.
    QVERIFY(flagDuringChange.size() >= 4);
    QVERIFY(!flagDuringChange.contains(false));
    QVERIFY(!flag->isChecked());
    // a field left during a change (the Change handler moves the focus) is checked silently
    field->setNumberText(QStringLiteral("500"));
    pager->selectPage(1);
    QVERIFY(!checked);
    QVERIFY(!BalloonService::balloonOf(field));
    QVERIFY(!flag->isChecked());
}

void TestMainWindow::keyboard_page_change_runs_the_same_handling()
{
    Gui gui;
    auto *pager = gui.find<TabPager>(QStringLiteral("stp_Gesamt"));
    QList<int> froms;
    QObject context;
    QObject::connect(pager, &TabPager::aboutToChange, &context,
                     [&](int from, int) { froms << from; });
    // Ctrl+Tab from the focused field must run through aboutToChange once, from page 0, like a
    // click, and put the focus on le_SLB_Bruttolohn.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pager->currentIndex(), 1);
    QCOMPARE(froms, QList<int>{0});
    QCOMPARE(QApplication::focusWidget(), gui.find(QStringLiteral("le_SLB_Bruttolohn")));
}

void TestMainWindow::new_version_panel_fits_its_text_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("the window's font") << 0;
    QTest::newRow("a large font") << 16;
}

// Row 0 keeps the window's font and row 16 enlarges it, so the panel must grow with its text: at
// least 70 pixels, with a content width no smaller than the text's advance.
void TestMainWindow::new_version_panel_fits_its_text()
{
    QFETCH(int, pointSize);
    StartupSettings settings = testsupport::testSettings();
    settings.startUpdateCheck = false;
    Gui gui(settings);
    auto *bar = gui.find<StatusBar>(QStringLiteral("osb_Statusbar"));
    bar->setNewVersionVisible(true);
    if (pointSize > 0) {
        QFont f = bar->font();
        f.setPointSize(pointSize);
        bar->setFont(f);
    }
    QLabel *panel = bar->panel(StatusBar::NewVersion);
    QCOMPARE(panel->text(), QStringLiteral("neue Version"));
    const int text = panel->fontMetrics().horizontalAdvance(panel->text());
    QVERIFY(panel->width() >= 70);
    QVERIFY2(panel->contentsRect().width() >= text,
             qPrintable(QStringLiteral("%1 < %2").arg(panel->contentsRect().width()).arg(text)));
    // The width the bar reports for the panel must match the label's, since panelAt-style hit
    // tests use the reported widths.
    QCOMPARE(bar->panelWidths().at(StatusBar::NewVersion), panel->width());
    bar->setNewVersionVisible(false);
    // Hiding the panel takes its room away completely.
    QCOMPARE(panel->width(), 0);
}

// Both hints must equal those of a plain QComboBox with the same font and rule, so the width does
// not come from the entries.
void TestMainWindow::employee_switch_keeps_its_width_for_a_long_name()
{
    Gui gui(testsupport::quietSettings());
    QComboBox *combo = gui.menue()->menuBar()->cb_Mitarbeiter();
    // as wide as the combo box's own rule makes it: twelve characters and an icon's room
    QComboBox rule;
    rule.setFont(combo->font());
    rule.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    rule.setMinimumContentsLength(12);
    QCOMPARE(combo->sizeHint(), rule.sizeHint());
    QCOMPARE(combo->minimumSizeHint(), rule.minimumSizeHint());
    const int width = combo->width();
    const int window = gui.menue()->width();
    // A long second entry, selected, must not widen the box or the window.
    gui.menue()->menuBar()->showEmployees(
        {QStringLiteral("Mitarbeiter 1"),
         QStringLiteral("Maximiliane Theodora Müller-Lüdenscheidt, Werkstattleitung")},
        1);
    // Lets deferred layout requests run before the widths are measured.
    QCoreApplication::processEvents();
    QCOMPARE(combo->width(), width);
    QCOMPARE(gui.menue()->width(), window);
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
