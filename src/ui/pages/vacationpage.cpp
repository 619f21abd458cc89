/*
 * Builds and runs the vacation page once OnDemandPage asks for it: three number inputs, a start
 * and an end date, a check box, and results for months, the period's entitlement and a running
 * sum. A date change counts the months, writes the year-end line and computes the entitlement with
 * its statutory-minimum hint, while leaving a number field only colours it. The plus button stores
 * the period shown in m_periods, updates the sum and moves the dates to the next period, which
 * recomputes through the same handlers. builtContent saves inputs, results, hints and periods, and
 * restoreBuilt replays each stored period through the controls and rebuilds the list.
 */
#include "ui/pages/vacationpage.h"

#include "calc/numbers.h"
#include "calc/statutoryvacation.h"
#include "calc/vacation.h"
#include "ui/pages/contentitems.h"
#include "ui/pages/datefield.h"
#include "ui/print/printbutton.h"
#include "widgets/accessibility.h"
#include "widgets/errorreport.h"
#include "widgets/icons.h"
#include "widgets/look.h"
#include "widgets/numberedit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

const QDate kInitialDate(2023, 3, 27);
const QString kShownDate = QStringLiteral("dd.MM.yyyy");
// Side of the picture and print buttons, and the minimum width of grid columns 1 and 3 that hold
// them.
constexpr int kSmallButton = 24;

calc::Date toCalc(const QDate &d)
{
    return {d.year(), d.month(), d.day()};
}

QDate toQDate(const calc::Date &d)
{
    return QDate(d.year, d.month, d.day);
}

// The field with its label above it; labels keeps the label's text for the field.
QLayout *labelled(QHash<const QWidget *, QString> &labels, const QString &text, QWidget *field,
                  bool navyLabel = true)
{
    // The caption as contentitems::withoutMnemonic returns it is what builtContent and shownPeriod
    // use as each item's label.
    labels.insert(field, contentitems::withoutMnemonic(text));
    auto *label = new QLabel(text);
    label->setBuddy(field);
    if (navyLabel)
        look::setTextColor(label, look::navy);
    auto *box = new QVBoxLayout;
    box->setSpacing(2);
    box->addWidget(label);
    box->addWidget(field);
    return box;
}

QToolButton *pictureButton(const QString &name, const QIcon &icon)
{
    auto *b = new QToolButton;
    b->setObjectName(name);
    b->setIcon(icon);
    b->setAutoRaise(true);
    // Tab passes these buttons by; they are left out of the page's Tab order too.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(kSmallButton, kSmallButton);
    return b;
}

NumberEdit *resultField(const QString &name)
{
    auto *e = new NumberEdit(name, 2, calc::FieldKind::Decimal, NumberEdit::Role::Result);
    // the light 3D face colour instead of the silver of the other pages; Tab still stops here
    e->setBackground(QPalette().color(QPalette::Midlight));
    e->setFocusPolicy(Qt::StrongFocus);
    return e;
}

} // namespace

VacationPage::VacationPage(const StartupSettings &settings, QWidget *parent)
    : OnDemandPage(parent), m_settings(settings)
{
    // Only the name is set here; the controls are made in build(), which ensureBuilt calls once.
    setObjectName(QStringLiteral("stp_Urlaub"));
}

