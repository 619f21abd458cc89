#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextEdit;
class TWebUpdate;

// The page "Update": progress of the check's downloads, local and server version, and
// everything the check reported ("Update Info").
class Tfr_update : public QWidget
{
    Q_OBJECT

public:
    explicit Tfr_update(QWidget *parent = nullptr);

    // Makes the controls now; they are made anyway when first shown or asked for.
    Q_INVOKABLE void ensureBuilt() const;

    QWidget *p_UD_open() const
    {
        ensureBuilt();
        return m_top;
    }
    QPushButton *b_Neue_Version() const
    {
        ensureBuilt();
        return m_button;
    }
    QProgressBar *pb_Update() const
    {
        ensureBuilt();
        return m_progress;
    }
    QLineEdit *le_neue_Versionsnummer() const
    {
        ensureBuilt();
        return m_server;
    }
    QLineEdit *le_Lokalversion() const
    {
        ensureBuilt();
        return m_local;
    }
    QTabWidget *pc_Update() const
    {
        ensureBuilt();
        return m_pages;
    }
    QWidget *ts_UpdateInfo() const
    {
        ensureBuilt();
        return m_infoPage;
    }
    QTextEdit *re_UpdateInfo() const
    {
        ensureBuilt();
        return m_info;
    }

    // Update Info holds at most this many lines of one what's-new text.
    static constexpr qsizetype kMaxInfoLines = 2000;

    // Update Info: emptied, or more paragraphs, always as plain text (the lines come from a
    // server and must not be read as markup), each line visible and bounded. Several lines go
    // in as one step, at most kMaxInfoLines of them and a line saying how many were left out.
    void clearInfo();
    void appendInfo(const QString &line);
    void appendInfoLines(const QStringList &lines);

    // The update component the wizard works with, and where it reports an update run (empty:
    // nowhere). Without a component the button "Update" does nothing.
    void setUpdateComponent(std::shared_ptr<TWebUpdate> component, const QString &reportUrl);
    // Runs the update wizard, then empties Update Info.
    void b_Neue_VersionClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The controls are made when the frame is first shown or filled, not at start: the page
    // "Update" stays hidden until a check finds a new version or the user shows it.
    void build();
    QLineEdit *labelledEdit(const QString &name, const QString &label, int x);

    QWidget *m_top = nullptr;
    QPushButton *m_button = nullptr;
    QProgressBar *m_progress = nullptr;
    QLineEdit *m_server = nullptr;
    QLineEdit *m_local = nullptr;
    QTabWidget *m_pages = nullptr;
    QWidget *m_infoPage = nullptr;
    QTextEdit *m_info = nullptr;
    bool m_hasParagraph = false;
    std::shared_ptr<TWebUpdate> m_component;
    QString m_reportUrl;
};
