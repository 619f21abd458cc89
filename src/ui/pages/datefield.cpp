#include "ui/pages/datefield.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

DateField::DateField(const QString &name, const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
    setObjectName(name);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
}

bool DateField::focusNextPrevChild(bool next)
{
    // QDateTimeEdit would step through its parts on Tab (and on a typed separator)
    return QWidget::focusNextPrevChild(next);
}

void DateField::focusInEvent(QFocusEvent *event)
{
    m_movedOn = false;
    QDateEdit::focusInEvent(event);
    // entered backwards too, a date is typed from its day on
    if (event->reason() == Qt::BacktabFocusReason)
        setSelectedSection(DaySection);
}

void DateField::focusOutEvent(QFocusEvent *event)
{
    const auto reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        completeShortYear();
    QDateEdit::focusOutEvent(event);
}

void DateField::mousePressEvent(QMouseEvent *event)
{
    m_movedOn = false;
    QDateEdit::mousePressEvent(event);
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool plain = !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
    // the keypad's decimal key gives a comma on a German layout
    if (plain && (typed == QLatin1String(".") || typed == QLatin1String(","))) {
        const bool lastPart = currentSectionIndex() >= sectionCount() - 1;
        if (!m_movedOn && !lastPart)
            QDateEdit::focusNextPrevChild(true); // selects the next part
        m_movedOn = false;
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        completeShortYear();
    const Section before = currentSection();
    QDateEdit::keyPressEvent(event);
    m_movedOn = plain && typed.size() == 1 && typed.at(0).isDigit() && currentSection() != before;
}

void DateField::completeShortYear()
{
    static const QRegularExpression shortYear(
        QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = shortYear.match(lineEdit()->text());
    if (!m.hasMatch())
        return;
    const QDate date(2000 + m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (date.isValid())
        setDate(date);
}
