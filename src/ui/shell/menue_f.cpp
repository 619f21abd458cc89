/*
 * Runs the program's main window: five pages in a TabPager, the menu bar above them and the status
 * bar below. Commands from the menu are forwarded to the DocumentSession. Every page change passes
 * through stp_GesamtChanging before it and stp_GesamtChange after it; the downtime page's change
 * flag is raised between the two, and the pages check their inputs against it. Printing builds a
 * CalculationSheet for the current page and shows it in a SheetPreview made once. The help window
 * is created on the first request. setComponents must supply the dbm before the checks use its
 * styles.
 */
#include "ui/shell/menue_f.h"

#include "core/fileversion.h"
#include "ui/about/about_dlg.h"
#include "ui/pages/companypage.h"
#include "ui/pages/downtimepage.h"
#include "ui/pages/hourlyratepage.h"
#include "ui/pages/vacationpage.h"
#include "ui/print/calculationsheet.h"
#include "ui/print/companysheet.h"
#include "ui/print/pagesheets.h"
#include "ui/print/sheetpreview.h"
#include "ui/shell/dbm_f.h"
#include "ui/shell/documentsession.h"
#include "ui/shell/helpwindow.h"
#include "ui/shell/mainmenubar.h"
#include "ui/update/update_fr.h"
#include "widgets/balloon.h"
#include "widgets/buttonenter.h"
#include "widgets/errorreport.h"
#include "widgets/focusexit.h"
#include "widgets/programicon.h"
#include "widgets/statusbar.h"
#include "widgets/tabpager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFileInfo>
#include <QKeyEvent>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Clears the page-change flag when the change's handling ends, also after an error.
struct FlagClearer
{
    // Lowered in the destructor, so an exception leaving stp_GesamtChange still leaves the flag
    // down.
    QCheckBox *flag;
    ~FlagClearer() { flag->setChecked(false); }
};

// The help topic of a page; 0 where the page has none.
int helpContextOf(int page)
{
    // The numbers are context numbers of the help file. The page "Update" and any unknown index
    // give 0, and the status bar then asks for no help.
    switch (page) {
    case Tf_Menue::PageAusfall:
        return 30;
    case Tf_Menue::PageStundenlohn:
        return 13;
    case Tf_Menue::PageUrlaub:
        return 100;
    case Tf_Menue::PageBetrieb:
        return 200;
    default:
        return 0;
    }
}

} // namespace

