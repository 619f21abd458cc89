#pragma once

#include "core/pagecontent.h"

#include <QList>
#include <QString>

// The page "Betrieb" described as data: each number field's name, label, kind and tooltip, the
// sections and the check box. The page builds its controls from it, and the content of a page
// whose inside is not built yet is made from it, so both read alike to a document.
struct CompanyField
{
    QString name;
    QString label;
    bool money = false;
    QString hint;
};

struct CompanySection
{
    QString name;
    QString caption;
};

namespace companyfields {

// The inputs in the order of the page's content value (its Tab order).
const QList<CompanyField> &inputs();
// The results in the order of the page's content value.
const QList<CompanyField> &results();
// The input or result of that name.
const CompanyField &field(QStringView name);
const QList<CompanySection> &sections();

inline constexpr char16_t kKleinunternehmerName[] = u"cb_BTR_Kleinunternehmer";
inline constexpr char16_t kKleinunternehmerText[] = u"Kleinunternehmer (§ 19 UStG)";

// The cost lines the chambers' schemes start with, at 0,00.
const QStringList &startCostLines();
// One cost line as the page's content holds it.
ContentItems costRow(const QString &name, const QString &amount);

// The inputs and cost lines of the page as it starts: every figure 0, the sections open, no
// Kleinunternehmer, the chambers' lines. Results and hints are the page's to work out.
PageContent startContent();

} // namespace companyfields
