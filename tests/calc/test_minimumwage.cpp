/*
 * Checks the minimum wage table in calc: which rate applies on a date, together with the date that
 * rate took effect, and the German hint shown when an hourly wage falls below it. The hourly wage
 * is either typed directly or derived from monthly gross pay and weekly hours. Data slots add
 * rows, and the matching slot fetches one row per run. Amounts go in and out as German text with a
 * comma decimal separator.
 */
#include "calc/minimumwage.h"
#include "calc/numbers.h"

#include "datetext.h"

#include <QTest>

using calc::Date;

class TestMinimumWage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wage_in_force_on_a_date_data();
    void wage_in_force_on_a_date();
    void hint_below_the_minimum_data();
    void hint_below_the_minimum();
    void hint_from_the_exact_wage_data();
    void hint_from_the_exact_wage();
};

void TestMinimumWage::wage_in_force_on_a_date_data()
{
    QTest::addColumn<Date>("date");
    QTest::addColumn<QString>("wage"); // empty: none known
    QTest::addColumn<QString>("validFrom");
    QTest::newRow("31.12.2023 none") << Date{2023, 12, 31} << ""
                                     << "";
    QTest::newRow("01.01.2024 12,41") << Date{2024, 1, 1} << "12,41"
                                      << "01.01.2024";
    QTest::newRow("31.12.2024 12,41") << Date{2024, 12, 31} << "12,41"
                                      << "01.01.2024";
    QTest::newRow("01.01.2025 12,82") << Date{2025, 1, 1} << "12,82"
                                      << "01.01.2025";
    QTest::newRow("31.12.2025 12,82") << Date{2025, 12, 31} << "12,82"
                                      << "01.01.2025";
    QTest::newRow("01.01.2026 13,90") << Date{2026, 1, 1} << "13,90"
                                      << "01.01.2026";
    QTest::newRow("31.12.2026 13,90") << Date{2026, 12, 31} << "13,90"
                                      << "01.01.2026";
    QTest::newRow("01.01.2027 14,60") << Date{2027, 1, 1} << "14,60"
                                      << "01.01.2027";
    // After the newest known rate, that rate stays in force, so 2035 still gives 14,60.
    QTest::newRow("15.06.2035 still 14,60") << Date{2035, 6, 15} << "14,60"
                                            << "01.01.2027";
}

void TestMinimumWage::wage_in_force_on_a_date()
{
    QFETCH(Date, date);
    QFETCH(QString, wage);
    QFETCH(QString, validFrom);
    // No rate is known before 2024, so the optional is empty on 31.12.2023.
    const auto found = calc::minimumWageOn(date);
    QCOMPARE(found.has_value(), !wage.isEmpty());
    if (!found)
        return;
    // The rate goes through numberText and then shownText with two decimals, so 13.9 reads
    // "13,90".
    QCOMPARE(QString::fromStdString(calc::shownText(calc::numberText(found->euro), 2)), wage);
    QCOMPARE(dateText(found->validFrom), validFrom);
}

void TestMinimumWage::hint_below_the_minimum_data()
{
    QTest::addColumn<QString>("stundenlohn");
    QTest::addColumn<Date>("date");
    QTest::addColumn<QString>("hint");
    // The hint names the rate and the date it took effect.
    const QString in2026 = QStringLiteral("Unter dem gesetzlichen Mindestlohn von 13,90 € "
                                          "(ab 01.01.2026)");
    QTest::newRow("13,89 in 2026") << "13,89" << Date{2026, 6, 15} << in2026;
    // An hourly wage equal to the minimum gives no hint: only wages strictly below it do.
    QTest::newRow("13,90 in 2026 no hint") << "13,90" << Date{2026, 6, 15} << "";
    QTest::newRow("0,01 in 2026") << "0,01" << Date{2026, 6, 15} << in2026;
    // Zero, empty and negative input give no hint instead of a warning.
    QTest::newRow("0,00 no hint") << "0,00" << Date{2026, 6, 15} << "";
    QTest::newRow("empty no hint") << "" << Date{2026, 6, 15} << "";
    QTest::newRow("negative no hint") << "-5,00" << Date{2026, 6, 15} << "";
    // 12,50 is above the 12,41 in force on 31.12.2024 but below the 12,82 that starts the next
    // day.
    QTest::newRow("12,50 on 31.12.2024 no hint") << "12,50" << Date{2024, 12, 31} << "";
    QTest::newRow("12,50 on 01.01.2025")
        << "12,50" << Date{2025, 1, 1}
        << "Unter dem gesetzlichen Mindestlohn von 12,82 € (ab 01.01.2025)";
    QTest::newRow("14,00 on 01.01.2027")
        << "14,00" << Date{2027, 1, 1}
        << "Unter dem gesetzlichen Mindestlohn von 14,60 € (ab 01.01.2027)";
    QTest::newRow("10,00 before 2024 no hint") << "10,00" << Date{2023, 12, 31} << "";
    QTest::newRow("grouped 1.234,00 no hint") << "1.234,00" << Date{2026, 6, 15} << "";
}

void TestMinimumWage::hint_below_the_minimum()
{
    QFETCH(QString, stundenlohn);
    QFETCH(Date, date);
    QFETCH(QString, hint);
    QCOMPARE(QString::fromStdString(calc::minimumWageHint(stundenlohn.toStdString(), date)), hint);
}

void TestMinimumWage::hint_from_the_exact_wage_data()
{
    QTest::addColumn<QString>("brutto");
    QTest::addColumn<QString>("stunden");
    QTest::addColumn<bool>("hint");
    // Hours are weekly: 40 h × 52 / 12 = 173,33 h a month, and 2.409,00 / 173,33 = 13,898…. That
    // rounds to a shown 13,90 but is still below 13,90, so the comparison must use the exact
    // quotient. 2.410,00 gives 13,903… and gets no hint.
    QTest::newRow("2.409,00 € at 40 h: 13,898… €, shown 13,90, below 13,90") << "2.409,00"
                                                                             << "40,00" << true;
    QTest::newRow("2.410,00 € at 40 h: 13,903… €, no line") << "2.410,00"
                                                            << "40,00" << false;
    QTest::newRow("2.409,00 € at 39,99 h: 13,902… €, no line") << "2.409,00"
                                                               << "39,99" << false;
    QTest::newRow("3.000,00 € at 40 h, no line") << "3.000,00"
                                                 << "40,00" << false;
    // Zero hours or zero gross pay gives no hint instead of a division result.
    QTest::newRow("no hours, no line") << "2.409,00"
                                       << "0,00" << false;
    QTest::newRow("no gross wage, no line") << "0,00"
                                            << "40,00" << false;
}

void TestMinimumWage::hint_from_the_exact_wage()
{
    QFETCH(QString, brutto);
    QFETCH(QString, stunden);
    QFETCH(bool, hint);
    const QString got = QString::fromStdString(
        calc::minimumWageHint(brutto.toStdString(), stunden.toStdString(), Date{2026, 6, 15}));
    QCOMPARE(got, hint ? QStringLiteral("Unter dem gesetzlichen Mindestlohn von 13,90 € "
                                        "(ab 01.01.2026)")
                       : QString());
}

QTEST_APPLESS_MAIN(TestMinimumWage)
#include "test_minimumwage.moc"
