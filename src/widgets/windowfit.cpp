#include "widgets/windowfit.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

QRect availableArea(const QWidget *window)
{
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// What the window manager adds around the client area (title bar, borders); none before the
// window is first managed.
QSize frameExtra(const QWidget *window)
{
    return window->frameGeometry().size() - window->size();
}

QMargins frameMargins(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

} // namespace

namespace windowfit {

int changeHeight(QWidget *window, int step)
{
    const QRect area = availableArea(window);
    const int before = window->height();
    int height = before + step;
    if (step > 0 && area.isValid())
        height = std::min(height, std::max(before, area.height() - frameExtra(window).height()));
    window->resize(window->width(), height);
    const int changed = window->height() - before;
    if (area.isValid()) {
        const int bottom = window->y() + frameExtra(window).height() + window->height();
        if (bottom > area.bottom() + 1) {
            const int top = area.bottom() + 1 - frameExtra(window).height() - window->height();
            window->move(window->x(), std::max(area.top(), top));
        }
    }
    return changed;
}

void placeOver(QWidget *window, const QWidget *over, QSize wanted)
{
    const QRect area = availableArea(over ? over : window);
    if (!area.isValid()) {
        window->resize(wanted);
        return;
    }
    // until the window manager has framed the window, the other window's frame is the best guess
    QMargins margins = frameMargins(window);
    if (margins.isNull() && over)
        margins = frameMargins(over);
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize size = wanted.boundedTo(area.size() - frame).expandedTo(window->minimumSize());
    QRect outer(QPoint(), size + frame);
    outer.moveCenter(over ? over->frameGeometry().center() : area.center());
    outer.moveLeft(std::clamp(outer.left(), area.left(),
                              std::max(area.left(), area.right() + 1 - outer.width())));
    outer.moveTop(std::clamp(outer.top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - outer.height())));
    // placed by its client area: before the first show a move would put the client area where
    // the frame belongs, and a title bar at the top of the screen would end up above it
    window->setGeometry(QRect(outer.topLeft() + QPoint(margins.left(), margins.top()), size));
}

} // namespace windowfit
