#pragma once

#include "core/controlfile.h"
#include "net/webupdate.h"

#include <QThread>

// An update run on its own thread: fetches the chosen files of an update over the update
// component's FTP settings, each into a temporary file in the program's folder, checks each
// size against the control file, unpacks archives, and replaces the old files, each by an
// atomic rename, only once everything is in place. A program folder that cannot be written
// (or a program the package manager installed) keeps the fetched files in the download folder
// instead. Asked to stop (requestInterruption) while fetching, it leaves the old files and no
// temporary file behind. It never touches a window: it emits its progress, and the wizard
// reads result() once the thread has finished.
class UpdateDownload : public QThread
{
    Q_OBJECT

public:
    struct Job
    {
        TWebUpdate::Settings server; // localFile: the program file
        ControlFile controlFile;
        QList<ControlFile::File> files; // the chosen ones
        QString downloadFolder;         // the user's download folder
        QString reportUrl;              // empty: no report after the run
    };
    enum class Outcome { Installed, Failed, Cancelled, KeptInDownloadFolder };
    struct Result
    {
        Outcome outcome = Outcome::Failed;
        QString message; // German, for the wizard's download page
        QString keptIn;  // the folder holding the fetched files when they were not installed
    };

    // A fetched file larger than this is refused.
    static constexpr qint64 kMaxFileSize = qint64(1) << 30;

    explicit UpdateDownload(Job job, QObject *parent = nullptr);

    const Result &result() const { return m_result; }

    // The form data posted after an update run.
    static QByteArray reportData(const ControlFile &controlFile, Outcome outcome);

Q_SIGNALS:
    void fileProgress(const QString &FileName, qint64 Pos, qint64 Size);
    void totalProgress(qint64 Pos, qint64 Size);

protected:
    void run() override;

private:
    Result download();
    void postReport(Outcome outcome);

    Job m_job;
    Result m_result;
};
