/*
 * Gregorian date arithmetic: the leap-year rule sets February's length, and nextDay uses the month
 * length to roll a date into the next month or year.
 */
#include "calc/date.h"

namespace calc {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year))
        return 29;
    // month must be 1 … 12, since it indexes the table as month - 1.
    return days[month - 1];
}

Date nextDay(Date date)
{
    if (date.day < daysInMonth(date.year, date.month))
        return {date.year, date.month, date.day + 1};
    if (date.month < 12)
        return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

} // namespace calc
