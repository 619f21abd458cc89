/*
 * Drives the main window's hourly wage page through real key presses, clicks and tab switches, and
 * checks what the user sees. Each test builds a fresh SlbPage, which opens the window and clicks
 * the page's tab; its helpers type into fields and leave them with Tab. Leaving a field runs the
 * page's exit handling, which reformats the text, recomputes the hourly wage and the billing rate,
 * and may show a warning or error balloon. Fields are found by object name, and rows of surcharges
 * are named through euro() and prozent(). A German locale is pinned before every test, so all
 * expected texts use a decimal comma and a thousands dot.
 */
#include "support/guitest.h"
#include "ui/pages/hourlyratepage.h"
#include "ui/shell/menue_f.h"
#include "widgets/balloon.h"
#include "widgets/numberedit.h"
#include "widgets/tabpager.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using testsupport::Gui;

namespace {

// Background of read-only result fields and of a field set aside, compared directly by setAside()
// and the look tests.
const QColor kSilver(192, 192, 192);
// Text colour expected for every label, column head and the check box on this page.
const QColor kNavy(0, 0, 128);

// The main window on the page "Stundenlohnberechnung", reached by a click on its tab.
struct SlbPage
{
    // Owns the main window for the life of one test, so each test starts from the page's initial
    // state.
    Gui gui;

    // Clicking the tab is the only setup; the tab test shows that focus then lies on the gross
    // wage field.
    SlbPage() { gui.clickTab(Tf_Menue::PageStundenlohn); }

    // Lookups go by object name; a misspelt name gives a null pointer that the field tests catch
    // with QVERIFY before use.
    NumberEdit *field(const QString &name) const { return gui.find<NumberEdit>(name); }
    QString shown(const QString &name) const { return field(name)->text(); }
    QCheckBox *nurEinFeld() const { return gui.find<QCheckBox>(QStringLiteral("cb_nur_ein_Feld")); }

    // Types into a field and leaves it with Tab, as the user does.
    void enter(const QString &name, const QString &text)
    {
        // With empty text nothing replaces the old contents, so Delete is what empties the field
        // before Tab leaves it and runs the exit handling on an empty text.
        gui.typeInto(name, text);
        if (text.isEmpty())
            QTest::keyClick(field(name), Qt::Key_Delete); // the selected old text
        gui.pressTab();
    }

    // Gross wage is entered and left first, then the weekly hours; each exit recomputes, so after
    // both the hourly wage reflects the pair.
    void wage(const QString &brutto, const QString &stunden)
    {
        enter(QStringLiteral("le_SLB_Bruttolohn"), brutto);
        enter(QStringLiteral("le_SLB_Wochenstunden"), stunden);
    }

    // A mouse click toggles the box, so it is clicked only when the state differs; the QCOMPARE
    // inside this helper records a failure but returns only from the helper.
    void setNurEinFeld(bool checked)
    {
        if (nurEinFeld()->isChecked() != checked)
            QTest::mouseClick(nurEinFeld(), Qt::LeftButton);
        QCOMPARE(nurEinFeld()->isChecked(), checked);
    }

    // Only the background is compared, because a set-aside field stays editable, as
    // one_field_per_row shows.
    bool setAside(const QString &name) const { return field(name)->background() == kSilver; }
};

// Example: "Ausfall" gives "le_SLB_Ausfall_E", the Euro field of that row.
QString euro(const QString &row)
{
    return QStringLiteral("le_SLB_") + row + QStringLiteral("_E");
}

// Example: "Sozial" gives "le_SLB_Sozial_P", the percentage field of that row.
QString prozent(const QString &row)
{
    return QStringLiteral("le_SLB_") + row + QStringLiteral("_P");
}

// Rows in the page's top-to-bottom and tab order; the data functions pair this list by index with
// other lists.
const QStringList kRows = {QStringLiteral("Ausfall"), QStringLiteral("Sozial"),
                           QStringLiteral("Sach"), QStringLiteral("Gewinn")};

} // namespace

// Each private slot is one test function; a slot with the suffix _data supplies the rows for the
// slot of the same name without it.
class TestHourlyPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init() before every test function, so number parsing and formatting use a
    // decimal comma in each row, e.g. "3.000,00".
    void init() { testsupport::pinGermanLocale(); }
    void fields_have_their_labels_kinds_hints_and_initial_texts_data();
    void fields_have_their_labels_kinds_hints_and_initial_texts();
    void heads_check_box_and_result_fields_look_as_designed();
    void tab_walks_the_page_in_order_and_skips_the_billing_rate();
    void enter_moves_on_like_tab_data();
    void enter_moves_on_like_tab();
    void enter_runs_the_exit_handling_like_tab();
    void hourly_wage_follows_leaving_gross_wage_or_weekly_hours_data();
    void hourly_wage_follows_leaving_gross_wage_or_weekly_hours();
    void weekly_hours_check_data();
    void weekly_hours_check();
    void clipboard_gets_the_shown_hourly_wage();
    void billing_rate_data();
    void billing_rate();
    void one_field_per_row_data();
    void one_field_per_row();
    void ausfall_amount_sets_the_percentage_aside_even_unchecked();
    void ausfall_amount_typed_with_the_box_checked_steers_the_percentage_look();
    void ausfall_percentage_left_with_the_box_checked_resets_the_amount();
    void sozial_percentage_check_data();
    void sozial_percentage_check();
    void checks_of_a_row_run_in_their_order_data();
    void checks_of_a_row_run_in_their_order();
    void same_wage_text_does_not_recompute();
    void every_surcharge_exit_recomputes_data();
    void every_surcharge_exit_recomputes();
    void weekly_hours_go_over_to_this_page_data();
    void weekly_hours_go_over_to_this_page();
    void weekly_hours_go_back_to_ausfallfaktoren_data();
    void weekly_hours_go_back_to_ausfallfaktoren();
    void leaving_the_page_removes_its_balloons();
};

