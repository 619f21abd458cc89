/*
 * Drives the main window's help and checks what the help window receives and shows. The requests
 * come from the status bar's help panel, F1, the contents tree, Escape and direct showTopic calls.
 * A HelpRecorder, hooked up before any help window exists, collects every context id the window is
 * put on, so the tests can see that each request passes id 0 (the contents) before its topic.
 * Other tests register the built help file in a throw-away QHelpEngineCore and look for required
 * and forbidden phrases in the plain text of each topic page. A missing or unreadable help file
 * and an unknown topic must be reported as text inside the window, not in a dialog.
 */
#include "support/guitest.h"
#include "ui/shell/helpwindow.h"
#include "ui/shell/menue_f.h"
#include "widgets/programicon.h"
#include "widgets/statusbar.h"
#include "widgets/tabpager.h"

#include <QFile>
#include <QHelpContentModel>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeView>

using testsupport::Gui;

namespace {

// Every context number the help window is put on, from its creation on.
struct HelpRecorder
{
    // Hooks into the window's creation, then into each created window's context changes, so it
    // must be built before the first request or the ids set while the window is created go
    // unrecorded.
    explicit HelpRecorder(Tf_Menue *menue)
    {
        QObject::connect(menue, &Tf_Menue::helpWindowCreated, &context, [this](HelpWindow *w) {
            QObject::connect(w, &HelpWindow::contextIdChanged, &context,
                             [this](int id) { ids << id; });
        });
    }
    // The receiver of both connections: it dies with the recorder, and its destruction drops the
    // connections, so no lambda runs on a recorder that is gone.
    QObject context;
    QList<int> ids;
};

// The tab "Update" is shown first with Ctrl+U where it is hidden.
void clickTab(Gui &gui, int page)
{
    // Ctrl+U is sent only when the page is hidden, which per the comment above applies to the
    // Update tab. A failing QVERIFY here returns from this helper only, but the test is still
    // marked as failed.
    auto *pager = gui.find<TabPager>(QStringLiteral("stp_Gesamt"));
    if (!pager->isTabVisible(page))
        QTest::keyClick(gui.menue(), Qt::Key_U, Qt::ControlModifier);
    QVERIFY(pager->isTabVisible(page));
    gui.clickTab(page);
}

void clickHelpPanel(Gui &gui)
{
    // The help panel is the status bar's child named panel3; the click goes to its centre, as a
    // user's would.
    QWidget *panel = gui.find<StatusBar>(QStringLiteral("osb_Statusbar"))
                         ->findChild<QWidget *>(QStringLiteral("panel3"));
    QVERIFY(panel);
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->rect().center());
}

// Lays the page's HTML out in a QTextDocument, so the checks see the text a reader sees, without
// tags and with entities resolved.
QString plainText(const QByteArray &html)
{
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(html));
    return doc.toPlainText();
}

QString shownPage(HelpWindow *w)
{
    // Only the file name of the browser's source URL, so the tests compare page names whatever the
    // path into the help file is.
    return w->browser()->source().fileName();
}

// The plain text of the one help page the built help file has for the keyword id; false, with a
// warning, when the file or the page is missing.
bool topicText(const QString &id, QString *text)
{
    const QString file = helpFilePath(QStringLiteral(TARVOLO_EXECUTABLE));
    // The collection file lives in a temporary directory that is removed on return, so each call
    // registers the help file afresh and leaves no collection behind.
    QTemporaryDir dir;
    QHelpEngineCore engine(dir.filePath(QStringLiteral("check.qhc")));
    // Writable, so the engine can create the new collection file and register the help file into
    // it.
    engine.setReadOnly(false);
    if (!QFile::exists(file) || !engine.setupData() || !engine.registerDocumentation(file)) {
        qWarning("help file %s: %s", qPrintable(file), qPrintable(engine.error()));
        return false;
    }
    // Exactly one page per keyword is accepted; none or several make the caller's QVERIFY fail
    // with the count in the warning.
    const QList<QHelpLink> links = engine.documentsForIdentifier(id);
    if (links.size() != 1) {
        qWarning("%lld pages for the keyword %s", qlonglong(links.size()), qPrintable(id));
        return false;
    }
    *text = plainText(engine.fileData(links.first().url));
    return true;
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { testsupport::pinGermanLocale(); }
    void help_panel_shows_the_active_pages_topic_data();
    void help_panel_shows_the_active_pages_topic();
    void every_request_passes_the_contents_first();
    void f1_shows_the_contents_data();
    void f1_shows_the_contents();
    void contents_tree_opens_a_topic();
    void help_file_holds_the_topics_and_names_their_fields_data();
    void help_file_holds_the_topics_and_names_their_fields();
    void help_pages_use_the_corrected_words_data();
    void help_pages_use_the_corrected_words();
    void unusable_help_file_is_reported_in_the_window_data();
    void unusable_help_file_is_reported_in_the_window();
    void unknown_topic_is_reported_in_the_window();
    void windows_carry_the_program_icon();
    void help_window_opens_over_the_main_window_within_the_screen();
    void escape_closes_the_help_window();
};

