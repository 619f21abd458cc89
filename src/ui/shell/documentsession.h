#pragma once

#include "core/businessyear.h"
#include "core/documenttemplates.h"
#include "core/recentfiles.h"
#include "core/recoverycopy.h"
#include "core/recoverytimer.h"
#include "core/settings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class DowntimePage;
class HourlyRatePage;
class VacationPage;
class MainMenuBar;
class QWidget;

// The calculator pages a document fills, one employee at a time.
struct DocumentPages
{
    DowntimePage *downtime;
    HourlyRatePage *hourly;
    VacationPage *vacation;
};

// The business year behind the main window: its file, its employees (the pages show one of them,
// the others are kept as their pages' content), whether the user changed it, the questions
// before anything is lost, and the recovery copy while it has unsaved changes.
//
// Besides the documents the user saves, the recent-files list and the recovery copy are all that
// Tarvolo keeps outside the window.
class DocumentSession : public QObject
{
    Q_OBJECT

public:
    DocumentSession(const StartupSettings &settings, DocumentPages pages, MainMenuBar *menu,
                    QWidget *window);
    ~DocumentSession() override;

    // The company page, once there is one: content hands out what it holds (saved with the
    // document, compared to tell the user's changes), restore shows a document's. Set before
    // start().
    void setCompanyPage(std::function<PageContent()> content,
                        std::function<void(const PageContent &)> restore);

    // Once the windows exist: takes the fresh pages as the templates of a new employee, offers
    // a copy a crashed program left, then opens the file of the command line.
    void start();

    // The document as it stands, the employee shown included.
    BusinessYear businessYear() const;
    int currentEmployee() const { return m_current; }
    QString currentEmployeeName() const;
    QString filePath() const { return m_path; }
    bool isModified() const { return m_modified; }
    int calculationYear() const { return m_document.year; }
    // A new calculation: entering "Urlaub" ends its period on 31.12. of the calculation year.
    // A period that was opened, recovered or saved keeps its date.
    bool setsVacationEnd() const;

    // The user's commands.
    void newDocument();
    void openChosen();
    void open(const QString &path);
    bool save();
    bool saveAs();
    void chooseEmployee(int index);
    void addEmployee();
    void renameEmployee();
    void removeEmployee();
    void chooseYear(int year);

    // Before the document goes (new, open, quit, close): asks whether to save a changed one.
    // true: go on.
    bool askToKeepChanges();
    // What the user typed up to now counts as the user's change (before the program acts).
    void noteUserChanges();
    // What the program changed on the pages by itself (a page change, a hand-over between pages)
    // is no change of the user's.
    void acceptProgramChanges();
    // The program ends normally: its recovery copy goes.
    void endNormally();

Q_SIGNALS:
    // The employees or their names changed, or another one is shown; the document as it stands.
    void employeesChanged(const BusinessYear &year);
    // The pages show another employee or document: the window does what entering the page does.
    void pagesRestored();
    void calculationYearChanged(int year);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The pages' inputs (periods and calendar included): what the user can change.
    // shownOnly: the pages not shown as last seen (after a keystroke or a click).
    QList<PageContent> typedInputs(bool shownOnly = false) const;
    Employee shownEmployee() const;
    Employee freshEmployee(const QString &name) const;
    // What a new employee's pages start with: each page as first built. A page not built yet
    // is built when its part is first asked for.
    const DocumentTemplates &templates() const;
    void storeShownEmployee();
    void showEmployee(int index);
    // Shows a whole document; keepsEnd: its vacation periods keep their dates.
    void showDocument(const BusinessYear &year, const QString &path, bool modified, bool keepsEnd);
    BusinessYear freshDocument() const;
    void checkForUserChange(bool shownOnly = false);
    void setModified(bool modified);
    void updateTitle();
    void updateEmployees();
    void updateRecentFiles();
    // Opens without asking: a bad file leaves the window as it was.
    void load(const QString &path);
    bool writeTo(const QString &path);
    void writeRecoveryCopy();
    void offerRecoveryCopy();
    QString documentName() const;
    QString proposedFolder() const;

    const StartupSettings &m_settings;
    DocumentPages m_pages;
    MainMenuBar *m_menu;
    QWidget *m_window;
    std::function<PageContent()> m_companyContent;
    std::function<void(const PageContent &)> m_companyRestore;
    mutable DocumentTemplates m_templates;
    BusinessYear m_document; // the employee shown is kept by the pages themselves
    QList<bool> m_keepsEnd;  // per employee: its vacation period keeps its end date
    int m_current = 0;
    QString m_path;
    bool m_modified = false;
    bool m_restoring = false;
    bool m_checkPending = false;
    QList<PageContent> m_seen; // the inputs as last seen, to tell a change by the user
    RecoveryCopy m_recovery;
    RecoveryTimer m_recoveryTimer;
    RecentFiles m_recent;
};
