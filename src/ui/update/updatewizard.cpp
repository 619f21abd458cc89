/*
 * Runs the update wizard: a modal dialog whose pages sit in a stacked widget at indexes equal to
 * the Page values, walked through by one main button whose text and action follow the current
 * page. The version check and the download each run in a worker thread held in m_worker; their
 * finished signals bring the results to checkFinished() and downloadFinished(), which fill and
 * show the next page. m_history records pages passed forward for the back button, m_finished turns
 * the main button into "exit", and m_cancelling keeps it disabled while a download is being
 * interrupted. Restarting and opening texts in an editor go through replaceable static functions.
 */
#include "ui/update/updatewizard.h"

#include "core/showntext.h"
#include "ui/update/wizardtexts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// Server texts (what's new, licence) are shown as the Update page shows its lines: at most so
// many lines, each bounded, nothing invisible.
constexpr qsizetype kMaxTextLines = 2000;
// A licence is read to be accepted: its paragraphs (often one line each) are not cut short
// where a what's-new line would be. The fetch bounds the whole text (1 MiB).
constexpr qsizetype kMaxLicenseLineLength = 20000;

// Our own button texts beside the product's.
const QString kBackText = QStringLiteral("Zurück");
const QString kCancelText = QStringLiteral("Abbrechen");

// A function-local static, so setRestarter() can replace it; every later wizard uses what was set
// last. The default starts the program detached, without arguments, and ends the event loop.
TWUWIZ::Restarter &restarter()
{
    static TWUWIZ::Restarter r = [](const QString &program) {
        QProcess::startDetached(program, {});
        // the event loop ends, and with it the program
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    };
    return r;
}

// Replaceable in the same way; the default hands the file to the desktop's handler for local
// files.
TWUWIZ::TextOpener &textOpener()
{
    static TWUWIZ::TextOpener o = [](const QString &file) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    };
    return o;
}

// Progress in thousandths for the bars' 0..1000 range: pos 512 of size 2048 gives 250. An unknown
// or zero size gives 0, and a pos past the size is clamped to 1000.
int perMille(qint64 pos, qint64 size)
{
    if (size <= 0)
        return 0;
    return int(std::clamp<qint64>(pos * 1000 / size, 0, 1000));
}

} // namespace

void TWUWIZ::setRestarter(Restarter r)
{
    restarter() = std::move(r);
}

void TWUWIZ::setTextOpener(TextOpener o)
{
    textOpener() = std::move(o);
}

