/*
 * Qt data-driven tests pin down the statutory minimum vacation: where a run of months ends, the
 * minimum for a single employment, how several periods split into calendar years, the year-end
 * notice and the label text. Each *_data slot fills a table of rows, and its paired slot fetches
 * one row at a time, calls the calc function and compares the result as text. Expected values are
 * German strings such as "8,33", so each check covers the calculation together with the
 * two-decimal display from calc::numberText and calc::shownText.
 */
#include "calc/numbers.h"
#include "calc/statutoryvacation.h"

#include "datetext.h"

#include <QTest>

using calc::Date;
using Periods = std::vector<calc::VacationPeriod>;
// Registers the vector of periods with Qt's meta-type system, which QTest::addColumn and QFETCH
// need in order to store it as a row value.
Q_DECLARE_METATYPE(Periods)

namespace {

// "2026: 5,00 | 2027: 5,00", each year's part as shown.
QString partsText(const calc::StatutoryMinimum &minimum)
{
    QStringList parts;
    // Years come out in the order of minimum.years; a year may be absent, as in the row expecting
    // only "2027: 20,00".
    for (const calc::StatutoryYear &year : minimum.years)
        parts << QStringLiteral("%1: %2").arg(year.year).arg(
            QString::fromStdString(calc::shownText(calc::numberText(year.days()), 2)));
    return parts.join(QStringLiteral(" | "));
}

} // namespace

class TestStatutoryVacation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void month_period_end_data();
    void month_period_end();
    void minimum_vacation_data();
    void minimum_vacation();
    void periods_as_one_employment_data();
    void periods_as_one_employment();
    void year_end_crossing();
    void label_text_data();
    void label_text();
};

// The rows fit one rule. If the start day exists in the target month, the period ends the day
// before it; otherwise it ends on that month's last day. 31.08. + 2 reaches 31.10., so it ends
// 30.10., while 31.08. + 1 finds no 31.09. and ends 30.09.
void TestStatutoryVacation::month_period_end_data()
{
    QTest::addColumn<Date>("from");
    QTest::addColumn<int>("months");
    QTest::addColumn<Date>("end");
    QTest::newRow("31.01.2024 + 1 → 29.02.2024") << Date{2024, 1, 31} << 1 << Date{2024, 2, 29};
    // 29.02.2024 exists, so the end is the day before it; in the row above, 31.02. does not exist
    // and the end is 29.02.
    QTest::newRow("29.01.2024 + 1 → 28.02.2024") << Date{2024, 1, 29} << 1 << Date{2024, 2, 28};
    QTest::newRow("30.01.2023 + 1 → 28.02.2023") << Date{2023, 1, 30} << 1 << Date{2023, 2, 28};
    QTest::newRow("01.03.2026 + 6 → 31.08.2026") << Date{2026, 3, 1} << 6 << Date{2026, 8, 31};
    QTest::newRow("31.08.2026 + 1 → 30.09.2026") << Date{2026, 8, 31} << 1 << Date{2026, 9, 30};
    QTest::newRow("31.08.2026 + 2 → 30.10.2026") << Date{2026, 8, 31} << 2 << Date{2026, 10, 30};
    QTest::newRow("31.08.2026 + 6 → 28.02.2027") << Date{2026, 8, 31} << 6 << Date{2027, 2, 28};
    QTest::newRow("15.11.2026 + 2 → 14.01.2027") << Date{2026, 11, 15} << 2 << Date{2027, 1, 14};
    QTest::newRow("01.01.2026 + 12 → 31.12.2026") << Date{2026, 1, 1} << 12 << Date{2026, 12, 31};
    // There is no 29.02.2025, so the period ends on the month's last day, 28.02.2025, not a day
    // earlier.
    QTest::newRow("29.02.2024 + 12 → 28.02.2025") << Date{2024, 2, 29} << 12 << Date{2025, 2, 28};
    // Zero months gives the day before the start and crosses back into the previous year.
    QTest::newRow("01.01.2025 + 0 → 31.12.2024") << Date{2025, 1, 1} << 0 << Date{2024, 12, 31};
}

void TestStatutoryVacation::month_period_end()
{
    QFETCH(Date, from);
    QFETCH(int, months);
    QFETCH(Date, end);
    // Comparing dateText strings lets QCOMPARE print both dates on a mismatch.
    QCOMPARE(dateText(calc::monthPeriodEnd(from, months)), dateText(end));
}

