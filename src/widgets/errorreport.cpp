/*
 * Shows an error text in a critical box through MessageBoxes, captioned with the application name.
 */
#include "widgets/errorreport.h"

#include "widgets/messageboxes.h"

#include <QApplication>

namespace ErrorReport {

QString boxText(const QString &errorText)
{
    // 'Datei fehlt' gains a full stop; 'Fehler!' stays as it is, since '!' codes below '.'.
    if (!errorText.isEmpty() && errorText.back().unicode() > u'.')
        return errorText + u'.';
    return errorText;
}

void show(const QString &errorText)
{
    MessageBoxInfo info;
    info.icon = QMessageBox::Critical;
    info.caption = QApplication::applicationName();
    info.text = boxText(errorText);
    info.buttons = QMessageBox::Ok;
    MessageBoxes::show(QApplication::activeWindow(), info);
}

} // namespace ErrorReport
