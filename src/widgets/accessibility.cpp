/*
 * Sets and reads the names and descriptions that screen readers use. It walks a widget tree to
 * fill in names and descriptions still left empty, and raises alert events for fresh messages.
 * setHint and the balloon code go through announce, which makes the new text the widget's spoken
 * name before the alert fires.
 */
#include "widgets/accessibility.h"

#include "widgets/numberedit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace accessibility {

QString resultDescription()
{
    return QStringLiteral("Ergebnis");
}

QString spokenName(QWidget *widget)
{
    // Returns an empty string when Qt yields no accessible interface for the widget.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

void nameField(QWidget *field, const QString &label, const QString &suffix)
{
    QString name = label;
    // An empty suffix leaves the label as it is, with no trailing space.
    if (!suffix.isEmpty())
        name += u' ' + suffix;
    field->setAccessibleName(name);
}

void nameControlsIn(QWidget *root)
{
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        // Only buttons without text and with a tooltip are handled, and names or descriptions
        // already set are kept. That is why calling again changes nothing. Example: the tooltip
        // "Löschen." gives the name "Löschen" and the description "Löschen.".
        if (!b->text().isEmpty() || b->toolTip().isEmpty())
            continue;
        // the tooltip is a sentence; the name is said without its full stop
        QString name = b->toolTip();
        if (name.endsWith(u'.'))
            name.chop(1);
        if (b->accessibleName().isEmpty())
            b->setAccessibleName(name);
        if (b->accessibleDescription().isEmpty())
            b->setAccessibleDescription(b->toolTip());
    }
    for (NumberEdit *e : root->findChildren<NumberEdit *>()) {
        // Only result fields without a description get one, so a repeated call keeps what is
        // there. Example: the tooltip "Summe" gives "Ergebnis: Summe"; with no tooltip the
        // description is just "Ergebnis".
        if (e->role() != NumberEdit::Role::Result || !e->accessibleDescription().isEmpty())
            continue;
        // said before the tooltip, which would otherwise be the description
        const QString tip = e->toolTip();
        e->setAccessibleDescription(
            tip.isEmpty() ? resultDescription() : resultDescription() + QStringLiteral(": ") + tip);
    }
    // a typed-into combo box hands its text field to the reader: it takes the box's name
    for (QComboBox *c : root->findChildren<QComboBox *>()) {
        // Only editable boxes have a line edit. The name is read through spokenName, so a buddy
        // label's caption counts as well.
        if (c->lineEdit() && c->lineEdit()->accessibleName().isEmpty())
            c->lineEdit()->setAccessibleName(spokenName(c));
    }
}

void announce(QWidget *widget, const QString &text)
{
    // The name is set before the event, so the reader speaking the alert reads the new text.
    widget->setAccessibleName(text);
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void setHint(QLabel *hint, const QString &text)
{
    // An unchanged text returns early, so repeating the same hint raises no second alert.
    if (hint->text() == text)
        return;
    hint->setText(text);
    if (text.isEmpty())
        hint->setAccessibleName(QString());
    else
        announce(hint, text);
}

} // namespace accessibility
