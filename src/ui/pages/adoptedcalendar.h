#pragma once

#include "calc/calendar.h"
#include "core/pagecontent.h"

#include <QStringList>
#include <optional>

// The holiday calendar taken over with "Übernehmen" in the dialog "Feiertage eines Jahres": the
// state, year, regional holidays and working weekdays it counted with, and the count it gave.
// The downtime page keeps it beside the holiday count until the count is entered otherwise.
struct AdoptedCalendar
{
    QString state;
    int year = 0;
    QStringList regional; // keys of the chosen regional holidays
    calc::Weekdays weekdays{};
    int count = 0; // the holidays on those weekdays

    // The holidays the calendar's rules give for these choices on these weekdays.
    int recount() const;

    // "Kalender: Bayern 2026, Mo–Fr", the line beside the holiday count.
    QString line() const;
    // "Bayern 2026, Arbeitstage Mo–Fr, regionale Feiertage: Mariä Himmelfahrt …", for the sheet.
    QString description() const;

    // As the page's content keeps it (items named after the dialog's controls) and back. Back
    // fails for anything the dialog could not have adopted: an unknown state, a year outside
    // the known rules, a count the rules do not give.
    ContentItems items() const;
    static std::optional<AdoptedCalendar> fromItems(const ContentItems &items);

    friend bool operator==(const AdoptedCalendar &, const AdoptedCalendar &) = default;
};

// Weekdays in short: a run of days as "Mo–Fr", single days by comma ("Mo, Mi, Fr"); "keine
// Arbeitstage" for none.
QString weekdaysText(const calc::Weekdays &days);
