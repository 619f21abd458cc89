/*
 * Shows the public holidays of a chosen year and federal state, marks which fall on the employee's
 * working weekdays, and counts those. The constructor builds the year box, the state list, the
 * regional group, the weekday boxes and the list. It fills them through rebuildRegionalOptions and
 * refresh before connecting any handler. Later a change of year, weekday or regional box calls
 * refresh, and a change of state first rebuilds the regional boxes. refresh keeps the count on
 * working days, which adopted() returns together with the chosen state, year, regional keys and
 * weekdays; reopenOn sets the controls back from such a value. The wanted size is worked out once
 * and applied through windowfit each time the program shows the dialog.
 */
#include "ui/pages/holidaydialog.h"

#include "calc/calendar.h"
#include "calc/downtime.h"
#include "calc/holidays.h"
#include "widgets/accessibility.h"
#include "widgets/errorreport.h"
#include "widgets/windowfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// enough rows for the longest year list (Bayern with Augsburg in 2017) without scrolling where
// the screen has the room; on a small screen the list scrolls and the dialog stays on it
constexpr int kVisibleRows = 15;
// The list's minimum height in rows, so it stays usable when the screen is small.
constexpr int kFewestRows = 4;

// The column order matches the header labels set in buildList.
enum Column { DateColumn, WeekdayColumn, NameColumn, WorkingDayColumn };

QString fromUtf8(std::string_view text)
{
    // Passes the length, so the view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// dd.MM.yyyy, the same whatever the locale
QString dateText(const calc::Date &date)
{
    // Each part is zero-padded: a day of 3 gives "03", and the year always has four digits.
    return QStringLiteral("%1.%2.%3")
        .arg(date.day, 2, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.year, 4, 10, QLatin1Char('0'));
}

} // namespace

