#include "widgets/windowfit.h"

#include <QGuiApplication>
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
    QSize frame = frameExtra(window);
    if (frame.isNull() && over)
        frame = frameExtra(over);
    const QSize size = wanted.boundedTo(area.size() - frame).expandedTo(window->minimumSize());
    window->resize(size);
    QRect outer(QPoint(), size + frame);
    outer.moveCenter(over ? over->frameGeometry().center() : area.center());
    outer.moveLeft(std::clamp(outer.left(), area.left(),
                              std::max(area.left(), area.right() + 1 - outer.width())));
    outer.moveTop(std::clamp(outer.top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - outer.height())));
    window->move(outer.topLeft());
}

} // namespace windowfit
