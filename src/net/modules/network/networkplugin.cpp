/*
 * Implements NetworkModule by handing each request to the libcurl-based code: each call makes a
 * fresh UpdateSession or CurlFtpFiles and passes ownership to the caller, while mail and form
 * posts go to free functions.
 */
#include "net/modules/network/networkplugin.h"

#include "net/modules/network/curlftpfiles.h"
#include "net/modules/network/curlsetup.h"
#include "net/modules/network/formpost.h"
#include "net/modules/network/smtpsend.h"
#include "net/modules/network/updatesession.h"

NetworkPlugin::NetworkPlugin()
{
    // on the loading thread: the update check's, the wizard's or the mail's worker
    initCurlOnce();
}

std::unique_ptr<UpdateConnection>
NetworkPlugin::updateConnection(const UpdateServerSettings &settings,
                                UpdateConnection::Events events)
{
    return std::make_unique<UpdateSession>(settings, std::move(events));
}

std::unique_ptr<FtpFiles> NetworkPlugin::ftpFiles(const UpdateServerSettings &settings)
{
    return std::make_unique<CurlFtpFiles>(settings);
}

QString NetworkPlugin::sendMail(const MailServerSettings &server, const ComposedMail &mail,
                                QString *details)
{
    return smtpSend(server, mail, details);
}

// The global qualifier reaches the free function rather than this member of the same name.
void NetworkPlugin::postForm(const QByteArray &url, const QByteArray &data, int connectTimeoutMs)
{
    ::postForm(url, data, connectTimeoutMs);
}