Tf_Menue::Tf_Menue(const StartupSettings &settings, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_settings(settings)
{
    setObjectName(QStringLiteral("f_Menue"));
    setWindowTitle(QStringLiteral("Tarvolo"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Closing only hides the window; its owner keeps the object, and closeEvent decides whether to
    // close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(programIcon());
    ButtonEnter::install(this);

    m_pager = new TabPager(this);
    m_pager->setObjectName(QStringLiteral("stp_Gesamt"));
    QWidget *pages = pageHost(m_pager);
    m_gkf = new DowntimePage(m_check, settings.now, pages);
    // The check object takes its page-change flag from the downtime page, before the hourly page
    // that shares m_check is built.
    m_check.setPageChangeFlag(m_gkf->cb_GKF_Seitenwechsel());
    m_slb = new HourlyRatePage(m_check, settings, pages);
    m_urlaub = new VacationPage(settings, pages);
    m_updatePage = new QWidget(pages);
    m_updatePage->setObjectName(QStringLiteral("stp_Update"));
    m_update = new Tfr_update(m_updatePage);
    auto *updateLayout = new QVBoxLayout(m_updatePage);
    updateLayout->setContentsMargins(0, 0, 0, 0);
    updateLayout->addWidget(m_update);
    // The order of addTab fixes each page's index, which the Page constants name.
    m_pager->addTab(m_gkf, QStringLiteral("Ausfallfaktoren"));
    m_pager->addTab(m_slb, QStringLiteral("Stundenlohnberechnung"));
    m_pager->addTab(m_urlaub, QStringLiteral("Urlaub"));
    m_pager->addTab(m_updatePage, QStringLiteral("Update"));
    // --- The page "Betrieb": its tab, printing, F1, the hint on the hourly page and the
    // employee buttons ---
    m_betrieb = new CompanyPage(m_check, pages);
    m_pager->addTab(m_betrieb, QStringLiteral("Betrieb"));
    // The company page's Selbstkosten are passed straight on to the hourly page.
    connect(m_betrieb, &CompanyPage::selbstkostenChanged, m_slb, &HourlyRatePage::setSelbstkosten);
    // Switches to the requested employee through the session's connection, then shows the page
    // "Ausfallfaktoren" for that employee. Errors are reported by ErrorReport, not thrown further.
    connect(m_betrieb, &CompanyPage::employeeRequested, this, [this](int index) {
        ErrorReport::guarded([&] {
            Q_EMIT companyEmployeeRequested(index);
            m_pager->selectPage(PageAusfall);
        });
    });
    onEvent(m_betrieb, &CompanyPage::printRequested, this, [this] { a_DruckenExecute(); });
    // --- end of the page "Betrieb" ---
    // designed with the page "Urlaub" selected: the first show changes to page 0
    m_pager->setCurrentIndex(PageUrlaub);

    m_statusBar = new StatusBar(settings.website, this);

    // The menu bar starts on the current year from settings.
    m_menuBar = new MainMenuBar(settings.now().date().year(), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_pager, 1);
    layout->addWidget(m_statusBar);

    // A plain object owns the window's own actions; addAction then registers each with the window,
    // so its shortcut works without any menu.
    auto *actionList = new QObject(this);
    actionList->setObjectName(QStringLiteral("ActionList1"));
    m_aUpdate = new QAction(QStringLiteral("Update einblenden"), actionList);
    m_aUpdate->setObjectName(QStringLiteral("a_Update"));
    m_aUpdate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    m_aUpdate->setShortcutContext(Qt::WindowShortcut);
    addAction(m_aUpdate);
    // a text field would take Ctrl+U for itself (on X11 it empties the line)
    qApp->installEventFilter(this);

    onEvent(m_aUpdate, &QAction::triggered, this, [this] { a_UpdateExecute(); });

    m_aDrucken = new QAction(QStringLiteral("Kalkulationsblatt drucken"), actionList);
    m_aDrucken->setObjectName(QStringLiteral("a_Drucken"));
    m_aDrucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_aDrucken->setShortcutContext(Qt::WindowShortcut);
    addAction(m_aDrucken);
    onEvent(m_aDrucken, &QAction::triggered, this, [this] { a_DruckenExecute(); });
    onEvent(m_gkf->sb_GKF_Drucken(), &QToolButton::clicked, this, [this] { a_DruckenExecute(); });
    for (OnDemandPage *page : std::initializer_list<OnDemandPage *>{m_slb, m_urlaub})
        onEvent(page, &OnDemandPage::printRequested, this, [this] { a_DruckenExecute(); });
    // the page "Update" has nothing to print
    connect(m_pager, &TabPager::changed, this,
            [this] { m_aDrucken->setEnabled(m_pager->currentIndex() != PageUpdate); });
    // F1 always opens the contents; topics are asked for only from the status bar.
    auto *helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    onEvent(helpKey, &QShortcut::activated, this, [this] { requestHelp(HelpCommand::Contents); });
    connect(m_pager, &TabPager::aboutToChange, this,
            [this](int from, int to) { stp_GesamtChanging(from, to); });
    connect(m_pager, &TabPager::changed, this, [this] { stp_GesamtChange(); });
    // A surcharge taken over from the downtime page goes through p_Zuschlag_uebernehmen.
    connect(m_gkf, &DowntimePage::zuschlagUebernehmen, this, [this](const QString &zuschlag) {
        ErrorReport::guarded([&] { p_Zuschlag_uebernehmen(zuschlag); });
    });
    connect(m_statusBar, &StatusBar::clicked, this,
            [this](const QPoint &pos) { ErrorReport::guarded([&] { osb_StatusbarClick(pos); }); });

    // The print entry is added before the session gets the menu bar.
    m_menuBar->addPrintAction(m_aDrucken);
    // The session gets only the downtime, hourly and vacation pages. The company page is joined
    // through connectCompanyPage.
    m_session = new DocumentSession(settings, {m_gkf, m_slb, m_urlaub}, m_menuBar, this);
    connectDocumentCommands();
    connectCompanyPage();
    setAcceptDrops(true);

    // the pages keep their size: the window grows by the menu bar
    resize(398, 480 + m_menuBar->sizeHint().height());
}

void Tf_Menue::connectDocumentCommands()
{
    MainMenuBar *menu = m_menuBar;
    DocumentSession *session = m_session;
    onEvent(menu->a_Neu(), &QAction::triggered, session, [session] { session->newDocument(); });
    onEvent(menu->a_Oeffnen(), &QAction::triggered, session, [session] { session->openChosen(); });
    onEvent(menu->a_Speichern(), &QAction::triggered, session, [session] { session->save(); });
    onEvent(menu->a_SpeichernUnter(), &QAction::triggered, session,
            [session] { session->saveAs(); });
    // closing asks as the window's close button does
    onEvent(menu->a_Beenden(), &QAction::triggered, this, [this] { close(); });
    onEvent(menu->a_MitarbeiterNeu(), &QAction::triggered, session,
            [session] { session->addEmployee(); });
    onEvent(menu->a_MitarbeiterUmbenennen(), &QAction::triggered, session,
            [session] { session->renameEmployee(); });
    onEvent(menu->a_MitarbeiterEntfernen(), &QAction::triggered, session,
            [session] { session->removeEmployee(); });
    connect(menu, &MainMenuBar::employeeChosen, session, [session](int index) {
        ErrorReport::guarded([&] { session->chooseEmployee(index); });
    });
    connect(menu, &MainMenuBar::recentFileChosen, session,
            [session](const QString &path) { ErrorReport::guarded([&] { session->open(path); }); });
    connect(menu, &MainMenuBar::yearChosen, session,
            [session](int year) { ErrorReport::guarded([&] { session->chooseYear(year); }); });
    // another employee or document shown, another year: as if the page were entered
    const auto reenter = [this] {
        // Only the vacation page depends on the year and employee, so only it is re-entered.
        if (m_pager->currentIndex() == PageUrlaub)
            enterVacationPage();
    };
    // After a restore the focus goes to the first input of the current page, and the vacation page
    // recomputes its period.
    connect(session, &DocumentSession::pagesRestored, this, [this, reenter] {
        // the focus where entering the page puts it, not in the field restored last
        switch (m_pager->currentIndex()) {
        case PageAusfall:
            m_gkf->focusFirstInput();
            break;
        case PageStundenlohn:
            m_slb->focusFirstInput();
            break;
        case PageUrlaub:
            m_urlaub->focusFirstInput();
            break;
        default:
            break;
        }
        reenter();
    });
    connect(session, &DocumentSession::calculationYearChanged, this, reenter);
}

void Tf_Menue::closeEvent(QCloseEvent *event)
{
    bool close = true;
    // If the question itself fails, the error is reported and close stays true, so the window
    // closes.
    ErrorReport::guarded([&] { close = m_session->askToKeepChanges(); });
    if (close)
        QWidget::closeEvent(event);
    else
        event->ignore();
}

Tf_Menue::~Tf_Menue() = default;

void Tf_Menue::setComponents(Tf_dbm *dbm, Tdlg_about *about)
{
    // dbm must not be null; about may be, and every later use checks for that.
    m_dbm = dbm;
    m_about = about;
    m_check.setStyles(dbm->tt_Warnung(), dbm->tt_Error());
}

bool Tf_Menue::p_Eingabe_Prüfen(NumberEdit *kEdit, double doFraglich, double doUnmöglich)
{
    return m_check.p_Eingabe_Prüfen(kEdit, doFraglich, doUnmöglich);
}

void Tf_Menue::FormCreate()
{
    // The version text set here is later read by the sheets and the About data, so this must run
    // before either is used.
    m_statusBar->setVersionText(QStringLiteral("Version: ") +
                                GetFileVersion(m_settings.programFile));
}

void Tf_Menue::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // FormShow runs on the first show only, after the base class has handled the event.
    if (!m_shown) {
        m_shown = true;
        ErrorReport::guarded([this] { FormShow(); });
    }
}

void Tf_Menue::FormShow()
{
    // Moves from the page "Urlaub" to "Ausfallfaktoren", so the first show passes through the
    // usual page-change steps.
    m_pager->selectPage(PageAusfall);
    if (m_updateStarter)
        m_updateStarter();
    m_gkf->collapseSections();
}

void Tf_Menue::stp_GesamtChanging(int fromPage, int toPage)
{
    // what the user typed up to here is the user's; what the change does is the program's
    m_session->noteUserChanges();
    // built when first entered, before the change flag is up, so the content it restores is
    // checked as if typed
    if (toPage == PageBetrieb)
        m_betrieb->ensureBuilt();
    if (toPage == PageStundenlohn)
        m_slb->ensureBuilt();
    if (toPage == PageUrlaub)
        m_urlaub->ensureBuilt();
    // From here until stp_GesamtChange ends, the pages know a page change is running.
    m_gkf->cb_GKF_Seitenwechsel()->setChecked(true);
    // Hints left on the page being left are removed, so none stays over the next page.
    BalloonService::removeAllIn(m_pager->widget(fromPage));
}

void Tf_Menue::stp_GesamtChange()
{
    FlagClearer clearer{m_gkf->cb_GKF_Seitenwechsel()};
    // Weekly hours are handed from "Ausfallfaktoren" to "Stundenlohnberechnung" and back, each
    // only when the page left has a non-empty value.
    switch (m_pager->currentIndex()) {
    case PageStundenlohn:
        m_slb->focusFirstInput();
        if (const QString hours = m_gkf->weeklyHoursToHandOver(); !hours.isEmpty())
            m_slb->takeWeeklyHours(hours);
        break;
    case PageAusfall:
        m_gkf->focusFirstInput();
        if (const QString hours = m_slb->weeklyHoursToHandOver(); !hours.isEmpty())
            m_gkf->takeWeeklyHours(hours);
        break;
    case PageUrlaub:
        m_urlaub->focusFirstInput();
        enterVacationPage();
        break;
    case PageBetrieb:
        refreshCompanyEmployees();
        m_betrieb->firstInput()->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
    // Whatever the switch changed is accepted as the program's work, not as a user change.
    m_session->acceptProgramChanges();
}

void Tf_Menue::enterVacationPage()
{
    // The period ends on 31 December of the calculation year when the session sets the end, so
    // 2027 gives 2027-12-31. Otherwise it ends on the page's own "beschäftigt bis" date.
    const QDate end = m_session->setsVacationEnd() ? QDate(m_session->calculationYear(), 12, 31)
                                                   : m_urlaub->dtp_U_beschaeftigt_bis()->date();
    m_urlaub->showPeriodUntil(end);
    m_session->acceptProgramChanges();
}

bool Tf_Menue::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+U belongs to a_Update wherever the focus is in this window: the focused field never
    // sees the shortcut's override request, so it neither claims the key nor acts on it
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this &&
        m_aUpdate->shortcut().matches(QKeySequence(
            static_cast<QKeyEvent *>(event)->keyCombination())) == QKeySequence::ExactMatch)
        return true;
    // Events that are not an exact Ctrl+U for a widget of this window pass on unchanged.
    return QWidget::eventFilter(watched, event);
}

void Tf_Menue::a_UpdateExecute()
{
    // Ctrl+U toggles whether the tab "Update" is shown.
    m_pager->setPageVisible(PageUpdate, !m_pager->isPageVisible(PageUpdate));
}

void Tf_Menue::p_Zuschlag_uebernehmen(const QString &zuschlag)
{
    // the normal page change first, so the value lands on the page the user now sees
    m_pager->selectPage(PageStundenlohn);
    // If the page change did not reach the hourly page, the surcharge is not taken over.
    if (m_pager->currentIndex() == PageStundenlohn)
        m_slb->takeOverAusfallProzent(zuschlag);
}

void Tf_Menue::updateCheckEnded(bool newVersion)
{
    // the selected page stays selected: showing a tab changes no page
    m_statusBar->setNewVersionVisible(newVersion);
    // A found version shows both the notice in the status bar and the tab "Update"; none hides
    // both.
    m_pager->setPageVisible(PageUpdate, newVersion);
}

void Tf_Menue::a_DruckenExecute()
{
    const int page = m_pager->currentIndex();
    // Only the four computing pages print; "Update" and any index outside PageAusfall to
    // PageBetrieb return without a sheet.
    if (page == PageUpdate || page < PageAusfall || page > PageBetrieb)
        return;
    // a sheet never shows a result beside inputs it was not computed from: the field being
    // typed into is left first, and "Urlaub" computes only on "rechnen"
    focusexit::finishFocused(this);
    // If the vacation page cannot compute, nothing is printed.
    if (page == PageUrlaub && !m_urlaub->computeBeforePrint())
        return;
    // The preview is built on the first print and reused for each later one.
    if (!m_preview)
        m_preview = std::make_unique<SheetPreview>(this);
    m_preview->exec(calculationSheet(page));
}

CalculationSheet Tf_Menue::calculationSheet(int page) const
{
    SheetContent content;
    // The default branch serves the page "Urlaub", the only page left after a_DruckenExecute's
    // check.
    switch (page) {
    case PageAusfall:
        content = PageSheets::downtime(m_gkf->content());
        break;
    case PageStundenlohn:
        content = PageSheets::hourlyRate(m_slb->content());
        break;
    case PageBetrieb:
        m_betrieb->ensureBuilt(); // results and hints are worked out by the built page
        content = CompanySheet::content(m_betrieb->content());
        break;
    default:
        content = PageSheets::vacation(m_urlaub->content());
        break;
    }
    // the company's sheet speaks for all employees, not the one shown
    if (page != PageBetrieb)
        content.employee = m_session->currentEmployeeName();
    return CalculationSheet(std::move(content), m_settings.now().date(),
                            m_statusBar->versionText());
}

// The page "Betrieb" in the document: saved and restored with it, its list the document's
// employees, its arrows the employee switch.
void Tf_Menue::connectCompanyPage()
{
    // The session saves the company page through its content and restores it with restore.
    m_session->setCompanyPage([this] { return m_betrieb->content(); },
                              [this](const PageContent &content) { m_betrieb->restore(content); });
    // The lambda keeps one CompanyEmployees object across all its calls and builds the list from
    // the business year's employees.
    setCompanyEmployeesSource([this, kept = std::make_shared<CompanyEmployees>()] {
        return kept->of(m_session->businessYear().employees);
    });
    connect(this, &Tf_Menue::companyEmployeeRequested, m_session,
            [this](int index) { m_session->chooseEmployee(index); });
    // A change to the employees refreshes the company page only while it is shown;
    // stp_GesamtChange refreshes it when it is entered.
    connect(m_session, &DocumentSession::employeesChanged, this, [this] {
        if (m_pager->currentIndex() == PageBetrieb)
            ErrorReport::guarded([this] { refreshCompanyEmployees(); });
    });
}

void Tf_Menue::refreshCompanyEmployees()
{
    // With no source set, the page gets one employee, "Mitarbeiter 1", built from the downtime and
    // hourly pages.
    if (m_companyEmployees) {
        m_betrieb->setEmployees(m_companyEmployees());
        return;
    }
    m_betrieb->setEmployees(
        {companyEmployee(QStringLiteral("Mitarbeiter 1"), m_gkf->content(), m_slb->content())});
}

void Tf_Menue::osb_StatusbarClick(const QPoint &pos)
{
    // The About data is refreshed on every click, before the clicked panel is looked up by its x
    // position.
    p_About();
    switch (StatusBar::panelAt(m_statusBar->panelWidths(), pos.x())) {
    case StatusBar::Help:
        if (const int context = helpContextOf(m_pager->currentIndex()); context > 0)
            requestHelp(HelpCommand::Context, context);
        break;
    case StatusBar::Info:
        // Without an About dialog the info panel does nothing.
        if (m_about) {
            m_about->fillProgramFields(m_aboutInfo);
            m_about->start(Tdlg_about::PageWunsch);
        }
        break;
    default:
        break;
    }
}

bool Tf_Menue::FormHelp(HelpCommand command, int data)
{
    Q_UNUSED(command);
    Q_UNUSED(data);
    // created on the first request, so that the start does not wait for the help engine
    if (!m_help) {
        // Returns false only when the help engine's module cannot be loaded; engineAvailable then
        // shows its own message.
        if (!HelpWindow::engineAvailable(this))
            return false;
        m_help = new HelpWindow(helpFilePath(m_settings.programFile), this);
        Q_EMIT helpWindowCreated(m_help);
    }
    // Every request first shows the contents and brings the window back from minimized to the
    // front; requestHelp then picks the topic.
    m_help->showContents();
    m_help->setWindowState(m_help->windowState() & ~Qt::WindowMinimized);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
    return true;
}

void Tf_Menue::requestHelp(HelpCommand command, int data)
{
    const bool callHelp = FormHelp(command, data);
    // A context request opens the contents first and then its topic, by the number passed in data.
    if (callHelp && command == HelpCommand::Context)
        m_help->showTopic(data);
}

void Tf_Menue::p_About()
{
    p_StringListAbout();
    // Version and program name are read when asked for, so they match the status bar and the
    // running file.
    m_aboutInfo.version = m_statusBar->versionText();
    m_aboutInfo.programName = QFileInfo(m_settings.programFile).fileName();
    if (m_about)
        m_about->showProgramInfo(m_aboutInfo);
}

void Tf_Menue::p_StringListAbout()
{
    // The module list shown in the About dialog: each "Register" line is followed by its indented
    // sections.
    m_aboutInfo.modules = {
        QStringLiteral("Register: Ausfallfaktoren"),
        QStringLiteral("  Arbeitszeit"),
        QStringLiteral("  Urlaub und Krankheit"),
        QStringLiteral("  Schule"),
        QStringLiteral("  Feiertage"),
        QStringLiteral("  Ergebnis"),
        QStringLiteral("  sonstiges"),
        QStringLiteral("Register: Stundenlohnberechnung"),
        QStringLiteral("  Stunden"),
        QStringLiteral("  pro Bereich"),
        QStringLiteral("  Ausfallfaktoren"),
        QStringLiteral("  Soziallasten"),
        QStringLiteral("  Sachkosten"),
        QStringLiteral("  Wagnis udn Gewinn"),
        QStringLiteral("  sonstiges"),
        QStringLiteral("Register: Urlaub"),
        QStringLiteral("  sonstiges"),
        QStringLiteral("Register: Update"),
        QStringLiteral("Hilfe"),
        QStringLiteral("sonstiges"),
    };
    m_aboutInfo.description = QStringLiteral(
        "Mit diesem Programm können nicht nur die Ausfallzeiten berechnet werden, sondern auch die "
        "einzelnen Aufschläge auf den Bruttostundenlohn. Hierzu gibt man einfachen den Bruttolohn "
        "und die Wochenstunden ein und das Programm rechnet den Stundenlohn aus. Nach Eingabe der "
        "Aufschläge, rechnet das Programm die Stundenverrechnungssatz aus. In der Pro-Version "
        "können die Daten aus der Quelvast-Datenbank eingelesen werden. In der neusten Version ist "
        "es auch möglich, den Urlaubsanspruch zu berechnen.");
}
