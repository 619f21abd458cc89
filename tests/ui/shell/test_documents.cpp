// The business year in the window: saved, opened, refused, asked about, switched, recovered.
#include "core/documentformat.h"
#include "core/recoverycopy.h"
#include "support/documentfixture.h"
#include "support/guitest.h"
#include "support/processes.h"
#include "ui/pages/downtimepage.h"
#include "ui/pages/hourlyratepage.h"
#include "ui/pages/vacationpage.h"
#include "ui/print/calculationsheet.h"
#include "ui/shell/documentsession.h"
#include "ui/shell/mainmenubar.h"
#include "ui/shell/menue_f.h"
#include "widgets/filedialogs.h"
#include "widgets/messageboxes.h"
#include "widgets/tabpager.h"
#include "widgets/textquestion.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <unistd.h>

using testsupport::Gui;

namespace {

// Every named control of the three calculator pages as shown: fields and results as their
// text, dates as ISO dates, boxes as "1"/"0", choices as their text, hint lines as their text.
QMap<QString, QString> shownTexts(Tf_Menue *m)
{
    // Keyed by object name, so a later widget with the same name overwrites an earlier one. Two
    // maps compare equal only if every named control shows the same text.
    QMap<QString, QString> shown;
    // Only the three calculator pages are compared. Controls elsewhere in the window, such as the
    // employee switch, are left out.
    for (QWidget *page :
         std::initializer_list<QWidget *>{m->stp_GFK(), m->stp_SLB(), m->stp_Urlaub()}) {
        for (auto *e : page->findChildren<QLineEdit *>()) {
            // the line edits inside date and combo boxes are their parents' business
            if (!e->objectName().isEmpty() && !e->objectName().startsWith(QLatin1String("qt_")))
                shown.insert(e->objectName(), e->text());
        }
        for (auto *d : page->findChildren<QDateEdit *>())
            shown.insert(d->objectName(), d->date().toString(Qt::ISODate));
        for (auto *c : page->findChildren<QCheckBox *>())
            shown.insert(c->objectName(),
                         c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        for (auto *c : page->findChildren<QComboBox *>())
            shown.insert(c->objectName(), c->currentText());
        // Only labels whose names start with "l_" count as hint lines. Other labels are fixed
        // captions and are skipped.
        for (auto *l : page->findChildren<QLabel *>()) {
            if (l->objectName().startsWith(QLatin1String("l_")))
                shown.insert(l->objectName(), l->text());
        }
    }
    // Unnamed date edits, check boxes and combo boxes all land under the empty key, so that entry
    // is dropped and only named controls are compared.
    shown.remove(QString());
    return shown;
}

// Fills the pages as a document fills them.
void showOnPages(Tf_Menue *m, const Employee &e)
{
    m->stp_GFK()->restore(e.downtime);
    m->stp_SLB()->restore(e.hourly);
    m->stp_Urlaub()->restore(e.vacation);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // Returns an empty array when the file cannot be opened, so a missing file never matches saved
    // bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void answerFileDialogs(const QString &path)
{
    // Every file dialog, whether for open or save, is answered with this one path until cleanup()
    // clears the answerer.
    FileDialogs::setAnswerer([path](const SaveFileRequest &) { return path; });
}

// Chooses an employee in the switch as a user does: the combo box, then a key.
void chooseEmployee(Gui &gui, int index)
{
    auto *combo = gui.find<QComboBox>(QStringLiteral("cb_Mitarbeiter"));
    combo->setFocus(Qt::MouseFocusReason);
    // Steps by arrow keys so the combo box reacts as it does to a user. For example, going from
    // index 0 to 1 takes one Down press. The index must be a valid item.
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        QTest::keyClick(combo, Qt::Key_Up);
}

} // namespace

class TestDocuments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void round_trip_through_a_real_file();
    void failed_save_keeps_the_change_mark();
    void bad_file_is_refused_and_window_unchanged_data();
    void bad_file_is_refused_and_window_unchanged();
    void changed_document_asks_before_it_goes_data();
    void changed_document_asks_before_it_goes();
    void switching_employees_keeps_what_was_typed();
    void pages_built_when_first_needed_change_nothing();
    void command_line_file_is_opened();
    void dropped_file_opens_after_the_question();
    void vacation_end_set_only_for_a_new_calculation();
    void recovery_after_a_killed_program();

private:
    // One temporary folder, shared by all test functions of this object. Rows that write files
    // name them after their data tag so they do not collide.
    QTemporaryDir m_dir;
};

void TestDocuments::init()
{
    QVERIFY(m_dir.isValid());
}

void TestDocuments::cleanup()
{
    // Clears the canned answers after every test function, so one test's dialog answers never
    // reach the next.
    FileDialogs::setAnswerer({});
    TextQuestion::setAnswerer({});
    MessageBoxes::setAnswerer({});
}

void TestDocuments::round_trip_through_a_real_file()
{
    const DocumentTemplates t = testsupport::documentTemplates();
    const QString path = m_dir.filePath(QStringLiteral("Betrieb 2026.tarvolo"));
    QMap<QString, QString> first;
    QMap<QString, QString> second;
    QByteArray saved;
    {
        Gui gui(testsupport::quietSettings());
        Tf_Menue *m = gui.menue();
        // The two employees are filled with different seeds, 1 and 2, so their pages differ, as
        // the check below confirms.
        showOnPages(m, testsupport::filledEmployee(t, QStringLiteral("Mitarbeiter 1"), 1));
        // Answers the name question of "new employee" with "Müller", which then appears as the
        // second item of the switch.
        TextQuestion::setAnswerer([](const TextRequest &) { return QStringLiteral("Müller"); });
        m->menuBar()->a_MitarbeiterNeu()->trigger();
        showOnPages(m, testsupport::filledEmployee(t, QStringLiteral("Müller"), 2));
        second = shownTexts(m);
        // Captured after switching back, so "first" is what the switch restores, not just what was
        // filled in.
        chooseEmployee(gui, 0);
        first = shownTexts(m);
        QVERIFY(first != second);
        // two periods each: the sum is theirs
        QCOMPARE(m->stp_Urlaub()->periods().size(), 2);
        QVERIFY(first.value(QStringLiteral("le_U_Summe")) != QStringLiteral("0,00"));

        answerFileDialogs(path);
        // Ctrl+S reaches the window only once it is active, hence the wait before the key press.
        QVERIFY(QTest::qWaitForWindowActive(m));
        gui.press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(path));
        // The "[*]" is Qt's place for the change mark. The title carries the file name once the
        // save succeeds.
        QCOMPARE(m->windowTitle(), QStringLiteral("Betrieb 2026.tarvolo[*] – Tarvolo"));
        QVERIFY(!m->isWindowModified());
        saved = readAll(path);
    }

