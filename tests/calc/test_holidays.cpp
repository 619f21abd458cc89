/*
 * Checks the holiday calendar in calc against fixed expectations: Easter Sunday for sample years,
 * weekday numbers and names, each state's year list of public holidays with how many fall on
 * working weekdays, holidays that depend on the year or on a regional choice, and the mapping from
 * days per week to working weekdays. Most checks are data-driven Qt tests, where each `_data` slot
 * declares columns and adds rows, and the matching slot fetches one row per run. Results are
 * compared as text through dateText and the local listed helper, so a failing row prints readable
 * dates. The slots keep no shared state.
 */
#include "calc/downtime.h"
#include "calc/holidays.h"

#include "datetext.h"

#include <QTest>

#include <map>

using calc::Date;

namespace {

// "dd.MM. Name" per holiday, the way a calendar prints the year's list.
QStringList listed(const std::vector<calc::Holiday> &holidays)
{
    // Each entry is the first six characters of dateText, the "dd.MM." part, then one space and
    // the name. For example, 14 May 2026 becomes "14.05.2026", so the entry is "14.05. Christi
    // Himmelfahrt". The order of publicHolidays is kept, so comparisons against these lists also
    // check the order.
    QStringList out;
    for (const auto &h : holidays)
        out << dateText(h.date).left(6) + QLatin1Char(' ') + QString::fromStdString(h.name);
    return out;
}

// Converts the option names of a data row into the calc::OptionKeys that publicHolidays takes as
// the chosen regional options. An empty list gives an empty collection.
calc::OptionKeys keys(const QStringList &names)
{
    calc::OptionKeys out;
    for (const QString &name : names)
        out.insert(name.toStdString());
    return out;
}

// Seven weekday flags with the first five set, and with the sixth also set in kMonToSat.
// countOnWeekdays counts only holidays whose weekday is flagged, so a Sunday holiday counts in
// neither set.
const calc::Weekdays kMonToFri{true, true, true, true, true, false, false};
const calc::Weekdays kMonToSat{true, true, true, true, true, true, false};

} // namespace

// QTest runs each private slot as a test function, and a slot named X_data supplies the rows for
// slot X.
class TestHolidays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void easter_sunday_data();
    void easter_sunday();
    void movable_feasts_fall_on_their_weekdays_every_year();
    void weekday_and_names_data();
    void weekday_and_names();
    void year_list_of_a_state_data();
    void year_list_of_a_state();
    void holiday_by_year_and_choice_data();
    void holiday_by_year_and_choice();
    void a_date_that_is_a_holiday_twice_counts_once();
    void every_listed_state_has_the_common_holidays();
    void unknown_state_or_year_out_of_range_gives_nothing_data();
    void unknown_state_or_year_out_of_range_gives_nothing();
    void regional_options_data();
    void regional_options();
    void working_weekdays_from_days_per_week_data();
    void working_weekdays_from_days_per_week();
};

void TestHolidays::easter_sunday_data()
{
    // Rows include both ends of the year range that publicHolidays accepts (2000 and 2100, see the
    // out-of-range test), the latest possible date, 25 April, and the years that the row names
    // mark as special.
    QTest::addColumn<int>("year");
    QTest::addColumn<Date>("easter");
    QTest::newRow("2000 → 23.04.") << 2000 << Date{2000, 4, 23};
    QTest::newRow("2008 → 23.03.") << 2008 << Date{2008, 3, 23};
    QTest::newRow("2019 → 21.04.") << 2019 << Date{2019, 4, 21};
    QTest::newRow("2024 → 31.03.") << 2024 << Date{2024, 3, 31};
    QTest::newRow("2025 → 20.04.") << 2025 << Date{2025, 4, 20};
    QTest::newRow("2026 → 05.04.") << 2026 << Date{2026, 4, 5};
    QTest::newRow("2027 → 28.03.") << 2027 << Date{2027, 3, 28};
    QTest::newRow("2038 → 25.04., latest possible") << 2038 << Date{2038, 4, 25};
    QTest::newRow("2049 → 18.04., Gauss' exception") << 2049 << Date{2049, 4, 18};
    QTest::newRow("2100 → 28.03., not a leap year") << 2100 << Date{2100, 3, 28};
}

