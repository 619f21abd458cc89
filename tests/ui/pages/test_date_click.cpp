// A date field as a person uses it with the mouse: a click on a part of the date, then typing.
#include "support/guitest.h"
#include "ui/shell/menue_f.h"
#include "widgets/numberedit.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

using testsupport::Gui;

namespace {

// Where a click puts the cursor at the given place of the date text ("27.03.2026": 1 lies
// between the day's digits, 4 between the month's, 8 inside the year).
QPoint pointAt(QLineEdit *edit, int cursor)
{
    // The scan runs along the vertical middle of the line edit, where the text sits.
    const int y = edit->height() / 2;
    // Tries every pixel column from the left and returns the first whose hit test gives the wanted
    // cursor position, the left end of that position's span.
    for (int x = 0; x < edit->width(); ++x)
        if (edit->cursorPositionAt(QPoint(x, y)) == cursor)
            return QPoint(x, y);
    // x = -1 marks that no column gives that cursor position; the caller checks x() >= 0 before
    // clicking.
    return QPoint(-1, y);
}

} // namespace

class TestDateClick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pinned before every test, so dates read and show as dd.MM.yyyy with comma decimals.
    void init() { testsupport::pinGermanLocale(); }
    void click_on_a_part_then_typing_replaces_it_data();
    void click_on_a_part_then_typing_replaces_it();
    void home_selects_the_day();
};

// Each row gives the field clicked, the cursor position of the click, the keys typed, the date
// after Tab, and the months shown in le_U_Monate.
void TestDateClick::click_on_a_part_then_typing_replaces_it_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("months");
    // the other field: start 01.01.2026 or end 31.12.2026
    const QString start = QStringLiteral("dtp_U_Start");
    const QString end = QStringLiteral("dtp_U_beschaeftigt_bis");
    QTest::newRow("start, day: 01.04.2026")
        << start << 1 << "01.04.2026" << QDate(2026, 4, 1) << "9,00";
    // "1.4.26" is read as 01.04.2026, the short year widened to four digits.
    QTest::newRow("start, day: 1.4.26") << start << 1 << "1.4.26" << QDate(2026, 4, 1) << "9,00";
    // Cursor 2, just behind the day's second digit, still counts as the day.
    QTest::newRow("start, just behind the day: 1.4.26")
        << start << 2 << "1.4.26" << QDate(2026, 4, 1) << "9,00";
    // Typing at the month replaces only the month: day 27 and year 2026 stay, giving 27.05.2026.
    QTest::newRow("start, month: 05") << start << 4 << "05" << QDate(2026, 5, 27) << "7,00";
    // The dot moves on from month to year, so "5.2025" changes both while day 27 stays.
    QTest::newRow("start, month then dot and year: 5.2025")
        << start << 4 << "5.2025" << QDate(2025, 5, 27) << "12,00";
    QTest::newRow("start, year: 2025") << start << 8 << "2025" << QDate(2025, 3, 27) << "12,00";
    // Rows for the end field pair its date with the 01.01.2026 start: up to 01.04.2026 shows 3,00
    // months.
    QTest::newRow("end, day: 01.04.2026")
        << end << 1 << "01.04.2026" << QDate(2026, 4, 1) << "3,00";
    QTest::newRow("end, day: 1.4.26") << end << 1 << "1.4.26" << QDate(2026, 4, 1) << "3,00";
    QTest::newRow("end, month: 05") << end << 4 << "05" << QDate(2026, 5, 27) << "5,00";
    QTest::newRow("end, year: 2027") << end << 8 << "2027" << QDate(2027, 3, 27) << "12,00";
}

void TestDateClick::click_on_a_part_then_typing_replaces_it()
{
    QFETCH(QString, field);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QFETCH(QString, months);
    Gui gui(testsupport::quietSettings());
    gui.clickTab(Tf_Menue::PageUrlaub);
    auto *start = gui.find<QDateEdit>(QStringLiteral("dtp_U_Start"));
    auto *end = gui.find<QDateEdit>(QStringLiteral("dtp_U_beschaeftigt_bis"));
    // The field under test starts at 27.03.2026 and the other at its bound from the data comment.
    start->setDate(field == start->objectName() ? QDate(2026, 3, 27) : QDate(2026, 1, 1));
    end->setDate(field == end->objectName() ? QDate(2026, 3, 27) : QDate(2026, 12, 31));
    auto *edit = gui.find<QDateEdit>(field);

    // the click lands on the text part, as the pointer does
    QLineEdit *text = edit->findChild<QLineEdit *>();
    const QPoint at = pointAt(text, cursor);
    QVERIFY(at.x() >= 0);
    QTest::mouseClick(text, Qt::LeftButton, {}, at);
    // Only if the click gave the date edit the focus do the typed keys reach it.
    QVERIFY(edit->hasFocus());
    gui.type(typed);
    // Tab leaves the field, which takes the typed text.
    gui.press(Qt::Key_Tab);
    QVERIFY(!edit->hasFocus());
    QCOMPARE(edit->date(), date);
    // The text is checked too, so a two-digit year must show widened.
    QCOMPARE(edit->text(), date.toString(QStringLiteral("dd.MM.yyyy")));
    QCOMPARE(gui.find<NumberEdit>(QStringLiteral("le_U_Monate"))->text(), months);
}

void TestDateClick::home_selects_the_day()
{
    Gui gui(testsupport::quietSettings());
    gui.clickTab(Tf_Menue::PageUrlaub);
    auto *start = gui.find<QDateEdit>(QStringLiteral("dtp_U_Start"));
    // The click lands in the year; Home must then take the cursor back to the day.
    start->setDate(QDate(2026, 3, 27));
    QLineEdit *text = start->findChild<QLineEdit *>();
    QTest::mouseClick(text, Qt::LeftButton, {}, pointAt(text, 8));
    gui.press(Qt::Key_Home);
    // The full date typed after Home replaces every part, starting with the day.
    gui.type(QStringLiteral("1.4.2026"));
    gui.press(Qt::Key_Tab);
    QCOMPARE(start->date(), QDate(2026, 4, 1));
}

// Creates the application object and runs every private slot of TestDateClick.
QTEST_MAIN(TestDateClick)
#include "test_date_click.moc"
