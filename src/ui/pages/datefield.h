#pragma once

#include <QDateEdit>

// A date field as a German user types into it: "01.04.2026" digit by digit, where a dot moves to
// the next part of the date and never out of the field, and a two-digit year means 20xx. Digits
// alone move on by themselves once a part is complete. Tab leaves the field as it leaves any
// other field (one Tab stop); the arrow keys still move between the parts. A click selects the
// part under the pointer and Home the day, so what is typed next replaces that part.
class DateField : public QDateEdit
{
public:
    DateField(const QString &name, const QDate &date, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void completeShortYear();
    void selectPartAt(const QPoint &editPos);

    // The last digit completed its part and moved on: the dot the user types next belongs to
    // that part, not to the next one.
    bool m_movedOn = false;
};
