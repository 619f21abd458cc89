#include "core/moduleloader.h"
#include "support/guitest.h"
#include "support/modulecopy.h"
#include "ui/shell/menue_f.h"
#include "widgets/messageboxes.h"
#include "widgets/printing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using testsupport::Gui;

// The program with every module but printing: the printer button and Ctrl+P say which module
// is missing instead of showing the preview, and the rest of the program works. Its own
// process, so the module was never loaded.
class TestPrintModuleMissing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { testsupport::pinGermanLocale(); }
    void print_requests_name_the_missing_module_and_the_pages_compute();
};

void TestPrintModuleMissing::print_requests_name_the_missing_module_and_the_pages_compute()
{
    Gui gui(testsupport::quietSettings());
    QTemporaryDir modules;
    QVERIFY(modules.isValid());
    QVERIFY(testsupport::copyModulesWithout(kPrintModule, modules.path()));
    // after the start-up, which names the program's own folder
    ModuleLoader::setFolder(modules.path());

    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    gui.click(QStringLiteral("sb_GKF_Drucken"));
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    gui.find<QLineEdit>(QStringLiteral("le_GKF_Wochenstunden"))->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);

    const QList<MessageBoxInfo> &boxes = MessageBoxes::shown();
    QCOMPARE(boxes.size(), 2);
    for (const MessageBoxInfo &box : boxes) {
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY2(box.text.startsWith(QStringLiteral("Das Programmmodul „Drucken“ fehlt")),
                 qPrintable(box.text));
        QVERIFY(box.text.contains(QLatin1String(kPrintModule.file)));
    }
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!ModuleLoader::isLoaded(kPrintModule));

    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), QStringLiteral("40"));
    gui.enter(QStringLiteral("le_GKF_Arbeitstage"), QStringLiteral("5"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Stunden_Tag")), QStringLiteral("8,00"));
}

QTEST_MAIN(TestPrintModuleMissing)
#include "test_print_module_missing.moc"
