/*
 * Runs the program's real start-up offscreen and drives its windows as a user would, with key
 * presses and mouse clicks sent through QTest. The constructor installs a fallback that fails the
 * test on any message box nobody answered, then builds the Startup and waits for the main window
 * to become active. The destructor drops the Startup before it removes that fallback. Controls are
 * looked up by object name under the main window and the three other windows Startup holds, and
 * parts built on demand are built when a lookup misses. whileModal polls for a modal window opened
 * by a trigger, hands it to a check and closes it.
 */
#include "support/guitest.h"

#include "ui/about/about_dlg.h"
#include "ui/shell/dbm_f.h"
#include "ui/shell/menue_f.h"
#include "ui/update/uselcomp.h"
#include "widgets/balloon.h"
#include "widgets/messageboxes.h"
#include "widgets/numberedit.h"
#include "widgets/sectionbox.h"
#include "widgets/tabpager.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>

namespace testsupport {

namespace {

// The way out of a box nobody expected: its cancelling button where it has one.
QMessageBox::StandardButton failUnexpectedBox(const MessageBoxInfo &info)
{
    const QByteArray what =
        QStringLiteral("unexpected message box \"%1\": %2").arg(info.caption, info.text).toUtf8();
    // qFail records the failure but returns, so a button must still be given back for the box's
    // caller to go on; cancelling answers are tried before Ok.
    QTest::qFail(what.constData(), __FILE__, __LINE__);
    for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
        if (info.buttons.testFlag(b))
            return b;
    // Reached only when the box offers none of the three buttons.
    return QMessageBox::NoButton;
}

} // namespace

QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

Gui::Gui(StartupSettings settings)
{
    MessageBoxes::clearShown();
    // Set before create(), so a box raised during start-up already fails the test instead of
    // waiting for a click.
    MessageBoxes::setFallback(failUnexpectedBox);
    m_startup = std::make_unique<Startup>(std::move(settings));
    // The context object is the Startup itself, so the lambda can no longer run once the
    // destructor has reset m_startup.
    QObject::connect(m_startup.get(), &Startup::updateCheckFinished, m_startup.get(),
                     [this] { m_updateDone = true; });
    m_startup->create();
    QVERIFY2(QTest::qWaitForWindowActive(m_startup->f_Menue()), "main window not active");
}

Gui::~Gui()
{
    // The Startup goes first, so boxes raised while it is torn down still meet the failing
    // fallback.
    m_startup.reset();
    MessageBoxes::setFallback({});
}

void Gui::allowModalMessageBoxes()
{
    MessageBoxes::setFallback({});
}

Tf_Menue *Gui::menue() const
{
    return m_startup->f_Menue();
}

QObject *Gui::findObject(const QString &name) const
{
    // Windows not created yet are null and skipped.
    const QList<QWidget *> roots = {m_startup->f_Menue(), m_startup->dlg_about(),
                                    m_startup->f_dbm(), m_startup->selcomp()};
    const auto search = [&]() -> QObject * {
        for (QWidget *root : roots) {
            if (!root)
                continue;
            if (root->objectName() == name)
                return root;
            if (QObject *o = root->findChild<QObject *>(name))
                return o;
        }
        return nullptr;
    };
    if (QObject *o = search())
        return o;
    // a control of a part not built yet (a page, a frame): the parts are built, as the program
    // builds one when anything first asks for one of its controls
    bool built = false;
    for (QWidget *root : roots) {
        if (!root)
            continue;
        for (QWidget *part : root->findChildren<QWidget *>()) {
            // Checked first because invokeMethod on a widget without the method only warns and
            // returns false.
            if (part->metaObject()->indexOfMethod("ensureBuilt()") >= 0)
                built = QMetaObject::invokeMethod(part, "ensureBuilt") || built;
        }
    }
    return built ? search() : nullptr;
}

void Gui::typeInto(const QString &name, const QString &text, bool selectAll)
{
    QWidget *w = find(name);
    QVERIFY2(w, qPrintable(name));
    if (!w->hasFocus()) {
        w->setFocus(Qt::MouseFocusReason);
        // Delivers the focus change before the first key, so the control's focus-in handling has
        // run.
        QCoreApplication::processEvents();
    }
    if (selectAll)
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, text);
}

void Gui::type(const QString &text)
{
    // key by key to wherever the focus is now, so a key that moves the focus shows
    for (QChar c : text) {
        QWidget *w = QApplication::focusWidget();
        QVERIFY2(w, "nothing has the focus");
        QTest::keyClick(w, c.toLatin1());
    }
}

void Gui::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *w = QApplication::focusWidget();
    QVERIFY2(w, "nothing has the focus");
    QTest::keyClick(w, key, modifiers);
}

void Gui::pressTab()
{
    QWidget *w = QApplication::focusWidget();
    QVERIFY2(w, "nothing has the focus");
    QTest::keyClick(w, Qt::Key_Tab);
}

void Gui::click(const QString &name)
{
    auto *b = find<QAbstractButton>(name);
    QVERIFY2(b, qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
}

void Gui::enter(const QString &name, const QString &text)
{
    typeInto(name, text);
    pressTab();
}

QString Gui::textOf(const QString &name) const
{
    auto *e = find<QLineEdit>(name);
    // A placeholder instead of an empty string, so a failed QCOMPARE names the missing control.
    return e ? e->text() : QStringLiteral("<missing %1>").arg(name);
}

QString Gui::balloonText(const QString &field) const
{
    const Balloon *b = BalloonService::balloonOf(find<NumberEdit>(field));
    return b ? b->balloonText() : QString();
}

void Gui::clickTab(int index)
{
    auto *pager = find<TabPager>(QStringLiteral("stp_Gesamt"));
    QVERIFY(pager);
    QTest::mouseClick(pager->tabBar(), Qt::LeftButton, {},
                      pager->tabBar()->tabRect(index).center());
    // Fails the test when the click did not switch the page.
    QCOMPARE(pager->currentIndex(), index);
}

void Gui::clickCaption(const QString &box)
{
    auto *b = find<SectionBox>(box);
    QVERIFY2(b, qPrintable(box));
    QTest::mouseClick(b, Qt::LeftButton, {}, b->checkBoxRect().center());
}

bool Gui::waitForUpdateCheck(int timeoutMs)
{
    // m_updateDone is set by the connection made in the constructor; qWaitFor keeps processing
    // events meanwhile.
    return QTest::qWaitFor([this] { return m_updateDone; }, timeoutMs);
}

bool whileModal(const std::function<void()> &trigger, const std::function<void(QWidget *)> &check)
{
    bool seen = false;
    // A timer and not a direct check, because trigger may block in the modal window's own event
    // loop, where the timer still fires every 20 ms.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || seen)
            return;
        // Set before any wait, because the waits below process events and the timer fires again
        // inside them.
        seen = true;
        if (!QTest::qWaitForWindowActive(modal))
            qWarning("%s not active", qPrintable(modal->objectName()));
        // the first layout pass and the window manager's placement come after the show
        QTest::qWait(50);
        check(modal);
        // Closing ends the modal run, so a trigger that blocked in it returns.
        modal->close();
    });
    poll.start(20);
    trigger();
    // True at once when the check already ran inside a blocking trigger; otherwise waits up to 10
    // s.
    const bool came = QTest::qWaitFor([&] { return seen; }, 10000);
    poll.stop();
    return came;
}

} // namespace testsupport