// One row per field: its label's object name and text, tooltip hint, initial text, whether it
// holds money and whether it is a read-only result.
void TestHourlyPage::fields_have_their_labels_kinds_hints_and_initial_texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("money");
    QTest::addColumn<bool>("result");
    QTest::newRow("gross wage") << "le_SLB_Bruttolohn"
                                << "l_SLB_Bruttolohn"
                                << "Bruttolohn"
                                << "Bruttolohn laut Gehaltsabrechnung"
                                << "0,00" << true << false;
    QTest::newRow("weekly hours") << "le_SLB_Wochenstunden"
                                  << "l_SLB_Wochenstunden"
                                  << "Wochenarbeitsstunden"
                                  << "Wie viele Stunden in der Woche wird gearbeitet?"
                                  << "0,00" << false << false;
    QTest::newRow("hourly wage") << "le_SLB_Stundenlohn"
                                 << "l_SLB_Stundenlohn"
                                 << "Stundenlohn"
                                 << "errechneter Stundenlohn"
                                 << "0,00" << true << true;
    // The billing rate has no tooltip, so an empty hint is expected.
    QTest::newRow("billing rate") << "le_SLB_Verrechnungssatz"
                                  << "l_SLB_Verrechnungssatz"
                                  << "Verrechnungssatz"
                                  << ""
                                  << "0,00" << true << true;
    // Parallel to kRows by index, giving each row's label text.
    const QStringList labels = {QStringLiteral("Ausfallfaktoren"), QStringLiteral("Soziallasten"),
                                QStringLiteral("Sachkosten"), QStringLiteral("Wagnis & Gewinn")};
    for (int i = 0; i < kRows.size(); ++i) {
        // The Euro field of each row carries the row's label but no hint and is not money, so it
        // is a Decimal field showing "0,00".
        QTest::addRow("%s Euro", qPrintable(kRows[i]))
            << euro(kRows[i]) << QStringLiteral("l_SLB_") + kRows[i] << labels[i] << QString()
            << "0,00" << false << false;
        // Percentage fields have no label, so labelName stays empty and the label checks below are
        // skipped; they start at "0,0" with one decimal.
        QTest::addRow("%s %%", qPrintable(kRows[i]))
            << prozent(kRows[i]) << QString() << QString() << QString() << "0,0" << false << false;
    }
}

void TestHourlyPage::fields_have_their_labels_kinds_hints_and_initial_texts()
{
    QFETCH(QString, name);
    QFETCH(QString, labelName);
    QFETCH(QString, label);
    QFETCH(QString, hint);
    QFETCH(QString, initial);
    QFETCH(bool, money);
    QFETCH(bool, result);
    SlbPage page;
    NumberEdit *e = page.field(name);
    QVERIFY(e);
    // isVisible() is true only when the field and every parent are shown, so this also proves the
    // page itself is on screen.
    QVERIFY(e->isVisible());
    QCOMPARE(e->text(), initial);
    QCOMPARE(e->toolTip(), hint);
    QCOMPARE(e->kind(), money ? calc::FieldKind::Money : calc::FieldKind::Decimal);
    QCOMPARE(e->isReadOnly(), result);
    // Result fields are silver; input fields use the application's normal base colour.
    QCOMPARE(e->background(), result ? kSilver : QApplication::palette().color(QPalette::Base));
    // The text colour is compared only without focus, since the page opens with the gross wage
    // field focused.
    if (!e->hasFocus())
        QCOMPARE(e->palette().color(QPalette::Text),
                 QApplication::palette().color(QPalette::WindowText));
    // Rows with an empty label name are the percentage fields, which have no label to check.
    if (!labelName.isEmpty()) {
        auto *l = page.gui.find<QLabel>(labelName);
        QVERIFY(l);
        QCOMPARE(l->text(), label);
        QCOMPARE(l->palette().color(QPalette::WindowText), kNavy);
        // left of its field, on the same line
        const QRect lr(l->mapTo(page.gui.menue(), QPoint()), l->size());
        const QRect er(e->mapTo(page.gui.menue(), QPoint()), e->size());
        QVERIFY(lr.right() < er.left());
        // The field's vertical centre must lie inside the label's height, which is what "on the
        // same line" means here.
        QVERIFY(lr.top() < er.center().y() && er.center().y() < lr.bottom());
    }
}