    StartupSettings settings = testsupport::quietSettings();
    settings.documentPath = path;
    Gui gui(settings);
    Tf_Menue *m = gui.menue();
    QCOMPARE(m->windowTitle(), QStringLiteral("Betrieb 2026.tarvolo[*] – Tarvolo"));
    QVERIFY(!m->isWindowModified());
    auto *combo = gui.find<QComboBox>(QStringLiteral("cb_Mitarbeiter"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("Müller"));
    // Opening the file must restore the first employee exactly as it was shown before the save.
    QCOMPARE(shownTexts(m), first);
    chooseEmployee(gui, 1);
    QCOMPARE(shownTexts(m), second);
    QVERIFY(!m->isWindowModified());
    // the sheet names the employee
    QCOMPARE(m->calculationSheet(Tf_Menue::PageAusfall).title(),
             QStringLiteral("Tarvolo – Ausfallfaktoren – Müller"));

    QVERIFY(QTest::qWaitForWindowActive(m));
    gui.press(Qt::Key_S, Qt::ControlModifier);
    // Saving an opened document that has not been changed writes the same bytes as before, so the
    // format writes deterministically.
    QCOMPARE(readAll(path), saved);
    // the file heads "Zuletzt geöffnet"
    QCOMPARE(m->menuBar()->m_Zuletzt()->actions().value(0)->data().toString(), path);
}

void TestDocuments::failed_save_keeps_the_change_mark()
{
    Gui gui(testsupport::quietSettings());
    Tf_Menue *m = gui.menue();
    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("38,5"));
    QTRY_VERIFY(m->isWindowModified());
    // The folder "kein Ordner" does not exist, so the save must fail.
    const QString path = m_dir.filePath(QStringLiteral("kein Ordner/Betrieb.tarvolo"));
    answerFileDialogs(path);
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    m->menuBar()->a_Speichern()->trigger();
    // A failed save shows a critical message that names the file.
    QCOMPARE(MessageBoxes::shown().last().icon, QMessageBox::Critical);
    QVERIFY2(MessageBoxes::shown().last().text.contains(QStringLiteral("Betrieb.tarvolo")),
             qPrintable(MessageBoxes::shown().last().text));
    QVERIFY(m->isWindowModified());
    // The document stays unnamed, because the failed save does not adopt the path.
    QCOMPARE(m->windowTitle(), QStringLiteral("Tarvolo[*]"));
}

