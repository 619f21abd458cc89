/*
 * Builds the SheetContent for the downtime, hourly rate and vacation pages from their PageContent.
 * Each builder wraps the content in a ContentReader and asks for items by the page's own names.
 * input and result add a row only when the item exists, so a page that lacks an item prints a
 * shorter table. Optional sections are left out through holdsValue when none of their values is
 * above 0, while the result sections always print. Labels come from the page, except in the few
 * places where the sheet supplies its own wording.
 */
#include "ui/print/pagesheets.h"

#include "calc/numbers.h"
#include "ui/pages/adoptedcalendar.h"

#include <QDate>

namespace {

// The items of a page's content, by the names the page gives them; an item the content does
// not hold is left out.
class ContentReader
{
public:
    // Only a reference is kept, so the PageContent must outlive the reader; each builder makes one
    // for the length of its call.
    explicit ContentReader(const PageContent &content) : m_content(content) {}

    const ContentItem *item(const char *name) const
    {
        return m_content.find(QString::fromLatin1(name));
    }

    QString value(const char *name) const { return m_content.value(QString::fromLatin1(name)); }

    // Gives an empty label for a missing item, so a section built from it gets an empty caption
    // rather than failing.
    QString labelOf(const char *name) const
    {
        const ContentItem *i = item(name);
        return i ? i->label : QString();
    }

    // True when any named item exists and its shown text reads through calc::f_Zahl as more than
    // 0. Zero, negative values and missing items all count as no value, and an empty list gives
    // false.
    bool holdsValue(std::initializer_list<const char *> names) const
    {
        for (const char *name : names) {
            if (const ContentItem *i = item(name); i && calc::f_Zahl(i->value.toStdString()) > 0)
                return true;
        }
        return false;
    }

    // An input row; nothing when the content has no such item.
    void input(QList<SheetRow> &rows, const char *name) const
    {
        // The empty formula makes the explanation cell read "Eingabe".
        if (const ContentItem *i = item(name))
            rows.append({i->label, {i->value}, QString(), false});
    }

    void result(QList<SheetRow> &rows, const char *name, const QString &formula) const
    {
        // Works like input, but the row is bold and carries the formula in the explanation column.
        if (const ContentItem *i = item(name))
            rows.append({i->label, {i->value}, formula, true});
    }

    // The hints as shown, in the page's order.
    QStringList hints() const
    {
        QStringList texts;
        for (const ContentItem &hint : m_content.hints)
            texts << hint.value;
        return texts;
    }

private:
    const PageContent &m_content;
};

} // namespace

