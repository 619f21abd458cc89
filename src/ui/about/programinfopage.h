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

// The page "Über das Programm": icon, product label, version, maker and the description.
class ProgramInfoPage : public QWidget
{
    Q_OBJECT

public:
    explicit ProgramInfoPage(QWidget *parent = nullptr);

    // Product label, version and description from info.
    void setInfo(const ProgramInfo &info);

    QLabel *ProgramIcon() const { return m_icon; }
    QLabel *l_ProductName() const { return m_productName; }
    QLabel *l_Version() const { return m_version; }
    QLabel *Copyright() const { return m_copyright; }
    QLabel *Comments() const { return m_comments; }
    QTextBrowser *re_Kommentar() const { return m_kommentar; }

private:
    QLabel *m_icon;
    QLabel *m_productName;
    QLabel *m_version;
    QLabel *m_copyright;
    QLabel *m_comments;
    QTextBrowser *m_kommentar;
};
