/*
 * Tests the number field, the input check and the error report's box text under a German locale
 * that init pins again before every test function. Each test builds a fresh FieldWindow, whose
 * slots log every changed and exited signal with the field's text at that moment. Tests can
 * therefore compare the exact order of signals, not just the final text. The tests cover
 * formatting to each field's decimals, clamping on leave, which keys and pasted texts are taken
 * and which refusal tooltip appears. They also cover the balloons, border colours and focus the
 * input check leaves behind.
 */
#include "support/testsettings.h"
#include "widgets/balloon.h"
#include "widgets/errorreport.h"
#include "widgets/inputcheck.h"
#include "widgets/numberedit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// A plain window with three fields: two decimals, one decimal with the range 1 to 40, money.
struct FieldWindow
{
    // The fields start without a parent; adding them to the layout built on window reparents them,
    // so destroying window deletes all three.
    QWidget window;
    NumberEdit *two = new NumberEdit(QStringLiteral("two"), 2);
    // One decimal, so the clamped values in leaving_clamps_to_the_range show as "1,0" and "40,0".
    NumberEdit *ranged = new NumberEdit(QStringLiteral("ranged"), 1);
    NumberEdit *money = new NumberEdit(QStringLiteral("money"), 2, calc::FieldKind::Money);
    // Each entry is the objectName, ":change " or ":exit " and the field's text when the signal
    // fired, e.g. "two:change 1,00".
    QStringList events;

    FieldWindow()
    {
        ranged->setRange(1, 40);
        auto *layout = new QVBoxLayout(&window);
        for (NumberEdit *e : {two, ranged, money}) {
            layout->addWidget(e);
            // Passing window as the context object ends both connections when window is destroyed.
            QObject::connect(e, &NumberEdit::changed, &window, [this, e] {
                events << e->objectName() + QStringLiteral(":change ") + e->text();
            });
            QObject::connect(e, &NumberEdit::exited, &window, [this, e] {
                events << e->objectName() + QStringLiteral(":exit ") + e->text();
            });
        }
        window.show();
        // Key clicks and focus changes below need the window active; QVERIFY inside a constructor
        // only returns from the constructor.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Ctrl+A then Delete empties the field, so the typed text replaces whatever was there instead
    // of being appended to it. The focus it sets lets a later Tab leave the field.
    void typeInto(NumberEdit *e, const QString &text)
    {
        e->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
};

} // namespace

// The number field and the input check on their own, in a plain window.
class TestNumberEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before each test function, so every test sees the same locale even if one
    // changed it.
    void init() { testsupport::pinGermanLocale(); }
    void set_text_shows_it_with_the_fields_decimals();
    void setting_a_text_that_shows_the_same_fires_nothing();
    void leaving_an_empty_field_shows_zero_then_fires_change_and_exit();
    void leaving_clamps_to_the_range_data();
    void leaving_clamps_to_the_range();
    void typing_accepts_digits_and_one_comma_data();
    void typing_accepts_digits_and_one_comma();
    void a_lone_comma_becomes_zero_comma();
    void pasting_data();
    void pasting();
    void another_window_taking_activation_is_no_exit();
    void input_check_data();
    void input_check();
    void corrected_value_loses_its_balloon_and_turns_green();
    void error_report_text_data();
    void error_report_text();
    void input_check_is_silent_while_its_flag_is_set();
};

// "7,5" is padded to "7,50" and the non-number "abc" shows "0,00". The money field rounds
// 5769,2307 to two decimals and adds a thousands point: "5.769,23".
void TestNumberEdit::set_text_shows_it_with_the_fields_decimals()
{
    FieldWindow w;
    w.two->setNumberText(QStringLiteral("7,5"));
    QCOMPARE(w.two->text(), QStringLiteral("7,50"));
    w.two->setNumberText(QStringLiteral("abc"));
    QCOMPARE(w.two->text(), QStringLiteral("0,00"));
    w.money->setNumberText(QStringLiteral("5769,2307"));
    QCOMPARE(w.money->text(), QStringLiteral("5.769,23"));
}

