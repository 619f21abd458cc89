/*
 * Keeps one business year behind the main window. The pages show the current employee while
 * m_document holds the others, and businessYear() merges the two. A user's change is found by
 * comparing the pages' inputs, with results and hints stripped, against m_seen.
 * acceptProgramChanges() takes the program's own page changes into m_seen so they do not count,
 * and m_restoring blocks checks while pages are restored. An application-wide event filter
 * schedules that comparison after keystrokes and clicks, and opens dropped files. Commands that
 * drop the document call askToKeepChanges() first, and saving, loading or a new document removes
 * the recovery copy.
 */
#include "ui/shell/documentsession.h"

#include "core/documentfile.h"
#include "core/documentformat.h"
#include "ui/pages/downtimepage.h"
#include "ui/pages/hourlyratepage.h"
#include "ui/pages/vacationpage.h"
#include "ui/shell/mainmenubar.h"
#include "widgets/balloon.h"
#include "widgets/filedialogs.h"
#include "widgets/messageboxes.h"
#include "widgets/textquestion.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

const QString kCaption = QStringLiteral("Tarvolo");

// The filter offered by the open and save dialogs, naming only the document suffix.
QString fileFilter()
{
    return QStringLiteral("Tarvolo-Kalkulation (*.%1)")
        .arg(QString::fromLatin1(DocumentFormat::kSuffix));
}

// The one local file of a drag, empty when it brings anything else.
QString droppedFile(const QMimeData *data)
{
    // Exactly one URL, and it must be a local file: a drag of two files or of a web link yields an
    // empty string, which the event filter ignores.
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

// An empty setting stands for the default location, e.g. an empty recoveryFolder becomes
// RecoveryCopy::defaultFolder().
QString orDefault(const QString &chosen, const QString &fallback)
{
    return chosen.isEmpty() ? fallback : chosen;
}

} // namespace

DocumentSession::DocumentSession(const StartupSettings &settings, DocumentPages pages,
                                 MainMenuBar *menu, QWidget *window)
    : QObject(window), m_settings(settings), m_pages(pages), m_menu(menu), m_window(window),
      m_recovery(orDefault(settings.recoveryFolder, RecoveryCopy::defaultFolder())),
      m_recoveryTimer(this),
      m_recent(orDefault(settings.recentFilesFile, RecentFiles::defaultFile()))
{
    // Until start() the document is a one-employee year of the current date; m_keepsEnd holds one
    // entry per employee, false here so the new calculation sets vacation ends.
    m_document.year = settings.now().date().year();
    m_document.employees = {Employee{QStringLiteral("Mitarbeiter 1"), {}, {}, {}}};
    m_keepsEnd = {false};
    m_menu->showEmployees({m_document.employees.first().name}, 0);
    m_menu->showYear(m_document.year);
    m_pages.downtime->setCalculationYear(m_document.year);
    m_pages.hourly->setCalculationYear(m_document.year);
    // A page built later shows its fresh or kept content: the program's doing, not the user's.
    const std::pair<int, OnDemandPage *> onDemand[] = {{1, m_pages.hourly}, {2, m_pages.vacation}};
    // Hourly (index 1) and vacation (index 2) are built on demand; when one is built, its content
    // replaces m_seen's entry for it, so the next check does not take the freshly built page for
    // input. The size test skips this while m_seen is still empty.
    for (const auto &[index, page] : onDemand) {
        connect(page, &OnDemandPage::built, this, [this, index = index] {
            if (index < m_seen.size())
                m_seen[index] = typedInputs().at(index);
        });
    }
    // The timer decides when a copy is due; writeRecoveryCopy itself does nothing while the
    // document is unmodified.
    connect(&m_recoveryTimer, &RecoveryTimer::due, this, [this] { writeRecoveryCopy(); });
    // every keystroke and click anywhere may change an input; drops open a file
    qApp->installEventFilter(this);
    updateTitle();
}

DocumentSession::~DocumentSession()
{
    qApp->removeEventFilter(this);
}

