#pragma once

#include <QIcon>
#include <QStyle>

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

// The style's picture as an icon that asks the style for it when first drawn. The style reads
// its pictures as image files of unnamed format, which loads every image plugin to probe them:
// the menu bar asks for one in its constructor, the pages for theirs, and the start should not
// pay for pictures that no window draws yet.
QIcon styleIconWhenDrawn(QStyle::StandardPixmap which, const QStyle *style, const QWidget *widget);

// Reads a PNG file (or resource) as PNG by name and puts it into QPixmapCache under the key that
// QPixmap::load looks for first, so that a style drawing it from that file finds it there
// instead of probing every image plugin for the file's format. Should Qt ever name its entries
// otherwise, the style reads the file itself, as it would without this.
void preloadPngPixmap(const QString &file);

} // namespace look
