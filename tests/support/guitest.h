#pragma once

#include "support/servers.h"
#include "support/testsettings.h"
#include "ui/shell/startup.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

class Tf_Menue;

namespace testsupport {

// The real start-up of the program, offscreen, torn down by the destructor. While it lives, a
// message box that the test has not answered in advance (MessageBoxes::setNextAnswer or an
// answerer) fails the test instead of waiting for a click; every box is recorded in
// MessageBoxes::shown(), emptied at the start.
class Gui
{
public:
    explicit Gui(StartupSettings settings = testSettings());
    ~Gui();

    Startup &startup() { return *m_startup; }
    Tf_Menue *menue() const;

    template <typename T = QWidget> T *find(const QString &name) const
    {
        T *w = qobject_cast<T *>(findObject(name));
        if (!w)
            qWarning("no control named %s", qPrintable(name));
        return w;
    }

    // Types into a control after giving it the focus by a mouse click (as the user does).
    void typeInto(const QString &name, const QString &text, bool selectAll = true);
    // Types as a person does: into whatever has the focus, without selecting first.
    void type(const QString &text);
    // Presses a key into whatever has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Moves the focus on with Tab, as the user leaves a field.
    void pressTab();
    void click(const QString &name);
    // Types into a field after a click on it and leaves it with Tab, as the user does.
    void enter(const QString &name, const QString &text);
    // A line edit's text, or "<missing NAME>".
    QString textOf(const QString &name) const;
    // The text of the balloon beside a number field, empty while it has none.
    QString balloonText(const QString &field) const;
    // A click on a tab of the main window's page control.
    void clickTab(int index);
    // A click on the check box in a section's caption.
    void clickCaption(const QString &box);
    // Lets message boxes nobody answered come up as real modal windows, for a test that
    // drives such a box itself.
    void allowModalMessageBoxes();
    // Waits until the update check has ended (or the time-out).
    bool waitForUpdateCheck(int timeoutMs = 15000);

private:
    QObject *findObject(const QString &name) const;
    std::unique_ptr<Startup> m_startup;
    bool m_updateDone = false;
};

// The objectName of the control with the keyboard focus, empty when none has it.
QString focusName();

// Runs trigger, which opens a modal window (waiting in it, or not); check sees that window once
// it is active and laid out, and the window is closed afterwards. False when no modal window came
// within 10 s.
bool whileModal(const std::function<void()> &trigger, const std::function<void(QWidget *)> &check);

} // namespace testsupport