void DocumentSession::setCompanyPage(std::function<PageContent()> content,
                                     std::function<void(const PageContent &)> restore)
{
    m_companyContent = std::move(content);
    m_companyRestore = std::move(restore);
}

// Must run after the pages exist and setCompanyPage() was called, because the downtime and company
// templates are taken from the pages as they stand now; the on-demand pages' templates are taken
// later by templates().
void DocumentSession::start()
{
    // the fresh pages are what a new employee starts with
    m_templates.downtime = m_pages.downtime->content();
    // The company template's page name, kept only when no company page was registered.
    m_templates.company.page = QStringLiteral("betrieb");
    if (m_companyContent)
        m_templates.company = m_companyContent();
    m_document.company = m_templates.company;
    // The start content becomes the baseline for change detection, so the document is not modified
    // before the user acts.
    acceptProgramChanges();
    updateRecentFiles();
    // Recovery comes before the command-line file, so a recovered, modified document is only
    // replaced after open() has asked whether to save it.
    offerRecoveryCopy();
    if (!m_settings.documentPath.isEmpty())
        open(m_settings.documentPath);
}

BusinessYear DocumentSession::businessYear() const
{
    // m_document's entry for the shown employee is stale while the user types, so the copy takes
    // that employee from the pages; all others are as stored.
    BusinessYear year = m_document;
    year.employees[m_current] = shownEmployee();
    if (m_companyContent)
        year.company = m_companyContent();
    return year;
}

QString DocumentSession::currentEmployeeName() const
{
    return m_document.employees.value(m_current).name;
}

bool DocumentSession::setsVacationEnd() const
{
    // An index without an entry counts as not keeping its end, so the end is set.
    return !m_keepsEnd.value(m_current, false);
}

Employee DocumentSession::shownEmployee() const
{
    Employee e;
    e.name = currentEmployeeName();
    e.downtime = m_pages.downtime->content();
    e.hourly = m_pages.hourly->content();
    e.vacation = m_pages.vacation->content();
    return e;
}

Employee DocumentSession::freshEmployee(const QString &name) const
{
    // Goes through templates(), which may first take the template of a page not built yet.
    const DocumentTemplates &fresh = templates();
    return {name, fresh.downtime, fresh.hourly, fresh.vacation};
}

const DocumentTemplates &DocumentSession::templates() const
{
    // An empty page name marks a template not taken yet; each is asked of its page once and then
    // reused, and m_templates is mutable so this const method can fill it.
    if (m_templates.hourly.page.isEmpty())
        m_templates.hourly = m_pages.hourly->freshContent();
    if (m_templates.vacation.page.isEmpty())
        m_templates.vacation = m_pages.vacation->freshContent();
    return m_templates;
}

BusinessYear DocumentSession::freshDocument() const
{
    BusinessYear year;
    year.year = m_settings.now().date().year();
    year.employees = {freshEmployee(QStringLiteral("Mitarbeiter 1"))};
    // The company template is read directly, as start() has already filled it.
    year.company = m_templates.company;
    return year;
}

QList<PageContent> DocumentSession::typedInputs(bool shownOnly) const
{
    // Results and hints are computed output; left in, a recalculation would look like a user's
    // change.
    const auto inputsOf = [](PageContent page) {
        page.results.clear();
        page.hints.clear();
        return page;
    };
    // a page not shown keeps what was seen of it: only the page shown takes keystrokes; a page
    // not built yet has taken none
    const auto seen = [&](int i, const QWidget *page, auto content) {
        // A page not built yet holds no input, so its last-seen entry (or empty content before any
        // baseline) stands for it.
        const auto *onDemand = qobject_cast<const OnDemandPage *>(page);
        if (onDemand && !onDemand->isBuilt())
            return i < m_seen.size() ? m_seen.at(i) : PageContent{};
        // With shownOnly, a hidden page keeps its last-seen entry: typing on the downtime page
        // while hourly is hidden compares only downtime's fresh inputs, and hourly's entry, copied
        // from m_seen, cannot differ.
        return shownOnly && !page->isVisible() && i < m_seen.size() ? m_seen.at(i)
                                                                    : inputsOf(content());
    };
    // The order is fixed (0 downtime, 1 hourly, 2 vacation, then the company page if registered);
    // the on-demand handler in the constructor and m_seen rely on these indices.
    QList<PageContent> pages{
        seen(0, m_pages.downtime, [this] { return m_pages.downtime->content(); }),
        seen(1, m_pages.hourly, [this] { return m_pages.hourly->content(); }),
        seen(2, m_pages.vacation, [this] { return m_pages.vacation->content(); })};
    if (m_companyContent)
        pages << inputsOf(m_companyContent());
    return pages;
}