void TestHolidays::easter_sunday()
{
    QFETCH(int, year);
    QFETCH(Date, easter);
    // Comparing dateText strings makes a failing row print both dates readably.
    QCOMPARE(dateText(calc::easterSunday(year)), dateText(easter));
}

void TestHolidays::movable_feasts_fall_on_their_weekdays_every_year()
{
    // Weekday numbers as calc::weekday returns them, Monday 1 to Sunday 7 (see weekday_and_names):
    // Karfreitag on a Friday, the Sundays 7, Himmelfahrt and Fronleichnam on Thursdays, and Buß-
    // und Bettag on a Wednesday.
    const std::map<std::string, int> expected{{"Karfreitag", 5},     {"Ostersonntag", 7},
                                              {"Ostermontag", 1},    {"Christi Himmelfahrt", 4},
                                              {"Pfingstsonntag", 7}, {"Pfingstmontag", 1},
                                              {"Fronleichnam", 4},   {"Buß- und Bettag", 3}};
    // Covers every year that publicHolidays supports, not only the sampled Easter rows.
    for (int year = calc::kFirstHolidayYear; year <= calc::kLastHolidayYear; ++year) {
        const Date easter = calc::easterSunday(year);
        // Easter Sunday must fall between 22 March and 25 April inclusive. Comparing day numbers
        // needs no ordering on Date.
        QVERIFY2(calc::dayNumber(easter) >= calc::dayNumber({year, 3, 22}) &&
                     calc::dayNumber(easter) <= calc::dayNumber({year, 4, 25}),
                 qPrintable(dateText(easter)));
        int seen = 0;
        // Brandenburg lists Ostersonntag and Pfingstsonntag, Sachsen lists Buß- und Bettag, and
        // Fronleichnam appears in Sachsen once it is chosen. Together the two states hold all
        // eight names in expected, six in each, so seen must reach 12.
        for (const char *state : {"Brandenburg", "Sachsen"})
            for (const auto &h : calc::publicHolidays(year, state, {"Fronleichnam"}))
                for (const QString &name : QString::fromStdString(h.name).split(" / ")) {
                    const auto it = expected.find(name.toStdString());
                    // Names not in expected are fixed-date holidays and are skipped.
                    if (it == expected.end())
                        continue;
                    ++seen;
                    QVERIFY2(calc::weekday(h.date) == it->second,
                             qPrintable(dateText(h.date) + QLatin1Char(' ') + name));
                    // A Wednesday between 16 and 22 November is the only Wednesday in that
                    // week-long window. For example, it is 18.11. in 2026 and 17.11. in 2027 (see
                    // the Sachsen rows).
                    if (name == "Buß- und Bettag")
                        QVERIFY2(h.date.month == 11 && h.date.day >= 16 && h.date.day <= 22,
                                 qPrintable(dateText(h.date)));
                }
        // six movable ones in each state, also where one shares its date with a fixed holiday
        QCOMPARE(seen, 12);
    }
}

void TestHolidays::weekday_and_names_data()
{
    // Rows cover 1 January 2000, a leap day, two dates in 2100, which is not a leap year, and a
    // 1990 date. The 1990 row expects weekday and day numbers to work outside the 2000–2100
    // holiday range.
    QTest::addColumn<Date>("date");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortName");
    QTest::newRow("01.01.2000 Samstag") << Date{2000, 1, 1} << "Samstag"
                                        << "Sa";
    QTest::newRow("29.02.2024 Donnerstag") << Date{2024, 2, 29} << "Donnerstag"
                                           << "Do";
    QTest::newRow("01.03.2100 Montag") << Date{2100, 3, 1} << "Montag"
                                       << "Mo";
    QTest::newRow("31.12.2100 Freitag") << Date{2100, 12, 31} << "Freitag"
                                        << "Fr";
    QTest::newRow("03.10.1990 Mittwoch") << Date{1990, 10, 3} << "Mittwoch"
                                         << "Mi";
    QTest::newRow("05.04.2026 Sonntag") << Date{2026, 4, 5} << "Sonntag"
                                        << "So";
    QTest::newRow("06.01.2026 Dienstag") << Date{2026, 1, 6} << "Dienstag"
                                         << "Di";
}

