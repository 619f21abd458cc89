#include "ui/shell/helpwindow.h"

#include "core/folders.h"
#include "widgets/accessibility.h"
#include "widgets/errorreport.h"
#include "widgets/look.h"
#include "widgets/programicon.h"
#include "widgets/windowfit.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpLink>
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
QModelIndex entryOf(QHelpContentModel *model, const QUrl &url, const QModelIndex &parent = {})
{
    QModelIndex pageEntry;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QHelpContentItem *item = model->contentItemAt(index);
        if (item && item->url() == url)
            return index;
        if (item && !pageEntry.isValid() && item->url() == url.adjusted(QUrl::RemoveFragment))
            pageEntry = index;
        const QModelIndex inner = entryOf(model, url, index);
        if (inner.isValid() && model->contentItemAt(inner)->url() == url)
            return inner;
        if (!pageEntry.isValid())
            pageEntry = inner;
    }
    return pageEntry;
}

} // namespace

// A text browser that reads qthelp:// pages, style sheets and pictures from the help engine.
class HelpBrowser : public QTextBrowser
{
public:
    explicit HelpBrowser(QWidget *parent) : QTextBrowser(parent) {}
    void setEngine(QHelpEngine *engine) { m_engine = engine; }

    QVariant loadResource(int type, const QUrl &name) override
    {
        if (name.scheme() == kScheme) {
            if (!m_engine)
                return QVariant();
            return m_engine->fileData(name.adjusted(QUrl::RemoveFragment));
        }
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine *m_engine = nullptr;
};

QString helpFilePath(const QString &programFile)
{
    return helpFolderFile(programFile, QStringLiteral("tarvolo.qch"));
}

namespace {

QString shortHash(const QString &text)
{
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

void HelpWindow::openHelpFile()
{
    const QString shownPath = QDir::toNativeSeparators(m_helpFile).toHtmlEscaped();
    if (!QFileInfo(m_helpFile).isFile()) {
        m_problem = QStringLiteral("Die Hilfedatei <b>%1</b> wurde nicht gefunden.").arg(shownPath);
        return;
    }
    const QString ns = QHelpEngineCore::namespaceName(m_helpFile);
    if (ns.isEmpty()) {
        m_problem =
            QStringLiteral("Die Datei <b>%1</b> ist keine lesbare Hilfedatei.").arg(shownPath);
        return;
    }
    // Built once per help file and reused: a run that is killed leaves nothing in the temp
    // folder, and the next one opens the help at once.
    const QString collection = helpCollectionPath(m_helpFile);
    if (openCollection(collection))
        return;
    if (!QDir().mkpath(QFileInfo(collection).absolutePath())) {
        m_problem =
            QStringLiteral("Für die Hilfe kann der Ordner <b>%1</b> nicht angelegt werden.")
                .arg(
                    QDir::toNativeSeparators(QFileInfo(collection).absolutePath()).toHtmlEscaped());
        return;
    }
    // built beside its place and renamed into it when complete, so another run never opens a
    // half-built collection
    const QString building =
        collection + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QFile::remove(building);
    QString error;
    {
        QHelpEngineCore engine(building);
        engine.setReadOnly(false);
        if (!engine.setupData() || !engine.registerDocumentation(m_helpFile))
            error = engine.error();
    }
    if (error.isEmpty() && !QFile::rename(building, collection) && !QFile::exists(collection))
        error = QStringLiteral("Die Hilfesammlung %1 kann nicht angelegt werden.")
                    .arg(QDir::toNativeSeparators(collection));
    QFile::remove(building);
    if (error.isEmpty()) {
        // the collections of earlier versions of this help file are of no more use
        const QFileInfo built(collection);
        const QString earlier = placeKey(QFileInfo(m_helpFile)) + QStringLiteral("-*.qhc");
        for (const QString &name : built.dir().entryList({earlier}, QDir::Files))
            if (name != built.fileName())
                QFile::remove(built.dir().filePath(name));
    }
    if (error.isEmpty() && openCollection(collection))
        return;
    if (error.isEmpty())
        error = QStringLiteral("Die Hilfesammlung im Cache-Ordner ist unbrauchbar.");
    m_problem = QStringLiteral("Die Hilfedatei <b>%1</b> kann nicht gelesen werden: %2")
                    .arg(shownPath, error.toHtmlEscaped());
}

bool HelpWindow::openCollection(const QString &collection)
{
    if (!QFileInfo(collection).isFile())
        return false;
    release();
    m_engine = new QHelpEngine(collection, this);
    m_engine->setReadOnly(true);
    const QString ns = QHelpEngineCore::namespaceName(m_helpFile);
    if (!m_engine->setupData() || !m_engine->registeredDocumentations().contains(ns)) {
        // an unusable collection (a broken file, another run's crash) is built anew
        release();
        QFile::remove(collection);
        return false;
    }
    m_browser->setEngine(m_engine);

    QHelpContentModel *model = m_engine->contentModel();
    m_contents->setModel(model);
    // the tree marks the page shown, also once the contents arrive from the background
    auto markShown = [this, model](const QUrl &url) {
        if (m_engine)
            m_contents->setCurrentIndex(entryOf(model, url));
    };
    connect(model, &QHelpContentModel::contentsCreated, m_contents, [this, markShown] {
        m_contents->expandToDepth(0);
        markShown(m_browser->source());
    });
    // the signal comes before source() names the new page
    connect(m_browser, &QTextBrowser::sourceChanged, m_contents, markShown);
    auto open = [this, model](const QModelIndex &index) {
        ErrorReport::guarded([&] {
            if (QHelpContentItem *item = model->contentItemAt(index))
                followLink(item->url());
        });
    };
    connect(m_contents, &QTreeView::activated, this, open);
    // a single click opens a page also where the style activates only on a double click
    connect(m_contents, &QTreeView::clicked, this, [this, open](const QModelIndex &index) {
        if (!m_contents->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr,
                                            m_contents))
            open(index);
    });
    return true;
}

void HelpWindow::release()
{
    m_browser->setEngine(nullptr);
    m_contents->setModel(nullptr);
    delete m_engine;
    m_engine = nullptr;
}

void HelpWindow::showContents()
{
    request(0);
}

void HelpWindow::showTopic(int contextId)
{
    request(contextId);
}

void HelpWindow::request(int contextId)
{
    m_contextId = contextId;
    if (!m_problem.isEmpty()) {
        showProblem(m_problem);
    } else if (!m_engine) {
        showProblem(QStringLiteral("Die Hilfe ist nicht mehr verfügbar."));
    } else {
        const QList<QHelpLink> links = m_engine->documentsForIdentifier(QString::number(contextId));
        if (links.isEmpty()) {
            showProblem(contextId == 0
                            ? QStringLiteral("Die Hilfedatei enthält kein Inhaltsverzeichnis.")
                            : QStringLiteral("Zum Hilfethema Nummer %1 enthält die Hilfedatei "
                                             "keine Seite.")
                                  .arg(contextId));
        } else {
            showPage(links.first().url);
        }
    }
    Q_EMIT contextIdChanged(m_contextId);
}

void HelpWindow::showPage(const QUrl &url)
{
    if (!m_engine || m_engine->fileData(url.adjusted(QUrl::RemoveFragment)).isEmpty()) {
        showProblem(QStringLiteral("Die Seite <b>%1</b> fehlt in der Hilfedatei.")
                        .arg(url.fileName().toHtmlEscaped()));
        return;
    }
    m_browser->setSource(url, QTextDocument::HtmlResource);
}

void HelpWindow::showProblem(const QString &text)
{
    m_browser->setHtml(QStringLiteral("<h2 style=\"color:%1\">Hilfe nicht verfügbar</h2>"
                                      "<p>%2</p><p>Die Hilfe gehört in den Ordner "
                                      "<b>Hilfedatei</b> neben dem Programm. Installieren Sie "
                                      "Tarvolo gegebenenfalls neu.</p>")
                           .arg(look::navy.name(), text));
}

void HelpWindow::followLink(const QUrl &url)
{
    const QUrl target = m_browser->source().resolved(url);
    if (target.scheme() == kScheme)
        showPage(target);
    else
        QDesktopServices::openUrl(target);
}
