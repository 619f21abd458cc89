/*
 * Moves this process into new user and network namespaces, maps its own user and group into them
 * and brings the loopback device up, so that the programs it starts reach only loopback. The
 * result is a sentence for the report; when any step fails it gives the reason and whether
 * something on the real loopback answers on port 21.
 */
#include "networkisolation.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bench {

namespace {

bool writeFile(const char *path, const QByteArray &text)
{
    // Opens an existing file for writing only; the whole text must go in one write call.
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

bool loopbackUp()
{
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    // Reads the flags first, so that adding up and running keeps the others as they are.
    bool up = ::ioctl(s, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP | IFF_RUNNING;
    up = up && ::ioctl(s, SIOCSIFFLAGS, &request) == 0;
    ::close(s);
    return up;
}

bool somethingListensOnPort21()
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(21);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected =
        ::connect(s, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(s);
    return connected;
}

} // namespace

QString isolateNetwork()
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    QString failure;
    // Both in one call; the user namespace gives an unprivileged process the right to the network
    // namespace.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) {
        failure = QString::fromLocal8Bit(std::strerror(errno));
    } else {
        // the same user and group inside, so that folders and files keep their owner
        writeFile("/proc/self/setgroups", "deny");
        // Each map is one line of "inside outside count", here the same id on both sides for a
        // count of 1.
        if (!writeFile("/proc/self/uid_map",
                       QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1") ||
            !writeFile("/proc/self/gid_map",
                       QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1"))
            failure = QStringLiteral("no user mapping");
        else if (!loopbackUp())
            failure = QStringLiteral("loopback not up");
    }
    if (failure.isEmpty())
        return QStringLiteral("in a network namespace of their own, where 127.0.0.1:21 refuses");
    // A failed isolation leaves the real loopback, so port 21 is probed there to tell the report
    // whether the update check met a listener.
    if (somethingListensOnPort21())
        return QStringLiteral("no network namespace (%1), and 127.0.0.1:21 answers: the figures "
                              "include the update check talking to it")
            .arg(failure);
    return QStringLiteral("no network namespace (%1); nothing listens on 127.0.0.1:21")
        .arg(failure);
}

} // namespace bench
