#pragma once

#include "calc/date.h"

#include <optional>
#include <string>
#include <string_view>

// The statutory minimum wage per hour by date.
namespace calc {

struct MinimumWage
{
    double euro;    // per hour
    Date validFrom; // the day it holds from
};

// The minimum wage in force on the date; none before 01.01.2024, the first date the table
// knows.
std::optional<MinimumWage> minimumWageOn(Date date);

// "Unter dem gesetzlichen Mindestlohn von 13,90 € (ab 01.01.2026)" (UTF-8) while the shown hourly
// wage (read leniently) is above 0 and below the minimum wage in force on the date; the empty
// text otherwise.
std::string minimumWageHint(std::string_view stundenlohn, Date date);

// The same for the exact hourly wage, gross × 12 / (weekly hours × 52), from the texts of the
// monthly gross wage and the weekly hours (read leniently): 2.409,00 € at 40 hours is 13,898… €
// and below 13,90 €, although the wage field shows 13,90. Empty while either is 0 or less.
std::string minimumWageHint(std::string_view bruttolohn, std::string_view wochenstunden, Date date);

} // namespace calc
