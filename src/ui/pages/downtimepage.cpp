#include "ui/pages/downtimepage.h"

#include "calc/calendar.h"
#include "calc/downtime.h"
#include "calc/holidays.h"
#include "calc/surcharge.h"
#include "ui/pages/checklimits.h"
#include "ui/pages/contentitems.h"
#include "ui/pages/holidaydialog.h"
#include "ui/print/printbutton.h"
#include "widgets/accessibility.h"
#include "widgets/errorreport.h"
#include "widgets/icons.h"
#include "widgets/inputcheck.h"
#include "widgets/look.h"
#include "widgets/numberedit.h"
#include "widgets/sectionbox.h"
#include "widgets/spinarrows.h"
#include "widgets/statecombo.h"
#include "widgets/windowfit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// what the window gains or loses when a section opens or collapses
constexpr int kWindowStep = 55;
// the index of the stretch below the boxes in the page's layout
constexpr int kStretchIndex = 5;

std::string utf8(const NumberEdit *e)
{
    return e->text().toStdString();
}

void put(NumberEdit *e, const std::string &shown)
{
    e->setNumberText(QString::fromStdString(shown));
}

QGridLayout *fieldGrid(SectionBox *box, int columns)
{
    auto *grid = new QGridLayout(box->content());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c, 1);
    return grid;
}

} // namespace

DowntimePage::DowntimePage(InputCheck &check, std::function<QDateTime()> now, QWidget *parent)
    : QWidget(parent), m_check(check), m_now(std::move(now))
{
    setObjectName(QStringLiteral("stp_GFK"));
    m_seitenwechsel = new QCheckBox(QStringLiteral("Seitenwechsel"), this);
    m_seitenwechsel->setObjectName(QStringLiteral("cb_GKF_Seitenwechsel"));
    m_seitenwechsel->hide();

    // Where the window cannot grow by what the sections add (a low screen, a large scale), the
    // boxes scroll inside the page at their full heights rather than squeeze their labels.
    auto *scroll = m_scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sa_GKF"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // a click on a control that takes no focus leaves the focus where it is
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *boxes = new QWidget;
    boxes->setObjectName(QStringLiteral("stp_GFK_Inhalt"));
    // in place before the sections go in: the area measures its contents when it takes them,
    // and they are measured once, when the window first shows
    scroll->setWidget(boxes);
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroll);
    m_layout = new QVBoxLayout(boxes);
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_layout->setSpacing(2);
    buildArbeitszeit();
    buildUrlaub();
    buildSchule();
    buildFeiertage();
    buildErgebnis();
    m_layout->addStretch(0);
    nameForScreenReaders();

    // Tab goes through the inputs only; the result fields take the focus by a click alone
    QWidget::setTabOrder(m_wochenstunden, m_arbeitstage);
    QWidget::setTabOrder(m_arbeitstage, m_gbUrlaub);
    QWidget::setTabOrder(m_gbUrlaub, m_urlaubstage);
    QWidget::setTabOrder(m_urlaubstage, m_krank);
    QWidget::setTabOrder(m_krank, m_gbSchule);
    QWidget::setTabOrder(m_gbSchule, m_schulwochen);
    QWidget::setTabOrder(m_schulwochen, m_schultage);
    QWidget::setTabOrder(m_schultage, m_gbFeiertage);
    QWidget::setTabOrder(m_gbFeiertage, m_bundesland);
    QWidget::setTabOrder(m_bundesland, m_feiertage);
    QWidget::setTabOrder(m_feiertage, m_verrechnet);
    QWidget::setTabOrder(m_verrechnet, m_zuschlagUebernehmen);

    m_sections[0] = {m_gbUrlaub, m_urlaubstage, {m_urlaubstage, m_krank}};
    m_sections[1] = {m_gbSchule, m_schulwochen, {m_schultage, m_schulwochen}};
    m_sections[2] = {m_gbFeiertage, m_bundesland, {m_feiertage, nullptr}};

    connectHandlers();
    // closed as the window first shows them (which closes them again): the fields of a closed
    // section are neither measured nor shown before the window's first paint
    collapseSections();
}

