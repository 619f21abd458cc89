#include "calc/companyrate.h"
#include "calc/numbers.h"

#include <QTest>

using calc::CompanyInputs;
using calc::CompanyRate;
using calc::DowntimeInputs;
using calc::EmployeeFigures;

Q_DECLARE_METATYPE(CompanyInputs)
Q_DECLARE_METATYPE(DowntimeInputs)

namespace {

QString money(double value)
{
    return QString::fromStdString(
        calc::shownText(calc::numberText(value), 2, calc::FieldKind::Money));
}

EmployeeFigures employee(double brutto, double wochenstunden, double verrechenbar)
{
    EmployeeFigures e;
    e.complete = true;
    e.bruttoMonat = brutto;
    e.wochenstunden = wochenstunden;
    e.bezahlteStunden = calc::asShown(wochenstunden * 52, 2);
    e.verrechenbareStunden = verrechenbar;
    return e;
}

// The statutory shares and the contractual payments of a row, in the order of the page.
void setShares(CompanyInputs &in, std::array<double, 5> shares, std::array<double, 3> payments)
{
    in.sozialversicherung = shares[0];
    in.umlageU1 = shares[1];
    in.umlageU2 = shares[2];
    in.umlageU3 = shares[3];
    in.berufsgenossenschaft = shares[4];
    in.urlaubsWeihnachtsgeld = payments[0];
    in.vermoegenswirksam = payments[1];
    in.altersversorgung = payments[2];
}

// The customer leaflet's Gesellenstunde (reproduced by elektro-eks.de, "Und was kostet das?",
// Stand Februar 2010): 14,00 + 11,90 + 17,40 + 2,20 = 45,50 netto, 8,65 USt, 54,15 brutto.
// A firm of five journeymen that gives it: each 2.366,00 € a month for 39 hours a week and
// 1.450 billable hours a year; employer's shares 20,95 + 1,60 + 0,44 + 0,15 + 2,86 = 26 %;
// Urlaubs- und Weihnachtsgeld 6.500 €, vermögenswirksame Leistungen 2.400 €; nine cost lines of
// together 66.150 € and an owner's pay of 60.000 €; the owner bills no hours himself; Wagnis und
// Gewinn 5,08 %.
CompanyInputs leaflet()
{
    CompanyInputs in;
    for (int i = 0; i < 5; ++i)
        in.employees.push_back(employee(2366, 39, 1450));
    setShares(in, {20.95, 1.60, 0.44, 0.15, 2.86}, {6500, 2400, 0});
    in.gemeinkosten = {18000, 16500, 6200, 0, 12000, 2150, 3800, 4500, 3000};
    in.unternehmerlohn = 60000;
    in.wagnisGewinn = 5.08;
    return in;
}

// The split that the Handwerkskammer Region Stuttgart's information sheet "Was kostet die
// Handwerkerstunde?" gives for an hour of 44 € (reported by elektro-eks.de, "Handwerkerrechnungen:
// Was kostet die Arbeitsstunde?", 10 August 2006): 13,00 € Stundenlohn, 11,47 € Lohnzusatzkosten,
// 18,33 € Gemeinkosten, 1,20 € for the firm. The sheet gives no inputs; one journeyman that
// gives it: 2.253,33 € a month for 40 hours, 1.500 billable hours; 20,50 + 1,60 + 0,44 + 0,15 +
// 2,31 = 25 %; 2.000 + 480 + 425 € contractual payments; cost lines 12.495 € and an owner's pay
// of 15.000 €; Wagnis und Gewinn 2,80 %.
CompanyInputs stuttgart()
{
    CompanyInputs in;
    in.employees.push_back(employee(2253.33, 40, 1500));
    setShares(in, {20.50, 1.60, 0.44, 0.15, 2.31}, {2000, 480, 425});
    in.gemeinkosten = {6000, 2495, 1500, 2500};
    in.unternehmerlohn = 15000;
    in.wagnisGewinn = 2.80;
    return in;
}

// A fitter's hour published by a firm (judimedia.de, "Wie setzt sich eine Handwerkerstunde
// zusammen?"): 16,30 + 15,10 + 21,50 + 2,60 = 55,50 netto; its 19 % are 10,545, shown 10,55;
// 66,05 brutto. Inputs that give it: 2.825,33 € for 40 hours, 1.600 billable hours; 24 %;
// 8.200 € contractual payments; 34.400 € overheads; 4,91 %.
CompanyInputs fitter()
{
    CompanyInputs in;
    in.employees.push_back(employee(2825.33, 40, 1600));
    setShares(in, {20.00, 1.60, 0.44, 0.15, 1.81}, {6000, 480, 1720});
    in.gemeinkosten = {14400};
    in.unternehmerlohn = 20000;
    in.wagnisGewinn = 4.91;
    return in;
}

// The owner alone: 1.600 billable hours, 40.000 € overheads, 48.000 € own pay, 10 %.
CompanyInputs ownerAlone(bool kleinunternehmer)
{
    CompanyInputs in;
    in.unternehmerStunden = 1600;
    in.gemeinkosten = {40000};
    in.unternehmerlohn = 48000;
    in.wagnisGewinn = 10;
    in.kleinunternehmer = kleinunternehmer;
    return in;
}

} // namespace

