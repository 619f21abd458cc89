#pragma once

#include "widgets/helpengine.h"

#include <QObject>

// The help engine module: Qt Help (and through it Qt Sql) is mapped only once a help request
// loads it.
class HelpModule : public QObject, public HelpEngine
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HelpEngine_iid)
    Q_INTERFACES(HelpEngine)

public:
    std::unique_ptr<HelpFile> open(const QString &helpFile, const QString &collection) override;
};
