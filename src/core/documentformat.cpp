/*
 * Turns a business year into indented JSON and back. write walks the employees and the company
 * page through the toJson overloads, storing check and section items as JSON booleans and every
 * other value as its shown text. read hands the bytes to readYear, which checks syntax, format
 * name, version, year and employee list in that order. It then rebuilds each page with readPage
 * from the matching template, so names and kinds come from the template and only values from the
 * file. A failed check throws a Refusal with the German message, which read turns into nullopt.
 */
#include "core/documentformat.h"

#include "calc/downtime.h"
#include "calc/holidays.h"
#include "calc/numbers.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString kFormatKey = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("version");
const QString kYearKey = QStringLiteral("jahr");
const QString kEmployeesKey = QStringLiteral("mitarbeiter");
const QString kNameKey = QStringLiteral("name");
const QString kCompanyKey = QStringLiteral("betrieb");
const QString kPeriodsKey = QStringLiteral("zeitraeume");
const QString kCalendarKey = QStringLiteral("feiertagskalender");
const QString kRowsKey = QStringLiteral("kostenzeilen");
const QString kOriginKey = QStringLiteral("datei");

// A page's key in the employee or root object, and its German title used in refusal messages;
// kVacation.key also tells toJson which page always gets a periods list.
struct PageKey
{
    QString key;   // in the file
    QString title; // in a message
};

const PageKey kDowntime{QStringLiteral("ausfallfaktoren"), QStringLiteral("Ausfallfaktoren")};
const PageKey kHourly{QStringLiteral("stundenlohn"), QStringLiteral("Stundenlohnberechnung")};
const PageKey kVacation{QStringLiteral("urlaub"), QStringLiteral("Urlaub")};
const PageKey kCompany{QStringLiteral("betrieb"), QStringLiteral("Betrieb")};

// What a file may not hold; caught once in read().
struct Refusal
{
    QString text;
};

// Lets the nested readers stop at the first problem without each returning an error state.
[[noreturn]] void refuse(const QString &text)
{
    throw Refusal{text};
}

QString quoted(const QString &text)
{
    return QStringLiteral("„%1“").arg(text);
}

// The pages hand out check and section states as "1" and "0"; any other text counts as false when
// written.
bool isTrue(const QString &value)
{
    return value == QLatin1String("1");
}

// Check and section items become JSON booleans; every other kind stays the text the page shows, so
// a number like 1.234,50 is written as a string, not as a JSON number.
QJsonValue toJson(const ContentItem &item)
{
    switch (item.kind) {
    case ContentKind::Check:
    case ContentKind::Section:
        return isTrue(item.value);
    case ContentKind::Number:
    case ContentKind::Date:
    case ContentKind::Choice:
    case ContentKind::Text:
        break;
    }
    return item.value;
}

QJsonObject toJson(const ContentItems &items)
{
    QJsonObject object;
    for (const ContentItem &item : items)
        object.insert(item.name, toJson(item));
    return object;
}

QJsonObject toJson(const PageContent &page)
{
    // The inputs sit at the top of the page object, beside the optional calendar, periods and rows
    // keys.
    QJsonObject object = toJson(page.inputs);
    if (!page.calendar.isEmpty())
        object.insert(kCalendarKey, toJson(page.calendar));
    // The vacation page always gets a periods list, empty when it has no periods, while other
    // pages get one only when they hold periods.
    if (!page.periods.isEmpty() || page.page == kVacation.key) {
        // a period keeps what was typed for it; its months and entitlement follow from that
        QJsonArray periods;
        for (const ContentItems &period : page.periods) {
            ContentItems inputs;
            // Only items whose names appear among the page's inputs are kept: with inputs x and y,
            // a period holding x, y and z keeps x and y, in the period's own order.
            for (const ContentItem &item : period) {
                for (const ContentItem &input : page.inputs) {
                    if (input.name == item.name)
                        inputs << item;
                }
            }
            periods.append(toJson(inputs));
        }
        object.insert(kPeriodsKey, periods);
    }
    // Rows are written in full, each as its own object; an empty row list writes no key.
    if (!page.rows.isEmpty()) {
        QJsonArray rows;
        for (const ContentItems &row : page.rows)
            rows.append(toJson(row));
        object.insert(kRowsKey, rows);
    }
    return object;
}

