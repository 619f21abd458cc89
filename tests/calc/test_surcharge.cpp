#include "calc/surcharge.h"

#include <QTest>

class TestSurcharge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void surcharge_from_the_shown_factor_data();
    void surcharge_from_the_shown_factor();
};

void TestSurcharge::surcharge_from_the_shown_factor_data()
{
    QTest::addColumn<QString>("f");
    QTest::addColumn<QString>("z");
    QTest::newRow("39,4 → 65,0") << "39,4"
                                 << "65,0";
    QTest::newRow("0,0 → 0,0") << "0,0"
                               << "0,0";
    QTest::newRow("empty → 0,0") << ""
                                 << "0,0";
    QTest::newRow("50,0 → 100,0") << "50,0"
                                  << "100,0";
    QTest::newRow("36,0 → 56,25 rounded half away → 56,3") << "36,0"
                                                           << "56,3";
    QTest::newRow("99,9 → 99900,0") << "99,9"
                                    << "99900,0";
    QTest::newRow("100,0 → 0,0") << "100,0"
                                 << "0,0";
    QTest::newRow("120,0 → 0,0") << "120,0"
                                 << "0,0";
    QTest::newRow("-10,0 → -9,1") << "-10,0"
                                  << "-9,1";
}

void TestSurcharge::surcharge_from_the_shown_factor()
{
    QFETCH(QString, f);
    QFETCH(QString, z);
    QCOMPARE(QString::fromStdString(calc::downtimeSurcharge(f.toStdString())), z);
}

QTEST_APPLESS_MAIN(TestSurcharge)
#include "test_surcharge.moc"
