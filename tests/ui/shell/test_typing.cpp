// Typing as a person does: into whatever has the focus, without selecting first, after every
// way the focus gets into a field.
#include "support/guitest.h"
#include "ui/shell/menue_f.h"
#include "widgets/numberedit.h"
#include "widgets/sectionbox.h"
#include "widgets/tabpager.h"

#include <QDateEdit>
#include <QTabBar>
#include <QTest>

using testsupport::Gui;

namespace {

// Returns the text the NumberEdit with this object name displays, so the checks below see the
// formatted value, such as "40,00", rather than the keys that were typed.
QString text(Gui &gui, const char *name)
{
    return gui.find<NumberEdit>(QString::fromLatin1(name))->text();
}

} // namespace

class TestTyping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init before each test function, so every case starts with the German locale. The
    // expected strings depend on it, with a decimal comma and a dot between thousands, as in
    // "3.000,00".
    void init() { testsupport::pinGermanLocale(); }
    void first_figure_at_start_replaces_the_shown_value();
    void first_figure_after_a_page_switch_replaces_the_shown_value();
    void first_figure_after_opening_a_section_replaces_the_shown_value();
    void retyped_value_after_a_failed_check_replaces_the_old_one();
    void keyboard_entry_selects_a_click_places_the_cursor_data();
    void keyboard_entry_selects_a_click_places_the_cursor();
    void german_date_typed_with_dots_data();
    void german_date_typed_with_dots();
};

// No click or selection comes before the first keys, so "40" must replace whatever the field shows
// when the window opens.
void TestTyping::first_figure_at_start_replaces_the_shown_value()
{
    Gui gui(testsupport::quietSettings());
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_GKF_Wochenstunden"));
    gui.type(QStringLiteral("40"));
    gui.press(Qt::Key_Tab);
    QCOMPARE(text(gui, "le_GKF_Wochenstunden"), QStringLiteral("40,00"));
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_GKF_Arbeitstage"));
    gui.type(QStringLiteral("5"));
    gui.press(Qt::Key_Tab);
    QCOMPARE(text(gui, "le_GKF_Arbeitstage"), QStringLiteral("5,00"));
    // This field is never typed into: its "8,00" comes from 40 weekly hours over 5 working days.
    QCOMPARE(text(gui, "le_GKF_Stunden_Tag"), QStringLiteral("8,00"));
}

void TestTyping::first_figure_after_a_page_switch_replaces_the_shown_value()
{
    Gui gui(testsupport::quietSettings());
    gui.clickTab(Tf_Menue::PageStundenlohn);
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_SLB_Bruttolohn"));
    gui.type(QStringLiteral("3000"));
    gui.press(Qt::Key_Tab);
    QCOMPARE(text(gui, "le_SLB_Bruttolohn"), QStringLiteral("3.000,00"));
    gui.type(QStringLiteral("40"));
    // Return must both finish the entry and pass the focus on, or the next comparison would find
    // the text in the wrong field.
    gui.press(Qt::Key_Return); // Enter moves on like Tab
    QCOMPARE(text(gui, "le_SLB_Wochenstunden"), QStringLiteral("40,00"));
    QCOMPARE(text(gui, "le_SLB_Stundenlohn"), QStringLiteral("17,31"));

    gui.clickTab(Tf_Menue::PageUrlaub);
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_U_Standard"));
    gui.type(QStringLiteral("30"));
    gui.press(Qt::Key_Tab);
    QCOMPARE(text(gui, "le_U_Standard"), QStringLiteral("30,00"));

    gui.clickTab(Tf_Menue::PageAusfall);
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_GKF_Wochenstunden"));
    // This field was never typed into in this test, yet it shows "40,00". The later "38,00"
    // therefore proves that typing replaced the shown value instead of adding to it.
    QCOMPARE(text(gui, "le_GKF_Wochenstunden"), QStringLiteral("40,00")); // handed back
    gui.type(QStringLiteral("38"));
    gui.press(Qt::Key_Tab);
    QCOMPARE(text(gui, "le_GKF_Wochenstunden"), QStringLiteral("38,00"));
}

void TestTyping::first_figure_after_opening_a_section_replaces_the_shown_value()
{
    Gui gui(testsupport::quietSettings());
    auto *box = gui.find<SectionBox>(QStringLiteral("gb_GKF_Urlaub"));
    QTest::mouseClick(box, Qt::LeftButton, {}, box->checkBoxRect().center());
    QVERIFY(box->isChecked());
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_GKF_Urlaubstage"));
    gui.type(QStringLiteral("30"));
    gui.press(Qt::Key_Tab);
    // This field shows one decimal ("30,0"), while the others show two.
    QCOMPARE(text(gui, "le_GKF_Urlaubstage"), QStringLiteral("30,0"));
    // and Backtab back into it selects as well
    gui.press(Qt::Key_Backtab);
    // Backtab lands back in the same field, whose "30,0" must again be replaced by what is typed
    // next.
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_GKF_Urlaubstage"));
    gui.type(QStringLiteral("25"));
    gui.press(Qt::Key_Tab);
    QCOMPARE(text(gui, "le_GKF_Urlaubstage"), QStringLiteral("25,0"));
}

