/*
 * Builds in-memory business-year data for tests and the benchmark. documentTemplates lists the
 * three calculator pages' inputs in page order with their start values, and filled overwrites
 * chosen inputs by name. filledEmployee and filledYear build complete employees and a year from
 * those templates, and inputsOnly strips a year down to what a document keeps. Pages are copied
 * from the template first and their inputs replaced afterwards, so names, kinds and order always
 * come from documentTemplates. The values are German-formatted text, with decimal commas and dots
 * between thousands.
 */
#pragma once

#include "core/businessyear.h"
#include "core/documenttemplates.h"

#include <QDate>
#include <algorithm>

// Documents for the tests and the benchmark: the inputs of the three calculator pages as fresh
// pages hand them out (names, labels, kinds and start values), and employees with every input
// filled, two vacation periods and an adopted holiday calendar.
namespace testsupport {

// Converts each C string from UTF-8, so labels with umlauts or § arrive intact; the braces fill
// ContentItem in the order name, label, kind, value.
inline ContentItem input(const char *name, const char *label, ContentKind kind, const char *value)
{
    return {QString::fromUtf8(name), QString::fromUtf8(label), kind, QString::fromUtf8(value)};
}

inline DocumentTemplates documentTemplates()
{
    using K = ContentKind;
    DocumentTemplates t;
    t.downtime.page = QStringLiteral("ausfallfaktoren");
    // The order of each list is the page's order; filled and inputsOnly keep it, and tests
    // comparing item lists depend on it.
    t.downtime.inputs = {
        input("le_GKF_Wochenstunden", "Stunden pro Woche", K::Number, "0,00"),
        input("le_GKF_Arbeitstage", "Arbeitstage pro Woche", K::Number, "0,00"),
        input("gb_GKF_Urlaub", "Urlaub und Krankheit", K::Section, "0"),
        input("le_GKF_Urlaubstage", "Urlaubstage", K::Number, "0,0"),
        input("le_GKF_Krank", "Krankheitstage", K::Number, "0,0"),
        input("gb_GKF_Schule", "Schule", K::Section, "0"),
        input("le_GKF_Schulwochen", "Schulwochen pro Jahr", K::Number, "0,0"),
        input("le_GKF_Schultage", "Schultage pro Jahr", K::Number, "0,0"),
        input("gb_GKF_Feiertage", "Feiertage", K::Section, "0"),
        input("cb_GKF_Bundesland", "Bundesland", K::Choice, ""),
        input("le_GKF_Feiertage", "Feiertage", K::Number, "0,0"),
        input("le_GKF_verrechnet", "verrechnete Stunden (pro Woche)", K::Number, "1,0"),
    };
    t.hourly.page = QStringLiteral("stundenlohn");
    t.hourly.inputs = {
        input("le_SLB_Bruttolohn", "Bruttolohn", K::Number, "0,00"),
        input("le_SLB_Wochenstunden", "Wochenstunden", K::Number, "0,00"),
        input("cb_nur_ein_Feld", "pro Bereich nur Euro oder %", K::Check, "0"),
        input("le_SLB_Ausfall_E", "Ausfallfaktoren", K::Number, "0,00"),
        input("le_SLB_Ausfall_P", "Ausfallfaktoren %", K::Number, "0,0"),
        input("le_SLB_Sozial_E", "Soziallasten", K::Number, "0,00"),
        input("le_SLB_Sozial_P", "Soziallasten %", K::Number, "0,0"),
        input("le_SLB_Sach_E", "Sachkosten", K::Number, "0,00"),
        input("le_SLB_Sach_P", "Sachkosten %", K::Number, "0,0"),
        input("le_SLB_Gewinn_E", "Wagnis & Gewinn", K::Number, "0,00"),
        input("le_SLB_Gewinn_P", "Wagnis & Gewinn %", K::Number, "0,0"),
        input("cb_SLB_Azubi", "Auszubildende(r)", K::Check, "0"),
        input("sb_SLB_Ausbildungsjahr", "Ausbildungsjahr", K::Choice, "1"),
        input("sb_SLB_Ausbildungsbeginn", "Ausbildungsbeginn", K::Choice, "2026"),
        input("cb_SLB_Tarif", "Vergütung nach Tarifvertrag", K::Check, "0"),
    };
    t.vacation.page = QStringLiteral("urlaub");
    t.vacation.inputs = {
        input("le_U_Standard", "Urlaub (Standard)", K::Number, "0,00"),
        input("le_U_SollTage", "Arbeitstage/Woche", K::Number, "0,00"),
        input("le_U_IstTage_MA", "Arbeitstage (MA)", K::Number, "0,00"),
        input("dtp_U_Start", "eingestellt am", K::Date, "2023-03-27"),
        input("dtp_U_beschaeftigt_bis", "beschäftigt bis", K::Date, "2023-03-27"),
        input("cb_U_Schwerb", "Schwerbehinter nach §208", K::Check, "0"),
    };
    // The company page gets only its page name, with no inputs.
    t.company.page = QStringLiteral("betrieb");
    return t;
}

// The template's inputs with values; names not given keep the start value.
inline ContentItems filled(ContentItems items,
                           const QList<std::pair<const char *, QString>> &values)
{
    // Every template item is compared with every given pair. A name given twice ends with its last
    // value, and a name that matches no input is ignored rather than added.
    for (ContentItem &item : items) {
        for (const auto &[name, value] : values) {
            if (item.name == QLatin1String(name))
                item.value = value;
        }
    }
    return items;
}

// An employee with every input filled and the results and hints the pages would show beside
// them (which a document never keeps). seed varies the figures.
inline Employee filledEmployee(const DocumentTemplates &t, const QString &name, int seed)
{
    using K = ContentKind;
    // seed modulo 10 sets two figures: seed 0 gives "30", seed 7 "37" and seed 12 wraps to "32".
    // For seed 0, le_GKF_Urlaubstage becomes "30,0" and le_SLB_Ausfall_P "30,4".
    const QString n = QString::number(30 + seed % 10);
    Employee e;
    e.name = name;
    e.downtime = t.downtime;
    e.downtime.inputs =
        filled(t.downtime.inputs, {{"le_GKF_Wochenstunden", QStringLiteral("40,00")},
                                   {"le_GKF_Arbeitstage", QStringLiteral("5,00")},
                                   {"gb_GKF_Urlaub", QStringLiteral("1")},
                                   {"le_GKF_Urlaubstage", n + QStringLiteral(",0")},
                                   {"le_GKF_Krank", QStringLiteral("10,0")},
                                   {"gb_GKF_Schule", QStringLiteral("1")},
                                   {"le_GKF_Schulwochen", QStringLiteral("0,0")},
                                   {"le_GKF_Schultage", QStringLiteral("20,0")},
                                   {"gb_GKF_Feiertage", QStringLiteral("1")},
                                   {"cb_GKF_Bundesland", QStringLiteral("Bayern")},
                                   {"le_GKF_Feiertage", QStringLiteral("9,0")},
                                   {"le_GKF_verrechnet", QStringLiteral("30,0")}});
    // Results and hints are fixed texts, the same for every seed.
    e.downtime.results = {input("le_GKF_Ausfallfaktor", "Ausfallfaktor in %", K::Number, "39,4")};
    // as a calendar adopted from the holiday dialog hands it out, in key order
    e.downtime.calendar = {input("cb_FK_Bundesland", "", K::Text, "Bayern"),
                           input("cb_FK_MariaeHimmelfahrt", "", K::Check, "1"),
                           input("le_FK_Anzahl", "", K::Text, "9"),
                           input("sb_FK_Jahr", "", K::Text, "2027")};
    e.hourly = t.hourly;
    e.hourly.inputs = filled(t.hourly.inputs, {{"le_SLB_Bruttolohn", QStringLiteral("3.000,00")},
                                               {"le_SLB_Wochenstunden", QStringLiteral("40,00")},
                                               {"cb_nur_ein_Feld", QStringLiteral("1")},
                                               {"le_SLB_Ausfall_P", n + QStringLiteral(",4")},
                                               {"le_SLB_Sozial_E", QStringLiteral("2,50")},
                                               {"le_SLB_Sach_P", QStringLiteral("10,0")},
                                               {"le_SLB_Gewinn_E", QStringLiteral("1.250,00")},
                                               {"cb_SLB_Azubi", QStringLiteral("1")},
                                               {"sb_SLB_Ausbildungsjahr", QStringLiteral("2")},
                                               {"sb_SLB_Ausbildungsbeginn", QStringLiteral("2025")},
                                               {"cb_SLB_Tarif", QStringLiteral("0")}});
    e.hourly.results = {input("le_SLB_Stundenlohn", "Stundenlohn", K::Number, "17,31")};
    e.hourly.hints = {input("l_SLB_Mindestlohn", "", K::Text, "Unter der Mindestvergütung")};
    e.vacation = t.vacation;
    // Each period starts from the template's inputs, not from e.vacation.inputs, and appends two
    // items the template has no input for; inputsOnly removes exactly such items.
    const auto period = [&](const char *start, const char *end, const char *entitlement) {
        ContentItems items =
            filled(t.vacation.inputs, {{"le_U_Standard", QStringLiteral("30,00")},
                                       {"le_U_SollTage", QStringLiteral("5,00")},
                                       {"le_U_IstTage_MA", QStringLiteral("3,00")},
                                       {"dtp_U_Start", QString::fromUtf8(start)},
                                       {"dtp_U_beschaeftigt_bis", QString::fromUtf8(end)},
                                       {"cb_U_Schwerb", QStringLiteral("1")}});
        items << input("le_U_Monate", "Monate", K::Number, "9,00")
              << input("le_U_Anspruch", "Urlaubsanspruch", K::Number, entitlement);
        return items;
    };
    // The two periods differ only in their dates and the entitlement text; the other inputs come
    // from the same filled values.
    e.vacation.periods = {period("2027-03-27", "2027-06-30", "6,25"),
                          period("2027-07-01", "2027-12-31", "9,00")};
    // Filled after the periods with other figures, so the page's current inputs differ from every
    // period's.
    e.vacation.inputs =
        filled(t.vacation.inputs, {{"le_U_Standard", QStringLiteral("26,00")},
                                   {"le_U_SollTage", QStringLiteral("6,00")},
                                   {"le_U_IstTage_MA", QStringLiteral("5,00")},
                                   {"dtp_U_Start", QStringLiteral("2028-01-01")},
                                   {"dtp_U_beschaeftigt_bis", QStringLiteral("2028-12-31")}});
    e.vacation.results = {input("le_U_Summe", "Urlaubsanspruch", K::Number, "15,25")};
    return e;
}

// Index i is also the seed. Only the first employee gets its own name; the others are numbered
// from two, so index 1 becomes "Mitarbeiter 2".
inline BusinessYear filledYear(const DocumentTemplates &t, int employees)
{
    BusinessYear year;
    year.year = 2027;
    for (int i = 0; i < employees; ++i)
        year.employees << filledEmployee(
            t, i == 0 ? QStringLiteral("Müller") : QStringLiteral("Mitarbeiter %1").arg(i + 1), i);
    // As in documentTemplates, the company page gets only its name.
    year.company.page = QStringLiteral("betrieb");
    return year;
}

// What a document keeps of a business year: the inputs, each period's inputs and the calendar;
// no results and no hints.
inline BusinessYear inputsOnly(BusinessYear year)
{
    // Results and hints are cleared, and in each period every item whose name is not among the
    // page's current inputs is removed. From a vacation period built above, le_U_Monate and
    // le_U_Anspruch go while the six template inputs stay. Calendars are left untouched.
    const auto strip = [](PageContent &page) {
        page.results.clear();
        page.hints.clear();
        for (ContentItems &period : page.periods) {
            period.removeIf([&](const ContentItem &item) {
                return std::none_of(page.inputs.begin(), page.inputs.end(),
                                    [&](const ContentItem &in) { return in.name == item.name; });
            });
        }
    };
    for (Employee &e : year.employees) {
        strip(e.downtime);
        strip(e.hourly);
        strip(e.vacation);
    }
    // The company page is stripped as well, which for a page without periods clears only results
    // and hints.
    strip(year.company);
    return year;
}

} // namespace testsupport
