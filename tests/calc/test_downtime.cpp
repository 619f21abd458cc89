/*
 * Checks the downtime calculation and its helpers through QtTest data tables. Each _data slot
 * lists rows of typed input texts and the texts the page should show, and its partner slot runs
 * the calc function and compares the shown strings. Inputs are comma-decimal texts, including
 * half-typed ones such as "40," and empty fields, so the rows also fix how partial input is read.
 * The federal-state checks compare the holiday table with its own name list and with counts worked
 * out apart from it.
 */
#include "calc/downtime.h"
#include "calc/federalstates.h"
#include "calc/numbers.h"

#include <QSet>
#include <QTest>

// Lets QTest::addColumn and QFETCH carry calc::DowntimeInputs as a column value.
Q_DECLARE_METATYPE(calc::DowntimeInputs)

namespace {

// Turns the calc layer's std::string results into QString, so that QCOMPARE prints both sides on a
// mismatch.
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// Fills the fields in the order wochenstunden, arbeitstage, urlaubstage, krank, schulwochen,
// schultage, feiertage, verrechnet, so that each row below reads as one line of texts.
calc::DowntimeInputs inputs(const char *w, const char *a, const char *u, const char *k,
                            const char *sw, const char *st, const char *h, const char *v)
{
    calc::DowntimeInputs in;
    in.wochenstunden = w;
    in.arbeitstage = a;
    in.urlaubstage = u;
    in.krank = k;
    in.schulwochen = sw;
    in.schultage = st;
    in.feiertage = h;
    in.verrechnet = v;
    return in;
}

} // namespace

class TestDowntime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void worked_examples_data();
    void worked_examples();
    void texts_being_typed_never_raise_data();
    void texts_being_typed_never_raise();
    void holidays_field_is_filled_with_zero_data();
    void holidays_field_is_filled_with_zero();
    void productivity_keeps_the_factor_while_there_are_no_total_hours();
    void holiday_table_data();
    void holiday_table();
    void every_state_of_the_table_sets_its_count();
    void states_are_listed_in_order();
    void spin_button_steps_data();
    void spin_button_steps();
};

