/*
 * Qt Test suite for the about dialog as the real start-up builds it, reached through
 * `gui.startup().dlg_about()` in a fresh `Gui` for each test. `init` pins the German locale and
 * points `XDG_DATA_HOME` at a temporary folder for each test, so screenshots taken by a test land
 * there; `cleanup` undoes both in reverse order. Tests drive the dialog the way the user does:
 * status bar panel clicks through `clickStatusPanel`, and `openAbout`, which hands a callback the
 * modal widget while it is open. Checks cover the layout right after start-up, which panel fills
 * which page, the lazy building of the program-info page, and that closing only hides the dialog
 * so its state survives to the next opening.
 */
#include "about_helpers.h"
#include "ui/about/about_dlg.h"
#include "ui/about/aboutpager.h"
#include "ui/about/programinfopage.h"
#include "ui/about/screenshotpage.h"
#include "widgets/picturebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <memory>

using abouttest::clickStatusPanel;
using abouttest::openAbout;
using testsupport::Gui;

namespace {

// Expected text colour of the bold labels, the two check boxes and the screenshot button, compared
// against their palettes.
const QColor kNavy(0, 0, 128);

// Module list the feedback page's combo box and `moduleList()` must match item by item and in
// order; the two leading blanks mark sub-entries and are part of the compared text.
const QStringList kModules = {
    "Register: Ausfallfaktoren",
    "  Arbeitszeit",
    "  Urlaub und Krankheit",
    "  Schule",
    "  Feiertage",
    "  Ergebnis",
    "  sonstiges",
    "Register: Stundenlohnberechnung",
    "  Stunden",
    "  pro Bereich",
    "  Ausfallfaktoren",
    "  Soziallasten",
    "  Sachkosten",
    "  Wagnis udn Gewinn",
    "  sonstiges",
    "Register: Urlaub",
    "  sonstiges",
    "Register: Update",
    "Hilfe",
    "sonstiges",
};

// Program description expected verbatim in `re_Kommentar` and from `programDescription()`, so any
// change to the program's text must be repeated here.
const QString kDescription = QStringLiteral(
    "Mit diesem Programm können nicht nur die Ausfallzeiten berechnet werden, sondern auch die "
    "einzelnen Aufschläge auf den Bruttostundenlohn. Hierzu gibt man einfachen den Bruttolohn und "
    "die Wochenstunden ein und das Programm rechnet den Stundenlohn aus. Nach Eingabe der "
    "Aufschläge, rechnet das Programm die Stundenverrechnungssatz aus. In der Pro-Version können "
    "die Daten aus der Quelvast-Datenbank eingelesen werden. In der neusten Version ist es auch "
    "möglich, den Urlaubsanspruch zu berechnen.");

// Item texts in index order; a combo box without items gives an empty list.
QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// A failing `QVERIFY` or `QCOMPARE` here returns from this helper only; the calling test is marked
// failed but goes on to its next checks.
void verifyBoldNavy(const QLabel *label, int pointSize)
{
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pointSize(), pointSize);
    QCOMPARE(label->palette().color(QPalette::WindowText), kNavy);
}

} // namespace

// Each slot runs between `init` and `cleanup` with its own `Gui`, so no dialog state carries over
// from one test to the next.
class TestAboutDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void the_dialog_as_created();
    void status_bar_clicks_then_info_fill_the_dialog_and_open_it_modally();
    void a_click_on_the_version_panel_fills_the_labels_but_opens_nothing();
    void closing_only_hides_and_keeps_what_the_dialog_holds();
    void version_field_takes_the_text_after_the_first_colon_data();
    void version_field_takes_the_text_after_the_first_colon();
    void the_feedback_page_reads_the_dialog();
    void tab_moves_through_the_feedback_page_in_reading_order();

private:
    // Owned folder for the running test; resetting it removes the folder with everything written
    // into it.
    std::unique_ptr<QTemporaryDir> m_data;
};

