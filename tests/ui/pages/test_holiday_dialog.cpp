/*
 * Checks the holiday calendar dialog of the downtime page by driving the real widgets with QTest:
 * typing into page fields, opening the section, clicking the calendar button and working the modal
 * dialog by keyboard and mouse. The helpers in the anonymous namespace prepare the page, wait for
 * the dialog, and read the holiday list, the ticked weekdays and a text snapshot of the page for
 * before/after comparisons. The tests then check that adopting writes the count back and stores an
 * adopted calendar that the page shows, the calculation sheet prints, a document round trip keeps
 * and a reopened dialog starts from. Cancelling must leave every page text unchanged. Each test
 * builds its own Gui, and init/cleanup pin the locale and fail any test that showed a message box.
 */
#include "calc/calendar.h"
#include "core/businessyear.h"
#include "core/documentformat.h"
#include "core/documenttemplates.h"
#include "support/guitest.h"
#include "ui/pages/downtimepage.h"
#include "ui/pages/holidaydialog.h"
#include "ui/print/calculationsheet.h"
#include "ui/shell/menue_f.h"
#include "widgets/messageboxes.h"
#include "widgets/numberedit.h"
#include "widgets/sectionbox.h"
#include "widgets/spinarrows.h"
#include "widgets/statecombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using testsupport::Gui;

namespace {

// Weekly hours and working days, then the section "Feiertage" opened and, unless empty, a state
// typed into its list.
void preparePage(Gui &gui, const QString &arbeitstage, const QString &state)
{
    // Weekly hours of 40 and a billed value of 30 are the same for every test; only the working
    // days per week vary, since they decide which weekdays the dialog ticks.
    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("40"));
    gui.enter(QStringLiteral("le_GKF_Arbeitstage"), arbeitstage);
    gui.enter(QStringLiteral("le_GKF_verrechnet"), QStringLiteral("30"));
    auto *box = gui.find<SectionBox>(QStringLiteral("gb_GKF_Feiertage"));
    // The section is opened by clicking the centre of its check box area, as a user would;
    // clicking elsewhere on the box would not toggle it.
    QTest::mouseClick(box, Qt::LeftButton, {}, box->checkBoxRect().center());
    // opening the section puts the focus into the state list
    if (!state.isEmpty())
        QTest::keyClicks(QApplication::focusWidget(), state);
}

// Clicks the calendar button and waits for the dialog to come up modal and active.
HolidayDialog *openDialog(Gui &gui)
{
    // The click only starts the dialog; it opens modally, so the wait below has to poll the
    // application rather than use a return value.
    gui.click(QStringLiteral("sb_GKF_Feiertagskalender"));
    HolidayDialog *dialog = nullptr;
    // Polls for up to 5000 ms until the active modal widget is a HolidayDialog; qobject_cast
    // yields null for any other modal widget, so the loop keeps waiting.
    const bool up = QTest::qWaitFor(
        [&] {
            dialog = qobject_cast<HolidayDialog *>(QApplication::activeModalWidget());
            return dialog != nullptr;
        },
        5000);
    // a modal child counts as active while its parent still has the focus: wait for the
    // dialog itself to take the keyboard
    if (!up || !QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }, 5000))
        return nullptr;
    // Non-null only when both waits succeeded; on a timeout the caller's QVERIFY(dialog) fails the
    // test instead of working on a missing window.
    return dialog;
}

// The list as the user reads it: "date weekday name working-day", one entry a row.
QStringList rows(HolidayDialog *dialog)
{
    // Each row joins every column's text with one space, so a row from a four-column list reads
    // like "01.01.2026 Donnerstag Neujahr ja".
    QStringList out;
    QTreeWidget *list = dialog->lv_Feiertage();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << item->text(c);
        // An empty list gives an empty QStringList, and then rows(dialog).value(0) is an empty
        // string, which the "no state chosen" cases expect.
        out << cells.join(u' ');
    }
    return out;
}

QDate dateOfRow(const QString &row)
{
    // Takes the first ten characters, the date in dd.MM.yyyy form; a row that does not start with
    // a date gives an invalid QDate, whose year() is 0 and fails the year check.
    return QDate::fromString(row.left(10), QStringLiteral("dd.MM.yyyy"));
}

// The working weekdays ticked in the dialog, as "MoDiMiDoFr".
QString tickedDays(HolidayDialog *dialog)
{
    // The order Mo to So is fixed here, so the result can be compared directly with strings such
    // as "MoDiMiDoFrSa".
    QString out;
    for (const char *day : {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}) {
        auto *box =
            dialog->findChild<QCheckBox *>(QStringLiteral("cb_Tag_") + QString::fromLatin1(day));
        // A missing box counts as not ticked rather than failing, so the string only lists boxes
        // that exist and are checked.
        if (box && box->isChecked())
            out += QString::fromLatin1(day);
    }
    return out;
}

// Finds the button by object name inside the dialog only, so the page's own controls cannot be
// clicked by mistake.
void clickIn(HolidayDialog *dialog, const QString &name)
{
    auto *b = dialog->findChild<QAbstractButton *>(name);
    // The failure message carries the object name, which tells which control was not found.
    QVERIFY2(b, qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Offscreen gives the activation back to no window when a dialog closes; a desktop gives it to
// the main window.
void backToTheMainWindow(Gui &gui)
{
    // Waits until the main window is really active so the next text entry goes to the page and not
    // to nowhere.
    gui.menue()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.menue()));
}

// Maps the widget's origin into its top-level window, so rectangles of widgets with different
// parents can be compared for position and containment.
QRect inWindow(QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint()), w->size());
}

// Every text the page shows, to see that nothing changed.
QStringList pageState(Gui &gui)
{
    // Collects name=value lines for every NumberEdit, the state text and each section's open,
    // collapsed and caption-colour state; two snapshots that compare equal mean the page looks the
    // same.
    QStringList out;
    DowntimePage *page = gui.menue()->stp_GFK();
    for (const NumberEdit *e : page->findChildren<NumberEdit *>())
        out << e->objectName() + u'=' + e->text();
    // The state combo is read through its current text, so an empty selection gives "state=".
    out << QStringLiteral("state=") + page->cb_GKF_Bundesland()->currentText();
    // The caption colour is part of the snapshot because adopting a value turns a filled section's
    // caption red once collapsed.
    for (const SectionBox *box : page->findChildren<SectionBox *>())
        out << box->objectName() + QStringLiteral(" open=%1 collapsed=%2 caption=%3")
                                       .arg(box->isChecked())
                                       .arg(box->isCollapsed())
                                       .arg(box->captionColor().name());
    return out;
}

} // namespace

