#include "widgets/statecombo.h"

#include <QCompleter>
#include <QEvent>
#include <QLineEdit>

StateCombo::StateCombo(const QString &name, QWidget *parent) : QComboBox(parent)
{
    setObjectName(name);
    // Editable through a line edit of its own: setEditable would also make the list's popup
    // and a completer over the states at once. The popup is made when the list first opens;
    // a completer is not wanted at all, as matching is exact (no inline completion that would
    // turn "bay" into "Bayern"). The line edit comes with an empty one, so that the box makes
    // none of its own; setting none then drops it.
    auto *edit = new QLineEdit(this);
    edit->setCompleter(new QCompleter(edit));
    edit->setPalette(palette());
    setLineEdit(edit);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    installEventFilter(this);
    lineEdit()->installEventFilter(this);
}

void StateCombo::hidePopup()
{
    QComboBox::hidePopup();
    Q_EMIT closedUp();
}

bool StateCombo::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == this || watched == lineEdit()) && event->type() == QEvent::MouseButtonPress)
        Q_EMIT clicked();
    return QComboBox::eventFilter(watched, event);
}
