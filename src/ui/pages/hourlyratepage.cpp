/*
 * Computes an hourly wage from the monthly gross wage and the weekly hours, and from that wage
 * plus four surcharge rows (Euro and percent) a billing rate, with hints on minimum wage or
 * trainee pay and on cost coverage. build() creates the widgets, lays them out, chains the Tab
 * order and connects the handlers. After that, leaving an input runs its handler through runExit:
 * the wage handlers call recomputeWage (Stundenlohn, then p_Mindestlohn), and the wage field's
 * changed signal runs f_Berechnen, which writes the rate and then showKostendeckung. m_labels
 * holds each field's caption and is read by the screen-reader names and by builtContent.
 * m_calculationYear, m_mindestlohnDue and m_selbstkosten can be set before build and take effect
 * in applyKeptSettings.
 */
#include "ui/pages/hourlyratepage.h"

#include "calc/hourly.h"
#include "calc/minimumwage.h"
#include "calc/traineepay.h"
#include "ui/pages/contentitems.h"
#include "ui/print/printbutton.h"
#include "widgets/accessibility.h"
#include "widgets/errorreport.h"
#include "widgets/icons.h"
#include "widgets/inputcheck.h"
#include "widgets/look.h"
#include "widgets/numberedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QToolButton>
#include <utility>

namespace {

// Fixed pixel widths: kEuroWidth for the wage, hours, result and Euro fields, kProzentWidth for
// the percent fields, applied in buildLayout.
constexpr int kEuroWidth = 96;
constexpr int kProzentWidth = 60;

// Turns the std::string results of the calc functions into QString, read as UTF-8.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

// Only the object name is set here. Every widget is created in build(), so the member pointers
// stay null until then.
HourlyRatePage::HourlyRatePage(InputCheck &check, const StartupSettings &settings, QWidget *parent)
    : OnDemandPage(parent), m_check(check), m_settings(settings)
{
    setObjectName(QStringLiteral("stp_SLB"));
}

void HourlyRatePage::build()
{
    using calc::FieldKind;
    using Role = NumberEdit::Role;

    // addInput installs the page's event filter, so Enter acts as Tab. The two result fields are
    // not passed through it.
    m_bruttolohn =
        addInput(new NumberEdit(QStringLiteral("le_SLB_Bruttolohn"), 2, FieldKind::Money));
    m_bruttolohn->setToolTip(QStringLiteral("Bruttolohn laut Gehaltsabrechnung"));
    m_wochenstunden = addInput(new NumberEdit(QStringLiteral("le_SLB_Wochenstunden"), 2));
    m_wochenstunden->setToolTip(QStringLiteral("Wie viele Stunden in der Woche wird gearbeitet?"));
    m_stundenlohn =
        new NumberEdit(QStringLiteral("le_SLB_Stundenlohn"), 2, FieldKind::Money, Role::Result);
    m_stundenlohn->setToolTip(QStringLiteral("errechneter Stundenlohn"));
    m_stundenlohn->setFocusPolicy(Qt::StrongFocus); // read-only, but Tab stops here

    m_zwischenablage = new QToolButton;
    m_zwischenablage->setObjectName(QStringLiteral("sb_SLB_Zwischenablage"));
    m_zwischenablage->setIcon(look::clipboardIcon());
    m_zwischenablage->setToolTip(QStringLiteral("In die Zwischenablage kopieren."));
    m_zwischenablage->setAutoRaise(true);
    m_zwischenablage->setFocusPolicy(Qt::NoFocus);
    m_drucken = makePrintButton(QStringLiteral("sb_SLB_Drucken"));

    m_mindestlohn = new QLabel;
    m_mindestlohn->setObjectName(QStringLiteral("l_SLB_Mindestlohn"));
    look::setTextColor(m_mindestlohn, look::darkRed);
    // the line is kept while empty, so the page does not jump when the hint comes and goes; a
    // wider font wraps the hint instead of widening the window. Two lines: the trainees' hint
    // wraps on the narrow page.
    m_mindestlohn->setMinimumHeight(m_mindestlohn->fontMetrics().lineSpacing() +
                                    m_mindestlohn->fontMetrics().height());
    m_mindestlohn->setWordWrap(true);

    buildTraineeBoxes();

    // While ticked, a positive value in one field of a surcharge row sets the row's other field
    // aside (see euroExit and prozentExit).
    m_nurEinFeld = new QCheckBox(QStringLiteral("pro Bereich nur Euro oder %"));
    m_nurEinFeld->setObjectName(QStringLiteral("cb_nur_ein_Feld"));
    look::setTextColor(m_nurEinFeld, look::navy);

    // thresholds of the input check: Euro per hour, percent of the wage
    const struct
    {
        const char *name;
        checklimits::SurchargeLimits limits;
    } rows[] = {{"Ausfall", checklimits::downtimeSurcharge},
                {"Sozial", checklimits::socialCharges},
                {"Sach", checklimits::materialCosts},
                {"Gewinn", checklimits::riskAndProfit}};
    // rows[] and m_rows both have 4 entries, in the order of Bereich (Ausfall, Sozial, Sach,
    // Gewinn). The handlers index m_rows by that enum, so the two orders must match. Euro fields
    // get 2 decimals, percent fields 1.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const QString base = QStringLiteral("le_SLB_") + QLatin1String(rows[i].name);
        Row &row = m_rows[i];
        row.euro = addInput(new NumberEdit(base + QStringLiteral("_E"), 2));
        row.prozent = addInput(new NumberEdit(base + QStringLiteral("_P"), 1));
        row.euroLimits = rows[i].limits.euro;
        row.prozentLimits = rows[i].limits.percent;
    }

