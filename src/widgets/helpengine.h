#pragma once

#include "core/moduleloader.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QAbstractItemModel;
class QModelIndex;

// One help file opened for reading: its contents tree, its topics by keyword id and its pages
// (qthelp:// addresses). The help window shows it with plain widgets.
class HelpFile
{
public:
    virtual ~HelpFile() = default;

    // Why the file cannot be shown, as German HTML naming the file; empty while it can.
    virtual QString problem() const = 0;
    // The contents tree for a tree view; it may fill only later, in the background. Null while
    // the file cannot be shown.
    virtual QAbstractItemModel *contents() const = 0;
    // Runs ready, in context's thread, each time the contents tree has been filled.
    virtual void whenContentsReady(QObject *context, std::function<void()> ready) = 0;
    // The page an entry of the contents tree stands for.
    virtual QUrl contentsUrl(const QModelIndex &index) const = 0;
    // The pages for a keyword id of the help file (a context number); empty if it has none.
    virtual QList<QUrl> topicPages(const QString &keywordId) const = 0;
    // A page, style sheet or picture of the file (empty if it has none).
    virtual QByteArray fileData(const QUrl &url) const = 0;
};

// The help engine, loaded from its module on the first help request.
class HelpEngine
{
public:
    virtual ~HelpEngine() = default;

    // Opens a help file through its collection (built there when missing or unusable). Never
    // fails: a file that cannot be shown tells why in problem().
    virtual std::unique_ptr<HelpFile> open(const QString &helpFile, const QString &collection) = 0;
};

#define HelpEngine_iid "de.pelvar.Tarvolo.Help/1.0"
Q_DECLARE_INTERFACE(HelpEngine, HelpEngine_iid)

inline constexpr ModuleLoader::Module kHelpModule{"libtarvolo-help.so", "Hilfe"};
