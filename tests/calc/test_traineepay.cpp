/*
 * Tests the statutory minimum pay for trainees, looked up by start year and training year and
 * returned in whole euros, and the hint line shown when a gross wage falls below it. Start years
 * outside the table, or training years other than 1 to 4, must yield no value, and the hint must
 * then stay empty.
 */
#include "calc/traineepay.h"

#include <QTest>

class TestTraineePay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void published_amounts_data();
    void published_amounts();
    void no_amount_outside_the_law_data();
    void no_amount_outside_the_law();
    void hint_below_the_minimum_data();
    void hint_below_the_minimum();
};

void TestTraineePay::published_amounts_data()
{
    // The amounts as the law (2020–2023) and the yearly notices in the Bundesgesetzblatt
    // (2024–2026) give them, training years 1 to 4.
    QTest::addColumn<int>("beginn");
    QTest::addColumn<QList<int>>("euro");
    QTest::newRow("2020") << 2020 << QList<int>{515, 608, 695, 721};
    QTest::newRow("2021") << 2021 << QList<int>{550, 649, 743, 770};
    QTest::newRow("2022") << 2022 << QList<int>{585, 690, 790, 819};
    QTest::newRow("2023") << 2023 << QList<int>{620, 732, 837, 868};
    QTest::newRow("2024") << 2024 << QList<int>{649, 766, 876, 909};
    QTest::newRow("2025") << 2025 << QList<int>{682, 805, 921, 955};
    QTest::newRow("2026") << 2026 << QList<int>{724, 854, 977, 1014};
}

// Each row checks all four training years; QVERIFY2 names the failing year, and euro is indexed
// from zero, hence jahr − 1.
void TestTraineePay::published_amounts()
{
    QFETCH(int, beginn);
    QFETCH(QList<int>, euro);
    for (int jahr = 1; jahr <= 4; ++jahr) {
        const auto got = calc::traineeMinimumPay(beginn, jahr);
        QVERIFY2(got.has_value(), qPrintable(QStringLiteral("year %1").arg(jahr)));
        QCOMPARE(*got, euro[jahr - 1]);
    }
}

void TestTraineePay::no_amount_outside_the_law_data()
{
    QTest::addColumn<int>("beginn");
    QTest::addColumn<int>("jahr");
    QTest::newRow("begun 2019: no statutory minimum") << 2019 << 1;
    QTest::newRow("begun 2027: not yet published") << 2027 << 1;
    QTest::newRow("training year 0") << 2026 << 0;
    QTest::newRow("training year 5") << 2026 << 5;
}

void TestTraineePay::no_amount_outside_the_law()
{
    QFETCH(int, beginn);
    QFETCH(int, jahr);
    QVERIFY(!calc::traineeMinimumPay(beginn, jahr).has_value());
}

// The hint appears only when the gross text is below the minimum and no collective agreement
// applies; the amount shows two decimals and thousands grouping, as in 1.014,00.
void TestTraineePay::hint_below_the_minimum_data()
{
    QTest::addColumn<QString>("brutto");
    QTest::addColumn<int>("beginn");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("tarif");
    QTest::addColumn<QString>("hint");
    QTest::newRow("800,00 € in the 2nd year, begun 2025")
        << "800,00" << 2025 << 2 << false
        << "Unter der Mindestvergütung für Auszubildende von 805,00 € (2. Ausbildungsjahr, "
           "Beginn 2025, § 17 BBiG)";
    QTest::newRow("1.000,00 € in the 4th year, begun 2026: grouped amount")
        << "1.000,00" << 2026 << 4 << false
        << "Unter der Mindestvergütung für Auszubildende von 1.014,00 € (4. Ausbildungsjahr, "
           "Beginn 2026, § 17 BBiG)";
    QTest::newRow("723,99 € in the 1st year, begun 2026")
        << "723,99" << 2026 << 1 << false
        << "Unter der Mindestvergütung für Auszubildende von 724,00 € (1. Ausbildungsjahr, "
           "Beginn 2026, § 17 BBiG)";
    // A wage equal to the minimum is not below it, so no line appears.
    QTest::newRow("724,00 € in the 1st year, begun 2026: no line")
        << "724,00" << 2026 << 1 << false << "";
    QTest::newRow("collective agreement: no line") << "500,00" << 2026 << 1 << true << "";
    QTest::newRow("begun 2019: no line") << "300,00" << 2019 << 1 << false << "";
    QTest::newRow("begun 2027: no line") << "300,00" << 2027 << 1 << false << "";
    // A gross wage of 0,00 gives no hint even though it is below the minimum.
    QTest::newRow("no gross wage yet: no line") << "0,00" << 2026 << 1 << false << "";
}

void TestTraineePay::hint_below_the_minimum()
{
    QFETCH(QString, brutto);
    QFETCH(int, beginn);
    QFETCH(int, jahr);
    QFETCH(bool, tarif);
    QFETCH(QString, hint);
    QCOMPARE(
        QString::fromStdString(calc::traineePayHint(brutto.toStdString(), beginn, jahr, tarif)),
        hint);
}

QTEST_APPLESS_MAIN(TestTraineePay)
#include "test_traineepay.moc"