void TestAboutDialog::init()
{
    testsupport::pinGermanLocale();
    // screenshots go to a folder of the test's own
    m_data = std::make_unique<QTemporaryDir>();
    // Set before any `Gui` is built so the screenshot folder resolves under the temporary path;
    // `closing_only_hides_and_keeps_what_the_dialog_holds` relies on this when it checks the
    // path's prefix.
    qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());
}

void TestAboutDialog::cleanup()
{
    // Unset before the folder is removed, so nothing afterwards resolves a data path into a
    // deleted directory.
    qunsetenv("XDG_DATA_HOME");
    m_data.reset();
}

// State straight after start-up, before any status bar click or opening of the dialog.
void TestAboutDialog::the_dialog_as_created()
{
    Gui gui;
    Tdlg_about *dlg = gui.startup().dlg_about();
    QCOMPARE(dlg->objectName(), QStringLiteral("dlg_about"));
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Über das Programm"));
    QCOMPARE(dlg->size(), QSize(667, 368));
    // Equal minimum and maximum sizes fix the dialog at 667×368.
    QCOMPARE(dlg->minimumSize(), dlg->maximumSize());
    QVERIFY(dlg->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(dlg->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                    Qt::WindowContextHelpButtonHint)));
    QCOMPARE(dlg->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(dlg->font().pointSize(), 8);
    QVERIFY(!dlg->isVisible());

    auto *pager = gui.find<AboutPager>(QStringLiteral("stp_about"));
    QVERIFY(pager);
    QCOMPARE(pager->count(), 4);
    const QStringList captions = {"Bildschirmfoto", "Video", "Fehler/Wunsch", "Über das Programm"};
    const QStringList pages = {"stp_Bildschirmfoto", "stp_Video", "stp_Wunsch", "stp_Programm"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(pager->tabText(i), captions[i]);
        QCOMPARE(pager->widget(i)->objectName(), pages[i]);
    }
    // The tab at index 2 ("Fehler/Wunsch") is both drawn bold and current at start.
    QCOMPARE(pager->boldTab(), 2);
    QCOMPARE(pager->currentIndex(), 2);

    // "Bildschirmfoto"
    QCOMPARE(gui.find(QStringLiteral("p_Bild_oben"))->height(), 23);
    QCOMPARE(gui.find(QStringLiteral("p_Bildschirm_unten"))->height(), 28);
    auto *strech = gui.find<QCheckBox>(QStringLiteral("cb_Strech"));
    auto *proportional = gui.find<QCheckBox>(QStringLiteral("cb_proportional"));
    QCOMPARE(strech->text(), QStringLiteral("Bild einpassen"));
    QCOMPARE(proportional->text(), QStringLiteral("Proportion beibehalten"));
    QVERIFY(!strech->isChecked() && !proportional->isChecked());
    QCOMPARE(strech->palette().color(QPalette::WindowText), kNavy);
    QCOMPARE(proportional->palette().color(QPalette::WindowText), kNavy);
    auto *box = gui.find<PictureBox>(QStringLiteral("i_Bildschirmfoto"));
    QCOMPARE(box->size(), QSize(661, 269));
    // A null picture means no screenshot has been taken yet.
    QVERIFY(box->picture().isNull());
    auto *button = gui.find<QPushButton>(QStringLiteral("b_Bildschirmfoto"));
    QCOMPARE(button->text(), QStringLiteral("Bildschirmfoto"));
    QCOMPARE(button->palette().color(QPalette::ButtonText), kNavy);
    auto *path = gui.find<QLineEdit>(QStringLiteral("e_Bildverzeichnis"));
    QVERIFY(path->text().isEmpty());
    // The hidden field is where the screenshot path is kept; `the_feedback_page_reads_the_dialog`
    // reads it back through `screenshotPath()`.
    QVERIFY(path->isHidden());

    // "Video"
    QVERIFY(gui.find(QStringLiteral("p_Video")));

    // "Über das Programm": its controls are made when first asked for, not at start
    QVERIFY(!dlg->stp_Programm()->findChild<QLabel *>(QStringLiteral("ProgramIcon")));
    auto *icon = dlg->stp_Programm()->ProgramIcon();
    QCOMPARE(icon->size(), QSize(65, 57));
    QVERIFY(icon->hasScaledContents());
    // A 48×48 pixmap is stretched to the 65×57 label by scaled contents.
    QCOMPARE(icon->pixmap().size(), QSize(48, 48));
    auto *product = gui.find<QLabel>(QStringLiteral("l_ProductName"));
    // Capitalised start-up text; after a status bar click the other tests expect the lower-case
    // name here.
    QCOMPARE(product->text(), QStringLiteral("Tarvolo"));
    verifyBoldNavy(product, 12);
    auto *version = gui.find<QLabel>(QStringLiteral("l_Version"));
    // Only the prefix until a status bar click appends the version.
    QCOMPARE(version->text(), QStringLiteral("Version: "));
    verifyBoldNavy(version, 8);
    auto *copyright = gui.find<QLabel>(QStringLiteral("Copyright"));
    QVERIFY(copyright->text().contains(QStringLiteral("Pelvar")));
    verifyBoldNavy(copyright, 8);
    auto *comments = gui.find<QLabel>(QStringLiteral("Comments"));
    QCOMPARE(comments->text(), QStringLiteral("Programmbeschreibung"));
    verifyBoldNavy(comments, 8);
    auto *kommentar = gui.find<QTextBrowser>(QStringLiteral("re_Kommentar"));
    QVERIFY(kommentar->isReadOnly());
    QCOMPARE(kommentar->size(), QSize(657, 233));
    QVERIFY(kommentar->toPlainText().isEmpty());
    QVERIFY(gui.find(QStringLiteral("p_Programminfo")));
}