class TestCompanyRate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rate_data();
    void rate();
    void sums_and_surcharge();
    void incomplete_employee_is_left_out();
    void employee_figures_data();
    void employee_figures();
};

void TestCompanyRate::rate_data()
{
    QTest::addColumn<CompanyInputs>("in");
    // Mittellohn, Lohnnebenkosten, Gemeinkosten, Selbstkosten, Gewinn, netto, USt, brutto
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<QString>("note"); // a piece of one of the notes, or empty for none

    QTest::newRow("leaflet 14,00 + 11,90 + 17,40 + 2,20 = 45,50, USt 8,645 shown 8,65")
        << leaflet()
        << QStringList{"14,00", "11,90", "17,40", "43,30", "2,20", "45,50", "8,65", "54,15"}
        << QString();
    QTest::newRow("HWK Region Stuttgart, one employee: 13,00 + 11,47 + 18,33 + 1,20 = 44,00")
        << stuttgart()
        << QStringList{"13,00", "11,47", "18,33", "42,80", "1,20", "44,00", "8,36", "52,36"}
        << QString();
    QTest::newRow("fitter: USt 10,545 shown 10,55")
        << fitter()
        << QStringList{"16,30", "15,10", "21,50", "52,90", "2,60", "55,50", "10,55", "66,05"}
        << QString();
    QTest::newRow("owner alone: no wages, overheads on his hours")
        << ownerAlone(false)
        << QStringList{"0,00", "0,00", "55,00", "55,00", "5,50", "60,50", "11,50", "72,00"}
        << "Keine Mitarbeiter in den Summen";
    QTest::newRow("Kleinunternehmer: no Umsatzsteuer, brutto is netto")
        << ownerAlone(true)
        << QStringList{"0,00", "0,00", "55,00", "55,00", "5,50", "60,50", "0,00", "60,50"}
        << "Keine Mitarbeiter in den Summen";

    CompanyInputs empty;
    empty.gemeinkosten = {12000};
    empty.unternehmerlohn = 30000;
    empty.wagnisGewinn = 10;
    QTest::newRow("no employees, no billable hours: nothing divided by zero")
        << empty << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}
        << "Ohne Lohnkosten gibt es keinen Gemeinkostenzuschlag";

    CompanyInputs noHours = leaflet();
    for (EmployeeFigures &e : noHours.employees)
        e.verrechenbareStunden = 0;
    QTest::newRow("wages but no billable hours")
        << noHours << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}
        << "Keine verrechenbaren Stunden";

    CompanyInputs withOwner = stuttgart();
    withOwner.unternehmerStunden = 1500;
    // 36.704,95 € wage costs on 3.000 hours: 12,23 an hour, less than the Mittellohn.
    QTest::newRow("owner's hours spread the wage costs: Lohnnebenkosten negative")
        << withOwner
        << QStringList{"13,00", "-0,77", "9,17", "21,40", "0,60", "22,00", "4,18", "26,18"}
        << "negativ";
}

void TestCompanyRate::rate()
{
    QFETCH(CompanyInputs, in);
    QFETCH(QStringList, figures);
    QFETCH(QString, note);
    const CompanyRate r = calc::Betriebsstundensatz(in);
    const QStringList shown{money(r.mittellohn),   money(r.lohnnebenkosten), money(r.gemeinkosten),
                            money(r.selbstkosten), money(r.gewinn),          money(r.netto),
                            money(r.umsatzsteuer), money(r.brutto)};
    QCOMPARE(shown, figures);
    if (note.isEmpty()) {
        QVERIFY(r.notes.empty());
    } else {
        QStringList notes;
        for (const std::string &n : r.notes)
            notes << QString::fromStdString(n);
        QVERIFY2(notes.join('|').contains(note), qPrintable(notes.join('|')));
    }
}

