#pragma once

#include <string>
#include <string_view>

namespace calc {

// The surcharge on the hourly wage that makes up for the downtime factor F:
// Z = F × 100 / (100 − F), from F's shown text (read leniently) and returned as the page shows
// its results, with one decimal ("39,4" gives "65,0"). While F is 100 or more, "0,0".
std::string downtimeSurcharge(std::string_view ausfallfaktor);

} // namespace calc
