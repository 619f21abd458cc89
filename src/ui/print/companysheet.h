#pragma once

#include "core/pagecontent.h"
#include "ui/print/calculationsheet.h"

// The calculation sheet of the page "Betrieb", made from its content: the inputs with the cost
// lines, every result with its definition, the hints, and the hour split as a bar.
namespace CompanySheet {

SheetContent content(const PageContent &page);

} // namespace CompanySheet
