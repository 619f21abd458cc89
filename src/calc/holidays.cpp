#include "calc/holidays.h"

#include "calc/downtime.h"

#include <algorithm>
#include <array>

namespace calc {

namespace {

// One bit per state, in the order of federalStates().
enum : unsigned {
    BW = 1u << 0,  // Baden-Württemberg
    BY = 1u << 1,  // Bayern
    BE = 1u << 2,  // Berlin
    BB = 1u << 3,  // Brandenburg
    HB = 1u << 4,  // Bremen
    HH = 1u << 5,  // Hamburg
    HE = 1u << 6,  // Hessen
    MV = 1u << 7,  // Mecklenburg-Vorpommern
    NI = 1u << 8,  // Niedersachsen
    NW = 1u << 9,  // Nordrhein-Westfalen
    RP = 1u << 10, // Rheinland-Pfalz
    SL = 1u << 11, // Saarland
    SN = 1u << 12, // Sachsen
    ST = 1u << 13, // Sachsen-Anhalt
    SH = 1u << 14, // Schleswig-Holstein
    TH = 1u << 15, // Thüringen
    All = 0xFFFFu,
};

enum class Anchor { Fixed, Easter, BussUndBettag };

struct Rule
{
    std::string_view name;
    Anchor anchor;
    int month; // Fixed only
    int day;   // Fixed: day of the month; Easter: days after Easter Sunday
    unsigned states;
    int from = kFirstHolidayYear;
    int to = kLastHolidayYear;
    std::string_view option = {}; // holds only where this regional option is chosen
};

constexpr Rule fixed(std::string_view name, int month, int day, unsigned states,
                     int from = kFirstHolidayYear, int to = kLastHolidayYear)
{
    return {name, Anchor::Fixed, month, day, states, from, to};
}

constexpr Rule easter(std::string_view name, int offset, unsigned states)
{
    return {name, Anchor::Easter, 0, offset, states};
}

constexpr Rule regional(Rule rule, std::string_view option)
{
    rule.option = option;
    return rule;
}

constexpr std::array kRules{
    fixed("Neujahr", 1, 1, All),
    fixed("Heilige Drei Könige", 1, 6, BW | BY | ST),
    fixed("Internationaler Frauentag", 3, 8, BE, 2019),
    fixed("Internationaler Frauentag", 3, 8, MV, 2023),
    easter("Karfreitag", -2, All),
    easter("Ostersonntag", 0, BB),
    easter("Ostermontag", 1, All),
    fixed("Tag der Arbeit", 5, 1, All),
    fixed("Tag der Befreiung", 5, 8, BE, 2020, 2020),
    fixed("Tag der Befreiung", 5, 8, BE, 2025, 2025),
    easter("Christi Himmelfahrt", 39, All),
    easter("Pfingstsonntag", 49, BB),
    easter("Pfingstmontag", 50, All),
    easter("Fronleichnam", 60, BW | BY | HE | NW | RP | SL),
    regional(easter("Fronleichnam", 60, SN | TH), "Fronleichnam"),
    regional(fixed("Augsburger Hohes Friedensfest", 8, 8, BY), "Friedensfest"),
    fixed("Mariä Himmelfahrt", 8, 15, SL),
    regional(fixed("Mariä Himmelfahrt", 8, 15, BY), "MariaeHimmelfahrt"),
    fixed("Weltkindertag", 9, 20, TH, 2019),
    fixed("Tag der Deutschen Einheit", 10, 3, All),
    fixed("Reformationstag", 10, 31, BB | MV | SN | ST | TH),
    fixed("Reformationstag", 10, 31, HB | HH | NI | SH, 2018),
    fixed("Reformationstag", 10, 31, All, 2017, 2017),
    fixed("Allerheiligen", 11, 1, BW | BY | NW | RP | SL),
    Rule{"Buß- und Bettag", Anchor::BussUndBettag, 0, 0, SN},
    fixed("1. Weihnachtsfeiertag", 12, 25, All),
    fixed("2. Weihnachtsfeiertag", 12, 26, All),
};

struct StateOption
{
    unsigned states;
    RegionalOption option;
};

constexpr std::array kOptions{
    StateOption{BY,
                {"MariaeHimmelfahrt",
                 "Mariä Himmelfahrt (in Gemeinden mit überwiegend katholischer Bevölkerung)",
                 true}},
    StateOption{BY, {"Friedensfest", "Augsburger Hohes Friedensfest (nur in Augsburg)", false}},
    StateOption{SN | TH, {"Fronleichnam", "Fronleichnam (nur in einzelnen Gemeinden)", false}},
};

unsigned stateBit(std::string_view state)
{
    const auto &states = federalStates();
    const auto it = std::find(states.begin(), states.end(), state);
    return it == states.end() ? 0u : 1u << (it - states.begin());
}

Date dateOf(const Rule &rule, int year, Date easterDay)
{
    switch (rule.anchor) {
    case Anchor::Fixed:
        return {year, rule.month, rule.day};
    case Anchor::Easter:
        return addDays(easterDay, rule.day);
    case Anchor::BussUndBettag:
        break;
    }
    // the Wednesday before 23 November: 16 … 22 November
    const Date nov22{year, 11, 22};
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
    const int monthDay = h + l - 7 * m + 114;
    return {year, monthDay / 31, monthDay % 31 + 1};
}

std::vector<RegionalOption> regionalOptions(std::string_view state)
{
    const unsigned bit = stateBit(state);
    std::vector<RegionalOption> out;
    for (const auto &entry : kOptions)
        if (entry.states & bit)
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
    const unsigned bit = stateBit(state);
    if (bit == 0 || year < kFirstHolidayYear || year > kLastHolidayYear)
        return {};
    const Date easterDay = easterSunday(year);
    std::vector<Holiday> all;
    for (const Rule &rule : kRules) {
        if (!(rule.states & bit) || year < rule.from || year > rule.to)
            continue;
        if (!rule.option.empty() && !chosen.contains(rule.option))
            continue;
        all.push_back({dateOf(rule, year, easterDay), std::string(rule.name)});
    }
    std::stable_sort(all.begin(), all.end(), [](const Holiday &x, const Holiday &y) {
        return dayNumber(x.date) < dayNumber(y.date);
    });

    // a day off once, however many reasons it has
    std::vector<Holiday> out;
    for (Holiday &holiday : all) {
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
    return static_cast<int>(std::count_if(holidays.begin(), holidays.end(), [&](const Holiday &h) {
        return contains(days, weekday(h.date));
    }));
}

} // namespace calc