// A shown number as a number field holds it: the strict reading, with "." between groups of
// three digits as a money field shows them, or empty while a field is being typed into.
bool isNumberText(const QString &text)
{
    if (text.isEmpty())
        return true;
    QString plain = text;
    // Grouping dots must sit correctly before they are removed: 1.234,5 passes and becomes 1234,5,
    // while 12.34 or 1.23 fail the pattern and are refused.
    if (text.contains(QLatin1Char('.'))) {
        static const QRegularExpression grouped(
            QStringLiteral(R"(^[+-]?\d{1,3}(\.\d{3})+(,\d*)?$)"));
        if (!grouped.match(text).hasMatch())
            return false;
        plain.remove(QLatin1Char('.'));
    }
    // Whatever remains is judged by calc::isStrictNumber.
    return calc::isStrictNumber(plain.toStdString());
}

bool isState(const QString &text)
{
    const std::string name = text.toStdString();
    for (std::string_view state : calc::federalStates()) {
        if (state == name)
            return true;
    }
    return false;
}

// The adopted calendar names its state from the dialog's fixed list (unlike the page's own state
// list, whose text can be typed).
bool isStateItem(const QString &name)
{
    // Matches the suffix without regard to case, so any item name ending in bundesland is checked.
    return name.endsWith(QLatin1String("Bundesland"), Qt::CaseInsensitive);
}

QString readText(const QJsonValue &value, const QString &where)
{
    if (!value.isString())
        refuse(QStringLiteral("%1 ist kein Text").arg(where));
    return value.toString();
}

QJsonObject readObject(const QJsonValue &value, const QString &where)
{
    if (!value.isObject())
        refuse(QStringLiteral("%1 ist kein JSON-Objekt").arg(where));
    return value.toObject();
}

QString readValue(const QJsonValue &value, ContentKind kind, const QString &where)
{
    switch (kind) {
    case ContentKind::Check:
    case ContentKind::Section:
        if (!value.isBool())
            refuse(QStringLiteral("%1 ist kein Ja/Nein-Wert (true oder false)").arg(where));
        // The reverse of isTrue, so a check that is written and read again keeps its state.
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case ContentKind::Number: {
        const QString text = readText(value, where);
        if (!isNumberText(text))
            refuse(QStringLiteral("%1: %2 ist keine Zahl").arg(where, quoted(text)));
        return text;
    }
    case ContentKind::Date: {
        const QString text = readText(value, where);
        // QDate rejects impossible days, so 2026-02-30 is refused just as 01.04.2026 is.
        const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            refuse(QStringLiteral("%1: %2 ist kein Datum (erwartet wie 2026-04-01)")
                       .arg(where, quoted(text)));
        return text;
    }
    // Choice and text accept any string; a choice's text is not compared with its options here.
    case ContentKind::Choice:
    case ContentKind::Text:
        break;
    }
    return readText(value, where);
}

// Where an item stands, for a message: by its label, which the user knows, and its key, which
// the file shows.
QString itemPlace(const QString &where, const ContentItem &item)
{
    if (item.label.isEmpty())
        return QStringLiteral("%1, %2").arg(where, quoted(item.name));
    return QStringLiteral("%1, %2 (%3)").arg(where, quoted(item.label), item.name);
}

// The template's items with the values of the object; an item the object lacks keeps the
// template's value.
ContentItems readItems(const QJsonObject &object, const ContentItems &templateItems,
                       const QString &where)
{
    // Copying the template fixes names, kinds, labels and order; keys in the file that no item
    // names are never looked at.
    ContentItems items = templateItems;
    for (ContentItem &item : items) {
        const auto found = object.constFind(item.name);
        if (found != object.constEnd())
            item.value = readValue(*found, item.kind, itemPlace(where, item));
    }
    return items;
}

