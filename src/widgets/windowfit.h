#pragma once

#include <QSize>

class QWidget;

// Keeps top-level windows on the available area of their screen (the screen less panels).
namespace windowfit {

// Changes a window's height by step, growing it no taller than the available area, and moves
// it up where its bottom edge would leave the area. Returns the change made.
int changeHeight(QWidget *window, int step);

// Sizes a window no larger than the available area and centres it over another window (or
// the screen), inside the area.
void placeOver(QWidget *window, const QWidget *over, QSize wanted);

} // namespace windowfit
