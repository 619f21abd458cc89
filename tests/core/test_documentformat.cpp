/*
 * Tests DocumentFormat::write and read in memory, without files. A year built by the fixture is
 * written and its bytes are edited by find-and-replace to put in one wrong or unusual piece. The
 * bytes are then read back against the document templates. read either returns a year or sets a
 * German message that locates the problem by employee, page, field label and key. The templates
 * decide which inputs, calendar items and cost rows a page has, so several tests change a copy of
 * them to see how the reader follows. Writing a year that was read is expected to reproduce the
 * same bytes.
 */
#include "core/documentformat.h"
#include "support/documentfixture.h"

#include <QFile>
#include <QTest>

using namespace testsupport;

class TestDocumentFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void round_trip_keeps_every_input_and_no_result();
    void bad_document_is_refused_data();
    void bad_document_is_refused();
    void what_a_page_can_hold_is_read_as_typed_data();
    void what_a_page_can_hold_is_read_as_typed();
    void a_calendar_template_is_read_strictly();
    void the_readmes_example_is_read();
    void company_cost_lines_are_kept_as_rows();

private:
    // const, so tests that need other pages change a local copy.
    const DocumentTemplates m_templates = documentTemplates();
};

void TestDocumentFormat::round_trip_keeps_every_input_and_no_result()
{
    const BusinessYear year = filledYear(m_templates, 2);
    // Two employees, so the written list holds more than one entry.
    const QByteArray bytes = DocumentFormat::write(year);

    QString problem;
    const auto read = DocumentFormat::read(bytes, m_templates, &problem);
    QVERIFY2(read, qPrintable(problem));
    // Computed values are not written, so the read year equals the inputs of the original only.
    QCOMPARE(*read, inputsOnly(year));
    // saving again gives the same bytes
    QCOMPARE(DocumentFormat::write(*read), bytes);

    // results, hints and a period's months and entitlement are recomputed, never kept
    for (const char *result : {"le_GKF_Ausfallfaktor", "le_SLB_Stundenlohn", "l_SLB_Mindestlohn",
                               "le_U_Summe", "le_U_Anspruch", "le_U_Monate", "Mindestverg"})
        QVERIFY2(!bytes.contains(result), result);
    // Pins the written layout: a colon and one space after each key, numbers as German-formatted
    // text (3.000,00), group boxes as JSON booleans, and non-ASCII names as UTF-8.
    QVERIFY(bytes.contains("\"format\": \"tarvolo-kalkulation\""));
    QVERIFY(bytes.contains("\"zeitraeume\": ["));
    QVERIFY(bytes.contains("\"feiertagskalender\": {"));
    QVERIFY(bytes.contains("\"gb_GKF_Urlaub\": true"));
    QVERIFY(bytes.contains("\"le_SLB_Bruttolohn\": \"3.000,00\""));
    QVERIFY(bytes.contains("\"name\": \"Müller\""));
}