    m_verrechnungssatz = new NumberEdit(QStringLiteral("le_SLB_Verrechnungssatz"), 2,
                                        FieldKind::Money, Role::Result);
    m_verrechnungssatz->setFocusPolicy(Qt::ClickFocus); // Tab passes it by

    buildLayout();

    // This runs after buildLayout, because adding the fields to the grid makes them children of
    // this page. Before that, findChildren would find none of them.
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    for (NumberEdit *e : findChildren<NumberEdit *>())
        e->setTextColor(windowText);

    // The billing rate is left out of the chain, matching its ClickFocus policy. The wage result
    // stays in the chain because it has StrongFocus.
    QWidget *order[] = {m_bruttolohn, m_wochenstunden, m_stundenlohn, m_rows[0].euro,
                        m_rows[0].prozent, m_rows[1].euro, m_rows[1].prozent, m_rows[2].euro,
                        m_rows[2].prozent, m_rows[3].euro, m_rows[3].prozent, m_nurEinFeld,
                        // after the product's own order, so that order stays as it was
                        m_azubi, m_ausbildungsjahr, m_ausbildungsbeginn, m_tarif};
    // Links each widget to the one before it: the 16 entries give 15 setTabOrder calls.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connectHandlers();
}

// Returns its argument, so creating, filtering and assigning fit in one expression.
NumberEdit *HourlyRatePage::addInput(NumberEdit *field)
{
    field->installEventFilter(this);
    return field;
}

// Creates a navy label with the given object name. Callers that need the caption elsewhere record
// it in m_labels themselves.
QLabel *HourlyRatePage::addLabel(const QString &name, const QString &caption)
{
    // no buddy: the label shows its text as it stands, "&" included
    auto *label = new QLabel(caption);
    label->setObjectName(name);
    look::setTextColor(label, look::navy);
    return label;
}

