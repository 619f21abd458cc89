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

} // namespace calc