void VacationPage::build()
{
    m_standard = new NumberEdit(QStringLiteral("le_U_Standard"), 2);
    m_sollTage = new NumberEdit(QStringLiteral("le_U_SollTage"), 2);
    m_istTage = new NumberEdit(QStringLiteral("le_U_IstTage_MA"), 2);
    m_start = new DateField(QStringLiteral("dtp_U_Start"), kInitialDate);
    m_bis = new DateField(QStringLiteral("dtp_U_beschaeftigt_bis"), kInitialDate);
    m_monate = resultField(QStringLiteral("le_U_Monate"));
    m_schwerb = new QCheckBox(QStringLiteral("Schwerbehinter nach §208"));
    m_schwerb->setObjectName(QStringLiteral("cb_U_Schwerb"));
    look::setTextColor(m_schwerb, look::navy);
    m_berechnen = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton),
                                  QStringLiteral("rechnen"));
    m_berechnen->setObjectName(QStringLiteral("b_Berechnen"));
    m_anspruch = resultField(QStringLiteral("le_U_Anspruch"));
    m_plus = pictureButton(QStringLiteral("sb_U_Plus"), look::plusIcon());
    m_plus->setToolTip(QStringLiteral(
        "Anspruch dieses Zeitraums zur Summe addieren und den nächsten Zeitraum beginnen"));
    m_summe = resultField(QStringLiteral("le_U_Summe"));
    m_zwischenablage = pictureButton(QStringLiteral("sb_U_Zwischenablage"), look::clipboardIcon());
    m_zwischenablage->setToolTip(
        QStringLiteral("Urlaubsanspruch dieses Zeitraums in die Zwischenablage kopieren"));
    m_mindesturlaub = new QLabel;
    m_mindesturlaub->setObjectName(QStringLiteral("l_U_Mindesturlaub"));
    look::setTextColor(m_mindesturlaub, look::navy);
    // the line is kept while empty, so nothing moves when the hint comes and goes
    m_mindesturlaub->setMinimumHeight(m_mindesturlaub->fontMetrics().height());
    m_mindesturlaub->setWordWrap(true);
    m_jahreswechsel = new QLabel;
    m_jahreswechsel->setObjectName(QStringLiteral("l_U_Jahreswechsel"));
    look::setTextColor(m_jahreswechsel, look::navy);
    m_jahreswechsel->setWordWrap(true);
    m_drucken = makePrintButton(QStringLiteral("sb_U_Drucken"));
    m_drucken->setFixedSize(kSmallButton, kSmallButton);

    // Handlers are connected last, once every control they touch exists.
    buildLayout();
    connectHandlers();
}

void VacationPage::buildLayout()
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(10, 12, 10, 10);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(10);
    // fields in columns 0, 2 and 4; the two picture buttons sit in the narrow columns between
    for (int column : {0, 2, 4})
        grid->setColumnStretch(column, 1);
    for (int column : {1, 3})
        grid->setColumnMinimumWidth(column, kSmallButton);

    grid->addLayout(labelled(m_labels, QStringLiteral("Urlaub (Standard)"), m_standard), 0, 0);
    grid->addLayout(labelled(m_labels, QStringLiteral("Arbeitstage/Woche"), m_sollTage), 0, 2);
    grid->addLayout(labelled(m_labels, QStringLiteral("Arbeitstage (MA)"), m_istTage), 0, 4);
    grid->addLayout(labelled(m_labels, QStringLiteral("eingestellt am"), m_start), 1, 0);
    grid->addLayout(labelled(m_labels, QStringLiteral("beschäftigt bis"), m_bis), 1, 2);
    grid->addLayout(labelled(m_labels, QStringLiteral("Monate"), m_monate, false), 1, 4);
    grid->addWidget(m_schwerb, 2, 2, 1, 3);
    grid->addWidget(m_berechnen, 3, 2);
    grid->addLayout(labelled(m_labels, QStringLiteral("Urlaubsanspruch"), m_anspruch), 4, 0);
    grid->addWidget(m_plus, 4, 1, Qt::AlignBottom);
    // Both result fields carry the same caption, so their items differ only by object name.
    grid->addLayout(labelled(m_labels, QStringLiteral("Urlaubsanspruch"), m_summe), 4, 2);
    grid->addWidget(m_zwischenablage, 4, 3, Qt::AlignBottom);
    grid->addWidget(m_drucken, 4, 4, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(m_mindesturlaub, 5, 0, 1, 5);
    grid->addWidget(m_jahreswechsel, 6, 0, 1, 5);
    grid->setRowStretch(7, 1);

    // builtContent lists the inputs in this same order; the picture buttons and the print button
    // are not in it.
    QWidget *order[] = {m_standard, m_sollTage, m_istTage,   m_start,    m_bis,
                        m_monate,   m_schwerb,  m_berechnen, m_anspruch, m_summe};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    nameForScreenReaders();
}

