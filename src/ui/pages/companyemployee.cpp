/*
 * Works out the company page's row for one employee from the saved inputs of that employee's two
 * pages, and keeps those rows from one entry of the page to the next. companyEmployee reads each
 * needed input by its control name, feeds the downtime texts with the hourly page's wage and
 * weekly hours to calc::Mitarbeiterzahlen, and rebuilds the billing rate from the shown wage and
 * four surcharge rows. CompanyEmployees::of compares each employee with the kept entry at the same
 * index and reuses that row when the name and both page contents are equal.
 */
#include "ui/pages/companyemployee.h"

#include "calc/hourly.h"
#include "calc/numbers.h"
#include "ui/pages/checklimits.h"

namespace {

// The input's text, or the field's start text when the content has none.
std::string text(const PageContent &content, const char *name, const char *start)
{
    // find gives null when no item has that name; the start text is then used, so a content
    // lacking a field reads like the page's untouched field.
    const ContentItem *item = content.find(QString::fromLatin1(name));
    return item ? item->value.toStdString() : std::string(start);
}

// A missing item reads as "0", so an absent surcharge field counts 0.
double lenient(const PageContent &content, const char *name)
{
    return calc::f_Zahl(text(content, name, "0"));
}

} // namespace

CompanyEmployee companyEmployee(const QString &name, const PageContent &downtime,
                                const PageContent &hourly)
{
    // The downtime inputs stay texts here; calc::Mitarbeiterzahlen parses them.
    calc::DowntimeInputs in;
    in.wochenstunden = text(downtime, "le_GKF_Wochenstunden", "0,00");
    in.arbeitstage = text(downtime, "le_GKF_Arbeitstage", "0,00");
    in.urlaubstage = text(downtime, "le_GKF_Urlaubstage", "0,0");
    in.krank = text(downtime, "le_GKF_Krank", "0,0");
    in.schulwochen = text(downtime, "le_GKF_Schulwochen", "0,0");
    in.schultage = text(downtime, "le_GKF_Schultage", "0,0");
    in.feiertage = text(downtime, "le_GKF_Feiertage", "0,0");
    in.verrechnet = text(downtime, "le_GKF_verrechnet", "1,0");

    CompanyEmployee e;
    e.name = name;
    const std::string brutto = text(hourly, "le_SLB_Bruttolohn", "0,00");
    const std::string wochenstunden = text(hourly, "le_SLB_Wochenstunden", "0,00");
    e.figures = calc::Mitarbeiterzahlen(brutto, wochenstunden, in);

    // the billing rate as the hourly page works it out from the shown wage
    const double wage = calc::shownValue(calc::Stundenlohn(brutto, wochenstunden), 2);
    // names and limits are indexed by the same i as rows, so their order must follow the rows of
    // calc::Zuschlaege.
    calc::Zuschlaege rows;
    const char *names[4][2] = {{"le_SLB_Ausfall_E", "le_SLB_Ausfall_P"},
                               {"le_SLB_Sozial_E", "le_SLB_Sozial_P"},
                               {"le_SLB_Sach_E", "le_SLB_Sach_P"},
                               {"le_SLB_Gewinn_E", "le_SLB_Gewinn_P"}};
    // a percentage the page refuses as impossible counts 0 there, and so here
    const checklimits::SurchargeLimits *limits[4] = {
        &checklimits::downtimeSurcharge, &checklimits::socialCharges, &checklimits::materialCosts,
        &checklimits::riskAndProfit};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double percent = lenient(hourly, names[i][1]);
        // Example: 120 percent in the social charges row is at or above its impossible limit of
        // 100, so 0 is used; 99 goes in as typed. The Euro column is taken as it is.
        rows[i] = {lenient(hourly, names[i][0]),
                   percent >= limits[i]->percent.impossible ? 0.0 : percent};
    }
    // Without a positive wage the rate stays 0, and the company page's cost check skips such
    // employees.
    e.verrechnungssatz = wage > 0 ? calc::asShown(calc::Verrechnungssatz(wage, rows), 2) : 0;
    return e;
}

QList<CompanyEmployee> CompanyEmployees::of(const QList<Employee> &employees)
{
    // A fresh list replaces m_kept at the end, so entries of employees no longer listed are
    // dropped.
    QList<Kept> kept;
    kept.reserve(employees.size());
    QList<CompanyEmployee> rows;
    rows.reserve(employees.size());
    for (qsizetype i = 0; i < employees.size(); ++i) {
        const Employee &e = employees.at(i);
        // an employee keeps the place in the list, mostly
        const auto same = [&e](const Kept &k) {
            return k.name == e.name && k.downtime == e.downtime && k.hourly == e.hourly;
        };
        // Only the entry at the same index is compared: inserting or removing an employee shifts
        // the later ones, and each of them is worked out again.
        if (i < m_kept.size() && same(m_kept.at(i)))
            kept.append(m_kept.at(i));
        else
            kept.append(
                {e.name, e.downtime, e.hourly, companyEmployee(e.name, e.downtime, e.hourly)});
        rows.append(kept.last().row);
    }
    m_kept = std::move(kept);
    return rows;
}