void TestDocumentFormat::bad_document_is_refused_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("problem");

    // each row changes one piece of a good document (empty "from": the whole document)
    QTest::newRow("not JSON, first line") << QByteArray() << QByteArray("{\"format\" 1}")
                                          << "Sie enthält kein gültiges JSON (Zeile 1, Spalte 11)";
    QTest::newRow("not JSON, column counted in characters")
        << QByteArray() << QByteArray("{\n  \"name\": \"Jürgen\",\n  \"jahr\": 20x27\n}")
        << "Sie enthält kein gültiges JSON (Zeile 3, Spalte 13)";
    QTest::newRow("empty file") << QByteArray() << QByteArray()
                                << "Sie enthält kein gültiges JSON (Zeile 1, Spalte 1)";
    QTest::newRow("a list, not an object")
        << QByteArray() << QByteArray("[1, 2]") << "Sie ist keine Tarvolo-Kalkulation";
    QTest::newRow("another format")
        << QByteArray("\"tarvolo-kalkulation\"") << QByteArray("\"tabelle\"")
        << "Sie ist keine Tarvolo-Kalkulation";
    QTest::newRow("newer version")
        << QByteArray("\"version\": 1") << QByteArray("\"version\": 2")
        << "Sie wurde mit einer neueren Tarvolo-Version gespeichert (Format 2, diese Version "
           "liest Format 1)";
    // Any version above 1 is refused as newer and printed in number form, here 1e+300.
    QTest::newRow("version far beyond")
        << QByteArray("\"version\": 1") << QByteArray("\"version\": 1e300")
        << "Sie wurde mit einer neueren Tarvolo-Version gespeichert "
           "(Format 1e+300, diese Version liest Format 1)";
    // The version must be a JSON integer; text and fractions get a separate message.
    QTest::newRow("version as text")
        << QByteArray("\"version\": 1") << QByteArray("\"version\": \"1\"")
        << "„version“ ist keine gültige Versionsnummer";
    QTest::newRow("version 1.5") << QByteArray("\"version\": 1") << QByteArray("\"version\": 1.5")
                                 << "„version“ ist keine gültige Versionsnummer";
    QTest::newRow("year as text") << QByteArray("\"jahr\": 2027")
                                  << QByteArray("\"jahr\": \"2027\"")
                                  << "„jahr“ ist kein Kalkulationsjahr von 2000 bis 2100";
    QTest::newRow("year outside the calendar")
        << QByteArray("\"jahr\": 2027") << QByteArray("\"jahr\": 1999")
        << "„jahr“ ist kein Kalkulationsjahr von 2000 bis 2100";
    // The replacement turns the employee list into an object and puts a dummy key x where the list
    // stood. The rest of the document stays valid JSON, and only the type is wrong. The page,
    // period and calendar rows below use the same trick.
    QTest::newRow("employees not a list")
        << QByteArray("\"mitarbeiter\": [") << QByteArray("\"mitarbeiter\": {\"a\": 1}, \"x\": [")
        << "„mitarbeiter“ ist keine Liste";
    QTest::newRow("no employee") << QByteArray("\"mitarbeiter\": [")
                                 << QByteArray("\"mitarbeiter\": [], \"x\": [")
                                 << "Sie enthält keinen Mitarbeiter";
    QTest::newRow("name not a text")
        << QByteArray("\"name\": \"Müller\"") << QByteArray("\"name\": 7")
        << "Mitarbeiter 1, „name“ ist kein Text";
    // A name of only spaces counts as no name.
    QTest::newRow("empty name") << QByteArray("\"name\": \"Müller\"")
                                << QByteArray("\"name\": \" \"")
                                << "Mitarbeiter 1 hat keinen Namen";
    QTest::newRow("page not an object")
        << QByteArray("\"stundenlohn\": {") << QByteArray("\"stundenlohn\": 1, \"x\": {")
        << "Mitarbeiter „Müller“, Seite „Stundenlohnberechnung“ ist kein JSON-Objekt";
    // Numbers are stored as text in German form; a JSON number is refused before its value is
    // looked at.
    QTest::newRow("number as a JSON number")
        << QByteArray("\"le_GKF_Wochenstunden\": \"40,00\"")
        << QByteArray("\"le_GKF_Wochenstunden\": 40")
        << "Mitarbeiter „Müller“, Seite „Ausfallfaktoren“, „Stunden pro Woche“ "
           "(le_GKF_Wochenstunden) ist kein Text";
    QTest::newRow("text that is no number")
        << QByteArray("\"le_GKF_Wochenstunden\": \"40,00\"")
        << QByteArray("\"le_GKF_Wochenstunden\": \"40x\"")
        << "Mitarbeiter „Müller“, Seite „Ausfallfaktoren“, „Stunden pro Woche“ "
           "(le_GKF_Wochenstunden): „40x“ ist "
           "keine Zahl";
    // The decimal separator is the comma: '40.00' is refused, although points as thousands
    // separators are read in '1.234.567,89' in the next test.
    QTest::newRow("decimal point instead of comma")
        << QByteArray("\"le_GKF_Wochenstunden\": \"40,00\"")
        << QByteArray("\"le_GKF_Wochenstunden\": \"40.00\"")
        << "Mitarbeiter „Müller“, Seite „Ausfallfaktoren“, „Stunden pro Woche“ "
           "(le_GKF_Wochenstunden): „40.00“ ist "
           "keine Zahl";
    QTest::newRow("lone comma") << QByteArray("\"le_SLB_Sozial_E\": \"2,50\"")
                                << QByteArray("\"le_SLB_Sozial_E\": \",\"")
                                << "Mitarbeiter „Müller“, Seite „Stundenlohnberechnung“, "
                                   "„Soziallasten“ (le_SLB_Sozial_E): „,“ ist keine Zahl";
    // Dates are ISO yyyy-mm-dd and must exist: 30 February is refused.
    QTest::newRow("date that is none") << QByteArray("\"dtp_U_Start\": \"2028-01-01\"")
                                       << QByteArray("\"dtp_U_Start\": \"2028-02-30\"")
                                       << "Mitarbeiter „Müller“, Seite „Urlaub“, „eingestellt am“ "
                                          "(dtp_U_Start): „2028-02-30“ ist kein Datum "
                                          "(erwartet wie 2026-04-01)";
    QTest::newRow("date as shown, not ISO") << QByteArray("\"dtp_U_Start\": \"2028-01-01\"")
                                            << QByteArray("\"dtp_U_Start\": \"01.01.2028\"")
                                            << "Mitarbeiter „Müller“, Seite „Urlaub“, „eingestellt "
                                               "am“ (dtp_U_Start): „01.01.2028“ ist kein Datum "
                                               "(erwartet wie 2026-04-01)";
    // Check boxes and group boxes (gb_) take only JSON true or false.
    QTest::newRow("check box as text")
        << QByteArray("\"cb_nur_ein_Feld\": true") << QByteArray("\"cb_nur_ein_Feld\": \"1\"")
        << "Mitarbeiter „Müller“, Seite „Stundenlohnberechnung“, "
           "„pro Bereich nur Euro oder %“ (cb_nur_ein_Feld) ist kein Ja/Nein-Wert (true oder "
           "false)";
    QTest::newRow("section as number")
        << QByteArray("\"gb_GKF_Schule\": true") << QByteArray("\"gb_GKF_Schule\": 1")
        << "Mitarbeiter „Müller“, Seite „Ausfallfaktoren“, "
           "„Schule“ (gb_GKF_Schule) ist kein Ja/Nein-Wert (true oder false)";
    QTest::newRow("periods not a list")
        << QByteArray("\"zeitraeume\": [") << QByteArray("\"zeitraeume\": {\"a\": 1}, \"x\": [")
        << "Mitarbeiter „Müller“, Seite „Urlaub“, „zeitraeume“ ist "
           "keine Liste";
    // With lastIndexOf below, the change hits the second period, which the message names as
    // Zeitraum 2.
    QTest::newRow("period with a bad date") << QByteArray("\"dtp_U_Start\": \"2027-07-01\"")
                                            << QByteArray("\"dtp_U_Start\": \"gestern\"")
                                            << "Mitarbeiter „Müller“, Seite „Urlaub“, Zeitraum 2, "
                                               "„eingestellt am“ (dtp_U_Start): „gestern“ ist kein "
                                               "Datum (erwartet wie 2026-04-01)";
    // In the holiday calendar the state must match a known name exactly, case included; the page's
    // own state list is read as typed instead.
    QTest::newRow("unknown state in the calendar")
        << QByteArray("\"cb_FK_Bundesland\": \"Bayern\"")
        << QByteArray("\"cb_FK_Bundesland\": \"Bayernland\"")
        << "Mitarbeiter „Müller“, Seite „Ausfallfaktoren“, Feiertagskalender, "
           "„cb_FK_Bundesland“: „Bayernland“ ist kein Bundesland";
    QTest::newRow("state in lower case in the calendar")
        << QByteArray("\"cb_FK_Bundesland\": \"Bayern\"")
        << QByteArray("\"cb_FK_Bundesland\": \"bayern\"")
        << "Mitarbeiter „Müller“, Seite „Ausfallfaktoren“, Feiertagskalender, "
           "„cb_FK_Bundesland“: „bayern“ ist kein Bundesland";
    QTest::newRow("calendar not an object")
        << QByteArray("\"feiertagskalender\": {")
        << QByteArray("\"feiertagskalender\": [], \"x\": {")
        << "Mitarbeiter „Müller“, Seite „Ausfallfaktoren“, Feiertagskalender ist kein "
           "JSON-Objekt";
    QTest::newRow("calendar entry a number")
        << QByteArray("\"le_FK_Anzahl\": \"9\"") << QByteArray("\"le_FK_Anzahl\": 9")
        << "Mitarbeiter „Müller“, Seite „Ausfallfaktoren“, Feiertagskalender, „le_FK_Anzahl“ "
           "ist kein Text";
}