// Each row gives a tab index, the ids one panel click records, the page file and the heading its
// text starts with. Every list starts with 0, because the window shows the contents before the
// topic. The Update tab (3) has no topic, so nothing is requested and no window is created.
void TestHelp::help_panel_shows_the_active_pages_topic_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Ausfallfaktoren → 30") << 0 << QList<int>{0, 30} << "ausfallfaktoren.html"
                                          << "Ausfallfaktoren";
    QTest::newRow("Stundenlohnberechnung → 13") << 1 << QList<int>{0, 13} << "stundenlohn.html"
                                                << "Stundenlohnberechnung";
    QTest::newRow("Urlaub → 100") << 2 << QList<int>{0, 100} << "urlaub.html"
                                  << "Urlaub";
    QTest::newRow("Update → nothing") << 3 << QList<int>{} << ""
                                      << "";
    QTest::newRow("Betrieb → 200") << 4 << QList<int>{0, 200} << "betrieb.html"
                                   << "Betrieb";
}

void TestHelp::help_panel_shows_the_active_pages_topic()
{
    QFETCH(int, page);
    QFETCH(QList<int>, ids);
    QFETCH(QString, file);
    QFETCH(QString, heading);
    Gui gui(testsupport::quietSettings());
    HelpRecorder recorder(gui.menue());
    // Tab 0 is the active page at start, so only the other tabs are clicked.
    if (page != 0)
        clickTab(gui, page);
    // No help window exists before the first request, so the recorder sees its creation and every
    // id from then on.
    QVERIFY(!gui.menue()->helpWindow());
    clickHelpPanel(gui);
    QCOMPARE(recorder.ids, ids);
    auto *help = gui.menue()->findChild<HelpWindow *>(QStringLiteral("help_viewer"));
    if (ids.isEmpty()) {
        QVERIFY(!help); // nothing was requested, so nothing was created
        return;
    }
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    // The last recorded id is the one the window rests on, e.g. {0, 30} leaves it on 30 with
    // ausfallfaktoren.html shown.
    QCOMPARE(help->property("contextId").toInt(), ids.last());
    QCOMPARE(shownPage(help), file);
    QVERIFY(help->browser()->toPlainText().startsWith(heading));
}

// Traced: the click on tab 0 records 0, 30; on tab 2 it records 0, 100; on tab 1 it records 0, 13;
// the click on Update adds nothing, so the window stays on 13 and its page.
void TestHelp::every_request_passes_the_contents_first()
{
    Gui gui(testsupport::quietSettings());
    HelpRecorder recorder(gui.menue());
    clickHelpPanel(gui);
    clickTab(gui, 2);
    clickHelpPanel(gui);
    clickTab(gui, 1);
    clickHelpPanel(gui);
    clickTab(gui, 3);
    clickHelpPanel(gui); // on "Update" nothing is requested
    QCOMPARE(recorder.ids, (QList<int>{0, 30, 0, 100, 0, 13}));
    auto *help = gui.menue()->helpWindow();
    QCOMPARE(help->contextId(), 13);
    QCOMPARE(shownPage(help), QStringLiteral("stundenlohn.html"));
}

void TestHelp::f1_shows_the_contents_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("on Ausfallfaktoren") << 0;
    QTest::newRow("on Urlaub") << 2;
}

// F1 requests the contents alone, whichever page is active, unlike the panel, which follows with
// the page's topic.
void TestHelp::f1_shows_the_contents()
{
    QFETCH(int, page);
    Gui gui(testsupport::quietSettings());
    HelpRecorder recorder(gui.menue());
    if (page != 0)
        clickTab(gui, page);
    QTest::keyClick(gui.menue(), Qt::Key_F1);
    QCOMPARE(recorder.ids, QList<int>{0});
    HelpWindow *help = gui.menue()->helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->contextId(), 0);
    QCOMPARE(shownPage(help), QStringLiteral("index.html"));
    QVERIFY(help->browser()->toPlainText().startsWith(QStringLiteral("Tarvolo – Hilfe")));
    // a second F1 from the main window asks again, the window does not multiply
    gui.menue()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.menue()));
    QTest::keyClick(gui.menue(), Qt::Key_F1);
    QCOMPARE(recorder.ids, (QList<int>{0, 0}));
    // A single HelpWindow among the main window's children shows that the second request reused
    // the existing window.
    QCOMPARE(gui.menue()->findChildren<HelpWindow *>().size(), 1);
}

