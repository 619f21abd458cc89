/*
 * Tests the company page, which sums the employees handed to it by a source function into wages
 * and into paid and billable hours. From those totals, the owner's typed inputs and a list of cost
 * lines, it derives hourly costs and the net and gross billing rate. Helpers build employees
 * directly, install them as the page's source and type the worked example through the page's tab
 * order. The tests cover the figures, the printed sheet, the input checks, adding and removing
 * cost lines, saving and restoring the page's content, switching to an employee from the list, and
 * the caching of worked-out employees in CompanyEmployees.
 */
#include "support/documentfixture.h"
#include "support/examples.h"
#include "support/guitest.h"
#include "support/pdftext.h"
#include "ui/pages/companypage.h"
#include "ui/pages/costlines.h"
#include "ui/pages/employeetable.h"
#include "ui/pages/hourlyratepage.h"
#include "ui/print/calculationsheet.h"
#include "ui/shell/mainmenubar.h"
#include "ui/shell/menue_f.h"
#include "widgets/filedialogs.h"
#include "widgets/numberedit.h"
#include "widgets/sectionbox.h"
#include "widgets/tabpager.h"
#include "widgets/textquestion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using testsupport::Gui;
using testsupport::pdfText;

namespace {

// An employee as the company page gets it from the employee's pages.
CompanyEmployee employee(const QString &name, double brutto, double wochenstunden,
                         double verrechenbar, double verrechnungssatz = 0)
{
    CompanyEmployee e;
    e.name = name;
    e.figures.complete = true;
    e.figures.bruttoMonat = brutto;
    e.figures.wochenstunden = wochenstunden;
    // Paid hours are weekly hours × 52: 39 hours a week give 2.028 a year. verrechnungssatz
    // defaults to 0.
    e.figures.bezahlteStunden = wochenstunden * 52;
    e.figures.verrechenbareStunden = verrechenbar;
    e.verrechnungssatz = verrechnungssatz;
    return e;
}

// The leaflet's firm (the calc test's worked example): five journeymen of 2.366,00 € for 39
// hours a week and 1.450 billable hours each.
QList<CompanyEmployee> fiveJourneymen()
{
    QList<CompanyEmployee> list;
    for (int i = 1; i <= 5; ++i)
        list << employee(QStringLiteral("Geselle %1").arg(i), 2366, 39, 1450);
    return list;
}

// Enters the page by its tab, as the user does; the focus is then on its first input.
void enterCompanyPage(Gui &gui, const QList<CompanyEmployee> &employees)
{
    // The lambda holds its own copy of the list, so the page gets the same employees however often
    // it asks.
    gui.menue()->setCompanyEmployeesSource([employees] { return employees; });
    gui.clickTab(Tf_Menue::PageBetrieb);
    QCOMPARE(testsupport::focusName(), QStringLiteral("le_BTR_Inhaberstunden"));
}

// Types the leaflet's inputs into whatever has the focus, Tab after each, from the owner's hours
// to Wagnis und Gewinn: the cost lines in their order, their names left as they are.
void typeLeafletExample(Gui &gui)
{
    // The texts must follow the page's tab order exactly, since each one goes to whatever has the
    // focus; an empty string leaves that field as it is.
    const QStringList before{"0", "20,95", "2,86", "1,6", "0,44", "0,15", "6500", "2400", ""};
    for (const QString &text : before) {
        gui.type(text);
        gui.pressTab();
    }
    // Nine amounts for the nine starting lines, each typed after a Tab over the line's name; the
    // fourth stays empty. Together they make 66.150 €.
    const QStringList costs{"18000", "16500", "6200", "", "12000", "2150", "3800", "4500", "3000"};
    for (const QString &amount : costs) {
        gui.pressTab(); // the line's name stays
        gui.type(amount);
        gui.pressTab();
    }
    // Reaching the add button shows the typing kept step with the tab order.
    QCOMPARE(testsupport::focusName(), QStringLiteral("b_BTR_Kostenzeile_neu"));
    gui.pressTab();
    gui.type(QStringLiteral("60000"));
    gui.pressTab();
    gui.type(QStringLiteral("5,08"));
    gui.pressTab();
}

} // namespace

class TestCompanyPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void typing_the_leaflet_example_gives_its_hour();
    void the_sheet_reads_back_with_its_definitions();
    void checks_question_and_refuse_data();
    void checks_question_and_refuse();
    void cost_lines_are_added_renamed_and_removed();
    void content_restores_to_the_same_page();
    void a_button_in_the_list_asks_for_that_employee();
    void the_pages_employee_and_the_hint_on_both_pages();
    void no_billable_hours_leave_every_rate_at_zero_with_a_note();
    void two_employees_saved_and_reopened();
    void employees_are_worked_out_again_only_when_changed();
};

void TestCompanyPage::typing_the_leaflet_example_gives_its_hour()
{
    Gui gui;
    enterCompanyPage(gui, fiveJourneymen());
    typeLeafletExample(gui);
    // 5 × 2.366 × 12 = 141.960 over 5 × 39 × 52 = 10.140 paid hours gives a Mittellohn of 14,00,
    // and the five percentages add up to 26,00. The 66.150 € of cost lines plus the 60.000 typed
    // after them make 126.150 €; over 7.250 billable hours that is 17,40. 14,00 + 11,90 + 17,40 =
    // 43,30; 5,08 % of it is 2,20, giving 45,50 net, and 19 % of that is 8,65.
    const QList<std::pair<const char *, const char *>> expected{
        {"le_BTR_Lohnsumme", "141.960,00"},
        {"le_BTR_bezahlte_Stunden", "10.140,00"},
        {"le_BTR_verrechenbare_Stunden", "7.250,00"},
        {"le_BTR_Lohnnebenkosten_Prozent", "26,00"},
        {"le_BTR_Mittellohn", "14,00"},
        {"le_BTR_Lohnnebenkosten", "11,90"},
        {"le_BTR_Gemeinkosten", "17,40"},
        {"le_BTR_Gemeinkostenzuschlag", "67,18"},
        {"le_BTR_Selbstkosten", "43,30"},
        {"le_BTR_Gewinn", "2,20"},
        {"le_BTR_Netto", "45,50"},
        {"le_BTR_Umsatzsteuer", "8,65"},
        {"le_BTR_Brutto", "54,15"},
    };
    for (const auto &[name, text] : expected)
        QCOMPARE(gui.textOf(QString::fromLatin1(name)), QString::fromUtf8(text));
    auto *table = gui.find<QWidget>(QStringLiteral("tw_BTR_Mitarbeiter"));
    QVERIFY(table);

    // Kleinunternehmer: no Umsatzsteuer, brutto is netto
    gui.press(Qt::Key_Space);
    // After the last Tab the focus is on the Kleinunternehmer box, so Space ticks it, and the
    // gross rate falls to the net one.
    QVERIFY(gui.find<QCheckBox>(QStringLiteral("cb_BTR_Kleinunternehmer"))->isChecked());
    QCOMPARE(gui.textOf(QStringLiteral("le_BTR_Umsatzsteuer")), QStringLiteral("0,00"));
    QCOMPARE(gui.textOf(QStringLiteral("le_BTR_Brutto")), QStringLiteral("45,50"));
}