// Only the component's settings are taken; the report URL goes with the download job.
TWUWIZ::TWUWIZ(const TWebUpdate &component, QString reportUrl, QWidget *parent)
    : QDialog(parent), m_settings(component.settings()), m_reportUrl(std::move(reportUrl))
{
    const TWebUpdateWizardLanguage &t = wuw_Deutsch();
    setObjectName(QStringLiteral("wuw_Verbinder"));
    setWindowTitle(QStringLiteral("Update"));
    setModal(true);
    setFont(QFont(QStringLiteral("Verdana"), 9, QFont::Normal));
    setMinimumSize(480, 340);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("wuw_Heading"));
    QFont bold = font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_heading->setWordWrap(true);
    m_pages = new QStackedWidget(this);
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("wuw_Button"));
    // Enter triggers the main button; back and cancel are never made default, so Enter never goes
    // back or closes.
    m_button->setDefault(true);
    connect(m_button, &QPushButton::clicked, this, &TWUWIZ::buttonClicked);
    m_back = new QPushButton(kBackText, this);
    m_back->setObjectName(QStringLiteral("wuw_Back"));
    m_back->setAutoDefault(false);
    connect(m_back, &QPushButton::clicked, this, &TWUWIZ::backClicked);
    m_cancel = new QPushButton(kCancelText, this);
    m_cancel->setObjectName(QStringLiteral("wuw_Cancel"));
    m_cancel->setAutoDefault(false);
    // Cancel goes through reject(), which stops a running worker before the dialog closes.
    connect(m_cancel, &QPushButton::clicked, this, &TWUWIZ::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_back);
    buttons->addWidget(m_button);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);

    // start
    {
        QWidget *p = addPage(PageStart, QStringLiteral("wuw_PageStart"));
        auto *welcome = new QLabel(t.Welcome, p);
        welcome->setObjectName(QStringLiteral("wuw_Welcome"));
        welcome->setWordWrap(true);
        // Shown by startCheck() while the check runs, hidden again by checkFinished().
        m_connecting =
            new QLabel(QStringLiteral("Verbindung zum Update-Server wird hergestellt …"), p);
        m_connecting->setObjectName(QStringLiteral("wuw_Connecting"));
        m_connecting->hide();
        auto *l = new QVBoxLayout(p);
        l->addWidget(welcome);
        l->addWidget(m_connecting);
        l->addStretch(1);
    }
    // version
    {
        QWidget *p = addPage(PageVersion, QStringLiteral("wuw_PageVersion"));
        m_versionText = new QLabel(p);
        m_versionText->setObjectName(QStringLiteral("wuw_VersionText"));
        m_versionText->setWordWrap(true);
        m_newVersion = new QLabel(p);
        m_newVersion->setObjectName(QStringLiteral("wuw_NewVersion"));
        // The new version and the failure detail come from the check's answer and are shown as
        // plain text, never as markup.
        m_newVersion->setTextFormat(Qt::PlainText);
        m_currentVersion = new QLabel(p);
        m_currentVersion->setObjectName(QStringLiteral("wuw_CurrentVersion"));
        m_versionDetail = new QLabel(p);
        m_versionDetail->setObjectName(QStringLiteral("wuw_VersionDetail"));
        m_versionDetail->setTextFormat(Qt::PlainText);
        m_versionDetail->setWordWrap(true);
        auto *form = new QFormLayout;
        form->addRow(t.NewVersion, m_newVersion);
        form->addRow(t.CurrentVersion, m_currentVersion);
        auto *l = new QVBoxLayout(p);
        l->addWidget(m_versionText);
        l->addLayout(form);
        l->addWidget(m_versionDetail);
        l->addStretch(1);
    }
    // what's new
    {
        QWidget *p = addPage(PageWhatsNew, QStringLiteral("wuw_PageWhatsNew"));
        m_whatsNew = textView(QStringLiteral("wuw_WhatsNewText"), t.WhatsNewPopup);
        auto *l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(m_whatsNew);
    }
    // licence
    {
        QWidget *p = addPage(PageLicense, QStringLiteral("wuw_PageLicense"));
        m_license = textView(QStringLiteral("wuw_LicenseText"), t.LicensePopup);
        m_accept = new QRadioButton(t.AcceptLicense, p);
        m_accept->setObjectName(QStringLiteral("wuw_AcceptLicense"));
        m_decline = new QRadioButton(t.NotAcceptLicense, p);
        m_decline->setObjectName(QStringLiteral("wuw_NotAcceptLicense"));
        // Declining is preselected, so the licence must be accepted actively; toggling "accept"
        // re-evaluates the main button.
        m_decline->setChecked(true);
        connect(m_accept, &QRadioButton::toggled, this, &TWUWIZ::updateButtons);
        auto *l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(m_license, 1);
        l->addWidget(m_accept);
        l->addWidget(m_decline);
    }
    // components
    {
        QWidget *p = addPage(PageComponents, QStringLiteral("wuw_PageComponents"));
        m_components = new QListWidget(p);
        m_components->setObjectName(QStringLiteral("wuw_Components"));
        // A checkbox change re-evaluates the main button, so unchecking every file disables
        // "next".
        connect(m_components, &QListWidget::itemChanged, this, &TWUWIZ::updateButtons);
        m_componentsText = new QLabel(p);
        m_componentsText->setObjectName(QStringLiteral("wuw_ComponentsText"));
        m_componentsText->setWordWrap(true);
        auto *l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(m_componentsText);
        l->addWidget(m_components, 1);
    }
    // download
    {
        QWidget *p = addPage(PageDownload, QStringLiteral("wuw_PageDownload"));
        auto *currentLabel = new QLabel(t.CurrentProgress, p);
        currentLabel->setObjectName(QStringLiteral("wuw_CurrentProgressLabel"));
        m_current = new QProgressBar(p);
        m_current->setObjectName(QStringLiteral("wuw_CurrentProgress"));
        auto *totalLabel = new QLabel(t.TotalProgress, p);
        totalLabel->setObjectName(QStringLiteral("wuw_TotalProgressLabel"));
        m_total = new QProgressBar(p);
        m_total->setObjectName(QStringLiteral("wuw_TotalProgress"));
        for (QProgressBar *bar : {m_current, m_total}) {
            // Both bars count thousandths, as perMille() delivers them.
            bar->setRange(0, 1000);
            bar->setValue(0);
            bar->setTextVisible(false);
        }
        m_downloadText = new QLabel(p);
        m_downloadText->setObjectName(QStringLiteral("wuw_DownloadText"));
        m_downloadText->setTextFormat(Qt::PlainText);
        m_downloadText->setWordWrap(true);
        // Messages of a failed or kept download can be selected and copied.
        m_downloadText->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto *l = new QVBoxLayout(p);
        l->addWidget(currentLabel);
        l->addWidget(m_current);
        l->addWidget(totalLabel);
        l->addWidget(m_total);
        l->addWidget(m_downloadText);
        l->addStretch(1);
    }
    // completion
    {
        QWidget *p = addPage(PageComplete, QStringLiteral("wuw_PageComplete"));
        m_restartInfo = new QLabel(t.RestartInfo, p);
        m_restartInfo->setObjectName(QStringLiteral("wuw_RestartInfo"));
        auto *l = new QVBoxLayout(p);
        l->addWidget(m_restartInfo);
        l->addStretch(1);
    }
    // From the first page on; showing PageStart also clears the history.
    showPage(PageStart);
    resize(520, 380);
}