// "0,001" rounds to "0,00" at two decimals, the same text as before, so no change fires. "1" shows
// "1,00" and fires one change but no exit. For the first call to fire nothing as well, a fresh
// field must already show what "0" gives.
void TestNumberEdit::setting_a_text_that_shows_the_same_fires_nothing()
{
    FieldWindow w;
    w.two->setNumberText(QStringLiteral("0"));
    w.two->setNumberText(QStringLiteral("0,001"));
    QVERIFY(w.events.isEmpty());
    w.two->setNumberText(QStringLiteral("1"));
    QCOMPARE(w.events, QStringList{QStringLiteral("two:change 1,00")});
}

// An emptied field keeps its empty text while focused; only leaving it with Tab fills in "0,00".
// The change is logged before the exit.
void TestNumberEdit::leaving_an_empty_field_shows_zero_then_fires_change_and_exit()
{
    FieldWindow w;
    w.typeInto(w.two, QString());
    QCOMPARE(w.two->text(), QString());
    // The signals from emptying are dropped so only what the Tab causes is compared.
    w.events.clear();
    QTest::keyClick(w.two, Qt::Key_Tab);
    QCOMPARE(w.two->text(), QStringLiteral("0,00"));
    QCOMPARE(w.events,
             (QStringList{QStringLiteral("two:change 0,00"), QStringLiteral("two:exit 0,00")}));
}

// Each row pairs what is typed into the ranged field (1 to 40, one decimal) with what it shows
// after Tab. For example, 12,34 is inside the range and is only rounded to 12,3.
void TestNumberEdit::leaving_clamps_to_the_range_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0 gives the minimum") << "0"
                                         << "1,0";
    QTest::newRow("45 gives the maximum") << "45"
                                          << "40,0";
    QTest::newRow("inside stays") << "12,34"
                                  << "12,3";
}

void TestNumberEdit::leaving_clamps_to_the_range()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FieldWindow w;
    w.typeInto(w.ranged, typed);
    QTest::keyClick(w.ranged, Qt::Key_Tab);
    QCOMPARE(w.ranged->text(), shown);
    // The last logged signal is the exit, so any change from clamping comes before it.
    QVERIFY(w.events.last().startsWith(QStringLiteral("ranged:exit")));
}

// Typing is filtered key by key: "-1a2" keeps "12", and the second comma in "1,2,3" is dropped
// while the digits after it stay. A comma into an empty field becomes "0,". A point is refused
// when typed, unlike grouped numbers that are pasted.
void TestNumberEdit::typing_accepts_digits_and_one_comma_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("minus and letters refused") << "-1a2"
                                               << "12";
    QTest::newRow("second comma refused") << "1,2,3"
                                          << "1,23";
    QTest::newRow("comma into empty field") << ","
                                            << "0,";
    QTest::newRow("point refused") << "1.5"
                                   << "15";
}

void TestNumberEdit::typing_accepts_digits_and_one_comma()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    FieldWindow w;
    w.typeInto(w.two, typed);
    QCOMPARE(w.two->text(), text);
}

// Focus is set before the text, and Ctrl+A selects "12", so the comma replaces the whole text both
// when typed and when pasted.
void TestNumberEdit::a_lone_comma_becomes_zero_comma()
{
    FieldWindow w;
    // a comma typed over the whole selected text
    w.two->setFocus(Qt::MouseFocusReason);
    w.two->setNumberText(QStringLiteral("12"));
    QTest::keyClick(w.two, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.two, Qt::Key_Comma);
    QCOMPARE(w.two->text(), QStringLiteral("0,"));
    // and pasted
    QGuiApplication::clipboard()->setText(QStringLiteral(","));
    QTest::keyClick(w.two, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.two, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.two->text(), QStringLiteral("0,"));
    // every reading of what is typed so far works
    QCOMPARE(w.two->strict(), 0.0);
}