void TestDocuments::bad_file_is_refused_and_window_unchanged_data()
{
    // An empty "from" replaces the whole file with "to". Otherwise "from" is replaced by "to" in a
    // valid document. The values "missing", "folder" and "locked" instead choose a file that is
    // absent, a folder, or a file that cannot be read.
    QTest::addColumn<QByteArray>("from"); // empty: the whole file
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not JSON") << QByteArray() << QByteArray("{\"format\" 1}")
                              << "Sie enthält kein gültiges JSON (Zeile 1, Spalte 11)";
    QTest::newRow("another format")
        << QByteArray("\"tarvolo-kalkulation\"") << QByteArray("\"tabelle\"")
        << "Sie ist keine Tarvolo-Kalkulation";
    QTest::newRow("newer version") << QByteArray("\"version\": 1") << QByteArray("\"version\": 2")
                                   << "Sie wurde mit einer neueren Tarvolo-Version gespeichert";
    QTest::newRow("wrong type") << QByteArray("\"le_GKF_Wochenstunden\": \"40,00\"")
                                << QByteArray("\"le_GKF_Wochenstunden\": 40")
                                << "(le_GKF_Wochenstunden) ist kein Text";
    QTest::newRow("not a number") << QByteArray("\"le_GKF_Wochenstunden\": \"40,00\"")
                                  << QByteArray("\"le_GKF_Wochenstunden\": \"40x\"")
                                  << "„40x“ ist keine Zahl";
    QTest::newRow("not a date") << QByteArray("\"dtp_U_Start\": \"2028-01-01\"")
                                << QByteArray("\"dtp_U_Start\": \"2028-02-30\"")
                                << "„2028-02-30“ ist kein Datum";
    QTest::newRow("unknown state")
        << QByteArray("\"cb_FK_Bundesland\": \"Bayern\"")
        << QByteArray("\"cb_FK_Bundesland\": \"Bayernland\"") << "„Bayernland“ ist kein Bundesland";
    // Content one byte past DocumentFormat::kMaxBytes, made of spaces, so the size check refuses
    // it before any parsing.
    QTest::newRow("over 1 MiB") << QByteArray() << QByteArray(DocumentFormat::kMaxBytes + 1, ' ')
                                << "Sie ist größer als 1 MiB";
    QTest::newRow("missing") << QByteArray("missing") << QByteArray() << "Sie existiert nicht";
    QTest::newRow("a folder") << QByteArray("folder") << QByteArray()
                              << "Das ist ein Ordner, keine Datei";
    QTest::newRow("no permission") << QByteArray("locked") << QByteArray() << "Keine Berechtigung";
}

