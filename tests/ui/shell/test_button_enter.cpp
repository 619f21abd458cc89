// Enter on a push button that has the focus presses it, as Space does.
#include "support/guitest.h"
#include "ui/shell/menue_f.h"
#include "widgets/tabpager.h"

#include <QDateEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using testsupport::Gui;

class TestButtonEnter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test function runs with the German locale pinned, so numbers show with a decimal comma,
    // as the "30,00" compared below expects.
    void init() { testsupport::pinGermanLocale(); }
    void enter_presses_the_focused_button_data();
    void enter_presses_the_focused_button();
    void picture_buttons_stay_out_of_the_tab_order();
};

void TestButtonEnter::enter_presses_the_focused_button_data()
{
    // Each row names the page, the object name of the button and the key pressed. The first button
    // is tried with both Return and keypad Enter.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("in Stundenlohn übernehmen, Return")
        << int(Tf_Menue::PageAusfall) << "b_GKF_Zuschlag_uebernehmen" << int(Qt::Key_Return);
    QTest::newRow("in Stundenlohn übernehmen, keypad Enter")
        << int(Tf_Menue::PageAusfall) << "b_GKF_Zuschlag_uebernehmen" << int(Qt::Key_Enter);
    QTest::newRow("rechnen, Return")
        << int(Tf_Menue::PageUrlaub) << "b_Berechnen" << int(Qt::Key_Return);
    QTest::newRow("Update, Return")
        << int(Tf_Menue::PageUpdate) << "b_Neue_Version" << int(Qt::Key_Return);
}

void TestButtonEnter::enter_presses_the_focused_button()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(int, key);
    Gui gui(testsupport::quietSettings());
    // Each page needs its own preparation so that its button is enabled, which the QVERIFY below
    // requires before the key press.
    if (page == Tf_Menue::PageAusfall) {
        // a downtime factor above 0, so the hand-over button is enabled
        gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("40"));
        gui.enter(QStringLiteral("le_GKF_Arbeitstage"), QStringLiteral("5"));
        gui.enter(QStringLiteral("le_GKF_verrechnet"), QStringLiteral("36"));
    } else if (page == Tf_Menue::PageUrlaub) {
        gui.clickTab(page);
        // a whole year, set while the inputs are still missing: only "rechnen" computes
        gui.find<QDateEdit>(QStringLiteral("dtp_U_Start"))->setDate(QDate(2026, 1, 1));
        gui.find<QDateEdit>(QStringLiteral("dtp_U_beschaeftigt_bis"))->setDate(QDate(2026, 12, 31));
        gui.enter(QStringLiteral("le_U_Standard"), QStringLiteral("30"));
        gui.enter(QStringLiteral("le_U_SollTage"), QStringLiteral("5"));
        gui.enter(QStringLiteral("le_U_IstTage_MA"), QStringLiteral("5"));
    } else {
        // Ctrl+U shows the tab "Update" where it is hidden
        if (!gui.find<TabPager>(QStringLiteral("stp_Gesamt"))->isTabVisible(Tf_Menue::PageUpdate))
            QTest::keyClick(gui.menue(), Qt::Key_U, Qt::ControlModifier);
        gui.clickTab(page);
    }
    auto *b = gui.find<QPushButton>(button);
    QVERIFY(b->isEnabled());
    // Tab focus is the focus that keyboard navigation gives, so the press goes to the button the
    // way a user's Enter would.
    b->setFocus(Qt::TabFocusReason);
    QVERIFY(b->hasFocus());
    // Read before the press, so the check below proves that the press produced "30,00" and the
    // setup did not.
    const QString entitlement = gui.textOf(QStringLiteral("le_U_Anspruch"));
    QSignalSpy clicked(b, &QPushButton::clicked);
    // the update button opens the modal wizard: close it once it is up
    bool wizardShown = false;
    // This timer fires every 20 ms inside the event loop that runs during the press. It closes
    // whatever modal widget is active, and records that one was shown.
    QTimer closer;
    connect(&closer, &QTimer::timeout, &closer, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            wizardShown = true;
            modal->close();
        }
    });
    closer.start(20);
    gui.press(Qt::Key(key));
    // Stopped right after the press, so it cannot close a modal widget that a later step opens.
    closer.stop();
    // Exactly one click: a single key press must press the button once, not twice and not zero
    // times.
    QCOMPARE(clicked.count(), 1);
    // Each button is checked by its own effect: the hand-over switches the pager to the
    // Stundenlohn page, "rechnen" fills the entitlement, and the update button shows the wizard.
    if (button == QLatin1String("b_GKF_Zuschlag_uebernehmen"))
        QCOMPARE(gui.find<TabPager>(QStringLiteral("stp_Gesamt"))->currentIndex(),
                 int(Tf_Menue::PageStundenlohn));
    else if (button == QLatin1String("b_Berechnen")) {
        QVERIFY(entitlement != QLatin1String("30,00"));
        QCOMPARE(gui.textOf(QStringLiteral("le_U_Anspruch")), QStringLiteral("30,00"));
    } else
        QVERIFY(wizardShown);
}

void TestButtonEnter::picture_buttons_stay_out_of_the_tab_order()
{
    Gui gui(testsupport::quietSettings());
    for (QToolButton *b : gui.menue()->findChildren<QToolButton *>()) {
        // Tool buttons without a picture, and the scroll buttons that a QTabBar creates for
        // itself, are not checked.
        if (b->icon().isNull() || b->parentWidget()->inherits("QTabBar"))
            continue;
        // The object name is printed on failure, so it identifies the button that still takes tab
        // focus.
        QVERIFY2(!(b->focusPolicy() & Qt::TabFocus), qPrintable(b->objectName()));
    }
}

QTEST_MAIN(TestButtonEnter)
#include "test_button_enter.moc"
