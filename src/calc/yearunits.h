#pragma once

// How the calculators count a year: in 52 weeks and 12 months, whatever the calendar says.
namespace calc {

constexpr double kWeeksPerYear = 52;
constexpr double kMonthsPerYear = 12;

} // namespace calc
