#pragma once

#include <QString>

class QLabel;
class QWidget;

// What a screen reader hears: spoken names where no caption is tied to a control, results marked
// as results, and messages that appear raised as alerts.
namespace accessibility {

// The description every result field carries, so it is heard as a figure the page computed.
QString resultDescription();

// The name a screen reader speaks for the widget (its own, or its buddy label's).
QString spokenName(QWidget *widget);

// Names a field whose caption is not its buddy, or whose caption stands for several fields:
// "Soziallasten" with the suffix "in Euro" is spoken "Soziallasten in Euro".
void nameField(QWidget *field, const QString &label, const QString &suffix = QString());

// Fills in what a page's own code leaves open, for every control inside root: picture buttons
// (an icon and a tooltip, no text) take their name and description from the tooltip; result
// number fields are described as results (before their tooltip); a typed-into combo box's text
// field takes the box's name. Safe to call again after controls were added.
void nameControlsIn(QWidget *root);

// Raises an alert for a message that has just appeared; widget is the message's own widget (a
// balloon, a hint line), whose spoken name becomes the text.
void announce(QWidget *widget, const QString &text);

// Sets the text of a hint line and announces it when it appears or changes; an emptied line is
// not announced.
void setHint(QLabel *hint, const QString &text);

} // namespace accessibility
