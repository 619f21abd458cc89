/*
 * Tests the printable calculation sheet of each calculator page. Filled examples are either
 * written straight to PDF and read back as text, or printed the way a user does it: through the
 * modal print preview and its save-as-PDF button, with test hooks answering the file dialog and
 * the message boxes. withPreview drives the modal preview by polling for it from a timer that
 * starts before the opening action, because that action only returns once the preview is closed.
 * pageOf and fillExample map each data row's example to its page and its inputs. init and cleanup
 * reset the answerers and the record of shown boxes between tests.
 */
#include "support/examples.h"
#include "support/guitest.h"
#include "support/pdftext.h"
#include "ui/print/calculationsheet.h"
#include "ui/shell/menue_f.h"
#include "widgets/filedialogs.h"
#include "widgets/messageboxes.h"
#include "widgets/sectionbox.h"
#include "widgets/statusbar.h"
#include "widgets/tabpager.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

using testsupport::Gui;
using testsupport::pdfText;

namespace {

using examples::fillDowntime;
using examples::fillHourlyRate;
using examples::fillVacation;

// A wage below the minimum wage of the clock's date (13,90 € from 1.1.2026) brings up its hint.
void fillHourlyRateBelowMinimum(Gui &gui)
{
    gui.menue()->stp_Gesamt()->selectPage(Tf_Menue::PageStundenlohn);
    gui.enter(QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("2000"));
    gui.enter(QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));
    // 2000 × 12 months ÷ (40 × 52 weeks) = 24.000 ÷ 2.080 = 11,538, shown as 11,54 and below the
    // 13,90 that the sheet's hint names.
    QCOMPARE(gui.textOf(QStringLiteral("le_SLB_Stundenlohn")), QStringLiteral("11,54"));
}

// Wagnis und Gewinn at 1000 % is refused by its check and does not count. A trainee on 800 €
// in the second year of a training begun in the clock's year (2026), below its 854 €.
void fillHourlyRateRefused(Gui &gui)
{
    gui.menue()->stp_Gesamt()->selectPage(Tf_Menue::PageStundenlohn);
    gui.enter(QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("800"));
    gui.enter(QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));
    // The click ticks the trainee box; Key_Up on the focused year box then steps it up one, to the
    // year 2 that the sheet row "Ausbildungsjahr 2" expects.
    QTest::mouseClick(gui.find<QAbstractButton>(QStringLiteral("cb_SLB_Azubi")), Qt::LeftButton);
    QWidget *jahr = gui.find(QStringLiteral("sb_SLB_Ausbildungsjahr"));
    jahr->setFocus(Qt::TabFocusReason);
    QTest::keyClick(jahr, Qt::Key_Up);
    // 800 € over 40 hours is 800 × 12 ÷ 2.080 = 4,62 an hour, and 20 % Soziallasten add the 0,924.
    // The refused 1000 % adds nothing to the rate.
    gui.enter(QStringLiteral("le_SLB_Sozial_P"), QStringLiteral("20"));
    gui.enter(QStringLiteral("le_SLB_Gewinn_P"), QStringLiteral("1000"));
    QCOMPARE(gui.balloonText(QStringLiteral("le_SLB_Gewinn_P")), QStringLiteral("Unmöglich?"));
    // 4,62 + 0,924
    QCOMPARE(gui.textOf(QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("5,54"));
}

// Data rows hold these as int, since the columns are declared int. pageOf and fillExample switch
// on them, and any value past the named ones falls to the Urlaub page and example.
enum Example { Downtime, HourlyRate, HourlyRateBelowMinimum, HourlyRateRefused, Vacation };

int pageOf(int example)
{
    switch (example) {
    case Downtime:
        return Tf_Menue::PageAusfall;
    case HourlyRate:
    case HourlyRateBelowMinimum:
    case HourlyRateRefused:
        return Tf_Menue::PageStundenlohn;
    default:
        return Tf_Menue::PageUrlaub;
    }
}