// Expected values fit istTage × 4 weeks, with istTage capped at 6, taken in twelfths per counted
// month: 5 × 4 × 5 / 12 = 8,333… They also fit a fraction of at least half a day rounding up to a
// whole day while smaller fractions stay, as in 6,67 → 7,00 against 8,33.
void TestStatutoryVacation::minimum_vacation_data()
{
    QTest::addColumn<Date>("eingestellt");
    QTest::addColumn<Date>("bis");
    QTest::addColumn<double>("istTage");
    QTest::addColumn<bool>("schwerb");
    QTest::addColumn<QString>("minimum"); // empty: the label stays empty

    const Date dec31{2026, 12, 31};
    QTest::newRow("5 days, 01.03.–31.12.: full 20,00")
        << Date{2026, 3, 1} << dec31 << 5.0 << false << "20,00";
    // The six months from 01.07. end on 31.12., the same day the employment ends, so only twelfths
    // apply: 5 × 4 × 6 / 12 = 10,00.
    QTest::newRow("BAG: 01.07.–31.12., the six months pass only with the year, 10,00")
        << Date{2026, 7, 1} << dec31 << 5.0 << false << "10,00";
    QTest::newRow("BAG: 01.02.–31.07., ends when the six months end, 10,00")
        << Date{2026, 2, 1} << Date{2026, 7, 31} << 5.0 << false << "10,00";
    QTest::newRow("BAG: 15.05.–14.11., ends when the six months end, 10,00")
        << Date{2026, 5, 15} << Date{2026, 11, 14} << 5.0 << false << "10,00";
    QTest::newRow("BAG: 01.06.–31.12., six months passed on 30.11., 20,00")
        << Date{2026, 6, 1} << dec31 << 5.0 << false << "20,00";
    QTest::newRow("5 days, 01.08.–31.12.: 5 months 8,33")
        << Date{2026, 8, 1} << dec31 << 5.0 << false << "8,33";
    QTest::newRow("5 days, 01.10.–31.12.: 5,00")
        << Date{2026, 10, 1} << dec31 << 5.0 << false << "5,00";
    // Employment began years earlier, yet only the five months of 2026 up to 31.05. are counted.
    QTest::newRow("5 days, 15.03.2023–31.05.2026: 5 months of 2026, 8,33")
        << Date{2023, 3, 15} << Date{2026, 5, 31} << 5.0 << false << "8,33";
    QTest::newRow("4 days, 01.08.–31.12.: 6,67 rounds up to 7,00")
        << Date{2026, 8, 1} << dec31 << 4.0 << false << "7,00";
    QTest::newRow("3 days, full year 12,00")
        << Date{2026, 1, 1} << dec31 << 3.0 << false << "12,00";
    QTest::newRow("3 days, full year, Schwerb 15,00")
        << Date{2026, 1, 1} << dec31 << 3.0 << true << "15,00";
    // The Schwerb share is istTage in twelfths, 5 × 5 / 12 = 2,083… Added to 8,333… it gives
    // 10,416…, shown as 10,42.
    QTest::newRow("5 days, 01.08.–31.12., Schwerb: 8,333… + 2,083… added unrounded, 10,42")
        << Date{2026, 8, 1} << dec31 << 5.0 << true << "10,42";
    QTest::newRow("5 days, 15.03.2023–31.05.2026, Schwerb: 10,42")
        << Date{2023, 3, 15} << Date{2026, 5, 31} << 5.0 << true << "10,42";
    QTest::newRow("5 days, one month, Schwerb: 1,666… → 2 and 0,416… stays, 2,42")
        << Date{2026, 8, 1} << Date{2026, 8, 31} << 5.0 << true << "2,42";
    // 6,67 becomes 7. Adding 4 × 5 / 12 = 1,67 gives 8,67, whose fraction of at least half lifts
    // it to 9,00.
    QTest::newRow("4 days, 01.08.–31.12., Schwerb: 7 + 1,67 rounded up")
        << Date{2026, 8, 1} << dec31 << 4.0 << true << "9,00";
    QTest::newRow("4,5 days, 5 months: exactly 7,50 rounds up to 8,00")
        << Date{2026, 8, 1} << dec31 << 4.5 << false << "8,00";
    QTest::newRow("6 days, full year 24,00")
        << Date{2026, 1, 1} << dec31 << 6.0 << false << "24,00";
    // The 6-day cap gives 6 × 4 = 24; with Schwerb the extra is capped too, 24 + 6 = 30.
    QTest::newRow("7 days capped at 6: 24,00")
        << Date{2026, 1, 1} << dec31 << 7.0 << false << "24,00";
    QTest::newRow("7 days capped at 6, Schwerb: 30,00")
        << Date{2026, 1, 1} << dec31 << 7.0 << true << "30,00";
    QTest::newRow("01.01.–30.06.: ends when the six months end, 10,00")
        << Date{2026, 1, 1} << Date{2026, 6, 30} << 5.0 << false << "10,00";
    QTest::newRow("15.03.2023–01.07.2026: full 20,00")
        << Date{2023, 3, 15} << Date{2026, 7, 1} << 5.0 << false << "20,00";
    // Per month_period_end, 31.01.2024 + 1 ends on 29.02.2024, so 5 × 4 / 12 = 1,67 rounds to
    // 2,00; ending a day earlier completes no month.
    QTest::newRow("leap year: 31.01.2024–29.02.2024 one month, 1,67 → 2,00")
        << Date{2024, 1, 31} << Date{2024, 2, 29} << 5.0 << false << "2,00";
    QTest::newRow("leap year: 31.01.2024–28.02.2024 no full month")
        << Date{2024, 1, 31} << Date{2024, 2, 28} << 5.0 << false << "0,00";
    QTest::newRow("29.01.2024–28.02.2024 one month")
        << Date{2024, 1, 29} << Date{2024, 2, 28} << 5.0 << false << "2,00";
    QTest::newRow("31.01.2023–28.02.2023 one month")
        << Date{2023, 1, 31} << Date{2023, 2, 28} << 5.0 << false << "2,00";
    // 31.08. + 4 ends on 30.12. and + 5 on 30.01., so four months fit: 5 × 4 × 4 / 12 = 6,67 →
    // 7,00.
    QTest::newRow("hired 31.08.: four months to 31.12., 7,00")
        << Date{2026, 8, 31} << dec31 << 5.0 << false << "7,00";
    // 31.01. + 6 ends on 30.07. Ending on 29.07. leaves five months, ending on 30.07. gives six
    // twelfths, and only 31.07. earns the full year.
    QTest::newRow("hired 31.01.2026, end 29.07.: waiting not over, 5 months")
        << Date{2026, 1, 31} << Date{2026, 7, 29} << 5.0 << false << "8,33";
    QTest::newRow("hired 31.01.2026, end 30.07.: the six months end that day, 10,00")
        << Date{2026, 1, 31} << Date{2026, 7, 30} << 5.0 << false << "10,00";
    QTest::newRow("hired 31.01.2026, end 31.07.: waiting over, 20,00")
        << Date{2026, 1, 31} << Date{2026, 7, 31} << 5.0 << false << "20,00";
    QTest::newRow("one day 0,00") << Date{2026, 8, 1} << Date{2026, 8, 1} << 5.0 << false << "0,00";
    // An empty expectation requires no value at all rather than zero; the single-day row above
    // shows 0,00 is a real result.
    QTest::newRow("end before hiring: empty")
        << Date{2026, 8, 1} << Date{2026, 7, 31} << 5.0 << false << "";
    QTest::newRow("0 days: empty") << Date{2026, 1, 1} << dec31 << 0.0 << true << "";
    QTest::newRow("negative days: empty") << Date{2026, 1, 1} << dec31 << -1.0 << false << "";
}

