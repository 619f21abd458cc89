/*
 * Creates an unparented, auto-raised tool button with the printer icon and a tooltip; it never
 * takes keyboard focus.
 */
#include "ui/print/printbutton.h"

#include "widgets/icons.h"

#include <QToolButton>

QToolButton *makePrintButton(const QString &name)
{
    auto *b = new QToolButton;
    b->setObjectName(name);
    b->setIcon(look::printerIcon());
    b->setToolTip(QStringLiteral("Kalkulationsblatt drucken oder als PDF speichern"));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
