#pragma once

#include "core/moduleloader.h"
#include "core/settings.h"

#include <QByteArray>
#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

class QIODevice;
struct ComposedMail;

// Everything that talks to a server (libcurl with its TLS and authentication libraries) lives in
// the module "Netzwerk", loaded by the first transfer on that transfer's thread, so that neither
// the start nor the GUI thread pays for it. The module also sets libcurl up there, once.

// The update check's connection to the update server: one login for every file it fetches,
// each reported step by step as a status line (TWebUpdate::Status codes).
class UpdateConnection
{
public:
    enum class Fetch { Ok, Failed, TooLarge, Stopped };
    struct Events
    {
        std::function<void(const QString &text, int code, int err)> status;
        std::function<void(const QString &name, qint64 pos, qint64 size)> progress;
    };

    virtual ~UpdateConnection() = default;
    // False when libcurl gave no handle.
    virtual bool ready() const = 0;
    // Fetches name from the FTP directory (at most the update component's text size) within
    // what is left of the whole check's time-out.
    virtual Fetch fetch(const QString &name, QByteArray &data) = 0;
    // Says goodbye to the server, with a short bound of its own.
    virtual void close() = 0;
};

// Files of the update server by passive FTP, one login for all of them (the wizard's signature
// and licence, the update run's files): see FtpFetch.
class FtpFiles
{
public:
    using Progress = std::function<void(qint64 received, qint64 size)>;

    virtual ~FtpFiles() = default;
    virtual QString fetch(const QString &name, QIODevice &out, qint64 maxSize, qint64 totalMs,
                          const Progress &progress) = 0;
    virtual bool stopped() const = 0;
    virtual bool tooLarge() const = 0;
};

class NetworkModule
{
public:
    virtual ~NetworkModule() = default;

    virtual std::unique_ptr<UpdateConnection> updateConnection(const UpdateServerSettings &settings,
                                                               UpdateConnection::Events events) = 0;
    virtual std::unique_ptr<FtpFiles> ftpFiles(const UpdateServerSettings &settings) = 0;
    // See FeedbackMailer::send.
    virtual QString sendMail(const MailServerSettings &server, const ComposedMail &mail,
                             QString *details) = 0;
    // Posts form data (application/x-www-form-urlencoded) to an http(s) address; the answer and
    // any failure change nothing. Bounded by the connect time-out (twice it in all).
    virtual void postForm(const QByteArray &url, const QByteArray &data, int connectTimeoutMs) = 0;
};

// the module's root object names the same id in its Q_PLUGIN_METADATA
Q_DECLARE_INTERFACE(NetworkModule, "de.pelvar.Tarvolo.Network/1.0")

inline constexpr ModuleLoader::Module kNetworkModule{"libtarvolo-network.so", "Netzwerk"};

// The module, loaded on the first call (on the calling thread); nullptr with the German message
// naming it in error when it cannot be loaded.
inline NetworkModule *networkModule(QString *error)
{
    return ModuleLoader::load<NetworkModule>(kNetworkModule, error);
}