void TestHourlyPage::heads_check_box_and_result_fields_look_as_designed()
{
    SlbPage page;
    // The column heads are found by their object names "Label1" and "Label2".
    auto *euroHead = page.gui.find<QLabel>(QStringLiteral("Label1"));
    auto *percentHead = page.gui.find<QLabel>(QStringLiteral("Label2"));
    QCOMPARE(euroHead->text(), QStringLiteral("Euro"));
    QCOMPARE(percentHead->text(), QStringLiteral("%"));
    for (QLabel *head : {euroHead, percentHead})
        QCOMPARE(head->palette().color(QPalette::WindowText), kNavy);
    // the heads stand over their columns
    const NumberEdit *firstEuro = page.field(euro(QStringLiteral("Ausfall")));
    const NumberEdit *firstPercent = page.field(prozent(QStringLiteral("Ausfall")));
    // Each head shares its x position with the first field of its column and sits above it.
    QCOMPARE(euroHead->x(), firstEuro->x());
    QCOMPARE(percentHead->x(), firstPercent->x());
    QVERIFY(euroHead->y() < firstEuro->y());
    // Percentage fields show one decimal and Euro fields two, which is why "7" becomes "7,0" or
    // "7,00" in enter_moves_on_like_tab.
    QCOMPARE(page.field(QStringLiteral("le_SLB_Ausfall_P"))->decimals(), 1);
    QCOMPARE(page.field(QStringLiteral("le_SLB_Ausfall_E"))->decimals(), 2);

    QCheckBox *box = page.nurEinFeld();
    QCOMPARE(box->text(), QStringLiteral("pro Bereich nur Euro oder %"));
    QVERIFY(!box->isChecked());
    QCOMPARE(box->palette().color(QPalette::WindowText), kNavy);

    auto *button = page.gui.find<QToolButton>(QStringLiteral("sb_SLB_Zwischenablage"));
    QCOMPARE(button->toolTip(), QStringLiteral("In die Zwischenablage kopieren."));
    QVERIFY(!button->icon().isNull());
    NumberEdit *wage = page.field(QStringLiteral("le_SLB_Stundenlohn"));
    // The copy button sits right of the hourly wage field's right edge.
    QVERIFY(button->x() > wage->x() + wage->width());
    // The read-only hourly wage still takes Tab focus, while the billing rate takes focus only by
    // click, which is why the tab walk skips it.
    QCOMPARE(wage->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(page.field(QStringLiteral("le_SLB_Verrechnungssatz"))->focusPolicy(), Qt::ClickFocus);
    // everything fits into the window as designed
    const QRect window = page.gui.menue()->rect();
    // Every child of the page container must lie fully inside the window; the object name in the
    // message points to the widget that sticks out.
    for (QWidget *w : page.gui.menue()->stp_SLB()->findChildren<QWidget *>())
        QVERIFY2(window.contains(QRect(w->mapTo(page.gui.menue(), QPoint()), w->size())),
                 qPrintable(w->objectName()));
}

void TestHourlyPage::tab_walks_the_page_in_order_and_skips_the_billing_rate()
{
    SlbPage page;
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_SLB_Bruttolohn"));
    QStringList walked{testsupport::focusName()};
    // Eleven presses from the gross wage field visit all twelve stops listed below, ending on the
    // check box.
    for (int i = 0; i < 11; ++i) {
        page.gui.pressTab();
        walked << testsupport::focusName();
    }
    // Note the read-only hourly wage after the weekly hours and no billing rate anywhere, matching
    // the focus policies checked earlier.
    const QStringList expected = {"le_SLB_Bruttolohn", "le_SLB_Wochenstunden", "le_SLB_Stundenlohn",
                                  "le_SLB_Ausfall_E",  "le_SLB_Ausfall_P",     "le_SLB_Sozial_E",
                                  "le_SLB_Sozial_P",   "le_SLB_Sach_E",        "le_SLB_Sach_P",
                                  "le_SLB_Gewinn_E",   "le_SLB_Gewinn_P",      "cb_nur_ein_Feld"};
    QCOMPARE(walked, expected);
}

void TestHourlyPage::enter_moves_on_like_tab_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Input fields only; each row in next is the Tab successor from the walk above, so Enter must
    // land on the same field.
    const QStringList inputs = {"le_SLB_Bruttolohn", "le_SLB_Wochenstunden", "le_SLB_Ausfall_E",
                                "le_SLB_Ausfall_P",  "le_SLB_Sozial_E",      "le_SLB_Sozial_P",
                                "le_SLB_Sach_E",     "le_SLB_Sach_P",        "le_SLB_Gewinn_E",
                                "le_SLB_Gewinn_P"};
    const QStringList next = {"le_SLB_Wochenstunden", "le_SLB_Stundenlohn", "le_SLB_Ausfall_P",
                              "le_SLB_Sozial_E",      "le_SLB_Sozial_P",    "le_SLB_Sach_E",
                              "le_SLB_Sach_P",        "le_SLB_Gewinn_E",    "le_SLB_Gewinn_P",
                              "cb_nur_ein_Feld"};
    for (int i = 0; i < inputs.size(); ++i)
        QTest::addRow("%s", qPrintable(inputs[i])) << inputs[i] << next[i];
}

void TestHourlyPage::enter_moves_on_like_tab()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    SlbPage page;
    // "7" lies below every warning threshold on the page, so leaving with Return moves on instead
    // of keeping the focus.
    page.gui.typeInto(from, QStringLiteral("7"));
    QTest::keyClick(page.field(from), Qt::Key_Return);
    QCOMPARE(testsupport::focusName(), to);
    // left like by Tab: formatted on the way out
    QCOMPARE(page.shown(from),
             page.field(from)->decimals() == 1 ? QStringLiteral("7,0") : QStringLiteral("7,00"));
}

void TestHourlyPage::enter_runs_the_exit_handling_like_tab()
{
    SlbPage page;
    page.gui.typeInto(QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("3000"));
    // The keypad Enter key is sent with its keypad modifier, covering the second Enter key besides
    // Return.
    QTest::keyClick(page.field(QStringLiteral("le_SLB_Bruttolohn")), Qt::Key_Enter,
                    Qt::KeypadModifier);
    page.gui.typeInto(QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));
    QTest::keyClick(page.field(QStringLiteral("le_SLB_Wochenstunden")), Qt::Key_Return);
    // 3000 × 12 / 52 / 40 = 17,307…, shown as 17,31; every expected wage in this file matches
    // gross × 12 / 52 / hours.
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Bruttolohn")), QStringLiteral("3.000,00"));
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Stundenlohn")), QStringLiteral("17,31"));
    // An accepted weekly hours value gets a green border.
    QCOMPARE(page.field(QStringLiteral("le_SLB_Wochenstunden"))->borderColor(), QColor(0, 128, 0));
    // an impossible value sends the focus back also when left with Enter
    page.gui.typeInto(QStringLiteral("le_SLB_Sozial_P"), QStringLiteral("100"));
    QTest::keyClick(page.field(QStringLiteral("le_SLB_Sozial_P")), Qt::Key_Return);
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_SLB_Sozial_P"));
    QCOMPARE(page.gui.balloonText(QStringLiteral("le_SLB_Sozial_P")), QStringLiteral("Unmöglich?"));
}

