#pragma once

#include "core/controlfile.h"
#include "net/webupdate.h"

#include <QStringList>
#include <QThread>
#include <optional>

// The update wizard's check, on its own thread: asks the update component (a copy of its
// settings, so the start-up check may still run) whether a newer version exists, with the
// program's folder as the working folder, and fetches the control file's signature and the
// licence text the control file names.
// It never touches a window; the wizard reads result() once the thread has finished.
class UpdateWizardCheck : public QThread
{
    Q_OBJECT

public:
    enum class Answer { CannotConnect, NoNewVersion, NewVersion };
    struct Result
    {
        Answer answer = Answer::CannotConnect;
        QString localVersion;
        std::optional<ControlFile> controlFile;
        QStringList whatsNew;
        QString license;
        QString licenseError;   // why the named licence text could not be fetched
        QString failure;        // the component's last failure line
        QByteArray controlData; // the control file's exact bytes
        QByteArray signature;   // its ".sig" file; null when the server has none
    };

    explicit UpdateWizardCheck(TWebUpdate::Settings settings, QObject *parent = nullptr);

    // Valid once finished() has been emitted.
    const Result &result() const { return m_result; }

protected:
    void run() override;

private:
    TWebUpdate::Settings m_settings;
    Result m_result;
};