void TestHolidays::weekday_and_names()
{
    QFETCH(Date, date);
    QFETCH(QString, name);
    QFETCH(QString, shortName);
    // The same weekday number feeds both name functions, so the long and short names must agree on
    // the numbering.
    const int day = calc::weekday(date);
    QCOMPARE(QString::fromUtf8(calc::weekdayName(day)), name);
    QCOMPARE(QString::fromUtf8(calc::weekdayShortName(day)), shortName);
    // Converting to a day number and back must return the same date, so dayNumber and
    // fromDayNumber must be inverses on each row.
    QCOMPARE(dateText(calc::fromDayNumber(calc::dayNumber(date))), dateText(date));
}

void TestHolidays::year_list_of_a_state_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("holidays");
    // These two columns count the listed holidays that fall on a day flagged in kMonToFri or
    // kMonToSat.
    QTest::addColumn<int>("monToFri");
    QTest::addColumn<int>("monToSat");

    // In 2026, 3 October and 26 December fall on Saturdays and 1 November falls on a Sunday. That
    // leaves 8 of the 11 holidays on Monday to Friday and 10 on Monday to Saturday.
    QTest::newRow("Nordrhein-Westfalen 2026") << "Nordrhein-Westfalen" << 2026
                                              << QStringList{"01.01. Neujahr",
                                                             "03.04. Karfreitag",
                                                             "06.04. Ostermontag",
                                                             "01.05. Tag der Arbeit",
                                                             "14.05. Christi Himmelfahrt",
                                                             "25.05. Pfingstmontag",
                                                             "04.06. Fronleichnam",
                                                             "03.10. Tag der Deutschen Einheit",
                                                             "01.11. Allerheiligen",
                                                             "25.12. 1. Weihnachtsfeiertag",
                                                             "26.12. 2. Weihnachtsfeiertag"}
                                              << 8 << 10;
    QTest::newRow("Nordrhein-Westfalen 2027") << "Nordrhein-Westfalen" << 2027
                                              << QStringList{"01.01. Neujahr",
                                                             "26.03. Karfreitag",
                                                             "29.03. Ostermontag",
                                                             "01.05. Tag der Arbeit",
                                                             "06.05. Christi Himmelfahrt",
                                                             "17.05. Pfingstmontag",
                                                             "27.05. Fronleichnam",
                                                             "03.10. Tag der Deutschen Einheit",
                                                             "01.11. Allerheiligen",
                                                             "25.12. 1. Weihnachtsfeiertag",
                                                             "26.12. 2. Weihnachtsfeiertag"}
                                              << 7 << 9;
    // Unlike Nordrhein-Westfalen, Bayern adds Heilige Drei Könige and, with the default choice,
    // Mariä Himmelfahrt on 15 August.
    QTest::newRow("Bayern 2026, Mariä Himmelfahrt by default")
        << "Bayern" << 2026
        << QStringList{"01.01. Neujahr",
                       "06.01. Heilige Drei Könige",
                       "03.04. Karfreitag",
                       "06.04. Ostermontag",
                       "01.05. Tag der Arbeit",
                       "14.05. Christi Himmelfahrt",
                       "25.05. Pfingstmontag",
                       "04.06. Fronleichnam",
                       "15.08. Mariä Himmelfahrt",
                       "03.10. Tag der Deutschen Einheit",
                       "01.11. Allerheiligen",
                       "25.12. 1. Weihnachtsfeiertag",
                       "26.12. 2. Weihnachtsfeiertag"}
        << 9 << 12;
    QTest::newRow("Bayern 2027, Mariä Himmelfahrt by default")
        << "Bayern" << 2027
        << QStringList{"01.01. Neujahr",
                       "06.01. Heilige Drei Könige",
                       "26.03. Karfreitag",
                       "29.03. Ostermontag",
                       "01.05. Tag der Arbeit",
                       "06.05. Christi Himmelfahrt",
                       "17.05. Pfingstmontag",
                       "27.05. Fronleichnam",
                       "15.08. Mariä Himmelfahrt",
                       "03.10. Tag der Deutschen Einheit",
                       "01.11. Allerheiligen",
                       "25.12. 1. Weihnachtsfeiertag",
                       "26.12. 2. Weihnachtsfeiertag"}
        << 8 << 10;
    // Berlin has Internationaler Frauentag but neither Fronleichnam nor Allerheiligen. In 2026, 8
    // March is a Sunday, so the 10 entries give 7 and 9.
    QTest::newRow("Berlin 2026") << "Berlin" << 2026
                                 << QStringList{"01.01. Neujahr",
                                                "08.03. Internationaler Frauentag",
                                                "03.04. Karfreitag",
                                                "06.04. Ostermontag",
                                                "01.05. Tag der Arbeit",
                                                "14.05. Christi Himmelfahrt",
                                                "25.05. Pfingstmontag",
                                                "03.10. Tag der Deutschen Einheit",
                                                "25.12. 1. Weihnachtsfeiertag",
                                                "26.12. 2. Weihnachtsfeiertag"}
                                 << 7 << 9;
    QTest::newRow("Berlin 2027") << "Berlin" << 2027
                                 << QStringList{"01.01. Neujahr",
                                                "08.03. Internationaler Frauentag",
                                                "26.03. Karfreitag",
                                                "29.03. Ostermontag",
                                                "01.05. Tag der Arbeit",
                                                "06.05. Christi Himmelfahrt",
                                                "17.05. Pfingstmontag",
                                                "03.10. Tag der Deutschen Einheit",
                                                "25.12. 1. Weihnachtsfeiertag",
                                                "26.12. 2. Weihnachtsfeiertag"}
                                 << 6 << 8;
    // Sachsen adds Reformationstag and Buß- und Bettag. The Buß- und Bettag date moves from 18.11.
    // to 17.11. in 2027.
    QTest::newRow("Sachsen 2026") << "Sachsen" << 2026
                                  << QStringList{"01.01. Neujahr",
                                                 "03.04. Karfreitag",
                                                 "06.04. Ostermontag",
                                                 "01.05. Tag der Arbeit",
                                                 "14.05. Christi Himmelfahrt",
                                                 "25.05. Pfingstmontag",
                                                 "03.10. Tag der Deutschen Einheit",
                                                 "31.10. Reformationstag",
                                                 "18.11. Buß- und Bettag",
                                                 "25.12. 1. Weihnachtsfeiertag",
                                                 "26.12. 2. Weihnachtsfeiertag"}
                                  << 8 << 11;
    QTest::newRow("Sachsen 2027") << "Sachsen" << 2027
                                  << QStringList{"01.01. Neujahr",
                                                 "26.03. Karfreitag",
                                                 "29.03. Ostermontag",
                                                 "01.05. Tag der Arbeit",
                                                 "06.05. Christi Himmelfahrt",
                                                 "17.05. Pfingstmontag",
                                                 "03.10. Tag der Deutschen Einheit",
                                                 "31.10. Reformationstag",
                                                 "17.11. Buß- und Bettag",
                                                 "25.12. 1. Weihnachtsfeiertag",
                                                 "26.12. 2. Weihnachtsfeiertag"}
                                  << 6 << 8;
    // Brandenburg lists the Easter and Pentecost Sundays. They count toward neither weekday set,
    // so the 12 entries give only 7 and 10.
    QTest::newRow("Brandenburg 2026, with the Sundays")
        << "Brandenburg" << 2026
        << QStringList{"01.01. Neujahr",
                       "03.04. Karfreitag",
                       "05.04. Ostersonntag",
                       "06.04. Ostermontag",
                       "01.05. Tag der Arbeit",
                       "14.05. Christi Himmelfahrt",
                       "24.05. Pfingstsonntag",
                       "25.05. Pfingstmontag",
                       "03.10. Tag der Deutschen Einheit",
                       "31.10. Reformationstag",
                       "25.12. 1. Weihnachtsfeiertag",
                       "26.12. 2. Weihnachtsfeiertag"}
        << 7 << 10;
}