void VacationPage::nameForScreenReaders()
{
    // both fields are captioned "Urlaubsanspruch"; heard, they must differ
    accessibility::nameField(m_anspruch, QStringLiteral("Urlaubsanspruch des Zeitraums"));
    accessibility::nameField(m_summe, QStringLiteral("Urlaubsanspruch gesamt"));
    accessibility::nameControlsIn(this);
}

void VacationPage::connectHandlers()
{
    onEvent(m_standard, &NumberEdit::exited, this, [this] { le_U_StandardExit(); });
    onEvent(m_sollTage, &NumberEdit::exited, this, [this] { le_U_SollTageExit(); });
    onEvent(m_istTage, &NumberEdit::exited, this, [this] { le_U_IstTage_MAExit(); });
    // a date set by the program is reported too, so the results always follow the period shown
    onEvent(m_start, &QDateEdit::dateChanged, this, [this] { dtp_U_StartChange(); });
    onEvent(m_bis, &QDateEdit::dateChanged, this, [this] { dtp_U_beschaeftigt_bisChange(); });
    onEvent(m_berechnen, &QPushButton::clicked, this, [this] { b_BerechnenClick(); });
    onEvent(m_schwerb, &QCheckBox::clicked, this, [this] { cb_U_SchwerbClick(); });
    onEvent(m_plus, &QToolButton::clicked, this, [this] { sb_U_PlusClick(); });
    onEvent(m_zwischenablage, &QToolButton::clicked, this, [this] { sb_U_ZwischenablageClick(); });
    // The print button has no handler here; it only forwards the page's printRequested signal.
    connect(m_drucken, &QToolButton::clicked, this, &OnDemandPage::printRequested);
}

bool VacationPage::markIfZero(NumberEdit *kEdit)
{
    const bool zero = kEdit->strict() == 0;
    kEdit->setBackground(zero ? look::missingValue : QColor());
    return zero;
}

void VacationPage::le_U_StandardExit()
{
    // Leaving a number field only colours it; the entitlement is computed on rechnen, on a date
    // change, or adjusted by the box.
    markIfZero(m_standard);
}

void VacationPage::le_U_SollTageExit()
{
    markIfZero(m_sollTage);
}

void VacationPage::le_U_IstTage_MAExit()
{
    markIfZero(m_istTage);
}

void VacationPage::dtp_U_StartChange()
{
    p_Monat_berechnen();
}

void VacationPage::dtp_U_beschaeftigt_bisChange()
{
    p_Monat_berechnen();
}

void VacationPage::p_Monat_berechnen()
{
    // Runs on each change of either date: the months, then the year-end line, then the entitlement
    // from those months. A false result from b_BerechnenClick leaves the previous entitlement in
    // place.
    m_monate->setNumber(calc::vacationMonths(toCalc(m_start->date()), toCalc(m_bis->date())));
    p_Jahreswechsel();
    b_BerechnenClick();
}

bool VacationPage::b_BerechnenClick()
{
    bool incomplete = false;
    // every input is coloured in every run, not only up to the first zero
    for (NumberEdit *kEdit : {m_standard, m_sollTage, m_istTage})
        incomplete = markIfZero(kEdit) || incomplete;
    if (incomplete) {
        // The hint is cleared so no minimum stands beside an entitlement that was not recomputed;
        // cb_U_SchwerbClick reads the empty hint as this case.
        accessibility::setHint(m_mindesturlaub, QString());
        return false;
    }
    // The months are read back from the field that p_Monat_berechnen filled.
    m_anspruch->setNumber(calc::vacationEntitlement(m_standard->strict(), m_sollTage->strict(),
                                                    m_istTage->strict(), m_monate->strict(),
                                                    m_schwerb->isChecked()));
    p_Mindesturlaub();
    return true;
}

void VacationPage::cb_U_SchwerbClick()
{
    // The shown entitlement is adjusted by the box's new state rather than computed again from the
    // inputs.
    m_anspruch->setNumber(calc::schwerbEntitlement(m_anspruch->strict(), m_schwerb->isChecked()));
    // the extra days change the law's minimum as well; after an incomplete run there is none
    if (!m_mindesturlaub->text().isEmpty())
        p_Mindesturlaub();
}