void TestHelp::contents_tree_opens_a_topic()
{
    Gui gui(testsupport::quietSettings());
    QTest::keyClick(gui.menue(), Qt::Key_F1);
    HelpWindow *help = gui.menue()->helpWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTreeView *tree = help->contentsTree();
    // the engine fills its contents model in the background
    QVERIFY(QTest::qWaitFor([&] { return tree->model()->rowCount() > 0; }, 10000));
    // The contents have one root item; the topics are its children.
    const QModelIndex root = tree->model()->index(0, 0);
    QCOMPARE(root.data().toString(), QStringLiteral("Tarvolo-Hilfe"));
    QStringList topics;
    QModelIndex urlaub;
    for (int row = 0; row < tree->model()->rowCount(root); ++row) {
        const QModelIndex index = tree->model()->index(row, 0, root);
        topics << index.data().toString();
        if (topics.last() == QStringLiteral("Urlaub"))
            urlaub = index;
    }
    QVERIFY2(topics.contains(QStringLiteral("Ausfallfaktoren")), qPrintable(topics.join('|')));
    QVERIFY(topics.contains(QStringLiteral("Stundenlohnberechnung")));
    QVERIFY(urlaub.isValid());
    // Scrolled into view first, since the click point comes from the row's visual rectangle in the
    // viewport.
    tree->scrollTo(urlaub);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(urlaub).center());
    QCOMPARE(shownPage(help), QStringLiteral("urlaub.html"));
    QCOMPARE(tree->currentIndex(), urlaub);
    // a requested topic is marked in the tree as well
    help->showTopic(13);
    QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("Stundenlohnberechnung"));
}

// Each row names a keyword id and the texts its page must contain: the captions of the page's
// fields and its worked figures in German number formats.
void TestHelp::help_file_holds_the_topics_and_names_their_fields_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("0: contents") << "0"
                                 << QStringList{"Tarvolo – Hilfe",
                                                "Ausfallfaktoren",
                                                "Stundenlohnberechnung",
                                                "Urlaub",
                                                "„Wirklich?“",
                                                "„Unmöglich?“",
                                                "Hilfe",
                                                "Info",
                                                "F1",
                                                "Strg+U"};
    QTest::newRow("30: Ausfallfaktoren") << "30"
                                         << QStringList{"Stunden pro Woche",
                                                        "Arbeitstage pro Woche",
                                                        "Stunden pro Tag",
                                                        "Urlaub und Krankheit",
                                                        "Urlaubstage",
                                                        "Krankheitstage",
                                                        "Schule",
                                                        "Schulwochen pro Jahr",
                                                        "Schultage pro Jahr",
                                                        "Feiertage",
                                                        "Bundesland",
                                                        "Stunden",
                                                        "Ergebnis",
                                                        "Gesamtstunden pro Jahr",
                                                        "Produktivstunden (nach Urlaub/Schule)",
                                                        "verrechnete Stunden (pro Woche)",
                                                        "Produktivverhältnis",
                                                        "verrechenbare Stunden",
                                                        "Ausfallfaktor in %",
                                                        "nicht verrechenbare Stunden",
                                                        "8,00",
                                                        "80,0",
                                                        "2080,0",
                                                        "1680,0",
                                                        "75,0",
                                                        "1260,0",
                                                        "420,0",
                                                        "39,4",
                                                        "„Wirklich?“",
                                                        "„Unmöglich?“"};
    QTest::newRow("13: Stundenlohnberechnung") << "13"
                                               << QStringList{"Bruttolohn",
                                                              "Wochenarbeitsstunden",
                                                              "Stundenlohn",
                                                              "pro Bereich nur Euro oder %",
                                                              "Euro",
                                                              "%",
                                                              "Ausfallfaktoren",
                                                              "Soziallasten",
                                                              "Sachkosten",
                                                              "Wagnis & Gewinn",
                                                              "Verrechnungssatz",
                                                              "3.000,00",
                                                              "40,00",
                                                              "17,31",
                                                              "23,27",
                                                              "12,00",
                                                              "„Wirklich?“",
                                                              "„Unmöglich?“"};
    QTest::newRow("100: Urlaub") << "100"
                                 << QStringList{"Urlaub (Standard)",
                                                "Arbeitstage/Woche",
                                                "Arbeitstage (MA)",
                                                "eingestellt am",
                                                "beschäftigt bis",
                                                "Monate",
                                                "Schwerbehinter nach §208",
                                                "rechnen",
                                                "Urlaubsanspruch",
                                                "27.03.",
                                                "31.12.",
                                                "9,00",
                                                "18,00",
                                                "13,50",
                                                "18,50",
                                                "„Wirklich?“"};
}