// Three panel clicks and then the opening fill both pages; the dialog is opened twice to show each
// opening starts from the same state.
void TestAboutDialog::status_bar_clicks_then_info_fill_the_dialog_and_open_it_modally()
{
    Gui gui;
    Tdlg_about *dlg = gui.startup().dlg_about();
    for (int panel : {StatusBar::Version, StatusBar::Empty, StatusBar::Version})
        clickStatusPanel(gui, panel);
    const QString versionText = gui.menue()->osb_Statusbar()->versionText();
    QVERIFY(versionText.startsWith(QStringLiteral("Version: ")));
    const QString bareVersion = versionText.mid(9);
    QVERIFY(!bareVersion.isEmpty());

    for (int opening = 0; opening < 2; ++opening) {
        openAbout(gui, [&](QWidget *modal) {
            QCOMPARE(modal, dlg);
            QVERIFY(dlg->isModal());
            // Every opening starts on the feedback page, whatever page was current before.
            QCOMPARE(dlg->stp_about()->currentIndex(), int(Tdlg_about::PageWunsch));
            FeedbackPage *wunsch = dlg->stp_Wunsch();
            QCOMPARE(wunsch->le_Programmname()->text(), QStringLiteral("tarvolo"));
            QCOMPARE(wunsch->le_Programmversion()->text(), bareVersion);
            QCOMPARE(comboItems(wunsch->cb_Modul()), kModules);
            // Nothing is chosen after filling: index -1 and an empty edit text.
            QCOMPARE(wunsch->cb_Modul()->currentIndex(), -1);
            QVERIFY(wunsch->cb_Modul()->currentText().isEmpty());
            ProgramInfoPage *info = dlg->stp_Programm();
            QCOMPARE(info->re_Kommentar()->toPlainText(), kDescription);
            QCOMPARE(info->l_ProductName()->text(), QStringLiteral("tarvolo"));
            QCOMPARE(info->l_Version()->text(), versionText);
        });
        // A failed check inside the callback returns from the callback only, so the test stops
        // here rather than checking a dialog in a broken state.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!dlg->isVisible());
        // a choice in the combo box is gone at the next opening
        dlg->stp_Wunsch()->cb_Modul()->setCurrentIndex(3);
    }
    // The main form keeps the lists it handed to the dialog.
    QCOMPARE(gui.menue()->moduleList(), kModules);
    QCOMPARE(gui.menue()->programDescription(), kDescription);
}

