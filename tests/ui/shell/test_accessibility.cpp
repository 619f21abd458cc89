// What a screen reader hears: every control reached with Tab in every window and on every page
// has a name of its own and a role, picture buttons and results say what they are, and balloons
// and hint lines are raised as alerts.
#include "support/guitest.h"
#include "ui/shell/helpwindow.h"
#include "ui/shell/menue_f.h"
#include "widgets/accessibility.h"
#include "widgets/numberedit.h"
#include "widgets/sectionbox.h"
#include "widgets/statusbar.h"
#include "widgets/tabpager.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

using testsupport::Gui;

namespace {

// The control a screen reader speaks of while the widget has the focus: a tab bar's current tab.
QAccessibleInterface *spokenInterface(QWidget *w)
{
    // Qt reports the focus on the tab bar as a whole, but a reader announces the current tab, so
    // its focus child is taken. Where the bar gives no focus child, for example when it has no
    // tabs, the bar's own interface is used. Where Qt has no interface at all, null comes back,
    // and the caller treats that as no name and no role.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    if (iface && qobject_cast<QTabBar *>(w) && iface->focusChild())
        return iface->focusChild();
    return iface;
}

// Builds the label used in every problem message so that a failing control can be found. An object
// named x of class QLabel gives "x (QLabel)", and an unnamed one gives " (QLabel)".
QString describe(QWidget *w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(),
                                         QString::fromLatin1(w->metaObject()->className()));
}