HolidayDialog::HolidayDialog(const QString &state, double arbeitstageProWoche, int year,
                             QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlg_Feiertage"));
    setWindowTitle(QStringLiteral("Feiertage eines Jahres"));
    // The dialog's own font; the list's row heights and minimum width are measured in it.
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    m_jahr = new QSpinBox;
    m_jahr->setObjectName(QStringLiteral("sb_Jahr"));
    m_jahr->setRange(calc::kFirstHolidayYear, calc::kLastHolidayYear);
    m_jahr->setValue(year);
    m_jahr->setToolTip(QStringLiteral("Für welches Jahr sollen die Feiertage gezählt werden?"));

    m_land = new QComboBox;
    m_land->setObjectName(QStringLiteral("cb_Land"));
    for (std::string_view name : calc::federalStates())
        m_land->addItem(fromUtf8(name));
    m_land->setPlaceholderText(QStringLiteral("Bundesland auswählen"));
    // A state not in the list gives index -1: no item is chosen and the placeholder shows, which
    // refresh and adopted treat as an empty state. No handler is connected yet, so nothing reacts
    // to this.
    m_land->setCurrentIndex(m_land->findText(state, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_land->setToolTip(QStringLiteral("In welchem Bundesland sitzt die Firma?"));

    auto *top = new QFormLayout;
    top->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // a year and a state name need no more room than their longest text
    top->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto *jahrLabel = new QLabel(QStringLiteral("&Jahr:"));
    jahrLabel->setBuddy(m_jahr);
    auto *landLabel = new QLabel(QStringLiteral("&Bundesland:"));
    landLabel->setBuddy(m_land);
    top->addRow(jahrLabel, m_jahr);
    top->addRow(landLabel, m_land);

    QGroupBox *regional = buildRegional();
    QGroupBox *tage = buildWorkingDays(arbeitstageProWoche);
    // buildList sets the list's minimum height through listHeight, which needs m_liste; it is
    // created at the start of buildList.
    buildList();

    m_anzahl = new QLabel;
    m_anzahl->setObjectName(QStringLiteral("l_Anzahl"));
    QFont bold = m_anzahl->font();
    bold.setBold(true);
    m_anzahl->setFont(bold);

    m_uebernehmen = new QPushButton(QStringLiteral("Übernehmen"));
    m_uebernehmen->setObjectName(QStringLiteral("b_Uebernehmen"));
    m_uebernehmen->setToolTip(
        QStringLiteral("Die Feiertage an Arbeitstagen in das Feld „Feiertage“ übernehmen"));
    // Makes Enter in the dialog adopt the count.
    m_uebernehmen->setDefault(true);
    m_abbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    m_abbrechen->setObjectName(QStringLiteral("b_Abbrechen"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_uebernehmen);
    buttons->addWidget(m_abbrechen);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(regional);
    layout->addWidget(tage);
    // The list takes the stretch, so any extra height goes to its rows.
    layout->addWidget(m_liste, 1);
    layout->addWidget(m_anzahl);
    layout->addLayout(buttons);

    // Filled before the handlers are connected, so building the dialog triggers no second refresh.
    // refresh needs m_anzahl and m_uebernehmen, created above.
    rebuildRegionalOptions();
    refresh();

    onEvent(m_jahr, &QSpinBox::valueChanged, this, [this] { refresh(); });
    onEvent(m_land, &QComboBox::currentIndexChanged, this, [this] {
        rebuildRegionalOptions();
        refresh();
    });
    // Only the weekday boxes are connected here; each regional box is connected when
    // rebuildRegionalOptions creates it.
    for (QCheckBox *box : std::as_const(m_tage))
        onEvent(box, &QCheckBox::toggled, this, [this] { refresh(); });
    onEvent(m_uebernehmen, &QPushButton::clicked, this, [this] { accept(); });
    onEvent(m_abbrechen, &QPushButton::clicked, this, [this] { reject(); });

    m_jahr->setFocus(Qt::OtherFocusReason);
    // Activates the layout first so sizeHint reflects every widget.
    layout->activate();
    // At least 520 wide. The height grows by what fifteen rows need beyond the list's own size
    // hint, never by less than nothing: a list hint of 200 and listHeight(15) of 300 add 100.
    m_wanted = sizeHint().expandedTo(QSize(520, 0)) +
               QSize(0, std::max(0, listHeight(kVisibleRows) - m_liste->sizeHint().height()));
    resize(m_wanted);
}

int HolidayDialog::listHeight(int rows) const
{
    const QFontMetrics metrics(m_liste->font());
    // Header plus each row's line spacing and 2 pixels plus the frame on both sides: a header of
    // 20, a spacing of 13, a frame of 1 and 4 rows give 20 + 60 + 2 = 82.
    return m_liste->header()->sizeHint().height() + rows * (metrics.lineSpacing() + 2) +
           2 * m_liste->frameWidth();
}

void HolidayDialog::showEvent(QShowEvent *event)
{
    // no larger than the screen's free area, frame included, and over the window it belongs to
    if (!event->spontaneous())
        windowfit::placeOver(this, parentWidget() ? parentWidget()->window() : nullptr, m_wanted);
    QDialog::showEvent(event);
}

QGroupBox *HolidayDialog::buildRegional()
{
    auto *box = new QGroupBox(QStringLiteral("Regionale Feiertage"));
    box->setToolTip(QStringLiteral("Feiertage, die nur in einem Teil des Landes gelten"));
    // The layout is kept, since rebuildRegionalOptions adds and removes boxes in it later.
    m_regionalLayout = new QVBoxLayout(box);
    m_keinRegional = new QLabel;
    // Disabled so its text looks set back; it shows only when the state has no regional options.
    m_keinRegional->setEnabled(false);
    m_regionalLayout->addWidget(m_keinRegional);
    return box;
}

QGroupBox *HolidayDialog::buildWorkingDays(double arbeitstageProWoche)
{
    auto *box = new QGroupBox(QStringLiteral("Arbeitstage des Mitarbeiters"));
    box->setToolTip(QStringLiteral("Nur Feiertage an diesen Wochentagen kosten Arbeitszeit"));
    auto *row = new QHBoxLayout(box);
    // The boxes start from the weekdays calc derives from the working days per week.
    const calc::Weekdays preset = calc::workingWeekdays(arbeitstageProWoche);
    for (int day = 1; day <= 7; ++day) {
        const QString shortName = fromUtf8(calc::weekdayShortName(day));
        auto *check = new QCheckBox(shortName);
        check->setObjectName(QStringLiteral("cb_Tag_") + shortName);
        check->setToolTip(fromUtf8(calc::weekdayName(day)));
        // Day 1 goes to index 0. m_tage keeps the order of calc::Weekdays, which refresh, reopenOn
        // and adopted rely on.
        check->setChecked(preset[static_cast<std::size_t>(day - 1)]);
        row->addWidget(check);
        m_tage.append(check);
    }
    row->addStretch(1);
    return box;
}

void HolidayDialog::buildList()
{
    m_liste = new QTreeWidget;
    m_liste->setObjectName(QStringLiteral("lv_Feiertage"));
    accessibility::nameField(m_liste, QStringLiteral("Feiertage"));
    m_liste->setHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Wochentag"),
                              QStringLiteral("Feiertag"), QStringLiteral("Arbeitstag")});
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setAllColumnsShowFocus(true);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView *header = m_liste->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    // Every column is sized to its contents except the holiday name, which takes the remaining
    // width.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    const QFontMetrics metrics(m_liste->font());
    m_liste->setMinimumHeight(listHeight(kFewestRows));
    // the longest single name, so a normal year needs no horizontal scrolling
    m_liste->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral(
                                 "00.00.0000  Donnerstag  Christi Himmelfahrt / Tag der Arbeit  "
                                 "Arbeitstag")) +
                             40);
}

