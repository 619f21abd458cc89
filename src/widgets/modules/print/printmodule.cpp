/*
 * Hands each caller a new QtSheetPrinter of its own.
 */
#include "widgets/modules/print/printmodule.h"

#include "widgets/modules/print/qtsheetprinter.h"

std::unique_ptr<SheetPrinter> PrintModule::createPrinter()
{
    return std::make_unique<QtSheetPrinter>();
}