// Each private slot is one QTest case; a slot ending in _data supplies the rows for the slot of
// the same name without that suffix, which runs once per row.
class TestHolidayDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void calendar_button_sits_beside_the_spin_arrows();
    void dialog_opens_with_the_pages_values_data();
    void dialog_opens_with_the_pages_values();
    void year_comes_from_the_clock_data();
    void year_comes_from_the_clock();
    void working_weekdays_follow_the_working_days_per_week_data();
    void working_weekdays_follow_the_working_days_per_week();
    void state_and_year_change_the_list_data();
    void state_and_year_change_the_list();
    void regional_holidays_and_weekdays_change_the_count();
    void tab_reaches_every_control_in_order();
    void adopting_sets_the_holidays_and_recomputes_data();
    void adopting_sets_the_holidays_and_recomputes();
    void cancelling_changes_nothing_data();
    void cancelling_changes_nothing();
    void state_list_line_says_what_the_calendar_counts_data();
    void state_list_line_says_what_the_calendar_counts();
    void adopted_calendar_is_shown_printed_and_reopened();
    void list_naming_another_state_prints_both();
    void restored_calendar_comes_back_after_the_inputs();
    void weekdays_in_short_data();
    void weekdays_in_short();
    void only_a_calendar_the_dialog_could_adopt_is_taken_data();
    void only_a_calendar_the_dialog_could_adopt_is_taken();
};

// Runs before every test function and before every data row.
void TestHolidayDialog::init()
{
    // The expected texts use German forms, such as a decimal comma in "11,0" and "Mo–Fr", so the
    // locale is pinned before any widget formats a number.
    testsupport::pinGermanLocale();
    // Any message box is answered with Ok at once so no test blocks on it; the shown list is
    // cleared so cleanup sees only this test's boxes.
    MessageBoxes::setAnswerer([](const MessageBoxInfo &) { return QMessageBox::Ok; });
    MessageBoxes::clearShown();
}

// Runs after every test function and data row, also after a failed one.
void TestHolidayDialog::cleanup()
{
    // a failed test may leave its dialog open; it must not block the next one
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
    // Collects the texts of all message boxes shown during the test; comparing them with an empty
    // list fails the test and prints the texts of any box that appeared.
    QStringList texts;
    for (const MessageBoxInfo &box : MessageBoxes::shown())
        texts << box.text;
    QCOMPARE(texts, QStringList());
    // An empty answerer undoes the automatic Ok from init.
    MessageBoxes::setAnswerer({});
}

// The button must have a tooltip and an icon and be disabled while the Feiertage section is still
// collapsed.
void TestHolidayDialog::calendar_button_sits_beside_the_spin_arrows()
{
    Gui gui;
    auto *button = gui.find<QToolButton>(QStringLiteral("sb_GKF_Feiertagskalender"));
    QVERIFY(button);
    QCOMPARE(button->toolTip(), QStringLiteral("Feiertage eines Jahres nachzählen"));
    QVERIFY(!button->icon().isNull());
    // a control of the collapsed section, like the spin arrows
    QVERIFY(!button->isEnabled());

    // An empty state leaves the state list as it is; only opening the section matters here.
    preparePage(gui, QStringLiteral("5"), QString());
    QVERIFY(button->isEnabled());
    QVERIFY(button->isVisible());
    const QRect own = inWindow(button);
    const QRect spin = inWindow(gui.find(QStringLiteral("sb_Feiertage")));
    const QRect field = inWindow(gui.find(QStringLiteral("le_GKF_Feiertage")));
    const QRect stunden = inWindow(gui.find(QStringLiteral("le_GKF_Feiertage_Stunden")));
    // Compares top-level rectangles: the button starts at or right of the spin arrows, overlaps
    // their height, and ends before the hours field; the arrows stay between field and button.
    QVERIFY2(own.left() >= spin.right(), "right of the spin arrows");
    QVERIFY2(own.top() < spin.bottom() && own.bottom() > spin.top(), "on the arrows' line");
    QVERIFY2(spin.left() >= field.right(), "the arrows stay right beside the field");
    QVERIFY2(own.right() < stunden.left(), "clear of the hours field");
}

// Each row gives the state typed on the page, the state the dialog should show, its count line,
// its first list row and whether Übernehmen is enabled.
void TestHolidayDialog::dialog_opens_with_the_pages_values_data()
{
    QTest::addColumn<QString>("pageState");
    QTest::addColumn<QString>("land");
    QTest::addColumn<QString>("anzahl");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<bool>("canAdopt");

    // With a state chosen, the 2026 list starts with New Year on a Thursday, which counts as a
    // working day on a five-day week.
    QTest::newRow("Nordrhein-Westfalen named") << "Nordrhein-Westfalen"
                                               << "Nordrhein-Westfalen"
                                               << "11 Feiertage, davon 8 an Arbeitstagen"
                                               << "01.01.2026 Donnerstag Neujahr ja" << true;
    QTest::newRow("Berlin named") << "Berlin"
                                  << "Berlin"
                                  << "10 Feiertage, davon 7 an Arbeitstagen"
                                  << "01.01.2026 Donnerstag Neujahr ja" << true;
    // Without a state the dialog shows zero holidays, an empty list and a disabled Übernehmen, so
    // nothing can be adopted.
    QTest::newRow("no state chosen") << ""
                                     << ""
                                     << "0 Feiertage, davon 0 an Arbeitstagen"
                                     << "" << false;
    // Typing "bayern" in lower case picks no state on the page, so the dialog behaves as if none
    // were chosen.
    QTest::newRow("lower case names no state") << "bayern"
                                               << ""
                                               << "0 Feiertage, davon 0 an Arbeitstagen"
                                               << "" << false;
}