void fillExample(Gui &gui, int example)
{
    switch (example) {
    case Downtime:
        fillDowntime(gui);
        break;
    case HourlyRate:
        fillHourlyRate(gui);
        break;
    case HourlyRateBelowMinimum:
        fillHourlyRateBelowMinimum(gui);
        break;
    case HourlyRateRefused:
        fillHourlyRateRefused(gui);
        break;
    default:
        fillVacation(gui);
        break;
    }
}

// The print preview is modal: the code that opens it returns only once it is closed. Runs
// inDialog inside it, then closes it if it is still open. False when no preview came up.
bool withPreview(const std::function<void()> &open, const std::function<void(QDialog *)> &inDialog)
{
    // seen is set only from the poll's slot, which runs inside the event loop of the modal preview
    // that open() enters.
    bool seen = false;
    QElapsedTimer clock;
    clock.start();
    // The timer must run before open() is called, because open() doesn't return while the preview
    // is up. Its 20 ms timeout then fires from the preview's own event loop.
    QTimer poll;
    poll.setInterval(20);
    // The timer is the context object, so the connection ends with it when withPreview returns.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Only a QPrintPreviewDialog counts; any other modal widget is left alone until the 20 s
        // limit.
        if (dialog && dialog->inherits("QPrintPreviewDialog")) {
            poll.stop();
            seen = true;
            inDialog(dialog);
            // inDialog may already have closed the preview, for instance by saving. It is rejected
            // only when still visible, so that open() can return.
            if (dialog->isVisible())
                dialog->reject();
        } else if (clock.elapsed() > 20000) {
            poll.stop();
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    poll.start();
    open();
    // nothing opened: give the poll its bounded chance, in case the preview comes late
    if (!seen)
        (void)QTest::qWaitFor([&] { return !poll.isActive(); }, 500);
    // Stopped again in case the 500 ms ran out with the poll still active, so it cannot fire into
    // later steps of the test.
    poll.stop();
    return seen;
}

// Null when the preview has no child of that object name; every caller checks for it before
// clicking.
QAbstractButton *pdfButton(QDialog *dialog)
{
    return dialog->findChild<QAbstractButton *>(QStringLiteral("b_Als_PDF_speichern"));
}

} // namespace

class TestCalculationSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pdf_of_each_page_carries_its_figures_data();
    void pdf_of_each_page_carries_its_figures();
    void preview_saves_the_pdf_data();
    void preview_saves_the_pdf();
    void unwritable_file_gives_a_german_message_data();
    void unwritable_file_gives_a_german_message();
    void nothing_to_print_on_the_update_page();
    void printing_finishes_the_input_first_data();
    void printing_finishes_the_input_first();
    void vacation_with_a_zero_input_is_not_printed();
};

// The German locale matches the expected texts with their decimal commas. Every message box is
// answered Ok and recorded, and the file dialog's answerer is cleared until a test sets one.
void TestCalculationSheet::init()
{
    testsupport::pinGermanLocale();
    MessageBoxes::setAnswerer([](const MessageBoxInfo &) { return QMessageBox::Ok; });
    MessageBoxes::clearShown();
    FileDialogs::setAnswerer({});
}

// Both answerers are cleared because the tests' lambdas capture locals by reference, and those
// locals are gone once the test ends.
void TestCalculationSheet::cleanup()
{
    FileDialogs::setAnswerer({});
    MessageBoxes::setAnswerer({});
}