void TestHolidays::year_list_of_a_state()
{
    QFETCH(QString, state);
    QFETCH(int, year);
    QFETCH(QStringList, holidays);
    QFETCH(int, monToFri);
    QFETCH(int, monToSat);
    // Without options, this two-argument call lists Mariä Himmelfahrt for Bayern. Passing an empty
    // option list in holiday_by_year_and_choice leaves it out, so omitting the options differs
    // from choosing none.
    const auto list = calc::publicHolidays(year, state.toStdString());
    // QStringList comparison checks the dates, the names and their order at once.
    QCOMPARE(listed(list), holidays);
    QCOMPARE(calc::countOnWeekdays(list, kMonToFri), monToFri);
    QCOMPARE(calc::countOnWeekdays(list, kMonToSat), monToSat);
}

void TestHolidays::holiday_by_year_and_choice_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Date>("date");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("holiday");

    // Most holidays appear in a pair of rows: one year where the holiday is expected and a nearby
    // year where it is not. A wrong first or only year for a holiday then fails one row of the
    // pair. For example, Reformationstag is expected in Bayern in 2017 but not in 2018.
    const Date ref17{2017, 10, 31};
    const Date ref18{2018, 10, 31};
    QTest::newRow("Reformationstag 2017 in Bayern")
        << "Bayern" << QStringList{} << ref17 << "Reformationstag" << true;
    QTest::newRow("Reformationstag 2018 not in Bayern")
        << "Bayern" << QStringList{} << ref18 << "Reformationstag" << false;
    QTest::newRow("Reformationstag 2016 not in Bremen")
        << "Bremen" << QStringList{} << Date{2016, 10, 31} << "Reformationstag" << false;
    QTest::newRow("Reformationstag 2018 in Bremen")
        << "Bremen" << QStringList{} << ref18 << "Reformationstag" << true;
    QTest::newRow("Reformationstag 2018 in Schleswig-Holstein")
        << "Schleswig-Holstein" << QStringList{} << ref18 << "Reformationstag" << true;
    QTest::newRow("Reformationstag 2016 in Thüringen")
        << "Thüringen" << QStringList{} << Date{2016, 10, 31} << "Reformationstag" << true;
    QTest::newRow("Frauentag 2018 not in Berlin")
        << "Berlin" << QStringList{} << Date{2018, 3, 8} << "Internationaler Frauentag" << false;
    QTest::newRow("Frauentag 2019 in Berlin")
        << "Berlin" << QStringList{} << Date{2019, 3, 8} << "Internationaler Frauentag" << true;
    QTest::newRow("Frauentag 2022 not in Mecklenburg-Vorpommern")
        << "Mecklenburg-Vorpommern" << QStringList{} << Date{2022, 3, 8}
        << "Internationaler Frauentag" << false;
    QTest::newRow("Frauentag 2023 in Mecklenburg-Vorpommern")
        << "Mecklenburg-Vorpommern" << QStringList{} << Date{2023, 3, 8}
        << "Internationaler Frauentag" << true;
    QTest::newRow("Weltkindertag 2018 not in Thüringen")
        << "Thüringen" << QStringList{} << Date{2018, 9, 20} << "Weltkindertag" << false;
    QTest::newRow("Weltkindertag 2019 in Thüringen")
        << "Thüringen" << QStringList{} << Date{2019, 9, 20} << "Weltkindertag" << true;
    // Tag der Befreiung is expected in Berlin only in the listed years, 2020 and 2025 but not
    // 2021, and not in Brandenburg at all.
    QTest::newRow("Tag der Befreiung 2020 in Berlin")
        << "Berlin" << QStringList{} << Date{2020, 5, 8} << "Tag der Befreiung" << true;
    QTest::newRow("Tag der Befreiung 2025 in Berlin")
        << "Berlin" << QStringList{} << Date{2025, 5, 8} << "Tag der Befreiung" << true;
    QTest::newRow("no Tag der Befreiung 2021 in Berlin")
        << "Berlin" << QStringList{} << Date{2021, 5, 8} << "Tag der Befreiung" << false;
    QTest::newRow("no Tag der Befreiung 2025 in Brandenburg")
        << "Brandenburg" << QStringList{} << Date{2025, 5, 8} << "Tag der Befreiung" << false;
    QTest::newRow("Heilige Drei Könige in Sachsen-Anhalt")
        << "Sachsen-Anhalt" << QStringList{} << Date{2026, 1, 6} << "Heilige Drei Könige" << true;
    QTest::newRow("Mariä Himmelfahrt in Saarland without a choice")
        << "Saarland" << QStringList{} << Date{2026, 8, 15} << "Mariä Himmelfahrt" << true;
    QTest::newRow("Fronleichnam in Hessen")
        << "Hessen" << QStringList{} << Date{2026, 6, 4} << "Fronleichnam" << true;
    QTest::newRow("Allerheiligen not in Hessen")
        << "Hessen" << QStringList{} << Date{2026, 11, 1} << "Allerheiligen" << false;
    // An explicitly empty option list turns off Bayern's default Mariä Himmelfahrt.
    QTest::newRow("Bayern without Mariä Himmelfahrt chosen")
        << "Bayern" << QStringList{} << Date{2026, 8, 15} << "Mariä Himmelfahrt" << false;
    // The option key "Friedensfest" differs from the listed name "Augsburger Hohes Friedensfest".
    QTest::newRow("Bayern with Friedensfest")
        << "Bayern" << QStringList{"Friedensfest"} << Date{2026, 8, 8}
        << "Augsburger Hohes Friedensfest" << true;
    QTest::newRow("Sachsen with Fronleichnam")
        << "Sachsen" << QStringList{"Fronleichnam"} << Date{2026, 6, 4} << "Fronleichnam" << true;
    QTest::newRow("Thüringen without Fronleichnam")
        << "Thüringen" << QStringList{} << Date{2026, 6, 4} << "Fronleichnam" << false;
    // Option keys belong to a state: in Hessen, Bavarian keys add nothing.
    QTest::newRow("a Bavarian choice does nothing in Hessen")
        << "Hessen" << QStringList{"MariaeHimmelfahrt", "Friedensfest"} << Date{2026, 8, 15}
        << "Mariä Himmelfahrt" << false;
}

