/*
 * Shows a compiled help file in a window made of a contents tree and a text browser. The help
 * engine is loaded as a module and opens the file against a cached collection. The collection's
 * name comes from the file's location, size and modification time, and older collections of the
 * same file are deleted. The browser reads qthelp pages from the open HelpFile, and a context id
 * becomes its first topic page. A problem is shown as HTML in the browser, and release() detaches
 * the views before the file goes.
 */
#include "ui/shell/helpwindow.h"

#include "core/folders.h"
#include "widgets/accessibility.h"
#include "widgets/errorreport.h"
#include "widgets/helpengine.h"
#include "widgets/look.h"
#include "widgets/messageboxes.h"
#include "widgets/programicon.h"
#include "widgets/windowfit.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QString kScheme = QStringLiteral("qthelp");
const QSize kWantedSize(820, 560);

// The contents entry of a page: the one for the exact address, else the page's own entry.
QModelIndex entryOf(const HelpFile &file, const QUrl &url, const QModelIndex &parent = {})
{
    // Depth-first over the contents model: an entry equal to the full URL, fragment included,
    // returns at once from any depth; otherwise the first entry equal to the URL without its
    // fragment is kept. Example: for page.html#b, an entry page.html#b wins over an earlier
    // page.html.
    const QAbstractItemModel *model = file.contents();
    QModelIndex pageEntry;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QUrl entry = file.contentsUrl(index);
        if (entry.isValid() && entry == url)
            return index;
        if (entry.isValid() && !pageEntry.isValid() && entry == url.adjusted(QUrl::RemoveFragment))
            pageEntry = index;
        const QModelIndex inner = entryOf(file, url, index);
        if (inner.isValid() && file.contentsUrl(inner) == url)
            return inner;
        // A page entry found below this row is taken when none was found so far.
        if (!pageEntry.isValid())
            pageEntry = inner;
    }
    return pageEntry;
}

} // namespace

// A text browser that reads qthelp:// pages, style sheets and pictures from the help file.
class HelpBrowser : public QTextBrowser
{
public:
    explicit HelpBrowser(QWidget *parent) : QTextBrowser(parent) {}
    void setFile(const HelpFile *file) { m_file = file; }

    QVariant loadResource(int type, const QUrl &name) override
    {
        // qthelp URLs are read from the help file without their fragment, since its data is per
        // file; with no file set an empty variant is returned.
        if (name.scheme() == kScheme) {
            if (!m_file)
                return QVariant();
            return m_file->fileData(name.adjusted(QUrl::RemoveFragment));
        }
        return QTextBrowser::loadResource(type, name);
    }

private:
    const HelpFile *m_file = nullptr;
};

QString helpFilePath(const QString &programFile)
{
    return helpFolderFile(programFile, QStringLiteral("tarvolo.qch"));
}