ContentItems readCalendar(const QJsonObject &object, const ContentItems &templateItems,
                          const QString &where)
{
    ContentItems items;
    // Without template items, an entry that is not a boolean must be a string; a JSON number or
    // list there is refused by readText.
    if (!templateItems.isEmpty()) {
        items = readItems(object, templateItems, where);
    } else {
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            const QString at = QStringLiteral("%1, %2").arg(where, quoted(it.key()));
            if (it->isBool())
                items << ContentItem{it.key(), QString(), ContentKind::Check,
                                     readValue(*it, ContentKind::Check, at)};
            else
                items << ContentItem{it.key(), QString(), ContentKind::Text, readText(*it, at)};
        }
    }
    // The state check runs on both paths, so a calendar from either source can only name a state
    // from calc::federalStates.
    for (const ContentItem &item : items) {
        if (isStateItem(item.name) && !isState(item.value))
            refuse(QStringLiteral("%1: %2 ist kein Bundesland")
                       .arg(itemPlace(where, item), quoted(item.value)));
    }
    return items;
}

PageContent readPage(const QJsonObject &employee, const PageKey &key,
                     const PageContent &pageTemplate, const QString &where)
{
    // Starts from the template's inputs and rows with no calendar and no periods, which is the
    // result when the file has no object for this page.
    PageContent page;
    page.page = key.key;
    page.inputs = pageTemplate.inputs;
    page.rows = pageTemplate.rows;
    const auto found = employee.constFind(key.key);
    if (found == employee.constEnd())
        return page;
    const QString at = QStringLiteral("%1, Seite „%2“").arg(where, key.title);
    const QJsonObject object = readObject(*found, at);
    page.inputs = readItems(object, pageTemplate.inputs, at);
    // The calendar is read only when its key is present; otherwise the page keeps an empty
    // calendar, even when the template has one.
    if (object.contains(kCalendarKey)) {
        const QString calendarAt = QStringLiteral("%1, Feiertagskalender").arg(at);
        page.calendar = readCalendar(readObject(object.value(kCalendarKey), calendarAt),
                                     pageTemplate.calendar, calendarAt);
    }
    if (object.contains(kPeriodsKey)) {
        const QJsonValue periods = object.value(kPeriodsKey);
        if (!periods.isArray())
            refuse(QStringLiteral("%1, %2 ist keine Liste").arg(at, quoted(kPeriodsKey)));
        // Periods are numbered from 1 in messages, and each is read against the page's inputs
        // rather than a template of its own.
        int n = 0;
        for (const QJsonValue &period : periods.toArray()) {
            const QString periodAt = QStringLiteral("%1, Zeitraum %2").arg(at).arg(++n);
            page.periods << readItems(readObject(period, periodAt), pageTemplate.inputs, periodAt);
        }
    }
    // the rows the user grows and shrinks: each read against the kinds of the fresh page's first
    // row; a file without them keeps the fresh page's rows
    if (object.contains(kRowsKey) && !pageTemplate.rows.isEmpty()) {
        const QJsonValue rows = object.value(kRowsKey);
        if (!rows.isArray())
            refuse(QStringLiteral("%1, %2 ist keine Liste").arg(at, quoted(kRowsKey)));
        // Cleared after the type check, so an empty JSON list leaves the page with no rows at all.
        page.rows.clear();
        int n = 0;
        for (const QJsonValue &row : rows.toArray()) {
            const QString rowAt = QStringLiteral("%1, Zeile %2").arg(at).arg(++n);
            page.rows << readItems(readObject(row, rowAt), pageTemplate.rows.first(), rowAt);
        }
    }
    return page;
}

// Line and column (both from 1, the column in characters) of the character the parser stopped
// at; QJsonParseError's offset is the byte behind it.
std::pair<int, int> lineAndColumn(const QByteArray &bytes, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    const QByteArray before = bytes.left(offset);
    const int line = int(before.count('\n')) + 1;
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    const int column = std::max(1, int(QString::fromUtf8(before.mid(lineStart)).size()));
    return {line, column};
}