TWUWIZ::~TWUWIZ()
{
    stopWorker();
}

// Pages must be added in the order of Page: page() turns the stacked widget's current index
// straight into a Page, and the assertion checks the index.
QWidget *TWUWIZ::addPage(Page page, const QString &name)
{
    auto *p = new QWidget(m_pages);
    p->setObjectName(name);
    const int index = m_pages->addWidget(p);
    Q_ASSERT(index == int(page));
    Q_UNUSED(index);
    Q_UNUSED(page);
    return p;
}

// A read-only view whose context menu is the standard one with an extra first entry that opens the
// whole text in an editor. The view has no parent yet; the page's layout takes it.
QPlainTextEdit *TWUWIZ::textView(const QString &name, const QString &popup)
{
    auto *view = new QPlainTextEdit;
    view->setObjectName(name);
    view->setReadOnly(true);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view, popup](QPoint at) {
        // Owned here, so the menu and its added action are destroyed once exec() returns.
        std::unique_ptr<QMenu> menu(view->createStandardContextMenu(at));
        auto *open = new QAction(popup, menu.get());
        open->setObjectName(view->objectName() + QStringLiteral("_Popup"));
        connect(open, &QAction::triggered, this,
                [this, view] { openInEditor(view->toPlainText()); });
        // Inserted before the first standard entry (appended if there is none), then a separator
        // before the second entry, between the new action and the standard ones.
        menu->insertAction(menu->actions().value(0), open);
        menu->insertSeparator(menu->actions().value(1));
        menu->exec(view->viewport()->mapToGlobal(at));
    });
    return view;
}

TWUWIZ::Page TWUWIZ::page() const
{
    return Page(m_pages->currentIndex());
}

// History rule: Start and Version clear it, a forward move to another page pushes the page left, a
// move back (forward false) pushes nothing. Version → What's new → Licence leaves [Version, What's
// new].
void TWUWIZ::showPage(Page page, bool forward)
{
    const TWebUpdateWizardLanguage &t = wuw_Deutsch();
    const Page from = this->page();
    if (page == PageStart || page == PageVersion)
        m_history.clear();
    else if (forward && page != from)
        m_history.append(from);
    m_pages->setCurrentIndex(int(page));
    switch (page) {
    case PageStart:
        m_heading->clear();
        m_button->setText(t.StartButton);
        break;
    case PageVersion:
        // Heading and button text come from checkFinished() or backClicked(), which set them for
        // the check's answer.
        break; // set by checkFinished
    case PageWhatsNew:
        m_heading->setText(t.WhatsNew);
        m_button->setText(t.NextButton);
        break;
    case PageLicense:
        m_heading->setText(t.License);
        m_button->setText(t.NextButton);
        break;
    case PageComponents:
        m_heading->setText(t.ComponentsAvail);
        // Without files (m_finished) the main button only closes the wizard.
        m_button->setText(m_finished ? t.ExitButton : t.NextButton);
        break;
    case PageDownload:
        m_heading->setText(t.DownloadingFiles);
        m_button->setText(t.CancelButton);
        break;
    case PageComplete:
        m_heading->setText(t.UpdateComplete);
        m_button->setText(t.RestartButton);
        break;
    }
    updateButtons();
}

