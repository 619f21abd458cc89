#pragma once

class QWidget;

// Leaving the focused control as the user leaves it, for actions that read the page while the
// user is still typing (printing): the control's exit rules run, as after a Tab.
namespace focusexit {

// The control of window that has the focus loses it, so its exit rules run (a number field
// formats and checks its text, a date field completes a short year), and gets it back unless
// those rules moved it elsewhere. Nothing happens when no control of window has the focus.
void finishFocused(QWidget *window);

} // namespace focusexit
