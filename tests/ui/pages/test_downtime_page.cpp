/*
 * Drives the downtime page of the main window through the Gui helper, as a person would: entering
 * weekly hours and working days, opening sections by their captions, using the spin arrows and the
 * federal state combo, then reading result texts, sizes, focus, balloons and tool tips. init pins
 * the German locale and installs a message box answerer that answers Ok and records every box, and
 * cleanup fails the test if any box was recorded, so each test also proves that no error box came
 * up. The helpers in the anonymous namespace read the eight result texts in a fixed order, read a
 * section's caption colour from its property or from its painted pixels, and enter the working
 * time in one step. Most tests are data driven: each _data slot adds rows that the slot of the
 * same name fetches column by column.
 */
#include "support/examples.h"
#include "support/guitest.h"
#include "ui/pages/downtimepage.h"
#include "ui/shell/mainmenubar.h"
#include "ui/shell/menue_f.h"
#include "widgets/balloon.h"
#include "widgets/messageboxes.h"
#include "widgets/numberedit.h"
#include "widgets/sectionbox.h"
#include "widgets/spinarrows.h"
#include "widgets/statecombo.h"

#include <QClipboard>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using testsupport::focusName;
using testsupport::Gui;

namespace {

// kNavy is the caption colour of an untouched collapsed section and the text colour of an
// unfocused field; kRed is the caption colour of a collapsed section whose values still count, as
// the collapsed_caption_colour rows show.
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

// The order matches the "shown" column of worked_examples_data (S FS G P R PS N F), so resultTexts
// can be compared with one list.
const QStringList kResults{
    QStringLiteral("le_GKF_Stunden_Tag"),          QStringLiteral("le_GKF_Feiertage_Stunden"),
    QStringLiteral("le_GKF_Gesamtstunden"),        QStringLiteral("le_GKF_Produktiv_Urlaub"),
    QStringLiteral("le_GKF_Produktivverhaeltnis"), QStringLiteral("le_GKF_Produktivstunden"),
    QStringLiteral("le_GKF_Unproduktivstunden"),   QStringLiteral("le_GKF_Ausfallfaktor")};

// Reads each field's text with textOf in kResults order, so a single QCOMPARE covers all eight
// results and a failure prints both lists.
QStringList resultTexts(Gui &gui)
{
    QStringList texts;
    for (const QString &name : kResults)
        texts << gui.textOf(name);
    return texts;
}

QColor captionColor(Gui &gui, const QString &box)
{
    // Reads the dynamic "captionColor" property; an unset property yields an invalid QColor, which
    // equals neither kNavy nor kRed, so such a box fails every colour row.
    return gui.find(box)->property("captionColor").value<QColor>();
}

// Whether the caption's text is drawn in the colour: its darkest pixel (antialiased text on a
// light ground) has that colour's hue.
bool captionDrawnIn(SectionBox *box, const QColor &color)
{
    // Checks what is really painted, not only the property: the box is grabbed into an image and
    // scanned.
    const QImage image = box->grab().toImage();
    // The scan starts three pixels right of the check box, so the dark frame of the check box is
    // not taken for caption text.
    const QRect check = box->checkBoxRect();
    // Starting from white means any darker pixel replaces it; if none is darker, white fails both
    // the red and the navy test.
    QColor darkest = Qt::white;
    // Only the top 18 rows (fewer if the image is lower) and the left half of the width are
    // scanned, the strip where the caption sits next to the check box.
    for (int y = 0; y < qMin(image.height(), 18); ++y)
        for (int x = check.right() + 3; x < image.width() / 2; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < darkest.lightness())
                darkest = c;
        }
    // Red needs the red channel more than 100 above both others, navy needs blue more than 50
    // above both; kNavy (0,0,128) gives 128, a grey antialiasing pixel such as (80,80,80) gives 0
    // and passes neither.
    const bool red = darkest.red() - qMax(darkest.green(), darkest.blue()) > 100;
    const bool navy = darkest.blue() - qMax(darkest.red(), darkest.green()) > 50;
    // Only pure red selects the red test; every other colour is checked as navy.
    return color == QColor(255, 0, 0) ? red : navy;
}

// Weekly hours go in before working days; tab_skips_the_result_fields relies on the focus this
// pair leaves behind, on the Urlaub section's check box.
void enterWorkingTime(Gui &gui, const QString &weekly, const QString &days)
{
    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), weekly);
    gui.enter(QStringLiteral("le_GKF_Arbeitstage"), days);
}

} // namespace

// Each private slot is a Qt Test function: QTest runs init before and cleanup after every one, and
// a slot ending in _data supplies the rows of the slot without that suffix.
class TestDowntimePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fields_start_as_designed_data();
    void fields_start_as_designed();
    void start_collapses_sections_and_result_box();
    void tab_skips_the_result_fields();
    void worked_examples_data();
    void worked_examples();
    void working_days_back_to_zero_show_zero_everywhere();
    void texts_being_typed_raise_no_error_box_data();
    void texts_being_typed_raise_no_error_box();
    void billed_hours_clamp_to_the_weekly_hours_data();
    void billed_hours_clamp_to_the_weekly_hours();
    void weekly_hours_below_the_billed_hours_bring_them_down_data();
    void weekly_hours_below_the_billed_hours_bring_them_down();
    void billed_hours_hint_names_the_weekly_hours_data();
    void billed_hours_hint_names_the_weekly_hours();
    void school_weeks_and_days_exclude_each_other_data();
    void school_weeks_and_days_exclude_each_other();
    void result_box_opens_and_collapses();
    void deleting_the_holidays_puts_zero_back_at_once();
    void input_checks_data();
    void input_checks();
    void impossible_working_days_are_used_and_take_the_focus_back();
    void federal_state_sets_the_holidays_data();
    void federal_state_sets_the_holidays();
    void click_and_close_up_set_the_table_value_again();
    void half_a_holiday_can_be_typed();
    void clicking_the_holiday_arrows_leaves_the_focus_data();
    void clicking_the_holiday_arrows_leaves_the_focus();
    void spin_arrows_step_by_half_days_data();
    void spin_arrows_step_by_half_days();
    void sections_open_and_collapse_data();
    void sections_open_and_collapse();
    void collapsed_caption_colour_data();
    void collapsed_caption_colour();
    void collapsing_at_the_minimum_height_loses_the_full_step();
    void opening_every_section_keeps_the_window_on_the_screen();
};

