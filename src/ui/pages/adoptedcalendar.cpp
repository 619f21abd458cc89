/*
 * Turns an adopted holiday calendar to and from a list of named content items and renders it as a
 * short line or a longer description. The calendar holds a federal state, a year, the chosen
 * regional holidays, the working weekdays and a holiday count. fromItems reads items by name and
 * rejects unknown states, missing or non-numeric numbers and years outside calc's range. It keeps
 * only regional options the state offers and accepts the result only when recounting from calc's
 * holiday tables gives the stored count. weekdaysText folds runs of working days into ranges.
 */
#include "ui/pages/adoptedcalendar.h"

#include "calc/downtime.h"
#include "calc/federalstates.h"
#include "calc/holidays.h"

#include <algorithm>

namespace {

// items writes these names and fromItems matches them, so a renamed key stops lists that were
// already written from being read.
const QString kState = QStringLiteral("cb_FK_Bundesland");
const QString kYear = QStringLiteral("sb_FK_Jahr");
const QString kCount = QStringLiteral("le_FK_Anzahl");
const QString kRegionalPrefix = QStringLiteral("cb_FK_Regional_");
const QString kDayPrefix = QStringLiteral("cb_FK_Tag_");

QString fromUtf8(std::string_view text)
{
    // A string_view need not end in a null, so its length is passed explicitly.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isYes(const QString &value)
{
    // Only exactly "1" counts as set; any other value, "true" included, reads as unset.
    return value == QLatin1String("1");
}

} // namespace

QString weekdaysText(const calc::Weekdays &days)
{
    QStringList parts;
    // Days run 1 to 7. Each pass either skips an unset day or takes a whole run of consecutive set
    // days and moves past it, with no wrap from day 7 to day 1.
    for (int day = 1; day <= 7;) {
        if (!calc::contains(days, day)) {
            ++day;
            continue;
        }
        int last = day;
        while (last < 7 && calc::contains(days, last + 1))
            ++last;
        const QString first = fromUtf8(calc::weekdayShortName(day));
        // A run of three or more days becomes first and last joined by an en dash; a run of one or
        // two lists each day. Set days 1, 2, 3, 5 and 6 give one dashed range from day 1 to day 3,
        // then days 5 and 6 separately.
        if (last - day >= 2)
            parts << first + QChar(0x2013) + fromUtf8(calc::weekdayShortName(last));
        else
            for (int d = day; d <= last; ++d)
                parts << fromUtf8(calc::weekdayShortName(d));
        day = last + 1;
    }
    if (parts.isEmpty())
        return QStringLiteral("keine Arbeitstage");
    return parts.join(QStringLiteral(", "));
}

int AdoptedCalendar::recount() const
{
    const std::string name = state.toStdString();
    calc::OptionKeys chosen;
    for (const QString &key : regional)
        chosen.emplace(key.toStdString());
    // Counts the holidays of the year for the state and the chosen regional keys that fall on the
    // working weekdays.
    return calc::countOnWeekdays(calc::publicHolidays(year, name, chosen), weekdays);
}

QString AdoptedCalendar::line() const
{
    return QStringLiteral("Kalender: %1 %2, %3").arg(state).arg(year).arg(weekdaysText(weekdays));
}

QString AdoptedCalendar::description() const
{
    // With no working day, weekdaysText already reads "keine Arbeitstage", so the "Arbeitstage"
    // prefix is added only when some day is set.
    const bool none = std::none_of(weekdays.begin(), weekdays.end(), [](bool day) { return day; });
    QString text = QStringLiteral("%1 %2, %3")
                       .arg(state)
                       .arg(year)
                       .arg(none ? weekdaysText(weekdays)
                                 : QStringLiteral("Arbeitstage ") + weekdaysText(weekdays));
    QStringList labels;
    // Labels follow the state's option order, not the order in which regional holds the keys.
    for (const calc::RegionalOption &option : calc::regionalOptions(state.toStdString())) {
        if (regional.contains(fromUtf8(option.key)))
            labels << fromUtf8(option.label);
    }
    if (!labels.isEmpty())
        text += QStringLiteral(", regionale Feiertage: ") + labels.join(QStringLiteral(", "));
    return text;
}

ContentItems AdoptedCalendar::items() const
{
    ContentItems items;
    items << ContentItem{kState, QStringLiteral("Bundesland"), ContentKind::Choice, state}
          << ContentItem{kYear, QStringLiteral("Jahr"), ContentKind::Number, QString::number(year)};
    for (const calc::RegionalOption &option : calc::regionalOptions(state.toStdString())) {
        const QString key = fromUtf8(option.key);
        // Each offered option gives one check item named by the prefix plus its key, set to "1" or
        // "0", so fromItems can strip the prefix back off.
        items << ContentItem{kRegionalPrefix + key, fromUtf8(option.label), ContentKind::Check,
                             regional.contains(key) ? QStringLiteral("1") : QStringLiteral("0")};
    }
    for (int day = 1; day <= 7; ++day) {
        const QString shortName = fromUtf8(calc::weekdayShortName(day));
        items << ContentItem{
            kDayPrefix + shortName, fromUtf8(calc::weekdayName(day)), ContentKind::Check,
            calc::contains(weekdays, day) ? QStringLiteral("1") : QStringLiteral("0")};
    }
    // The stored count is written as it stands, not recounted, and fromItems checks it against a
    // recount.
    items << ContentItem{kCount, QStringLiteral("Feiertage an Arbeitstagen"), ContentKind::Number,
                         QString::number(count)};
    return items;
}

std::optional<AdoptedCalendar> AdoptedCalendar::fromItems(const ContentItems &items)
{
    if (items.isEmpty())
        return std::nullopt;
    AdoptedCalendar calendar;
    bool hasYear = false;
    bool hasCount = false;
    for (const ContentItem &item : items) {
        if (item.name == kState) {
            calendar.state = item.value;
        } else if (item.name == kYear) {
            // toInt clears hasYear for text that is not a number. When a name repeats, the later
            // item wins.
            calendar.year = item.value.toInt(&hasYear);
        } else if (item.name == kCount) {
            calendar.count = item.value.toInt(&hasCount);
        } else if (item.name.startsWith(kRegionalPrefix)) {
            // Unchecked options add nothing. Repeated keys are removed later by the filter against
            // the state's options.
            if (isYes(item.value))
                calendar.regional << item.name.mid(kRegionalPrefix.size());
        } else if (item.name.startsWith(kDayPrefix)) {
            const QString shortName = item.name.mid(kDayPrefix.size());
            for (int day = 1; day <= 7; ++day) {
                // Items whose short name matches no weekday are ignored.
                if (shortName == fromUtf8(calc::weekdayShortName(day)))
                    calendar.weekdays[static_cast<std::size_t>(day - 1)] = isYes(item.value);
            }
        }
    }
    const auto &states = calc::federalStates();
    const bool knownState = std::any_of(states.begin(), states.end(), [&](std::string_view s) {
        return fromUtf8(s) == calendar.state;
    });
    // The year bounds are inclusive.
    if (!knownState || !hasYear || !hasCount || calendar.year < calc::kFirstHolidayYear ||
        calendar.year > calc::kLastHolidayYear)
        return std::nullopt;
    // only choices the state offers, in the state's order
    QStringList offered;
    // Walking the state's own options drops keys it does not offer, drops repeats and puts the
    // keys in the state's order.
    for (const calc::RegionalOption &option : calc::regionalOptions(calendar.state.toStdString())) {
        if (calendar.regional.contains(fromUtf8(option.key)))
            offered << fromUtf8(option.key);
    }
    calendar.regional = offered;
    // If the items say 9 while the tables for that state, year and set of days give 10, the whole
    // calendar is rejected.
    if (calendar.recount() != calendar.count)
        return std::nullopt;
    return calendar;
}
