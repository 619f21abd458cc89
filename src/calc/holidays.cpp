/*
 * Derives a state's holidays for a year. The state name maps to its code; every rule that names
 * the code, holds in that year and has its option chosen yields a date, fixed, relative to Easter
 * Sunday, or the Wednesday before 23 November. The list is then sorted and merged so each date
 * appears once. Regional options are the option table filtered by the same code, and their default
 * set feeds the two-argument publicHolidays.
 */
#include "calc/holidays.h"

#include <algorithm>

namespace calc {

namespace {

// The code of the state of that name; empty for an unknown name.
std::string_view codeOf(std::string_view state)
{
    const FederalState *found = findFederalState(state);
    return found ? found->code : std::string_view{};
}

Date dateOf(const HolidayRule &rule, int year, Date easterDay)
{
    switch (rule.anchor) {
    case HolidayAnchor::Fixed:
        return {year, rule.month, rule.day};
    case HolidayAnchor::Easter:
        // rule.day is a signed offset, so Karfreitag's -2 goes back before Easter.
        return addDays(easterDay, rule.day);
    case HolidayAnchor::BussUndBettag:
        break;
    }
    // the Wednesday before 23 November: 16 … 22 November
    const Date nov22{year, 11, 22};
    // Steps back from 22 November by (weekday − 3) mod 7 days; when 22 November already has
    // weekday 3 the offset is 0.
    return addDays(nov22, -((weekday(nov22) - 3 + 7) % 7));
}

} // namespace

Date easterSunday(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // monthDay packs month and day: 114 gives month 114 / 31 = 3 and day 114 % 31 + 1 = 22.
    const int monthDay = h + l - 7 * m + 114;
    return {year, monthDay / 31, monthDay % 31 + 1};
}

std::vector<RegionalOption> regionalOptions(std::string_view state)
{
    const std::string_view code = codeOf(state);
    std::vector<RegionalOption> out;
    for (const StateOption &entry : regionalOptionTable())
        if (namesState(entry.states, code))
            out.push_back(entry.option);
    return out;
}

OptionKeys defaultRegionalOptions(std::string_view state)
{
    OptionKeys keys;
    for (const auto &option : regionalOptions(state))
        if (option.defaultOn)
            keys.emplace(option.key);
    return keys;
}

std::vector<Holiday> publicHolidays(int year, std::string_view state, const OptionKeys &chosen)
{
    const std::string_view code = codeOf(state);
    // Unknown states and years outside the rule range give an empty list before Easter is
    // computed.
    if (code.empty() || year < kFirstHolidayYear || year > kLastHolidayYear)
        return {};
    const Date easterDay = easterSunday(year);
    std::vector<Holiday> all;
    for (const HolidayRule &rule : holidayRules()) {
        if (!namesState(rule.states, code) || year < rule.from || year > rule.to)
            continue;
        if (!rule.option.empty() && !chosen.contains(rule.option))
            continue;
        all.push_back({dateOf(rule, year, easterDay), std::string(rule.name)});
    }
    // Stable, so holidays of one date keep the rule order, which fixes the order of their joined
    // names.
    std::stable_sort(all.begin(), all.end(), [](const Holiday &x, const Holiday &y) {
        return dayNumber(x.date) < dayNumber(y.date);
    });

    // a day off once, however many reasons it has
    std::vector<Holiday> out;
    for (Holiday &holiday : all) {
        // Equal dates are adjacent after the sort, so comparing with the last kept entry is
        // enough; an equal name on the same date is dropped, not joined.
        if (out.empty() || !(out.back().date == holiday.date))
            out.push_back(std::move(holiday));
        else if (out.back().name != holiday.name)
            out.back().name += " / " + holiday.name;
    }
    return out;
}

std::vector<Holiday> publicHolidays(int year, std::string_view state)
{
    return publicHolidays(year, state, defaultRegionalOptions(state));
}

int countOnWeekdays(const std::vector<Holiday> &holidays, const Weekdays &days)
{
    // After the merge each date is one entry, so a date counts at most once.
    return static_cast<int>(std::count_if(holidays.begin(), holidays.end(), [&](const Holiday &h) {
        return contains(days, weekday(h.date));
    }));
}

} // namespace calc
