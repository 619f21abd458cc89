#pragma once

// The input check's thresholds of every checked field, in one table: from `doubtful` on a value
// gets the balloon "Wirklich?" and stands, from `impossible` on "Unmöglich?" and the focus goes
// back to the field.
struct CheckLimits
{
    double doubtful;
    double impossible;
};

namespace checklimits {

// Both pages' weekly hours ("Ausfallfaktoren" and "Stundenlohnberechnung").
inline constexpr CheckLimits weeklyHours{50, 168};

// "Ausfallfaktoren"
inline constexpr CheckLimits workingDays{6, 8};
inline constexpr CheckLimits vacationDays{40, 366};
inline constexpr CheckLimits sickDays{120, 366};
inline constexpr CheckLimits schoolWeeks{15, 52}; // the holidays field is checked with these too
inline constexpr CheckLimits schoolDays{120, 365};

// "Stundenlohnberechnung": each surcharge row in Euro per hour and in percent of the wage.
struct SurchargeLimits
{
    CheckLimits euro;
    CheckLimits percent;
};
inline constexpr SurchargeLimits downtimeSurcharge{{40, 100}, {80, 100}};
inline constexpr SurchargeLimits socialCharges{{30, 100}, {25, 100}};
inline constexpr SurchargeLimits materialCosts{{20, 100}, {20, 100}};
inline constexpr SurchargeLimits riskAndProfit{{50, 1000}, {50, 1000}};

// "Betrieb": each employer's share in % of the wage sum, the owner's billable hours a year,
// Wagnis und Gewinn in % of the Selbstkosten, and a cost line in € a year (never impossible).
inline constexpr CheckLimits employerShare{100, 300};
inline constexpr CheckLimits ownerHours{2000, 3000};
inline constexpr CheckLimits companyProfit{30, 100};
inline constexpr CheckLimits costLine{1000000, 1e300};

} // namespace checklimits