NumberEdit *DowntimePage::addField(QGridLayout *grid, int row, int column, const QString &name,
                                   const QString &label, int decimals, bool result,
                                   const QString &hint, Qt::Alignment alignment, QWidget *beside)
{
    auto *field = new NumberEdit(name, decimals, calc::FieldKind::Decimal,
                                 result ? NumberEdit::Role::Result : NumberEdit::Role::Input);
    field->setTextColor(look::navy);
    field->setAlignment(alignment | Qt::AlignVCenter);
    if (!hint.isEmpty())
        field->setToolTip(hint);
    if (result)
        field->setFocusPolicy(Qt::ClickFocus);
    auto *caption = new QLabel(label);
    m_labels.insert(field, contentitems::withoutMnemonic(label));
    look::setTextColor(caption, look::navy);
    caption->setBuddy(field);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(caption, row, column);
    if (beside) {
        auto *cell = new QHBoxLayout;
        cell->setSpacing(2);
        cell->addWidget(field, 1);
        cell->addWidget(beside);
        grid->addLayout(cell, row + 1, column);
    } else {
        grid->addWidget(field, row + 1, column);
    }
    return field;
}

void DowntimePage::buildArbeitszeit()
{
    m_gbArbeitszeit = new SectionBox(QStringLiteral("gb_GKF_Arbeitszeit"),
                                     QStringLiteral("Arbeitszeit"), false, this);
    m_layout->addWidget(m_gbArbeitszeit);
    QGridLayout *grid = fieldGrid(m_gbArbeitszeit, 3);
    m_wochenstunden = addField(grid, 0, 0, QStringLiteral("le_GKF_Wochenstunden"),
                               QStringLiteral("Stunden pro Woche"), 2, false,
                               QStringLiteral("Wie viele Stunden pro Woche werden gearbeitet?"));
    m_arbeitstage = addField(grid, 0, 1, QStringLiteral("le_GKF_Arbeitstage"),
                             QStringLiteral("Arbeitstage pro Woche"), 2, false,
                             QStringLiteral("Wie viele Tage pro Woche werden gearbeitet?"));
    m_stundenTag = addField(grid, 0, 2, QStringLiteral("le_GKF_Stunden_Tag"),
                            QStringLiteral("Stunden pro Tag"), 2, true, QString());
}

void DowntimePage::buildUrlaub()
{
    m_gbUrlaub = new SectionBox(QStringLiteral("gb_GKF_Urlaub"),
                                QStringLiteral("Urlaub und Krankheit"), true, this);
    m_gbUrlaub->setToolTip(QStringLiteral("Uralub und Krankheit eintragen"));
    m_layout->addWidget(m_gbUrlaub);
    QGridLayout *grid = fieldGrid(m_gbUrlaub, 3);
    m_urlaubstage = addField(
        grid, 0, 0, QStringLiteral("le_GKF_Urlaubstage"), QStringLiteral("Urlaubstage"), 1, false,
        QStringLiteral("Wie viele Tage im Jahr hat der Mitarbeiter Urlaub?"), Qt::AlignLeft);
    m_krank = addField(
        grid, 0, 1, QStringLiteral("le_GKF_Krank"), QStringLiteral("Krankheitstage"), 1, false,
        QStringLiteral("Wie viele Tage im Jahr ist der Mitarbeiter krank?"), Qt::AlignLeft);
}

void DowntimePage::buildSchule()
{
    m_gbSchule =
        new SectionBox(QStringLiteral("gb_GKF_Schule"), QStringLiteral("Schule"), true, this);
    m_gbSchule->setToolTip(QStringLiteral("Schule auswählen."));
    m_layout->addWidget(m_gbSchule);
    QGridLayout *grid = fieldGrid(m_gbSchule, 3);
    m_schulwochen = addField(
        grid, 0, 0, QStringLiteral("le_GKF_Schulwochen"), QStringLiteral("Schulwochen pro Jahr"), 1,
        false, QStringLiteral("Wie viele Wochen im Jahr sind Schule (Blockunterricht)?"),
        Qt::AlignLeft);
    m_schultage = addField(grid, 0, 1, QStringLiteral("le_GKF_Schultage"),
                           QStringLiteral("Schultage pro Jahr"), 1, false,
                           QStringLiteral("Wie viele Tage im Jahr sind Schule?"), Qt::AlignLeft);
}

