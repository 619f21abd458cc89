#pragma once

#include "core/employee.h"
#include "core/pagecontent.h"

#include <QList>

// What a document holds: the calculation year, the employees with their pages and the company
// page. Only inputs are kept; the pages recompute every result when the document is opened.
struct BusinessYear
{
    int year = 0;
    QList<Employee> employees;
    PageContent company; // "betrieb"; empty until the company page exists

    friend bool operator==(const BusinessYear &, const BusinessYear &) = default;
};
