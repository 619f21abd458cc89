#include "widgets/look.h"

#include <QWidget>

namespace look {

void setTextColor(QWidget *w, const QColor &color, std::initializer_list<QPalette::ColorRole> roles)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole role : roles)
        p.setColor(role, color);
    w->setPalette(p);
}

} // namespace look
