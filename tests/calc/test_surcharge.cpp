/*
 * Tests the downtime surcharge Z, which calc::downtimeSurcharge computes from hour texts. The
 * first table passes the hours directly; the second builds them with calc::Arbeitszeit from a full
 * set of inputs. Those results are fed back into downtimeSurcharge, so the second table reproduces
 * rows of the first and checks that the two functions fit together. All values pass as German
 * number strings with a decimal comma.
 */
#include "calc/downtime.h"
#include "calc/surcharge.h"

#include <QTest>

class TestSurcharge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void surcharge_from_the_hours_data();
    void surcharge_from_the_hours();
    void surcharge_from_the_page_results_data();
    void surcharge_from_the_page_results();
};

// The rows fit Z = (Gesamtstunden / billable − 1) × 100 with one decimal: 2080 / 1648 = 1,2621… →
// 26,2. Going through the rounded Ausfallfaktor would give 20,8 / 79,2 = 26,26… → 26,3, which the
// row names rule out.
void TestSurcharge::surcharge_from_the_hours_data()
{
    QTest::addColumn<QString>("g");  // Gesamtstunden as shown
    QTest::addColumn<QString>("ps"); // billable hours as shown
    QTest::addColumn<QString>("p");  // productive hours as shown
    // Expected surcharge in percent, one decimal.
    QTest::addColumn<QString>("z");
    QTest::newRow("2.080 paid, 1.648 billable: 26,2, not 26,3 from F 20,8") << "2080,0"
                                                                            << "1648,0"
                                                                            << "1680,0"
                                                                            << "26,2";
    QTest::newRow("2.080 paid, 1.260 billable: 65,1, not 65,0 from F 39,4") << "2080,0"
                                                                            << "1260,0"
                                                                            << "1680,0"
                                                                            << "65,1";
    QTest::newRow("1 billed hour a week: 4948,5, not 4900,0 from F 98,0") << "2080,0"
                                                                          << "41,2"
                                                                          << "1648,0"
                                                                          << "4948,5";
    // With no billable hours, the productive hours take their place: 2080 / 1648 → 26,2.
    QTest::newRow("nothing billed: from the productive hours, 2.080 / 1.648 → 26,2") << "2080,0"
                                                                                     << "0,0"
                                                                                     << "1648,0"
                                                                                     << "26,2";
    QTest::newRow("nothing billed, no productive hours: 0,0") << "2080,0"
                                                              << "0,0"
                                                              << "0,0"
                                                              << "0,0";
    // F′ = 1 − (−8 / 520) = 101,5 %, which is at least 100, so the expected surcharge is 0,0.
    QTest::newRow("negative billable hours: F′ 101,5 ≥ 100 → 0,0") << "520,0"
                                                                   << "-8,0"
                                                                   << "-80,0"
                                                                   << "0,0";
    QTest::newRow("nothing billed, negative productive hours: 0,0") << "520,0"
                                                                    << "0,0"
                                                                    << "-80,0"
                                                                    << "0,0";
    QTest::newRow("no hours: 0,0") << "0,0"
                                   << "0,0"
                                   << "0,0"
                                   << "0,0";
    // Empty texts give the same 0,0 as zero hours.
    QTest::newRow("empty texts: 0,0") << ""
                                      << ""
                                      << ""
                                      << "0,0";
    // 2020 / 1600 = 1,2625, exactly 26,25, which rounds half away from zero to 26,3.
    QTest::newRow("26,25 rounded half away from zero: 26,3") << "2020,0"
                                                             << "1600,0"
                                                             << "1600,0"
                                                             << "26,3";
}

void TestSurcharge::surcharge_from_the_hours()
{
    QFETCH(QString, g);
    QFETCH(QString, ps);
    QFETCH(QString, p);
    QFETCH(QString, z);
    QCOMPARE(QString::fromStdString(
                 calc::downtimeSurcharge(g.toStdString(), ps.toStdString(), p.toStdString())),
             z);
}

// The rows fit verrechnet as the billed share of the 40 weekly hours: 30 of 40 gives 1680 × 0,75 =
// 1260 billable hours, F = 1 − 1260 / 2080 = 39,4 and Z = 65,1, matching the second row of the
// hours table.
void TestSurcharge::surcharge_from_the_page_results_data()
{
    QTest::addColumn<QString>("krank");
    QTest::addColumn<QString>("verrechnet");
    QTest::addColumn<QString>("f");
    QTest::addColumn<QString>("z");
    // 40 h on 5 days, 30 days vacation, 10 holidays; 10 sick days leave 1.680 productive hours,
    // 14 leave 1.648
    QTest::newRow("1.648 productive, all billed: F 20,8, Z 26,2") << "14,0"
                                                                  << "40,0"
                                                                  << "20,8"
                                                                  << "26,2";
    QTest::newRow("1.648 productive, 1 h billed: F 98,0, Z 4948,5") << "14,0"
                                                                    << "1,0"
                                                                    << "98,0"
                                                                    << "4948,5";
    QTest::newRow("worked example, 30 h billed: F 39,4, Z 65,1") << "10,0"
                                                                 << "30,0"
                                                                 << "39,4"
                                                                 << "65,1";
    // With nothing billed, F comes from the productive hours, 1 − 1680 / 2080 = 19,2, and Z = 2080
    // / 1680 − 1 = 23,8.
    QTest::newRow("nothing billed: F 19,2 from the productive hours, Z 23,8") << "10,0"
                                                                              << "0,0"
                                                                              << "19,2"
                                                                              << "23,8";
}

void TestSurcharge::surcharge_from_the_page_results()
{
    QFETCH(QString, krank);
    QFETCH(QString, verrechnet);
    QFETCH(QString, f);
    QFETCH(QString, z);
    // Only krank and verrechnet vary per row; the other inputs stay fixed.
    calc::DowntimeInputs in;
    in.wochenstunden = "40,00";
    in.arbeitstage = "5,00";
    in.urlaubstage = "30,0";
    in.krank = krank.toStdString();
    in.feiertage = "10,0";
    in.verrechnet = verrechnet.toStdString();
    const calc::DowntimeResults r = calc::Arbeitszeit(in);
    QCOMPARE(QString::fromStdString(r.productivity.ausfallfaktor), f);
    // produktivstunden fills the billable argument and produktivUrlaub the productive one, the
    // positions ps and p hold in the first table.
    QCOMPARE(QString::fromStdString(calc::downtimeSurcharge(
                 r.gesamtstunden, r.productivity.produktivstunden, r.produktivUrlaub)),
             z);
}

QTEST_APPLESS_MAIN(TestSurcharge)
#include "test_surcharge.moc"