void TestCompanyPage::the_sheet_reads_back_with_its_definitions()
{
    // Skipped, not failed, where no pdftotext program is on the path.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is missing (poppler-utils)");
    Gui gui;
    enterCompanyPage(gui, fiveJourneymen());
    typeLeafletExample(gui);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("betrieb.pdf"));
    const CalculationSheet sheet = gui.menue()->calculationSheet(Tf_Menue::PageBetrieb);
    QCOMPARE(sheet.title(), QStringLiteral("Tarvolo – Betrieb"));
    QVERIFY(!sheet.content().picture.isNull());
    QString message;
    QVERIFY2(sheet.writePdf(pdf, &message), qPrintable(message));
    const QString text = pdfText(pdf);
    for (const char *piece :
         {"Tarvolo – Betrieb", "Wagnis und Gewinn in % der 5,08 Eingabe",
          "Kleinunternehmer (§ 19 UStG) nein Eingabe", "Raumkosten 18.000,00", "Beratung 4.500,00",
          "Mittellohn 14,00 Lohnsumme ÷ bezahlte Stunden",
          "Selbstkosten je Stunde 43,30 Mittellohn + Lohnnebenkosten + Gemeinkosten je Stunde",
          "Stundenverrechnungssatz netto 45,50", "Umsatzsteuer 19 % 8,65",
          "Stundenverrechnungssatz brutto 54,15", "So teilt sich die Stunde netto auf"})
        QVERIFY2(text.contains(QString::fromUtf8(piece)), piece);
}

void TestCompanyPage::checks_question_and_refuse_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("balloon");
    // An empty expected balloon means the value draws none: 1.800 owner's hours and a 900.000 €
    // cost line pass, 2.500 and 1.500.000 are questioned, 3.500 is refused.
    QTest::newRow("owner's hours 2.500") << "le_BTR_Inhaberstunden"
                                         << "2500"
                                         << "Wirklich?";
    QTest::newRow("owner's hours 3.500") << "le_BTR_Inhaberstunden"
                                         << "3500"
                                         << "Unmöglich?";
    QTest::newRow("owner's hours 1.800") << "le_BTR_Inhaberstunden"
                                         << "1800"
                                         << "";
    QTest::newRow("Sozialversicherung 150 %") << "le_BTR_Sozialversicherung"
                                              << "150"
                                              << "Wirklich?";
    QTest::newRow("Berufsgenossenschaft 400 %") << "le_BTR_Berufsgenossenschaft"
                                                << "400"
                                                << "Unmöglich?";
    QTest::newRow("Wagnis und Gewinn 40 %") << "le_BTR_Wagnis"
                                            << "40"
                                            << "Wirklich?";
    QTest::newRow("Wagnis und Gewinn 150 %") << "le_BTR_Wagnis"
                                             << "150"
                                             << "Unmöglich?";
    QTest::newRow("a cost line of 1.500.000 €") << "le_BTR_Kostenzeile_1"
                                                << "1500000"
                                                << "Wirklich?";
    QTest::newRow("a cost line of 900.000 €") << "le_BTR_Kostenzeile_1"
                                              << "900000"
                                              << "";
}

void TestCompanyPage::checks_question_and_refuse()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, balloon);
    Gui gui;
    // An empty employee list is enough, since the checks concern only the typed value.
    enterCompanyPage(gui, {});
    gui.enter(field, typed);
    QCOMPARE(gui.balloonText(field), balloon);
    // "Unmöglich?" sends the focus back to the field
    if (balloon == QLatin1String("Unmöglich?"))
        QCOMPARE(testsupport::focusName(), field);
}