void TestCalculationSheet::pdf_of_each_page_carries_its_figures_data()
{
    // present holds texts the extracted PDF text must contain, absent holds texts it must not; the
    // test adds the date and the version line to present itself.
    QTest::addColumn<int>("example");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // 40 hours × 52 = 2.080 a year with 1.260 billable: 100 − 1.260 × 100 ÷ 2.080 = 39,4, and
    // 39,42 ÷ 60,58 gives the surcharge of 65,1 %.
    QTest::newRow("Ausfallfaktoren: F 39,4, Berlin")
        << int(Downtime)
        << QStringList{"Tarvolo – Ausfallfaktoren",
                       "Arbeitszeit",
                       "Stunden pro Woche 40,00",
                       "Arbeitstage pro Woche 5,00",
                       "Stunden pro Tag 8,00",
                       "Urlaub und Krankheit",
                       "Urlaubstage 30,0",
                       "Krankheitstage 10,0",
                       "Bundesland Berlin",
                       "Feiertage 10,0",
                       "Gesamtstunden pro Jahr 2080,0",
                       "verrechnete Stunden (pro Woche) 30,0",
                       "verrechenbare Stunden 1260,0",
                       "Ausfallfaktor in % 39,4",
                       "Zuschlag auf den Stundenlohn in % 65,1",
                       "mit dem Ausfallfaktor vor dem Runden",
                       "100 minus verrechenbare Stunden mal 100 geteilt durch Gesamtstunden"}
        // a section without values stays off the sheet
        << QStringList{"Schulwochen pro Jahr", "Schultage pro Jahr", "Hinweise"};
    // 3.000 × 12 ÷ 2.080 = 17,31 an hour; 17,31 plus 20 % of it (3,46) plus 2,50 Sachkosten gives
    // 23,27.
    QTest::newRow("Stundenlohnberechnung: 17,31, rate 23,27")
        << int(HourlyRate)
        << QStringList{"Tarvolo – Stundenlohnberechnung",
                       "Bruttolohn 3.000,00",
                       "Wochenarbeitsstunden 40,00",
                       "Stundenlohn 17,31",
                       "Euro %",
                       "Soziallasten 0,00 20,0",
                       "Sachkosten 2,50 0,0",
                       "Verrechnungssatz 23,27",
                       "Stundenlohn mal Prozentsatz geteilt durch 100"}
        // no surcharge row without a value, no hint above the minimum wage
        << QStringList{"Wagnis", "Ausfallfaktoren 0,00", "Hinweise", "Mindestlohn"};
    // Only the rows this example is about are listed; there is no surcharge, so the heading
    // "Zuschläge" stays off.
    QTest::newRow("Stundenlohnberechnung: 11,54, below the minimum wage")
        << int(HourlyRateBelowMinimum)
        << QStringList{"Stundenlohn 11,54", "Hinweise",
                       "Unter dem gesetzlichen Mindestlohn von 13,90 € (ab 01.01.2026)"}
        << QStringList{"Zuschläge"};
    // 30 days at 3 of 5 workdays are 18, and 9 of 12 months of those are 13,50.
    QTest::newRow("Urlaub: 13,50 for 9 months")
        << int(Vacation)
        << QStringList{"Tarvolo – Urlaub",
                       "Urlaub (Standard) 30,00",
                       "Arbeitstage/Woche 5,00",
                       "Arbeitstage (MA) 3,00",
                       "eingestellt am 27.03.2026",
                       "beschäftigt bis 31.12.2026",
                       "schwerbehindert (§ 208 SGB IX) nein",
                       "Monate 9,00",
                       "Urlaubsanspruch des Zeitraums 13,50",
                       "Urlaubsanspruch gesamt 0,00",
                       "mal Monate geteilt durch 12",
                       "über die Jahre gezählt"} // our own words, never the box's typo
        << QStringList{"Schwerbehinter", "§208"};
    // The 1000 % stays on the sheet as typed but is marked as not counted, while the rate of 5,54
    // leaves it out. A trainee gets the 854 € training hint, not the minimum-wage one.
    QTest::newRow("Stundenlohnberechnung: a refused percentage")
        << int(HourlyRateRefused)
        << QStringList{"Wagnis und Gewinn 0,00 1000,0 Eingabe; der Prozentsatz ist unmöglich und "
                       "nicht "
                       "berücksichtigt",
                       "Soziallasten 0,00 20,0",
                       "Verrechnungssatz 5,54",
                       "Wagnis und Gewinn: 1000,0 % nicht berücksichtigt (unmöglicher Wert)",
                       "Auszubildende(r) ja",
                       "Ausbildungsjahr 2",
                       "Beginn der Ausbildung 2026",
                       "Vergütung nach Tarifvertrag nein",
                       "Unter der Mindestvergütung für Auszubildende von 854,00 € "
                       "(2. Ausbildungsjahr, Beginn 2026, § 17 BBiG)"}
        << QStringList{"Wagnis &", "Mindestlohn"};
}