void TestDocumentFormat::bad_document_is_refused()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, problem);

    // one employee, so "the first" is unambiguous; the second period is the one changed by date
    QByteArray bytes = DocumentFormat::write(filledYear(m_templates, 1));
    if (from.isEmpty()) {
        bytes = to;
    } else {
        QVERIFY2(bytes.contains(from), from.constData());
        // Only the last match is replaced, so a key that occurs in every period changes in the
        // last one.
        const qsizetype at = bytes.lastIndexOf(from);
        bytes.replace(at, from.size(), to);
    }
    QString said;
    QString origin = QStringLiteral("untouched");
    QVERIFY(!DocumentFormat::read(bytes, m_templates, &said, &origin));
    QCOMPARE(said, problem);
}

void TestDocumentFormat::what_a_page_can_hold_is_read_as_typed_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    // a field's own check questions these ("Wirklich?", "Unmöglich?"); the page restores them as
    // typed, with their balloons
    QTest::newRow("weekly hours the check calls impossible")
        << QByteArray("\"le_GKF_Wochenstunden\": \"40,00\"")
        << QByteArray("\"le_GKF_Wochenstunden\": \"168,00\"") << "le_GKF_Wochenstunden"
        << "168,00";
    // Thousands groups with points are read and kept as typed.
    QTest::newRow("money with groups")
        << QByteArray("\"le_SLB_Bruttolohn\": \"3.000,00\"")
        << QByteArray("\"le_SLB_Bruttolohn\": \"1.234.567,89\"") << "le_SLB_Bruttolohn"
        << "1.234.567,89";
    // An emptied field stays empty; the template's value is not put back.
    QTest::newRow("field emptied while typing")
        << QByteArray("\"le_GKF_Krank\": \"10,0\"") << QByteArray("\"le_GKF_Krank\": \"\"")
        << "le_GKF_Krank"
        << "";
    // A trailing comma, as left while typing, is kept.
    QTest::newRow("comma while typing") << QByteArray("\"le_GKF_Krank\": \"10,0\"")
                                        << QByteArray("\"le_GKF_Krank\": \"12,\"") << "le_GKF_Krank"
                                        << "12,";
    // the state list's text can be typed; the product keeps a misspelt one and changes nothing
    QTest::newRow("typed state in the page's list")
        << QByteArray("\"cb_GKF_Bundesland\": \"Bayern\"")
        << QByteArray("\"cb_GKF_Bundesland\": \"bayern\"") << "cb_GKF_Bundesland"
        << "bayern";
    QTest::newRow("no state chosen")
        << QByteArray("\"cb_GKF_Bundesland\": \"Bayern\"")
        << QByteArray("\"cb_GKF_Bundesland\": \"\"") << "cb_GKF_Bundesland"
        << "";
    // Renaming le_GKF_verrechnet leaves it absent, so the fresh page's 1,0 is used, and the
    // unknown le_GKF_alt is dropped.
    QTest::newRow("input missing: the fresh page's value")
        << QByteArray("\"le_GKF_verrechnet\": \"30,0\"") << QByteArray("\"le_GKF_alt\": \"30,0\"")
        << "le_GKF_verrechnet"
        << "1,0";
    // Unknown keys are skipped whatever their JSON type, even nested lists and null.
    QTest::newRow("unknown keys ignored")
        << QByteArray("\"le_GKF_Krank\": \"10,0\"")
        << QByteArray("\"le_GKF_Krank\": \"11,0\", \"le_GKF_Neu\": [1, {\"a\": null}]")
        << "le_GKF_Krank"
        << "11,0";
    QTest::newRow("unknown top-level key ignored")
        << QByteArray("\"jahr\": 2027") << QByteArray("\"jahr\": 2027, \"zukunft\": {\"x\": 1}")
        << "le_GKF_Krank"
        << "10,0";
}