BusinessYear readYear(const QByteArray &bytes, const DocumentTemplates &templates, QString *origin)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        const auto [line, column] = lineAndColumn(bytes, error.offset);
        refuse(QStringLiteral("Sie enthält kein gültiges JSON (Zeile %1, Spalte %2)")
                   .arg(line)
                   .arg(column));
    }
    // object() gives an empty object for a document that is not an object, so the format check
    // below also refuses arrays.
    const QJsonObject root = json.object();
    if (!json.isObject() || root.value(kFormatKey) != QLatin1String(DocumentFormat::kFormatName))
        refuse(QStringLiteral("Sie ist keine Tarvolo-Kalkulation"));

    const QJsonValue version = root.value(kVersionKey);
    const double v = version.toDouble(-1);
    if (!version.isDouble() || v < 1 || v != std::floor(v))
        refuse(QStringLiteral("%1 ist keine gültige Versionsnummer").arg(quoted(kVersionKey)));
    if (v > DocumentFormat::kVersion)
        refuse(QStringLiteral("Sie wurde mit einer neueren Tarvolo-Version gespeichert "
                              "(Format %1, diese Version liest Format %2)")
                   .arg(QString::number(v, 'g', 15))
                   .arg(DocumentFormat::kVersion));

    BusinessYear year;
    const QJsonValue jahr = root.value(kYearKey);
    const double y = jahr.toDouble(-1);
    if (!jahr.isDouble() || y != std::floor(y) || y < calc::kFirstHolidayYear ||
        y > calc::kLastHolidayYear)
        refuse(QStringLiteral("%1 ist kein Kalkulationsjahr von %2 bis %3")
                   .arg(quoted(kYearKey))
                   .arg(calc::kFirstHolidayYear)
                   .arg(calc::kLastHolidayYear));
    year.year = int(y);

    const QJsonValue employees = root.value(kEmployeesKey);
    if (!employees.isArray())
        refuse(QStringLiteral("%1 ist keine Liste").arg(quoted(kEmployeesKey)));
    // An empty list is refused, so a loaded year always has at least one employee.
    if (employees.toArray().isEmpty())
        refuse(QStringLiteral("Sie enthält keinen Mitarbeiter"));
    int n = 0;
    for (const QJsonValue &value : employees.toArray()) {
        const QString at = QStringLiteral("Mitarbeiter %1").arg(++n);
        const QJsonObject object = readObject(value, at);
        Employee employee;
        employee.name =
            readText(object.value(kNameKey), QStringLiteral("%1, %2").arg(at, quoted(kNameKey)));
        // A name of only spaces counts as missing, though the untrimmed name is what is kept.
        if (employee.name.trimmed().isEmpty())
            refuse(QStringLiteral("%1 hat keinen Namen").arg(at));
        const QString named = QStringLiteral("Mitarbeiter %1").arg(quoted(employee.name));
        employee.downtime = readPage(object, kDowntime, templates.downtime, named);
        employee.hourly = readPage(object, kHourly, templates.hourly, named);
        employee.vacation = readPage(object, kVacation, templates.vacation, named);
        year.employees << employee;
    }
    // The company page is read from the root under betrieb, the same key kCompanyKey writes.
    year.company = readPage(root, kCompany, templates.company, QStringLiteral("Kalkulation"));
    // toString gives an empty string when datei is missing or is not text, so origin never causes
    // a refusal.
    if (origin)
        *origin = root.value(kOriginKey).toString();
    return year;
}

} // namespace

QByteArray DocumentFormat::write(const BusinessYear &year, const QString &origin)
{
    QJsonObject root;
    root.insert(kFormatKey, QLatin1String(kFormatName));
    root.insert(kVersionKey, kVersion);
    root.insert(kYearKey, year.year);
    QJsonArray employees;
    for (const Employee &employee : year.employees) {
        QJsonObject object;
        object.insert(kNameKey, employee.name);
        object.insert(kDowntime.key, toJson(employee.downtime));
        object.insert(kHourly.key, toJson(employee.hourly));
        object.insert(kVacation.key, toJson(employee.vacation));
        employees.append(object);
    }
    root.insert(kEmployeesKey, employees);
    root.insert(kCompanyKey, toJson(year.company));
    // An empty origin writes no key, so an ordinary save has no datei entry.
    if (!origin.isEmpty())
        root.insert(kOriginKey, origin);
    // Qt keeps an object's keys sorted, so the same document always gives the same bytes
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<BusinessYear> DocumentFormat::read(const QByteArray &bytes,
                                                 const DocumentTemplates &templates,
                                                 QString *problem, QString *origin)
{
    // Only Refusal is caught; problem is written only on failure, and origin only when readYear
    // reaches its end.
    try {
        return readYear(bytes, templates, origin);
    } catch (const Refusal &refusal) {
        if (problem)
            *problem = refusal.text;
        return std::nullopt;
    }
}
