/*
 * Keeps the overhead lines as a list of name, amount and remove-button triples, placed in a grid
 * in list order. The constructor adds the start lines through addLine, so they are wired like any
 * added later. Every add, removal, rename or amount change emits changed, leaving an amount emits
 * amountLeft, and only the add button emits lineAdded. setLines blocks this widget's signals while
 * it rebuilds the list, then emits changed once. rows() and amounts() read the lines in list
 * order, so index i matches nameAt(i) and amountAt(i).
 */
#include "ui/pages/costlines.h"

#include "ui/pages/companyfields.h"

#include "widgets/errorreport.h"
#include "widgets/look.h"
#include "widgets/numberedit.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

CostLines::CostLines(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("w_BTR_Gemeinkosten"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *rows = new QWidget;
    m_grid = new QGridLayout(rows);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(2);
    m_grid->setColumnStretch(0, 3);
    m_grid->setColumnStretch(1, 2);
    layout->addWidget(rows);
    m_add = new QPushButton(QStringLiteral("Kostenzeile hinzufügen"));
    m_add->setObjectName(QStringLiteral("b_BTR_Kostenzeile_neu"));
    m_add->setToolTip(QStringLiteral("Eine weitere Zeile für Gemeinkosten anlegen"));
    auto *addRow = new QHBoxLayout;
    addRow->addWidget(m_add);
    addRow->addStretch(1);
    layout->addLayout(addRow);
    onEvent(m_add, &QPushButton::clicked, this, [this] {
        NumberEdit *amount = addLine(QStringLiteral("Neue Kostenzeile"));
        // count() - 1 is the line addLine has just appended; its name is focused and selected, so
        // typing replaces "Neue Kostenzeile" at once.
        nameAt(count() - 1)->setFocus(Qt::OtherFocusReason);
        nameAt(count() - 1)->selectAll();
        Q_EMIT lineAdded(amount);
    });
    for (const QString &name : startNames())
        addLine(name);
}

const QStringList &CostLines::startNames()
{
    return companyfields::startCostLines();
}

NumberEdit *CostLines::addLine(const QString &name, const QString &amount)
{
    const int serial = ++m_serial;
    Line line;
    line.name = new QLineEdit(name);
    line.name->setObjectName(QStringLiteral("le_BTR_Kostenzeile_Name_%1").arg(serial));
    line.name->setToolTip(QStringLiteral("Bezeichnung der Kostenzeile"));
    look::setTextColor(line.name, look::navy, {QPalette::Text});
    line.amount = new NumberEdit(QStringLiteral("le_BTR_Kostenzeile_%1").arg(serial), 2,
                                 calc::FieldKind::Money);
    line.amount->setTextColor(look::navy);
    line.amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line.amount->setToolTip(QStringLiteral("€ pro Jahr"));
    line.amount->setNumberText(amount);
    line.remove = new QToolButton;
    line.remove->setObjectName(QStringLiteral("sb_BTR_Kostenzeile_entfernen_%1").arg(serial));
    line.remove->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    line.remove->setToolTip(QStringLiteral("Diese Kostenzeile entfernen"));
    line.remove->setAutoRaise(true);
    // The remove button takes no focus, which keeps the Tab chain at name, amount, next name.
    line.remove->setFocusPolicy(Qt::NoFocus);

    NumberEdit *edit = line.amount;
    QLineEdit *nameEdit = line.name;
    // The readers' name of the amount contains the line's name, so a rename renames it too.
    onEvent(nameEdit, &QLineEdit::textChanged, this, [this] {
        nameForReaders();
        Q_EMIT changed();
    });
    onEvent(edit, &NumberEdit::changed, this, [this] { Q_EMIT changed(); });
    onEvent(edit, &NumberEdit::exited, this, [this, edit] { Q_EMIT amountLeft(edit); });
    // The line is looked up by its amount field when clicked, since earlier removals shift
    // indexes: after index 0 goes, the line that was at 2 is at 1.
    onEvent(line.remove, &QToolButton::clicked, this, [this, edit] {
        for (int i = 0; i < m_lines.size(); ++i) {
            if (m_lines[i].amount == edit) {
                removeLine(i);
                return;
            }
        }
    });
    m_lines.append(line);
    relayout();
    // at once, not when the layout gets round to it: the new name may take the focus now
    for (QWidget *w : {static_cast<QWidget *>(line.name), static_cast<QWidget *>(edit),
                       static_cast<QWidget *>(line.remove)})
        w->setVisible(true);
    Q_EMIT changed();
    return edit;
}

void CostLines::removeLine(int i)
{
    // The line leaves the list before its widgets go, so relayout places only the remaining lines
    // and closes the gap.
    const Line line = m_lines.takeAt(i);
    for (QWidget *w : {static_cast<QWidget *>(line.name), static_cast<QWidget *>(line.amount),
                       static_cast<QWidget *>(line.remove)}) {
        m_grid->removeWidget(w);
        w->hide();
        // deleteLater, since the removing click is still being handled by the remove button
        // itself.
        w->deleteLater();
    }
    relayout();
    Q_EMIT changed();
}

void CostLines::setLines(const QList<QPair<QString, QString>> &lines)
{
    // Without the blocker, each removal and addition would emit changed, and the page would
    // recompute once for every line.
    QSignalBlocker blocker(this);
    while (!m_lines.isEmpty())
        removeLine(m_lines.size() - 1);
    for (const auto &[name, amount] : lines)
        addLine(name, amount);
    blocker.unblock();
    Q_EMIT changed();
}

void CostLines::relayout()
{
    // the grid keeps the order of the list; Tab goes name, amount, next name
    for (int i = 0; i < m_lines.size(); ++i) {
        m_grid->addWidget(m_lines[i].name, i, 0);
        m_grid->addWidget(m_lines[i].amount, i, 1);
        m_grid->addWidget(m_lines[i].remove, i, 2);
        // For two lines, Tab goes name 1, amount 1, name 2, amount 2, then the add button.
        if (i > 0)
            QWidget::setTabOrder(m_lines[i - 1].amount, m_lines[i].name);
        QWidget::setTabOrder(m_lines[i].name, m_lines[i].amount);
    }
    if (!m_lines.isEmpty())
        QWidget::setTabOrder(m_lines.last().amount, m_add);
    nameForReaders();
}

void CostLines::nameForReaders()
{
    // each control of a line says which line it belongs to, so no two sound alike
    for (int i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        // Numbers are positions counted from 1 and are set again after every relayout, so the
        // lines renumber after a removal.
        const QString number = QString::number(i + 1);
        line.name->setAccessibleName(QStringLiteral("Bezeichnung der Kostenzeile ") + number);
        line.amount->setAccessibleName(
            QStringLiteral("Kostenzeile %1, %2, € pro Jahr").arg(number, line.name->text()));
        line.remove->setAccessibleName(QStringLiteral("Kostenzeile %1 entfernen").arg(number));
        line.remove->setAccessibleDescription(line.remove->toolTip());
    }
}

QList<ContentItems> CostLines::rows() const
{
    QList<ContentItems> rows;
    for (const Line &line : m_lines)
        rows.append(companyfields::costRow(line.name->text(), line.amount->text()));
    return rows;
}

std::vector<double> CostLines::amounts() const
{
    std::vector<double> amounts;
    for (const Line &line : m_lines)
        amounts.push_back(line.amount->lenient());
    return amounts;
}