void TestDowntimePage::init()
{
    // Pinned for every test, so the comma decimals in the expected texts such as "0,00" and
    // "2080,0" hold on any machine.
    testsupport::pinGermanLocale();
    // no box may block a test; every box that would come up is recorded
    MessageBoxes::setAnswerer([](const MessageBoxInfo &) { return QMessageBox::Ok; });
    // Forgets boxes recorded by earlier tests, so cleanup sees only the boxes of the test just
    // run.
    MessageBoxes::clearShown();
}

void TestDowntimePage::cleanup()
{
    // nothing on this page raises an error box
    QStringList texts;
    // Collecting the texts rather than a count makes a failing comparison show which box came up.
    for (const MessageBoxInfo &box : MessageBoxes::shown())
        texts << box.text;
    QCOMPARE(texts, QStringList());
    // An empty function replaces the automatic Ok answer once the test is over.
    MessageBoxes::setAnswerer({});
}

void TestDowntimePage::fields_start_as_designed_data()
{
    // Columns: field name, its first text, whether it is a read-only result field, whether it is
    // aligned left, and its tool tip.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("hint");
    // Weekly hours, working days and hours per day show two decimals; every other field shows one.
    QTest::newRow("W") << "le_GKF_Wochenstunden"
                       << "0,00" << false << false
                       << "Wie viele Stunden pro Woche werden gearbeitet?";
    QTest::newRow("A") << "le_GKF_Arbeitstage"
                       << "0,00" << false << false << "Wie viele Tage pro Woche werden gearbeitet?";
    QTest::newRow("S") << "le_GKF_Stunden_Tag"
                       << "0,00" << true << false << "";
    QTest::newRow("U") << "le_GKF_Urlaubstage"
                       << "0,0" << false << true
                       << "Wie viele Tage im Jahr hat der Mitarbeiter Urlaub?";
    QTest::newRow("K") << "le_GKF_Krank"
                       << "0,0" << false << true
                       << "Wie viele Tage im Jahr ist der Mitarbeiter krank?";
    QTest::newRow("SW") << "le_GKF_Schulwochen"
                        << "0,0" << false << true
                        << "Wie viele Wochen im Jahr sind Schule (Blockunterricht)?";
    QTest::newRow("ST") << "le_GKF_Schultage"
                        << "0,0" << false << true << "Wie viele Tage im Jahr sind Schule?";
    QTest::newRow("H") << "le_GKF_Feiertage"
                       << "0,0" << false << true << "";
    QTest::newRow("FS") << "le_GKF_Feiertage_Stunden"
                        << "0,0" << true << false << "";
    QTest::newRow("G") << "le_GKF_Gesamtstunden"
                       << "0,0" << true << false << "";
    QTest::newRow("P") << "le_GKF_Produktiv_Urlaub"
                       << "0,0" << true << false << "Gesamtstunden-Urlaub-Krank-Schule";
    // The billed hours start at 1,0, their minimum, and the hint names 40 weekly hours before any
    // weekly hours are entered.
    QTest::newRow("V") << "le_GKF_verrechnet"
                       << "1,0" << false << false
                       << "Wie viele der 40 Wochenstunden werden an den Kunden verrechnet?";
    QTest::newRow("R") << "le_GKF_Produktivverhaeltnis"
                       << "0,0" << true << false << "verr. Std. / Wochenstd.";
    QTest::newRow("PS") << "le_GKF_Produktivstunden"
                        << "0,0" << true << false << "Produktivstd. * Produktivverhältnis";
    QTest::newRow("F") << "le_GKF_Ausfallfaktor"
                       << "0,0" << true << false << "Gesamtstd. / Produktivstd.";
    QTest::newRow("N") << "le_GKF_Unproduktivstunden"
                       << "0,0" << true << false << "";
}

void TestDowntimePage::fields_start_as_designed()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(bool, left);
    QFETCH(QString, hint);
    Gui gui;
    auto *e = gui.find<NumberEdit>(name);
    // Fails the row if the name is misspelt or the widget is not a NumberEdit.
    QVERIFY(e);
    QCOMPARE(e->text(), text);
    QCOMPARE(e->isReadOnly(), result);
    // Result fields carry a grey (192,192,192) "background" property; input fields are compared
    // with the default palette's base colour instead.
    if (result)
        QCOMPARE(e->property("background").value<QColor>(), QColor(192, 192, 192));
    else // the fields of a collapsed section show the disabled look until it opens
        QCOMPARE(e->palette().color(QPalette::Active, QPalette::Base),
                 QPalette().color(QPalette::Active, QPalette::Base));
    // Result fields take the focus only by click, which is what lets Tab pass over them.
    QCOMPARE(e->focusPolicy(), result ? Qt::ClickFocus : Qt::StrongFocus);
    // Both flags are checked, so exactly one of left and right alignment must be set.
    QCOMPARE(bool(e->alignment() & Qt::AlignLeft), left);
    QCOMPARE(bool(e->alignment() & Qt::AlignRight), !left);
    QCOMPARE(e->toolTip(), hint);
    // Only an unfocused field is held to navy text; the focused one is left out.
    if (!e->hasFocus())
        QCOMPARE(e->palette().color(QPalette::Text), kNavy);
}

