#include "widgets/focusexit.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace focusexit {

void finishFocused(QWidget *window)
{
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (!focused || focused->window() != window)
        return;
    // a real loss of the focus, not a copy of the exit code: every control's own rules apply
    focused->clearFocus();
    if (focused && !QApplication::focusWidget() && focused->isEnabled() && focused->isVisible())
        focused->setFocus(Qt::OtherFocusReason);
}

} // namespace focusexit
