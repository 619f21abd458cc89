/*
 * Builds an empty dialog that only sets its object name and title.
 */
#include "ui/update/uselcomp.h"

Tselcomp::Tselcomp(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("selcomp"));
    setWindowTitle(QStringLiteral("Komponenten auswählen"));
}
