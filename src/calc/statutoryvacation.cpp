/*
 * Computes the statutory minimum vacation of an employment made of one or more periods, split by
 * calendar year, and the German lines that present it. statutoryMinimum merges the periods into
 * one span from the earliest start to the latest end, chooses the years to report, and asks
 * yearPart for each of them. yearPart walks the year's full months through monthPeriodEnd and
 * periodOn, then returns either rounded twelfths or the full year. The text functions read the
 * finished StatutoryMinimum and show its total and yearly parts with two decimals.
 */
#include "calc/statutoryvacation.h"

#include "calc/calendar.h"
#include "calc/numbers.h"
#include "calc/yearunits.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

// Weekly working days above six count as six; workingDays applies this cap.
constexpr double kMaxWorkingDays = 6;
// 4 days per weekly working day: a five-day week gives 4 × 5 = 20 days for a full year, and 20 /
// 12 ≈ 1,667 days for each full month.
constexpr double kFullYearDaysPerWorkingDay = 24.0 / 6;
// The six months run from the start through monthPeriodEnd(start, 6) before a year can give the
// full minimum.
constexpr int kWaitingMonths = 6;
constexpr int kDecimals = 2;

bool after(Date a, Date b)
{
    return dayNumber(a) > dayNumber(b);
}

Date earlier(Date a, Date b)
{
    // On equal dates earlier returns a and later returns b.
    return after(a, b) ? b : a;
}

Date later(Date a, Date b)
{
    return after(a, b) ? a : b;
}

// A fraction of at least half a day becomes a whole day; a smaller one stays as it is. The
// tolerance keeps a half that binary fractions miss by a hair (4,5 × 5 / 12) a half.
double roundedByLaw(double days)
{
    const double whole = std::floor(days);
    return days - whole >= 0.5 - 1e-9 ? whole + 1 : days;
}

double workingDays(const VacationPeriod &period)
{
    return std::min(period.istTageMA, kMaxWorkingDays);
}

// The period that holds the day, or else the last one that ended before it (a gap between two
// periods counts at the terms of the earlier one).
const VacationPeriod &periodOn(const std::vector<VacationPeriod> &periods, Date day)
{
    // Starts from the first listed period, so a day before every period falls back to it; periods
    // must not be empty, which statutoryMinimum ensures.
    const VacationPeriod *best = &periods.front();
    for (const VacationPeriod &period : periods) {
        if (!after(period.eingestellt, day) && !after(day, period.beschaeftigtBis))
            return period;
        // Among the periods that ended on or before the day, keeps the one that ends last.
        if (!after(period.beschaeftigtBis, day) &&
            after(period.beschaeftigtBis, best->beschaeftigtBis))
            best = &period;
    }
    return *best;
}

// The months the page would count from start to end, without its limit of 12.
int countedMonths(Date start, Date end)
{
    // Example: 15.03.2026 to 14.03.2027 gives s = 4 and e = 2, so 12 + 2 − 4 + 1 = 11 months.
    const int s = start.day >= 15 ? start.month + 1 : start.month;
    const int e = end.day <= 14 ? end.month - 1 : end.month;
    return 12 * (end.year - start.year) + e - s + 1;
}

StatutoryYear yearPart(const std::vector<VacationPeriod> &periods, Date start, Date end, int year)
{
    // Clips the employment to this calendar year, so that only this year's full months are
    // counted.
    const Date yearStart = later(start, {year, 1, 1});
    const Date yearEnd = earlier(end, {year, 12, 31});
    const Date waitingEnd = monthPeriodEnd(start, kWaitingMonths);
    // Example: hired 01.07.2026, the waiting period ends on 31.12.2026; that is not before 31
    // December, so 2026 gives twelfths even when the employment runs into 2027.
    const bool waitingOver = after(end, waitingEnd) && after({year, 12, 31}, waitingEnd);
    // Only the year in which the employment ends can meet this, because every earlier year ends
    // before the employment does.
    const bool leavesInFirstHalf = !after(end, {year, 6, 30});

    // each full month of the year at the terms of its period
    double twelfths = 0;
    double schwerbTwelfths = 0;
    double daysSum = 0;
    bool allSchwerb = true;
    const int months = fullMonths(yearStart, yearEnd);
    for (int k = 0; k < months; ++k) {
        // Each month k ends at monthPeriodEnd(yearStart, k + 1) and takes the terms of the period
        // that holds that end day.
        const VacationPeriod &period = periodOn(periods, monthPeriodEnd(yearStart, k + 1));
        const double d = workingDays(period);
        // With 5 days each month adds 1,667; the extra days add d / 12, so twelve months at 5 days
        // reach 5.
        twelfths += kFullYearDaysPerWorkingDay * d / kMonthsPerYear;
        if (period.schwerb)
            schwerbTwelfths += d / kMonthsPerYear;
        allSchwerb = allSchwerb && period.schwerb;
        daysSum += d;
    }

    // Rounded once, on the year's sum: 7 months at 5 days give 11,67 → 12, and extra days of 35 /
    // 12 ≈ 2,92 → 3.
    if (!waitingOver || leavesInFirstHalf)
        return {year, roundedByLaw(twelfths), roundedByLaw(schwerbTwelfths)};

    // the full year at the working days of its months; hired during the year, of those employed
    const VacationPeriod &last = periodOn(periods, yearEnd);
    // Uses the mean of the counted months, so 6 months at 5 days and 6 at 6 days give d = 5,5 and
    // 22 days; with no full month in the year it falls back to the period on yearEnd.
    const double d = months > 0 ? daysSum / months : workingDays(last);
    const bool schwerbAllYear = months > 0 ? allSchwerb : last.schwerb;
    // The full-year part stays unrounded; the extra days are d in full only when every counted
    // month had the box set, otherwise the rounded twelfths.
    return {year, kFullYearDaysPerWorkingDay * d,
            schwerbAllYear ? d : roundedByLaw(schwerbTwelfths)};
}

} // namespace