// Each row names the field (money or decimal), the text before, whether all of it is selected, the
// clipboard text, and the expected text and tooltip. For example, "1.234,5" loses its thousands
// point in a decimal field, while a money field keeps "3.000,50". A refusal leaves "7" and quotes
// the pasted text. "7,5" plus "1,2" at the cursor would give two commas, so that refusal quotes
// nothing.
void TestNumberEdit::pasting_data()
{
    QTest::addColumn<bool>("money");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip"); // empty: none shown
    // The money message differs only in also allowing thousands points.
    const QString decimalRefusal = QStringLiteral(
        "Nicht eingefügt: \u201E%1\u201C ist keine Zahl. Erlaubt sind Ziffern und ein "
        "Komma.");
    const QString moneyRefusal =
        QStringLiteral("Nicht eingefügt: \u201E%1\u201C ist keine Zahl. Erlaubt sind Ziffern, "
                       "Tausenderpunkte und ein Komma.");
    QTest::newRow("digits and comma") << false << "7" << true << "12,5"
                                      << "12,5"
                                      << "";
    QTest::newRow("a spreadsheet cell: the line break is dropped") << false << "7" << true << "40\n"
                                                                   << "40"
                                                                   << "";
    QTest::newRow("blanks, tab and CRLF around are dropped")
        << false << "7" << true << " \t38,5 \r\n"
        << "38,5"
        << "";
    QTest::newRow("grouped number into a decimal field") << false << "7" << true << "1.234,5"
                                                         << "1234,5"
                                                         << "";
    QTest::newRow("grouped whole number into a decimal field")
        << false << "7" << true << "1.234.567"
        << "1234567"
        << "";
    QTest::newRow("a lone point is no grouping: refused")
        << false << "7" << true << "1.5"
        << "7" << decimalRefusal.arg(QStringLiteral("1.5"));
    QTest::newRow("grouped amount into a money field") << true << "7" << true << "3.000,50"
                                                       << "3.000,50"
                                                       << "";
    QTest::newRow("letters refused with a word")
        << false << "7" << true << "abc"
        << "7" << decimalRefusal.arg(QStringLiteral("abc"));
    QTest::newRow("letters refused in a money field")
        << true << "7" << true << "12abc"
        << "7" << moneyRefusal.arg(QStringLiteral("12abc"));
    QTest::newRow("minus refused") << false << "7" << true << "-3"
                                   << "7" << decimalRefusal.arg(QStringLiteral("-3"));
    // The quote is cut to "Wochenstunden laut " and ends in an ellipsis.
    QTest::newRow("a long text is quoted shortened")
        << false << "7" << true << "Wochenstunden laut Vertrag: 40"
        << "7" << decimalRefusal.arg(QStringLiteral("Wochenstunden laut \u2026"));
    QTest::newRow("pasted at the cursor") << false << "7" << false << "5"
                                          << "75"
                                          << "";
    QTest::newRow("a second comma with the field's text refused")
        << false << "7,5" << false << "1,2"
        << "7,5"
        << "Nicht eingefügt: Zusammen mit dem Feldinhalt ergäbe das keine Zahl.";
    QTest::newRow("blanks only: nothing happens") << false << "7" << true << " \n"
                                                  << "7"
                                                  << "";
}

// typeInto leaves the cursor after the text, so without selectAll the paste is inserted at the
// end: "7" and "5" give "75".
void TestNumberEdit::pasting()
{
    QFETCH(bool, money);
    QFETCH(QString, before);
    QFETCH(bool, selectAll);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    FieldWindow w;
    // Hides any tooltip left from an earlier row, so only this paste's tooltip is compared.
    QToolTip::hideText();
    NumberEdit *field = money ? w.money : w.two;
    w.typeInto(field, before);
    QGuiApplication::clipboard()->setText(pasted);
    if (selectAll)
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), text);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tooltip);
    // whatever the field holds reads without a conversion error
    if (!money)
        QCOMPARE(field->strict(), calc::f_Zahl(text.toStdString()));
}

// Another window taking activation must not count as leaving the field. No change or exit fires,
// and "5" stays unformatted instead of becoming "5,00".
void TestNumberEdit::another_window_taking_activation_is_no_exit()
{
    FieldWindow w;
    w.typeInto(w.two, QStringLiteral("5"));
    w.events.clear();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(w.events.isEmpty());
    QCOMPARE(w.two->text(), QStringLiteral("5"));
}

