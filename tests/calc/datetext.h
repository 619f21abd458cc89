#pragma once

// calc::Date as a QtTest column and as the text a failing row prints.
#include "calc/date.h"

#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(calc::Date)

inline QString dateText(const calc::Date &d)
{
    return QStringLiteral("%1.%2.%3")
        .arg(d.day, 2, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.year);
}