void TestHelp::help_file_holds_the_topics_and_names_their_fields()
{
    QFETCH(QString, id);
    QFETCH(QStringList, texts);
    // The loop goes on after a missing text, so the message names the first text that is not
    // there.
    QString text;
    QVERIFY(topicText(id, &text));
    for (const QString &t : texts)
        QVERIFY2(text.contains(t), qPrintable(QStringLiteral("missing: ") + t));
}

// The pages teach the figures as the program now computes them, name each mend where the
// figure is explained, and write our own texts without the controls' typos.
void TestHelp::help_pages_use_the_corrected_words_data()
{
    // Phrases in present must appear and phrases in absent must not. Entries that run across table
    // cells, like the rows of dates and days, are written with one blank between cells, as the
    // page text reads once its whitespace is collapsed.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("0: contents") << "0"
                                 << QStringList{"Ein Komma allein wird zu „0,“",
                                                "prüft es die Adressen"}
                                 << QStringList{};
    QTest::newRow("30: Ausfallfaktoren")
        << "30"
        << QStringList{"65,1", "2.080 : 1.648 − 1 = 26,2 %", "vor dem Runden",
                       "eine Fehlermeldung erscheint dabei nicht"}
        << QStringList{"= 3.940 / 60,6 = 65,0", "zeigt: 65,0", "Es rechnet mit dem angezeigten"};
    QTest::newRow("13: Stundenlohnberechnung")
        << "13"
        << QStringList{"Wagnis und Gewinn",
                       "genaue Stundenlohn",
                       "13,898",
                       "Auszubildende(r)",
                       "Vergütung nach Tarifvertrag",
                       "§ 22 Abs. 3 MiLoG",
                       "2026 724 € 854 € 977 € 1.014 €",
                       "nicht berücksichtigt"}
        << QStringList{"Wagnis & Gewinn, Euro", "10 % Wagnis & Gewinn",
                       "wird beim Verlassen seines Feldes nicht übernommen"};
    QTest::newRow("100: Urlaub") << "100"
                                 << QStringList{"9 AZR 179/15",
                                                "01.07.2026 31.12.2026 10,00",
                                                "01.02.2026 31.07.2026 10,00",
                                                "15.05.2026 14.11.2026 10,00",
                                                "01.06.2026 31.12.2026 20,00",
                                                "10,42",
                                                "schwerbehindert (§ 208 SGB IX)",
                                                "Urlaubsanspruch des Zeitraums",
                                                "Urlaubsanspruch gesamt",
                                                "27.03.2023 31.12.2026 12,00",
                                                "01.10.2026 31.03.2027 6,00",
                                                "höchstens aber 12",
                                                "der addierten Zeiträume",
                                                "(2026: 5,00 Tage"}
                                 << QStringList{"nur die Monate, nicht die Jahre",
                                                "die Wartezeit endet am 31.12.",
                                                "innerhalb eines Kalenderjahres"};
}

void TestHelp::help_pages_use_the_corrected_words()
{
    QFETCH(QString, id);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QString text;
    QVERIFY(topicText(id, &text));
    // table cells and line breaks read as single blanks
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const QString &t : present)
        QVERIFY2(text.contains(t), qPrintable(QStringLiteral("missing: ") + t));
    for (const QString &t : absent)
        QVERIFY2(!text.contains(t), qPrintable(QStringLiteral("still there: ") + t));
    // the box's caption is quoted once, so a user finds it; our own words otherwise
    if (id == QLatin1String("100"))
        QCOMPARE(text.count(QStringLiteral("Schwerbehinter nach §208")), 1);
}

// An empty content writes no file at all; the second row writes a few bytes that are not a help
// file where the program looks for it.
void TestHelp::unusable_help_file_is_reported_in_the_window_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("no help file") << QByteArray() << "wurde nicht gefunden";
    QTest::newRow("not a help file") << QByteArray("kein SQLite") << "keine lesbare Hilfedatei";
}

