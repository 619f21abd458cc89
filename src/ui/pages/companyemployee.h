#pragma once

#include "calc/companyrate.h"
#include "core/pagecontent.h"

#include <QList>
#include <QString>

// One row of the company page's employee list: the employee's name and what the company's rate
// needs of the employee's pages, worked out from their inputs alone, so a document just opened
// gives the same figures as the pages that recompute them.
struct CompanyEmployee
{
    QString name;
    calc::EmployeeFigures figures;
    double verrechnungssatz = 0; // the hourly-rate page's billing rate, as shown

    friend bool operator==(const CompanyEmployee &, const CompanyEmployee &) = default;
};

// From the saved inputs of the pages "Ausfallfaktoren" and "Stundenlohnberechnung".
CompanyEmployee companyEmployee(const QString &name, const PageContent &downtime,
                                const PageContent &hourly);