void TestDowntime::worked_examples_data()
{
    QTest::addColumn<calc::DowntimeInputs>("in");
    QTest::addColumn<QStringList>("shown"); // S FS G P R PS N F
    // 40 hours on 5 days give 8,00 a day, so 10 holidays are 80,0 hours. 2080,0 is 40 × 52, and
    // 1680,0 is 2080 less 40 vacation and sick days at 8 hours and the 80 holiday hours. 30 of 40
    // weekly hours billed is 75,0, so 1260,0 of 1680,0 count and 420,0 do not. 39,4 is (2080 −
    // 1260) / 2080.
    QTest::newRow("40 h, 5 days, 30 vacation, 10 sick, 10 holidays, 30 billed")
        << inputs("40,00", "5,00", "30,0", "10,0", "0,0", "0,0", "10,0", "30,0")
        << QStringList{"8,00", "80,0", "2080,0", "1680,0", "75,0", "1260,0", "420,0", "39,4"};
    // 7,70 is 38,5 / 5. 1601,6 is 2002 less 40 days at 7,70 and the 92,4 holiday hours. 2,6 is 1 /
    // 38,5 rounded, 41,6 is 2,6 % of 1601,6, and 97,9 is (2002 − 41,6) / 2002.
    QTest::newRow("38,5 h: billed hours from the shown ratio 2,6")
        << inputs("38,50", "5,00", "28,0", "12,0", "0,0", "0,0", "12,0", "1,0")
        << QStringList{"7,70", "92,4", "2002,0", "1601,6", "2,6", "41,6", "1560,0", "97,9"};
    // 6,67 is 40 / 6 rounded. 30 vacation days and 20 school days at 6,67 (200,1 and 133,4) and 11
    // holidays (73,37, shown 73,4) leave 1673,13, shown 1673,1.
    QTest::newRow("40 h on 6 days: deductions from the shown 6,67")
        << inputs("40,00", "6,00", "30,0", "0,0", "0,0", "20,0", "11,0", "32,0")
        << QStringList{"6,67", "73,4", "2080,0", "1673,1", "80,0", "1338,5", "334,6", "35,6"};
    // Both zero rows expect 0,0 in every column, whether the day length or the weekly hours is the
    // zero divisor.
    QTest::newRow("working days back to 0: every result 0")
        << inputs("40,00", "0,00", "30,0", "10,0", "0,0", "0,0", "10,0", "30,0")
        << QStringList{"0,00", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0"};
    QTest::newRow("weekly hours 0 with billed hours: ratio 0, no division by zero")
        << inputs("0,00", "5,00", "0,0", "0,0", "0,0", "0,0", "0,0", "30,0")
        << QStringList{"0,00", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0"};
    // With nothing billed, 19,2 is (2080 − 1680) / 2080, taken from the hours left after the
    // deductions.
    QTest::newRow("nothing billed: factor from the productive hours")
        << inputs("40,00", "5,00", "30,0", "10,0", "0,0", "0,0", "10,0", "0,0")
        << QStringList{"8,00", "80,0", "2080,0", "1680,0", "0,0", "0,0", "1680,0", "19,2"};
    // 300 days at 2 hours (600) exceed the year's 520 hours. The −80,0 carries on: 10 % of it is
    // −8,0, and (520 + 8) / 520 gives a factor above 100.
    QTest::newRow("deductions above the year's hours: negative P counts as it is")
        << inputs("10,00", "5,00", "300,0", "0,0", "0,0", "0,0", "0,0", "1,0")
        << QStringList{"2,00", "0,0", "520,0", "-80,0", "10,0", "-8,0", "-72,0", "101,5"};
    // 10 school weeks remove 10 × 40 hours, leaving 1680,0 with no day deductions.
    QTest::newRow("school weeks deduct whole weeks")
        << inputs("40,00", "5,00", "0,0", "0,0", "10,0", "0,0", "0,0", "40,0")
        << QStringList{"8,00", "0,0", "2080,0", "1680,0", "100,0", "1680,0", "0,0", "19,2"};
}

void TestDowntime::worked_examples()
{
    QFETCH(calc::DowntimeInputs, in);
    QFETCH(QStringList, shown);
    const calc::DowntimeResults r = calc::Arbeitszeit(in);
    const QStringList got{q(r.stundenTag),
                          q(r.feiertageStunden),
                          q(r.gesamtstunden),
                          q(r.produktivUrlaub),
                          q(r.productivity.produktivverhaeltnis),
                          q(r.productivity.produktivstunden),
                          q(r.productivity.unproduktivstunden),
                          q(r.productivity.ausfallfaktor)};
    QCOMPARE(got, shown);
}

void TestDowntime::texts_being_typed_never_raise_data()
{
    QTest::addColumn<calc::DowntimeInputs>("in");
    QTest::addColumn<QString>("stundenTag");
    QTest::addColumn<QString>("ausfallfaktor");
    // A weekly-hours text "40," still counts as 40 (8,00 a day), while empty weekly hours or
    // working days "0," give a day length of 0,00.
    QTest::newRow("working days typed before the weekly hours")
        << inputs("", "5", "0,0", "0,0", "0,0", "0,0", "0,0", "1,0") << "0,00"
        << "0,0";
    QTest::newRow("weekly hours ending in a comma")
        << inputs("40,", "5,00", "0,0", "0,0", "0,0", "0,0", "0,0", "40,0") << "8,00"
        << "0,0";
    QTest::newRow("working days just a zero and a comma")
        << inputs("40,00", "0,", "0,0", "0,0", "0,0", "0,0", "0,0", "1,0") << "0,00"
        << "0,0";
    QTest::newRow("empty vacation and sick days")
        << inputs("40,00", "5,00", "", "", "", "", "", "") << "8,00"
        << "0,0";
}

void TestDowntime::texts_being_typed_never_raise()
{
    QFETCH(calc::DowntimeInputs, in);
    QFETCH(QString, stundenTag);
    QFETCH(QString, ausfallfaktor);
    calc::DowntimeResults r;
    // A throw on half-typed text fails just this row and reports the exception's message.
    try {
        r = calc::Arbeitszeit(in);
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    QCOMPARE(q(r.stundenTag), stundenTag);
    QCOMPARE(q(r.productivity.ausfallfaktor), ausfallfaktor);
}

void TestDowntime::holidays_field_is_filled_with_zero_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("hours");
    // Empty text or "0," comes back as the field text 0,0. A number still being typed keeps its
    // text and already counts: "12," at 8 hours gives 96,0.
    QTest::newRow("deleted text") << ""
                                  << "0,0"
                                  << "0,0";
    QTest::newRow("zero and a comma") << "0,"
                                      << "0,0"
                                      << "0,0";
    QTest::newRow("a number being typed stays as typed") << "12,"
                                                         << "12,"
                                                         << "96,0";
    QTest::newRow("shown number stays") << "14,0"
                                        << "14,0"
                                        << "112,0";
}

void TestDowntime::holidays_field_is_filled_with_zero()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, hours);
    const calc::DowntimeResults r = calc::Arbeitszeit(
        inputs("40,00", "5,00", "0,0", "0,0", "0,0", "0,0", typed.toUtf8().constData(), "1,0"));
    QCOMPARE(q(r.feiertage), field);
    QCOMPARE(q(r.feiertageStunden), hours);
    // Feiertage alone, given the 8,00 day length, must give the same hours as the full
    // calculation.
    QCOMPARE(q(calc::Feiertage(typed.toStdString(), "8,00").stunden), hours);
}

