/*
 * Applies text colours by palette role and sets the application-wide font.
 */
#include "widgets/look.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace look {

void setTextColor(QWidget *w, const QColor &color, std::initializer_list<QPalette::ColorRole> roles)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole role : roles)
        p.setColor(role, color);
    // Setting the edited copy keeps all other roles unchanged.
    w->setPalette(p);
}

void useProgramFont()
{
    QFont font(QStringLiteral("Tahoma"), 8);
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

} // namespace look