// The sheet of each page, written as PDF and read back: what the page shows, dated by the
// program's clock, with the version of the status bar.
void TestCalculationSheet::pdf_of_each_page_carries_its_figures()
{
    QFETCH(int, example);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    Gui gui;
    fillExample(gui, example);
    const int page = pageOf(example);
    // The fill helpers fail through QCOMPARE, which returns only from the helper itself; this
    // check stops the test when one of them failed.
    if (QTest::currentTestFailed())
        return;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blatt.pdf"));
    // The sheet is written directly, without the preview, so only its content and writePdf are
    // under test here.
    const CalculationSheet sheet = gui.menue()->calculationSheet(page);
    QString message;
    QVERIFY2(sheet.writePdf(path, &message), qPrintable(message));

    const QString text = pdfText(path);
    QVERIFY2(!text.isEmpty(), "no text read from the PDF");
    const QString version = gui.menue()->osb_Statusbar()->versionText();
    QVERIFY(version.startsWith(QStringLiteral("Version: ")));
    // The date expected is the program's clock, 11.12.2026, not today. The version is read from
    // the status bar, so the check holds whatever the build's version.
    present << QStringLiteral("Datum: 11.12.2026") << version;
    for (const QString &expected : present)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + text));
    for (const QString &unexpected : absent)
        QVERIFY2(!text.contains(unexpected),
                 qPrintable(unexpected + QStringLiteral(" in: ") + text));
}

// An empty button means Ctrl+P. fileName is the page's name with the clock's date in ISO form, and
// figure is one value the saved PDF must hold.
void TestCalculationSheet::preview_saves_the_pdf_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<QString>("button"); // empty: Ctrl+P
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("figure");
    QTest::newRow("Ctrl+P on Ausfallfaktoren")
        << int(Downtime) << QString() << "Tarvolo_Ausfallfaktoren_2026-12-11.pdf"
        << "39,4";
    QTest::newRow("printer button on Stundenlohnberechnung")
        << int(HourlyRate) << "sb_SLB_Drucken"
        << "Tarvolo_Stundenlohnberechnung_2026-12-11.pdf"
        << "17,31";
    QTest::newRow("printer button on Urlaub") << int(Vacation) << "sb_U_Drucken"
                                              << "Tarvolo_Urlaub_2026-12-11.pdf"
                                              << "13,50";
}

// The way a user goes: the printer button or Ctrl+P opens the preview, its button "Als PDF
// speichern…" asks for the file name, proposing one in the documents folder, and writes it.
void TestCalculationSheet::preview_saves_the_pdf()
{
    QFETCH(int, example);
    QFETCH(QString, button);
    QFETCH(QString, fileName);
    QFETCH(QString, figure);
    Gui gui;
    fillExample(gui, example);
    const int page = pageOf(example);
    if (QTest::currentTestFailed())
        return;
    // The printer button must exist, be visible and carry this tooltip before it is clicked.
    if (!button.isEmpty()) {
        auto *b = gui.find<QToolButton>(button);
        QVERIFY(b);
        QCOMPARE(b->toolTip(), QStringLiteral("Kalkulationsblatt drucken oder als PDF speichern"));
        QVERIFY(b->isVisible());
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gespeichert.pdf"));
    // Every file dialog is answered with the temporary path, so the save writes there without
    // asking the user.
    FileDialogs::setAnswerer([&](const SaveFileRequest &) { return path; });
    QString title;
    bool buttonFound = false;
    bool closedAfterSaving = false;
    const bool opened = withPreview(
        [&] {
            if (button.isEmpty()) {
                // typed where the user is: in a text field, which must not take the key
                auto *field = gui.find<QLineEdit>(QStringLiteral("le_GKF_verrechnet"));
                field->setFocus(Qt::MouseFocusReason);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
            } else
                gui.click(button);
        },
        [&](QDialog *dialog) {
            title = dialog->windowTitle();
            QAbstractButton *pdf = pdfButton(dialog);
            buttonFound = pdf && pdf->text() == QStringLiteral("Als PDF speichern…");
            // Only the program's own preview, named dlg_Druckvorschau, is saved from. Any other
            // QPrintPreviewDialog is only inspected and then rejected by withPreview.
            if (dialog->objectName() == QStringLiteral("dlg_Druckvorschau") && pdf)
                pdf->click();
            // Read straight after the click, before withPreview could reject the preview, so true
            // means the save itself closed it.
            closedAfterSaving = !dialog->isVisible();
        });
    QVERIFY2(opened, "no print preview came up");
    // The preview's title is "Druckvorschau: " followed by the title of the sheet of the same
    // page.
    QCOMPARE(title,
             QStringLiteral("Druckvorschau: ") + gui.menue()->calculationSheet(page).title());
    QVERIFY(buttonFound);
    QVERIFY(closedAfterSaving);

    const SaveFileRequest asked = FileDialogs::lastRequest();
    QCOMPARE(QFileInfo(asked.proposedPath).fileName(), fileName);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QFileInfo(asked.proposedPath).absolutePath();
    // Either the documents folder or the home folder is accepted as the proposed place.
    QVERIFY2(folder == QDir(documents).absolutePath() || folder == QDir::homePath(),
             qPrintable(folder));
    QVERIFY(asked.filter.contains(QStringLiteral("*.pdf")));
    QVERIFY(MessageBoxes::shown().isEmpty());
    // With Ctrl+P pressed in le_GKF_verrechnet, the field still reads 30,0 afterwards, so the
    // shortcut did not change what was typed there.
    if (button.isEmpty())
        QCOMPARE(gui.textOf(QStringLiteral("le_GKF_verrechnet")), QStringLiteral("30,0"));
    const QString text = pdfText(path);
    QVERIFY2(text.contains(figure), qPrintable(text));
    // the main window goes on
    gui.menue()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.menue()));
}

