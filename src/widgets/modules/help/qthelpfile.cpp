/*
 * Turns a Qt Help file into a reader: the constructor builds or reuses a collection file for it
 * and opens a QHelpEngine on that collection. Failures are never thrown but recorded as an HTML
 * message in m_problem, and with no engine every reader method returns an empty result.
 * openCollection() throws away a collection that does not list the file's namespace, so open()
 * then builds a fresh one beside it and renames it into place.
 */
#include "widgets/modules/help/qthelpfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpLink>

QtHelpFile::QtHelpFile(const QString &helpFile, const QString &collection) : m_helpFile(helpFile)
{
    open(collection);
}

QtHelpFile::~QtHelpFile()
{
    release();
}

void QtHelpFile::open(const QString &collection)
{
    const QString shownPath = QDir::toNativeSeparators(m_helpFile).toHtmlEscaped();
    // A missing file, or one without a namespace, stops before any collection is touched, so
    // m_engine stays null.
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
        // Scoped so the writing engine is destroyed, and its file closed, before the rename below.
        QHelpEngineCore engine(building);
        engine.setReadOnly(false);
        if (!engine.setupData() || !engine.registerDocumentation(m_helpFile))
            error = engine.error();
    }
    // A failed rename still counts as success when the collection now exists, for example when
    // another run renamed its own build in first.
    if (error.isEmpty() && !QFile::rename(building, collection) && !QFile::exists(collection))
        error = QStringLiteral("Die Hilfesammlung %1 kann nicht angelegt werden.")
                    .arg(QDir::toNativeSeparators(collection));
    // Runs in every case, so a failed build leaves no part file behind; after a successful rename
    // there is nothing left to remove.
    QFile::remove(building);
    if (error.isEmpty() && openCollection(collection))
        return;
    // Reached when the build reported no error but the renamed collection still would not open;
    // openCollection() has deleted it by then.
    if (error.isEmpty())
        error = QStringLiteral("Die Hilfesammlung im Cache-Ordner ist unbrauchbar.");
    m_problem = QStringLiteral("Die Hilfedatei <b>%1</b> kann nicht gelesen werden: %2")
                    .arg(shownPath, error.toHtmlEscaped());
}

bool QtHelpFile::openCollection(const QString &collection)
{
    if (!QFileInfo(collection).isFile())
        return false;
    // Frees any engine from an earlier attempt, since open() can call this twice, before the build
    // and after it.
    release();
    m_engine = new QHelpEngine(collection);
    m_engine->setReadOnly(true);
    const QString ns = QHelpEngineCore::namespaceName(m_helpFile);
    // The collection must set up and list this file's namespace; a collection built for another
    // file fails here too.
    if (!m_engine->setupData() || !m_engine->registeredDocumentations().contains(ns)) {
        // an unusable collection (a broken file, another run's crash) is built anew
        release();
        QFile::remove(collection);
        return false;
    }
    return true;
}

void QtHelpFile::release()
{
    delete m_engine;
    m_engine = nullptr;
}

QAbstractItemModel *QtHelpFile::contents() const
{
    return m_engine ? m_engine->contentModel() : nullptr;
}

void QtHelpFile::whenContentsReady(QObject *context, std::function<void()> ready)
{
    // Without an engine the callback is never connected and so never runs.
    if (m_engine)
        QObject::connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, context,
                         std::move(ready));
}

QUrl QtHelpFile::contentsUrl(const QModelIndex &index) const
{
    if (!m_engine)
        return {};
    const QHelpContentItem *item = m_engine->contentModel()->contentItemAt(index);
    return item ? item->url() : QUrl();
}

QList<QUrl> QtHelpFile::topicPages(const QString &keywordId) const
{
    QList<QUrl> pages;
    if (m_engine)
        for (const QHelpLink &link : m_engine->documentsForIdentifier(keywordId))
            pages << link.url;
    return pages;
}

QByteArray QtHelpFile::fileData(const QUrl &url) const
{
    return m_engine ? m_engine->fileData(url) : QByteArray();
}
