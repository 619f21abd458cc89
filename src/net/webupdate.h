#pragma once

#include "core/controlfile.h"
#include "core/settings.h"

#include <QString>
#include <QStringList>
#include <functional>

class UpdateConnection;

// The update component: asks the update server by passive FTP whether a newer version of the
// program exists. No windows here; its events are raised on the calling thread, step by step.
// The connection itself comes from the network module, loaded by the first check on the
// check's own thread.
class TWebUpdate
{
public:
    using Settings = UpdateServerSettings;

    // What a status line is about (StatusCode).
    enum Status {
        Connecting = 1,
        Connected,
        LoggedIn,
        Downloading,
        Downloaded,
        VersionCompare,
        Verdict,
        Failed,
        Disconnected,
    };

    // Control file and what's-new text larger than this are refused.
    static constexpr qint64 kMaxTextSize = 1024 * 1024;

    explicit TWebUpdate(Settings settings);
    ~TWebUpdate();
    TWebUpdate(const TWebUpdate &) = delete;
    TWebUpdate &operator=(const TWebUpdate &) = delete;

    const Settings &settings() const { return m_settings; }

    // True when the control file announces something newer than the program file (and, for an
    // update that lists files, at least one of them is still missing here). InitPath makes the
    // program's folder the working folder first.
    bool NewVersionAvailable(bool InitPath);
    // The control file the last NewVersionAvailable read; none when it could not be fetched or
    // read.
    const std::optional<ControlFile> &controlFile() const { return m_controlFile; }
    // Its exact bytes, as its signature covers them.
    const QByteArray &controlFileData() const { return m_controlData; }

    // The version-compare status line.
    static QString versionCompareLine(const QString &path, const QString &local,
                                      const QString &announcedText, const QString &announced);

    std::function<void(TWebUpdate *Sender, const QString &StatusStr, int StatusCode, int ErrCode)>
        OnStatus;
    std::function<void(TWebUpdate *Sender, const QString &FileName, int Pos, int Size)>
        OnFileProgress;
    // Text belongs to the component and is gone when the handler returns; Res is not read.
    std::function<void(TWebUpdate *Sender, QStringList &Text, int &Res)> OnDownloadedWhatsNew;
    // The answer of NewVersionAvailable, raised as soon as it is known: before the component
    // takes its leave of the server, so a server slow to answer QUIT does not hold it back.
    std::function<void(TWebUpdate *Sender, bool NewVersion)> OnAnswer;

private:
    // moduleError: why there is no session (the network module could not be loaded)
    bool ask(UpdateConnection *session, const QString &moduleError, const QString &localFile);
    // Every status line is shown as it stands: server text in it is made visible and bounded.
    void status(const QString &text, Status code, int err = 0);

    Settings m_settings;
    std::optional<ControlFile> m_controlFile;
    QByteArray m_controlData;
};