void TestDocuments::bad_file_is_refused_and_window_unchanged()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, reason);
    // Permission bits do not stop root from reading, so the "locked" row cannot fail and is
    // skipped.
    if (from == "locked" && ::geteuid() == 0)
        QSKIP("root reads every file");
    // The data tag in the name keeps each row's file apart in the shared folder.
    const QString path = m_dir.filePath(
        QStringLiteral("Kaputt %1.tarvolo").arg(QString::fromUtf8(QTest::currentDataTag())));
    QByteArray bytes =
        DocumentFormat::write(testsupport::filledYear(testsupport::documentTemplates(), 1));
    if (from == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (from != "missing") {
        if (from == "locked")
            bytes = "{}";
        else if (from.isEmpty())
            bytes = to;
        else {
            // The fragment must occur in the written document. Otherwise the replacement would
            // change nothing and the row would test a valid file.
            QVERIFY(bytes.contains(from));
            bytes.replace(from, to);
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // The owner may only write, so opening the file for reading fails with the permission
        // error.
        if (from == "locked")
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }

    Gui gui(testsupport::quietSettings());
    Tf_Menue *m = gui.menue();
    // A change first, so that opening asks about it before trying the file; that question is
    // answered with Discard below.
    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("38,5"));
    QTRY_VERIFY(m->isWindowModified());
    // every page built, so that all of the window is compared: opening builds the pages
    m->stp_SLB()->ensureBuilt();
    m->stp_Urlaub()->ensureBuilt();
    const QMap<QString, QString> before = shownTexts(m);
    const QString title = m->windowTitle();

    answerFileDialogs(path);
    // first the question about the changed calculation (discarded), then the refusal
    MessageBoxes::setAnswerer([](const MessageBoxInfo &info) {
        // Questions get Discard and every other box gets Ok, so the last box shown is the refusal.
        return info.icon == QMessageBox::Question ? QMessageBox::Discard : QMessageBox::Ok;
    });
    m->menuBar()->a_Oeffnen()->trigger();
    QVERIFY(!MessageBoxes::shown().isEmpty());
    const MessageBoxInfo box = MessageBoxes::shown().last();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY2(box.text.contains(QFileInfo(path).fileName()), qPrintable(box.text));
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    // Nothing of the refused file may reach the pages, the title or the change mark.
    QCOMPARE(shownTexts(m), before);
    QCOMPARE(m->windowTitle(), title);
    QVERIFY(m->isWindowModified());
    // Gives the owner read and write access back. Where no file exists, the call changes nothing.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestDocuments::changed_document_asks_before_it_goes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    const QStringList commands{QStringLiteral("Schließen"), QStringLiteral("Neu"),
                               QStringLiteral("Öffnen"), QStringLiteral("Beenden")};
    // Four commands times three answers give twelve rows.
    const QList<std::pair<QString, QMessageBox::StandardButton>> answers{
        {QStringLiteral("Speichern"), QMessageBox::Save},
        {QStringLiteral("Verwerfen"), QMessageBox::Discard},
        {QStringLiteral("Abbrechen"), QMessageBox::Cancel}};
    for (const QString &command : commands) {
        for (const auto &[name, answer] : answers) {
            QTest::newRow(qPrintable(command + QStringLiteral(", ") + name))
                << command << int(answer);
        }
    }
}

void TestDocuments::changed_document_asks_before_it_goes()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    // a saved calculation to open
    const QString other = m_dir.filePath(QStringLiteral("Andere.tarvolo"));
    // Written only when absent: the first row creates the file and later rows reuse it.
    QVERIFY(QFile::exists(other) || [&] {
        QFile f(other);
        return f.open(QIODevice::WriteOnly) &&
               f.write(DocumentFormat::write(
                   testsupport::filledYear(testsupport::documentTemplates(), 1))) > 0;
    }());
    const QString target = m_dir.filePath(
        QStringLiteral("Gespeichert %1.tarvolo").arg(QString::fromUtf8(QTest::currentDataTag())));

    Gui gui(testsupport::quietSettings());
    Tf_Menue *m = gui.menue();
    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("38,5"));
    QTRY_VERIFY(m->isWindowModified());
    FileDialogs::setAnswerer(
        [&](const SaveFileRequest &request) { return request.open ? other : target; });
    QList<MessageBoxInfo> asked;
    MessageBoxes::setAnswerer([&](const MessageBoxInfo &info) {
        asked << info;
        return QMessageBox::StandardButton(answer);
    });
    if (command == u"Schließen")
        m->close();
    else if (command == u"Neu")
        m->menuBar()->a_Neu()->trigger();
    else if (command == u"Öffnen")
        m->menuBar()->a_Oeffnen()->trigger();
    else
        m->menuBar()->a_Beenden()->trigger();

    // Each command asks exactly once, whatever the answer.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text,
             QStringLiteral("Die Kalkulation „Unbenannt“ wurde geändert. Sollen die Änderungen "
                            "gespeichert werden?"));
    QCOMPARE(asked.first().buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // The target file appears only when the answer is Save.
    QCOMPARE(QFile::exists(target), answer == QMessageBox::Save);
    if (answer == QMessageBox::Save)
        QVERIFY(readAll(target).contains("\"le_GKF_Wochenstunden\": \"38,50\""));
    const bool goesOn = answer != QMessageBox::Cancel;
    const bool closes = command == u"Schließen" || command == u"Beenden";
    // The window disappears only when the command closes or quits and the answer does not cancel.
    QCOMPARE(m->isVisible(), !(goesOn && closes));
    if (!goesOn) {
        QVERIFY(m->isWindowModified());
        QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Wochenstunden")), QStringLiteral("38,50"));
    } else if (command == u"Neu") {
        QVERIFY(!m->isWindowModified());
        QCOMPARE(m->windowTitle(), QStringLiteral("Tarvolo[*]"));
        // "Neu" starts a fresh calculation, in which the fields show zero.
        QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Wochenstunden")), QStringLiteral("0,00"));
        QCOMPARE(gui.textOf(QStringLiteral("le_U_Summe")), QStringLiteral("0,00"));
    } else if (command == u"Öffnen") {
        QVERIFY(!m->isWindowModified());
        QCOMPARE(m->windowTitle(), QStringLiteral("Andere.tarvolo[*] – Tarvolo"));
        QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Wochenstunden")), QStringLiteral("40,00"));
    }
}