void TestDowntimePage::start_collapses_sections_and_result_box()
{
    Gui gui;
    // The expected height is 480 plus whatever height the menu bar takes.
    QCOMPARE(gui.menue()->size(), QSize(398, 480 + gui.menue()->menuBar()->height()));
    QCOMPARE(gui.find(QStringLiteral("gb_GKF_Arbeitszeit"))->height(), 60);
    for (const char *box : {"gb_GKF_Urlaub", "gb_GKF_Schule", "gb_GKF_Feiertage"}) {
        auto *b = gui.find<SectionBox>(QString::fromLatin1(box));
        QCOMPARE(b->height(), 20);
        QVERIFY(b->isCheckable());
        QVERIFY(!b->isChecked());
        QCOMPARE(captionColor(gui, b->objectName()), kNavy);
    }
    QCOMPARE(gui.find(QStringLiteral("gb_GKF_Ergebnis"))->height(), 20);
    // The result box has no check box; it opens by itself once the working time is entered, as
    // result_box_opens_and_collapses shows.
    QVERIFY(!gui.find<SectionBox>(QStringLiteral("gb_GKF_Ergebnis"))->isCheckable());
    // stacked from the top in their order
    int bottom = -1;
    for (const char *box : {"gb_GKF_Arbeitszeit", "gb_GKF_Urlaub", "gb_GKF_Schule",
                            "gb_GKF_Feiertage", "gb_GKF_Ergebnis"}) {
        QWidget *b = gui.find(QString::fromLatin1(box));
        QVERIFY2(b->y() > bottom, box);
        bottom = b->geometry().bottom();
    }
    auto *combo = gui.find<StateCombo>(QStringLiteral("cb_GKF_Bundesland"));
    // Sixteen entries and no current text, so the placeholder shows until a state is chosen.
    QCOMPARE(combo->count(), 16);
    QCOMPARE(combo->currentText(), QString());
    QCOMPARE(combo->lineEdit()->placeholderText(), QStringLiteral("Bundesland auswählen"));
    QCOMPARE(combo->toolTip(), QStringLiteral("In welchem Bundesland sitzt die Firma?"));
    // Disabled while its Feiertage section is collapsed; opening the section enables it.
    QVERIFY(!combo->isEnabled());
    QCOMPARE(gui.find(QStringLiteral("sb_GKF_Zwischenablage"))->toolTip(),
             QStringLiteral("In die Zwischenablage kopieren."));
    // Compared letter for letter as the page sets it.
    QCOMPARE(gui.find(QStringLiteral("gb_GKF_Urlaub"))->toolTip(),
             QStringLiteral("Uralub und Krankheit eintragen"));
}

void TestDowntimePage::tab_skips_the_result_fields()
{
    Gui gui;
    enterWorkingTime(gui, QStringLiteral("40"), QStringLiteral("5"));
    // After the working time the focus rests on the Urlaub section's check box, not on a field.
    QCOMPARE(QApplication::focusWidget(), gui.find(QStringLiteral("gb_GKF_Urlaub")));
    // The focus starts in the billed hours field, the last input before the result fields.
    gui.typeInto(QStringLiteral("le_GKF_verrechnet"), QStringLiteral("10"));
    // Twelve Tab presses go round the page's focus chain; each stop must be either no NumberEdit
    // or an editable one.
    for (int i = 0; i < 12; ++i) {
        gui.pressTab();
        auto *e = qobject_cast<NumberEdit *>(QApplication::focusWidget());
        // A null focus, a check box, a combo or a button passes through !e; only a read-only
        // NumberEdit fails.
        QVERIFY(!e || !e->isReadOnly());
    }
}

// inputs are indexed 0 W, 1 A, 2 U, 3 K, 4 SW, 5 ST, 6 H, 7 V, in the order worked_examples enters
// them.
void TestDowntimePage::worked_examples_data()
{
    QTest::addColumn<QStringList>("inputs");          // W A U K SW ST H V ("" leaves V at 1,0)
    QTest::addColumn<QStringList>("shown");           // S FS G P R PS N F
    // The six shared inputs fill W, A, U, K, H and V, with both school fields set to 0.
    const QStringList &w = examples::kDowntimeInputs; // the shared worked example, no school
    QTest::newRow("40 h, 5 days, 30 vacation, 10 sick, 10 holidays, 30 billed")
        << QStringList{w[0], w[1], w[2], w[3], "0", "0", w[4], w[5]} << examples::kDowntimeResults;
    // Trace: 38,5 / 5 = 7,70 per day; 12 holidays × 7,7 = 92,4; 38,5 × 52 = 2002,0; 2002 − (28 +
    // 12 + 12) × 7,7 = 1601,6; 1 / 38,5 = 2,6 %; 1601,6 × 2,6 % = 41,6; 1601,6 − 41,6 = 1560,0;
    // and (2002 − 41,6) / 2002 × 100 = 97,9.
    QTest::newRow("38,5 h, billed hours left at 1,0")
        << QStringList{"38,5", "5", "28", "12", "0", "0", "12", ""}
        << QStringList{"7,70", "92,4", "2002,0", "1601,6", "2,6", "41,6", "1560,0", "97,9"};
    // Here the rounded 6,67 per day is carried on: 11 × 6,67 = 73,37 shows 73,4; 2080 − (30 + 20 +
    // 11) × 6,67 = 1673,1; 32 / 40 = 80,0 %; 1673,1 × 80 % = 1338,5; and (2080 − 1338,5) / 2080 ×
    // 100 = 35,6.
    QTest::newRow("40 h on 6 days with 20 school days")
        << QStringList{"40", "6", "30", "0", "0", "20", "11", "32"}
        << QStringList{"6,67", "73,4", "2080,0", "1673,1", "80,0", "1338,5", "334,6", "35,6"};
}

void TestDowntimePage::worked_examples()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, shown);
    Gui gui;
    enterWorkingTime(gui, inputs[0], inputs[1]);
    // Each section is opened by its caption before its fields are entered, since the fields of a
    // collapsed section are disabled.
    gui.clickCaption(QStringLiteral("gb_GKF_Urlaub"));
    gui.enter(QStringLiteral("le_GKF_Urlaubstage"), inputs[2]);
    gui.enter(QStringLiteral("le_GKF_Krank"), inputs[3]);
    gui.clickCaption(QStringLiteral("gb_GKF_Schule"));
    gui.enter(QStringLiteral("le_GKF_Schulwochen"), inputs[4]);
    gui.enter(QStringLiteral("le_GKF_Schultage"), inputs[5]);
    gui.clickCaption(QStringLiteral("gb_GKF_Feiertage"));
    gui.enter(QStringLiteral("le_GKF_Feiertage"), inputs[6]);
    // An empty eighth input leaves the billed hours at their starting 1,0.
    if (!inputs[7].isEmpty())
        gui.enter(QStringLiteral("le_GKF_verrechnet"), inputs[7]);
    QCOMPARE(resultTexts(gui), shown);

    // Cleared first, so a text left on the clipboard by another test cannot match.
    QGuiApplication::clipboard()->clear();
    gui.click(QStringLiteral("sb_GKF_Zwischenablage"));
    // The button copies the last result, the Ausfallfaktor.
    QCOMPARE(QGuiApplication::clipboard()->text(), shown.last());
}