void DowntimePage::buildFeiertage()
{
    m_gbFeiertage =
        new SectionBox(QStringLiteral("gb_GKF_Feiertage"), QStringLiteral("Feiertage"), true, this);
    m_gbFeiertage->setToolTip(QStringLiteral("Feiertage aus wählen."));
    m_layout->addWidget(m_gbFeiertage);
    QGridLayout *grid = fieldGrid(m_gbFeiertage, 3);

    m_bundesland = new StateCombo(QStringLiteral("cb_GKF_Bundesland"));
    for (std::string_view state : calc::federalStates())
        m_bundesland->addItem(
            QString::fromUtf8(state.data(), static_cast<qsizetype>(state.size())));
    m_bundesland->setCurrentIndex(-1);
    m_bundesland->lineEdit()->setPlaceholderText(QStringLiteral("Bundesland auswählen"));
    m_bundesland->setToolTip(QStringLiteral("In welchem Bundesland sitzt die Firma?"));
    look::setTextColor(m_bundesland, look::navy, {QPalette::WindowText, QPalette::Text});
    look::setTextColor(m_bundesland->lineEdit(), look::navy,
                       {QPalette::WindowText, QPalette::Text});
    auto *caption = new QLabel(QStringLiteral("Bundesland"));
    m_labels.insert(m_bundesland, caption->text());
    look::setTextColor(caption, look::navy);
    caption->setBuddy(m_bundesland);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(m_bundesland, 1, 0);

    m_spin = new SpinArrows(QStringLiteral("sb_Feiertage"));
    // the calendar button sits right of the spin arrows, a small picture button like the
    // clipboard's
    m_feiertagskalender = new QToolButton;
    m_feiertagskalender->setObjectName(QStringLiteral("sb_GKF_Feiertagskalender"));
    m_feiertagskalender->setToolTip(QStringLiteral("Feiertage eines Jahres nachzählen"));
    m_feiertagskalender->setIcon(look::holidayCalendarIcon());
    m_feiertagskalender->setAutoRaise(true);
    m_feiertagskalender->setFocusPolicy(Qt::NoFocus);
    auto *beside = new QWidget;
    auto *besideLayout = new QHBoxLayout(beside);
    besideLayout->setContentsMargins(0, 0, 0, 0);
    besideLayout->setSpacing(2);
    besideLayout->addWidget(m_spin);
    besideLayout->addWidget(m_feiertagskalender);
    m_feiertage = addField(grid, 0, 1, QStringLiteral("le_GKF_Feiertage"),
                           QStringLiteral("Feiertage"), 1, false, QString(), Qt::AlignLeft, beside);
    m_feiertageStunden = addField(grid, 0, 2, QStringLiteral("le_GKF_Feiertage_Stunden"),
                                  QStringLiteral("Stunden"), 1, true, QString());

    // the calendar's word beside the product's fixed counts, each on a line of its own under
    // the fields, shown only while it says something
    m_kalenderzahl = new QLabel;
    m_kalenderzahl->setObjectName(QStringLiteral("l_GKF_Kalenderzahl"));
    m_kalenderzahl->setToolTip(
        QStringLiteral("Die Zahl der Liste ist fest; der Feiertagskalender zählt das Jahr nach"));
    m_kalender = new QLabel;
    m_kalender->setObjectName(QStringLiteral("l_GKF_Kalender"));
    m_kalender->setToolTip(QStringLiteral("Die Feiertage stammen aus dem Feiertagskalender"));
    for (QLabel *line : {m_kalenderzahl, m_kalender}) {
        look::setTextColor(line, look::navy);
        line->hide();
    }
    grid->addWidget(m_kalenderzahl, 2, 0, 1, 3);
    grid->addWidget(m_kalender, 3, 0, 1, 3);
}

