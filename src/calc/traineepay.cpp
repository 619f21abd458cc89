#include "calc/traineepay.h"

#include "calc/numbers.h"

#include <array>

namespace calc {

namespace {

// The first year's amount by the year training began, from kFirstTraineePayYear on; fixed by
// the law until 2023, then published each autumn for the next year.
constexpr std::array kFirstYearEuro{515, 550, 585, 620, 649, 682, 724};
static_assert(kFirstYearEuro.size() == kLastTraineePayYear - kFirstTraineePayYear + 1);

// Percent of the first year's amount in the training years 1 … 4.
constexpr std::array kPercentOfFirstYear{100, 118, 135, 140};

} // namespace

std::optional<int> traineeMinimumPay(int ausbildungsbeginn, int ausbildungsjahr)
{
    if (ausbildungsbeginn < kFirstTraineePayYear || ausbildungsbeginn > kLastTraineePayYear ||
        ausbildungsjahr < 1 || ausbildungsjahr > 4)
        return std::nullopt;
    const int first = kFirstYearEuro[ausbildungsbeginn - kFirstTraineePayYear];
    // whole euros, half a euro up, in integers so that no binary fraction decides it
    return (first * kPercentOfFirstYear[ausbildungsjahr - 1] + 50) / 100;
}

std::string traineePayHint(std::string_view bruttolohn, int ausbildungsbeginn, int ausbildungsjahr,
                           bool tarifvertrag)
{
    const auto minimum = traineeMinimumPay(ausbildungsbeginn, ausbildungsjahr);
    const double brutto = f_Zahl(bruttolohn);
    if (tarifvertrag || !minimum || brutto <= 0 || brutto >= *minimum)
        return {};
    return "Unter der Mindestvergütung für Auszubildende von " +
           shownText(std::to_string(*minimum), 2, FieldKind::Money) + " € (" +
           std::to_string(ausbildungsjahr) + ". Ausbildungsjahr, Beginn " +
           std::to_string(ausbildungsbeginn) + ", § 17 BBiG)";
}

} // namespace calc