Date monthPeriodEnd(Date from, int months)
{
    // index counts months from January of the start year: from 15.11.2026 plus 2 gives index 12,
    // which is January 2027, so the period ends 14.01.2027.
    const int index = from.month - 1 + months;
    const int year = from.year + index / 12;
    const int month = index % 12 + 1;
    const int last = daysInMonth(year, month);
    if (from.day > last)
        return {year, month, last};
    return addDays({year, month, from.day}, -1);
}

int fullMonths(Date from, Date end)
{
    int months = 0;
    while (!after(monthPeriodEnd(from, months + 1), end))
        ++months;
    return months;
}

double StatutoryMinimum::total() const
{
    double sum = 0;
    for (const StatutoryYear &year : years)
        sum += year.days();
    return sum;
}

std::optional<StatutoryMinimum> statutoryMinimum(const std::vector<VacationPeriod> &periods)
{
    if (periods.empty())
        return std::nullopt;
    Date start = periods.front().eingestellt;
    Date end = periods.front().beschaeftigtBis;
    for (const VacationPeriod &period : periods) {
        if (after(period.eingestellt, period.beschaeftigtBis) || period.istTageMA <= 0)
            return std::nullopt;
        // Periods may come in any order and may leave gaps between them; only the outer dates set
        // the span.
        start = earlier(start, period.eingestellt);
        end = later(end, period.beschaeftigtBis);
    }
    // Example: 01.10.2026 to 31.03.2027 counts 6 months, so both 2026 and 2027 get their own part.
    const int firstYear = countedMonths(start, end) <= 12 ? start.year : end.year;
    StatutoryMinimum minimum;
    for (int year = firstYear; year <= end.year; ++year)
        minimum.years.push_back(yearPart(periods, start, end, year));
    return minimum;
}

std::optional<double> statutoryMinimumVacation(Date eingestellt, Date beschaeftigtBis,
                                               double istTageMA, bool schwerb)
{
    // Sends the single period through the same checks and yearly split, and returns only the total
    // rounded as shown.
    const auto minimum = statutoryMinimum({{eingestellt, beschaeftigtBis, istTageMA, schwerb}});
    if (!minimum)
        return std::nullopt;
    return asShown(minimum->total(), kDecimals);
}

bool crossesYearEnd(Date start, Date end)
{
    return start.year < end.year;
}

std::string yearEndText(Date start, Date end)
{
    if (!crossesYearEnd(start, end))
        return {};
    return "Der Zeitraum reicht über den Jahreswechsel: Die Monate werden über die Jahre "
           "gezählt (höchstens 12), der gesetzliche Mindesturlaub gilt je Kalenderjahr.";
}

std::string statutoryVacationText(double minimum, double shownEntitlement)
{
    std::string text =
        "Gesetzlicher Mindesturlaub: " + shownText(numberText(minimum), kDecimals) + " Tage";
    // Compares both values at two decimals, so an entitlement that shows as 20,00 is not flagged
    // against a minimum of 19,999.
    if (asShown(shownEntitlement, kDecimals) < asShown(minimum, kDecimals))
        text += " – mehr als berechnet";
    return text;
}

std::string statutoryVacationText(const StatutoryMinimum &minimum, double shownEntitlement)
{
    std::string text = statutoryVacationText(minimum.total(), shownEntitlement);
    // A single year needs no breakdown.
    if (minimum.years.size() < 2)
        return text;
    std::string parts;
    for (const StatutoryYear &year : minimum.years) {
        parts += parts.empty() ? " (" : ", ";
        parts += std::to_string(year.year) + ": " + shownText(numberText(year.days()), kDecimals) +
                 " Tage";
    }
    // Puts the yearly list before the warning dash so that it stays next to the total; when there
    // is no warning, it goes at the end.
    const auto dash = text.find(" – ");
    text.insert(dash == std::string::npos ? text.size() : dash, parts + ")");
    return text;
}

} // namespace calc