// The boxes are created here, but traineeLayout places them. The training year runs from 1 to 4.
// The start year runs from 1970 to 2100 and begins at the year of the settings' clock.
void HourlyRatePage::buildTraineeBoxes()
{
    m_azubi = new QCheckBox(QStringLiteral("Auszubildende(r)"));
    m_azubi->setObjectName(QStringLiteral("cb_SLB_Azubi"));
    m_azubi->setToolTip(QStringLiteral("Für Auszubildende gilt statt des Mindestlohns die "
                                       "Mindestvergütung für Auszubildende (§ 17 BBiG)."));
    m_ausbildungsjahr = new QSpinBox;
    m_ausbildungsjahr->setObjectName(QStringLiteral("sb_SLB_Ausbildungsjahr"));
    m_ausbildungsjahr->setRange(1, 4);
    m_ausbildungsjahr->setToolTip(QStringLiteral("Ausbildungsjahr"));
    m_ausbildungsbeginn = new QSpinBox;
    m_ausbildungsbeginn->setObjectName(QStringLiteral("sb_SLB_Ausbildungsbeginn"));
    m_ausbildungsbeginn->setRange(1970, 2100);
    m_ausbildungsbeginn->setValue(m_settings.now().date().year());
    m_ausbildungsbeginn->setToolTip(QStringLiteral("Jahr, in dem die Ausbildung begann"));
    m_tarif = new QCheckBox(QStringLiteral("Vergütung nach Tarifvertrag"));
    m_tarif->setObjectName(QStringLiteral("cb_SLB_Tarif"));
    m_tarif->setToolTip(QStringLiteral("Setzt ein Tarifvertrag die Vergütung fest, gilt er statt "
                                       "der Mindestvergütung (§ 17 Abs. 3 BBiG)."));
    for (QCheckBox *box : {m_azubi, m_tarif})
        look::setTextColor(box, look::navy);
    // open only for a trainee
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_ausbildungsjahr, m_ausbildungsbeginn, m_tarif})
        w->setEnabled(false);
}

// Also records the spin boxes' captions in m_labels, which builtContent uses to name them as
// choices.
QLayout *HourlyRatePage::traineeLayout()
{
    // two short lines, so the page keeps its width
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto *first = new QHBoxLayout;
    first->addWidget(m_azubi);
    first->addSpacing(8);
    first->addWidget(m_tarif);
    first->addStretch(1);
    auto *second = new QHBoxLayout;
    QLabel *jahr =
        addLabel(QStringLiteral("l_SLB_Ausbildungsjahr"), QStringLiteral("Ausbildungsjahr"));
    QLabel *beginn = addLabel(QStringLiteral("l_SLB_Ausbildungsbeginn"),
                              QStringLiteral("Beginn der Ausbildung"));
    m_labels.insert(m_ausbildungsjahr, jahr->text());
    m_labels.insert(m_ausbildungsbeginn, beginn->text());
    second->addSpacing(20); // under the box's text
    second->addWidget(jahr);
    second->addWidget(m_ausbildungsjahr);
    second->addSpacing(8);
    second->addWidget(beginn);
    second->addWidget(m_ausbildungsbeginn);
    second->addStretch(1);
    lines->addLayout(first);
    lines->addLayout(second);
    return lines;
}

