/*
 * Converts dates to day numbers and back through std::chrono's civil calendar, gives ISO weekday
 * numbers and their German names, and picks the working weekdays from the number of working days
 * per week.
 */
#include "calc/calendar.h"

#include <chrono>

namespace calc {

namespace {

constexpr std::array<std::string_view, 7> kNames{"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                                 "Freitag", "Samstag",  "Sonntag"};
constexpr std::array<std::string_view, 7> kShortNames{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

std::chrono::sys_days toSysDays(Date date)
{
    return std::chrono::year_month_day{std::chrono::year{date.year},
                                       std::chrono::month{static_cast<unsigned>(date.month)},
                                       std::chrono::day{static_cast<unsigned>(date.day)}};
}

} // namespace

int dayNumber(Date date)
{
    return static_cast<int>(toSysDays(date).time_since_epoch().count());
}

Date fromDayNumber(int days)
{
    // Day numbers count from 01.01.1970: 0 gives 01.01.1970 and -1 gives 31.12.1969.
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int weekday(Date date)
{
    // iso_encoding maps Monday to 1 and Sunday to 7; 01.01.1970, a Thursday, gives 4.
    return static_cast<int>(std::chrono::weekday{toSysDays(date)}.iso_encoding());
}

std::string_view weekdayName(int weekday)
{
    return weekday >= 1 && weekday <= 7 ? kNames[weekday - 1] : std::string_view{};
}

std::string_view weekdayShortName(int weekday)
{
    return weekday >= 1 && weekday <= 7 ? kShortNames[weekday - 1] : std::string_view{};
}

Weekdays workingWeekdays(double arbeitstageProWoche)
{
    // Only strictly greater counts: 6 gives Monday to Saturday, 6.5 every day, and 5.5 Monday to
    // Saturday.
    if (arbeitstageProWoche > 6)
        return {true, true, true, true, true, true, true};
    if (arbeitstageProWoche > 5)
        return {true, true, true, true, true, true, false};
    return {true, true, true, true, true, false, false};
}

} // namespace calc