void TestHourlyPage::hourly_wage_follows_leaving_gross_wage_or_weekly_hours_data()
{
    QTest::addColumn<QString>("brutto");
    QTest::addColumn<QString>("stunden");
    QTest::addColumn<QString>("shownBrutto");
    QTest::addColumn<QString>("wage");
    // 250000 × 12 / 52 / 10 = 5.769,23, with a thousands dot.
    QTest::newRow("3.000,00 and 40,00") << "3000"
                                        << "40"
                                        << "3.000,00"
                                        << "17,31";
    QTest::newRow("250.000,00 and 10") << "250000"
                                       << "10"
                                       << "250.000,00"
                                       << "5.769,23";
    // Zero hours yields 0,00 rather than a quotient, and it replaces the earlier 32,97.
    QTest::newRow("weekly hours 0,00") << "3000"
                                       << "0"
                                       << "3.000,00"
                                       << "0,00";
    QTest::newRow("gross wage 0") << "0"
                                  << "40"
                                  << "0,00"
                                  << "0,00";
    // An empty gross wage counts as zero and is shown as "0,00" after leaving.
    QTest::newRow("empty gross wage") << ""
                                      << "40"
                                      << "0,00"
                                      << "0,00";
}

void TestHourlyPage::hourly_wage_follows_leaving_gross_wage_or_weekly_hours()
{
    QFETCH(QString, brutto);
    QFETCH(QString, stunden);
    QFETCH(QString, shownBrutto);
    QFETCH(QString, wage);
    SlbPage page;
    // A nonzero wage first, 1000 × 12 / 52 / 7 = 32,97, so each row proves the wage changes rather
    // than merely staying at its initial 0,00.
    page.wage(QStringLiteral("1000"), QStringLiteral("7"));
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Stundenlohn")), QStringLiteral("32,97"));
    page.wage(brutto, stunden);
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Bruttolohn")), shownBrutto);
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Stundenlohn")), wage);
    // the billing rate followed the wage
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Verrechnungssatz")), wage);
}

void TestHourlyPage::weekly_hours_check_data()
{
    QTest::addColumn<QString>("stunden");
    QTest::addColumn<QString>("wage");
    QTest::addColumn<QString>("balloon");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("focus");
    // 3000 × 12 / 52 / 49,99 = 13,85; no balloon and the focus moves on to the next stop.
    QTest::newRow("49,99 passes") << "49,99"
                                  << "13,85"
                                  << ""
                                  << ""
                                  << "le_SLB_Stundenlohn";
    // From 50 hours on a warning balloon appears, but the value is used: 3000 × 12 / 52 / 50 =
    // 13,85 and the focus moves on.
    QTest::newRow("50 is questionable and computed") << "50"
                                                     << "13,85"
                                                     << "Wirklich?"
                                                     << "tt_Warnung"
                                                     << "le_SLB_Stundenlohn";
    // 168 hours is refused: the wage stays at the earlier 17,31 and the focus returns to the
    // weekly hours field.
    QTest::newRow("168 is impossible: wage unchanged, focus back") << "168"
                                                                   << "17,31"
                                                                   << "Unmöglich?"
                                                                   << "tt_Error"
                                                                   << "le_SLB_Wochenstunden";
}

void TestHourlyPage::weekly_hours_check()
{
    QFETCH(QString, stunden);
    QFETCH(QString, wage);
    QFETCH(QString, balloon);
    QFETCH(QString, style);
    QFETCH(QString, focus);
    SlbPage page;
    page.wage(QStringLiteral("3000"), QStringLiteral("40"));
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Stundenlohn")), QStringLiteral("17,31"));
    page.enter(QStringLiteral("le_SLB_Wochenstunden"), stunden);
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Stundenlohn")), wage);
    QCOMPARE(testsupport::focusName(), focus);
    // balloonOf gives null when the field has no balloon, and that case is compared as empty text
    // and style.
    Balloon *b = BalloonService::balloonOf(page.field(QStringLiteral("le_SLB_Wochenstunden")));
    QCOMPARE(b ? b->balloonText() : QString(), balloon);
    QCOMPARE(b ? b->balloonStyle() : QString(), style);
}

void TestHourlyPage::clipboard_gets_the_shown_hourly_wage()
{
    SlbPage page;
    page.wage(QStringLiteral("3000"), QStringLiteral("40"));
    page.enter(QStringLiteral("le_SLB_Sach_E"), QStringLiteral("5"));
    // 17,31 + 5,00 = 22,31, so the rate differs from the wage and the clipboard shows which one
    // was copied.
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("22,31"));
    // A known prior text makes a button that copies nothing fail the comparison.
    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    page.gui.click(QStringLiteral("sb_SLB_Zwischenablage"));
    // the hourly wage as shown, never the billing rate
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("17,31"));
}

