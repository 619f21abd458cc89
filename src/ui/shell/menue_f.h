#pragma once

#include "core/settings.h"
#include "ui/about/programinfopage.h"
#include "widgets/inputcheck.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class CompanyPage;
struct CompanyEmployee;
class DowntimePage;
class HourlyRatePage;
class VacationPage;
class Tfr_update;
class TabPager;
class StatusBar;
class NumberEdit;
class QAction;
class Tf_dbm;
class Tdlg_about;
class HelpWindow;
class CalculationSheet;
class SheetPreview;
class MainMenuBar;
class DocumentSession;

// The main window: composes the four pages and the status bar, switches pages, toggles the
// page "Update" and answers clicks into the status bar.
class Tf_Menue : public QWidget
{
    Q_OBJECT

public:
    // "Betrieb" stands behind "Update", so the product's indices stay as they are.
    enum Page {
        PageAusfall = 0,
        PageStundenlohn = 1,
        PageUrlaub = 2,
        PageUpdate = 3,
        PageBetrieb = 4
    };
    // A help request: the table of contents (F1) or the topic of a context number.
    enum class HelpCommand { Contents, Context };

    explicit Tf_Menue(const StartupSettings &settings, QWidget *parent = nullptr);
    ~Tf_Menue() override;

    // Called by the start-up once the windows created after this one exist.
    void setComponents(Tf_dbm *dbm, Tdlg_about *about);
    void setUpdateCheckStarter(std::function<void()> starter)
    {
        m_updateStarter = std::move(starter);
    }

    TabPager *stp_Gesamt() const { return m_pager; }
    StatusBar *osb_Statusbar() const { return m_statusBar; }
    DowntimePage *stp_GFK() const { return m_gkf; }
    HourlyRatePage *stp_SLB() const { return m_slb; }
    VacationPage *stp_Urlaub() const { return m_urlaub; }

    // --- The page "Betrieb" ---
    CompanyPage *stp_Betrieb() const { return m_betrieb; }
    // Where the page "Betrieb" gets the employees from when it is entered; without a source, the
    // one employee of the calculator pages as they stand ("Mitarbeiter 1").
    void setCompanyEmployeesSource(std::function<QList<CompanyEmployee>()> source)
    {
        m_companyEmployees = std::move(source);
    }
    void refreshCompanyEmployees();
    void connectCompanyPage();
Q_SIGNALS:
    // A button in the company page's list asks for the pages of the employee at that index.
    void companyEmployeeRequested(int index);

public:
    Tfr_update *fr_update1() const { return m_update; }
    QAction *a_Update() const { return m_aUpdate; }
    QAction *a_Drucken() const { return m_aDrucken; }
    MainMenuBar *menuBar() const { return m_menuBar; }
    // The business year the pages show: its file, employees and calculation year. A page that
    // needs all employees' content (the company page) listens to its employeesChanged().
    DocumentSession *documentSession() const { return m_session; }

    bool p_Eingabe_Prüfen(NumberEdit *kEdit, double doFraglich, double doUnmöglich);

    void FormCreate();
    // The calculation sheet of a calculator page as it stands, dated by the program's clock.
    CalculationSheet calculationSheet(int page) const;
    // The help window, once the first help request has created it.
    HelpWindow *helpWindow() const { return m_help; }

    // The about dialog's program information, handed to the dialog as one value; the module
    // list and description behind it.
    void p_About();
    void p_StringListAbout();
    const QStringList &moduleList() const { return m_aboutInfo.modules; }
    const QString &programDescription() const { return m_aboutInfo.description; }

    // The update check's end: panel "neue Version" and the tab "Update" follow its answer.
    void updateCheckEnded(bool newVersion);

Q_SIGNALS:
    void helpWindowCreated(HelpWindow *window);

protected:
    void showEvent(QShowEvent *event) override;
    // A changed document asks before the window closes.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Handlers.
    void FormShow();
    void stp_GesamtChanging(int fromPage, int toPage);
    void stp_GesamtChange();
    void a_UpdateExecute();
    // Ctrl+P and the printer buttons: the print preview of the current calculator page's sheet.
    void a_DruckenExecute();
    void osb_StatusbarClick(const QPoint &pos);
    // The downtime page's surcharge, carried to "Stundenlohnberechnung" by the user's click.
    void p_Zuschlag_uebernehmen(const QString &zuschlag);
    // Every help request passes here: the help window opens at its contents; the result
    // (CallHelp) lets the request go on to the topic.
    bool FormHelp(HelpCommand command, int data);
    void requestHelp(HelpCommand command, int data = 0);
    // Entering "Urlaub": a new calculation's period ends on 31.12. of the calculation year, an
    // opened one keeps its end; either way the months are counted.
    void enterVacationPage();
    void connectDocumentCommands();

    const StartupSettings &m_settings;
    InputCheck m_check;
    TabPager *m_pager;
    StatusBar *m_statusBar;
    DowntimePage *m_gkf;
    HourlyRatePage *m_slb;
    VacationPage *m_urlaub;
    CompanyPage *m_betrieb;
    std::function<QList<CompanyEmployee>()> m_companyEmployees;
    QWidget *m_updatePage;
    Tfr_update *m_update;
    QAction *m_aUpdate;
    QAction *m_aDrucken;
    MainMenuBar *m_menuBar;
    DocumentSession *m_session;
    std::unique_ptr<SheetPreview> m_preview; // made on the first print
    Tf_dbm *m_dbm = nullptr;
    Tdlg_about *m_about = nullptr;
    std::function<void()> m_updateStarter;
    bool m_shown = false;
    ProgramInfo m_aboutInfo;
    HelpWindow *m_help = nullptr;
};
