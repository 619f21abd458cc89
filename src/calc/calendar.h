#pragma once

#include "calc/date.h"

#include <array>
#include <string_view>

// Day arithmetic and weekdays for the calendar dates of the calculators.
namespace calc {

// Days since 01.01.1970 (negative before); comparing two of them compares the dates.
int dayNumber(Date date);
Date fromDayNumber(int days);

inline Date addDays(Date date, int days)
{
    return fromDayNumber(dayNumber(date) + days);
}

// 1 = Monday … 7 = Sunday.
int weekday(Date date);

// "Montag" … "Sonntag" and "Mo" … "So"; the empty text outside 1 … 7.
std::string_view weekdayName(int weekday);
std::string_view weekdayShortName(int weekday);

// A set of weekdays: [0] is Monday … [6] Sunday.
using Weekdays = std::array<bool, 7>;

inline bool contains(const Weekdays &days, int weekday)
{
    return weekday >= 1 && weekday <= 7 && days[weekday - 1];
}

// The working weekdays for a number of working days per week: up to 5 Monday to Friday, up to
// 6 Monday to Saturday, more every day. 0 or less (nothing typed yet) also gives Monday to
// Friday, the common week.
Weekdays workingWeekdays(double arbeitstageProWoche);

} // namespace calc
