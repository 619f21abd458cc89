/*
 * Turns a monthly gross wage and weekly hours into an hourly wage, and adds per-hour surcharges to
 * it.
 */
#include "calc/hourly.h"

#include "calc/numbers.h"
#include "calc/yearunits.h"

namespace calc {

std::string Stundenlohn(std::string_view sBrutto, std::string_view sWochenstunden)
{
    const double brutto = f_Zahl(sBrutto);
    const double stunden = f_Zahl(sWochenstunden);
    if (!(brutto > 0 && stunden > 0))
        return {};
    // Monthly hours are weekly hours × weeks per year / months per year.
    return numberText(brutto / (stunden * kWeeksPerYear / kMonthsPerYear));
}

double Verrechnungssatz(double fStundenlohn, const Zuschlaege &zuschlaege)
{
    double summe = 0;
    // Surcharges of 0 or less add nothing; each percentage applies to the base wage, not to the
    // running sum.
    for (const Zuschlag &z : zuschlaege)
        summe += z.euro > 0 ? z.euro : 0;
    for (const Zuschlag &z : zuschlaege)
        summe += z.prozent > 0 ? fStundenlohn * z.prozent / 100 : 0;
    return summe + fStundenlohn;
}

} // namespace calc