void HolidayDialog::rebuildRegionalOptions()
{
    // Deletes the former state's boxes, which also takes them out of the layout, before the new
    // state's boxes are made.
    qDeleteAll(m_regional);
    m_regional.clear();
    const std::string state =
        m_land->currentIndex() < 0 ? std::string() : m_land->currentText().toStdString();
    const auto options = calc::regionalOptions(state);
    for (const calc::RegionalOption &option : options) {
        auto *check = new QCheckBox(fromUtf8(option.label));
        const QString key = fromUtf8(option.key);
        check->setObjectName(QStringLiteral("cb_Regional_") + key);
        // The option's key is stored on the box; refresh, reopenOn and adopted read it back from
        // there.
        check->setProperty("key", key);
        check->setChecked(option.defaultOn);
        m_regionalLayout->addWidget(check);
        // at once, not when the layout gets round to it: a click or Tab may follow directly
        check->show();
        m_regional.append(check);
        onEvent(check, &QCheckBox::toggled, this, [this] { refresh(); });
    }
    m_keinRegional->setText(state.empty() ? QStringLiteral("Bitte zuerst ein Bundesland auswählen.")
                                          : QStringLiteral("Keine: Alle Feiertage dieses Landes "
                                                           "gelten im ganzen Land."));
    // The explaining label shows only when there is no option to show.
    m_keinRegional->setVisible(options.empty());

    // new boxes would come last in the Tab order; keep it top to bottom
    QWidget *previous = m_land;
    // Chains the Tab order from the state list through the regional and weekday boxes down to the
    // list.
    for (QCheckBox *check : std::as_const(m_regional)) {
        setTabOrder(previous, check);
        previous = check;
    }
    for (QCheckBox *check : std::as_const(m_tage)) {
        setTabOrder(previous, check);
        previous = check;
    }
    setTabOrder(previous, m_liste);

    // more options may need more room: the list gives it up before the dialog leaves the screen
    if (isVisible()) {
        layout()->activate();
        windowfit::changeHeight(this, 0);
    }
}

void HolidayDialog::refresh()
{
    // No chosen state counts as an empty state name.
    const std::string state =
        m_land->currentIndex() < 0 ? std::string() : m_land->currentText().toStdString();
    calc::OptionKeys chosen;
    for (const QCheckBox *check : std::as_const(m_regional))
        if (check->isChecked())
            chosen.emplace(check->property("key").toString().toStdString());
    calc::Weekdays days{};
    for (qsizetype i = 0; i < m_tage.size(); ++i)
        days[static_cast<std::size_t>(i)] = m_tage[i]->isChecked();

    const std::vector<calc::Holiday> holidays =
        calc::publicHolidays(m_jahr->value(), state, chosen);
    // The list is refilled from scratch on every change.
    m_liste->clear();
    // Holidays on days off use the disabled text colour of the dialog's palette.
    const QColor offDay = palette().color(QPalette::Disabled, QPalette::Text);
    for (const calc::Holiday &holiday : holidays) {
        const int weekday = calc::weekday(holiday.date);
        const bool onWorkingDay = calc::contains(days, weekday);
        auto *item = new QTreeWidgetItem(
            m_liste, {dateText(holiday.date), fromUtf8(calc::weekdayName(weekday)),
                      QString::fromStdString(holiday.name),
                      onWorkingDay ? QStringLiteral("ja") : QStringLiteral("nein")});
        item->setTextAlignment(WorkingDayColumn, Qt::AlignCenter);
        // a holiday on a day off costs no working time: shown, but set back
        if (!onWorkingDay)
            for (int column = DateColumn; column <= WorkingDayColumn; ++column)
                item->setForeground(column, offDay);
    }
    // The count adopted() returns is the one from the latest refresh.
    m_onWorkingDays = calc::countOnWeekdays(holidays, days);
    // said when it changes, as the list beside it changes unseen by a screen reader
    accessibility::setHint(m_anzahl, QStringLiteral("%1 Feiertage, davon %2 an Arbeitstagen")
                                         .arg(holidays.size())
                                         .arg(m_onWorkingDays));
    // Adopting needs at least one holiday in the list, even when none falls on a working day.
    m_uebernehmen->setEnabled(!holidays.empty());
}

void HolidayDialog::reopenOn(const AdoptedCalendar &calendar)
{
    // A changed year already runs refresh through its handler.
    m_jahr->setValue(calendar.year);
    // a new state rebuilds its regional boxes through the list's change handler
    m_land->setCurrentIndex(
        m_land->findText(calendar.state, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Runs after the state is set, so it checks the boxes of the calendar's state. A key with no
    // box is passed over.
    for (QCheckBox *check : std::as_const(m_regional))
        check->setChecked(calendar.regional.contains(check->property("key").toString()));
    for (qsizetype i = 0; i < m_tage.size(); ++i)
        m_tage[i]->setChecked(calendar.weekdays[static_cast<std::size_t>(i)]);
    // Refreshes even when no control changed and so no handler ran.
    refresh();
}

AdoptedCalendar HolidayDialog::adopted() const
{
    // The state stays empty when none is chosen; the weekdays are read in m_tage's order.
    AdoptedCalendar calendar;
    calendar.state = m_land->currentIndex() < 0 ? QString() : m_land->currentText();
    calendar.year = m_jahr->value();
    for (const QCheckBox *check : std::as_const(m_regional)) {
        if (check->isChecked())
            calendar.regional << check->property("key").toString();
    }
    for (qsizetype i = 0; i < m_tage.size(); ++i)
        calendar.weekdays[static_cast<std::size_t>(i)] = m_tage[i]->isChecked();
    calendar.count = m_onWorkingDays;
    return calendar;
}