void TestDocumentFormat::what_a_page_can_hold_is_read_as_typed()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, name);
    QFETCH(QString, value);

    QByteArray bytes = DocumentFormat::write(filledYear(m_templates, 1));
    QVERIFY2(bytes.contains(from), from.constData());
    // This replace changes every occurrence, unlike the single replacement in
    // bad_document_is_refused.
    bytes.replace(from, to);
    QString problem;
    const auto year = DocumentFormat::read(bytes, m_templates, &problem);
    QVERIFY2(year, qPrintable(problem));
    const Employee &e = year->employees.at(0);
    // le_SLB keys belong to the hourly wage page; all other keys in these rows belong to the
    // downtime page.
    const PageContent &page = name.startsWith(QLatin1String("le_SLB")) ? e.hourly : e.downtime;
    QVERIFY(page.find(name));
    QCOMPARE(page.value(name), value);
    // every input stays where the page hands it out, with its label and kind
    QCOMPARE(page.inputs.size(),
             (page.page == QLatin1String("stundenlohn") ? m_templates.hourly : m_templates.downtime)
                 .inputs.size());
}

void TestDocumentFormat::a_calendar_template_is_read_strictly()
{
    // where the windows name the calendar's items, the file's calendar is read against them
    DocumentTemplates templates = m_templates;
    // Three items of three kinds. The year is written with the unchanged templates, so its
    // calendar still holds sb_FK_Jahr, which this template leaves out.
    templates.downtime.calendar = {
        input("cb_FK_Bundesland", "Bundesland", ContentKind::Choice, ""),
        input("le_FK_Anzahl", "Feiertage", ContentKind::Number, "0"),
        input("cb_FK_MariaeHimmelfahrt", "Mariä Himmelfahrt", ContentKind::Check, "0")};
    const QByteArray bytes = DocumentFormat::write(filledYear(m_templates, 1));
    QString problem;
    const auto year = DocumentFormat::read(bytes, templates, &problem);
    QVERIFY2(year, qPrintable(problem));
    const ContentItems &calendar = year->employees.at(0).downtime.calendar;
    QCOMPARE(calendar.size(), 3); // "sb_FK_Jahr" is no item of this template
    QCOMPARE(calendar.at(0).label, QStringLiteral("Bundesland"));
    QCOMPARE(calendar.at(0).value, QStringLiteral("Bayern"));
    QCOMPARE(calendar.at(1).value, QStringLiteral("9"));
    QCOMPARE(calendar.at(2).value, QStringLiteral("1"));

    QByteArray bad = bytes;
    // With le_FK_Anzahl declared a Number, text that is no number is refused. The message uses the
    // label Feiertage, where the untyped calendar row earlier shows only the key.
    bad.replace("\"le_FK_Anzahl\": \"9\"", "\"le_FK_Anzahl\": \"neun\"");
    QVERIFY(!DocumentFormat::read(bad, templates, &problem));
    QCOMPARE(problem, QStringLiteral(
                          "Mitarbeiter „Müller“, Seite „Ausfallfaktoren“, "
                          "Feiertagskalender, „Feiertage“ (le_FK_Anzahl): „neun“ ist keine Zahl"));
}