void TestCompanyPage::cost_lines_are_added_renamed_and_removed()
{
    Gui gui;
    enterCompanyPage(gui, {employee(QStringLiteral("Müller"), 3000, 40, 1600)});
    CostLines *lines = gui.menue()->stp_Betrieb()->costLines();
    // A fresh page starts with nine cost lines.
    QCOMPARE(lines->count(), 9);
    // One employee with 1.600 billable hours: 16.000 € of costs are 10,00 an hour; the 8.000 €
    // added below bring it to 15,00.
    gui.enter(QStringLiteral("le_BTR_Kostenzeile_1"), QStringLiteral("16000"));
    QCOMPARE(gui.textOf(QStringLiteral("le_BTR_Gemeinkosten")), QStringLiteral("10,00"));

    // a new line: its name takes the focus, selected, so typing renames it
    gui.click(QStringLiteral("b_BTR_Kostenzeile_neu"));
    QCOMPARE(lines->count(), 10);
    QCOMPARE(testsupport::focusName(), lines->nameAt(9)->objectName());
    gui.type(QStringLiteral("Werkstattwagen"));
    gui.pressTab();
    gui.type(QStringLiteral("8000"));
    gui.pressTab();
    QCOMPARE(lines->nameAt(9)->text(), QStringLiteral("Werkstattwagen"));
    QCOMPARE(gui.textOf(QStringLiteral("le_BTR_Gemeinkosten")), QStringLiteral("15,00"));

    // the first line goes, with its 16.000 €
    QTest::mouseClick(lines->removeButtonAt(0), Qt::LeftButton);
    // Removing the first line shifts the others up, and the remaining 8.000 € give 8.000 ÷ 1.600 =
    // 5,00.
    QCOMPARE(lines->count(), 9);
    QCOMPARE(lines->nameAt(0)->text(), QStringLiteral("Fahrzeuge"));
    QCOMPARE(gui.textOf(QStringLiteral("le_BTR_Gemeinkosten")), QStringLiteral("5,00"));
    // content keeps one row per cost line; the new line comes last and holds its amount as
    // formatted on the page.
    const PageContent c = gui.menue()->stp_Betrieb()->content();
    QCOMPARE(c.rows.size(), 9);
    QCOMPARE(c.rows.last().last().value, QStringLiteral("8.000,00"));
}

void TestCompanyPage::content_restores_to_the_same_page()
{
    PageContent saved;
    QStringList results;
    {
        Gui gui;
        enterCompanyPage(gui, fiveJourneymen());
        typeLeafletExample(gui);
        gui.press(Qt::Key_Space); // Kleinunternehmer
        // A new line named Entsorgung, with no amount.
        gui.click(QStringLiteral("b_BTR_Kostenzeile_neu"));
        gui.type(QStringLiteral("Entsorgung"));
        // A click on the section's caption collapses it, which restore must bring back.
        gui.clickCaption(QStringLiteral("gb_BTR_Lohnnebenkosten"));
        // 2.500 owner's hours draw "Wirklich?", which restore must show again.
        gui.enter(QStringLiteral("le_BTR_Inhaberstunden"), QStringLiteral("2500"));
        saved = gui.menue()->stp_Betrieb()->content();
    }
    // a fresh start with the same employees: every input, line, section and result returns,
    // and the owner's hours bring back their balloon as if typed
    Gui gui;
    enterCompanyPage(gui, fiveJourneymen());
    CompanyPage *page = gui.menue()->stp_Betrieb();
    page->restore(saved);
    // Equality with the saved value shows restore brought back the extra line and the collapsed
    // section as well as the inputs.
    QCOMPARE(page->content(), saved);
    QCOMPARE(gui.textOf(QStringLiteral("le_BTR_Netto")), QStringLiteral("33,84"));
    QVERIFY(gui.find<SectionBox>(QStringLiteral("gb_BTR_Lohnnebenkosten"))->isCollapsed());
    QCOMPARE(gui.balloonText(QStringLiteral("le_BTR_Inhaberstunden")), QStringLiteral("Wirklich?"));

    // an empty value is the page as it starts
    page->restore(PageContent{});
    // Restoring an empty value gives back the nine starting lines and a zero Wagnis.
    QCOMPARE(page->costLines()->count(), 9);
    QCOMPARE(gui.textOf(QStringLiteral("le_BTR_Wagnis")), QStringLiteral("0,00"));
}

