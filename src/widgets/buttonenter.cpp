/*
 * Installs one application-wide key filter per window that turns a plain Return or Enter on a
 * non-auto-default push button of that window into a click; the filter is a child of the window
 * and goes with it.
 */
#include "widgets/buttonenter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

void ButtonEnter::install(QWidget *window)
{
    new ButtonEnter(window);
}

ButtonEnter::ButtonEnter(QWidget *window) : QObject(window), m_window(window)
{
    // on the application, so that buttons added to the window later are covered too
    qApp->installEventFilter(this);
}

bool ButtonEnter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || button->autoDefault() || button->window() != m_window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // KeypadModifier is the only modifier allowed, so keypad Enter counts while Shift+Return
    // passes through.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    if (!key->isAutoRepeat() && button->isEnabled())
        button->click();
    // Auto-repeats and disabled buttons are still consumed, so Enter never reaches the window from
    // this button.
    return true;
}