void TestCompanyRate::sums_and_surcharge()
{
    const CompanyRate r = calc::Betriebsstundensatz(leaflet());
    QCOMPARE(r.mitarbeiter, 5);
    QCOMPARE(money(r.lohnsumme), QString("141.960,00"));
    QCOMPARE(money(r.bezahlteStunden), QString("10.140,00"));
    QCOMPARE(money(r.verrechenbareStunden), QString("7.250,00"));
    QCOMPARE(money(r.lohnnebenkostenProzent), QString("26,00"));
    QCOMPARE(money(r.tariflicheLeistungen), QString("8.900,00"));
    QCOMPARE(money(r.lohnkostenJahr), QString("187.769,60"));
    QCOMPARE(money(r.lohnkostenStunde), QString("25,90"));
    QCOMPARE(money(r.gemeinkostenJahr), QString("126.150,00"));
    // 126.150 / 187.769,60 = 67,183… %
    QCOMPARE(money(r.gemeinkostenzuschlag), QString("67,18"));
    // the bar's shares of 45,50: 30,8 + 26,2 + 38,2 + 4,8
    QCOMPARE(r.anteile[0], 30.8);
    QCOMPARE(r.anteile[1], 26.2);
    QCOMPARE(r.anteile[2], 38.2);
    QCOMPARE(r.anteile[3], 4.8);
}

void TestCompanyRate::incomplete_employee_is_left_out()
{
    CompanyInputs in = stuttgart();
    EmployeeFigures missing = employee(3000, 40, 0);
    missing.complete = false;
    in.employees.push_back(missing);
    const CompanyRate r = calc::Betriebsstundensatz(in);
    QCOMPARE(r.mitarbeiter, 1);
    QCOMPARE(money(r.netto), QString("44,00"));
}

void TestCompanyRate::employee_figures_data()
{
    QTest::addColumn<QString>("brutto");
    QTest::addColumn<QString>("wochenstunden");
    QTest::addColumn<DowntimeInputs>("downtime");
    QTest::addColumn<double>("bezahlt");
    QTest::addColumn<double>("verrechenbar");
    QTest::addColumn<QString>("note");

    DowntimeInputs fullTime;
    fullTime.wochenstunden = "40,00";
    fullTime.arbeitstage = "5,00";
    fullTime.urlaubstage = "30,0";
    fullTime.verrechnet = "40,0";
    // 2.080 hours less 30 days of 8 hours, all billed
    QTest::newRow("40 hours, 30 days of vacation: 1.840 billable")
        << "3.000,00"
        << "40,00" << fullTime << 2080.0 << 1840.0 << QString();

    DowntimeInputs halfBilled = fullTime;
    halfBilled.verrechnet = "20,0";
    QTest::newRow("half the hours billed: 920")
        << "3.000,00"
        << "40,00" << halfBilled << 2080.0 << 920.0 << QString();
    QTest::newRow("no gross wage") << "0,00"
                                   << "40,00" << fullTime << 2080.0 << 1840.0
                                   << "Nicht in den Summen: es fehlen Bruttolohn "
                                      "(Stundenlohnberechnung).";
    QTest::newRow("empty pages name all three")
        << ""
        << "" << DowntimeInputs{} << 0.0 << 0.0
        << "Nicht in den Summen: es fehlen Bruttolohn (Stundenlohnberechnung), Wochenstunden "
           "(Stundenlohnberechnung), verrechenbare Stunden (Ausfallfaktoren).";
}

void TestCompanyRate::employee_figures()
{
    QFETCH(QString, brutto);
    QFETCH(QString, wochenstunden);
    QFETCH(DowntimeInputs, downtime);
    QFETCH(double, bezahlt);
    QFETCH(double, verrechenbar);
    QFETCH(QString, note);
    const EmployeeFigures f =
        calc::Mitarbeiterzahlen(brutto.toStdString(), wochenstunden.toStdString(), downtime);
    QCOMPARE(f.bezahlteStunden, bezahlt);
    QCOMPARE(f.verrechenbareStunden, verrechenbar);
    QCOMPARE(QString::fromStdString(f.note), note);
    QCOMPARE(f.complete, note.isEmpty());
}

QTEST_APPLESS_MAIN(TestCompanyRate)
#include "test_companyrate.moc"