// Grid columns: 0 holds the captions, 1 the Euro fields, 2 the percent fields and the buttons, and
// 3 stretches. r counts rows and is advanced only when a row is complete.
void HourlyRatePage::buildLayout()
{
    auto *grid = new QGridLayout(this);
    // only the stretch column reaches the right edge; the hint under the wage may use its width
    grid->setContentsMargins(16, 16, 8, 16);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    for (NumberEdit *e : {m_bruttolohn, m_wochenstunden, m_stundenlohn, m_verrechnungssatz})
        e->setFixedWidth(kEuroWidth);
    for (const Row &row : m_rows) {
        row.euro->setFixedWidth(kEuroWidth);
        row.prozent->setFixedWidth(kProzentWidth);
    }

    // Records the caption before creating the label. Any field without an entry in m_labels gets
    // an empty screen-reader name and an empty content label.
    const auto labelFor = [this](NumberEdit *field, const QString &name, const QString &caption) {
        m_labels.insert(field, caption);
        return addLabel(name, caption);
    };
    int r = 0;
    grid->addWidget(
        labelFor(m_bruttolohn, QStringLiteral("l_SLB_Bruttolohn"), QStringLiteral("Bruttolohn")), r,
        0);
    grid->addWidget(m_bruttolohn, r++, 1);
    grid->addWidget(labelFor(m_wochenstunden, QStringLiteral("l_SLB_Wochenstunden"),
                             QStringLiteral("Wochenarbeitsstunden")),
                    r, 0);
    grid->addWidget(m_wochenstunden, r++, 1);
    grid->addWidget(
        labelFor(m_stundenlohn, QStringLiteral("l_SLB_Stundenlohn"), QStringLiteral("Stundenlohn")),
        r, 0);
    // The clipboard and print buttons share the wage's row in column 2, so r advances only when
    // they are added.
    grid->addWidget(m_stundenlohn, r, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addWidget(m_zwischenablage);
    buttons->addWidget(m_drucken);
    buttons->addStretch(1);
    grid->addLayout(buttons, r++, 2, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addLayout(traineeLayout(), r++, 0, 1, 4);
    grid->addWidget(m_mindestlohn, r++, 0, 1, 4);

    // Thin spacer rows of 4 px above and below the "nur Euro oder %" box. A 12 px gap comes before
    // the billing rate.
    grid->setRowMinimumHeight(r++, 4);
    grid->addWidget(m_nurEinFeld, r++, 0, 1, 3, Qt::AlignLeft);
    grid->setRowMinimumHeight(r++, 4);

    QLabel *euroHead = addLabel(QStringLiteral("Label1"), QStringLiteral("Euro"));
    QLabel *prozentHead = addLabel(QStringLiteral("Label2"), QStringLiteral("%"));
    grid->addWidget(euroHead, r, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(prozentHead, r++, 2, Qt::AlignLeft | Qt::AlignBottom);

    const QString rowLabels[] = {QStringLiteral("Ausfallfaktoren"), QStringLiteral("Soziallasten"),
                                 QStringLiteral("Sachkosten"), QStringLiteral("Wagnis & Gewinn")};
    const char *rowNames[] = {"l_SLB_Ausfall", "l_SLB_Sozial", "l_SLB_Sach", "l_SLB_Gewinn"};
    // rowLabels and rowNames follow Bereich order. Each row's caption is recorded for both of its
    // fields.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rowLabels[i] = addLabel(QLatin1String(rowNames[i]), rowLabels[i]);
        // both fields of a row stand under the row's label
        m_labels.insert(m_rows[i].euro, rowLabels[i]);
        m_labels.insert(m_rows[i].prozent, rowLabels[i]);
        grid->addWidget(m_rowLabels[i], r, 0);
        grid->addWidget(m_rows[i].euro, r, 1);
        grid->addWidget(m_rows[i].prozent, r++, 2, Qt::AlignLeft);
    }

    grid->setRowMinimumHeight(r++, 12);
    grid->addWidget(labelFor(m_verrechnungssatz, QStringLiteral("l_SLB_Verrechnungssatz"),
                             QStringLiteral("Verrechnungssatz")),
                    r, 0);
    grid->addWidget(m_verrechnungssatz, r++, 1);
    m_kostendeckung = new QLabel;
    m_kostendeckung->setObjectName(QStringLiteral("l_SLB_Kostendeckung"));
    look::setTextColor(m_kostendeckung, look::darkRed);
    // kept in the layout while empty, as the minimum-wage line is
    m_kostendeckung->setWordWrap(true);
    grid->addWidget(m_kostendeckung, r++, 0, 1, 4);

    // The stretch row below the last one keeps the content at the top, and column 3 takes any
    // extra width.
    grid->setRowStretch(r, 1);
    grid->setColumnStretch(3, 1);
    nameForScreenReaders();
}

// This runs after every caption is in m_labels. The suffixes "in Euro" and "in Prozent" tell a
// row's two fields apart, since they share one caption.
void HourlyRatePage::nameForScreenReaders()
{
    // the labels are not buddies ("&" stays visible), and a row's label stands for two fields
    for (NumberEdit *e : {m_bruttolohn, m_wochenstunden, m_stundenlohn, m_verrechnungssatz})
        accessibility::nameField(e, m_labels.value(e));
    for (const Row &row : m_rows) {
        accessibility::nameField(row.euro, m_labels.value(row.euro), QStringLiteral("in Euro"));
        accessibility::nameField(row.prozent, m_labels.value(row.prozent),
                                 QStringLiteral("in Prozent"));
    }
    accessibility::nameControlsIn(this);
}

// Each exit handler is wrapped in runExit. Only the Ausfall Euro field also reacts while being
// edited. The other surcharge fields act only when left.
void HourlyRatePage::connectHandlers()
{
    const auto onExit = [this](NumberEdit *field, void (HourlyRatePage::*handler)()) {
        onEvent(field, &NumberEdit::exited, this, [this, handler] { runExit(handler); });
    };
    onExit(m_bruttolohn, &HourlyRatePage::le_SLB_BruttolohnExit);
    onExit(m_wochenstunden, &HourlyRatePage::le_SLB_WochenstundenExit);
    onExit(m_rows[Ausfall].euro, &HourlyRatePage::le_SLB_Ausfall_EExit);
    onExit(m_rows[Sozial].euro, &HourlyRatePage::le_SLB_Sozial_EExit);
    onExit(m_rows[Sach].euro, &HourlyRatePage::le_SLB_Sach_EExit);
    onExit(m_rows[Gewinn].euro, &HourlyRatePage::le_SLB_Gewinn_EExit);
    onExit(m_rows[Ausfall].prozent, &HourlyRatePage::le_SLB_Ausfall_PExit);
    onExit(m_rows[Sozial].prozent, &HourlyRatePage::le_SLB_Sozial_PExit);
    onExit(m_rows[Sach].prozent, &HourlyRatePage::le_SLB_Sach_PExit);
    onExit(m_rows[Gewinn].prozent, &HourlyRatePage::le_SLB_Gewinn_PExit);
    onEvent(m_stundenlohn, &NumberEdit::changed, this, [this] { le_SLB_StundenlohnChange(); });
    onEvent(m_azubi, &QCheckBox::clicked, this, [this] { cb_SLB_AzubiClick(); });
    // The tariff box and both spin boxes only refresh the hint below the wage. They do not touch
    // the billing rate.
    onEvent(m_tarif, &QCheckBox::clicked, this, [this] { p_Mindestlohn(); });
    for (QSpinBox *box : {m_ausbildungsjahr, m_ausbildungsbeginn})
        onEvent(box, &QSpinBox::valueChanged, this, [this] { p_Mindestlohn(); });
    onEvent(m_rows[Ausfall].euro, &NumberEdit::changed, this, [this] { le_SLB_Ausfall_EChange(); });
    onEvent(m_zwischenablage, &QToolButton::clicked, this,
            [this] { sb_SLB_ZwischenablageClick(); });
    // The print button does nothing itself; it forwards to OnDemandPage::printRequested.
    connect(m_drucken, &QToolButton::clicked, this, &OnDemandPage::printRequested);
}

// QScopedValueRollback sets m_inExit back to false when the handler returns, so the next exit runs
// normally.
void HourlyRatePage::runExit(void (HourlyRatePage::*handler)())
{
    // Two failed checks in one exit hand the focus back and forth: the field that got it back
    // and loses it again is not left anew, or the exits would never end.
    if (m_inExit)
        return;
    const QScopedValueRollback<bool> inExit(m_inExit, true);
    (this->*handler)();
}

// ensureBuilt comes first so the field exists. If this is called while an exit is running, runExit
// returns at once and only the text is set.
void HourlyRatePage::takeOverAusfallProzent(const QString &prozent)
{
    ensureBuilt();
    m_rows[Ausfall].prozent->setNumberText(prozent);
    // the same row rule, checks and billing rate as a percentage typed and left
    runExit(&HourlyRatePage::le_SLB_Ausfall_PExit);
}

// Only Return or Enter without modifiers is turned into Tab; the keypad flag is ignored, so the
// numpad Enter counts too. Shift+Enter reaches the field unchanged. Returning true stops the
// original key from reaching the field.
bool HourlyRatePage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            // handed on as a Tab, so the field is left exactly as by Tab
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &tab);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Passes the doubtful and impossible thresholds to InputCheck. Callers use the returned verdict to
// decide whether to recompute.
bool HourlyRatePage::check(NumberEdit *field, CheckLimits limits)
{
    return m_check.p_Eingabe_Prüfen(field, limits.doubtful, limits.impossible);
}

// Stundenlohn gets both fields as shown text, and its text result is written into the wage field.
void HourlyRatePage::recomputeWage()
{
    m_stundenlohn->setNumberText(text(calc::Stundenlohn(m_bruttolohn->text().toStdString(),
                                                        m_wochenstunden->text().toStdString())));
    // from the exact wage, which can change while the shown cents stay
    p_Mindestlohn();
}

void HourlyRatePage::takeWeeklyHours(const QString &hours)
{
    ensureBuilt();
    m_wochenstunden->setNumberText(hours);
    recomputeWage(); // a changed wage recomputes the billing rate
}

// zuschlaege is filled by index in Bereich order. Each row contributes its Euro value and its
// percent, or 0 for a refused percent. Example: Euro 1,50 with a refused percent gives {1.5, 0.0}.
void HourlyRatePage::f_Berechnen()
{
    calc::Zuschlaege zuschlaege;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        zuschlaege[i] = {m_rows[i].euro->lenient(),
                         refused(m_rows[i]) ? 0.0 : m_rows[i].prozent->lenient()};
    // the wage as shown: the rate starts from the rounded cents
    m_verrechnungssatz->setNumber(calc::Verrechnungssatz(m_stundenlohn->lenient(), zuschlaege));
    showKostendeckung();
}

// true only restores the window background and keeps the value. false greys the field and resets
// it to "0,00".
void HourlyRatePage::p_bearbeiten(NumberEdit *kEdit, bool boBearbeiten)
{
    if (boBearbeiten) {
        kEdit->setBackground(QColor()); // the window colour
        return;
    }
    kEdit->setBackground(look::silver);
    kEdit->setNumberText(QStringLiteral("0,00"));
}

// The gross wage is not checked; every exit recomputes.
void HourlyRatePage::le_SLB_BruttolohnExit()
{
    recomputeWage();
}

// A weekly-hours value that fails its check leaves the wage and rate as they were.
void HourlyRatePage::le_SLB_WochenstundenExit()
{
    if (check(m_wochenstunden, checklimits::weeklyHours))
        recomputeWage();
}

void HourlyRatePage::le_SLB_StundenlohnChange()
{
    f_Berechnen();
}

// While the box is ticked, the percent is set aside as soon as the Euro value is positive, and
// made editable again at 0 or below. Example: typing 2 greys the percent to "0,00"; clearing to 0
// turns it white with "0,00" kept.
void HourlyRatePage::le_SLB_Ausfall_EChange()
{
    const Row &row = m_rows[Ausfall];
    const double v = row.euro->lenient();
    if (m_nurEinFeld->isChecked())
        p_bearbeiten(row.prozent, v <= 0);
    check(row.prozent, row.prozentLimits);
}

// The rate is written before the checks run. The Sach row checks its percent before its Euro
// field; the other rows check Euro first.
void HourlyRatePage::euroExit(Bereich bereich)
{
    const Row &row = m_rows[bereich];
    const double v = row.euro->lenient();
    // a positive downtime amount always stands alone; the other rows only when asked for
    if (v > 0 && (bereich == Ausfall || m_nurEinFeld->isChecked())) {
        p_bearbeiten(row.prozent, false);
        p_bearbeiten(row.euro, true);
    }
    f_Berechnen();
    if (bereich == Sach) {
        check(row.prozent, row.prozentLimits);
        check(row.euro, row.euroLimits);
    } else {
        check(row.euro, row.euroLimits);
        check(row.prozent, row.prozentLimits);
    }
}

// If the percent passes its check, the rate is recomputed. If it fails and counts as refused, the
// rate is recomputed too, so the value drops out of it. A failing value below the impossible
// threshold leaves the rate unchanged. For Ausfall, the percent is checked once more after the
// Euro field.
void HourlyRatePage::prozentExit(Bereich bereich)
{
    const Row &row = m_rows[bereich];
    if (check(row.prozent, row.prozentLimits)) {
        const double v = row.prozent->lenient();
        if (v > 0 && m_nurEinFeld->isChecked()) {
            p_bearbeiten(row.euro, false);
            p_bearbeiten(row.prozent, true);
        }
        f_Berechnen();
    } else if (refused(row)) {
        // the rate no longer holds a value this field showed before
        f_Berechnen();
    }
    check(row.euro, row.euroLimits);
    if (bereich == Ausfall)
        check(row.prozent, row.prozentLimits);
}

void HourlyRatePage::le_SLB_Ausfall_EExit()
{
    euroExit(Ausfall);
}

void HourlyRatePage::le_SLB_Sozial_EExit()
{
    euroExit(Sozial);
}

void HourlyRatePage::le_SLB_Sach_EExit()
{
    euroExit(Sach);
}

void HourlyRatePage::le_SLB_Gewinn_EExit()
{
    euroExit(Gewinn);
}

void HourlyRatePage::le_SLB_Ausfall_PExit()
{
    prozentExit(Ausfall);
}

void HourlyRatePage::le_SLB_Sozial_PExit()
{
    prozentExit(Sozial);
}

void HourlyRatePage::le_SLB_Sach_PExit()
{
    prozentExit(Sach);
}

void HourlyRatePage::le_SLB_Gewinn_PExit()
{
    prozentExit(Gewinn);
}

// Copies the text as shown, rounded to cents, not the exact wage.
void HourlyRatePage::sb_SLB_ZwischenablageClick()
{
    QApplication::clipboard()->setText(m_stundenlohn->text());
}

// A value exactly at the impossible threshold already counts as refused.
bool HourlyRatePage::refused(const Row &row) const
{
    return row.prozent->lenient() >= row.prozentLimits.impossible;
}

// The comparison uses calculationYear(). Setting the clock's year while none is set returns early
// and leaves m_calculationYear at 0, so the page keeps following the clock. Before build, the hint
// is only marked as due.
void HourlyRatePage::setCalculationYear(int year)
{
    if (year == calculationYear())
        return;
    m_calculationYear = year;
    if (isBuilt())
        p_Mindestlohn();
    else
        m_mindestlohnDue = true;
}

// Any value of 0 or below falls back to the year of the settings' clock.
int HourlyRatePage::calculationYear() const
{
    return m_calculationYear > 0 ? m_calculationYear : m_settings.now().date().year();
}

// The trainee branch ignores the weekly hours and the calculation year and uses the training
// start, the training year and the tariff box. Example for others: today is a day in March of year
// Y; calculation year Y uses today, and Y+1 uses 1 January of Y+1.
void HourlyRatePage::p_Mindestlohn()
{
    const std::string brutto = m_bruttolohn->text().toStdString();
    // trainees are exempt from the minimum wage (§ 22 (3) MiLoG)
    if (m_azubi->isChecked()) {
        accessibility::setHint(m_mindestlohn,
                               QString::fromStdString(calc::traineePayHint(
                                   brutto, m_ausbildungsbeginn->value(), m_ausbildungsjahr->value(),
                                   m_tarif->isChecked())));
        return;
    }
    // today within the current year; the first day of another calculation year
    QDate date = m_settings.now().date();
    if (date.year() != calculationYear())
        date = QDate(calculationYear(), 1, 1);
    accessibility::setHint(m_mindestlohn, QString::fromStdString(calc::minimumWageHint(
                                              brutto, m_wochenstunden->text().toStdString(),
                                              {date.year(), date.month(), date.day()})));
}

// The same three widgets that buildTraineeBoxes disables are enabled or disabled together here.
void HourlyRatePage::cb_SLB_AzubiClick()
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_ausbildungsjahr, m_ausbildungsbeginn, m_tarif})
        w->setEnabled(m_azubi->isChecked());
    p_Mindestlohn();
}

