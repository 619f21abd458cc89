#pragma once

#include "core/pagecontent.h"

#include <QString>

// One employee of a business year: a name and what each of the three calculator pages holds.
struct Employee
{
    QString name;
    PageContent downtime; // "ausfallfaktoren"
    PageContent hourly;   // "stundenlohn"
    PageContent vacation; // "urlaub"

    friend bool operator==(const Employee &, const Employee &) = default;
};