void TestAboutDialog::a_click_on_the_version_panel_fills_the_labels_but_opens_nothing()
{
    Gui gui;
    Tdlg_about *dlg = gui.startup().dlg_about();
    QWidget *opened = nullptr;
    // should anything open, it is recorded and closed instead of blocking the test
    QTimer::singleShot(0, gui.menue(), [&] {
        opened = QApplication::activeModalWidget();
        if (opened)
            opened->close();
    });
    clickStatusPanel(gui, StatusBar::Version);
    clickStatusPanel(gui, StatusBar::Version);
    // Runs the timer when nothing opened, so `opened` has been set before it is checked.
    QCoreApplication::processEvents();
    QVERIFY(!opened);
    QVERIFY(!dlg->isVisible());
    ProgramInfoPage *info = dlg->stp_Programm();
    QCOMPARE(info->l_ProductName()->text(), QStringLiteral("tarvolo"));
    QCOMPARE(info->l_Version()->text(), gui.menue()->osb_Statusbar()->versionText());
    QCOMPARE(info->re_Kommentar()->toPlainText(), kDescription);
    // the feedback page is filled by "Info" only
    QVERIFY(dlg->stp_Wunsch()->le_Programmname()->text().isEmpty());
    // No items, because only the "Info" opening fills the module list.
    QCOMPARE(dlg->stp_Wunsch()->cb_Modul()->count(), 0);
}

void TestAboutDialog::closing_only_hides_and_keeps_what_the_dialog_holds()
{
    Gui gui;
    // `QPointer` turns null if the dialog is deleted, so the check after the first closing proves
    // it was only hidden.
    QPointer<Tdlg_about> dlg = gui.startup().dlg_about();
    openAbout(gui, [&](QWidget *) {
        dlg->stp_about()->setCurrentIndex(Tdlg_about::PageBildschirmfoto);
        // Checks "Bild einpassen" and takes a screenshot, both of which the second opening must
        // still show.
        QTest::mouseClick(dlg->stp_Bildschirmfoto()->cb_Strech(), Qt::LeftButton);
        QTest::mouseClick(dlg->stp_Bildschirmfoto()->b_Bildschirmfoto(), Qt::LeftButton);
    });
    QVERIFY(dlg);
    QVERIFY(!dlg->isVisible());
    const QString path = dlg->screenshotPath();
    QVERIFY(path.startsWith(m_data->path()));
    openAbout(gui, [&](QWidget *modal) {
        QCOMPARE(modal, dlg.data());
        // The page is reset to the feedback tab on opening, while the check box, stretch flag,
        // picture and path are kept.
        QCOMPARE(dlg->stp_about()->currentIndex(), int(Tdlg_about::PageWunsch));
        QVERIFY(dlg->stp_Bildschirmfoto()->cb_Strech()->isChecked());
        QVERIFY(dlg->stp_Bildschirmfoto()->i_Bildschirmfoto()->stretch());
        QVERIFY(!dlg->stp_Bildschirmfoto()->i_Bildschirmfoto()->picture().isNull());
        QCOMPARE(dlg->screenshotPath(), path);
    });
}