// The example in the README's section on the file format, read from the README itself, so that
// what a reader is told is what the program reads.
void TestDocumentFormat::the_readmes_example_is_read()
{
    QFile readme(QStringLiteral(TARVOLO_README));
    QVERIFY2(readme.open(QIODevice::ReadOnly), qPrintable(readme.fileName()));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype section = text.indexOf(QStringLiteral("\n## Kalkulationen: the file format"));
    QVERIFY(section >= 0);
    // The json fence "\n```json\n" is 9 characters. The example runs from after it up to and
    // including the newline at the closing fence, that is close - open - 8 characters.
    const qsizetype open = text.indexOf(QStringLiteral("\n```json\n"), section);
    QVERIFY(open >= 0);
    const qsizetype close = text.indexOf(QStringLiteral("\n```\n"), open + 9);
    QVERIFY(close > open);
    const QByteArray example = text.mid(open + 9, close - open - 8).toUtf8();

    QString problem;
    const auto year = DocumentFormat::read(example, m_templates, &problem);
    QVERIFY2(year, qPrintable(problem));
    QCOMPARE(year->year, 2027);
    QCOMPARE(year->employees.size(), 2);
    const Employee &mueller = year->employees.at(0);
    QCOMPARE(mueller.name, QStringLiteral("Müller"));
    QCOMPARE(mueller.downtime.value(u"le_GKF_Wochenstunden"), QStringLiteral("40,00"));
    QCOMPARE(mueller.downtime.value(u"gb_GKF_Feiertage"), QStringLiteral("1"));
    // An input the example leaves out takes the fresh page's value.
    QCOMPARE(mueller.downtime.value(u"le_GKF_Urlaubstage"), QStringLiteral("0,0")); // not given
    QCOMPARE(mueller.hourly.value(u"le_SLB_Bruttolohn"), QStringLiteral("3.000,00"));
    QCOMPARE(mueller.vacation.periods.size(), 2);
    QCOMPARE(mueller.vacation.periods.at(1).at(3).value, QStringLiteral("2027-07-01"));
    QCOMPARE(year->employees.at(1).name, QStringLiteral("Schmidt"));
}