void TestCompanyPage::a_button_in_the_list_asks_for_that_employee()
{
    Gui gui;
    enterCompanyPage(gui, {employee(QStringLiteral("Müller"), 3000, 40, 1600),
                           employee(QStringLiteral("Schmidt"), 2800, 38, 1500)});
    // The signal's first argument is the row index of the employee asked for.
    QSignalSpy asked(gui.menue(), &Tf_Menue::companyEmployeeRequested);
    auto *table = gui.find<EmployeeTable>(QStringLiteral("tw_BTR_Mitarbeiter"));
    QVERIFY(table);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Schmidt"));

    // a click on the arrow of the second row
    const QRect arrow = table->visualItemRect(table->item(1, EmployeeTable::kSwitchColumn));
    // A click at the centre of the switch column's cell in row 1, as the mouse would give it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, arrow.center());
    QCOMPARE(asked.count(), 1);
    // Row 1, Schmidt, is asked for, and the view switches to the Ausfall page.
    QCOMPARE(asked.takeFirst().first().toInt(), 1);
    QCOMPARE(gui.menue()->stp_Gesamt()->currentIndex(), int(Tf_Menue::PageAusfall));

    // back on the page, Backtab from the first input reaches the list; Down, then Enter
    gui.clickTab(Tf_Menue::PageBetrieb);
    // Backtab from the page's first input goes back to the employee list.
    gui.press(Qt::Key_Backtab);
    QCOMPARE(testsupport::focusName(), QStringLiteral("tw_BTR_Mitarbeiter"));
    // Starting at row 0, Down lands on row 1, so Enter asks for the same employee as the click
    // did.
    table->setCurrentCell(0, 0);
    gui.press(Qt::Key_Down);
    gui.press(Qt::Key_Return);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.takeFirst().first().toInt(), 1);
    QCOMPARE(gui.menue()->stp_Gesamt()->currentIndex(), int(Tf_Menue::PageAusfall));
}