// Opens the dialog on the page's state and checks title, modality, year, state, list, buttons,
// initial focus and size.
void TestHolidayDialog::dialog_opens_with_the_pages_values()
{
    QFETCH(QString, pageState);
    QFETCH(QString, land);
    QFETCH(QString, anzahl);
    QFETCH(QString, firstRow);
    QFETCH(bool, canAdopt);
    Gui gui;
    preparePage(gui, QStringLiteral("5"), pageState);
    HolidayDialog *dialog = openDialog(gui);
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QStringLiteral("dlg_Feiertage"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Feiertage eines Jahres"));
    QVERIFY(dialog->windowModality() != Qt::NonModal);
    QCOMPARE(dialog->sb_Jahr()->value(), 2026); // the test clock's year
    QCOMPARE(dialog->cb_Land()->currentText(), land);
    // The state list always offers 16 entries, whichever state is preselected.
    QCOMPARE(dialog->cb_Land()->count(), 16);
    QCOMPARE(dialog->l_Anzahl()->text(), anzahl);
    QCOMPARE(rows(dialog).value(0), firstRow);
    QCOMPARE(dialog->b_Uebernehmen()->text(), QStringLiteral("Übernehmen"));
    QCOMPARE(dialog->b_Abbrechen()->text(), QStringLiteral("Abbrechen"));
    // Übernehmen is enabled only when a state is set and the list has entries, per the data rows.
    QCOMPARE(dialog->b_Uebernehmen()->isEnabled(), canAdopt);
    // the keyboard starts at the year, ready to be typed over
    QCOMPARE(QApplication::focusWidget(), dialog->sb_Jahr());
    // The year's text is selected on opening, so typing a year replaces it instead of appending
    // digits.
    QVERIFY(dialog->sb_Jahr()->findChild<QLineEdit *>()->hasSelectedText());
    // the dialog fits on the screen it opens on and shows its whole list
    QVERIFY(dialog->width() <= 800 && dialog->height() <= 700);
    QVERIFY(!dialog->lv_Feiertage()->horizontalScrollBar()->isVisible());
}

// The last row shows that a clock beyond the last known year is capped: 2150 opens on 2100.
void TestHolidayDialog::year_comes_from_the_clock_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("year");
    QTest::newRow("2031") << QDate(2031, 1, 1) << 2031;
    QTest::newRow("2100, the last year known") << QDate(2100, 12, 31) << 2100;
    QTest::newRow("2150 shows 2100") << QDate(2150, 6, 1) << 2100;
}

// Replaces the startup clock with a fixed date at 9:00, so the year the dialog opens on comes only
// from the data row.
void TestHolidayDialog::year_comes_from_the_clock()
{
    QFETCH(QDate, today);
    QFETCH(int, year);
    StartupSettings settings = testsupport::testSettings();
    settings.now = [today] { return QDateTime(today, QTime(9, 0)); };
    Gui gui(settings);
    preparePage(gui, QStringLiteral("5"), QStringLiteral("Hessen"));
    HolidayDialog *dialog = openDialog(gui);
    QVERIFY(dialog);
    QCOMPARE(dialog->sb_Jahr()->value(), year);
    // The first listed row is New Year of the expected year, which shows the list was built for
    // that year and not only the spin box.
    QVERIFY(rows(dialog).value(0).startsWith(QStringLiteral("01.01.%1").arg(year)));
}

void TestHolidayDialog::working_weekdays_follow_the_working_days_per_week_data()
{
    QTest::addColumn<QString>("arbeitstage");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("anzahl");
    // Brandenburg 2026: twelve holidays, two of them Sundays and three Saturdays
    QTest::newRow("4 days: Monday to Friday") << "4"
                                              << "MoDiMiDoFr"
                                              << "12 Feiertage, davon 7 an Arbeitstagen";
    QTest::newRow("5 days: Monday to Friday") << "5"
                                              << "MoDiMiDoFr"
                                              << "12 Feiertage, davon 7 an Arbeitstagen";
    // 5,5 days is typed with a decimal comma, matching the pinned German locale, and ticks
    // Saturday as well.
    QTest::newRow("5,5 days: Monday to Saturday") << "5,5"
                                                  << "MoDiMiDoFrSa"
                                                  << "12 Feiertage, davon 10 an Arbeitstagen";
    QTest::newRow("6 days: Monday to Saturday") << "6"
                                                << "MoDiMiDoFrSa"
                                                << "12 Feiertage, davon 10 an Arbeitstagen";
    QTest::newRow("7 days: every day") << "7"
                                       << "MoDiMiDoFrSaSo"
                                       << "12 Feiertage, davon 12 an Arbeitstagen";
}

// Brandenburg is used because its 2026 holidays fall on both Saturdays and a Sunday, so each step
// in working days changes the count.
void TestHolidayDialog::working_weekdays_follow_the_working_days_per_week()
{
    QFETCH(QString, arbeitstage);
    QFETCH(QString, days);
    QFETCH(QString, anzahl);
    Gui gui;
    preparePage(gui, arbeitstage, QStringLiteral("Brandenburg"));
    HolidayDialog *dialog = openDialog(gui);
    QVERIFY(dialog);
    QCOMPARE(tickedDays(dialog), days);
    QCOMPARE(dialog->l_Anzahl()->text(), anzahl);
    // the Easter Sunday is listed, and counts only where Sunday is a working day
    const QString easter = QStringLiteral("05.04.2026 Sonntag Ostersonntag ");
    // The last column is "ja" only when Sunday is ticked, which the data signals by a days string
    // ending in "So".
    QVERIFY(rows(dialog).contains(easter + (days.endsWith(QLatin1String("So"))
                                                ? QStringLiteral("ja")
                                                : QStringLiteral("nein"))));
}

// Each row changes the year, the state or both, then names one row that must appear and, unless
// empty, one that must not.
void TestHolidayDialog::state_and_year_change_the_list_data()
{
    QTest::addColumn<QString>("typedState"); // typed into the state list; empty: unchanged
    QTest::addColumn<QString>("yearKeys");   // "up", "down" or a year typed over the preset
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("anzahl");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("notListed");

    // Karfreitag moves from 03.04.2026 to 26.03.2027, so finding the 2027 date and not the 2026
    // one proves the list was rebuilt.
    QTest::newRow("arrow up: 2027") << ""
                                    << "up" << 2027 << "11 Feiertage, davon 7 an Arbeitstagen"
                                    << "26.03.2027 Freitag Karfreitag ja"
                                    << "03.04.2026 Freitag Karfreitag ja";
    QTest::newRow("arrow down: 2025") << ""
                                      << "down" << 2025 << "11 Feiertage, davon 10 an Arbeitstagen"
                                      << "19.06.2025 Donnerstag Fronleichnam ja"
                                      << "04.06.2026 Donnerstag Fronleichnam ja";
    // Typing 2017 over the selected year gives a year in which Reformationstag is listed for
    // Nordrhein-Westfalen too.
    QTest::newRow("typed year 2017: Reformationstag everywhere")
        << ""
        << "2017" << 2017 << "12 Feiertage, davon 11 an Arbeitstagen"
        << "31.10.2017 Dienstag Reformationstag ja"
        << "";
    // Berlin has no Fronleichnam, so the NRW entry must vanish when the state changes; Frauentag
    // on a Sunday is listed with "nein".
    QTest::newRow("Berlin: Frauentag on a Sunday")
        << "Berlin"
        << "" << 2026 << "10 Feiertage, davon 7 an Arbeitstagen"
        << "08.03.2026 Sonntag Internationaler Frauentag nein"
        << "04.06.2026 Donnerstag Fronleichnam ja";
    QTest::newRow("Sachsen 2027: Buß- und Bettag")
        << "Sachsen"
        << "up" << 2027 << "11 Feiertage, davon 6 an Arbeitstagen"
        << "17.11.2027 Mittwoch Buß- und Bettag ja"
        << "01.11.2027 Montag Allerheiligen ja";
    QTest::newRow("Berlin 2025: Tag der Befreiung")
        << "Berlin"
        << "down" << 2025 << "11 Feiertage, davon 10 an Arbeitstagen"
        << "08.05.2025 Donnerstag Tag der Befreiung ja"
        << "";
}