void TestHelp::unusable_help_file_is_reported_in_the_window()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("tarvolo"));
    // Only non-empty content creates the Hilfedatei directory and the file, so the first row
    // leaves the program without any help file.
    if (!content.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Hilfedatei")));
        QFile f(helpFilePath(program));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    StartupSettings s = testsupport::quietSettings();
    // The program file points into the temporary directory, so the help file is looked up as
    // Hilfedatei/tarvolo.qch there, as compared below.
    s.programFile = program;
    Gui gui(s);
    HelpRecorder recorder(gui.menue());
    clickHelpPanel(gui);
    // The ids still arrive as usual (0, then 30): the requests reach the window even when the file
    // cannot be read.
    QCOMPARE(recorder.ids, (QList<int>{0, 30}));
    HelpWindow *help = gui.menue()->helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->helpFile(), dir.filePath(QStringLiteral("Hilfedatei/tarvolo.qch")));
    const QString shown = help->browser()->toPlainText();
    QVERIFY2(shown.contains(message), qPrintable(shown));
    // The report names the path it looked at, so a reader can see where the file was expected.
    QVERIFY(shown.contains(help->helpFile()));
    // No modal box is open: the report lives only in the window's text.
    QVERIFY(!QApplication::activeModalWidget());
    // F1 meets the same report
    gui.menue()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.menue()));
    QTest::keyClick(gui.menue(), Qt::Key_F1);
    QCOMPARE(help->contextId(), 0);
    QVERIFY(help->browser()->toPlainText().contains(message));
}

void TestHelp::unknown_topic_is_reported_in_the_window()
{
    Gui gui(testsupport::quietSettings());
    QTest::keyClick(gui.menue(), Qt::Key_F1);
    HelpWindow *help = gui.menue()->helpWindow();
    QVERIFY(help);
    // 55 has no page; the window still takes the id and says in its text which number is missing.
    help->showTopic(55);
    QCOMPARE(help->contextId(), 55);
    QVERIFY2(help->browser()->toPlainText().contains(QStringLiteral("Hilfethema Nummer 55")),
             qPrintable(help->browser()->toPlainText()));
    // the window recovers with the next request
    help->showTopic(100);
    QCOMPARE(shownPage(help), QStringLiteral("urlaub.html"));
}

void TestHelp::windows_carry_the_program_icon()
{
    // The icon must offer exactly one size, 48 by 48. Both windows' icons are compared as images
    // rendered at that size.
    const QIcon icon = programIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(48, 48)});
    Gui gui(testsupport::quietSettings());
    QVERIFY(!gui.menue()->windowIcon().isNull());
    QCOMPARE(gui.menue()->windowIcon().pixmap(48).toImage(), icon.pixmap(48).toImage());
    QTest::keyClick(gui.menue(), Qt::Key_F1);
    QCOMPARE(gui.menue()->helpWindow()->windowIcon().pixmap(48).toImage(),
             icon.pixmap(48).toImage());
}

void TestHelp::help_window_opens_over_the_main_window_within_the_screen()
{
    Gui gui(testsupport::quietSettings());
    Tf_Menue *menue = gui.menue();
    const QRect area = menue->screen()->availableGeometry();
    // The main window sits 10 px from the right edge and 30 px below the top, so a help window
    // centred on it would reach past the right edge and has to be moved back within the screen.
    menue->move(area.right() - menue->frameGeometry().width() - 10, area.top() + 30);
    QTest::keyClick(menue, Qt::Key_F1);
    HelpWindow *help = menue->helpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QRect frame = help->frameGeometry();
    // On failure the message gives the help window's frame as x,y width x height.
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())));
    // over the main window: the two overlap, and as far as the screen lets it, centred on it
    QVERIFY(frame.intersects(menue->frameGeometry()));
    QVERIFY(frame.contains(menue->frameGeometry().center()));
    // the offscreen screen (800 wide) is narrower than the help window would like to be
    QVERIFY(area.width() < 820);
    // A full-width frame shows that the window was clamped to the available area, not just moved.
    QCOMPARE(frame.width(), area.width());
}

void TestHelp::escape_closes_the_help_window()
{
    Gui gui(testsupport::quietSettings());
    QTest::keyClick(gui.menue(), Qt::Key_F1);
    HelpWindow *help = gui.menue()->helpWindow();
    // a transient window counts as active with its parent: wait for the help window itself
    QTRY_COMPARE(QApplication::activeWindow(), help);
    // Focus sits on a child, the contents tree, so Escape must close the whole window even when it
    // is pressed inside a child widget.
    help->contentsTree()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The window is only hidden: the same object is shown again by the next F1 below.
    QVERIFY(!help->isVisible());
    // and opens again on the next request
    gui.menue()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.menue()));
    QTest::keyClick(gui.menue(), Qt::Key_F1);
    QVERIFY(help->isVisible());
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
