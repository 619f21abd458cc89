#include "ui/pages/datefield.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>

DateField::DateField(const QString &name, const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
    setObjectName(name);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    // the text part gets the user's clicks, not the field around it
    lineEdit()->installEventFilter(this);
}

bool DateField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // a drag keeps the text it selected
        if (mouse->button() == Qt::LeftButton && !lineEdit()->hasSelectedText()) {
            lineEdit()->event(event);
            selectPartAt(mouse->position().toPoint());
            return true;
        }
    }
    return QDateEdit::eventFilter(watched, event);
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

void DateField::selectPartAt(const QPoint &editPos)
{
    m_movedOn = false;
    // a click just behind a part's digits means that part: count the dots before the pointer
    const int position = lineEdit()->cursorPositionAt(editPos);
    const int part = int(lineEdit()->text().left(position).count(QLatin1Char('.')));
    setSelectedSection(part == 0 ? DaySection : part == 1 ? MonthSection : YearSection);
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
    if (event->key() == Qt::Key_Home && event->modifiers() == Qt::NoModifier) {
        // a date is typed from its day on
        m_movedOn = false;
        setSelectedSection(DaySection);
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