// Every case starts from Nordrhein-Westfalen on a five-day week in 2026.
void TestHolidayDialog::state_and_year_change_the_list()
{
    QFETCH(QString, typedState);
    QFETCH(QString, yearKeys);
    QFETCH(int, year);
    QFETCH(QString, anzahl);
    QFETCH(QString, listed);
    QFETCH(QString, notListed);
    Gui gui;
    preparePage(gui, QStringLiteral("5"), QStringLiteral("Nordrhein-Westfalen"));
    HolidayDialog *dialog = openDialog(gui);
    QVERIFY(dialog);

    // the year first: it has the focus when the dialog opens
    if (yearKeys == QLatin1String("up"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    else if (yearKeys == QLatin1String("down"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    else if (!yearKeys.isEmpty())
        QTest::keyClicks(QApplication::focusWidget(), yearKeys);
    // Checked before the state changes, so a wrong year is reported as such and not as a wrong
    // list.
    QCOMPARE(dialog->sb_Jahr()->value(), year);
    // The state list is reached with Tab from the year, which also checks that the state follows
    // the year in the focus chain.
    if (!typedState.isEmpty()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->cb_Land());
        QTest::keyClicks(dialog->cb_Land(), typedState);
        // The typed text must select exactly that state, or the rest of the case would test
        // another state's list.
        QCOMPARE(dialog->cb_Land()->currentText(), typedState);
    }

    const QStringList list = rows(dialog);
    QCOMPARE(dialog->l_Anzahl()->text(), anzahl);
    QVERIFY2(list.contains(listed), qPrintable(list.join(u'\n')));
    if (!notListed.isEmpty())
        QVERIFY2(!list.contains(notListed), qPrintable(list.join(u'\n')));
    // Every row's date must lie in the chosen year, and each date must be later than the one
    // before; strict order also means no date appears twice.
    for (qsizetype i = 0; i < list.size(); ++i) {
        QCOMPARE(dateOfRow(list[i]).year(), year);
        if (i > 0)
            QVERIFY2(dateOfRow(list[i - 1]) < dateOfRow(list[i]), "in date order, each once");
    }
}

// Bayern starts with Mariä Himmelfahrt ticked and the Augsburg Friedensfest not, giving 13
// holidays, 9 on Monday to Friday.
void TestHolidayDialog::regional_holidays_and_weekdays_change_the_count()
{
    Gui gui;
    preparePage(gui, QStringLiteral("5"), QStringLiteral("Bayern"));
    HolidayDialog *dialog = openDialog(gui);
    QVERIFY(dialog);
    auto *mariae = dialog->findChild<QCheckBox *>(QStringLiteral("cb_Regional_MariaeHimmelfahrt"));
    auto *augsburg = dialog->findChild<QCheckBox *>(QStringLiteral("cb_Regional_Friedensfest"));
    QVERIFY(mariae && augsburg);
    QVERIFY(mariae->isChecked());
    QVERIFY(!augsburg->isChecked());
    QCOMPARE(dialog->l_Anzahl()->text(), QStringLiteral("13 Feiertage, davon 9 an Arbeitstagen"));

    // Saturdays worked: the Saturday holidays count at once
    clickIn(dialog, QStringLiteral("cb_Tag_Sa"));
    // Ticking Saturday adds the three Saturday holidays: 9 + 3 = 12, while the total stays 13.
    QCOMPARE(dialog->l_Anzahl()->text(), QStringLiteral("13 Feiertage, davon 12 an Arbeitstagen"));
    clickIn(dialog, QStringLiteral("cb_Regional_Friedensfest"));
    // The Friedensfest on Saturday 08.08.2026 adds one holiday and, with Saturday worked, one
    // working day: 14 and 13.
    QCOMPARE(dialog->l_Anzahl()->text(), QStringLiteral("14 Feiertage, davon 13 an Arbeitstagen"));
    QVERIFY(rows(dialog).contains(
        QStringLiteral("08.08.2026 Samstag Augsburger Hohes Friedensfest ja")));
    clickIn(dialog, QStringLiteral("cb_Regional_MariaeHimmelfahrt"));
    // Mariä Himmelfahrt falls on Saturday 15.08.2026, so unticking it takes one from both counts:
    // 13 and 12.
    QCOMPARE(dialog->l_Anzahl()->text(), QStringLiteral("13 Feiertage, davon 12 an Arbeitstagen"));
    clickIn(dialog, QStringLiteral("cb_Tag_Sa"));
    // Unticking Saturday again removes the three Saturday holidays still listed, back to 9.
    QCOMPARE(dialog->l_Anzahl()->text(), QStringLiteral("13 Feiertage, davon 9 an Arbeitstagen"));

    // another state brings its own choices, at their defaults
    dialog->cb_Land()->setFocus(Qt::TabFocusReason);
    // Typing a new state replaces the Bayern choices; the old regional boxes must no longer be
    // found by name.
    QTest::keyClicks(dialog->cb_Land(), QStringLiteral("Sachsen"));
    QVERIFY(!dialog->findChild<QCheckBox *>(QStringLiteral("cb_Regional_MariaeHimmelfahrt")));
    QVERIFY(!dialog->findChild<QCheckBox *>(QStringLiteral("cb_Regional_Friedensfest")));
    auto *fronleichnam = dialog->findChild<QCheckBox *>(QStringLiteral("cb_Regional_Fronleichnam"));
    QVERIFY(fronleichnam);
    // Fronleichnam is offered for Sachsen but starts unticked, so the default count is 11 with 8
    // on working days.
    QVERIFY(!fronleichnam->isChecked());
    QCOMPARE(dialog->l_Anzahl()->text(), QStringLiteral("11 Feiertage, davon 8 an Arbeitstagen"));
    clickIn(dialog, QStringLiteral("cb_Regional_Fronleichnam"));
    QCOMPARE(dialog->l_Anzahl()->text(), QStringLiteral("12 Feiertage, davon 9 an Arbeitstagen"));
    QVERIFY(rows(dialog).contains(QStringLiteral("04.06.2026 Donnerstag Fronleichnam ja")));

    // a holiday on a day off is still listed, but costs no working time
    clickIn(dialog, QStringLiteral("cb_Tag_Do"));
    // Unticking Thursday takes the three Thursday holidays out of the working-day count, 9 − 3 =
    // 6, while all 12 stay listed.
    QCOMPARE(dialog->l_Anzahl()->text(), QStringLiteral("12 Feiertage, davon 6 an Arbeitstagen"));
    QVERIFY(rows(dialog).contains(QStringLiteral("04.06.2026 Donnerstag Fronleichnam nein")));

    // a state without regional holidays has no choices; a pause, or the list would search for
    // the letters typed before as well
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    // After the pause the combo searches only "Hessen"; without it the earlier letters would be
    // part of the search.
    QTest::keyClicks(dialog->cb_Land(), QStringLiteral("Hessen"));
    QCOMPARE(dialog->cb_Land()->currentText(), QStringLiteral("Hessen"));
    // Hessen offers no regional holidays, so not one child checkbox whose name starts with
    // cb_Regional_ is left.
    QCOMPARE(dialog->findChildren<QCheckBox *>(QRegularExpression(QStringLiteral("^cb_Regional_")))
                 .size(),
             0);
}

// Switches to Bayern first so the two regional boxes exist, then starts the Tab walk at the year.
void TestHolidayDialog::tab_reaches_every_control_in_order()
{
    Gui gui;
    preparePage(gui, QStringLiteral("5"), QStringLiteral("Hessen"));
    HolidayDialog *dialog = openDialog(gui);
    QVERIFY(dialog);
    // the regional boxes come and go with the state; they keep their place in the Tab order
    dialog->cb_Land()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(dialog->cb_Land(), QStringLiteral("Bay"));
    QCOMPARE(dialog->cb_Land()->currentText(), QStringLiteral("Bayern"));
    dialog->sb_Jahr()->setFocus(Qt::TabFocusReason);

    // Fifteen entries: the walk ends back at sb_Jahr, which checks that Tab wraps from Abbrechen
    // to the first control.
    const QStringList expected{"sb_Jahr",
                               "cb_Land",
                               "cb_Regional_MariaeHimmelfahrt",
                               "cb_Regional_Friedensfest",
                               "cb_Tag_Mo",
                               "cb_Tag_Di",
                               "cb_Tag_Mi",
                               "cb_Tag_Do",
                               "cb_Tag_Fr",
                               "cb_Tag_Sa",
                               "cb_Tag_So",
                               "lv_Feiertage",
                               "b_Uebernehmen",
                               "b_Abbrechen",
                               "sb_Jahr"};
    QStringList seen;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The focus widget is read before each Tab, so the first entry is the control focused by
        // setFocus above.
        QWidget *w = QApplication::focusWidget();
        QVERIFY(w);
        // the spin box's and the list's inner widgets stand for them
        while (w->objectName().isEmpty() && w->parentWidget())
            w = w->parentWidget();
        seen << w->objectName();
        // Tab is sent to the current focus widget, which may be an inner widget of a spin box or
        // list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(seen, expected);
}

// Adopting must work both by clicking Übernehmen and by pressing Return while the year has the
// focus.
void TestHolidayDialog::adopting_sets_the_holidays_and_recomputes_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Übernehmen clicked") << false;
    QTest::newRow("Enter on the year") << true;
}

// The first checks pin the page's values before the dialog; afterwards only the holiday fields and
// their derived results may differ.
void TestHolidayDialog::adopting_sets_the_holidays_and_recomputes()
{
    QFETCH(bool, byEnter);
    Gui gui;
    preparePage(gui, QStringLiteral("5"), QStringLiteral("Nordrhein-Westfalen"));
    // the table's number first
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("11,0"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage_Stunden")), QStringLiteral("88,0"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Produktiv_Urlaub")), QStringLiteral("1992,0"));
    // Not const: the fields expected to change are removed from both snapshots below before they
    // are compared.
    QStringList before = pageState(gui);

    // A QPointer becomes null once the dialog is deleted, which the wait below uses to tell that
    // the dialog has closed.
    QPointer<HolidayDialog> dialog = openDialog(gui);
    QVERIFY(dialog);
    // Arrow up raises the selected year from 2026 to 2027.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // 2027: 7 on working days
    QCOMPARE(dialog->l_Anzahl()->text(), QStringLiteral("11 Feiertage, davon 7 an Arbeitstagen"));
    if (byEnter)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        QTest::mouseClick(dialog->b_Uebernehmen(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 5000);
    backToTheMainWindow(gui);

    // The adopted 7 working-day holidays give 7 × 8 = 56 hours, and Produktiv_Urlaub rises by (11
    // − 7) × 8 = 32, from 1992 to 2024.
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("7,0"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage_Stunden")), QStringLiteral("56,0"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Gesamtstunden")), QStringLiteral("2080,0"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Produktiv_Urlaub")), QStringLiteral("2024,0"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Produktivstunden")), QStringLiteral("1518,0"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Ausfallfaktor")), QStringLiteral("27,0"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Zuschlag")), QStringLiteral("37,0"));
    // nothing else changed: the state stays, the section stays open with its caption
    QStringList after = pageState(gui);
    // These are the fields the adopted count is allowed to change; every other text, the state and
    // the section states must be equal before and after.
    for (const char *name :
         {"le_GKF_Feiertage", "le_GKF_Feiertage_Stunden", "le_GKF_Produktiv_Urlaub",
          "le_GKF_Produktivstunden", "le_GKF_Unproduktivstunden", "le_GKF_Ausfallfaktor",
          "le_GKF_Zuschlag"}) {
        const QString prefix = QString::fromLatin1(name) + u'=';
        // Drops lines that start with the field name and "=", so a name that is a prefix of
        // another field's name does not remove that field too.
        before.removeIf([&](const QString &s) { return s.startsWith(prefix); });
        after.removeIf([&](const QString &s) { return s.startsWith(prefix); });
    }
    QCOMPARE(after, before);

    // the value is the user's now: collapsing shows the red caption of a filled section
    auto *box = gui.find<SectionBox>(QStringLiteral("gb_GKF_Feiertage"));
    QTest::mouseClick(box, Qt::LeftButton, {}, box->checkBoxRect().center());
    QCOMPARE(box->captionColor(), QColor(255, 0, 0));
}