void TestHourlyPage::billing_rate_data()
{
    QTest::addColumn<QString>("brutto");
    QTest::addColumn<QString>("stunden");
    // Pairs flattened into one list: a field name followed by the text entered into it, in the
    // order of entry.
    QTest::addColumn<QStringList>("surcharges"); // field, text, field, text, …
    QTest::addColumn<QString>("wage");
    QTest::addColumn<QString>("rate");
    // 520 × 12 / 52 / 12 = 10,00; both percentages apply to the wage alone, 10,00 + 1,00 + 1,00 =
    // 12,00 rather than 12,10.
    QTest::newRow("10,00 with 10 % Soziallasten and 10 % Wagnis & Gewinn: not compounded")
        << "520"
        << "12" << QStringList{"le_SLB_Sozial_P", "10", "le_SLB_Gewinn_P", "10"} << "10,00"
        << "12,00";
    // The percentage applies to the shown, rounded wage: 32,97 × 1,5 = 49,455 → 49,46, whereas the
    // unrounded 32,967 would give 49,45.
    QTest::newRow("1000 and 7 hours with 50 % Ausfallfaktoren from the shown 32,97")
        << "1000"
        << "7" << QStringList{"le_SLB_Ausfall_P", "50"} << "32,97"
        << "49,46";
    // 17,31 + 20 % of 17,31 = 3,462 + 2,50 Euro = 23,272 → 23,27.
    QTest::newRow("17,31 with 20 % Soziallasten and 2,50 Euro Sachkosten")
        << "3000"
        << "40" << QStringList{"le_SLB_Sozial_P", "20", "le_SLB_Sach_E", "2,5"} << "17,31"
        << "23,27";
    // 10,00 + 5,00 + 10 % of 10,00 only = 16,00; the Euro amount is not part of the base.
    QTest::newRow("Euro amounts stay out of the percentage base")
        << "520"
        << "12" << QStringList{"le_SLB_Gewinn_E", "5", "le_SLB_Sozial_P", "10"} << "10,00"
        << "16,00";
    // 10 % of a zero wage adds nothing, so the rate is the 3,00 Euro amount alone.
    QTest::newRow("surcharges without a wage: the Euro amounts alone")
        << "0"
        << "40" << QStringList{"le_SLB_Sozial_E", "3", "le_SLB_Sach_P", "10"} << "0,00"
        << "3,00";
}

void TestHourlyPage::billing_rate()
{
    QFETCH(QString, brutto);
    QFETCH(QString, stunden);
    QFETCH(QStringList, surcharges);
    QFETCH(QString, wage);
    QFETCH(QString, rate);
    SlbPage page;
    page.wage(brutto, stunden);
    // Steps by two; an odd trailing entry without a text would be ignored.
    for (int i = 0; i + 1 < surcharges.size(); i += 2)
        page.enter(surcharges[i], surcharges[i + 1]);
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Stundenlohn")), wage);
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Verrechnungssatz")), rate);
}

void TestHourlyPage::one_field_per_row_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("euroLast"); // which field of the row is left last
    QTest::addColumn<QString>("euroText");
    QTest::addColumn<QString>("percentText");
    QTest::addColumn<bool>("euroAside");
    QTest::addColumn<bool>("percentAside");
    QTest::addColumn<QString>("rate");
    // The Ausfall row is left out here, since its Euro amount acts even with the box unchecked, as
    // tested separately.
    for (const QString &row :
         {QStringLiteral("Sozial"), QStringLiteral("Sach"), QStringLiteral("Gewinn")}) {
        const QByteArray r = row.toUtf8();
        // Wage 10,00 from 520 and 12 hours; both fields count: 10,00 + 2,00 + 10 % = 13,00.
        QTest::addRow("%s unchecked, Euro left last: both count", r.constData())
            << row << false << true << "2,00"
            << "10,0" << false << false << "13,00";
        QTest::addRow("%s unchecked, %% left last: both count", r.constData())
            << row << false << false << "2,00"
            << "10,0" << false << false << "13,00";
        // With the box checked, leaving the Euro field resets the percentage to 0,0 and greys it:
        // 10,00 + 2,00 = 12,00.
        QTest::addRow("%s checked, Euro left: %% reset and set aside", r.constData())
            << row << true << true << "2,00"
            << "0,0" << false << true << "12,00";
        // Leaving the percentage resets the Euro amount to 0,00 and greys it: 10,00 + 1,00 =
        // 11,00.
        QTest::addRow("%s checked, %% left: Euro reset and set aside", r.constData())
            << row << true << false << "0,00"
            << "10,0" << true << false << "11,00";
    }
}

void TestHourlyPage::one_field_per_row()
{
    QFETCH(QString, row);
    QFETCH(bool, checked);
    QFETCH(bool, euroLast);
    QFETCH(QString, euroText);
    QFETCH(QString, percentText);
    QFETCH(bool, euroAside);
    QFETCH(bool, percentAside);
    QFETCH(QString, rate);
    SlbPage page;
    page.wage(QStringLiteral("520"), QStringLiteral("12"));
    // the other field already holds its value from before the box was checked
    if (euroLast)
        page.enter(prozent(row), QStringLiteral("10"));
    else
        page.enter(euro(row), QStringLiteral("2"));
    // The box is set between the two entries, so its effect shows only on the exit that follows.
    page.setNurEinFeld(checked);
    if (euroLast)
        page.enter(euro(row), QStringLiteral("2"));
    else
        page.enter(prozent(row), QStringLiteral("10"));
    QCOMPARE(page.shown(euro(row)), euroText);
    QCOMPARE(page.shown(prozent(row)), percentText);
    QCOMPARE(page.setAside(euro(row)), euroAside);
    QCOMPARE(page.setAside(prozent(row)), percentAside);
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Verrechnungssatz")), rate);
    // a field set aside is only a look: typing into it and leaving it counts, and with the box
    // checked it becomes the row's editable field again
    if (checked) {
        // The greyed field accepts a new value; the exit makes it the row's field and greys the
        // other, resetting it.
        const QString aside = euroLast ? prozent(row) : euro(row);
        page.enter(aside, QStringLiteral("4"));
        QVERIFY(!page.setAside(aside));
        QVERIFY(page.setAside(euroLast ? euro(row) : prozent(row)));
        // Percent set aside before: 4 % of 10,00 with the Euro amount reset, 10,40. Euro set aside
        // before: 4,00 Euro with the percentage reset, 14,00.
        QCOMPARE(page.shown(QStringLiteral("le_SLB_Verrechnungssatz")),
                 euroLast ? QStringLiteral("10,40") : QStringLiteral("14,00"));
    }
}

