#include "widgets/programicon.h"

#include <QImageReader>
#include <QPixmap>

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
    QImageReader reader(QStringLiteral(":/tarvolo/tarvolo.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}
