/*
 * Implements the vacation page's arithmetic: the month count, the entitlement, the switch of the
 * extra days and the period of the plus button. Every result is rounded to two decimals, as the
 * fields show it.
 */
#include "calc/vacation.h"

#include "calc/numbers.h"

#include <algorithm>

namespace calc {

namespace {

constexpr double kSchwerbDays = 5;
constexpr int kDecimals = 2;

} // namespace

int vacationMonths(Date start, Date end)
{
    const int s = start.day >= 15 ? start.month + 1 : start.month;
    const int e = end.day <= 14 ? end.month - 1 : end.month;
    // counted across years, so that a period over the new year or ending before it starts
    // cannot wrap around
    const int months = 12 * (end.year - start.year) + e - s + 1;
    // Example: 20.01. to 10.01. of the same year gives s = 2 and e = 0, so −1, which is clamped to
    // 0.
    return std::clamp(months, 0, 12);
}

double vacationEntitlement(double standard, double sollTage, double istTageMA, double months,
                           bool schwerb)
{
    double anspruch = asShown(standard / sollTage * istTageMA, kDecimals);
    anspruch = asShown(anspruch * months / 12, kDecimals);
    if (schwerb)
        anspruch = asShown(anspruch + kSchwerbDays, kDecimals);
    return anspruch;
}

double schwerbEntitlement(double shownEntitlement, bool nowChecked)
{
    if (shownEntitlement <= 0)
        return shownEntitlement;
    // Toggles the five days on the shown value itself instead of recomputing the entitlement.
    return asShown(nowChecked ? shownEntitlement + kSchwerbDays : shownEntitlement - kSchwerbDays,
                   kDecimals);
}

Period nextPeriod(Date oldEnd)
{
    const Date start = nextDay(oldEnd);
    // From 31.01.2028 the next period is 01.02.2028 to 29.02.2028, because daysInMonth accounts
    // for leap years.
    return {start, {start.year, start.month, daysInMonth(start.year, start.month)}};
}

} // namespace calc