// The main button is off while cancelling, on the start page while the check runs, on the licence
// page until it is accepted with a loaded text, and on the components page until at least one file
// is checked (unless finished).
void TWUWIZ::updateButtons()
{
    bool enabled = !m_cancelling;
    switch (page()) {
    case PageStart:
        enabled = enabled && !m_worker;
        break;
    case PageLicense:
        enabled = enabled && m_accept->isChecked() && !m_license->toPlainText().isEmpty() &&
                  m_check.licenseError.isEmpty();
        break;
    case PageComponents:
        if (!m_finished) {
            bool any = false;
            for (int i = 0; i < m_components->count(); ++i)
                any = any || m_components->item(i)->checkState() == Qt::Checked;
            enabled = enabled && any;
        }
        break;
    default:
        break;
    }
    m_button->setEnabled(enabled);
    // back to an earlier page before the download; the download page's own button cancels
    const Page p = page();
    // Back is offered only between the version page and the download, and only with a page to
    // return to; it is disabled while a worker runs.
    m_back->setVisible((p == PageWhatsNew || p == PageLicense || p == PageComponents) &&
                       !m_history.isEmpty());
    m_back->setEnabled(!m_worker);
    // Hidden on the download page, whose main button does the cancelling.
    m_cancel->setVisible(p != PageDownload);
}

void TWUWIZ::buttonClicked()
{
    // Once finished, the main button closes the dialog on any page.
    if (m_finished) {
        accept();
        return;
    }
    switch (page()) {
    case PageStart:
        startCheck();
        break;
    case PageVersion:
        afterVersion();
        break;
    case PageWhatsNew:
        afterWhatsNew();
        break;
    case PageLicense:
        // The button is already disabled without acceptance; this check keeps a click from going
        // past the licence anyway.
        if (m_accept->isChecked())
            afterLicense();
        break;
    case PageComponents:
        startDownload();
        break;
    case PageDownload:
        // the thread removes what it fetched and leaves the old files as they were
        if (m_worker) {
            // Keeps the main button disabled until downloadFinished() reports the thread's end and
            // clears the flag.
            m_cancelling = true;
            m_worker->requestInterruption();
            updateButtons();
        }
        break;
    case PageComplete: {
        // Taken from the settings before the dialog closes, then handed to the restarter.
        const QString program = m_settings.localFile;
        accept();
        restarter()(program);
        break;
    }
    }
}

// Ignored while a check or download runs, since their results would land on the page left.
void TWUWIZ::backClicked()
{
    if (m_history.isEmpty() || m_worker)
        return;
    const Page to = m_history.takeLast();
    // Going back leaves a "no files" end, so the main button acts again on the earlier page.
    m_finished = false;
    // Set by hand rather than through showPage(): only a found new version leads past the version
    // page, so its heading and "get update" text are restored as checkFinished() set them.
    if (to == PageVersion) {
        // the version page as the check left it: only a found update leads past it
        m_pages->setCurrentIndex(int(PageVersion));
        m_heading->setText(wuw_Deutsch().NewVersionFound);
        m_button->setText(wuw_Deutsch().GetUpdateButton);
        m_history.clear();
        updateButtons();
        return;
    }
    showPage(to, false);
}

void TWUWIZ::startCheck()
{
    // Created without a parent; checkFinished() or stopWorker() arranges its deletion.
    auto *check = new UpdateWizardCheck(m_settings);
    m_worker = check;
    connect(check, &QThread::finished, this, &TWUWIZ::checkFinished);
    m_connecting->show();
    // With m_worker set, the start page's main button turns off until the check ends.
    updateButtons();
    setCursor(Qt::BusyCursor);
    check->start();
}

