#include "widgets/programicon.h"

#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void initProgramIconResource()
{
    // the library is static: without this the linker drops the resource
    Q_INIT_RESOURCE(programicon);
}

QIcon programIcon()
{
    static const bool initialised = (initProgramIconResource(), true);
    Q_UNUSED(initialised);
    // named as PNG (built into Qt): a picture of unnamed format is probed by every image plugin,
    // which loads them all at start
    // read once: the main window, the help window and the about dialog all show it
    static const QString key = QStringLiteral("tarvolo-program-icon");
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        QImageReader reader(QStringLiteral(":/tarvolo/tarvolo.png"), "png");
        reader.setAutoDetectImageFormat(false);
        picture = QPixmap::fromImage(reader.read());
        QPixmapCache::insert(key, picture);
    }
    return QIcon(picture);
}