void TestTyping::retyped_value_after_a_failed_check_replaces_the_old_one()
{
    Gui gui(testsupport::quietSettings());
    gui.type(QStringLiteral("200"));
    gui.press(Qt::Key_Tab);
    // impossible: the focus comes back to the field
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_GKF_Wochenstunden"));
    // The rejected value stays in the field, formatted. The "40" typed next must replace all of
    // "200,00", not be inserted into it.
    QCOMPARE(text(gui, "le_GKF_Wochenstunden"), QStringLiteral("200,00"));
    gui.type(QStringLiteral("40"));
    gui.press(Qt::Key_Tab);
    QCOMPARE(text(gui, "le_GKF_Wochenstunden"), QStringLiteral("40,00"));
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_GKF_Arbeitstage"));
}

// One row per way the focus can arrive. Only a mouse click keeps the old text, and the typed
// figure then goes in at the cursor.
void TestTyping::keyboard_entry_selects_a_click_places_the_cursor_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("replaces");
    QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("Backtab") << int(Qt::BacktabFocusReason) << true;
    QTest::newRow("the program") << int(Qt::OtherFocusReason) << true;
    QTest::newRow("a mouse click: typed where the cursor is") << int(Qt::MouseFocusReason) << false;
}

void TestTyping::keyboard_entry_selects_a_click_places_the_cursor()
{
    QFETCH(int, reason);
    QFETCH(bool, replaces);
    Gui gui(testsupport::quietSettings());
    auto *field = gui.find<NumberEdit>(QStringLiteral("le_GKF_Arbeitstage"));
    // The expected text below is "12,50", so the field shows two decimals for "12,5".
    field->setNumberText(QStringLiteral("12,5"));
    if (reason == Qt::MouseFocusReason)
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    else
        field->setFocus(Qt::FocusReason(reason));
    QVERIFY(field->hasFocus());
    // The cursor is read before typing so the click row can predict where the '7' lands, whatever
    // point the click put the cursor at.
    const int cursor = field->cursorPosition();
    gui.type(QStringLiteral("7"));
    QCOMPARE(field->text(),
             replaces ? QStringLiteral("7") : QStringLiteral("12,50").insert(cursor, u'7'));
}

void TestTyping::german_date_typed_with_dots_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    // Every written form must end as the same kind of date: dots, bare digits, one-digit parts and
    // two-digit years, with "26" read as 2026.
    QTest::newRow("01.04.2026") << "01.04.2026" << QDate(2026, 4, 1);
    QTest::newRow("27.03.2026") << "27.03.2026" << QDate(2026, 3, 27);
    QTest::newRow("digits alone: 01042026") << "01042026" << QDate(2026, 4, 1);
    QTest::newRow("short parts: 1.4.2026") << "1.4.2026" << QDate(2026, 4, 1);
    QTest::newRow("two-digit year: 01.04.26") << "01.04.26" << QDate(2026, 4, 1);
    QTest::newRow("short parts and year: 3.9.26") << "3.9.26" << QDate(2026, 9, 3);
    // A trailing dot must not carry the focus on to the next date field. The loop below checks the
    // focus after each character.
    QTest::newRow("a dot too many stays in the field") << "15.10.2026." << QDate(2026, 10, 15);
}

void TestTyping::german_date_typed_with_dots()
{
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    Gui gui(testsupport::quietSettings());
    gui.clickTab(Tf_Menue::PageUrlaub);
    auto *start = gui.find<QDateEdit>(QStringLiteral("dtp_U_Start"));
    auto *bis = gui.find<QDateEdit>(QStringLiteral("dtp_U_beschaeftigt_bis"));
    // A dot that jumped on would type into the following field, so its date is kept here and
    // compared twice later.
    const QDate bisBefore = bis->date();
    // Tab from the last number field into the date field
    gui.find(QStringLiteral("le_U_IstTage_MA"))->setFocus(Qt::OtherFocusReason);
    gui.press(Qt::Key_Tab);
    QCOMPARE(testsupport::focusName(), QStringLiteral("dtp_U_Start"));
    for (QChar c : typed) {
        gui.type(QString(c));
        QVERIFY2(start->hasFocus(), qPrintable(QStringLiteral("left after ") + c));
    }
    QCOMPARE(bis->date(), bisBefore);
    gui.press(Qt::Key_Tab); // one Tab stop: on to the next field
    QCOMPARE(testsupport::focusName(), QStringLiteral("dtp_U_beschaeftigt_bis"));
    QCOMPARE(start->date(), date);
    // The shown text is brought back to dd.MM.yyyy, so "3.9.26" reads "03.09.2026" after Tab.
    QCOMPARE(start->text(), date.toString(QStringLiteral("dd.MM.yyyy")));
    QCOMPARE(bis->date(), bisBefore);
}

// QTEST_MAIN creates the QApplication and runs the private slots in declaration order. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestTyping)
#include "test_typing.moc"
