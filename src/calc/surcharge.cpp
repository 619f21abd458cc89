#include "calc/surcharge.h"

#include "calc/numbers.h"

namespace calc {

std::string downtimeSurcharge(std::string_view ausfallfaktor)
{
    const double f = f_Zahl(ausfallfaktor);
    // from 100 on nothing of the year is billable and no surcharge could make up for it
    const double z = f >= 100 ? 0.0 : f * 100 / (100 - f);
    return shownText(numberText(z), 1);
}

} // namespace calc
