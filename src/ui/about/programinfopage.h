#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTextBrowser;

// What the about dialog shows of the program, built by the main window (p_About,
// p_StringListAbout) and handed over as one value.
struct ProgramInfo
{
    QString programName; // the executable's file name, without folder
    QString version;     // the status bar's version text ("Version: 1.0.0.0")
    QStringList modules; // the module list of the feedback page
    QString description; // the program description
};

// The page "Über das Programm": icon, product label, version, maker and the description. Its
// controls are made when the dialog first fills or shows it, not with the dialog at start.
class ProgramInfoPage : public QWidget
{
    Q_OBJECT

public:
    explicit ProgramInfoPage(QWidget *parent = nullptr);

    // Makes the controls now; they are made anyway when first shown or asked for.
    Q_INVOKABLE void ensureBuilt() const;

    // Product label, version and description from info.
    void setInfo(const ProgramInfo &info);

    QLabel *ProgramIcon() const
    {
        ensureBuilt();
        return m_icon;
    }
    QLabel *l_ProductName() const
    {
        ensureBuilt();
        return m_productName;
    }
    QLabel *l_Version() const
    {
        ensureBuilt();
        return m_version;
    }
    QLabel *Copyright() const
    {
        ensureBuilt();
        return m_copyright;
    }
    QLabel *Comments() const
    {
        ensureBuilt();
        return m_comments;
    }
    QTextBrowser *re_Kommentar() const
    {
        ensureBuilt();
        return m_kommentar;
    }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();

    QLabel *m_icon = nullptr;
    QLabel *m_productName = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_copyright = nullptr;
    QLabel *m_comments = nullptr;
    QTextBrowser *m_kommentar = nullptr;
};