void TWUWIZ::checkFinished()
{
    // Returns unless m_worker is still a check; stopWorker() clears it and drops this connection
    // when the dialog closes first.
    auto *check = qobject_cast<UpdateWizardCheck *>(m_worker);
    if (!check)
        return;
    m_check = check->result();
    m_worker = nullptr;
    // deleteLater because this slot runs from the thread's own finished signal.
    check->deleteLater();
    unsetCursor();
    m_connecting->hide();

    const TWebUpdateWizardLanguage &t = wuw_Deutsch();
    const bool known = m_check.controlFile.has_value();
    m_newVersion->setText(known ? m_check.controlFile->versionText : QString());
    m_currentVersion->setText(m_check.localVersion);
    m_newVersion->setVisible(known);
    m_currentVersion->setVisible(known);
    // Without a control file the form rows are hidden with their labels, not only the values.
    if (auto *form = m_newVersion->parentWidget()->findChild<QFormLayout *>()) {
        form->setRowVisible(0, known);
        form->setRowVisible(1, known);
    }
    m_versionDetail->clear();
    switch (m_check.answer) {
    case UpdateWizardCheck::Answer::NewVersion:
        m_heading->setText(t.NewVersionFound);
        m_versionText->clear();
        m_versionText->hide();
        m_button->setText(t.GetUpdateButton);
        break;
    // No new version and no connection both end the wizard: the main button only closes it.
    case UpdateWizardCheck::Answer::NoNewVersion:
        m_heading->setText(t.NoNewVersionAvail);
        m_versionText->clear();
        m_versionText->hide();
        m_button->setText(t.ExitButton);
        m_finished = true;
        break;
    case UpdateWizardCheck::Answer::CannotConnect:
        m_heading->clear();
        m_versionText->setText(t.CannotConnect + u'\n' + t.NoUpdateOnServer);
        m_versionText->show();
        m_versionDetail->setText(m_check.failure);
        m_button->setText(t.ExitButton);
        m_finished = true;
        break;
    }
    showPage(PageVersion);
}

// The what's-new page is skipped when the check brought no text.
void TWUWIZ::afterVersion()
{
    if (!m_check.whatsNew.isEmpty()) {
        setServerText(m_whatsNew, m_check.whatsNew.join(u'\n'));
        showPage(PageWhatsNew);
        return;
    }
    afterWhatsNew();
}

void TWUWIZ::afterWhatsNew()
{
    // The licence page appears only when the control file names a licence file.
    if (m_check.controlFile && !m_check.controlFile->licenseFile.isEmpty()) {
        if (m_check.licenseError.isEmpty()) {
            m_license->setPlainText(
                ShownText::text(m_check.license, kMaxTextLines, kMaxLicenseLineLength));
        } else {
            m_license->setPlainText(
                QStringLiteral("Der Lizenztext %1 konnte nicht geladen werden: %2")
                    .arg(m_check.controlFile->licenseFile, m_check.licenseError));
            // With a failed fetch the error is shown instead of the licence and it cannot be
            // accepted, so the main button stays off (updateButtons() also checks licenseError).
            m_accept->setEnabled(false);
        }
        showPage(PageLicense);
        return;
    }
    afterLicense();
}

// Lists the control file's files, all checked. The item keeps the full name under Qt::UserRole,
// the shown text is bounded to 200 characters, and a size is added only when known (size ≥ 0),
// e.g. "name (size)".
void TWUWIZ::afterLicense()
{
    m_components->clear();
    const QList<ControlFile::File> files =
        m_check.controlFile ? m_check.controlFile->files : QList<ControlFile::File>{};
    for (const ControlFile::File &f : files) {
        const QString size = f.size >= 0 ? QLocale().formattedDataSize(f.size) : QString();
        const QString name = ShownText::line(f.name, 200);
        auto *item =
            new QListWidgetItem(size.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, size));
        item->setData(Qt::UserRole, f.name);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        m_components->addItem(item);
    }
    // No files: the components page shows the notice and its button only closes the wizard.
    if (files.isEmpty()) {
        m_componentsText->setText(wuw_Deutsch().NoFilesFound);
        m_componentsText->show();
        m_finished = true;
    } else {
        m_componentsText->hide();
    }
    showPage(PageComponents);
}