void DocumentSession::storeShownEmployee()
{
    // Writes the pages back into m_document before another employee replaces them on the pages.
    m_document.employees[m_current] = shownEmployee();
}

void DocumentSession::showEmployee(int index)
{
    m_current = index;
    const Employee &e = m_document.employees.at(index);
    // The previous employee's balloons are removed and the three pages restored while m_restoring
    // blocks change checks the restore might trigger.
    m_restoring = true;
    for (QWidget *page :
         std::initializer_list<QWidget *>{m_pages.downtime, m_pages.hourly, m_pages.vacation})
        BalloonService::removeAllIn(page);
    m_pages.downtime->restore(e.downtime);
    m_pages.hourly->restore(e.hourly);
    m_pages.vacation->restore(e.vacation);
    m_restoring = false;
    Q_EMIT pagesRestored();
    // Taken after pagesRestored, so whatever its receivers do to the pages counts as the program's
    // doing too.
    acceptProgramChanges();
    updateEmployees();
}

void DocumentSession::showDocument(const BusinessYear &year, const QString &path, bool modified,
                                   bool keepsEnd)
{
    m_document = year;
    // A year of 0 or below, or a document without employees, is replaced, so the later steps
    // always have a year and an employee at index 0.
    if (m_document.year <= 0)
        m_document.year = m_settings.now().date().year();
    if (m_document.employees.isEmpty())
        m_document.employees = {freshEmployee(QStringLiteral("Mitarbeiter 1"))};
    // keepsEnd applies to every employee of the shown document: true for files opened or
    // recovered, false for a new one.
    m_keepsEnd = QList<bool>(m_document.employees.size(), keepsEnd);
    m_path = path;
    // the year first: the pages' lines depend on it
    m_menu->showYear(m_document.year);
    m_pages.downtime->setCalculationYear(m_document.year);
    m_pages.hourly->setCalculationYear(m_document.year);
    // Shows employee 0 and accepts its pages; the company page is restored afterwards, also under
    // m_restoring, and employeesChanged is sent again with it.
    showEmployee(0);
    if (m_companyRestore) {
        m_restoring = true;
        m_companyRestore(m_document.company);
        m_restoring = false;
        updateEmployees(); // with the company page as restored
    }
    // After the company restore and the year signal the pages are accepted once more; then the
    // flag is set as the caller asked, true for a recovered copy and false otherwise.
    Q_EMIT calculationYearChanged(m_document.year);
    acceptProgramChanges();
    setModified(modified);
    updateTitle();
}

void DocumentSession::noteUserChanges()
{
    checkForUserChange();
}

void DocumentSession::acceptProgramChanges()
{
    m_seen = typedInputs();
}

void DocumentSession::checkForUserChange(bool shownOnly)
{
    // No check runs while pages are restored or before the first baseline exists. A differing
    // input list becomes the new baseline and marks the document modified; an equal list leaves
    // the flag alone, so typing a value back never clears it.
    if (m_restoring || m_seen.isEmpty())
        return;
    QList<PageContent> inputs = typedInputs(shownOnly);
    if (inputs == m_seen)
        return;
    m_seen = std::move(inputs);
    setModified(true);
}

void DocumentSession::setModified(bool modified)
{
    // The recovery timer is told of each change to modified and of each return to the clean state.
    m_modified = modified;
    m_window->setWindowModified(modified);
    if (modified)
        m_recoveryTimer.documentChanged();
    else
        m_recoveryTimer.documentClean();
}