// The problems of one page: walks the focus chain with Tab from the current focus round to it
// again, then looks at the controls a person reaches by mouse or by a screen reader's review.
QStringList problemsOfPage(QWidget *window, QWidget *page, QTabBar *pagerTabs, const QString &where)
{
    // Each problem is one line starting with where, so the final QVERIFY2 message lists them all.
    QStringList problems;
    // Key clicks only reach the active window. A window that is not active is activated, and after
    // 5 s of waiting the page is given up with a single problem.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000))
            return {where + QStringLiteral(": the window does not become active")};
    }
    // closed sections opened with a click on their caption, so Tab reaches what they hold
    for (SectionBox *box : page->findChildren<SectionBox *>()) {
        // Only closed sections that would show in the window are opened. The click lands on the
        // centre of the caption's check box, which is what toggles a SectionBox.
        if (box->isCollapsed() && box->isVisibleTo(window))
            QTest::mouseClick(box, Qt::LeftButton, {}, box->checkBoxRect().center());
    }
    // a window that opens with the focus nowhere: the first control Tab would reach
    for (QWidget *w = window->nextInFocusChain();
         w != window &&
         (!QApplication::focusWidget() || QApplication::focusWidget()->window() != window);
         w = w->nextInFocusChain()) {
        // The loop condition ends the search as soon as some control of this window has the focus,
        // or after one round of the chain. Only a control that accepts Tab, is visible and is
        // enabled is chosen, as Tab itself would choose.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            w->setFocus(Qt::TabFocusReason);
    }
    // When even that search leaves the focus outside this window, the page cannot be walked. The
    // message names the widget that holds the focus, its window and the active window, for
    // diagnosis.
    QWidget *first = QApplication::focusWidget();
    if (!first || first->window() != window)
        return {where + QStringLiteral(": nothing takes the focus (%1 in %2, active %3)")
                            .arg(first ? describe(first) : QString(),
                                 first ? describe(first->window()) : QString(),
                                 QApplication::activeWindow()
                                     ? describe(QApplication::activeWindow())
                                     : QString())};
    // The first control with a given name is recorded here, so a duplicate message can name both
    // holders.
    QHash<QString, QString> seen; // spoken name → the control that has it
    QList<QWidget *> chain;
    // 120 Tab presses cap the walk, because Tab could cycle without ever coming back to first. The
    // walk normally ends earlier, when the focus returns to first.
    for (int step = 0; step < 120; ++step) {
        QWidget *w = QApplication::focusWidget();
        // A Tab that moves the focus to another window, or to none, is reported once, and the walk
        // stops there.
        if (!w || w->window() != window) {
            problems << where + QStringLiteral(": Tab left the window");
            break;
        }
        // Checking step keeps the starting control from ending the walk before the first Tab.
        if (step > 0 && w == first)
            break;
        // A control that is reached again is checked only once. Tab is still pressed, so the walk
        // goes on until first returns or the cap is hit.
        if (!chain.contains(w)) {
            chain << w;
            // The name and role are read from what is spoken, so a tab bar is judged by its
            // current tab.
            QAccessibleInterface *iface = spokenInterface(w);
            const QString name = iface ? iface->text(QAccessible::Name).trimmed() : QString();
            const QAccessible::Role role = iface ? iface->role() : QAccessible::NoRole;
            // The pager's tab bar speaks the current tab's text, which a button on that page may
            // share. So it is never reported as a duplicate, and its name is never recorded (see
            // the condition below).
            if (name.isEmpty())
                problems << where + QStringLiteral(": no name: ") + describe(w);
            else if (w == pagerTabs)
                ; // names the page, and may name a button on it too
            else if (seen.contains(name))
                problems << where + QStringLiteral(": \"%1\" twice: %2 and %3")
                                        .arg(name, seen.value(name), describe(w));
            if (w != pagerTabs)
                seen.insert(name, describe(w));
            // The role is checked whether or not the name was empty, so one control can yield two
            // problems.
            if (role == QAccessible::NoRole)
                problems << where + QStringLiteral(": no role: ") + describe(w);
        }
        // Tab goes to the focused control itself, exactly as a keyboard user would press it.
        QTest::keyClick(w, Qt::Key_Tab);
    }

    // out of the Tab order, but clicked or read: picture buttons and result fields
    for (QWidget *w : page->findChildren<QWidget *>()) {
        // The second pass looks at the rest of the page: controls that are hidden in the window,
        // or that were already checked in the Tab walk, are skipped.
        if (!w->isVisibleTo(window) || chain.contains(w))
            continue;
        QWidget *parent = w->parentWidget();
        // Children of tab bars, spin boxes, combo boxes and scroll bars are parts of a compound
        // control, such as its arrow buttons, and are heard through their parent.
        const bool inner = qobject_cast<QTabBar *>(parent) ||
                           qobject_cast<QAbstractSpinBox *>(parent) ||
                           qobject_cast<QComboBox *>(parent) || qobject_cast<QScrollBar *>(parent);
        // Only buttons and NumberEdits are checked off the Tab order.
        if (inner || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<NumberEdit *>(w)))
            continue;
        // The name comes from accessibility::spokenName, not from the Qt interface queried in the
        // walk.
        if (accessibility::spokenName(w).trimmed().isEmpty())
            problems << where + QStringLiteral(": no name: ") + describe(w);
        // A button without text but with a tooltip is a picture button. Its accessible description
        // must equal the tooltip exactly.
        if (auto *b = qobject_cast<QAbstractButton *>(w);
            b && b->text().isEmpty() && !b->toolTip().isEmpty() &&
            b->accessibleDescription() != b->toolTip())
            problems << where + QStringLiteral(": no description from the tooltip: ") + describe(w);
    }
    // Every NumberEdit under the page, visible or not and in the Tab order or not, is checked
    // here.
    for (NumberEdit *e : page->findChildren<NumberEdit *>()) {
        const QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(e);
        // A result field's description must begin with the shared result wording, so any added
        // text may only follow it.
        if (e->role() == NumberEdit::Role::Result &&
            !iface->text(QAccessible::Description).startsWith(accessibility::resultDescription()))
            problems << where + QStringLiteral(": not said to be a result: ") + describe(e);
    }
    return problems;
}

// Commands of a menu without a text of their own are heard as nothing.
QStringList problemsOfMenus(QWidget *window)
{
    // Each menu bar of the window is walked breadth first: taking from the front and appending a
    // submenu's actions reaches every nested level.
    QStringList problems;
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        QList<QAction *> actions = bar->actions();
        while (!actions.isEmpty()) {
            QAction *a = actions.takeFirst();
            // Separators and hidden actions are skipped, and so is the submenu of a hidden action.
            if (a->isSeparator() || !a->isVisible())
                continue;
            // Mnemonic ampersands are removed before the check: "&Datei" passes as "Datei", but
            // "&" alone is empty and is reported.
            if (a->text().remove(u'&').trimmed().isEmpty())
                problems << window->objectName() +
                                QStringLiteral(": a menu command without a text: ") +
                                a->objectName();
            if (a->menu())
                actions << a->menu()->actions();
        }
    }
    return problems;
}

