#pragma once

#include "core/controlfile.h"
#include "net/webupdate.h"

#include <QThread>

// An update run on its own thread: fetches the chosen files of an update over the update
// component's FTP settings into a stage folder in the program's folder, checks each against the
// control file's size and SHA-256, unpacks archives, checks a new program file, and installs
// everything through a journal of renames only once it is all in place. Only a control file
// signed with the build's key is installed; an unsigned update, a damaged file, a program
// folder that cannot be written or a program the package manager installed keeps the fetched
// files in the download folder instead. Asked to stop (requestInterruption), it ends within
// about a second and leaves the old files and nothing staged behind, whether or not anyone
// still waits for it. It never touches a window: it emits its progress, and the wizard reads
// result() once the thread has finished.
class UpdateDownload : public QThread
{
    Q_OBJECT

public:
    struct Job
    {
        TWebUpdate::Settings server; // localFile: the program file
        ControlFile controlFile;
        QByteArray controlData;         // its exact bytes, as signed
        QByteArray signature;           // its ".sig" file; null: none on the server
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
