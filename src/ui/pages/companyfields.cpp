/*
 * Describes the page "Betrieb" as static tables: the input fields in Tab order, the result fields,
 * the five sections and the cost lines a page starts with, each built once on first call and
 * handed out by reference. field() looks a name up in both field tables, costRow gives one cost
 * line in the content's shape, and startContent puts the tables together into the content of an
 * untouched page. CompanyPage builds its controls from the same tables, so the start content and a
 * freshly built page's content agree.
 */
#include "ui/pages/companyfields.h"

#include "calc/numbers.h"

namespace companyfields {

namespace {

// Shared tooltip tails of the percentage fields and of the yearly Euro fields.
const QString kShare = QStringLiteral("in % der Lohnsumme");
const QString kPerYear = QStringLiteral("€ pro Jahr, für alle Mitarbeiter zusammen");

} // namespace

// The third member is money: true gives the field the money kind of text and edit, false the
// decimal kind. The order here is the order startContent writes the inputs in; le_BTR_Wagnis has
// an empty hint, so it gets no tooltip.
const QList<CompanyField> &inputs()
{
    static const QList<CompanyField> fields{
        {QStringLiteral("le_BTR_Inhaberstunden"),
         QStringLiteral("verrechenbare Stunden des Inhabers pro Jahr"), false,
         QStringLiteral("Wie viele Stunden im Jahr stellt der Inhaber selbst Kunden in "
                        "Rechnung?")},
        {QStringLiteral("le_BTR_Sozialversicherung"),
         QStringLiteral("Sozialversicherung (Arbeitgeberanteil) in %"), false,
         QStringLiteral("Kranken-, Renten-, Arbeitslosen- und Pflegeversicherung, ") + kShare},
        {QStringLiteral("le_BTR_Berufsgenossenschaft"), QStringLiteral("Berufsgenossenschaft in %"),
         false, kShare},
        {QStringLiteral("le_BTR_U1"), QStringLiteral("Umlage U1 in %"), false,
         QStringLiteral("Entgeltfortzahlung bei Krankheit, ") + kShare},
        {QStringLiteral("le_BTR_U2"), QStringLiteral("Umlage U2 in %"), false,
         QStringLiteral("Mutterschaft, ") + kShare},
        {QStringLiteral("le_BTR_U3"), QStringLiteral("Umlage U3 in %"), false,
         QStringLiteral("Insolvenzgeld, ") + kShare},
        {QStringLiteral("le_BTR_Urlaubsgeld"),
         QStringLiteral("Urlaubs- und Weihnachtsgeld pro Jahr"), true, kPerYear},
        {QStringLiteral("le_BTR_VL"), QStringLiteral("vermögenswirksame Leistungen pro Jahr"), true,
         kPerYear},
        {QStringLiteral("le_BTR_Altersversorgung"),
         QStringLiteral("betriebliche Altersversorgung pro Jahr"), true, kPerYear},
        {QStringLiteral("le_BTR_Unternehmerlohn"),
         QStringLiteral("kalkulatorischer Unternehmerlohn pro Jahr"), true,
         QStringLiteral("Was der Inhaber für seine Arbeit als Gehalt ansetzt, € pro Jahr")},
        {QStringLiteral("le_BTR_Wagnis"), QStringLiteral("Wagnis und Gewinn in % der Selbstkosten"),
         false, QString()},
    };
    return fields;
}

// CompanyPage::buildErgebnis pairs these by index with its own array of thirteen result fields, so
// adding, removing or moving a result here needs the same change there.
const QList<CompanyField> &results()
{
    static const QList<CompanyField> fields{
        {QStringLiteral("le_BTR_Lohnsumme"), QStringLiteral("Lohnsumme pro Jahr"), true,
         QStringLiteral("Summe der Bruttolöhne × 12")},
        {QStringLiteral("le_BTR_Lohnnebenkosten_Prozent"), QStringLiteral("Lohnnebenkosten in %"),
         false, QStringLiteral("Sozialversicherung + U1 + U2 + U3 + Berufsgenossenschaft")},
        {QStringLiteral("le_BTR_bezahlte_Stunden"), QStringLiteral("bezahlte Stunden pro Jahr"),
         true, QStringLiteral("Summe der Wochenstunden × 52")},
        {QStringLiteral("le_BTR_verrechenbare_Stunden"),
         QStringLiteral("verrechenbare Stunden pro Jahr"), true,
         QStringLiteral("Summe der verrechenbaren Stunden und die des Inhabers")},
        {QStringLiteral("le_BTR_Mittellohn"), QStringLiteral("Mittellohn"), true,
         QStringLiteral("Lohnsumme / bezahlte Stunden")},
        {QStringLiteral("le_BTR_Lohnnebenkosten"), QStringLiteral("Lohnnebenkosten je Stunde"),
         true,
         QStringLiteral("(Lohnsumme × (1 + Lohnnebenkosten-%) + tarifliche Leistungen) / "
                        "verrechenbare Stunden − Mittellohn")},
        {QStringLiteral("le_BTR_Gemeinkosten"), QStringLiteral("Gemeinkosten je Stunde"), true,
         QStringLiteral("(Gemeinkosten + Unternehmerlohn) / verrechenbare Stunden")},
        {QStringLiteral("le_BTR_Gemeinkostenzuschlag"), QStringLiteral("Gemeinkostenzuschlag in %"),
         false, QStringLiteral("(Gemeinkosten + Unternehmerlohn) / Lohnkosten × 100")},
        {QStringLiteral("le_BTR_Selbstkosten"), QStringLiteral("Selbstkosten je Stunde"), true,
         QStringLiteral("Mittellohn + Lohnnebenkosten + Gemeinkosten")},
        {QStringLiteral("le_BTR_Gewinn"), QStringLiteral("Gewinn je Stunde"), true,
         QStringLiteral("Selbstkosten × Wagnis und Gewinn / 100")},
        {QStringLiteral("le_BTR_Netto"), QStringLiteral("Stundenverrechnungssatz netto"), true,
         QStringLiteral("Selbstkosten + Gewinn")},
        {QStringLiteral("le_BTR_Umsatzsteuer"), QStringLiteral("Umsatzsteuer 19 %"), true,
         QString()},
        {QStringLiteral("le_BTR_Brutto"), QStringLiteral("Stundenverrechnungssatz brutto"), true,
         QStringLiteral("netto + Umsatzsteuer")},
    };
    return fields;
}

const CompanyField &field(QStringView name)
{
    // Inputs are searched before results. A name in neither table gives a default field with empty
    // label and hint and money false, which addField shows as a decimal field without tooltip.
    for (const QList<CompanyField> *list : {&inputs(), &results()}) {
        for (const CompanyField &f : *list) {
            if (f.name == name)
                return f;
        }
    }
    // A function-local static, so the returned reference stays valid like the table entries do.
    static const CompanyField none;
    return none;
}

// addSection takes each caption from here by name; startContent writes the sections in this order,
// all of them open.
const QList<CompanySection> &sections()
{
    static const QList<CompanySection> list{
        {QStringLiteral("gb_BTR_Mitarbeiter"), QStringLiteral("Produktive Mitarbeiter")},
        {QStringLiteral("gb_BTR_Lohnnebenkosten"), QStringLiteral("Lohnnebenkosten")},
        {QStringLiteral("gb_BTR_Gemeinkosten"), QStringLiteral("Gemeinkosten pro Jahr")},
        {QStringLiteral("gb_BTR_Gewinn"), QStringLiteral("Wagnis und Gewinn")},
        {QStringLiteral("gb_BTR_Ergebnis"), QStringLiteral("Ergebnis")},
    };
    return list;
}

const QStringList &startCostLines()
{
    static const QStringList names{
        QStringLiteral("Raumkosten"),
        QStringLiteral("Fahrzeuge"),
        QStringLiteral("Versicherungen und Beiträge"),
        QStringLiteral("Gehälter Büro und Verwaltung"),
        QStringLiteral("Abschreibungen"),
        QStringLiteral("Zinsen"),
        QStringLiteral("Werbung und Kommunikation"),
        QStringLiteral("Beratung"),
        QStringLiteral("Sonstiges"),
    };
    return names;
}

// Bezeichnung and Betrag are the item names that CompanyPage's inputsOf and restore look for; the
// amount stays text.
ContentItems costRow(const QString &name, const QString &amount)
{
    return {{QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung"), ContentKind::Text, name},
            {QStringLiteral("Betrag"), QStringLiteral("€ pro Jahr"), ContentKind::Number, amount}};
}

// ensureBuilt compares its kept content with this one to decide whether a freshly built page has
// to be restored, so the items must come out exactly as restore expects them.
PageContent startContent()
{
    PageContent c;
    c.page = QStringLiteral("betrieb");
    for (const CompanyField &f : inputs()) {
        // Zero in each field's own display form, the same text a built page shows for the
        // untouched field.
        const std::string zero =
            calc::shownText("0", 2, f.money ? calc::FieldKind::Money : calc::FieldKind::Decimal);
        c.inputs.append({f.name, f.label, ContentKind::Number, QString::fromStdString(zero)});
    }
    // The check box's value is "1" for checked and "0" for unchecked; inputsOf and restore read it
    // the same way.
    c.inputs.append({QString::fromUtf16(kKleinunternehmerName),
                     QString::fromUtf16(kKleinunternehmerText), ContentKind::Check,
                     QStringLiteral("0")});
    // Section value "1" means open, "0" collapsed.
    for (const CompanySection &s : sections())
        c.inputs.append({s.name, s.caption, ContentKind::Section, QStringLiteral("1")});
    // One zero text serves every cost line, all of which are money.
    const QString zero = QString::fromStdString(calc::shownText("0", 2, calc::FieldKind::Money));
    for (const QString &name : startCostLines())
        c.rows.append(costRow(name, zero));
    return c;
}

} // namespace companyfields