// The check gets 50 and 168 as bounds, and the rows show where each value falls. 49,99 passes,
// green, with no balloon. 50 still returns true but gets a warning balloon and orange. 168 returns
// false, gets an error balloon and red, and takes the focus back. A value equal to a bound already
// falls into the higher class.
void TestNumberEdit::input_check_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("balloon");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<bool>("focusBack");
    QTest::newRow("49,99 passes") << "49,99" << true << ""
                                  << "" << QColor(0, 128, 0) << false;
    QTest::newRow("50 questionable") << "50" << true << "Wirklich?"
                                     << "tt_Warnung" << QColor(255, 128, 0) << false;
    QTest::newRow("168 impossible") << "168" << false << "Unmöglich?"
                                    << "tt_Error" << QColor(255, 0, 0) << true;
}

void TestNumberEdit::input_check()
{
    QFETCH(QString, value);
    QFETCH(bool, result);
    QFETCH(QString, balloon);
    QFETCH(QString, style);
    QFETCH(QColor, border);
    QFETCH(bool, focusBack);
    FieldWindow w;
    InputCheck check;
    NumberEdit *field = w.two;
    field->setNumberText(value);
    // Focus is moved to another field first, so focusBack shows whether the check itself put focus
    // on the checked field.
    w.money->setFocus(Qt::OtherFocusReason);
    QCOMPARE(check.p_Eingabe_Prüfen(field, 50, 168), result);
    Balloon *b = BalloonService::balloonOf(field);
    QCOMPARE(b != nullptr, !balloon.isEmpty());
    if (b) {
        QCOMPARE(b->property("balloonText").toString(), balloon);
        QCOMPARE(b->property("balloonStyle").toString(), style);
        QVERIFY(b->isVisible());
    }
    QCOMPARE(field->property("borderColor").value<QColor>(), border);
    QCOMPARE(field->hasFocus(), focusBack);
}

// 60 lies between the bounds, so the first check passes but leaves a balloon. Checking again after
// correcting to 40 must remove that balloon and set the border green.
void TestNumberEdit::corrected_value_loses_its_balloon_and_turns_green()
{
    FieldWindow w;
    InputCheck check;
    NumberEdit *field = w.two;
    field->setNumberText(QStringLiteral("60"));
    QVERIFY(check.p_Eingabe_Prüfen(field, 50, 168));
    QVERIFY(BalloonService::balloonOf(field));
    field->setNumberText(QStringLiteral("40"));
    QVERIFY(check.p_Eingabe_Prüfen(field, 50, 168));
    QVERIFY(!BalloonService::balloonOf(field));
    QCOMPARE(field->borderColor(), QColor(0, 128, 0));
}

// boxText adds a full stop unless the text already ends in one or in a closing bracket. This holds
// even for an error text that quotes an empty reading.
void TestNumberEdit::error_report_text_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a full stop") << "Gleitkommadivision durch Null"
                                             << "Gleitkommadivision durch Null.";
    QTest::newRow("full stop stays single") << "Fertig."
                                            << "Fertig.";
    QTest::newRow("closing bracket below the full stop") << "Fehler (3)"
                                                         << "Fehler (3)";
    QTest::newRow("empty reading") << "'' ist kein gültiger Gleitkommawert"
                                   << "'' ist kein gültiger Gleitkommawert.";
}

void TestNumberEdit::error_report_text()
{
    QFETCH(QString, error);
    QFETCH(QString, shown);
    QCOMPARE(ErrorReport::boxText(error), shown);
}

// While the flag box is checked, the check returns false even for 500 and shows nothing. There is
// no balloon, and the border colour stays invalid, never set.
void TestNumberEdit::input_check_is_silent_while_its_flag_is_set()
{
    FieldWindow w;
    QCheckBox flag;
    InputCheck check;
    check.setPageChangeFlag(&flag);
    w.two->setNumberText(QStringLiteral("500"));
    flag.setChecked(true);
    QCOMPARE(check.p_Eingabe_Prüfen(w.two, 50, 168), false);
    QVERIFY(!BalloonService::balloonOf(w.two));
    QVERIFY(!w.two->borderColor().isValid());
}

QTEST_MAIN(TestNumberEdit)
#include "test_numberedit.moc"