// Cancelling must work both by Escape and by clicking Abbrechen.
void TestHolidayDialog::cancelling_changes_nothing_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("Abbrechen") << false;
}

// Starts from Bayern with its fixed 14 holidays, then changes year and Saturday in the dialog so
// that an adopted count would differ.
void TestHolidayDialog::cancelling_changes_nothing()
{
    QFETCH(bool, byEscape);
    Gui gui;
    preparePage(gui, QStringLiteral("5"), QStringLiteral("Bayern"));
    const QStringList before = pageState(gui);
    QPointer<HolidayDialog> dialog = openDialog(gui);
    QVERIFY(dialog);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    clickIn(dialog, QStringLiteral("cb_Tag_Sa"));
    // Guards the test's meaning: if the dialog's count were 14, an unchanged field could not show
    // that cancelling discarded it.
    QVERIFY(dialog->holidaysOnWorkingDays() != 14);
    if (byEscape)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        QTest::mouseClick(dialog->b_Abbrechen(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 5000);
    backToTheMainWindow(gui);
    QCOMPARE(pageState(gui), before);
    // The page still holds Bayern's fixed count, and every snapshot line is unchanged.
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("14,0"));
}

// Each row gives the page's working days, state, an optional calculation year, the fixed count
// expected in the field and the calendar line shown beside it.
void TestHolidayDialog::state_list_line_says_what_the_calendar_counts_data()
{
    QTest::addColumn<QString>("arbeitstage");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("calculationYear"); // 0: the clock's year, 2026
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("line");
    // Bayern 2026 on Mo–Fr: Neujahr, Hl. Drei Könige, Karfreitag, Ostermontag, 1. Mai,
    // Himmelfahrt, Pfingstmontag, Fronleichnam, 1. Weihnachtstag; on Sa also Mariä Himmelfahrt,
    // Tag der Deutschen Einheit, 2. Weihnachtstag
    QTest::newRow("Bayern, 5 days") << "5"
                                    << "Bayern" << 0 << "14,0"
                                    << "Laut Kalender 2026: 9 Feiertage an Arbeitstagen";
    QTest::newRow("Bayern, 6 days") << "6"
                                    << "Bayern" << 0 << "14,0"
                                    << "Laut Kalender 2026: 12 Feiertage an Arbeitstagen";
    QTest::newRow("Berlin, 4,5 days") << "4,5"
                                      << "Berlin" << 0 << "10,0"
                                      << "Laut Kalender 2026: 7 Feiertage an Arbeitstagen";
    QTest::newRow("Nordrhein-Westfalen, calculation year 2027")
        << "5"
        << "Nordrhein-Westfalen" << 2027 << "11,0"
        << "Laut Kalender 2027: 7 Feiertage an Arbeitstagen";
    // A lower-case state selects none: the field shows 0,0 and the line is empty and hidden.
    QTest::newRow("a state typed in lower case") << "5"
                                                 << "bayern" << 0 << "0,0"
                                                 << "";
}

