#pragma once

#include "widgets/printing.h"

#include <QObject>

// The printing module: Qt PrintSupport (the printer, its dialogs and the print preview) is
// mapped only once a sheet is first printed.
class PrintModule : public QObject, public Printing
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID Printing_iid)
    Q_INTERFACES(Printing)

public:
    std::unique_ptr<SheetPrinter> createPrinter() override;
};