namespace {

// A period as the page holds it: its items by the page's names.
std::optional<calc::VacationPeriod> periodOf(const ContentItems &items)
{
    // Only the dates, le_U_IstTage_MA and the box are read, and other items pass. A date that is
    // absent or not an ISO date gives no period, so that period is left out of the statutory
    // minimum.
    calc::VacationPeriod period;
    QDate start, end;
    for (const ContentItem &item : items) {
        if (item.name == QLatin1String("dtp_U_Start"))
            start = QDate::fromString(item.value, Qt::ISODate);
        else if (item.name == QLatin1String("dtp_U_beschaeftigt_bis"))
            end = QDate::fromString(item.value, Qt::ISODate);
        else if (item.name == QLatin1String("le_U_IstTage_MA"))
            period.istTageMA = calc::strictReading(item.value.toStdString());
        else if (item.name == QLatin1String("cb_U_Schwerb"))
            period.schwerb = item.value == QLatin1String("1");
    }
    if (!start.isValid() || !end.isValid())
        return std::nullopt;
    period.eingestellt = toCalc(start);
    period.beschaeftigtBis = toCalc(end);
    return period;
}

} // namespace

void VacationPage::p_Mindesturlaub()
{
    // one period is read as its labels say; added periods are one employment from the earliest
    // hiring to the latest end, beside their sum
    const bool added = !m_periods.isEmpty();
    std::vector<calc::VacationPeriod> periods;
    // With no added period, the period shown is read as a list of one.
    for (const ContentItems &items : added ? m_periods : QList<ContentItems>{shownPeriod()}) {
        if (const auto period = periodOf(items))
            periods.push_back(*period);
    }
    const auto minimum = calc::statutoryMinimum(periods);
    // No minimum for these periods: the hint is cleared.
    if (!minimum) {
        accessibility::setHint(m_mindesturlaub, QString());
        return;
    }
    QString text = QString::fromStdString(
        calc::statutoryVacationText(*minimum, added ? m_summe->strict() : m_anspruch->strict()));
    if (added) {
        // The span runs from the earliest hiring to the latest end: periods over months 1 to 6 and
        // 7 to 12 of one year give one span over the whole year.
        QDate start = toQDate(periods.front().eingestellt);
        QDate end = toQDate(periods.front().beschaeftigtBis);
        for (const calc::VacationPeriod &p : periods) {
            start = std::min(start, toQDate(p.eingestellt));
            end = std::max(end, toQDate(p.beschaeftigtBis));
        }
        const QString span = QStringLiteral(" der addierten Zeiträume (%1 bis %2)")
                                 .arg(start.toString(kShownDate), end.toString(kShownDate));
        // The span goes just before the first colon of the text.
        text.insert(text.indexOf(u':'), span);
    }
    accessibility::setHint(m_mindesturlaub, text);
    // navy as the page's labels; dark red when the law gives more than the page shows
    const bool more = text.endsWith(QStringLiteral("mehr als berechnet"));
    look::setTextColor(m_mindesturlaub, more ? look::darkRed : look::navy);
}

void VacationPage::p_Jahreswechsel()
{
    // Refreshed on every count of months, so it follows both dates.
    accessibility::setHint(m_jahreswechsel, QString::fromStdString(calc::yearEndText(
                                                toCalc(m_start->date()), toCalc(m_bis->date()))));
}

void VacationPage::sb_U_PlusClick()
{
    // The period shown, with its months and entitlement, is stored and summed before the dates
    // move on.
    m_periods << shownPeriod();
    showSum();
    const calc::Period next = calc::nextPeriod(toCalc(m_bis->date()));
    // Each setDate that changes a date runs p_Monat_berechnen, so the next period is counted and
    // computed with no further call; setting the start first means one count runs with the new
    // start and the old end.
    m_start->setDate(toQDate(next.start));
    m_bis->setDate(toQDate(next.end));
}

void VacationPage::sb_U_ZwischenablageClick()
{
    QGuiApplication::clipboard()->setText(m_anspruch->text());
}