namespace {

QString shortHash(const QString &text)
{
    // The first 16 hex digits of the SHA-256 of the UTF-8 text.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

// The first part of a collection's name: the same for every version of one help file.
QString placeKey(const QFileInfo &info)
{
    return shortHash(info.absoluteFilePath());
}

} // namespace

QString helpCollectionPath(const QString &helpFile)
{
    // The version part hashes size and modification time, so a changed file gets a new
    // <cache>/tarvolo/help/<place>-<version>.qhc while the place part stays the same.
    const QFileInfo info(helpFile);
    const QString version = shortHash(
        QStringLiteral("%1\n%2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()));
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/tarvolo/help/") + placeKey(info) + u'-' + version +
           QStringLiteral(".qhc");
}

HelpWindow::HelpWindow(const QString &helpFile, QWidget *parent)
    : QWidget(parent, Qt::Window), m_helpFile(helpFile)
{
    setObjectName(QStringLiteral("help_viewer"));
    setWindowTitle(QStringLiteral("Tarvolo – Hilfe"));
    setWindowIcon(programIcon());
    // Closing only hides the window, so the same instance serves the next request.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto *home = new QToolButton(this);
    home->setText(QStringLiteral("Inhalt"));
    auto *back = new QToolButton(this);
    back->setText(QStringLiteral("Zurück"));
    back->setEnabled(false);
    auto *forward = new QToolButton(this);
    forward->setText(QStringLiteral("Vor"));
    forward->setEnabled(false);
    for (QToolButton *b : {home, back, forward})
        b->setAutoRaise(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(home);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch(1);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    m_contents = new QTreeView(splitter);
    m_contents->setObjectName(QStringLiteral("help_contents"));
    accessibility::nameField(m_contents, QStringLiteral("Inhaltsverzeichnis"));
    m_contents->setHeaderHidden(true);
    m_contents->setUniformRowHeights(true);
    m_browser = new HelpBrowser(splitter);
    m_browser->setObjectName(QStringLiteral("help_browser"));
    accessibility::nameField(m_browser, QStringLiteral("Hilfeseite"));
    // The browser follows no link itself; anchorClicked hands each one to followLink.
    m_browser->setOpenLinks(false);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 560});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    onEvent(home, &QToolButton::clicked, this, [this] { showContents(); });
    onEvent(back, &QToolButton::clicked, m_browser, [this] { m_browser->backward(); });
    onEvent(forward, &QToolButton::clicked, m_browser, [this] { m_browser->forward(); });
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &url) { ErrorReport::guarded([&] { followLink(url); }); });
    // The engine closes its collection with the event loop: the program leaves without
    // destroying its windows.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { release(); });

    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    resize(kWantedSize);
    openHelpFile();
}

void HelpWindow::showEvent(QShowEvent *event)
{
    // each time it opens: over the main window, no larger than the screen; the size the user
    // gave it stays
    if (!event->spontaneous())
        windowfit::placeOver(this, parentWidget(), m_placed ? size() : kWantedSize);
    // Set on every show, so only the first placement uses the wanted size.
    m_placed = true;
    QWidget::showEvent(event);
}

HelpWindow::~HelpWindow()
{
    release();
}

QTextBrowser *HelpWindow::browser() const
{
    return m_browser;
}

bool HelpWindow::engineAvailable(QWidget *parent)
{
    QString error;
    // Tells the caller whether the help module loads; on failure the loader's error is shown to
    // the user.
    if (ModuleLoader::load<HelpEngine>(kHelpModule, &error))
        return true;
    MessageBoxes::show(parent,
                       {QMessageBox::Warning, QStringLiteral("Hilfe"), error, QMessageBox::Ok});
    return false;
}

void HelpWindow::openHelpFile()
{
    QString error;
    auto *engine = ModuleLoader::load<HelpEngine>(kHelpModule, &error);
    if (!engine) {
        // Escaped because showProblem inserts the text into HTML; with no file, every request
        // shows this text.
        m_problem = error.toHtmlEscaped();
        return;
    }
    const QString collection = helpCollectionPath(m_helpFile);
    m_file = engine->open(m_helpFile, collection);
    // A file the engine could not open is dropped, and its problem is kept for request().
    if (!m_file->problem().isEmpty()) {
        m_problem = m_file->problem();
        m_file.reset();
        return;
    }
    // Earlier collections are deleted only once the current one has opened.
    removeEarlierCollections(collection);
    m_browser->setFile(m_file.get());

    m_contents->setModel(m_file->contents());
    // the tree marks the page shown, also once the contents arrive from the background
    auto markShown = [this](const QUrl &url) {
        // m_file is checked because the file may be released while the contents still load or the
        // browser still signals.
        if (m_file)
            m_contents->setCurrentIndex(entryOf(*m_file, url));
    };
    m_file->whenContentsReady(m_contents, [this, markShown] {
        m_contents->expandToDepth(0);
        markShown(m_browser->source());
    });
    // the signal comes before source() names the new page
    connect(m_browser, &QTextBrowser::sourceChanged, m_contents, markShown);
    auto open = [this](const QModelIndex &index) {
        ErrorReport::guarded([&] {
            if (m_file)
                if (const QUrl url = m_file->contentsUrl(index); url.isValid())
                    followLink(url);
        });
    };
    connect(m_contents, &QTreeView::activated, this, open);
    // a single click opens a page also where the style activates only on a double click
    connect(m_contents, &QTreeView::clicked, this, [this, open](const QModelIndex &index) {
        // Where a single click already activates, the click is left to activated, so a page does
        // not open twice.
        if (!m_contents->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr,
                                            m_contents))
            open(index);
    });
}