void TestHolidays::holiday_by_year_and_choice()
{
    QFETCH(QString, state);
    QFETCH(QStringList, options);
    QFETCH(Date, date);
    QFETCH(QString, name);
    QFETCH(bool, holiday);
    // The year comes from the row's date, so each row checks a single year.
    const auto list = calc::publicHolidays(date.year, state.toStdString(), keys(options));
    const QString entry = dateText(date).left(6) + QLatin1Char(' ') + name;
    // contains needs an exact entry, so a holiday merged with another under " / " would not match
    // its single name.
    QCOMPARE(listed(list).contains(entry), holiday);
}

void TestHolidays::a_date_that_is_a_holiday_twice_counts_once()
{
    // 2008: Easter on 23 March puts Christi Himmelfahrt on 1 May
    const auto nrw = calc::publicHolidays(2008, "Nordrhein-Westfalen");
    // Other Nordrhein-Westfalen years have 11 entries. Here Tag der Arbeit and Christi Himmelfahrt
    // share one entry, which gives 10.
    QCOMPARE(nrw.size(), std::size_t{10});
    QVERIFY(listed(nrw).contains("01.05. Tag der Arbeit / Christi Himmelfahrt"));
    // The merged 1 May entry counts once toward the 9.
    QCOMPARE(calc::countOnWeekdays(nrw, kMonToFri), 9);

    // 2017: Reformationstag everywhere and in Brandenburg anyway
    const auto brandenburg = listed(calc::publicHolidays(2017, "Brandenburg"));
    // filter keeps every entry containing "31.10.", and joining with '|' would show any second
    // entry. The result must be exactly one plain Reformationstag, with no duplicate and no " / "
    // merge of the same name.
    QCOMPARE(brandenburg.filter("31.10.").join('|'), QStringLiteral("31.10. Reformationstag"));
}

