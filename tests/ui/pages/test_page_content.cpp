/*
 * Checks that a page's content survives into a separate start-up. Each restore test fills a page
 * in one Gui and keeps two snapshots: its PageContent and the text of every named control. It then
 * restores the content into a fresh Gui and compares both snapshots. On the hourly-rate and
 * vacation pages, restoring before the page is built keeps the content as it came, and ensureBuilt
 * enters it into the widgets. The last test reads a fresh start-up's content for its labels,
 * kinds, defaults and empty hint, calendar and period lists.
 */
#include "support/examples.h"
#include "support/guitest.h"
#include "ui/pages/downtimepage.h"
#include "ui/pages/hourlyratepage.h"
#include "ui/pages/vacationpage.h"
#include "ui/shell/menue_f.h"
#include "widgets/numberedit.h"
#include "widgets/sectionbox.h"
#include "widgets/tabpager.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMap>
#include <QTest>

using testsupport::Gui;

namespace {

// What a page shows, control by control: every number field's and date field's text, the
// chosen state, the check boxes, the sections open or closed, the hint lines.
QMap<QString, QString> shownTexts(const QWidget *page)
{
    // Entries are keyed by objectName, so a later widget with the same name replaces an earlier
    // entry; comparing two such maps checks every named control at once.
    QMap<QString, QString> shown;
    for (const NumberEdit *e : page->findChildren<NumberEdit *>())
        shown.insert(e->objectName(), e->text());
    for (const QDateEdit *d : page->findChildren<QDateEdit *>())
        shown.insert(d->objectName(), d->text());
    for (const QComboBox *c : page->findChildren<QComboBox *>())
        shown.insert(c->objectName(), c->currentText());
    for (const QAbstractButton *b : page->findChildren<QAbstractButton *>()) {
        // Unnamed checkable buttons are left out because they would all land on the empty key and
        // overwrite one another.
        if (b->isCheckable() && !b->objectName().isEmpty())
            shown.insert(b->objectName(),
                         b->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    }
    // A section reads as "collapsed" or "open", with " checked" appended only when it is checked,
    // e.g. "collapsed checked".
    for (const SectionBox *s : page->findChildren<SectionBox *>())
        shown.insert(s->objectName(), QLatin1String(s->isCollapsed() ? "collapsed" : "open") +
                                          QLatin1String(s->isChecked() ? " checked" : ""));
    for (const QLabel *l : page->findChildren<QLabel *>()) {
        // Only labels whose name starts with "l_" are taken, so caption labels do not enter the
        // comparison.
        if (l->objectName().startsWith(QLatin1String("l_")))
            shown.insert(l->objectName(), l->text());
    }
    return shown;
}

// Holds both snapshots from the first start-up so they outlive the Gui that produced them.
struct Taken
{
    PageContent content;
    QMap<QString, QString> shown;
};

} // namespace

class TestPageContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test, so number texts compared below use the decimal comma, as in "42,3".
    void init() { testsupport::pinGermanLocale(); }
    void downtime_page_is_restored_in_another_start_up();
    void hourly_rate_page_is_restored_in_another_start_up();
    void vacation_page_with_two_periods_is_restored_in_another_start_up();
    void content_holds_labels_without_mnemonic_and_only_hints_that_say_something();
};

void TestPageContent::downtime_page_is_restored_in_another_start_up()
{
    // Declared outside the inner block so it survives the first Gui; closing the block ends that
    // start-up before the second one begins.
    Taken taken;
    {
        Gui gui;
        examples::fillDowntime(gui);
        // a section with a value, closed again: its caption turns red
        gui.clickCaption(QStringLiteral("gb_GKF_Schule"));
        gui.enter(QStringLiteral("le_GKF_Schulwochen"), QStringLiteral("2"));
        gui.clickCaption(QStringLiteral("gb_GKF_Schule"));
        DowntimePage *page = gui.menue()->stp_GFK();
        taken = {page->content(), shownTexts(page)};
        // Confirms the example fill produced its computed figure before the snapshot is relied on.
        QCOMPARE(taken.content.value(u"le_GKF_Ausfallfaktor"), QStringLiteral("42,3"));
    }
    Gui gui;
    DowntimePage *page = gui.menue()->stp_GFK();
    // The fresh page gets only the content; shown texts, the content itself and the red caption
    // must all come back from it.
    page->restore(taken.content);
    QCOMPARE(shownTexts(page), taken.shown);
    QCOMPARE(page->content(), taken.content);
    QCOMPARE(page->gb_GKF_Schule()->captionColor(), QColor(255, 0, 0));
}