void TestCompanyPage::the_pages_employee_and_the_hint_on_both_pages()
{
    Gui gui;
    // the one employee of the calculator pages: 1.260 billable hours, 17,31 € an hour and a
    // billing rate of 23,27 €
    examples::fillDowntime(gui);
    examples::fillHourlyRate(gui);
    gui.clickTab(Tf_Menue::PageBetrieb);
    QCOMPARE(gui.textOf(QStringLiteral("le_BTR_verrechenbare_Stunden")),
             QStringLiteral("1.260,00"));
    QCOMPARE(gui.textOf(QStringLiteral("le_BTR_Mittellohn")), QStringLiteral("17,31"));
    // 36.000 € wages on 1.260 hours are 28,57 € (11,26 over the Mittellohn)
    QCOMPARE(gui.textOf(QStringLiteral("le_BTR_Selbstkosten")), QStringLiteral("28,57"));
    const QString hint = QStringLiteral(
        "Der Verrechnungssatz deckt die Kosten nicht: Selbstkosten 28,57 € je Stunde");
    auto *companyHint = gui.find<QLabel>(QStringLiteral("l_BTR_Kostendeckung"));
    // On the company page the hint is prefixed with the employee's number and rate.
    QVERIFY(companyHint->text().contains(QStringLiteral("Mitarbeiter 1 (23,27 €): ") + hint));
    gui.clickTab(Tf_Menue::PageStundenlohn);
    auto *hourlyHint = gui.find<QLabel>(QStringLiteral("l_SLB_Kostendeckung"));
    QCOMPARE(hourlyHint->text(), hint);
    // The hint on the hourly-rate page is drawn in dark red.
    QCOMPARE(hourlyHint->palette().color(QPalette::WindowText), QColor(139, 0, 0));
    // a rate above the Selbstkosten: the hint goes
    gui.enter(QStringLiteral("le_SLB_Gewinn_E"), QStringLiteral("10"));
    // A 10 € profit input lifts the rate from 23,27 to 33,27, above the Selbstkosten of 28,57, and
    // the hint empties.
    QCOMPARE(gui.textOf(QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("33,27"));
    QCOMPARE(hourlyHint->text(), QString());
}

void TestCompanyPage::no_billable_hours_leave_every_rate_at_zero_with_a_note()
{
    Gui gui;
    CompanyEmployee missing = employee(QStringLiteral("Neu"), 0, 40, 0);
    // The figures are made from "0,00" wages and "40,00" weekly hours with default downtime
    // inputs, replacing the ones the helper set.
    missing.figures = calc::Mitarbeiterzahlen("0,00", "40,00", calc::DowntimeInputs{});
    enterCompanyPage(gui, {missing});
    // With zero billable hours, even 40.000 € entered leaves every per-hour figure at 0,00, and
    // the note says why.
    gui.enter(QStringLiteral("le_BTR_Unternehmerlohn"), QStringLiteral("40000"));
    for (const char *name :
         {"le_BTR_Mittellohn", "le_BTR_Gemeinkosten", "le_BTR_Netto", "le_BTR_Brutto"})
        QCOMPARE(gui.textOf(QString::fromLatin1(name)), QStringLiteral("0,00"));
    QVERIFY(gui.find<QLabel>(QStringLiteral("l_BTR_Hinweis"))
                ->text()
                .contains(QStringLiteral("Keine verrechenbaren Stunden")));
}

// A document of two employees typed on their pages, the company page filled, saved with Ctrl+S
// and opened in a fresh start-up: the list, the inputs and the cost lines come back, and an
// arrow in the list switches to that employee.
void TestCompanyPage::two_employees_saved_and_reopened()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Betrieb.tarvolo"));
    PageContent saved;
    {
        Gui gui(testsupport::quietSettings());
        Tf_Menue *m = gui.menue();
        examples::fillDowntime(gui);
        examples::fillHourlyRate(gui);
        // The name question is answered with Schmidt for the new employee, then cleared so that no
        // later question gets that answer.
        TextQuestion::setAnswerer([](const TextRequest &) { return QStringLiteral("Schmidt"); });
        m->menuBar()->a_MitarbeiterNeu()->trigger();
        TextQuestion::setAnswerer({});
        // The main window must be active again after the question before the second employee's
        // pages are filled.
        QVERIFY(QTest::qWaitForWindowActive(m));
        m->stp_Gesamt()->selectPage(Tf_Menue::PageAusfall);
        examples::fillDowntime(gui);
        m->stp_Gesamt()->selectPage(Tf_Menue::PageStundenlohn);
        gui.enter(QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("2600"));
        gui.enter(QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));

        gui.clickTab(Tf_Menue::PageBetrieb);
        auto *table = gui.find<EmployeeTable>(QStringLiteral("tw_BTR_Mitarbeiter"));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Schmidt"));
        // 36.000 + 31.200 € of wages on 2 × 2.080 paid hours
        QCOMPARE(gui.textOf(QStringLiteral("le_BTR_Lohnsumme")), QStringLiteral("67.200,00"));
        // 67.200 € over 4.160 paid hours is 16,15 an hour.
        QCOMPARE(gui.textOf(QStringLiteral("le_BTR_Mittellohn")), QStringLiteral("16,15"));
        gui.enter(QStringLiteral("le_BTR_Wagnis"), QStringLiteral("10"));
        gui.click(QStringLiteral("b_BTR_Kostenzeile_neu"));
        gui.type(QStringLiteral("Werkstattwagen"));
        gui.pressTab();
        gui.type(QStringLiteral("6000"));
        gui.pressTab();
        // The document is marked modified before saving and must be unmarked after Ctrl+S.
        QVERIFY(m->isWindowModified());
        saved = m->stp_Betrieb()->content();

        FileDialogs::setAnswerer([path](const SaveFileRequest &) { return path; });
        // The window must be active so that Ctrl+S reaches it; the file dialog answers with the
        // temporary path.
        QVERIFY(QTest::qWaitForWindowActive(m));
        gui.press(Qt::Key_S, Qt::ControlModifier);
        FileDialogs::setAnswerer({});
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!m->isWindowModified());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The saved file holds the cost lines, the new line's name and Wagnis in its displayed form.
    QVERIFY(bytes.contains("\"kostenzeilen\": ["));
    QVERIFY(bytes.contains("\"Werkstattwagen\""));
    QVERIFY(bytes.contains("\"le_BTR_Wagnis\": \"10,00\""));

    // A fresh start that opens the saved document.
    StartupSettings settings = testsupport::quietSettings();
    settings.documentPath = path;
    Gui gui(settings);
    Tf_Menue *m = gui.menue();
    // the page is built when first entered; until then it holds the document's content as it came
    QVERIFY(!m->stp_Betrieb()->isBuilt());
    QVERIFY(!m->findChild<QWidget *>(QStringLiteral("le_BTR_Wagnis")));
    // Before the page is built, its content holds the saved inputs and rows unchanged.
    QCOMPARE(m->stp_Betrieb()->content().inputs, saved.inputs);
    QCOMPARE(m->stp_Betrieb()->content().rows, saved.rows);
    QVERIFY(!m->isWindowModified());
    gui.clickTab(Tf_Menue::PageBetrieb);
    QVERIFY(m->stp_Betrieb()->isBuilt());
    auto *table = gui.find<EmployeeTable>(QStringLiteral("tw_BTR_Mitarbeiter"));
    QCOMPARE(table->rowCount(), 2);
    // Once built, the whole content, sections included, equals what was saved, and the document is
    // still unmodified.
    QCOMPARE(m->stp_Betrieb()->content(), saved);
    QVERIFY(!m->isWindowModified());

    // The arrow in row 1 selects employee 1 in the employee box and switches to that employee's
    // Ausfall page, whose 40,00 weekly hours come from the downtime example.
    const QRect arrow = table->visualItemRect(table->item(1, EmployeeTable::kSwitchColumn));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, arrow.center());
    QCOMPARE(gui.find<QComboBox>(QStringLiteral("cb_Mitarbeiter"))->currentIndex(), 1);
    QCOMPARE(m->stp_Gesamt()->currentIndex(), int(Tf_Menue::PageAusfall));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Wochenstunden")), QStringLiteral("40,00"));
}