void TestDowntimePage::working_days_back_to_zero_show_zero_everywhere()
{
    Gui gui;
    enterWorkingTime(gui, QStringLiteral("40"), QStringLiteral("5"));
    gui.clickCaption(QStringLiteral("gb_GKF_Feiertage"));
    gui.enter(QStringLiteral("le_GKF_Feiertage"), QStringLiteral("10"));
    gui.enter(QStringLiteral("le_GKF_verrechnet"), QStringLiteral("30"));
    // 27,9 = (2080 − 1500) / 2080 × 100 with 30 of 40 hours billed, so results exist before the
    // working days go back to zero.
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Ausfallfaktor")), QStringLiteral("27,9"));
    gui.enter(QStringLiteral("le_GKF_Arbeitstage"), QStringLiteral("0"));
    // The braced list sits in parentheses because QCOMPARE is a macro and would otherwise split
    // its arguments at the list's commas.
    QCOMPARE(resultTexts(gui),
             (QStringList{"0,00", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0"}));
    // leaving the working days at 0,00 also resets the billed hours
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_verrechnet")), QStringLiteral("0,0"));
}

void TestDowntimePage::texts_being_typed_raise_no_error_box_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stundenTag");
    QTest::addColumn<QString>("verhaeltnis");
    QTest::addColumn<QString>("verhaeltnisAfter");
    // 2,5 is the starting 1,0 billed hours out of 40 weekly hours.
    QTest::newRow("working days before the weekly hours") << "le_GKF_Arbeitstage"
                                                          << "5"
                                                          << "0,00"
                                                          << "0,0"
                                                          << "2,5";
    QTest::newRow("working days ending in a comma") << "le_GKF_Arbeitstage"
                                                    << "5,"
                                                    << "0,00"
                                                    << "0,0"
                                                    << "2,5";
    // A lone comma must not be read as a number or raise a box.
    QTest::newRow("a lone comma in the weekly hours") << "le_GKF_Wochenstunden"
                                                      << ","
                                                      << "0,00"
                                                      << "0,0"
                                                      << "0,0";
    // (there the working days are left at 0,00 when the weekly hours are typed again, which
    // resets the billed hours)
}

void TestDowntimePage::texts_being_typed_raise_no_error_box()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, stundenTag);
    QFETCH(QString, verhaeltnis);
    QFETCH(QString, verhaeltnisAfter);
    Gui gui;
    // typeInto is followed by an explicit Tab further down, so these checks run while the text is
    // still being typed.
    gui.typeInto(field, typed);
    // Checked here as well as in cleanup, so a failure points at the typing rather than at the
    // later entry.
    QCOMPARE(MessageBoxes::shown().size(), 0);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Stunden_Tag")), stundenTag);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Produktivverhaeltnis")), verhaeltnis);
    gui.pressTab();
    // with the weekly hours typed afterwards everything follows
    enterWorkingTime(gui, QStringLiteral("40"), QStringLiteral("5"));
    // 40 / 5 = 8,00 hours per day in every row.
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Stunden_Tag")), QStringLiteral("8,00"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Produktivverhaeltnis")), verhaeltnisAfter);
}

void TestDowntimePage::billed_hours_clamp_to_the_weekly_hours_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("verhaeltnis");
    QTest::newRow("40 keeps 40,0") << "40"
                                   << "40,0"
                                   << "100,0";
    // 45 is above the 40 weekly hours and comes back as 40,0, that is 100,0 %.
    QTest::newRow("45 shows the maximum 40,0") << "45"
                                               << "40,0"
                                               << "100,0";
    // 0 is below the minimum and comes back as 1,0, that is 1 / 40 = 2,5 %.
    QTest::newRow("0 shows the minimum 1,0") << "0"
                                             << "1,0"
                                             << "2,5";
}

void TestDowntimePage::billed_hours_clamp_to_the_weekly_hours()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, verhaeltnis);
    Gui gui;
    enterWorkingTime(gui, QStringLiteral("40"), QStringLiteral("5"));
    gui.enter(QStringLiteral("le_GKF_verrechnet"), typed);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_verrechnet")), shown);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Produktivverhaeltnis")), verhaeltnis);
}

void TestDowntimePage::weekly_hours_below_the_billed_hours_bring_them_down_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("typed and left") << "typed";
    QTest::newRow("handed over from Stundenlohnberechnung") << "handed over";
    QTest::newRow("restored") << "restored";
}

// 36 of 40 hours billed, then the week shrinks to 30 hours: the billed hours come down to 30,
// so no figure turns negative.
void TestDowntimePage::weekly_hours_below_the_billed_hours_bring_them_down()
{
    QFETCH(QString, how);
    Gui gui;
    enterWorkingTime(gui, QStringLiteral("40"), QStringLiteral("5"));
    gui.enter(QStringLiteral("le_GKF_verrechnet"), QStringLiteral("36"));
    // 10,0 = (2080 − 1872) / 2080 × 100, with 36 / 40 = 90 % of 2080 productive hours billed.
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Ausfallfaktor")), QStringLiteral("10,0"));
    DowntimePage *page = gui.menue()->stp_GFK();
    if (how == QLatin1String("typed")) {
        gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("30"));
    } else if (how == QLatin1String("handed over")) {
        // The weekly hours typed on the hourly wage page must be handed over to this page.
        gui.menue()->stp_Gesamt()->selectPage(Tf_Menue::PageStundenlohn);
        gui.enter(QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("30"));
        gui.menue()->stp_Gesamt()->selectPage(Tf_Menue::PageAusfall);
        // The page switch back must have taken effect before the texts below are read.
        QCOMPARE(gui.menue()->stp_Gesamt()->currentIndex(), int(Tf_Menue::PageAusfall));
    } else {
        // a content without billed hours: only the weekly hours' own rule can bring them down
        PageContent content = page->content();
        content.inputs.removeIf([](const ContentItem &item) {
            return item.name == QLatin1String("le_GKF_verrechnet");
        });
        // The weekly hours are given as the two-decimal text the field itself shows.
        for (ContentItem &item : content.inputs) {
            if (item.name == QLatin1String("le_GKF_Wochenstunden"))
                item.value = QStringLiteral("30,00");
        }
        page->restore(content);
    }
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Wochenstunden")), QStringLiteral("30,00"));
    // With 30 of 30 hours billed, the ratio is 100 % and unproductive hours, factor and Zuschlag
    // all drop to 0,0.
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_verrechnet")), QStringLiteral("30,0"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Produktivverhaeltnis")), QStringLiteral("100,0"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Unproduktivstunden")), QStringLiteral("0,0"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Ausfallfaktor")), QStringLiteral("0,0"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Zuschlag")), QStringLiteral("0,0"));
    // and the field keeps the new maximum
    gui.enter(QStringLiteral("le_GKF_verrechnet"), QStringLiteral("36"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_verrechnet")), QStringLiteral("30,0"));
}

void TestDowntimePage::billed_hours_hint_names_the_weekly_hours_data()
{
    QTest::addColumn<QString>("weekly");
    QTest::addColumn<QString>("named");
    QTest::addColumn<double>("maximum");
    // Passing and questionable weekly hours reach the hint with two decimals and become the
    // maximum.
    QTest::newRow("38,5 passes") << "38,5"
                                 << "38,50" << 38.5;
    QTest::newRow("60 is questionable and passes") << "60"
                                                   << "60,00" << 60.0;
    // Impossible weekly hours leave the starting hint, which names 40, and a maximum of 100.
    QTest::newRow("200 is impossible: hint and maximum stay") << "200"
                                                              << "40" << 100.0;
}

void TestDowntimePage::billed_hours_hint_names_the_weekly_hours()
{
    QFETCH(QString, weekly);
    QFETCH(QString, named);
    QFETCH(double, maximum);
    Gui gui;
    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), weekly);
    auto *v = gui.find<NumberEdit>(QStringLiteral("le_GKF_verrechnet"));
    QCOMPARE(v->toolTip(), QStringLiteral("Wie viele der %1 Wochenstunden werden an den Kunden "
                                          "verrechnet?")
                               .arg(named));
    // QCOMPARE on doubles uses a fuzzy comparison, so 38.5 matches despite floating point.
    QCOMPARE(v->maximum(), maximum);
    // The minimum stays 1,0 whatever the weekly hours.
    QCOMPARE(v->minimum(), 1.0);
}