// Inputs come in a fixed order: wage, hours, then each row's Euro and percent in Bereich order,
// then the boxes. A refused percent adds a hint named after its field's object name plus
// ".refused".
PageContent HourlyRatePage::builtContent() const
{
    using namespace contentitems;
    const auto field = [this](const NumberEdit *e) { return number(e, m_labels.value(e)); };
    PageContent c;
    c.page = QStringLiteral("stundenlohn");
    c.inputs = {field(m_bruttolohn), field(m_wochenstunden)};
    for (const Row &row : m_rows)
        c.inputs << field(row.euro) << field(row.prozent);
    c.inputs << contentitems::check(m_nurEinFeld, m_nurEinFeld->text())
             << contentitems::check(m_azubi, m_azubi->text())
             << contentitems::choice(m_ausbildungsjahr, m_labels.value(m_ausbildungsjahr))
             << contentitems::choice(m_ausbildungsbeginn, m_labels.value(m_ausbildungsbeginn))
             << contentitems::check(m_tarif, m_tarif->text());
    c.results = {field(m_stundenlohn), field(m_verrechnungssatz)};
    c.hints = hints({{m_mindestlohn, QString()}, {m_kostendeckung, QString()}});
    for (const Row &row : m_rows) {
        if (!refused(row))
            continue;
        // our own words: "Wagnis und Gewinn" where the page's caption has "&"
        QString label = m_labels.value(row.prozent);
        label.replace(QStringLiteral(" & "), QStringLiteral(" und "));
        c.hints << ContentItem{row.prozent->objectName() + QStringLiteral(".refused"), label,
                               ContentKind::Text,
                               label + QStringLiteral(": ") + row.prozent->text() +
                                   QStringLiteral(" % nicht berücksichtigt (unmöglicher Wert)")};
    }
    return c;
}

