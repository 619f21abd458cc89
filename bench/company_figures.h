#pragma once

#include <QList>

class Tf_Menue;

namespace bench {

// The page "Betrieb" with 50 employees and 30 cost lines, every run in milliseconds.
struct CompanyFigures
{
    QList<double> keystroke;     // a digit typed into Wagnis und Gewinn, until shown
    QList<double> pageSwitch[2]; // to "Betrieb", back to "Ausfallfaktoren"; each until shown
};

inline constexpr int kCompanyEmployees = 50;
inline constexpr int kCompanyCostLines = 30;

// Fills the page in the running program and takes the figures; problems go to stderr.
CompanyFigures measureCompanyFigures(Tf_Menue *menue, int keystrokes, int rounds);

} // namespace bench