void TestDowntimePage::school_weeks_and_days_exclude_each_other_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secondValue");
    QTest::addColumn<QString>("produktiv");
    // 10 school weeks × 40 h = 400, so 2080 − 400 = 1680,0 productive hours.
    QTest::newRow("school weeks after school days clear the days") << "le_GKF_Schultage"
                                                                   << "20"
                                                                   << "le_GKF_Schulwochen"
                                                                   << "10"
                                                                   << "1680,0";
    // 20 school days × 8 h = 160, so 2080 − 160 = 1920,0.
    QTest::newRow("school days after school weeks clear the weeks") << "le_GKF_Schulwochen"
                                                                    << "10"
                                                                    << "le_GKF_Schultage"
                                                                    << "20"
                                                                    << "1920,0";
}

void TestDowntimePage::school_weeks_and_days_exclude_each_other()
{
    QFETCH(QString, first);
    QFETCH(QString, firstValue);
    QFETCH(QString, second);
    QFETCH(QString, secondValue);
    QFETCH(QString, produktiv);
    Gui gui;
    enterWorkingTime(gui, QStringLiteral("40"), QStringLiteral("5"));
    gui.clickCaption(QStringLiteral("gb_GKF_Schule"));
    gui.enter(first, firstValue);
    // A whole number typed shows with one decimal added after leaving the field.
    QCOMPARE(gui.textOf(first), firstValue + QStringLiteral(",0"));
    gui.enter(second, secondValue);
    // Entering the second field cleared the first, so only one of the two counts.
    QCOMPARE(gui.textOf(first), QStringLiteral("0,0"));
    QCOMPARE(gui.textOf(second), secondValue + QStringLiteral(",0"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Produktiv_Urlaub")), produktiv);
}

void TestDowntimePage::result_box_opens_and_collapses()
{
    Gui gui;
    QWidget *page = gui.find(QStringLiteral("stp_GFK"));
    QWidget *box = gui.find(QStringLiteral("gb_GKF_Ergebnis"));
    QWidget *above = gui.find(QStringLiteral("gb_GKF_Feiertage"));
    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("40"));
    // Weekly hours alone do not open the result box.
    QCOMPARE(box->height(), 20);
    gui.enter(QStringLiteral("le_GKF_Arbeitstage"), QStringLiteral("5"));
    // open, it fills the page below the sections
    QTRY_VERIFY(box->height() > 100);
    // Open, the box ends within six pixels of the page bottom and sits within four pixels of the
    // section above.
    QVERIFY(page->height() - box->geometry().bottom() <= 6);
    QVERIFY(box->y() - above->geometry().bottom() <= 4);
    QVERIFY(gui.find(QStringLiteral("le_GKF_verrechnet"))->isVisible());
    // Weekly hours back at 0 collapse the box and hide the billed hours field.
    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("0"));
    QTRY_COMPARE(box->height(), 20);
    QVERIFY(box->y() - above->geometry().bottom() <= 4);
    QVERIFY(!gui.find(QStringLiteral("le_GKF_verrechnet"))->isVisible());
}