void TestDowntime::productivity_keeps_the_factor_while_there_are_no_total_hours()
{
    // With the second argument 0,00 the ratio is 0,0, yet the last argument comes back unchanged
    // as the factor.
    const calc::ProductivityResults r = calc::Produktivität("30,0", "0,00", "0,0", "0,0", "12,3");
    QCOMPARE(q(r.produktivverhaeltnis), QStringLiteral("0,0"));
    QCOMPARE(q(r.ausfallfaktor), QStringLiteral("12,3"));
}

void TestDowntime::holiday_table_data()
{
    // Worked figures, independent of the table, that catch a wrong row in it.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("holidays"); // empty: no match
    QTest::newRow("Bayern 14,0") << "Bayern"
                                 << "14,0";
    QTest::newRow("Nordrhein-Westfalen 11,0") << "Nordrhein-Westfalen"
                                              << "11,0";
    QTest::newRow("Sachsen 12,0") << "Sachsen"
                                  << "12,0";
    QTest::newRow("Sachsen-Anhalt 11,0") << "Sachsen-Anhalt"
                                         << "11,0";
    QTest::newRow("Berlin 10,0") << "Berlin"
                                 << "10,0";
    QTest::newRow("Thüringen 12,0") << "Thüringen"
                                    << "12,0";
    // Lookup wants the exact name: another case, a prefix, a space for the hyphen or empty text
    // all give no value.
    QTest::newRow("lower case bayern: no match") << "bayern"
                                                 << "";
    QTest::newRow("start of a name: no match") << "Bay"
                                               << "";
    QTest::newRow("space for the hyphen: no match") << "Sachsen Anhalt"
                                                    << "";
    QTest::newRow("empty text: no match") << ""
                                          << "";
}

void TestDowntime::holiday_table()
{
    QFETCH(QString, state);
    QFETCH(QString, holidays);
    const auto got = calc::holidaysOf(state.toStdString());
    // has_value must agree with whether a count is expected, and the text is compared only when
    // one is.
    QCOMPARE(got.has_value(), !holidays.isEmpty());
    if (got)
        QCOMPARE(q(*got), holidays);
}

void TestDowntime::every_state_of_the_table_sets_its_count()
{
    const auto &table = calc::federalStateTable();
    QSet<QString> codes;
    // Walks the table by index so that each entry can also be checked against the same position in
    // federalStates().
    for (std::size_t i = 0; i < table.size(); ++i) {
        const calc::FederalState &state = table[i];
        const QString name = QString::fromUtf8(state.name.data(), state.name.size());
        QCOMPARE(calc::federalStates()[i], state.name);
        const auto got = calc::holidaysOf(state.name);
        QVERIFY2(got.has_value(), qPrintable(name));
        QCOMPARE(q(*got),
                 QString::fromUtf8(state.fixedHolidays.data(), state.fixedHolidays.size()));
        // a count the field shows as it is, between the fewest and the most holidays a state has
        QCOMPARE(q(calc::shownText(*got, 1)), q(*got));
        QVERIFY2(calc::f_Zahl(*got) >= 9 && calc::f_Zahl(*got) <= 14, qPrintable(name));
        codes.insert(QString::fromUtf8(state.code.data(), state.code.size()));
    }
    // The set keeps one entry per distinct code, so its size equals the table's only if no two
    // states share a code.
    QCOMPARE(codes.size(), int(table.size()));
}

void TestDowntime::states_are_listed_in_order()
{
    const auto &states = calc::federalStates();
    QCOMPARE(QString::fromUtf8(states.front().data(), states.front().size()),
             QStringLiteral("Baden-Württemberg"));
    QCOMPARE(QString::fromUtf8(states.back().data(), states.back().size()),
             QStringLiteral("Thüringen"));
    // A strict < between neighbours proves the list is sorted with no name twice.
    for (std::size_t i = 1; i < states.size(); ++i)
        QVERIFY(states[i - 1] < states[i]);
}

void TestDowntime::spin_button_steps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("stepped");
    // Steps move by the 0,5 passed in, and a whole result is shown without decimals (13, 0).
    QTest::newRow("12,0 up gives 12,5") << "12,0" << false << "12,5";
    QTest::newRow("12,5 up gives 13") << "12,5" << false << "13";
    QTest::newRow("no upper limit") << "365,0" << false << "365,5";
    QTest::newRow("1,0 down gives 0,5") << "1,0" << true << "0,5";
    // Stepping down is floored at 0, so 0,3 gives 0 and 0,0 stays 0.
    QTest::newRow("0,5 down gives 0") << "0,5" << true << "0";
    QTest::newRow("0,0 down stays 0") << "0,0" << true << "0";
    QTest::newRow("0,3 down gives 0, never below") << "0,3" << true << "0";
}

void TestDowntime::spin_button_steps()
{
    QFETCH(QString, text);
    QFETCH(bool, down);
    QFETCH(QString, stepped);
    QCOMPARE(q(calc::f_SpinButton(down, text.toStdString(), 0.5)), stepped);
}

// No application object is made, since these tests call only the calc functions and Qt's string
// and set types.
QTEST_APPLESS_MAIN(TestDowntime)
#include "test_downtime.moc"