void DowntimePage::buildErgebnis()
{
    m_gbErgebnis =
        new SectionBox(QStringLiteral("gb_GKF_Ergebnis"), QStringLiteral("Ergebnis"), false, this);
    m_layout->addWidget(m_gbErgebnis);
    QGridLayout *grid = fieldGrid(m_gbErgebnis, 2);
    grid->setVerticalSpacing(2);
    // the left column's labels are the longer ones that still fit on one line
    grid->setColumnStretch(0, 11);
    grid->setColumnStretch(1, 9);
    m_gesamtstunden = addField(grid, 0, 0, QStringLiteral("le_GKF_Gesamtstunden"),
                               QStringLiteral("Gesamtstunden pro Jahr"), 1, true, QString());
    m_produktivUrlaub = addField(grid, 0, 1, QStringLiteral("le_GKF_Produktiv_Urlaub"),
                                 QStringLiteral("Produktivstunden (nach Urlaub/Schule)"), 1, true,
                                 QStringLiteral("Gesamtstunden-Urlaub-Krank-Schule"));
    m_verrechnet =
        addField(grid, 2, 0, QStringLiteral("le_GKF_verrechnet"),
                 QStringLiteral("verrechnete Stunden (pro Woche)"), 1, false,
                 QStringLiteral("Wie viele der 40 Wochenstunden werden an den Kunden verrechnet?"));
    m_verrechnet->setNumberText(QStringLiteral("1"));
    m_verrechnet->setRange(1, 100);
    m_produktivverhaeltnis = addField(grid, 2, 1, QStringLiteral("le_GKF_Produktivverhaeltnis"),
                                      QStringLiteral("Produktivverhältnis"), 1, true,
                                      QStringLiteral("verr. Std. / Wochenstd."));
    m_produktivstunden = addField(grid, 4, 0, QStringLiteral("le_GKF_Produktivstunden"),
                                  QStringLiteral("verrechenbare Stunden"), 1, true,
                                  QStringLiteral("Produktivstd. * Produktivverhältnis"));

    m_zwischenablage = new QToolButton;
    m_zwischenablage->setObjectName(QStringLiteral("sb_GKF_Zwischenablage"));
    m_zwischenablage->setToolTip(QStringLiteral("In die Zwischenablage kopieren."));
    m_zwischenablage->setIcon(look::clipboardIcon());
    m_zwischenablage->setAutoRaise(true);
    m_zwischenablage->setFocusPolicy(Qt::NoFocus);
    m_drucken = makePrintButton(QStringLiteral("sb_GKF_Drucken"));
    auto *buttons = new QWidget;
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(0);
    buttonRow->addWidget(m_zwischenablage);
    buttonRow->addWidget(m_drucken);
    m_ausfallfaktor = addField(
        grid, 4, 1, QStringLiteral("le_GKF_Ausfallfaktor"), QStringLiteral("Ausfallfaktor in %"), 1,
        true, QStringLiteral("Gesamtstd. / Produktivstd."), Qt::AlignRight, buttons);
    m_unproduktivstunden =
        addField(grid, 6, 0, QStringLiteral("le_GKF_Unproduktivstunden"),
                 QStringLiteral("nicht verrechenbare Stunden"), 1, true, QString());
    buildZuschlag(grid, 8);
    grid->setRowStretch(10, 1);
    // a label too long for its column wraps, standing on the field below it
    for (QLabel *caption : m_gbErgebnis->findChildren<QLabel *>())
        caption->setWordWrap(true);
}

// The surcharge that makes up for F, in its own row below the results, with the button that
// carries it over to the hourly-rate page beside it.
void DowntimePage::buildZuschlag(QGridLayout *grid, int row)
{
    m_zuschlagUebernehmen = new QPushButton(QStringLiteral("in Stundenlohn übernehmen"));
    m_zuschlagUebernehmen->setObjectName(QStringLiteral("b_GKF_Zuschlag_uebernehmen"));
    m_zuschlagUebernehmen->setToolTip(QStringLiteral(
        "Den Zuschlag als Ausfallfaktoren-% in die Stundenlohnberechnung übernehmen"));
    // nothing to carry over until there is a surcharge
    m_zuschlagUebernehmen->setEnabled(false);
    m_zuschlag = addField(grid, row, 0, QStringLiteral("le_GKF_Zuschlag"),
                          QStringLiteral("Zuschlag auf den Stundenlohn in %"), 1, true,
                          QStringLiteral("Ausfallfaktor × 100 / (100 − Ausfallfaktor), mit dem "
                                         "ungerundeten Ausfallfaktor"));
    // the label takes the row's full width, so it stays on one line above its field
    QWidget *caption = grid->itemAtPosition(row, 0)->widget();
    grid->removeWidget(caption);
    grid->addWidget(caption, row, 0, 1, 2);
    grid->addWidget(m_zuschlagUebernehmen, row + 1, 1);
}

void DowntimePage::nameForScreenReaders()
{
    // the fields are named by their captions, which are their buddies; the holidays' count
    // would sound like its section's check box
    accessibility::nameField(m_feiertage, QStringLiteral("Anzahl der Feiertage"));
    accessibility::nameField(m_spin->upButton(), QStringLiteral("Feiertage erhöhen"));
    accessibility::nameField(m_spin->downButton(), QStringLiteral("Feiertage verringern"));
    accessibility::nameControlsIn(this);
}

