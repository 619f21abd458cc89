#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>

class MailClient;
class MailMessage;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// What the page "Fehler/Wunsch" needs of the dialog around it.
class FeedbackContext
{
public:
    virtual ~FeedbackContext() = default;
    virtual QString screenshotPath() const = 0; // e_Bildverzeichnis; empty before the first
    virtual void showScreenshotPage() = 0;      // selects "Bildschirmfoto" (a page change)
    virtual QString productName() const = 0;    // caption of l_ProductName
    virtual QString versionLabel() const = 0;   // caption of l_Version
};

// The page "Fehler/Wunsch": a wish or an error report by mail to the maker. Its controls are
// built when the page is first shown or first reached through an accessor, not with the dialog
// at program start.
class FeedbackPage : public QWidget
{
    Q_OBJECT

public:
    explicit FeedbackPage(FeedbackContext &context, QWidget *parent = nullptr);

    // The mail client and message of the component container, which outlives the page.
    void setMailComponents(MailClient *client, MailMessage *message);
    // The program fields and the module list as the status bar panel "Info" fills them before
    // every opening; kept for the controls until they are built.
    void setProgramFields(const QString &name, const QString &version, const QStringList &modules);

    QLineEdit *le_Programmname() { return built().m_programmname; }
    QLineEdit *le_Programmversion() { return built().m_programmversion; }
    QComboBox *cb_Modul() { return built().m_modul; }
    QRadioButton *rb_Wunsch() { return built().m_wunsch; }
    QRadioButton *rb_Fehler() { return built().m_fehler; }
    QCheckBox *cb_Bildschirmfoto() { return built().m_bildschirmfoto; }
    QLineEdit *le_eigene_mail() { return built().m_eigeneMail; }
    QLabel *l_Beschreibung() { return built().m_beschreibungLabel; }
    QPlainTextEdit *m_Beschreibung() { return built().m_beschreibung; }
    QPushButton *b_Versenden() { return built().m_versenden; }

    // Whether the controls exist yet.
    bool isBuilt() const { return m_versenden != nullptr; }
    // The subject as the page stands: kind, product, version and module.
    QString mailSubject();

public Q_SLOTS:
    void rb_WunschClick();
    void rb_FehlerClick();
    void cb_BildschirmfotoClick();
    void b_VersendenClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    FeedbackPage &built();
    void build();
    QFrame *buildProgramInfos();
    QFrame *buildArt();
    QFrame *buildModul();
    QFrame *buildVersenden();
    void composeMessage();

    FeedbackContext &m_context;
    MailClient *m_client = nullptr;
    MailMessage *m_message = nullptr;
    struct ProgramFields
    {
        QString name;
        QString version;
        QStringList modules;
    };
    std::optional<ProgramFields> m_programFields; // given before the controls existed
    QLineEdit *m_programmname = nullptr;
    QLineEdit *m_programmversion = nullptr;
    QRadioButton *m_wunsch = nullptr;
    QRadioButton *m_fehler = nullptr;
    QCheckBox *m_bildschirmfoto = nullptr;
    QComboBox *m_modul = nullptr;
    QLineEdit *m_eigeneMail = nullptr;
    QLabel *m_beschreibungLabel = nullptr;
    QPlainTextEdit *m_beschreibung = nullptr;
    QPushButton *m_versenden = nullptr;
};