void HelpWindow::removeEarlierCollections(const QString &collection)
{
    // the collections of earlier versions of this help file are of no more use
    const QFileInfo built(collection);
    const QString earlier = placeKey(QFileInfo(m_helpFile)) + QStringLiteral("-*.qhc");
    // The pattern matches every collection of this help file's location; all but the one just
    // opened are deleted.
    for (const QString &name : built.dir().entryList({earlier}, QDir::Files))
        if (name != built.fileName())
            QFile::remove(built.dir().filePath(name));
}

void HelpWindow::release()
{
    // The browser and the tree use the file and its model, so both let go before the file is
    // reset; this runs on quit and again in the destructor.
    m_browser->setFile(nullptr);
    m_contents->setModel(nullptr);
    m_file.reset();
}

void HelpWindow::showContents()
{
    // Context id 0 asks for the contents.
    request(0);
}

void HelpWindow::showTopic(int contextId)
{
    request(contextId);
}

void HelpWindow::request(int contextId)
{
    // The id is kept and announced even when only a problem can be shown.
    m_contextId = contextId;
    if (!m_problem.isEmpty()) {
        showProblem(m_problem);
    } else if (!m_file) {
        showProblem(QStringLiteral("Die Hilfe ist nicht mehr verfügbar."));
    } else {
        // The first of the pages the file names for this id is shown; an id without pages gets a
        // message naming it.
        const QList<QUrl> pages = m_file->topicPages(QString::number(contextId));
        if (pages.isEmpty()) {
            showProblem(contextId == 0
                            ? QStringLiteral("Die Hilfedatei enthält kein Inhaltsverzeichnis.")
                            : QStringLiteral("Zum Hilfethema Nummer %1 enthält die Hilfedatei "
                                             "keine Seite.")
                                  .arg(contextId));
        } else {
            showPage(pages.first());
        }
    }
    Q_EMIT contextIdChanged(m_contextId);
}

void HelpWindow::showPage(const QUrl &url)
{
    // A page without data in the file would stay blank, so its name is reported as missing
    // instead.
    if (!m_file || m_file->fileData(url.adjusted(QUrl::RemoveFragment)).isEmpty()) {
        showProblem(QStringLiteral("Die Seite <b>%1</b> fehlt in der Hilfedatei.")
                        .arg(url.fileName().toHtmlEscaped()));
        return;
    }
    m_browser->setSource(url, QTextDocument::HtmlResource);
}

void HelpWindow::showProblem(const QString &text)
{
    // text is inserted as HTML, so callers escape whatever is not markup.
    m_browser->setHtml(QStringLiteral("<h2 style=\"color:%1\">Hilfe nicht verfügbar</h2>"
                                      "<p>%2</p><p>Die Hilfe gehört in den Ordner "
                                      "<b>Hilfedatei</b> neben dem Programm. Installieren Sie "
                                      "Tarvolo gegebenenfalls neu.</p>")
                           .arg(look::navy.name(), text));
}

void HelpWindow::followLink(const QUrl &url)
{
    // Relative links resolve against the page shown; help pages stay in this window, and every
    // other scheme goes to the desktop's handler.
    const QUrl target = m_browser->source().resolved(url);
    if (target.scheme() == kScheme)
        showPage(target);
    else
        QDesktopServices::openUrl(target);
}
