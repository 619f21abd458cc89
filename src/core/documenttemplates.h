#pragma once

#include "core/pagecontent.h"

// What a document may hold on each page, as a fresh page hands out its content: the names and
// kinds of its inputs in Tab order, with the values a fresh page shows. Reading a document takes
// the names and kinds from here and only the values from the file, so a file can neither add a
// control nor change what kind of value a control takes; an input the file lacks keeps the fresh
// page's value.
//
// The adopted holiday calendar has no items on a fresh page. Where the template's calendar
// names items, the file's calendar is read against them; where it names none, each entry of the
// file's calendar is taken by its JSON type (text or yes/no).
struct DocumentTemplates
{
    PageContent downtime;
    PageContent hourly;
    PageContent vacation;
    PageContent company;
};
