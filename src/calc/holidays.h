#pragma once

#include "calc/calendar.h"
#include "calc/date.h"
#include "calc/federalstates.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The public holidays of a year in a German federal state, from Easter and the fixed dates.
// States are named as in the program's state list (federalstates.h), whose rules this applies.
namespace calc {

// Easter Sunday of a Gregorian year (Meeus' form of Gauss' rule).
Date easterSunday(int year);

// The regional choices of a state, in the order to offer them; none for an unknown state.
std::vector<RegionalOption> regionalOptions(std::string_view state);

// Keys of the chosen regional options; keys that the state does not offer are ignored.
using OptionKeys = std::set<std::string, std::less<>>;

OptionKeys defaultRegionalOptions(std::string_view state);

struct Holiday
{
    Date date;
    std::string name; // UTF-8; a date that is a holiday twice carries both names, "A / B"
};

// The statewide holidays of the year plus the chosen regional ones, sorted by date, each date
// once. Empty for an unknown state and for a year outside kFirstHolidayYear … kLastHolidayYear,
// for which the rules are not known.
std::vector<Holiday> publicHolidays(int year, std::string_view state, const OptionKeys &chosen);

// The same with the state's default choices.
std::vector<Holiday> publicHolidays(int year, std::string_view state);

// How many of the holidays fall on one of the given weekdays.
int countOnWeekdays(const std::vector<Holiday> &holidays, const Weekdays &days);

} // namespace calc
