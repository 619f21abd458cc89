/*
 * Computes one employee's figures and the company's hourly rate, rounding each step to the value
 * it shows through asShown and shownValue. Mitarbeiterzahlen reads the gross wage and weekly hours
 * from text and recomputes the billable hours through Arbeitszeit. Betriebsstundensatz adds up
 * only the complete employees, derives the yearly costs, then each part per hour, the profit, VAT
 * and each part's share. Where a divisor is missing it leaves the affected figures at 0 and adds a
 * German note.
 */
#include "calc/companyrate.h"

#include "calc/numbers.h"

namespace calc {

namespace {

// Money, hours and percentages show two decimals; every step goes on from the shown value.
double shown(double value)
{
    return asShown(value, 2);
}

} // namespace

EmployeeFigures Mitarbeiterzahlen(std::string_view sBrutto, std::string_view sWochenstunden,
                                  const DowntimeInputs &downtime)
{
    EmployeeFigures f;
    f.bruttoMonat = shownValue(sBrutto, 2);
    f.wochenstunden = shownValue(sWochenstunden, 2);
    f.bezahlteStunden = shown(f.wochenstunden * 52);
    // Billable hours are the productive hours from the downtime calculation, passed through
    // f_Zahl.
    f.verrechenbareStunden = f_Zahl(Arbeitszeit(downtime).productivity.produktivstunden);

    std::string missing;
    // Joins the missing items with ", ", so one note can name all three.
    auto add = [&missing](std::string_view what) {
        if (!missing.empty())
            missing += ", ";
        missing += what;
    };
    if (f.bruttoMonat <= 0)
        add("Bruttolohn (Stundenlohnberechnung)");
    if (f.wochenstunden <= 0)
        add("Wochenstunden (Stundenlohnberechnung)");
    if (f.verrechenbareStunden <= 0)
        add("verrechenbare Stunden (Ausfallfaktoren)");
    f.complete = missing.empty();
    if (!f.complete)
        f.note = "Nicht in den Summen: es fehlen " + missing + ".";
    return f;
}

double CompanyRate::part(RatePart p) const
{
    switch (p) {
    case RatePart::Mittellohn:
        return mittellohn;
    case RatePart::Lohnnebenkosten:
        return lohnnebenkosten;
    case RatePart::Gemeinkosten:
        return gemeinkosten;
    case RatePart::Gewinn:
        return gewinn;
    }
    // Reached only for a value outside the four enumerators.
    return 0;
}

CompanyRate Betriebsstundensatz(const CompanyInputs &in)
{
    CompanyRate r;

    double lohnsumme = 0;
    double bezahlt = 0;
    double verrechenbar = 0;
    for (const EmployeeFigures &e : in.employees) {
        if (!e.complete)
            continue;
        ++r.mitarbeiter;
        // Each running sum is rounded as shown: monthly wages of 3000 and 2800 give 36000 + 33600
        // = 69600.00.
        lohnsumme = shown(lohnsumme + shown(e.bruttoMonat * 12));
        bezahlt = shown(bezahlt + e.bezahlteStunden);
        verrechenbar = shown(verrechenbar + e.verrechenbareStunden);
    }
    r.lohnsumme = lohnsumme;
    r.bezahlteStunden = bezahlt;
    // The owner's hours are added even when no employee is complete.
    r.verrechenbareStunden = shown(verrechenbar + in.unternehmerStunden);

    r.lohnnebenkostenProzent = shown(in.sozialversicherung + in.umlageU1 + in.umlageU2 +
                                     in.umlageU3 + in.berufsgenossenschaft);
    r.tariflicheLeistungen =
        shown(in.urlaubsWeihnachtsgeld + in.vermoegenswirksam + in.altersversorgung);
    // Example: a Lohnsumme of 69600 at 21.5 % gives 84564.00; with 2000 of tarifliche Leistungen
    // that makes 86564.00.
    r.lohnkostenJahr =
        shown(shown(r.lohnsumme * (1 + r.lohnnebenkostenProzent / 100)) + r.tariflicheLeistungen);
    double gemein = 0;
    for (double line : in.gemeinkosten)
        gemein = shown(gemein + line);
    r.gemeinkostenJahr = shown(gemein + in.unternehmerlohn);

    if (r.lohnkostenJahr > 0) {
        r.gemeinkostenzuschlag = shown(r.gemeinkostenJahr / r.lohnkostenJahr * 100);
    } else if (r.gemeinkostenJahr > 0) {
        r.notes.push_back("Ohne Lohnkosten gibt es keinen Gemeinkostenzuschlag; er bleibt 0,00 %.");
    }

    // Returning early keeps the yearly figures, but every figure per hour and every share stays 0.
    if (r.verrechenbareStunden <= 0) {
        // Nothing to divide by: every figure per hour stays 0,00.
        r.notes.push_back("Keine verrechenbaren Stunden: Ohne die verrechenbaren Stunden der "
                          "Mitarbeiter oder des Inhabers lässt sich kein Stundensatz berechnen.");
        return r;
    }
    if (r.mitarbeiter == 0)
        r.notes.push_back("Keine Mitarbeiter in den Summen: Mittellohn 0,00, es zählen nur die "
                          "Stunden des Inhabers.");

    // With no paid hours the Mittellohn is 0, so all the wage costs per hour appear as
    // Lohnnebenkosten.
    r.mittellohn = r.bezahlteStunden > 0 ? shown(r.lohnsumme / r.bezahlteStunden) : 0;
    r.lohnkostenStunde = shown(r.lohnkostenJahr / r.verrechenbareStunden);
    // Example: 86564 / 3600 h = 24.05, and Mittellohn 69600 / 4160 h = 16.73, which gives 7.32.
    r.lohnnebenkosten = shown(r.lohnkostenStunde - r.mittellohn);
    if (r.lohnnebenkosten < 0)
        r.notes.push_back("Die Lohnnebenkosten je Stunde sind negativ: Die Stunden des Inhabers "
                          "verteilen die Lohnkosten auf mehr Stunden, als Löhne bezahlt werden.");
    r.gemeinkosten = shown(r.gemeinkostenJahr / r.verrechenbareStunden);
    r.selbstkosten = shown(r.mittellohn + r.lohnnebenkosten + r.gemeinkosten);
    r.gewinn = shown(r.selbstkosten * in.wagnisGewinn / 100);
    r.netto = shown(r.selbstkosten + r.gewinn);
    // Uses the fixed rate umsatzsteuerProzent (19 %).
    r.umsatzsteuer = in.kleinunternehmer ? 0 : shown(r.netto * umsatzsteuerProzent / 100);
    r.brutto = shown(r.netto + r.umsatzsteuer);

    // Each share is rounded to one decimal on its own, so the four need not add up to exactly 100.
    // The loop relies on RatePart's enumerators being 0 … 3 in the order of anteile.
    if (r.netto != 0) {
        for (int i = 0; i < 4; ++i)
            r.anteile[i] = asShown(r.part(RatePart(i)) / r.netto * 100, 1);
    }
    return r;
}

} // namespace calc