// A box counts as ticked only for the value "1". All boxes are set in a first pass, because the
// exit handlers in the second pass read the "nur Euro oder %" box and the trainee state. Items
// whose names match no widget are ignored.
void HourlyRatePage::restoreBuilt(const PageContent &content)
{
    for (const ContentItem &item : content.inputs) {
        const bool ticked = item.value == QLatin1String("1");
        if (item.name == m_nurEinFeld->objectName())
            m_nurEinFeld->setChecked(ticked);
        if (item.name == m_tarif->objectName())
            m_tarif->setChecked(ticked);
        // as the user clicks it, so the trainee's boxes open with it
        if (item.name == m_azubi->objectName() && m_azubi->isChecked() != ticked)
            m_azubi->click();
        // Each item is tried against both spin boxes. A value that does not parse as an integer is
        // skipped, and setValue clamps it to the box's range.
        for (QSpinBox *box : {m_ausbildungsjahr, m_ausbildungsbeginn}) {
            bool ok = false;
            const int value = item.value.toInt(&ok);
            if (item.name == box->objectName() && ok)
                box->setValue(value);
        }
    }
    QList<NumberEdit *> fields = {m_bruttolohn, m_wochenstunden};
    for (const Row &row : m_rows)
        fields << row.euro << row.prozent;
    for (const ContentItem &item : content.inputs) {
        for (NumberEdit *e : fields) {
            if (e->objectName() == item.name)
                e->enterAndLeave(item.value);
        }
    }
}