void TestDocuments::switching_employees_keeps_what_was_typed()
{
    Gui gui(testsupport::quietSettings());
    Tf_Menue *m = gui.menue();
    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("38,5"));
    gui.clickTab(Tf_Menue::PageStundenlohn);
    gui.enter(QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("3100"));
    // Only the proposal "Mitarbeiter 2" is answered with a name, so an unexpected proposal gets an
    // empty answer.
    TextQuestion::setAnswerer([](const TextRequest &request) -> std::optional<QString> {
        return request.proposal == u"Mitarbeiter 2" ? QStringLiteral("Schulz") : QString();
    });
    m->menuBar()->a_MitarbeiterNeu()->trigger();
    // the new one starts as a fresh start does
    QCOMPARE(gui.textOf(QStringLiteral("le_SLB_Bruttolohn")), QStringLiteral("0,00"));
    gui.enter(QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("2500"));
    QVERIFY(m->isWindowModified());

    chooseEmployee(gui, 0);
    // Typed as 3100 and shown as "3.100,00", with German grouping and two decimals.
    QCOMPARE(gui.textOf(QStringLiteral("le_SLB_Bruttolohn")), QStringLiteral("3.100,00"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Wochenstunden")), QStringLiteral("38,50"));
    chooseEmployee(gui, 1);
    QCOMPARE(gui.textOf(QStringLiteral("le_SLB_Bruttolohn")), QStringLiteral("2.500,00"));
    // The second employee never had weekly hours typed, so the switch shows zero for them.
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Wochenstunden")), QStringLiteral("0,00"));

    // removing asks; the one left is shown
    MessageBoxes::setNextAnswer(QMessageBox::Yes);
    m->menuBar()->a_MitarbeiterEntfernen()->trigger();
    QVERIFY(MessageBoxes::shown().last().text.contains(QStringLiteral("„Schulz“")));
    QCOMPARE(gui.find<QComboBox>(QStringLiteral("cb_Mitarbeiter"))->count(), 1);
    QCOMPARE(gui.textOf(QStringLiteral("le_SLB_Bruttolohn")), QStringLiteral("3.100,00"));
    // With one employee left, removing is disabled.
    QVERIFY(!m->menuBar()->a_MitarbeiterEntfernen()->isEnabled());
}

void TestDocuments::pages_built_when_first_needed_change_nothing()
{
    const QString path = m_dir.filePath(QStringLiteral("aufgebaut.tarvolo"));
    {
        Gui gui(testsupport::quietSettings());
        Tf_Menue *m = gui.menue();
        // the start builds the first page only
        QVERIFY(!m->stp_SLB()->isBuilt());
        QVERIFY(!m->stp_Urlaub()->isBuilt());
        gui.clickTab(Tf_Menue::PageStundenlohn);
        QVERIFY(m->stp_SLB()->isBuilt());
        // The page built on its first visit puts the focus on its first field.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("le_SLB_Bruttolohn"));
        gui.clickTab(Tf_Menue::PageAusfall);
        // Building and visiting pages sets no change mark.
        QVERIFY(!m->isWindowModified());
        // a control asked for builds its page outside a page change: still no change of the user
        QVERIFY(m->stp_Urlaub()->le_U_Standard());
        QVERIFY(m->stp_Urlaub()->isBuilt());
        gui.clickTab(Tf_Menue::PageStundenlohn);
        QVERIFY(!m->isWindowModified());
    }
    Gui gui(testsupport::quietSettings());
    Tf_Menue *m = gui.menue();
    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("38,5"));
    gui.enter(QStringLiteral("le_GKF_Arbeitstage"), QStringLiteral("5"));
    QTRY_VERIFY(m->isWindowModified());
    // the save asks every page for its content, and so builds the two not yet shown
    answerFileDialogs(path);
    QVERIFY(QTest::qWaitForWindowActive(m));
    gui.press(Qt::Key_S, Qt::ControlModifier);
    // The save has built the vacation page as well.
    QVERIFY(m->stp_Urlaub()->isBuilt());
    QVERIFY(!m->isWindowModified());
    const QByteArray saved = readAll(path);
    // Visiting every page after the save sets no change mark.
    for (int page : {Tf_Menue::PageStundenlohn, Tf_Menue::PageUrlaub, Tf_Menue::PageAusfall}) {
        gui.clickTab(page);
        QVERIFY(!m->isWindowModified());
    }
    // the hours handed over on the way are the program's: saved again, the file holds them
    gui.press(Qt::Key_S, Qt::ControlModifier);
    // The second save differs from the first and holds the typed hours.
    QVERIFY(readAll(path) != saved);
    QVERIFY(readAll(path).contains("38,50"));
}

