#pragma once

#include "core/moduleloader.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QDialog;
class QPagedPaintDevice;
class QWidget;

// The printer of one window: A4 in grey, set up when first used and kept with the settings the
// user chose in its dialogs.
class SheetPrinter
{
public:
    virtual ~SheetPrinter() = default;

    // A modal print preview over parent of the document named title, not yet shown; paint lays
    // the document out on the device it is given, for the preview and for printing. The preview
    // and its view of the pages are named for screen readers; the caller adds its own buttons
    // below (the dialog's layout is a QBoxLayout).
    virtual std::unique_ptr<QDialog> preview(QWidget *parent, const QString &title,
                                             std::function<void(QPagedPaintDevice *)> paint) = 0;
};

// Printing, loaded from its module on the first print request.
class Printing
{
public:
    virtual ~Printing() = default;

    virtual std::unique_ptr<SheetPrinter> createPrinter() = 0;
};

#define Printing_iid "de.pelvar.Tarvolo.Print/1.0"
Q_DECLARE_INTERFACE(Printing, Printing_iid)

inline constexpr ModuleLoader::Module kPrintModule{"libtarvolo-print.so", "Drucken"};
