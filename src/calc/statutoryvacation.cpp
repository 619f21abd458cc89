#include "calc/statutoryvacation.h"

#include "calc/calendar.h"
#include "calc/numbers.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

constexpr double kMaxWorkingDays = 6;
constexpr double kFullYearDaysPerWorkingDay = 24.0 / 6;
constexpr int kWaitingMonths = 6;
constexpr int kDecimals = 2;

bool after(Date a, Date b)
{
    return dayNumber(a) > dayNumber(b);
}

// Decided on the two-decimal figure, so that a shown 6,50 is never left as it is.
double prorated(double days, int months)
{
    const double shown = asShown(days * months / 12, kDecimals);
    const double whole = std::floor(shown);
    return shown - whole >= 0.5 ? whole + 1 : shown;
}

} // namespace

Date monthPeriodEnd(Date from, int months)
{
    const int index = from.month - 1 + months;
    const int year = from.year + index / 12;
    const int month = index % 12 + 1;
    const int last = daysInMonth(year, month);
    if (from.day > last)
        return {year, month, last};
    return addDays({year, month, from.day}, -1);
}

int fullMonths(Date from, Date end)
{
    int months = 0;
    while (!after(monthPeriodEnd(from, months + 1), end))
        ++months;
    return months;
}

std::optional<double> statutoryMinimumVacation(Date eingestellt, Date beschaeftigtBis,
                                               double istTageMA, bool schwerb)
{
    const double d = std::min(istTageMA, kMaxWorkingDays);
    if (after(eingestellt, beschaeftigtBis) || d <= 0)
        return std::nullopt;
    const double fullYear = kFullYearDaysPerWorkingDay * d;

    const bool waitingOver = !after(monthPeriodEnd(eingestellt, kWaitingMonths), beschaeftigtBis);
    const bool secondHalf = after(beschaeftigtBis, {beschaeftigtBis.year, 6, 30});
    if (waitingOver && secondHalf)
        return asShown(fullYear + (schwerb ? d : 0), kDecimals);

    const Date newYear{beschaeftigtBis.year, 1, 1};
    const Date from = after(eingestellt, newYear) ? eingestellt : newYear;
    const int months = fullMonths(from, beschaeftigtBis);
    double days = prorated(fullYear, months);
    if (schwerb)
        days += prorated(d, months);
    return asShown(days, kDecimals);
}

std::string statutoryVacationText(double minimum, double shownEntitlement)
{
    std::string text =
        "Gesetzlicher Mindesturlaub: " + shownText(numberText(minimum), kDecimals) + " Tage";
    if (asShown(shownEntitlement, kDecimals) < asShown(minimum, kDecimals))
        text += " – mehr als berechnet";
    return text;
}

} // namespace calc
