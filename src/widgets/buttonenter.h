#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Enter on a focused push button presses it, as Space does. Dialogs do that by themselves
// (their buttons are auto-default); in a main window Qt leaves Enter to the window.
class ButtonEnter : public QObject
{
public:
    // For every push button of window, also those it gets later; lives as long as window.
    static void install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ButtonEnter(QWidget *window);

    QPointer<QWidget> m_window;
};
