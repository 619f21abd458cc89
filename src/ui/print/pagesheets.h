#pragma once

#include "ui/print/calculationsheet.h"

class QWidget;

// What each calculator page shows, read from its controls by their names: the labels and shown
// texts of the inputs (only the sections that hold values), the results with how they come
// about, and the page's hints that are not empty.
namespace PageSheets {

SheetContent downtime(const QWidget *page);
SheetContent hourlyRate(const QWidget *page);
SheetContent vacation(const QWidget *page);

} // namespace PageSheets
