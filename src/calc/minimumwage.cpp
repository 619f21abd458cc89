/*
 * Finds the minimum wage in force on a date from a date-ordered table and builds a hint text while
 * an hourly wage is above 0 but below it. The hint for monthly gross and weekly hours first
 * derives the hourly wage, then takes the same check.
 */
#include "calc/minimumwage.h"

#include "calc/calendar.h"
#include "calc/numbers.h"
#include "calc/yearunits.h"

#include <array>
#include <cstdio>

namespace calc {

namespace {

// In order of the dates; a new rate is added at the end.
constexpr std::array kWages{
    MinimumWage{12.41, {2024, 1, 1}},
    MinimumWage{12.82, {2025, 1, 1}},
    MinimumWage{13.90, {2026, 1, 1}},
    MinimumWage{14.60, {2027, 1, 1}},
};

std::string dateText(Date date)
{
    char buffer[40];
    // Pads day and month to two digits, in the order day.month.year.
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date.day, date.month, date.year);
    return buffer;
}

} // namespace

std::optional<MinimumWage> minimumWageOn(Date date)
{
    std::optional<MinimumWage> found;
    // Scans the whole table and keeps the last entry already in force, which relies on kWages
    // staying in date order.
    for (const MinimumWage &wage : kWages)
        if (dayNumber(wage.validFrom) <= dayNumber(date))
            found = wage;
    return found;
}

namespace {

std::string hintFor(double wage, Date date)
{
    const auto minimum = minimumWageOn(date);
    // No hint before the first table entry, for a wage of 0 or less, or at or above the minimum.
    if (!minimum || wage <= 0 || wage >= minimum->euro)
        return {};
    return "Unter dem gesetzlichen Mindestlohn von " +
           shownText(numberText(minimum->euro), 2, FieldKind::Money) + " € (ab " +
           dateText(minimum->validFrom) + ")";
}

} // namespace

std::string minimumWageHint(std::string_view stundenlohn, Date date)
{
    return hintFor(f_Zahl(stundenlohn), date);
}

std::string minimumWageHint(std::string_view bruttolohn, std::string_view wochenstunden, Date date)
{
    const double brutto = f_Zahl(bruttolohn);
    const double stunden = f_Zahl(wochenstunden);
    if (!(brutto > 0 && stunden > 0))
        return {};
    return hintFor(brutto * kMonthsPerYear / (stunden * kWeeksPerYear), date);
}

} // namespace calc
