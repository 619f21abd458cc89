/*
 * Holds one temporary file only by its descriptor, opened without a name where the file system
 * allows it, and written and read back through that descriptor.
 */
#include "net/modules/network/unnamedtempfile.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <unistd.h>

UnnamedTempFile::~UnnamedTempFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool UnnamedTempFile::open()
{
    const QByteArray dir = QFile::encodeName(QDir::tempPath());
    // With O_TMPFILE, the path names the directory, not a file.
    m_fd = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        // a file system without unnamed files: a named one whose name goes at once
        QByteArray name = dir + "/Tarvolo-XXXXXX.tmp";
        // The 4 keeps the ".tmp" suffix out of the part that is replaced with random characters.
        m_fd = ::mkostemps(name.data(), 4, O_CLOEXEC);
        if (m_fd >= 0)
            ::unlink(name.constData());
    }
    return m_fd >= 0;
}

bool UnnamedTempFile::write(const char *data, size_t n)
{
    while (n > 0) {
        // Loops because write may accept fewer bytes than asked; a return of 0 or less ends with
        // false.
        const ssize_t w = ::write(m_fd, data, n);
        if (w <= 0)
            return false;
        data += w;
        n -= size_t(w);
    }
    return true;
}

std::optional<QByteArray> UnnamedTempFile::readAll() const
{
    QByteArray out;
    char buffer[65536];
    off_t at = 0;
    for (;;) {
        // pread from offset 0 reads the whole file, whatever position the earlier writes left the
        // descriptor at.
        const ssize_t r = ::pread(m_fd, buffer, sizeof buffer, at);
        if (r < 0)
            return std::nullopt;
        if (r == 0)
            return out;
        out.append(buffer, r);
        at += r;
    }
}
