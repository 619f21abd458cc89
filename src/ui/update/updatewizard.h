#pragma once

#include "net/updatedownload.h"
#include "net/updatewizardcheck.h"

#include <QDialog>
#include <functional>
#include <memory>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TWebUpdate;

// The update wizard (wuw_Verbinder): start, version, what's new, licence, components, download
// and completion, each page shown only when it applies. The check and the download run on
// threads of their own; the window only shows what they report and never waits for them:
// closing it asks a running worker to stop and leaves it to end and clean up by itself.
// Every page has a way out ("Abbrechen"), and the pages after the version a way back.
class TWUWIZ : public QDialog
{
    Q_OBJECT

public:
    enum Page {
        PageStart,
        PageVersion,
        PageWhatsNew,
        PageLicense,
        PageComponents,
        PageDownload,
        PageComplete
    };

    // Works with the update component's settings; reportUrl (may be empty: no report) receives
    // the form post after an update run.
    TWUWIZ(const TWebUpdate &component, QString reportUrl, QWidget *parent = nullptr);
    ~TWUWIZ() override;

    Page page() const;

    // Starts the new program file and ends the running program; tests see the command instead.
    using Restarter = std::function<void(const QString &program)>;
    static void setRestarter(Restarter restarter);
    // Opens a text file in the desktop's text editor; tests see the file instead.
    using TextOpener = std::function<void(const QString &file)>;
    static void setTextOpener(TextOpener opener);

public Q_SLOTS:
    void reject() override;

private:
    QWidget *addPage(Page page, const QString &name);
    QPlainTextEdit *textView(const QString &name, const QString &popup);
    void showPage(Page page, bool forward = true);
    void buttonClicked();
    void backClicked();
    void startCheck();
    void checkFinished();
    void afterVersion();
    void afterWhatsNew();
    void afterLicense();
    void startDownload();
    void downloadFinished();
    void updateButtons();
    void openInEditor(const QString &text);
    void stopWorker();
    void setServerText(QPlainTextEdit *view, const QString &text);

    TWebUpdate::Settings m_settings;
    QString m_reportUrl;
    UpdateWizardCheck::Result m_check;
    QThread *m_worker = nullptr; // the running check or download; no parent
    bool m_cancelling = false;
    bool m_finished = false; // the button closes the wizard

    QStackedWidget *m_pages;
    QLabel *m_heading;
    QPushButton *m_button;
    QPushButton *m_back;
    QPushButton *m_cancel;
    QLabel *m_connecting;
    QList<Page> m_history; // the pages before the current one, for "Zurück"
    QLabel *m_versionText;
    QLabel *m_newVersion;
    QLabel *m_currentVersion;
    QLabel *m_versionDetail;
    QPlainTextEdit *m_whatsNew;
    QPlainTextEdit *m_license;
    QRadioButton *m_accept;
    QRadioButton *m_decline;
    QListWidget *m_components;
    QLabel *m_componentsText;
    QProgressBar *m_current;
    QProgressBar *m_total;
    QLabel *m_downloadText;
    QLabel *m_restartInfo;
};
