// The program in a copy of its folder whose module "Netzwerk" is missing: the update check, the
// feedback mail and the update wizard each say so in German where the user looks, and the
// calculators work as ever. A process of its own, in which the module was never loaded.
#include "core/moduleloader.h"
#include "net/networkmodule.h"
#include "support/guitest.h"
#include "support/modulecopy.h"
#include "ui/about/about_dlg.h"
#include "ui/about/feedbackpage.h"
#include "ui/shell/menue_f.h"
#include "ui/update/updatewizard.h"
#include "widgets/messageboxes.h"
#include "widgets/tabpager.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using testsupport::Gui;

namespace {

const QString kMissingStart = QStringLiteral("Das Programmmodul „Netzwerk“ fehlt: Die Datei ");

} // namespace

class TestNetworkModuleMissing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void update_check_line_names_the_module();
    void feedback_mail_shows_the_module_message();
    void update_wizard_shows_the_module_message();
    void calculators_still_compute();
    void cleanupTestCase();

private:
    StartupSettings settings() const;

    QTemporaryDir m_copy;
};

void TestNetworkModuleMissing::initTestCase()
{
    // the program and every module but the network's, as in a copied tree with it renamed
    QVERIFY(m_copy.isValid());
    // a copy, not a link: the loader follows a link to the program file and its modules
    QVERIFY(QFile::copy(QStringLiteral(TARVOLO_EXECUTABLE), m_copy.filePath("tarvolo")));
    QVERIFY(QDir(m_copy.path()).mkdir(QStringLiteral("modules")));
    QVERIFY(testsupport::copyModulesWithout(kNetworkModule, m_copy.filePath("modules")));
}

void TestNetworkModuleMissing::init()
{
    MessageBoxes::setAnswerer([](const MessageBoxInfo &) { return QMessageBox::Ok; });
}

void TestNetworkModuleMissing::cleanup()
{
    MessageBoxes::setAnswerer({});
}

void TestNetworkModuleMissing::cleanupTestCase()
{
    // nothing in this process ever had the module
    QVERIFY(!ModuleLoader::isLoaded(kNetworkModule));
}

// The start-up names the module folder beside the program file it is given: the copy's.
StartupSettings TestNetworkModuleMissing::settings() const
{
    StartupSettings s = testsupport::testSettings();
    s.programFile = m_copy.filePath(QStringLiteral("tarvolo"));
    return s;
}

void TestNetworkModuleMissing::update_check_line_names_the_module()
{
    Gui gui(settings());
    QCOMPARE(ModuleLoader::folder(), m_copy.filePath(QStringLiteral("modules")));
    QVERIFY(gui.waitForUpdateCheck());
    const QStringList lines =
        gui.find<QTextEdit>(QStringLiteral("re_UpdateInfo"))->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Verbindung zum Server fehlgeschlagen: ") +
                                 kMissingStart),
             qPrintable(lines[0]));
    QVERIFY2(lines[0].endsWith(QStringLiteral("Bitte installieren Sie Tarvolo neu.")),
             qPrintable(lines[0]));
    // no newer version: the tab "Update" stays hidden
    QVERIFY(!gui.find<TabPager>(QStringLiteral("stp_Gesamt"))->isTabVisible(Tf_Menue::PageUpdate));
}

void TestNetworkModuleMissing::feedback_mail_shows_the_module_message()
{
    Gui gui(settings());
    Tdlg_about *dlg = gui.startup().dlg_about();
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    dlg->stp_about()->setCurrentWidget(dlg->stp_Wunsch());
    auto *send = dlg->findChild<QPushButton *>(QStringLiteral("b_Versenden"));
    QVERIFY(send);
    QVERIFY(QTest::qWaitForWindowExposed(send->window()));
    MessageBoxes::clearShown();
    QTest::mouseClick(send, Qt::LeftButton);
    QTRY_COMPARE(MessageBoxes::shown().size(), 1);
    const MessageBoxInfo box = MessageBoxes::shown()[0];
    QCOMPARE(box.caption, QStringLiteral("Verbindungsfehler!"));
    QVERIFY2(box.text.startsWith(kMissingStart), qPrintable(box.text));
    dlg->hide();
}

void TestNetworkModuleMissing::update_wizard_shows_the_module_message()
{
    StartupSettings s = settings();
    s.startUpdateCheck = false; // the wizard's own check
    Gui gui(s);
    auto *pager = gui.find<TabPager>(QStringLiteral("stp_Gesamt"));
    pager->setPageVisible(Tf_Menue::PageUpdate, true);
    pager->selectPage(Tf_Menue::PageUpdate);
    QString detail;
    bool ran = false;
    QTimer::singleShot(0, gui.menue(), [&] {
        ran = true;
        TWUWIZ *w = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (w = qobject_cast<TWUWIZ *>(QApplication::activeModalWidget())); }, 5000));
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("wuw_Button")),
                          Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return w->page() == TWUWIZ::PageVersion; }, 10000));
        detail = w->findChild<QLabel *>(QStringLiteral("wuw_VersionDetail"))->text();
        w->reject();
    });
    QTest::mouseClick(gui.find<QPushButton>(QStringLiteral("b_Neue_Version")), Qt::LeftButton);
    QVERIFY(ran);
    QVERIFY2(
        detail.startsWith(QStringLiteral("Verbindung zum Server fehlgeschlagen: ") + kMissingStart),
        qPrintable(detail));
}

void TestNetworkModuleMissing::calculators_still_compute()
{
    Gui gui(settings());
    QVERIFY(gui.waitForUpdateCheck());
    gui.clickTab(Tf_Menue::PageStundenlohn);
    gui.enter(QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("3000"));
    gui.enter(QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));
    QCOMPARE(gui.textOf(QStringLiteral("le_SLB_Stundenlohn")), QStringLiteral("17,31"));
    QVERIFY(MessageBoxes::shown().isEmpty());
}

QTEST_MAIN(TestNetworkModuleMissing)
#include "test_network_module_missing.moc"