// Beside the product's fixed count, one line says what the calendar counts this year on the
// employee's working days; the fixed count stays in the field.
void TestHolidayDialog::state_list_line_says_what_the_calendar_counts()
{
    // A calculation year of 0 leaves the page's own year, 2026 from the test clock.
    QFETCH(QString, arbeitstage);
    QFETCH(QString, state);
    QFETCH(int, calculationYear);
    QFETCH(QString, fixed);
    QFETCH(QString, line);
    Gui gui;
    DowntimePage *page = gui.menue()->stp_GFK();
    // The year is set before the page is filled, so the line is computed for it from the start.
    if (calculationYear > 0)
        page->setCalculationYear(calculationYear);
    preparePage(gui, arbeitstage, state);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), fixed);
    QLabel *label = page->l_GKF_Kalenderzahl();
    QCOMPARE(label->text(), line);
    // The label is visible exactly when it has text.
    QCOMPARE(label->isVisible(), !line.isEmpty());
    if (line.isEmpty())
        return;
    // the whole line shows inside the section, with the calendar button beside it
    auto *box = gui.find<SectionBox>(QStringLiteral("gb_GKF_Feiertage"));
    // The label lies inside the section box and is at least as wide as its size hint, so the whole
    // line is visible.
    QVERIFY(inWindow(box).contains(inWindow(label)));
    QVERIFY(label->width() >= label->sizeHint().width());
    QToolButton *calendar = page->sb_GKF_Feiertagskalender();
    QVERIFY(calendar->isVisible());
    QVERIFY(inWindow(box).contains(inWindow(calendar)));
    // the working days change the count at once
    gui.enter(QStringLiteral("le_GKF_Arbeitstage"), QStringLiteral("7"));
    QVERIFY(label->text() != line);
}