void TestDowntimePage::deleting_the_holidays_puts_zero_back_at_once()
{
    Gui gui;
    gui.clickCaption(QStringLiteral("gb_GKF_Feiertage"));
    gui.typeInto(QStringLiteral("le_GKF_Feiertage"), QStringLiteral("12"));
    QWidget *h = gui.find(QStringLiteral("le_GKF_Feiertage"));
    // While still being typed the text stays "12", without the added decimal.
    QCOMPARE(gui.textOf(h->objectName()), QStringLiteral("12"));
    QTest::keyClick(h, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(h, Qt::Key_Delete);
    // Select-all and Delete empty the field, and 0,0 shows at once, before the field is left.
    QCOMPARE(gui.textOf(h->objectName()), QStringLiteral("0,0"));
}

void TestDowntimePage::input_checks_data()
{
    // The box column has a comment; the rest are field, text entered, expected balloon text (empty
    // when none), and whether the focus returns to the field.
    QTest::addColumn<QString>("box"); // section to open first, or empty
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("balloon");
    QTest::addColumn<bool>("focusBack");
    // Weekly hours: 49,99 passes, 50 is questionable, 168 impossible.
    QTest::newRow("weekly hours 49,99 pass") << ""
                                             << "le_GKF_Wochenstunden"
                                             << "49,99"
                                             << "" << false;
    QTest::newRow("weekly hours 50 questionable") << ""
                                                  << "le_GKF_Wochenstunden"
                                                  << "50"
                                                  << "Wirklich?" << false;
    QTest::newRow("weekly hours 168 impossible") << ""
                                                 << "le_GKF_Wochenstunden"
                                                 << "168"
                                                 << "Unmöglich?" << true;
    // Only impossible values take the focus back; questionable ones warn and let the focus go on.
    QTest::newRow("working days 6 questionable") << ""
                                                 << "le_GKF_Arbeitstage"
                                                 << "6"
                                                 << "Wirklich?" << false;
    QTest::newRow("working days 8 impossible") << ""
                                               << "le_GKF_Arbeitstage"
                                               << "8"
                                               << "Unmöglich?" << true;
    QTest::newRow("vacation 40 questionable") << "gb_GKF_Urlaub"
                                              << "le_GKF_Urlaubstage"
                                              << "40"
                                              << "Wirklich?" << false;
    QTest::newRow("sick days 366 impossible") << "gb_GKF_Urlaub"
                                              << "le_GKF_Krank"
                                              << "366"
                                              << "Unmöglich?" << true;
    QTest::newRow("school weeks 15 questionable") << "gb_GKF_Schule"
                                                  << "le_GKF_Schulwochen"
                                                  << "15"
                                                  << "Wirklich?" << false;
    QTest::newRow("school days 365 impossible") << "gb_GKF_Schule"
                                                << "le_GKF_Schultage"
                                                << "365"
                                                << "Unmöglich?" << true;
    // Holidays: 14 passes, 15 is questionable, 52 impossible.
    QTest::newRow("holidays 14 pass") << "gb_GKF_Feiertage"
                                      << "le_GKF_Feiertage"
                                      << "14"
                                      << "" << false;
    QTest::newRow("holidays 15 questionable") << "gb_GKF_Feiertage"
                                              << "le_GKF_Feiertage"
                                              << "15"
                                              << "Wirklich?" << false;
    QTest::newRow("holidays 52 impossible") << "gb_GKF_Feiertage"
                                            << "le_GKF_Feiertage"
                                            << "52"
                                            << "Unmöglich?" << true;
}

void TestDowntimePage::input_checks()
{
    QFETCH(QString, box);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, balloon);
    QFETCH(bool, focusBack);
    Gui gui;
    if (!box.isEmpty())
        gui.clickCaption(box);
    gui.enter(field, typed);
    QCOMPARE(gui.balloonText(field), balloon);
    // True only when the field holds the focus again after being left.
    QCOMPARE(QApplication::focusWidget() == gui.find(field), focusBack);
    if (balloon.isEmpty())
        QCOMPARE(gui.find<NumberEdit>(field)->borderColor(), QColor(0, 128, 0));
}

void TestDowntimePage::impossible_working_days_are_used_and_take_the_focus_back()
{
    Gui gui;
    enterWorkingTime(gui, QStringLiteral("40"), QStringLiteral("8"));
    QCOMPARE(gui.balloonText(QStringLiteral("le_GKF_Arbeitstage")), QStringLiteral("Unmöglich?"));
    QCOMPARE(QApplication::focusWidget(), gui.find(QStringLiteral("le_GKF_Arbeitstage")));
    // The impossible value is still used: 40 / 8 = 5,00 per day, while 40 × 52 = 2080,0 total
    // hours do not depend on the days.
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Arbeitstage")), QStringLiteral("8,00"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Stunden_Tag")), QStringLiteral("5,00"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Gesamtstunden")), QStringLiteral("2080,0"));
}

void TestDowntimePage::federal_state_sets_the_holidays_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("holidays");
    QTest::addColumn<QString>("hours");
    QTest::newRow("Bayern → 14,0") << "Bayern"
                                   << "14,0"
                                   << "112,0";
    QTest::newRow("Nordrhein-Westfalen → 11,0") << "Nordrhein-Westfalen"
                                                << "11,0"
                                                << "88,0";
    QTest::newRow("Sachsen → 12,0") << "Sachsen"
                                    << "12,0"
                                    << "96,0";
    QTest::newRow("Sachsen-Anhalt → 11,0") << "Sachsen-Anhalt"
                                           << "11,0"
                                           << "88,0";
    QTest::newRow("Berlin → 10,0") << "Berlin"
                                   << "10,0"
                                   << "80,0";
    // The name must match exactly, case included; prefixes and misspellings leave the holidays at
    // 0,0.
    QTest::newRow("lower-case bayern changes nothing") << "bayern"
                                                       << "0,0"
                                                       << "0,0";
    QTest::newRow("the start of a name is not completed") << "Bay"
                                                          << "0,0"
                                                          << "0,0";
    QTest::newRow("a misspelt state changes nothing") << "Thueringen"
                                                      << "0,0"
                                                      << "0,0";
}

void TestDowntimePage::federal_state_sets_the_holidays()
{
    QFETCH(QString, typed);
    QFETCH(QString, holidays);
    QFETCH(QString, hours);
    Gui gui;
    enterWorkingTime(gui, QStringLiteral("40"), QStringLiteral("5"));
    gui.clickCaption(QStringLiteral("gb_GKF_Feiertage"));
    auto *combo = gui.find<StateCombo>(QStringLiteral("cb_GKF_Bundesland"));
    // Opening the Feiertage section put the focus on the combo.
    QCOMPARE(QApplication::focusWidget(), combo);
    gui.typeInto(combo->objectName(), typed);
    // Return in the combo's line edit is what tries the typed text against the state list.
    QTest::keyClick(combo, Qt::Key_Return);
    // Enter neither completes nor inserts the typed text
    QCOMPARE(combo->currentText(), typed);
    // Still sixteen entries, so Return inserted nothing.
    QCOMPARE(combo->count(), 16);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), holidays);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage_Stunden")), hours);
}

void TestDowntimePage::click_and_close_up_set_the_table_value_again()
{
    Gui gui;
    gui.clickCaption(QStringLiteral("gb_GKF_Feiertage"));
    auto *combo = gui.find<StateCombo>(QStringLiteral("cb_GKF_Bundesland"));
    // findText is an exact match, so the index is Bayern's.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Bayern")));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("14,0"));
    // the number is independent of the state afterwards
    gui.enter(QStringLiteral("le_GKF_Feiertage"), QStringLiteral("3"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("3,0"));
    QCOMPARE(combo->currentText(), QStringLiteral("Bayern"));
    // Without a position QTest clicks the centre of the line edit; the click alone puts Bayern's
    // 14,0 back.
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("14,0"));
    gui.enter(QStringLiteral("le_GKF_Feiertage"), QStringLiteral("3"));
    // Opening and closing the list also puts the state's value back.
    combo->showPopup();
    combo->hidePopup();
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("14,0"));
}

