#pragma once

#include "calc/downtime.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The company's billing rate after the chambers' scheme: the year's wage costs, overheads and the
// owner's pay divided by the year's billable hours of all staff, profit charged on the cost rate.
// Every figure is the value its field shows (rounded half away from zero on its decimal digits),
// and every later figure is computed from the shown one, as on the calculator pages.
namespace calc {

// What the company page needs of one employee, from the inputs of the employee's pages.
struct EmployeeFigures
{
    bool complete = false;           // false when a page lacks a figure; left out of the sums
    double bruttoMonat = 0;          // gross wage per month, as shown
    double wochenstunden = 0;        // weekly hours, as shown
    double bezahlteStunden = 0;      // weekly hours x 52
    double verrechenbareStunden = 0; // the downtime page's billable hours per year
    std::string note;                // what is missing, in German; empty when complete

    friend bool operator==(const EmployeeFigures &, const EmployeeFigures &) = default;
};

// The figures of one employee from the hourly-wage page's gross wage and weekly hours and the
// downtime page's inputs (its billable hours are recomputed from them).
EmployeeFigures Mitarbeiterzahlen(std::string_view sBrutto, std::string_view sWochenstunden,
                                  const DowntimeInputs &downtime);

// The company page's inputs, each as its field shows it.
struct CompanyInputs
{
    std::vector<EmployeeFigures> employees; // incomplete ones are left out
    double unternehmerStunden = 0;          // the owner's billable hours per year

    double sozialversicherung = 0; // employer's share, % of the wage sum
    double umlageU1 = 0;
    double umlageU2 = 0;
    double umlageU3 = 0;
    double berufsgenossenschaft = 0;

    double urlaubsWeihnachtsgeld = 0; // € per year, all employees together
    double vermoegenswirksam = 0;
    double altersversorgung = 0;

    std::vector<double> gemeinkosten; // the cost lines, € per year
    double unternehmerlohn = 0;       // kalkulatorischer Unternehmerlohn, € per year

    double wagnisGewinn = 0; // % of the Selbstkosten
    bool kleinunternehmer = false;
};

// The four parts of the net hour, as the leaflets show it to customers.
enum class RatePart { Mittellohn, Lohnnebenkosten, Gemeinkosten, Gewinn };

// Every result as shown (money and hours with 2 decimals, percentages with 2, the bar's shares
// with 1).
struct CompanyRate
{
    int mitarbeiter = 0; // employees counted in the sums

    double lohnsumme = 0;              // Σ gross wage x 12
    double bezahlteStunden = 0;        // Σ weekly hours x 52
    double verrechenbareStunden = 0;   // Σ billable hours + the owner's
    double lohnnebenkostenProzent = 0; // the five shares added
    double tariflicheLeistungen = 0;   // € per year
    double lohnkostenJahr = 0;         // Lohnsumme x (1 + % / 100) + tarifliche Leistungen
    double gemeinkostenJahr = 0;       // Σ cost lines + Unternehmerlohn

    double mittellohn = 0;           // Lohnsumme / bezahlte Stunden
    double lohnkostenStunde = 0;     // Lohnkosten pro Jahr / verrechenbare Stunden
    double lohnnebenkosten = 0;      // that - Mittellohn
    double gemeinkosten = 0;         // Gemeinkosten pro Jahr / verrechenbare Stunden
    double gemeinkostenzuschlag = 0; // Gemeinkosten pro Jahr / Lohnkosten pro Jahr x 100
    double selbstkosten = 0;         // Mittellohn + Lohnnebenkosten + Gemeinkosten
    double gewinn = 0;               // Selbstkosten x Wagnis und Gewinn / 100
    double netto = 0;                // Selbstkosten + Gewinn
    double umsatzsteuer = 0;         // netto x 19 %, 0 for a Kleinunternehmer
    double brutto = 0;               // netto + Umsatzsteuer

    // Each part's share of the net hour in %, in the order of RatePart.
    std::array<double, 4> anteile{};

    // Why a figure stays 0,00 or looks odd, in German; empty when nothing needs saying.
    std::vector<std::string> notes;

    double part(RatePart p) const;
};

inline constexpr double umsatzsteuerProzent = 19;

CompanyRate Betriebsstundensatz(const CompanyInputs &in);

} // namespace calc