// The problems of a window: of its menus and each visible page of its outermost tab pager, or of
// the window as one page where it has none.
QStringList problemsOfWindow(QWidget *window)
{
    // The outermost visible tab widget is chosen as the pager. A candidate replaces the current
    // pick only if it contains that pick, and among unrelated tab widgets the first one found
    // stays.
    QTabWidget *pager = nullptr;
    for (QTabWidget *t : window->findChildren<QTabWidget *>()) {
        if (t->isVisibleTo(window) && (!pager || t->isAncestorOf(pager)))
            pager = t;
    }
    const QString title = window->objectName();
    QStringList problems = problemsOfMenus(window);
    // A window without a pager is checked as a single page, with no tab bar exempted from
    // duplicates.
    if (!pager)
        return problems << problemsOfPage(window, window, nullptr, title);
    for (int i = 0; i < pager->count(); ++i) {
        // Hidden tabs are skipped, which is why the test first shows the tab "Update" with Ctrl+U.
        if (!pager->isTabVisible(i))
            continue;
        // a click on the tab, as a person changes pages
        QTest::mouseClick(pager->tabBar(), Qt::LeftButton, {},
                          pager->tabBar()->tabRect(i).center());
        // A click that does not switch pages, for example on a disabled tab, is reported, and that
        // page is not walked.
        if (pager->currentIndex() != i) {
            problems << title + QStringLiteral(": page %1 not reached").arg(i);
            continue;
        }
        // The short wait processes pending events, so the new page is laid out and shown before
        // its focus chain is walked.
        QTest::qWait(20);
        // The page is named window/tab with ampersands removed: a tab "&Info" in window w gives
        // "w/Info".
        problems << problemsOfPage(window, pager->widget(i), pager->tabBar(),
                                   title + u'/' + pager->tabText(i).remove(u'&'));
    }
    return problems;
}

// Runs trigger, which opens a modal window (waiting in it, or not); check sees that window, which
// is closed afterwards.
void whileModal(const std::function<void()> &trigger, const std::function<void(QWidget *)> &check)
{
    // seen is set once a modal window has been checked. It stops a second check, and the QTRY
    // below waits on it.
    bool seen = false;
    QTimer poll;
    // A trigger that blocks in the modal's own event loop still lets this timer fire inside that
    // loop. Closing the modal then ends the loop, and trigger returns.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || seen)
            return;
        seen = true;
        if (!QTest::qWaitForWindowActive(modal))
            qWarning("%s not active", qPrintable(modal->objectName()));
        check(modal);
        // The modal is closed straight after check, so check must finish all its work on the
        // window first.
        modal->close();
    });
    poll.start(20);
    trigger();
    // A trigger that returns at once is covered by this wait: the timer runs here for up to 10 s
    // until the modal has been seen.
    QTRY_VERIFY_WITH_TIMEOUT(seen, 10000);
    poll.stop();
}

// The accessibility events raised while a test runs.
QList<QPair<QAccessible::Event, QString>> &events()
{
    // A function-local static shared by recordEvent and alerts, which keeps its entries until the
    // test clears it.
    static QList<QPair<QAccessible::Event, QString>> list;
    return list;
}

// Installed as Qt's update handler only around the typed input. It keeps each event's type with
// the name its object speaks at that moment.
void recordEvent(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    // An event without an interface is kept with an empty text.
    events().append({event->type(), iface ? iface->text(QAccessible::Name) : QString()});
}

// The texts of the alerts raised so far.
QStringList alerts()
{
    // Only Alert events count, in the order they were raised.
    QStringList texts;
    for (const auto &e : events())
        if (e.first == QAccessible::Alert)
            texts << e.second;
    return texts;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function, so texts and numbers are entered and compared in German
    // form.
    void init() { testsupport::pinGermanLocale(); }
    void every_control_has_a_name_of_its_own_data();
    void every_control_has_a_name_of_its_own();
    void fields_a_caption_does_not_tell_apart_are_named_apart_data();
    void fields_a_caption_does_not_tell_apart_are_named_apart();
    void balloons_and_hints_are_raised_as_alerts_data();
    void balloons_and_hints_are_raised_as_alerts();
    void help_pages_have_structure_and_alt_texts_data();
    void help_pages_have_structure_and_alt_texts();
};

// Selects, per data row, which window is opened and walked.
enum class Window { Main, Holidays, Preview, Wizard, About, Help };

