#pragma once

#include "calc/date.h"

#include <optional>
#include <string>

// The statutory minimum vacation of a period of employment (a full year's minimum of 24 working
// days on a six-day week, prorated by full months where the law says so, plus the extra days
// for the severely disabled).
namespace calc {

// The last day of a period of the given months (0 or more) that starts on the date: the day
// before the date with the same day number that many months later, or the last day of that month
// where it has no such day (one month from 31.01.2024 ends on 29.02.2024, from 29.01.2024 on
// 28.02.2024).
Date monthPeriodEnd(Date from, int months);

// How many whole such months lie from the date to the end (both days included); 0 for an end
// before the date.
int fullMonths(Date from, Date end);

// The statutory minimum in days, with two decimals, for employment from the hiring date to the
// end and the employee's working days per week (capped at 6). The full year's minimum holds
// once the six-month waiting period is over and the end lies after 30 June; otherwise it is
// prorated by the full months from the later of the hiring date and 1 January of the end's
// year, and a prorated value whose two-decimal figure has a fraction of 0,5 or more is rounded
// up to a whole day. With schwerb the extra days (as many as the working days) are added,
// prorated and rounded the same way. None for an end before the hiring date or no working days.
std::optional<double> statutoryMinimumVacation(Date eingestellt, Date beschaeftigtBis,
                                               double istTageMA, bool schwerb);

// "Gesetzlicher Mindesturlaub: 20,00 Tage", followed by " – mehr als berechnet" when the shown
// entitlement is below the minimum. UTF-8.
std::string statutoryVacationText(double minimum, double shownEntitlement);

} // namespace calc