void TestPageContent::hourly_rate_page_is_restored_in_another_start_up()
{
    Taken taken;
    {
        Gui gui;
        examples::fillHourlyRate(gui);
        // "pro Bereich nur Euro oder %": a Euro amount sets the row's % aside
        gui.click(QStringLiteral("cb_nur_ein_Feld"));
        gui.enter(QStringLiteral("le_SLB_Gewinn_P"), QStringLiteral("7"));
        gui.enter(QStringLiteral("le_SLB_Gewinn_E"), QStringLiteral("3"));
        HourlyRatePage *page = gui.menue()->stp_SLB();
        taken = {page->content(), shownTexts(page)};
        QCOMPARE(taken.content.value(u"le_SLB_Gewinn_P"), QStringLiteral("0,0"));
        // A checked box is stored in the content as "1".
        QCOMPARE(taken.content.value(u"cb_nur_ein_Feld"), QStringLiteral("1"));
    }
    Gui gui;
    HourlyRatePage *page = gui.menue()->stp_SLB();
    page->restore(taken.content);
    // not built yet: kept as it came, and entered when the page is built
    QVERIFY(!page->isBuilt());
    QCOMPARE(page->content(), taken.content);
    // Building now enters the kept content into the widgets, after which both views must match the
    // first start-up.
    page->ensureBuilt();
    QCOMPARE(shownTexts(page), taken.shown);
    QCOMPARE(page->content(), taken.content);
}

void TestPageContent::vacation_page_with_two_periods_is_restored_in_another_start_up()
{
    Taken taken;
    {
        Gui gui;
        examples::fillVacation(gui);
        // The first plus closes the filled period; after new inputs and a run, the second plus
        // closes another, giving two periods.
        gui.click(QStringLiteral("sb_U_Plus"));
        gui.enter(QStringLiteral("le_U_Standard"), QStringLiteral("24"));
        gui.enter(QStringLiteral("le_U_IstTage_MA"), QStringLiteral("5"));
        gui.click(QStringLiteral("cb_U_Schwerb"));
        gui.click(QStringLiteral("b_Berechnen"));
        gui.click(QStringLiteral("sb_U_Plus"));
        VacationPage *page = gui.menue()->stp_Urlaub();
        QCOMPARE(page->periods().size(), 2);
        taken = {page->content(), shownTexts(page)};
        QCOMPARE(taken.content.periods.size(), 2);
        QCOMPARE(taken.content.value(u"le_U_Summe"), gui.textOf(QStringLiteral("le_U_Summe")));
        // A run leaves hint lines in the content, so the restore must bring these back too.
        QVERIFY(!taken.content.hints.isEmpty());
    }
    Gui gui;
    VacationPage *page = gui.menue()->stp_Urlaub();
    page->restore(taken.content);
    QVERIFY(!page->isBuilt());
    QCOMPARE(page->content(), taken.content);
    page->ensureBuilt();
    QCOMPARE(shownTexts(page), taken.shown);
    QCOMPARE(page->content(), taken.content);
    // The period list itself must return, not only the field values.
    QCOMPARE(page->periods(), taken.content.periods);
}

void TestPageContent::content_holds_labels_without_mnemonic_and_only_hints_that_say_something()
{
    Gui gui;
    // A fresh start-up with nothing entered: labels, kinds and defaults come as the pages build
    // them.
    const PageContent downtime = gui.menue()->stp_GFK()->content();
    QCOMPARE(downtime.find(u"le_GKF_Wochenstunden")->label, QStringLiteral("Stunden pro Woche"));
    QCOMPARE(downtime.find(u"cb_GKF_Bundesland")->kind, ContentKind::Choice);
    QCOMPARE(downtime.find(u"gb_GKF_Urlaub")->label, QStringLiteral("Urlaub und Krankheit"));
    // The section's value in a fresh start-up is "0".
    QCOMPARE(downtime.find(u"gb_GKF_Urlaub")->value, QStringLiteral("0"));
    // No hint and no calendar entry exist before anything is entered.
    QVERIFY(downtime.hints.isEmpty());
    QVERIFY(downtime.calendar.isEmpty());
    const PageContent hourly = gui.menue()->stp_SLB()->content();
    QCOMPARE(hourly.find(u"le_SLB_Gewinn_E")->label, QStringLiteral("Wagnis & Gewinn"));
    QCOMPARE(hourly.find(u"cb_nur_ein_Feld")->label, QStringLiteral("pro Bereich nur Euro oder %"));
    QVERIFY(hourly.hints.isEmpty());
    const PageContent vacation = gui.menue()->stp_Urlaub()->content();
    QCOMPARE(vacation.find(u"dtp_U_Start")->kind, ContentKind::Date);
    QCOMPARE(vacation.find(u"dtp_U_Start")->value, QStringLiteral("2023-03-27"));
    QCOMPARE(vacation.find(u"cb_U_Schwerb")->kind, ContentKind::Check);
    // No period exists until plus has been clicked.
    QVERIFY(vacation.periods.isEmpty());
}

QTEST_MAIN(TestPageContent)
#include "test_page_content.moc"