void TestAccessibility::every_control_has_a_name_of_its_own_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("f_Menue, every page") << Window::Main;
    QTest::newRow("Feiertage eines Jahres") << Window::Holidays;
    QTest::newRow("Druckvorschau") << Window::Preview;
    QTest::newRow("Update-Assistent") << Window::Wizard;
    QTest::newRow("Über das Programm, every page") << Window::About;
    QTest::newRow("Hilfe") << Window::Help;
}

void TestAccessibility::every_control_has_a_name_of_its_own()
{
    QFETCH(Window, window);
    // Each row starts a fresh Gui, so state left by one row does not reach the next.
    Gui gui(testsupport::quietSettings());
    auto *pager = gui.find<TabPager>(QStringLiteral("stp_Gesamt"));
    // Ctrl+U shows the tab "Update" where it is hidden
    if (!pager->isTabVisible(Tf_Menue::PageUpdate))
        QTest::keyClick(gui.menue(), Qt::Key_U, Qt::ControlModifier);
    QStringList problems;
    // Every modal window case collects its problems through this lambda, which appends rather than
    // replaces.
    const auto checkModal = [&](QWidget *w) { problems << problemsOfWindow(w); };
    switch (window) {
    case Window::Main:
        problems = problemsOfWindow(gui.menue());
        break;
    case Window::Holidays:
        gui.clickCaption(QStringLiteral("gb_GKF_Feiertage"));
        whileModal([&] { gui.click(QStringLiteral("sb_GKF_Feiertagskalender")); }, checkModal);
        break;
    case Window::Preview:
        whileModal([&] { QTest::keyClick(gui.menue(), Qt::Key_P, Qt::ControlModifier); },
                   checkModal);
        break;
    case Window::Wizard:
        gui.clickTab(Tf_Menue::PageUpdate);
        whileModal([&] { gui.click(QStringLiteral("b_Neue_Version")); }, checkModal);
        break;
    case Window::About:
        whileModal(
            [&] {
                // The About window opens with a click on the centre of the status bar's Info
                // panel.
                StatusBar *bar = gui.menue()->osb_Statusbar();
                QTest::mouseClick(bar, Qt::LeftButton, {},
                                  bar->panel(StatusBar::Info)->geometry().center());
            },
            checkModal);
        break;
    // The help window is not modal, so it is opened with F1 and activated directly instead of
    // going through whileModal.
    case Window::Help: {
        QTest::keyClick(gui.menue(), Qt::Key_F1);
        HelpWindow *help = gui.menue()->helpWindow();
        QVERIFY(help);
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        problems = problemsOfWindow(help);
        break;
    }
    }
    // All problems of the window are joined into one failure message, one per line.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestAccessibility::fields_a_caption_does_not_tell_apart_are_named_apart_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("Urlaubsanspruch of the period") << "le_U_Anspruch"
                                                   << "Urlaubsanspruch des Zeitraums";
    QTest::newRow("Urlaubsanspruch summed") << "le_U_Summe"
                                            << "Urlaubsanspruch gesamt";
    QTest::newRow("Soziallasten in Euro") << "le_SLB_Sozial_E"
                                          << "Soziallasten in Euro";
    QTest::newRow("Soziallasten in percent") << "le_SLB_Sozial_P"
                                             << "Soziallasten in Prozent";
    QTest::newRow("weekly hours by their buddy") << "le_GKF_Wochenstunden"
                                                 << "Stunden pro Woche";
}

void TestAccessibility::fields_a_caption_does_not_tell_apart_are_named_apart()
{
    QFETCH(QString, field);
    QFETCH(QString, name);
    Gui gui(testsupport::quietSettings());
    // The expected name must match exactly, so text added before or after it fails the row.
    QCOMPARE(accessibility::spokenName(gui.find(field)), name);
}

void TestAccessibility::balloons_and_hints_are_raised_as_alerts_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("alert");
    QTest::newRow("doubtful weekly hours") << int(Tf_Menue::PageAusfall) << "le_GKF_Wochenstunden"
                                           << "60"
                                           << "Stunden pro Woche: Wirklich?";
    QTest::newRow("impossible sick days") << int(Tf_Menue::PageAusfall) << "le_GKF_Krank"
                                          << "400"
                                          << "Krankheitstage: Unmöglich?";
    QTest::newRow("doubtful social charges in percent")
        << int(Tf_Menue::PageStundenlohn) << "le_SLB_Sozial_P"
        << "30"
        << "Soziallasten in Prozent: Wirklich?";
    QTest::newRow("minimum wage hint") << int(Tf_Menue::PageStundenlohn) << "le_SLB_Bruttolohn"
                                       << "1000"
                                       << "Unter dem gesetzlichen Mindestlohn";
}