void TestStatutoryVacation::minimum_vacation()
{
    QFETCH(Date, eingestellt);
    QFETCH(Date, bis);
    QFETCH(double, istTage);
    QFETCH(bool, schwerb);
    QFETCH(QString, minimum);
    const auto days = calc::statutoryMinimumVacation(eingestellt, bis, istTage, schwerb);
    // has_value must match whether an expected text was given, so an empty cell demands
    // std::nullopt.
    QCOMPARE(days.has_value(), !minimum.isEmpty());
    if (days)
        QCOMPARE(QString::fromStdString(calc::shownText(calc::numberText(*days), 2)), minimum);
}

// Several periods count as one employment: the waiting period and rounding apply to the whole,
// each period adds twelfths at its own working days, and the result is split by calendar year.
void TestStatutoryVacation::periods_as_one_employment_data()
{
    QTest::addColumn<Periods>("periods");
    QTest::addColumn<QString>("parts");
    QTest::addColumn<QString>("total");
    const Date dec31{2026, 12, 31};
    QTest::newRow("across New Year 01.10.2026–31.03.2027: 3 months in each year")
        << Periods{{{2026, 10, 1}, {2027, 3, 31}, 5.0}} << "2026: 5,00 | 2027: 5,00"
        << "10,00";
    // 2026 gets six months, 5 × 4 × 6 / 12 = 10,00, and 2027 gets five, 8,333… The total adds them
    // unrounded to 18,33.
    QTest::newRow("across New Year 01.07.2026–31.05.2027: twelfths in both years")
        << Periods{{{2026, 7, 1}, {2027, 5, 31}, 5.0}} << "2026: 10,00 | 2027: 8,33"
        << "18,33";
    // The fourteen months are capped at twelve, and the whole 20,00 goes to 2027, so 2026 has no
    // part.
    QTest::newRow("01.06.2026–31.07.2027, 14 counted months: the year of its end alone")
        << Periods{{{2026, 6, 1}, {2027, 7, 31}, 5.0}} << "2027: 20,00"
        << "20,00";
    QTest::newRow("two periods: the waiting period judged on the whole, 20,00")
        << Periods{{{2026, 3, 1}, {2026, 5, 31}, 5.0}, {{2026, 6, 1}, dec31, 5.0}} << "2026: 20,00"
        << "20,00";
    // 5 × 4 × 6 / 12 = 10 plus 3 × 4 × 6 / 12 = 6.
    QTest::newRow("two periods, full year at each one's working days: 6 × 5 and 6 × 3 → 16,00")
        << Periods{{{2026, 1, 1}, {2026, 6, 30}, 5.0}, {{2026, 7, 1}, dec31, 3.0}} << "2026: 16,00"
        << "16,00";
    // 1,667 + 1,667 = 3,333 is rounded once as a sum and stays, its fraction being below half;
    // rounding each month first would give 2 + 2 = 4.
    QTest::newRow("two one-month periods: 3,33 rounded once, not 2 + 2")
        << Periods{{{2026, 8, 1}, {2026, 8, 31}, 5.0}, {{2026, 9, 1}, {2026, 9, 30}, 5.0}}
        << "2026: 3,33"
        << "3,33";
    // The periods come out of order and the first ends on the 15th; the expected full year shows
    // that the order in the vector does not change the result.
    QTest::newRow("two periods in any order, the plus button's month split at the 15th")
        << Periods{{{2026, 7, 16}, {2026, 7, 31}, 5.0}, {{2026, 1, 1}, {2026, 7, 15}, 5.0}}
        << "2026: 20,00"
        << "20,00";
    // 1,667 + 1,667 + 1,333 = 4,667 rounds up once to 5,00.
    QTest::newRow("three one-month periods 5, 5, 4 days: 4,67 rounded once to 5,00")
        << Periods{{{2026, 8, 1}, {2026, 8, 31}, 5.0},
                   {{2026, 9, 1}, {2026, 9, 30}, 5.0},
                   {{2026, 10, 1}, {2026, 10, 31}, 4.0}}
        << "2026: 5,00"
        << "5,00";
    // 3 months at 5, 3 at 4 and 6 at 3 days give 5 + 4 + 6 = 15.
    QTest::newRow("three periods over the year, 5, 4 and 3 days: 15,00")
        << Periods{{{2026, 1, 1}, {2026, 3, 31}, 5.0},
                   {{2026, 4, 1}, {2026, 6, 30}, 4.0},
                   {{2026, 7, 1}, dec31, 3.0}}
        << "2026: 15,00"
        << "15,00";
    // 10 + 10 for the two halves, plus the Schwerb twelfths 5 × 6 / 12 = 2,5, rounded to 3, gives
    // 23,00.
    QTest::newRow("severely disabled from July: § 208 twelfths 2,5 → 3, 23,00")
        << Periods{{{2026, 1, 1}, {2026, 6, 30}, 5.0}, {{2026, 7, 1}, dec31, 5.0, true}}
        << "2026: 23,00"
        << "23,00";
    QTest::newRow("employment of years: the year of its end alone")
        << Periods{{{2023, 3, 15}, {2026, 5, 31}, 5.0, true}} << "2026: 10,42"
        << "10,42";
}

