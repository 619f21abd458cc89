#pragma once

#include "ui/pages/companyemployee.h"

#include <QTableWidget>

class QStyledItemDelegate;

// The company page's list of the document's employees, read-only: per row the name and the
// figures the company's rate takes from the employee's pages, or a note saying what is missing,
// and an arrow that asks to switch to that employee's pages: a click on it, or Enter on the row.
// Items, not a button widget per row, so a long list costs little to show.
class EmployeeTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit EmployeeTable(QWidget *parent = nullptr);

    void setEmployees(const QList<CompanyEmployee> &employees);
    // The column of the arrows.
    static constexpr int kSwitchColumn = 4;

Q_SIGNALS:
    void switchRequested(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitHeight();

    QStyledItemDelegate *m_delegate;
};
