#pragma once

#include <QIcon>

// The small pictures painted for the picture buttons, one function for each, so a picture looks
// the same wherever its button stands.
namespace look {

// A board with a sheet of paper and a clip: copy to the clipboard.
QIcon clipboardIcon();
// A printer with a printed sheet coming out at the front.
QIcon printerIcon();
// A calendar sheet with one red holiday.
QIcon holidayCalendarIcon();
// A green plus sign.
QIcon plusIcon();

} // namespace look