void TestHourlyPage::ausfall_amount_sets_the_percentage_aside_even_unchecked()
{
    SlbPage page;
    page.wage(QStringLiteral("520"), QStringLiteral("12"));
    page.enter(QStringLiteral("le_SLB_Ausfall_P"), QStringLiteral("50"));
    // 10,00 + 50 % = 15,00, with the box unchecked.
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("15,00"));
    QVERIFY(!page.nurEinFeld()->isChecked());
    // A positive Ausfall Euro amount resets and greys the percentage even though the box is
    // unchecked.
    page.enter(QStringLiteral("le_SLB_Ausfall_E"), QStringLiteral("3"));
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Ausfall_P")), QStringLiteral("0,0"));
    QVERIFY(page.setAside(QStringLiteral("le_SLB_Ausfall_P")));
    QVERIFY(!page.setAside(QStringLiteral("le_SLB_Ausfall_E")));
    // 10,00 + 3,00 = 13,00 once the percentage is back at zero.
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("13,00"));
    // a percentage typed afterwards is kept beside the amount, and both count
    page.enter(QStringLiteral("le_SLB_Ausfall_P"), QStringLiteral("20"));
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Ausfall_E")), QStringLiteral("3,00"));
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Ausfall_P")), QStringLiteral("20,0"));
    // 10,00 + 3,00 + 20 % of 10,00 = 15,00; both values now count.
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("15,00"));
    // a zero amount sets nothing aside
    page.enter(QStringLiteral("le_SLB_Ausfall_E"), QStringLiteral("0"));
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Ausfall_P")), QStringLiteral("20,0"));
    // Zero Euro leaves the 20 % in place: 10,00 + 2,00 = 12,00.
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("12,00"));
}

void TestHourlyPage::ausfall_amount_typed_with_the_box_checked_steers_the_percentage_look()
{
    SlbPage page;
    // No wage is entered, since only the look of the percentage field is checked here.
    page.setNurEinFeld(true);
    page.enter(QStringLiteral("le_SLB_Ausfall_P"), QStringLiteral("20"));
    QVERIFY(!page.setAside(QStringLiteral("le_SLB_Ausfall_P")));
    const QString e = QStringLiteral("le_SLB_Ausfall_E");
    const QString p = QStringLiteral("le_SLB_Ausfall_P");
    // The look follows every keystroke in the Euro field, not only its exit; "0" is not positive,
    // so nothing is greyed yet.
    page.gui.typeInto(e, QStringLiteral("0"));
    QVERIFY(!page.setAside(p));
    // With false, the text typed before stays, as the field then shows "0,".
    page.gui.typeInto(e, QStringLiteral(","), false);
    QCOMPARE(page.shown(e), QStringLiteral("0,"));
    QVERIFY(!page.setAside(p));
    QCOMPARE(page.shown(p), QStringLiteral("20,0"));
    // the first keystroke that makes the amount positive
    page.gui.typeInto(e, QStringLiteral("5"), false);
    QVERIFY(page.setAside(p));
    QCOMPARE(page.shown(p), QStringLiteral("0,0"));
    // deleting the amount back to zero: editable again, the value stays zero
    QTest::keyClick(page.field(e), Qt::Key_Backspace);
    QCOMPARE(page.shown(e), QStringLiteral("0,"));
    QVERIFY(!page.setAside(p));
    QCOMPARE(page.shown(p), QStringLiteral("0,0"));
    QTest::keyClick(page.field(e), Qt::Key_5);
    QVERIFY(page.setAside(p));
    // Select all and Delete leave an empty field, which also counts as no amount.
    QTest::keyClick(page.field(e), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(page.field(e), Qt::Key_Delete);
    QCOMPARE(page.shown(e), QString());
    QVERIFY(!page.setAside(p));
    // No exit happened, so the focus never left the Euro field.
    QCOMPARE(testsupport::focusName(), e);
}

void TestHourlyPage::ausfall_percentage_left_with_the_box_checked_resets_the_amount()
{
    SlbPage page;
    page.wage(QStringLiteral("520"), QStringLiteral("12"));
    page.setNurEinFeld(true);
    page.enter(QStringLiteral("le_SLB_Ausfall_E"), QStringLiteral("3"));
    // With the box checked, the Euro amount of 3 greys the percentage as in the unchecked case.
    QVERIFY(page.setAside(QStringLiteral("le_SLB_Ausfall_P")));
    page.enter(QStringLiteral("le_SLB_Ausfall_P"), QStringLiteral("10"));
    // Leaving the percentage with the box checked resets and greys the Euro amount: 10,00 + 10 % =
    // 11,00.
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Ausfall_E")), QStringLiteral("0,00"));
    QVERIFY(page.setAside(QStringLiteral("le_SLB_Ausfall_E")));
    QVERIFY(!page.setAside(QStringLiteral("le_SLB_Ausfall_P")));
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Ausfall_P")), QStringLiteral("10,0"));
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("11,00"));
    // unchecking restores no look
    page.setNurEinFeld(false);
    QVERIFY(page.setAside(QStringLiteral("le_SLB_Ausfall_E")));
}