void DowntimePage::connectHandlers()
{
    // le_GKF_WochenstundenChange … le_GKF_SchultageChange, and the holidays field through
    // le_GKF_SchulwochenChange: every input change recomputes the page
    for (NumberEdit *e : {m_wochenstunden, m_arbeitstage, m_urlaubstage, m_krank, m_schulwochen,
                          m_schultage, m_feiertage})
        onEvent(e, &NumberEdit::changed, this, [this] { Arbeitszeit(); });
    // le_GKF_verrechnetChange, le_GKF_verrechnetExit
    onEvent(m_verrechnet, &NumberEdit::changed, this, [this] { Produktivität(); });
    onEvent(m_verrechnet, &NumberEdit::exited, this, [this] { Produktivität(); });

    onEvent(m_wochenstunden, &NumberEdit::exited, this, [this] { le_GKF_WochenstundenExit(); });
    onEvent(m_arbeitstage, &NumberEdit::exited, this, [this] { le_GKF_ArbeitstageExit(); });
    onEvent(m_urlaubstage, &NumberEdit::exited, this, [this] { le_GKF_UrlaubstageExit(); });
    onEvent(m_krank, &NumberEdit::exited, this, [this] { le_GKF_KrankExit(); });
    onEvent(m_schulwochen, &NumberEdit::exited, this,
            [this] { le_GKF_SchulwochenExit(m_schulwochen); });
    onEvent(m_feiertage, &NumberEdit::exited, this,
            [this] { le_GKF_SchulwochenExit(m_feiertage); });
    onEvent(m_schultage, &NumberEdit::exited, this, [this] { le_GKF_SchultageExit(); });

    onEvent(m_zwischenablage, &QToolButton::clicked, this,
            [this] { sb_GKF_ZwischenablageClick(); });
    // whatever writes F or the hours behind it, the surcharge follows them: F′ can change while
    // the shown F stays
    for (NumberEdit *e : {m_ausfallfaktor, m_gesamtstunden, m_produktivUrlaub, m_produktivstunden})
        onEvent(e, &NumberEdit::changed, this, [this] { le_GKF_AusfallfaktorChange(); });
    onEvent(m_zuschlagUebernehmen, &QPushButton::clicked, this,
            [this] { b_GKF_Zuschlag_uebernehmenClick(); });
    onEvent(m_bundesland, &QComboBox::editTextChanged, this,
            [this] { cb_GKF_BundeslandCloseUp(); });
    onEvent(m_bundesland, &StateCombo::clicked, this, [this] { cb_GKF_BundeslandCloseUp(); });
    onEvent(m_bundesland, &StateCombo::closedUp, this, [this] { cb_GKF_BundeslandCloseUp(); });
    onEvent(m_spin, &SpinArrows::upClicked, this, [this] { sb_FeiertageUpClick(); });
    onEvent(m_spin, &SpinArrows::downClicked, this, [this] { sb_FeiertageDownClick(); });
    onEvent(m_feiertagskalender, &QToolButton::clicked, this,
            [this] { sb_GKF_FeiertagskalenderClick(); });
    // a count typed, stepped or set from the list is no longer the calendar's
    onEvent(m_feiertage, &NumberEdit::changed, this, [this] {
        if (!m_adopting)
            keepCalendar(std::nullopt);
    });
    onEvent(m_arbeitstage, &NumberEdit::changed, this, [this] { showStateCalendarCount(); });

    // clicked, not toggled: only the user's clicks, after the box has changed its state
    for (const Section &section : m_sections) {
        SectionBox *box = section.box;
        onEvent(box, &QGroupBox::clicked, this, [this, box] { sectionCheckBoxClick(box); });
    }
}

void DowntimePage::collapseSections()
{
    for (SectionBox *box : {m_gbUrlaub, m_gbFeiertage, m_gbSchule})
        box->collapse();
    m_gbErgebnis->collapse();
    m_layout->setStretch(kStretchIndex, 1);
}

void DowntimePage::Arbeitszeit()
{
    calc::DowntimeInputs in;
    in.wochenstunden = utf8(m_wochenstunden);
    in.arbeitstage = utf8(m_arbeitstage);
    in.urlaubstage = utf8(m_urlaubstage);
    in.krank = utf8(m_krank);
    in.schulwochen = utf8(m_schulwochen);
    in.schultage = utf8(m_schultage);
    in.feiertage = utf8(m_feiertage);
    in.verrechnet = utf8(m_verrechnet);
    const calc::DowntimeResults r = calc::Arbeitszeit(in);
    // an emptied holidays field gets its zero back at once; its change recomputes (nested,
    // with the same results). A number being typed that starts with 0 ("0", "0,") stays as
    // typed, so that "0,5" can be typed.
    if (m_feiertage->text().trimmed().isEmpty())
        m_feiertage->setNumberText(QStringLiteral("0"));
    put(m_stundenTag, r.stundenTag);
    put(m_feiertageStunden, r.feiertageStunden);
    put(m_gesamtstunden, r.gesamtstunden);
    put(m_produktivUrlaub, r.produktivUrlaub);
    put(m_produktivverhaeltnis, r.productivity.produktivverhaeltnis);
    put(m_produktivstunden, r.productivity.produktivstunden);
    put(m_unproduktivstunden, r.productivity.unproduktivstunden);
    put(m_ausfallfaktor, r.productivity.ausfallfaktor);
}

