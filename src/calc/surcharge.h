#pragma once

#include <string>
#include <string_view>

namespace calc {

// The surcharge on the hourly wage that makes up for the downtime factor:
// Z = F′ × 100 / (100 − F′), where F′ is the factor before its rounding, taken by the page's own
// rule from G, PS and P as shown (read leniently; see unroundedAusfallfaktor). Returned as the
// page shows its results, with one decimal: "2080,0", "1648,0" gives "26,2" (the rounded F 20,8
// would give 26,3). "0,0" while G is 0 or less or F′ is 100 or more, where no surcharge could
// make up for the hours lost.
std::string downtimeSurcharge(std::string_view gesamtstunden, std::string_view produktivstunden,
                              std::string_view produktivUrlaub);

} // namespace calc