ContentItems VacationPage::shownPeriod() const
{
    // content() on the built page returns builtContent, so the inputs here are those the controls
    // hold now.
    ContentItems period = content().inputs;
    period << contentitems::number(m_monate, m_labels.value(m_monate))
           << contentitems::number(m_anspruch, m_labels.value(m_anspruch));
    return period;
}

void VacationPage::showSum()
{
    double sum = 0;
    for (const ContentItems &period : m_periods) {
        for (const ContentItem &item : period) {
            // Only each period's le_U_Anspruch item counts: entitlements 12.5 and 15 give a sum of
            // 27.5.
            if (item.name == m_anspruch->objectName())
                sum += calc::strictReading(item.value.toStdString());
        }
    }
    m_summe->setNumber(sum);
    // the added periods' minimum goes with their sum
    if (!m_periods.isEmpty())
        p_Mindesturlaub();
}

PageContent VacationPage::builtContent() const
{
    using namespace contentitems;
    const auto field = [this](const NumberEdit *e) { return number(e, m_labels.value(e)); };
    PageContent c;
    c.page = QStringLiteral("urlaub");
    c.inputs = {field(m_standard),
                field(m_sollTage),
                field(m_istTage),
                date(m_start, m_labels.value(m_start)),
                date(m_bis, m_labels.value(m_bis)),
                check(m_schwerb, m_schwerb->text())};
    c.results = {field(m_monate), field(m_anspruch), field(m_summe)};
    c.hints = hints({{m_mindesturlaub, QString()}, {m_jahreswechsel, QString()}});
    // Each stored period keeps its months and entitlement items, though restoreBuilt recomputes
    // them.
    c.periods = m_periods;
    return c;
}

void VacationPage::restoreBuilt(const PageContent &content)
{
    // A document keeps only what was typed for a period: each is entered and computed as the
    // page computes the period shown, so its months and entitlement follow from its inputs.
    QList<ContentItems> periods;
    // Each period's inputs are entered and computed in turn, and shownPeriod then reads the period
    // back from the controls.
    for (const ContentItems &period : content.periods) {
        enterInputs(period);
        p_Monat_berechnen();
        periods << shownPeriod();
    }
    // The current inputs come last, so the page ends on the period that was shown.
    enterInputs(content.inputs);
    p_Monat_berechnen();
    // The list is replaced only after the replay; showSum then sets the sum and, when periods
    // exist, their minimum.
    m_periods = periods;
    showSum();
}

void VacationPage::enterInputs(const ContentItems &inputs)
{
    for (const ContentItem &item : inputs) {
        for (NumberEdit *e : {m_standard, m_sollTage, m_istTage}) {
            // Items are matched to controls by object name; an item that matches none is passed
            // over.
            if (e->objectName() == item.name)
                e->enterAndLeave(item.value);
        }
        for (QDateEdit *d : {m_start, m_bis}) {
            // An invalid date string leaves the date field as it is.
            const QDate date = QDate::fromString(item.value, Qt::ISODate);
            // a changed date recounts the months through its change handler
            if (d->objectName() == item.name && date.isValid())
                d->setDate(date);
        }
        // click() runs only when the state differs, so cb_U_SchwerbClick adjusts the entitlement
        // just as a user's click would.
        if (item.name == m_schwerb->objectName() &&
            m_schwerb->isChecked() != (item.value == QLatin1String("1")))
            m_schwerb->click();
    }
}

void VacationPage::showPeriodUntil(const QDate &end)
{
    // Building may itself restore a kept content before the end date is set.
    ensureBuilt();
    // a changed date recounts the months through its change handler; count them once
    if (m_bis->date() == end)
        p_Monat_berechnen();
    else
        m_bis->setDate(end);
}

void VacationPage::focusFirstInput()
{
    ensureBuilt();
    // ensureBuilt comes first, since m_standard is null until build() runs.
    m_standard->setFocus(Qt::OtherFocusReason);
}

bool VacationPage::computeBeforePrint()
{
    ensureBuilt();
    // Building first lets a page never shown still compute its inputs before printing.
    return b_BerechnenClick();
}
