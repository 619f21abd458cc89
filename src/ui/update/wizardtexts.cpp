/*
 * Supplies the German text set for the update wizard as one function-local constant, built on the
 * first call and returned by reference so that every caller shares the same strings.
 */
#include "ui/update/wizardtexts.h"

const TWebUpdateWizardLanguage &wuw_Deutsch()
{
    // Designated initialisers must follow the member order of TWebUpdateWizardLanguage, and a
    // member left out stays an empty QString. Static local initialisation runs once even when
    // first calls come from several threads. RestartInfo carries an embedded newline, so a label
    // shows it over two lines.
    static const TWebUpdateWizardLanguage texts{
        .Welcome = QStringLiteral("Klicken Sie auf Start, um die Updateprüfung zu beginnen..."),
        .StartButton = QStringLiteral("Start"),
        .NextButton = QStringLiteral("Weiter"),
        .ExitButton = QStringLiteral("Schließen"),
        .RestartButton = QStringLiteral("Neu starten"),
        .CancelButton = QStringLiteral("Abbrechen"),
        .FailedDownload = QStringLiteral("Das Herunterladen von Updates ist fehlgeschlagen"),
        .GetUpdateButton = QStringLiteral("Weiter"),
        .NewVersionFound = QStringLiteral("Eine neuere Version wurde gefunden"),
        .NewVersion = QStringLiteral("Neue Version"),
        .NoNewVersionAvail = QStringLiteral("Keine neue Version ist verfügbar"),
        .NewVersionAvail = QStringLiteral("Eine neue Version ist verfügbar"),
        .CurrentVersion = QStringLiteral("Ihre Version"),
        .NoFilesFound = QStringLiteral("Auf dem Server wurden keine Dateien gefunden"),
        .NoUpdateOnServer = QStringLiteral("Es ist kein Update auf dem Server vorhanden..."),
        .CannotConnect =
            QStringLiteral("Die Verbindung zum Server konnte nicht hergestellt werden"),
        .WhatsNew = QStringLiteral("Was ist neu?"),
        .License = QStringLiteral("Lizenzvereinbarung"),
        .AcceptLicense = QStringLiteral("Ich akzeptiere die Vereinbarung"),
        .NotAcceptLicense = QStringLiteral("Ich lehne die Vereinbarung ab"),
        .ComponentsAvail = QStringLiteral("Verfügbare Anwendungskomponenten"),
        .DownloadingFiles = QStringLiteral("Lade Dateien"),
        .CurrentProgress = QStringLiteral("Dateidownload:"),
        .TotalProgress = QStringLiteral("Gesamter Updateverlauf:"),
        .UpdateComplete =
            QStringLiteral("Das Herunterladen von Updates ist komplett abgeschlossen!"),
        .RestartInfo = QStringLiteral("Bestätigen Sie den Neustart,\num das Updateprogramm zu "
                                      "starten."),
        .WhatsNewPopup = QStringLiteral("Öffnen mit Notepad"),
        .LicensePopup = QStringLiteral("Öffnen mit Notepad"),
    };
    // The reference points at the static object, so it stays valid until the program exits and no
    // strings are copied per call.
    return texts;
}
