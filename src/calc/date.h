#pragma once

// A calendar date of the calculators, without time or time zone.
namespace calc {

struct Date
{
    int year;
    int month; // 1 … 12
    int day;   // 1 … days of the month

    friend bool operator==(const Date &, const Date &) = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
Date nextDay(Date date);

} // namespace calc
