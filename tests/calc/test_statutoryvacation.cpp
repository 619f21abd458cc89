#include "calc/numbers.h"
#include "calc/statutoryvacation.h"

#include "datetext.h"

#include <QTest>

using calc::Date;

class TestStatutoryVacation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void month_period_end_data();
    void month_period_end();
    void minimum_vacation_data();
    void minimum_vacation();
    void label_text_data();
    void label_text();
};

void TestStatutoryVacation::month_period_end_data()
{
    QTest::addColumn<Date>("from");
    QTest::addColumn<int>("months");
    QTest::addColumn<Date>("end");
    QTest::newRow("31.01.2024 + 1 → 29.02.2024") << Date{2024, 1, 31} << 1 << Date{2024, 2, 29};
    QTest::newRow("29.01.2024 + 1 → 28.02.2024") << Date{2024, 1, 29} << 1 << Date{2024, 2, 28};
    QTest::newRow("30.01.2023 + 1 → 28.02.2023") << Date{2023, 1, 30} << 1 << Date{2023, 2, 28};
    QTest::newRow("01.03.2026 + 6 → 31.08.2026") << Date{2026, 3, 1} << 6 << Date{2026, 8, 31};
    QTest::newRow("31.08.2026 + 1 → 30.09.2026") << Date{2026, 8, 31} << 1 << Date{2026, 9, 30};
    QTest::newRow("31.08.2026 + 2 → 30.10.2026") << Date{2026, 8, 31} << 2 << Date{2026, 10, 30};
    QTest::newRow("31.08.2026 + 6 → 28.02.2027") << Date{2026, 8, 31} << 6 << Date{2027, 2, 28};
    QTest::newRow("15.11.2026 + 2 → 14.01.2027") << Date{2026, 11, 15} << 2 << Date{2027, 1, 14};
    QTest::newRow("01.01.2026 + 12 → 31.12.2026") << Date{2026, 1, 1} << 12 << Date{2026, 12, 31};
    QTest::newRow("29.02.2024 + 12 → 28.02.2025") << Date{2024, 2, 29} << 12 << Date{2025, 2, 28};
    QTest::newRow("01.01.2025 + 0 → 31.12.2024") << Date{2025, 1, 1} << 0 << Date{2024, 12, 31};
}

void TestStatutoryVacation::month_period_end()
{
    QFETCH(Date, from);
    QFETCH(int, months);
    QFETCH(Date, end);
    QCOMPARE(dateText(calc::monthPeriodEnd(from, months)), dateText(end));
}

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
    QTest::newRow("5 days, 01.07.–31.12.: waiting ends 31.12., 20,00")
        << Date{2026, 7, 1} << dec31 << 5.0 << false << "20,00";
    QTest::newRow("5 days, 01.08.–31.12.: 5 months 8,33")
        << Date{2026, 8, 1} << dec31 << 5.0 << false << "8,33";
    QTest::newRow("5 days, 01.10.–31.12.: 5,00")
        << Date{2026, 10, 1} << dec31 << 5.0 << false << "5,00";
    QTest::newRow("5 days, 15.03.2023–31.05.2026: 5 months of 2026, 8,33")
        << Date{2023, 3, 15} << Date{2026, 5, 31} << 5.0 << false << "8,33";
    QTest::newRow("4 days, 01.08.–31.12.: 6,67 rounds up to 7,00")
        << Date{2026, 8, 1} << dec31 << 4.0 << false << "7,00";
    QTest::newRow("3 days, full year 12,00")
        << Date{2026, 1, 1} << dec31 << 3.0 << false << "12,00";
    QTest::newRow("3 days, full year, Schwerb 15,00")
        << Date{2026, 1, 1} << dec31 << 3.0 << true << "15,00";
    QTest::newRow("5 days, 01.08.–31.12., Schwerb: 8,33 + 2,08")
        << Date{2026, 8, 1} << dec31 << 5.0 << true << "10,41";
    QTest::newRow("4 days, 01.08.–31.12., Schwerb: 7 + 1,67 rounded up")
        << Date{2026, 8, 1} << dec31 << 4.0 << true << "9,00";
    QTest::newRow("4,5 days, 5 months: exactly 7,50 rounds up to 8,00")
        << Date{2026, 8, 1} << dec31 << 4.5 << false << "8,00";
    QTest::newRow("6 days, full year 24,00")
        << Date{2026, 1, 1} << dec31 << 6.0 << false << "24,00";
    QTest::newRow("7 days capped at 6: 24,00")
        << Date{2026, 1, 1} << dec31 << 7.0 << false << "24,00";
    QTest::newRow("7 days capped at 6, Schwerb: 30,00")
        << Date{2026, 1, 1} << dec31 << 7.0 << true << "30,00";
    QTest::newRow("01.01.–30.06.: waiting over, first half, 10,00")
        << Date{2026, 1, 1} << Date{2026, 6, 30} << 5.0 << false << "10,00";
    QTest::newRow("15.03.2023–01.07.2026: full 20,00")
        << Date{2023, 3, 15} << Date{2026, 7, 1} << 5.0 << false << "20,00";
    QTest::newRow("leap year: 31.01.2024–29.02.2024 one month, 1,67 → 2,00")
        << Date{2024, 1, 31} << Date{2024, 2, 29} << 5.0 << false << "2,00";
    QTest::newRow("leap year: 31.01.2024–28.02.2024 no full month")
        << Date{2024, 1, 31} << Date{2024, 2, 28} << 5.0 << false << "0,00";
    QTest::newRow("29.01.2024–28.02.2024 one month")
        << Date{2024, 1, 29} << Date{2024, 2, 28} << 5.0 << false << "2,00";
    QTest::newRow("31.01.2023–28.02.2023 one month")
        << Date{2023, 1, 31} << Date{2023, 2, 28} << 5.0 << false << "2,00";
    QTest::newRow("hired 31.08.: four months to 31.12., 7,00")
        << Date{2026, 8, 31} << dec31 << 5.0 << false << "7,00";
    QTest::newRow("hired 31.01.2026, end 29.07.: waiting not over, 5 months")
        << Date{2026, 1, 31} << Date{2026, 7, 29} << 5.0 << false << "8,33";
    QTest::newRow("hired 31.01.2026, end 30.07.: waiting over, 20,00")
        << Date{2026, 1, 31} << Date{2026, 7, 30} << 5.0 << false << "20,00";
    QTest::newRow("one day 0,00") << Date{2026, 8, 1} << Date{2026, 8, 1} << 5.0 << false << "0,00";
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
    QCOMPARE(days.has_value(), !minimum.isEmpty());
    if (days)
        QCOMPARE(QString::fromStdString(calc::shownText(calc::numberText(*days), 2)), minimum);
}

void TestStatutoryVacation::label_text_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("anspruch");
    QTest::addColumn<QString>("text");
    QTest::newRow("shown equals minimum")
        << 20.0 << 20.0 << "Gesetzlicher Mindesturlaub: 20,00 Tage";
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

QTEST_APPLESS_MAIN(TestStatutoryVacation)
#include "test_statutoryvacation.moc"
