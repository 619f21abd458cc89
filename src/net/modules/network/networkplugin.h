#pragma once

#include "net/networkmodule.h"

#include <QObject>

// The network module's root object: libcurl behind the interface the transfers without
// windows use. Made by the first thread that needs the network, which sets libcurl up here.
class NetworkPlugin : public QObject, public NetworkModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "de.pelvar.Tarvolo.Network/1.0")
    Q_INTERFACES(NetworkModule)

public:
    NetworkPlugin();

    std::unique_ptr<UpdateConnection> updateConnection(const UpdateServerSettings &settings,
                                                       UpdateConnection::Events events) override;
    std::unique_ptr<FtpFiles> ftpFiles(const UpdateServerSettings &settings) override;
    QString sendMail(const MailServerSettings &server, const ComposedMail &mail,
                     QString *details) override;
    void postForm(const QByteArray &url, const QByteArray &data, int connectTimeoutMs) override;
};