void TestAccessibility::balloons_and_hints_are_raised_as_alerts()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, alert);
    Gui gui(testsupport::quietSettings());
    // Qt hands events on only while an assistive technology listens: the AT-SPI bridge on a
    // desktop session, which the run "test_accessibility_alerts" provides
    const bool bridge = qEnvironmentVariableIsSet("TARVOLO_ACCESSIBILITY_BUS");
    if (bridge)
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    if (page == Tf_Menue::PageStundenlohn)
        gui.enter(QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));
    if (field == QLatin1String("le_GKF_Krank"))
        gui.clickCaption(QStringLiteral("gb_GKF_Urlaub"));
    gui.clickTab(page);
    // Events from the set-up steps are dropped, so only what the typed value raises is counted.
    events().clear();
    // The previous handler is kept and put back right after the input, so recording is limited to
    // that one entry.
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(recordEvent);
    gui.enter(field, typed);
    QAccessible::installUpdateHandler(before);

    // what the alert says: the balloon, or the hint line, as the reader finds it
    QWidget *message = gui.find<QWidget>(QStringLiteral("balloon_") + field);
    if (!message)
        message = gui.find<QWidget>(page == Tf_Menue::PageStundenlohn
                                        ? QStringLiteral("l_SLB_Mindestlohn")
                                        : QStringLiteral("l_U_Mindesturlaub"));
    QVERIFY(message);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(message);
    QVERIFY2(iface->text(QAccessible::Name).startsWith(alert),
             qPrintable(iface->text(QAccessible::Name)));
    // Only a balloon must have the AlertMessage role, while a hint line is checked only for its
    // name.
    if (message->objectName().startsWith(QLatin1String("balloon_")))
        QCOMPARE(iface->role(), QAccessible::AlertMessage);
    if (!QAccessible::isActive())
        QSKIP("no assistive technology listens: the alert itself is checked by "
              "test_accessibility_alerts");
    const QStringList said = alerts();
    // Exactly one alert must be raised, and its text must begin with the expected words.
    QVERIFY2(said.size() == 1 && said.first().startsWith(alert), qPrintable(said.join(u'|')));
}

void TestAccessibility::help_pages_have_structure_and_alt_texts_data()
{
    QTest::addColumn<QString>("path");
    // The help pages are read from the source tree, relative to this test's folder.
    const QDir pages(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../../help/pages"));
    const QStringList files = pages.entryList({QStringLiteral("*.html")});
    // A data function that finds no pages fails, rather than leaving the test with no rows.
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << pages.filePath(file);
}

// Read aloud, a page is found by its headings, a table by its header cells, a picture by its
// alternative text.
void TestAccessibility::help_pages_have_structure_and_alt_texts()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // The page must declare German as its language, so a reader picks the matching voice.
    QVERIFY(html.contains(QLatin1String("<html lang=\"de\">")));
    // Exactly one h1 per page: a page with none, or with two, fails.
    QCOMPARE(html.count(QLatin1String("<h1")), 1);
    // The lazy match with dot-matches-all takes each table on its own, from its start to the first
    // "</table>" after it.
    const QRegularExpression table(QStringLiteral("<table.*?</table>"),
                                   QRegularExpression::DotMatchesEverythingOption);
    for (const auto &m : table.globalMatch(html)) {
        const QString t = m.captured(0);
        QVERIFY2(t.contains(QLatin1String("<th")), qPrintable(t.left(200)));
    }
    const QRegularExpression img(QStringLiteral("<img\\b[^>]*>"));
    // The alt attribute must have at least one character inside its quotes, so alt="" fails.
    const QRegularExpression alt(QStringLiteral("\\balt=\"[^\"]+\""));
    for (const auto &m : img.globalMatch(html))
        QVERIFY2(alt.match(m.captured(0)).hasMatch(), qPrintable(m.captured(0)));
}

// The Q_OBJECT class lives in this .cpp, so its moc output is included at the end.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
