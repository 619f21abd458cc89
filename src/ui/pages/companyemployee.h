#pragma once

#include "calc/companyrate.h"
#include "core/employee.h"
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

// The company page's rows of a document's employees, kept from one entry of the page to the
// next: an employee is worked out again only when the name or an input of the two pages changed.
class CompanyEmployees
{
public:
    QList<CompanyEmployee> of(const QList<Employee> &employees);

private:
    struct Kept
    {
        QString name;
        PageContent downtime;
        PageContent hourly;
        CompanyEmployee row;
    };
    QList<Kept> m_kept;
};
