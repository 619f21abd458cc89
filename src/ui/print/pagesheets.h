#pragma once

#include "core/pagecontent.h"
#include "ui/print/calculationsheet.h"

// What each calculator page shows, made from its content: the labels and shown texts of the
// inputs (only the sections that hold values), the results with how they come about, and the
// page's hints.
namespace PageSheets {

SheetContent downtime(const PageContent &page);
SheetContent hourlyRate(const PageContent &page);
SheetContent vacation(const PageContent &page);

} // namespace PageSheets