void TestHolidays::every_listed_state_has_the_common_holidays()
{
    // The nine holidays that every state returned by federalStates must list in 2026. Only names
    // are compared, not dates.
    const QStringList common{"Neujahr",
                             "Karfreitag",
                             "Ostermontag",
                             "Tag der Arbeit",
                             "Christi Himmelfahrt",
                             "Pfingstmontag",
                             "Tag der Deutschen Einheit",
                             "1. Weihnachtsfeiertag",
                             "2. Weihnachtsfeiertag"};
    // The failure message names both the state and the missing holiday.
    for (std::string_view state : calc::federalStates()) {
        QStringList names;
        for (const auto &h : calc::publicHolidays(2026, state))
            names << QString::fromStdString(h.name);
        for (const QString &name : common)
            QVERIFY2(names.contains(name), qPrintable(QString::fromUtf8(state) + ": " + name));
    }
}

void TestHolidays::unknown_state_or_year_out_of_range_gives_nothing_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("empty");
    // The supported years run from 2000 to 2100 inclusive. One year outside the range on either
    // side gives an empty list.
    QTest::newRow("1999") << "Bayern" << 1999 << true;
    QTest::newRow("2000") << "Bayern" << 2000 << false;
    QTest::newRow("2100") << "Bayern" << 2100 << false;
    QTest::newRow("2101") << "Bayern" << 2101 << true;
    // State names must match exactly, including case, and an empty name gives nothing.
    QTest::newRow("lower case bayern") << "bayern" << 2026 << true;
    QTest::newRow("empty state") << "" << 2026 << true;
}

