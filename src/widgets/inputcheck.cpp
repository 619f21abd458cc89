/*
 * Checks a number field's value against two thresholds and shows the outcome: a warning balloon,
 * an error balloon with the focus sent back to the field, or a green border with the balloon
 * removed. Both public checks skip everything while the page-change box is ticked and differ only
 * in how the text is read.
 */
#include "widgets/inputcheck.h"

#include "widgets/balloon.h"
#include "widgets/look.h"
#include "widgets/numberedit.h"

#include <QCheckBox>

void InputCheck::setStyles(const BalloonStyle *warning, const BalloonStyle *error)
{
    m_warning = warning;
    m_error = error;
}

bool InputCheck::p_Eingabe_Prüfen(NumberEdit *kEdit, double doFraglich, double doUnmöglich) const
{
    // A ticked flag reports false like an impossible value, with no balloon or border change.
    if (m_flag && m_flag->isChecked())
        return false;
    return checkValue(kEdit, kEdit->strict(), doFraglich, doUnmöglich);
}

bool InputCheck::checkAmount(NumberEdit *kEdit, double doFraglich, double doUnmöglich) const
{
    if (m_flag && m_flag->isChecked())
        return false;
    return checkValue(kEdit, kEdit->lenient(), doFraglich, doUnmöglich);
}

bool InputCheck::checkValue(NumberEdit *kEdit, double v, double doFraglich,
                            double doUnmöglich) const
{
    // the container's styles once it is set up; the same definitions before that
    static const BalloonStyle fallbackWarning(BalloonStyle::Kind::Warnung);
    static const BalloonStyle fallbackError(BalloonStyle::Kind::Error);
    // With doFraglich 100 and doUnmöglich 1000: 99 passes, 100 and 999 are questionable, 1000 and
    // above impossible.
    const bool questionable = v >= doFraglich && v < doUnmöglich;
    const bool impossible = v >= doUnmöglich;
    if (questionable)
        BalloonService::show(kEdit, QStringLiteral("Wirklich?"),
                             m_warning ? *m_warning : fallbackWarning);
    if (impossible)
        BalloonService::show(kEdit, QStringLiteral("Unmöglich?"),
                             m_error ? *m_error : fallbackError);
    if (!questionable && !impossible) {
        BalloonService::remove(kEdit);
        kEdit->setBorderColor(look::green);
        return true;
    }
    if (questionable)
        return true;
    kEdit->setFocus(Qt::OtherFocusReason);
    return false;
}
