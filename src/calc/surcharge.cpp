#include "calc/surcharge.h"

#include "calc/downtime.h"
#include "calc/numbers.h"

namespace calc {

namespace {

std::string surchargeFor(double f)
{
    // from 100 on nothing of the year is billable and no surcharge could make up for it
    const double z = f >= 100 ? 0.0 : f * 100 / (100 - f);
    return shownText(numberText(z), 1);
}

} // namespace

std::string downtimeSurcharge(std::string_view gesamtstunden, std::string_view produktivstunden,
                              std::string_view produktivUrlaub)
{
    const double g = f_Zahl(gesamtstunden);
    if (g <= 0)
        return surchargeFor(0);
    return surchargeFor(
        unroundedAusfallfaktor(g, f_Zahl(produktivstunden), f_Zahl(produktivUrlaub)));
}

} // namespace calc