QString DocumentSession::documentName() const
{
    return m_path.isEmpty() ? QStringLiteral("Unbenannt") : QFileInfo(m_path).fileName();
}

void DocumentSession::updateTitle()
{
    // the change mark stands where "[*]" is
    m_window->setWindowTitle(m_path.isEmpty()
                                 ? QStringLiteral("Tarvolo[*]")
                                 : QFileInfo(m_path).fileName() + QStringLiteral("[*] – Tarvolo"));
    // Applied again after the title, because the window shows the change mark only where the title
    // holds the placeholder.
    m_window->setWindowModified(m_modified);
}

void DocumentSession::updateEmployees()
{
    QStringList names;
    for (const Employee &e : std::as_const(m_document.employees))
        names << e.name;
    m_menu->showEmployees(names, m_current);
    // Receivers get the whole document through businessYear(), the shown employee's page content
    // included.
    Q_EMIT employeesChanged(businessYear());
}

void DocumentSession::updateRecentFiles()
{
    m_menu->showRecentFiles(m_recent.files());
}

bool DocumentSession::askToKeepChanges()
{
    // Pending typing is checked first, so a change made just before the command still leads to the
    // question.
    checkForUserChange();
    if (!m_modified)
        return true;
    const auto answer = MessageBoxes::show(
        m_window,
        {QMessageBox::Question, kCaption,
         QStringLiteral("Die Kalkulation „%1“ wurde geändert. Sollen die Änderungen gespeichert "
                        "werden?")
             .arg(documentName()),
         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel});
    switch (answer) {
    case QMessageBox::Save:
        // A failed or cancelled save returns false, so the caller stops and the document stays
        // shown.
        return save();
    case QMessageBox::Discard:
        // the copy goes with the document it belongs to (a new one shown, or the program ends)
        return true;
    default:
        return false;
    }
}

void DocumentSession::newDocument()
{
    if (!askToKeepChanges())
        return;
    // By now the user has saved or discarded, so the old document's copy goes before the fresh one
    // is shown, unmodified and setting vacation ends.
    m_recovery.remove();
    showDocument(freshDocument(), QString(), false, false);
}