// Typed as a person types, into the selected "0,0": each keystroke stays, the zero is not put
// back while the number is being typed.
void TestDowntimePage::half_a_holiday_can_be_typed()
{
    Gui gui;
    enterWorkingTime(gui, QStringLiteral("40"), QStringLiteral("5"));
    gui.clickCaption(QStringLiteral("gb_GKF_Feiertage"));
    QCOMPARE(focusName(), QStringLiteral("cb_GKF_Bundesland"));
    // One Tab goes from the combo to the holidays field, whose "0,0" is then typed over.
    gui.pressTab();
    QCOMPARE(focusName(), QStringLiteral("le_GKF_Feiertage"));
    // Keys go to the focus widget, as the keyboard does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("0"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(",5"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("0,5"));
    // The holiday hours follow while typing: 0,5 × 8 = 4,0.
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage_Stunden")), QStringLiteral("4,0"));
    gui.pressTab();
    // Leaving the field keeps 0,5 rather than putting 0,0 back.
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("0,5"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage_Stunden")), QStringLiteral("4,0"));
}

void TestDowntimePage::clicking_the_holiday_arrows_leaves_the_focus_data()
{
    QTest::addColumn<QString>("focused");
    // Two focus places inside the Feiertage section and one outside it, in the working time.
    QTest::newRow("in the holidays") << "le_GKF_Feiertage";
    QTest::newRow("in the state list") << "cb_GKF_Bundesland";
    QTest::newRow("in the weekly hours") << "le_GKF_Wochenstunden";
}

// A click on an arrow steps the holidays and leaves the focus where it was, never on the
// section's check box, where the next Space would collapse the section.
void TestDowntimePage::clicking_the_holiday_arrows_leaves_the_focus()
{
    QFETCH(QString, focused);
    Gui gui;
    enterWorkingTime(gui, QStringLiteral("40"), QStringLiteral("5"));
    gui.clickCaption(QStringLiteral("gb_GKF_Feiertage"));
    QWidget *w = gui.find(focused);
    // reached with the mouse, as a person does
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
    // QTRY_COMPARE because the focus may arrive only after further event processing.
    QTRY_COMPARE(focusName(), focused);
    auto *spin = gui.find<SpinArrows>(QStringLiteral("sb_Feiertage"));
    // Two clicks up from 0,0 give 1,0, so each step is 0,5.
    QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("1,0"));
    QCOMPARE(focusName(), focused);
    QTest::mouseClick(spin->downButton(), Qt::LeftButton);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("0,5"));
    QCOMPARE(focusName(), focused);
    // The section is still open, so no click toggled its check box.
    QVERIFY(gui.find<SectionBox>(QStringLiteral("gb_GKF_Feiertage"))->isChecked());
}

void TestDowntimePage::spin_arrows_step_by_half_days_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("stepped");
    QTest::addColumn<QString>("hours");
    // 12,0 + 0,5 = 12,5, and 12,5 × 8 = 100,0.
    QTest::newRow("12,0 up gives 12,5") << "12" << false << "12,5"
                                        << "100,0";
    // Down stops at 0,0: 0,3 − 0,5 would be negative, so 0,0 shows.
    QTest::newRow("0,0 down stays 0,0") << "0" << true << "0,0"
                                        << "0,0";
    QTest::newRow("0,3 down gives 0,0") << "0,3" << true << "0,0"
                                        << "0,0";
    // 10,5 − 0,5 = 10,0, and 10,0 × 8 = 80,0.
    QTest::newRow("10,5 down gives 10,0") << "10,5" << true << "10,0"
                                          << "80,0";
}

void TestDowntimePage::spin_arrows_step_by_half_days()
{
    QFETCH(QString, typed);
    QFETCH(bool, down);
    QFETCH(QString, stepped);
    QFETCH(QString, hours);
    Gui gui;
    enterWorkingTime(gui, QStringLiteral("40"), QStringLiteral("5"));
    gui.clickCaption(QStringLiteral("gb_GKF_Feiertage"));
    gui.enter(QStringLiteral("le_GKF_Feiertage"), typed);
    auto *spin = gui.find<SpinArrows>(QStringLiteral("sb_Feiertage"));
    QTest::mouseClick(down ? spin->downButton() : spin->upButton(), Qt::LeftButton);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), stepped);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage_Stunden")), hours);
}

void TestDowntimePage::sections_open_and_collapse_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("controls"); // the first takes the focus on opening
    QTest::newRow("Urlaub und Krankheit")
        << "gb_GKF_Urlaub" << QStringList{"le_GKF_Urlaubstage", "le_GKF_Krank"};
    QTest::newRow("Schule") << "gb_GKF_Schule"
                            << QStringList{"le_GKF_Schulwochen", "le_GKF_Schultage"};
    QTest::newRow("Feiertage") << "gb_GKF_Feiertage"
                               << QStringList{"cb_GKF_Bundesland", "le_GKF_Feiertage",
                                              "sb_Feiertage", "le_GKF_Feiertage_Stunden"};
}

void TestDowntimePage::sections_open_and_collapse()
{
    QFETCH(QString, box);
    QFETCH(QStringList, controls);
    Gui gui;
    QWidget *window = gui.menue()->window();
    const int height = window->height();
    // Every control of the collapsed section is disabled before the caption click.
    for (const QString &c : controls)
        QVERIFY2(!gui.find(c)->isEnabled(), qPrintable(c));

    gui.clickCaption(box);
    QVERIFY(gui.find<SectionBox>(box)->isChecked());
    // Opening takes the box from 20 to 60 pixels and the window grows by 55.
    QCOMPARE(gui.find(box)->height(), 60);
    QCOMPARE(window->height(), height + 55);
    for (const QString &c : controls)
        QVERIFY2(gui.find(c)->isEnabled() && gui.find(c)->isVisible(), qPrintable(c));
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus == gui.find(controls.first()) || focus->focusProxy() == nullptr);
    // After opening, the first control listed holds the focus.
    QVERIFY(gui.find(controls.first())->hasFocus());

    gui.clickCaption(box);
    QVERIFY(!gui.find<SectionBox>(box)->isChecked());
    QCOMPARE(gui.find(box)->height(), 20);
    // Collapsing brings the window back to exactly its earlier height.
    QCOMPARE(window->height(), height);
    for (const QString &c : controls)
        QVERIFY2(!gui.find(c)->isEnabled(), qPrintable(c));
    // With nothing entered, the collapsed caption is navy again.
    QCOMPARE(captionColor(gui, box), kNavy);
}