void TestCalculationSheet::unwritable_file_gives_a_german_message_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder missing")
        << "fehlt/blatt.pdf" << QStringLiteral("Der Ordner existiert nicht");
    QTest::newRow("a file where a folder should be")
        << "datei.txt/blatt.pdf" << QStringLiteral("Ein Teil des Pfades ist kein Ordner");
    QTest::newRow("the name of a folder")
        << "ordner.pdf" << QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner");
}

// A file that cannot be written: the German message names the file and the reason, the preview
// stays open, nothing on disk or on the page is lost, and the next try with a good name works.
void TestCalculationSheet::unwritable_file_gives_a_german_message()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, reason);
    Gui gui;
    fillDowntime(gui);
    if (QTest::currentTestFailed())
        return;
    // datei.txt is a file and ordner.pdf a folder, so the rows "a file where a folder should be"
    // and "the name of a folder" fail on them; fehlt/ never exists.
    QTemporaryDir dir;
    {
        QFile file(dir.filePath(QStringLiteral("datei.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("bleibt");
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner.pdf")));
    const QString bad = dir.filePath(relativePath);
    const QString good = dir.filePath(QStringLiteral("gut.pdf"));
    // The first save request gets the bad path and the second the good one, in that order.
    QStringList answers{bad, good};
    FileDialogs::setAnswerer([&](const SaveFileRequest &) { return answers.takeFirst(); });

    bool openAfterFailure = false;
    bool closedAfterSuccess = false;
    const bool opened = withPreview([&] { gui.click(QStringLiteral("sb_GKF_Drucken")); },
                                    [&](QDialog *dialog) {
                                        QAbstractButton *pdf = pdfButton(dialog);
                                        if (!pdf)
                                            return;
                                        // Two clicks in the one preview: after the first the
                                        // warning has been shown and the preview must still be
                                        // open; the second must save and close it.
                                        pdf->click();
                                        openAfterFailure = dialog->isVisible();
                                        pdf->click();
                                        closedAfterSuccess = !dialog->isVisible();
                                    });
    QVERIFY2(opened, "no print preview came up");
    // Only one box is recorded, for the failed try; the good save adds none.
    QCOMPARE(MessageBoxes::shown().size(), 1);
    const MessageBoxInfo box = MessageBoxes::shown().first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    // The path is shown with native separators, followed by the reason and a full stop.
    QCOMPARE(box.text, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2.")
                           .arg(QDir::toNativeSeparators(bad), reason));
    QVERIFY(openAfterFailure);
    QVERIFY(closedAfterSuccess);
    QVERIFY(pdfText(good).contains(QStringLiteral("39,4")));

    // The failed tries leave the existing file's content, the folder and the page's figure as they
    // were.
    QFile kept(dir.filePath(QStringLiteral("datei.txt")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("bleibt"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("ordner.pdf"))).isDir());
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Ausfallfaktor")), QStringLiteral("39,4"));
    // the main window goes on
    gui.menue()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.menue()));
}

void TestCalculationSheet::nothing_to_print_on_the_update_page()
{
    Gui gui;
    QAction *print = gui.menue()->a_Drucken();
    QVERIFY(print);
    QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(print->isEnabled());
    gui.menue()->a_Update()->trigger();
    gui.menue()->stp_Gesamt()->selectPage(Tf_Menue::PageUpdate);
    QCOMPARE(gui.menue()->stp_Gesamt()->currentIndex(), int(Tf_Menue::PageUpdate));
    // Printing is disabled on the Update page. Forcing the action on and triggering it still opens
    // no preview, since that page has no sheet, and leaving the page enables printing again.
    QVERIFY(!print->isEnabled());
    // even when the action is triggered there, the page "Update" has no sheet
    const bool opened = withPreview(
        [&] {
            print->setEnabled(true);
            print->trigger();
        },
        [](QDialog *) {});
    // withPreview waits its extra 500 ms after open() returns before reporting that no preview
    // came.
    QVERIFY(!opened);
    gui.menue()->stp_Gesamt()->selectPage(Tf_Menue::PageUrlaub);
    QVERIFY(print->isEnabled());
}

void TestCalculationSheet::printing_finishes_the_input_first_data()
{
    QTest::addColumn<int>("example");
    QTest::addColumn<bool>("tab");       // the field left with Tab before printing
    QTest::addColumn<QString>("button"); // empty: Ctrl+P
    QTest::addColumn<QStringList>("present");
    // For Ausfallfaktoren, absent holds what a sheet still built on the old 36 billed hours would
    // show, such as 120,0 for 36 of 30 hours.
    QTest::addColumn<QStringList>("absent");
    // 30 / 5 / 5, hired 01.04.2026: 22,50 computed; then the standard becomes 20
    const QStringList vacation{"Urlaub (Standard) 20,00", "Monate 9,00", "15,00"};
    // The vacation rows expect 20 × 9 ÷ 12 = 15,00, which only appears if the typed 20 was taken
    // and "rechnen" ran before printing. 22,50 or the old 30,00 on the sheet means one of these
    // didn't happen.
    QTest::newRow("Urlaub: left with Tab, then Ctrl+P")
        << int(Vacation) << true << QString() << vacation << QStringList{"22,50", "30,00"};
    QTest::newRow("Urlaub: Ctrl+P while typing")
        << int(Vacation) << false << QString() << vacation << QStringList{"22,50", "30,00"};
    QTest::newRow("Urlaub: printer button while typing")
        << int(Vacation) << false << "sb_U_Drucken" << vacation << QStringList{"22,50", "30,00"};
    // 36 of 40 hours billed, then 30 weekly hours typed: the billed hours come down with them
    QTest::newRow("Ausfallfaktoren: Ctrl+P while typing the weekly hours")
        << int(Downtime) << false << QString()
        << QStringList{"Stunden pro Woche 30,00", "verrechnete Stunden (pro Woche) 30,0",
                       "Produktivverhältnis 100,0"}
        << QStringList{"36,0", "120,0", "-312,0", "-20,0"};
}

// A sheet never shows a result beside inputs it was not computed from: Ctrl+P and the printer
// buttons leave the field being typed into as Tab does, and on "Urlaub" run "rechnen".
void TestCalculationSheet::printing_finishes_the_input_first()
{
    QFETCH(int, example);
    QFETCH(bool, tab);
    QFETCH(QString, button);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    Gui gui;
    QString field;
    if (example == Vacation) {
        gui.menue()->stp_Gesamt()->selectPage(Tf_Menue::PageUrlaub);
        gui.enter(QStringLiteral("le_U_Standard"), QStringLiteral("30"));
        gui.enter(QStringLiteral("le_U_SollTage"), QStringLiteral("5"));
        gui.enter(QStringLiteral("le_U_IstTage_MA"), QStringLiteral("5"));
        // Set directly on the date edit, so the employment runs from 01.04.2026 to the year's end:
        // 9 months.
        gui.find<QDateEdit>(QStringLiteral("dtp_U_Start"))->setDate(QDate(2026, 4, 1));
        gui.click(QStringLiteral("b_Berechnen"));
        QCOMPARE(gui.textOf(QStringLiteral("le_U_Anspruch")), QStringLiteral("22,50"));
        field = QStringLiteral("le_U_Standard");
        // Typed and not left, so the field keeps the focus while printing; the tab column decides
        // whether Tab leaves it first.
        gui.typeInto(field, QStringLiteral("20"));
    } else {
        gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("40"));
        gui.enter(QStringLiteral("le_GKF_Arbeitstage"), QStringLiteral("5"));
        gui.enter(QStringLiteral("le_GKF_verrechnet"), QStringLiteral("36"));
        field = QStringLiteral("le_GKF_Wochenstunden");
        gui.typeInto(field, QStringLiteral("30"));
    }
    if (tab)
        gui.pressTab();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blatt.pdf"));
    FileDialogs::setAnswerer([&](const SaveFileRequest &) { return path; });
    const bool opened = withPreview(
        [&] {
            // Ctrl+P goes to whatever holds the focus, the field still being typed into.
            if (button.isEmpty())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
            else
                gui.click(button);
        },
        [&](QDialog *dialog) {
            // The preview is saved from directly, which also closes it.
            if (QAbstractButton *pdf = pdfButton(dialog))
                pdf->click();
        });
    QVERIFY2(opened, "no print preview came up");
    const QString text = pdfText(path);
    QVERIFY2(!text.isEmpty(), "no text read from the PDF");
    for (const QString &expected : present)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + text));
    for (const QString &unexpected : absent)
        QVERIFY2(!text.contains(unexpected),
                 qPrintable(unexpected + QStringLiteral(" in: ") + text));
    // the page shows what was printed, and the field typed into was left as by Tab
    if (example == Vacation)
        QCOMPARE(gui.textOf(QStringLiteral("le_U_Anspruch")), QStringLiteral("15,00"));
    else
        QCOMPARE(gui.textOf(QStringLiteral("le_GKF_verrechnet")), QStringLiteral("30,0"));
    // A comma shows the typed field was reformatted as on leaving it, 20 becoming a figure with
    // decimals.
    QVERIFY(gui.textOf(field).contains(u','));
    gui.menue()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.menue()));
}

// "rechnen" stops at an input holding zero: the field shows the missing-value colour and
// nothing is printed, so no sheet shows the entitlement of other inputs.
void TestCalculationSheet::vacation_with_a_zero_input_is_not_printed()
{
    Gui gui;
    fillVacation(gui);
    if (QTest::currentTestFailed())
        return;
    // The zero is typed and the field not left, so only the print shortcut's own finishing step
    // meets it.
    gui.typeInto(QStringLiteral("le_U_IstTage_MA"), QStringLiteral("0"));
    const bool opened = withPreview(
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier); },
        [](QDialog *) {});
    QVERIFY(!opened);
    auto *field = gui.find<QLineEdit>(QStringLiteral("le_U_IstTage_MA"));
    QCOMPARE(field->property("background").value<QColor>(), QColor(255, 205, 155));
    // The entitlement keeps the 13,50 of the example's inputs, since "rechnen" stopped before
    // computing anything.
    QCOMPARE(gui.textOf(QStringLiteral("le_U_Anspruch")), QStringLiteral("13,50"));
    // No message box comes up: the field's colour alone reports the zero.
    QVERIFY(MessageBoxes::shown().isEmpty());
}

QTEST_MAIN(TestCalculationSheet)
#include "test_calculation_sheet.moc"