void TestHourlyPage::sozial_percentage_check_data()
{
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("balloon");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("rate");
    // 10,00 + 24,9 % = 12,49, with no balloon and the focus moving on.
    QTest::newRow("24,9 passes") << "24,9"
                                 << ""
                                 << ""
                                 << "le_SLB_Sach_E"
                                 << "12,49";
    // From 25 % a warning shows but the value is used: 10,00 + 2,50 = 12,50.
    QTest::newRow("25 is questionable and used") << "25"
                                                 << "Wirklich?"
                                                 << "tt_Warnung"
                                                 << "le_SLB_Sach_E"
                                                 << "12,50";
    // 100 % is refused: the rate stays at the wage of 10,00 and the focus stays in the field.
    QTest::newRow("100 is impossible, keeps the focus, not used") << "100"
                                                                  << "Unmöglich?"
                                                                  << "tt_Error"
                                                                  << "le_SLB_Sozial_P"
                                                                  << "10,00";
}

void TestHourlyPage::sozial_percentage_check()
{
    QFETCH(QString, percent);
    QFETCH(QString, balloon);
    QFETCH(QString, style);
    QFETCH(QString, focus);
    QFETCH(QString, rate);
    SlbPage page;
    page.wage(QStringLiteral("520"), QStringLiteral("12"));
    page.enter(QStringLiteral("le_SLB_Sozial_P"), percent);
    QCOMPARE(testsupport::focusName(), focus);
    Balloon *b = BalloonService::balloonOf(page.field(QStringLiteral("le_SLB_Sozial_P")));
    QCOMPARE(b ? b->balloonText() : QString(), balloon);
    QCOMPARE(b ? b->balloonStyle() : QString(), style);
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Verrechnungssatz")), rate);
}

void TestHourlyPage::checks_of_a_row_run_in_their_order_data()
{
    // Both fields of the row hold impossible values; the field checked last keeps the focus.
    QTest::addColumn<QString>("row");
    // Whether the Euro or the percentage field of the row is the one left.
    QTest::addColumn<bool>("euroLeft");
    QTest::addColumn<QString>("focus");
    // Sozial and Gewinn check Euro, then %, on a Euro exit, so the percentage field ends with the
    // focus; Sach checks % first and ends on Euro.
    QTest::newRow("Soziallasten Euro exit: Euro, then %") << "Sozial" << true << "le_SLB_Sozial_P";
    QTest::newRow("Sachkosten Euro exit: %, then Euro") << "Sach" << true << "le_SLB_Sach_E";
    QTest::newRow("Wagnis & Gewinn Euro exit: Euro, then %")
        << "Gewinn" << true << "le_SLB_Gewinn_P";
    QTest::newRow("Soziallasten % exit: %, then Euro") << "Sozial" << false << "le_SLB_Sozial_E";
    QTest::newRow("Sachkosten % exit: %, then Euro") << "Sach" << false << "le_SLB_Sach_E";
    QTest::newRow("Wagnis & Gewinn % exit: %, then Euro") << "Gewinn" << false << "le_SLB_Gewinn_E";
    // Ausfall checks its percentage a second time after the Euro amount, so the focus ends back on
    // the percentage.
    QTest::newRow("Ausfallfaktoren % exit: %, Euro, % again")
        << "Ausfall" << false << "le_SLB_Ausfall_P";
}

void TestHourlyPage::checks_of_a_row_run_in_their_order()
{
    QFETCH(QString, row);
    QFETCH(bool, euroLeft);
    QFETCH(QString, focus);
    SlbPage page;
    // Gewinn needs 1000 for both of its fields to be refused as impossible; 100 serves the other
    // rows.
    const QString impossible =
        row == QLatin1String("Gewinn") ? QStringLiteral("1000") : QStringLiteral("100");
    // Both fields are preset directly, so a single exit meets two impossible values and both
    // checks run and raise a balloon.
    page.field(euro(row))->setNumberText(impossible);
    page.field(prozent(row))->setNumberText(impossible);
    page.enter(euroLeft ? euro(row) : prozent(row), impossible);
    QCOMPARE(testsupport::focusName(), focus);
    QCOMPARE(page.gui.balloonText(euro(row)), QStringLiteral("Unmöglich?"));
    QCOMPARE(page.gui.balloonText(prozent(row)), QStringLiteral("Unmöglich?"));
    // a Euro value enters the rate at once, before its check; the refused percentage never
    // does, and its own exit recomputes the rate without it
    const QString euroAmount =
        row == QLatin1String("Gewinn") ? QStringLiteral("1.000,00") : QStringLiteral("100,00");
    // No wage is entered, so the rate consists of the Euro amount alone: 100,00, or 1.000,00 for
    // Gewinn.
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Verrechnungssatz")), euroAmount);
}

