/*
 * Declares QtHelpFile, which owns the raw QHelpEngine pointer and frees it through release() in
 * the destructor. problem() returns an HTML message that is set on every failed open and left
 * empty otherwise.
 */
#pragma once

#include "widgets/helpengine.h"

class QHelpEngine;

// A help file read through a Qt Help collection.
class QtHelpFile : public HelpFile
{
public:
    QtHelpFile(const QString &helpFile, const QString &collection);
    ~QtHelpFile() override;

    QString problem() const override { return m_problem; }
    QAbstractItemModel *contents() const override;
    void whenContentsReady(QObject *context, std::function<void()> ready) override;
    QUrl contentsUrl(const QModelIndex &index) const override;
    QList<QUrl> topicPages(const QString &keywordId) const override;
    QByteArray fileData(const QUrl &url) const override;

private:
    void open(const QString &collection);
    bool openCollection(const QString &collection);
    void release();

    QString m_helpFile;
    QString m_problem;
    QHelpEngine *m_engine = nullptr;
};