// Returns empty for a page that is neither built nor holds kept content. Otherwise it returns the
// field's text only while strict() reads more than zero.
QString HourlyRatePage::weeklyHoursToHandOver() const
{
    if (!isBuilt() && !hasKeptContent())
        return QString(); // a fresh page holds no hours
    const NumberEdit *hours = whenBuilt(m_wochenstunden);
    return hours->strict() > 0 ? hours->text() : QString();
}

void HourlyRatePage::focusFirstInput()
{
    ensureBuilt();
    m_bruttolohn->setFocus(Qt::OtherFocusReason);
}

// The value is kept even before build. applyKeptSettings shows the line once the page exists.
void HourlyRatePage::setSelbstkosten(double selbstkosten)
{
    m_selbstkosten = selbstkosten;
    if (isBuilt())
        showKostendeckung();
}

// std::exchange reads and clears the flag, so a hint deferred by setCalculationYear runs exactly
// once.
void HourlyRatePage::applyKeptSettings()
{
    if (std::exchange(m_mindestlohnDue, false))
        p_Mindestlohn();
    showKostendeckung();
}

// The line appears only when both values are positive and the rate is strictly lower. Example:
// costs 45 and rate 42,50 show it. A rate of 0 or one equal to 45 leaves the line empty.
void HourlyRatePage::showKostendeckung()
{
    const double rate = m_verrechnungssatz->lenient();
    const bool below = m_selbstkosten > 0 && rate > 0 && rate < m_selbstkosten;
    m_kostendeckung->setText(
        below ? QStringLiteral("Der Verrechnungssatz deckt die Kosten nicht: Selbstkosten %1 € je "
                               "Stunde")
                    .arg(QString::fromStdString(calc::shownText(calc::numberText(m_selbstkosten), 2,
                                                                calc::FieldKind::Money)))
              : QString());
}
