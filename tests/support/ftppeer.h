#pragma once

#include "support/servers.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// the update server's password in the tests: 23 characters, as the real one
inline const QString kUpdatePassword = QStringLiteral("0123456789abcdefghijklm");
using Files = QList<QPair<QString, QByteArray>>;

// pyftpdlib on loopback (tests/support/ftpserver.py) serving files from a folder of its own;
// options as the script takes them ("--refuse-login", "--bare", "--greeting-delay" S).
struct FtpPeer
{
    QTemporaryDir root;
    std::unique_ptr<LoopbackServer> server;

    explicit FtpPeer(const Files &files, const QStringList &options = {})
    {
        for (const auto &[name, data] : files) {
            QFile f(root.filePath(name));
            if (f.open(QIODevice::WriteOnly))
                f.write(data);
        }
        server = std::make_unique<LoopbackServer>(QStringLiteral("ftpserver.py"),
                                                  QStringList{QStringLiteral("--root"), root.path(),
                                                              QStringLiteral("--password"),
                                                              kUpdatePassword} +
                                                      options);
    }
    // connections the server accepted so far
    int connections() const { return int(server->output().count(QStringLiteral("CONNECTED"))); }
};

} // namespace testsupport