void DowntimePage::Produktivität()
{
    const calc::ProductivityResults r =
        calc::Produktivität(utf8(m_verrechnet), utf8(m_wochenstunden), utf8(m_produktivUrlaub),
                            utf8(m_gesamtstunden), utf8(m_ausfallfaktor));
    put(m_produktivverhaeltnis, r.produktivverhaeltnis);
    put(m_produktivstunden, r.produktivstunden);
    put(m_unproduktivstunden, r.unproduktivstunden);
    put(m_ausfallfaktor, r.ausfallfaktor);
}

bool DowntimePage::check(NumberEdit *field, CheckLimits limits)
{
    return m_check.p_Eingabe_Prüfen(field, limits.doubtful, limits.impossible);
}

void DowntimePage::le_GKF_WochenstundenExit()
{
    if (!check(m_wochenstunden, checklimits::weeklyHours))
        return;
    followWeeklyHours();
    layoutResultBox();
}

void DowntimePage::followWeeklyHours()
{
    m_verrechnet->setToolTip(QStringLiteral("Wie viele der ") + m_wochenstunden->text() +
                             QStringLiteral(" Wochenstunden werden an den Kunden verrechnet?"));
    // below the minimum the maximum wins on leaving, so the ratio never exceeds 100 %
    m_verrechnet->setRange(m_verrechnet->minimum(), m_wochenstunden->strict());
    // more billed than worked would give negative hours and factors: as if V had been left.
    // No weekly hours yet (the field left at 0,00 on the way to another) bring nothing down.
    if (m_verrechnet->maximum() > 0 && m_verrechnet->lenient() > m_verrechnet->maximum())
        m_verrechnet->enterAndLeave(m_verrechnet->text());
}

void DowntimePage::le_GKF_ArbeitstageExit()
{
    if (!check(m_arbeitstage, checklimits::workingDays))
        return;
    if (m_arbeitstage->text() == QLatin1String("0,00"))
        m_verrechnet->setNumberText(QStringLiteral("0,00"));
    layoutResultBox();
}

void DowntimePage::le_GKF_UrlaubstageExit()
{
    check(m_urlaubstage, checklimits::vacationDays);
}

void DowntimePage::le_GKF_KrankExit()
{
    check(m_krank, checklimits::sickDays);
}

void DowntimePage::le_GKF_SchulwochenExit(NumberEdit *sender)
{
    // school weeks and school days exclude each other
    if (check(sender, checklimits::schoolWeeks) && m_schulwochen->strict() > 0)
        m_schultage->setNumberText(QStringLiteral("0"));
}

void DowntimePage::le_GKF_SchultageExit()
{
    if (check(m_schultage, checklimits::schoolDays) && m_schultage->strict() > 0)
        m_schulwochen->setNumberText(QStringLiteral("0"));
}

void DowntimePage::layoutResultBox()
{
    const bool open = m_wochenstunden->strict() > 0 && m_arbeitstage->strict() > 0;
    if (open)
        m_gbErgebnis->open(0);
    else
        m_gbErgebnis->collapse();
    // open, the result box takes all of the page below the sections
    m_layout->setStretchFactor(m_gbErgebnis, open ? 1 : 0);
    m_layout->setStretch(kStretchIndex, open ? 0 : 1);
}

void DowntimePage::sb_GKF_ZwischenablageClick()
{
    QGuiApplication::clipboard()->setText(m_ausfallfaktor->text());
}

void DowntimePage::le_GKF_AusfallfaktorChange()
{
    // from the factor before its rounding, so Z matches G ÷ verrechenbare Stunden − 1
    put(m_zuschlag, calc::downtimeSurcharge(utf8(m_gesamtstunden), utf8(m_produktivstunden),
                                            utf8(m_produktivUrlaub)));
    m_zuschlagUebernehmen->setEnabled(m_zuschlag->lenient() > 0);
}

void DowntimePage::b_GKF_Zuschlag_uebernehmenClick()
{
    Q_EMIT zuschlagUebernehmen(m_zuschlag->text());
}

void DowntimePage::cb_GKF_BundeslandCloseUp()
{
    if (const auto holidays = calc::holidaysOf(m_bundesland->currentText().toStdString()))
        m_feiertage->setNumberText(QString::fromStdString(*holidays));
    Arbeitszeit();
    showStateCalendarCount();
}

void DowntimePage::sb_FeiertageUpClick()
{
    m_feiertage->setNumberText(f_SpinButton(false, m_feiertage, 0.5));
}

void DowntimePage::sb_FeiertageDownClick()
{
    m_feiertage->setNumberText(f_SpinButton(true, m_feiertage, 0.5));
}

