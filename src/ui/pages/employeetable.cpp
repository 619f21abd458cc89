#include "ui/pages/employeetable.h"

#include "calc/numbers.h"
#include "widgets/errorreport.h"
#include "widgets/look.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyle>

namespace {

QString money(double value)
{
    return QString::fromStdString(
        calc::shownText(calc::numberText(value), 2, calc::FieldKind::Money));
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setForeground(look::navy);
    return item;
}

} // namespace

EmployeeTable::EmployeeTable(QWidget *parent) : QTableWidget(0, 5, parent)
{
    setObjectName(QStringLiteral("tw_BTR_Mitarbeiter"));
    // short heads that fit the window's width; the full words in their tooltips
    const QStringList heads{QStringLiteral("Name"), QStringLiteral("Brutto/Monat"),
                            QStringLiteral("bez. Std./Jahr"), QStringLiteral("verr. Std./Jahr"),
                            QString()};
    const QStringList words{QString(), QStringLiteral("Bruttolohn pro Monat"),
                            QStringLiteral("bezahlte Stunden pro Jahr (Wochenstunden × 52)"),
                            QStringLiteral("verrechenbare Stunden pro Jahr (Ausfallfaktoren)"),
                            QStringLiteral("Zu den Seiten des Mitarbeiters wechseln")};
    for (int c = 0; c < heads.size(); ++c) {
        auto *head = new QTableWidgetItem(heads[c]);
        head->setToolTip(words[c]);
        setHorizontalHeaderItem(c, head);
    }
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    verticalHeader()->hide();
    // fixed figure columns, wide enough for their heads and "100.000,00" (sized to their
    // contents they would follow a note that spans them); the name takes the rest
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        setColumnWidth(
            c, std::max(fontMetrics().horizontalAdvance(horizontalHeaderItem(c)->text()) + 16,
                        fontMetrics().horizontalAdvance(QStringLiteral("100.000,00")) + 12));
    setColumnWidth(4, style()->pixelMetric(QStyle::PM_SmallIconSize) + 16);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    // one line a row: a long note is cut, its whole text in the tooltip
    setWordWrap(false);
    // the page scrolls; the list shows all its rows
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitHeight();
}

void EmployeeTable::setEmployees(const QList<CompanyEmployee> &employees)
{
    clearSpans();
    setRowCount(static_cast<int>(employees.size()));
    for (int row = 0; row < employees.size(); ++row) {
        const CompanyEmployee &e = employees.at(row);
        setItem(row, 0, cell(e.name, Qt::AlignLeft));
        if (e.figures.complete) {
            setItem(row, 1, cell(money(e.figures.bruttoMonat), Qt::AlignRight));
            setItem(row, 2, cell(money(e.figures.bezahlteStunden), Qt::AlignRight));
            setItem(row, 3, cell(money(e.figures.verrechenbareStunden), Qt::AlignRight));
        } else {
            auto *note = cell(QString::fromStdString(e.figures.note), Qt::AlignLeft);
            note->setForeground(look::darkRed);
            note->setToolTip(note->text());
            setItem(row, 1, note);
            setSpan(row, 1, 1, 3);
        }
        auto *button = qobject_cast<QPushButton *>(cellWidget(row, 4));
        if (!button) {
            button = new QPushButton;
            button->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
            button->setFlat(true);
            button->setFocusPolicy(Qt::TabFocus);
            setCellWidget(row, 4, button);
            onEvent(button, &QPushButton::clicked, this, [this, button] {
                for (int r = 0; r < rowCount(); ++r) {
                    if (cellWidget(r, 4) == button)
                        Q_EMIT switchRequested(r);
                }
            });
        }
        button->setObjectName(QStringLiteral("b_BTR_Mitarbeiter_%1").arg(row + 1));
        button->setToolTip(QStringLiteral("Zu den Seiten von %1 wechseln").arg(e.name));
        button->setAccessibleName(button->toolTip());
    }
    fitHeight();
}

QPushButton *EmployeeTable::switchButtonAt(int row) const
{
    return qobject_cast<QPushButton *>(cellWidget(row, 4));
}

void EmployeeTable::fitHeight()
{
    int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
    for (int r = 0; r < rowCount(); ++r)
        height += rowHeight(r);
    setFixedHeight(height);
}