// The rows are kept from one entry of the page to the next: an employee whose pages changed is
// worked out again, the others are taken as they were.
void TestCompanyPage::employees_are_worked_out_again_only_when_changed()
{
    const DocumentTemplates templates = testsupport::documentTemplates();
    QList<Employee> staff{testsupport::filledEmployee(templates, QStringLiteral("Müller"), 1),
                          testsupport::filledEmployee(templates, QStringLiteral("Schmidt"), 2)};
    // fresh works out every employee from scratch with companyEmployee, the reference the cached
    // results must match.
    const auto fresh = [](const QList<Employee> &list) {
        QList<CompanyEmployee> rows;
        for (const Employee &e : list)
            rows << companyEmployee(e.name, e.downtime, e.hourly);
        return rows;
    };
    // kept keeps its rows between calls of of(), the cache under test.
    CompanyEmployees kept;
    QCOMPARE(kept.of(staff), fresh(staff));

    // a new wage, a new name, one employee fewer, one more: each time as worked out afresh
    for (ContentItem &item : staff[1].hourly.inputs) {
        // Only Schmidt's wage input changes, right in the stored inputs.
        if (item.name == QLatin1String("le_SLB_Bruttolohn"))
            item.value = QStringLiteral("4.100,00");
    }
    const QList<CompanyEmployee> changed = kept.of(staff);
    QCOMPARE(changed, fresh(staff));
    // The new 4.100 shows Schmidt was worked out again, not taken from the cache.
    QVERIFY(changed.at(1).figures.bruttoMonat == 4100);
    // A rename, a removal and an addition must each give the same rows as working everything out
    // afresh.
    staff[0].name = QStringLiteral("Meier");
    QCOMPARE(kept.of(staff), fresh(staff));
    staff.removeFirst();
    QCOMPARE(kept.of(staff), fresh(staff));
    staff << testsupport::filledEmployee(templates, QStringLiteral("Weber"), 3);
    QCOMPARE(kept.of(staff), fresh(staff));
}

QTEST_MAIN(TestCompanyPage)
#include "test_company_page.moc"
