#pragma once

#include <QList>

namespace bench {

struct DocumentFigures
{
    QList<double> save;   // ms, each a whole save of the document to a real file
    QList<double> encode; // ms, the JSON of the save alone (the rest is the file and its sync)
    QList<double> open;   // ms, each a whole open of that file, read strictly
};

// Saving and opening a business year of the given employees, each with every input filled, two
// vacation periods and an adopted calendar.
DocumentFigures measureDocumentFigures(int employees, int runs);

} // namespace bench
