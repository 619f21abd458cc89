#include "core/moduleloader.h"
#include "support/guitest.h"
#include "support/modulecopy.h"
#include "ui/shell/menue_f.h"
#include "widgets/helpengine.h"
#include "widgets/messageboxes.h"
#include "widgets/statusbar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using testsupport::Gui;

// The program with every module but the help engine's: a help request says which module is
// missing, and the rest of the program works. Its own process, so the module was never loaded.
class TestHelpModuleMissing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { testsupport::pinGermanLocale(); }
    void help_requests_name_the_missing_module_and_the_pages_compute();
};

void TestHelpModuleMissing::help_requests_name_the_missing_module_and_the_pages_compute()
{
    Gui gui(testsupport::quietSettings());
    QTemporaryDir modules;
    QVERIFY(modules.isValid());
    QVERIFY(testsupport::copyModulesWithout(kHelpModule, modules.path()));
    // after the start-up, which names the program's own folder
    ModuleLoader::setFolder(modules.path());

    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    QTest::keyClick(gui.menue(), Qt::Key_F1);
    QWidget *panel = gui.find<StatusBar>(QStringLiteral("osb_Statusbar"))
                         ->findChild<QWidget *>(QStringLiteral("panel3"));
    QVERIFY(panel);
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->rect().center());

    const QList<MessageBoxInfo> &boxes = MessageBoxes::shown();
    QCOMPARE(boxes.size(), 2);
    for (const MessageBoxInfo &box : boxes) {
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY2(box.text.startsWith(QStringLiteral("Das Programmmodul „Hilfe“ fehlt")),
                 qPrintable(box.text));
        QVERIFY(box.text.contains(QLatin1String(kHelpModule.file)));
    }
    QVERIFY(!gui.menue()->helpWindow());
    QVERIFY(!ModuleLoader::isLoaded(kHelpModule));

    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("40"));
    gui.enter(QStringLiteral("le_GKF_Arbeitstage"), QStringLiteral("5"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Stunden_Tag")), QStringLiteral("8,00"));
}

QTEST_MAIN(TestHelpModuleMissing)
#include "test_help_module_missing.moc"
