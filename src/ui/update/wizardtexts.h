#pragma once

#include <QString>

// The texts of the update wizard, one per place it shows them.
struct TWebUpdateWizardLanguage
{
    QString Welcome;
    QString StartButton;
    QString NextButton;
    QString ExitButton;
    QString RestartButton;
    QString CancelButton;
    QString FailedDownload;
    QString GetUpdateButton;
    QString NewVersionFound;
    QString NewVersion;
    QString NoNewVersionAvail;
    QString NewVersionAvail;
    QString CurrentVersion;
    QString NoFilesFound;
    QString NoUpdateOnServer;
    QString CannotConnect;
    QString WhatsNew;
    QString License;
    QString AcceptLicense;
    QString NotAcceptLicense;
    QString ComponentsAvail;
    QString DownloadingFiles;
    QString CurrentProgress;
    QString TotalProgress;
    QString UpdateComplete;
    QString RestartInfo;
    QString WhatsNewPopup;
    QString LicensePopup;
};

// The German texts (wuw_Deutsch), as the wizard shows them.
const TWebUpdateWizardLanguage &wuw_Deutsch();