void TestStatutoryVacation::periods_as_one_employment()
{
    QFETCH(Periods, periods);
    QFETCH(QString, parts);
    QFETCH(QString, total);
    const auto minimum = calc::statutoryMinimum(periods);
    // Every row in this table expects a value.
    QVERIFY(minimum.has_value());
    QCOMPARE(partsText(*minimum), parts);
    QCOMPARE(QString::fromStdString(calc::shownText(calc::numberText(minimum->total()), 2)), total);
}

void TestStatutoryVacation::year_end_crossing()
{
    // crossesYearEnd and yearEndText agree: the notice is non-empty only for a period that runs
    // into the next year.
    QVERIFY(calc::crossesYearEnd({2026, 10, 1}, {2027, 3, 31}));
    QVERIFY(!calc::crossesYearEnd({2026, 1, 1}, {2026, 12, 31}));
    QCOMPARE(QString::fromStdString(calc::yearEndText({2026, 10, 1}, {2027, 3, 31})),
             QStringLiteral("Der Zeitraum reicht über den Jahreswechsel: Die Monate werden über "
                            "die Jahre gezählt (höchstens 12), der gesetzliche Mindesturlaub gilt "
                            "je Kalenderjahr."));
    QVERIFY(calc::yearEndText({2026, 1, 1}, {2026, 12, 31}).empty());
    const auto minimum = calc::statutoryMinimum({{{2026, 10, 1}, {2027, 3, 31}, 5.0}});
    QVERIFY(minimum.has_value());
    // With 7,5 shown against a 10,00 minimum the label gets the suffix, but with 15,00 it does
    // not; for this crossing period the per-year parts follow in brackets.
    QCOMPARE(QString::fromStdString(calc::statutoryVacationText(*minimum, 7.5)),
             QStringLiteral("Gesetzlicher Mindesturlaub: 10,00 Tage (2026: 5,00 Tage, 2027: "
                            "5,00 Tage) – mehr als berechnet"));
    QCOMPARE(QString::fromStdString(calc::statutoryVacationText(*minimum, 15.0)),
             QStringLiteral("Gesetzlicher Mindesturlaub: 10,00 Tage (2026: 5,00 Tage, 2027: "
                            "5,00 Tage)"));
    // An empty list gives no minimum, and so does a list whose second period ends before it
    // starts.
    QVERIFY(!calc::statutoryMinimum({}).has_value());
    QVERIFY(!calc::statutoryMinimum(
                 {{{2026, 1, 1}, {2026, 6, 30}, 5.0}, {{2026, 7, 1}, {2026, 6, 1}, 5.0}})
                 .has_value());
}

// This overload takes the minimum as a number; the suffix appears only when anspruch is strictly
// below it.
void TestStatutoryVacation::label_text_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("anspruch");
    QTest::addColumn<QString>("text");
    QTest::newRow("shown equals minimum")
        << 20.0 << 20.0 << "Gesetzlicher Mindesturlaub: 20,00 Tage";
    // 8.33 is passed with two decimals already and is shown unchanged.
    QTest::newRow("shown above minimum") << 8.33 << 25.0 << "Gesetzlicher Mindesturlaub: 8,33 Tage";
    QTest::newRow("shown below minimum")
        << 20.0 << 18.5 << "Gesetzlicher Mindesturlaub: 20,00 Tage – mehr als berechnet";
    QTest::newRow("shown 0,00 below 7,00")
        << 7.0 << 0.0 << "Gesetzlicher Mindesturlaub: 7,00 Tage – mehr als berechnet";
}

void TestStatutoryVacation::label_text()
{
    QFETCH(double, minimum);
    QFETCH(double, anspruch);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(calc::statutoryVacationText(minimum, anspruch)), text);
}

// Runs the tests without a QApplication.
QTEST_APPLESS_MAIN(TestStatutoryVacation)
#include "test_statutoryvacation.moc"
