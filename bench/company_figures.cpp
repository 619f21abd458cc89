/*
 * Drives the page "Betrieb" of a running main window through QTest and times two things: a digit
 * typed into the Wagnis field until the event loop has drained, and switches between
 * "Ausfallfaktoren" and "Betrieb". It first installs an employee source on the menu, selects the
 * page and fills its cost lines with amounts, so that both figures are taken on a full page. Each
 * timed action is followed by processEvents, so a figure covers the work the action queues as
 * well. Failed checks only print to stderr, and the figures are returned all the same.
 */
#include "company_figures.h"

#include "support/documentfixture.h"
#include "ui/pages/companyemployee.h"
#include "ui/pages/companypage.h"
#include "ui/pages/costlines.h"
#include "ui/pages/employeetable.h"
#include "ui/shell/menue_f.h"
#include "widgets/numberedit.h"
#include "widgets/tabpager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <memory>

namespace bench {

namespace {

// Nanoseconds since start as fractional milliseconds, e.g. 2 500 000 ns gives 2.5.
double elapsedMs(const QElapsedTimer &clock)
{
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

CompanyFigures measureCompanyFigures(Tf_Menue *menue, int keystrokes, int rounds)
{
    // each switch to the page hands the employees over from their pages' inputs, as a document
    // does, through the program's own cache
    const DocumentTemplates templates = testsupport::documentTemplates();
    QList<Employee> staff;
    for (int i = 0; i < kCompanyEmployees; ++i)
        staff << testsupport::filledEmployee(templates, QStringLiteral("Mitarbeiter %1").arg(i + 1),
                                             i);
    // The lambda holds the list by value and one shared CompanyEmployees that outlives each call,
    // so every switch to the page asks the same object about the same list.
    menue->setCompanyEmployeesSource(
        [staff, kept = std::make_shared<CompanyEmployees>()] { return kept->of(staff); });

    TabPager *pager = menue->stp_Gesamt();
    CompanyPage *page = menue->stp_Betrieb();
    pager->selectPage(Tf_Menue::PageBetrieb);
    QCoreApplication::processEvents();
    CostLines *lines = page->costLines();
    // Adds lines until there are kCompanyCostLines, numbering each after those already there; a
    // page that already has that many gets none.
    while (lines->count() < kCompanyCostLines)
        lines->addLine(QStringLiteral("Kostenzeile %1").arg(lines->count() + 1));
    // Amounts 1000, 1100, …; with 30 lines the last gets 1000 + 100 * 29 = 3900.
    for (int i = 0; i < lines->count(); ++i)
        lines->amountAt(i)->setNumberText(QString::number(1000 + 100 * i));
    QCoreApplication::processEvents();

    CompanyFigures figures;
    NumberEdit *wagnis = page->le_BTR_Wagnis();
    NumberEdit *netto = menue->findChild<NumberEdit *>(QStringLiteral("le_BTR_Netto"));
    wagnis->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    // Ctrl+A selects the field's text so that the 1 replaces it; from then on each round goes from
    // "1" to "15" and back, so every timed keystroke meets the same content.
    QTest::keyClick(wagnis, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(wagnis, Qt::Key_1);
    QCoreApplication::processEvents();
    // Two more rounds than asked for, with i = 0 and 1 untimed in the result: 301 keystrokes mean
    // 303 rounds and 301 kept figures.
    for (int i = 0; i < keystrokes + 2; ++i) {
        const QString before = netto->text();
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(wagnis, Qt::Key_5); // "1" → "15"
        QCoreApplication::processEvents();
        const double ms = elapsedMs(clock);
        // A net figure unchanged by the key is reported, but the time still counts.
        if (netto->text() == before)
            std::fprintf(stderr, "Betrieb: the rate did not follow a keystroke\n");
        // Backspace lies outside the timing; it returns the field to "1" for the next round.
        QTest::keyClick(wagnis, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        if (i >= 2)
            figures.keystroke.append(ms);
    }

    // With 1 - i below, the switch to Ausfallfaktoren (i = 0) lands in pageSwitch[1] and the one
    // to Betrieb (i = 1) in pageSwitch[0], as the header orders them.
    const int order[] = {Tf_Menue::PageAusfall, Tf_Menue::PageBetrieb};
    // Round 0 is a warm-up and is not recorded, so rounds + 1 rounds give rounds figures of each
    // switch.
    for (int r = 0; r < rounds + 1; ++r) {
        for (int i = 0; i < 2; ++i) {
            QElapsedTimer clock;
            clock.start();
            pager->selectPage(order[i]);
            QCoreApplication::processEvents();
            const double ms = elapsedMs(clock);
            if (pager->currentIndex() != order[i])
                std::fprintf(stderr, "page %d not selected\n", order[i]);
            if (r > 0)
                figures.pageSwitch[1 - i].append(ms);
        }
    }
    // After all switches the table should list every employee the source handed over.
    if (page->tw_BTR_Mitarbeiter()->rowCount() != kCompanyEmployees)
        std::fprintf(stderr, "Betrieb: %d employees listed\n",
                     page->tw_BTR_Mitarbeiter()->rowCount());
    return figures;
}

} // namespace bench