void TestAboutDialog::version_field_takes_the_text_after_the_first_colon_data()
{
    QTest::addColumn<QString>("panelText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("version number") << "Version: 1.0.3.12"
                                    << "1.0.3.12";
    QTest::newRow("no version resource") << "Version: "
                                         << "";
    QTest::newRow("missing file") << "Version: -1"
                                  << "-1";
    QTest::newRow("only the first colon counts") << "Version: 1:2"
                                                 << "1:2";
    // Without a colon the field takes everything from the second character: "Version" gives
    // "ersion".
    QTest::newRow("no colon: from the second character") << "Version"
                                                         << "ersion";
    // 250 nines after the colon are cut to the first 200.
    QTest::newRow("at most 200 characters")
        << QStringLiteral("Version: ") + QString(250, u'9') << QString(200, u'9');
}

void TestAboutDialog::version_field_takes_the_text_after_the_first_colon()
{
    QFETCH(QString, panelText);
    QFETCH(QString, expected);
    Gui gui;
    Tdlg_about *dlg = gui.startup().dlg_about();
    // Calls the filling directly with a panel text, bypassing the status bar; the fourth member is
    // left empty.
    dlg->fillProgramFields({QStringLiteral("tarvolo"), panelText, kModules, {}});
    QCOMPARE(dlg->stp_Wunsch()->le_Programmversion()->text(), expected);
    QCOMPARE(dlg->stp_Wunsch()->le_Programmname()->text(), QStringLiteral("tarvolo"));
}

void TestAboutDialog::the_feedback_page_reads_the_dialog()
{
    Gui gui;
    Tdlg_about *dlg = gui.startup().dlg_about();
    // The dialog is bound through its `FeedbackContext` base, the interface the feedback page
    // reads it by.
    FeedbackContext &context = *dlg;
    QVERIFY(context.screenshotPath().isEmpty());
    // Start-up values; the click on the empty panel below replaces them with the lower-case name
    // and the status bar's version text.
    QCOMPARE(context.productName(), QStringLiteral("Tarvolo"));
    QCOMPARE(context.versionLabel(), QStringLiteral("Version: "));
    clickStatusPanel(gui, StatusBar::Empty);
    QCOMPARE(context.productName(), QStringLiteral("tarvolo"));
    QCOMPARE(context.versionLabel(), gui.menue()->osb_Statusbar()->versionText());
    // `screenshotPath()` reads this hidden field, so writing it directly is enough.
    dlg->stp_Bildschirmfoto()->e_Bildverzeichnis()->setText(QStringLiteral("/tmp/x.jpg"));
    QCOMPARE(context.screenshotPath(), QStringLiteral("/tmp/x.jpg"));
    // Switches the pager to the screenshot tab.
    context.showScreenshotPage();
    QCOMPARE(dlg->stp_about()->currentIndex(), int(Tdlg_about::PageBildschirmfoto));
}

void TestAboutDialog::tab_moves_through_the_feedback_page_in_reading_order()
{
    Gui gui;
    Tdlg_about *dlg = gui.startup().dlg_about();
    QStringList order;
    // The pager's tab bar has no useful object name, so it is reported as "tabs"; no focus gives
    // an empty string.
    auto focused = [&] {
        QWidget *w = QApplication::focusWidget();
        if (!w)
            return QString();
        return w == dlg->stp_about()->tabBar() ? QStringLiteral("tabs") : w->objectName();
    };
    openAbout(gui, [&](QWidget *modal) {
        QVERIFY(QTest::qWaitForWindowActive(modal));
        order << focused();
        // Nine Tab presses give ten entries, the last one back on the tab bar, which shows the
        // cycle is closed.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << focused();
        }
    });
    // the page's controls, built when it is first shown, keep their order after the tabs
    const QStringList expected = {
        "tabs",     "le_Programmname", "le_Programmversion", "rb_Wunsch",   "cb_Bildschirmfoto",
        "cb_Modul", "le_eigene_mail",  "m_Beschreibung",     "b_Versenden", "tabs"};
    QCOMPARE(order, expected);
    // Opening built the page, which is why its controls could take focus.
    QVERIFY(dlg->stp_Wunsch()->isBuilt());
}

// The moc include is needed because `Q_OBJECT` is declared in this .cpp file.
QTEST_MAIN(TestAboutDialog)
#include "test_aboutdialog.moc"