namespace PageSheets {

SheetContent downtime(const PageContent &page)
{
    const ContentReader p(page);
    SheetContent sheet;
    sheet.pageName = QStringLiteral("Ausfallfaktoren");

    // The working time section is always printed, whatever its values.
    SheetSection arbeitszeit{p.labelOf("gb_GKF_Arbeitszeit"), {}, {}};
    p.input(arbeitszeit.rows, "le_GKF_Wochenstunden");
    p.input(arbeitszeit.rows, "le_GKF_Arbeitstage");
    p.result(arbeitszeit.rows, "le_GKF_Stunden_Tag",
             QStringLiteral("Stunden pro Woche geteilt durch Arbeitstage pro Woche"));
    sheet.sections << arbeitszeit;

    // Vacation and sick days print only when at least one of them is above 0; the school block
    // below follows the same rule.
    if (p.holdsValue({"le_GKF_Urlaubstage", "le_GKF_Krank"})) {
        SheetSection urlaub{p.labelOf("gb_GKF_Urlaub"), {}, {}};
        p.input(urlaub.rows, "le_GKF_Urlaubstage");
        p.input(urlaub.rows, "le_GKF_Krank");
        sheet.sections << urlaub;
    }
    if (p.holdsValue({"le_GKF_Schulwochen", "le_GKF_Schultage"})) {
        SheetSection schule{p.labelOf("gb_GKF_Schule"), {}, {}};
        p.input(schule.rows, "le_GKF_Schulwochen");
        p.input(schule.rows, "le_GKF_Schultage");
        sheet.sections << schule;
    }
    const QString stateText = p.value("cb_GKF_Bundesland").trimmed();
    const std::optional<AdoptedCalendar> calendar = AdoptedCalendar::fromItems(page.calendar);
    // Holidays print when a state is chosen or a count above 0 was entered. The holiday hours
    // result is built inside this block, so without either condition it is not printed.
    if (!stateText.isEmpty() || p.holdsValue({"le_GKF_Feiertage"})) {
        SheetSection feiertage{p.labelOf("gb_GKF_Feiertage"), {}, {}};
        // the list's state with what the calendar counts for it; left out where the adopted
        // calendar names the same state
        if (!stateText.isEmpty() && !(calendar && calendar->state == stateText)) {
            // With a counted number the note reads "Eingabe; " followed by that number; without
            // one the note stays empty and the cell shows "Eingabe".
            QString note;
            if (const QString counted = p.value("l_GKF_Kalenderzahl"); !counted.isEmpty())
                note = QStringLiteral("Eingabe; ") + counted;
            feiertage.rows.append({p.labelOf("cb_GKF_Bundesland"), {stateText}, note, false});
        }
        // When a calendar was adopted, the count is explained by the calendar's description;
        // without a calendar it is a plain input row.
        if (const ContentItem *count = p.item("le_GKF_Feiertage"); count && calendar)
            feiertage.rows.append(
                {count->label,
                 {count->value},
                 QStringLiteral("aus dem Feiertagskalender: ") + calendar->description(),
                 false});
        else
            p.input(feiertage.rows, "le_GKF_Feiertage");
        p.result(feiertage.rows, "le_GKF_Feiertage_Stunden",
                 QStringLiteral("Feiertage mal Stunden pro Tag"));
        sheet.sections << feiertage;
    }

    // The result section is always added; rows for missing items simply do not appear.
    SheetSection ergebnis{p.labelOf("gb_GKF_Ergebnis"), {}, {}};
    p.result(ergebnis.rows, "le_GKF_Gesamtstunden",
             QStringLiteral("Stunden pro Woche mal 52 Wochen: alle bezahlten Stunden des Jahres"));
    p.result(ergebnis.rows, "le_GKF_Produktiv_Urlaub",
             QStringLiteral("Gesamtstunden pro Jahr, davon abgezogen: Stunden pro Tag mal "
                            "Urlaubstage, Stunden pro Tag mal Krankheitstage, Schulwochen mal "
                            "Stunden pro Woche, Schultage mal Stunden pro Tag und die "
                            "Feiertagsstunden"));
    // The billed hours are typed, so they sit among the results as a plain input row that is not
    // bold.
    p.input(ergebnis.rows, "le_GKF_verrechnet");
    p.result(ergebnis.rows, "le_GKF_Produktivverhaeltnis",
             QStringLiteral("verrechnete Stunden mal 100 geteilt durch Stunden pro Woche"));
    p.result(ergebnis.rows, "le_GKF_Produktivstunden",
             QStringLiteral("Produktivstunden mal Produktivverhältnis geteilt durch 100"));
    p.result(ergebnis.rows, "le_GKF_Ausfallfaktor",
             QStringLiteral("100 minus verrechenbare Stunden mal 100 geteilt durch "
                            "Gesamtstunden; solange keine Stunden verrechenbar sind, 100 minus "
                            "Produktivstunden mal 100 geteilt durch Gesamtstunden"));
    p.result(ergebnis.rows, "le_GKF_Unproduktivstunden",
             QStringLiteral("Produktivstunden minus verrechenbare Stunden"));
    p.result(ergebnis.rows, "le_GKF_Zuschlag",
             QStringLiteral("Ausfallfaktor mal 100 geteilt durch (100 minus Ausfallfaktor), "
                            "mit dem Ausfallfaktor vor dem Runden; das ist Gesamtstunden geteilt "
                            "durch verrechenbare Stunden, minus 1, in Prozent: der Ausfallfaktor "
                            "umgerechnet in den Zuschlag, den die verrechenbaren Stunden tragen "
                            "müssen"));
    sheet.sections << ergebnis;
    return sheet;
}

SheetContent hourlyRate(const PageContent &page)
{
    const ContentReader p(page);
    SheetContent sheet;
    sheet.pageName = QStringLiteral("Stundenlohnberechnung");

    // The wage block always prints, under the sheet's own caption rather than a page label.
    SheetSection lohn{QStringLiteral("Stundenlohn"), {}, {}};
    p.input(lohn.rows, "le_SLB_Bruttolohn");
    p.input(lohn.rows, "le_SLB_Wochenstunden");
    p.result(lohn.rows, "le_SLB_Stundenlohn",
             QStringLiteral("Bruttolohn geteilt durch die Arbeitsstunden eines Monats "
                            "(Wochenarbeitsstunden mal 52 Wochen geteilt durch 12 Monate)"));
    // a trainee's boxes, which decide the hint under the wage
    if (p.value("cb_SLB_Azubi") == QLatin1String("1")) {
        // Any value other than "1" reads as "nein".
        const auto yesNo = [&](const char *name) {
            return p.value(name) == QLatin1String("1") ? QStringLiteral("ja")
                                                       : QStringLiteral("nein");
        };
        // Inside this branch the trainee box is always "1", so this row always shows "ja".
        lohn.rows.append({p.labelOf("cb_SLB_Azubi"), {yesNo("cb_SLB_Azubi")}, QString(), false});
        p.input(lohn.rows, "sb_SLB_Ausbildungsjahr");
        p.input(lohn.rows, "sb_SLB_Ausbildungsbeginn");
        lohn.rows.append({p.labelOf("cb_SLB_Tarif"), {yesNo("cb_SLB_Tarif")}, QString(), false});
    }
    sheet.sections << lohn;

    // the column heads as the page shows them, and only the rows that hold a value
    SheetSection zuschlaege{
        QStringLiteral("Zuschläge"), {QStringLiteral("Euro"), QStringLiteral("%")}, {}};
    // For "Ausfall" the pair is le_SLB_Ausfall_E and le_SLB_Ausfall_P. A row is skipped when
    // either item is missing or neither holds a value above 0.
    for (const char *row : {"Ausfall", "Sozial", "Sach", "Gewinn"}) {
        const QByteArray base = QByteArrayLiteral("le_SLB_") + row;
        const QByteArray euroName = base + "_E";
        const QByteArray prozentName = base + "_P";
        const ContentItem *euro = p.item(euroName.constData());
        const ContentItem *prozent = p.item(prozentName.constData());
        if (!euro || !prozent || !p.holdsValue({euroName.constData(), prozentName.constData()}))
            continue;
        // a percentage its check refused does not count until it is corrected
        const QByteArray refusedName = prozentName + ".refused";
        // Only whether an item with the ".refused" suffix exists matters, not its value; without
        // one the note stays empty and the cell shows "Eingabe".
        const QString note = p.item(refusedName.constData())
                                 ? QStringLiteral("Eingabe; der Prozentsatz ist unmöglich und "
                                                  "nicht berücksichtigt")
                                 : QString();
        // our own words: the page's caption "Wagnis & Gewinn" in full
        QString label = euro->label;
        label.replace(QStringLiteral(" & "), QStringLiteral(" und "));
        // Two values per row, matching the heads "Euro" and "%"; with two heads each value column
        // gets 11% of the table width.
        zuschlaege.rows.append({label, {euro->value, prozent->value}, note, false});
    }
    // When no surcharge row remains, the whole section is left out.
    if (!zuschlaege.rows.isEmpty())
        sheet.sections << zuschlaege;

    // The rate section is always added, even when the page holds no such result, in which case
    // only its header prints.
    SheetSection satz{QStringLiteral("Verrechnungssatz"), {}, {}};
    p.result(satz.rows, "le_SLB_Verrechnungssatz",
             QStringLiteral("Stundenlohn plus alle Euro-Beträge plus für jeden Prozentsatz "
                            "Stundenlohn mal Prozentsatz geteilt durch 100; jeder Prozentsatz "
                            "bezieht sich allein auf den Stundenlohn"));
    sheet.sections << satz;

    // The hints are copied in the page's order.
    sheet.hints = p.hints();
    return sheet;
}

SheetContent vacation(const PageContent &page)
{
    const ContentReader p(page);
    SheetContent sheet;
    sheet.pageName = QStringLiteral("Urlaub");

    SheetSection eingaben{QStringLiteral("Zeitraum und Arbeitstage"), {}, {}};
    p.input(eingaben.rows, "le_U_Standard");
    p.input(eingaben.rows, "le_U_SollTage");
    p.input(eingaben.rows, "le_U_IstTage_MA");
    // Each date is stored in ISO form and reformatted to dd.MM.yyyy; a value that is not a valid
    // ISO date prints as an empty cell.
    for (const char *name : {"dtp_U_Start", "dtp_U_beschaeftigt_bis"}) {
        // the date as the page shows it
        if (const ContentItem *date = p.item(name))
            eingaben.rows.append({date->label,
                                  {QDate::fromString(date->value, Qt::ISODate)
                                       .toString(QStringLiteral("dd.MM.yyyy"))},
                                  QString(),
                                  false});
    }
    // our own words for the box "Schwerbehinter nach §208"
    if (const ContentItem *schwerb = p.item("cb_U_Schwerb"))
        eingaben.rows.append(
            {QStringLiteral("schwerbehindert (§ 208 SGB IX)"),
             {schwerb->value == QLatin1String("1") ? QStringLiteral("ja") : QStringLiteral("nein")},
             QString(),
             false});
    // All inputs share one section, which is printed even when the page holds none of them.
    sheet.sections << eingaben;

    SheetSection ergebnis{QStringLiteral("Ergebnis"), {}, {}};
    // The month count is a result, so it prints bold with its counting rule beside it.
    p.result(ergebnis.rows, "le_U_Monate",
             QStringLiteral("die Monate von „eingestellt am“ bis „beschäftigt bis“, über die "
                            "Jahre gezählt (12 je Jahr Unterschied plus der Unterschied der "
                            "Monate), höchstens 12 und mindestens 0: der erste Monat zählt bei "
                            "einem Beginn bis zum 14., der letzte bei einer Beschäftigung "
                            "mindestens bis zum 15."));
    // both fields carry the page's label "Urlaubsanspruch"; the sheet tells them apart
    const auto entitlement = [&](const char *name, const QString &label, const QString &formula) {
        // A missing item adds no row; a present one gets the label passed in here instead of the
        // page's label.
        if (const ContentItem *i = p.item(name))
            ergebnis.rows.append({label, {i->value}, formula, true});
    };
    entitlement("le_U_Anspruch", QStringLiteral("Urlaubsanspruch des Zeitraums"),
                QStringLiteral("Urlaub (Standard) geteilt durch Arbeitstage/Woche mal "
                               "Arbeitstage (MA), dies mal Monate geteilt durch 12; für "
                               "schwerbehinderte Menschen (§ 208 SGB IX) 5 Tage dazu; nach "
                               "jedem Schritt auf zwei Nachkommastellen gerundet"));
    entitlement("le_U_Summe", QStringLiteral("Urlaubsanspruch gesamt"),
                QStringLiteral("Summe der Zeiträume, die mit dem Plus-Knopf addiert wurden"));
    sheet.sections << ergebnis;

    sheet.hints = p.hints();
    return sheet;
}

} // namespace PageSheets
