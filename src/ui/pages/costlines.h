#pragma once

#include "core/pagecontent.h"

#include <QList>
#include <QWidget>

class NumberEdit;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QToolButton;

// The company page's overhead lines: each a name the user may change and an amount in € per
// year, with a button that removes it; a button below adds a line. Started with the lines the
// chambers' schemes use, at 0,00.
class CostLines : public QWidget
{
    Q_OBJECT

public:
    explicit CostLines(QWidget *parent = nullptr);

    static const QStringList &startNames();

    int count() const { return m_lines.size(); }
    QLineEdit *nameAt(int i) const { return m_lines.at(i).name; }
    NumberEdit *amountAt(int i) const { return m_lines.at(i).amount; }
    QToolButton *removeButtonAt(int i) const { return m_lines.at(i).remove; }
    QPushButton *addButton() const { return m_add; }

    // Adds a line and returns its amount field.
    NumberEdit *addLine(const QString &name, const QString &amount = QStringLiteral("0,00"));
    void removeLine(int i);
    // Replaces every line by the given ones (name, amount), each as if typed.
    void setLines(const QList<QPair<QString, QString>> &lines);

    // Each line as name and amount, for the page's content.
    QList<ContentItems> rows() const;
    std::vector<double> amounts() const;

Q_SIGNALS:
    void changed();                    // a line added, removed, renamed or its amount changed
    void amountLeft(NumberEdit *edit); // an amount field was left: the page checks it
    void lineAdded(NumberEdit *amount);

private:
    struct Line
    {
        QLineEdit *name = nullptr;
        NumberEdit *amount = nullptr;
        QToolButton *remove = nullptr;
    };

    void relayout();
    void nameForReaders();

    QGridLayout *m_grid;
    QList<Line> m_lines;
    QPushButton *m_add;
    int m_serial = 0; // keeps object names unique while lines come and go
};
