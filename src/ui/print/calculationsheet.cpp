/*
 * Turns a SheetContent into one HTML text document and puts it on paged devices. html() builds the
 * markup: the title, a date and version line, one table per section from sectionHtml, an optional
 * picture and the hints. fillDocument loads that markup into a QTextDocument and registers the
 * picture as a resource under kPictureName. print lays the document out on any paged device.
 * writePdf points a QPdfWriter at a QSaveFile, so the target is replaced only when the commit
 * succeeds. Every text taken from the content passes through esc before it enters the markup.
 */
#include "ui/print/calculationsheet.h"

#include "core/fileerror.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>
#include <cerrno>

namespace {

// Shared by the img tag in html() and the resource that fillDocument adds; the two must match, or
// the picture is not found.
const QString kPictureName = QStringLiteral("tarvolo-picture.png");

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

QString failureMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString sectionHtml(const SheetSection &section)
{
    // A section without heads still gets one value column headed "Wert", so each row has at least
    // one value cell.
    const QStringList heads =
        section.valueHeads.isEmpty() ? QStringList{QStringLiteral("Wert")} : section.valueHeads;
    QString html = QStringLiteral("<h2>%1</h2>").arg(esc(section.caption));
    html += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                           "cellpadding=\"3\" style=\"border-collapse: collapse; "
                           "border-color: #000000;\">");
    // the label on one line, a date whole in its value cell, the words take the rest
    const int valueWidth = heads.size() > 1 ? 11 : 14;
    // The label column takes 42% and each value column 11% when there are several heads, 14% for
    // one; the explanation column takes the rest: with two heads 36%, with one head 44%.
    html += QStringLiteral("<tr><th width=\"42%\" align=\"left\" bgcolor=\"#d9d9d9\">Angabe</th>");
    for (const QString &head : heads)
        html += QStringLiteral("<th width=\"%1%\" align=\"right\" bgcolor=\"#d9d9d9\">%2</th>")
                    .arg(valueWidth)
                    .arg(esc(head));
    html += QStringLiteral("<th align=\"left\" bgcolor=\"#d9d9d9\">So entsteht der Wert</th></tr>");
    for (const SheetRow &row : section.rows) {
        html += QStringLiteral("<tr><td>%1</td>").arg(esc(row.label));
        for (int i = 0; i < heads.size(); ++i) {
            // A row with fewer values than heads gets empty cells, since QList::value returns an
            // empty string past the end.
            const QString value = esc(row.values.value(i));
            html += row.result ? QStringLiteral("<td align=\"right\"><b>%1</b></td>").arg(value)
                               : QStringLiteral("<td align=\"right\">%1</td>").arg(value);
        }
        // A result always shows its formula, even an empty one; an input shows its formula as a
        // source note, or the word "Eingabe" when it has none.
        html += QStringLiteral("<td>%1</td></tr>")
                    .arg(row.result || !row.formula.isEmpty() ? esc(row.formula)
                                                              : QStringLiteral("Eingabe"));
    }
    html += QStringLiteral("</table>");
    return html;
}

} // namespace

CalculationSheet::CalculationSheet(SheetContent content, QDate date, QString versionText)
    : m_content(std::move(content)), m_date(date), m_versionText(std::move(versionText))
{
}

QString CalculationSheet::title() const
{
    // Gives for example "Tarvolo – Betrieb"; the dash and the employee are added only when an
    // employee is named.
    QString title = QStringLiteral("Tarvolo – ") + m_content.pageName;
    if (!m_content.employee.isEmpty())
        title += QStringLiteral(" – ") + m_content.employee;
    return title;
}

QString CalculationSheet::pdfFileName() const
{
    // The date is in year-month-day order; the page name goes in exactly as given.
    return QStringLiteral("Tarvolo_%1_%2.pdf")
        .arg(m_content.pageName, m_date.toString(QStringLiteral("yyyy-MM-dd")));
}

QString CalculationSheet::html() const
{
    QString html = QStringLiteral("<html><head><style>"
                                  "h1 { font-size: 15pt; margin-bottom: 2pt; }"
                                  "h2 { font-size: 10.5pt; margin-top: 10pt; margin-bottom: 3pt; }"
                                  "th { font-weight: bold; }"
                                  "</style></head><body>");
    html += QStringLiteral("<h1>%1</h1>").arg(esc(title()));
    QString line = QStringLiteral("Kalkulationsblatt · Datum: ") +
                   m_date.toString(QStringLiteral("dd.MM.yyyy"));
    if (!m_versionText.isEmpty())
        line += QStringLiteral(" · ") + m_versionText;
    html += QStringLiteral("<p>%1</p>").arg(esc(line));
    for (const SheetSection &section : m_content.sections)
        html += sectionHtml(section);
    // Printed at half its pixel width, so the company sheet's 1200-pixel bar takes a width of 600.
    if (!m_content.picture.isNull())
        html += QStringLiteral("<h2>%1</h2><p><img src=\"%2\" width=\"%3\"></p>")
                    .arg(esc(m_content.pictureCaption), kPictureName)
                    .arg(m_content.picture.width() / 2);
    if (!m_content.hints.isEmpty()) {
        html += QStringLiteral("<h2>Hinweise</h2>");
        for (const QString &hint : m_content.hints)
            html += QStringLiteral("<p>%1</p>").arg(esc(hint));
    }
    html += QStringLiteral("</body></html>");
    return html;
}

void CalculationSheet::fillDocument(QTextDocument &document) const
{
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // Registered before setHtml so the img tag in html() finds the image under kPictureName.
    if (!m_content.picture.isNull())
        document.addResource(QTextDocument::ImageResource, QUrl(kPictureName), m_content.picture);
    document.setHtml(html());
    document.setMetaInformation(QTextDocument::DocumentTitle, title());
}

void CalculationSheet::print(QPagedPaintDevice *device) const
{
    // A fresh document for each call, so every preview repaint and every PDF lays the sheet out
    // anew.
    QTextDocument document;
    fillDocument(document);
    document.print(device);
}

bool CalculationSheet::writePdf(const QString &path, QString *message) const
{
    // written beside the target and renamed at the end: a failure leaves an older file as it was
    QSaveFile file(path);
    // errno is cleared before each file step so that fileErrorReason gets only the value that this
    // step set.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        // message may be null; then the false return is the only sign of the failure.
        if (message)
            *message = failureMessage(path, fileErrorReason(path, errno, file.errorString()));
        return false;
    }
    {
        // The writer lives in its own block so it is finished with the file before commit renames
        // the file into place.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(title());
        writer.setCreator(QStringLiteral("Tarvolo"));
        print(&writer);
    }
    errno = 0;
    // Same errno rule as for open: the reason reported is the one from the commit itself.
    if (!file.commit()) {
        if (message)
            *message = failureMessage(path, fileErrorReason(path, errno, file.errorString()));
        return false;
    }
    return true;
}