// The company page's cost lines: each a name and an amount, as many as the user made, read
// against the kinds of the fresh page's first line; a bad amount is refused like any number.
void TestDocumentFormat::company_cost_lines_are_kept_as_rows()
{
    using K = ContentKind;
    // A cost line is two items: a text name and a yearly amount as German number text. The same
    // helper builds both the template's rows and the year's rows.
    const auto line = [](const char *name, const char *amount) {
        return ContentItems{input("Bezeichnung", "Bezeichnung", K::Text, name),
                            input("Betrag", "€ pro Jahr", K::Number, amount)};
    };
    DocumentTemplates templates = m_templates;
    templates.company.inputs = {
        input("le_BTR_Wagnis", "Wagnis und Gewinn", K::Number, "0,00"),
        input("cb_BTR_Kleinunternehmer", "Kleinunternehmer", K::Check, "0")};
    // Two template rows while the year below has three: the number of rows comes from the
    // document.
    templates.company.rows = {line("Raumkosten", "0,00"), line("Fahrzeuge", "0,00")};

    BusinessYear year = filledYear(templates, 1);
    year.company.inputs =
        filled(templates.company.inputs, {{"le_BTR_Wagnis", QStringLiteral("5,08")},
                                          {"cb_BTR_Kleinunternehmer", QStringLiteral("1")}});
    // One name shared with the template (Fahrzeuge) and two new ones. The read rows must equal
    // these exactly, not a mix with the template's rows.
    year.company.rows = {line("Miete Werkstatt", "18.000,00"), line("Fahrzeuge", "16.500,00"),
                         line("Müllabfuhr", "1.200,00")};
    const QByteArray bytes = DocumentFormat::write(year);
    QVERIFY(bytes.contains("\"kostenzeilen\": ["));
    QString problem;
    const auto read = DocumentFormat::read(bytes, templates, &problem);
    QVERIFY2(read, qPrintable(problem));
    QCOMPARE(read->company.rows, year.company.rows);
    QCOMPARE(read->company.value(u"le_BTR_Wagnis"), QStringLiteral("5,08"));
    // Writing what was read reproduces the bytes, cost rows included.
    QCOMPARE(DocumentFormat::write(*read), bytes);

    // a document without the lines keeps the fresh page's
    BusinessYear without = year;
    without.company.rows.clear();
    const auto fresh = DocumentFormat::read(DocumentFormat::write(without), templates, &problem);
    QVERIFY2(fresh, qPrintable(problem));
    QCOMPARE(fresh->company.rows, templates.company.rows);

    QByteArray bad = bytes;
    // The third line's amount becomes text that is no number; the error must name the line,
    // counted from 1, and the refused value.
    bad.replace("\"1.200,00\"", "\"viel\"");
    QVERIFY(!DocumentFormat::read(bad, templates, &problem));
    QVERIFY2(problem.contains(QStringLiteral("Zeile 3")), qPrintable(problem));
    QVERIFY2(problem.contains(QStringLiteral("„viel“ ist keine Zahl")), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestDocumentFormat)
#include "test_documentformat.moc"