// Reached only with files listed, which needs a control file (otherwise m_finished makes the
// button close instead), so dereferencing it here holds.
void TWUWIZ::startDownload()
{
    UpdateDownload::Job job;
    job.server = m_settings;
    job.controlFile = *m_check.controlFile;
    job.controlData = m_check.controlData;
    job.signature = m_check.signature;
    for (int i = 0; i < m_components->count(); ++i) {
        if (m_components->item(i)->checkState() != Qt::Checked)
            continue;
        const QString name = m_components->item(i)->data(Qt::UserRole).toString();
        // Checked items are matched back to control file entries by the full name kept in
        // Qt::UserRole; every entry of that name is added.
        for (const ControlFile::File &f : std::as_const(job.controlFile.files))
            if (f.name == name)
                job.files.append(f);
    }
    job.downloadFolder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // Falls back to the home folder when the platform names no download folder.
    if (job.downloadFolder.isEmpty())
        job.downloadFolder = QDir::homePath();
    job.reportUrl = m_reportUrl;

    auto *download = new UpdateDownload(job);
    m_worker = download;
    // Emitted from the download thread and delivered queued to this wizard's thread, where the
    // bars are set.
    connect(download, &UpdateDownload::fileProgress, this,
            [this](const QString &name, qint64 pos, qint64 size) {
                m_current->setValue(perMille(pos, size));
                m_downloadText->setText(ShownText::line(name, 200));
            });
    connect(download, &UpdateDownload::totalProgress, this,
            [this](qint64 pos, qint64 size) { m_total->setValue(perMille(pos, size)); });
    connect(download, &QThread::finished, this, &TWUWIZ::downloadFinished);
    m_current->setValue(0);
    m_total->setValue(0);
    m_downloadText->setText(QStringLiteral("Das Update wird vorbereitet …"));
    showPage(PageDownload);
    download->start();
}

void TWUWIZ::downloadFinished()
{
    auto *download = qobject_cast<UpdateDownload *>(m_worker);
    if (!download)
        return;
    const UpdateDownload::Result result = download->result();
    m_worker = nullptr;
    download->deleteLater();
    const TWebUpdateWizardLanguage &t = wuw_Deutsch();
    switch (result.outcome) {
    // A finished install fills both bars and leads to the restart page; every other outcome stays
    // on the download page with its message and an exit button.
    case UpdateDownload::Outcome::Installed:
        m_current->setValue(1000);
        m_total->setValue(1000);
        showPage(PageComplete);
        return;
    case UpdateDownload::Outcome::Cancelled:
        m_downloadText->setText(result.message);
        break;
    case UpdateDownload::Outcome::Failed:
        m_downloadText->setText(t.FailedDownload + u'\n' + result.message);
        break;
    case UpdateDownload::Outcome::KeptInDownloadFolder:
        m_downloadText->setText(result.message);
        break;
    }
    m_finished = true;
    // A cancel has now ended, so the button may be enabled again.
    m_cancelling = false;
    m_button->setText(t.ExitButton);
    updateButtons();
}

void TWUWIZ::openInEditor(const QString &text)
{
    // kept until the wizard closes, long enough for the editor to read it
    auto *file = new QTemporaryFile(
        QDir(QDir::tempPath()).filePath(QStringLiteral("Tarvolo-XXXXXX.txt")), this);
    // If no temporary file can be made, nothing is opened.
    if (!file->open()) {
        delete file;
        return;
    }
    file->write(text.toUtf8());
    file->close();
    // Written as UTF-8 and closed first, so the editor reads the whole text.
    textOpener()(file->fileName());
}

void TWUWIZ::setServerText(QPlainTextEdit *view, const QString &text)
{
    // Bounded to kMaxTextLines lines, as on the update page.
    view->setPlainText(ShownText::text(text, kMaxTextLines));
}

// Cancel, Escape and closing the window all come here: a running worker is stopped before the
// dialog closes.
void TWUWIZ::reject()
{
    stopWorker();
    QDialog::reject();
}

void TWUWIZ::stopWorker()
{
    // m_worker is cleared first, so checkFinished() and downloadFinished() find nothing to act on.
    QThread *worker = std::exchange(m_worker, nullptr);
    if (!worker)
        return;
    // never waited for: it ends within about a second, removes what it staged, and touches
    // nothing of the window
    disconnect(worker, nullptr, this, nullptr);
    worker->requestInterruption();
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // A thread already finished emits no finished signal again, so its deletion is queued
    // directly.
    if (worker->isFinished())
        worker->deleteLater(); // safe twice, should finished have come in between
}