void TestDocuments::command_line_file_is_opened()
{
    // the real program: a file named on the command line is open once it shows
    const QString path = m_dir.filePath(QStringLiteral("Kommandozeile.tarvolo"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            DocumentFormat::write(testsupport::filledYear(testsupport::documentTemplates(), 2)));
    }
    StartupSettings settings = testsupport::quietSettings();
    settings.documentPath = path;
    Gui gui(settings);
    Tf_Menue *m = gui.menue();
    QCOMPARE(m->windowTitle(), QStringLiteral("Kommandozeile.tarvolo[*] – Tarvolo"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Wochenstunden")), QStringLiteral("40,00"));
    // The document is filled with seed 2, which the checks here expect as year 2027 and employee
    // Müller.
    QCOMPARE(gui.find<QSpinBox>(QStringLiteral("sb_Kalkulationsjahr"))->value(), 2027);
    QCOMPARE(gui.find<QComboBox>(QStringLiteral("cb_Mitarbeiter"))->currentText(),
             QStringLiteral("Müller"));
    // Opening a valid file from the start shows no message box.
    QVERIFY(MessageBoxes::shown().isEmpty());
}

void TestDocuments::dropped_file_opens_after_the_question()
{
    const QString path = m_dir.filePath(QStringLiteral("Gezogen.tarvolo"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            DocumentFormat::write(testsupport::filledYear(testsupport::documentTemplates(), 1)));
    }
    Gui gui(testsupport::quietSettings());
    Tf_Menue *m = gui.menue();
    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("38,5"));
    QTRY_VERIFY(m->isWindowModified());

    // dropped onto a field, which would otherwise take the file's name as text
    QWidget *field = gui.find(QStringLiteral("le_GKF_Arbeitstage"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The drop is delivered only after a drag-enter that the field accepts.
    QDragEnterEvent enter(field->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(field, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(field->rect().center()), Qt::CopyAction, &data, Qt::LeftButton, {});
    // The question about the changed document is answered with Discard, so the dropped file opens.
    MessageBoxes::setNextAnswer(QMessageBox::Discard);
    QApplication::sendEvent(field, &drop);
    // QTRY waits, because the opening may happen after sendEvent returns.
    QTRY_COMPARE(m->windowTitle(), QStringLiteral("Gezogen.tarvolo[*] – Tarvolo"));
    QCOMPARE(MessageBoxes::shown().last().buttons,
             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // The field shows the value from the opened file, "5,00", and not the file's name.
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Arbeitstage")), QStringLiteral("5,00"));
    QVERIFY(!m->isWindowModified());
}

void TestDocuments::vacation_end_set_only_for_a_new_calculation()
{
    const QString path = m_dir.filePath(QStringLiteral("Urlaub.tarvolo"));
    {
        Gui gui(testsupport::quietSettings());
        Tf_Menue *m = gui.menue();
        // a new calculation: entering the page ends the period on 31.12. of the year chosen
        auto *year = gui.find<QSpinBox>(QStringLiteral("sb_Kalkulationsjahr"));
        // A new calculation starts with 2026. One Up press makes it 2027 and marks the window
        // changed.
        QCOMPARE(year->value(), 2026);
        year->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(year, Qt::Key_Up);
        QVERIFY(m->isWindowModified());
        gui.clickTab(Tf_Menue::PageUrlaub);
        auto *bis = gui.find<QDateEdit>(QStringLiteral("dtp_U_beschaeftigt_bis"));
        // Entering the vacation page sets the end to the last day of the chosen year, here
        // 31.12.2027.
        QCOMPARE(bis->date(), QDate(2027, 12, 31));
        bis->setDate(QDate(2027, 9, 30)); // as if typed
        answerFileDialogs(path);
        m->menuBar()->a_Speichern()->trigger();
        QVERIFY(QFile::exists(path));
    }
    StartupSettings settings = testsupport::quietSettings();
    settings.documentPath = path;
    Gui gui(settings);
    Tf_Menue *m = gui.menue();
    gui.clickTab(Tf_Menue::PageUrlaub);
    // an opened one keeps its date, and entering the page is no change
    QCOMPARE(gui.find<QDateEdit>(QStringLiteral("dtp_U_beschaeftigt_bis"))->date(),
             QDate(2027, 9, 30));
    // Entering the page neither overwrites the saved 30.09.2027 nor sets a change mark.
    QVERIFY(!m->isWindowModified());
}

void TestDocuments::recovery_after_a_killed_program()
{
    // The child program keeps its recovery copy in this folder, and the later windows read it from
    // there.
    const QString folder = m_dir.filePath(QStringLiteral("state"));
    // Returns an empty string once the child has printed "bereit" and was killed. Otherwise it
    // returns its output as the fault.
    const auto killedWithChanges = [&]() -> QString {
        QProcess child;
        child.setProcessEnvironment(testsupport::offscreenEnvironment());
        child.start(QStringLiteral(TARVOLO_RECOVERY_CHILD), {folder});
        if (!child.waitForStarted(10000))
            return QStringLiteral("not started");
        QByteArray out;
        QDeadlineTimer limit(30000);
        // Reads in steps of up to 500 ms until "bereit" appears, 30 s pass, or the child stops.
        while (!out.contains("bereit") && !limit.hasExpired() &&
               child.state() == QProcess::Running) {
            child.waitForReadyRead(500);
            out += child.readAllStandardOutput();
        }
        child.kill(); // SIGKILL: nothing of the program's own runs
        child.waitForFinished(5000);
        return out.contains("bereit") ? QString()
                                      : QString::fromLocal8Bit(out + child.readAllStandardError());
    };

    QString fault = killedWithChanges();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QStringList copies = RecoveryCopy::leftovers(folder);
    // The killed child leaves exactly one recovery copy.
    QCOMPARE(copies.size(), 1);
    // mode 0600: the owner reads and writes, nobody else anything
    QCOMPARE(QFileInfo(copies.first()).permissions() & QFileDevice::Permissions(0x7077),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        StartupSettings settings = testsupport::quietSettings();
        settings.recoveryFolder = folder;
        // The recovery question is answered with Yes. It is asked while the window is built, so
        // before the Gui constructor returns.
        MessageBoxes::setNextAnswer(QMessageBox::Yes);
        Gui gui(settings);
        QCOMPARE(MessageBoxes::shown().size(), 1);
        QCOMPARE(MessageBoxes::shown().first().text,
                 QStringLiteral("Tarvolo wurde nicht ordnungsgemäß beendet. Soll die "
                                "ungespeicherte Kalkulation wiederhergestellt werden?"));
        QCOMPARE(MessageBoxes::shown().first().buttons, QMessageBox::Yes | QMessageBox::No);
        // The child's unsaved 38,50 comes back, still marked as a change.
        QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Wochenstunden")), QStringLiteral("38,50"));
        QVERIFY(gui.menue()->isWindowModified());
        // The copy is deleted once it has been restored.
        QVERIFY(!QFile::exists(copies.first()));
        // Ending normally leaves no new copy behind, as the check after the block shows.
        gui.menue()->documentSession()->endNormally();
    }
    QVERIFY(RecoveryCopy::leftovers(folder).isEmpty());

    fault = killedWithChanges();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(RecoveryCopy::leftovers(folder).size(), 1);
    StartupSettings settings = testsupport::quietSettings();
    settings.recoveryFolder = folder;
    // With No, the window starts fresh and unchanged, and the copy is still removed.
    MessageBoxes::setNextAnswer(QMessageBox::No);
    Gui gui(settings);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Wochenstunden")), QStringLiteral("0,00"));
    QVERIFY(!gui.menue()->isWindowModified());
    QVERIFY(RecoveryCopy::leftovers(folder).isEmpty());
}

QTEST_MAIN(TestDocuments)
#include "test_documents.moc"
