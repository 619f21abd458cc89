/*
 * Builds the SheetContent for the company page from its PageContent. Typed numbers and checkboxes
 * become the inputs table, and each cost row becomes a name with a yearly amount. Each result
 * listed in kDefinitions that the page holds becomes a row with its formula text. The page's hints
 * follow unchanged, and barPicture paints the netto hour split through RatePicture into an image
 * that the sheet prints at half size.
 */
#include "ui/print/companysheet.h"

#include "calc/numbers.h"
#include "ui/pages/ratebar.h"

#include <QPainter>

namespace {

// Pairs the name of a result item with the German text that explains how it is computed.
struct Definition
{
    const char *name;
    const char *formula;
};

// Each result of the page with how it comes about, in the page's order.
constexpr Definition kDefinitions[] = {
    {"le_BTR_Lohnsumme", "Summe der Bruttolöhne pro Monat × 12"},
    {"le_BTR_Lohnnebenkosten_Prozent", "Sozialversicherung + U1 + U2 + U3 + Berufsgenossenschaft"},
    {"le_BTR_bezahlte_Stunden", "Summe der Wochenstunden × 52"},
    {"le_BTR_verrechenbare_Stunden",
     "Summe der verrechenbaren Stunden der Mitarbeiter + die des Inhabers"},
    {"le_BTR_Mittellohn", "Lohnsumme ÷ bezahlte Stunden"},
    {"le_BTR_Lohnnebenkosten", "(Lohnsumme × (1 + Lohnnebenkosten-% ÷ 100) + tarifliche "
                               "Leistungen) ÷ verrechenbare Stunden − Mittellohn"},
    {"le_BTR_Gemeinkosten", "(Summe der Gemeinkosten + Unternehmerlohn) ÷ verrechenbare Stunden"},
    {"le_BTR_Gemeinkostenzuschlag",
     "(Summe der Gemeinkosten + Unternehmerlohn) ÷ (Lohnsumme × (1 + Lohnnebenkosten-% ÷ 100) + "
     "tarifliche Leistungen) × 100"},
    {"le_BTR_Selbstkosten", "Mittellohn + Lohnnebenkosten + Gemeinkosten je Stunde"},
    {"le_BTR_Gewinn", "Selbstkosten × Wagnis und Gewinn ÷ 100"},
    {"le_BTR_Netto", "Selbstkosten + Gewinn"},
    {"le_BTR_Umsatzsteuer", "netto × 19 ÷ 100; keine für Kleinunternehmer"},
    {"le_BTR_Brutto", "netto + Umsatzsteuer"},
};

// Reads a result as a number from its shown text through calc::f_Zahl, so the bar uses the figures
// the page displays.
double valueOf(const PageContent &page, const char *name)
{
    return calc::f_Zahl(page.value(QString::fromLatin1(name)).toStdString());
}

QImage barPicture(const PageContent &page)
{
    RateSplit split;
    const char *parts[] = {"le_BTR_Mittellohn", "le_BTR_Lohnnebenkosten", "le_BTR_Gemeinkosten",
                           "le_BTR_Gewinn"};
    const double netto = valueOf(page, "le_BTR_Netto");
    for (int i = 0; i < 4; ++i) {
        split.euro[i] = valueOf(page, parts[i]);
        // Each share is its euro value as a percentage of the netto rate: a Mittellohn of 20 with
        // a netto of 50 gives 40 before calc::asShown. A netto of 0 sets every share to 0 rather
        // than dividing by zero.
        split.percent[i] = netto != 0 ? calc::asShown(split.euro[i] / netto * 100, 1) : 0;
    }
    // twice the size it is shown at, so the print stays sharp
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    // The height follows the line height of the 24-pixel font, plus a 2-pixel white border above
    // and below, which matches the inset rectangle painted into below.
    const int height = RatePicture::heightFor(QFontMetrics(font).height()) + 4;
    QImage image(1200, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    RatePicture::paint(painter, QRect(2, 2, image.width() - 4, height - 4), split);
    return image;
}

} // namespace

namespace CompanySheet {

SheetContent content(const PageContent &page)
{
    SheetContent sheet;
    sheet.pageName = QStringLiteral("Betrieb");

    SheetSection inputs{QStringLiteral("Eingaben"), {}, {}};
    for (const ContentItem &item : page.inputs) {
        // Only numbers and checkboxes become input rows; items of any other kind are left out. A
        // check counts as "ja" only when its value is exactly "1".
        if (item.kind == ContentKind::Number)
            inputs.rows.append({item.label, {item.value}, QString(), false});
        else if (item.kind == ContentKind::Check)
            inputs.rows.append(
                {item.label,
                 {item.value == QLatin1String("1") ? QStringLiteral("ja") : QStringLiteral("nein")},
                 QString(),
                 false});
    }
    // Each of the three sections is added even when it has no rows, so its caption and header
    // still print.
    sheet.sections.append(inputs);

    SheetSection costs{QStringLiteral("Gemeinkosten pro Jahr"), {QStringLiteral("€ pro Jahr")}, {}};
    for (const ContentItems &row : page.rows) {
        QString name;
        QString amount;
        for (const ContentItem &item : row) {
            // The row's text item names the cost and any other item gives the amount; when a row
            // has several items of one kind, the last one wins.
            if (item.kind == ContentKind::Text)
                name = item.value;
            else
                amount = item.value;
        }
        // The empty formula marks each cost as typed, so the cell shows "Eingabe".
        costs.rows.append({name, {amount}, QString(), false});
    }
    sheet.sections.append(costs);

    SheetSection results{QStringLiteral("Ergebnis"), {}, {}};
    // Rows follow the order of kDefinitions, not the page's order, and a name the page does not
    // hold is skipped.
    for (const Definition &d : kDefinitions) {
        if (const ContentItem *item = page.find(QString::fromLatin1(d.name)))
            results.rows.append({item->label, {item->value}, QString::fromUtf8(d.formula), true});
    }
    sheet.sections.append(results);

    for (const ContentItem &hint : page.hints)
        sheet.hints << hint.value;
    // barPicture always returns a 1200-pixel image, so the bar and its caption always follow the
    // sections.
    sheet.picture = barPicture(page);
    sheet.pictureCaption = QStringLiteral("So teilt sich die Stunde netto auf");
    return sheet;
}

} // namespace CompanySheet