void TestDowntimePage::collapsed_caption_colour_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("entries"); // field=value, or state=name
    QTest::addColumn<QColor>("caption");
    QTest::addColumn<QString>("counted"); // field=text after collapsing
    // Worked numbers at 8 h a day: 25 vacation days take 200 of 2080 hours (1880,0), 5 sick days
    // take 40 (2040,0), 10 school weeks take 400 (1680,0), Bayern's 14 holidays make 112,0.
    QTest::newRow("25 vacation days: red, the days still count")
        << "gb_GKF_Urlaub" << QStringList{"le_GKF_Urlaubstage=25"} << kRed
        << "le_GKF_Produktiv_Urlaub=1880,0";
    QTest::newRow("0 vacation and 5 sick days: red")
        << "gb_GKF_Urlaub" << QStringList{"le_GKF_Urlaubstage=0", "le_GKF_Krank=5"} << kRed
        << "le_GKF_Produktiv_Urlaub=2040,0";
    QTest::newRow("vacation and sick days 0: navy")
        << "gb_GKF_Urlaub" << QStringList{"le_GKF_Urlaubstage=0", "le_GKF_Krank=0"} << kNavy
        << "le_GKF_Produktiv_Urlaub=2080,0";
    QTest::newRow("10 school weeks: red") << "gb_GKF_Schule" << QStringList{"le_GKF_Schulwochen=10"}
                                          << kRed << "le_GKF_Produktiv_Urlaub=1680,0";
    QTest::newRow("no school: navy")
        << "gb_GKF_Schule" << QStringList{} << kNavy << "le_GKF_Produktiv_Urlaub=2080,0";
    QTest::newRow("Bayern chosen: red, its 14 days count")
        << "gb_GKF_Feiertage" << QStringList{"state=Bayern"} << kRed
        << "le_GKF_Feiertage_Stunden=112,0";
    QTest::newRow("no holidays: navy")
        << "gb_GKF_Feiertage" << QStringList{} << kNavy << "le_GKF_Feiertage_Stunden=0,0";
}

void TestDowntimePage::collapsed_caption_colour()
{
    QFETCH(QString, box);
    QFETCH(QStringList, entries);
    QFETCH(QColor, caption);
    QFETCH(QString, counted);
    Gui gui;
    enterWorkingTime(gui, QStringLiteral("40"), QStringLiteral("5"));
    // The height before opening, to which collapsing must return.
    const int height = gui.menue()->window()->height();
    gui.clickCaption(box);
    for (const QString &entry : entries) {
        // Splits "name=value" at its only '=' into the field or "state" and its value.
        const QStringList kv = entry.split(u'=');
        if (kv[0] == QLatin1String("state")) {
            gui.typeInto(QStringLiteral("cb_GKF_Bundesland"), kv[1]);
            // Tab leaves the combo, so the typed state is taken before the section collapses.
            gui.pressTab();
        } else {
            gui.enter(kv[0], kv[1]);
        }
    }
    gui.clickCaption(box);
    QCOMPARE(gui.find(box)->height(), 20);
    QCOMPARE(gui.menue()->window()->height(), height);
    QCOMPARE(captionColor(gui, box), caption);
    const QStringList kv = counted.split(u'=');
    // The values still count in the results after the section is collapsed.
    QCOMPARE(gui.textOf(kv[0]), kv[1]);
    // The painted caption must match too, not only the property.
    QVERIFY(captionDrawnIn(gui.find<SectionBox>(box), caption));
}

void TestDowntimePage::collapsing_at_the_minimum_height_loses_the_full_step()
{
    Gui gui;
    enterWorkingTime(gui, QStringLiteral("40"), QStringLiteral("5"));
    QWidget *window = gui.menue()->window();
    // The result box must be open before the window is shrunk, so its minimum height includes it.
    QTRY_VERIFY(gui.find(QStringLiteral("gb_GKF_Ergebnis"))->height() > 20);
    // Shrinks the window to its minimum size hint height before opening a section.
    window->resize(window->width(), window->minimumSizeHint().height());
    const int height = window->height();
    gui.clickCaption(QStringLiteral("gb_GKF_Urlaub"));
    // Even at the minimum height the window grows by the full 55 and shrinks back by it.
    QCOMPARE(window->height(), height + 55);
    gui.clickCaption(QStringLiteral("gb_GKF_Urlaub"));
    QCOMPARE(window->height(), height);
}

void TestDowntimePage::opening_every_section_keeps_the_window_on_the_screen()
{
    Gui gui;
    QWidget *window = gui.menue()->window();
    // availableGeometry leaves out the parts of the screen taken by task bars and docks.
    const QRect area = window->screen()->availableGeometry();
    // high and low on the screen, so the three steps reach past its bottom edge
    window->resize(window->width(), area.height() - 100);
    // The frame ends 20 pixels above the bottom of the available area.
    window->move(window->x(), area.bottom() - window->frameGeometry().height() - 20);
    const int height = window->height();
    const QStringList boxes = {QStringLiteral("gb_GKF_Urlaub"), QStringLiteral("gb_GKF_Schule"),
                               QStringLiteral("gb_GKF_Feiertage")};
    for (const QString &box : boxes) {
        gui.clickCaption(box);
        QVERIFY(gui.find<SectionBox>(box)->isChecked());
        // The message shows both bottoms when the window reaches past the screen.
        QVERIFY2(window->frameGeometry().bottom() <= area.bottom(),
                 qPrintable(QStringLiteral("%1 below %2")
                                .arg(window->frameGeometry().bottom())
                                .arg(area.bottom())));
        QVERIFY(window->frameGeometry().top() >= area.top());
        QVERIFY(window->frameGeometry().height() <= area.height());
        // The status bar stays visible, so the window did not cut off its bottom.
        QVERIFY(gui.find(QStringLiteral("osb_Statusbar"))->isVisible());
    }
    // three full steps would not fit on the screen: the window stopped at its height
    QVERIFY(height + 3 * 55 > area.height());
    // The frame now fills the available height exactly.
    QCOMPARE(window->frameGeometry().height(), area.height());
    // collapsed again, the window is as high as before
    for (const QString &box : boxes)
        gui.clickCaption(box);
    // Collapsing all three brings the window back to its height before opening.
    QCOMPARE(window->height(), height);
}

// Creates the application object and runs every private slot of TestDowntimePage.
QTEST_MAIN(TestDowntimePage)
#include "test_downtime_page.moc"
