/*
 * Checks two behaviours that the main window sets up. While the page-change box is checked,
 * p_Eingabe_Prüfen rejects an out-of-range value without showing a balloon or a border colour.
 * ErrorReport::guarded catches a thrown conversion error, reports it in one critical message box
 * and returns, so the code after it still runs.
 */
#include "support/guitest.h"
#include "ui/shell/menue_f.h"
#include "widgets/balloon.h"
#include "widgets/errorreport.h"
#include "widgets/messageboxes.h"
#include "widgets/numberedit.h"

#include <QCheckBox>
#include <QTest>

using testsupport::Gui;

// The input check and the error report as the main window sets them up: silent while the pages
// change, the error report through the program's message box.
class TestPageInputCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { testsupport::pinGermanLocale(); }
    void input_check_is_silent_during_a_page_change();
    void a_failing_handler_shows_the_error_report_and_goes_on();
};

void TestPageInputCheck::input_check_is_silent_during_a_page_change()
{
    Gui gui;
    auto *field = gui.find<NumberEdit>(QStringLiteral("le_GKF_Wochenstunden"));
    // 500 lies outside the bounds 50 to 168 that the check is given below.
    field->setNumberText(QStringLiteral("500"));
    // The checked box marks a page change in progress, which silences the check.
    gui.find<QCheckBox>(QStringLiteral("cb_GKF_Seitenwechsel"))->setChecked(true);
    QCOMPARE(gui.menue()->p_Eingabe_Prüfen(field, 50, 168), false);
    QVERIFY(!BalloonService::balloonOf(field));
    QVERIFY(!field->borderColor().isValid());
}

void TestPageInputCheck::a_failing_handler_shows_the_error_report_and_goes_on()
{
    Gui gui;
    // Cleared first so the single box counted below comes from this test; the preset answer closes
    // it without waiting for a click.
    MessageBoxes::clearShown();
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    bool after = false;
    ErrorReport::guarded([] { throw calc::ConversionError("abc"); });
    // Reached only if guarded returned rather than letting the exception through.
    after = true;
    QVERIFY(after);
    QCOMPARE(MessageBoxes::shown().size(), 1);
    const MessageBoxInfo box = MessageBoxes::shown().first();
    QCOMPARE(box.caption, QStringLiteral("Tarvolo"));
    QCOMPARE(box.text, QStringLiteral("'abc' ist kein gültiger Gleitkommawert."));
    QCOMPARE(box.icon, QMessageBox::Critical);
}

QTEST_MAIN(TestPageInputCheck)
#include "test_page_input_check.moc"