QString DocumentSession::proposedFolder() const
{
    // The folder proposed: the open file's folder, else the folder of the first recent file, else
    // the user's documents folder.
    if (!m_path.isEmpty())
        return QFileInfo(m_path).absolutePath();
    const QStringList recent = m_recent.files();
    if (!recent.isEmpty())
        return QFileInfo(recent.first()).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void DocumentSession::openChosen()
{
    if (!askToKeepChanges())
        return;
    const QString path = FileDialogs::openFileName(
        m_window, {QStringLiteral("Kalkulation öffnen"), proposedFolder(), fileFilter(), true});
    // An empty path means the dialog was cancelled; the old document's changes were already saved
    // or discarded by then.
    if (!path.isEmpty())
        load(path);
}

void DocumentSession::open(const QString &path)
{
    if (!askToKeepChanges())
        return;
    load(path);
}

void DocumentSession::load(const QString &path)
{
    QString message;
    // The templates go to the loader along with the path; on failure, message holds the text shown
    // to the user.
    const std::optional<BusinessYear> year = DocumentFile::load(path, templates(), &message);
    if (!year) {
        // the window keeps what it showed
        MessageBoxes::show(m_window, {QMessageBox::Warning, kCaption, message, QMessageBox::Ok});
        return;
    }
    // Only after a successful load is the recovery copy removed; the path is made absolute for the
    // title and the recent list.
    m_recovery.remove();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    showDocument(*year, absolute, false, true);
    m_recent.add(absolute);
    updateRecentFiles();
}

bool DocumentSession::save()
{
    if (m_path.isEmpty())
        return saveAs();
    return writeTo(m_path);
}

bool DocumentSession::saveAs()
{
    // A new document proposes "Kalkulation <year>" plus the suffix in proposedFolder(), e.g.
    // "Kalkulation 2024" for the year 2024; a saved one proposes its own path.
    const QString proposal =
        m_path.isEmpty() ? QDir(proposedFolder())
                               .filePath(QStringLiteral("Kalkulation %1.%2")
                                             .arg(m_document.year)
                                             .arg(QString::fromLatin1(DocumentFormat::kSuffix)))
                         : m_path;
    QString path = FileDialogs::saveFileName(
        m_window, {QStringLiteral("Kalkulation speichern unter"), proposal, fileFilter()});
    if (path.isEmpty())
        return false;
    const QString suffix = QString::fromLatin1(DocumentFormat::kSuffix);
    // A name without the document suffix gets it appended: "Plan" becomes "Plan." plus the suffix,
    // and a name already ending in it is kept.
    if (QFileInfo(path).suffix() != suffix)
        path += QLatin1Char('.') + suffix;
    return writeTo(path);
}

bool DocumentSession::writeTo(const QString &path)
{
    // Pending typing is taken into m_seen first; the content written is read from the pages by
    // businessYear().
    checkForUserChange();
    QString message;
    if (!DocumentFile::save(path, businessYear(), &message)) {
        // the document stays marked as changed, and its recovery copy stays
        MessageBoxes::show(m_window, {QMessageBox::Critical, kCaption, message, QMessageBox::Ok});
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    // what is saved is no longer a new calculation: its periods keep their dates
    m_keepsEnd.fill(true);
    // On success the recovery copy goes, the pages become the baseline and the flag clears; the
    // new path goes into the title and the recent list.
    m_recovery.remove();
    acceptProgramChanges();
    setModified(false);
    updateTitle();
    m_recent.add(m_path);
    updateRecentFiles();
    return true;
}

void DocumentSession::chooseEmployee(int index)
{
    // Choosing the shown employee, or an index outside the list, changes nothing.
    if (index == m_current || index < 0 || index >= m_document.employees.size())
        return;
    // Pending typing marks the document before the pages are stored into the employee being left.
    checkForUserChange();
    storeShownEmployee();
    showEmployee(index);
}

void DocumentSession::addEmployee()
{
    checkForUserChange();
    // The proposed name numbers after the count: with two employees it is "Mitarbeiter 3".
    const int n = m_document.employees.size() + 1;
    const auto name = TextQuestion::ask(m_window, {QStringLiteral("Neuer Mitarbeiter"),
                                                   QStringLiteral("Name des Mitarbeiters:"),
                                                   QStringLiteral("Mitarbeiter %1").arg(n)});
    // Cancel or a blank name adds nothing; the name is stored trimmed, and the shown employee is
    // stored before the new one is appended.
    if (!name || name->trimmed().isEmpty())
        return;
    storeShownEmployee();
    m_document.employees << freshEmployee(name->trimmed());
    // A new employee sets its vacation end like a new calculation; it is then shown and the
    // document marked modified.
    m_keepsEnd << false;
    showEmployee(m_document.employees.size() - 1);
    setModified(true);
}

void DocumentSession::renameEmployee()
{
    const auto name = TextQuestion::ask(m_window, {QStringLiteral("Mitarbeiter umbenennen"),
                                                   QStringLiteral("Name des Mitarbeiters:"),
                                                   currentEmployeeName()});
    // A name unchanged after trimming leaves the document unmodified.
    if (!name || name->trimmed().isEmpty() || name->trimmed() == currentEmployeeName())
        return;
    m_document.employees[m_current].name = name->trimmed();
    updateEmployees();
    setModified(true);
}

void DocumentSession::removeEmployee()
{
    if (m_document.employees.size() < 2)
        return; // a business year has at least one employee
    checkForUserChange();
    const auto answer = MessageBoxes::show(
        m_window, {QMessageBox::Question, kCaption,
                   QStringLiteral("Soll der Mitarbeiter „%1“ mit allen Eingaben aus der "
                                  "Kalkulation entfernt werden?")
                       .arg(currentEmployeeName()),
                   QMessageBox::Yes | QMessageBox::No});
    if (answer != QMessageBox::Yes)
        return;
    // The list and m_keepsEnd shrink together, and the pages are not stored first, since the
    // removed employee's input is dropped. The employee now at the freed index is shown, or the
    // last one: with three employees and index 2 removed, min(2, 1) shows index 1.
    m_document.employees.removeAt(m_current);
    m_keepsEnd.removeAt(m_current);
    showEmployee(std::min(m_current, int(m_document.employees.size()) - 1));
    setModified(true);
}

void DocumentSession::chooseYear(int year)
{
    if (year == m_document.year)
        return;
    checkForUserChange();
    m_document.year = year;
    // The pages adapt their lines to the new year; that is accepted as the program's doing, while
    // the year change itself marks the document modified.
    m_pages.downtime->setCalculationYear(year);
    m_pages.hourly->setCalculationYear(year);
    Q_EMIT calculationYearChanged(year);
    acceptProgramChanges();
    setModified(true);
}

void DocumentSession::writeRecoveryCopy()
{
    // Called by the recovery timer; an unmodified document needs no copy.
    if (!m_modified)
        return;
    QString message;
    // a copy that cannot be written costs nothing yet: the document is still in the window
    if (!m_recovery.write(businessYear(), m_path, &message))
        qWarning("%s", qPrintable(message));
}

void DocumentSession::endNormally()
{
    // On a normal end the copy goes, so the next start finds no leftover to offer.
    m_recovery.remove();
}

void DocumentSession::offerRecoveryCopy()
{
    const QString folder = orDefault(m_settings.recoveryFolder, RecoveryCopy::defaultFolder());
    // The leftovers are listed before this session writes any copy; with none there is nothing to
    // ask.
    const QStringList copies = RecoveryCopy::leftovers(folder);
    if (copies.isEmpty())
        return;
    // the question stands over the window once the window manager has placed it
    QDeadlineTimer placed(1000);
    // Waits at most one second, in slices of up to 50 ms of event processing, for the window to be
    // exposed; a window without a native handle is not waited for.
    while (m_window->windowHandle() && !m_window->windowHandle()->isExposed() &&
           !placed.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const auto answer = MessageBoxes::show(
        m_window, {QMessageBox::Question, kCaption,
                   QStringLiteral("Tarvolo wurde nicht ordnungsgemäß beendet. Soll die "
                                  "ungespeicherte Kalkulation wiederhergestellt werden?"),
                   QMessageBox::Yes | QMessageBox::No});
    if (answer == QMessageBox::Yes) {
        QString message;
        // the newest copy: the last work of the user
        if (const auto recovered = RecoveryCopy::read(copies.first(), templates(), &message)) {
            // The recovered document is shown modified and keeping its vacation ends, with the
            // file path stored in the copy.
            showDocument(recovered->year, recovered->documentPath, true, true);
            // this program's own copy stands before the left one goes
            writeRecoveryCopy();
        } else {
            MessageBoxes::show(m_window,
                               {QMessageBox::Warning, kCaption, message, QMessageBox::Ok});
            return; // kept: perhaps a later version can read it
        }
    }
    // Reached after a declined offer or a successful recovery, and every leftover is discarded; a
    // failed read returns before this and keeps them all.
    for (const QString &copy : copies)
        RecoveryCopy::discard(copy);
}

bool DocumentSession::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        // looked at once the event has done its work
        if (!m_checkPending) {
            m_checkPending = true;
            QTimer::singleShot(0, this, [this] {
                m_checkPending = false;
                checkForUserChange(true);
            });
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto *widget = qobject_cast<QWidget *>(watched);
        auto *drop = static_cast<QDropEvent *>(event);
        const QString file = droppedFile(drop->mimeData());
        // Only a drag of one local file over a widget of this window is taken; anything else goes
        // on to the widget.
        if (!widget || widget->window() != m_window || file.isEmpty())
            break;
        // a file dropped onto a field opens it instead of writing its name there
        drop->setDropAction(Qt::CopyAction);
        // Enter and move are accepted as well, so the drag may end here; returning true keeps the
        // widget from handling the event.
        drop->accept();
        if (event->type() == QEvent::Drop) {
            // after the drag has ended: the question may come up first
            QTimer::singleShot(0, this, [this, file] { open(file); });
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
