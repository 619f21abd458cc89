#pragma once

#include "core/pagecontent.h"

class NumberEdit;
class QAbstractButton;
class QComboBox;
class QDateEdit;
class QLabel;
class QSpinBox;
class SectionBox;

// The items of a page's content, each made from its control as shown.
namespace contentitems {

// A label's text as shown: "&&" is one "&", a single "&" marks the mnemonic and goes.
QString withoutMnemonic(QString text);

ContentItem number(const NumberEdit *field, const QString &label);
ContentItem date(const QDateEdit *field, const QString &label);      // ISO date
ContentItem check(const QAbstractButton *box, const QString &label); // "1" or "0"
ContentItem choice(const QComboBox *box, const QString &label);      // the text as shown
ContentItem choice(const QSpinBox *box, const QString &label);       // the number as shown
ContentItem section(const SectionBox *box);                          // "1" when open; its caption
ContentItem text(const QLabel *line, const QString &label);          // the text as shown

// The items of the hint lines that say something, in the order given.
ContentItems hints(std::initializer_list<std::pair<const QLabel *, QString>> lines);

} // namespace contentitems
