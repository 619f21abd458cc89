#pragma once

#include <array>
#include <span>
#include <string_view>

// The sixteen German federal states and the public-holiday rules that name them. This is data
// only, kept in one place; downtime.cpp and holidays.cpp read it.
namespace calc {

constexpr int kFirstHolidayYear = 2000;
constexpr int kLastHolidayYear = 2100;

struct FederalState
{
    std::string_view name;          // as the state list shows it: "Bayern"
    std::string_view code;          // the official two letters: "BY"
    std::string_view fixedHolidays; // the holidays text the product sets on choosing the state
};

// In the order of the state list (alphabetical).
const std::array<FederalState, 16> &federalStateTable();

// The state of exactly that name (case and hyphens count), or nullptr.
const FederalState *findFederalState(std::string_view name);

// Whether a list of codes ("BW BY ST", or "*" for every state) names the code.
bool namesState(std::string_view codes, std::string_view code);

enum class HolidayAnchor { Fixed, Easter, BussUndBettag };

struct HolidayRule
{
    std::string_view name;
    HolidayAnchor anchor;
    int month; // Fixed only
    int day;   // Fixed: day of the month; Easter: days after Easter Sunday
    std::string_view states;
    int from = kFirstHolidayYear;
    int to = kLastHolidayYear;
    std::string_view option = {}; // holds only where this regional option is chosen
};

std::span<const HolidayRule> holidayRules();

// A holiday that holds only in parts of a state, so the user decides whether it counts.
struct RegionalOption
{
    std::string_view key;   // stable, fit for an objectName: "MariaeHimmelfahrt"
    std::string_view label; // the German text of the choice
    bool defaultOn;
};

struct StateOption
{
    std::string_view states;
    RegionalOption option;
};

// In the order to offer them.
std::span<const StateOption> regionalOptionTable();

} // namespace calc
