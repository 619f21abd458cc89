#pragma once

#include "calc/date.h"

#include <optional>
#include <string>
#include <vector>

// The statutory minimum vacation of an employment: a full year's minimum of 24 working days on a
// six-day week (BUrlG § 3), twelfths for full months where the law gives no full year (§ 5), and
// the extra days for the severely disabled (§ 208 SGB IX). The minimum is owed per calendar year.
namespace calc {

// The last day of a period of the given months (0 or more) that starts on the date: the day
// before the date with the same day number that many months later, or the last day of that month
// where it has no such day (one month from 31.01.2024 ends on 29.02.2024, from 29.01.2024 on
// 28.02.2024).
Date monthPeriodEnd(Date from, int months);

// How many whole such months lie from the date to the end (both days included); 0 for an end
// before the date.
int fullMonths(Date from, Date end);

// One period of an employment, as the vacation page holds it.
struct VacationPeriod
{
    Date eingestellt;
    Date beschaeftigtBis;
    double istTageMA; // the employee's working days per week, counted up to 6
    bool schwerb = false;
};

// A calendar year's minimum, each part rounded by its own law only: a fraction of a day of at
// least one half becomes a whole day, a smaller one stays (BUrlG § 5 (2), § 208 (2) SGB IX).
struct StatutoryYear
{
    int year;
    double burlg;   // BUrlG
    double schwerb; // § 208 SGB IX; 0 without severe disability
    double days() const { return burlg + schwerb; }
};

struct StatutoryMinimum
{
    std::vector<StatutoryYear> years; // in calendar order, at least one
    double total() const;             // unrounded: show it with two decimals
};

// The minimum of one employment made of the periods (one or more, in any order), taken as one
// employment from the earliest start to the latest end:
// - the six-month waiting period (§ 4) is over only once six months have passed, not with their
//   last day (BAG 17.11.2015 – 9 AZR 179/15): hired on 01.07. and employed until 31.12. gives
//   twelfths for that year, and so does an employment that ends exactly when the six months end;
// - a year gives the full minimum when the waiting period is over in it and the employment does
//   not end in its first half; otherwise twelfths of the full months employed in that year;
// - each month counts at the working days of the period that holds the month's last day, and
//   each part is rounded once, on the year's total.
// The years are every calendar year the employment touches while it spans at most twelve counted
// months (vacationMonths without its limit), so a period across New Year shows each year's part;
// a longer employment is taken for the year of its end alone, as the page counts it.
// None for no period, an end before its start or working days of 0 or less.
std::optional<StatutoryMinimum> statutoryMinimum(const std::vector<VacationPeriod> &periods);

// The total for a single period, with two decimals.
std::optional<double> statutoryMinimumVacation(Date eingestellt, Date beschaeftigtBis,
                                               double istTageMA, bool schwerb);

// Whether the period crosses a year end: then the page counts its months through the years (at
// most 12) while the statutory minimum is owed per calendar year.
bool crossesYearEnd(Date start, Date end);

// The line that says so, UTF-8; empty for a period within one year.
std::string yearEndText(Date start, Date end);

// "Gesetzlicher Mindesturlaub: 20,00 Tage", followed by " – mehr als berechnet" when the shown
// entitlement is below the minimum. UTF-8.
std::string statutoryVacationText(double minimum, double shownEntitlement);

// The same for a minimum of several years, naming each year's part:
// "Gesetzlicher Mindesturlaub: 10,00 Tage (2026: 5,00 Tage, 2027: 5,00 Tage)".
std::string statutoryVacationText(const StatutoryMinimum &minimum, double shownEntitlement);

} // namespace calc
