#pragma once

#include "ui/pages/companyemployee.h"

#include <QTableWidget>

class QPushButton;

// The company page's list of the document's employees, read-only: per row the name and the
// figures the company's rate takes from the employee's pages, or a note saying what is missing,
// and a button that asks to switch to that employee's pages.
class EmployeeTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit EmployeeTable(QWidget *parent = nullptr);

    void setEmployees(const QList<CompanyEmployee> &employees);
    QPushButton *switchButtonAt(int row) const;

Q_SIGNALS:
    void switchRequested(int index);

private:
    void fitHeight();
};
