#pragma once

#include "support/guitest.h"
#include "ui/shell/menue_f.h"
#include "widgets/tabpager.h"

#include <QDate>
#include <QDateEdit>
#include <QStringList>
#include <QTest>

// The worked examples the tests of several files share, with the figures they give.
namespace examples {

// "Ausfallfaktoren": 40 hours in 5 days a week, 30 days of vacation, 10 sick days, 10 holidays
// (Berlin's), 30 of the 40 weekly hours billed. The inputs in this order: weekly hours, working
// days, vacation, sick days, holidays, billed hours.
inline const QStringList kDowntimeInputs{"40", "5", "30", "10", "10", "30"};
// What the page shows for them: hours per day, holiday hours, total hours, productive hours,
// ratio, billable hours, unbillable hours, downtime factor F.
inline const QStringList kDowntimeResults{"8,00", "80,0",   "2080,0", "1680,0",
                                          "75,0", "1260,0", "420,0",  "39,4"};
inline const QString kDowntimeFactor = QStringLiteral("39,4");
// The surcharge that makes up for F, from F before its rounding: 2080 / 1260 − 1 = 0,6507…
// (the shown 39,4 would give 65,0).
inline const QString kDowntimeSurcharge = QStringLiteral("65,1");

// The worked example typed as the user does, the holidays through the state Berlin.
inline void fillDowntime(testsupport::Gui &gui)
{
    gui.enter(QStringLiteral("le_GKF_Wochenstunden"), kDowntimeInputs[0]);
    gui.enter(QStringLiteral("le_GKF_Arbeitstage"), kDowntimeInputs[1]);
    gui.clickCaption(QStringLiteral("gb_GKF_Urlaub"));
    gui.enter(QStringLiteral("le_GKF_Urlaubstage"), kDowntimeInputs[2]);
    gui.enter(QStringLiteral("le_GKF_Krank"), kDowntimeInputs[3]);
    gui.clickCaption(QStringLiteral("gb_GKF_Feiertage"));
    // Berlin has the example's ten holidays
    gui.typeInto(QStringLiteral("cb_GKF_Bundesland"), QStringLiteral("Berlin"));
    gui.enter(QStringLiteral("le_GKF_verrechnet"), kDowntimeInputs[5]);
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Feiertage")), QStringLiteral("10,0"));
    QCOMPARE(gui.textOf(QStringLiteral("le_GKF_Ausfallfaktor")), kDowntimeFactor);
}

// "Stundenlohnberechnung": 3000 € for 40 hours a week give 17,31 €; 20 % social charges and
// 2,50 € material costs give the billing rate 23,27 €.
inline void fillHourlyRate(testsupport::Gui &gui)
{
    gui.menue()->stp_Gesamt()->selectPage(Tf_Menue::PageStundenlohn);
    gui.enter(QStringLiteral("le_SLB_Bruttolohn"), QStringLiteral("3000"));
    gui.enter(QStringLiteral("le_SLB_Wochenstunden"), QStringLiteral("40"));
    gui.enter(QStringLiteral("le_SLB_Sozial_P"), QStringLiteral("20"));
    gui.enter(QStringLiteral("le_SLB_Sach_E"), QStringLiteral("2,5"));
    QCOMPARE(gui.textOf(QStringLiteral("le_SLB_Stundenlohn")), QStringLiteral("17,31"));
    QCOMPARE(gui.textOf(QStringLiteral("le_SLB_Verrechnungssatz")), QStringLiteral("23,27"));
}

// "Urlaub": 30 days standard, 5 working days a week, the employee works 3, hired on 27 March of
// the test clock's year (2026), employed to 31 December: 13,50 days.
inline void fillVacation(testsupport::Gui &gui)
{
    gui.menue()->stp_Gesamt()->selectPage(Tf_Menue::PageUrlaub);
    gui.enter(QStringLiteral("le_U_Standard"), QStringLiteral("30"));
    gui.enter(QStringLiteral("le_U_SollTage"), QStringLiteral("5"));
    gui.enter(QStringLiteral("le_U_IstTage_MA"), QStringLiteral("3"));
    // the page entry set the end to 31 December
    gui.find<QDateEdit>(QStringLiteral("dtp_U_Start"))->setDate(QDate(2026, 3, 27));
    gui.click(QStringLiteral("b_Berechnen"));
    QCOMPARE(gui.textOf(QStringLiteral("le_U_Anspruch")), QStringLiteral("13,50"));
}

} // namespace examples
