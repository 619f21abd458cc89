/*
 * Turns a page's controls into content items, each holding the control's object name, a caption, a
 * kind and the value as the control shows it. The caption is passed in, except for sections, which
 * take their own title with the mnemonic stripped. hints() keeps only the label lines that have
 * text.
 */
#include "ui/pages/contentitems.h"

#include "widgets/numberedit.h"
#include "widgets/sectionbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QSpinBox>

namespace contentitems {

QString withoutMnemonic(QString text)
{
    // "&&" is parked as \x01 so that removing the single ampersands spares it, then it comes back
    // as one "&": "Urlaub && &Krank" becomes "Urlaub \x01 Krank", then "Urlaub & Krank".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

ContentItem number(const NumberEdit *field, const QString &label)
{
    return {field->objectName(), label, ContentKind::Number, field->text()};
}

ContentItem date(const QDateEdit *field, const QString &label)
{
    return {field->objectName(), label, ContentKind::Date, field->date().toString(Qt::ISODate)};
}

ContentItem check(const QAbstractButton *box, const QString &label)
{
    return {box->objectName(), label, ContentKind::Check,
            box->isChecked() ? QStringLiteral("1") : QStringLiteral("0")};
}

ContentItem choice(const QComboBox *box, const QString &label)
{
    return {box->objectName(), label, ContentKind::Choice, box->currentText()};
}

ContentItem choice(const QSpinBox *box, const QString &label)
{
    return {box->objectName(), label, ContentKind::Choice, box->text()};
}

ContentItem section(const SectionBox *box)
{
    const bool open = !box->isCollapsed();
    return {box->objectName(), withoutMnemonic(box->title()), ContentKind::Section,
            open ? QStringLiteral("1") : QStringLiteral("0")};
}

ContentItem text(const QLabel *line, const QString &label)
{
    return {line->objectName(), label, ContentKind::Text, line->text().trimmed()};
}

ContentItems hints(std::initializer_list<std::pair<const QLabel *, QString>> lines)
{
    ContentItems items;
    for (const auto &[line, label] : lines) {
        // A line of blanks counts as empty and gives no item.
        if (!line->text().trimmed().isEmpty())
            items << text(line, label);
    }
    return items;
}

} // namespace contentitems