// "Übernehmen" for Bayern 2027 on Monday to Thursday: the page keeps what was adopted and says
// so beside the count, the sheet prints it, the dialog reopens on it; the state list stays as
// it was. A count typed afterwards is the user's again.
void TestHolidayDialog::adopted_calendar_is_shown_printed_and_reopened()
{
    // No state on the page: the state for the calendar comes only from the dialog, which shows
    // that adopting does not touch the page's state list.
    Gui gui;
    preparePage(gui, QStringLiteral("5"), QString());
    DowntimePage *page = gui.menue()->stp_GFK();
    QPointer<HolidayDialog> dialog = openDialog(gui);
    QVERIFY(dialog);
    // The year is raised first while the year field has the focus, then the state gets the focus
    // for typing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // 2027
    dialog->cb_Land()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(dialog->cb_Land(), QStringLiteral("Bayern"));
    QCOMPARE(dialog->cb_Land()->currentText(), QStringLiteral("Bayern"));
    clickIn(dialog, QStringLiteral("cb_Tag_Fr"));
    QCOMPARE(tickedDays(dialog), QStringLiteral("MoDiMiDo"));
    // The count is read from the dialog, so the later checks hold whatever Bayern 2027 on Monday
    // to Thursday gives.
    const int count = dialog->holidaysOnWorkingDays();
    QTest::mouseClick(dialog->b_Uebernehmen(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 5000);
    backToTheMainWindow(gui);

    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("%1,0").arg(count));
    // The page's state stays empty with its placeholder; the calendar's state is shown only in the
    // separate calendar line.
    QCOMPARE(page->cb_GKF_Bundesland()->currentText(), QString());
    QCOMPARE(page->cb_GKF_Bundesland()->lineEdit()->placeholderText(),
             QStringLiteral("Bundesland auswählen"));
    QCOMPARE(page->l_GKF_Kalender()->text(), QStringLiteral("Kalender: Bayern 2027, Mo–Do"));
    QVERIFY(page->l_GKF_Kalender()->isVisible());
    auto *box = gui.find<SectionBox>(QStringLiteral("gb_GKF_Feiertage"));
    QVERIFY(inWindow(box).contains(inWindow(page->l_GKF_Kalender())));
    // The page's content now carries the adopted calendar, which is what a document stores.
    QVERIFY(!page->content().calendar.isEmpty());

    // on the sheet the count says where it comes from
    const auto holidayRow = [&] {
        const CalculationSheet sheet = gui.menue()->calculationSheet(0);
        for (const SheetSection &section : sheet.content().sections)
            for (const SheetRow &row : section.rows)
                if (row.label == QLatin1String("Feiertage"))
                    return row;
        return SheetRow{};
    };
    // The printed value is the adopted count with a decimal comma, and the formula names state,
    // year, working days and the regional holiday used.
    QCOMPARE(holidayRow().values, QStringList{QStringLiteral("%1,0").arg(count)});
    QCOMPARE(holidayRow().formula, QStringLiteral("aus dem Feiertagskalender: Bayern 2027, "
                                                  "Arbeitstage Mo–Do, regionale Feiertage: "
                                                  "Mariä Himmelfahrt (in Gemeinden mit "
                                                  "überwiegend katholischer Bevölkerung)"));
    // With no state on the page the sheet prints no state row.
    QVERIFY(!gui.menue()->calculationSheet(0).html().contains(QStringLiteral("Bundesland</td>")));

    // reopened on what was adopted, not on the clock's year and the working days per week
    dialog = openDialog(gui);
    QVERIFY(dialog);
    QCOMPARE(dialog->sb_Jahr()->value(), 2027);
    QCOMPARE(dialog->cb_Land()->currentText(), QStringLiteral("Bayern"));
    QCOMPARE(tickedDays(dialog), QStringLiteral("MoDiMiDo"));
    QCOMPARE(dialog->holidaysOnWorkingDays(), count);
    // Escape closes without adopting, and the calendar line stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 5000);
    backToTheMainWindow(gui);
    QVERIFY(page->l_GKF_Kalender()->isVisible());

    // typed over: an input again, the line goes
    gui.enter(QStringLiteral("le_GKF_Feiertage"), QStringLiteral("12"));
    QVERIFY(page->l_GKF_Kalender()->isHidden());
    QVERIFY(page->content().calendar.isEmpty());
    QCOMPARE(holidayRow().formula, QString());
    QVERIFY(gui.menue()->calculationSheet(0).html().contains(QStringLiteral("Eingabe")));
}

// The list names Berlin (its fixed 10), then the calendar for Bayern 2026 is adopted: the sheet
// names both, each for what it is.
void TestHolidayDialog::list_naming_another_state_prints_both()
{
    // Berlin on the page gives the fixed 10,0; the dialog opens on Berlin and is switched to
    // Bayern before adopting.
    Gui gui;
    preparePage(gui, QStringLiteral("5"), QStringLiteral("Berlin"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("10,0"));
    QPointer<HolidayDialog> dialog = openDialog(gui);
    QVERIFY(dialog);
    QCOMPARE(dialog->cb_Land()->currentText(), QStringLiteral("Berlin"));
    dialog->cb_Land()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(dialog->cb_Land(), QStringLiteral("Bayern"));
    QTest::mouseClick(dialog->b_Uebernehmen(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 5000);
    backToTheMainWindow(gui);
    // The field takes Bayern's 2026 count on Monday to Friday, 9, while the state list still says
    // Berlin.
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("9,0"));
    DowntimePage *page = gui.menue()->stp_GFK();
    QCOMPARE(page->cb_GKF_Bundesland()->currentText(), QStringLiteral("Berlin"));
    // The state-list line still counts for Berlin, 7, and the calendar line names Bayern, so the
    // page shows both sources.
    QCOMPARE(page->l_GKF_Kalenderzahl()->text(),
             QStringLiteral("Laut Kalender 2026: 7 Feiertage an Arbeitstagen"));
    QCOMPARE(page->l_GKF_Kalender()->text(), QStringLiteral("Kalender: Bayern 2026, Mo–Fr"));

    // Each row of the sheet's Feiertage section becomes label, values and formula joined by
    // spaces.
    QStringList rows;
    const CalculationSheet sheet = gui.menue()->calculationSheet(0);
    for (const SheetSection &section : sheet.content().sections)
        if (section.caption == QLatin1String("Feiertage"))
            for (const SheetRow &row : section.rows)
                rows << row.label + u' ' + row.values.join(u' ') + u' ' + row.formula;
    // The first row names the page's state as an input together with its calendar count.
    QCOMPARE(rows.value(0), QStringLiteral("Bundesland Berlin Eingabe; Laut Kalender 2026: 7 "
                                           "Feiertage an Arbeitstagen"));
    // The second row is the adopted count with the calendar it came from; only its start is
    // compared, so the rest of the formula is not checked here.
    QVERIFY2(rows.value(1).startsWith(
                 QStringLiteral("Feiertage 9,0 aus dem Feiertagskalender: Bayern 2026, "
                                "Arbeitstage Mo–Fr")),
             qPrintable(rows.value(1)));
}

// A content with an adopted calendar: restored after the inputs, so the count is the calendar's
// and the line is back; a calendar whose count is not the one in the field is not.
void TestHolidayDialog::restored_calendar_comes_back_after_the_inputs()
{
    // Adopts Bayern 2026 on a five-day week to get a real content with a calendar to restore.
    Gui gui;
    preparePage(gui, QStringLiteral("5"), QString());
    DowntimePage *page = gui.menue()->stp_GFK();
    QPointer<HolidayDialog> dialog = openDialog(gui);
    QVERIFY(dialog);
    dialog->cb_Land()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(dialog->cb_Land(), QStringLiteral("Bayern"));
    QTest::mouseClick(dialog->b_Uebernehmen(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 5000);
    backToTheMainWindow(gui);
    const PageContent adopted = page->content();
    // fromItems rebuilds the calendar from the stored items; dereferencing assumes it accepts what
    // was just adopted.
    QCOMPARE(AdoptedCalendar::fromItems(adopted.calendar)->line(),
             QStringLiteral("Kalender: Bayern 2026, Mo–Fr"));

    // A typed value first drops the calendar, so the restore below must bring it back.
    gui.enter(QStringLiteral("le_GKF_Feiertage"), QStringLiteral("12"));
    QVERIFY(page->l_GKF_Kalender()->isHidden());
    // Restore sets the inputs first and the calendar after them, so the field ends at the
    // calendar's 9,0 and not at the typed 12.
    page->restore(adopted);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("9,0"));
    QCOMPARE(page->l_GKF_Kalender()->text(), QStringLiteral("Kalender: Bayern 2026, Mo–Fr"));
    QVERIFY(page->l_GKF_Kalender()->isVisible());
    QCOMPARE(page->content(), adopted);

    // the same after a trip through a document, which keeps the calendar's values only
    BusinessYear year;
    year.year = 2026;
    year.employees << Employee{QStringLiteral("Müller"), adopted, {}, {}};
    DocumentTemplates templates;
    templates.downtime = adopted;
    // The template's calendar is emptied, so a calendar found after reading can only come from the
    // document.
    templates.downtime.calendar.clear();
    QString problem;
    const auto read = DocumentFormat::read(DocumentFormat::write(year), templates, &problem);
    QVERIFY2(read, qPrintable(problem));
    gui.enter(QStringLiteral("le_GKF_Feiertage"), QStringLiteral("12"));
    // Restoring what was read brings back the same line and the same calendar items.
    page->restore(read->employees.at(0).downtime);
    QCOMPARE(page->l_GKF_Kalender()->text(), QStringLiteral("Kalender: Bayern 2026, Mo–Fr"));
    QCOMPARE(page->content().calendar, adopted.calendar);

    // A copy whose field says 10,0 while the calendar still counts 9.
    PageContent stale = adopted;
    for (ContentItem &item : stale.inputs) {
        if (item.name == QLatin1String("le_GKF_Feiertage"))
            item.value = QStringLiteral("10,0");
    }
    // The mismatch makes restore keep the typed 10,0 and drop the calendar: the line is hidden and
    // the content has none.
    page->restore(stale);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("10,0"));
    QVERIFY(page->l_GKF_Kalender()->isHidden());
    QVERIFY(page->content().calendar.isEmpty());
}

