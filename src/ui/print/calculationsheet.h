#pragma once

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QTextDocument;

// One line of a sheet: a label as the page shows it, the shown texts of its field(s), and for
// a result how it comes about, in words.
struct SheetRow
{
    QString label;
    QStringList values;
    QString formula; // for an input where it comes from or what the sheet must say about it; empty:
                     // typed ("Eingabe")
    bool result = false;
};

// A block of rows under a caption; valueHeads name the value columns (one column "Wert" when
// empty).
struct SheetSection
{
    QString caption;
    QStringList valueHeads;
    QList<SheetRow> rows;
};

// What one calculator page shows, ready to be put on paper.
struct SheetContent
{
    QString pageName; // "Ausfallfaktoren"
    QString employee; // the employee the page belongs to; empty: none named
    QList<SheetSection> sections;
    QStringList hints;
    // A picture below the sections (the company page's bar), with its caption; none when null.
    QImage picture;
    QString pictureCaption;
};

// The calculation sheet ("Kalkulationsblatt") of a page: title, date and program version, the
// page's sections as tables, its hints. German A4, black on white, laid out as a text document.
class CalculationSheet
{
public:
    CalculationSheet(SheetContent content, QDate date, QString versionText);

    const SheetContent &content() const { return m_content; }
    QString title() const;
    // "Tarvolo_Ausfallfaktoren_2026-12-11.pdf"
    QString pdfFileName() const;
    QString html() const;

    // Lays the sheet out on the device's pages (a printer or a PDF writer).
    void print(QPagedPaintDevice *device) const;
    // Writes the sheet as PDF. An existing file is replaced only once the new one is complete.
    // On failure returns false and, in message, the German text naming the file and the reason.
    bool writePdf(const QString &path, QString *message) const;

private:
    void fillDocument(QTextDocument &document) const;

    SheetContent m_content;
    QDate m_date;
    QString m_versionText;
};