void TestHourlyPage::same_wage_text_does_not_recompute()
{
    SlbPage page;
    page.wage(QStringLiteral("3000"), QStringLiteral("40"));
    NumberEdit *rate = page.field(QStringLiteral("le_SLB_Verrechnungssatz"));
    QCOMPARE(rate->text(), QStringLiteral("17,31"));
    // a stale rate shows whether anything recomputed it
    rate->setNumberText(QStringLiteral("1"));
    // Re-entering the same texts leaves the wage unchanged at 17,31, and the stale 1,00 proves no
    // recompute ran.
    page.enter(QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("3000"));
    page.enter(QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Stundenlohn")), QStringLiteral("17,31"));
    QCOMPARE(rate->text(), QStringLiteral("1,00"));
    // a wage that changes recomputes
    page.enter(QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("3100"));
    // 3100 × 12 / 52 / 40 = 17,88, and the rate follows since there are no surcharges.
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Stundenlohn")), QStringLiteral("17,88"));
    QCOMPARE(rate->text(), QStringLiteral("17,88"));
}

void TestHourlyPage::every_surcharge_exit_recomputes_data()
{
    QTest::addColumn<QString>("name");
    // One row per surcharge field, both Euro and percentage, of every row in kRows.
    for (const QString &row : kRows) {
        QTest::addRow("%s Euro", qPrintable(row)) << euro(row);
        QTest::addRow("%s %%", qPrintable(row)) << prozent(row);
    }
}

void TestHourlyPage::every_surcharge_exit_recomputes()
{
    QFETCH(QString, name);
    SlbPage page;
    page.wage(QStringLiteral("3000"), QStringLiteral("40"));
    NumberEdit *rate = page.field(QStringLiteral("le_SLB_Verrechnungssatz"));
    rate->setNumberText(QStringLiteral("1"));
    // Unlike the wage fields, a surcharge exit recomputes even when its value does not change:
    // entering 0 replaces the stale 1,00 with the wage of 17,31.
    page.enter(name, QStringLiteral("0"));
    QCOMPARE(rate->text(), QStringLiteral("17,31"));
}

void TestHourlyPage::weekly_hours_go_over_to_this_page_data()
{
    QTest::addColumn<QString>("ausfall");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stundenlohn");
    QTest::addColumn<QString>("verrechnungssatz");
    // 3.000,00 a month: 17,98 at 38,50 hours; a 10 % downtime surcharge gives 19,78
    QTest::newRow("38,50 is copied, the wage and the rate follow") << "38,5"
                                                                   << "38,50"
                                                                   << "17,98"
                                                                   << "19,78";
    // Zero hours on the other page are not copied over; 17,31 + 10 % = 19,04 stays.
    QTest::newRow("0,00 leaves this page's value") << "0"
                                                   << "40,00"
                                                   << "17,31"
                                                   << "19,04";
}

void TestHourlyPage::weekly_hours_go_over_to_this_page()
{
    QFETCH(QString, ausfall);
    QFETCH(QString, shown);
    QFETCH(QString, stundenlohn);
    QFETCH(QString, verrechnungssatz);
    SlbPage page;
    page.wage(QStringLiteral("3000"), QStringLiteral("40"));
    // 17,31 + 10 % of 17,31 = 19,04, the starting rate both rows move from.
    page.enter(prozent(QStringLiteral("Ausfall")), QStringLiteral("10"));
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("19,04"));
    page.gui.clickTab(Tf_Menue::PageAusfall);
    // The hours are only typed, never left; the switch back to this page alone carries them over.
    page.gui.typeInto(QStringLiteral("le_GKF_Wochenstunden"), ausfall);
    page.gui.clickTab(Tf_Menue::PageStundenlohn);
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Wochenstunden")), shown);
    // Returning to the page puts the focus on the gross wage field.
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_SLB_Bruttolohn"));
    // at once, without leaving a field
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Stundenlohn")), stundenlohn);
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Verrechnungssatz")), verrechnungssatz);
    // Tab leaves the gross wage field unchanged, so the wage computed on the switch stays.
    page.gui.pressTab();
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Stundenlohn")), stundenlohn);
}

void TestHourlyPage::weekly_hours_go_back_to_ausfallfaktoren_data()
{
    QTest::addColumn<QString>("stunden");
    QTest::addColumn<QString>("shown");
    // The reverse direction: this page's weekly hours reach the le_GKF_Wochenstunden field when
    // switching tabs.
    QTest::newRow("38,50 is copied back") << "38,5"
                                          << "38,50";
    QTest::newRow("0,00 leaves the other page's value") << "0"
                                                        << "40,00";
}

void TestHourlyPage::weekly_hours_go_back_to_ausfallfaktoren()
{
    QFETCH(QString, stunden);
    QFETCH(QString, shown);
    SlbPage page;
    page.gui.clickTab(Tf_Menue::PageAusfall);
    page.gui.typeInto(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("40"));
    page.gui.clickTab(Tf_Menue::PageStundenlohn);
    QCOMPARE(page.shown(QStringLiteral("le_SLB_Wochenstunden")), QStringLiteral("40,00"));
    // Typed without leaving the field; the tab switch carries the value.
    page.gui.typeInto(QStringLiteral("le_SLB_Wochenstunden"), stunden);
    page.gui.clickTab(Tf_Menue::PageAusfall);
    QCOMPARE(page.field(QStringLiteral("le_GKF_Wochenstunden"))->text(), shown);
    // Switching to that page puts the focus on its weekly hours field.
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_GKF_Wochenstunden"));
}

void TestHourlyPage::leaving_the_page_removes_its_balloons()
{
    SlbPage page;
    // 60 hours and 70 Euro Gewinn are questionable but used, so each field keeps a warning balloon
    // while the focus moves on.
    page.enter(QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("60"));
    page.enter(QStringLiteral("le_SLB_Gewinn_E"), QStringLiteral("70"));
    QCOMPARE(page.gui.balloonText(QStringLiteral("le_SLB_Wochenstunden")),
             QStringLiteral("Wirklich?"));
    QCOMPARE(page.gui.balloonText(QStringLiteral("le_SLB_Gewinn_E")), QStringLiteral("Wirklich?"));
    // Switching to another page removes the balloons of both fields.
    page.gui.clickTab(Tf_Menue::PageUrlaub);
    QCOMPARE(page.gui.balloonText(QStringLiteral("le_SLB_Wochenstunden")), QString());
    QCOMPARE(page.gui.balloonText(QStringLiteral("le_SLB_Gewinn_E")), QString());
}

// QTEST_MAIN supplies main(), creating the application object the widgets need; the .moc include
// is required because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestHourlyPage)
#include "test_hourly_page.moc"
