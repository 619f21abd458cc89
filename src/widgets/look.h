#pragma once

#include <QColor>
#include <QPalette>
#include <initializer_list>

class QWidget;

// The program's colours, one name for each, and the one way to give a control its text colour.
namespace look {

inline constexpr QColor navy(0, 0, 128);       // labels, captions, field texts, status bar
inline constexpr QColor silver(192, 192, 192); // result fields, a surcharge field set aside
inline constexpr QColor red(255, 0, 0);        // error balloon; a collapsed section with values
inline constexpr QColor darkRed(139, 0, 0);    // hints that a value is off the legal mark
inline constexpr QColor green(0, 128, 0);      // a passed check; the "valid" balloon
inline constexpr QColor orange(255, 128, 0);   // warning balloon
inline constexpr QColor grey(128, 128, 128);   // information balloon
inline constexpr QColor focusText(59, 59, 59); // a number field's text while it has the focus
inline constexpr QColor missingValue(255, 205, 155); // a vacation input that still holds zero

// Sets the colour of a control's own text. Labels and check boxes draw it in the window-text
// role; a combo box's edit part also needs Text, a push button ButtonText.
void setTextColor(QWidget *w, const QColor &color,
                  std::initializer_list<QPalette::ColorRole> roles = {QPalette::WindowText});

// Makes Tahoma 8 the font of every window, menu, box and tip, the program's font throughout.
// The pages build their controls before they hang them into a window: with one font for all,
// nothing is measured twice over when a control finds its parent. German text needs no shaping
// engine, only the font's own glyphs and kerning, so Qt is told to skip it. Called before the
// first window is made.
void useProgramFont();

} // namespace look