void TestHolidays::unknown_state_or_year_out_of_range_gives_nothing()
{
    QFETCH(QString, state);
    QFETCH(int, year);
    QFETCH(bool, empty);
    QCOMPARE(calc::publicHolidays(year, state.toStdString()).empty(), empty);
}

void TestHolidays::regional_options_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("options"); // key=default
    // Options are compared in the order regionalOptions returns them. An unknown state name gives
    // no options.
    QTest::newRow("Bayern") << "Bayern" << QStringList{"MariaeHimmelfahrt=on", "Friedensfest=off"};
    QTest::newRow("Sachsen") << "Sachsen" << QStringList{"Fronleichnam=off"};
    QTest::newRow("Thüringen") << "Thüringen" << QStringList{"Fronleichnam=off"};
    QTest::newRow("Nordrhein-Westfalen") << "Nordrhein-Westfalen" << QStringList{};
    QTest::newRow("unknown") << "Bavaria" << QStringList{};
}

void TestHolidays::regional_options()
{
    QFETCH(QString, state);
    QFETCH(QStringList, options);
    QStringList got;
    QStringList defaults;
    // Each option is written as "key=on" or "key=off" so the whole list can be compared in one
    // QCOMPARE.
    for (const auto &option : calc::regionalOptions(state.toStdString())) {
        got << QString::fromUtf8(option.key) + (option.defaultOn ? "=on" : "=off");
        // Every option needs a label to show.
        QVERIFY(!option.label.empty());
        if (option.defaultOn)
            defaults << QString::fromUtf8(option.key);
    }
    QCOMPARE(got, options);
    QStringList chosen;
    // defaultRegionalOptions must return exactly the keys whose defaultOn is set, in the same
    // order as regionalOptions.
    for (const auto &key : calc::defaultRegionalOptions(state.toStdString()))
        chosen << QString::fromStdString(key);
    QCOMPARE(chosen, defaults);
}

void TestHolidays::working_weekdays_from_days_per_week_data()
{
    // Days per week is a double. Values of 5 and below, including 0 and negative values, give
    // Monday to Friday; 5,5 and 6 add Saturday; 6,5 and 7 add Sunday.
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("weekdays");
    QTest::newRow("5 → Mo–Fr") << 5.0 << "Mo Di Mi Do Fr";
    QTest::newRow("4 → Mo–Fr") << 4.0 << "Mo Di Mi Do Fr";
    QTest::newRow("0 → Mo–Fr") << 0.0 << "Mo Di Mi Do Fr";
    QTest::newRow("-1 → Mo–Fr") << -1.0 << "Mo Di Mi Do Fr";
    QTest::newRow("5,5 → Mo–Sa") << 5.5 << "Mo Di Mi Do Fr Sa";
    QTest::newRow("6 → Mo–Sa") << 6.0 << "Mo Di Mi Do Fr Sa";
    QTest::newRow("6,5 → every day") << 6.5 << "Mo Di Mi Do Fr Sa So";
    QTest::newRow("7 → every day") << 7.0 << "Mo Di Mi Do Fr Sa So";
}

void TestHolidays::working_weekdays_from_days_per_week()
{
    QFETCH(double, days);
    QFETCH(QString, weekdays);
    const calc::Weekdays set = calc::workingWeekdays(days);
    QStringList names;
    // Walking days 1 to 7 puts the names in weekday order, however the set stores them.
    for (int day = 1; day <= 7; ++day)
        if (calc::contains(set, day))
            names << QString::fromUtf8(calc::weekdayShortName(day));
    QCOMPARE(names.join(' '), weekdays);
}

// QTEST_APPLESS_MAIN creates a main function without a QApplication. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_APPLESS_MAIN(TestHolidays)
#include "test_holidays.moc"