void TestHolidayDialog::weekdays_in_short_data()
{
    // Position 0 is Monday and position 6 Sunday; "1" marks a working day.
    QTest::addColumn<QString>("days"); // "1111100" is Monday to Friday
    QTest::addColumn<QString>("text");
    QTest::newRow("Monday to Friday") << "1111100"
                                      << "Mo–Fr";
    QTest::newRow("every day") << "1111111"
                               << "Mo–So";
    QTest::newRow("Tuesday to Saturday") << "0111110"
                                         << "Di–Sa";
    // Three or more consecutive days form a run shown with a dash; two adjacent days are listed
    // singly with commas.
    QTest::newRow("two days are no run") << "1100000"
                                         << "Mo, Di";
    QTest::newRow("single days") << "1010100"
                                 << "Mo, Mi, Fr";
    QTest::newRow("a run and a day") << "1110010"
                                     << "Mo–Mi, Sa";
    // With no working day at all the text says so instead of being empty.
    QTest::newRow("none") << "0000000"
                          << "keine Arbeitstage";
}

void TestHolidayDialog::weekdays_in_short()
{
    QFETCH(QString, days);
    QFETCH(QString, text);
    // Value-initialised, so every weekday starts false before the loop sets it from the string.
    calc::Weekdays weekdays{};
    // Each of the seven characters sets one weekday, Monday first, to whether it is '1'.
    for (int i = 0; i < 7; ++i)
        weekdays[static_cast<std::size_t>(i)] = days.at(i) == u'1';
    QCOMPARE(weekdaysText(weekdays), text);
}

void TestHolidayDialog::only_a_calendar_the_dialog_could_adopt_is_taken_data()
{
    // Each row changes or adds one stored item of a valid calendar; an empty name leaves the items
    // as adopted.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line"); // empty: not taken
    const QString bayern = QStringLiteral("Kalender: Bayern 2026, Mo–Fr");
    // The calendar exactly as adopted must be taken and show its line.
    QTest::newRow("as adopted") << QString() << QString() << bayern;
    QTest::newRow("an unknown state") << "cb_FK_Bundesland"
                                      << "Bayernland"
                                      << "";
    // Each of these rows breaks the calendar so that the dialog could not have adopted it, and
    // fromItems must reject it.
    QTest::newRow("a year before the known rules") << "sb_FK_Jahr"
                                                   << "1999"
                                                   << "";
    QTest::newRow("a year that is no number") << "sb_FK_Jahr"
                                              << "zwanzig"
                                              << "";
    QTest::newRow("a count the rules do not give") << "le_FK_Anzahl"
                                                   << "14"
                                                   << "";
    // without Mariä Himmelfahrt Bayern 2026 has one holiday less, but 15.08. is a Saturday
    QTest::newRow("a regional holiday on a Saturday left out") << "cb_FK_Regional_MariaeHimmelfahrt"
                                                               << "0" << bayern;
    // Bayern offers no Fronleichnam choice here, and the extra key is still taken, with the same
    // line.
    QTest::newRow("a regional key the state does not offer") << "cb_FK_Regional_Fronleichnam"
                                                             << "1" << bayern;
}

// A calendar read back (from a document) is taken only as the dialog could have adopted it.
void TestHolidayDialog::only_a_calendar_the_dialog_could_adopt_is_taken()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, line);
    // A Bayern 2026 calendar with Mariä Himmelfahrt on the working weekdays of a five-day week and
    // 9 holidays.
    AdoptedCalendar calendar;
    calendar.state = QStringLiteral("Bayern");
    calendar.year = 2026;
    calendar.regional = {QStringLiteral("MariaeHimmelfahrt")};
    calendar.weekdays = calc::workingWeekdays(5);
    calendar.count = 9;
    // Recounting by the rules must give the stored 9, or every row below would be testing a
    // calendar that is already inconsistent.
    QCOMPARE(calendar.recount(), 9);
    ContentItems items = calendar.items();
    // An empty name counts as found, so nothing is appended and the items stay as adopted.
    bool found = name.isEmpty();
    // Every item of that name is changed, not only the first.
    for (ContentItem &item : items) {
        if (item.name == name) {
            item.value = value;
            found = true;
        }
    }
    // A name not among the items is appended as a check item with the row's value.
    if (!found)
        items << ContentItem{name, QString(), ContentKind::Check, value};
    const std::optional<AdoptedCalendar> read = AdoptedCalendar::fromItems(items);
    // A rejected calendar gives std::nullopt, compared as an empty line.
    QCOMPARE(read ? read->line() : QString(), line);
}

// Expands to a main function that creates the application and runs every slot of the class.
QTEST_MAIN(TestHolidayDialog)
#include "test_holiday_dialog.moc"
