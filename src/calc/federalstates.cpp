/*
 * Constant tables of states, holiday rules and regional options, with constexpr builders that fill
 * in rule fields and lookups over the tables. Rules and options name states by space-separated
 * two-letter codes or "*", which namesState matches. Each accessor returns a view of static
 * storage, so the pointers and spans stay valid for the whole run.
 */
#include "calc/federalstates.h"

namespace calc {

namespace {

// Indexed in this order by federalStates() in downtime.cpp, which copies the names position by
// position.
constexpr std::array<FederalState, 16> kStates{{
    {"Baden-Württemberg", "BW", "12,0"},
    {"Bayern", "BY", "14,0"},
    {"Berlin", "BE", "10,0"},
    {"Brandenburg", "BB", "12,0"},
    {"Bremen", "HB", "10,0"},
    {"Hamburg", "HH", "10,0"},
    {"Hessen", "HE", "10,0"},
    {"Mecklenburg-Vorpommern", "MV", "10,0"},
    {"Niedersachsen", "NI", "10,0"},
    {"Nordrhein-Westfalen", "NW", "11,0"},
    {"Rheinland-Pfalz", "RP", "11,0"},
    {"Saarland", "SL", "12,0"},
    {"Sachsen", "SN", "12,0"},
    {"Sachsen-Anhalt", "ST", "11,0"},
    {"Schleswig-Holstein", "SH", "10,0"},
    {"Thüringen", "TH", "12,0"},
}};

// A rule on a fixed day of the month; from and to default to the full supported range, and a
// single year is given as from == to.
constexpr HolidayRule fixed(std::string_view name, int month, int day, std::string_view states,
                            int from = kFirstHolidayYear, int to = kLastHolidayYear)
{
    return {name, HolidayAnchor::Fixed, month, day, states, from, to};
}

// day holds the offset from Easter Sunday and month stays 0.
constexpr HolidayRule easter(std::string_view name, int offset, std::string_view states)
{
    return {name, HolidayAnchor::Easter, 0, offset, states};
}

// With an option key set, publicHolidays counts the rule only while that key is chosen.
constexpr HolidayRule regional(HolidayRule rule, std::string_view option)
{
    rule.option = option;
    return rule;
}

// Rows may fall on one date in a state; publicHolidays sorts stably and merges, so this order only
// decides the order of names joined on a date, and a name repeated on one date, as the two
// Reformationstag rows that can both hold in BB, appears once.
constexpr std::array kRules{
    fixed("Neujahr", 1, 1, "*"),
    fixed("Heilige Drei Könige", 1, 6, "BW BY ST"),
    fixed("Internationaler Frauentag", 3, 8, "BE", 2019),
    fixed("Internationaler Frauentag", 3, 8, "MV", 2023),
    easter("Karfreitag", -2, "*"),
    easter("Ostersonntag", 0, "BB"),
    easter("Ostermontag", 1, "*"),
    fixed("Tag der Arbeit", 5, 1, "*"),
    fixed("Tag der Befreiung", 5, 8, "BE", 2020, 2020),
    fixed("Tag der Befreiung", 5, 8, "BE", 2025, 2025),
    easter("Christi Himmelfahrt", 39, "*"),
    easter("Pfingstsonntag", 49, "BB"),
    easter("Pfingstmontag", 50, "*"),
    easter("Fronleichnam", 60, "BW BY HE NW RP SL"),
    regional(easter("Fronleichnam", 60, "SN TH"), "Fronleichnam"),
    regional(fixed("Augsburger Hohes Friedensfest", 8, 8, "BY"), "Friedensfest"),
    fixed("Mariä Himmelfahrt", 8, 15, "SL"),
    regional(fixed("Mariä Himmelfahrt", 8, 15, "BY"), "MariaeHimmelfahrt"),
    fixed("Weltkindertag", 9, 20, "TH", 2019),
    fixed("Tag der Deutschen Einheit", 10, 3, "*"),
    fixed("Reformationstag", 10, 31, "BB MV SN ST TH"),
    fixed("Reformationstag", 10, 31, "HB HH NI SH", 2018),
    fixed("Reformationstag", 10, 31, "*", 2017, 2017),
    fixed("Allerheiligen", 11, 1, "BW BY NW RP SL"),
    HolidayRule{"Buß- und Bettag", HolidayAnchor::BussUndBettag, 0, 0, "SN"},
    fixed("1. Weihnachtsfeiertag", 12, 25, "*"),
    fixed("2. Weihnachtsfeiertag", 12, 26, "*"),
};

// Keys must equal the option strings in kRules to take effect; the flag is what
// defaultRegionalOptions turns on.
constexpr std::array kOptions{
    StateOption{"BY",
                {"MariaeHimmelfahrt",
                 "Mariä Himmelfahrt (in Gemeinden mit überwiegend katholischer Bevölkerung)",
                 true}},
    StateOption{"BY", {"Friedensfest", "Augsburger Hohes Friedensfest (nur in Augsburg)", false}},
    StateOption{"SN TH", {"Fronleichnam", "Fronleichnam (nur in einzelnen Gemeinden)", false}},
};

} // namespace

const std::array<FederalState, 16> &federalStateTable()
{
    return kStates;
}

const FederalState *findFederalState(std::string_view name)
{
    for (const FederalState &state : kStates)
        if (state.name == name)
            return &state;
    return nullptr;
}

// Compares each space-separated piece exactly; "*" matches any non-empty code, so an unknown
// state's empty code matches no rule here.
bool namesState(std::string_view codes, std::string_view code)
{
    if (codes == "*")
        return !code.empty();
    while (!codes.empty()) {
        const auto space = codes.find(' ');
        if (codes.substr(0, space) == code)
            return true;
        // After the last piece find gives npos, and the empty view ends the loop.
        codes = space == std::string_view::npos ? std::string_view{} : codes.substr(space + 1);
    }
    return false;
}

std::span<const HolidayRule> holidayRules()
{
    return kRules;
}

std::span<const StateOption> regionalOptionTable()
{
    return kOptions;
}

} // namespace calc