void DowntimePage::sb_GKF_FeiertagskalenderClick()
{
    auto *dialog = new HolidayDialog(m_bundesland->currentText(), m_arbeitstage->lenient(),
                                     calculationYear(), window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (m_calendar)
        dialog->reopenOn(*m_calendar);
    // set as the program sets a value: the change recomputes the page. The state list stays
    // as it is, for its handler would write the list's fixed count.
    onEvent(dialog, &QDialog::accepted, this, [this, dialog] {
        const AdoptedCalendar calendar = dialog->adopted();
        m_adopting = true;
        m_feiertage->setNumberText(QString::number(calendar.count));
        m_adopting = false;
        keepCalendar(calendar);
    });
    // modal to the main window, without blocking the caller
    dialog->open();
}

int DowntimePage::calculationYear() const
{
    if (m_calculationYear)
        return *m_calculationYear;
    return (m_now ? m_now() : QDateTime::currentDateTime()).date().year();
}

void DowntimePage::setCalculationYear(int year)
{
    m_calculationYear = year;
    showStateCalendarCount();
}

void DowntimePage::showStateCalendarCount()
{
    const std::string state = m_bundesland->currentText().toStdString();
    const int year = calculationYear();
    const std::vector<calc::Holiday> holidays = calc::publicHolidays(year, state);
    QString text;
    if (!holidays.empty()) {
        // the working days as the calendar dialog derives them from the days per week
        const int count =
            calc::countOnWeekdays(holidays, calc::workingWeekdays(m_arbeitstage->lenient()));
        text = QStringLiteral("Laut Kalender %1: %2 %3 an Arbeitstagen")
                   .arg(year)
                   .arg(count)
                   .arg(count == 1 ? QStringLiteral("Feiertag") : QStringLiteral("Feiertage"));
    }
    if (text == m_kalenderzahl->text())
        return;
    accessibility::setHint(m_kalenderzahl, text);
    m_kalenderzahl->setVisible(!text.isEmpty());
    fitHolidayLines();
}

void DowntimePage::keepCalendar(std::optional<AdoptedCalendar> calendar)
{
    if (calendar == m_calendar)
        return;
    m_calendar = std::move(calendar);
    accessibility::setHint(m_kalender, m_calendar ? m_calendar->line() : QString());
    m_kalender->setVisible(m_calendar.has_value());
    fitHolidayLines();
}

int DowntimePage::holidayLinesHeight() const
{
    int height = 0;
    for (const QLabel *line : {m_kalenderzahl, m_kalender}) {
        if (!line->text().isEmpty())
            height += line->sizeHint().height();
    }
    return height;
}

void DowntimePage::fitHolidayLines()
{
    if (m_gbFeiertage->isCollapsed())
        return;
    const int step =
        SectionBox::kOpenHeight + holidayLinesHeight() - m_gbFeiertage->maximumHeight();
    if (step == 0)
        return;
    m_gbFeiertage->open(m_gbFeiertage->maximumHeight() + step);
    if (step < 0) {
        // let the window's minimum size shrink first, so it loses the full step
        layout()->activate();
        if (QLayout *outer = window()->layout())
            outer->activate();
    }
    m_windowGrowth[m_gbFeiertage] += windowfit::changeHeight(window(), step);
}

QString DowntimePage::f_SpinButton(bool boDown, NumberEdit *kEdit, double fWert) const
{
    return QString::fromStdString(calc::f_SpinButton(boDown, utf8(kEdit), fWert));
}

const DowntimePage::Section *DowntimePage::sectionOf(const SectionBox *box) const
{
    for (const Section &section : m_sections) {
        if (section.box == box)
            return &section;
    }
    return nullptr;
}

void DowntimePage::sectionCheckBoxClick(SectionBox *box)
{
    const Section *section = sectionOf(box);
    if (box->isChecked()) {
        openSection(box, section->focus);
        return;
    }
    collapseSection(box);
    f_Feld_ausgefüllt(box, section->fields[0], section->fields[1], nullptr);
}

void DowntimePage::f_Feld_ausgefüllt(SectionBox *kGroupBox, NumberEdit *kWert1, NumberEdit *kWert2,
                                     NumberEdit *kWert3)
{
    bool filled = false;
    for (const NumberEdit *e : {kWert1, kWert2, kWert3})
        filled = filled || (e && e->lenient() > 0);
    // hidden deductions must not be forgotten
    kGroupBox->setCaptionColor(filled ? look::red : look::navy);
}

void DowntimePage::openSection(SectionBox *box, QWidget *focus)
{
    // the holiday section also has room for the calendar lines it shows
    const int lines = box == m_gbFeiertage ? holidayLinesHeight() : 0;
    box->open(SectionBox::kOpenHeight + lines);
    // on a low screen the window grows less, and moves up rather than leave the screen
    m_windowGrowth[box] = windowfit::changeHeight(window(), kWindowStep + lines);
    focus->setFocus(Qt::OtherFocusReason);
    // where the page scrolls, the section's fields come into view
    m_scroll->widget()->layout()->activate();
    m_scroll->ensureWidgetVisible(box, 0, 0);
}

void DowntimePage::collapseSection(SectionBox *box)
{
    box->collapse();
    // let the window's minimum size shrink first, so it loses the full step
    layout()->activate();
    QWidget *w = window();
    if (w->layout())
        w->layout()->activate();
    // what opening the box added, no more
    windowfit::changeHeight(w, -m_windowGrowth.value(box, kWindowStep));
    m_windowGrowth.remove(box);
}

PageContent DowntimePage::content() const
{
    using namespace contentitems;
    const auto field = [this](const NumberEdit *e) { return number(e, m_labels.value(e)); };
    PageContent c;
    c.page = QStringLiteral("ausfallfaktoren");
    c.inputs = {section(m_gbArbeitszeit),
                field(m_wochenstunden),
                field(m_arbeitstage),
                section(m_gbUrlaub),
                field(m_urlaubstage),
                field(m_krank),
                section(m_gbSchule),
                field(m_schulwochen),
                field(m_schultage),
                section(m_gbFeiertage),
                choice(m_bundesland, m_labels.value(m_bundesland)),
                field(m_feiertage),
                field(m_verrechnet)};
    c.hints = hints({{m_kalenderzahl, QString()}, {m_kalender, QString()}});
    if (m_calendar)
        c.calendar = m_calendar->items();
    c.results = {field(m_stundenTag),         field(m_feiertageStunden),
                 section(m_gbErgebnis),       field(m_gesamtstunden),
                 field(m_produktivUrlaub),    field(m_produktivverhaeltnis),
                 field(m_produktivstunden),   field(m_ausfallfaktor),
                 field(m_unproduktivstunden), field(m_zuschlag)};
    return c;
}

void DowntimePage::restore(const PageContent &content)
{
    QList<SectionBox *> toClose;
    for (const ContentItem &item : content.inputs) {
        if (item.kind == ContentKind::Section) {
            // opened as by a click, so its fields take input; one to stay closed is closed
            // again after them, as the user closes it after typing
            SectionBox *box = nullptr;
            for (const Section &section : m_sections) {
                if (section.box->objectName() == item.name)
                    box = section.box;
            }
            if (!box)
                continue; // a section without a check box in its caption is always open
            if (box->isCollapsed()) {
                box->setChecked(true);
                sectionCheckBoxClick(box);
            }
            if (item.value != QLatin1String("1"))
                toClose << box;
            continue;
        }
        if (item.name == m_bundesland->objectName()) {
            if (item.value == m_bundesland->currentText())
                continue;
            const int index = m_bundesland->findText(item.value);
            // chosen from the list, or typed: either way the changed text gives the page the
            // state's holidays through its handler
            if (index >= 0)
                m_bundesland->setCurrentIndex(index);
            else
                m_bundesland->setEditText(item.value);
            continue;
        }
        for (NumberEdit *e : {m_wochenstunden, m_arbeitstage, m_urlaubstage, m_krank, m_schulwochen,
                              m_schultage, m_feiertage, m_verrechnet}) {
            if (e->objectName() == item.name)
                e->enterAndLeave(item.value);
        }
    }
    // after the inputs, so the restored count is not taken for a typed one; a calendar whose
    // count is not the one shown was no longer in force
    std::optional<AdoptedCalendar> calendar = AdoptedCalendar::fromItems(content.calendar);
    if (calendar && calendar->count != m_feiertage->lenient())
        calendar.reset();
    keepCalendar(calendar);
    for (SectionBox *box : toClose) {
        box->setChecked(false);
        sectionCheckBoxClick(box);
    }
}

QString DowntimePage::weeklyHoursToHandOver() const
{
    return m_wochenstunden->strict() > 0 ? m_wochenstunden->text() : QString();
}

void DowntimePage::takeWeeklyHours(const QString &hours)
{
    m_wochenstunden->setNumberText(hours);
    // handed over hours were checked on their own page
    if (m_wochenstunden->lenient() > 0)
        followWeeklyHours();
}

void DowntimePage::focusFirstInput()
{
    m_wochenstunden->setFocus(Qt::OtherFocusReason);
}
